/*
 * Builds the home screen from its layout and keeps it in step with the game's services while it is
 * on stage. create and init load the layout, set up the widgets and work out the daily flags; a
 * fault there ends in a null view. onEnter opens the activity board if its rules hold, joins the
 * listeners, fills in the player's details and sends requests; onExit leaves the listeners and
 * stops running actions. updateAttribuite refreshes the details and decides between a level-up
 * board, a wait for a rewards board and the pending new systems.
 */
#include "GameModule/GameMainUI/View/MainUIView.h"

#include <memory>
#include <vector>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/LevelUpBoards.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMainUI/DailyOpenSlots.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleDefaultsKey.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/FingerWave.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UILabelAtlas.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Static, so a view rebuilt with the scene finds both as the last one left them. isOnLine admits
// the VIP rule for opening the activity board; onExit clears it, so the rule serves the first stay
// on the home screen. checkOnce lets the start-up requests go out once.
bool MainUIView::isOnLine = true;
bool MainUIView::checkOnce = true;

namespace {

const char* const kLayoutFile = "MainUI/MainUI.ExportJson";
const char* const kHaloFile = "android/animation/ui/interface_halo/interface_halo.ExportJson";
const char* const kButtonNames[] = {"btnFormation", "btnTask",        "btnFriend",       "btnSkill",
                                    "btnBackpack",  "btnShop",        "btnTouchGold",    "btnArena",
                                    "btnMail",      "btnShortcutMap", "setting",         "chat",
                                    "btn_activity", "btnExchange",    "btnStar",         "btnAchievements",
                                    "ranking",      "BtnLimitActivity", "btnWeekLogin",  "ButtonActivity",
                                    "btnSign",      "btnStore"};
// The activity board opens by the daily rules from 05:00 at UTC+8 on.
const double kActivityHour = 5.0;
const long long kUtc8Seconds = 8 * 3600;
const int kSecondsPerDay = 86400;
const int kActivityTab = 1;
const int kLevelForActivity = 20;
const int kVipForActivity = 5;
const float kRefreshDelay = 0.1f;
// How often a level-up that waits for a rewards board looks again.
const float kLevelUpRetryDelay = 0.2f;
// "btnStore" among the upper buttons.
const int kStoreButton = 7;

}  // namespace

MainUIView::MainUIView()
{
    // Login events are heard for the view's whole life, the other services only between onEnter
    // and onExit.
    Singleton<LoginManager>::instance()->m_loginEvents.addNotifyInterface(this);
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kHaloFile);
}

MainUIView::~MainUIView()
{
    if (LoginManager* pLogin = Singleton<LoginManager>::peekInstance()) pLogin->m_loginEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pBuyBoard);
    CC_SAFE_RELEASE(m_pFingerWave);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(kHaloFile);
}

MainUIView* MainUIView::create()
{
    // A layout fault asserts in debug builds; the half-built view goes with it, and with it the actions
    // its buttons already run, which would keep them alive.
    auto dropView = [](MainUIView* p) {
        p->cleanup();
        delete p;
    };
    // The deleter runs on the early return when init fails. On success autorelease hands the
    // creation reference to the pool, and release() only stops the unique_ptr from deleting the
    // view.
    std::unique_ptr<MainUIView, decltype(dropView)> pView(new MainUIView(), dropView);
    if (!pView->init()) return nullptr;
    pView->autorelease();
    return pView.release();
}

bool MainUIView::init()
{
    for (const char* pszName : kButtonNames) m_buttonNames[pszName] = 1;
    const CCSize world = WinEnv::worldWinSize();
    m_pBgNode = CCNode::create();
    m_pBgNode->setPosition(ccp(world.width / 2, world.height / 2));
    addChild(m_pBgNode);
    if (CCNode* pSceneBg = createSceneBackground("10000/bg.plist", "10000", ".jpg"))
        m_pBgNode->addChild(pSceneBg);

    // Removing the key drops only the cache's reference: nodes still using the texture keep it,
    // and the next load under this key reads the file again.
    CCTextureCache::sharedTextureCache()->removeTextureForKey("android/ui/MainUI/MainUI0.png");
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr) || !getRootUIWidget()) {
        CCLog("MainUIView: layout %s did not load", kLayoutFile);
        return false;
    }
    if (!m_pButtonsBox || !initRolePanel()) return false;
    initFirstOpenFlags();
    m_pFingerWave = FingerWave::create();
    m_pFingerWave->retain();
    m_pMapBtn->addNode(m_pFingerWave);
    m_pFingerWave->setVisible(false);
    return initBoxModelList();
}

bool MainUIView::initRolePanel()
{
    if (!initButtons() || !initPlayerPanel() || !initStrip()) return false;
    checkBtnHideNew();
    setButtonShown(m_pUpBtns[kStoreButton], Singleton<ChargeManager>::instance()->CheckShopDarkOpen());
    checkBtnHideNew();
    return true;
}

void MainUIView::layoutUI()
{
    CCAutoUILayer::layoutUI();
    ::bindWidgets(getRootUIWidget(), {{"box_buttons", m_pButtonsBox}});
}

void MainUIView::initButtonEvents()
{
    registerButtonEvent("btnOnOff", this, uibuttoneventselector(MainUIView::onButtonOnOff));
}

void MainUIView::initFirstOpenFlags()
{
    RoleDataEntry* pHero = ownRole();
    const std::string strPlayerId = pHero->valueForKeyRF(RoleKey::kPlayerId).stringValue("");
    m_bFirstOpenToday = DailyOpenSlots::markOpenToday(strPlayerId, *Singleton<Clock>::instance()->getServerUtcDateNow());

    const int nSignedToday = pHero->getIntAttribute(RoleKey::kSignedToday);
    const int nGroup = pHero->getIntAttribute(RoleKey::kSignInGroup);
    const int nTimes = pHero->getIntAttribute(RoleKey::kSignInCount);
    const int nVip = pHero->getIntAttribute(RoleKey::kVipLevel);
    const int nLevel = pHero->getIntAttribute(RoleKey::kLevel);

    // The sign-in row for the role's group and count says whether VIP doubles the sign-in; without
    // such a row, or without the table, it counts as single.
    bool bDouble = false;
    if (CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(SignInConfig)) {
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pRows, pElement)
        {
            SignInConfigVo* pRow = dynamic_cast<SignInConfigVo*>(pElement->getObject());
            if (pRow && pRow->getGroup() == nGroup && pRow->getTimes() == nTimes) bDouble = pRow->getVipDouble();
        }
    }
    m_bLevel20 = nLevel >= kLevelForActivity;
    // With a doubling row, nSignedToday 1 is below 2 and a sign-in is left; with a plain row 1 is
    // not below 1 and none is. Under VIP 5 both flags keep their earlier values, whatever the row
    // says.
    if (nVip >= kVipForActivity) {
        m_bVip5 = true;
        m_bSignInLeft = nSignedToday < (bDouble ? 2 : 1);
    }
}

void MainUIView::openActivityBoard()
{
    BoardRoutes::open(routes::Activity{kActivityTab});
}

void MainUIView::onEnter()
{
    const long long llDeviceSeconds = static_cast<long long>(CCTime::now());
    // Hour of the day at UTC+8. At 21:00 UTC the day has 75600 s; plus 28800 makes 104400, the
    // remainder by 86400 is 18000, and 18000 / 3600 = 5.0 just passes kActivityHour. One minute
    // earlier gives about 4.98 and the board stays shut.
    const double fHour = ((llDeviceSeconds + kUtc8Seconds) % kSecondsPerDay) / 3600.0;
    if (fHour >= kActivityHour) {
        // Because of the else, the board opens at most once per entry, even when both rules hold.
        // Clearing isOnLine uses up the VIP rule, so the next entry goes by the first-open flag.
        if (m_bLevel20 && m_bVip5 && m_bSignInLeft && isOnLine) {
            openActivityBoard();
            isOnLine = false;
        } else if (m_bFirstOpenToday && m_bLevel20) {
            openActivityBoard();
        }
    }
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(MainUIView::addPetListHandler), MAINUI_ADD_PET, nullptr);
    // Joined before the requests below are sent, so that their replies find the view listening.
    joinListeners();

    // A cocos2d layer registers for touches in its own onEnter if the flag is set by then, so this
    // comes before the base call.
    setTouchEnabled(true);
    CCAutoUILayer::onEnter();
    setPlayerDetails();
    addTouchDelegate();
    logShown();

    // Sent on the first entry of the process; the static flag keeps a rebuilt view from asking
    // again.
    if (checkOnce) {
        MailManager* pMail = Singleton<MailManager>::instance();
        pMail->reqMailSize(0);
        pMail->reqMailListByTypeId(1);
        checkOnce = false;
        Singleton<LuckDrawManager>::instance()->checkLuckDrawNeedHandle();
        Singleton<AchievementManager>::instance()->reqSendGetPetAchievements();
        Singleton<FriendManager>::instance()->reqSendApplyList();
        Singleton<EquipManager>::instance()->checkForge();
    }
    onEnterReqTaskModule();
    onRemindNewMsg();
    backGoodsUpdate();
    updateMainUITips();
    // Runs updateAttribuite a moment after entry, which is also where a level gained elsewhere is
    // noticed. onExit stops the action if the view leaves sooner.
    runAction(CCSequence::create(CCDelayTime::create(kRefreshDelay),
                                 CCCallFunc::create(this, callfunc_selector(MainUIView::delayTimeCallback)), nullptr));

    const long long llRoleId = ownRole()->getLongAttribute(RoleKey::kPlayerId);
    // The flag defaults to true, so an untouched role gets no guide here. playGuider stores false
    // under the role's own key, and while it stays false each entry starts the guide in the system
    // bar.
    if (!CCUserDefault::sharedUserDefault()->getBoolForKey(makeRoleDefaultsKey(llRoleId, kOpenFightKeySuffix).c_str(),
                                                           true))
        m_pSystemBar->beginGuider();
    if (Singleton<GameGuider>::instance()->getReStartState() == 1) {
        GameNotify::postNotification(GuideEvent::MainUIView_newSystemUIActionOver_LuckyUIButton,
                                     m_pBtnLuckyDraw->getVirtualRenderer(), nullptr);
        m_pSystemBar->assistGuider();
    }
    Singleton<MainUITipManager>::instance()->checkSystemTipState();
}

// Runs after the details are filled in: fight value and figure names are read from the labels, so
// the line gives what is displayed, while name, level and VIP come from the role data.
void MainUIView::logShown()
{
    RoleDataEntry* pHero = ownRole();
    std::string strFigures;
    for (GameUnitWithStar* pFigure : m_figures) {
        if (!strFigures.empty()) strFigures += ", ";
        strFigures += pFigure->getNameLabel()->getString();
    }
    CCLog("MainUIView: %s, level %d, VIP %d, fight value %s; figures: %s",
          pHero->valueForKeyRF(RoleKey::kRoleName).stringValue("").c_str(), pHero->getIntAttribute(RoleKey::kLevel),
          pHero->getIntAttribute(RoleKey::kVipLevel), m_pFightValue->getStringValue(), strFigures.c_str());
}

void MainUIView::onEnterReqTaskModule()
{
    TaskManager* pTask = Singleton<TaskManager>::instance();
    if (!pTask->getFirstReqStartRunning()) return;
    pTask->reqAllTaskUnitVo(kTaskDaily);
    pTask->reqAchieveTaskClient();
    // Loop tasks are asked for only once their system is open; the daily and achievement requests
    // do not depend on it.
    if (ConditionRule::isSystemOpenById(SystemId::kLoopTask)) {
        pTask->reqLoopTaskClient();
        pTask->reqSendGetLoopTaskInfo();
    }
    pTask->checkTaskNeedHandle();
    pTask->checkLevelNeedHandle();
}

void MainUIView::onExit()
{
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, MAINUI_ADD_PET);
    leaveListeners();
    clearFigures();
    isOnLine = false;
    // Actions belong to the node they run on, so stopAllActions on the view does not reach those
    // of its widgets. The casts give the braced list one element type, which the range-for needs.
    for (Widget* pWidget : {static_cast<Widget*>(m_pBtnMonster), m_pOnlyText, static_cast<Widget*>(m_pBtnActivity),
                            static_cast<Widget*>(m_pBtnLuckyDraw)}) {
        if (pWidget) pWidget->stopAllActions();
    }
    // This also drops a waiting level-up retry. The stored level is still the old one then, so the
    // delayed refresh of the next onEnter finds the level-up again.
    stopAllActions();
    setTouchEnabled(false);
    CCAutoUILayer::onExit();
}

// Each entry needs its counterpart in leaveListeners, or a manager would go on calling a view that
// is gone. LoginManager is in both for m_levelUpEvents; its m_loginEvents belong to the
// constructor and destructor.
void MainUIView::joinListeners()
{
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
    Singleton<ChatManager>::instance()->m_shownLineEvents.addNotifyInterface(this);
    Singleton<NoticeManager>::instance()->m_noticeEvents.addNotifyInterface(this);
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this);
    Singleton<FriendManager>::instance()->m_friendUIEvents.addNotifyInterface(this);
    Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(this);
    Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this);
    Singleton<MainUITipManager>::instance()->m_tipEvents.addNotifyInterface(this);
    Singleton<BackpackManager>::instance()->m_backServeEvents.addNotifyInterface(this);
    Singleton<LoginManager>::instance()->m_levelUpEvents.addNotifyInterface(this);
    LevelUpBoards::listenNewSystems(this);
    Singleton<MailManager>::instance()->m_mailUIEvents.addNotifyInterface(this);
    Singleton<LuckDrawManager>::instance()->m_luckDrawEvents.addNotifyInterface(this);
    Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
    Singleton<AchievementManager>::instance()->m_achievementEvents.addNotifyInterface(this);
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this);
}

void MainUIView::leaveListeners()
{
    // The services may have gone first at the end of the process.
    if (auto* p = Singleton<RoleManager>::peekInstance()) p->m_attributeEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<ChatManager>::peekInstance()) p->m_shownLineEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<NoticeManager>::peekInstance()) p->m_noticeEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<GoldMstManager>::peekInstance()) p->m_goldMstEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<FriendManager>::peekInstance()) p->m_friendUIEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<MapManager>::peekInstance()) p->m_mapEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<TaskManager>::peekInstance()) p->m_taskListeners.removeNotifyInterface(this);
    if (auto* p = Singleton<MainUITipManager>::peekInstance()) p->m_tipEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<BackpackManager>::peekInstance()) p->m_backServeEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<LoginManager>::peekInstance()) p->m_levelUpEvents.removeNotifyInterface(this);
    LevelUpBoards::stopNewSystems(this);
    if (auto* p = Singleton<MailManager>::peekInstance()) p->m_mailUIEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<LuckDrawManager>::peekInstance()) p->m_luckDrawEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<FormationManager>::peekInstance()) p->m_formationEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<AchievementManager>::peekInstance()) p->m_achievementEvents.removeNotifyInterface(this);
    if (auto* p = Singleton<PetEnlistManager>::peekInstance()) p->m_attributeEvents.removeNotifyInterface(this);
}

void MainUIView::delayTimeCallback()
{
    updateAttribuite();
}

void MainUIView::addPetListHandler(CCObject*)
{
    addTouchDelegate();
}

void MainUIView::updateAttribuite()
{
    const bool bDarkShop = Singleton<ChargeManager>::instance()->CheckShopDarkOpen();
    setButtonShown(m_pUpBtns[kStoreButton], bDarkShop);
    setPlayerDetails();
    checkBtnHideNew();

    LoginManager* pLogin = Singleton<LoginManager>::instance();
    const int nLevel = ownRole()->getIntAttribute(RoleKey::kLevel);
    // The login manager holds the last level already announced. With 19 stored and level 21 now,
    // one board covers both steps, 21 is stored, and the next call finds 21 < 21 false.
    if (pLogin->getFirstLoginLevel() < nLevel) {
        // The level-up board never covers a rewards board: it waits until that board has gone.
        if (rewardsBoardShown()) {
            if (!m_bLevelUpWaiting) CCLog("MainUIView: level %d waits for the rewards board to close", nLevel);
            m_bLevelUpWaiting = true;
            // Each look that still finds the board books the next one, 0.2 s later.
            // m_bLevelUpWaiting only keeps the log to one line per wait.
            runAction(CCSequence::create(CCDelayTime::create(kLevelUpRetryDelay),
                                         CCCallFunc::create(this, callfunc_selector(MainUIView::delayTimeCallback)),
                                         nullptr));
            return;
        }
        m_bLevelUpWaiting = false;
        // Stored before the calls below, so that an update arriving while they run does not
        // announce the same level twice.
        pLogin->setFirstLoginLevel(nLevel);
        checkNewSystem();
        LevelUpBoards::showLevelUp();
        m_bAfterLevelUpDue = m_pendingSystems.empty();
        // Returning here keeps this pass from also showing new systems over the level-up board; a
        // later call can take them up once it has closed.
        return;
    }
    if (!LevelUpBoards::levelUpOpen() && Singleton<MainUIPanel>::instanceInit()->getIsMainUI() && !m_pendingSystems.empty())
        showNewSystem();
}

bool MainUIView::rewardsBoardShown()
{
    // Shown, or pushed and still loading or waiting for its frame.
    UIController* pController = Singleton<UIController>::instance();
    if (dynamic_cast<GainRewarAct*>(pController->getDelayUIBoard())) return true;
    // The braced list copies both vectors, so the loop works on a snapshot of them.
    for (const std::vector<UIBoard*>& boards : {pController->getShownBoards(), pController->getWaitingBoards()})
        for (UIBoard* pBoard : boards)
            if (dynamic_cast<GainRewarAct*>(pBoard)) return true;
    return false;
}

void MainUIView::refreshMainUIView()
{
    Singleton<MainUITipManager>::instance()->checkSystemTipState();
    addTouchDelegate();
    // With new systems pending the button states are left alone here; in the main scene the panel
    // calls showNewSystem soon after this refresh.
    if (m_pendingSystems.empty()) checkBtnHideNew();
    postTouchEnableEvents();
}

void MainUIView::playGuider()
{
    const long long llRoleId = ownRole()->getLongAttribute(RoleKey::kPlayerId);
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    pDefaults->setBoolForKey(makeRoleDefaultsKey(llRoleId, kOpenFightKeySuffix).c_str(), false);
    // Flushed at once, so the guide comes back on the next entry even if the app is closed before
    // then.
    pDefaults->flush();
    m_pSystemBar->beginGuider();
}

void MainUIView::backListMstKing()
{
    BoardRoutes::open(routes::MstKing{routes::MstKing::kAlone});
}

// The home screen changes nothing on this notice or the next.
void MainUIView::showGoldMst(bool) {}

void MainUIView::backTackTip() {}
