/*
 * Gives typed access to the formula records: the lookup casts what the data module returns, so a
 * missing record and one of another class both come back null.
 */
#include "GameLuaExport/FormulaModel.h"

#include "Common/Singleton.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"

FormulaTable* FormulaTable::sharedTable()
{
    static FormulaTable s_table;
    return &s_table;
}

FormulaVo* FormulaTable::indexFormulaVoByBaseId(int nId)
{
    return dynamic_cast<FormulaVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(FormulaConfig, nId));
}

void registerFormulaRecordClasses()
{
    DATA_RECORD_CLASSES(FormulaVo);
}
