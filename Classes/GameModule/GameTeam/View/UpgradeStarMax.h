#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARMAX_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADESTARMAX_H

#include "GameModule/GameTeam/UnitType.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"

// The star board of the monster king at its top star. Its table of attributes comes with the team screens;
// until then it opens empty for the unit it is given.
class UpgradeStarMax : public FloatTouchBoard
{
public:
    CREATE_FUNC(UpgradeStarMax);

    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }
    virtual int getBaseId() const { return m_nBaseId; }
    virtual void setBaseId(int nBaseId) { m_nBaseId = nBaseId; }

private:
    UnitType m_eTargetType = kUnitRole;
    int m_nBaseId = 0;
};

#endif
