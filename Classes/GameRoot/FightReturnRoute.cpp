// The ways back from a battle, which name the windows of the features the battles start from.

#include "GameModule/GameFight/FightReturnRoute.h"

#include "CCConsole.h"
#include "CoreUI/UIBoard.h"
#include "GameModule/GameArena/ArenaFace.h"
#include "GameModule/GameEquip/EquipFace.h"
#include "GameModule/GameEquipTower/EquipTowerFace.h"
#include "GameModule/GameFriend/FriendFace.h"
#include "GameModule/GameGoldMonster/GoldMonsterFace.h"
#include "GameModule/GameLimitActivity/LimitActivityFace.h"
#include "GameModule/GameMainUI/MainUIFace.h"
#include "GameModule/GameMstKing/MstKingFace.h"
#include "GameModule/GameTeam/TeamFace.h"
#include "GameModule/GameWorldMap/WorldMapFace.h"
#include "GameScene/SceneSwitchLoad.h"

namespace FightReturnRoute {

void toMainScene(const std::vector<BoardOf>& boards)
{
    SceneMain* pScene = Singleton<SceneMain>::instance();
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
            Singleton<ArenaPanel>::instanceInit()->setdoFadeAction(false);
            toMainScene({board<ArenaPanel>});
            break;
        case FightManager::FightTypeEquipTower: toMainScene({board<EquipTowerPanel>}); break;
        case FightManager::FightTypeGoldMonster: toMainScene({board<GoldMonst>}); break;
        case FightManager::FightTypeFriend: toMainScene({board<FriendPanel>}); break;
        case FightManager::FightTypeTimeDungeon: toMainScene({board<LimitActivity>}); break;
        default: break;
    }
}

void toMainSceneAfterReplay(FightManager::FightType eType)
{
    switch (eType) {
        case FightManager::FightTypeMapStage: toMainScene({board<Map>}); break;
        case FightManager::FightTypeArena: toMainScene({board<ArenaPanel>}); break;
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
