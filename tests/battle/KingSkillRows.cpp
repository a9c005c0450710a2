#include "KingSkillRows.h"

#include <string>

#include "GameModule/GameMstKing/MstKingSkillModel.h"
#include "GameModule/GameTeam/PetModel.h"
#include "support/JsonRow.h"

namespace {

template <class Table, class Record>
void addRow(Table* pTable, const std::string& strJson, int nId)
{
    CSJson::Value row = jsonRow(strJson);
    row["id"] = nId;
    Record* pRecord = new Record(row);
    pTable->buildPrimaryIndex(pRecord, nId);
    pRecord->release();
}

}  // namespace

void addKingSkillRow(int nIdentity, const char* pszSkills)
{
    if (QualityUpgradeClientTable::indexRecord(nIdentity)) return;
    addRow<QualityUpgradeClientTable, QualityUpgradeClientVo>(
        QualityUpgradeClientTable::sharedTable(),
        R"({"quality": )" + std::to_string(nIdentity) + R"(, "qualityIdentity": )" + std::to_string(nIdentity) + "}",
        nIdentity);
    addRow<MstKingSkillClientTable, MstKingSkillClientVo>(
        MstKingSkillClientTable::sharedTable(),
        R"({"heroId": 10101, "quality": )" + std::to_string(nIdentity) + R"(, "activeSkill": ")" + pszSkills + "\"}",
        1010100 + nIdentity);
}
