#include "ScreenTouch.h"

#include "cocos2d.h"

USING_NS_CC;

namespace {

// One finger: the id a device gives the first touch.
const int kFinger = 0;

typedef void (CCEGLView::*TouchHandler)(int, int[], float[], float[]);

void touchScreen(TouchHandler handler, float fX, float fY)
{
    CCEGLView* pView = CCDirector::sharedDirector()->getOpenGLView();
    int ids[1] = {kFinger};
    if (pView) (pView->*handler)(1, ids, &fX, &fY);
}

}  // namespace

void touchScreenDown(float fX, float fY)
{
    touchScreen(&CCEGLView::handleTouchesBegin, fX, fY);
}

void touchScreenMove(float fX, float fY)
{
    touchScreen(&CCEGLView::handleTouchesMove, fX, fY);
}

void touchScreenUp(float fX, float fY)
{
    touchScreen(&CCEGLView::handleTouchesEnd, fX, fY);
}

void touchScreenCancel(float fX, float fY)
{
    touchScreen(&CCEGLView::handleTouchesCancel, fX, fY);
}

void tapScreen(float fX, float fY)
{
    touchScreenDown(fX, fY);
    touchScreenUp(fX, fY);
}
