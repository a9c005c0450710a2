/*
 * Builds and drives the tower screen: the seats, the visiting monster, the draw offer and the
 * resource labels. Answers and pushes come in through the back and push methods, which turn end
 * times into seconds left and redraw; one shared tick counts down both the monster and the draw. A
 * new monster comes in through playArrival, which locks input until endArrival gives it back. The
 * tick, the touch check and the attribute, login and tip listeners work between onEnter and
 * onExit, while the listener on GoldMstManager lasts as long as the screen.
 */
#include "GameModule/GameGoldMonster/View/TowerMainView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/TimeFormat.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
#include "GameModule/GameGoldMonster/View/AddFriendBoard.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewConstants.h"
#include "GameModule/GameGoldMonster/View/GuideView.h"
#include "GameModule/GameGoldMonster/View/MstSitWidgetBox.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/MallShopManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/FingerWave.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/TowerMain.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kGoldShimmer = "zhujiemian_jinbi";
const char* const kCollectGold = "Collecting_gold";
const char* const kEnemyComing = "enemy_coming";
const int kArrivalSound = 101;
// Movements count from 0, so a skin needs at least five of them to have this one; callActionAttack
// tests for that.
const int kAttackMovement = 4;
const int kStandMovement = 0;
const int kFingerRise = 120;
const unsigned char kArrivalDim = 225;
// Opacity out of 255: 180 lets about 29 percent of what lies behind show through.
const unsigned char kRewardDim = 180;
const int kCountdownStyle = 0;
// The red dots of the backpack, team and monster-king buttons.
const int kTipBackpack = 1;
const int kTipTeam = 2;
const int kGoldPurchase = 0;

// The file lies in a folder of its own name: "Monster/" and "Collecting_gold" give
// "Monster/Collecting_gold/Collecting_gold.ExportJson" under uiPath.
std::string armatureFile(const char* pszFolder, const char* pszName)
{
    return uiPath + pszFolder + pszName + "/" + pszName + ".ExportJson";
}

// The server's clock in seconds. End times in the protocol are in milliseconds and are divided by
// 1000 before they are set against it.
long long nowSeconds()
{
    return Singleton<Clock>::instance()->getServerUtcTimeNow();
}

// The hero is used without a null test, so the role must be loaded before the screen is.
long long roleValue(int nKey)
{
    return Singleton<RoleManager>::instance()->getHero()->getLongAttribute(nKey);
}
}  // namespace

// Static, so it outlives the screen and the next answer can be compared with the last. 86400 is a
// full day in seconds: a first answer with 3600 left then counts as a monster already known,
// because 86400 is greater.
int TowerMainView::savedLastLeftTime = 86400;
bool TowerMainView::isExist = false;

void TowerMainView::resetSavedLeftTime()
{
    savedLastLeftTime = 86400;
    isExist = false;
}

TowerMainView::TowerMainView()
{
    // Registered for the object's whole life, so an answer that comes while the screen is off
    // stage is still stored for onEnter to show.
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

TowerMainView::~TowerMainView()
{
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance()) pGold->m_goldMstEvents.removeNotifyInterface(this);
    // Must come before the seats are released, as it makes them visible again.
    endArrival();
    // A seat lies in its seat widget and lets go of the widgets it points at as it goes: it goes first.
    for (MstSitWidgetBox* pBox : m_vecSitBoxes) {
        pBox->removeFromParent();
        pBox->release();
    }
    // The delegate is cleared first, so a check that something else still retains cannot call a
    // destroyed screen.
    if (m_pTouchCheck) m_pTouchCheck->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_pTouchCheck);
    CC_SAFE_RELEASE(m_pInterActTip);
    if (m_pRewardBoard && m_bRewardListening) m_pRewardBoard->m_rewardBordEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pRewardBoard);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(
        armatureFile("Components/", kGoldShimmer).c_str());
}

// Gives up at the first required part that is missing. Later methods use the bound widgets without
// null tests, so the binding must stay all or nothing.
bool TowerMainView::init()
{
    if (!CCNode::init()) return false;
    const CCSize win = WinEnv::worldWinSize();
    m_pBgNode = CCNode::create();
    m_pBgNode->setPosition(ccp(win.width * 0.5f, win.height * 0.5f));
    if (CCNode* pBg = createSceneBackground("goldmst/TowerMain.plist", "TowerMain", ".png")) m_pBgNode->addChild(pBg);
    addChild(m_pBgNode, -1);
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(TowerMainView::initButtonEvents))) return false;
    Widget* pRoot = getRootUIWidget();

    // Seats are numbered from 1 in the map's order: the first entry goes to "mstLayer_1" and to
    // index 0 of the vector. getSitBox and onEnter count on this.
    int nSeat = 1;
    for (const auto& entry : *Singleton<GoldMstManager>::instance()->getSitVoMap()) {
        MstSitWidgetBox* pBox = MstSitWidgetBox::create(pRoot, ("mstLayer_" + std::to_string(nSeat++)).c_str());
        if (!pBox) return false;
        // This reference is the screen's own; the destructor gives it back after taking the seat
        // out of its widget.
        pBox->retain();
        m_vecSitBoxes.push_back(pBox);
        pBox->setSitVo(entry.second);
    }
    // Copies the map but not the records: its entries are pointers, the same ones the seats were
    // just given.
    m_mapSitVo = *Singleton<GoldMstManager>::instance()->getSitVoMap();

    Widget* pResLayer = nullptr;
    Widget* pGoldIcon = nullptr;
    if (!bindWidgets(pRoot, {{"Panel_interact", m_pInterActPanel},
                             {"Panel_Draw", m_pDrawUIWidget},
                             {"Button_reward", m_pDrawButton},
                             {"Button_exchange", m_pExchangeButton},
                             {"Label_drawTime", m_pDrawUILabel},
                             {"ImageView_InterAct", m_pInterActIcon},
                             {"Panel_4082", m_pInterActContainer},
                             {"Panel_Resource", pResLayer},
                             {"LabIterActivity", m_pInterTimeLabel},
                             {"LabGold", m_pGoldLabel},
                             {"Panel_Layer", m_pLayerPanel},
                             {"backgroundLayer", m_pBgLayer},
                             {"Panel_LeftDown", m_pLeftDownLayer},
                             {"Panel_RightDown", m_pRightDownLayer},
                             {"Panel_RightTop", m_pRightTopLayer},
                             {"ImageView_Gold", pGoldIcon},
                             {"Panel_Btn", m_pBtnFlexible},
                             {"Image_new_", m_pImageNews, 1}}))
        return false;

    // The file has to be loaded before an armature can be created from it.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        armatureFile("Components/", kGoldShimmer).c_str());
    if (CCArmature* pShimmer = BoardWidgets::createLoadedArmature(kGoldShimmer, "TowerMainView")) {
        // An armature without movements has no index 0 to play.
        if (pShimmer->getAnimation()->getMovementCount() > 0) pShimmer->getAnimation()->playWithIndex(0);
        pShimmer->setPosition(ccp(-55, 0));
        pGoldIcon->addNode(pShimmer, 2);
    }

    m_pInterActIcon->setTouchEnabled(true);
    m_pInterActIcon->addTouchEventListener(this, toucheventselector(TowerMainView::onTouchInterAct));
    // The starting rect has no meaning of its own; showEvilMst fits it to the monster's figure.
    m_pTouchCheck = RectTouchCheck::create(CCRect(0, 0, 1, 1));
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    listenForFigureOrBox();
    // The exchange has nothing behind it: greyed, it takes no touch.
    m_pExchangeButton->setBright(false);
    m_pExchangeButton->setTouchEnabled(false);
    showDrawOffer();

    m_pResBar = GameResBar::create(ResBarBoxes().crystal());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pResBar->setPosition(ccp(310, 0));
        pResLayer->addNode(m_pResBar);
    }
    for (Widget* pDot : m_pImageNews) pDot->setVisible(false);

    m_pInterActTip = InterActTimeTip::create(RoleKey::kInteractPoints);
    if (m_pInterActTip) {
        m_pInterActTip->retain();
        m_pInterActTip->setAnchorPoint(ccp(0.5f, 1.0f));
        m_pInterActTip->setVisible(false);
        m_pInterActContainer->addNode(m_pInterActTip);
    }

    m_pSystemBar = GameSystemBar::create();
    if (m_pSystemBar) {
        m_pSystemBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewGoldMonster, false);
        m_pSystemBar->setUIPanelHide(m_pLeftDownLayer);
        m_pSystemBar->setAnchorPoint(ccp(1, 0));
        m_pSystemBar->setPosition(CCPointZero);
        m_pBtnFlexible->addNode(m_pSystemBar);
    }
    return true;
}

// The buttons share one handler that goes by name, so a new button needs an entry here and a
// branch in onUIButton.
void TowerMainView::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btnChallenge", "Button_reward", "Button_MstChip", "Button_exchange", "Button_BackPack",
                                "Button_Team", "Button_Mst", "BtnGold"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(TowerMainView::onUIButton));
}

void TowerMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btnChallenge") {
        m_towerMainCBs.notifyInterface([](ITowerMainCB* pListener) { pListener->openFightListCB(); });
    } else if (strName == "Button_reward") {
        // The same two conditions as in showDrawOffer are tested again on the tap, as the offer
        // may have run out since the button was last drawn.
        if (m_nDrawTime < 1 || Singleton<GoldMstManager>::instance()->getDrawLeftTimes() < 1) return;
        m_nShopCloseTime = m_nDrawTime;
        Singleton<MallShopManager>::instance()->setgoldMstShopCloseTime(m_nShopCloseTime);
        BoardRoutes::open(routes::Shop{routes::Shop::kGoldMonster});
    } else if (strName == "Button_MstChip") {
        GameNotify::postNotification(GuideEvent::TowerMainView_handleOpenChip_MstChipUIButton, nullptr, nullptr);
        m_towerMainCBs.notifyInterface([](ITowerMainCB* pListener) { pListener->openStoneCB(); });
    } else if (strName == "Button_BackPack") {
        BoardRoutes::open(routes::Backpack{});
        Singleton<MainUITipManager>::instance()->changeTipValue(kTipBackpack, false);
    } else if (strName == "Button_Team") {
        Singleton<MapManager>::instance()->reqSendPlayerEnter(true, 0);
        Singleton<MainUITipManager>::instance()->changeTipValue(kTipTeam, false);
    } else if (strName == "Button_Mst") {
        BoardRoutes::open(routes::MstKing{});
    } else if (strName == "BtnGold") {
        Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(kGoldPurchase);
    }
    // "Button_exchange" has nothing behind it yet.
}

// The event goes out even when the layout lacks the widget; its sender is then null.
void TowerMainView::postWithWidget(const char* pszEvent, const char* pszWidget)
{
    Widget* pWidget = findWidget<Widget>(getRootUIWidget(), pszWidget);
    GameNotify::postNotification(pszEvent, pWidget ? pWidget->getVirtualRenderer() : nullptr, nullptr);
}

void TowerMainView::onEnter()
{
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        armatureFile("Monster/", kCollectGold).c_str());
    // The base class goes before the figure and the tick, because startTick asks isRunning and a
    // node counts as running only after its own onEnter.
    CCWidgetBgLayer::onEnter();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, false);
    updateAttribuite();
    // updateAttribuite leaves the gold alone during an interaction, but on entering the label has
    // to be filled either way.
    updateGold();
    m_pTouchCheck->setupCheck();
    int nSeat = 1;
    for (MstSitWidgetBox* pBox : m_vecSitBoxes) {
        // A seat that is not in the map is drawn again from the record it already has.
        auto found = m_mapSitVo.find(nSeat++);
        pBox->setSitVo(found == m_mapSitVo.end() ? pBox->getSitVo() : found->second);
        pBox->setEntered(true);
    }
    // onExit removed the figure, so it is built again from the values of the last answer.
    showEvilMst(m_nEvilMstId, m_nEvilMstHp, m_nEvilMstHpMax, m_lEvilMstLeftTime);
    // showEvilMst starts the tick only for a monster; this line covers a draw countdown running
    // alone. Starting twice leaves one timer, as startTick unschedules first.
    if (m_bTicking) startTick();
    Singleton<LoginManager>::instance()->m_loginEvents.addNotifyInterface(this, false);
    Singleton<MainUITipManager>::instance()->m_tipEvents.addNotifyInterface(this, false);
    updateMainUITips();
    postWithWidget(GuideEvent::TowerMainView_onEnter_MstChipUIButton, "Button_MstChip");
    postWithWidget(GuideEvent::TowerMainView_onEnter_PanelBottum, "Image_GuideMst");
}

void TowerMainView::onExit()
{
    // An arrival cut short gives the lock back: touches must not stay stopped for good.
    endArrival();
    // The tick and the arrival's fade call back into the screen and so hold it; off stage neither runs.
    unschedule(schedule_selector(TowerMainView::updateInteractLeftTime));
    // The arrival's dim layer is caught here while its fade runs. The one behind the reward box
    // runs no action and stays.
    if (m_pDimLayer && m_pDimLayer->numberOfRunningActions() > 0) removeDimLayer();
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(
        armatureFile("Monster/", kCollectGold).c_str());
    CCWidgetBgLayer::onExit();
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    if (LoginManager* pLogin = Singleton<LoginManager>::peekInstance())
        pLogin->m_loginEvents.removeNotifyInterface(this);
    m_pTouchCheck->closeCheck();
    // The panel owned the figure, so both pointers are cleared with it. endArrival, which uses the
    // figure, has already run.
    m_pInterActPanel->removeAllNodes();
    m_pEvilMonster = nullptr;
    m_pEvilMstUnit = nullptr;
    for (MstSitWidgetBox* pBox : m_vecSitBoxes) {
        pBox->stopBubble();
        // Id 0 clears the pick, so no arrow from an old choice is there on return.
        pBox->setSitMonster(0, 0);
    }
    if (MainUITipManager* pTips = Singleton<MainUITipManager>::peekInstance()) pTips->m_tipEvents.removeNotifyInterface(this);
}

void TowerMainView::updateGold()
{
    m_pGoldLabel->setText(std::to_string(roleValue(RoleKey::kGold)));
}

void TowerMainView::updateAutoRecoverAttrs()
{
    const long long llPoints = roleValue(RoleKey::kInteractPoints);
    // A value below zero is shown as 0.
    m_pInterTimeLabel->setText(std::to_string(llPoints < 0 ? 0 : llPoints));
}

void TowerMainView::updateAttribuite()
{
    updateAutoRecoverAttrs();
    // During an interaction the new gold is held back; the label changes when updateGoldRes or
    // backCropGold calls updateGold.
    if (!Singleton<GoldMstManager>::instance()->getIsInterAct()) updateGold();
}

void TowerMainView::updateMainUITips()
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    for (int i = 0; i < kRedDots; ++i) {
        // Tips count from 1 and the array from 0, so tip 2 drives index 1. A tip that is not in
        // the map hides its dot.
        auto found = tips.find(i + 1);
        m_pImageNews[i]->setVisible(found != tips.end() && found->second);
    }
}

void TowerMainView::onTouchInterAct(CCObject*, TouchEventType type)
{
    InterActTimeTip::followTouch(m_pInterActTip, RoleKey::kInteractPoints, m_pInterActContainer, type,
                                 GoldMonsterViewConstants::kTipHideDelay);
}

Widget* TowerMainView::getRedDot(int nTip) const
{
    return nTip >= 1 && nTip <= kRedDots ? m_pImageNews[nTip - 1] : nullptr;
}

// Ids count from 1. The callers here test for null, so an unknown seat costs a log line and
// nothing more.
MstSitWidgetBox* TowerMainView::getSitBox(int nSitId) const
{
    if (nSitId < 1 || nSitId > static_cast<int>(m_vecSitBoxes.size())) {
        CCLog("TowerMainView: seat %d is not one of the %d seats; ignored", nSitId, static_cast<int>(m_vecSitBoxes.size()));
        return nullptr;
    }
    return m_vecSitBoxes[nSitId - 1];
}

void TowerMainView::backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO& info)
{
    m_nEvilMstId = info.monsterId;
    const long long llNow = nowSeconds();
    // Milliseconds become whole seconds: an end at 5999 against a clock of 2 gives 5 - 2 = 3. An
    // end already past gives zero or less.
    int nLeft = static_cast<int>(info.endTime / 1000 - llNow);
    m_lEvilMstLeftTime = nLeft;
    m_nEvilMstHp = info.hp;
    m_nEvilMstHpMax = info.maxHp;
    if (nLeft >= 1) {
        // A lower count than last time means the same monster further on: 3600, then 3500, sets
        // isExist. Once a monster has gone 0 is stored, so the next one with 3600 left is a
        // newcomer, as 0 is not greater than 3600.
        isExist = savedLastLeftTime > nLeft;
    } else {
        nLeft = 0;
        isExist = false;
    }
    savedLastLeftTime = nLeft;
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // An arrival needs the screen on stage to end and give the lock back.
    if (pGold->getOnTimeMst() && !isExist && m_nEvilMstId >= 1 && isRunning())
        playArrival();
    else
        showEvilMst(m_nEvilMstId, m_nEvilMstHp, m_nEvilMstHpMax, m_lEvilMstLeftTime);
    m_nDrawTime = static_cast<int>(info.interactEndTime / 1000 - llNow);
    if (m_nDrawTime >= 1 && info.interactEndTime > 0) startTick();
    // Called at once so that the draw label need not wait for the first tick; this call already
    // takes a second off.
    updateInteractLeftTime(0);
}

// One dim layer exists at a time, so an older one goes first. It is moved left and down by half
// the window, -480 and -320 for 960 by 640, which covers the window when the panel's origin is at
// its centre.
CCLayerColor* TowerMainView::addDimLayer(unsigned char opacity)
{
    removeDimLayer();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_pDimLayer = CCLayerColor::create(ccc4(0, 0, 0, opacity), win.width, win.height);
    m_pDimLayer->setPosition(ccp(-win.width / 2, -win.height / 2));
    m_pLayerPanel->addNode(m_pDimLayer);
    return m_pDimLayer;
}

void TowerMainView::removeDimLayer()
{
    if (!m_pDimLayer) return;
    m_pDimLayer->removeFromParent();
    m_pDimLayer = nullptr;
}

void TowerMainView::removeFingerWave()
{
    if (!m_pFingerWave) return;
    m_pFingerWave->removeFromParent();
    m_pFingerWave = nullptr;
}

void TowerMainView::showSeats(bool bShow)
{
    for (MstSitWidgetBox* pBox : m_vecSitBoxes)
        if (pBox->getRootUIWidget()) pBox->getRootUIWidget()->setVisible(bShow);
}

// The lock and its flag are set together, and endArrival undoes both: after the attack, when there
// is no figure to show, or when the screen leaves the stage. The seats stay hidden as long as the
// lock holds.
void TowerMainView::playArrival()
{
    Singleton<UIController>::instance()->getDisableInteractLock()->lock();
    m_bArrivalLocked = true;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCLayerColor* pDim = addDimLayer(kArrivalDim);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(
        armatureFile("Monster/EnemyComing/", kEnemyComing).c_str());
    m_pEnemyComing = BoardWidgets::createLoadedArmature(kEnemyComing, "TowerMainView");
    if (m_pEnemyComing) {
        if (m_pEnemyComing->getAnimation()->getMovementCount() > 0) m_pEnemyComing->getAnimation()->playWithIndex(0);
        m_pEnemyComing->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(TowerMainView::callDelete));
        m_pEnemyComing->setPosition(ccp(win.width / 2, win.height / 2));
        addChild(m_pEnemyComing, 1);
    }
    // becomeBig starts together with the fade-in of 1.5 seconds, and the fade-out takes 2 more,
    // 3.5 in all. The figure's growth and attack run beside it and do not wait for it.
    pDim->runAction(CCSequence::create(
        CCSpawn::create(CCFadeIn::create(1.5f), CCCallFunc::create(this, callfunc_selector(TowerMainView::becomeBig)),
                        nullptr),
        CCFadeOut::create(2.0f), nullptr));
    showSeats(false);
    Sound::play(kArrivalSound);
    // Clears the request, so the next answer does not play the arrival again.
    Singleton<GoldMstManager>::instance()->setOnTimeMst(false);
}

void TowerMainView::callDelete(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // The pointer test ignores other armatures. The armature is removed before its file data is
    // unloaded.
    if (eType != COMPLETE || pArmature != m_pEnemyComing) return;
    m_pEnemyComing->removeFromParent();
    m_pEnemyComing = nullptr;
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(
        armatureFile("Monster/EnemyComing/", kEnemyComing).c_str());
}

void TowerMainView::becomeBig()
{
    showEvilMst(m_nEvilMstId, m_nEvilMstHp, m_nEvilMstHpMax, m_lEvilMstLeftTime);
    // Without a figure none of the later steps would run, and they are what gives the lock back.
    if (!m_pEvilMonster) {
        endArrival();
        return;
    }
    // Grows from a tenth to full size in one second, and only then attacks.
    m_pEvilMonster->setScale(0.1f);
    m_pEvilMonster->runAction(CCSequence::create(
        CCScaleTo::create(1.0f, 1.0f), CCCallFunc::create(this, callfunc_selector(TowerMainView::callActionAttack)),
        nullptr));
}

void TowerMainView::callActionAttack()
{
    CCArmature* pBody = m_pEvilMstUnit ? m_pEvilMstUnit->getBodyArmature() : nullptr;
    if (!pBody || pBody->getAnimation()->getMovementCount() <= kAttackMovement) {
        // A skin without the attack movement cannot end the arrival by itself.
        CCLog("TowerMainView: the evil monster's skin has no movement %d; its arrival ends at once", kAttackMovement);
        // Goes the same way as a finished attack, so the lock is given back. pBody may be null
        // here, which callActionDefault allows for.
        callActionDefault(pBody, COMPLETE, "");
        return;
    }
    // Takes over the body's movement callback until callActionDefault hands it back through
    // restoreBodyHandlers.
    pBody->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(TowerMainView::callActionDefault));
    pBody->getAnimation()->playWithIndex(kAttackMovement);
}

void TowerMainView::callActionDefault(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // Start and loop events arrive here too; acting on them would unlock the screen in the middle
    // of the attack.
    if (eType != COMPLETE) return;
    postWithWidget(GuideEvent::TowerMainView_callActionDefault_Monster, "doorImg");
    endArrival();
    // The handlers go back before the standing movement starts, so its events no longer come to
    // this method.
    if (HeroUnit* pHero = dynamic_cast<HeroUnit*>(m_pEvilMstUnit)) pHero->restoreBodyHandlers();
    if (pArmature && pArmature->getAnimation()->getMovementCount() > kStandMovement)
        pArmature->getAnimation()->playWithIndex(kStandMovement);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    removeFingerWave();
    m_pFingerWave = FingerWave::create();
    m_pFingerWave->fingerWave();
    // 120 above the middle: y 440 in a window 640 high.
    m_pFingerWave->setPosition(ccp(win.width / 2, win.height / 2 + kFingerRise));
    addChild(m_pFingerWave);
}

// Ends an arrival at any point and does nothing when none is running, so the ways out can all call
// it. Clearing the flag first keeps it to one unlock for one lock.
void TowerMainView::endArrival()
{
    if (!m_bArrivalLocked) return;
    m_bArrivalLocked = false;
    if (UIController* pBoards = Singleton<UIController>::peekInstance()) pBoards->getDisableInteractLock()->unlock();
    showSeats(true);
    // A growth cut short would leave the figure small, so its actions stop and it gets its full
    // size.
    if (m_pEvilMonster) {
        m_pEvilMonster->stopAllActions();
        m_pEvilMonster->setScale(1.0f);
    }
}

void TowerMainView::showEvilMst(int nMonsterId, int nHp, int nHpMax, long long llLeftSeconds)
{
    if (nMonsterId < 1) {
        m_nEvilMstState = kEvilMstNone;
        listenForFigureOrBox();
        return;
    }
    // The panel holds the figure, so the old one is taken out before the pointer to it is
    // replaced.
    m_pInterActPanel->removeAllNodes();
    m_pEvilMonster = EvilMonster::create();
    m_pEvilMonster->setMstModel(nMonsterId);
    m_pEvilMonster->setHpMax(nHpMax);
    m_pEvilMonster->setHp(nHp);
    m_pEvilMstUnit = m_pEvilMonster->getModel();
    m_pEvilMonster->setAnchorPoint(ccp(0.5f, 0.5f));
    // Anchored at its middle and raised by half its height, the figure stands on the panel's
    // origin: one 200 high is put at y 100.
    m_pEvilMonster->setPosition(ccp(0, m_pEvilMonster->getContentSize().height * 0.5f));
    m_pInterActPanel->addNode(m_pEvilMonster);
    // Done once the figure has its place in the panel, as the rect is taken from the node.
    m_pTouchCheck->setRectByNode(m_pEvilMonster);
    m_nEvilMstState = kEvilMstShown;
    listenForFigureOrBox();
    m_lEvilMstCountdown = llLeftSeconds;
    startTick();
}

void TowerMainView::startTick()
{
    // Set off stage as well: this is how onEnter knows that a tick is due.
    m_bTicking = true;
    // A timer retains the screen: it runs only while the screen is on stage, so the window that drops the
    // screen frees it. Off stage the tick waits for onEnter, as a paused timer would.
    unschedule(schedule_selector(TowerMainView::updateInteractLeftTime));
    if (isRunning())
        schedule(schedule_selector(TowerMainView::updateInteractLeftTime),
                 GoldMonsterViewConstants::kTickSeconds);
}

// Unlike the unschedule in onExit, this also clears the flag, so entering again does not resume a
// finished countdown.
void TowerMainView::stopTick()
{
    unschedule(schedule_selector(TowerMainView::updateInteractLeftTime));
    m_bTicking = false;
}

void TowerMainView::updateInteractLeftTime(float)
{
    // The test uses the value before the subtraction. From 3, successive calls see 3, 2 and 1, and
    // the third takes the monster away. While the draw keeps the tick going later calls come this
    // way too, so the figure is tested before it is used.
    if (m_lEvilMstCountdown-- <= 1) {
        if (m_nEvilMstState == kEvilMstShown && m_pEvilMonster) {
            m_pEvilMonster->setMstModel(0);
            m_pEvilMonster->removeFromParentAndCleanup(true);
            m_pEvilMonster = nullptr;
            m_pEvilMstUnit = nullptr;
        }
        m_nEvilMstState = kEvilMstNone;
        listenForFigureOrBox();
    }
    const int nDrawLeft = Singleton<GoldMstManager>::instance()->getDrawLeftTimes();
    if (m_nDrawTime >= 1 && nDrawLeft >= 1) {
        --m_nDrawTime;
        m_pDrawUIWidget->setVisible(true);
        m_pDrawUILabel->setText(getTimeFormate(m_nDrawTime, kCountdownStyle));
    } else {
        m_pDrawUIWidget->setVisible(false);
    }
    // One tick serves both countdowns, so it stops only when the monster's time, the draw's time
    // and the draws left are all used up.
    if (m_lEvilMstCountdown <= 0 && m_nDrawTime <= 0 && nDrawLeft < 1) stopTick();
    showDrawOffer();
}

void TowerMainView::showDrawOffer()
{
    const bool bOffered = m_nDrawTime >= 1 && Singleton<GoldMstManager>::instance()->getDrawLeftTimes() >= 1;
    m_pDrawButton->setBright(bOffered);
    m_pDrawButton->setTouchEnabled(bOffered);
}

void TowerMainView::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    // An open reward box gets the tap wherever it falls, and the monster behind it does not react.
    if (m_pRewardBoard && m_pRewardBoard->getParent()) {
        m_pRewardBoard->onTouchCheck(location);
        return;
    }
    if (!bInside || !m_bTouchEnable || m_nEvilMstState != kEvilMstShown) return;
    removeFingerWave();
    removeDimLayer();
    // The whole 64-bit id: a 32-bit read would name another player.
    const long long llPlayerId = roleValue(RoleKey::kPlayerId);
    m_towerMainCBs.notifyInterface([llPlayerId](ITowerMainCB* pListener) { pListener->openVariation(llPlayerId, 0); });
    GameNotify::postNotification(GuideEvent::TowerMainView_onTouchCheck_Monster, nullptr, nullptr);
}

// The draw left and the time are both set before showDrawOffer, which tests the two. The shop is
// given its seconds left before it opens.
void TowerMainView::pushEventLuckyDraw(const long long& llEndMillis)
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    pGold->setIsInterAct(false);
    pGold->setDrawLeftTimes(1);
    m_nDrawTime = m_nShopCloseTime = static_cast<int>(llEndMillis / 1000 - nowSeconds());
    startTick();
    showDrawOffer();
    Singleton<MallShopManager>::instance()->setgoldMstShopCloseTime(m_nShopCloseTime);
    BoardRoutes::open(routes::Shop{routes::Shop::kGoldMonster});
}

// The pushed value is not used; the whole state is asked for again.
void TowerMainView::pushEvilMstEvent(const int&)
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    pGold->setIsInterAct(false);
    pGold->reqGetMstInteractInfo();
}

void TowerMainView::selectMstSit(int nMonsterId, int nTabType)
{
    for (MstSitWidgetBox* pBox : m_vecSitBoxes) pBox->setSitMonster(nMonsterId, nTabType);
}

// Copies the four fields into the record the seat already shows, so the seat and the map go on
// sharing one object, and setSitVo works out the stage anew. A seat unknown to the screen, the
// module or the map is left alone.
void TowerMainView::updateSitInfo(int nSitId)
{
    MstSitWidgetBox* pBox = getSitBox(nSitId);
    MstSitVo* pModuleVo = Singleton<GoldMstManager>::instance()->getMstSitVo(nSitId);
    auto found = m_mapSitVo.find(nSitId);
    if (!pBox || !pModuleVo || found == m_mapSitVo.end()) return;
    MstSitVo* pSeatVo = found->second;
    pSeatVo->m_nUsedTimes = pModuleVo->m_nUsedTimes;
    pSeatVo->m_llStartTime = pModuleVo->m_llStartTime;
    pSeatVo->m_nMonsterId = pModuleVo->m_nMonsterId;
    pSeatVo->m_nPetFlag = pModuleVo->m_nPetFlag;
    pBox->setSitVo(pSeatVo);
    postWithWidget(GuideEvent::TowerMainView_updateSitInfo_InteractFriendBegin, "Panel_Guide");
}

void TowerMainView::backSiteInfo(int nSitId, long long llStartTime)
{
    MstSitWidgetBox* pBox = getSitBox(nSitId);
    if (!pBox || !pBox->getSitVo()) return;
    pBox->getSitVo()->m_llStartTime = llStartTime;
    // A new start time can change the stage, so the same record goes through setSitVo again.
    pBox->setSitVo(pBox->getSitVo());
    GuideView* pGuide = Singleton<GuideView>::instance();
    pGuide->setSite(nSitId);
    pGuide->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void TowerMainView::pushFriendEvent(GoldMstProtocol::FriendRecommendVO recommend)
{
    Singleton<GoldMstManager>::instance()->setIsInterAct(false);
    if (AddFriendBoard* pBoard = AddFriendBoard::create(recommend))
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void TowerMainView::pushRankRewardEvent(const std::vector<GoldMstProtocol::RewardVO>& rewards)
{
    if (rewards.empty()) {
        CCLog("TowerMainView: a reward push without rewards; no box");
        return;
    }
    // Made on first use and kept for later pushes; the screen's own reference holds it after it
    // closes.
    if (!m_pRewardBoard) {
        m_pRewardBoard = GoldMstRewardBoard::create();
        if (!m_pRewardBoard) return;
        m_pRewardBoard->retain();
    }
    // The flag stands while a box is up and keeps the listener from being added twice.
    if (m_bRewardListening) return;
    m_pRewardBoard->m_rewardBordEvents.addNotifyInterface(this, false);
    m_bRewardListening = true;
    m_pRewardBoard->setRewardVos(rewards);
    m_pRewardBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    addDimLayer(kRewardDim);
    // Turns the touch check on even without a monster, as the box gets its taps through
    // onTouchCheck.
    listenForFigureOrBox();
}

// Undoes what pushRankRewardEvent set up: the listener, its flag and the dim layer. The touch
// check comes last because it reads the flag, and it stays on while a monster is shown.
void TowerMainView::updateGoldRes()
{
    Singleton<GoldMstManager>::instance()->setIsInterAct(false);
    updateGold();
    if (m_bRewardListening) m_pRewardBoard->m_rewardBordEvents.removeNotifyInterface(this);
    m_bRewardListening = false;
    removeDimLayer();
    listenForFigureOrBox();
}

// The monster and the reward box share one check, so a change to either condition must be followed
// by a call here.
void TowerMainView::listenForFigureOrBox()
{
    m_pTouchCheck->setTouchEnable(m_nEvilMstState == kEvilMstShown || m_bRewardListening);
}

void TowerMainView::backCropGold(int nSitId)
{
    MstSitWidgetBox* pBox = getSitBox(nSitId);
    if (!pBox) return;
    if (CCArmature* pGold = BoardWidgets::createLoadedArmature(kCollectGold, "TowerMainView")) {
        pGold->setAnchorPoint(ccp(0.5f, 0.3f));
        if (pGold->getAnimation()->getMovementCount() > 0) pGold->getAnimation()->playWithIndex(0);
        pGold->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(TowerMainView::overCropGold));
        Widget* pArrow = pBox->getPutArrow();
        // The arrow's origin goes through world space into the screen's, because the effect is a
        // child of the screen and not of the seat.
        pGold->setPosition(convertToNodeSpace(pArrow->convertToWorldSpace(CCPointZero)));
        addChild(pGold, 100);
    }
    // Outside the branch, so the label is renewed even when the effect could not be created.
    updateGold();
}

// No pointer to the effect is kept, so its own end event has to remove it.
void TowerMainView::overCropGold(CCArmature* pArmature, MovementEventType eType, const char*)
{
    if (eType == COMPLETE && pArmature) pArmature->removeFromParent();
}

void TowerMainView::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    for (MstSitWidgetBox* pBox : m_vecSitBoxes) {
        // A seat has two switches: this one sets the flag that ccTouchBegan reads, and the next
        // goes to the base class, past the seat's own override.
        pBox->setTouchEnabled(bEnable);
        pBox->CCWidgetLayer::setTouchEnable(bEnable);
    }
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    m_pInterActContainer->setTouchEnabled(bEnable);
    if (bEnable) postWithWidget(GuideEvent::TowerMainView_setTouchEnable_Interact, "Panel_Guide");
}
