#ifndef GAMEMODULE_GAMETEAM_SUMMONPETVO_H
#define GAMEMODULE_GAMETEAM_SUMMONPETVO_H

#include "CCObject.h"

class PetBaseAttrVo;
class MstKingVo;

// One row of the summon lists: a hero (or a king the views add, or an empty row) and the soul stones held.
class SummonPetVo : public cocos2d::CCObject
{
public:
    SummonPetVo() : m_pPetVo(nullptr), m_pMstVo(nullptr), m_nCount(0), m_fSortOrder(0) {}
    virtual bool init() { return true; }

    CC_SYNTHESIZE(PetBaseAttrVo*, m_pPetVo, PetVo);
    CC_SYNTHESIZE(MstKingVo*, m_pMstVo, MstVo);
    CC_SYNTHESIZE(int, m_nCount, Count);
    // The views' ordering key.
    CC_SYNTHESIZE(float, m_fSortOrder, SortOrder);

    // Written by the hero list: the row is the king, the empty row that marks the summon entry, an owned hero.
    bool m_bMstKing = false;
    bool m_bSummonEntry = false;
    bool m_bHasPet = false;
};

#endif
