/*
 * Keeps the one shared application and drives its frame loop. Constructing an application
 * registers it, so that must come before sharedApplication(). Both run() forms go through
 * runFrames(), which launches the game and then calls the director's mainLoop() until the director
 * ends or the frame limit is reached. The device DPI is kept here as well.
 */
#include "CCApplication.h"

#include "CCDirector.h"
#include "CCSingletonRegistry.h"
#include "CCTime.h"
#include "ccMacros.h"

#include <chrono>
#include <thread>

NS_CC_BEGIN

namespace {

CCApplication* s_pSharedApplication = NULL;
const int kDefaultDPI = 160;
int s_nDPI = kDefaultDPI;

void resetDPI()
{
    s_nDPI = kDefaultDPI;
}

}  // namespace

CCApplication::CCApplication()
    : m_dAnimationInterval(1.0 / 60), m_eLanguage(kLanguageChinese), m_ePlatform(kTargetLinux)
{
    CCAssert(s_pSharedApplication == NULL, "only one application may exist");
    s_pSharedApplication = this;
}

CCApplication::~CCApplication()
{
    if (s_pSharedApplication == this) s_pSharedApplication = NULL;
}

CCApplication* CCApplication::sharedApplication()
{
    CCAssert(s_pSharedApplication, "no application was created");
    return s_pSharedApplication;
}

void CCApplication::setAnimationInterval(double interval)
{
    m_dAnimationInterval = interval;
    CCDirector::sharedDirector()->setAnimationInterval(interval);
}

int CCApplication::run()
{
    return runFrames(-1, true);
}

int CCApplication::run(int maxFrames)
{
    return runFrames(maxFrames, false);
}

int CCApplication::runFrames(int maxFrames, bool bRealTime)
{
    if (!applicationDidFinishLaunching()) return 1;
    CCDirector* pDirector = CCDirector::sharedDirector();
    for (int frame = 0; maxFrames < 0 || frame < maxFrames; ++frame) {
        const double frameStart = CCTime::monotonic();
        pDirector->mainLoop();
        if (pDirector->hasEnded()) break;
        if (bRealTime) {
            // At 1/60 s, a frame that took 5 ms is followed by a sleep of about 11.7 ms. A frame
            // that overran leaves rest negative, so the next starts at once and the lost time
            // isn't made up.
            const double rest = pDirector->getAnimationInterval() - (CCTime::monotonic() - frameStart);
            if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
        }
    }
    return 0;
}

void CCApplication::simulateEnterBackground()
{
    CCDirector::sharedDirector()->stopAnimation();
    applicationDidEnterBackground();
}

void CCApplication::simulateEnterForeground()
{
    applicationWillEnterForeground();
    CCDirector::sharedDirector()->startAnimation();
}

int CCDevice::getDPI()
{
    return s_nDPI;
}

void CCDevice::setDPI(int dpi)
{
    // Registered here because only this function moves the value off its default.
    registerSingletonPurge("CCDevice", kCCPurgeOrderServices, &resetDPI);
    s_nDPI = dpi;
}

NS_CC_END
