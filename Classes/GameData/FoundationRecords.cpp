/*
 * Registers two record classes with DataRecordFactory, then the shared ones; it has to run before
 * tables resolve their creators.
 */
#include "GameData/CommonModel.h"
#include "GameData/DataRecordFactory.h"
#include "GameLuaExport/FormulaModel.h"
#include "GameModule/SharedRecordClasses.h"

void registerFoundationRecordClasses()
{
    DataRecordFactory::registerRecordClass<AttributeDescription>("AttributeDescription");
    DataRecordFactory::registerRecordClass<FormulaVo>("FormulaVo");
    registerSharedRecordClasses();
}
