/*
 * Turns rows of the king table into records and answers lookups by key text and by king id. The
 * constructor copies the columns, indexFurther files each record it is given under its id, and
 * getAllMstKings hands out that same map. The headers of the growth, skill and star records are
 * needed only by the registration function at the end, which names their classes to the record
 * factory.
 */
#include "GameModule/GameMstKing/MstKingModel.h"

#include "CCConsole.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameMstKing/MstKingGrowModel.h"
#include "GameModule/GameMstKing/MstKingSkillModel.h"
#include "GameModule/GameMstKing/MstKingStarModel.h"

using RecordField::readInt;
using RecordField::readString;

// The column names must keep the table's spelling, which is not uniform: "PositionId" starts with
// a capital, and "outputRate" feeds m_nOutPutRate. A later setStar changes m_nStar alone, so
// m_nStarCount still holds the star that was loaded.
MstKingVo::MstKingVo(const RecordRow& row)
    : m_nBaseId(readInt(row, "id")),
      m_strName(readString(row, "name")),
      m_strHonor(readString(row, "honor")),
      m_strDesc(readString(row, "desc")),
      m_strSlogan(readString(row, "slogan")),
      m_nJob(readInt(row, "job")),
      m_nGenre(readInt(row, "genre")),
      m_nStar(readInt(row, "star")),
      m_nQualityIdentity(readInt(row, "qualityIdentity")),
      m_nSex(readInt(row, "sex")),
      m_strClientSkills(readString(row, "clientSkills")),
      m_nDefaultModel(readInt(row, "defaultModel")),
      m_nLiveRate(readInt(row, "liveRate")),
      m_nOutPutRate(readInt(row, "outputRate")),
      m_nAssistRate(readInt(row, "assistRate")),
      m_nPicture(readInt(row, "picture")),
      m_strPositionId(readString(row, "PositionId")),
      m_nGrowUpId(readInt(row, "growUp")),
      m_nHpMax(readInt(row, "hpMax")),
      m_nPhysiAttack(readInt(row, "physiAttack")),
      m_nPhysiDefense(readInt(row, "physiDefense")),
      m_nCritical(readInt(row, "critical")),
      m_nCriticalResist(readInt(row, "criticalResist")),
      m_nSpeed(readInt(row, "speed")),
      m_nBlock(readInt(row, "block")),
      m_nFocus(readInt(row, "focus")),
      m_nHit(readInt(row, "hit")),
      m_nDodge(readInt(row, "dodge")),
      m_nStarCount(readInt(row, "star")),
      m_strPlusFlag(readString(row, "plusFlag")),
      m_strSkillDesc(readString(row, "skillDesc")),
      m_nAudioId(readInt(row, "audioId"))
{
}

MstKingTable* MstKingTable::sharedTable()
{
    return sharedTableNamed(MstKingConfig);
}

void MstKingTable::indexFurther(MstKingVo* pKing, int nId)
{
    // emplace keeps the first entry, so if two rows came with the same id the map would go on
    // pointing at the earlier one.
    m_kingsById.emplace(nId, pKing);
}

MstKingVo* MstKingTable::indexRecordForKey(const std::string& strKey)
{
    // The cast gives null both for a missing key and for a record of another class.
    return dynamic_cast<MstKingVo*>(_indexRecordForKey(strKey.c_str()));
}

MstKingVo* MstKingTable::indexMstKingVoByBaseId(int nKingId)
{
    // Asked of the table's own rows each time: a remembered pointer outlives a row that the table lets go.
    MstKingVo* pKing = recordOfId(nKingId);
    if (!pKing) cocos2d::CCLog("Table %s has no king id = %d", getTableName().c_str(), nKingId);
    return pKing;
}

void registerMstKingRecordClasses()
{
    // The skill description record has no table class in the second list.
    DATA_RECORD_CLASSES(MstKingVo, MstKingStarVo, MstKingGrowConfigVo, MstKingSkillClientVo,
                        MstKingSkillDescVo);
    DATA_TABLE_CLASSES(MstKingTable, MstKingStarTable, MstKingGrowConfigTable, MstKingSkillClientTable);
}
