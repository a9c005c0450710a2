#ifndef GAMEMODULE_GAMETEAM_FORMATPETDATAVO_H
#define GAMEMODULE_GAMETEAM_FORMATPETDATAVO_H

#include "CCObject.h"

// What a formation site shows of the unit on it: held by the formation record, one per occupied site.
class FormatPetDataVo : public cocos2d::CCObject
{
public:
    // Every field zero, autoreleased.
    static FormatPetDataVo* create();
    virtual bool init() { return true; }

    // A pet's server id or the role's player id.
    CC_SYNTHESIZE(long long, m_llTargetId, TargetId);
    CC_SYNTHESIZE(int, m_nTargetType, TargetType);
    // The pet's "PetConfig" id, or the role's king id.
    CC_SYNTHESIZE(int, m_nBaseId, BaseId);
    CC_SYNTHESIZE(int, m_nQualityId, QualityId);
    CC_SYNTHESIZE(int, m_nSite, Site);
    CC_SYNTHESIZE(int, m_nPetModel, PetModel);
    CC_SYNTHESIZE(int, m_nStarCount, StarCount);
    CC_SYNTHESIZE(int, m_nFightCapacity, FightCapacity);
    CC_SYNTHESIZE(int, m_nSpeedValue, SpeedValue);

public:
    FormatPetDataVo();
};

#endif
