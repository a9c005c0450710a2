#ifndef GAMEUI_SHAREDVIEWS_FORMATION_SITEFORMATCOMPONENT_H
#define GAMEUI_SHAREDVIEWS_FORMATION_SITEFORMATCOMPONENT_H

#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"
#include "GameUI/SharedViews/Formation/FormationEditorSource.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class FormatCanUpTipsBoard;
class FormatHeadListHelperMgr;
class FormatPetListComp;
class FormationEnemyArea;
class FormationSelfArea;
class GridBackpack;
class PositionElementVo;

// The formation editor shown before a fight: the player's grid, the enemy's grid and the selection of
// the unit being placed. The variants of other fights override its virtual operations. What it reads and
// hears of the features comes through the editor's source (FormationEditorSource.h).
class SiteFormatComponent : public FormationEditorLayer, public IFormationEditorEvents
{
public:
    SiteFormatComponent();
    ~SiteFormatComponent() override;

    // Loads the layout and builds the grids; false when the layout gives no widgets.
    virtual bool init();
    // The layout the editor loads, without its extension.
    virtual std::string getLayoutFile() const { return "Map/FormationInfoPanelAlter"; }

    // The fight button and the page buttons.
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton) override;

    virtual bool getOpenFormatTips() const { return m_bOpenFormatTips; }
    virtual void setOpenFormatTips(bool bOpen) { m_bOpenFormatTips = bOpen; }

    // Starts the stage battle on an accepted challenge, as the world map does.
    void onChallenge(int nResult);
    void onUpdateFormationMainView() override;
    void onUpdatePositionView() override;
    void onUpdateFormationError() override;
    void updateAttribuite() override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void updatePetAttribute() override;
    // Listens to the formation, role, worn-equipment and roster changes while on screen.
    void onEnter() override;
    void onExit() override;
    // The tip that more units can join comes back on the first editor of another day of the month.
    void initFormatTipsBoardState();

    void onHoldPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord) override;

    virtual void onTouchMoveHandleUnloadFormat();
    // Takes a hero off the user formation; the king never leaves it.
    virtual void handleUnloadFormat(long long llTargetId, int nType);
    virtual void onBtnFightClick();
    virtual void updateSiteFormatComp();
    virtual void updateMyPower();
    // Points the tutorial at the fight button, its guide images and the cell the current task wants.
    virtual void onGameGuideOnEnter();
    // Tells the guide that a press on the marker reaches the place it marks (GuideMark).
    void markGuidePlace(cocos2d::CCNode* pMarker);
    virtual void delayTimeCallback() {}
    virtual long long getPositionId() const { return m_llPositionId; }
    virtual void setPositionId(long long llPositionId) { m_llPositionId = llPositionId; }
    virtual int getRank() const { return m_nRank; }
    virtual void setRank(int nRank) { m_nRank = nRank; }

    // The map stage to fight: its monsters, their power, its stamina cost, and the user formation.
    void setPositionEleVo(PositionElementVo* pElement);
    // Whether the formation has room and a hero off it to fill it; the tip board is told how much.
    bool checkFormatCanFight();
    void openFormatTipsBoard();
    // The skill tip board made ahead of its first use.
    void initSkillTipBoard();
    // The tutorial posts that wait for the editor to settle on screen.
    void delayTimeGudie();

    // The arena's editors decide their own touches.
    bool touchBeganAt(const cocos2d::CCPoint& point) override;
    void touchEndedAt(const cocos2d::CCPoint& point) override;
    virtual void enemyAreaPlayAttackAction();
    void enemyAreaStopAttackAction() override;
    virtual void initFormatPetList();
    virtual void initFormatEnemyArea();
    virtual void initFormatSelfArea();

    // The enemy power label and the stamina cost label of the variants that fill them themselves.
    void setEnemyPowerText(const std::string& strPower);
    void setStaminaCostText(const std::string& strCost);
    // The stamina cost box, hidden by the fights that cost none.
    cocos2d::ui::Widget* getStaminaBox() const { return m_pBoxTiliCost; }

    FormationSelfArea* getSelfArea() const { return m_pFormationSelfArea; }
    FormationEnemyArea* getEnemyArea() const { return m_pFormationEnemyArea; }
    FormatPetListComp* getPetList() const { return m_pFormatPetListComp; }
    FormatCanUpTipsBoard* getFormatTipsBoard() const { return m_pFormatTipsBoard; }

protected:
    // A new, uninitialised hero list and head cache of the editor's kind.
    virtual FormatPetListComp* newPetListComp();
    virtual FormatHeadListHelperMgr* newHeadListCache();

    bool m_bOpenFormatTips;
    WIDGET_TABLE((LabelAtlas, m_pLbPowerTotal, "lb_power_total"),
                 (Widget, m_pBtnFight, "btn_fight"),
                 (Widget, m_pBoxFormationSelf, "box_formation_self"),
                 (Widget, m_pBoxFormationEnemy, "box_formation_enemy"),
                 (Widget, m_pBoxPetTouch, "box_pet_touch"),
                 (Widget, m_pBtnPrePage, "btn_pre_page"),
                 (Widget, m_pBtnNextPage, "btn_next_page"),
                 (Widget, m_pLbFormatNum, "lb_format_num"),
                 (Widget, m_pLbPowerEnemy, "lb_power_total_emeny"),
                 (Widget, m_pLbTiliCost, "lb_tili_cost"),
                 (Widget, m_pBoxTiliCost, "box_tili_cost"))
    FormationEnemyArea* m_pFormationEnemyArea;
    FormatCanUpTipsBoard* m_pFormatTipsBoard;
    long long m_llPositionId;
    int m_nRank;
    // The cell the tutorial was pointed at, taken back when the editor leaves.
    cocos2d::ui::Widget* m_pGuideCell;
};

#endif
