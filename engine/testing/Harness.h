#ifndef ENGINE_TESTING_HARNESS_H
#define ENGINE_TESTING_HARNESS_H

// Puts the engine in a known state for one test and takes it down again: every registered singleton
// purged, assertions throwing CCAssertionError, log lines captured, a manual clock installed, and a fresh
// temporary folder as writable path. Create one per test (a member of the fixture or a local).

#include "CCAssertion.h"
#include "CCTime.h"
#include "testing/LogCapture.h"
#include "testing/TempDir.h"

#include <functional>
#include <string>

namespace cocos2d {

class CCScene;

namespace testing {

class Harness
{
public:
    Harness();
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Releases everything pending in the autorelease pools, as the end of a frame does.
    void drainPool();
    // Frame loop (HarnessFrames.cpp). Runs the scene and steps one frame, after which it is running.
    void runScene(CCScene* pScene);
    // Runs n frames of the director's fixed delta (1/30 s by default), moving the manual clock along.
    void step(int frames = 1);
    // Runs the frames that fit into the seconds (rounded to whole frames) and moves the manual clock by
    // exactly the seconds.
    void advance(double seconds);

    // Points the file utilities' resource root (and the search path that was the root) at dir.
    void setResourceRoot(const std::string& dir);

    CCManualTimeSource& clock() { return m_clock; }
    LogCapture& captureLog() { return m_log; }
    // Fresh per harness, ends with "/"; also the file utilities' writable path.
    const std::string& writablePath() const { return m_tempDir.path(); }

    // Runs at the start of every harness after the engine was reset; later layers use it to set up
    // their own state (frame size, fixed delta time) without the harness knowing them.
    static void addSetUpHook(const std::function<void(Harness&)>& hook);

protected:
    // Drains the pools, purges every registered singleton, drains again.
    void resetEngine();

private:
    // A 960 x 640 frame with the game's design resolution, and the fixed frame delta.
    void setUpFrameLoop();

    CCManualTimeSource m_clock;
    CCTimeSource* m_pPreviousTimeSource;
    CCAssertHandler m_previousAssertHandler;
    LogCapture m_log;
    TempDir m_tempDir;
};

}  // namespace testing
}  // namespace cocos2d

#endif
