#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKPANEL_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_BACKPACKPANEL_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/RoleSheet.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class GameResBar;
class GoodsGrid;
class RoleAttributePanel;

// What the backpack's grid lists. The tab "all" shows equipment only and the tab "equip" every goods, as
// the layout's tabs have always been wired.
enum GoodsCatagory
{
    kCatagoryEquip = 0,
    kCatagoryItem = 1,
    kCatagoryAll = 2,
    kCatagoryShop = 3,
};

// One cell of the backpack's grid: the package grid it shows, or a filler (index -1 for the first, -2 for
// the others) that completes the last row.
struct GoodsGridData
{
    Cell* pCell = nullptr;
    GoodsGrid* pGrid = nullptr;
    int nIndex = -1;
};

// The backpack window: the hero sheet of the role and the heroes of the formation on one side, on the
// other the goods of the main backpack four to a row under three tabs, with the one-key buttons that put
// the best equipment on the shown unit or take it all off. A tap on a goods selects it and opens its card.
class BackPackPanel : public FramePanel,
                      public CellViewDelegate,
                      public IBackPackEvent,
                      public ITabBarEvent,
                      public IUpdateAttribute,
                      public IRoleAtrPanelClickEvent
{
public:
    static const int kCellsPerLine = 4;

    // The grid's entries for a category.
    class DataSource : public CellViewDataSource
    {
    public:
        explicit DataSource(BackPackPanel* pOwner) : m_pOwner(pOwner) {}

        unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
        Cell* cellForIndex(CellView* pView, int nIndex) override;

        // Lists the category's goods of the current package in the board's order, fillers after them on
        // the "equip" tab, every listed grid unselected.
        void setGoodsCatagory(GoodsCatagory eCatagory);
        void addLockGrids();
        void useGrids();

        GoodsCatagory getGoodsCatagory() const { return m_eCatagory; }
        int getUsedCount() const { return m_nUsedCount; }
        std::vector<GoodsGridData>& getEntries() { return m_entries; }

    private:
        BackPackPanel* m_pOwner;
        int m_nUsedCount = 0;
        std::vector<GoodsGridData> m_entries;
        GoodsCatagory m_eCatagory = kCatagoryAll;
    };

    BackPackPanel();
    ~BackPackPanel() override;

    // The main screen's way in (its button and the system bar's): the board opens over the screen, the
    // backpack hint goes off and every goods counts as seen.
    static void openFromMainScreen();

    virtual void updatePage(GoodsCatagory eCatagory);
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void showUsefullEquip() override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void updateAttribuite() override;

    void onOpen() override;
    void onClose() override;
    void onEnter() override;
    void onExit() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void initShowStyle() override;
    void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type) override;
    using FramePanel::onCloseButton;
    // The delayed end of the close button: unlocks and closes.
    void onCloseButton(float fDelta);
    // Leaves the packages' events, quietly: also from the destructor, which may run at exit.
    void stopListeningPackages();

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onOneKeyLoadClick(cocos2d::ui::Button* pButton);
    void onOneKeyUnloadClick(cocos2d::ui::Button* pButton);
    // The player's id, then the units of the formation other than the role, in site order.
    const std::vector<long long>& getRoleAndPetId();
    // The board's goods order of two grid indexes of the current package.
    static bool sortGoods(int nLeft, int nRight);

    RoleAttributePanel* getAttributePanel() const { return m_pAttributePanel; }
    CellView* getCellView() const { return m_pCellView; }
    GameResBar* getResBar() const { return m_pResBar; }
    DataSource& getDataSource() { return m_dataSource; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }
    cocos2d::ui::Label* getEmptyLabel() const { return m_pEmptyLabel; }
    int getSelectedIndex() const { return m_nSelectedIndex; }

private:
    void initSwitchOneKeyBox();
    void updateOneKeyState(GoodsCatagory eCatagory);
    void showSelected(int nGridIndex, bool bSelected);
    void oneKey(void (BackpackManager::*request)(long long, int));

    RoleAttributePanel* m_pAttributePanel = nullptr;
    CellView* m_pCellView = nullptr;
    DataSource m_dataSource;
    CCTabBarText* m_pTabBar = nullptr;
    cocos2d::ui::Widget* m_pSpaceLabel = nullptr;
    cocos2d::ui::Widget* m_pSpacePanel = nullptr;
    int m_nSelectedIndex = -1;
    std::vector<long long> m_unitIds;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Label* m_pEmptyLabel = nullptr;
    CCWidgetBoxSwitch* m_pOneKeySwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxLongTable = nullptr;
    cocos2d::ui::Widget* m_pBoxShortTable = nullptr;
    bool m_bListeningPackages = false;
};

#endif
