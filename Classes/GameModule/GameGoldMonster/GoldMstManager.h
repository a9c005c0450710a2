#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H

#include "Common/CommonImp.h"
#include "Common/Notify.h"

namespace GoldMstProtocol {
struct EvilMstsShow;
}

// What the screens hear of the gold-monster module.
class IUpdateGoldMstData
{
public:
    // The evil monsters the player may fight.
    virtual void backFightMstList(const GoldMstProtocol::EvilMstsShow&) {}
    virtual void showGoldMst(bool) {}

protected:
    ~IUpdateGoldMstData() = default;
};

// The gold-monster module. Its state and its load task come with the towers feature; until then it loads
// nothing and keeps the monster a stage fight woke and whether an evil monster waits.
class GoldMstManager : public IModule
{
public:
    // The evil monster a stage fight woke, waiting to appear on the map.
    struct monsterImformation
    {
        int nModelId = 0;
        int nHp = 0;
        int nHpMax = 0;
        int nReserve1 = 0;
        int nReserve2 = 0;
    };

    std::string getModuleName() override { return "GoldMstManager"; }

    // The monsters of the list with hit points left whose end time (milliseconds) lies after the moment
    // (seconds); those are the ones a badge counts.
    static int countLiveEvilMonsters(const GoldMstProtocol::EvilMstsShow& monsters, long long llNowSeconds);

    // A model id of 1 or more means a monster is pending.
    monsterImformation getMonster() const { return m_monster; }
    // 0 clears the pending monster.
    void setMonster(int nModelId) { m_monster.nModelId = nModelId; }
    void setMonster(const monsterImformation& monster) { m_monster = monster; }
    virtual bool getHasEvilMonster() const { return m_bHasEvilMonster; }
    virtual void setHasEvilMonster(bool bHas) { m_bHasEvilMonster = bHas; }

    NotifyContainer<IUpdateGoldMstData> m_goldMstEvents;

private:
    monsterImformation m_monster;
    bool m_bHasEvilMonster = false;
};

#endif
