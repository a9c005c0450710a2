#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAPANEL_H

#include "GameModule/GameArena/View/ArenaMainView.h"
#include "GameUI/CommonUI/AudioFramePanel.h"

// The arena window: the frame with the arena's music and the arena's main screen, made on the first
// open and kept until the scene unloads. Opened once the arena page is stored.
class ArenaPanel : public AudioFramePanel, public IArenaMainNotify
{
public:
    ~ArenaPanel() override;

    void initSingleton() override;
    void onOpen() override;
    void onSceneUnload() override;
    void doEnable() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    // Closes only while the main screen is shown.
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override;
    void openVsPanel(long long) override {}
    void openMainView();

    // Whether the window fades in when it opens; a return from a battle opens it without.
    void setdoFadeAction(bool bFade) { m_bDoFadeAction = bFade; }
    bool getdoFadeAction() const { return m_bDoFadeAction; }
    ArenaMainView* getMainView() const { return m_pMainView; }

private:
    void dropMainView();

    bool m_bDoFadeAction = true;
    ArenaMainView* m_pMainView = nullptr;
};

#endif
