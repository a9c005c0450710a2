#ifndef GAMESCENE_TOUCHMODEL_H
#define GAMESCENE_TOUCHMODEL_H

#include "cocos2d.h"

// The touch-handling policy a scene installs in the board controller while it is shown. The
// base does nothing and claims nothing; every scene shares the one instance.
class TouchModel : public cocos2d::CCObject
{
public:
    virtual void onActive() {}
    virtual void onExit() {}
    virtual bool touchLongPress(cocos2d::CCTouch* /*pTouch*/) { return false; }
    virtual void touchClick(cocos2d::CCTouch* /*pTouch*/) {}
    virtual bool touchBegan(cocos2d::CCTouch* /*pTouch*/, cocos2d::CCEvent* /*pEvent*/) { return false; }
    virtual void touchMoved(cocos2d::CCTouch* /*pTouch*/, cocos2d::CCEvent* /*pEvent*/) {}
    virtual void touchEnded(cocos2d::CCTouch* /*pTouch*/, cocos2d::CCEvent* /*pEvent*/) {}
};

#endif
