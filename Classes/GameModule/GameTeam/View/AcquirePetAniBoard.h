#ifndef GAMEMODULE_GAMETEAM_VIEW_ACQUIREPETANIBOARD_H
#define GAMEMODULE_GAMETEAM_VIEW_ACQUIREPETANIBOARD_H

#include "GameUI/CommonUI/TipPanel.h"

// The board that celebrates a hero just won. For now it keeps which hero it shows; its animation comes
// with the team screens.
class AcquirePetAniBoard : public TipPanel
{
public:
    virtual void setAcquireNewPetId(int nPetId) { m_nPetId = nPetId; }
    int getAcquireNewPetId() const { return m_nPetId; }

private:
    int m_nPetId = 0;
};

#endif
