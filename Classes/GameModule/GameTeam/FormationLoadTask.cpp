#include "GameModule/GameTeam/FormationLoadTask.h"

#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"

void TaskLoadFormation::startTaskAction()
{
    FormationProtocol::SendGetFormation().send([](const FormationProtocol::FormationVO& reply) {
        FormationManager* pFormations = Singleton<FormationManager>::peekInstance();
        if (!pFormations) return;
        pFormations->respGetFormation(reply);
        CCTask* pTask = pFormations->getLoadTasks();
        if (pTask->isRunning()) pTask->completeTask();
    });
    FormationProtocol::SendCurrFormation request;
    request.playerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    request.send(protocol::replyTo(&FormationManager::respSendCurrFormation));
}
