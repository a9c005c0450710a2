#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SITEINFOCOMPONENT_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SITEINFOCOMPONENT_H

#include <string>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class ChallengeBuyCountBoard;
class MissionDropItemComponent;
class NodeTouchCheck;
class PositionElementVo;
class SiteInfoPanelHelp;
class SweepResultBoard;
class SweepTipBoard;

// What the stage's host hears of the info panel: the fight button asks for the formation editor.
class IChallengeSiteEvent
{
public:
    virtual void onOpenSiteFormat() = 0;
    virtual void onOpenSiteInfo() = 0;

protected:
    ~IChallengeSiteEvent() = default;
};

// The selected stage before a fight: name, description, stars, stamina cost, fights left, possible drops,
// both sides' power, and the buttons to fight, sweep once or up to ten times, buy more fights, see other
// players' clears and read the rules. Refilled on entry, after attribute changes and after a purchase.
class SiteInfoComponent : public CCWidgetLayer,
                          public IGameWorldMapEvent,
                          public IRectTouchCheckEvent,
                          public IAlertBoard,
                          public IUpdateAttribute
{
public:
    static constexpr int kDropSlots = 5;
    static constexpr int kMaxSweeps = 10;

    SiteInfoComponent();
    ~SiteInfoComponent() override;

    // False when the layout lacks a widget the panel needs.
    virtual bool init();
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void setTouchEnable(bool bEnable);

    void onPlayerWipeout(const MapProtocol::WipeoutResultVO& result) override;
    void onSweepReturn() override;
    void onResetChallengeTime(int nResult) override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;
    void updateAttribuite() override;
    void onViewTips(const std::vector<MapProtocol::MapTipsVO>& tips) override;

    void onEnter() override;
    void onExit() override;

    void setDelegate(IChallengeSiteEvent* pDelegate) { m_pDelegate = pDelegate; }
    void setPositionEleVo(PositionElementVo* pElement);
    void onButton(cocos2d::ui::Button* pButton);
    void onClickBuyCount();
    void onPassStrtegy();
    // True when the player's VIP level has no ten-sweep.
    bool checkSweepTenOpern();

    // The sweep count of the ten-sweep button: the smallest of the tickets, 10, the fights the stamina pays
    // for (not bounded by stamina at a cost of 0 or below) and the fights left of a limited stage.
    static int computeSweepCount(int nTickets, int nStamina, int nCost, int nEnterCount, int nUsed);

    long long getPositionId() const { return m_llPositionId; }
    int getSweepCount() const { return m_nSweepCount; }
    MissionDropItemComponent* getDropSlot(int nIndex) const;
    SweepTipBoard* getSweepTipBoard() const { return m_pSweepTip; }
    SiteInfoPanelHelp* getHelpBoard() const { return m_pHelp; }
    SweepResultBoard* getSweepResultBoard() const { return m_pSweepResult; }
    ChallengeBuyCountBoard* getBuyCountBoard() const { return m_pBuyCount; }

private:
    void initDropItemList();
    void initStarsList();
    void setDropItemList(const std::string& strDrops);
    void updateConPower(const std::string& strMonsters);
    void refill();
    void showSweepTip(bool bNeedStars);
    void markResetInfo();

    IChallengeSiteEvent* m_pDelegate = nullptr;
    long long m_llPositionId = 0;
    int m_nSweepCount = 0;
    CCWidgetBoxSwitch* m_pSweepSwitch = nullptr;
    CCWidgetBoxSwitch* m_pBuySwitch = nullptr;
    CCWidgetBoxSwitch* m_pSweepKindSwitch = nullptr;
    WIDGET_TABLE((Widget, m_pBoxStars, "box_stars"),
                 (Widget, m_pBoxDesc, "box_desc"),
                 (Widget, m_pBoxDropItem, "box_drop_item"),
                 (Label, m_pLbTiliCost, "lb_tili_cost_num"),
                 (Label, m_pLbFightCountLeft, "lb_fight_count_left"),
                 (Label, m_pLbSiteName, "lb_site_name"),
                 (Label, m_pLbTicketCount, "lb_ticket_count"),
                 (LabelAtlas, m_pLbEnemyPower, "lb_enemy_power"),
                 (LabelAtlas, m_pLbMyPower, "lb_my_power"),
                 (Button, m_pBtnSweepTen, "btn_sweep_ten"),
                 (Button, m_pBtnFight, "btn_fight"))

private:
    NodeTouchCheck* m_pDropTouch = nullptr;
    cocos2d::CCLabelTTF* m_pDescLabel = nullptr;
    cocos2d::CCArray* m_pDropSlots = nullptr;
    cocos2d::CCArray* m_pStars = nullptr;
    SweepTipBoard* m_pSweepTip = nullptr;
    SiteInfoPanelHelp* m_pHelp = nullptr;
    SweepResultBoard* m_pSweepResult = nullptr;
    ChallengeBuyCountBoard* m_pBuyCount = nullptr;
    bool m_bDropTouchInside = false;
    bool m_bListening = false;
    // Init found every widget the panel fills.
    bool m_bLaidOut = false;
};

#endif
