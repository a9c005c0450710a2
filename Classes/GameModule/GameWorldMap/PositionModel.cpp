/*
 * Turns one stage row into typed fields and works out on demand how strong its enemies are. The
 * constructor reads each column by name. The total power is no column: it is summed from the
 * formation text and the monster table when first asked for, then kept in the object.
 */
#include "GameModule/GameWorldMap/PositionModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/RecordField.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/MonsterManager.h"
#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/RecordLookup.h"
#include "GameModule/RecordText.h"

using RecordField::readFlag;
using RecordField::readInt;
using RecordField::readString;
using RecordField::readText;

PositionVo::PositionVo(const RecordRow& row)
    : m_nId(readInt(row, "id")),
      m_nMapId(readInt(row, "mapId")),
      m_nMapAreaId(readInt(row, "mapAreaId")),
      m_strNum(readText(row, "num")),
      m_strName(readText(row, "name")),
      m_strDesc(readText(row, "description")),
      m_nLevel(readInt(row, "level")),
      m_nEnterCount(readInt(row, "enterCount")),
      m_nExpendConsValue(readInt(row, "expendConsValue")),
      m_bStar(readFlag(row, "star")),
      m_strResetCost(readText(row, "resetCost")),
      m_nMonster(readInt(row, "monster")),
      m_strRewardId(readText(row, "rewardId")),
      m_strReward2(readText(row, "rewardId2")),
      m_strItemFormation(readText(row, "itemFormation")),
      m_strWinRewardEventId(readText(row, "winRewardEventId")),
      m_nMstType(readInt(row, "mstType")),
      m_nX(readInt(row, "x")),
      m_nY(readInt(row, "y")),
      m_strMonsterFormation(readText(row, "monsterFormation")),
      m_nConPower(readInt(row, "conPower")),
      m_nGamePosType(static_cast<GamePositionType>(readInt(row, "type"))),
      m_strPrePositions(readText(row, "prePositions"))
{
}

int PositionVo::calcTotalFightCapacity()
{
    if (m_nTotalFightCapacity >= 1) return m_nTotalFightCapacity;
    Utils::StringDeque entries;
    // "1_205|4_310" gives the entries "1_205" and "4_310", and so the monsters 205 and 310. The
    // site in front of the underscore does not affect the sum.
    Utils::split(m_strMonsterFormation, "|", entries, true);
    int nTotal = 0;
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) continue;
        int nMonsterId = 0;
        MonsterVo* pMonster = nullptr;
        // An id that is not a number leaves pMonster null and is logged just like a number without
        // a record.
        if (RecordText::readInt(parts[1], nMonsterId)) pMonster = findGameRecord<MonsterVo>(MonsterConfig, nMonsterId);
        if (!pMonster) {
            cocos2d::CCLog("PositionConfig id = %d: monster \"%s\" of the formation is no monster; skipped", m_nId,
                           parts[1].c_str());
            continue;
        }
        nTotal += pMonster->calcMonsterPower();
    }
    // Once above 0 the sum stays for the life of this object, so monsters changed later do not
    // alter it.
    m_nTotalFightCapacity = nTotal;
    return nTotal;
}
