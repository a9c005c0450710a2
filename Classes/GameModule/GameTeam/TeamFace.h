#ifndef GAMEMODULE_GAMETEAM_TEAMFACE_H
#define GAMEMODULE_GAMETEAM_TEAMFACE_H

// What the other features use of this one: the hero and formation managers, their events and records, the
// hero records, the unit types and the hero boards and components other screens show. They include this
// header only; the composition root reaches past it.

#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/GrowthAttributes.h"
#include "GameModule/GameTeam/PetChangeHelperRecord.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/Team.h"
#include "GameModule/GameTeam/UnitType.h"
#include "GameModule/GameTeam/View/AcquirePetAniBoard.h"
#include "GameModule/GameTeam/View/FormationComponent.h"
#include "GameModule/GameTeam/View/SkillDetailComponent.h"
#include "GameModule/GameTeam/View/TeamPlayerPanelHelper.h"
#include "GameModule/GameTeam/View/TeamPlayerSkill.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"

#endif
