/*
 * Fetches another player's data in four steps and then opens the profile board. The set queues the
 * steps; each one records itself as the current step of its class, joins its server module where
 * it has one, restarts the manager's fetch clock and sends its request. Replies end a step through
 * the static completeCurrent. Completing and aborting both undo the join and the current pointer
 * before the base class is called.
 */
#include "GameModule/GameOtherPlayer/ViewOtherPlayerTasks.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreUI/BoardRoutes.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameOtherPlayer/OtherPlayerDataModel.h"
#include "GameModule/GameOtherPlayer/ViewOtherEventSkins.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

void ViewOtherStep::startTaskAction()
{
    // Set before the request goes out, because completeCurrent and isCurrentRunning find the step
    // only through this pointer.
    setCurrent(true);
    joinServerModule(true);
    Singleton<ViewOtherPlayerManager>::instance()->restartFetchClock();
    sendRequest(Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing());
}

void ViewOtherStep::completeTask()
{
    // The set may let the step go as it completes: it leaves its module first.
    joinServerModule(false);
    // From here on a second reply finds no current step and ends nothing.
    setCurrent(false);
    CCTask::completeTask();
}

void ViewOtherStep::abortTask()
{
    // The pointer is shared by the whole class, so aborting an idle step without this check could
    // clear it for another one that is running.
    if (!isRunning()) return;
    joinServerModule(false);
    setCurrent(false);
    CCTask::abortTask();
}

void TaskViewOtherAttributes::joinServerModule(bool bJoin)
{
    // Joined so that only later messages reach it.
    if (bJoin)
        UserProtocol::msgContainer().addNotifyInterface(&UserProtocol::viewOtherAttributesSkin(), false);
    else
        UserProtocol::msgContainer().removeNotifyInterface(&UserProtocol::viewOtherAttributesSkin());
}

void TaskViewOtherAttributes::sendRequest(long long llPlayerId)
{
    Singleton<ViewOtherPlayerManager>::instance()->reqAttributesFromOther(llPlayerId, LoginManager::getRoleValueKeys());
}

void TaskViewOtherPet::sendRequest(long long llPlayerId)
{
    Singleton<PetEnlistManager>::instance()->reqOtherAllPetList(llPlayerId, &TaskViewOtherPet::completeCurrent);
}

void TaskViewOtherFormation::sendRequest(long long llPlayerId)
{
    Singleton<FormationManager>::instance()->reqSendCurrFormation(llPlayerId, &TaskViewOtherFormation::completeCurrent);
}

void TaskViewOtherEquip::sendRequest(long long llPlayerId)
{
    ItemProtocol::SendListFightUserEquips request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&ViewOtherPlayerManager::respOtherEquips));
}

void ViewOtherPlayerManager::respOtherEquips(const std::vector<ItemProtocol::EquipVO>& equips)
{
    // A late reply of a fetch that already ended is not applied.
    if (!TaskViewOtherEquip::isCurrentRunning()) return;
    // Without a model the equipment is dropped, but the step still ends, so the fetch is not left
    // waiting.
    if (OtherPlayerDataModel* pModel = getModel()) pModel->getOtherEquipBackpack()->updateGoodsWithEquipVos(equips);
    TaskViewOtherEquip::completeCurrent();
}

ViewOtherPlayerTaskSet::ViewOtherPlayerTaskSet()
    : m_aSteps{new TaskViewOtherAttributes(), new TaskViewOtherPet(), new TaskViewOtherFormation(),
               new TaskViewOtherEquip()}
{
}

ViewOtherPlayerTaskSet::~ViewOtherPlayerTaskSet()
{
    // Gives back the reference that each step has held since its new in the constructor.
    for (CCTask* pStep : m_aSteps) pStep->release();
}

void ViewOtherPlayerTaskSet::startTaskAction()
{
    for (CCTask* pStep : m_aSteps) addLoadTask(pStep);
    CCTaskSet::startTaskAction();
}

void ViewOtherPlayerTaskSet::completeTask()
{
    BoardRoutes::open(routes::PlayerProfile{Singleton<ViewOtherPlayerManager>::instance()->getAutoShowOtherInfo()
                                                ? routes::PlayerProfile::kShown
                                                : routes::PlayerProfile::kChatOnly});
    CCTaskSet::completeTask();
}
