#ifndef GAMEMODULE_GAMEARENA_PRESTIGEMODEL_H
#define GAMEMODULE_GAMEARENA_PRESTIGEMODEL_H

#include <string>

#include "CCObject.h"
#include "GameData/RecordFields.h"
#include "GameData/RecordRow.h"
#include "GameData/TableText.h"

class GameData;

// A row of "PrestigeConfig": one level of the arena prestige ladder; the row id is the level.
class PrestigeVo : public cocos2d::CCObject
{
public:
    explicit PrestigeVo(const RecordRow& row) { readFields(row); }

    RECORD_FIELDS((int, m_nBaseId, BaseId, "id"),
                  (int, m_nLevel, Level, "level"),
                  // Prestige needed to reach the level.
                  (int, m_nPrestige, Prestige, "prestige"),
                  (TableText, m_strName, Name, "designation"),
                  // Gold offered per day at the level.
                  (int, m_nOffer, Offer, "dayGolden"),
                  (TableText, m_strIcon, Icon, "icon"))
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
