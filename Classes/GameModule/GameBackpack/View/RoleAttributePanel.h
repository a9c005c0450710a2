#ifndef GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTRIBUTEPANEL_H
#define GAMEMODULE_GAMEBACKPACK_VIEW_ROLEATTRIBUTEPANEL_H

#include <string>
#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/RoleSheet.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class EquipItemWidget;
class EquipMo;
class FightCapacityNodeHelper;
class GameUnit;
class PetBaseAttrVo;
class PetPotentialComp;
class RoleUpgradeStateComp;
class StarQualityComp;
class TeamHeadsVo;
class UITipTab;

// The hero attribute sheet, the layout component "board_role_attr": one unit of a team (the monster king
// or a hero) with its name, job, career, level, values, stars, power, figure and six equipment slots,
// paged through a list of units by arrows and swipes. For a hero not owned it shows how to get it. The
// screens of other features that embed it hold it by its face, IRoleSheet.
class RoleAttributePanel : public CCWidgetLayer,
                           public IRoleSheet,
                           public IBackServeEvent,
                           public IBackPackEvent,
                           public IUpdateAttribute,
                           public IGameFormationEvent,
                           public IUpdatePetAttribuite,
                           public cocos2d::extension::CCTableViewDataSourceEx,
                           public cocos2d::extension::CCTableViewDelegateEx,
                           public IUpdateTaskServeData
{
public:
    static const int kSlotCount = 6;
    // Rest places of the page arrows in their box.
    static const cocos2d::CCPoint kNextRest;
    static const cocos2d::CCPoint kPreRest;

    RoleAttributePanel();
    ~RoleAttributePanel() override;
    static CCWidgetLayer* componentFactory(const char* pszName);

    bool init() override;
    void bindToWidget(cocos2d::ui::Widget* pWidget) override;
    void initButtonEvents() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    void setTouchEnable(bool bEnable) override { CCWidgetLayer::setTouchEnable(bEnable); }
    void onDressUpdate() override;
    void onUndressUpdate() override;
    void backGoodsUpdate() override;
    void onGoodsUpdate(GridBackpack* pPackage) override;
    void updateAttribuite() override;
    void onUpdatePositionView() override;
    void updatePetAttribute() override;
    void setRolePanelType(eRoleAttrPanelType eType) override { m_eRolePanelType = eType; }
    virtual void changePlayer(bool bNext);
    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableViewEx* pTable, unsigned int nIndex) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    void backActivityTask() override;
    virtual void setIsSwapping(bool bSwapping) { m_bIsSwapping = bSwapping; }

    // Host calls.
    void onOpen() override;
    void onClose() override;
    void startBtnsAction() override;
    void stopBtnsAction() override;
    void resetIdVec(const std::vector<long long>& ids) override;
    // The monster king becomes the shown unit; no redraw.
    void setHeroTargetId();
    void setThemeHeadVo(TeamHeadsVo* pHead) override;
    void setPlayerAttribute();
    void setPlayerEquip();
    void hideRoleUpgradeComp() override;
    void updateRoleUpgradeState();
    void setOtherChangePlayerDelegate(IRoleAtrPanelClickEvent* pDelegate) override
    {
        m_pOtherDelegate = pDelegate;
    }
    void setOtherPlayerTeam() override;
    void setRoleTabSelect(int nIndex) override;
    int getEquipTypeByPos(const cocos2d::CCPoint& worldPoint) override { return touchEquipIdx(worldPoint); }

    // Drawing, public for another player's detail panel, which draws from its own data.
    void showName(const std::string& strName, const cocos2d::ccColor3B& color) override;
    void showJobIcon(int nJob) override;
    void showButtonSite(int nJob) override;
    void showModel(const std::string& strFigure, const std::string& strFolder, float fScale) override;
    void showAttrValue(int nGenre, int nLevel, int nHp, int nAttack, int nDefence, int nSpeed) override;
    void showFightValue(int nValue) override;
    void showStarCount(int nStars, bool bPlain) override;
    void showEquips(const std::vector<EquipMo*>& pieces, bool bMarkUsable) override;
    void showPowerState(bool bNumber);

    // Splits an obtain-way text ("kind_id|id" or "kind") into the kind and the ids; the kind is -1 without
    // a first piece.
    static int parsePetGetWay(const std::string& strText, std::vector<int>& ids);
    // The levels of a talent text ("id_level" joined by "|"); a piece without a level is left out.
    static std::vector<int> parseTalentLevels(const std::string& strTalents);
    // The job's icon frame and the genre's career text key ("" for none).
    static const char* jobIconFrame(int nJob);
    static const char* careerTextKey(int nGenre);

    // Button handlers.
    void changeRoleFormat(cocos2d::ui::Button* pButton);
    void getWayBtn(cocos2d::ui::Button* pButton);
    void onFormat(cocos2d::ui::Button* pButton);
    void offFormat(cocos2d::ui::Button* pButton);
    void changePetFormat(cocos2d::ui::Button* pButton);
    void turnPrePage(cocos2d::ui::Button* pButton);
    void turnNextPage(cocos2d::ui::Button* pButton);
    void openPotential(cocos2d::ui::Button* pButton);
    void upgradePet(cocos2d::ui::Button* pButton);
    void clickEquipIcon(int nSlot);

    NotifyContainer<IRoleAtrPanelClickEvent>& clickEvents() override { return m_clickEvents; }
    NotifyContainer<IRoleAtrPanelClickEvent> m_clickEvents;

    // Read by tests and hosts.
    long long getShownId() const { return m_llShownId; }
    bool getIsKing() const { return m_bIsKing; }
    int getCurrentIndex() const { return m_nCurrentIndex; }
    const std::vector<long long>& getIdVec() const { return m_idVec; }
    EquipItemWidget* getSlot(int nSlot) const;
    GameUnit* getUnitFigure() const { return m_pUnitFigure; }
    const std::string& getFigureFolder() const { return m_strFigureFolder; }
    cocos2d::CCNode* getStarRow() const { return m_pStarRow; }
    RoleUpgradeStateComp* getUpgradeState() const { return m_pUpgradeState; }
    PetPotentialComp* getPotentialComp() const { return m_pPotentialComp; }
    cocos2d::extension::CCTableViewEx* getObtainTable() const { return m_pObtainTable; }
    int getObtainWayType() const { return m_nObtainWayType; }
    const std::vector<int>& getObtainIds() const { return m_obtainIds; }
    const std::vector<int>& getTalentLevels() const { return m_talentLevels; }
    bool getEquipTapLock() const { return m_bEquipTapLock; }

private:
    void bindLayout();
    void bindComponents();
    bool isBound() const { return m_pScrollWidget != nullptr; }
    // The three kinds of unit drawn by setPlayerAttribute; false when nothing could be drawn.
    bool drawPetNotOwned();
    void drawKing();
    bool drawOwnedPet();
    void setFightValue();
    void resetSwappingState(float fDelta);
    // The arrows when the shown unit is one of two or more in the list, else the empty box.
    void showPagingArrows();
    int touchEquipIdx(const cocos2d::CCPoint& worldPoint);
    void notifyClick(void (IRoleAtrPanelClickEvent::*slot)(long long, UnitType), UnitType eType);
    void overAttackArmature(cocos2d::extension::CCArmature* pArmature,
                            cocos2d::extension::MovementEventType eType, const char* pszMovement);
    void overDressArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                           const char* pszMovement);
    void joinListeners(bool bJoin);

    eRoleAttrPanelType m_eRolePanelType = kRoleAttrPanelBackpack;
    cocos2d::ui::Widget* m_pScrollWidget = nullptr;
    EquipItemWidget* m_slots[kSlotCount] = {};
    cocos2d::ui::Widget* m_slotIcons[kSlotCount] = {};
    bool m_bIsKing = false;
    std::vector<long long> m_idVec;
    GameUnit* m_pUnitFigure = nullptr;
    std::string m_strFigureFolder;
    CCWidgetBoxSwitch* m_pBottomSwitch = nullptr;
    cocos2d::ui::Widget* m_pJobIconWidget = nullptr;
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pCareerLabel = nullptr;
    cocos2d::ui::Label* m_pLevelLabel = nullptr;
    cocos2d::ui::Label* m_pHpLabel = nullptr;
    cocos2d::ui::Label* m_pAttLabel = nullptr;
    cocos2d::ui::Label* m_pDefLabel = nullptr;
    cocos2d::ui::Label* m_pSpeedLabel = nullptr;
    cocos2d::ui::Widget* m_pModelWidget = nullptr;
    bool m_bTouchDown = false;
    cocos2d::CCPoint m_touchStart;
    int m_nCurrentIndex = -1;
    UITipTab* m_pPageDots = nullptr;
    cocos2d::ui::LabelAtlas* m_pFightLabel = nullptr;
    FightCapacityNodeHelper* m_pFightHelper = nullptr;
    bool m_bDressPending = true;
    bool m_bUndressPending = true;
    CCWidgetBoxSwitch* m_pOptionSwitch = nullptr;
    cocos2d::ui::Widget* m_pModelPanel = nullptr;
    cocos2d::ui::Widget* m_pEquipPanel = nullptr;
    PetBaseAttrVo* m_pPetBaseVo = nullptr;
    TeamHeadsVo* m_pHeadVo = nullptr;
    cocos2d::ui::Label* m_pGetLevelLabel = nullptr;
    int m_nJob = 0;
    int m_nGenre = 0;
    int m_nLevel = 0;
    cocos2d::ui::Widget* m_Panel_RoleArma = nullptr;
    cocos2d::extension::CCArmature* m_pDressArmature = nullptr;
    bool m_bEquipTapLock = false;
    RoleUpgradeStateComp* m_pUpgradeState = nullptr;
    cocos2d::ui::Widget* m_pBoxRoleUpgradeState = nullptr;
    cocos2d::ui::Widget* m_pUpgradeButton = nullptr;
    PetPotentialComp* m_pPotentialComp = nullptr;
    cocos2d::ui::Widget* m_pBoxPotential = nullptr;
    std::vector<int> m_talentLevels;
    std::vector<int> m_obtainIds;
    cocos2d::extension::CCTableViewEx* m_pObtainTable = nullptr;
    int m_nObtainWayType = 0;
    CCWidgetBoxSwitch* m_pPowerSwitch = nullptr;
    long long m_llShownId = 0;
    cocos2d::ui::Widget* m_pBoxStarCount = nullptr;
    cocos2d::CCNode* m_pStarRow = nullptr;
    cocos2d::ui::Widget* m_pBtnPre = nullptr;
    cocos2d::ui::Widget* m_pBtnNext = nullptr;
    CCWidgetBoxSwitch* m_pChangeSwitch = nullptr;
    IRoleAtrPanelClickEvent* m_pOtherDelegate = nullptr;
    bool m_bIsSwapping = false;
    // The swipe that came while the last one settled: 1 next, -1 previous, 0 none.
    int m_nQueuedSwap = 0;
    bool m_bListening = false;
};

#endif
