// The harness's frame loop: a manually stepped director with a fixed delta and the manual clock.

#include "testing/Harness.h"

#include "CCDirector.h"
#include "CCEGLView.h"

#include <cmath>

namespace cocos2d {
namespace testing {

namespace {

const float kFrameDelta = 1.0f / 30;

// The delta the next frame will use: the fixed one, else the animation interval.
double frameDelta(CCDirector* pDirector)
{
    return pDirector->getFixedDeltaTime() > 0 ? pDirector->getFixedDeltaTime()
                                              : pDirector->getAnimationInterval();
}

}  // namespace

void Harness::setUpFrameLoop()
{
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    pView->setFrameSize(960, 640);
    pView->setDesignResolutionSize(960, 640, kResolutionNoBorder);
    CCDirector* pDirector = CCDirector::sharedDirector();
    pDirector->setOpenGLView(pView);
    pDirector->setAnimationInterval(kFrameDelta);
    pDirector->setFixedDeltaTime(kFrameDelta);
}

void Harness::runScene(CCScene* pScene)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    if (pDirector->getRunningScene()) {
        pDirector->replaceScene(pScene);
    } else {
        pDirector->runWithScene(pScene);
    }
    step(1);
}

void Harness::step(int frames)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    for (int i = 0; i < frames; ++i) {
        m_clock.advance(frameDelta(pDirector));
        pDirector->mainLoop();
    }
}

void Harness::advance(double seconds)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    const int frames = static_cast<int>(std::lround(seconds / frameDelta(pDirector)));
    const double wallTarget = m_clock.now() + seconds;
    const double monotonicTarget = m_clock.monotonic() + seconds;
    step(frames);
    // Frame deltas are floats; the clocks end exactly where asked.
    m_clock.advance(monotonicTarget - m_clock.monotonic());
    m_clock.set(wallTarget);
}

}  // namespace testing
}  // namespace cocos2d
