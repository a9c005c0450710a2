#ifndef GAMEMODULE_GAMETEAM_VIEW_OBTAINDIALOG_H
#define GAMEMODULE_GAMETEAM_VIEW_OBTAINDIALOG_H

#include <string>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/SharedViews/ObtainWays.h"
#include "GameModule/GameTeam/View/ObtainDialogEvent.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class ObtainDialog;
class TeamHeadsVo;
class TouchBox;

// One row of the source dialog: a way and its stage id (0 for a way without one).
class ObtainItemCellDataHelper : public cocos2d::CCObject
{
public:
    CREATE_FUNC(ObtainItemCellDataHelper);
    virtual bool init() { return true; }
    virtual EnumSoulStoneGetWay getGetWayType() const { return m_eGetWayType; }
    virtual void setGetWayType(EnumSoulStoneGetWay eType) { m_eGetWayType = eType; }
    virtual int getPosId() const { return m_nPosId; }
    virtual void setPosId(int nPosId) { m_nPosId = nPosId; }

private:
    EnumSoulStoneGetWay m_eGetWayType = kGetWayNone;
    int m_nPosId = 0;
};

// A row of the source dialog's table: the way's text and, where the way is open, its "go" button.
class ObTainItemCell : public TouchControlCell
{
public:
    ~ObTainItemCell() override;
    static ObTainItemCell* create(TouchBox* pTouchBox);
    void initContentChildren() override;

    // Writes the text of the kind set before and decides the go button.
    void setPositionId(int nPositionId);
    void displayGoBtn(bool bShow);
    void setGetWayType(EnumSoulStoneGetWay eType) { m_eGetWayType = eType; }
    EnumSoulStoneGetWay getGetWayType() const { return m_eGetWayType; }
    int getPositionId() const { return m_nPositionId; }
    void setDialog(ObtainDialog* pDialog) { m_pDialog = pDialog; }
    bool isGoShown() const { return m_bGoShown; }
    cocos2d::ui::Label* getNameLabel() const { return m_pStrongholdName; }
    cocos2d::ui::Button* getGoButton() const { return m_pGoBtn; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onGoButton(cocos2d::ui::Button* pButton);

    cocos2d::ui::Label* m_pStrongholdName = nullptr;
    cocos2d::ui::Label* m_pStrongholdId = nullptr;
    cocos2d::ui::Widget* m_pClose = nullptr;
    cocos2d::ui::Button* m_pGoBtn = nullptr;
    EnumSoulStoneGetWay m_eGetWayType = kGetWayPosition;
    int m_nPositionId = 0;
    bool m_bGoShown = true;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    ObtainDialog* m_pDialog = nullptr;
};

// Where a soul stone (or any item with a get-way list) comes from: its icon, name and type, how many are
// held against how many are needed, and the ways that give it, each with "go" where it is open. "Go"
// closes the dialog, tells its listeners and opens the screen of the way. Made once by its board and
// shown again with new data; it sends nothing to the server.
class ObtainDialog : public TipPanel,
                     public IRectTouchCheckEvent,
                     public cocos2d::extension::CCTableViewDataSourceEx,
                     public cocos2d::extension::CCTableViewDelegateEx,
                     public IBackPackEvent
{
public:
    ObtainDialog();
    ~ObtainDialog() override;
    CREATE_FUNC(ObtainDialog);

    bool init() override;
    void initPanel() override;
    void onEnter() override;
    void onExit() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    using TipPanel::pushUIBoard;
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    virtual void onButtonCancel(cocos2d::ui::Button* pButton);
    void onTouchCheck(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableViewEx* pTable, unsigned int nIndex) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    // An item against a need.
    void setGoodsData(int nItemId, int nNeed);
    // The stone the king or an owned hero spends on its next quality.
    void setRoleUpdateData(TeamHeadsVo* pHead);
    // The soul stones of a hero not owned.
    void setPetGetData(TeamHeadsVo* pHead);
    void parsePetGetWay(const std::string& strList);
    // The "go" of a row.
    void onGetWayItemClick(EnumSoulStoneGetWay eType, long long llPositionId);
    void onGoodsUpdate(GridBackpack* pPackage) override;

    virtual EnumSoulStoneGetWay getGetWayType() const { return m_eGetWayType; }
    virtual void setGetWayType(EnumSoulStoneGetWay eType) { m_eGetWayType = eType; }
    virtual void setTargetTeamHeadsVo(TeamHeadsVo* pHead);

    // The fill of a bar of held against need: full once the need is met, and for no need at all.
    static float barFraction(int nHave, int nNeed);

    NotifyContainer<IObtainDialogEvent> m_obtainEvents;

    cocos2d::ui::Label* getHeadName() const { return m_pHeadNameLabel; }
    cocos2d::ui::Label* getTypeLabel() const { return m_pTypelabel; }
    cocos2d::ui::LabelAtlas* getStoneNum() const { return m_pStoneNum; }
    cocos2d::ui::Widget* getBackground() const { return m_pBgWidget; }
    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTableView; }
    cocos2d::CCArray* getRows() const { return m_pRows; }
    // The fill of the bar shown; -1 without one.
    float getBarPercent();

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    // Figures and bar of a count held against a need.
    void showCounts(int nHave, int nNeed);
    void showItem(int nItemId, int nNeed);

    EnumSoulStoneGetWay m_eGetWayType = kGetWayNone;
    TeamHeadsVo* m_pTargetHead = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::ui::Widget* m_pBgWidget = nullptr;
    cocos2d::ui::Label* m_pHeadNameLabel = nullptr;
    cocos2d::ui::Label* m_pTypelabel = nullptr;
    cocos2d::ui::LabelAtlas* m_pStoneNum = nullptr;
    cocos2d::ui::Widget* m_pHead_icon = nullptr;
    cocos2d::ui::Widget* m_pTableViewPanel = nullptr;
    cocos2d::ui::Widget* m_pBoxProgressBar = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    TouchBox* m_pTouchBox = nullptr;
    cocos2d::CCArray* m_pRows = nullptr;
    // The last item shown against a need, shown again when the main package changes.
    int m_nShownItemId = 0;
    int m_nShownNeed = 0;
    bool m_bTouchStarted = false;
};

#endif
