#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_ILLUSTRATEDHANDBOOK_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_ILLUSTRATEDHANDBOOK_H

#include <string>
#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/Component/CCTabBar.h"
#include "UIWidget.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCScrollViewEx;
class CCTabBarText;
class GameUnit;
class IHCell;

// Told when the player hires the handbook's chosen monster for a tower seat.
class IClickIllUstrate
{
public:
    // The flag is always 0; the monster's id and the tab it was chosen on.
    virtual void onClickCallback(signed char cFlag, int nMonsterId, int nTabType) = 0;

protected:
    ~IClickIllUstrate() = default;
};

// The monster handbook of the gold-monster window: a tab per race, a grid of its handbook monsters (six a
// row, by monster type), the chosen monster's figure, name, description, bonus and boss mark, the player's
// total bonus from collected monsters, the count collected over all, and the hire button.
class IllustratedHandbook : public CCAutoUILayer,
                            public CellViewDelegate,
                            public ITabBarEvent,
                            public CellViewDataSource,
                            public IUpdateGoldMstData
{
public:
    static const int kCellsPerLine = 6;
    static const int kRaces = 5;
    static const int kHireTag = 101;
    static const int kAttrs = 5;

    // The five attribute bonuses a monster gives.
    struct AttrSums
    {
        int hp = 0;
        int attack = 0;
        int magicAttack = 0;
        int physiDefense = 0;
        int magicDefense = 0;
    };

    IllustratedHandbook();
    ~IllustratedHandbook() override;
    // Null (logged) when the layout lacks a widget.
    static IllustratedHandbook* create() { return createReleasedOnFailure(new IllustratedHandbook()); }
    bool init() override;
    void onEnter() override;
    // Every touch that reaches the handbook once it is built is its own.
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return m_bClaimTouches; }
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}

    // The current race's monsters again, by type, and the collected count.
    void setClassifyMonVolist();
    // Rebuilds the grid's rows.
    void reloadData(bool bResetOffset);

    // Adds the "key_value" entries joined by "|" into the sums; an entry that is not two whole numbers, or
    // names another attribute, adds nothing.
    static void AttrSplit(const std::string& strText, AttrSums& sums);
    // The sums of 1 or more by name: "name+value   " each, hit points first.
    static std::string attrAppend(const AttrSums& sums);

    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    // The stored monsters changed.
    void updateMstStone() override;
    void btnCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void showMonserDetail(int nIndex);

    NotifyContainer<IClickIllUstrate> m_clickEvents;

    int getCurrentTab() const { return m_nCurrentTab; }
    int getSelectedIndex() const { return m_nSelectedIndex; }
    const std::vector<MstStoreVo>& getMonsters() const { return m_monsters; }
    CellView* getCellView() const { return m_pCellView; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    IHCell* getSelectedCell() const { return m_pSelectedCell; }
    bool claimsTouches() const { return m_bClaimTouches; }
    GameUnit* getFigure() const { return m_pModelUnit; }
    cocos2d::ui::Label* getNameLabel() const { return m_pMonsterName; }
    cocos2d::ui::Label* getTotalLabel(int nIndex) const { return m_totalLabels[nIndex]; }

private:
    // The totals over the stored monsters, shown in the five total labels.
    void setAttrCount();

    std::vector<MstStoreVo> m_monsters;
    CellView* m_pCellView = nullptr;
    int m_nCurrentTab = 0;
    AttrSums m_totals;
    AttrSums m_shownSums;
    CCTabBarText* m_pTabBar = nullptr;
    IHCell* m_pSelectedCell = nullptr;
    int m_nSelectedIndex = 0;
    cocos2d::ui::Widget* m_pProblemBtn = nullptr;
    cocos2d::ui::Label* m_pMonsterName = nullptr;
    cocos2d::ui::Widget* m_pMonsterContent = nullptr;
    cocos2d::ui::Widget* m_pMonsterImage = nullptr;
    cocos2d::ui::Button* m_pButton = nullptr;
    cocos2d::ui::Widget* m_pHir_pic = nullptr;
    cocos2d::ui::Widget* m_pBoos_view = nullptr;
    cocos2d::ui::Label* m_pCollect_count = nullptr;
    cocos2d::ui::Widget* m_pAttrBg = nullptr;
    cocos2d::ui::Label* m_pMonAttr = nullptr;
    cocos2d::ui::Widget* m_pAttrPic = nullptr;
    cocos2d::ui::Widget* m_pGain_text = nullptr;
    cocos2d::ui::Widget* m_pGameMessage = nullptr;
    cocos2d::ui::Label* m_totalLabels[kAttrs] = {};
    GameUnit* m_pModelUnit = nullptr;
    CCScrollViewEx* m_pDescView = nullptr;
    bool m_bBound = false;
    bool m_bClaimTouches = false;
};

#endif
