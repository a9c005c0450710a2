#include "GameGuider/GameGuider.h"

#include <algorithm>

#include "CCConsole.h"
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

GameGuider::~GameGuider()
{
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
}

void GameGuider::stopGuider()
{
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

void GameGuider::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    if (m_groups.empty()) return;
    if (m_pActiveGroup) {
        m_pActiveGroup->postNotification(pszName, pObject, pData);
        return;
    }
    // Every group that accepts the event is loaded and given it in turn; the last stays active. A group
    // may finish, and leave the list, while it is given the event.
    for (std::size_t i = 0; i < m_groups.size();) {
        GuiderGroup* pGroup = m_groups[i];
        if (GuiderTrigger::isSameName(pszName, pGroup->getStartName()) && pGroup->isDo()) {
            cocos2d::CCLog("GameGuider: the group of %s starts", pGroup->getStartName());
            pGroup->doLoad();
            m_pActiveGroup = pGroup;
            pGroup->postNotification(pszName, pObject, pData);
        }
        if (i < m_groups.size() && m_groups[i] == pGroup) ++i;
    }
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
