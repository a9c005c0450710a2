#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYBOARD_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYBOARD_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"

class CCAlignNode;
class CCWidgetBoxSwitch;
class FightCapacityNodeHelper;
class GameUnit;
class ObtainDialog;
class UpgradeQualityCell;

// The quality board of an owned hero (type 2, its "PetConfig" id) or of the monster king (type 0, its
// king id): the unit now and after its next quality (name, figure, stars, three attributes, skills, fight
// capacity), the cost and the upgrade; at the top quality a second view without cost or button. A
// confirmed upgrade plays its effect once and marks the skill slot the next grade raises.
class UpgradeQualityBoard : public TipPanel,
                            public IRectTouchCheckEvent,
                            public IUpdatePetAttribuite,
                            public IMstKingServerNotify,
                            public IUpdateAttribute,
                            public IBackServeEvent,
                            public IGameEquipTowerEvent
{
public:
    static const int kAttrCount = 3;
    static const int kSkillSlots = 4;

    UpgradeQualityBoard();
    ~UpgradeQualityBoard() override;
    CREATE_FUNC(UpgradeQualityBoard);
    // The pop-up's veil is made once, as a board made on first use needs it.
    bool init() override;
    void initPanel() override;
    void onOpen() override;
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void playActionEndCallBack() override;

    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }
    virtual int getPetBaseId() const { return m_nPetBaseId; }
    virtual void setPetBaseId(int nBaseId) { m_nPetBaseId = nBaseId; }
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    virtual int getQuality() const { return m_nQuality; }
    virtual bool getIsPlayingAni() const { return m_bIsPlayingAni; }
    virtual void setIsPlayingAni(bool bPlaying) { m_bIsPlayingAni = bPlaying; }

    void updateAttribuite() override;
    void updatePetAttribute() override;
    void backPetUpgrade(int nOldIdentity, int nNewIdentity, int nBaseId) override;
    void backUpgradeHero(int nOldIdentity, int nNewIdentity, int nKingId) override;
    virtual void onGoodsUpdate(GridBackpack* pPackage);
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void backGoodsUpdate() override;
    void onCloseExchangeShopBuyPage() override;

    void onButton(cocos2d::ui::Button* pButton);
    // The king's grade of a quality identity as this board counts it.
    static int kingQualityOf(int nQualityIdentity);
    bool checkUpgradeQualityMax();

    // Read by tests.
    bool isTopViewShown() const;
    UpgradeQualityCell* getNormalCell(int i) const;
    UpgradeQualityCell* getMaxCell(int i) const;
    cocos2d::CCArray* getCostIcons() const { return m_pCostIcons; }
    cocos2d::ui::Button* getUpgradeButton() const { return m_pBtnUpgrade; }
    cocos2d::extension::CCArmature* getMirror() const { return m_pMirror; }
    bool getSkillMarked() const { return m_bSkillMarked; }
    int getUpgradedSlot() const { return m_nUpgradedSlot; }
    ObtainDialog* getObtainDialog() const { return m_pObtainDialog; }
    int getSuccessEffects() const { return m_nSuccessEffects; }
    const std::string& getTitleFrame() const { return m_strTitleFrame; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    bool linkUIChildren(cocos2d::ui::Widget* pRoot);
    void initAttrList();
    void initArmatureList();
    void listen(bool bListen);
    void showViewByQuality();
    void onOpenUpdateBoard();
    void updateUnitDetail(bool bKing);
    int nextQualityIdentity();
    // The grow row's costs of the unit at its current quality identity.
    void rebuildCosts();
    void setPetAttrList();
    void setPetStarCount(int nStar);
    void setPetModel(const std::string& strModel, float fScale);
    void setSkillList(const std::string& strSkills, int nNewSkill);
    void updateIdxSkillActivate();
    // The client skills of the unit at a grade.
    std::string skillsAtGrade(int nGrade);
    int newSkillOf(int nNextIdentity);
    void setCostItems(const std::string& strItems, const std::string& strMoneys);
    // The Upgrade button takes a press while the stones are there and the gold the rise takes is held.
    void setUpgradeState();
    void startUpgradeSuccessAction();
    void actionCallback();
    void armatureCallback(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                          const char* pszMovement);
    void loopArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);
    void overAttackArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                            const char* pszMovement);
    void starCountCompCallback();
    void playActiveSkillAnimation();
    void delayTimeBlink();
    void endUpgradAction();
    // The owned hero's server id, 0 for the king or a hero not owned.
    long long petServerId();

    UnitType m_eTargetType = kUnitRole;
    int m_nPetBaseId = 0;
    int m_nQualityIdentity = 0;
    int m_nQuality = 0;
    // The gold and crystals the rise takes, from the grow row (rebuildCosts).
    std::string m_strCostMoneys;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bTouchBeganOutside = false;
    cocos2d::extension::CCArmature* m_pMirror = nullptr;
    cocos2d::extension::CCArmature* m_pPutSkills = nullptr;
    cocos2d::extension::CCArmature* m_pSkillSelected = nullptr;
    cocos2d::extension::CCArmature* m_pButtonGlow = nullptr;
    cocos2d::extension::CCArmature* m_pFlight = nullptr;
    ObtainDialog* m_pObtainDialog = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;

    static constexpr const char* kBoxMax = "box_max_quality";
    static constexpr const char* kBoxNormal = "box_normal_quality";
    WIDGET_TABLE((Widget, m_pBoxMaxNodeCheck, kBoxMax),
                 (ImageView, m_pImgMaxTitle, "img_max_title"),
                 (Label, m_pLabelMaxName, "lb_name_max"),
                 (Widget, m_pBoxMaxStar, "box_star_max"),
                 (Widget, m_pImgMaxModelPos, "img_pos_max"),
                 (Widget, m_pBoxMaxAttrs, "box_attr_max"),
                 (LabelAtlas, m_pLabelPowerMax, "lb_power_max"),
                 (Widget, m_BoxMaxSkillList, kSkillSlots, "box_skill_pos_max_"),
                 (Widget, m_pBoxNormalNodeCheck, kBoxNormal),
                 (ImageView, m_pImgNormalTitle, "img_normal_title"),
                 (Label, m_pLabelNormalName, "lb_name_normal"),
                 (Widget, m_pBoxNormalStar, "box_star_normal"),
                 (Widget, m_pImgNormalModelPos, "img_model_pos"),
                 (Widget, m_pBoxAniModel, "box_ani_model"),
                 (Widget, m_pBoxNormalAttrs, "box_attr_list"),
                 (Widget, m_BoxNormalSkillList, kSkillSlots, "box_skill_pos_normal_"),
                 (Widget, m_pBoxCostItems, "box_cost_items"),
                 (LabelAtlas, m_pLabelPowerNormal, "lb_power_normal"),
                 (Button, m_pBtnUpgrade, "Button_Upgrade"))

private:
    CCAlignNode* m_pMaxAttrAlign = nullptr;
    cocos2d::CCArray* m_pMaxCells = nullptr;
    GameUnit* m_pMaxFigure = nullptr;

    CCAlignNode* m_pNormalAttrAlign = nullptr;
    cocos2d::CCArray* m_pNormalCells = nullptr;
    cocos2d::CCArray* m_pCostIcons = nullptr;
    FightCapacityNodeHelper* m_pPowerHelper = nullptr;
    GameUnit* m_pNormalFigure = nullptr;

    bool m_bSkillMarked = false;
    bool m_bRefreshCosts = false;
    cocos2d::CCPoint m_touchStart;
    int m_nUpgradedSlot = -1;
    bool m_bIsPlayingAni = false;
    // The flight of this effect has started: later cost sprites do not start it again.
    bool m_bFlightStarted = false;
    bool m_bListening = false;
    int m_nSuccessEffects = 0;
    std::string m_strTitleFrame;
};

#endif
