#ifndef GAMEMODULE_GAMETEAM_VIEW_SUMMONDIALOG_H
#define GAMEMODULE_GAMETEAM_VIEW_SUMMONDIALOG_H

#include "GameModule/GameTeam/UnitType.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "GameUI/CommonUI/TipPanel.h"

// The quality board of a hero or of the monster king. Its figures, costs and rise come with the team
// screens; until then it opens empty for the unit it is given.
class UpgradeQualityBoard : public TipPanel
{
public:
    CREATE_FUNC(UpgradeQualityBoard);
    // The pop-up's veil is made once, as a board made on first use needs it.
    bool init() override
    {
        if (!TipPanel::init()) return false;
        initPanel();
        return true;
    }

    virtual UnitType getTargetType() const { return m_eTargetType; }
    virtual void setTargetType(UnitType eType) { m_eTargetType = eType; }
    virtual int getPetBaseId() const { return m_nPetBaseId; }
    virtual void setPetBaseId(int nBaseId) { m_nPetBaseId = nBaseId; }

private:
    UnitType m_eTargetType = kUnitRole;
    int m_nPetBaseId = 0;
};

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

// The star-rise board of the monster king below its top star; its cost and rise come with the team
// screens.
class UpgradeStarNormal : public UpgradeStarMax
{
public:
    CREATE_FUNC(UpgradeStarNormal);
};

#endif
