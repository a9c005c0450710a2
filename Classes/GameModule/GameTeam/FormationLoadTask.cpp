#include "GameModule/GameTeam/FormationLoadTask.h"

#include "CoreNetwork/Protocol/Kernel/ReplyToAnyState.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"

void TaskLoadFormation::startTaskAction()
{
    FormationProtocol::SendGetFormation().send(protocol::replyToAnyState(&FormationManager::respLoadFormation));
    FormationProtocol::SendCurrFormation request;
    request.playerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    request.send(protocol::replyTo(&FormationManager::respSendCurrFormation));
}
