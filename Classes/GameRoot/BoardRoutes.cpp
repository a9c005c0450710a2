// The routes between the features' boards, and the boards of the main scene.

#include "CoreUI/BoardRoutes.h"

#include <cstring>
#include <type_traits>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameModule/GameAchievement/AchievementFace.h"
#include "GameModule/GameActivity/View/Activity.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameActivity/View/WeekLogin.h"
#include "GameModule/GameArena/ArenaFace.h"
#include "GameModule/GameBackpack/BackpackFace.h"
#include "GameModule/GameBattelspace/BattlespaceFace.h"
#include "GameModule/GameChat/ChatFace.h"
#include "GameModule/GameDrama/DramaFace.h"
#include "GameModule/GameEquip/EquipFace.h"
#include "GameModule/GameEquipTower/EquipTowerFace.h"
#include "GameModule/GameFriend/FriendFace.h"
#include "GameModule/GameGoldMonster/GoldMonsterFace.h"
#include "GameModule/GameLimitActivity/LimitActivityFace.h"
#include "GameModule/GameLogin/LoginFace.h"
#include "GameModule/GameLuckDraw/LuckDrawFace.h"
#include "GameModule/GameMail/MailFace.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "GameModule/GameMstKing/MstKingFace.h"
#include "GameModule/GameOtherPlayer/OtherPlayerFace.h"
#include "GameModule/GamePotential/PotentialFace.h"
#include "GameModule/GameRanking/RankingFace.h"
#include "GameModule/GameShop/ShopFace.h"
#include "GameModule/GameTask/TaskFace.h"
#include "GameModule/GameTeam/TeamFace.h"
#include "GameModule/GameWorldMap/WorldMapFace.h"
#include "GameScene/IGameScene.h"
#include "GameUI/CommonUI/AlertBoard.h"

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

struct Route
{
    const char* pszName;
    void (*open)(const BoardArg& arg);
};

// The daily tasks over the screen that opens them, or alone with the screen below hidden.
void openDailyTasks(bool bHideBelow)
{
    Singleton<DailyTaskBoard>::instanceInit()->pushUIBoard(bHideBelow, nullptr, Push::kShowLoading,
                                                           Push::kLoadNextFrame);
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
    };
    for (const Route& route : s_routes) {
        if (std::strcmp(route.pszName, pszName) != 0) continue;
        route.open(arg);
        return true;
    }
    cocos2d::CCLog("BoardRoutes: no board is named \"%s\"", pszName);
    return false;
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
