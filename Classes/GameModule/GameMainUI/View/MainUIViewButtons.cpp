// The home screen's buttons: binding, the dispatch by name, the unlock rules that show and pack them,
// new systems, touch switching with the guide's events, red dots and the monster badge.

#include <array>
#include <functional>
#include <iterator>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/LevelUpBoards.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameRanking/RankManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/TeamBoard.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/FingerWave.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GameSystemBar.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameMainUI/View/MainUIViewShared.h"

namespace {

// Indexed by a condition row's order minus 1.
const char* const kLimitButtonNames[MainUIView::kLimitButtons] = {
    "btnSkill", "btnLuckyDraw", "btnArena", "btnFriend", "btnArena", "btnSynthesis", "btnForge"};
// Position orders 101 to 108, in that order.
const char* const kUpperButtonNames[MainUIView::kUpperButtons] = {
    "btnAchievements", "ranking",        "BtnLimitActivity", "btnLuckyDraw",
    "btnWeekLogin",    "ButtonActivity", "btnSign",          "btnStore"};
// Index of btnStore in kUpperButtonNames, which is position order 108; it has to move with the
// table.
const int kStoreIndex = 7;
// Order 2 selects pLimitBtns[1], btnLuckyDraw, whose picture is a separate widget and has to be
// hidden along with it.
const int kLotteryOrder = 2;
const int kFirstUpperOrder = 101;
const int kLastUpperOrder = 108;
const int kFriendOrder = 109;
// checkNewSystem skips the condition rows whose position order lies above this.
const int kBarOrderLimit = 99;
const int kHiddenSystem = 8;
// Which condition row opens which button of the home screen.
const std::pair<int, const char*> kGatedButtons[] = {{4, "btnAchievements"}, {13, "btnFriend"},
                                                    {22, "btnWeekLogin"},   {23, "ButtonActivity"},
                                                    {36, "btnStore"},       {42, "btnLuckyDraw"},
                                                    {45, "BtnLimitActivity"}, {47, "ranking"}};
// The row in kGatedButtons for btnLuckyDraw; its text label is a widget of its own and follows the
// same rule.
const int kLotteryCondition = 42;
const float kPressedScale = 1.1f;
const float kLuckyLabelBelow = 20.0f;

// A null widget is allowed and means the event belongs to no particular button.
void post(const char* pszEvent, Widget* pWidget)
{
    GameNotify::postNotification(pszEvent, MainUIViewShared::rendererOf(pWidget), nullptr);
}

// Changes the flag in the manager and not the dot widget; updateMainUITips is what copies the
// flags to the dots.
void setTip(int nId, bool bOn)
{
    Singleton<MainUITipManager>::instance()->changeTipValue(nId, bOn);
}

// A home button's opening of a board by its route.
template <class Route>
std::function<bool()> homeRoute(Route route)
{
    // The route is captured by value because the button table is static and outlives the temporary
    // route it was built from.
    return [route]() { return BoardRoutes::open(route); };
}

}  // namespace

// Binds the buttons by name and returns false if a required one is missing. Some widgets are
// reachable through several members: btnLuckyDraw is pLimitBtns[1], m_pUpBtns[3] and
// m_pBtnLuckyDraw, and btnArena fills both pLimitBtns[2] and pLimitBtns[4], so a change through
// one member shows in the others.
bool MainUIView::initButtons()
{
    Widget* pRoot = getRootUIWidget();
    const bool bComplete = bindWidgets(pRoot, {{kLimitButtonNames, pLimitBtns},
                                               {kUpperButtonNames, m_pUpBtns},
                                               {"ImageRed_", m_pImageNews, 1},
                                               {"btnFormation", m_pTeam},
                                               {"btnShortcutMap", m_pMapBtn},
                                               {"Panel_flexible", m_pFlexible},
                                               {"btnWeekLogin", m_pBtnWeekLogin},
                                               {"Image_23", m_pVipImage},
                                               {"Image_new_7", m_pImgMsgNotice},
                                               {"btnLuckyDraw", m_pBtnLuckyDraw},
                                               {"btnActivity", m_pBtnActivity},
                                               {"onlyBtnMonster", m_pBtnMonster},
                                               {"label_LuckyDraw", m_pLabelLuckyDraw},
                                               {"Image_21_activity", m_pImageActivity},
                                               {"Image_21", m_pImageLucky}});
    // The layout positions become the fixed places that checkBtnHideNew packs the row into, so
    // they are read before any packing moves a button. A failed binding is only reported further
    // down, hence the null test.
    for (int i = 0; i < kUpperButtons; ++i) {
        if (m_pUpBtns[i]) m_upBtnPlaces[i] = m_pUpBtns[i]->getPosition();
    }
    ::bindWidgets(pRoot, {{"onlyText", m_pOnlyText}, {"btnExchange", m_pBtnExchange}});
    // The two widgets bound just above are optional: their result is not part of this test. From
    // here on the required members are used without null checks.
    if (!bComplete) return false;
    m_monsterBtnPlace = m_pBtnMonster->getPosition();

    m_pSystemBar = GameSystemBar::create();
    m_pSystemBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewMain, true);
    m_pFlexible->addNode(m_pSystemBar);

    m_pBtnActivity->addTouchEventListener(this, toucheventselector(MainUIView::activityCallback));
    m_pBtnLuckyDraw->addTouchEventListener(this, toucheventselector(MainUIView::luckDrawCallback));
    // The label takes touches itself, so a tap on the text runs the same callback as a tap on the
    // button.
    m_pLabelLuckyDraw->setTouchEnabled(true);
    m_pLabelLuckyDraw->addTouchEventListener(this, toucheventselector(MainUIView::luckDrawCallback));
    m_pVipImage->setTouchEnabled(true);
    m_pVipImage->addTouchEventListener(this, toucheventselector(MainUIView::vipLableCallBack));
    m_pBtnActivity->runAction(ActionFactory::createShake());
    m_pBtnLuckyDraw->runAction(ActionFactory::createShake());
    // Index 6 is btnSign. It has no row in kGatedButtons, so checkBtnHideNew neither shows it nor
    // gives it a place while it is hidden.
    setButtonShown(m_pUpBtns[6], false);
    // The on/off switch flips a flag nothing reads: hidden, so no one presses a switch that changes nothing.
    if (Widget* pOnOff = bindWidget<Widget>(pRoot, "btnOnOff")) setButtonShown(pOnOff, false);
    // Stays hidden until onRemindNewMsg finds a new message.
    m_pImgMsgNotice->setVisible(false);
    return true;
}

// Switches sight and touch together. The visible flag is also what checkBtnHideNew reads to decide
// which upper buttons get a place.
void MainUIView::setButtonShown(Widget* pButton, bool bShown)
{
    pButton->setVisible(bShown);
    pButton->setTouchEnabled(bShown);
}

void MainUIView::onButtonOnOff(Button*)
{
    m_bButtonsOn = !m_bButtonsOn;
}

// What a home button does, in this order: posts its guide events (on its own renderer, or on none), runs
// the home screen's own step, opens a board by its route, clears a dot.
struct MainUIView::HomeButton
{
    const char* pszButton;
    // Unused entries are null and are skipped when the events are posted.
    std::array<const char*, 2> guideEvents;
    bool bEventsOnButton;
    // Null when the button needs no step of its own.
    void (MainUIView::*step)();
    // Empty when the button opens nothing by itself, for example because its board waits for a
    // server answer.
    std::function<bool()> openRoute;
    // A tip id to switch off after the tap; a negative value leaves the dots alone.
    int nTipOff;
};

// Looks the name up in a static table built on the first call. The returned pointer stays valid
// for the rest of the process and the caller does not own it.
const MainUIView::HomeButton* MainUIView::homeButtonOf(const std::string& strName)
{
    using namespace GuideEvent;
    const int kNoTip = -1;
    const int kHomeEntrance = 1;
    static const HomeButton kButtons[] = {
        {"btnFormation", {MainUIView_onUIButton_TeamUIButton}, true, &MainUIView::askTeamEntry, nullptr, kNoTip},
        {"btnTask", {}, false, &MainUIView::askStoryTasks, nullptr, kNoTip},
        {"btnFriend", {}, false, nullptr, homeRoute(routes::Friends{routes::Friends::kAlone}), kNoTip},
        {"btnSkill", {MainUIView_onUIButton_MstKingBegin}, true, nullptr,
         homeRoute(routes::MstKing{routes::MstKing::kAlone}), kNoTip},
        {"btnBackpack", {}, false, nullptr, homeRoute(routes::Backpack{routes::Backpack::kHomeScreen}),
         kNoTip},
        {"btnSynthesis", {MainUIView_onUIButton_SynthesisUIButton}, false, nullptr,
         homeRoute(routes::Synthesis{}), MainUITipManager::kTipForge},
        {"btnForge", {}, false, nullptr, homeRoute(routes::Forge{}), kNoTip},
        {"btnArena", {MainUIView_onUIButton_GoldMonstBegin, MainUIView_onUIButton_ArenaBegin}, false, nullptr,
         homeRoute(routes::Battlespace{}), kNoTip},
        {"onlyBtnMonster", {}, false, nullptr,
         homeRoute(routes::MonsterList{kHomeEntrance, routes::MonsterList::kAloneFromHome}), kNoTip},
        {"btnShortcutMap", {}, false, &MainUIView::enterWorldMap, nullptr, kNoTip},
        {"btn_msg", {}, false, &MainUIView::askOwnMessages, homeRoute(routes::OwnMessages{}), kNoTip},
        {"btnStar", {}, false, nullptr, homeRoute(routes::Shop{routes::Shop::kStars}), kNoTip},
        {"btnCharge", {}, false, nullptr,
         homeRoute(routes::Charge{routes::Charge::kAlone, routes::Charge::kRechargePage}), kNoTip},
        // The badge's button beside its level picture: it opens what the picture opens.
        {"btnVIP", {}, false, nullptr, homeRoute(routes::Charge{}), kNoTip},
        {"btnMail", {}, false, nullptr, homeRoute(routes::Mail{}), kNoTip},
        {"chat", {}, false, nullptr, homeRoute(routes::Chat{}), kNoTip},
        {"btnStore", {}, false, nullptr, homeRoute(routes::Shop{routes::Shop::kMystic}), kNoTip},
        {"ranking", {}, false, &MainUIView::askRankingFriends, homeRoute(routes::Ranking{}), kNoTip},
        {"BtnLimitActivity", {}, false, nullptr,
         homeRoute(routes::LimitActivity{routes::LimitActivity::kAlone}), kNoTip},
        {"ButtonActivity", {}, false, nullptr, homeRoute(routes::Activity{}), kNoTip},
        {"btnSign", {}, false, nullptr, homeRoute(routes::Activity{}), kNoTip},
        {"btnAchievements", {}, false, nullptr, homeRoute(routes::Achievements{}), kNoTip},
        {"btnWeekLogin", {}, false, nullptr, homeRoute(routes::WeekLogin{}), kNoTip},
        {"setting", {}, false, nullptr, homeRoute(routes::Settings{}), kNoTip},
        // Its own touch callback acts.
        {"btnActivity", {}, false, nullptr, nullptr, kNoTip},
    };
    // The match is exact, including case: "BtnLimitActivity" and "ButtonActivity" begin with a
    // capital in the layout names as well.
    for (const HomeButton& button : kButtons)
        if (strName == button.pszButton) return &button;
    return nullptr;
}

// Runs the table row of the pressed button. For btnSynthesis it posts the guide event with no
// widget, finds no step, opens the Synthesis route and then clears kTipForge.
void MainUIView::onUIButton(Button* pButton)
{
    // The view's own flag is tested here because checkBtnHideNew can switch touch on for single
    // buttons regardless of it.
    if (!m_bTouchEnable || !pButton) return;
    Sound::playClick();
    const std::string strName = pButton->getName();
    const HomeButton* pRow = homeButtonOf(strName);
    if (!pRow) {
        // A home button without an action stays quiet; anything else goes to the registered buttons,
        // which log the ones nobody handles.
        if (!m_buttonNames.count(strName)) CCAutoUILayer::onUIButton(pButton);
        return;
    }
    for (const char* pszEvent : pRow->guideEvents)
        if (pszEvent) post(pszEvent, pRow->bEventsOnButton ? pButton : nullptr);
    // The step comes before the route, so requests and settings such as setRankEnter are made
    // before the board that goes with them opens.
    if (pRow->step) (this->*pRow->step)();
    if (pRow->openRoute) pRow->openRoute();
    if (pRow->nTipOff >= 0) setTip(pRow->nTipOff, false);
}

// Sends the request and opens nothing: TeamBoard appears from onPlayerEnter when that is called
// with a true flag.
void MainUIView::askTeamEntry()
{
    Singleton<MapManager>::instance()->reqSendPlayerEnter(true, 0);
}

// The story board is not opened here but in backAllTask, once a non-empty story list arrives.
void MainUIView::askStoryTasks()
{
    TaskManager* pTask = Singleton<TaskManager>::instance();
    pTask->reqSendGetAppointTaskUnitVOs(kTaskWeekLogin, 3, {2});
    pTask->reqAllTaskUnitVo(kTaskStory);
}

void MainUIView::enterWorldMap()
{
    Singleton<MapManager>::instance()->reqSendPlayerEnter(false, 0);
    Singleton<LoginManager>::instance()->setCreateRoleLogin(false);
    // Leaving for the map ends the pointing finger; the wave must already exist when this step
    // runs.
    m_pFingerWave->stopFingerWave();
    m_pFingerWave->setVisible(false);
    // These two events are posted from the step and not listed in the table row, because the row's
    // events go out before the step. Here they follow the request and the hiding of the finger.
    post(GuideEvent::MainUIView_onUIButton_MapButton, m_pMapBtn);
    post(GuideEvent::MainUIView_onUIButton_MapUIButton, m_pMapBtn);
}

void MainUIView::askOwnMessages()
{
    Singleton<FriendManager>::instance()->reqGetPlayerLeaveMsgsVo(0);
}

void MainUIView::askRankingFriends()
{
    Singleton<FriendManager>::instance()->reqSendFriendList();
    Singleton<RankManager>::instance()->setRankEnter(0);
}

// The flag chooses between the two destinations: true shows the team board and ignores the
// position, false opens the map with that position id.
void MainUIView::onPlayerEnter(long long llPositionId, bool bFlag)
{
    if (bFlag) {
        TeamBoard::show();
        return;
    }
    BoardRoutes::open(routes::MapAfterEnter{llPositionId});
}

// The picture is a separate widget from the button, so its pressed look is set by hand; both ways
// a touch can finish, ended and cancelled, must restore the scale to 1.
void MainUIView::activityCallback(CCObject*, TouchEventType eType)
{
    switch (eType) {
    case TOUCH_EVENT_BEGAN:
    case TOUCH_EVENT_MOVED: m_pImageActivity->setScale(kPressedScale); break;
    case TOUCH_EVENT_CANCELED: m_pImageActivity->setScale(1.0f); break;
    case TOUCH_EVENT_ENDED:
        m_pImageActivity->setScale(1.0f);
        post(GuideEvent::MainUIView_onUIButton_ActivityUIButton, m_pBtnActivity);
        Singleton<TaskManager>::instance()->reqAllTaskUnitVo(kTaskDaily);
        // Marks that this button asked for the daily list, so backActivityTask opens the board for
        // it and not for a list requested elsewhere.
        m_bDailyTaskDue = true;
        break;
    }
}

void MainUIView::backActivityTask()
{
    if (m_bDailyTaskDue) {
        BoardRoutes::open(routes::DailyTasks{routes::DailyTasks::kAlone});
        setTip(MainUITipManager::kTipDailyTask, false);
    }
    // One tap opens the board once: a second answer finds the flag down and opens nothing.
    m_bDailyTaskDue = false;
}

// Serves both the button and its label, and scales the picture for either. The Lottery board opens
// later, from backGetLotteryInfo.
void MainUIView::luckDrawCallback(CCObject*, TouchEventType eType)
{
    switch (eType) {
    case TOUCH_EVENT_BEGAN:
    case TOUCH_EVENT_MOVED: m_pImageLucky->setScale(kPressedScale); break;
    case TOUCH_EVENT_CANCELED: m_pImageLucky->setScale(1.0f); break;
    case TOUCH_EVENT_ENDED: {
        Sound::playClick();
        m_pImageLucky->setScale(1.0f);
        post(GuideEvent::MainUIView_onUIButton_LuckyUIButton, m_pBtnLuckyDraw);
        LuckDrawManager* pLuck = Singleton<LuckDrawManager>::instance();
        pLuck->setEnterLotteryType(0);
        pLuck->reqSendGetLotteryInfo();
        break;
    }
    }
}

void MainUIView::backGetLotteryInfo()
{
    BoardRoutes::open(routes::Lottery{});
}

void MainUIView::onButtonRole(CCObject*, TouchEventType eType)
{
    // Acts on release only, so a touch that is cancelled opens nothing.
    if (eType != TOUCH_EVENT_ENDED) return;
    Sound::playClick();
    BoardRoutes::open(routes::Charge{});
}

// Opens the same route as onButtonRole, without the click sound.
void MainUIView::vipLableCallBack(CCObject*, TouchEventType eType)
{
    if (eType != TOUCH_EVENT_ENDED) return;
    BoardRoutes::open(routes::Charge{});
}

void MainUIView::backAllTask(std::vector<TaskConfig*> tasks, GameTaskType kind)
{
    // Posted before the filter below, so the guide hears of an answer of another kind or an empty
    // one too.
    post(GuideEvent::MainUIView_backAllTask_TaskUIButton, nullptr);
    // An empty story list opens no board and leaves the story dot as it was.
    if (kind != kTaskStory || tasks.empty()) return;
    BoardRoutes::open(routes::StoryTasks{});
    setTip(MainUITipManager::kTipStoryTask, false);
}

// Recomputes the buttons from the role's level: first visibility by condition row, then the two
// special cases, then the packing, which depends on the visibility being final. It can be called
// repeatedly, because the places come from m_upBtnPlaces and not from where the buttons stand now.
void MainUIView::checkBtnHideNew()
{
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    Widget* pRoot = getRootUIWidget();
    // Without the table the level rules are skipped and the buttons keep their visibility; the
    // later steps still run.
    if (CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ConditionConfig)) {
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pRows, pElement)
        {
            ConditionVo* pRow = dynamic_cast<ConditionVo*>(pElement->getObject());
            if (!pRow) continue;
            const int nMinLevel = Utils::converToInt(pRow->getLevel());
            for (const auto& gated : kGatedButtons) {
                if (gated.first != pRow->getId()) continue;
                Widget* pButton = findWidget<Widget>(pRoot, gated.second);
                if (!pButton) continue;
                // The level itself counts as reached: a row with level 20 opens its button at role
                // level 20, not 21.
                const bool bOpen = nMinLevel <= nLevel;
                setButtonShown(pButton, bOpen);
                if (gated.first == kLotteryCondition) m_pLabelLuckyDraw->setVisible(bOpen);
            }
        }
    }
    // Comes after the loop and replaces what row 22 decided for the same button: it stands as long
    // as a week-login task is incomplete.
    setButtonShown(m_pBtnWeekLogin, !Singleton<TaskManager>::instance()->checkAllWeekLoginTaskComplete());
    // Once the home screen's own friends button is open, the system panel's would show the same entry twice.
    Widget* pFriend = findWidget<Widget>(pRoot, "btnFriend");
    Widget* pContact =
        m_pSystemBar ? findWidget<Widget>(m_pSystemBar->getSysPanel(), "btn_contact") : nullptr;
    // Reads the visibility the loop has just set, so it has to follow it. When either widget is
    // absent, nothing changes.
    if (pFriend && pContact) setButtonShown(pContact, !pFriend->isVisible());

    int nPlace = 0;
    for (Widget* pButton : m_pUpBtns) {
        // Visible buttons move up into the free places in table order. If btnAchievements and
        // ranking are hidden, BtnLimitActivity takes place 0 and the next visible button place 1.
        if (pButton->isVisible()) pButton->setPosition(m_upBtnPlaces[nPlace++]);
    }
    // The label hangs 20 below the button, so it is placed after the packing: a button at y 500
    // puts it at y 480.
    const CCPoint lucky = m_pBtnLuckyDraw->getPosition();
    m_pLabelLuckyDraw->setPosition(ccp(lucky.x, lucky.y - kLuckyLabelBelow));
}

// Collects the systems that open at this level and hides their level-limited buttons ahead of the
// announcement. Ids skipped by the loop still stay in m_pendingSystems and are announced with the
// others.
void MainUIView::checkNewSystem()
{
    LevelUpBoards::newSystems(m_pendingSystems);
    for (int nId : m_pendingSystems) {
        if (nId == kHiddenSystem) continue;
        ConditionVo* pRow = findGameRecord<ConditionVo>(ConditionConfig, nId);
        if (!pRow || pRow->getPosOrder() > kBarOrderLimit) continue;
        // Orders count from 1 and the array from 0: order 6 hides pLimitBtns[5], btnSynthesis. The
        // range test below keeps an order of 0 or 8 from indexing outside the array.
        const int nOrder = pRow->getOrder();
        // Only orders 1 to 7 name a level-limited button.
        if (nOrder < 1 || nOrder > kLimitButtons) {
            CCLog("MainUIView: ConditionConfig id = %d: order %d names no level-limited button", nId, nOrder);
            continue;
        }
        setButtonShown(pLimitBtns[nOrder - 1], false);
        if (nOrder == kLotteryOrder) m_pImageLucky->setVisible(false);
    }
}

void MainUIView::showNewSystem()
{
    if (m_pendingSystems.empty()) return;
    LevelUpBoards::showNewSystems(m_pendingSystems);
    // Copied before the clear. Once the pending list is empty, a repeated call does nothing and
    // setTouchEnable refreshes the system bar again.
    m_announcedSystems = m_pendingSystems;
    m_pendingSystems.clear();
}

void MainUIView::upgredeActionOver()
{
    // Off the main screen the systems stay pending, so a later call can still announce them.
    if (Singleton<MainUIPanel>::instanceInit()->getIsMainUI() && !m_pendingSystems.empty()) showNewSystem();
}

// Brings the buttons of the announced systems to their places before systemGuider runs, so the
// guide starts on the finished layout.
void MainUIView::newSystemUIActionOver()
{
    m_pSystemBar->hideButton();
    checkBtnHideNew();
    m_announcedSystems.clear();
    m_pSystemBar->systemGuider();
}

CCPoint MainUIView::getPointByPosOrder(int nPosOrder)
{
    // Packing can move the upper buttons, so it runs first and the returned point matches where
    // the button now stands.
    checkBtnHideNew();
    Widget* pButton = nullptr;
    // Order 101 is index 0, so 104 gives m_pUpBtns[3], btnLuckyDraw. An order that names no button
    // yields the zero point, which callers cannot tell from a real position at the origin.
    if (nPosOrder >= kFirstUpperOrder && nPosOrder <= kLastUpperOrder)
        pButton = m_pUpBtns[nPosOrder - kFirstUpperOrder];
    else if (nPosOrder == kFriendOrder)
        pButton = findWidget<Widget>(getRootUIWidget(), "btnFriend");
    // Orders below 101 sit on the system bar; orders above 109 name no button.
    return pButton ? pButton->convertToWorldSpace(CCPointZero) : CCPointZero;
}

CCPoint MainUIView::getSysPointByPosOrder(int nPosOrder)
{
    return m_pSystemBar->getBtnPos(nPosOrder);
}

// Switches the whole screen, called by the frame panel. The order matters: figures first, then the
// bars, then button visibility and packing, and last the guide events and the touch state of the
// single buttons.
void MainUIView::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    // The figures may be rebuilt here, so markFigures follows to mark the ones that now stand.
    addTouchDelegate();
    markFigures();
    TaskManager* pTask = Singleton<TaskManager>::instance();
    if (bEnable && pTask->checkReqTimeOutofdate()) {
        pTask->reqSendPostSevenLoginTask();
        pTask->reReqLoopTaskClientOutOfDate();
    }
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    // The home screen's system bar (the map shortcut with its stage) hears touches on its own: under a
    // board above the home screen it is neither shown nor pressed.
    m_pSystemBar->setTouchEnable(bEnable);
    m_pSystemBar->setVisible(bEnable);
    CCWidgetLayer::setTouchEnable(bEnable);
    // While systems wait for their announcement the bar is left as it is; newSystemUIActionOver
    // makes the same two calls afterwards.
    if (m_pendingSystems.empty()) {
        m_pSystemBar->hideButton();
        checkBtnHideNew();
    }
    // For btnStore this is only a starting state: if the table has row 36, checkBtnHideNew below
    // decides its visibility by level.
    if (bEnable)
        setButtonShown(m_pUpBtns[kStoreIndex], true);
    else
        m_pUpBtns[kStoreIndex]->setTouchEnabled(false);
    // Runs again even when it ran above, because the store button's visibility may have changed
    // and the row must be packed anew.
    checkBtnHideNew();
    if (bEnable) {
        postTouchEnableEvents();
        m_pSystemBar->assistGuider();
    }
    // These follow checkBtnHideNew on purpose: it switches touch on for an open btnLuckyDraw,
    // which would undo a disable made earlier.
    m_pBtnActivity->setTouchEnabled(bEnable);
    m_pBtnLuckyDraw->setTouchEnabled(bEnable);
    m_pLabelLuckyDraw->setTouchEnabled(bEnable);
    if (m_pHeadImage) m_pHeadImage->setTouchEnabled(bEnable);
}

void MainUIView::postTouchEnableEvents()
{
    Widget* pTask = findWidget<Widget>(getRootUIWidget(), "btnTask");
    CCAssert(pTask, "pWidget");
    // Each event carries the button the guide may point at; index 0 is btnSkill and index 5,
    // further down, is btnSynthesis.
    post(GuideEvent::MainUIView_setTouchEnable_MstKingBegin, pLimitBtns[0]);
    post(GuideEvent::MainUIView_setTouchEnable_TeamUIButton, m_pTeam);
    post(GuideEvent::MainUIView_setTouchEnable_TaskUIButton, pTask);
    post(GuideEvent::MainUIView_setTouchEnable_ActivityUIButton, m_pBtnActivity);
    post(GuideEvent::MainUIView_setTouchEnable_SynthesisUIButton, pLimitBtns[5]);
    post(GuideEvent::MainUIView_setTouchEnable_MapUIButton, m_pMapBtn);
}

// Runs once for each time m_bAfterLevelUpDue is raised, and lowers it at the end.
void MainUIView::onActiveRefresh()
{
    if (!m_bAfterLevelUpDue) return;
    // Index 2 is btnArena, which serves both this event and the next, as its row in the button
    // table does.
    post(GuideEvent::MainUIView_newSystemUIActionOver_GoldMonstBegin, pLimitBtns[2]);
    post(GuideEvent::MainUIView_newSystemUIActionOver_ArenaBegin, pLimitBtns[2]);
    post(GuideEvent::MainUIView_newSystemUIActionOver_LuckyUIButton, m_pBtnLuckyDraw);
    m_bAfterLevelUpDue = false;
}

void MainUIView::updateMainUITips()
{
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    for (const auto& tip : tips) {
        for (Widget* pDot : m_pImageNews) {
            // A dot belongs to the tip whose id equals its widget tag. Tips without a dot are
            // ignored, and a dot without a tip in the map keeps its state.
            if (pDot->getTag() == tip.first) pDot->setVisible(tip.second);
        }
    }
}

void MainUIView::backGoodsUpdate()
{
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instanceInit();
    pPanel->setBackPackCount(pPanel->getBackPackCount() + 1);
    // The first goods update only raises the count from 0 to 1 and lights nothing; from the second
    // on, new goods light the dot. The count lives in MainUIPanel and not in this view.
    if (pPanel->getBackPackCount() >= 2 && Singleton<BackpackManager>::instance()->getIsHasNew())
        setTip(MainUITipManager::kTipBackpack, true);
    Singleton<EquipManager>::instance()->checkForge();
    Singleton<PetEnlistManager>::instance()->checkPetNeedHandle();
}

void MainUIView::onShowNew(int nCount)
{
    // Only lights the dot; a count of 0 does not clear it.
    if (nCount >= 1) setTip(MainUITipManager::kTipMail, true);
}

void MainUIView::onRemindNewMsg()
{
    m_pImgMsgNotice->setVisible(Singleton<FriendManager>::instance()->getHasNewMsg());
}

void MainUIView::onUpdatePetAchievementsList()
{
    AchievementManager* pAchievement = Singleton<AchievementManager>::instance();
    bool bNew = pAchievement->checkNewReward();
    // The second check is made only when the first finds nothing; the dot goes out when both come
    // back false.
    if (!bNew) bNew = pAchievement->checkNewConbination();
    setTip(MainUITipManager::kTipAchievement, bNew);
}

void MainUIView::backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters)
{
    // The badge is created on the first list and reused for later ones, so it is added to the
    // button once.
    if (!m_pMonsterBadge) {
        m_pMonsterBadge = EvilMonsterBadge::create();
        const CCSize button = m_pBtnMonster->getSize();
        // Near the right edge, a little below the middle: a button of 80 by 60 puts it at (75,
        // 20).
        m_pMonsterBadge->setPosition(ccp(button.width - 5, button.height / 2 - 10));
        m_pBtnMonster->addNode(m_pMonsterBadge);
    }
    m_nLiveMonsters = m_pMonsterBadge->showLiveCount(monsters);
    // An empty count withdraws the manager's flag; a positive count does not raise it here.
    if (m_nLiveMonsters == 0) Singleton<GoldMstManager>::instance()->setHasEvilMonster(false);
}
