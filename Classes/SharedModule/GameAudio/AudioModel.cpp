/*
 * Hands both sound record classes to the record factory's registration macro.
 */
#include "SharedModule/GameAudio/AudioModel.h"

#include "GameData/DataRecordFactory.h"

void registerAudioRecordClasses()
{
    DATA_RECORD_CLASSES(AudioVo, UIAudioVo);
}
