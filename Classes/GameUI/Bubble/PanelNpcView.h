#ifndef GAMEUI_BUBBLE_PANELNPCVIEW_H
#define GAMEUI_BUBBLE_PANELNPCVIEW_H

#include "cocos2d.h"

class BubbleView;
namespace cocos2d {
namespace ui {
class Widget;
}
}  // namespace cocos2d

// The character beside a module panel. A touch on it says one of the panel's lines (bubble type = panel
// id) for 4 seconds; a line for the upper area when the touch ends there. Not driven by the 7-second tick.
class PanelNpcView : public cocos2d::CCNode
{
public:
    PanelNpcView();

    // Null, logged, for a panel without a figure row or picture.
    static PanelNpcView* create(int nPanelId);
    // The same, standing in the middle of the layout's box for it (the figure is placed by its middle).
    static PanelNpcView* createInBox(int nPanelId, cocos2d::ui::Widget* pBox);

    virtual bool init(int nPanelId);
    virtual int getPanelId() { return m_nPanelId; }
    virtual void setPanelId(int nPanelId) { m_nPanelId = nPanelId; }

    // A sy of 0 takes sx. The bubble keeps its size and stays unmirrored.
    void setNpcScale(float fScaleX, float fScaleY);
    // Off, the figure is offered no touch at all, as a figure that takes none.
    void setTouchEnable(bool bEnable)
    {
        m_bTouchEnable = bEnable;
        setTouchEnabled(bEnable);
    }
    void closeBubble(float fDelta);

    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    cocos2d::CCSprite* getNpcSprite() const { return m_pNpcSprite; }
    BubbleView* getBubble() const { return m_pBubble; }

private:
    int m_nPanelId;
    cocos2d::CCSprite* m_pNpcSprite;
    BubbleView* m_pBubble;
    bool m_bTouchEnable;
};

#endif
