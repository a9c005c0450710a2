/*
 * Gives the factory the one row class that rule texts need.
 */
#include "SharedModule/GameEquip/EquipRuleRemarkModel.h"

#include "GameData/DataRecordFactory.h"

void registerRuleRemarkRecordClasses()
{
    DATA_RECORD_CLASSES(EquipRuleRemarkVo);
}
