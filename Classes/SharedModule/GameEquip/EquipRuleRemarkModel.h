#ifndef GAMEMODULE_GAMEEQUIP_EQUIPRULEREMARKMODEL_H
#define GAMEMODULE_GAMEEQUIP_EQUIPRULEREMARKMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "RuleRemarkConfig": the title and rich-text explanation of a screen's rules.
class EquipRuleRemarkVo : public cocos2d::CCObject
{
public:
    explicit EquipRuleRemarkVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (int, m_nRemarkId, RemarkId, "remarkId"),
                  (TableText, m_strRemarkTitle, RemarkTitle, "remarkTitle"),
                  // Rich text.
                  (TableText, m_strDescription, Describtion, "description"))
};

// Registers the record class of the rule texts with the record factory.
void registerRuleRemarkRecordClasses();

#endif
