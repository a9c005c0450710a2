#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKBOARD_H

#include "GameUI/CommonUI/FramePanel.h"

class DailyTaskView;

// The daily tasks' window: the daily page and the loop page of its one view, made while the main scene
// is loaded. Opened from the home screen, the loop page's shortcut and the lottery's closing.
class DailyTaskBoard : public FramePanel
{
public:
    DailyTaskBoard() = default;
    ~DailyTaskBoard() override;

    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;

    // Selects the page and opens the board when it is not open.
    void openDailyTaskPage(int nTab);

    DailyTaskView* getView() const { return m_pView; }

private:
    DailyTaskView* m_pView = nullptr;
};

#endif
