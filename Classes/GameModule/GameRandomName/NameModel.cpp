/*
 * Hands the family, given and sign name row classes to DATA_RECORD_CLASSES.
 */
#include "GameModule/GameRandomName/NameModel.h"

#include "GameData/DataRecordFactory.h"

void registerRandomNameRecordClasses()
{
    DATA_RECORD_CLASSES(FamilyNameVo, GreatNameVo, SymbolNameVo);
}
