/*
 * Adds the three story-dialogue record classes to the record factory.
 */
#include "GameModule/GameDrama/DramaModel.h"

#include "GameData/DataRecordFactory.h"

void registerDramaRecordClasses()
{
    DATA_RECORD_CLASSES(DramagroupVo, PlotVo, DialogueNPCConfigVo);
}
