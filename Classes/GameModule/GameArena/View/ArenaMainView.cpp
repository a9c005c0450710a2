/*
 * Shows the arena's main page with the player's rank, rewards and remaining fights, and a row of
 * opponents to challenge. init binds the layout and makes the kept boards; onEnter starts
 * listening and fills the page, and onExit stops listening. Buttons either open a board or send a
 * request, whose answer returns through a handler such as backSendGetFightLog. A challenge takes
 * two steps that share m_pFormatAlterTipBoard: fightPlayer stores the target there and asks
 * whether it can be fought, then backCheckFightableWithPlayer opens the board. The opponents are
 * rebuilt as a whole whenever the list, the formation or a position changes.
 */
#include "GameModule/GameArena/View/ArenaMainView.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "GameModule/GameArena/View/ArenaMedalBoard.h"
#include "GameModule/GameArena/View/ArenaSloganBoard.h"
#include "GameModule/GameArena/View/DefenseFormatView.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Arena/ArenaMain.ExportJson";
}  // namespace GAME_UNITY_ID

// Sets both the spacing of the figures and how many fit: a layer 700 wide has room for 4.
const float kColumnWidth = 150.0f;
const float kPairRise = 15.0f;
const float kTipHideDelay = 0.5f;
// Serves as the hero attribute shown in the prestige label and as the key of the tip on the
// prestige icon, so both speak of the same value.
const int kHonourKey = 2011;

// A board made per the engine's pattern; null (and freed) when its layout is damaged.
template <class Board>
Board* makeBoard()
{
    Board* pBoard = new Board();
    return createDeletedOnFailure(pBoard, pBoard->init());
}

// Adds a reference of the view's own, so the board survives between openings; the destructor gives
// it back. A board that failed to load stays null, and the handlers try again at the next press.
template <class Board>
Board* keepBoard()
{
    Board* pBoard = makeBoard<Board>();
    CC_SAFE_RETAIN(pBoard);
    return pBoard;
}

const char* text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

long long ownPlayerId()
{
    return Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kPlayerId);
}

}  // namespace

ArenaMainView::~ArenaMainView()
{
    // Must come before m_pRecordView is released, since listen still has to unregister from its
    // container.
    listen(false);
    // The figures are still children of the layer here, so their bare pointers in m_vecPlayers are
    // valid.
    leavePlayers();
    CC_SAFE_RELEASE(m_pSloganBoard);
    CC_SAFE_RELEASE(m_pMedalBoard);
    CC_SAFE_RELEASE(m_pPrestigeTip);
    CC_SAFE_RELEASE(m_pSelectedPlayer);
    CC_SAFE_RELEASE(m_pRecordView);
    CC_SAFE_RELEASE(m_pDefenseFormatView);
    // The alert board is shared and may outlive this view. Its delegate is cleared only if it is
    // still this view, so another screen's delegate is left alone.
    if (AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance())
        if (pAlert->getDelegate() == this) pAlert->setDelegate(nullptr);
}

bool ArenaMainView::init()
{
    if (!CCNode::init()) return false;
    // Gives 0 to nBound - 1, and 0 for a bound of zero or less, which keeps the modulo from
    // dividing by zero.
    m_random = [](int nBound) { return nBound > 0 ? std::rand() % nBound : 0; };
    m_pBgNode = CCNode::create();
    // A missing background is tolerated and the page opens without it. The picture is anchored at
    // its bottom centre, so it stands on the lower edge of the visible area.
    if (CCNode* pBg = createSceneBackground("arena/ArenaMain.plist", "Arena", ".png")) {
        pBg->setAnchorPoint(ccp(0.5f, 0));
        pBg->setPosition(ccp(WinEnv::worldWinSize().width / 2, CCDirector::sharedDirector()->getVisibleOrigin().y));
        m_pBgNode->addChild(pBg);
    }
    // The order of -1 draws the background behind the widgets.
    addChild(m_pBgNode, -1);
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ArenaMainView::initButtonEvents))) return false;
    Widget* pRoot = getRootUIWidget();
    // Checked only: the content and corner panels are the layout's own.
    Widget* pContent = nullptr;
    Widget* pRightTop = nullptr;
    Widget* pLeftTop = nullptr;
    Widget* pPrestigeIcon = nullptr;
    Widget* pResBox = nullptr;
    // A missing widget fails the whole init, which is why the rest of the view uses these pointers
    // without checking them.
    if (!bindWidgets(pRoot, {{"ChallegenLabel", m_pFightTimeLabel},
                             {"Panel_PlayerLayer", m_pPalyersLayerWidget},
                             {"Label_ResPrestige", m_pPrestigeLabel},
                             {"Panel_Vigour", m_pPrestigeContainer},
                             {"Panel_LeftDown", m_pLeftDownLayer},
                             {"Panel_RightDown", m_pRightDownLayer},
                             {"Panel_Content", pContent},
                             {"Panel_RightTop", pRightTop},
                             {"Panel_LeftTop", pLeftTop},
                             {"AtlasLabel_Record", m_AtlasLabel_Record},
                             {"Power_Record", m_AtlasLabel_Power},
                             {"Label_crystal_Reward", m_Label_Reward},
                             {"Label_honor_Reward", m_Label_Two_Reward},
                             {"Panel_Flexible", m_pFlexiblePanel},
                             {"ImageView_636", pPrestigeIcon},
                             {"box_arena_res", pResBox}}))
        return false;
    pPrestigeIcon->setTouchEnabled(true);
    pPrestigeIcon->addTouchEventListener(this, toucheventselector(ArenaMainView::onTouchPrestige));
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setAnchorPoint(ccp(0, 0));
    pResBox->addNode(m_pResBar);
    m_pSystemBar = GameSystemBar::create();
    if (m_pSystemBar) {
        m_pSystemBar->setViewTypeAndBtnSwitch(GameSystemBar::kViewArena, false);
        // The two lower panels are handed to the system bar as the ones it hides; they must be
        // bound by now.
        m_pSystemBar->setUIPanelHide(m_pLeftDownLayer);
        m_pSystemBar->setUIPanelHide(m_pRightDownLayer);
        m_pSystemBar->setAnchorPoint(ccp(1, 0));
        m_pSystemBar->setPosition(ccp(0, 0));
        m_pFlexiblePanel->addNode(m_pSystemBar);
    }
    // These views are not added as children, so the extra reference is what keeps them alive until
    // they are pushed.
    m_pDefenseFormatView = DefenseFormatView::create();
    CC_SAFE_RETAIN(m_pDefenseFormatView);
    // May be null; the challenge and revenge handlers check it before use.
    m_pFormatAlterTipBoard = makeEnemyFormationTip();
    m_pRecordView = ArenaRecordView::create();
    CC_SAFE_RETAIN(m_pRecordView);
    m_pSloganBoard = keepBoard<ArenaSloganBoard>();
    return true;
}

// Each name here needs its branch in onUIButton, which tells the buttons apart by these same
// strings.
void ArenaMainView::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"metalBtn", "Button_Slogan", "Button_Exchange", "BtnReflash", "BtnAddChangeTimes",
                                "Button_Defend", "Button_Record", "Button_Billboard"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ArenaMainView::onUIButton));
}

// Fills the page anew at each entry, so changes missed while the view was not listening show up
// now. setMainPage has to run before playersTouch, because it creates the figures whose touch is
// switched on.
void ArenaMainView::onEnter()
{
    CCWidgetLayer::onEnter();
    listen(true);
    setMainPage();
    playersTouch(true);
    updateAttribuite();
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(ArenaMainView::updatePlayerBubble), this, kBubbleSeconds, false);
    const std::pair<const char*, const char*> hooks[] = {
        {"Button_Exchange", GuideEvent::ArenaMainView_onEnter_ShopUIButton},
        {"Button_Defend", GuideEvent::ArenaMainView_onEnter_DefendButton}};
    // Tells the guide where the two buttons are by posting their renderers. A button missing from
    // the layout is posted as null rather than skipped.
    for (const auto& hook : hooks) {
        Widget* pButton = findWidget<Widget>(getRootUIWidget(), hook.first);
        GameNotify::postNotification(hook.second, pButton ? pButton->getVirtualRenderer() : nullptr, nullptr);
    }
}

void ArenaMainView::onExit()
{
    // Undoes onEnter: listeners, touch and the bubble timer all stop before the base class leaves
    // the stage.
    listen(false);
    playersTouch(false);
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(ArenaMainView::updatePlayerBubble), this);
    CCWidgetLayer::onExit();
}

void ArenaMainView::listen(bool bListen)
{
    // Makes repeated calls harmless: onExit and the destructor both pass false, and only the first
    // one unregisters. Each source added below must also be removed in the second half.
    if (bListen == m_bListening) return;
    m_bListening = bListen;
    if (bListen) {
        Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(this, true);
        Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this, true);
        if (m_pRecordView) m_pRecordView->m_recordContainer.addNotifyInterface(this, true);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
        return;
    }
    // The view may outlive the modules at exit.
    if (ArenaManager* pArena = Singleton<ArenaManager>::peekInstance()) pArena->getArenaNotify().removeNotifyInterface(this);
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance())
        pFormations->m_formationEvents.removeNotifyInterface(this);
    if (m_pRecordView) m_pRecordView->m_recordContainer.removeNotifyInterface(this);
}

// The figures and the resource bar are switched along with the layer itself. The selected figure's
// own button is switched separately, through the reference kept in m_pSelectedPlayer.
void ArenaMainView::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
    playersTouch(bEnable);
    if (m_pSelectedPlayer) m_pSelectedPlayer->setBtnTouchEnable(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
}

void ArenaMainView::playersTouch(bool bEnable)
{
    for (ArenaPlayer* pPlayer : m_vecPlayers) pPlayer->setTouchEnabled(bEnable);
}

void ArenaMainView::setMainPage()
{
    setPlayerList();
    backBuyFightTime();
}

// m_vecPlayers holds bare pointers and only the layer owns the figures, so this has to run before
// they are removed from it. The vector is not cleared here; setPlayerList does that.
void ArenaMainView::leavePlayers()
{
    for (ArenaPlayer* pPlayer : m_vecPlayers) pPlayer->m_selectContainer.removeNotifyInterface(this);
    playersTouch(false);
}

// Rebuilds all figures from the manager's current list instead of updating them in place. The
// order matters: unregister from the old figures, remove them, then clear the pointers.
void ArenaMainView::setPlayerList()
{
    leavePlayers();
    m_pPalyersLayerWidget->removeAllNodes();
    m_vecPlayers.clear();
    ArenaManager* pArena = Singleton<ArenaManager>::instance();
    const int nRank = pArena->getRank();
    m_AtlasLabel_Record->setStringValue(std::to_string(nRank));
    m_AtlasLabel_Power->setStringValue(std::to_string(Singleton<FormationManager>::instance()->calcTotalFightCapacity()));
    m_Label_Reward->setText(std::to_string(pArena->getRewardNumByRank(nRank)));
    m_Label_Two_Reward->setText(Utils::converFloatToString(static_cast<float>(pArena->getRewardNumTwoByRank(nRank))));
    // Works on a copy, so the sorting and trimming below leave the manager's own list as it was.
    std::vector<ArenaProtocol::ArenaPlayerVO> players = pArena->getArenaPlayer();
    // The highest rank number comes first and the best placed last, so the last figure made is the
    // one selected by default.
    std::sort(players.begin(), players.end(),
              [](const ArenaProtocol::ArenaPlayerVO& a, const ArenaProtocol::ArenaPlayerVO& b) { return a.rank > b.rank; });
    // One figure a column: a reply may list any number, the layer has room for a few. The best placed,
    // last in this order, stay.
    const std::size_t nRoom =
        static_cast<std::size_t>(std::max(1.0f, m_pPalyersLayerWidget->getSize().width / kColumnWidth));
    if (players.size() > nRoom) {
        CCLog("ArenaMainView: %zu opponents listed, %zu shown: the layer has room for no more", players.size(), nRoom);
        // The front of the list goes, which is the worst placed: with ranks 90, 70, 50, 30, 10 and
        // room for 4, rank 90 is dropped.
        players.erase(players.begin(), players.end() - static_cast<std::ptrdiff_t>(nRoom));
    }
    const int nCount = static_cast<int>(players.size());
    for (int i = 0; i < nCount; ++i) {
        ArenaPlayer* pPlayer = ArenaPlayer::create();
        // A figure that cannot be made leaves its column empty; the others keep their places,
        // since positions follow i and not the vector's size.
        if (!pPlayer) continue;
        m_vecPlayers.push_back(pPlayer);
        pPlayer->m_selectContainer.addNotifyInterface(this, true);
        pPlayer->setPlayerVo(players[i]);
        // Both ends fill inwards, each pair a little higher: the best placed stands in the middle.
        const int nColumn = i % 2 == 1 ? (i - 1) / 2 : nCount - 1 - i / 2;
        pPlayer->setPosition(ccp(nColumn * kColumnWidth, (i / 2) * kPairRise));
        m_pPalyersLayerWidget->addNode(pPlayer);
        pPlayer->setSelected(false);
        // Only the last figure goes on from here: it becomes the selected one, and its challenge
        // button is announced to the guide.
        if (i != nCount - 1) continue;
        pPlayer->setPlayerState(kArenaPlayerSelected);
        pPlayer->setSelected(true);
        Widget* pChallenge = findWidget<Widget>(pPlayer->getRootUIWidget(), "Box_Button_Challenge");
        GameNotify::postNotification(GuideEvent::ArenaMainView_setPlayerList_PlayerUIButton,
                                     pChallenge ? pChallenge->getVirtualRenderer() : nullptr, nullptr);
    }
    // Counted after the default selection, so that figure is left out. updatePlayerBubble uses the
    // number to set its odds.
    m_nIdlePlayerCount = static_cast<int>(std::count_if(m_vecPlayers.begin(), m_vecPlayers.end(), [](ArenaPlayer* p) {
        return p->getPlayerState() == kArenaPlayerIdle;
    }));
}

// Each tick clears the bubbles of the idle figures and then lets at most one of them speak. The
// selected figure is not touched.
void ArenaMainView::updatePlayerBubble(float)
{
    std::vector<ArenaPlayer*> idle;
    for (ArenaPlayer* pPlayer : m_vecPlayers) {
        if (pPlayer->getPlayerState() != kArenaPlayerIdle) continue;
        pPlayer->removeBubble();
        idle.push_back(pPlayer);
    }
    if (idle.empty()) return;
    // More idle figures make a bubble likelier. The roll is 0.0 to 0.9 in steps of a tenth: with 2
    // idle the threshold is 0.6 and seven rolls in ten pass, and from 5 idle on every roll does.
    const float fThreshold = static_cast<float>(m_nIdlePlayerCount * 0.1 + 0.4);
    const float fRoll = static_cast<float>(m_random(10) * 0.1);
    if (fRoll <= fThreshold) idle[m_random(static_cast<int>(idle.size()))]->showBubble();
}

void ArenaMainView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    Sound::playClick();
    // Holding the name as a std::string makes the comparisons below go by text and not by pointer.
    const std::string strName = pButton->getName();
    if (strName == "Button_Slogan")
        triggerSloganHandler();
    else if (strName == "metalBtn")
        backMedalRewardAble(0);
    else if (strName == "BtnAddChangeTimes")
        triggerAddHandler();
    else if (strName == "BtnReflash")
        triggerReflashHandler();
    else if (strName == "Button_Defend")
        triggerDefendHandler();
    else if (strName == "Button_Exchange")
        triggerExchangeHandler();
    else if (strName == "Button_Record")
        triggerRecordHandler();
    else if (strName == "Button_Billboard")
        triggerBillboardHandler();
}

void ArenaMainView::triggerSloganHandler()
{
    if (!m_pSloganBoard) m_pSloganBoard = keepBoard<ArenaSloganBoard>();
    if (m_pSloganBoard)
        m_pSloganBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
}

// The argument has no effect; the button passes 0. The board is made at the first press and kept,
// and its rewards are switched off before each opening.
void ArenaMainView::backMedalRewardAble(const signed char&)
{
    if (!m_pMedalBoard) m_pMedalBoard = keepBoard<ArenaMedalBoard>();
    if (!m_pMedalBoard) return;
    m_pMedalBoard->setRewardAble(false);
    m_pMedalBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// Ends in one of three ways: the purchase board while the VIP allowance lasts, a tip when it is
// used up at the top VIP level, or otherwise an alert that offers to go and charge. With 3
// allowed, 2 bought opens the board and 3 bought moves on to the other two.
void ArenaMainView::triggerAddHandler()
{
    const int nVip = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kVipLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pVip) {
        CCLog("ArenaMainView: no VipConfig row for VIP level %d; no fight can be bought", nVip);
        return;
    }
    if (Singleton<ArenaManager>::instance()->getBuyFightTime() < pVip->getBuyArenaFightAdd()) {
        if (BuyFightTimesBoard* pBoard = makeBoard<BuyFightTimesBoard>())
            pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
        return;
    }
    if (nVip >= Singleton<ChargeManager>::instance()->getMaxVipLevel()) {
        Singleton<TipsManager>::instance()->showTipsByContentAndColor(text("22_vipMaxBuyCountTips"), gRedColor);
        return;
    }
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    // The shared alert reports back to onAlert through this pointer, which is cleared there or, if
    // no answer came, in the destructor.
    pAlert->setDelegate(this);
    pAlert->setBtnCancelTitle(text("23_goChargeNotReady"));
    pAlert->setBtnOKTitle(text("23_goChargeReady"));
    pAlert->setContentText(text("23_buyCountUseoutContent"));
}

void ArenaMainView::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Cleared whichever button was pressed, so a later use of the shared alert by another screen
    // does not answer here.
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk) BoardRoutes::open(routes::Charge{routes::Charge::kOver});
}

void ArenaMainView::triggerReflashHandler()
{
    if (ReflashPlayerBoard* pBoard = makeBoard<ReflashPlayerBoard>())
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
}

void ArenaMainView::triggerDefendHandler()
{
    GameNotify::postNotification(GuideEvent::ArenaMainView_triggerDefendHandler_DefendButton, nullptr, nullptr);
    // The player's id is 64-bit; the board opens when the formation module has the reply.
    Singleton<FormationManager>::instance()->reqSendGuardFormation(ownPlayerId());
}

void ArenaMainView::triggerExchangeHandler()
{
    GameNotify::postNotification(GuideEvent::ArenaMainView_triggerExchangeHandler_ShopUIButton, nullptr, nullptr);
    BoardRoutes::open(routes::ShopExchange{3, 3});
}

void ArenaMainView::triggerRecordHandler()
{
    // Nothing opens yet; backSendGetFightLog fills the record view and pushes it when the logs
    // arrive.
    Singleton<ArenaManager>::instance()->reqSendGetFightLog();
}

void ArenaMainView::triggerBillboardHandler()
{
    Singleton<RankManager>::instance()->setRankEnter(1);
    BoardRoutes::open(routes::Ranking{});
}

void ArenaMainView::backRemoveFightCd()
{
    for (ArenaPlayer* pPlayer : m_vecPlayers) pPlayer->backRemoveFightCd();
}

void ArenaMainView::backChangePlayer()
{
    setPlayerList();
    // The rebuilt figures are new objects, so touch is switched on for them again.
    playersTouch(true);
}

void ArenaMainView::backBuyFightTime()
{
    ArenaManager* pArena = Singleton<ArenaManager>::instance();
    // Shows what is left, not what was used: a total of 7 with 5 counted shows 2.
    m_pFightTimeLabel->setText(std::to_string(pArena->getFightNumTotal() - pArena->getFightNum()));
}

// Goes through all figures so that the earlier choice falls back to idle while the new one is
// marked.
void ArenaMainView::selectPlayer(long long llPlayerId)
{
    Sound::playClick();
    for (ArenaPlayer* pPlayer : m_vecPlayers) {
        const bool bChosen = pPlayer->getPlayerVo().playerId == llPlayerId;
        pPlayer->setSelected(bChosen);
        pPlayer->setPlayerState(bChosen ? kArenaPlayerSelected : kArenaPlayerIdle);
        if (!bChosen) continue;
        // Retained before the old one is released, so choosing the same figure twice cannot free
        // it in between. The reference also keeps the pointer valid after the list is rebuilt.
        pPlayer->retain();
        CC_SAFE_RELEASE(m_pSelectedPlayer);
        m_pSelectedPlayer = pPlayer;
    }
}

void ArenaMainView::fightPlayer(long long llPlayerId, int nRank)
{
    Sound::playClick();
    if (!m_pFormatAlterTipBoard) return;
    // The target and rank wait in the board while the server is asked, because the reply carries
    // only a code. A second challenge before the reply overwrites them.
    m_pFormatAlterTipBoard->setTargetId(llPlayerId);
    m_pFormatAlterTipBoard->setRank(nRank);
    Singleton<ArenaManager>::instance()->reqSendCheckFightableWithPlayer(llPlayerId);
}

void ArenaMainView::backCheckFightableWithPlayer(const int& nCode)
{
    // Any code other than 0 is a refusal: the player sees a tip and the board stays closed.
    if (nCode != 0) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(text("7_playerFight"), ccc3(169, 255, 0));
        return;
    }
    if (!m_pFormatAlterTipBoard) return;
    m_pFormatAlterTipBoard->setFormatType(kFormatAlterArena);
    m_pFormatAlterTipBoard->open();
}

// Opens the board directly, without the check that fightPlayer asks for. The rank passed in is
// ignored and 0 is set, which also replaces a rank left by an earlier challenge.
void ArenaMainView::IRevenge(long long llPlayerId, int)
{
    if (!m_pFormatAlterTipBoard) return;
    m_pFormatAlterTipBoard->setTargetId(llPlayerId);
    m_pFormatAlterTipBoard->setRank(0);
    m_pFormatAlterTipBoard->setFormatType(kFormatAlterArena);
    m_pFormatAlterTipBoard->open();
}

void ArenaMainView::backSendGetFightLog(const std::vector<ArenaProtocol::ArenaFightLogVO>& logs)
{
    if (!m_pRecordView) return;
    // The logs are set before the push, so the view opens with the new data.
    m_pRecordView->setArenaFightData(logs);
    m_pRecordView->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// The reply serves only as the signal to open the editor; the formation it carries is not passed
// on from here.
void ArenaMainView::onSelfDefenseFormat(const FormationProtocol::FormationInfoVO&)
{
    if (m_pDefenseFormatView)
        m_pDefenseFormatView->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void ArenaMainView::onUpdateFormationMainView()
{
    // The whole list is rebuilt because the fight capacity label is written there too.
    setPlayerList();
}

void ArenaMainView::onUpdatePositionView()
{
    setPlayerList();
}

void ArenaMainView::updateAttribuite()
{
    // Read as a long attribute, so large amounts are not cut to int.
    m_pPrestigeLabel->setText(std::to_string(Singleton<RoleManager>::instance()->getHero()->getLongAttribute(kHonourKey)));
}

void ArenaMainView::onTouchPrestige(CCObject*, TouchEventType type)
{
    // Every touch phase is passed on, leaving followTouch to decide what to do with the tip. The
    // tip is held in m_pPrestigeTip, which the destructor releases.
    InterActTimeTip::followTouch(m_pPrestigeTip, kHonourKey, m_pPrestigeContainer, type, kTipHideDelay);
}
