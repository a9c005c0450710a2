#include "GameModule/GameMstKing/MstKingManager.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/RecordLookup.h"
#include "GameModule/GameMstKing/MstKingModel.h"
#include "GameModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"

MstKingVo* MstKingManager::getMstKingVoByKingId(int nKingId)
{
    MstKingTable* pTable = MstKingTable::sharedTable();
    // A registry loaded without the table classes holds the kings as a plain table.
    return pTable ? pTable->indexMstKingVoByBaseId(nKingId) : findGameRecord<MstKingVo>(MstKingConfig, nKingId);
}

MstKingStarVo* MstKingManager::getMstStarVoByIdAndStar(int nKingId, int nStar)
{
    MstKingStarTable* pTable = MstKingStarTable::sharedTable();
    return pTable ? pTable->indexRecord(nKingId, nStar) : nullptr;
}

MstKingStarVo* MstKingManager::getCurrentMstKingStarVo()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    const int nKingId = pHero->getIntAttribute(RoleKey::kKingId);
    const int nStar = pHero->getIntAttribute(RoleKey::kStar);
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
    return pRow;
}

int MstKingManager::getMstKingIconByHeroIdAndStar(int nKingId, int nStar)
{
    MstKingStarVo* pRow = getMstStarVoByIdAndStar(nKingId, nStar);
    if (!pRow) {
        cocos2d::CCLog("Table MstKingStarConfig has no row of king %d at star %d", nKingId, nStar);
        return 0;
    }
    return Utils::converToInt(pRow->getHeadIcon());
}
