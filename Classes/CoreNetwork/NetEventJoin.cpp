/*
 * Adds a listener to the live controller's event list and takes it off again; a repeated join or
 * leave does nothing.
 */
#include "CoreNetwork/NetEventJoin.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"

void NetEventJoin::join(INetEvent* pListener, bool bJoin)
{
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance();
    if (bJoin && !m_pJoined && pNet) {
        pNet->m_netEvents.addNotifyInterface(pListener);
        m_pJoined = pNet;
    } else if (!bJoin && m_pJoined) {
        // m_pJoined is only compared, never dereferenced, so it may outlive its controller.
        if (pNet == m_pJoined) pNet->m_netEvents.removeNotifyInterface(pListener);
        m_pJoined = nullptr;
    }
}
