/*
 * Runs the fetch of one other player's profile and owns the model that the screens read.
 * startReqPlayerInfo replaces the model and starts the task set; replies then fill the model,
 * while a clock limits the wait of each step. A fetch ends through onTaskComplete, or through
 * endFetch and abortFetch, and each way stops the clock and clears m_bIsReqOtherInfo. The model
 * outlives the fetch until it is replaced, cleared or the module stops, and the getters cope with
 * its absence.
 */
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

#include <cstdio>

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameOtherPlayer/OtherPlayerDataModel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerTasks.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"

namespace {
// Ends the fetch that is still running when its time is up.
class ProfileFetchClock : public cocos2d::CCObject
{
public:
    // The scheduler would repeat this call at every interval, but endFetch unschedules it through
    // abortFetch while a fetch runs.
    void timeUp(float)
    {
        char szReason[64];
        snprintf(szReason, sizeof szReason, "no reply within %g s", ViewOtherPlayerManager::stepSeconds());
        Singleton<ViewOtherPlayerManager>::instance()->endFetch(szReason);
    }
};

// Past the network's time-out, which ends a request the server leaves unanswered.
const float kClockMarginSeconds = 1.0f;

cocos2d::CCScheduler* scheduler()
{
    return cocos2d::CCDirector::sharedDirector()->getScheduler();
}
}  // namespace

ViewOtherPlayerManager::ViewOtherPlayerManager() : m_pFetchClock(new ProfileFetchClock()), m_pModel(new OtherPlayerDataModel()) {}

ViewOtherPlayerManager::~ViewOtherPlayerManager()
{
    // The clock must still exist here, since abortFetch hands it to the scheduler to unschedule
    // it.
    abortFetch();
    m_pFetchClock->release();
    deleteModel();
}

void ViewOtherPlayerManager::startRun()
{
    // Creates just what is absent: the constructor already made a model, while stopRun removes
    // both objects.
    if (!m_pModel) m_pModel = new OtherPlayerDataModel();
    if (!m_pTaskSet) m_pTaskSet = new ViewOtherPlayerTaskSet();
}

void ViewOtherPlayerManager::stopRun()
{
    abortFetch();
    deleteModel();
}

void ViewOtherPlayerManager::onTaskComplete(CCTask*)
{
    cocos2d::CCLog("View Other Req Completed!");
    // The task set is kept for the next fetch; only the clock and the running flag are reset.
    scheduler()->unscheduleSelector(schedule_selector(ProfileFetchClock::timeUp), m_pFetchClock);
    m_bIsReqOtherInfo = false;
}

void ViewOtherPlayerManager::endFetch(const std::string& strReason)
{
    // Late replies and stray calls outside a fetch stop here. The abort below leaves the model in
    // place, with whatever it has received.
    if (!m_bIsReqOtherInfo) return;
    cocos2d::CCLog("ViewOtherPlayerManager: the profile of player %lld ends unfetched: %s", getPlayerIdViewing(),
                   strReason.c_str());
    abortFetch();
}

void ViewOtherPlayerManager::abortFetch()
{
    // The clock runs only with a fetch.
    if (m_bIsReqOtherInfo) scheduler()->unscheduleSelector(schedule_selector(ProfileFetchClock::timeUp), m_pFetchClock);
    // An aborted task set is dropped, not reused; startReqPlayerInfo makes a new one when it finds
    // null.
    if (m_pTaskSet) {
        m_pTaskSet->abortTask();
        m_pTaskSet->release();
        m_pTaskSet = nullptr;
    }
    m_bIsReqOtherInfo = false;
}

void ViewOtherPlayerManager::startReqPlayerInfo(long long llPlayerId, bool bAutoShowProfile, bool bAutoShowPets)
{
    if (m_bIsReqOtherInfo) return;
    if (!m_pTaskSet) m_pTaskSet = new ViewOtherPlayerTaskSet();
    replaceModel(llPlayerId);
    // Set before the task starts, because restartFetchClock and endFetch do nothing while it is
    // false.
    m_bIsReqOtherInfo = true;
    m_pTaskSet->startTask(this);
    // These must follow replaceModel, which clears both flags through deleteModel.
    m_bAutoShowOtherInfo = bAutoShowProfile;
    m_bAutoShowPetList = bAutoShowPets;
}

float ViewOtherPlayerManager::stepSeconds()
{
    // A network time-out of 10 s gives 11 s for each step.
    return Singleton<SystemConfig>::instance()->getNetTransTimeout() + kClockMarginSeconds;
}

void ViewOtherPlayerManager::restartFetchClock()
{
    if (!m_bIsReqOtherInfo) return;
    const cocos2d::SEL_SCHEDULE timeUp = schedule_selector(ProfileFetchClock::timeUp);
    // Scheduling a selector that is already scheduled changes its interval but not its elapsed
    // time, so it is removed first. With a limit of 11 s, a step asked 5 s after the previous one
    // thus gets its full 11 s instead of 6.
    scheduler()->unscheduleSelector(timeUp, m_pFetchClock);
    scheduler()->scheduleSelector(timeUp, m_pFetchClock, stepSeconds(), false);
}

void ViewOtherPlayerManager::clearCurViewPlayer()
{
    deleteModel();
}

void ViewOtherPlayerManager::setPlayerIdViewing(long long llPlayerId)
{
    replaceModel(llPlayerId);
}

// Pointers obtained from the getters come from the old model, so callers should ask again after
// this instead of keeping them.
void ViewOtherPlayerManager::replaceModel(long long llPlayerId)
{
    deleteModel();
    m_pModel = new OtherPlayerDataModel();
    m_pModel->setPlayerId(llPlayerId);
}

void ViewOtherPlayerManager::deleteModel()
{
    delete m_pModel;
    m_pModel = nullptr;
    // The auto-show wishes belong to one viewed player and go with the model.
    m_bAutoShowOtherInfo = false;
    m_bAutoShowPetList = false;
}

void ViewOtherPlayerManager::reqAttributesFromOther(long long llPlayerId, const std::vector<int>& keys)
{
    // The asked player's id is bound into both handlers, so that each can tell a reply for the
    // present player from one for an earlier player.
    Singleton<LoginManager>::instance()->reqSendAttributes(
        llPlayerId, keys, protocol::replyTo(&ViewOtherPlayerManager::respAttributesApplied, llPlayerId),
        protocol::replyTo(&ViewOtherPlayerManager::respAttributesUnreadable, llPlayerId));
}

void ViewOtherPlayerManager::respAttributesApplied(long long llPlayerId, long long llNamed)
{
    // The login module ends the step on a reply that names the viewed player; a late reply of an earlier
    // fetch is not this one's.
    if (!TaskViewOtherAttributes::isCurrentRunning() || getPlayerIdViewing() != llPlayerId) return;
    // Reached when the reply was applied but the step still runs. If player 7 was asked and the
    // reply names 9, nothing completed the step, and the fetch would otherwise wait for the clock.
    endFetch("the attributes reply names player " + std::to_string(llNamed));
}

void ViewOtherPlayerManager::respAttributesUnreadable(long long llPlayerId)
{
    // The id test drops replies for earlier players; endFetch itself ignores the call when no
    // fetch runs.
    if (getPlayerIdViewing() == llPlayerId) endFetch("the attributes reply was unreadable");
}

void ViewOtherPlayerManager::respAttributesFromOther(bool)
{
    TaskViewOtherAttributes::completeCurrent();
}

void ViewOtherPlayerManager::respPetListFromOther(const std::vector<PetProtocol::PetVO>& pets)
{
    if (!m_pModel) return;
    for (const PetProtocol::PetVO& pet : pets) {
        if (!pet.present) continue;
        PetBaseAttrVo* pClientData = PetBaseAttrTable::indexRecord(pet.baseId);
        // Checked before the model is asked for the hero, because that call creates a missing
        // entry and an unknown hero would leave an empty one behind.
        if (!pClientData) {
            cocos2d::CCLog("Table PetConfig has no hero id = %d; the viewed player's hero %lld skipped",
                           pet.baseId, pet.petId);
            continue;
        }
        // A repeated pet id updates the same entry, and heroes already held but absent from the
        // list remain.
        PetElementVo* pPet = m_pModel->getPetElementByPetId(pet.petId);
        pPet->pPetClientData = pClientData;
        pPet->applyServerRecord(pet);
    }
}

void ViewOtherPlayerManager::reqMsgVosFromOther()
{
    if (m_pModel && m_pModel->getPlayerId() != 0)
        Singleton<FriendManager>::instance()->reqGetPlayerLeaveMsgsVo(m_pModel->getPlayerId());
}

void ViewOtherPlayerManager::respMsgVosFromOther(const std::vector<FriendProtocol::FriendLeaveMsgVO>& messages)
{
    if (!m_pModel) return;
    // The model is filled before the listeners are told, so they read the new messages. An open
    // OtherPlayerPanel answers by pushing its list board.
    m_pModel->parseMsgVoList(messages);
    m_detailEvents.notifyInterface([](IViewOtherDetailEvent* p) { p->onUpdateLeaveMsgList(); });
}

long long ViewOtherPlayerManager::getPlayerIdViewing() const
{
    return m_pModel ? m_pModel->getPlayerId() : 0;
}

RoleDataEntry* ViewOtherPlayerManager::getOtherPlayerHero() const
{
    return m_pModel ? m_pModel->getHero() : nullptr;
}

FormationElementVo* ViewOtherPlayerManager::getOtherPlayerFormation() const
{
    return m_pModel ? m_pModel->getFormationVo() : nullptr;
}

// Not const, since asking can add an entry; use isPetHadReqqed to test for a hero without creating
// it.
PetElementVo* ViewOtherPlayerManager::getPetDetailById(long long llPetId)
{
    return m_pModel ? m_pModel->getPetElementByPetId(llPetId) : nullptr;
}

bool ViewOtherPlayerManager::isPetHadReqqed(long long llId) const
{
    if (!m_pModel) return false;
    return llId == m_pModel->getPlayerId() || m_pModel->hasPet(llId);
}

void ViewOtherPlayerManager::getPetIdVector(std::vector<long long>& ids) const
{
    if (m_pModel) m_pModel->getPetIdVector(ids);
}

// For player 7 with hero 20 of genre 1 and hero 31 of genre 2, tab 2 gives 7, 31 and tab 0 gives
// 7, 20, 31. A hero without its table row appears under tab 0 only. Without a model the caller's
// list is left as it was, not emptied.
void ViewOtherPlayerManager::getPetListByTabIndex(std::vector<long long>& ids, int nTab) const
{
    if (!m_pModel) return;
    ids.clear();
    ids.push_back(m_pModel->getPlayerId());
    for (const auto& pet : m_pModel->getPets()) {
        PetBaseAttrVo* pRow = pet.second->pPetClientData;
        if (nTab == 0 || (pRow && pRow->getGenre() == nTab)) ids.push_back(pet.first);
    }
}

EquipMo* ViewOtherPlayerManager::getOtherPlayerEquipMo(signed char cUnitType, long long llUnitId,
                                                       int nEquipType) const
{
    return m_pModel ? m_pModel->getOtherEquipBackpack()->getEquipMoByIdAndType(cUnitType, llUnitId, nEquipType)
                    : nullptr;
}

void ViewOtherPlayerManager::getOtherPetEquipList(long long llUnitId, signed char cUnitType,
                                                  std::vector<EquipMo*>& equips) const
{
    if (m_pModel) m_pModel->getOtherEquipBackpack()->getEquipMoForId(cUnitType, llUnitId, equips);
}

// Replaces the caller's list, or leaves it untouched when no profile is held.
void ViewOtherPlayerManager::getOtherMsgList(std::vector<LeaveMsgClientVo*>& messages) const
{
    if (m_pModel) messages = m_pModel->getMessages();
}

bool ViewOtherPlayerManager::checkAutoShowPetList() const
{
    // The friend list is consulted only when the pet list was asked for. After the model is
    // deleted the flag is false, so the answer is too.
    return m_bAutoShowPetList &&
           Singleton<FriendManager>::instance()->isPlayerIDInList(getPlayerIdViewing(), FriendManager::kListFriends);
}
