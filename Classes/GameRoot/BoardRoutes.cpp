// The routes between the features' boards, and the boards of the main scene.

#include "CoreUI/BoardRoutes.h"

#include <cstring>
#include <type_traits>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementFace.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameArena/ArenaFace.h"
#include "GameModule/GameBackpack/BackpackFace.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBattelspace/BattlespaceFace.h"
#include "GameModule/GameChat/ChatFace.h"
#include "GameModule/GameClientConfig/ClientConfigFace.h"
#include "GameModule/GameDrama/DramaFace.h"
#include "GameModule/GameEquip/EquipFace.h"
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"
#include "GameModule/GameEquipTower/EquipTowerFace.h"
#include "GameModule/GameFriend/FriendFace.h"
#include "GameModule/GameGoldMonster/GoldMonsterFace.h"
#include "GameModule/GameLimitActivity/LimitActivityFace.h"
#include "GameModule/GameLogin/LoginFace.h"
#include "GameModule/GameLuckDraw/LuckDrawFace.h"
#include "GameModule/GameMail/MailFace.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMstKing/MstKingFace.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "GameModule/GameMstKing/View/MstKingUnLockBoard.h"
#include "GameModule/GameOtherPlayer/OtherPlayerFace.h"
#include "GameModule/GamePotential/PotentialFace.h"
#include "GameModule/GameRanking/RankingFace.h"
#include "GameModule/GameShop/ShopFace.h"
#include "GameModule/GameTask/TaskFace.h"
#include "GameModule/GameTeam/TeamFace.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"
#include "GameModule/GameWorldMap/WorldMapFace.h"
#include "GameLoadTask/ModuleLoadTask.h"
#include "GameScene/IGameScene.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "SharedModule/RecordLookup.h"

namespace {

template <class T, class = void>
struct HasInitSingleton : std::false_type
{
};

template <class T>
struct HasInitSingleton<T, decltype(std::declval<T&>().initSingleton())> : std::true_type
{
};

// The board's singleton, with its singleton set-up run when this call made it.
template <class T>
UIBoard* boardOf()
{
    if constexpr (HasInitSingleton<T>::value)
        return Singleton<T>::instanceInit();
    else
        return Singleton<T>::instance();
}

const bool kLoad = true;
const bool kUnload = true;

// A route opens its board; one that opens it only when something is due says whether it did.
struct Route
{
    const char* pszName;
    void (*open)(const BoardArg& arg);
    bool (*openIfDue)(const BoardArg& arg) = nullptr;
};

// The story board with its loaded lines, running the route's closing callback when it closes.
void pushStory(DramaBoard* pDrama, const BoardArg& arg, bool bHideBelow, bool bShowLoading)
{
    pDrama->pushUIBoard(arg.onClosed, bHideBelow, bShowLoading, Push::kLoadNextFrame);
}

// The stage's story of that moment, when one is due, with the screen below hidden.
bool pushStageStory(const BoardArg& arg, bool (DramaBoard::*due)())
{
    DramaBoard* pDrama = Singleton<DramaBoard>::instance();
    if (!(pDrama->*due)()) return false;
    pushStory(pDrama, arg, Push::kHideBelow, Push::kNoLoadingTip);
    return true;
}

// The daily tasks over the screen that opens them, or alone with the screen below hidden.
void openDailyTasks(bool bHideBelow)
{
    Singleton<DailyTaskBoard>::instanceInit()->pushUIBoard(bHideBelow, nullptr, Push::kShowLoading,
                                                           Push::kLoadNextFrame);
}

// The board over the screen that opens it, with the loading tip, loaded in the next frame.
template <class Board>
Board* openedOver()
{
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

// The board closed if it is open, then opened over the screen again.
template <class Board>
void openedAgain()
{
    Board* pBoard = Singleton<Board>::instanceInit();
    if (pBoard->isOpened()) pBoard->close();
    openedOver<Board>();
}

// A star board of the own king whose id the route is given, over the king's window.
void kingStarBoard(UpgradeStarMax* pBoard, const BoardArg& arg)
{
    pBoard->setTargetType(kUnitRole);
    pBoard->setBaseId(static_cast<int>(arg.llValue));
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// The gold-monster window on its list of monsters, for the entrance it was opened from.
GoldMonst* monsterList(const BoardArg& arg)
{
    const int kListView = 1;
    GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
    pGold->forceMonstList(true, static_cast<int>(arg.llValue));
    pGold->setOpenType(kListView);
    return pGold;
}

}  // namespace

bool BoardRoutes::open(const char* pszName, const BoardArg& arg)
{
    static const Route s_routes[] = {
        {BoardName::kMail, [](const BoardArg&) { Singleton<MailPanel>::instanceInit()->openMailBoardWithType(0); }},
        {BoardName::kMailWrite,
         [](const BoardArg& arg) { Singleton<MailPanel>::instanceInit()->openWriteBoardByFriendId(arg.llValue); }},
        {BoardName::kActivity,
         [](const BoardArg&) { Singleton<Activity>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading); }},
        {BoardName::kActivityTab,
         [](const BoardArg& arg) {
             Activity* pActivity = Singleton<Activity>::instanceInit();
             pActivity->setSelectTab(static_cast<int>(arg.llValue));
             if (!pActivity->isOpened()) pActivity->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading);
         }},
        {BoardName::kWeekLogin,
         [](const BoardArg&) {
             Singleton<WeekLogin>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                               Push::kLoadNextFrame);
         }},
        {BoardName::kDailyTasks, [](const BoardArg&) { openDailyTasks(Push::kKeepBelow); }},
        {BoardName::kDailyTasksAlone, [](const BoardArg&) { openDailyTasks(Push::kHideBelow); }},
        {BoardName::kCharge,
         [](const BoardArg&) {
             Singleton<ChargePanel>::instanceInit()->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading,
                                                                 Push::kLoadNextFrame);
         }},
        {BoardName::kChargeRecharge,
         [](const BoardArg&) {
             ChargePanel* pCharge = Singleton<ChargePanel>::instanceInit();
             pCharge->setOpenType(false);
             pCharge->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kChargeOver, [](const BoardArg&) { openedOver<ChargePanel>(); }},
        {BoardName::kChargeOverQuiet,
         [](const BoardArg&) {
             Singleton<ChargePanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip,
                                                                 Push::kLoadNextFrame);
         }},
        {BoardName::kChargeAgain, [](const BoardArg&) { openedAgain<ChargePanel>(); }},
        {BoardName::kArena, [](const BoardArg&) { openedOver<ArenaPanel>(); }},
        {BoardName::kArenaAgain,
         [](const BoardArg&) {
             if (ArenaPanel* pArena = Singleton<ArenaPanel>::peekInstance())
                 if (pArena->isOpened()) pArena->close();
             Singleton<ArenaManager>::instance()->reqArenaPage();
         }},
        {BoardName::kBattlespace, [](const BoardArg&) { openedAlone<Battlespace>(); }},
        {BoardName::kBackpack, [](const BoardArg&) { openedOver<BackPackPanel>(); }},
        {BoardName::kBackpackFromHome, [](const BoardArg&) { BackPackPanel::openFromMainScreen(); }},
        {BoardName::kMstKing, [](const BoardArg&) { openedOver<MstKing>(); }},
        {BoardName::kMstKingAlone, [](const BoardArg&) { openedAlone<MstKing>(); }},
        {BoardName::kKingStarRise, [](const BoardArg& arg) { kingStarBoard(UpgradeStarNormal::create(), arg); }},
        {BoardName::kKingTopStar, [](const BoardArg& arg) { kingStarBoard(UpgradeStarMax::create(), arg); }},
        {BoardName::kKingQualityRise,
         [](const BoardArg& arg) {
             UpgradeQualityBoard* pBoard = UpgradeQualityBoard::create();
             pBoard->setTargetType(kUnitRole);
             pBoard->setPetBaseId(static_cast<int>(arg.llValue));
             pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
         }},
        {BoardName::kLimitActivity, [](const BoardArg&) { openedOver<LimitActivity>(); }},
        {BoardName::kLimitActivityAlone, [](const BoardArg&) { openedAlone<LimitActivity>(); }},
        {BoardName::kLimitActivityTab,
         [](const BoardArg& arg) {
             Singleton<LimitActivity>::instanceInit()->setSelectTab(static_cast<int>(arg.llValue));
             openedAlone<LimitActivity>();
         }},
        {BoardName::kPotential, [](const BoardArg&) { openedAlone<Potential>(); }},
        {BoardName::kEquipment,
         [](const BoardArg& arg) {
             EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
             pEquip->setEnterType(static_cast<int>(arg.llValue));
             openedOver<EquipCtrl>();
         }},
        {BoardName::kForge,
         [](const BoardArg&) {
             const int kFromForge = 1;
             EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
             pEquip->setTargetEquip(nullptr);
             pEquip->setEnterType(kFromForge);
             openedOver<EquipCtrl>();
         }},
        {BoardName::kSynthesis, [](const BoardArg&) { openedAlone<EquipSynthesis>(); }},
        {BoardName::kStageMap,
         [](const BoardArg& arg) { Singleton<Map>::instanceInit()->pushUIMapById(static_cast<int>(arg.llValue)); }},
        {BoardName::kMapAfterEnter,
         [](const BoardArg& arg) {
             Map* pMap = Singleton<Map>::instanceInit();
             const int nPosition = static_cast<int>(arg.llValue);
             if (pMap->isOpened())
                 pMap->changePosType(Singleton<MapManager>::instance()->getNextPositionId(nPosition));
             else
                 pMap->pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kTeamFromTasks,
         [](const BoardArg&) {
             const int kFromTasks = 1;
             Singleton<Team>::instanceInit()->setEnterType(kFromTasks);
             MapManager* pMap = Singleton<MapManager>::instance();
             pMap->reqSendPlayerEnter(true, pMap->getMapCurPositionType());
         }},
        {BoardName::kFriends, [](const BoardArg&) { openedOver<FriendPanel>(); }},
        {BoardName::kFriendsAlone, [](const BoardArg&) { openedAlone<FriendPanel>(); }},
        {BoardName::kChat, [](const BoardArg&) { openedOver<ChatPanel>(); }},
        {BoardName::kChatOverHome,
         [](const BoardArg&) {
             Singleton<MainUIPanel>::instanceInit()->switchTopUIBoard(Push::kHideBelow, nullptr);
             openedOver<ChatPanel>();
         }},
        {BoardName::kOwnMessages, [](const BoardArg&) { Singleton<OtherPlayerPanel>::instanceInit()->OpenMyMsgListBoard(); }},
        {BoardName::kRanking, [](const BoardArg&) { openedAlone<RankingListPanel>(); }},
        {BoardName::kAchievements, [](const BoardArg&) { openedAlone<AchievementSystem>(); }},
        {BoardName::kSettings,
         [](const BoardArg&) {
             Singleton<ClientSetConfigPanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr,
                                                                          Push::kNoLoadingTip);
         }},
        {BoardName::kLottery, [](const BoardArg&) { openedOver<LuckyDraw>(); }},
        {BoardName::kLotteryFromDailyTasks,
         [](const BoardArg&) { openedOver<LuckyDraw>()->setClosetype(LuckyDraw::kCloseToDailyTasks); }},
        {BoardName::kStoryTasks, [](const BoardArg&) { openedAlone<Task>(); }},
        {BoardName::kEquipTower,
         [](const BoardArg&) {
             Singleton<EquipTowerPanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                                     Push::kLoadNextFrame);
         }},
        {BoardName::kShopGoldMonster, [](const BoardArg&) { Singleton<MallShopPanel>::instanceInit()->openShopGoldMst(); }},
        {BoardName::kShopStars, [](const BoardArg&) { Singleton<MallShopPanel>::instanceInit()->openShopStarBuyBoard(); }},
        {BoardName::kShopMystic, [](const BoardArg&) { Singleton<MallShopPanel>::instanceInit()->openDardShop(); }},
        {BoardName::kShopExchange,
         [](const BoardArg& arg) {
             Singleton<MallShopPanel>::instanceInit()->openShopExchangeWithTab(static_cast<int>(arg.llValue),
                                                                               arg.nExchange);
         }},
        {BoardName::kGoldMonster, [](const BoardArg&) { Singleton<GoldMonst>::instanceInit()->pushUIBoard(Push::kHideBelow, nullptr); }},
        {BoardName::kGoldMonsterAgain,
         [](const BoardArg&) {
             GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
             if (pGold->isOpened()) pGold->close();
             pGold->pushUIBoard(Push::kKeepBelow, nullptr);
         }},
        {BoardName::kMonsterList,
         [](const BoardArg& arg) {
             monsterList(arg)->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kMonsterListAlone, [](const BoardArg& arg) { monsterList(arg)->pushUIBoard(Push::kHideBelow, nullptr); }},
        {BoardName::kMonsterListFromHome,
         [](const BoardArg& arg) {
             Singleton<Map>::instanceInit()->setMapEnterance(false);
             monsterList(arg)->pushUIBoard(Push::kHideBelow, nullptr);
         }},
        {BoardName::kPlayerProfile,
         [](const BoardArg& arg) {
             ChatPanel* pChat = Singleton<ChatPanel>::peekInstance();
             if (pChat && pChat->isOpened()) pChat->close();
             if (arg.llValue == 0) return;
             OtherPlayerPanel* pProfile = Singleton<OtherPlayerPanel>::instanceInit();
             if (pProfile->isOpened())
                 pProfile->openFriendInfoView();
             else
                 pProfile->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kGoodsCard,
         [](const BoardArg& arg) {
             Singleton<GoodsInfoBoard>::instanceInit()->openWithPage(static_cast<int>(arg.llValue), arg.pGoods,
                                                                     nullptr);
         }},
        {BoardName::kEquipmentOf,
         [](const BoardArg& arg) {
             EquipCtrl* pEquip = Singleton<EquipCtrl>::instanceInit();
             pEquip->setTargetEquip(dynamic_cast<EquipMo*>(arg.pGoods));
             pEquip->setEnterType(static_cast<int>(arg.llValue));
             openedOver<EquipCtrl>();
         }},
        {BoardName::kVipLevelUp,
         [](const BoardArg&) {
             Singleton<VIPUpgradeLevel>::instance()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                                 Push::kLoadNextFrame);
         }},
        {BoardName::kStoryBeginPlay,
         [](const BoardArg& arg) {
             DramaBoard* pDrama = Singleton<DramaBoard>::instance();
             pDrama->showDialogueByPositionId(kDramaBeginPlay, static_cast<int>(arg.llValue));
             pushStory(pDrama, arg, Push::kKeepBelow, Push::kShowLoading);
         }},
        {BoardName::kStoryReplay,
         [](const BoardArg& arg) {
             DramaBoard* pDrama = Singleton<DramaBoard>::instance();
             pDrama->showDialogueByIds(arg.strText);
             pushStory(pDrama, arg, Push::kKeepBelow, Push::kShowLoading);
         }},
        {BoardName::kStoryBeforeFight, nullptr,
         [](const BoardArg& arg) { return pushStageStory(arg, &DramaBoard::haveDialogToPlayBeforFight); }},
        {BoardName::kStoryAfterWin, nullptr,
         [](const BoardArg& arg) { return pushStageStory(arg, &DramaBoard::haveDialogToPlayAfterWin); }},
        {BoardName::kMapBackFromMonster, nullptr,
         [](const BoardArg&) {
             Map* pMap = Singleton<Map>::instanceInit();
             if (!pMap->getMapEnterance()) return false;
             pMap->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
             MapManager* pMaps = Singleton<MapManager>::instance();
             pMaps->reqSendPlayerEnter(false, pMaps->getMapCurPositionType());
             pMap->setMapEnterance(false);
             return true;
         }},
        {BoardName::kOpenEyes,
         [](const BoardArg&) {
             if (OpenEyesBorad* pBoard = OpenEyesBorad::create())
                 pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kKingUnlock,
         [](const BoardArg& arg) {
             MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(static_cast<int>(arg.llValue));
             if (MstKingUnLockBoard* pBoard = MstKingUnLockBoard::create(pKing))
                 pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kSynthesisRecipe,
         [](const BoardArg& arg) {
             ExchangeVo* pRecipe = findGameRecord<ExchangeVo>(ExchangeConfig, static_cast<int>(arg.llValue));
             if (!pRecipe) {
                 cocos2d::CCLog("BoardRoutes: no synthesis recipe has the id %lld", arg.llValue);
                 return;
             }
             SynthesisOptBoard* pBoard = SynthesisOptBoard::create();
             pBoard->setExchangeVo(pRecipe);
             pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
         }},
        {BoardName::kEvilMonsterScreen,
         [](const BoardArg&) {
             GoldMonst* pGold = Singleton<GoldMonst>::instanceInit();
             pGold->setOpenType(GoldMonst::kViewVariation);
             pGold->pushUIBoard(Push::kHideBelow, nullptr);
         }},
    };
    for (const Route& route : s_routes) {
        if (std::strcmp(route.pszName, pszName) != 0) continue;
        if (route.openIfDue) return route.openIfDue(arg);
        route.open(arg);
        return true;
    }
    cocos2d::CCLog("BoardRoutes: no board is named \"%s\"", pszName);
    return false;
}

void BoardRoutes::enterMainScene(const std::function<void()>& onEntered)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    if (onEntered) pScene->setCallFunc(onEntered);
    Singleton<SceneNormalTrs>::instance()->changeToScene(pScene, GameLoadTask::create());
}

void BoardRoutes::addMainSceneBoards(IGameScene& scene)
{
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
