#ifndef GAMEMODULE_GAMETEAM_VIEW_NEWTEAMPANEL_H
#define GAMEMODULE_GAMETEAM_VIEW_NEWTEAMPANEL_H

#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/TeamEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class AcquirePetAniBoard;
class GameResBar;
class Goods;
class PetBaseAttrVo;
class PetItemCell;
class SummonPetVo;
class TouchBox;

// The hero list filters: every hero, or the heroes of one genre.
enum SoulStoneType
{
    kSoulStoneAll = 0,
    kSoulStoneAlive = 1,
    kSoulStoneOutput = 2,
    kSoulStoneAssist = 3,
};

// The first view of the team window: every hero of the pet table and the monster king, two to a line,
// under four genre tabs. Owned heroes and the king show their heads and equipment, the others their
// soul-stone progress or their summon button; a counter tells the owned heroes of all, a flag that
// something can be summoned or raised. A tap on a hero opens its detail in the window.
class NewTeamPanel : public CCAutoUILayer,
                     public ITabBarEvent,
                     public CellViewDelegate,
                     public CellViewDataSource,
                     public IBackServeEvent,
                     public IOnClickTeamHead,
                     public IUpdatePetAttribuite
{
public:
    static const int kCellsPerLine = 2;

    NewTeamPanel();
    ~NewTeamPanel() override;
    // Null when the layout lacks one of its widgets.
    CREATE_FUNC(NewTeamPanel);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    // Rebuilds the rows for the filter, reloads the grid, the counter and the flag.
    void getSummonPetList(int nFilter);
    // The window shows the list: first tab, touches on.
    void refleshData();
    void setTouchEnable(bool bEnable);
    void backGoodsUpdate() override;
    void backRecruitPet(int nPetId) override;
    void onClickTeamHead(TeamHeadsVo* pHead) override;

    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;
    void itemCellTouched(CellView* pView, Cell* pCell) override;

    const std::vector<SummonPetVo*>& getRows() const { return m_vSummonPetList; }
    int getSelectedTab() const { return m_nSelectedTab; }
    CellView* getCellView() const { return m_pCellView; }
    TouchBox* getTouchBox() const { return m_pTouchBox; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    cocos2d::ui::LabelAtlas* getCountLabel() const { return m_pSummonCountLabel; }
    cocos2d::ui::Widget* getNewFlag() const { return m_pNewflag; }
    AcquirePetAniBoard* getAcquireBoard() const { return m_pAcquireBoard; }
    bool getTouchEnable() const { return m_bTouchEnable; }
    // The largest sort order of an owned hero of every list so far: the battle bonus.
    static int getMaxOrder() { return s_nMaxOrder; }

    NotifyContainer<IOnClickTeamSummon> m_summonEvents;

private:
    void releaseRows();
    void setSummonCount();
    void newFlag();
    void showAcquirePetAni(int nPetId);
    void onCellBounced(cocos2d::CCNode* pCell);
    // Tells the guide what a press on the marker reaches in the cell beneath, and posts its event.
    void markForGuide(cocos2d::ui::Widget* pMarker, const char* pszEvent,
                      cocos2d::CCNode* (*control)(PetItemCell*));
    // The built cell of a row under the centre of a guide marker, null over a gap or a placeholder.
    PetItemCell* cellUnder(cocos2d::CCNode* pMarker) const;

    static int s_nMaxOrder;

    cocos2d::CCArray* m_pPetOriginList = nullptr;
    std::vector<SummonPetVo*> m_vSummonPetList;
    WIDGET_TABLE((Widget, m_TableViewPanel, "table_view"),
                 (Widget, m_pResPanel, "summon_res_panel"),
                 (LabelAtlas, m_pSummonCountLabel, "summonCountLabel"),
                 (Widget, m_pNewflag, "new_flag"))

private:
    CCTabBarText* m_pTabBar = nullptr;
    CellView* m_pCellView = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    GameResBar* m_pResBar = nullptr;
    int m_nSelectedTab = 1;
    std::vector<Goods*> m_items;
    AcquirePetAniBoard* m_pAcquireBoard = nullptr;
    bool m_bTouchEnable = true;
};

#endif
