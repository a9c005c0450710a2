#ifndef GAMEUI_SHAREDVIEWS_FORMATION_PETCHANGEHELPERRECORD_H
#define GAMEUI_SHAREDVIEWS_FORMATION_PETCHANGEHELPERRECORD_H

#include "CCObject.h"
#include "SharedModule/GameTeam/UnitType.h"

// One unit whose equipment or site changed, as the formation head caches keep it.
class PetChangeHelperRecord : public cocos2d::CCObject
{
public:
    // With one reference held by the caller.
    static PetChangeHelperRecord* createChangeRecord(long long llTargetId, UnitType type)
    {
        return new PetChangeHelperRecord(llTargetId, type);
    }
    virtual long long getTargetId() const { return m_llTargetId; }
    virtual UnitType getTargetType() const { return m_type; }

private:
    PetChangeHelperRecord(long long llTargetId, UnitType type) : m_llTargetId(llTargetId), m_type(type) {}

    long long m_llTargetId;
    UnitType m_type;
};

#endif
