/*
 * Shows what raising a hero or the monster king to the next quality identity costs and brings,
 * sends the request and plays the rise. Opening reads the unit's current identity and fills two
 * pages alike, a normal one and one for units at the top, of which one is shown. The button only
 * sends a request; the success push starts a chain of callbacks: the cost images fly to the
 * figure, a flight armature plays, the board is refilled, the skill marks play, and
 * endUpgradAction closes the chain. Through that chain m_bIsPlayingAni blocks further requests and
 * holds back the change of page. m_pBoxSwitch exists only once the layout has bound, so a null
 * there makes the filling methods do nothing.
 */
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/GrowthCost.h"
#include "GameModule/GameTeam/View/ObtainDialog.h"
#include "GameModule/GameTeam/View/TeamViewConstants.h"
#include "GameModule/GameTeam/View/UpgradeQualityCell.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Figure/GameUnit.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/UpgradeQuality.ExportJson";
const float kFlySeconds = 0.3f;
}  // namespace GAME_UNITY_ID

const char* const kHeroTitle = "formation/upgrade_quality_hero.png";
const char* const kPetTitle = "formation/upgrade_quality_pet.png";
const int kAttrKeys[UpgradeQualityBoard::kAttrCount] = {RoleKey::kHpMax, RoleKey::kPhysicAttack,
                                                        RoleKey::kPhysicDefence};
const float kAttrPadding = 10.0f;
const float kEndDelay = 0.6f;
const float kMirrorScale = 0.6f;
const float kSkillMarkScale = 0.8f;
const int kMirrorZ = 7;

namespace GAME_UNITY_ID {
RoleDataEntry* role()
{
    return Singleton<RoleManager>::instance()->getHero();
}

// Gives 0 while there is no hero record, so callers need no check of their own.
int roleValue(int nKey)
{
    RoleDataEntry* pRole = role();
    return pRole ? pRole->getIntAttribute(nKey) : 0;
}
}  // namespace GAME_UNITY_ID

void play(CCArmature* pArmature)
{
    if (!pArmature) return;
    // Restarts the first movement from its beginning, even when the armature is already playing.
    pArmature->setVisible(true);
    pArmature->getAnimation()->playWithIndex(0);
}

void stop(CCArmature* pArmature)
{
    if (!pArmature) return;
    pArmature->setVisible(false);
    pArmature->getAnimation()->stop();
}

// Moves an armature of the board into a slot.
void moveInto(CCArmature* pArmature, Widget* pSlot, int nZ)
{
    if (!pArmature || !pSlot) return;
    // The extra reference keeps the armature alive between its old parent and the slot. Removing
    // it without cleanup leaves its running state in place.
    pArmature->retain();
    pArmature->removeFromParentAndCleanup(false);
    pSlot->addNode(pArmature, nZ);
    pArmature->release();
}

void blink(Label* pLabel)
{
    if (!pLabel) return;
    // Several paths start the blink again on the same label; stopping the old actions first keeps
    // two fades from running over each other. One cycle takes 0.7 seconds out and 0.7 seconds in.
    pLabel->stopAllActions();
    pLabel->runAction(CCRepeatForever::create(static_cast<CCActionInterval*>(
        CCSequence::create(CCFadeOut::create(TeamViewConstants::kBlinkSeconds),
                           CCFadeIn::create(TeamViewConstants::kBlinkSeconds), nullptr))));
}
}  // namespace

UpgradeQualityBoard::UpgradeQualityBoard() = default;

UpgradeQualityBoard::~UpgradeQualityBoard()
{
    // Unregisters first, so that no push reaches a board that is half torn down.
    listen(false);
    if (m_pTouchCheck) {
        // The check is reference counted and can outlive this release if something else holds it,
        // so its pointers back to the board are cleared before the board lets go.
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pMaxCells);
    CC_SAFE_RELEASE(m_pNormalCells);
    CC_SAFE_RELEASE(m_pCostIcons);
    CC_SAFE_RELEASE(m_pMirror);
    CC_SAFE_RELEASE(m_pPutSkills);
    CC_SAFE_RELEASE(m_pSkillSelected);
    CC_SAFE_RELEASE(m_pFlight);
    CC_SAFE_RELEASE(m_pObtainDialog);
    CC_SAFE_RELEASE(m_pPowerHelper);
}

bool UpgradeQualityBoard::init()
{
    if (!TipPanel::init()) return false;
    initPanel();
    return true;
}

// Creates the arrays and the touch check before the layout, because linkUIChildren hands the check
// its node and initAttrList fills the arrays. When the layout does not bind, the method stops
// early and the power helper, armatures and dialog stay null; init still succeeds, and later
// methods test for those nulls.
void UpgradeQualityBoard::initPanel()
{
    TipPanel::initPanel();
    m_pMaxCells = CCArray::create();
    m_pMaxCells->retain();
    m_pNormalCells = CCArray::create();
    m_pNormalCells->retain();
    m_pCostIcons = CCArray::create();
    m_pCostIcons->retain();
    m_pTouchCheck = NodeTouchCheck::create(nullptr);
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    setWidgetLayer(
        CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(UpgradeQualityBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    if (!linkUIChildren(pRoot)) return;
    initAttrList();
    m_pPowerHelper = FightCapacityNodeHelper::create(m_pLabelPowerNormal);
    CC_SAFE_RETAIN(m_pPowerHelper);
    initArmatureList();
    m_pObtainDialog = ObtainDialog::create();
    CC_SAFE_RETAIN(m_pObtainDialog);
}

void UpgradeQualityBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_Upgrade", this, uibuttoneventselector(UpgradeQualityBoard::onButton));
}

// Binds the widgets and, only if every one was found, creates the page switch. The board starts on
// the normal page, with the touch check watching that page's node.
bool UpgradeQualityBoard::linkUIChildren(Widget* pRoot)
{
    const bool bAll = bindWidgetTable(pRoot);
    if (!bAll) {
        CCLog("UpgradeQualityBoard: %s lacks widgets; the board stays empty", GAME_UNITY_ID::kLayout);
        return false;
    }
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kBoxNormal, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kBoxMax, pRoot);
    m_pBoxSwitch->switchToWidgetByName(kBoxNormal);
    m_pTouchCheck->setNode(m_pBoxNormalNodeCheck);
    return true;
}

void UpgradeQualityBoard::initAttrList()
{
    // Both pages get the same column of cells. A cell belongs to its align node as a child and is
    // also kept in the page's array, which getNormalCell and getMaxCell index in the order of
    // kAttrKeys.
    const struct
    {
        Widget* pBox;
        CCAlignNode** ppAlign;
        CCArray* pCells;
    } lists[] = {{m_pBoxNormalAttrs, &m_pNormalAttrAlign, m_pNormalCells},
                 {m_pBoxMaxAttrs, &m_pMaxAttrAlign, m_pMaxCells}};
    for (const auto& list : lists) {
        CCAlignNode* pAlign = CCAlignNode::create();
        pAlign->setAlignMode(kNodeAlignLeft);
        for (int i = 0; i < kAttrCount; ++i) {
            UpgradeQualityCell* pCell = UpgradeQualityCell::create();
            pAlign->addChild(pCell);
            list.pCells->addObject(pCell);
        }
        pAlign->alignItemsVerticallyWithPadding(kAttrPadding, false);
        list.pBox->addNode(pAlign);
        *list.ppAlign = pAlign;
    }
}

// Loads the four armatures hidden and ties their movement events to the callbacks that drive the
// rise. One that fails to load leaves its pointer null and the others go on, so each use has to
// allow for null.
void UpgradeQualityBoard::initArmatureList()
{
    const struct
    {
        CCArmature** ppArmature;
        const char* pszName;
    } armatures[] = {{&m_pMirror, "mirror"},
                     {&m_pPutSkills, "Put_skills"},
                     {&m_pSkillSelected, "Skill_selected"},
                     {&m_pFlight, "chuangdaizhuangbei"}};
    for (const auto& entry : armatures) {
        CCArmature* pArmature = BoardWidgets::createLoadedArmature(entry.pszName, "UpgradeQualityBoard");
        if (!pArmature) continue;
        // The board needs its own reference: setSkillList takes the skill marks off their slots
        // and leaves them without a parent until moveInto places them again.
        pArmature->retain();
        pArmature->setVisible(false);
        *entry.ppArmature = pArmature;
    }
    if (m_pMirror) {
        m_pMirror->setScale(kMirrorScale);
        m_pMirror->getAnimation()->setMovementEventCallFunc(this,
                                                            movementEvent_selector(UpgradeQualityBoard::loopArmature));
    }
    if (m_pPutSkills)
        m_pPutSkills->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(UpgradeQualityBoard::armatureCallback));
    if (m_pFlight) {
        m_pFlight->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(UpgradeQualityBoard::armatureCallback));
        // The flight armature has one fixed place, unlike the three skill marks, which are moved
        // from slot to slot.
        m_pBoxAniModel->addNode(m_pFlight);
    }
    m_pButtonGlow = UpgradeGlow::attachTo(m_pBtnUpgrade);
}

void UpgradeQualityBoard::listen(bool bListen)
{
    // Makes repeated calls harmless: onClose and the destructor can both unregister, and opening
    // twice does not register the board twice.
    if (bListen == m_bListening) return;
    m_bListening = bListen;
    if (bListen) {
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<MstKingManager>::instance()->getNotifyContainer().addNotifyInterface(this);
        Singleton<BackpackManager>::instance()->getBackServeNotify().addNotifyInterface(this);
        Singleton<EquipTowerManager>::instance()->getTowerNotify().addNotifyInterface(this);
        return;
    }
    // Removal goes through peekInstance and skips a manager that is not there, so closing or
    // destroying the board does not depend on the managers still existing.
    if (PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance())
        pRoster->m_attributeEvents.removeNotifyInterface(this);
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    if (MstKingManager* pKings = Singleton<MstKingManager>::peekInstance())
        pKings->getNotifyContainer().removeNotifyInterface(this);
    if (BackpackManager* pBackpack = Singleton<BackpackManager>::peekInstance())
        pBackpack->getBackServeNotify().removeNotifyInterface(this);
    if (EquipTowerManager* pTower = Singleton<EquipTowerManager>::peekInstance())
        pTower->getTowerNotify().removeNotifyInterface(this);
}

void UpgradeQualityBoard::onOpen()
{
    TipPanel::onOpen();
    m_pTouchCheck->setupCheck();
    // The flags are reset before the board is filled, since onOpenUpdateBoard chooses the page
    // only while no rise is playing; a flag left over from a rise cut short by closing would block
    // both the page and the button.
    m_bIsPlayingAni = false;
    m_bFlightStarted = false;
    m_bSkillMarked = false;
    m_bRefreshCosts = false;
    m_bTouchBeganOutside = false;
    m_touchStart = CCPointZero;
    // The first power value is set without the change animation; only a success push turns the
    // animation on.
    if (m_pPowerHelper) m_pPowerHelper->setNeedPlayAnimation(false);
    onOpenUpdateBoard();
    // Must follow onOpenUpdateBoard, which sets the quality identity that the slot is worked out
    // from.
    updateIdxSkillActivate();
    delayTimeBlink();
    // Registered last, so pushes arrive at a board that has already been filled and whose flags
    // are reset.
    listen(true);
}

void UpgradeQualityBoard::onClose()
{
    TipPanel::onClose();
    m_pTouchCheck->closeCheck();
    listen(false);
    if (Team* pTeam = Singleton<Team>::peekInstance()) pTeam->showGuide();
}

void UpgradeQualityBoard::setViewsTouchEnabled(bool bEnabled)
{
    m_pTouchCheck->setTouchEnable(bEnabled);
    if (getWidgetLayer()) getWidgetLayer()->setTouchEnable(bEnabled);
}

void UpgradeQualityBoard::playActionEndCallBack()
{
    TipPanel::playActionEndCallBack();
    // Hands the guide the button's renderer as its target, or null when the button did not bind.
    GameNotify::postNotification(GuideEvent::UpgradeQualityBoard_playActionEndCallBack_UpgradeButton,
                                 m_pBtnUpgrade ? m_pBtnUpgrade->getVirtualRenderer() : nullptr, nullptr);
}

// Maps the king's quality identity to a grade: up to 1 gives 2, 2 and 3 give 3, 4 to 6 give 4, and
// 7 or more gives 5. An identity of 5 therefore shows grade 4.
int UpgradeQualityBoard::kingQualityOf(int nQualityIdentity)
{
    if (nQualityIdentity <= 1) return 2;
    if (nQualityIdentity <= 3) return 3;
    if (nQualityIdentity <= 6) return 4;
    return 5;
}

// Translates the base id the board works with into the server id that the roster's upgrade calls
// take. It gives 0 for the king and for a hero that is not owned.
long long UpgradeQualityBoard::petServerId()
{
    if (m_eTargetType != kUnitPet) return 0;
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(m_nPetBaseId);
    return pPet && pPet->isOwned() ? pPet->pPetServerData->m_llServerId : 0;
}

// A hero is looked up by server id, the king by base id; a target of another type never counts as
// being at the top.
bool UpgradeQualityBoard::checkUpgradeQualityMax()
{
    if (m_eTargetType == kUnitPet) return Singleton<PetEnlistManager>::instance()->checkPetUpgradeMax(petServerId());
    if (m_eTargetType == kUnitRole) return MstKingLookup::checkHeroUpgradeMax(m_nPetBaseId);
    return false;
}

// Reads the visibility of the pages and not the unit's quality, so during the last rise it stays
// false until endUpgradAction changes the page.
bool UpgradeQualityBoard::isTopViewShown() const
{
    return m_pBoxMaxNodeCheck && m_pBoxMaxNodeCheck->isVisible() && m_pBoxNormalNodeCheck &&
           !m_pBoxNormalNodeCheck->isVisible();
}

void UpgradeQualityBoard::showViewByQuality()
{
    if (!m_pBoxSwitch) return;
    const bool bTop = checkUpgradeQualityMax();
    m_pBoxSwitch->switchToWidgetByName(bTop ? kBoxMax : kBoxNormal);
    // The touch check has to follow the visible page, because a tap outside its node closes the
    // board.
    m_pTouchCheck->setNode(bTop ? m_pBoxMaxNodeCheck : m_pBoxNormalNodeCheck);
}

// Reads the unit's identity and grade afresh and refills both pages. It serves the opening and the
// middle of a rise alike; in the second case the page is left alone, so that the rest of the
// animation plays on the normal page even when the top has been reached.
void UpgradeQualityBoard::onOpenUpdateBoard()
{
    if (m_nPetBaseId == 0 || !m_pBoxSwitch) return;
    if (!m_bIsPlayingAni) showViewByQuality();
    if (m_eTargetType == kUnitPet) {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(m_nPetBaseId);
        // updateUnitDetail uses the hero's records without testing them, so a hero that is missing
        // or not owned must be turned away here.
        if (!pPet || !pPet->isOwned()) {
            CCLog("UpgradeQualityBoard: hero %d is not owned; nothing shown", m_nPetBaseId);
            return;
        }
        m_nQualityIdentity = pPet->pPetServerData->m_nQualityIdentity;
        m_nQuality = pPet->pPetServerData->m_nQuality;
        updateUnitDetail(false);
    } else if (m_eTargetType == kUnitRole) {
        m_nQualityIdentity = GAME_UNITY_ID::roleValue(RoleKey::kKingQuality);
        // The king's record holds only the identity, so his grade is derived from it, whereas a
        // hero's server data carries both.
        m_nQuality = kingQualityOf(m_nQualityIdentity);
        updateUnitDetail(true);
    }
    m_strTitleFrame = m_eTargetType == kUnitRole ? kHeroTitle : kPetTitle;
    m_pImgMaxTitle->loadTexture(m_strTitleFrame.c_str(), ui::UI_TEX_TYPE_PLIST);
    m_pImgNormalTitle->loadTexture(m_strTitleFrame.c_str(), ui::UI_TEX_TYPE_PLIST);
}

// Callers take 0 to mean that there is no further identity.
int UpgradeQualityBoard::nextQualityIdentity()
{
    if (m_eTargetType == kUnitPet) return Singleton<PetEnlistManager>::instance()->getPetNextQualityIdentity(m_nPetBaseId, m_nQualityIdentity);
    return MstKingLookup::getHeroNextQualityIdentity(m_nPetBaseId, m_nQualityIdentity);
}

// Gives the unit's skill ids at a grade as one text separated by "|". Without a row the text is
// empty, which leaves the slots empty.
std::string UpgradeQualityBoard::skillsAtGrade(int nGrade)
{
    if (m_eTargetType == kUnitPet) {
        PetSkillClientVo* pRow = PetSkillClientTable::indexRecord(m_nPetBaseId, nGrade);
        if (!pRow) CCLog("UpgradeQualityBoard: PetSkillConfig has no row for hero %d at grade %d", m_nPetBaseId, nGrade);
        return pRow ? pRow->getClientSkill() : std::string();
    }
    std::string strSkills;
    MstKingLookup::getMstKingSkillStr(strSkills, m_nPetBaseId, nGrade);
    return strSkills;
}

// Finds the skill that the next identity would bring, or 0 for none. Skills go by grade and
// several identities can share a grade, so a step from one identity to another within grade 3
// gives 0, while a step from grade 3 to 4 compares the two skill lists.
int UpgradeQualityBoard::newSkillOf(int nNextIdentity)
{
    const int nGrade = QualityUpgradeClientTable::getQuality(m_nQualityIdentity);
    const int nNextGrade = nNextIdentity != 0 ? QualityUpgradeClientTable::getQuality(nNextIdentity) : 0;
    if (nNextIdentity == 0 || nNextGrade <= nGrade) return 0;
    return Singleton<PetEnlistManager>::instance()->getOffsetSkill(skillsAtGrade(nGrade), skillsAtGrade(nNextGrade));
}

// Gathers name, model, scale and stars from the role record for the king or from the roster for a
// hero, then fills both pages the same way. The hero's branch relies on the ownership check in
// onOpenUpdateBoard.
void UpgradeQualityBoard::updateUnitDetail(bool bKing)
{
    const int nNext = nextQualityIdentity();
    std::string strName;
    std::string strModel;
    float fScale = 1.0f;
    int nStar = 0;
    if (bKing) {
        strName = GAME_UNITY_ID::role() ? GAME_UNITY_ID::role()->valueForKeyRF(RoleKey::kRoleName).stringValue("") : std::string();
        // The king's model depends on his star; without a row for it the model name stays empty
        // and setPetModel loads no skin.
        MstKingStarVo* pStar = MstKingLookup::getMstStarVoByIdAndStar(
            m_nPetBaseId, GAME_UNITY_ID::roleValue(RoleKey::kStar));
        strModel = pStar ? std::to_string(Utils::converToInt(pStar->getModel())) : std::string();
        nStar = GAME_UNITY_ID::roleValue(RoleKey::kStar);
    } else {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(m_nPetBaseId);
        PetBaseAttrVo* pRecord = pPet->pPetClientData;
        strName = pRecord->getName();
        strModel = std::to_string(Utils::converToInt(pRecord->getModel()));
        // The model size is stored in thousandths: 1500 gives a scale of 1.5. The king keeps 1.0.
        fScale = static_cast<float>(pRecord->getModelSize()) / 1000.0f;
        nStar = pPet->pPetServerData->m_nStar;
    }
    QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(m_nQualityIdentity);
    // The count becomes a suffix, so a hero with an upgrade count of 2 reads as his name followed
    // by +2; a count of 0 adds nothing.
    if (pQuality && pQuality->getUpgradeCount() >= 1) strName += "+" + std::to_string(pQuality->getUpgradeCount());
    const ccColor3B color = ColorUtils::getColor3BByType(QualityUpgradeClientTable::getQuality(m_nQualityIdentity));
    for (Label* pLabel : {m_pLabelNormalName, m_pLabelMaxName}) {
        pLabel->setText(strName);
        pLabel->setColor(color);
    }
    setPetModel(strModel, fScale);
    setPetStarCount(nStar);
    setPetAttrList();
    setSkillList(skillsAtGrade(QualityUpgradeClientTable::getQuality(m_nQualityIdentity)), newSkillOf(nNext));
    // Has to come before setUpgradeState, which tests the player's money against the cost text
    // stored here.
    rebuildCosts();
    setUpgradeState();
}

// Looks up the cost by the current identity, that is, the price of leaving it. A missing row is
// logged and gives empty texts, so no cost icons appear.
void UpgradeQualityBoard::rebuildCosts()
{
    std::string strItems;
    std::string strMoneys;
    if (m_eTargetType == kUnitRole) {
        MstKingGrowConfigTable* pTable = MstKingGrowConfigTable::sharedTable();
        MstKingGrowConfigVo* pRow = pTable ? pTable->indexRecord(m_nPetBaseId, m_nQualityIdentity) : nullptr;
        if (pRow) {
            strItems = pRow->getCostItems();
            strMoneys = pRow->getCostMoneys();
        } else {
            CCLog("UpgradeQualityBoard: MstKingGrowConfig has no row for king %d at %d", m_nPetBaseId, m_nQualityIdentity);
        }
    } else {
        PetGrowUpRateVo* pRow = PetGrowUpRateTable::indexRecord(m_nPetBaseId, m_nQualityIdentity);
        if (pRow) {
            strItems = pRow->getCostItems();
            strMoneys = pRow->getCostMoneys();
        } else {
            CCLog("UpgradeQualityBoard: PetGrowConfig has no row for hero %d at %d", m_nPetBaseId, m_nQualityIdentity);
        }
    }
    // Kept for setUpgradeState, which checks the money separately from the managers' own
    // conditions.
    m_strCostMoneys = strMoneys;
    setCostItems(strItems, strMoneys);
}

// Works out the attributes now and after the next step at the same level and star, so the
// difference comes from the quality alone. It runs when the board is filled and again on attribute
// pushes. At the top there is no next identity and the values after stay 0.
void UpgradeQualityBoard::setPetAttrList()
{
    const std::vector<int> keys(std::begin(kAttrKeys), std::end(kAttrKeys));
    // Heroes are computed with the player's level as well as the king.
    const int nLevel = GAME_UNITY_ID::roleValue(RoleKey::kLevel);
    std::vector<int> cur;
    std::vector<int> after(kAttrCount, 0);
    int nPower = 0;
    const bool bTop = checkUpgradeQualityMax();
    // The values after come from the unit's own next quality identity.
    const int nNext = bTop ? 0 : nextQualityIdentity();
    if (m_eTargetType == kUnitPet) {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(m_nPetBaseId);
        if (!pPet || !pPet->isOwned()) return;
        const int nStar = pPet->pPetServerData->m_nStar;
        Singleton<PetEnlistManager>::instance()->getBaseAttrMap(cur, keys, m_nPetBaseId, nLevel, pPet->pPetServerData->m_nQualityIdentity, nStar);
        if (nNext != 0) Singleton<PetEnlistManager>::instance()->getBaseAttrMap(after, keys, m_nPetBaseId, nLevel, nNext, nStar);
        nPower = pPet->getFightCapacity();
    } else {
        const int nStar = GAME_UNITY_ID::roleValue(RoleKey::kStar);
        MstKingLookup::getBaseAttrMap(cur, keys, m_nPetBaseId, nLevel,
                                      GAME_UNITY_ID::roleValue(RoleKey::kKingQuality), nStar);
        if (nNext != 0) MstKingLookup::getBaseAttrMap(after, keys, m_nPetBaseId, nLevel, nNext, nStar);
        nPower = GAME_UNITY_ID::roleValue(RoleKey::kFightCapacity);
    }
    // Guarantees one value for each key, whatever length the lookups left, since the loop below
    // indexes both lists up to kAttrCount.
    cur.resize(kAttrCount, 0);
    after.resize(kAttrCount, 0);
    for (int i = 0; i < kAttrCount; ++i) {
        // The cells can be used untested because initAttrList made kAttrCount of them for each
        // page, and callers get here only once the layout has bound.
        getNormalCell(i)->setAttrDetail(kAttrKeys[i], cur[i], after[i]);
        getMaxCell(i)->setAttrDetail(kAttrKeys[i], cur[i], after[i]);
    }
    m_pLabelPowerMax->setStringValue(std::to_string(nPower));
    // The normal page's power goes through the helper, which can animate the change, while the top
    // page just gets the number.
    if (m_pPowerHelper) m_pPowerHelper->setFightCapacityValue(nPower);
    delayTimeBlink();
}

UpgradeQualityCell* UpgradeQualityBoard::getNormalCell(int i) const
{
    return i >= 0 && m_pNormalCells && i < static_cast<int>(m_pNormalCells->count())
               ? static_cast<UpgradeQualityCell*>(m_pNormalCells->objectAtIndex(i))
               : nullptr;
}

UpgradeQualityCell* UpgradeQualityBoard::getMaxCell(int i) const
{
    return i >= 0 && m_pMaxCells && i < static_cast<int>(m_pMaxCells->count())
               ? static_cast<UpgradeQualityCell*>(m_pMaxCells->objectAtIndex(i))
               : nullptr;
}

void UpgradeQualityBoard::setPetStarCount(int nStar)
{
    for (Widget* pBox : {m_pBoxNormalStar, m_pBoxMaxStar}) {
        // The star rows are built anew each time, so the old one has to go first or the rows would
        // pile up.
        pBox->removeAllNodes();
        StarQualityComp* pStars = StarQualityComp::create();
        pStars->setAnchorPoint(ccp(0.5f, 0.5f));
        pStars->setStarCount(nStar);
        pBox->addNode(pStars);
    }
}

void UpgradeQualityBoard::setPetModel(const std::string& strModel, float fScale)
{
    const std::string& strPath = m_eTargetType == kUnitRole ? playerSkinPath : monsterSkinPath;
    GameUnit** figures[] = {&m_pNormalFigure, &m_pMaxFigure};
    Widget* holders[] = {m_pImgNormalModelPos, m_pImgMaxModelPos};
    for (int i = 0; i < 2; ++i) {
        // Emptying the holder drops the figure of the previous fill, so the member pointer is
        // replaced in the same pass and does not keep pointing to it.
        holders[i]->removeAllNodes();
        GameUnit* pFigure = GameUnit::create();
        if (!strModel.empty()) pFigure->loadSkin(strPath, strModel);
        pFigure->setScale(fScale);
        holders[i]->addNode(pFigure);
        *figures[i] = pFigure;
    }
    // Only the normal page's figure plays the attack during a rise, so only it needs the callback
    // that returns it to its first movement.
    if (m_pNormalFigure->getBodyArmature())
        m_pNormalFigure->getBodyArmature()->getAnimation()->setMovementEventCallFunc(
            this, movementEvent_selector(UpgradeQualityBoard::overAttackArmature));
}

void UpgradeQualityBoard::setSkillList(const std::string& strSkills, int nNewSkill)
{
    // The mark leaves its slot before the slots are emptied.
    for (CCArmature* pArmature : {m_pMirror, m_pPutSkills, m_pSkillSelected}) {
        if (!pArmature) continue;
        stop(pArmature);
        // Detached without cleanup and kept by the board's own reference, ready for the next slot.
        pArmature->removeFromParentAndCleanup(false);
    }
    for (int i = 0; i < kSkillSlots; ++i) {
        m_BoxNormalSkillList[i]->removeAllNodes();
        m_BoxMaxSkillList[i]->removeAllNodes();
    }
    m_bSkillMarked = false;
    Utils::StringDeque entries;
    Utils::split(strSkills, "|", entries, true);
    // Skills beyond the last slot are not shown.
    for (int i = 0; i < static_cast<int>(entries.size()) && i < kSkillSlots; ++i) {
        const int nSkillId = Utils::converToInt(entries[i]);
        SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(nSkillId);
        for (Widget* pSlot : {m_BoxNormalSkillList[i], m_BoxMaxSkillList[i]}) {
            MstKingSkill* pIcon = MstKingSkill::create(pSkill);
            if (!pIcon) continue;
            pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
            pSlot->addNode(pIcon);
        }
        // A raised skill has the id after the one it replaces: with the list 1001|2001 and a new
        // skill 2002, the second slot matches, as 2002 - 1 is 2001. The mark goes on the normal
        // page only.
        if (nNewSkill != 0 && nSkillId == nNewSkill - 1 && m_pMirror) {
            moveInto(m_pMirror, m_BoxNormalSkillList[i], kMirrorZ);
            play(m_pMirror);
            m_bSkillMarked = true;
        }
    }
}

// Works out ahead of time which slot the next rise will change. It must run while the old identity
// is still held, because the success push replaces the identity before playActiveSkillAnimation
// uses the slot. -1 means that no skill changes.
void UpgradeQualityBoard::updateIdxSkillActivate()
{
    m_nUpgradedSlot = -1;
    if (m_nPetBaseId == 0 || checkUpgradeQualityMax()) return;
    const int nNewSkill = newSkillOf(nextQualityIdentity());
    if (nNewSkill == 0) return;
    Utils::StringDeque entries;
    Utils::split(skillsAtGrade(QualityUpgradeClientTable::getQuality(m_nQualityIdentity)), "|", entries, true);
    for (int i = 0; i < static_cast<int>(entries.size()) && i < kSkillSlots; ++i) {
        if (Utils::converToInt(entries[i]) == nNewSkill - 1) {
            m_nUpgradedSlot = i;
            return;
        }
    }
}

// Rebuilds the cost row, money first and then the goods. m_pCostIcons lists the same icons for the
// flight of the cost images and for the taps in onTouchEnd, so it is emptied together with the
// row.
void UpgradeQualityBoard::setCostItems(const std::string& strItems, const std::string& strMoneys)
{
    m_pBoxCostItems->removeAllNodes();
    m_pCostIcons->removeAllObjects();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    pRow->setAlignMode(kNodeAlignCenter);
    m_pBoxCostItems->addNode(pRow);
    const GrowthCost cost = GrowthCost::parse(strItems, strMoneys);
    if (cost.bMoney) {
        ResourcesIcon* pGold = ResourcesIcon::create(kRewardGold);
        pGold->setCorlorRightLabelContent(std::to_string(cost.nMoney).c_str(), ccWHITE);
        pRow->addChild(pGold);
        m_pCostIcons->addObject(pGold);
    }
    if (cost.nGoodsId != 0) {
        ItemVo* pItem = ItemTable::indexRecordForKey(std::to_string(cost.nGoodsId).c_str());
        if (!pItem) {
            CCLog("UpgradeQualityBoard: cost item %d has no ItemConfig row; not shown", cost.nGoodsId);
        } else {
            GoodsIconSyn* pIcon = GoodsIconSyn::create(pItem);
            pIcon->showFrameBg(false);
            pIcon->setUserObject(pItem);
            // The tag carries the needed amount to onTouchEnd, which passes it on to the obtain
            // dialog.
            pIcon->setTag(cost.nNeed);
            GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
            // Shows the amount held in the main backpack against the amount needed; a missing
            // backpack counts as 0.
            pIcon->setNum(pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, cost.nGoodsId) : 0, cost.nNeed, false);
            pRow->addChild(pIcon);
            m_pCostIcons->addObject(pIcon);
        }
    }
    pRow->alignItemsHorizontallyWithPadding(TeamViewConstants::kCostPadding, true);
}

// The button lights up, glows and accepts touches only if the unit's manager allows the step and
// the player has the money. The three always change together here.
void UpgradeQualityBoard::setUpgradeState()
{
    bool bCan = false;
    if (m_eTargetType == kUnitPet) bCan = Singleton<PetEnlistManager>::instance()->checkPetCanUpgrade(petServerId());
    if (m_eTargetType == kUnitRole) bCan = Singleton<MstKingManager>::instance()->checkHeroCanUpgrade(m_nPetBaseId);
    bCan = bCan && CostCheck::hasMoneys(m_strCostMoneys);
    UpgradeGlow::setPlaying(m_pButtonGlow, bCan);
    m_pBtnUpgrade->setTouchEnabled(bCan);
    m_pBtnUpgrade->setBright(bCan);
}

void UpgradeQualityBoard::onButton(Button* pButton)
{
    Sound::playClick();
    // A press during a rise is dropped, so no second request goes out before the first has
    // finished playing.
    if (!pButton || std::string(pButton->getName()) != "Button_Upgrade" || m_bIsPlayingAni) return;
    if (m_eTargetType == kUnitPet)
        Singleton<PetEnlistManager>::instance()->reqPetUpgrade(petServerId());
    else if (m_eTargetType == kUnitRole)
        Singleton<MstKingManager>::instance()->reqUpgradeHero();
    GameNotify::postNotification(GuideEvent::UpgradeQualityBoard_onButton_SubmitButton, nullptr, nullptr);
}

void UpgradeQualityBoard::updateAttribuite()
{
    // Pushes can arrive at a board whose layout did not bind; both members are then null and there
    // are no labels to write to.
    if (m_pPowerHelper && m_pBoxSwitch) setPetAttrList();
}

void UpgradeQualityBoard::updatePetAttribute()
{
    if (m_pPowerHelper && m_pBoxSwitch) setPetAttrList();
}

void UpgradeQualityBoard::backPetUpgrade(int, int nNewIdentity, int nBaseId)
{
    // Another hero's upgrade leaves this board as it is.
    if (m_eTargetType != kUnitPet || nBaseId != m_nPetBaseId) return;
    // From now until the next opening, changes of the power value are animated, so the gain of
    // this rise is seen counting.
    if (m_pPowerHelper) m_pPowerHelper->setNeedPlayAnimation(true);
    m_nQualityIdentity = nNewIdentity;
    startUpgradeSuccessAction();
}

void UpgradeQualityBoard::backUpgradeHero(int, int nNewIdentity, int nKingId)
{
    // The push concerns this board only when it shows the king and the ids agree.
    if (m_eTargetType != kUnitRole || nKingId != m_nPetBaseId) return;
    if (m_pPowerHelper) m_pPowerHelper->setNeedPlayAnimation(true);
    m_nQualityIdentity = nNewIdentity;
    startUpgradeSuccessAction();
}

// Starts the visible part of the rise: hides the old attribute values, sends a copy of each cost
// image towards the figure and lets the figure attack. A second success while one is playing is
// ignored.
void UpgradeQualityBoard::startUpgradeSuccessAction()
{
    if (m_bIsPlayingAni || !m_pBoxSwitch) return;
    m_bIsPlayingAni = true;
    // Cleared for each rise, so that the first image to land can start the flight armature.
    m_bFlightStarted = false;
    ++m_nSuccessEffects;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pNormalCells, pObject)
    {
        UpgradeQualityCell* pCell = static_cast<UpgradeQualityCell*>(pObject);
        if (pCell->getUpgradeLabel()) {
            pCell->getUpgradeLabel()->stopAllActions();
            pCell->getUpgradeLabel()->setVisible(false);
        }
        if (pCell->getBaseLabel()) pCell->getBaseLabel()->setVisible(false);
    }
    // Touch stays on unless the top has been reached; presses in the meantime are stopped by the
    // playing flag in onButton.
    m_pBtnUpgrade->setTouchEnabled(!checkUpgradeQualityMax());
    const CCPoint target = m_pImgNormalModelPos->convertToWorldSpace(CCPointZero);
    CCARRAY_FOREACH(m_pCostIcons, pObject)
    {
        CCNode* pIcon = static_cast<CCNode*>(pObject);
        std::string strImage = TeamViewConstants::kGoldImage;
        if (GoodsIconSyn* pGoods = dynamic_cast<GoodsIconSyn*>(pIcon))
            strImage = goodsPath + "item/" + (pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getImage() : "") + pngExtension;
        CCSprite* pSprite = CCSprite::create(strImage.c_str());
        // An image that cannot be loaded is replaced by an empty sprite, because the sprite's
        // action also carries the callback that moves the rise on.
        if (!pSprite) pSprite = CCSprite::create();
        pSprite->setPosition(ccp(pIcon->getContentSize().width * 0.5f, pIcon->getContentSize().height * 0.5f));
        pIcon->addChild(pSprite);
        // The path is the difference of the two world positions plus the offset: a figure at (400,
        // 300) and an icon at (150, 100) give a move of (200, 150).
        const CCPoint by = target - pIcon->convertToWorldSpace(CCPointZero) + TeamViewConstants::kFlyOffset;
        pSprite->runAction(CCSequence::create(
            CCSpawn::create(CCFadeOut::create(GAME_UNITY_ID::kFlySeconds),
                            CCScaleTo::create(GAME_UNITY_ID::kFlySeconds, TeamViewConstants::kFlyScale),
                            CCMoveBy::create(GAME_UNITY_ID::kFlySeconds, by), nullptr),
            CCCallFunc::create(this, callfunc_selector(UpgradeQualityBoard::actionCallback)),
            CCRemoveSelf::create(), nullptr));
    }
    // With no cost icon there is no landing to wait for, so the next step is called directly;
    // otherwise the rise would never end.
    if (m_pCostIcons->count() == 0) actionCallback();
    if (m_pNormalFigure) m_pNormalFigure->playMovement(kUnitMovementAttack);
}

void UpgradeQualityBoard::actionCallback()
{
    // Every flying image calls this on landing; only the first may start the next step.
    if (m_bFlightStarted) return;
    m_bFlightStarted = true;
    if (!m_pFlight) {
        // Without the flight armature no completion event would come, so the refill follows at
        // once.
        starCountCompCallback();
        return;
    }
    play(m_pFlight);
}

// Carries the rise on when a movement completes: the put-in effect gives way to the selected mark,
// and the flight armature to the refill of the board. Other movement events are ignored.
void UpgradeQualityBoard::armatureCallback(CCArmature* pArmature, MovementEventType eType, const char*)
{
    if (eType != COMPLETE) return;
    if (pArmature == m_pPutSkills) {
        stop(m_pPutSkills);
        play(m_pSkillSelected);
    } else if (pArmature == m_pFlight) {
        stop(m_pFlight);
        starCountCompCallback();
    }
}

void UpgradeQualityBoard::loopArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // Starting the movement again at each completion keeps the mirror mark running for as long as
    // it is shown.
    if (eType == COMPLETE && pArmature) pArmature->getAnimation()->playWithIndex(0);
}

void UpgradeQualityBoard::overAttackArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // Brings the figure back to its first movement once the attack is over.
    if (eType == COMPLETE && pArmature) pArmature->getAnimation()->playWithIndex(0);
}

// Refills the board with the new quality and then times the ending. With three rows, the cells
// start at 0, 0.1 and 0.2 seconds, the blink restarts at 0.4, and endUpgradAction runs 0.6 later,
// at about 1 second.
void UpgradeQualityBoard::starCountCompCallback()
{
    // The playing flag is still set here, so the refill changes the contents but not the page.
    onOpenUpdateBoard();
    int nIndex = 0;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pNormalCells, pObject)
    {
        UpgradeQualityCell* pCell = static_cast<UpgradeQualityCell*>(pObject);
        pCell->runAction(CCSequence::create(
            CCDelayTime::create(nIndex * TeamViewConstants::kRowDelay),
            CCCallFunc::create(pCell, callfunc_selector(UpgradeStarCell::delayTimeCallback)), nullptr));
        ++nIndex;
    }
    runAction(CCSequence::create(
        CCCallFunc::create(this, callfunc_selector(UpgradeQualityBoard::playActiveSkillAnimation)),
        CCDelayTime::create(m_pNormalCells->count() * TeamViewConstants::kRowDelay +
                            TeamViewConstants::kRowDelay),
        CCCallFunc::create(this, callfunc_selector(UpgradeQualityBoard::delayTimeBlink)),
        CCDelayTime::create(kEndDelay),
        CCCallFunc::create(this, callfunc_selector(UpgradeQualityBoard::endUpgradAction)), nullptr));
}

void UpgradeQualityBoard::playActiveSkillAnimation()
{
    // The refill has already placed the mirror for the next possible skill, while m_nUpgradedSlot
    // still names the slot that has just been raised; the two can differ.
    if (m_bSkillMarked)
        play(m_pMirror);
    else
        stop(m_pMirror);
    if (m_nUpgradedSlot < 0 || m_nUpgradedSlot >= kSkillSlots) return;
    // Both marks move into the slot together, but only the put-in effect is played. The selected
    // mark stays hidden until armatureCallback sees that effect complete.
    for (CCArmature* pArmature : {m_pSkillSelected, m_pPutSkills}) {
        if (!pArmature) continue;
        moveInto(pArmature, m_BoxNormalSkillList[m_nUpgradedSlot], kMirrorZ);
        pArmature->setScale(kSkillMarkScale);
    }
    play(m_pPutSkills);
}

void UpgradeQualityBoard::delayTimeBlink()
{
    // At the top there is no value after the step, so nothing blinks.
    if (checkUpgradeQualityMax()) return;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pNormalCells, pObject) blink(static_cast<UpgradeQualityCell*>(pObject)->getUpgradeLabel());
}

// Makes the page change that was held back during the rise and finds the slot for the next one.
// The flag is cleared last, which lets the button send requests again.
void UpgradeQualityBoard::endUpgradAction()
{
    showViewByQuality();
    updateIdxSkillActivate();
    m_bIsPlayingAni = false;
    CCLog("UpgradeQualityBoard: the rise to quality identity %d has played", m_nQualityIdentity);
}

void UpgradeQualityBoard::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    // Remembers where the touch began; onTouchEnd needs both ends of it to tell a tap from a drag.
    m_bTouchBeganOutside = !bInside;
    if (bInside) m_touchStart = location;
}

void UpgradeQualityBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    const bool bBeganOutside = m_bTouchBeganOutside;
    const CCPoint start = m_touchStart;
    m_bTouchBeganOutside = false;
    m_touchStart = CCPointZero;
    // Closes only when the touch began and ended outside, so a drag from inside the board to its
    // edge does not close it.
    if (!bInside && bBeganOutside) {
        close();
        return;
    }
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pCostIcons, pObject)
    {
        // Only a goods opens its source: the money icon has none.
        GoodsIconSyn* pIcon = dynamic_cast<GoodsIconSyn*>(pObject);
        if (!pIcon) continue;
        const CCRect rect = Utils::getNodeWorldRect(pIcon);
        // Press and release must lie on the same icon.
        if (!rect.containsPoint(start) || !rect.containsPoint(location)) continue;
        // While the guide is running a tap on a cost icon is ignored, as it is when the dialog or
        // the icon's record is missing.
        if (Singleton<GameGuider>::instance()->getGuideState() || !m_pObtainDialog || !pIcon->getGoodsVo()) return;
        Sound::playClick();
        m_pObtainDialog->setGoodsData(static_cast<int>(pIcon->getGoodsVo()->getBaseId()), pIcon->getTag());
        m_pObtainDialog->pushUIBoard(Push::kKeepBelow, nullptr);
        return;
    }
}

void UpgradeQualityBoard::onCloseExchangeShopBuyPage()
{
    // Only notes that the costs are due; the row is rebuilt with the next goods update.
    m_bRefreshCosts = true;
}

void UpgradeQualityBoard::backGoodsUpdate()
{
    // Goods pushes are passed over unless the exchange page has been closed since the last
    // rebuild.
    if (!m_bRefreshCosts) return;
    onGoodsUpdate(Singleton<BackpackManager>::instance()->getPackage(kPackageMain));
}

void UpgradeQualityBoard::onGoodsUpdate(GridBackpack* pPackage)
{
    // Cleared before the checks, so one request leads to one attempt; a package other than the
    // main backpack does not rebuild the row.
    m_bRefreshCosts = false;
    if (!pPackage || pPackage->getPackageType() != kPackageMain || !m_pBoxSwitch) return;
    rebuildCosts();
}
