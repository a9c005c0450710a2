#include "GameModule/GameTask/TaskConfigModel.h"

#include "GameData/RecordField.h"

TaskConfig::TaskConfig(const CSJson::Value& row)
    : m_nId(RecordField::readInt(row, "id")), m_strOpenLevel(RecordField::readString(row, "openLevel"))
{
}

NotableNoticeConfigVo::NotableNoticeConfigVo(const CSJson::Value& row)
    : m_nNotableId(RecordField::readInt(row, "id")),
      m_nNoticeType(RecordField::readInt(row, "noticeType")),
      m_nPriority(RecordField::readInt(row, "priority")),
      m_strContents(RecordField::readString(row, "contents"))
{
}
