#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTBOARD_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTBOARD_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameAchievement/View/RewardElement.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Component/ListTableSource.h"
#include "cocos-fwd.h"

class CCAlignNode;
class CCTabBarText;
class CCWidgetBoxSwitch;
class RaceTypeListComp;
class PetCombinationVo;

// The combination rows: cell i shows the i-th combination by descending id, so the table, filled from the
// bottom, lists them by ascending id from the top.
class CombinationDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                           unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    // The combinations by descending id.
    static std::vector<PetCombinationVo*> combinationsByDescendingId();
};

// The pet achievement board: the achievement tab with the race sections of the collectable heroes and the
// reward rows of the one selected, and the association tab with the combinations; the owned heroes'
// count, the crystal received of all there is, and a marker per tab of a reward waiting.
class AchievementBoard : public CCAutoUILayer,
                         public ITabBarEvent,
                         public IGameAchievementsEvent,
                         public cocos2d::extension::CCTableViewDelegateEx
{
public:
    static const char* const kLayoutFile;

    AchievementBoard();
    ~AchievementBoard() override;
    // Null when the layout lacks one of the board's widgets.
    CREATE_FUNC(AchievementBoard);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnable(bool bEnable);
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void onReceiveAchievements() override;
    void onUpdatePetAchievementsList() override;
    void onUpdateCombinationList() override;
    // A touch the race list took, where it began and where it ended: a tap that begins and ends on one
    // head selects that hero and shows its rewards.
    void onRaceTouchBegan(const cocos2d::CCPoint& point);
    void onRaceTouchEnded(const cocos2d::CCPoint& point);

    void refreshAchievement();
    void checkTabNewState();
    void countPetNum();
    void countCrystalNum();
    void setFirstChoicePet();
    void showReceiveAction();

    // Every crystal the achievements give: gain rewards, each quality reward once per collectable hero,
    // and the combination rewards.
    static int totalCrystal();

    CCTabBarText* getTabBar() const { return m_pTabBar; }
    cocos2d::extension::CCTableViewEx* getCombinationTable() const { return m_pCombinationTable; }
    cocos2d::ui::Label* getCrystalCount() const { return m_pCrystalCount; }

private:
    bool bindWidgets();
    void reloadRewards();

    CCTabBarText* m_pTabBar = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    CCAlignNode* m_pRaceContainer = nullptr;
    CCScrollViewEx* m_pRaceScroll = nullptr;
    cocos2d::ui::Widget* m_pBoxScroll = nullptr;
    cocos2d::ui::Widget* m_pRewardTable = nullptr;
    cocos2d::extension::CCTableViewEx* m_pRewardTableView = nullptr;
    cocos2d::ui::Label* m_pPetCountLabel = nullptr;
    cocos2d::ui::Label* m_pCrystalCount = nullptr;
    std::vector<RaceTypeListComp*> m_raceLists;
    cocos2d::extension::CCTableViewEx* m_pCombinationTable = nullptr;
    cocos2d::ui::Widget* m_pBoxCombination = nullptr;
    cocos2d::ui::Widget* m_pBoxRes = nullptr;
    cocos2d::ui::Widget* m_pAchievementNew = nullptr;
    cocos2d::ui::Widget* m_pCombinationNew = nullptr;
    bool m_bTouchEnable = true;
    // The reward rows of the selected hero: the quality step in cell 0 and the gain step in cell 1.
    ListTableSource<RewardElement, int> m_rewardSource;
    CombinationDataSource m_combinationSource;
};

#endif
