#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The arena window. Its ladder, records and defence editor come with the arena feature; until then it
// opens as an empty module window.
class ArenaPanel : public FramePanel
{
public:
    // Whether the window fades in when it opens; a return from a battle opens it without.
    void setdoFadeAction(bool bFade) { m_bDoFadeAction = bFade; }
    bool getdoFadeAction() const { return m_bDoFadeAction; }

private:
    bool m_bDoFadeAction = true;
};

#endif
