/*
 * Looks up talent rows and attribute descriptions in the loaded config tables. The lookups share
 * forEachRow, which walks the whole table, so results come in table order and each call costs a
 * full pass. They hand out pointers to the table's own records, not copies.
 */
#include "GameModule/GamePotential/PotentialModel.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/CommonModel.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

namespace {
// Walks the records of a table of that class in file order; a table that is not loaded is logged by the
// registry and walks nothing.
template <class Record, class Visit>
void forEachRow(const char* pszTable, Visit visit)
{
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(pszTable);
    if (!pRows) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        // A row of another class casts to null and is skipped rather than misread.
        if (Record* pRow = dynamic_cast<Record*>(pElement->getObject())) visit(pRow);
    }
}
}  // namespace

std::vector<RoleTalentVo*> getRoleTalentsOfUnit(int nRoleId)
{
    std::vector<RoleTalentVo*> talents;
    forEachRow<RoleTalentVo>(RoleTalentConfig, [&](RoleTalentVo* pRow) {
        if (pRow->getRoleId() == nRoleId) talents.push_back(pRow);
    });
    return talents;
}

std::vector<TalentConfigVo*> getTalentLevelsAbove(int nTalentType, int nLevel)
{
    std::vector<TalentConfigVo*> levels;
    forEachRow<TalentConfigVo>(TalentConfig, [&](TalentConfigVo* pRow) {
        // The comparison is strict: level 3 yields the rows from 4 up, and a caller that passes
        // INT_MIN gets the levels of the type from the start.
        if (pRow->getTalentType() == nTalentType && pRow->getLevel() > nLevel) levels.push_back(pRow);
    });
    return levels;
}

TalentConfigVo* findTalentLevel(int nTalentType, int nLevel)
{
    TalentConfigVo* pFound = nullptr;
    forEachRow<TalentConfigVo>(TalentConfig, [&](TalentConfigVo* pRow) {
        if (pRow->getTalentType() == nTalentType && pRow->getLevel() == nLevel) pFound = pRow;
    });
    return pFound;
}

bool splitTalentAttribute(const std::string& strAddAttributes, int& nAttributeId, std::string& strValue)
{
    Utils::StringDeque parts;
    Utils::split(strAddAttributes, "_", parts, true);
    // "101_50" gives id 101 and value "50", while "101_50_7" has three parts and fails. The
    // outputs are written only after this check, so on false they keep the caller's values.
    if (parts.size() != 2) {
        cocos2d::CCLog("TalentConfig: attribute \"%s\" is not an id and a value joined by \"_\"",
                       strAddAttributes.c_str());
        return false;
    }
    nAttributeId = Utils::converToInt(parts[0]);
    strValue = parts[1];
    return true;
}

AttributeDescription* findTalentAttributeDescription(int nAttributeId)
{
    AttributeDescription* pFound = nullptr;
    forEachRow<AttributeDescription>(AttrDescription, [&](AttributeDescription* pRow) {
        if (!pFound && pRow->getAttributeId() == nAttributeId) pFound = pRow;
    });
    return pFound;
}

void registerPotentialRecordClasses()
{
    DATA_RECORD_CLASSES(RoleTalentVo, TalentConfigVo);
}
