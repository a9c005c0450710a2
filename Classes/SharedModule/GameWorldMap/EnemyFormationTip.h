#ifndef GAMEMODULE_GAMEWORLDMAP_ENEMYFORMATIONTIP_H
#define GAMEMODULE_GAMEWORLDMAP_ENEMYFORMATIONTIP_H

#include <memory>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"

// Which editor the enemy-formation pop-up hosts; any other value hosts the plain stage editor.
enum EnumFormatAlterType
{
    kFormatAlterArena = 0,
    kFormatAlterFriend = 1,
    kFormatAlterGoldMst = 2,
    kFormatAlterTimeDungeon = 3,
};

// The pop-up that shows an enemy formation with the editor of its kind of fight, as the features that open
// it hold it: the opener keeps one, sets the type, the target and the type's values, and opens it; every
// opening builds the editor anew from them and asks for the opponent.
class IEnemyFormationTip
{
public:
    virtual void setFormatType(int nType) = 0;
    // The opponent's player id (arena, friend), the evil monster's id (gold monster) or the dungeon stage
    // id (time dungeon); 0 asks for nothing.
    virtual void setTargetId(long long llTargetId) = 0;
    virtual void setRank(int nRank) = 0;
    virtual void setDamageRate(int nRate) = 0;
    virtual void setMstBaseId(int nMonsterId) = 0;
    virtual void setFightEvilMstVo(const GoldMstProtocol::EvilMstVO& evilMst) = 0;
    // Pushed over the screen that opens it, with no loading tip.
    virtual void open() = 0;

protected:
    ~IEnemyFormationTip() = default;
};

// Gives back a pop-up makeEnemyFormationTip made.
void releaseEnemyFormationTip(IEnemyFormationTip* pTip);

struct EnemyFormationTipRelease
{
    void operator()(IEnemyFormationTip* pTip) const { releaseEnemyFormationTip(pTip); }
};
using EnemyFormationTipPtr = std::unique_ptr<IEnemyFormationTip, EnemyFormationTipRelease>;

// A new pop-up, kept until the pointer goes; null when its layout is damaged. The composition root makes
// it (GameRoot/EnemyFormationTips.cpp), so the features that open it name no view of the world map.
EnemyFormationTipPtr makeEnemyFormationTip();

#endif
