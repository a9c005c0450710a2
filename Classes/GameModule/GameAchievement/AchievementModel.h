#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"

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
    std::string m_strCombinationName;
    std::string m_strAttributeDes;
    std::string m_strCondition;
    std::string m_strAddAttributes;
};

void registerAchievementRecordClasses();

#endif
