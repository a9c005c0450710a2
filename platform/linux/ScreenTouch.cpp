#include "ScreenTouch.h"

#include "cocos2d.h"

USING_NS_CC;

namespace {

// One finger: the id a device gives the first touch.
const int kFinger = 0;

}  // namespace

void touchScreenDown(float fX, float fY)
{
    CCEGLView* pView = CCDirector::sharedDirector()->getOpenGLView();
    int ids[1] = {kFinger};
    if (pView) pView->handleTouchesBegin(1, ids, &fX, &fY);
}

void touchScreenUp(float fX, float fY)
{
    CCEGLView* pView = CCDirector::sharedDirector()->getOpenGLView();
    int ids[1] = {kFinger};
    if (pView) pView->handleTouchesEnd(1, ids, &fX, &fY);
}

void tapScreen(float fX, float fY)
{
    touchScreenDown(fX, fY);
    touchScreenUp(fX, fY);
}
