/*
 * Reads the jade count out of a floor row's reward text and registers the row class.
 */
#include "GameModule/GameEquipTower/EquipTowerModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"

int EquipTowerPositionBaseVo::getJadeCount() const
{
    Utils::StringDeque pieces;
    Utils::split(m_strJade, "_", pieces, true);
    if (pieces.size() != 2) {
        cocos2d::CCLog("%s id = %d: jade reward \"%s\" is not an item and a count; it counts 0",
                       EquipTowerPositionConfig, m_nId, m_strJade.c_str());
        return 0;
    }
    // "1001_50" splits into "1001" and "50", so the count is 50.
    return Utils::converToInt(pieces[1]);
}

void registerEquipTowerRecordClasses()
{
    DATA_RECORD_CLASSES(EquipTowerPositionBaseVo);
}
