/*
 * Builds and ends the world the panel tests run in. The constructor starts the board world first
 * and clears the audio log last, so a test counts its own sounds only.
 */
#include "PanelTestSupport.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SimpleAudioEngine.h"
#include "support/AudioCalls.h"
#include "support/BoardWorld.h"
#include "TestPaths.h"

USING_NS_CC;

PanelTest::PanelTest()
{
    m_ctrl = startBoardWorld(m_harness, GAME_RESOURCE_ROOT, kFrame);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    clearAudio();
}

void PanelTest::TearDown()
{
    // The notifier is a singleton and m_hooks a member, so it must be taken out before the fixture
    // dies.
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    m_harness.drainPool();
}

int PanelTest::lockCount()
{
    return m_ctrl->getDisableInteractLock()->getRefCount();
}

int PanelTest::stepAndPeak(int nFrames)
{
    // Starts from the count before any step, so a lock released during the first frame still
    // counts.
    int nPeak = lockCount();
    for (int i = 0; i < nFrames; ++i) {
        m_harness.step();
        nPeak = std::max(nPeak, lockCount());
    }
    return nPeak;
}

int PanelTest::takeAudio(const std::string& strCall, const std::string& strSuffix)
{
    return takeAudioCalls(strCall, strSuffix);
}

void PanelTest::clearAudio()
{
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
}

void PanelTest::pushNow(UIBoard* pBoard)
{
    m_ctrl->pushUIBoard(pBoard, false, nullptr, true, false);
}
