#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINRWDPANEL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGINRWDPANEL_H

#include <vector>

#include "SharedModule/GameReward/RewardVo.h"
#include "GameUI/SharedViews/WorldMapRwdComp.h"

class TaskConfig;

// One reward of a seven-day grid: a goods icon or a hero head on its square.
class WeekLoginRwdComp : public WorldMapRwdComp
{
public:
    CREATE_FUNC(WeekLoginRwdComp);
    void setWeekLoginDetail(const CRewardVo& reward) { setRewardsDetail(reward); }
};

// The grid of every reward a seven-day day gives this player, two to a line from the top: the day's drops
// whose condition holds. Filling it hands the same rewards to the task engine for the reward pop-up.
// Touching a goods opens its card.
class WeekLoginRwdPanel : public cocos2d::CCNode
{
public:
    static const int kColumns = 2;
    static const int kStep = 90;
    static const int kWidth = 176;

    ~WeekLoginRwdPanel() override;
    CREATE_FUNC(WeekLoginRwdPanel);
    // Takes touches from the start.
    bool init() override;

    // The rewards of the day's applicable drops; an empty grid for a day without any (or null).
    void setRwdPanel(TaskConfig* pTask);
    // Sizes the grid for that many items and places them, line by line from the top.
    void reAdjustPanelSize(int nCount);
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    const std::vector<WeekLoginRwdComp*>& getItems() const { return m_items; }
    const std::vector<CRewardVo>& getRewards() const { return m_rewards; }

    // The applicable drops' rewards of a day, in order.
    static std::vector<CRewardVo> rewardsOf(TaskConfig* pTask);

private:
    WeekLoginRwdComp* goodsItemAt(const cocos2d::CCPoint& worldPoint);

    std::vector<WeekLoginRwdComp*> m_items;
    WeekLoginRwdComp* m_pTouchedItem = nullptr;
    std::vector<CRewardVo> m_rewards;
};

#endif
