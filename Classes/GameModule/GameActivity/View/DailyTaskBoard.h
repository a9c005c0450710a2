#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H

#include "GameUI/CommonUI/FramePanel.h"

class DailyTaskView;

// The daily tasks' window. Its view lives while the main scene is loaded; for now it shows the daily
// tasks with their receive buttons.
class DailyTaskBoard : public FramePanel
{
public:
    DailyTaskBoard() = default;
    ~DailyTaskBoard() override;

    void onEnter() override;
    void onExit() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    const char* getModeuleName() override { return m_pszModuleName; }
    void setModeuleName(const char* pszName) override { m_pszModuleName = pszName; }

    DailyTaskView* getView() const { return m_pView; }

private:
    DailyTaskView* m_pView = nullptr;
    const char* m_pszModuleName = "";
};

#endif
