// The enemy-formation pop-up the arena, the friends, the gold monster and the time dungeons open: the world
// map's formation board.

#include "SharedModule/GameWorldMap/EnemyFormationTip.h"

#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"

void releaseEnemyFormationTip(IEnemyFormationTip* pTip)
{
    // makeEnemyFormationTip is the only maker of the pop-ups this pointer holds.
    if (pTip) static_cast<FormatAlterTipBoard*>(pTip)->release();
}

EnemyFormationTipPtr makeEnemyFormationTip()
{
    FormatAlterTipBoard* pBoard = new FormatAlterTipBoard();
    if (!pBoard->init()) {
        delete pBoard;
        return nullptr;
    }
    return EnemyFormationTipPtr(pBoard);
}
