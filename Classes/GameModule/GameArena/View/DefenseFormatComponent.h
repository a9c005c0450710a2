#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATCOMPONENT_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATCOMPONENT_H

#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLogin/LoginEvents.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameWorldMap/View/FormatHeadListHelperMgr.h"
#include "GameModule/GameWorldMap/View/FormatHeldUnit.h"
#include "GameModule/GameWorldMap/View/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/SkillShortTipBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/HoldPageBase.h"
#include "cocos-fwd.h"

class ArenaFormatPetListComp;
class DefenseFormationSelfArea;
class FightCapacityNodeHelper;
class FormatHeadListHelperMgr;
class SkillShortTipBoard;

// The arena defence editor: the guard formation on the grid, the heroes in pages below it (the king
// first), the unit count and the summed fight capacity. A unit is held by a drag from the pages or a
// touch on the grid; a drop changes the guard formation in place and marks it changed; "btn_fight"
// sends the whole formation, and only a changed one.
class DefenseFormatComponent : public CCWidgetLayer,
                               public IGameFormationEvent,
                               public ISelectPageGridEvent,
                               public IBackPackEvent,
                               public IUpdateAttribute,
                               public FormatHeldUnit
{
public:
    // 0 nothing held, 1 a unit held.
    enum SitePositionStateEnum
    {
        kStateNone = 0,
        kStateHeld = 1,
    };
    static const int kUnitLimit = 5;

    DefenseFormatComponent();
    ~DefenseFormatComponent() override;

    // Loads the layout and builds the grid, the list and the figures; false when the layout lacks a widget.
    bool init() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    // The layer's widgets, its own touches and the list's page view together.
    virtual void setTouchEnable(bool bEnable);
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onEnter() override;
    void onExit() override;

    virtual bool getDefenseChange() const { return m_bDefenseChange; }
    virtual void setDefenseChange(bool bChange) { m_bDefenseChange = bChange; }

    void onUpdateFormationMainView() override;
    void onUpdatePositionView() override;
    void onUpdateFormationError() override;
    void updateAttribuite() override;
    void onGoodsUpdate(GridBackpack* pPackage) override;

    void onSelectPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord) override;
    void onHoldPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord) override;
    void onDragPageGridBegan(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;
    void onDragPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;
    void onDragEndPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord, cocos2d::CCPoint& point) override;

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // A touch the system takes away drops the unit its begin picked up.
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    // The same decisions on world points.
    bool touchBeganAt(const cocos2d::CCPoint& point);
    void touchMovedAt(const cocos2d::CCPoint& point);
    void touchEndedAt(const cocos2d::CCPoint& point);

    // A grid unit becomes the held unit; nothing for an empty cell.
    void handleSelectPetStateFromFormat(long long llTargetId, int nType);
    // Takes a pet off the guard formation; the role never leaves it.
    void handleUnloadFormat(long long llTargetId, int nType);
    // A held pet released beside the grid leaves the guard formation.
    void onTouchMoveHandleUnloadFormat();
    void unSelectPetList(long long llTargetId, int nType);
    void resetFormatState() override;
    // The unit count and the summed fight capacity.
    void updateMyPower();
    void updatePetList();
    // The role with its formation power (role key 2007), each pet with its own; sites without a unit skipped.
    int calcTotalFightCapacity();
    // Sends the guard formation when it changed, else says there is no change.
    void onBtnFightClick();

    DefenseFormationSelfArea* getSelfArea() const { return m_pSelfArea; }
    ArenaFormatPetListComp* getPetList() const { return m_pPetList; }
    SkillShortTipBoard* getSkillTipBoard() const { return m_pSkillTipBoard; }
    cocos2d::ui::Widget* getKingStand(int nIndex) const { return m_pMstKingButtom[nIndex]; }

private:
    void loadKingFigures();
    void delayUpdatePositionView();

    cocos2d::CCPoint m_touchBeganPoint;
    cocos2d::ui::LabelAtlas* m_pLabelFightCapacity = nullptr;
    FightCapacityNodeHelper* m_pFightCapacity = nullptr;
    cocos2d::ui::Label* m_pLabelFormatNum = nullptr;
    cocos2d::ui::Widget* m_pBtnPetPre = nullptr;
    cocos2d::ui::Widget* m_pBtnPetNext = nullptr;
    cocos2d::ui::Widget* m_pBoxFormatSelf = nullptr;
    DefenseFormationSelfArea* m_pSelfArea = nullptr;
    cocos2d::ui::Widget* m_pBoxPetList = nullptr;
    ArenaFormatPetListComp* m_pPetList = nullptr;
    SkillShortTipBoard* m_pSkillTipBoard = nullptr;
    cocos2d::ui::Widget* m_pChallenge = nullptr;
    cocos2d::ui::Widget* m_pMstKingButtom[3] = {nullptr, nullptr, nullptr};
    bool m_bDefenseChange = false;
    FormatHeadListHelperMgr* m_pHeadListCache = nullptr;
};

#endif
