/*
 * Adds the settings-row record class to the record factory.
 */
#include "GameModule/GameClientConfig/ClientSetModel.h"

#include "GameData/DataRecordFactory.h"

void registerClientSetRecordClasses()
{
    DATA_RECORD_CLASSES(ClientSetVo);
}
