#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H

#include "Common/CommonImp.h"

class MstKingVo;
class MstKingStarVo;

// The monster-king module. Holds no copy of the king's state: the current king is role attribute 2020
// and its star attribute 2021.
class MstKingManager : public IModule
{
public:
    // The "MstKingConfig" record of a king; null (logged with table and id) when there is none.
    MstKingVo* getMstKingVoByKingId(int nKingId);
    // The star row of a king and star; null when there is none.
    MstKingStarVo* getMstStarVoByIdAndStar(int nKingId, int nStar);
    // The star row of the player's current king at its current star; null when there is none.
    MstKingStarVo* getCurrentMstKingStarVo();
    // The head-icon number of that star row; 0 when there is no row.
    int getMstKingIconByHeroIdAndStar(int nKingId, int nStar);
};

#endif
