#ifndef GAMEMODULE_GAMERANKING_VIEW_RANKINGMAINVIEW_H
#define GAMEMODULE_GAMERANKING_VIEW_RANKINGMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/View/RankingElement.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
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
    cocos2d::ui::Widget* m_pRankingList = nullptr;
    cocos2d::ui::Label* m_pRankNum = nullptr;
    cocos2d::ui::Widget* m_pRewardText = nullptr;
    cocos2d::ui::Label* m_pRewardCount = nullptr;
    cocos2d::ui::Widget* m_pRewardImage = nullptr;
    cocos2d::ui::Widget* m_pRewardImageTwo = nullptr;
    cocos2d::ui::Widget* m_pSmallReward = nullptr;
    cocos2d::ui::Widget* m_pRewardNone = nullptr;
    cocos2d::ui::Widget* m_pSmallReward_Two = nullptr;
    cocos2d::ui::Widget* m_pSmall_Honor = nullptr;
    cocos2d::ui::Label* m_pRewardCount_Two = nullptr;
    cocos2d::ui::Widget* m_pTipLong = nullptr;
    cocos2d::ui::Widget* m_pTipShort = nullptr;
    RankingListDataSource m_dataSource;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
};

#endif
