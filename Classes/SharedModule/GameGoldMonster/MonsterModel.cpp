/*
 * Fills a monster row from its table and works out its power on demand. The constructor starts the
 * stored power at 0, which calcMonsterPower takes as not computed yet. Registration here also
 * covers the row classes of GoldMstRecords.h.
 */
#include "SharedModule/GameGoldMonster/MonsterModel.h"

#include "CCConsole.h"
#include "GameData/DataRecordFactory.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
#include "GameLuaExport/PowerFormula.h"

MonsterVo::MonsterVo(const RecordRow& row)
    : m_nTotalPower(0)
{
    readFields(row);
}

int MonsterVo::calcMonsterPower()
{
    // Once positive, the value is final: attributes changed later do not alter it.
    if (m_nTotalPower > 0) return m_nTotalPower;

    // The same order gives a hero's fight capacity from its attribute keys.
    const PowerAttributes attributes{{m_nHpMax, m_nPhysiAttack, m_nPhysiDefense, m_nHit, m_nDodge, m_nCritical,
                                      m_nCriticalResist, m_nFocus, m_nBlock, m_nSpeed}};
    if (!evalPowerFormula(attributes, m_nTotalPower))
        cocos2d::CCLog("calcMonsterPower: formula 10014 missing, power of monster %d left at 0", m_nId);
    return m_nTotalPower;
}

void registerGoldMonsterRecordClasses()
{
    DATA_RECORD_CLASSES(MonsterVo, MstSitVo, EvilMsFightVo);
}
