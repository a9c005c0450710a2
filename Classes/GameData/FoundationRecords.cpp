#include "GameData/CommonModel.h"
#include "GameData/DataRecordFactory.h"
#include "GameLuaExport/FormulaModel.h"

void registerFoundationRecordClasses()
{
    DataRecordFactory::registerRecordClass<AttributeDescription>("AttributeDescription");
    DataRecordFactory::registerRecordClass<FormulaVo>("FormulaVo");
}
