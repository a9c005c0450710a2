/*
 * Draws the king screen and keeps it in step with the role's attributes. init binds the widgets
 * and builds the lasting parts, setMstKingVo fills in ratings, skills and model, and onEnter
 * starts the listening that onExit ends. Star rises and attribute changes run through refreshHeads
 * into onClickHeadEvent, as do the arrow buttons directly, and that method redraws the model,
 * mirror, star cost, name and growth. m_nHeadIndex is a position in m_starList, which is filled
 * once in init.
 */
#include "GameModule/GameMstKing/View/MstKingMainView.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingGrowModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameMstKing/View/BuyMstKingSkinTip.h"
#include "GameModule/GameMstKing/View/CCLabelWithAutoBg.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "GameUI/SharedViews/MstKingSkillTipPanel.h"
#include "GameModule/GameMstKing/View/MstKingUnLockBoard.h"
#include "GameModule/GameMstKing/View/MstUpgradeComp.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "GameUI/Figure/GameUnit.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const MstKingMainView::kLayoutFile = "MstKing/MstKingMainView.ExportJson";

namespace {
const char* const kBackground = "android/ui/MstKing/MstKingBg.png";
const char* const kGlowArmatureFile = "android/animation/ui/team/summon_button.ExportJson";
const char* const kBoardArmatureFile = "android/animation/ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson";
const char* const kGlowArmature = "summon_button";
const char* const kMirrorArmature = "mirror";
const char* const kBoxes[] = {"box_btn_activate", "box_btn_load", "box_img_load", "box_btn_crytal", "box_btn_skinAct"};
const char* const kShownBox = "box_btn_crytal";
const int kQualityRiseSound = 121;
const int kStarRiseSound = 122;
const float kStarGlowScale = 1.3f;
const float kMirrorScale = 0.75f;
const float kRateBarHeight = 16;
// The active skills shown before the client skills, and the panels there are.
const int kMostActiveSkills = 4;
// Skill icon types the active list leaves out.
bool isHiddenActiveType(int nType)
{
    return nType == 0 || nType == 2 || nType == 4;
}

MstKingManager* kings()
{
    return Singleton<MstKingManager>::instance();
}


// Null passes through, so a guide event can still be posted when a button is missing.
CCNode* rendererOf(Widget* pWidget)
{
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}

void playArmature(CCArmature* pArmature)
{
    if (pArmature) pArmature->getAnimation()->playWithIndex(0);
}

CCArmature* createArmature(const char* pszName)
{
    return BoardWidgets::createLoadedArmature(pszName, "MstKingMainView");
}

// The node's origin is taken as the lower left corner and the size as world units. An origin of
// (100, 50) with a size of 80 by 80 covers x from 100 to 180 and y from 50 to 130, edges included.
bool containsWorldPoint(CCNode* pNode, const CCSize& size, const CCPoint& point)
{
    const CCPoint origin = pNode->convertToWorldSpace(CCPointZero);
    return CCRect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}
}  // namespace

MstKingMainView::MstKingMainView()
{
    // These two files belong to the view and are removed in its destructor. The mirror's file is
    // registered by the MstKing window instead.
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->addArmatureFileInfo(kGlowArmatureFile);
    pArmatures->addArmatureFileInfo(kBoardArmatureFile);
}

MstKingMainView::~MstKingMainView()
{
    unschedule(schedule_selector(MstKingMainView::deleteSkill));
    // Balances the retain initHeroVos made for each head.
    for (MstKingSkinComponent* pHead : m_skinHeads) {
        pHead->release();
    }
    // Delegate and node are cleared before the release: if something else still held the check, it
    // would otherwise call into a destroyed view.
    if (m_pTouchCheck) {
        m_pTouchCheck->closeCheck();
        m_pTouchCheck->setDelegate(nullptr);
        m_pTouchCheck->setNode(nullptr);
        m_pTouchCheck->release();
    }
    if (m_pSkillTip) {
        if (m_pSkillTip->isOpened()) m_pSkillTip->close();
        // A fade still queued on the tip or its parts would hold them.
        m_pSkillTip->cleanup();
        m_pSkillTip->release();
    }
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pUpgradeComp);
    CC_SAFE_RELEASE(m_pMirror);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    pArmatures->removeArmatureFileInfo(kGlowArmatureFile);
    pArmatures->removeArmatureFileInfo(kBoardArmatureFile);
}

// Looks up the widgets by name and goes on after a miss, so one run tries the whole list. The
// result is false if a single required widget is missing, which lets the rest of the view use
// these pointers without checks.
bool MstKingMainView::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
        return false;
    }
    bool bAll = true;
    // bAll can only fall from true to false, so a later hit never hides an earlier miss.
    auto find = [&](const char* pszName) {
        Widget* pWidget = nullptr;
        ::bindWidgets(pRoot, {{pszName, pWidget}});
        bAll = bAll && pWidget;
        return pWidget;
    };
    auto findLabel = [&](const char* pszName) {
        Label* pLabel = nullptr;
        ::bindWidgets(pRoot, {{pszName, pLabel}});
        bAll = bAll && pLabel;
        return pLabel;
    };
    m_pPanelRates[0] = find("Panel_LiveType");
    m_pPanelRates[1] = find("Panel_OutputType");
    m_pPanelRates[2] = find("Panel_AssistType");
    m_pPanelSkillTip = find("Panel_SkillTip");
    m_pUpstarBtnAni = find("upstar_btn_ani");
    m_pPanelBg = find("Panel_bg");
    m_pLabelHonor = findLabel("lb_mk_honor");
    m_pBoxModel = find("box_mst_model");
    m_pLabelGrowUp[0] = findLabel("lb_hp_growup");
    m_pLabelGrowUp[1] = findLabel("lb_atk_growup");
    m_pLabelGrowUp[2] = findLabel("lb_def_growup");
    m_pLabelUpgrade[0] = find("Label_hp_upgrade");
    m_pLabelUpgrade[1] = find("Label_atk_upgrade");
    m_pLabelUpgrade[2] = find("Label_def_upgrade");
    m_pUpArrows = find("up_arrows");
    // There is one slot fewer than there are heads, as the first head is placed nowhere. Slot i
    // therefore carries head i + 1.
    for (int i = 0; i < kSkinHeadCount - 1; ++i) {
        const std::string strName = Utils::jointString("ImageHead", i + 1, -1);
        m_pImageHeads[i] = find(strName.c_str());
    }
    // The return value is not used; the two members the view depends on are tested on the next
    // line.
    bindWidgetTable(pRoot);
    bAll = bAll && m_pStarProgress && m_pStarCount;
    m_pButtonLeft = find("ButtonLeft");
    m_pButtonRight = find("ButtonRight");
    m_pPanelStarRise = find("Panel_39");
    m_pBoxResBar = find("mstKing_res_mainview");
    m_pBoxStarLevel = find("box_starlevel");
    m_pPanelGrowth = find("Panel_18");
    m_pBoxSkinsList = find("box_skins_list");
    for (int i = 0; i < kSkillPanelCount; ++i) {
        const std::string strName = Utils::jointString("Panel_skill", i + 1, -1);
        m_pPanelSkills[i] = find(strName.c_str());
    }
    // Only their presence matters here, since init registers the boxes with the switch by name.
    for (const char* pszBox : kBoxes) find(pszBox);
    m_pButtonUpgradeStar = find("ButtonUpgradeStar");
    m_pButtonActivate = find("btn_activate_mk");
    m_pButtonBuy = find("btn_buy_mk");
    // Bound for the layout's sake: the view gives them no content of its own.
    for (const char* pszName : {"box_btn_ani", "box_mstking_ani", "lb_mk_name", "lb_price_crystal", "box_skin_attr",
                                "Panel_Item", "ButtonUpgrade"})
        find(pszName);
    return bAll;
}

bool MstKingMainView::init()
{
    // The layout has to be loaded before its widgets can be bound. On failure the parts below are
    // never made, and the MstKing window deletes the view.
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr) || !bindWidgets()) return false;
    if (CCSprite* pBackground = CCSprite::create(kBackground)) {
        pBackground->setAnchorPoint(CCPointZero);
        m_pPanelBg->addNode(pBackground);
    } else {
        CCLog("MstKingMainView: picture \"%s\" cannot be read", kBackground);
    }
    m_pUpstarBtnAni->setAnchorPoint(CCPointZero);
    // Nothing to buy until a star row is shown.
    m_pButtonBuy->setTouchEnabled(false);

    m_pTouchCheck = NodeTouchCheck::create(getRootUIWidget());
    // The view keeps the check beyond the current autorelease pool, so it takes a reference that
    // the destructor gives back.
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);

    m_pUpArrows->setVisible(false);
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pBoxResBar->addNode(m_pResBar);
    }
    m_pStarRow = StarQualityComp::create();
    m_pStarRow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pBoxStarLevel->addNode(m_pStarRow);
    m_pUpgradeComp = MstUpgradeComp::create();
    m_pUpgradeComp->retain();
    m_pUpgradeComp->setBoxRootUI(m_pPanelGrowth);
    // The boxes stay hidden until showGrowth picks one of them.
    if (m_pUpgradeComp->initComp()) m_pUpgradeComp->getBoxSwitch()->hideAllWidget();

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    for (const char* pszBox : kBoxes) m_pBoxSwitch->registerUIWidgetByName(pszBox, getRootUIWidget());
    m_pBoxSwitch->switchToWidgetByName(kShownBox);

    m_pNameLabel = CCLabelWithAutoBg::createWithBgPath("icon_bg_name.png", CCSizeZero);
    m_pNameLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pNameLabel->setPosition(CCPointZero);
    m_pBoxSkinsList->addNode(m_pNameLabel);

    initHeroVos();

    m_pStarGlow = createArmature(kGlowArmature);
    if (m_pStarGlow) {
        m_pStarGlow->setScale(kStarGlowScale);
        m_pStarGlow->setVisible(false);
        m_pUpstarBtnAni->addNode(m_pStarGlow);
    }
    m_pMirror = createArmature(kMirrorArmature);
    if (m_pMirror) {
        // This reference keeps the mirror alive while placeMirror has it on no slot at all.
        m_pMirror->retain();
        // This is a first place only; placeMirror moves the mirror to the slot of the role's star
        // whenever a head is selected.
        if (m_nHeadIndex <= 3) {
            m_pMirror->setScale(kMirrorScale);
            m_pImageHeads[m_nHeadIndex]->addNode(m_pMirror);
            playArmature(m_pMirror);
        }
    }
    return true;
}

// Makes kSkinHeadCount heads however many star rows the king has. With three rows, heads 0, 1 and
// 2 carry a row and the rest stay blank, take no touches and are marked as not owned. The rows are
// those of the king the role had when init ran.
void MstKingMainView::initHeroVos()
{
    MstKingLookup::getMstKingStarListByHeroId(ownRole()->getIntAttribute(RoleKey::kKingId), m_starList);
    for (int i = 0; i < kSkinHeadCount; ++i) {
        MstKingSkinComponent* pHead = MstKingSkinComponent::create();
        // The first head gets no parent, so without this reference it would be freed with the
        // autorelease pool while m_skinHeads still pointed at it.
        pHead->retain();
        m_skinHeads.push_back(pHead);
        if (i < static_cast<int>(m_starList.size())) {
            MstKingStarVo* pRow = m_starList[i];
            pHead->setMstKingStarVo(pRow);
            StarSmallListForHead* pStars = StarSmallListForHead::create();
            pStars->setAnchorPoint(CCPoint(0.3f, 1));
            // With the anchor on its top edge, the star row hangs 5 below the bottom of the head.
            pStars->setPosition(CCPoint(pHead->getContentSize().width / 2, -5));
            pStars->setStarCount(pRow->getStar());
            pHead->addChild(pStars);
            pHead->switchTouchEnable(true);
        } else {
            pHead->switchTouchEnable(false);
            pHead->setOwnSkin(false);
        }
        pHead->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // The first head has no slot: it is kept, and placed nowhere.
        if (i >= 1) m_pImageHeads[i - 1]->addNode(pHead);
    }
}

// Ratings and skill ids come from pKing, while the model and the growth numbers are read from the
// role. A null king is stored but leaves the drawing as it was; the activate and buy buttons test
// for it.
void MstKingMainView::setMstKingVo(MstKingVo* pKing)
{
    m_pMstKingVo = pKing;
    if (!pKing) return;
    setMstType();
    setMstSkill(pKing);
    onSelectSkinEvent(0);
    updateGrowUpInfo();
}

// Reads m_pMstKingVo without a check, so it may only run once a king is set.
void MstKingMainView::setMstType()
{
    const int rates[] = {m_pMstKingVo->getLiveRate(), m_pMstKingVo->getOutPutRate(), m_pMstKingVo->getAssistRate()};
    const char* const frames[] = {"progress_Green.png", "progress_Red.png", "progress_Blue.png"};
    for (int i = 0; i < 3; ++i) {
        // The panel lets go of the old bar here, and the next line replaces the pointer to it, if
        // need be with null.
        m_pPanelRates[i]->removeAllNodes();
        m_pRateBars[i] = GameLoadingBar::create(frames[i], m_pPanelRates[i]->getSize().width, kRateBarHeight);
        if (!m_pRateBars[i]) continue;
        m_pRateBars[i]->setAnchorPoint(CCPointZero);
        // Ratings are in tenths of a percent: 755 fills the bar to 75.5.
        m_pRateBars[i]->setPercent(rates[i] / 10.0f);
        m_pPanelRates[i]->addNode(m_pRateBars[i]);
    }
}

// Lets the rate bars grow from nothing to full scale in turn. The time of a bar is its percent
// times its factor, 0.4, 0.32 or 0.24. If getPercent gave 1 for all three, they would start at 0,
// 0.4 and 0.72 seconds.
void MstKingMainView::runBarAction()
{
    // One bar after the other: each waits for those before it.
    const float factors[] = {0.4f, 0.4f * 0.8f, 0.4f * 0.6f};
    float fStart = 0;
    for (int i = 0; i < 3; ++i) {
        GameLoadingBar* pBar = m_pRateBars[i];
        // A missing bar takes no time, so the next one starts without a gap.
        if (!pBar) continue;
        const float fDuration = pBar->getPercent() * factors[i];
        // Only the width is squeezed. The anchor at the lower left corner makes the bar grow to
        // the right.
        pBar->setScaleX(0);
        pBar->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(fStart), CCScaleTo::create(fDuration, 1, 1)));
        fStart += fDuration;
    }
}

// Puts the icon of one skill on a panel, counted from 1 as in the layout's names. On an unknown
// skill it returns false and leaves the panel alone, so the caller can offer the same panel to the
// next skill.
bool MstKingMainView::placeSkill(int nSkillId, int nPanel)
{
    SkillBaseVo* pSkillVo = Singleton<SkillManager>::instance()->getSkillVoById(nSkillId);
    if (!pSkillVo) return false;
    Widget* pPanel = m_pPanelSkills[nPanel - 1];
    pPanel->removeAllNodes();
    MstKingSkill* pSkill = MstKingSkill::create(pSkillVo);
    pPanel->addNode(pSkill);
    // A plain pointer: the panel owns the icon, and the entry is good only until that panel is
    // emptied.
    m_skills.push_back(pSkill);
    return true;
}

// Fills the skill panels from the king's row for the role's quality, first with active skills and
// then with client skills. nPanel is the next free panel and moves on only after a skill was
// really placed.
void MstKingMainView::setMstSkill(MstKingVo* pKing)
{
    // Both are cleared before a panel is emptied, because they point at icons that placeSkill
    // removes. A later touch or onExit would otherwise use a freed icon.
    m_skills.clear();
    m_pSelectedSkill = nullptr;
    // The role stores a quality identity, but the skill table is keyed by grade, so it is
    // converted first.
    const int nQuality = QualityUpgradeClientTable::getQuality(ownRole()->getIntAttribute(RoleKey::kKingQuality));
    MstKingSkillClientTable* pTable = MstKingSkillClientTable::sharedTable();
    MstKingSkillClientVo* pRow = pTable ? pTable->indexRecord(pKing->getBaseId(), nQuality) : nullptr;
    if (!pRow) {
        CCLog("MstKingMainView: MstKingSkillConfig has no row of king %d at quality %d; no skills shown",
              pKing->getBaseId(), nQuality);
        return;
    }
    int nPanel = 1;
    Utils::StringDeque active;
    Utils::split(pRow->getActSkill(), "|", active, true);
    // A skipped skill uses up no panel. With icon types 1, 0 and 3, the first skill goes to panel
    // 1 and the third to panel 2.
    for (const std::string& strId : active) {
        if (nPanel > kMostActiveSkills) break;
        SkillBaseVo* pSkillVo = Singleton<SkillManager>::instance()->getSkillVoById(Utils::converToInt(strId));
        if (!pSkillVo || isHiddenActiveType(pSkillVo->getSkillIconType())) continue;
        if (placeSkill(pSkillVo->getSkillId(), nPanel)) ++nPanel;
    }
    Utils::StringDeque client;
    Utils::split(pRow->getClientSkill(), "|", client, true);
    // The first client skill is the king's own attack, shown elsewhere.
    for (std::size_t i = 1; i < client.size() && nPanel <= kSkillPanelCount; ++i) {
        // Carries on where the active skills stopped: after two of them, the second client entry
        // is offered panel 3.
        if (placeSkill(Utils::converToInt(client[i]), nPanel)) ++nPanel;
    }
}

// Shows the role's present health, attack and defence. The order of the keys must match the order
// in which bindWidgets filled the two label arrays.
void MstKingMainView::updateGrowUpInfo()
{
    const int keys[] = {RoleKey::kHp, RoleKey::kPhysicAttack, RoleKey::kPhysicDefence};
    for (int i = 0; i < 3; ++i) {
        const float fValue = static_cast<float>(ownRole()->getIntAttribute(keys[i]));
        m_pLabelGrowUp[i]->setText(Utils::convertToString(static_cast<int>(fValue)));
        m_pLabelUpgrade[i]->setVisible(false);
    }
}

// Replaces the whole figure instead of changing its skin. The box owns the new unit, so m_pModel
// is valid until the next call empties the box.
void MstKingMainView::createMstKingModel(const std::string& strModel)
{
    m_pBoxModel->removeAllNodes();
    m_pModel = GameUnit::create();
    m_pModel->loadSkin(playerSkinPath, strModel);
    m_pModel->playMovement(0);
    // The unit may have no body armature, and then there is nothing to tint.
    if (m_pModel->getBodyArmature()) m_pModel->getBodyArmature()->setColor(ccWHITE);
    m_pBoxModel->addNode(m_pModel);
}

// The argument is ignored: the model comes from the star row the role has now. Without such a row
// the figure on screen stays.
void MstKingMainView::onSelectSkinEvent(int)
{
    MstKingStarVo* pCurrent = MstKingLookup::getCurrentMstKingStarVo();
    if (pCurrent) createMstKingModel(pCurrent->getModel());
}

// Passes true for rows up to one star above the role's. At star 2 that means stars up to 3, the
// same limit onClickHeadEvent sets for a selection.
void MstKingMainView::checkMstHeadStar()
{
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    for (MstKingSkinComponent* pHead : m_skinHeads) {
        MstKingStarVo* pRow = pHead->getMstKingStarVo();
        if (pRow) pHead->showHeadIcon(pRow->getStar() <= nStar + 1);
    }
}

// Selects the row of the role's star by the same path as a click, click sound included. If no row
// has that star, the selection stays as it was.
void MstKingMainView::selectDefaultHeadIcon()
{
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    for (std::size_t i = 0; i < m_starList.size(); ++i) {
        if (m_starList[i]->getStar() != nStar) continue;
        m_nHeadIndex = static_cast<int>(i);
        onClickHeadEvent(m_starList[i]);
        return;
    }
}

void MstKingMainView::refreshHeads()
{
    checkMstHeadStar();
    selectDefaultHeadIcon();
}

// Moves the mirror to the slot of a star: star 3 goes to m_pImageHeads[2]. Star 0, or a star
// beyond the slots, takes the mirror off the screen.
void MstKingMainView::placeMirror(int nStar)
{
    if (!m_pMirror) return;
    m_pMirror->getAnimation()->stop();
    // No cleanup, because the same node is attached again to the next slot.
    m_pMirror->removeFromParentAndCleanup(false);
    if (nStar < 1 || nStar > kSkinHeadCount - 1) return;
    m_pImageHeads[nStar - 1]->addNode(m_pMirror);
    playArmature(m_pMirror);
}

// Selects a star row and redraws what depends on it. A row more than one star above the role's is
// refused before anything changes: at star 2 the row of star 3 can be previewed, while star 4 does
// nothing.
void MstKingMainView::onClickHeadEvent(MstKingStarVo* pStarVo)
{
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    const int nKingId = ownRole()->getIntAttribute(RoleKey::kKingId);
    if (!pStarVo || pStarVo->getStar() > nStar + 1) return;
    Sound::playClick();
    // The mirror marks the star the role has, not the one that was picked.
    placeMirror(nStar);

    for (MstKingSkinComponent* pHead : m_skinHeads) {
        MstKingStarVo* pRow = pHead->getMstKingStarVo();
        // Compared by row id. A head without a row is always deselected.
        pHead->setSkinSelect(pRow && pRow->getId() == pStarVo->getId());
    }
    createMstKingModel(pStarVo->getModel());

    // The cost belongs to the rise from the current star, so it is hidden for a previewed star and
    // on the king's top star.
    if (pStarVo->getStar() == nStar && nStar != MstKingLookup::getMaxStarByHeroId(pStarVo->getHeroId()))
        showStarRise(pStarVo, nStar);
    else
        m_pPanelStarRise->setVisible(false);

    showName();
    m_pStarRow->setStarCount(nStar);
    showGrowth(nKingId);
    setHeadIconIndex(pStarVo);
}

// Shows how far the stones for the next star are gathered and whether the rise can be paid.
// onClickHeadEvent calls it only for the row of the role's own star, so nStar and the row's star
// agree.
void MstKingMainView::showStarRise(MstKingStarVo* pStarVo, int nStar)
{
    Utils::StringDeque parts;
    Utils::split(pStarVo->getCostItems(), "_", parts, true);
    // The cost reads as goods id and count: "500_20" asks for 20 of goods 500. Fewer than two
    // parts count as a need of 0, which also keeps the division below from running with 0.
    const int nNeed = parts.size() >= 2 ? Utils::converToInt(parts[1]) : 0;
    if (nNeed <= 0) {
        // A rise that names no stones has no progress to show.
        CCLog("MstKingMainView: star row %d costs \"%s\", not stones and a count; the stone group is hidden",
              pStarVo->getId(), pStarVo->getCostItems().c_str());
        m_pStarProgress->setPercent(0);
        m_pStarCount->setStringValue("0");
        m_pPanelStarRise->setVisible(false);
    } else {
        m_pPanelStarRise->setVisible(true);
        GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        // A missing main backpack counts as holding nothing.
        const int nHave = pMain ? pMain->getGoodsNumBaseId(kGoodsTypeItem, Utils::converToInt(parts[0])) : 0;
        // With 7 of 20 the bar stands at 35. With 30 of 20 the percent is 150 and is cut to 100,
        // while the text still reads 30/20.
        const int nPercent = static_cast<int>(static_cast<float>(nHave) * 100 / nNeed);
        m_pStarProgress->setPercent(nPercent > 100 ? 100 : nPercent);
        m_pStarCount->setStringValue(Utils::convertToString(nHave) + "/" + Utils::convertToString(nNeed));
    }
    // The manager checks money as well as goods, so a full stone bar alone does not light the
    // glow.
    const bool bCanRise = kings()->checkCanUpgradeMst(ownRole()->getIntAttribute(RoleKey::kKingId), nStar) == 0;
    if (m_pStarGlow) {
        m_pStarGlow->getAnimation()->stop();
        m_pStarGlow->setVisible(bCanRise);
        if (bCanRise) playArmature(m_pStarGlow);
    }
    updateGrowUpInfo();
    // The quality grade may have changed since the skills were last drawn. Rebuilding them also
    // clears the selected skill.
    if (m_pMstKingVo) setMstSkill(m_pMstKingVo);
}

// Writes the role's name in the colour of its quality, both in the honour label and on the name
// plate. The quality of 1 and the count of 0 are what the lookup starts from.
void MstKingMainView::showName()
{
    int nQuality = 1;
    int nUpgradeCount = 0;
    MstKingLookup::getTargetHeroCurQuality(ownRole()->getIntAttribute(RoleKey::kKingId), nQuality,
                                           nUpgradeCount);
    std::string strName = ownRole()->valueForKeyRF(RoleKey::kRoleName).stringValue("");
    // A count of 2 turns "Hero" into "Hero+2"; at 0 the name stands alone.
    if (nUpgradeCount >= 1) strName += "+" + Utils::convertToString(nUpgradeCount);
    const ccColor3B color = ColorUtils::getColor3BByType(nQuality);
    m_pLabelHonor->setText(strName);
    m_pLabelHonor->setColor(color);
    m_pNameLabel->setLabelContent(strName, color);
}

// Picks between two boxes: the one for a king at top quality, where no cost is worked out, and the
// normal one with the cost items. The cost is filled in before its box is shown.
void MstKingMainView::showGrowth(int nKingId)
{
    if (!m_pUpgradeComp->getBoxSwitch()) return;
    if (MstKingLookup::checkHeroUpgradeMax(nKingId)) {
        m_pUpgradeComp->getBoxSwitch()->switchToWidgetByName(MstUpgradeComp::kBoxMax);
        return;
    }
    m_pUpgradeComp->checkMaterialEnough();
    m_pUpgradeComp->initCostItems(MstKingLookup::getHeroUpgradeCostItems(nKingId));
    m_pUpgradeComp->getBoxSwitch()->switchToWidgetByName(MstUpgradeComp::kBoxNormal);
}

// Finds the picked row in the list by id and takes over its position and skin id. After an arrow
// click the position is already right; on other paths it is set here.
void MstKingMainView::setHeadIconIndex(MstKingStarVo* pStarVo)
{
    for (std::size_t i = 0; i < m_starList.size(); ++i) {
        if (m_starList[i]->getId() == pStarVo->getId()) {
            m_nHeadIndex = static_cast<int>(i);
            m_nSkinId = pStarVo->getId();
            break;
        }
    }
    m_pButtonLeft->setVisible(m_nHeadIndex != 0);
    // With four rows the right arrow shows at positions 0 to 2 and hides at 3. Position 0 shows it
    // whatever the length of the list.
    m_pButtonRight->setVisible(m_nHeadIndex == 0 || m_nHeadIndex + 1 < static_cast<int>(m_starList.size()));
    // Lifts the lock that init put on the buy button, once a row has given a skin id.
    if (m_pButtonBuy) m_pButtonBuy->setTouchEnabled(m_nSkinId != 0);
}

// Only the sound is played here. The redraw comes with the role's attribute change, through
// updateAttribuite.
void MstKingMainView::backUpgradeHero(int, int, int)
{
    Sound::play(kQualityRiseSound);
}

void MstKingMainView::backUpgradeStarHero(const int&)
{
    Sound::play(kStarRiseSound);
    refreshHeads();
}

void MstKingMainView::updateAttribuite()
{
    refreshHeads();
}

// Adds or removes the view as listener on the heads. onEnter and onExit must call it in pairs.
void MstKingMainView::listenToHeads(bool bListen)
{
    for (MstKingSkinComponent* pHead : m_skinHeads) {
        if (bListen)
            pHead->addNotifyInterface(this);
        else
            pHead->removeNotifyInterface(this);
    }
}

void MstKingMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    Widget* pStarButton = m_pButtonUpgradeStar;
    Singleton<UIController>::instance()->palyUIAction(getActionByName("Animation1"), [pStarButton]() {
        GameNotify::postNotification(GuideEvent::MstKingMainView_assistGuider_UpgradeStarButton,
                                     rendererOf(pStarButton), nullptr);
    });
    // Heard only between onEnter and onExit. Changes missed while the view was off the screen are
    // made good by the head check and default selection below, which read the role afresh.
    kings()->getNotifyContainer().addNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    m_pTouchCheck->setupCheck();
    // Needs the bars that setMstKingVo creates, which is why the window sets the king before
    // attaching the view.
    runBarAction();
    checkMstHeadStar();
    listenToHeads(true);
    selectDefaultHeadIcon();
    m_pButtonLeft->runAction(ActionFactory::createLeftRightMove(false));
    m_pButtonRight->runAction(ActionFactory::createLeftRightMove(true));
    GameNotify::postNotification(GuideEvent::MstKingMainView_onEnter_ActivateButton,
                                 rendererOf(m_pButtonActivate), nullptr);
}

void MstKingMainView::onExit()
{
    CCAutoUILayer::onExit();
    // The selection must not carry over to the next time the view is shown.
    if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
    m_pSelectedSkill = nullptr;
    kings()->getNotifyContainer().removeNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    listenToHeads(false);
    m_pTouchCheck->closeCheck();
    // Stopped so that the next onEnter does not stack a second movement on the first.
    m_pButtonLeft->stopAllActions();
    m_pButtonRight->stopAllActions();
}

// Passes the state on to the parts of the view, and keeps it in m_bTouchEnabled, which
// onTouchCheck reads before it opens a skill tip.
void MstKingMainView::setTouchEnable(bool bEnable)
{
    m_bTouchEnabled = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    // A head without a star row stays off even when touches are turned on, as initHeroVos left it.
    for (MstKingSkinComponent* pHead : m_skinHeads) pHead->switchTouchEnable(bEnable && pHead->getMstKingStarVo());
}

void MstKingMainView::fadeTip(bool bIn)
{
    MstKingSkillTipPanel::fadeTree(m_pSkillTip, bIn);
}

// Decides from the touched point what happens to the skill tip. The first skill icon under the
// point gets the tip and the selection. A point outside the icons and the open tip starts the fade
// out, and a point on the tip itself changes nothing.
void MstKingMainView::onTouchCheck(RectTouchCheck*, bool, const CCPoint& location)
{
    const CCSize iconSize(MstKingSkill::kIconSize, MstKingSkill::kIconSize);
    for (MstKingSkill* pSkill : m_skills) {
        if (!containsWorldPoint(pSkill, iconSize, location)) continue;
        // Made on the first touch of a skill and then kept; later skills only change its content.
        if (!m_pSkillTip) {
            m_pSkillTip = MstKingSkillTipPanel::create();
            m_pSkillTip->retain();
        }
        // A tip on its way out stays.
        unschedule(schedule_selector(MstKingMainView::deleteSkill));
        m_pSkillTip->setSkillBaseVo(pSkill->getSkillBaseVo());
        // An open tip is only refilled. A closed one is pushed while the view takes touches, and
        // is then placed at the layout's tip panel.
        if (!m_pSkillTip->isOpened() && m_bTouchEnabled) {
            m_pSkillTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
            m_pSkillTip->setPosition(m_pPanelSkillTip->convertToWorldSpace(CCPointZero));
        }
        // A tip that stays off screen has nothing to fade, and a fade queued on it would wait for ever.
        if (m_pSkillTip->isOpened() || m_bTouchEnabled) fadeTip(true);
        // The old icon is deselected before the new one is selected, so touching the same skill
        // twice leaves it selected.
        if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
        pSkill->setSkillSelect(true);
        m_pSelectedSkill = pSkill;
        Sound::playClick();
        return;
    }
    if (m_pSkillTip && m_pSkillTip->isOpened() &&
        !containsWorldPoint(m_pSkillTip, m_pSkillTip->getContentSize(), location)) {
        fadeTip(false);
        // The board closes only after the time the fade takes, or the fade would be cut off.
        scheduleOnce(schedule_selector(MstKingMainView::deleteSkill), MstKingSkillTipPanel::kFadeSeconds);
    }
}

void MstKingMainView::deleteSkill(float)
{
    closeSkillTip();
}

// Drops the selection even when the tip is not open, so no icon stays marked without its tip.
void MstKingMainView::closeSkillTip()
{
    if (m_pSkillTip && m_pSkillTip->isOpened()) m_pSkillTip->close();
    if (m_pSelectedSkill) m_pSelectedSkill->setSkillSelect(false);
    m_pSelectedSkill = nullptr;
}

// Chooses the action by the button's name in the layout. The two guide events and the click sound
// come first for any button, even a null one or one with an unknown name. ButtonRight is bounded
// by the role's star as well as by the list: at star 2 it does not step beyond position 2.
void MstKingMainView::onUIButton(Button* pButton)
{
    GameNotify::postNotification(GuideEvent::MstKingMainView_onUIButton_ActivateButton, nullptr, nullptr);
    GameNotify::postNotification(GuideEvent::MstKingMainView_onUIButton_skinButton, nullptr, nullptr);
    Sound::playClick();
    if (!pButton) return;
    const std::string strName = pButton->getName();
    const int nStar = ownRole()->getIntAttribute(RoleKey::kStar);
    const int nKingId = ownRole()->getIntAttribute(RoleKey::kKingId);
    const int nLast = static_cast<int>(m_starList.size()) - 1;
    if (strName == "btn_activate_mk") {
        // The unlock board is offered only while the king still counts as locked.
        if (m_pMstKingVo && m_pMstKingVo->getActivate() == 0) {
            if (MstKingUnLockBoard* pBoard = MstKingUnLockBoard::create(m_pMstKingVo))
                pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        }
    } else if (strName == "btn_buy_mk") {
        // A skin id of 0 means that no star row has been picked yet.
        if (m_pMstKingVo && m_nSkinId != 0) {
            if (BuyMstKingSkinTip* pTip = BuyMstKingSkinTip::create(m_pMstKingVo->getBaseId(), m_nSkinId))
                pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        }
    } else if (strName == "ButtonUpgradeStar") {
        GameNotify::postNotification(GuideEvent::MstKingMainView_onUIButton_UpgradeStarButton, nullptr,
                                     nullptr);
        // For a king whose top star is 5, a role at star 4 gets the star page and one at star 5
        // the top star page.
        BoardRoutes::open(routes::KingRise{nKingId, nStar >= MstKingLookup::getMaxStarByHeroId(nKingId)
                                                        ? routes::KingRise::kTopStar
                                                        : routes::KingRise::kStar});
    } else if (strName == "ButtonUpgrade") {
        BoardRoutes::open(routes::KingRise{nKingId, routes::KingRise::kQuality});
    } else if (strName == "ButtonLeft") {
        // The position is stepped before the call, so the row handed over is the new one. The
        // second test guards the list: when it is empty nLast is -1, and position 1 is turned away
        // because 0 is greater than -1.
        if (m_nHeadIndex >= 1 && m_nHeadIndex - 1 <= nLast) onClickHeadEvent(m_starList[--m_nHeadIndex]);
    } else if (strName == "ButtonRight") {
        // Bounded by the list too: a star beyond its rows has nothing to show.
        if (m_nHeadIndex < nStar && m_nHeadIndex < nLast) onClickHeadEvent(m_starList[++m_nHeadIndex]);
    }
}
