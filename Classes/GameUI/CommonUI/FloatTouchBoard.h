#ifndef GAMEUI_COMMONUI_FLOATTOUCHBOARD_H
#define GAMEUI_COMMONUI_FLOATTOUCHBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "CoreUI/UIBoard.h"

// The small pop-up on a dark veil that goes away when the player taps outside its content. It drops
// in when opened; a tap that begins and ends outside the check node flies it out and closes it
// 0.3 s later. Subclasses build their content in the UI root layer and name the node whose bounds
// count as inside with setCheckNode; without one every tap is outside.
class FloatTouchBoard : public UIBoard, public IRectTouchCheckEvent
{
public:
    FloatTouchBoard();
    ~FloatTouchBoard() override;

    bool init() override;
    void onOpen() override;
    void onClose() override;
    void doEnable() override;
    void doDisable() override;

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    virtual void playOpenAction();
    virtual void playActionEndCallBack();
    virtual void playCloseAction();

    void setCheckNode(cocos2d::CCNode* pNode);
    // Flies the board out and closes it a moment later, as a tap outside does; nothing while a close is
    // on its way.
    void flyOutAndClose();
    // The delayed close of a tap outside.
    void deleteBoard(float fElapsed);

    NodeTouchCheck* getTouchCheck() const { return m_pTouchCheck; }
    bool isPlayingAction() const { return m_bPlayingAction; }

protected:
    NodeTouchCheck* m_pTouchCheck;
    bool m_bPlayingAction = false;
    bool m_bTouchBeganInside = false;
    bool m_bTouchEnabled = true;
    bool m_bCloseScheduled = false;
};

#endif
