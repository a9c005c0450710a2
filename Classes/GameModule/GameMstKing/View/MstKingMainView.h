/*
 * Keeps one king's record beside the widgets, skills and star heads that draw it, and lends them
 * out through plain getters. Touches on the star heads come back by listener: a head's
 * ccTouchBegan calls onClickHeadEvent with the star row it holds. The pointer members spelled out
 * in the class start as null and the getters hand them over untested, so a caller must be ready
 * for null. The getters that take an index do no range check either.
 */
#ifndef GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGMAINVIEW_H
#define GAMEMODULE_GAMEMSTKING_VIEW_MSTKINGMAINVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameMstKing/View/MstKingSkinComponent.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

// These types are used below only as pointers or in vectors of pointers, so a declaration is
// enough. The interfaces the view derives from must be complete, which is why their headers are
// included instead.
class CCLabelWithAutoBg;
class CCWidgetBoxSwitch;
class GameLoadingBar;
class GameResBar;
class GameUnit;
class MstKingSkill;
class MstKingSkillTipPanel;
class MstKingStarVo;
class MstKingVo;
class MstUpgradeComp;
class StarQualityComp;

// Told when a skin is chosen.
class IMstKingSkinSelectEvent
{
public:
    // The empty body lets a listener derive from this interface without overriding anything.
    virtual void onSelectSkinEvent(int) {}

protected:
    // Protected and not virtual: a listener cannot be deleted through this interface, so whoever
    // holds such a pointer never owns the object.
    ~IMstKingSkinSelectEvent() = default;
};

// The content of the monster king's window: the king's figure, the rates of its three roles, its skills
// with a tip on touch, three attributes of the role, its star levels as skin heads, the stones of the
// next star, the quality-rise costs and the buttons of the boards that raise it. It follows the king's
// growth replies and the role's attributes.
class MstKingMainView : public CCAutoUILayer,
                        public IMstKingSkinSelectEvent,
                        public IRectTouchCheckEvent,
                        public IMstKingServerNotify,
                        public IOnClickSkinEvent,
                        public IUpdateAttribute
{
public:
    static const char* const kLayoutFile;
    // Counts the heads, not their slots in the layout. The first star's head has no slot, so
    // m_pImageHeads has one entry fewer: 6 heads, 5 slots.
    static const int kSkinHeadCount = 6;
    // Sizes m_pPanelSkills, so the indexes getSkillPanel may be given run from 0 to 6.
    static const int kSkillPanelCount = 7;

    MstKingMainView();
    // Also runs for a view whose init returned false, since CREATE_FUNC deletes it then. It must
    // therefore cope with members that are still null.
    ~MstKingMainView() override;
    // Null when the layout lacks one of the view's widgets.
    CREATE_FUNC(MstKingMainView);
    bool init() override;
    // cocos2d-x calls onEnter and onExit each time the view joins or leaves a running scene, while
    // CREATE_FUNC calls init once. What is set up here has to be undone in onExit, or a second
    // entry would set it up twice.
    void onEnter() override;
    void onExit() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    // The empty override replaces whatever the base class does at this step; presses reach the
    // view through onUIButton.
    void initButtonEvents() override {}

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void setTouchEnable(bool bEnable);
    void onSelectSkinEvent(int nUnused) override;
    // Runs inside the touched head's ccTouchBegan, while that head is still notifying its
    // listeners, so the head must not be destroyed here. The row is null when the head was given
    // none.
    void onClickHeadEvent(MstKingStarVo* pStarVo) override;
    void backUpgradeStarHero(const int& nResult) override;
    void backUpgradeHero(int nOldQualityIdentity, int nNewQualityIdentity, int nKingId) override;
    void updateAttribuite() override;

    void setMstKingVo(MstKingVo* pKing);
    MstKingVo* getMstKingVo() const { return m_pMstKingVo; }

    bool isTouchEnabled() const { return m_bTouchEnabled; }
    int getHeadIndex() const { return m_nHeadIndex; }
    // Returns the view's own vector, not a copy. A change of the list shows through the reference
    // and can invalidate iterators taken from it; the same holds for the heads and the skills
    // below.
    const std::vector<MstKingStarVo*>& getStarList() const { return m_starList; }
    const std::vector<MstKingSkinComponent*>& getSkinHeads() const { return m_skinHeads; }
    const std::vector<MstKingSkill*>& getSkills() const { return m_skills; }
    MstKingSkill* getSelectedSkill() const { return m_pSelectedSkill; }
    MstKingSkillTipPanel* getSkillTip() const { return m_pSkillTip; }
    // The index must be 0, 1 or 2, one for each entry of m_pRateBars.
    GameLoadingBar* getRateBar(int nIndex) const { return m_pRateBars[nIndex]; }
    MstUpgradeComp* getUpgradeComp() const { return m_pUpgradeComp; }
    CCLabelWithAutoBg* getNameLabel() const { return m_pNameLabel; }
    StarQualityComp* getStarRow() const { return m_pStarRow; }
    GameUnit* getModel() const { return m_pModel; }
    cocos2d::extension::CCArmature* getMirror() const { return m_pMirror; }
    GameResBar* getResBar() const { return m_pResBar; }
    RectTouchCheck* getTouchCheck() const { return m_pTouchCheck; }

private:
    bool bindWidgets();
    void initHeroVos();
    void setMstType();
    void runBarAction();
    void setMstSkill(MstKingVo* pKing);
    // Puts a new icon of the skill into "Panel_skill<n>"; false when the skill is unknown.
    bool placeSkill(int nSkillId, int nPanel);
    void updateGrowUpInfo();
    void createMstKingModel(const std::string& strModel);
    void checkMstHeadStar();
    void selectDefaultHeadIcon();
    void refreshHeads();
    void showStarRise(MstKingStarVo* pStarVo, int nStar);
    void showName();
    void showGrowth(int nKingId);
    void setHeadIconIndex(MstKingStarVo* pStarVo);
    void placeMirror(int nStar);
    void fadeTip(bool bIn);
    void deleteSkill(float fElapsed);
    void closeSkillTip();
    // A head stores its listeners as bare pointers, so the view has to be taken off each head that
    // might outlive it.
    void listenToHeads(bool bListen);

    MstKingVo* m_pMstKingVo = nullptr;
    GameLoadingBar* m_pRateBars[3] = {nullptr, nullptr, nullptr};
    std::vector<MstKingSkill*> m_skills;
    MstKingSkill* m_pSelectedSkill = nullptr;
    MstKingSkillTipPanel* m_pSkillTip = nullptr;
    bool m_bTouchEnabled = true;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    GameUnit* m_pModel = nullptr;
    CCLabelWithAutoBg* m_pNameLabel = nullptr;
    StarQualityComp* m_pStarRow = nullptr;
    MstUpgradeComp* m_pUpgradeComp = nullptr;
    GameResBar* m_pResBar = nullptr;
    std::vector<MstKingStarVo*> m_starList;
    // Bare pointers hold no reference to the heads. A head in a slot is kept alive by its parent
    // node, but the first star's head has no parent in the scene and needs a reference of its own.
    std::vector<MstKingSkinComponent*> m_skinHeads;
    int m_nHeadIndex = 0;
    cocos2d::extension::CCArmature* m_pStarGlow = nullptr;
    cocos2d::extension::CCArmature* m_pMirror = nullptr;
    // The star row shown by the heads: the skin the buy button offers; 0 while none is shown.
    int m_nSkinId = 0;

    cocos2d::ui::Widget* m_pPanelRates[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pPanelSkillTip = nullptr;
    cocos2d::ui::Widget* m_pUpstarBtnAni = nullptr;
    cocos2d::ui::Widget* m_pPanelBg = nullptr;
    cocos2d::ui::Label* m_pLabelHonor = nullptr;
    cocos2d::ui::Widget* m_pBoxModel = nullptr;
    cocos2d::ui::Label* m_pLabelGrowUp[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pLabelUpgrade[3] = {nullptr, nullptr, nullptr};
    cocos2d::ui::Widget* m_pUpArrows = nullptr;
    // The list names five nulls for kSkinHeadCount - 1 entries. With a larger count the extra
    // entries still start as null; with a smaller one the list is too long and does not compile.
    cocos2d::ui::Widget* m_pImageHeads[kSkinHeadCount - 1] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    WIDGET_TABLE((LoadingBar, m_pStarProgress, "ProgressBarHeroStar"),
                 (LabelAtlas, m_pStarCount, "AtlasLabelHeroStar"))

private:
    cocos2d::ui::Widget* m_pButtonLeft = nullptr;
    cocos2d::ui::Widget* m_pButtonRight = nullptr;
    cocos2d::ui::Widget* m_pPanelStarRise = nullptr;
    cocos2d::ui::Widget* m_pBoxResBar = nullptr;
    cocos2d::ui::Widget* m_pBoxStarLevel = nullptr;
    cocos2d::ui::Widget* m_pPanelGrowth = nullptr;
    cocos2d::ui::Widget* m_pBoxSkinsList = nullptr;
    // The empty braces set all seven entries to null.
    cocos2d::ui::Widget* m_pPanelSkills[kSkillPanelCount] = {};
    cocos2d::ui::Widget* m_pButtonUpgradeStar = nullptr;
    cocos2d::ui::Widget* m_pButtonActivate = nullptr;
    cocos2d::ui::Widget* m_pButtonBuy = nullptr;

public:
    cocos2d::ui::Widget* getPanelStarRise() const { return m_pPanelStarRise; }
    cocos2d::ui::Label* getHonorLabel() const { return m_pLabelHonor; }
    cocos2d::ui::Widget* getButtonLeft() const { return m_pButtonLeft; }
    cocos2d::ui::Widget* getButtonRight() const { return m_pButtonRight; }
    cocos2d::ui::Widget* getButtonBuy() const { return m_pButtonBuy; }
    cocos2d::ui::Widget* getSkillPanel(int nIndex) const { return m_pPanelSkills[nIndex]; }
    // Counts slots, not stars: 0 to 4 are valid, and the first star has no entry.
    cocos2d::ui::Widget* getImageHead(int nIndex) const { return m_pImageHeads[nIndex]; }
    int getSkinId() const { return m_nSkinId; }
};

#endif
