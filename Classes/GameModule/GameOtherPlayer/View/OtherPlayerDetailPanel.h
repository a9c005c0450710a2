#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERDETAILPANEL_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERDETAILPANEL_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/RoleSheet.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/Component/CCTabBar.h"
#include "cocos-fwd.h"

class CCTabBarText;
class PlayerPanelInfoHelper;

// The viewed player's units four to a line: the role first, then the pets of the genre tab.
class FriendPetListDataSource : public CellViewDataSource
{
public:
    static const int kCellsPerLine = 4;

    FriendPetListDataSource();
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;

    std::vector<long long>& getIds() { return m_ids; }
    int getTab() const { return m_nTab; }
    void setTab(int nTab) { m_nTab = nTab; }

private:
    std::vector<long long> m_ids;
    int m_nTab = 0;
};

// The second page of another player's profile: the hero sheet of the viewed role or one of its pets with
// the unit's information, the grid of its units under four genre tabs, paging by swipes over the sheet
// and the card of a worn piece on a tap of its slot. Everything comes from the profile module.
class OtherPlayerDetailPanel : public CCAutoUILayer,
                               public IRectTouchCheckEvent,
                               public IViewOtherDetailEvent,
                               public IRoleAtrPanelClickEvent,
                               public CellViewDelegate,
                               public ITabBarEvent
{
public:
    static const char* const kLayoutFile;
    static const char* const kSheetLayoutFile;
    // A swipe pages once its horizontal run passes this; a tap moves less than kTapDistance both ways.
    static const int kSwipeDistance = 50;
    static const int kTapDistance = 10;

    OtherPlayerDetailPanel();
    ~OtherPlayerDetailPanel() override;
    // Null when the layouts lack a widget the page binds.
    static OtherPlayerDetailPanel* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnable(bool bEnable);
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchMove(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onUpdateViewOtherPet(long long llPetId) override;
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void changePlayer(bool bNext) override;
    virtual void resetPlayer();

    // The pets on the viewed formation; the sheet shows the role with them until a tab is chosen.
    void setPetIdList(const std::vector<long long>& petIds);
    // Draws one unit of the viewed player on the sheet: the role (type 0) or a pet (type 2).
    void setRoleAttrDetail(long long llUnitId, int nUnitType);
    // The card of the piece of that equipment type the shown unit wears; nothing for an empty slot.
    void clickEquipSubType(int nEquipType);

    const std::vector<long long>& getSheetIds() const { return m_sheetIds; }
    int getSheetIndex() const { return m_nSheetIndex; }
    IRoleSheet* getAttributePanel() const { return m_pAttributePanel; }
    PlayerPanelInfoHelper* getInfoHelper() const { return m_pInfoHelper; }
    CellView* getPetGrid() const { return m_pPetGrid; }
    FriendPetListDataSource& getDataSource() { return m_dataSource; }
    CCTabBarText* getTabBar() const { return m_pTabBar; }

private:
    void initTabBar();
    bool initPetListTableView();
    // The sheet's list becomes the tab's units.
    void fillSheetIds();
    void showSheetEntry();

    NodeTouchCheck* m_pTouchCheck = nullptr;
    WIDGET_TABLE((Widget, m_pBoxTouchCheck, "box_touch_check"),
                 (Label, m_pLabelName, "lb_target_name"),
                 (Widget, m_pInfoBox, "Box_Panel_Info"))

private:
    std::vector<long long> m_sheetIds;
    int m_nSheetIndex = 0;
    bool m_bTracking = false;
    bool m_bTouchDown = false;
    cocos2d::CCPoint m_touchStart;
    PlayerPanelInfoHelper* m_pInfoHelper = nullptr;
    IRoleSheet* m_pAttributePanel = nullptr;
    CCTabBarText* m_pTabBar = nullptr;
    CellView* m_pPetGrid = nullptr;
    FriendPetListDataSource m_dataSource;
    bool m_bListening = false;
};

#endif
