#include "GameModule/GameClientConfig/ClientManager.h"

#include "CoreNetwork/Protocol/UserProtocol.h"

namespace {

// The reply of the push switch is not acted on: the switch and its setting changed when it was sent.
class ClientEvent : public UserProtocol::IMsgEvent
{
public:
    void msgSendSetReceivePushMsgState(const int&) override {}
};
ClientEvent s_clientEvent;
// The listener is one for the process while managers come and go: it joins and leaves once.
bool s_bListening = false;

void listenToUserModule(bool bListen)
{
    if (bListen == s_bListening) return;
    s_bListening = bListen;
    if (bListen)
        UserProtocol::msgContainer().addNotifyInterface(&s_clientEvent);
    else
        UserProtocol::msgContainer().removeNotifyInterface(&s_clientEvent);
}

}  // namespace

void ClientManager::startRun()
{
    listenToUserModule(true);
}

void ClientManager::stopRun()
{
    listenToUserModule(false);
}

void ClientManager::reqSendSetReceivePushMsgState(int nState)
{
    UserProtocol::SendSetReceivePushMsgState request;
    request.pushState = static_cast<signed char>(nState);
    request.send();
}
