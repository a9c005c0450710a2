/*
 * Plays the part of a finger: callers name a touch id and a world point, and the view's touch
 * handlers receive it in frame pixels. Calls go through feed, which converts the point and picks
 * the handler for the phase. No touch state is kept here, so the caller has to pair a began with
 * an ended or cancelled of the same id.
 */
#include "testing/TouchDriver.h"

#include "CCDirector.h"
#include "CCEGLView.h"

namespace cocos2d {
namespace testing {

namespace {

enum Phase
{
    kBegan,
    kMoved,
    kEnded,
    kCancelled,
};

void feed(Phase phase, int id, const CCPoint& world)
{
    CCEGLView* pView = CCDirector::sharedDirector()->getOpenGLView();
    const CCPoint pixel = TouchDriver::toFramePixels(world);
    // The handlers take parallel arrays; one touch is sent as arrays of length 1.
    int ids[1] = {id};
    float xs[1] = {pixel.x};
    float ys[1] = {pixel.y};
    switch (phase) {
        case kBegan:
            pView->handleTouchesBegin(1, ids, xs, ys);
            break;
        case kMoved:
            pView->handleTouchesMove(1, ids, xs, ys);
            break;
        case kEnded:
            pView->handleTouchesEnd(1, ids, xs, ys);
            break;
        case kCancelled:
            pView->handleTouchesCancel(1, ids, xs, ys);
            break;
    }
}

}  // namespace

CCPoint TouchDriver::toFramePixels(const CCPoint& world)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    // Two conversions in this order: world to UI coordinates first, then the view maps those to
    // the frame.
    return pDirector->getOpenGLView()->viewToFrame(pDirector->convertToUI(world));
}

void TouchDriver::began(int id, const CCPoint& world)
{
    feed(kBegan, id, world);
}

void TouchDriver::moved(int id, const CCPoint& world)
{
    feed(kMoved, id, world);
}

void TouchDriver::ended(int id, const CCPoint& world)
{
    feed(kEnded, id, world);
}

void TouchDriver::cancelled(int id, const CCPoint& world)
{
    feed(kCancelled, id, world);
}

void TouchDriver::tap(const CCPoint& world)
{
    began(0, world);
    ended(0, world);
}

void TouchDriver::drag(const CCPoint& from, const CCPoint& to, int steps)
{
    began(0, from);
    for (int i = 1; i <= steps; ++i) {
        // The cast avoids integer division. With 4 steps from x = 0 to x = 100 the moves land on
        // 25, 50, 75 and 100; with 0 steps the loop is skipped and only begin and end are sent.
        const float f = static_cast<float>(i) / steps;
        moved(0, from + (to - from) * f);
    }
    ended(0, to);
}

}  // namespace testing
}  // namespace cocos2d
