#include "GameModule/GameArena/View/ArenaFormatPetListComp.h"

#include "Common/Singleton.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

FormationElementVo* ArenaFormatPetListComp::markedFormation() const
{
    return Singleton<FormationManager>::instance()->getDefenseFormationVo();
}
