#include "GameModule/GameMainUI/SceneMain.h"

#include <type_traits>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameAchievement/AchievementFace.h"
#include "GameModule/GameActivity/ActivityFace.h"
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

}  // namespace

SceneMain::SceneMain()
{
    m_boards.push_back(UIBoardMgrInfo{boardOf<MainUIPanel>(), kLoad, kUnload});
    addBoard(boardOf<ChatPanel>(), !kLoad, kUnload);
    addBoard(boardOf<BackPackPanel>(), !kLoad, kUnload);
    addBoard(boardOf<FriendPanel>(), !kLoad, kUnload);
    addBoard(boardOf<Map>(), kLoad, kUnload);
    addBoard(boardOf<ArenaPanel>(), !kLoad, kUnload);
    addBoard(boardOf<MallShopPanel>(), !kLoad, kUnload);
    addBoard(boardOf<MailPanel>(), !kLoad, kUnload);
    addBoard(boardOf<OtherPlayerPanel>(), !kLoad, kUnload);
    addBoard(boardOf<GoldMonst>(), !kLoad, kUnload);
    addBoard(boardOf<EquipSynthesis>(), !kLoad, kUnload);
    addBoard(boardOf<Team>(), !kLoad, kUnload);
    addBoard(boardOf<MstKing>(), !kLoad, kUnload);
    addBoard(boardOf<GoodsInfoBoard>(), !kLoad, kUnload);
    addBoard(boardOf<EquipCtrl>(), !kLoad, kUnload);
    addBoard(boardOf<ChargePanel>(), !kLoad, kUnload);
    addBoard(boardOf<Task>(), !kLoad, kUnload);
    addBoard(boardOf<Activity>(), !kLoad, kUnload);
    addBoard(boardOf<UpgradeLevel>(), !kLoad, kUnload);
    addBoard(boardOf<VIPUpgradeLevel>(), !kLoad, kUnload);
    addBoard(boardOf<NewSystemUI>(), !kLoad, kUnload);
    addBoard(boardOf<DramaBoard>(), !kLoad, kUnload);
    addBoard(boardOf<LuckyDraw>(), !kLoad, kUnload);
    addBoard(boardOf<Battlespace>(), !kLoad, kUnload);
    addBoard(boardOf<PressBorad>(), !kLoad, kUnload);
    addBoard(boardOf<Login>(), !kLoad, kUnload);
    addBoard(boardOf<RankingListPanel>(), !kLoad, kUnload);
    addBoard(boardOf<LimitActivity>(), !kLoad, kUnload);
    addBoard(boardOf<DailyTaskBoard>(), !kLoad, kUnload);
    addBoard(boardOf<Potential>(), !kLoad, kUnload);
    addBoard(boardOf<EquipTowerPanel>(), !kLoad, kUnload);
    addBoard(boardOf<WeekLogin>(), !kLoad, kUnload);
    addBoard(boardOf<AchievementSystem>(), !kLoad, kUnload);
    // The alert stays loaded across scenes.
    addBoard(boardOf<AlertBoard>(), !kLoad, !kUnload);
}

SceneMain::~SceneMain() = default;

CCTask* SceneMain::getLoadTask()
{
    return nullptr;
}

void SceneMain::onDidEnter()
{
    Singleton<UIController>::instance()->joinToRootNode(m_pContentNode);
    Singleton<MainUIPanel>::instanceInit()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip,
                                                        Push::kLoadNow);
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    if (pAlert->isOpened()) pAlert->close();
    if (!m_callFunc) return;
    // Emptied first: the function may set the next one.
    std::function<void()> func;
    func.swap(m_callFunc);
    func();
}

void SceneMain::onDidExit()
{
    Singleton<UIController>::instance()->exitRootNode(m_pContentNode);
}
