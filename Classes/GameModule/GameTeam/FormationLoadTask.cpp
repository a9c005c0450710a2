/*
 * Sends two requests at once and leaves both replies to the formation manager; only the formations
 * reply, through respLoadFormation, completes the task, so the current-formation reply may come
 * after it has ended.
 */
#include "GameModule/GameTeam/FormationLoadTask.h"

#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"

void TaskLoadFormation::startTaskAction()
{
    FormationProtocol::SendGetFormation().send(protocol::replyTo(&FormationManager::respLoadFormation));
    FormationProtocol::SendCurrFormation request;
    request.playerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    request.send(protocol::replyTo(&FormationManager::respSendCurrFormation));
}
