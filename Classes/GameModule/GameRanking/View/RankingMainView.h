#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGMAINVIEW_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/View/RankingElement.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCTabBarText;
class TouchBox;

// The ranking board: the tab bar (fight capacity and arena; the evil-monster tabs are built but hidden),
// the player's own rank with its reward, and the table of the listed players.
class RankingMainView : public CCAutoUILayer,
                        public cocos2d::extension::CCTableViewDelegateEx,
                        public ITabBarEvent,
                        public IGameRankUIEvent
{
public:
    static const char* const kLayoutFile;

    RankingMainView() = default;
    ~RankingMainView() override;
    // Null when the layout lacks one of the board's widgets.
    CREATE_FUNC(RankingMainView);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnable(bool bEnable);
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void onUpdateRankListByTab(int nTab) override;

    void showTextZhanLi(int nTab);
    void showTextArena(int nTab);
    void showTextEvil(int nTab);
    // The first count of the reward of the rank in the tab, its money bars put up; 0 without reward.
    int getRewardNum(int nTab, int nRank);
    void setMainShowRewardOneOrTwo(const std::vector<int>& types, const std::vector<int>& counts);

    CCTabBarText* getTabBar() const { return m_pTabBar; }
    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTableView; }
    const std::vector<int>& getShownRanks() const { return m_dataSource.m_ranks; }
    cocos2d::ui::Widget* widget(const char* pszName) const;

private:
    bool bindWidgets();
    void runTextRoutine(int nTab);
    void setRankLabel(int nRank);
    void hide(std::initializer_list<cocos2d::ui::Widget*> widgets);

    CCTabBarText* m_pTabBar = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    bool m_bTouchStarted = false;
    WIDGET_TABLE((Widget, m_pRankingList, "displayRanking"),
                 (Label, m_pRankNum, "ranking"),
                 (Widget, m_pRewardText, "reward"),
                 (Label, m_pRewardCount, "reward_num"),
                 (Widget, m_pRewardImage, "reward_icon"),
                 (Widget, m_pRewardImageTwo, "reward_icon_2"),
                 (Widget, m_pSmallReward, "Image_small_reward"),
                 (Widget, m_pRewardNone, "none"),
                 (Widget, m_pSmallReward_Two, "Image_small_reward_2"),
                 (Widget, m_pSmall_Honor, "first_smallHonor"),
                 (Label, m_pRewardCount_Two, "reward_num_2"),
                 (Widget, m_pTipLong, "tip1"),
                 (Widget, m_pTipShort, "tip2"))

private:
    RankingListDataSource m_dataSource;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
};

#endif
