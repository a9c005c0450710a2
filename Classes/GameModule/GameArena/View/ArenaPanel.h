#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class ArenaMainView;

// The arena window: the frame and the arena's main screen, made on the first open and kept until the
// scene unloads. Opened once the arena page is stored.
class ArenaPanel : public FramePanel
{
public:
    ~ArenaPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    const char* getModeuleName() override;
    void openMainView();

    // Whether the window fades in when it opens; a return from a battle opens it without.
    void setdoFadeAction(bool bFade) { m_bDoFadeAction = bFade; }
    bool getdoFadeAction() const { return m_bDoFadeAction; }
    ArenaMainView* getMainView() const { return m_pMainView; }

private:
    bool m_bDoFadeAction = true;
    ArenaMainView* m_pMainView = nullptr;
};

#endif
