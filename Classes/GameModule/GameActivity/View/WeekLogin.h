#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGIN_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_WEEKLOGIN_H

#include "GameUI/CommonUI/FramePanel.h"

class WeekLoginMainView;

// The seven-day login's window. Its board lives while the main scene is loaded and is shown while the
// window is open.
class WeekLogin : public FramePanel
{
public:
    WeekLogin() = default;
    ~WeekLogin() override;

    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onOpen() override;
    void onClose() override;
    const char* getModeuleName() override { return "WeekLoginTitle"; }

    WeekLoginMainView* getMainView() const { return m_pMainView; }

private:
    WeekLoginMainView* m_pMainView = nullptr;
};

#endif
