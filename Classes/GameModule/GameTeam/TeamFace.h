#ifndef GAMEMODULE_GAMETEAM_TEAMFACE_H
#define GAMEMODULE_GAMETEAM_TEAMFACE_H

// What the other features use of this one: the hero and formation managers, their events and records, the
// hero records and the unit types. The boards and components other screens show are in TeamBoardsFace.h;
// the composition root reaches past both.

#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameUI/SharedViews/Formation/PetChangeHelperRecord.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/Team.h"
#include "SharedModule/GameTeam/UnitType.h"

#endif
