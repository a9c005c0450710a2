/*
 * Builds the two sound records from table rows, each field read by its column name, and registers
 * both classes with the record factory; a renamed column must be changed here as well.
 */
#include "GameModule/GameAudio/AudioModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

AudioVo::AudioVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_strUrl(RecordField::readString(row, "url")),
      m_nType(RecordField::readInt(row, "type")),
      m_bPreload(RecordField::readFlag(row, "preload")),
      m_nAudioType(RecordField::readInt(row, "audioType"))
{
}

UIAudioVo::UIAudioVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")), m_nAudioId(RecordField::readInt(row, "audioId"))
{
}

void registerAudioRecordClasses()
{
    DATA_RECORD_CLASSES(AudioVo, UIAudioVo);
}
