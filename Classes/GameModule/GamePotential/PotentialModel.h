#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIALMODEL_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIALMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

class AttributeDescription;

// A row of "RoleTalentConfig": one talent a unit (a hero base id or a king id) has.
class RoleTalentVo : public cocos2d::CCObject
{
public:
    explicit RoleTalentVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual int getType() const { return m_nType; }
    virtual void setType(int nType) { m_nType = nType; }
    virtual int getRoleId() const { return m_nRoleId; }
    virtual void setRoleId(int nRoleId) { m_nRoleId = nRoleId; }
    // The quality identity at which the talent opens.
    virtual int getQualityIdentity() const { return m_nQualityIdentity; }
    virtual void setQualityIdentity(int nQualityIdentity) { m_nQualityIdentity = nQualityIdentity; }
    virtual int getTalentType() const { return m_nTalentType; }
    virtual void setTalentType(int nTalentType) { m_nTalentType = nTalentType; }
    // The level the talent has before any training.
    virtual int getAcquiesceLevel() const { return m_nAcquiesceLevel; }
    virtual void setAcquiesceLevel(int nAcquiesceLevel) { m_nAcquiesceLevel = nAcquiesceLevel; }

private:
    int m_nId = 0;
    int m_nType = 0;
    int m_nRoleId = 0;
    int m_nQualityIdentity = 0;
    int m_nTalentType = 0;
    int m_nAcquiesceLevel = 0;
};

// A row of "TalentConfig": one level of one talent type. The rows of a type carry consecutive ids in
// rising level.
class TalentConfigVo : public cocos2d::CCObject
{
public:
    explicit TalentConfigVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual void setId(int nId) { m_nId = nId; }
    virtual std::string getName() const { return m_strName; }
    virtual void setName(const std::string& strName) { m_strName = strName; }
    // The number of the image under "skillIcon/".
    virtual int getIcon() const { return m_nIcon; }
    virtual void setIcon(int nIcon) { m_nIcon = nIcon; }
    virtual std::string getDescription() const { return m_strDescription; }
    virtual void setDescription(const std::string& strDescription) { m_strDescription = strDescription; }
    virtual int getTalentType() const { return m_nTalentType; }
    virtual void setTalentType(int nTalentType) { m_nTalentType = nTalentType; }
    virtual int getLevel() const { return m_nLevel; }
    virtual void setLevel(int nLevel) { m_nLevel = nLevel; }
    virtual int getPlayerLevelLimit() const { return m_nPlayerLevelLimit; }
    virtual void setPlayerLevelLimit(int nLimit) { m_nPlayerLevelLimit = nLimit; }
    // The attribute at this level: "<attribute id>_<value>".
    virtual std::string getAddAttributes() const { return m_strAddAttributes; }
    virtual void setAddAttributes(const std::string& strAddAttributes) { m_strAddAttributes = strAddAttributes; }
    // The gold that rising to this level costs.
    virtual int getConsumeGold() const { return m_nConsumeGold; }
    virtual void setConsumeGold(int nConsumeGold) { m_nConsumeGold = nConsumeGold; }

private:
    int m_nId = 0;
    std::string m_strName;
    int m_nIcon = 0;
    std::string m_strDescription;
    int m_nTalentType = 0;
    int m_nLevel = 0;
    int m_nPlayerLevelLimit = 0;
    std::string m_strAddAttributes;
    int m_nConsumeGold = 0;
};

// The talents of a unit (a hero base id or a king id), in file order.
std::vector<RoleTalentVo*> getRoleTalentsOfUnit(int nRoleId);
// The levels of a talent type above a level, in file order (not sorted): the first is the next level.
std::vector<TalentConfigVo*> getTalentLevelsAbove(int nTalentType, int nLevel);
// The last row (file order) of a talent type at exactly that level; null when there is none.
TalentConfigVo* findTalentLevel(int nTalentType, int nLevel);
// Splits an "addAttributes" text "<attribute id>_<value>": false (logged) when it is not two parts.
bool splitTalentAttribute(const std::string& strAddAttributes, int& nAttributeId, std::string& strValue);
// The first "AttrDescription" row (file order) of that attribute id; null when there is none.
AttributeDescription* findTalentAttributeDescription(int nAttributeId);

// Registers the record classes of the talent tables with the record factory.
void registerPotentialRecordClasses();

#endif
