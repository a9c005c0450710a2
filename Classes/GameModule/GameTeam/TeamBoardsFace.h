#ifndef GAMEMODULE_GAMETEAM_TEAMBOARDSFACE_H
#define GAMEMODULE_GAMETEAM_TEAMBOARDSFACE_H

// The hero boards and components other features' screens show: the quality and star rise, the skill
// detail, the formation grid and the new-hero animation. Only the screens that hold one include it.

#include "GameModule/GameTeam/TeamFace.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameUI/SharedViews/FormationComponent.h"
#include "GameUI/SharedViews/SkillDetailComponent.h"
#include "GameModule/GameTeam/View/TeamPlayerPanelHelper.h"
#include "GameUI/SharedViews/PlayerPanelInfoHelper.h"
#include "GameUI/SharedViews/TeamPlayerSkill.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"

#endif
