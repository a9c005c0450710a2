/*
 * Makes both activity row classes known to the record factory.
 */
#include "GameModule/GameActivity/ActivityModel.h"

#include "GameData/DataRecordFactory.h"

void registerActivityRecordClasses()
{
    DATA_RECORD_CLASSES(ActivityTabConfigVo, ActivityIconConfigVo);
}
