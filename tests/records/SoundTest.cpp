/*
 * Drives a SoundManager against the audio engine's call log and checks which calls it makes and in
 * what order. Music requests may be pushed on a stack; popping resumes the entry below, and the
 * stack keeps changing while music is switched off, so that switching on plays the latest request.
 * Effects have a switch of their own and are not remembered. Tests empty the log with takeCalls
 * before the step they examine, then compare the calls, the stack ids and the playing path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "RecordWorld.h"
#include "SimpleAudioEngine.h"
#include "testing/Harness.h"

using CocosDenshion::SimpleAudioEngine;

namespace {
// Fixture audio ids: 1 main music, 2 click effect, 3 arena music, 5 music, 6 neither kind.
const std::string kMain = "android/music/bgm_main.mp3";
const std::string kArena = "android/music/bgm_arena.mp3";
const std::string kFive = "android/music/bgm_five.mp3";
const std::string kClick = "android/music/click.mp3";

// m_sound is a member, so it is built before the constructor body loads the records and destroyed
// before the harness.
class SoundTest : public ::testing::Test
{
protected:
    SoundTest() { loadRecordWorld(m_harness); }

    SimpleAudioEngine* engine() { return SimpleAudioEngine::sharedEngine(); }
    // What the engine was asked since the last look.
    std::vector<std::string> takeCalls()
    {
        // Taking also clears, so a call is reported once, and a bare takeCalls() throws away the
        // setup's calls.
        std::vector<std::string> calls = engine()->getCallLog();
        engine()->clearCallLog();
        return calls;
    }
    std::vector<int> stackIds()
    {
        std::vector<int> ids;
        for (const AudioInfo& info : m_sound.getMusicStack()) ids.push_back(info.m_nAudioId);
        return ids;
    }
    std::string playing()
    {
        return engine()->isBackgroundMusicPlaying() ? engine()->getBackgroundMusicPath() : "";
    }

    cocos2d::testing::Harness m_harness;
    SoundManager m_sound;
};

TEST_F(SoundTest, FirstRunHasBothSwitchesOn)
{
    EXPECT_TRUE(m_sound.getTurnOnMusic());
    EXPECT_TRUE(m_sound.getTurnOnEffect());
}

TEST_F(SoundTest, SwitchesPersistInTheUserDefaults)
{
    m_sound.setTurnOnMusic(false);
    m_sound.setTurnOnEffect(false);
    // Drops the shared defaults object, so nextRun has to read the switches from what was stored,
    // not from memory.
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    SoundManager nextRun;
    EXPECT_FALSE(nextRun.getTurnOnMusic());
    EXPECT_FALSE(nextRun.getTurnOnEffect());
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(cocos2d::CCUserDefault::sharedUserDefault()->getBoolForKey("TurnOnMusic", true));
}

TEST_F(SoundTest, PushedMusicPlaysLoopingAtHalfVolume)
{
    // The arguments are the audio id, whether to loop and whether to push on the stack.
    m_sound.playBackgroundMusic(1, true, true);
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"playBackgroundMusic " + kMain + " loop"}));
    EXPECT_FLOAT_EQ(engine()->getBackgroundMusicVolume(), 0.5f);
    EXPECT_EQ(stackIds(), std::vector<int>({1}));

    m_sound.playBackgroundMusic(3, false, true);
    EXPECT_EQ(takeCalls(),
              std::vector<std::string>({"stopBackgroundMusic release", "playBackgroundMusic " + kArena}));
    EXPECT_EQ(stackIds(), std::vector<int>({1, 3}));
}

TEST_F(SoundTest, PopResumesTheMusicBelow)
{
    m_sound.playBackgroundMusic(1, true, true);
    m_sound.playBackgroundMusic(3, true, true);
    takeCalls();
    // False drops the top entry first: [1, 3] becomes [1], and music 1 starts again.
    m_sound.stopBgMusicAndPlayNext(false);
    EXPECT_EQ(takeCalls(), std::vector<std::string>(
                               {"stopBackgroundMusic release", "playBackgroundMusic " + kMain + " loop"}));
    EXPECT_EQ(playing(), kMain);
    EXPECT_EQ(stackIds(), std::vector<int>({1}));
}

TEST_F(SoundTest, PanelMusicEndsWithTheTopOfTheStackAgain)
{
    m_sound.playBackgroundMusic(1, true, true);
    UIAudioVo* pPanel = m_sound.getUIAudioVoById(1);
    ASSERT_NE(pPanel, nullptr);
    // The panel's music is not pushed, so the stack stays [1] while the arena music plays.
    m_sound.playBackgroundMusic(pPanel->getAudioId(), true, false);
    EXPECT_EQ(playing(), kArena);
    takeCalls();
    // True keeps the stack and replays its top, which ends music that was played without a push.
    // Passing false here would remove entry 1.
    m_sound.stopBgMusicAndPlayNext(true);
    EXPECT_EQ(takeCalls(), std::vector<std::string>(
                               {"stopBackgroundMusic release", "playBackgroundMusic " + kMain + " loop"}));
    EXPECT_EQ(stackIds(), std::vector<int>({1}));
}

TEST_F(SoundTest, EmptyStackOnlyStopsOrDoesNothing)
{
    m_sound.playBackgroundMusic(3, true, false);
    takeCalls();
    // With an empty stack the flag decides: true has nothing to replay and leaves the music
    // running, while false stops it.
    m_sound.stopBgMusicAndPlayNext(true);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(playing(), kArena);
    m_sound.stopBgMusicAndPlayNext(false);
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"stopBackgroundMusic release"}));
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(stackIds().empty());
}

TEST_F(SoundTest, MusicOffKeepsTheRequestsAndSwitchingOnPlaysTheLatest)
{
    m_sound.playBackgroundMusic(1, true, true);
    m_sound.setTurnOnMusic(false);
    EXPECT_EQ(playing(), "");
    takeCalls();

    m_sound.playBackgroundMusic(5, false, true);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_EQ(stackIds(), std::vector<int>({1, 5}));
    EXPECT_FALSE(m_sound.getMusicStack().back().m_bLoop);
    EXPECT_TRUE(m_sound.getMusicStack().back().m_bPush);
    EXPECT_EQ(m_sound.getCurrentMusicId(), 5);

    m_sound.setTurnOnMusic(true);
    // Switching on loops the music although request 5 was made without a loop, and it must not
    // push a second entry.
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"playBackgroundMusic " + kFive + " loop"}));
    EXPECT_EQ(stackIds(), std::vector<int>({1, 5}));

    // Popping with music off still moves the stack, and the next switch-on plays what is on top.
    m_sound.setTurnOnMusic(false);
    m_sound.stopBgMusicAndPlayNext(false);
    EXPECT_EQ(stackIds(), std::vector<int>({1}));
    takeCalls();
    m_sound.setTurnOnMusic(true);
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"playBackgroundMusic " + kMain + " loop"}));
}

TEST_F(SoundTest, SwitchingMusicOnBeforeAnyRequestPlaysNothing)
{
    m_sound.setTurnOnMusic(false);
    m_sound.setTurnOnMusic(true);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, EffectsPlayOnlyWhileSwitchedOn)
{
    // A handle of 0 means that nothing was started, so a played effect must give another value.
    const unsigned int uHandle = m_sound.playEffectById(2, true);
    EXPECT_NE(uHandle, 0u);
    EXPECT_TRUE(engine()->isEffectPlaying(uHandle));
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"playEffect " + kClick + " loop"}));

    m_sound.setTurnOnEffect(false);
    EXPECT_FALSE(engine()->isEffectPlaying(uHandle));
    EXPECT_EQ(takeCalls(), std::vector<std::string>({"stopAllEffects"}));
    EXPECT_EQ(m_sound.playEffectById(2, false), 0u);
    EXPECT_EQ(m_sound.playAudio(2, false), 0u);
    EXPECT_TRUE(takeCalls().empty());

    // The looping effect stopped above is not restarted; effects have to be asked for again.
    m_sound.setTurnOnEffect(true);
    EXPECT_TRUE(takeCalls().empty());
    EXPECT_NE(m_sound.playEffectById(2, false), 0u);
}

TEST_F(SoundTest, PlayAudioChoosesByAudioType)
{
    EXPECT_NE(m_sound.playAudio(2, false), 0u);
    // Music gives 0 as well, because there is no effect handle, so 0 from playAudio does not prove
    // silence. Music started this way is not pushed either.
    EXPECT_EQ(m_sound.playAudio(1, true), 0u);
    EXPECT_EQ(playing(), kMain);
    EXPECT_TRUE(stackIds().empty());
    takeCalls();
    EXPECT_EQ(m_sound.playAudio(6, false), 0u);
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(SoundTest, UnknownIdsPlayNothing)
{
    EXPECT_EQ(m_sound.playEffectById(404, false), 0u);
    EXPECT_EQ(m_sound.playAudio(404, false), 0u);
    m_sound.playBackgroundMusic(404, true, false);
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(m_sound.getUIAudioVoById(404), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("table AudioConfig, id 404"));
    EXPECT_TRUE(m_harness.captureLog().contains("table UIAudioConfig, id 404"));
}
}  // namespace
