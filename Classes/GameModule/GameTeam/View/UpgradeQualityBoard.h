#ifndef GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYBOARD_H
#define GAMEMODULE_GAMETEAM_VIEW_UPGRADEQUALITYBOARD_H

#include "GameModule/GameTeam/UnitType.h"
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

#endif
