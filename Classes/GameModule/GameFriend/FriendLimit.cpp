/*
 * Adds a level's friend places to those its VIP level grants, so sizes of 30 and 5 give 35, with a
 * missing row logged and counted as 0.
 */
#include "GameModule/GameFriend/FriendLimit.h"

#include "CCConsole.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameShop/VipModel.h"
#include "SharedModule/RecordLookup.h"

int friendLimit(int nLevel, int nVip, int* pLevelSize)
{
    UpgradeConfigVo* pLevel = findGameRecord<UpgradeConfigVo>(UpgradeConfig, nLevel);
    VipConfigVo* pVip = findVipConfig(nVip);
    if (!pLevel) cocos2d::CCLog("friendLimit: %s has no level %d; its friend size counts 0", UpgradeConfig, nLevel);
    if (!pVip) cocos2d::CCLog("friendLimit: %s has no level %d; its friend addition counts 0", VipConfig, nVip);
    const int nLevelSize = pLevel ? pLevel->getFriendSize() : 0;
    // Optional output: null skips it, and a missing level row writes 0.
    if (pLevelSize) *pLevelSize = nLevelSize;
    return nLevelSize + (pVip ? pVip->getFriendNumAdd() : 0);
}

