/*
 * Fetches VIP rows by level through the shared record lookup and registers the VIP and recharge
 * record classes.
 */
#include "SharedModule/GameShop/VipModel.h"

#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameShop/ChargeModel.h"
#include "SharedModule/RecordLookup.h"

VipConfigVo* findVipConfig(int nVipLevel)
{
    return findGameRecord<VipConfigVo>(VipConfig, nVipLevel);
}

void registerVipRecordClasses()
{
    DATA_RECORD_CLASSES(VipConfigVo, ChargeConfigVo);
}
