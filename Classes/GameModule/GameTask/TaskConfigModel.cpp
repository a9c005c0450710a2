#include "GameModule/GameTask/TaskConfigModel.h"

#include "GameData/RecordField.h"

using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

TaskConfig::TaskConfig(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_strName(readText(row, "name")),
      m_strStory(readText(row, "story")),
      m_strDescribtion(readText(row, "describtion")),
      m_nSort(readInt(row, "sort")),
      m_strOpenLevel(readText(row, "openLevel")),
      m_nGoto(readInt(row, "goto")),
      m_strPicture(readText(row, "picture")),
      m_nStorygroup(readInt(row, "storygroup")),
      m_nType(readInt(row, "type")),
      m_nSecondType(readInt(row, "secondType")),
      m_nMaxNum(readInt(row, "num")),
      m_strRewardId(readText(row, "rewardId")),
      m_strDialogueGroup(readText(row, "dialogueGroup"))
{
}

NotableNoticeConfigVo::NotableNoticeConfigVo(const RecordRow& row)
    : m_nNotableId(RecordField::readInt(row, "id")),
      m_nNoticeType(RecordField::readInt(row, "noticeType")),
      m_nPriority(RecordField::readInt(row, "priority")),
      m_strContents(RecordField::readText(row, "contents"))
{
}

SignInConfigVo::SignInConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nGroup(RecordField::readInt(row, "group")),
      m_nTimes(RecordField::readInt(row, "times")),
      m_bVipDouble(RecordField::readFlag(row, "vipDouble")),
      m_nVipLevel(RecordField::readInt(row, "vipLevel")),
      m_strRewards(RecordField::readString(row, "rewards"))
{
}
