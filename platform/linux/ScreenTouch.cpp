/*
 * Turns finger positions in frame pixels into touch events on the director's GL view. Down, move,
 * up and cancel differ only in the view handler they give to one helper, and taps and drags are
 * built from them. Every event carries the same touch id.
 */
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
    // Without a view the touch is dropped.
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

void dragScreenStep(const float from[2], const float to[2], int nStep, int nSteps)
{
    if (nSteps < 1 || nStep < 1 || nStep > nSteps) return;
    // Reckoned from the start, not from the last step: from 100 to 200 in 4 steps, step 1 gives
    // 125.
    const float fDone = static_cast<float>(nStep) / nSteps;
    const float fX = from[0] + (to[0] - from[0]) * fDone;
    const float fY = from[1] + (to[1] - from[1]) * fDone;
    touchScreenMove(fX, fY);
    if (nStep == nSteps) touchScreenUp(fX, fY);
}
