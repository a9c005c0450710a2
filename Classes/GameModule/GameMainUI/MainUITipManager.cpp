/*
 * Keeps one on/off flag per main screen tip and tells listeners when a flag is written. Modules
 * are polled through checkSystemTipState or set a single flag through changeTipValue; listeners
 * get no details and read the whole map with getMainUITipsMap.
 */
#include "GameModule/GameMainUI/MainUITipManager.h"

#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

MainUITipManager::MainUITipManager()
{
    initMainUITipStateMap();
}

void MainUITipManager::stopRun()
{
    IModule::stopRun();
    initMainUITipStateMap();
}

// Ids run from 1 to kTipCount, and an id outside that range has no entry. The reset itself
// notifies nobody.
void MainUITipManager::initMainUITipStateMap()
{
    m_tipStates.clear();
    for (int nId = 1; nId <= kTipCount; ++nId) m_tipStates[nId] = false;
}

// An unknown id is ignored, not added. Listeners are called even when the value stays the same.
void MainUITipManager::changeTipValue(int nId, bool bValue)
{
    auto it = m_tipStates.find(nId);
    if (it == m_tipStates.end()) return;
    it->second = bValue;
    m_tipEvents.notifyInterface([](IUpdateMainUITipsEvent* pListener) { pListener->updateMainUITips(); });
}

void MainUITipManager::getMainUITipsMap(std::map<int, bool>& tips) const
{
    tips = m_tipStates;
}

void MainUITipManager::checkSystemTipState()
{
    changeTipValue(kTipBackpack, Singleton<BackpackManager>::instance()->checkHaveNewGoods());
    Singleton<LuckDrawManager>::instance()->checkLuckDrawNeedHandle();
    TaskManager* pTask = Singleton<TaskManager>::instance();
    pTask->checkTaskNeedHandle();
    changeTipValue(kTipWeekLogin, pTask->checkHasWeekLoginTaskToDraw());
    pTask->checkLevelNeedHandle();
    AchievementManager* pAchievement = Singleton<AchievementManager>::instance();
    changeTipValue(kTipAchievement, pAchievement->checkNewReward());
    // Rewards and combinations share one tip. The second check runs just when there is no reward,
    // as its result would otherwise overwrite a true with false.
    if (!pAchievement->checkNewReward()) changeTipValue(kTipAchievement, pAchievement->checkNewConbination());
    MailManager* pMail = Singleton<MailManager>::instance();
    changeTipValue(kTipMail, pMail->getNewSystemMail() || pMail->getNewPrivateMail());
    changeTipValue(kTipFriendApply, Singleton<FriendManager>::instance()->getNewApply());
    Singleton<PetEnlistManager>::instance()->checkPetNeedHandle();
    Singleton<EquipManager>::instance()->checkForge();
}
