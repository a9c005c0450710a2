#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A reward cell of the achievement tables: "kind_amount". The pieces are read as far as they go, so a
// missing amount (or kind) is 0.
struct AchievementReward
{
    int nKind = 0;
    int nAmount = 0;
};
AchievementReward parseAchievementReward(const std::string& strReward);

// The hero base ids of a combination's condition ("101_102_103"), empty pieces dropped.
std::vector<int> combinationMembers(const std::string& strCondition);

// A row of "PetRaceConfig": a section of the achievement board. raceOrder is what PetGainVo::petRace
// carries for the section's heroes.
class PetRaceVo : public cocos2d::CCObject
{
public:
    explicit PetRaceVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strRace, Race, "race"),
                  (int, m_nRaceOrder, RaceOrder, "raceOrder"))
};

// A row of "PetGainRewardConfig": a collectable hero, its section, its gain reward and its order.
class PetGainVo : public cocos2d::CCObject
{
public:
    explicit PetGainVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPetId, PetId, "petId"),
                  (int, m_nPetRace, PetRace, "petRace"),
                  (TableText, m_strReward, Reward, "reward"),
                  (int, m_nPetOrder, PetOrder, "petOrder"))
};

// A row of "PetUpStarRewardConfig": the reward of a star level.
class PetUpStarRewardVo : public cocos2d::CCObject
{
public:
    explicit PetUpStarRewardVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nPetStar, PetStar, "petStar"),
                  (TableText, m_strReward, Reward, "reward"))
};

// A row of "PetUpQualityRewardConfig": the reward of a quality step (a "QualityConfig" identity).
class PetUpQualityRewardVo : public cocos2d::CCObject
{
public:
    explicit PetUpQualityRewardVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  (TableText, m_strReward, Reward, "reward"))
};

// A row of "RewardOrderConfig": one step of the reward chain. rewardType 1 gain, 2 quality (identity a
// quality identity), 3 star (identity a star); the row of id - 1 is the step before.
class RewardOrderVo : public cocos2d::CCObject
{
public:
    enum
    {
        kGain = 1,
        kQuality = 2,
        kStar = 3
    };

    explicit RewardOrderVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRewardType, RewardType, "rewardType"),
                  (int, m_nIdentity, Identity, "identity"),
                  (TableText, m_strRewardName, RewardName, "rewardName"))
};

// A row of "PetAssociationRewardConfig": the reward of a combination; its id is the combination's id.
class PetAssociationRewardVo : public cocos2d::CCObject
{
public:
    explicit PetAssociationRewardVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nCombinationId, CombinationId, "combinationId"),
                  (TableText, m_strReward, Reward, "reward"))
};

// A row of "PetCombinationConfig": a group of heroes whose joint ownership (and presence in a battle)
// counts as a combination, with its name and the attributes it adds.
class PetCombinationVo : public cocos2d::CCObject
{
public:
    explicit PetCombinationVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strCombinationName, CombinationName, "combinationName"),
                  (TableText, m_strAttributeDes, AttributeDes, "attributeDes"),
                  // Hero base ids joined by "_".
                  (TableText, m_strCondition, Condition, "condition"),
                  (TableText, m_strAddAttributes, AddAttributes, "addAttributes"))
};

void registerAchievementRecordClasses();

#endif
