#ifndef GAMEMODULE_GAMETEAM_FORMATIONMODEL_H
#define GAMEMODULE_GAMETEAM_FORMATIONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "FormationConfig": one formation the player may set heroes on.
class FormationBaseVo : public cocos2d::CCObject
{
public:
    explicit FormationBaseVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nId, Id, "id"),
                  (TableText, m_strName, Name, "name"),
                  (TableText, m_strDescribe, Describe, "describe"),
                  (TableText, m_strIcon, Icon, "icon"),
                  (int, m_nLevel, Level, "level"),
                  (TableText, m_strPosition, Position, "position"),
                  (TableText, m_strEffect, Effect, "effect"),
                  // The guard formation that other players fight in the arena; only the literal true counts.
                  (bool, m_bGuard, Guard, "guard"))
};

// A row of "FormationUpgradeConfig", keyed by level: what one formation level allows.
class FormationUpgradeVo : public cocos2d::CCObject
{
public:
    explicit FormationUpgradeVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nLevel, Level, "level"),
                  (int, m_nPlayerLevel, PlayerLevel, "playerLevel"),
                  // How many heroes may stand on a formation of this level.
                  (int, m_nLimit, Limit, "limit"),
                  (TableText, m_strFrontAdd, FrontAdd, "frontAdd"),
                  (TableText, m_strMiddleAdd, MiddleAdd, "middleAdd"),
                  (TableText, m_strBackAdd, BackAdd, "backAdd"),
                  (int, m_nCostValue, CostValue, "costValue"))
};

// Registers the record classes of the formation tables with the record factory.
void registerFormationRecordClasses();

#endif
