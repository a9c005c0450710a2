/*
 * Builds a stage from its table row and sums the power of its enemy grid on request. The sum stays
 * in the object, so getTotalFightCapacity shows it only after calcTotalFightCapacity has run.
 */
#include "SharedModule/GameWorldMap/PositionModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

using RecordField::readInt;

// The type has no entry in RECORD_FIELDS, so it is read here, apart from readFields.
PositionVo::PositionVo(const RecordRow& row)
    : m_nGamePosType(static_cast<GamePositionType>(readInt(row, "type")))
{
    readFields(row);
}

int PositionVo::calcTotalFightCapacity()
{
    if (m_nTotalFightCapacity >= 1) return m_nTotalFightCapacity;
    Utils::StringDeque entries;
    Utils::split(m_strMonsterFormation, "|", entries, true);
    int nTotal = 0;
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        // In "1_20101|3_x|5" the "5" has one part and is dropped without a log line, while "3_x"
        // passes here and is logged below.
        if (parts.size() != 2) continue;
        int nMonsterId = 0;
        MonsterVo* pMonster = nullptr;
        // A refused id text leaves pMonster null and so shares the path of an id without a row.
        if (RecordText::readInt(parts[1], nMonsterId)) pMonster = findGameRecord<MonsterVo>(MonsterConfig, nMonsterId);
        if (!pMonster) {
            cocos2d::CCLog("PositionConfig id = %d: monster \"%s\" of the formation is no monster; skipped", m_nId,
                           parts[1].c_str());
            continue;
        }
        nTotal += pMonster->calcMonsterPower();
    }
    m_nTotalFightCapacity = nTotal;
    return nTotal;
}
