/*
 * Turns a monster table row into a MonsterVo and works out its power on demand. The constructor
 * copies the columns once, and calcMonsterPower later feeds ten of them to the shared power
 * formula and keeps the result in the object. The registration function at the end makes the
 * feature's row classes known to the record factory.
 */
#include "GameModule/GameGoldMonster/MonsterModel.h"

#include "CCConsole.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/RecordField.h"
#include "GameModule/GameGoldMonster/GoldMstRecords.h"
#include "GameLuaExport/PowerFormula.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;


// The power starts at 0, which calcMonsterPower reads as not yet computed.
MonsterVo::MonsterVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nType(readInt(row, "type")),
      m_strName(readText(row, "name")),
      m_strHeadIcon(readText(row, "headIcon")),
      m_strModel(readText(row, "model")),
      m_nLevel(readInt(row, "level")),
      m_strActiveSkill(readText(row, "activeSkill")),
      m_strDialog(readText(row, "dialog")),
      m_nRace(readInt(row, "race")),
      m_bBook(readFlag(row, "book")),
      m_strAttrAdd(readText(row, "attrAdd")),
      m_strDesc(readText(row, "desc")),
      m_nHideMstFm(readInt(row, "hideMstFm")),
      m_bHide(readFlag(row, "hide")),
      m_nQuality(readInt(row, "quality")),
      m_strClientSkill(readText(row, "clientSkill")),
      m_nModelSize(readInt(row, "modelSize")),
      m_nHpMax(readInt(row, "hpMax")),
      m_nPhysiAttack(readInt(row, "physiAttack")),
      m_nPhysiDefense(readInt(row, "physiDefense")),
      m_nCritical(readInt(row, "critical")),
      m_nSpeed(readInt(row, "speed")),
      m_nCriticalResist(readInt(row, "criticalResist")),
      m_nBlock(readInt(row, "block")),
      m_nFocus(readInt(row, "focus")),
      m_nHit(readInt(row, "hit")),
      m_nDodge(readInt(row, "dodge")),
      m_nTotalPower(0),
      m_nStarCount(readInt(row, "starCount")),
      m_nGenre(readInt(row, "genre"))
{
}

int MonsterVo::calcMonsterPower()
{
    // A stored 5000 is returned without running the formula, while 0 falls through to the
    // evaluation below.
    if (m_nTotalPower > 0) return m_nTotalPower;

    // The same order gives a hero's fight capacity from its attribute keys.
    const PowerAttributes attributes{{m_nHpMax, m_nPhysiAttack, m_nPhysiDefense, m_nHit, m_nDodge, m_nCritical,
                                      m_nCriticalResist, m_nFocus, m_nBlock, m_nSpeed}};
    // The formula takes its inputs by position, so the order of the list above matters and differs
    // from the order of the columns. The result is written straight into the stored power.
    if (!evalPowerFormula(attributes, m_nTotalPower))
        cocos2d::CCLog("calcMonsterPower: formula 10014 missing, power of monster %d left at 0", m_nId);
    return m_nTotalPower;
}

void registerGoldMonsterRecordClasses()
{
    // MstStoreVo is left out because it has no constructor from a row.
    DATA_RECORD_CLASSES(MonsterVo, MstSitVo, EvilMsFightVo);
}
