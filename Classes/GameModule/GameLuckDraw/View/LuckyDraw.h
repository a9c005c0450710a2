#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H

#include "GameUI/CommonUI/FramePanel.h"

// The lottery window. How it was opened decides what its close button does: the window opened on the
// module list closes, a page opened from a card of the list goes back to the list, and a page opened from
// the daily tasks closes and brings the daily task board back.
class LuckyDraw : public FramePanel
{
public:
    enum CloseType
    {
        kCloseWindow = 0,
        kCloseToList = 1,
        kCloseToDailyTasks = 2,
    };

    // Set by the opener right after it pushed the window or opened a page.
    void setClosetype(int nType) { m_nCloseType = nType; }
    int getClosetype() const { return m_nCloseType; }

    void onCloseButton(cocos2d::CCObject* pSender) override;
    // The next opening from the home screen shows the module list again.
    void onExit() override;

private:
    int m_nCloseType = kCloseWindow;
};

#endif
