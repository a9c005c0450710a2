#include "GameGuider/GameGuider.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDirector.h"
#include "CCNode.h"
#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GuideModel.h"
#include "GameGuider/GuiderAbstract.h"
#include "GameGuider/GuiderStep.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"

const float GameGuider::kWaitCheckSeconds = 0.5f;

// Runs the guide's check of its waiting groups every kWaitCheckSeconds while the guide is started.
class GuideWaitCheck : public cocos2d::CCNode
{
public:
    explicit GuideWaitCheck(GameGuider* pGuider) : m_pGuider(pGuider) {}
    void forgetGuider() { m_pGuider = nullptr; }
    void update(float fDelta) override
    {
        m_fTime += fDelta;
        if (m_fTime < GameGuider::kWaitCheckSeconds) return;
        m_fTime = 0.0f;
        if (m_pGuider) m_pGuider->recheckWaitingGroups();
    }

private:
    GameGuider* m_pGuider;
    float m_fTime = 0.0f;
};

GameGuider::~GameGuider()
{
    stopWaitCheck();
    // No hook runs here: what they reach may be gone already.
    for (GuiderGroup* pGroup : m_groups) delete pGroup;
    if (m_bListening) {
        if (GameNotify* pNotify = Singleton<GameNotify>::peekInstance()) pNotify->removeNotifyInterface(this);
    }
    if (m_bLockHeld) {
        if (UIController* pController = Singleton<UIController>::peekInstance())
            pController->getDisableInteractLock()->unlock();
    }
}

void GameGuider::startGuider()
{
    if (m_bStarted) return;
    dropGroups();
    m_nStartStep = readStoredStep();
    if (m_script)
        m_script(this);
    else
        cocos2d::CCLog("GameGuider: no guide script, the guide has no groups");
    Singleton<GameNotify>::instance()->addNotifyInterface(this, true);
    m_bListening = true;
    m_pActiveGroup = nullptr;
    m_bStarted = true;
    if (!m_pWaitCheck) {
        m_pWaitCheck = new GuideWaitCheck(this);
        cocos2d::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(m_pWaitCheck, 0, false);
    }
}

void GameGuider::stopWaitCheck()
{
    if (!m_pWaitCheck) return;
    m_pWaitCheck->forgetGuider();
    cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleUpdateForTarget(m_pWaitCheck);
    m_pWaitCheck->release();
    m_pWaitCheck = nullptr;
}

void GameGuider::recheckWaitingGroups()
{
    if (m_pActiveGroup) return;
    for (GuiderGroup* pGroup : m_groups) {
        if (!pGroup->isWaitingTargetReady()) continue;
        cocos2d::CCObject* pObject = pGroup->getWaitingObject();
        // The group may let it go while it is offered.
        pObject->retain();
        cocos2d::CCLog("GameGuider: the target of the waiting group of %s can be pressed now",
                       pGroup->getStartName());
        offerGroup(pGroup, pGroup->offerName(), pObject, nullptr);
        pObject->release();
        // The list may have changed; the next check looks again.
        return;
    }
}

void GameGuider::stopGuider()
{
    stopWaitCheck();
    if (m_bStarted) {
        dropGroups();
        Singleton<GameNotify>::instance()->removeNotifyInterface(this);
        m_bListening = false;
        m_bStarted = false;
    }
    // The login sets the flags also for a role whose guide never started; the session they belong to ends.
    unlock();
    m_bReStartState = false;
    m_bGuideState = false;
    m_bFuncState = false;
    m_pSpecialObject = nullptr;
}

void GameGuider::dropGroups()
{
    if (GuiderGroup* pActive = m_pActiveGroup) {
        // Its live step finishes as on its end event; when that was the last step, groupDone destroys it.
        pActive->unload();
        if (m_pActiveGroup == pActive) {
            m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), pActive), m_groups.end());
            m_pActiveGroup = nullptr;
            delete pActive;
        }
    }
    std::vector<GuiderGroup*> groups;
    groups.swap(m_groups);
    for (GuiderGroup* pGroup : groups) delete pGroup;
}

void GameGuider::registryGroup(GuiderGroup* pGroup)
{
    if (!pGroup) return;
    pGroup->setCallBack([this](GuiderTrigger* pDone) { groupDone(pDone); });
    pGroup->setParkCallBack([this](GuiderGroup* pParked) { groupParked(pParked); });
    m_groups.push_back(pGroup);
}

void GameGuider::groupDone(GuiderTrigger*)
{
    GuiderGroup* pActive = m_pActiveGroup;
    if (!pActive) return;
    cocos2d::CCLog("GameGuider: the group of %s is done", pActive->getStartName());
    m_pActiveGroup = nullptr;
    pActive->unload();
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), pActive), m_groups.end());
    delete pActive;
}

void GameGuider::groupParked(GuiderGroup* pGroup)
{
    if (m_pActiveGroup != pGroup) return;
    cocos2d::CCLog("GameGuider: the group of %s waits; every group hears the next event",
                   pGroup->getStartName());
    m_pActiveGroup = nullptr;
}

void GameGuider::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    if (m_groups.empty()) return;
    if (m_pActiveGroup) {
        m_pActiveGroup->postNotification(pszName, pObject, pData);
        return;
    }
    // Every group that accepts the event is loaded and given it in turn; the last stays active. A group
    // may finish, and leave the list, while it is given the event. A parked group is offered the event of
    // the step it waits at, and stays parked, not active, while that step's target cannot be pressed; one
    // whose own condition no longer holds (its progress passed, the level above the guide's) is dropped.
    for (std::size_t i = 0; i < m_groups.size();) {
        GuiderGroup* pGroup = m_groups[i];
        if (GuiderTrigger::isSameName(pszName, pGroup->offerName())) offerGroup(pGroup, pszName, pObject, pData);
        // The group may have finished, or been dropped, and left the list.
        if (i < m_groups.size() && m_groups[i] == pGroup) ++i;
    }
}

void GameGuider::offerGroup(GuiderGroup* pGroup, const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    const bool bParked = pGroup->isParked();
    if (pGroup->isDo()) {
        cocos2d::CCLog("GameGuider: the group of %s %s", pGroup->getStartName(),
                       bParked ? "is offered its waiting step" : "starts");
        pGroup->doLoad();
        m_pActiveGroup = pGroup;
        pGroup->postNotification(pszName, pObject, pData);
        if (m_pActiveGroup == pGroup && pGroup->isParked()) m_pActiveGroup = nullptr;
    } else if (bParked) {
        cocos2d::CCLog("GameGuider: the waiting group of %s is no longer due and is dropped", pGroup->getStartName());
        m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), pGroup), m_groups.end());
        delete pGroup;
    }
}

bool GameGuider::awaitsStep(const char* pszStartName) const
{
    if (!m_pActiveGroup) return false;
    const std::vector<GuiderTrigger*>& steps = m_pActiveGroup->getSteps();
    return std::any_of(steps.begin(), steps.end(), [pszStartName](const GuiderTrigger* pStep) {
        return GuiderTrigger::isSameName(pStep->getStartName(), pszStartName);
    });
}

bool GameGuider::isDialogueShown() const
{
    const GuiderStep* pStep =
        m_pActiveGroup ? dynamic_cast<const GuiderStep*>(m_pActiveGroup->getLiveStep()) : nullptr;
    return pStep && pStep->getShownLayer();
}

void GameGuider::lock()
{
    if (m_bLockHeld) return;
    Singleton<UIController>::instance()->getDisableInteractLock()->lock();
    m_bLockHeld = true;
}

void GameGuider::unlock()
{
    if (!m_bLockHeld) return;
    Singleton<UIController>::instance()->getDisableInteractLock()->unlock();
    m_bLockHeld = false;
}

namespace {

// The user-default key of the player's guide progress; empty, logged, without a player.
std::string storedStepKey()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    if (!pHero) {
        cocos2d::CCLog("GameGuider: no player, no guide progress");
        return std::string();
    }
    return makeRoleDefaultsKey(pHero->getLongAttribute(RoleKey::kPlayerId), kGuiderStepKeySuffix);
}

}  // namespace

int GameGuider::settledProgress(int nSavedStep, int nTaskId, int nTaskState)
{
    const int nSaved = isGuideStep(nSavedStep) ? nSavedStep : 0;
    if (!isGuideStep(nTaskId) && nSaved != 0) return nSaved;
    const bool bTaskDone = nTaskState == 2 || nTaskState == 3;
    int nServer = nTaskId;
    if (nTaskId != kFirstStep && (nTaskId < kFirstStep || bTaskDone)) nServer = kLastStep;
    return std::max(nSaved, nServer);
}

void GameGuider::setGuiderCurrentTaskId(int nTaskId)
{
    const std::string strKey = storedStepKey();
    if (strKey.empty()) return;
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey(strKey.c_str(), nTaskId);
    cocos2d::CCLog("GameGuider: guide progress %d", nTaskId);
}

int GameGuider::readStoredStep()
{
    const std::string strKey = storedStepKey();
    if (strKey.empty()) return kFirstStep;
    return cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(strKey.c_str(), kFirstStep);
}

namespace {

const char* const kTrackStepKey = "trackStep";

// The begin text of the step's row; false when the step is done already or, logged, has no row.
bool trackedStepText(int nStep, std::string& strText)
{
    if (cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(kTrackStepKey, 0) >= nStep)
        return false;
    GuideGroupVo* pRow = GuideGroupTable::indexRecordForKey(std::to_string(nStep).c_str());
    if (!pRow) {
        cocos2d::CCLog("%s has no row of step %d: the step is not reported", GuideGroupConfig, nStep);
        return false;
    }
    strText = pRow->getBeginDesc();
    return true;
}

}  // namespace

void GameGuider::trackBeginStep(int nStep)
{
    std::string strText;
    if (trackedStepText(nStep, strText)) Singleton<DataAnalysisManager>::instance()->trackTaskBegin(strText);
}

void GameGuider::trackEndStep(int nStep)
{
    std::string strText;
    if (!trackedStepText(nStep, strText)) return;
    Singleton<DataAnalysisManager>::instance()->trackTaskCompleted(strText);
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey(kTrackStepKey, nStep);
}
