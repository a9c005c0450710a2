#ifndef GAMEUI_COMMONUI_WAITNETTIPPANEL_H
#define GAMEUI_COMMONUI_WAITNETTIPPANEL_H

#include "GameUI/CommonUI/TipPanel.h"

// A pop-up with a centred box saying that the game waits for the connection. A second push while
// it shows does nothing.
class WaitNetTipPanel : public TipPanel
{
public:
    void close() override;
    void initSingleton() override;
    void initPanel() override;
    using TipPanel::pushUIBoard;
    void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading) override;

    bool isShowing() const { return m_bShowing; }

private:
    bool m_bShowing = false;
};

#endif
