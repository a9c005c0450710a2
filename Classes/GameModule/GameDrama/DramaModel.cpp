#include "GameModule/GameDrama/DramaModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"

namespace {
// The lines and figures carry their own id under this member, trailing space included.
const char* const kOwnIdMember = "id ";
}  // namespace

DramagroupVo::DramagroupVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, "id")),
      m_nType(RecordField::readInt(row, "type")),
      m_nValue(RecordField::readInt(row, "value")),
      m_nGroup(RecordField::readInt(row, "group")),
      m_nLoop(RecordField::readInt(row, "loop"))
{
}

PlotVo::PlotVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, kOwnIdMember)),
      m_nGroup(RecordField::readInt(row, "group")),
      m_nStep(RecordField::readInt(row, "step")),
      m_nPlayType(RecordField::readInt(row, "playtype")),
      m_strNPCImage(RecordField::readString(row, "npcImage")),
      m_strSpeaker(RecordField::readString(row, "speaker")),
      m_strContent(RecordField::readString(row, "content"))
{
}

DialogueNPCConfigVo::DialogueNPCConfigVo(const RecordRow& row)
    : m_nId(RecordField::readInt(row, kOwnIdMember)),
      m_strName(RecordField::readText(row, "name")),
      m_strAnchorPoint(RecordField::readText(row, "anchorPoint")),
      m_bRotate(RecordField::readFlag(row, "rotate"))
{
}

void registerDramaRecordClasses()
{
    DATA_RECORD_CLASSES(DramagroupVo, PlotVo, DialogueNPCConfigVo);
}
