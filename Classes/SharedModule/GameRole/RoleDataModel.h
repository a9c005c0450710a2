#ifndef GAMEMODULE_GAMEROLE_ROLEDATAMODEL_H
#define GAMEMODULE_GAMEROLE_ROLEDATAMODEL_H

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "CoreData/DataStore.h"
#include "GameData/RecordFields.h"

// Integer attribute keys of the role and of units; cells are stored under their decimal text.
namespace RoleKey {
enum
{
    kRoleName = 1002,
    kPlayerId = 1005,
    kUnitSite = 1011,
    kGridCount = 1012,
    kArenaRank = 1026,
    kZoneId = 1027,
    // The daily sign-in: its reward group, the days signed and whether today is signed.
    kSignInGroup = 1019,
    kSignInCount = 1020,
    kSignedToday = 1021,
    kKingQuality = 1030,
    kGold = 1800,
    kCrystal = 1801,
    // The points the gold monster's interactions spend.
    kInteractPoints = 1806,
    kSoulPoint = 1807,
    kEnergy = 1808,
    kHp = 2000,
    kHpMax = 2001,
    kMp = 2002,
    kMpMax = 2003,
    kExp = 2004,
    kLevel = 2006,
    kFightCapacity = 2007,
    kJob = 2008,
    kHonour = 2011,
    kStamina = 2012,
    kStaminaMax = 2014,
    kBaseId = 2015,
    kVipLevel = 2016,
    // The vigour (battle energy) that monster fights spend.
    kVigour = 2017,
    kKingId = 2020,
    kStar = 2021,
    kVipExp = 2022,
    kPrestige = 2023,
    kHit = 3000,
    kDodge = 3001,
    kPhysicAttack = 3002,
    kMagicAttack = 3003,
    kPhysicDefence = 3004,
    kMagicDefence = 3005,
    kCritical = 3006,
    kCriticalResist = 3007,
    kSpeed = 3008,
    kBlock = 3012,
    kFocus = 3013,
};
}  // namespace RoleKey

// The attribute record of the role, and the base of a hero's roster entry. Reference counted: created
// with a count of one and released by its owner.
class RoleDataEntry : public cocos2d::CCObject, public DataEntry
{
public:
    RoleDataEntry();
    ~RoleDataEntry() override;

    // The player id the record was last filled for, and the 32-bit value that came with it.
    long long getOwnerId() const { return m_llOwnerId; }
    void setOwnerId(long long llOwnerId) { m_llOwnerId = llOwnerId; }
    int getOwnerValue() const { return m_nOwnerValue; }
    void setOwnerValue(int nOwnerValue) { m_nOwnerValue = nOwnerValue; }

    // Typed reads of one attribute; the default for an absent key or an empty value.
    int getIntAttribute(int nKey, int nDefault = 0) const;
    long long getLongAttribute(int nKey, long long llDefault = 0) const;

private:
    long long m_llOwnerId;
    int m_nOwnerValue;
};

// A row of "UpgradeConfig": what one role level needs and grants.
class UpgradeConfigVo : public cocos2d::CCObject
{
public:
    explicit UpgradeConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nLevel, Level, "level"),
                  (int, m_nExp, Exp, "exp"),
                  (int, m_nFriendSize, FriendSize, "friendSize"),
                  (int, m_nConsValueUpperLimit, ConsValueUpperLimit, "consValueUpperLimit"),
                  (int, m_nAddConsValue, AddConsValue, "addConsValue"),
                  (int, m_nExchangeLuckyStoneLimit, ExchangeLuckyStoneLimit, "exchangeLuckyStoneLimit"))
};

// Registers the record classes of the role levels with the record factory.
void registerRoleRecordClasses();

#endif
