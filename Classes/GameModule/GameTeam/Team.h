#ifndef GAMEMODULE_GAMETEAM_TEAM_H
#define GAMEMODULE_GAMETEAM_TEAM_H

#include "GameUI/CommonUI/FramePanel.h"

// The team window. Its hero list and hero detail come with the team screens; until then it opens as an
// empty module window that remembers how it was asked to open.
class Team : public FramePanel
{
public:
    // The openers set 1: the window opens on the hero list.
    virtual int getEnterType() const { return m_nEnterType; }
    virtual void setEnterType(int nType) { m_nEnterType = nType; }

private:
    int m_nEnterType = 0;
};

#endif
