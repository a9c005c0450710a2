#include "GameModule/GameTeam/FormationLoadTask.h"

#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"

namespace {
FormationProtocol::FormationLoadEventSkin s_loadSkin;
bool s_bSkinListening = false;

void listenForFormations(bool bListen)
{
    if (bListen == s_bSkinListening) return;
    s_bSkinListening = bListen;
    if (bListen)
        FormationProtocol::msgContainer().addNotifyInterface(&s_loadSkin);
    else
        FormationProtocol::msgContainer().removeNotifyInterface(&s_loadSkin);
}
}  // namespace

void TaskLoadFormation::startTaskAction()
{
    listenForFormations(true);
    FormationProtocol::SendGetFormation().send();
    FormationProtocol::SendCurrFormation request;
    request.playerId = Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
    request.send();
}

void TaskLoadFormation::completeTask()
{
    listenForFormations(false);
    CCTask::completeTask();
}

void FormationProtocol::FormationLoadEventSkin::msgSendGetFormation(const FormationVO& reply)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    pFormations->respGetFormation(reply);
    CCTask* pTask = pFormations->getLoadTasks();
    if (pTask->isRunning()) pTask->completeTask();
}
