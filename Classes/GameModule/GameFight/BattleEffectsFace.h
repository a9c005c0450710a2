#ifndef GAMEMODULE_GAMEFIGHT_BATTLEEFFECTSFACE_H
#define GAMEMODULE_GAMEFIGHT_BATTLEEFFECTSFACE_H

// What the battle's effects use of it: the battle manager, the event trees they build, the units with
// their sites and bars, and the field and HUD through the stage (BattleStage.h), never the battle layer
// or the HUD board themselves.

#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/SharedViews/HpLayerValue.h"

#endif
