#include "ClientShell.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "AppDelegate.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "EntryHooks.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "ScreenTouch.h"
#include "cocos2d.h"
#include "CCLogDetail.h"

USING_NS_CC;

namespace {

const double kFrameInterval = 1.0 / 30.0;

std::atomic<bool> s_bQuit{false};

void askToQuit(int)
{
    s_bQuit = true;
}

void logToStandardError(IShellDriver* pDriver)
{
    setLogSink([pDriver](const char* pszLine) {
        // One write per line, so lines of other threads do not cut into it.
        std::fprintf(stderr, "%s\n", pszLine);
        if (pDriver) pDriver->onLogLine(pszLine);
    });
}

void pointAtFolders(const ShellOptions& options)
{
    CCFileUtils* pFiles = CCFileUtils::sharedFileUtils();
    pFiles->setResourceRootPath(options.resources);
    if (!options.writable.empty()) pFiles->setWritablePath(options.writable);
    CCLog("client: resources at %s, writable folder %s", options.resources.c_str(),
          pFiles->getWritablePath().c_str());
}

// The settings are read now, before the launch reads them.
void overrideSettings(const ShellOptions& options)
{
    SystemConfig* pConfig = Singleton<SystemConfig>::instance();
    for (const auto& setting : options.settings) {
        pConfig->removeByKey(setting.first.c_str());
        pConfig->addKeyValue(setting.first, setting.second);
        CCLogDetail("client: setting %s replaced", setting.first.c_str());
    }
}

void fillHookTable()
{
    fnCreateView = &CreateView;
    fnGameLaunch = &GameLaunch;
    fnGameAppEvent = &GameAppEvent;
    CCLogDetail("fnCreateView :%p", reinterpret_cast<void*>(fnCreateView));
    CCLogDetail("fnGameLaunch :%p", reinterpret_cast<void*>(fnGameLaunch));
    CCLogDetail("fnGameAppEvent :%p", reinterpret_cast<void*>(fnGameAppEvent));
}

// The rest of a frame in real time: replies and the network's other work are handled as they come
// rather than in the next frame, so a chain of requests costs its wire time, not a frame a link; the
// next frame is still drawn at its time.
void restFor(double dRest)
{
    if (dRest <= 0) return;
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance();
    if (pNet && pNet->isStarted()) {
        pNet->runMainWorkFor(dRest);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(dRest));
    }
}

}  // namespace

void deliverShellInputBefore(unsigned int frame, const ShellOptions& options)
{
    for (const FrameRequest& event : options.events)
        if (event.frame == frame) fnGameAppEvent(event.text.c_str(), &sharedAppDelegate());
    for (const FrameRequest& tap : options.taps) {
        float point[2] = {0, 0};
        if (tap.frame != frame || !parseTapPoint(tap.text, point)) continue;
        CCLog("client: tap at %s", tap.text.c_str());
        tapScreen(point[0], point[1]);
    }
    for (const ShellDrag& drag : options.drags) {
        if (frame == drag.frame) {
            CCLog("client: drag from %.0f,%.0f to %.0f,%.0f over %u frames", drag.from[0], drag.from[1], drag.to[0],
                  drag.to[1], drag.frames);
            touchScreenDown(drag.from[0], drag.from[1]);
        } else if (frame > drag.frame && frame - drag.frame <= drag.frames) {
            dragScreenStep(drag.from, drag.to, static_cast<int>(frame - drag.frame), static_cast<int>(drag.frames));
        }
    }
}

int runClientShell(const ShellOptions& options, IShellDriver* pDriver, IShellScreen* pScreen)
{
    // Left so after the run: what the process deletes at exit is detail too.
    setLogDetailShown(options.verbose);
    logToStandardError(pDriver);
    pointAtFolders(options);
    if (pScreen) CCLog("client: frames shown in %s", pScreen->describe().c_str());
    overrideSettings(options);

    // Virtual time starts at the real time, so dates and the server clock read as they would.
    CCManualTimeSource virtualTime(CCTime::now());
    if (options.fast) {
        CCTime::setTimeSource(&virtualTime);
        CCDirector::sharedDirector()->setFixedDeltaTime(static_cast<float>(kFrameInterval));
    }
    std::signal(SIGINT, askToQuit);
    std::signal(SIGTERM, askToQuit);

    fillHookTable();
    ShellWindow window;
    window.width = options.width;
    window.height = options.height;
    fnCreateView(&sharedAppDelegate(), nullptr, &window, nullptr);
    fnGameLaunch(&sharedAppDelegate(), nullptr, &window, nullptr);

    const unsigned int nLast = lastShellFrame(options);
    CCDirector* pDirector = CCDirector::sharedDirector();
    bool bScreenshotsWritten = true;
    unsigned int frame = 0;
    while (!s_bQuit && !pDirector->hasEnded() && (nLast == 0 || frame < nLast)) {
        const double dStart = CCTime::monotonic();
        if (pDriver && !pDriver->beforeFrame(frame + 1)) break;
        if (pScreen && !pScreen->takeInput()) break;
        ++frame;
        deliverShellInputBefore(frame, options);
        pDirector->mainLoop();
        if (pDriver) pDriver->afterFrame(frame);
        if (pScreen) pScreen->showFrame();
        bScreenshotsWritten = writeScreenshotsAfter(frame, options.screenshots) && bScreenshotsWritten;
        if (options.fast) {
            virtualTime.advance(kFrameInterval);
        } else {
            restFor(kFrameInterval - (CCTime::monotonic() - dStart));
        }
    }
    CCLog("client: stopping after %u frames%s", frame, s_bQuit ? " (asked to quit)" : "");
    // The process ends next, and the tables are most of what it holds: freeing them record by record had
    // been 3 to 5 % of a start-up's CPU on large tables, for memory the system takes back anyway. The texts
    // and settings too: their few hundred entries were half of the teardown's instructions.
    Singleton<GameModuleData>::leaveAtExit();
    Singleton<LocalString>::leaveAtExit();
    Singleton<SystemConfig>::leaveAtExit();
    sharedAppDelegate().applicationWillTerminate();
    if (options.fast) CCTime::setTimeSource(nullptr);
    CCLog("client: stopped");
    // The driver may go before the process ends: whatever is logged from here on goes where the run's
    // lines went, after them (nothing should be).
    logToStandardError(nullptr);
    return bScreenshotsWritten && (!pDriver || pDriver->getExitStatus() == 0) ? 0 : 1;
}
