#ifndef GAMEMODULE_GAMEGOLDMONSTER_MONSTERMANAGER_H
#define GAMEMODULE_GAMEGOLDMONSTER_MONSTERMANAGER_H

#include "CCObject.h"

class MonsterVo;
class PetBaseAttrVo;

// Looks up monster and hero base rows by id. Both answer null (logged with table and id) for an id
// without a row.
class MonsterManager : public cocos2d::CCObject
{
public:
    MonsterVo* getMonsterVoVoById(int nMonsterId);
    PetBaseAttrVo* getTherionVoById(int nHeroId);
};

#endif
