/*
 * Keeps a hint table whose keys are fixed when it is filled, so later changes only switch existing
 * entries. A full check hands this manager to the listed sources, which set their dots on it.
 */
#include "SharedModule/GameMainUI/MainUITipManager.h"

#include "SharedModule/GameMainUI/HomeDotSource.h"

MainUITipManager::MainUITipManager()
{
    initMainUITipStateMap();
}

void MainUITipManager::stopRun()
{
    IModule::stopRun();
    initMainUITipStateMap();
}

void MainUITipManager::initMainUITipStateMap()
{
    m_tipStates.clear();
    for (int nId = 1; nId <= kTipCount; ++nId) m_tipStates[nId] = false;
}

void MainUITipManager::changeTipValue(int nId, bool bValue)
{
    auto it = m_tipStates.find(nId);
    // Looking up with find keeps an id such as 15 from adding a key.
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
    for (IHomeDotSource* pSource : homeDotSources()) pSource->reportHomeDots(*this);
}
