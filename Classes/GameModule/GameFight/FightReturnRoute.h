#ifndef GAMEMODULE_GAMEFIGHT_FIGHTRETURNROUTE_H
#define GAMEMODULE_GAMEFIGHT_FIGHTRETURNROUTE_H

#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameFight/FightManager.h"

class UIBoard;

// The ways back from a battle: through the loading scene to the main scene, where the boards the player
// came from open on entry. The composition root, which knows those boards, defines the ways.
namespace FightReturnRoute {

typedef UIBoard* (*BoardOf)();

// A module window of the main scene, set up when first made.
template <class T>
UIBoard* board()
{
    return Singleton<T>::instanceInit();
}

// The main scene; on entry the boards are pushed in this order, so closing one shows the one below.
void toMainScene(const std::vector<BoardOf>& boards);
// The main scene with the window the battle of that kind was started from: the world map (1), the arena
// (2, without its fade-in), the tower (3), the gold-monster window (4), friends (5) or the time dungeons (6).
// An opening battle (0), or a kind outside these, goes nowhere.
void toMainSceneByFightType(FightManager::FightType eType);
// The main scene after a replay: the world map (1) or the arena (2). A replay of another kind goes
// nowhere and says so.
void toMainSceneAfterReplay(FightManager::FightType eType);

// The windows a lost battle's advice leads to; each opens over the world map, which closing it shows.
enum class Advice { kKing, kTeam, kForge, kSynthesis };
void toMapWithAdvice(Advice eAdvice);

}  // namespace FightReturnRoute

#endif
