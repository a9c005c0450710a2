/*
 * Makes the arena's four row types known to the record factory in one call.
 */
#include "GameModule/GameArena/ArenaModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameModule/GameArena/PrestigeModel.h"

void registerArenaRecordClasses()
{
    DATA_RECORD_CLASSES(PrestigeVo, ArenaTaskVo, ArenaWishVo, ArenaRewardVo);
}
