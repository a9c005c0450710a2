#include "GameModule/GameMstKing/MstKingManager.h"

#include "GameData/TableNames.h"
#include "GameModule/RecordLookup.h"
#include "GameModule/GameMstKing/MstKingModel.h"

MstKingVo* MstKingManager::getMstKingVoByKingId(int nKingId)
{
    return findGameRecord<MstKingVo>(MstKingConfig, nKingId);
}
