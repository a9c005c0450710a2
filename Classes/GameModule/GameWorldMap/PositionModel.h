#ifndef GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H
#define GAMEMODULE_GAMEWORLDMAP_POSITIONMODEL_H

#include <string>

#include "CCObject.h"
#include "CSJsonValue.h"

// A row of "PositionConfig": one stage of the world map. The map feature reads the rest of the row.
class PositionVo : public cocos2d::CCObject
{
public:
    explicit PositionVo(const CSJson::Value& row);

    virtual int getId() const { return m_nId; }
    // The battlefield the stage is fought on.
    virtual int getMapId() const { return m_nMapId; }
    // The monsters on the enemy grid: "site_monsterId" entries joined by "|".
    virtual std::string getMonsterFormation() const { return m_strMonsterFormation; }

private:
    int m_nId;
    int m_nMapId;
    std::string m_strMonsterFormation;
};

#endif
