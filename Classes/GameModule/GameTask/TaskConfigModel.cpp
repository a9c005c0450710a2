#include "GameModule/GameTask/TaskConfigModel.h"

#include "GameData/RecordField.h"

TaskConfig::TaskConfig(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")), m_strOpenLevel(RecordField::readString(row, "openLevel"))
{
}

NotableNoticeConfigVo::NotableNoticeConfigVo(const RecordRow& row)
    : m_nNotableId(RecordField::readInt(row, "id")),
      m_nNoticeType(RecordField::readInt(row, "noticeType")),
      m_nPriority(RecordField::readInt(row, "priority")),
      m_strContents(RecordField::readString(row, "contents"))
{
}

SignInConfigVo::SignInConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nGroup(RecordField::readInt(row, "group")),
      m_nTimes(RecordField::readInt(row, "times")),
      m_bVipDouble(RecordField::readFlag(row, "vipDouble"))
{
}
