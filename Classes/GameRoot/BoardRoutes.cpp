// The routes between the features' boards, and the boards of the main scene.

#include "CoreUI/BoardRoutes.h"

#include <algorithm>
#include <type_traits>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/View/AchievementSystem.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/BackPackPanel.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBattelspace/View/Battlespace.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "GameModule/GameLogin/View/VIPUpgradeLevel.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameMstKing/View/MstKingUnLockBoard.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GamePotential/View/Potential.h"
#include "GameModule/GameRanking/View/RankingListPanel.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTask/View/Task.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameScene/IGameScene.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "SharedModule/RecordLookup.h"

namespace {

// The general case, chosen when T has no initSingleton() that can be called from here. The unnamed
// second parameter is there so that the specialisation below can drop out without a compile error.
template <class T, class = void>
struct HasInitSingleton : std::false_type
{
};

// Matches only if the call compiles and returns void, because decltype must give the same void
// that HasInitSingleton<T> fills in for the second parameter. An initSingleton() that returns
// something else, or that is private or protected, leaves the value false.
template <class T>
struct HasInitSingleton<T, decltype(std::declval<T&>().initSingleton())> : std::true_type
{
};

// The board's singleton, with its singleton set-up run when this call made it.
template <class T>
UIBoard* boardOf()
{
    // The branch not taken is not instantiated, so a class without initSingleton() can be used
    // here even if instanceInit() would not compile for it.
    if constexpr (HasInitSingleton<T>::value)
        return Singleton<T>::instanceInit();
    else
        return Singleton<T>::instance();
}

// Names for the two flags of addBoard, so that the list of boards at the end reads as words; the
// opposite is written !kLoad or !kUnload.
const bool kLoad = true;
const bool kUnload = true;

// The story board with its loaded lines, running the route's closing callback when it closes.
void pushStory(DramaBoard* pDrama, const std::function<void()>& onClosed, bool bHideBelow, bool bShowLoading)
{
    // The dialogue has to be chosen on the board before this call: the begin-play and replay
    // routes call a showDialogue method first, and pushStageStory runs its due check first.
    pDrama->pushUIBoard(onClosed, bHideBelow, bShowLoading, Push::kLoadNextFrame);
}

// The stage's story of that moment, when one is due, with the screen below hidden.
bool pushStageStory(const std::function<void()>& onClosed, bool (DramaBoard::*due)())
{
    DramaBoard* pDrama = Singleton<DramaBoard>::instance();
    // due points to one of DramaBoard's checks, so both stage stories share this code. On false
    // nothing is pushed and onClosed is not run, so a caller that waits for the callback has to
    // carry on by itself.
    if (!(pDrama->*due)()) return false;
    pushStory(pDrama, onClosed, Push::kHideBelow, Push::kNoLoadingTip);
    return true;
}

// The board over the screen that opens it, with the loading tip, loaded in the next frame.
template <class Board>
Board* openedOver()
{
    // This is the same singleton that a route may have prepared just before, so a tab or enter
    // type set on it is in place when it is pushed.
    Board* pBoard = Singleton<Board>::instanceInit();
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    return pBoard;
}

// The same with the screen below hidden.
template <class Board>
Board* openedAlone()
{
    Board* pBoard = Singleton<Board>::instanceInit();
    pBoard->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    return pBoard;
}

// Over the screen that opens it, or alone.
template <class Board>
Board* openedOverOrAlone(bool bAlone)
{
    return bAlone ? openedAlone<Board>() : openedOver<Board>();
}

// The board closed if it is open, then opened over the screen again.
template <class Board>
void openedAgain()
{
    // The close comes first so that the push starts from a board that is not open. A board that is
    // already closed is simply pushed.
    Board* pBoard = Singleton<Board>::instanceInit();
    if (pBoard->isOpened()) pBoard->close();
    openedOver<Board>();
}

// A star board of the own king, over the king's window.
void kingStarBoard(UpgradeStarMax* pBoard, int nKingId)
{
    // Type and id are set before the push, so the board has its target by the time it loads in the
    // next frame. The parameter is the base type: an UpgradeStarNormal is passed here as an
    // UpgradeStarMax.
    pBoard->setTargetType(kUnitRole);
    pBoard->setBaseId(nKingId);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// What each route opens, one function a route; a route that opens only what is due says whether it did.

void routeMail(const routes::Mail&)
{
    Singleton<MailPanel>::instanceInit()->openMailBoardWithType(0);
}

void routeMailWrite(const routes::MailWrite& route)
{
    Singleton<MailPanel>::instanceInit()->openWriteBoardByFriendId(route.llPlayerId);
}

void routeActivity(const routes::Activity& route)
{
    Activity* pActivity = Singleton<Activity>::instanceInit();
    // kLastTab means that no tab was asked for: setSelectTab is not called, and the board keeps
    // the selection it has.
    if (route.nTab == routes::Activity::kLastTab) {
        pActivity->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading);
        return;
    }
    // The tab is selected before the push. A board that is already open is not pushed again; only
    // its tab changes.
    pActivity->setSelectTab(route.nTab);
    if (!pActivity->isOpened()) pActivity->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading);
}

void routeWeekLogin(const routes::WeekLogin&)
{
    openedOver<WeekLogin>();
}

void routeDailyTasks(const routes::DailyTasks& route)
{
    openedOverOrAlone<DailyTaskBoard>(route.style == routes::DailyTasks::kAlone);
}

void routeCharge(const routes::Charge& route)
{
    ChargePanel* pCharge = Singleton<ChargePanel>::instanceInit();
    // Has to come before the switch, because each case there pushes the board. Only a request for
    // the recharge page touches the open type.
    if (route.page == routes::Charge::kRechargePage) pCharge->setOpenType(false);
    switch (route.style) {
        case routes::Charge::kAlone:
            openedAlone<ChargePanel>();
            break;
        case routes::Charge::kOver:
            openedOver<ChargePanel>();
            break;
        // Like kOver but without the loading tip, which openedOver always asks for, hence the
        // direct push.
        case routes::Charge::kQuiet:
            pCharge->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
            break;
        case routes::Charge::kAgain:
            openedAgain<ChargePanel>();
            break;
    }
}

void routeArena(const routes::Arena& route)
{
    if (route.style == routes::Arena::kOver) {
        openedOver<ArenaPanel>();
        return;
    }
    // peekInstance gives null when no panel has been made, so looking for an open one does not
    // create it.
    if (ArenaPanel* pArena = Singleton<ArenaPanel>::peekInstance())
        if (pArena->isOpened()) pArena->close();
    // No board is pushed on this path: once an open panel is closed, the arena page is requested
    // instead.
    Singleton<ArenaManager>::instance()->reqArenaPage();
}

void routeBattlespace(const routes::Battlespace&)
{
    openedAlone<Battlespace>();
}

void routeBackpack(const routes::Backpack& route)
{
    if (route.opener == routes::Backpack::kHomeScreen)
        BackPackPanel::openFromMainScreen();
    else
        openedOver<BackPackPanel>();
}

void routeMstKing(const routes::MstKing& route)
{
    openedOverOrAlone<MstKing>(route.style == routes::MstKing::kAlone);
}

void routeKingRise(const routes::KingRise& route)
{
    // Returning the void call ends the route here. The rise boards are made new with create() for
    // each request, unlike the king's window itself, which is a singleton.
    if (route.rise == routes::KingRise::kStar)
        return kingStarBoard(UpgradeStarNormal::create(), route.nKingId);
    if (route.rise == routes::KingRise::kTopStar)
        return kingStarBoard(UpgradeStarMax::create(), route.nKingId);
    UpgradeQualityBoard* pBoard = UpgradeQualityBoard::create();
    pBoard->setTargetType(kUnitRole);
    // The king's id goes in through setPetBaseId on this board, where the star boards use
    // setBaseId. The push differs too: no loading tip and no kLoadNextFrame.
    pBoard->setPetBaseId(route.nKingId);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void routeLimitActivity(const routes::LimitActivity& route)
{
    // Done before the opening call below, so the board is pushed with the wanted tab. With
    // kLastTab the earlier selection stays.
    if (route.nTab != routes::LimitActivity::kLastTab)
        Singleton<LimitActivity>::instanceInit()->setSelectTab(route.nTab);
    openedOverOrAlone<LimitActivity>(route.style == routes::LimitActivity::kAlone);
}

void routePotential(const routes::Potential&)
{
    openedAlone<Potential>();
}

void routeEquipment(const routes::Equipment& route)
{
    Singleton<EquipCtrl>::instanceInit()->setEnterType(route.nEnterType);
    openedOver<EquipCtrl>();
}

void routeForge(const routes::Forge&)
{
    const int kFromForge = 1;
    EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
    // The panel is a singleton shared with routeEquipmentPiece, so a piece set by an earlier visit
    // is cleared before the forge opens.
    pEquip->setTargetEquip(nullptr);
    pEquip->setEnterType(kFromForge);
    openedOver<EquipCtrl>();
}

void routeEquipmentPiece(const routes::EquipmentPiece& route)
{
    EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
    // The cast gives null for a null pPiece and also for an object that is not an EquipMo; the
    // panel then gets no target piece.
    pEquip->setTargetEquip(dynamic_cast<EquipMo*>(route.pPiece));
    pEquip->setEnterType(route.nEnterType);
    openedOver<EquipCtrl>();
}

void routeSynthesis(const routes::Synthesis&)
{
    openedAlone<EquipSynthesis>();
}

void routeStageMap(const routes::StageMap& route)
{
    Singleton<Map>::instanceInit()->pushUIMapById(route.nStageId);
}

void routeMapAfterEnter(const routes::MapAfterEnter& route)
{
    Map* pMap = Singleton<Map>::instanceInit();
    // Narrowed because the map's position ids are handled as int here. An id read from a text has
    // at most nine digits, so it fits.
    const int nPosition = static_cast<int>(route.llPositionId);
    // An open map is moved on to the position that follows the entered one. A closed map is
    // pushed, and the position is then not used.
    if (pMap->isOpened())
        pMap->changePosType(Singleton<MapManager>::instance()->getNextPositionId(nPosition));
    else
        pMap->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

bool routeMapBackFromMonster(const routes::MapBackFromMonster&)
{
    Map* pMap = Singleton<Map>::instanceInit();
    // The flag tells whether there is a map to go back to. When it is unset the route returns
    // false, which openNamed turns into the message that nothing was due to open.
    if (!pMap->getMapEnterance()) return false;
    pMap->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    MapManager* pMaps = Singleton<MapManager>::instance();
    pMaps->reqSendPlayerEnter(false, pMaps->getMapCurPositionType());
    // Makes the way back work once: a second call stops at the test above until the flag is set
    // again.
    pMap->setMapEnterance(false);
    return true;
}

void routeTeamFromTasks(const routes::TeamFromTasks&)
{
    const int kFromTasks = 1;
    Singleton<Team>::instanceInit()->setEnterType(kFromTasks);
    MapManager* pMap = Singleton<MapManager>::instance();
    // No board is pushed by this route. It stores the enter type and then sends the enter request
    // for the map's current position, with true where the way back from the monsters sends false.
    pMap->reqSendPlayerEnter(true, pMap->getMapCurPositionType());
}

void routeFriends(const routes::Friends& route)
{
    openedOverOrAlone<FriendPanel>(route.style == routes::Friends::kAlone);
}

void routeChat(const routes::Chat& route)
{
    // From the home screen the top board is switched first, with what lies below hidden, and the
    // chat is then pushed over the result. Any other opener gets just the push.
    if (route.over == routes::Chat::kHomeScreen)
        Singleton<MainUIPanel>::instanceInit()->switchTopUIBoard(Push::kHideBelow, nullptr);
    openedOver<ChatPanel>();
}

void routeOwnMessages(const routes::OwnMessages&)
{
    Singleton<OtherPlayerPanel>::instanceInit()->OpenMyMsgListBoard();
}

void routeRanking(const routes::Ranking&)
{
    openedAlone<RankingListPanel>();
}

void routeAchievements(const routes::Achievements&)
{
    openedAlone<AchievementSystem>();
}

void routeSettings(const routes::Settings&)
{
    Singleton<ClientSetConfigPanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr,
                                                                 Push::kNoLoadingTip);
}

void routeLottery(const routes::Lottery& route)
{
    // The push comes first because openedOver hands back the board that the close type is set on.
    LuckyDraw* pLottery = openedOver<LuckyDraw>();
    if (route.back == routes::Lottery::kDailyTasks) pLottery->setClosetype(LuckyDraw::kCloseToDailyTasks);
}

void routeStoryTasks(const routes::StoryTasks&)
{
    openedAlone<Task>();
}

void routeEquipTower(const routes::EquipTower&)
{
    openedOver<EquipTowerPanel>();
}

void routeShop(const routes::Shop& route)
{
    MallShopPanel* pShop = Singleton<MallShopPanel>::instanceInit();
    // Each page has its own opening method on the shop panel, so this route does not push the
    // panel itself.
    switch (route.page) {
        case routes::Shop::kGoldMonster:
            pShop->openShopGoldMst();
            break;
        case routes::Shop::kStars:
            pShop->openShopStarBuyBoard();
            break;
        case routes::Shop::kMystic:
            pShop->openDardShop();
            break;
    }
}

void routeShopExchange(const routes::ShopExchange& route)
{
    Singleton<MallShopPanel>::instanceInit()->openShopExchangeWithTab(route.nTab, route.nExchange);
}

void routeGoldMonster(const routes::GoldMonster& route)
{
    GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
    if (route.style == routes::GoldMonster::kAlone) {
        pGold->pushUIBoard(Push::kHideBelow, nullptr);
        return;
    }
    // For the other styles an open board is closed before it is pushed over the screen, so the
    // push does not meet a board that is still showing.
    if (pGold->isOpened()) pGold->close();
    pGold->pushUIBoard(Push::kKeepBelow, nullptr);
}

void routeMonsterList(const routes::MonsterList& route)
{
    const int kListView = 1;
    // Coming from the home screen there is no map to return to. Clearing the flag makes
    // routeMapBackFromMonster return false afterwards.
    if (route.style == routes::MonsterList::kAloneFromHome)
        Singleton<Map>::instanceInit()->setMapEnterance(false);
    GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
    // The list, its entrance and the open type are set before either push below, as both branches
    // push this same singleton.
    pGold->forceMonstList(true, route.nEntrance);
    pGold->setOpenType(kListView);
    if (route.style == routes::MonsterList::kOver)
        pGold->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    else
        pGold->pushUIBoard(Push::kHideBelow, nullptr);
}

void routeEvilMonsterScreen(const routes::EvilMonsterScreen&)
{
    GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
    // routeMonsterList sets another open type on the same singleton, so each of the two routes has
    // to set its own before it pushes.
    pGold->setOpenType(GoldMonst::kViewVariation);
    pGold->pushUIBoard(Push::kHideBelow, nullptr);
}

void routePlayerProfile(const routes::PlayerProfile& route)
{
    // An open chat is closed whatever the route asks to show, and kChatOnly stops right after
    // that. Peeking avoids making a chat panel only to find it closed.
    ChatPanel* pChat = Singleton<ChatPanel>::peekInstance();
    if (pChat && pChat->isOpened()) pChat->close();
    if (route.show == routes::PlayerProfile::kChatOnly) return;
    OtherPlayerPanel* pProfile = Singleton<OtherPlayerPanel>::instanceInit();
    // An open profile is switched to the friend view in place instead of being pushed a second
    // time.
    if (pProfile->isOpened())
        pProfile->openFriendInfoView();
    else
        pProfile->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void routeGoodsCard(const routes::GoodsCard& route)
{
    Singleton<GoodsInfoBoard>::instanceInit()->openWithPage(route.nPage, route.pGoods, nullptr);
}

void routeVipLevelUp(const routes::VipLevelUp&)
{
    Singleton<VIPUpgradeLevel>::instance()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                        Push::kLoadNextFrame);
}

void routeStoryBeginPlay(const routes::StoryBeginPlay& route)
{
    DramaBoard* pDrama = Singleton<DramaBoard>::instance();
    // The dialogue is chosen before the push, since pushStory shows what the board already holds.
    // The screen below stays visible, unlike in the stage stories, which hide it.
    pDrama->showDialogueByPositionId(kDramaBeginPlay, route.nDialogue);
    pushStory(pDrama, route.onClosed, Push::kKeepBelow, Push::kShowLoading);
}

void routeStoryReplay(const routes::StoryReplay& route)
{
    DramaBoard* pDrama = Singleton<DramaBoard>::instance();
    // The ids travel as one string and are not split here; a text such as "story.replay:12|15"
    // arrives as "12|15".
    pDrama->showDialogueByIds(route.strTriggerIds);
    pushStory(pDrama, route.onClosed, Push::kKeepBelow, Push::kShowLoading);
}

bool routeStoryBeforeFight(const routes::StoryBeforeFight& route)
{
    return pushStageStory(route.onClosed, &DramaBoard::haveDialogToPlayBeforFight);
}

bool routeStoryAfterWin(const routes::StoryAfterWin& route)
{
    return pushStageStory(route.onClosed, &DramaBoard::haveDialogToPlayAfterWin);
}

void routeOpenEyes(const routes::OpenEyes&)
{
    // create() may give null, and then there is nothing to push.
    if (OpenEyesBorad* pBoard = OpenEyesBorad::create())
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void routeKingUnlock(const routes::KingUnlock& route)
{
    // The king's record is handed to create() itself, while the recipe board below gets its record
    // through a setter after it is made.
    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(route.nKingId);
    if (MstKingUnLockBoard* pBoard = MstKingUnLockBoard::create(pKing))
        pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void routeSynthesisRecipe(const routes::SynthesisRecipe& route)
{
    // Null when the id has no row, or when its row is not an ExchangeVo. The id is then logged and
    // no board is made.
    ExchangeVo* pRecipe = findGameRecord<ExchangeVo>(ExchangeConfig, route.nRecipeId);
    if (!pRecipe) {
        cocos2d::CCLog("BoardRoutes: no synthesis recipe has the id %d", route.nRecipeId);
        return;
    }
    SynthesisOptBoard* pBoard = SynthesisOptBoard::create();
    // Set before the push, so the board has its recipe when it loads in the next frame.
    pBoard->setExchangeVo(pRecipe);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// A route's text argument as a scenario writes it, the parts after the name split at ':', read by its row.
class RouteText
{
public:
    explicit RouteText(const std::string& strText)
    {
        // "over:recharge" becomes the parts "over" and "recharge", and an empty text gives no
        // parts. A ':' at the end adds nothing, so "5:" is just "5", but "5::3" holds an empty
        // part that neither word() nor number() takes.
        for (size_t nStart = 0; nStart < strText.size();) {
            size_t nEnd = strText.find(':', nStart);
            if (nEnd == std::string::npos) nEnd = strText.size();
            m_parts.push_back(strText.substr(nStart, nEnd - nStart));
            nStart = nEnd + 1;
        }
    }

    // Takes the word when it is among the parts.
    bool word(const char* pszWord)
    {
        const auto found = std::find(m_parts.begin(), m_parts.end(), pszWord);
        if (found == m_parts.end()) return false;
        // Only the first match is erased. A word written twice leaves one copy behind, so
        // "alone:alone" fails the allRead() check.
        m_parts.erase(found);
        return true;
    }

    // Takes the first part that is a whole number of at most nine digits.
    template <class Number>
    bool number(Number& value)
    {
        for (auto part = m_parts.begin(); part != m_parts.end(); ++part) {
            // Nine digits keep the value at 999999999 or less, which fits a 32-bit int and cannot
            // make stoll throw. A sign is not a digit, so "-5" is passed over. A part that does
            // not qualify is skipped and stays in the list, so a word standing before the number
            // does no harm.
            if (part->empty() || part->size() > 9 ||
                part->find_first_not_of("0123456789") != std::string::npos)
                continue;
            value = static_cast<Number>(std::stoll(*part));
            m_parts.erase(part);
            return true;
        }
        // value is left untouched here, so a route whose number is optional keeps the one it
        // started with.
        return false;
    }

    // Takes the one part left whole, ':' and all.
    bool rest(std::string& strText)
    {
        if (m_parts.empty()) return false;
        strText.clear();
        // Puts back the colons that the constructor took out: the parts "a" and "b" give "a:b".
        for (const std::string& strPart : m_parts) strText += (strText.empty() ? "" : ":") + strPart;
        m_parts.clear();
        return true;
    }

    // This is how unknown words are refused: a reader passes over what it does not know, and
    // openTextRoute then finds it still here.
    bool allRead() const { return m_parts.empty(); }

private:
    // The parts no reader has taken yet, in the order written. Each successful read erases what it
    // used, so a part cannot be read twice.
    std::vector<std::string> m_parts;
};

// How each row reads its argument from the text; a reader says false when a part it needs is missing.

template <class Route>
bool readNothing(RouteText&, Route&)
{
    // True does not let extra text through: in "ranking:5" the "5" stays unread, and openTextRoute
    // refuses the text.
    return true;
}

bool readMailWrite(RouteText& text, routes::MailWrite& route)
{
    return text.number(route.llPlayerId);
}

bool readActivity(RouteText& text, routes::Activity& route)
{
    // The result is ignored because the tab is optional: "activity:3" asks for tab 3, while plain
    // "activity" keeps the tab a new route starts with.
    text.number(route.nTab);
    return true;
}

bool readDailyTasks(RouteText& text, routes::DailyTasks& route)
{
    if (text.word("alone")) route.style = routes::DailyTasks::kAlone;
    return true;
}

bool readCharge(RouteText& text, routes::Charge& route)
{
    // Each word is tested in turn, so the later test wins if several styles are written:
    // "over:again" gives kAgain. The page is independent of the style, and "recharge:over" reads
    // the same as "over:recharge".
    if (text.word("over")) route.style = routes::Charge::kOver;
    if (text.word("quiet")) route.style = routes::Charge::kQuiet;
    if (text.word("again")) route.style = routes::Charge::kAgain;
    if (text.word("recharge")) route.page = routes::Charge::kRechargePage;
    return true;
}

bool readArena(RouteText& text, routes::Arena& route)
{
    if (text.word("again")) route.style = routes::Arena::kAgain;
    return true;
}

bool readBackpack(RouteText& text, routes::Backpack& route)
{
    if (text.word("home")) route.opener = routes::Backpack::kHomeScreen;
    return true;
}

bool readMstKing(RouteText& text, routes::MstKing& route)
{
    if (text.word("alone")) route.style = routes::MstKing::kAlone;
    return true;
}

bool readKingRise(RouteText& text, routes::KingRise& route)
{
    // Words and the number are searched among all the parts, so "mstking.rise:12:topstar" and
    // "mstking.rise:topstar:12" both mean the top star of king 12. Without a word the rise stays
    // as a new route has it; without a number the text is refused.
    if (text.word("topstar")) route.rise = routes::KingRise::kTopStar;
    if (text.word("quality")) route.rise = routes::KingRise::kQuality;
    return text.number(route.nKingId);
}

bool readLimitActivity(RouteText& text, routes::LimitActivity& route)
{
    // Both parts are optional and told apart by their form, so "limitactivity:2:alone" gives tab 2
    // in the style kAlone.
    if (text.word("alone")) route.style = routes::LimitActivity::kAlone;
    text.number(route.nTab);
    return true;
}

bool readEquipment(RouteText& text, routes::Equipment& route)
{
    return text.number(route.nEnterType);
}

bool readEquipmentPiece(RouteText& text, routes::EquipmentPiece& route)
{
    // Only the enter type can be written. The piece is an object of the running program, so the
    // reader leaves pPiece alone.
    return text.number(route.nEnterType);
}

bool readStageMap(RouteText& text, routes::StageMap& route)
{
    return text.number(route.nStageId);
}

bool readMapAfterEnter(RouteText& text, routes::MapAfterEnter& route)
{
    return text.number(route.llPositionId);
}

bool readFriends(RouteText& text, routes::Friends& route)
{
    if (text.word("alone")) route.style = routes::Friends::kAlone;
    return true;
}

bool readChat(RouteText& text, routes::Chat& route)
{
    if (text.word("home")) route.over = routes::Chat::kHomeScreen;
    return true;
}

bool readLottery(RouteText& text, routes::Lottery& route)
{
    if (text.word("dailytasks")) route.back = routes::Lottery::kDailyTasks;
    return true;
}

bool readShop(RouteText& text, routes::Shop& route)
{
    // Exactly one page word is needed. "mystic" sets nothing and so relies on the page a new route
    // starts with. With two page words the second stays unread, and the text is refused.
    if (text.word("goldmonster"))
        route.page = routes::Shop::kGoldMonster;
    else if (text.word("stars"))
        route.page = routes::Shop::kStars;
    else if (!text.word("mystic"))
        return false;
    return true;
}

bool readShopExchange(RouteText& text, routes::ShopExchange& route)
{
    // Numbers are taken from left to right, and && keeps that order: "shop.exchange:2:7" gives tab
    // 2 and exchange 7. With one number the second read fails and the text is refused.
    return text.number(route.nTab) && text.number(route.nExchange);
}

bool readGoldMonster(RouteText& text, routes::GoldMonster& route)
{
    if (text.word("again")) route.style = routes::GoldMonster::kAgain;
    return true;
}

bool readMonsterList(RouteText& text, routes::MonsterList& route)
{
    // "home" is tested last, so it wins over "alone". The entrance is the one part that must be
    // there.
    if (text.word("alone")) route.style = routes::MonsterList::kAlone;
    if (text.word("home")) route.style = routes::MonsterList::kAloneFromHome;
    return text.number(route.nEntrance);
}

bool readPlayerProfile(RouteText& text, routes::PlayerProfile& route)
{
    if (text.word("chat")) route.show = routes::PlayerProfile::kChatOnly;
    return true;
}

// The goods a card shows live in the client only: no text names them.
bool readGoodsCard(RouteText&, routes::GoodsCard&)
{
    // A goods card can therefore be opened by its type through openRoute, while each text for it
    // is refused with the row's form as the reason.
    return false;
}

bool readStoryBeginPlay(RouteText& text, routes::StoryBeginPlay& route)
{
    return text.number(route.nDialogue);
}

bool readStoryReplay(RouteText& text, routes::StoryReplay& route)
{
    // Takes all the parts, so allRead() holds afterwards. It fails when there are none, so
    // "story.replay" without ids is refused.
    return text.rest(route.strTriggerIds);
}

bool readKingUnlock(RouteText& text, routes::KingUnlock& route)
{
    return text.number(route.nKingId);
}

bool readSynthesisRecipe(RouteText& text, routes::SynthesisRecipe& route)
{
    return text.number(route.nRecipeId);
}

// A row of the table: the route's name, the form of its text, its type, and its opening from each.
struct Row
{
    // The part that rows() hands out; the two function pointers below are used only in this file.
    BoardRoutes::RouteRow row;
    // The route comes as void* so that rows of different route types can share one signature. The
    // pointer has to be to an object of this row's own type.
    bool (*openTyped)(const void* pRoute);
    // Reads the route from its text, and opens it when asked to; false when the text is not the form.
    bool (*openText)(RouteText& text, bool bOpen, bool& bOpened);
};

// What opening the route did: a route that returns nothing always opens its board.
template <class Route, auto Open>
bool opened(const Route& route)
{
    // Decided at compile time from the return type of Open. A new route function that can find
    // nothing to open should return bool; as void it counts as opened each time it is called.
    if constexpr (std::is_void_v<decltype(Open(route))>) {
        Open(route);
        return true;
    } else {
        return Open(route);
    }
}

template <class Route, auto Open>
bool openTypedRoute(const void* pRoute)
{
    // The cast checks nothing. It holds because openRoute picks the row by comparing the type_info
    // first.
    return opened<Route, Open>(*static_cast<const Route*>(pRoute));
}

template <class Route, auto Open, bool (*Read)(RouteText&, Route&)>
bool openTextRoute(RouteText& text, bool bOpen, bool& bOpened)
{
    // Starts from the defaults of the route type; the reader changes only what the text mentions.
    Route route;
    // Both checks come before the opening, so a text understood only in part opens nothing.
    // allRead() has to run after Read, because it looks at what Read left over.
    if (!Read(text, route) || !text.allRead()) return false;
    // When the text is only being checked, bOpened keeps the value the caller gave it and says
    // nothing about the route.
    if (bOpen) bOpened = opened<Route, Open>(route);
    return true;
}

// The opener and the reader are template arguments, so each row gets its own pair of plain
// functions with the route type built in. A row without a reader uses readNothing and accepts no
// argument.
template <class Route, auto Open, bool (*Read)(RouteText&, Route&) = readNothing<Route>>
Row row(const char* pszName, const char* pszForm = "")
{
    // The order follows the fields of Row and RouteRow. A type_info object lives until the program
    // ends, so its address can be kept.
    return {
        {pszName, pszForm, &typeid(Route)}, &openTypedRoute<Route, Open>, &openTextRoute<Route, Open, Read>};
}

// Every route, by its name. Words in a form are optional and stand in any order; a number is written
// where the form has it among them.
const std::vector<Row>& routeTable()
{
    // Built on the first call and not changed after, so the row pointers that namedRow returns
    // stay valid. Searches stop at the first match, so each name and each route type should stand
    // here once. A route type without a row makes openRoute log and return false.
    static const std::vector<Row> s_rows = {
        row<routes::Mail, routeMail>("mail"),
        row<routes::MailWrite, routeMailWrite, readMailWrite>("mail.write", ":PLAYER"),
        row<routes::Activity, routeActivity, readActivity>("activity", "[:TAB]"),
        row<routes::WeekLogin, routeWeekLogin>("weeklogin"),
        row<routes::DailyTasks, routeDailyTasks, readDailyTasks>("dailytasks", "[:alone]"),
        row<routes::Charge, routeCharge, readCharge>("charge", "[:over|:quiet|:again][:recharge]"),
        row<routes::Arena, routeArena, readArena>("arena", "[:again]"),
        row<routes::Battlespace, routeBattlespace>("battlespace"),
        row<routes::Backpack, routeBackpack, readBackpack>("backpack", "[:home]"),
        row<routes::MstKing, routeMstKing, readMstKing>("mstking", "[:alone]"),
        row<routes::KingRise, routeKingRise, readKingRise>("mstking.rise", ":KING[:topstar|:quality]"),
        row<routes::LimitActivity, routeLimitActivity, readLimitActivity>("limitactivity", "[:alone][:TAB]"),
        row<routes::Potential, routePotential>("potential"),
        row<routes::Equipment, routeEquipment, readEquipment>("equipment", ":ENTER"),
        row<routes::Forge, routeForge>("equipment.forge"),
        row<routes::EquipmentPiece, routeEquipmentPiece, readEquipmentPiece>("equipment.of",
                                                                             ":ENTER (no piece)"),
        row<routes::Synthesis, routeSynthesis>("synthesis"),
        row<routes::StageMap, routeStageMap, readStageMap>("map.stage", ":STAGE"),
        row<routes::MapAfterEnter, routeMapAfterEnter, readMapAfterEnter>("map.enter", ":POSITION"),
        row<routes::MapBackFromMonster, routeMapBackFromMonster>("map.back.goldmonster"),
        row<routes::TeamFromTasks, routeTeamFromTasks>("team.tasks"),
        row<routes::Friends, routeFriends, readFriends>("friends", "[:alone]"),
        row<routes::Chat, routeChat, readChat>("chat", "[:home]"),
        row<routes::OwnMessages, routeOwnMessages>("messages.own"),
        row<routes::Ranking, routeRanking>("ranking"),
        row<routes::Achievements, routeAchievements>("achievements"),
        row<routes::Settings, routeSettings>("settings"),
        row<routes::Lottery, routeLottery, readLottery>("lottery", "[:dailytasks]"),
        row<routes::StoryTasks, routeStoryTasks>("storytasks"),
        row<routes::EquipTower, routeEquipTower>("equiptower"),
        row<routes::Shop, routeShop, readShop>("shop", ":goldmonster|:stars|:mystic"),
        row<routes::ShopExchange, routeShopExchange, readShopExchange>("shop.exchange", ":TAB:SHOP"),
        row<routes::GoldMonster, routeGoldMonster, readGoldMonster>("goldmonster", "[:again]"),
        row<routes::MonsterList, routeMonsterList, readMonsterList>("goldmonster.list",
                                                                    "[:alone|:home]:ENTRANCE"),
        row<routes::EvilMonsterScreen, routeEvilMonsterScreen>("goldmonster.variation"),
        row<routes::PlayerProfile, routePlayerProfile, readPlayerProfile>("playerprofile", "[:chat]"),
        row<routes::GoodsCard, routeGoodsCard, readGoodsCard>("goods.card", " (goods: from the code only)"),
        row<routes::VipLevelUp, routeVipLevelUp>("vip.levelup"),
        row<routes::StoryBeginPlay, routeStoryBeginPlay, readStoryBeginPlay>("story.beginplay", ":DIALOGUE"),
        row<routes::StoryReplay, routeStoryReplay, readStoryReplay>("story.replay", ":ID|ID..."),
        row<routes::StoryBeforeFight, routeStoryBeforeFight>("story.beforefight"),
        row<routes::StoryAfterWin, routeStoryAfterWin>("story.afterwin"),
        row<routes::OpenEyes, routeOpenEyes>("openeyes"),
        row<routes::KingUnlock, routeKingUnlock, readKingUnlock>("mstking.unlock", ":KING"),
        row<routes::SynthesisRecipe, routeSynthesisRecipe, readSynthesisRecipe>("synthesis.recipe",
                                                                                ":RECIPE"),
    };
    return s_rows;
}

// The row of the route so written (NAME or NAME:ARG), its text after the name left in strText.
const Row* namedRow(const std::string& strRoute, std::string& strText, std::string& strWhy)
{
    const size_t nColon = strRoute.find(':');
    // Only the first ':' separates the name: "charge:over:recharge" gives "charge" and the text
    // "over:recharge". Without a ':' find returns npos, and substr then takes the whole string.
    const std::string strName = strRoute.substr(0, nColon);
    strText = nColon == std::string::npos ? "" : strRoute.substr(nColon + 1);
    // Whole names are compared, so "mail" does not match "mail.write" and the order of the rows
    // has no effect on this.
    for (const Row& entry : routeTable())
        if (strName == entry.row.pszName) return &entry;
    strWhy = "no route is named \"" + strName + "\"";
    return nullptr;
}

// The route so written read by its row, and opened when asked to: false with why.
bool readNamed(const std::string& strRoute, bool bOpen, std::string& strWhy)
{
    std::string strText;
    const Row* pRow = namedRow(strRoute, strText, strWhy);
    if (!pRow) return false;
    RouteText text(strText);
    // Starts as false and is looked at only when bOpen is set, as a mere check leaves it
    // unchanged.
    bool bOpened = false;
    if (!pRow->openText(text, bOpen, bOpened)) {
        // The name and form of the row are joined to show what was expected: for "shop:gold" the
        // reason reads "shop:gold" is not shop:goldmonster|:stars|:mystic.
        strWhy = "\"" + strRoute + "\" is not " + pRow->row.pszName + pRow->row.pszForm;
        return false;
    }
    // The text was right, but the route had nothing to show, for instance "map.back.goldmonster"
    // while the map's entrance flag is unset.
    if (bOpen && !bOpened) {
        strWhy = "the route \"" + strRoute + "\" found nothing due to open";
        return false;
    }
    return true;
}

}  // namespace

bool BoardRoutes::openRoute(const std::type_info& type, const void* pRoute)
{
    // Types are compared exactly, so an object of a class derived from a route type finds no row.
    // A false from here can also come from the route itself, when nothing was due; only a missing
    // row is logged.
    for (const Row& entry : routeTable())
        if (*entry.row.type == type) return entry.openTyped(pRoute);
    // What name() returns depends on the compiler, so the log may show a mangled form of the type.
    cocos2d::CCLog("BoardRoutes: no route opens a %s", type.name());
    return false;
}

bool BoardRoutes::openNamed(const std::string& strRoute, std::string& strWhy)
{
    // strWhy is written only on failure, so after a true result it still holds what the caller
    // passed in.
    return readNamed(strRoute, true, strWhy);
}

bool BoardRoutes::readsNamed(const std::string& strRoute, std::string& strWhy)
{
    // Checks the name and the argument without calling the route's function, so no board opens. A
    // true here does not promise that openNamed will succeed, because whether something is due is
    // found out only when opening.
    return readNamed(strRoute, false, strWhy);
}

std::vector<BoardRoutes::RouteRow> BoardRoutes::rows()
{
    std::vector<RouteRow> named;
    // Copies just the descriptive part of each row, in table order, so a caller can change the
    // result without touching the table.
    for (const Row& entry : routeTable()) named.push_back(entry.row);
    return named;
}

void BoardRoutes::enterMainScene(const std::function<void()>& onEntered)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    // Set before the scene change starts, so the callback is in place when the scene is entered.
    // An empty function is not passed on.
    if (onEntered) pScene->setCallFunc(onEntered);
    Singleton<SceneNormalTrs>::instance()->changeToScene(pScene, GameLoadTask::create());
}

void BoardRoutes::addMainSceneBoards(IGameScene& scene)
{
    // boardOf makes a board that does not exist yet, so this list also creates the singletons. The
    // main panel and the map are the two boards added with kLoad; the rest are added with !kLoad.
    scene.addBoard(boardOf<MainUIPanel>(), kLoad, kUnload);
    scene.addBoard(boardOf<ChatPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<BackPackPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<FriendPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Map>(), kLoad, kUnload);
    scene.addBoard(boardOf<ArenaPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<MallShopPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<MailPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<OtherPlayerPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<GoldMonst>(), !kLoad, kUnload);
    scene.addBoard(boardOf<EquipSynthesis>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Team>(), !kLoad, kUnload);
    scene.addBoard(boardOf<MstKing>(), !kLoad, kUnload);
    scene.addBoard(boardOf<GoodsInfoBoard>(), !kLoad, kUnload);
    scene.addBoard(boardOf<EquipCtrl>(), !kLoad, kUnload);
    scene.addBoard(boardOf<ChargePanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Task>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Activity>(), !kLoad, kUnload);
    scene.addBoard(boardOf<UpgradeLevel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<VIPUpgradeLevel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<NewSystemUI>(), !kLoad, kUnload);
    scene.addBoard(boardOf<DramaBoard>(), !kLoad, kUnload);
    scene.addBoard(boardOf<LuckyDraw>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Battlespace>(), !kLoad, kUnload);
    scene.addBoard(boardOf<PressBorad>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Login>(), !kLoad, kUnload);
    scene.addBoard(boardOf<RankingListPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<LimitActivity>(), !kLoad, kUnload);
    scene.addBoard(boardOf<DailyTaskBoard>(), !kLoad, kUnload);
    scene.addBoard(boardOf<Potential>(), !kLoad, kUnload);
    scene.addBoard(boardOf<EquipTowerPanel>(), !kLoad, kUnload);
    scene.addBoard(boardOf<WeekLogin>(), !kLoad, kUnload);
    scene.addBoard(boardOf<AchievementSystem>(), !kLoad, kUnload);
    // The alert stays loaded across scenes.
    scene.addBoard(boardOf<AlertBoard>(), !kLoad, !kUnload);
}
