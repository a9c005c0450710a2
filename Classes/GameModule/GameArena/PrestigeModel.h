#ifndef GAMEMODULE_GAMEARENA_PRESTIGEMODEL_H
#define GAMEMODULE_GAMEARENA_PRESTIGEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

class GameData;

// A row of "PrestigeConfig": one level of the arena prestige ladder; the row id is the level.
class PrestigeVo : public cocos2d::CCObject
{
public:
    explicit PrestigeVo(const RecordRow& row);

    virtual int getBaseId() const { return m_nBaseId; }
    virtual int getLevel() const { return m_nLevel; }
    // Prestige needed to reach the level.
    virtual int getPrestige() const { return m_nPrestige; }
    virtual std::string getName() const { return m_strName; }
    // Gold offered per day at the level.
    virtual int getOffer() const { return m_nOffer; }
    virtual std::string getIcon() const { return m_strIcon; }

private:
    int m_nBaseId;
    int m_nLevel;
    int m_nPrestige;
    TableText m_strName;
    int m_nOffer;
    TableText m_strIcon;
};

// The prestige ladder seen through three lookups. It keeps nothing of its own: every call reads the
// registry's "PrestigeConfig" afresh.
class PrestigeTable
{
public:
    // The ladder of the game's registry.
    static PrestigeTable* sharedTable();

    // A ladder over another registry; null means the game's.
    explicit PrestigeTable(GameData* pData = nullptr);

    // The row of a level; null (logged) when there is none.
    PrestigeVo* indexPrestigeVoByLevel(int nLevel);
    // The number of rows, which is the highest level (a count, not a prestige value).
    int getMaxPrestige();
    // The highest level whose threshold the value reaches (equal counts); 0 when none does.
    int getPrestigeLevByValue(int nPrestige);

private:
    GameData* getData();

    GameData* m_pData;
};

#endif
