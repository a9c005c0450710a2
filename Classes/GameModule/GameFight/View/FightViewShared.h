#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTVIEWSHARED_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTVIEWSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameFight/View/UIFight.h"

// What several of the sources of this feature share about its views.
namespace FightViewShared {

// The battle's own layer of buttons and bars.
inline UIFight* hud()
{
    return Singleton<UIFight>::instance();
}

}  // namespace FightViewShared

#endif
