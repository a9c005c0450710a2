#ifndef GAMEMODULE_GAMEFIGHT_FIGHTFACE_H
#define GAMEMODULE_GAMEFIGHT_FIGHTFACE_H

// What the other features use of this one: the battle manager and its play modes, the event trees, the
// battle layer, field and HUD, the units and their bars. They include this header only (the battle's effects
// include BattleEffectsFace.h, which leaves out the battle layer and the HUD); the composition root reaches
// past it.

#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/SharedViews/HpLayerValue.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameModule/GameFight/View/UIFight.h"

#endif
