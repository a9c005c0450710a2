#ifndef GAMEMODULE_GAMEEQUIP_EQUIPRULEREMARKMODEL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPRULEREMARKMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "RuleRemarkConfig": the title and rich-text explanation of a screen's rules.
class EquipRuleRemarkVo : public cocos2d::CCObject
{
public:
    explicit EquipRuleRemarkVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual int getRemarkId() const { return m_nRemarkId; }
    virtual std::string getRemarkTitle() const { return m_strRemarkTitle; }
    // Rich text.
    virtual std::string getDescribtion() const { return m_strDescription; }

private:
    int m_nId;
    int m_nRemarkId;
    TableText m_strRemarkTitle;
    TableText m_strDescription;
};

// Registers the record class of the rule texts with the record factory.
void registerRuleRemarkRecordClasses();

#endif
