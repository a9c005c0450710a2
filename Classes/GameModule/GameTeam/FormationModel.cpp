/*
 * Registers the two formation row classes with the record factory.
 */
#include "GameModule/GameTeam/FormationModel.h"

#include "GameData/DataRecordFactory.h"

void registerFormationRecordClasses()
{
    DATA_RECORD_CLASSES(FormationBaseVo, FormationUpgradeVo);
}
