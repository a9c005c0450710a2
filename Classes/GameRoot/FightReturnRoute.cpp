// The ways back from a battle, which name the windows of the features the battles start from.

#include "GameModule/GameFight/FightReturnRoute.h"

#include "CCConsole.h"
#include "CoreUI/UIBoard.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquip/View/EquipSynthesis.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameModule/GameMstKing/View/MstKing.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameScene/SceneSwitchLoad.h"

namespace FightReturnRoute {

// Each entry is a function that yields a board, not the board itself, so no board is asked for
// until the main scene runs its callback. The list order is the push order: for {Map, Team} the
// map is pushed first and the team board after it.
void toMainScene(const std::vector<BoardOf>& boards)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
    // The list is captured by copy because the callers pass a temporary, which is gone once this
    // function returns, while the callback may run later.
    pScene->setCallFunc([boards]() {
        for (BoardOf boardOf : boards)
            boardOf()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNow);
    });
    Singleton<SceneNormalTrs>::instance()->changeToScene(pScene, nullptr);
}

void toMainSceneByFightType(FightManager::FightType eType)
{
    switch (eType) {
        case FightManager::FightTypeMapStage: toMainScene({board<Map>}); break;
        case FightManager::FightTypeArena:
            // Set on the panel before the scene change is asked for; the replay route opens the
            // same panel without touching this flag.
            Singleton<ArenaPanel>::instanceInit()->setdoFadeAction(false);
            toMainScene({board<ArenaPanel>});
            break;
        case FightManager::FightTypeEquipTower: toMainScene({board<EquipTowerPanel>}); break;
        case FightManager::FightTypeGoldMonster: toMainScene({board<GoldMonst>}); break;
        case FightManager::FightTypeFriend: toMainScene({board<FriendPanel>}); break;
        case FightManager::FightTypeTimeDungeon: toMainScene({board<LimitActivity>}); break;
        // A type without a case changes no scene and leaves no log line, so a new fight type needs
        // its own entry here.
        default: break;
    }
}

void toMainSceneAfterReplay(FightManager::FightType eType)
{
    switch (eType) {
        case FightManager::FightTypeMapStage: toMainScene({board<Map>}); break;
        case FightManager::FightTypeArena: toMainScene({board<ArenaPanel>}); break;
        // Only the map stage and the arena have a route back from a replay; for other types the
        // log line is the sole effect.
        default: cocos2d::CCLog("PlayBackMode: a replay of fight type %d has no panel to return to", eType); break;
    }
}

void toMapWithAdvice(Advice eAdvice)
{
    switch (eAdvice) {
        case Advice::kKing: toMainScene({board<Map>, board<MstKing>}); break;
        case Advice::kTeam: toMainScene({board<Map>, board<Team>}); break;
        case Advice::kForge: toMainScene({board<Map>, board<EquipCtrl>}); break;
        case Advice::kSynthesis: toMainScene({board<Map>, board<EquipSynthesis>}); break;
    }
}

}  // namespace FightReturnRoute
