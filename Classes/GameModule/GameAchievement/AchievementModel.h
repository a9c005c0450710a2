#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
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
    explicit PetRaceVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getRace() const { return m_strRace; }
    virtual int getRaceOrder() const { return m_nRaceOrder; }

private:
    int m_nId;
    TableText m_strRace;
    int m_nRaceOrder;
};

// A row of "PetGainRewardConfig": a collectable hero, its section, its gain reward and its order.
class PetGainVo : public cocos2d::CCObject
{
public:
    explicit PetGainVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getPetId() const { return m_nPetId; }
    virtual int getPetRace() const { return m_nPetRace; }
    virtual std::string getReward() const { return m_strReward; }
    virtual int getPetOrder() const { return m_nPetOrder; }

private:
    int m_nId;
    int m_nPetId;
    int m_nPetRace;
    TableText m_strReward;
    int m_nPetOrder;
};

// A row of "PetUpStarRewardConfig": the reward of a star level.
class PetUpStarRewardVo : public cocos2d::CCObject
{
public:
    explicit PetUpStarRewardVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getPetStar() const { return m_nPetStar; }
    virtual std::string getReward() const { return m_strReward; }

private:
    int m_nId;
    int m_nPetStar;
    TableText m_strReward;
};

// A row of "PetUpQualityRewardConfig": the reward of a quality step (a "QualityConfig" identity).
class PetUpQualityRewardVo : public cocos2d::CCObject
{
public:
    explicit PetUpQualityRewardVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    virtual std::string getReward() const { return m_strReward; }

private:
    int m_nId;
    int m_nQualityIdentity;
    TableText m_strReward;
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

    explicit RewardOrderVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRewardType() const { return m_nRewardType; }
    virtual int getIdentity() const { return m_nIdentity; }
    virtual std::string getRewardName() const { return m_strRewardName; }

private:
    int m_nId;
    int m_nRewardType;
    int m_nIdentity;
    TableText m_strRewardName;
};

// A row of "PetAssociationRewardConfig": the reward of a combination; its id is the combination's id.
class PetAssociationRewardVo : public cocos2d::CCObject
{
public:
    explicit PetAssociationRewardVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getCombinationId() const { return m_nCombinationId; }
    virtual std::string getReward() const { return m_strReward; }

private:
    int m_nId;
    int m_nCombinationId;
    TableText m_strReward;
};

// A row of "PetCombinationConfig": a group of heroes whose joint ownership (and presence in a battle)
// counts as a combination, with its name and the attributes it adds.
class PetCombinationVo : public cocos2d::CCObject
{
public:
    explicit PetCombinationVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getCombinationName() const { return m_strCombinationName; }
    virtual std::string getAttributeDes() const { return m_strAttributeDes; }
    // Hero base ids joined by "_".
    virtual std::string getCondition() const { return m_strCondition; }
    virtual std::string getAddAttributes() const { return m_strAddAttributes; }

private:
    int m_nId;
    TableText m_strCombinationName;
    TableText m_strAttributeDes;
    TableText m_strCondition;
    TableText m_strAddAttributes;
};

void registerAchievementRecordClasses();

#endif
