#pragma once

class INetEvent;
class NetWorkCtrl;

// A listener's place on the network controller's event list. Joins the controller that exists when
// asked and leaves only the one it joined: a controller made since is another list, which never held
// the listener.
class NetEventJoin
{
public:
    void join(INetEvent* pListener, bool bJoin);

private:
    NetWorkCtrl* m_pJoined = nullptr;
};
