/*
 * Registers the two row classes of the time-dungeon tables together.
 */
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"

#include "GameData/DataRecordFactory.h"

void registerTimeDungeonRecordClasses()
{
    DATA_RECORD_CLASSES(TimeDungeonConfigVo, TimeDungeonCustomConfigVo);
}
