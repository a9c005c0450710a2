#include "GameModule/GameClientConfig/ClientManager.h"

#include "CoreNetwork/Protocol/UserProtocol.h"

// The manager keeps nothing of the connection: nothing to join or leave.
void ClientManager::startRun()
{
}

void ClientManager::stopRun()
{
}

// The reply is not acted on: the switch and its setting changed when the request was sent.
void ClientManager::reqSendSetReceivePushMsgState(int nState)
{
    UserProtocol::SendSetReceivePushMsgState request;
    request.pushState = static_cast<signed char>(nState);
    request.send();
}
