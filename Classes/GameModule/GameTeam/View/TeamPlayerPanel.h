#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANEL_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANEL_H

#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/RoleSheet.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/TeamEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/Component/CCTabBar.h"

class CCWidgetBoxSwitch;
class GameResBar;
class Goods;
class GoodsIcon;
class PlayerPanelInfoHelper;
class TeamHeadsVo;
class TeamPlayerAttrHelper;
class UpgradeQualityBoard;

// One cell of the hero detail's equipment grid: a piece of the backpack, or empty.
class TeamEquipCell : public Cell
{
public:
    ~TeamEquipCell() override;
    static TeamEquipCell* create(Goods* pGoods);
    virtual bool init(Goods* pGoods);
    Goods* getGoods() const { return m_pGoods; }

private:
    GoodsIcon* m_pIcon = nullptr;
    Goods* m_pGoods = nullptr;
};

// The equipment grid's rows: four cells of 86 x 86 a line, the last line filled with empty cells.
class EquipDataSource : public CellViewDataSource
{
public:
    EquipDataSource();
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    Cell* cellForIndex(CellView* pView, int nIndex) override;
    std::vector<Goods*> m_equips;
};

// The hero detail of the team window: the hero sheet of one unit (a hero, owned or not, or the monster
// king) beside its attribute, information and equipment tabs. It relays the sheet's formation buttons to
// the team window, opens the quality board for the unit, wears and takes off the best pieces at once and
// follows the goods, attribute, roster and king pushes while on screen.
class TeamPlayerPanel : public CCAutoUILayer,
                        public ITabBarEvent,
                        public CellViewDelegate,
                        public IRoleAtrPanelClickEvent,
                        public IBackServeEvent,
                        public IUpdateAttribute,
                        public IUpdatePetAttribuite,
                        public IMstKingServerNotify
{
public:
    TeamPlayerPanel();
    ~TeamPlayerPanel() override;
    CREATE_FUNC(TeamPlayerPanel);
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void initButtonEvents() override {}

    void onSelectItem(CCTabBar* pBar, int nIndex) override;
    void itemCellTouched(CellView* pView, Cell* pCell) override;
    virtual void setTouchEnable(bool bEnable);
    bool getTouchEnable() const { return m_bTouchEnable; }
    // 0 a hero not owned, 1 an owned hero or the king: both return to the hero list.
    virtual int getFromType() const { return m_nFromType; }
    virtual void setFromType(int nType) { m_nFromType = nType; }
    void backGoodsUpdate() override;
    void updateAttribuite() override;
    void updatePetAttribute() override;
    void backPetUpgrade(int nOldIdentity, int nNewIdentity, int nBaseId) override;
    void onChangeTeamAttrInfo(long long llUnitId, bool bIsRole) override;
    void changeRolePos(long long llUnitId, UnitType eType) override;
    void onPetFormat(long long llUnitId, UnitType eType) override;
    void offPetFormat(long long llUnitId, UnitType eType) override;
    void changePetFormat(long long llUnitId, UnitType eType) override;
    void onGetChips() override {}
    void showUsefullEquip() override;
    void upgradeRole(long long llUnitId, UnitType eType) override;
    void backUpgradeHero(int nOldIdentity, int nNewIdentity, int nKingId) override;
    virtual void setRoleTabIndex(int nIndex) { m_nRoleTabIndex = nIndex; }

    // Shows a unit: the team window's heads and the panel's own after upgrades and paging. Retains it.
    virtual void setTeamHeadsVo(TeamHeadsVo* pHead);
    virtual TeamHeadsVo* getTeamHeadsVo() const { return m_pHeadVo; }
    // The pieces of the main backpack of types 1 to 6 for the job, up to the level, sorted.
    void listEquips(int nJob, int nLevel);
    // Equipment before items, the higher order first, then the smaller fifth value of equal pieces.
    static bool sortEquip(Goods* pFirst, Goods* pSecond);

    // The team window hears the formation changes made here.
    NotifyContainer<ITeamPlayerTrigger> m_triggerEvents;

    int getTabIndex() const { return m_nTabIndex; }
    CCTabBarAutoAlign* getTabBar() const { return m_pTabBar; }
    IRoleSheet* getAttributePanel() const { return m_pAttributePanel; }
    PlayerPanelInfoHelper* getInfoHelper() const { return m_pInfoHelper; }
    UpgradeQualityBoard* getQualityBoard() const { return m_pQualityBoard; }

private:
    bool bindLayout();
    // The unit of the page is on the user formation.
    static bool isOnUserFormation(long long llUnitId);
    void showHeadOf(long long llId, bool bIsRole, bool bOnBattle, int nPetBaseId);
    void initQualityUpgradeBoard();
    void listen(bool bListen);

    int m_nFromType = 0;
    PlayerPanelInfoHelper* m_pInfoHelper = nullptr;
    TeamPlayerAttrHelper* m_pAttrHelper = nullptr;
    CCTabBarAutoAlign* m_pTabBar = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    IRoleSheet* m_pAttributePanel = nullptr;
    static constexpr const char* kBoxEquip = "Box_Panel_Equip";
    static constexpr const char* kBoxAttr = "Box_Panel_Atr";
    static constexpr const char* kBoxCombination = "Box_Panel_Combination";
    WIDGET_TABLE((Widget, m_pEquipLayer, kBoxEquip),
                 (Widget, m_pAttrLayer, kBoxAttr),
                 (Widget, m_pGrowLayer, "Box_Panel_Grow"),
                 (Widget, m_pNoEquipUILabel, "Label_noEquipTip"),
                 (Widget, m_pTeamPlayerRes, "TeamPlayerRes"),
                 (Widget, m_pComLayer, kBoxCombination),
                 (Widget, m_pLoadButton, "btn_onekey_load"))

private:
    EquipDataSource m_dataSource;
    CellView* m_pEquipGrid = nullptr;
    TeamHeadsVo* m_pHeadVo = nullptr;
    int m_nTabIndex = 1;
    int m_nJob = 0;
    int m_nLevel = 0;
    GameResBar* m_pResBar = nullptr;
    int m_nRoleTabIndex = 0;
    UpgradeQualityBoard* m_pQualityBoard = nullptr;
    bool m_bTouchEnable = true;
    bool m_bListening = false;
};

#endif
