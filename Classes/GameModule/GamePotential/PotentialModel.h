#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIALMODEL_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIALMODEL_H

#include <string>
#include <vector>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

class AttributeDescription;

// A row of "RoleTalentConfig": one talent a unit (a hero base id or a king id) has.
class RoleTalentVo : public cocos2d::CCObject
{
public:
    explicit RoleTalentVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nType, Type, "type"),
                  (int, m_nRoleId, RoleId, "roleId"),
                  // The quality identity at which the talent opens.
                  (int, m_nQualityIdentity, QualityIdentity, "qualityIdentity"),
                  (int, m_nTalentType, TalentType, "talentType"),
                  // The level the talent has before any training.
                  (int, m_nAcquiesceLevel, AcquiesceLevel, "acquiesceLevel"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setType(int nType) { m_nType = nType; }
    virtual void setRoleId(int nRoleId) { m_nRoleId = nRoleId; }
    virtual void setQualityIdentity(int nQualityIdentity) { m_nQualityIdentity = nQualityIdentity; }
    virtual void setTalentType(int nTalentType) { m_nTalentType = nTalentType; }
    virtual void setAcquiesceLevel(int nAcquiesceLevel) { m_nAcquiesceLevel = nAcquiesceLevel; }
};

// A row of "TalentConfig": one level of one talent type. The rows of a type carry consecutive ids in
// rising level.
class TalentConfigVo : public cocos2d::CCObject
{
public:
    explicit TalentConfigVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (std::string, m_strName, Name, "name"),
                  // The number of the image under "skillIcon/".
                  (int, m_nIcon, Icon, "icon"),
                  (std::string, m_strDescription, Description, "description"),
                  (int, m_nTalentType, TalentType, "talentType"),
                  (int, m_nLevel, Level, "level"),
                  (int, m_nPlayerLevelLimit, PlayerLevelLimit, "playerLevelLimit"),
                  // The attribute at this level: "<attribute id>_<value>".
                  (std::string, m_strAddAttributes, AddAttributes, "addAttributes"),
                  // The gold that rising to this level costs.
                  (int, m_nConsumeGold, ConsumeGold, "consumeGold"))
    virtual void setId(int nId) { m_nId = nId; }
    virtual void setName(const std::string& strName) { m_strName = strName; }
    virtual void setIcon(int nIcon) { m_nIcon = nIcon; }
    virtual void setDescription(const std::string& strDescription) { m_strDescription = strDescription; }
    virtual void setTalentType(int nTalentType) { m_nTalentType = nTalentType; }
    virtual void setLevel(int nLevel) { m_nLevel = nLevel; }
    virtual void setPlayerLevelLimit(int nLimit) { m_nPlayerLevelLimit = nLimit; }
    virtual void setAddAttributes(const std::string& strAddAttributes) { m_strAddAttributes = strAddAttributes; }
    virtual void setConsumeGold(int nConsumeGold) { m_nConsumeGold = nConsumeGold; }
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
