#ifndef GAMEMODULE_GAMETEAM_FORMATIONMODEL_H
#define GAMEMODULE_GAMETEAM_FORMATIONMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

// A row of "FormationConfig": one formation the player may set heroes on.
class FormationBaseVo : public cocos2d::CCObject
{
public:
    explicit FormationBaseVo(const RecordRow& row);

    virtual int getId() const { return m_nId; }
    virtual std::string getName() const { return m_strName; }
    virtual std::string getDescribe() const { return m_strDescribe; }
    virtual std::string getIcon() const { return m_strIcon; }
    virtual int getLevel() const { return m_nLevel; }
    virtual std::string getPosition() const { return m_strPosition; }
    virtual std::string getEffect() const { return m_strEffect; }
    // The guard formation that other players fight in the arena; only the literal true counts.
    virtual bool getGuard() const { return m_bGuard; }

private:
    int m_nId;
    TableText m_strName;
    TableText m_strDescribe;
    TableText m_strIcon;
    int m_nLevel;
    TableText m_strPosition;
    TableText m_strEffect;
    bool m_bGuard;
};

// A row of "FormationUpgradeConfig", keyed by level: what one formation level allows.
class FormationUpgradeVo : public cocos2d::CCObject
{
public:
    explicit FormationUpgradeVo(const RecordRow& row);

    virtual int getLevel() const { return m_nLevel; }
    virtual int getPlayerLevel() const { return m_nPlayerLevel; }
    // How many heroes may stand on a formation of this level.
    virtual int getLimit() const { return m_nLimit; }
    virtual std::string getFrontAdd() const { return m_strFrontAdd; }
    virtual std::string getMiddleAdd() const { return m_strMiddleAdd; }
    virtual std::string getBackAdd() const { return m_strBackAdd; }
    virtual int getCostValue() const { return m_nCostValue; }

private:
    int m_nLevel;
    int m_nPlayerLevel;
    int m_nLimit;
    TableText m_strFrontAdd;
    TableText m_strMiddleAdd;
    TableText m_strBackAdd;
    int m_nCostValue;
};

// Registers the record classes of the formation tables with the record factory.
void registerFormationRecordClasses();

#endif
