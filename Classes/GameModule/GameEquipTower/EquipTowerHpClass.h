/*
 * Carries one unit's identity and hit points as a reference-counted record, which starts as a role
 * with id 0 and no points until its creator fills it.
 */
#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERHPCLASS_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERHPCLASS_H

#include "CCObject.h"
#include "SharedModule/GameTeam/UnitType.h"

// The hit points one unit has kept between the fights of the equipment tower.
class EquipTowerHpClass : public cocos2d::CCObject
{
public:
    EquipTowerHpClass()
        : m_llTargetId(0),
          m_targetType(kUnitRole),
          m_bIsDead(false),
          m_nCurHpValue(0),
          m_nMaxHpValue(0),
          m_bIsOnTowerFormat(false)
    {
    }
    virtual bool init() { return true; }

    CC_SYNTHESIZE(long long, m_llTargetId, TargetId);
    CC_SYNTHESIZE(UnitType, m_targetType, TargetType);
    // Held apart from the hit points: changing CurHpValue does not update it.
    CC_SYNTHESIZE(bool, m_bIsDead, IsDead);
    CC_SYNTHESIZE(int, m_nCurHpValue, CurHpValue);
    CC_SYNTHESIZE(int, m_nMaxHpValue, MaxHpValue);
    CC_SYNTHESIZE(bool, m_bIsOnTowerFormat, IsOnTowerFormat);
};

#endif
