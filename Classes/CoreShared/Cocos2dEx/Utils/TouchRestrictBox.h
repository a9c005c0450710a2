#ifndef CORESHARED_COCOS2DEX_UTILS_TOUCHRESTRICTBOX_H
#define CORESHARED_COCOS2DEX_UTILS_TOUCHRESTRICTBOX_H

#include "CCNode.h"

// Permits touches only inside one world rectangle, for the tutorial: a touch that begins outside is
// swallowed before any node sees it; one that begins inside and drifts out is pinned to the rectangle's
// centre (when pinning is on), so the highlighted button still sees its touch end on itself.
// The owner calls stop() before letting the box go.
class TouchRestrictBox : public cocos2d::CCNode
{
public:
    TouchRestrictBox();

    static TouchRestrictBox* create();
    virtual bool init() override;

    void setRestrictRect(const cocos2d::CCRect& rect);
    const cocos2d::CCRect& getRestrictRect() const { return m_restrictRect; }
    // Whether touches that began inside are pinned to the centre when they drift out.
    static void setRestrictHepler(bool bPinning);

    void setup();
    void stop();
    bool isStarted() const { return m_bStarted; }

    virtual bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

private:
    cocos2d::CCRect m_restrictRect;
    bool m_bStarted;
};

#endif
