#include "GameModule/GameOtherPlayer/ViewOtherPlayerTasks.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameModule/GameChat/ChatFace.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherEventSkins.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

namespace {
ViewOtherPlayerManager* viewOtherPlayerTasksViewer()
{
    return Singleton<ViewOtherPlayerManager>::instance();
}

// Joins or leaves a server module's listeners; the step joins so that only later messages reach it.
template <class Container, class Listener>
void join(Container& container, Listener& listener, bool bJoin)
{
    if (bJoin)
        container.addNotifyInterface(&listener, false);
    else
        container.removeNotifyInterface(&listener);
}
}  // namespace

void ViewOtherStep::startTaskAction()
{
    setCurrent(true);
    joinServerModule(true);
    sendRequest(viewOtherPlayerTasksViewer()->getPlayerIdViewing());
}

void ViewOtherStep::completeTask()
{
    // The set may let the step go as it completes: it leaves its module first.
    joinServerModule(false);
    setCurrent(false);
    CCTask::completeTask();
}

void ViewOtherStep::abortTask()
{
    if (!isRunning()) return;
    joinServerModule(false);
    setCurrent(false);
    CCTask::abortTask();
}

void TaskViewOtherAttributes::joinServerModule(bool bJoin)
{
    join(UserProtocol::msgContainer(), UserProtocol::viewOtherAttributesSkin(), bJoin);
}

void TaskViewOtherAttributes::sendRequest(long long llPlayerId)
{
    viewOtherPlayerTasksViewer()->reqAttributesFromOther(llPlayerId, LoginManager::getRoleValueKeys());
}

void TaskViewOtherPet::joinServerModule(bool bJoin)
{
    join(PetProtocol::msgContainer(), PetProtocol::viewOtherPetSkin(), bJoin);
}

void TaskViewOtherPet::sendRequest(long long llPlayerId)
{
    Singleton<PetEnlistManager>::instance()->reqOtherAllPetList(llPlayerId);
}

void TaskViewOtherFormation::joinServerModule(bool bJoin)
{
    join(FormationProtocol::msgContainer(), FormationProtocol::viewOtherFormationSkin(), bJoin);
}

void TaskViewOtherFormation::sendRequest(long long llPlayerId)
{
    Singleton<FormationManager>::instance()->reqSendCurrFormation(llPlayerId);
}

void TaskViewOtherEquip::joinServerModule(bool bJoin)
{
    join(ItemProtocol::msgContainer(), ItemProtocol::viewOtherEquipSkin(), bJoin);
}

void TaskViewOtherEquip::sendRequest(long long llPlayerId)
{
    ItemProtocol::SendListFightUserEquips request;
    request.playerId = llPlayerId;
    request.send();
}

ViewOtherPlayerTaskSet::ViewOtherPlayerTaskSet()
    : m_aSteps{new TaskViewOtherAttributes(), new TaskViewOtherPet(), new TaskViewOtherFormation(),
               new TaskViewOtherEquip()}
{
}

ViewOtherPlayerTaskSet::~ViewOtherPlayerTaskSet()
{
    for (CCTask* pStep : m_aSteps) pStep->release();
}

void ViewOtherPlayerTaskSet::startTaskAction()
{
    for (CCTask* pStep : m_aSteps) addLoadTask(pStep);
    CCTaskSet::startTaskAction();
}

void ViewOtherPlayerTaskSet::completeTask()
{
    // The chat panel gives way to the profile, also when the profile is not shown.
    ChatPanel* pChat = Singleton<ChatPanel>::peekInstance();
    if (pChat && pChat->isOpened()) pChat->close();
    if (viewOtherPlayerTasksViewer()->getAutoShowOtherInfo()) {
        OtherPlayerPanel* pProfile = Singleton<OtherPlayerPanel>::instanceInit();
        if (pProfile->isOpened())
            pProfile->openFriendInfoView();
        else
            pProfile->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    }
    CCTaskSet::completeTask();
}
