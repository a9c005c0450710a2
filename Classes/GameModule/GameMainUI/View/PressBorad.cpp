/*
 * Runs the board on which the player spends crystals to press gold. onSceneLoad binds the widgets,
 * and updateData fills them from the role, the config tables and the press count that LoginManager
 * holds. onSubmit checks a press and sends it through LoginManager; the reply reaches
 * onGetLevySuccess by way of the login events, which moves the count on and refreshes the board.
 * Widget pointers are null while no scene is loaded, and the methods that can run then rely on
 * that.
 */
#include "GameModule/GameMainUI/View/PressBorad.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/FormulaNumber.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/CrystalCostModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/PressDialog.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameMainUI/View/MainUIViewShared.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "MainUI/Press.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kArmatureName = "golden";
const char* const kIdleMovement = "Gold1";
const char* const kSuccessMovement = "Gold2";
const char* const kModuleName = "Press";
const GLubyte kVeilOpacity = 120;
const int kGoldPressSystem = 19;
const int kLeastCrystalsFormula = 1023;
const int kPressGoldFormula = 1024;
const int kPressSound = 110;
const ccColor3B kEnoughColor = {242, 178, 48};
const ccColor3B kLevelTipColor = {169, 255, 0};

std::string armatureFile()
{
    // Loading and unloading both build the path here, since the file has to be removed under the
    // same name it was added with.
    return animationPath + kArmatureName + "/" + kArmatureName + ".ExportJson";
}

int goldLevyAllowance(int nVipLevel)
{
    VipConfigVo* pVip = findVipConfig(nVipLevel);
    if (!pVip) {
        CCLog("PressBorad: no VIP row of level %d; no press allowed", nVipLevel);
        return 0;
    }
    return pVip->getGoldLevyCnt();
}

// The armature with both of the press's movements, or null (logged): the board then shows no animation.
CCArmature* createPressArmature()
{
    // Both movements are looked up in advance because playArmature later plays them by name
    // without asking whether they exist.
    CCArmature* pArmature = CCArmature::create(kArmatureName);
    CCAnimationData* pData = pArmature ? pArmature->getAnimation()->getAnimationData() : nullptr;
    if (!pData || !pData->getMovement(kIdleMovement) || !pData->getMovement(kSuccessMovement)) {
        CCLog("PressBorad: armature %s lacks %s or %s; the press shows no animation", armatureFile().c_str(),
              kIdleMovement, kSuccessMovement);
        return nullptr;
    }
    return pArmature;
}

}  // namespace

// The board listens for as long as the object lives, not just while its scene is loaded. A reply
// can therefore arrive with no widgets bound, which updateData and playArmature allow for.
PressBorad::PressBorad() : m_pLogin(Singleton<LoginManager>::instance())
{
    m_pLogin->m_loginEvents.addNotifyInterface(this);
}

PressBorad::~PressBorad()
{
    // A login module gone first (the process ending) took its list with it.
    if (Singleton<LoginManager>::peekInstance() == m_pLogin) m_pLogin->m_loginEvents.removeNotifyInterface(this);
}

void PressBorad::onSceneLoad()
{
    // The armature's data must be registered before createPressArmature can build the figure from
    // it.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(armatureFile().c_str());
    CCLayerColor* pVeil = BoardWidgets::createVeil(kVeilOpacity);
    // The negative order puts the veil behind the widget layer.
    getUIRootLayer()->addChild(pVeil, -1);
    CCAutoUILayer* pLayer = CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(PressBorad::initButtons));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
    const bool bAll = bindWidgets(pRoot, {{"panel_gold", m_Panel_gold},
                                          {"label_crystalCount", m_Label_crystalCount},
                                          {"label_gold", m_Label_gold},
                                          {"label_count", m_Label_count},
                                          {"label_message", m_label_message},
                                          {"btn_submit", m_Btn_submit},
                                          {"press_res", m_pPress_res}});
    if (!bAll) {
        // A partly bound layout is undone completely, so the pointers that were found do not stay
        // behind. With m_Btn_submit null again, onOpen then closes the board.
        onSceneUnload();
        BoardWidgets::abandonLoad(this);
        return;
    }
    m_pArmature = createPressArmature();
    if (m_pArmature) {
        m_pArmature->getAnimation()->setMovementEventCallFunc(this,
                                                             movementEvent_selector(PressBorad::overSuccessArmature));
        playArmature(kIdleMovement);
        // The figure turns about its middle: it stands in the middle of its panel, clear of the labels below.
        const CCSize panel = m_Panel_gold->getSize();
        m_pArmature->setPosition(ccp(panel.width / 2, panel.height / 2));
        m_Panel_gold->addNode(m_pArmature);
    }
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setPosition(CCPointZero);
    m_pPress_res->addNode(m_pResBar);
    FramePanel::onSceneLoad();
}

// The nodes go first, then the armature data they draw from, and last the pointers to them.
void PressBorad::onSceneUnload()
{
    setWidgetLayer(nullptr);
    getUIRootLayer()->removeAllChildren();
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(armatureFile().c_str());
    clearWidgets();
    FramePanel::onSceneUnload();
}

// Only forgets the pointers; the nodes belong to the scene tree. The nulls are what tells the
// other methods that nothing is loaded.
void PressBorad::clearWidgets()
{
    m_Panel_gold = nullptr;
    m_Label_crystalCount = nullptr;
    m_Label_gold = nullptr;
    m_Label_count = nullptr;
    m_label_message = nullptr;
    m_Btn_submit = nullptr;
    m_pPress_res = nullptr;
    m_pResBar = nullptr;
    m_pArmature = nullptr;
}

void PressBorad::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_submit", this, uibuttoneventselector(PressBorad::onSubmit));
}

// Count, price and crystals may have changed since the last visit, so they are read again on every
// entry. The guide is notified last, when the button it points at is filled in and the base class
// has entered.
void PressBorad::onEnter()
{
    playArmature(kIdleMovement);
    updateData();
    setModeuleName(kModuleName);
    displayModuleName();
    FramePanel::onEnter();
    GameNotify::postNotification(GuideEvent::PressBorad_onEnter_PressUIButton, MainUIViewShared::rendererOf(m_Btn_submit),
                                 nullptr);
}

void PressBorad::onOpen()
{
    FramePanel::onOpen();
    // Without its layout the board has neither content nor a way to close it.
    if (!isLoaded() || !m_Btn_submit) close();
}

// Clears the pushed mark, so that the next pushUIBoard does not try to close a board that is
// already gone.
void PressBorad::onClose()
{
    m_bPushed = false;
    m_bIsPressOpened = false;
    FramePanel::onClose();
}

void PressBorad::doEnable()
{
    updateData();
    FramePanel::doEnable();
}

void PressBorad::_onCloseButton(CCObject* pSender, TouchEventType type)
{
    // The frame's handler sounds the release itself; every other event of the button sounds here.
    if (type != TOUCH_EVENT_ENDED) Sound::play(Sound::kBack);
    FramePanel::_onCloseButton(pSender, type);
    if (type == TOUCH_EVENT_ENDED) setIsPressOpened(false);
}

void PressBorad::pushUIBoard(bool bAnimate, CCCallFunc* pCallFunc, bool bFlag)
{
    // A board that is already up is closed first, so it never lies on the stack twice. The mark is
    // set after close() because onClose clears it.
    if (m_bPushed) close();
    m_bPushed = true;
    UIBoard::pushUIBoard(bAnimate, pCallFunc, bFlag, Push::kLoadNextFrame);
}

// Finds the price of the press with this count. The two tunables are read only to see that they
// exist; their values are thrown away here and read again by the callers. nPrice may be used only
// when the result is true.
bool PressBorad::priceNextPress(int nLevyCount, int& nPrice) const
{
    int nFormula = 0;
    // Both tunables are needed before any press: the least holding and the gold of a press.
    if (!FormulaNumber::readInt(kLeastCrystalsFormula, nFormula) || !FormulaNumber::readInt(kPressGoldFormula, nFormula))
        return false;
    return CrystalCostConfigTable::findPurchasePrice(kResBuyGold, nLevyCount, nPrice);
}

void PressBorad::updateData()
{
    // The count label stands for the whole set of widgets: null means that no scene is loaded.
    if (!m_Label_count) return;
    RoleManager* pRole = Singleton<RoleManager>::instance();
    const int nCrystals = pRole->getCrystalNum();
    const int nLevyCount = m_pLogin->getLevyCount();
    const int nAllowed = goldLevyAllowance(pRole->getVipLevel());

    int nGold = 0;
    // If the tunable cannot be read, the label stays blank instead of showing 0.
    m_Label_gold->setText(FormulaNumber::readInt(kPressGoldFormula, nGold) ? std::to_string(nGold) : "");
    int nPrice = 0;
    if (priceNextPress(nLevyCount, nPrice)) {
        // Kept for onGetLevySuccess, which reports what the press just made has cost.
        m_nPrice = nPrice;
        m_Label_crystalCount->setText(std::to_string(nPrice));
        m_Label_crystalCount->setColor(nCrystals >= nPrice ? kEnoughColor : gRedColor);
    } else {
        m_nPrice = 0;
        m_Label_crystalCount->setText("");
    }
    // The count is the number of the next press, starting at 1. With 10 allowed, a count of 1
    // shows 10/10, a count of 10 shows 1/10 and a count of 11 shows 0/10, where the message
    // appears and the number turns red.
    m_Label_count->setText(std::to_string(nAllowed + 1 - nLevyCount) + "/" + std::to_string(nAllowed));
    const bool bPressLeft = nAllowed - nLevyCount >= 0;
    m_label_message->setVisible(!bPressLeft);
    m_Label_count->setColor(bPressLeft ? kEnoughColor : gRedColor);
}

// Passes the press through its conditions in turn: system open, price known, least crystal
// holding, presses left. The first that fails ends it with a tip, a dialog or a log line. Nothing
// on the board changes until the reply comes.
void PressBorad::onSubmit(Button*)
{
    if (!m_pLogin->checkSystemOpenById(kGoldPressSystem)) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(
            (*Singleton<LocalString>::instance())["22_limitLevel"], kLevelTipColor);
        return;
    }
    RoleManager* pRole = Singleton<RoleManager>::instance();
    const int nLevyCount = m_pLogin->getLevyCount();
    const int nVipLevel = pRole->getVipLevel();
    const int nAllowed = goldLevyAllowance(nVipLevel);
    int nPrice = 0;
    int nLeastCrystals = 0;
    if (!priceNextPress(nLevyCount, nPrice) || !FormulaNumber::readInt(kLeastCrystalsFormula, nLeastCrystals)) {
        CCLog("PressBorad: press %d has no price; nothing is sent", nLevyCount);
        return;
    }
    if (pRole->getCrystalNum() < nLeastCrystals) {
        PressDialog::open(PressDialog::kCrystalsShort);
        return;
    }
    Sound::play(kPressSound);
    // The same test as in updateData, so the button agrees with the count shown: with 10 allowed,
    // press 10 is sent and press 11 is not. A player below the highest VIP level then gets the
    // dialog, and one at the top gets just a tip.
    if (nAllowed - nLevyCount >= 0) {
        m_pLogin->reqSendGoldLevy(nLevyCount, kResBuyGold);
    } else if (Singleton<ChargeManager>::instance()->getMaxVipLevel() > nVipLevel) {
        PressDialog::open(PressDialog::kPressesUsedUp);
    } else {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(
            (*Singleton<LocalString>::instance())["22_vipMaxBuyCountTips"], gRedColor);
    }
}

// Moves the count on by itself instead of asking for it again, so it must run exactly once for
// each successful press.
void PressBorad::onGetLevySuccess()
{
    GameNotify::postNotification(GuideEvent::PressBorad_onGetLevySuccess_PressUIButton,
                                 MainUIViewShared::rendererOf(m_Btn_submit), nullptr);
    const int nLevyCount = m_pLogin->getLevyCount() + 1;
    m_pLogin->setLevyCount(nLevyCount);
    // The count has already moved on, so one is taken off again: a press made at count 3 stores 4
    // and is reported as 3. This has to come before updateData, which replaces m_nPrice with the
    // price of the next press.
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(
        Singleton<LocalString>::instance()->replaceString("0_PressGolden", nLevyCount - 1), 1,
        static_cast<double>(m_nPrice));
    updateData();
    // Played once; its end brings the idle movement back through overSuccessArmature.
    playArmature(kSuccessMovement);
    GameNotify::postNotification(GuideEvent::PressBorad_onGetLevySuccess_CloseUIButton,
                                 MainUIViewShared::rendererOf(m_pReturnBtn), nullptr);
}

// Does nothing without the armature, so the board works the same when its animation could not be
// made.
void PressBorad::playArmature(const char* pszMovement)
{
    if (m_pArmature) m_pArmature->getAnimation()->play(pszMovement);
}

void PressBorad::overSuccessArmature(CCArmature*, MovementEventType type, const char*)
{
    // Not tied to the success movement: if the idle one ends without looping, it is started again
    // here too.
    if (type == COMPLETE) playArmature(kIdleMovement);
}
