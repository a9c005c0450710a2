#ifndef GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H
#define GAMEMODULE_GAMEMSTKING_MSTKINGMANAGER_H

#include "Common/CommonImp.h"

class MstKingVo;

// The monster-king module. Holds no copy of the king's state: the current king is role attribute 2020.
class MstKingManager : public IModule
{
public:
    // The "MstKingConfig" record of a king; null (logged with table and id) when there is none.
    MstKingVo* getMstKingVoByKingId(int nKingId);
};

#endif
