#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKYDRAW_H

#include "GameUI/CommonUI/FramePanel.h"

class LuckDrawDetailView;
class LuckDrawModuleView;

// The lottery window: the module list or one module's page. How it was opened decides what its close
// button does: the window opened on the module list closes, a page opened from a card of the list goes back
// to the list, and a page opened from the daily tasks closes and brings the daily task board back.
class LuckyDraw : public FramePanel
{
public:
    enum CloseType
    {
        kCloseWindow = 0,
        kCloseToList = 1,
        kCloseToDailyTasks = 2,
    };

    LuckyDraw() = default;
    ~LuckyDraw() override;

    // Set by the opener right after it pushed the window or opened a page.
    void setClosetype(int nType) { m_nCloseType = nType; }
    int getClosetype() const { return m_nCloseType; }
    // Shows the page of the module.
    void openLuckyDrawDetailView(int nModuleId);

    void onEnter() override;
    // The next opening from the home screen shows the module list again.
    void onExit() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void onCloseButton(cocos2d::CCObject* pSender) override;

    LuckDrawModuleView* getModuleView() const { return m_pModuleView; }
    LuckDrawDetailView* getDetailView() const { return m_pDetailView; }

private:
    void showModuleList();

    LuckDrawModuleView* m_pModuleView = nullptr;
    LuckDrawDetailView* m_pDetailView = nullptr;
    int m_nCloseType = kCloseWindow;
};

#endif
