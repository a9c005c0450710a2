#ifndef GAMEUI_COMMONUI_TIPPANEL_H
#define GAMEUI_COMMONUI_TIPPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

// The frame panel of pop-ups: a dark dimmer and no decorations. It drops in when opened; a subclass
// that closes with the fly-out calls playCloseAction and closes 0.3 s later. The interface takes
// no input while either runs; a close in the middle cuts the animation short.
class TipPanel : public FramePanel
{
public:
    TipPanel();

    void onOpen() override;
    void onClose() override;
    void initPanel() override;
    void initShowStyle() override;

    using UIBoard::pushUIBoard;
    // Always delayed to the next frame.
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading);
    void playOpenAction();
    virtual void playActionEndCallBack();
    void playCloseAction();

    bool isPlayingAction() const { return m_bPlayingAction; }

protected:
    bool m_bPlayingAction = false;
};

#endif
