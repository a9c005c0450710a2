#ifndef GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATCOMPONENT_H
#define GAMEMODULE_GAMEARENA_VIEW_DEFENSEFORMATCOMPONENT_H

#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameUI/SharedViews/Formation/FormatHeadListHelperMgr.h"
#include "GameUI/SharedViews/Formation/FormationEditorLayer.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "cocos-fwd.h"

class ArenaFormatPetListComp;
class DefenseFormationSelfArea;

// The arena defence editor: the guard formation on the grid, the heroes in pages below it (the king
// first), the unit count and the summed fight capacity. A unit is held by a drag from the pages or a
// touch on the grid; a drop changes the guard formation in place and marks it changed; "btn_fight"
// sends the whole formation, and only a changed one.
class DefenseFormatComponent : public FormationEditorLayer,
                               public IGameFormationEvent,
                               public IBackPackEvent,
                               public IUpdateAttribute
{
public:
    // 0 nothing held, 1 a unit held.
    enum DefenseStateEnum
    {
        kStateNone = kSiteStateNone,
        kStateHeld = kSiteStateSelected,
    };
    static const int kUnitLimit = 5;

    DefenseFormatComponent();
    ~DefenseFormatComponent() override;

    // Loads the layout and builds the grid, the list and the figures; false when the layout lacks a widget.
    bool init() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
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

    void onHoldPageGrid(cocos2d::CCObject* pHead, cocos2d::CCObject* pRecord) override;

    bool touchBeganAt(const cocos2d::CCPoint& point) override;
    void touchEndedAt(const cocos2d::CCPoint& point) override;

    // Takes a pet off the guard formation; the role never leaves it.
    void handleUnloadFormat(long long llTargetId, int nType);
    // A held pet released beside the grid leaves the guard formation.
    void onTouchMoveHandleUnloadFormat();
    // The unit count and the summed fight capacity.
    void updateMyPower();
    // The role with its formation power (role key 2007), each pet with its own; sites without a unit skipped.
    int calcTotalFightCapacity();
    // Sends the guard formation when it changed, else says there is no change.
    void onBtnFightClick();

    DefenseFormationSelfArea* getSelfArea() const;
    ArenaFormatPetListComp* getPetList() const;
    cocos2d::ui::Widget* getKingStand(int nIndex) const { return m_pMstKingButtom[nIndex]; }

protected:
    // The role picked from the grid is held with its king.
    int heldKingId(long long llTargetId, int nType) const override;

private:
    void loadKingFigures();
    void delayUpdatePositionView();

    cocos2d::ui::LabelAtlas* m_pLabelFightCapacity = nullptr;
    cocos2d::ui::Label* m_pLabelFormatNum = nullptr;
    cocos2d::ui::Widget* m_pBtnPetPre = nullptr;
    cocos2d::ui::Widget* m_pBtnPetNext = nullptr;
    cocos2d::ui::Widget* m_pBoxFormatSelf = nullptr;
    cocos2d::ui::Widget* m_pBoxPetList = nullptr;
    cocos2d::ui::Widget* m_pChallenge = nullptr;
    cocos2d::ui::Widget* m_pMstKingButtom[3] = {nullptr, nullptr, nullptr};
    bool m_bDefenseChange = false;
};

#endif
