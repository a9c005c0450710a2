/*
 * Drives the shared audio engine through play, pause, resume and stop calls and reads back what it
 * reports: playing flags, effect handles, volumes and the log of calls. The fixture's tests each
 * run inside a harness from their base class. The last test builds two harnesses itself, one after
 * the other, to check that nothing carries over between them.
 */
#include "SimpleAudioEngine.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <set>

using CocosDenshion::SimpleAudioEngine;

namespace {

class AudioEngineTest : public cocos2d::testing::HarnessTest
{
};

TEST_F(AudioEngineTest, MusicPlayingFollowsPlayPauseResumeStop)
{
    SimpleAudioEngine* pAudio = SimpleAudioEngine::sharedEngine();
    EXPECT_FALSE(pAudio->isBackgroundMusicPlaying());
    pAudio->playBackgroundMusic("music/main.mp3", true);
    EXPECT_TRUE(pAudio->isBackgroundMusicPlaying());
    pAudio->pauseBackgroundMusic();
    EXPECT_FALSE(pAudio->isBackgroundMusicPlaying());
    EXPECT_TRUE(pAudio->isBackgroundMusicPaused());
    pAudio->resumeBackgroundMusic();
    EXPECT_TRUE(pAudio->isBackgroundMusicPlaying());
    pAudio->stopBackgroundMusic();
    EXPECT_FALSE(pAudio->isBackgroundMusicPlaying());
    pAudio->resumeBackgroundMusic();  // nothing paused: stays stopped
    EXPECT_FALSE(pAudio->isBackgroundMusicPlaying());

    // Stopping clears the playing state but not the path or the loop flag, which still describe
    // the last music played.
    EXPECT_EQ(pAudio->getBackgroundMusicPath(), "music/main.mp3");
    EXPECT_TRUE(pAudio->isBackgroundMusicLooping());
    EXPECT_EQ(pAudio->getCallLog().front(), "playBackgroundMusic music/main.mp3 loop");
}

TEST_F(AudioEngineTest, EffectsGetDistinctNonZeroHandles)
{
    SimpleAudioEngine* pAudio = SimpleAudioEngine::sharedEngine();
    std::set<unsigned int> handles;
    for (int i = 0; i < 5; ++i) {
        const unsigned int handle = pAudio->playEffect("sfx/hit.mp3");
        EXPECT_NE(handle, 0u);
        handles.insert(handle);
    }
    EXPECT_EQ(handles.size(), 5u);

    // The set is sorted, so this is the lowest handle, which need not be the first one played.
    const unsigned int first = *handles.begin();
    pAudio->pauseEffect(first);
    EXPECT_FALSE(pAudio->isEffectPlaying(first));
    pAudio->resumeAllEffects();
    EXPECT_TRUE(pAudio->isEffectPlaying(first));
    pAudio->stopEffect(first);
    EXPECT_EQ(pAudio->getEffects().size(), 4u);
    pAudio->stopAllEffects();
    EXPECT_TRUE(pAudio->getEffects().empty());
    EXPECT_EQ(pAudio->playEffect(""), 0u);
}

TEST_F(AudioEngineTest, ManyOneShotEffectsLeaveBoundedState)
{
    // Every one-shot effect and every call used to be kept for ever.
    SimpleAudioEngine* pAudio = SimpleAudioEngine::sharedEngine();
    const unsigned int loop = pAudio->playEffect("sfx/rain.mp3", true);
    const unsigned int first = pAudio->playEffect("sfx/hit.mp3");
    unsigned int last = 0;
    for (int i = 0; i < 100000; ++i) last = pAudio->playEffect("sfx/hit.mp3");
    // The cap holds for one-shot effects only; the one added is the looping rain, which takes none
    // of their places.
    EXPECT_EQ(pAudio->getEffects().size(), SimpleAudioEngine::kOneShotVoices + 1);
    EXPECT_TRUE(pAudio->isEffectPlaying(loop));
    EXPECT_TRUE(pAudio->isEffectPlaying(last));
    // When the voices run out the oldest one-shot gives way, while the loop, older still, keeps
    // playing.
    EXPECT_FALSE(pAudio->isEffectPlaying(first));
    EXPECT_GE(pAudio->getCallLog().size(), SimpleAudioEngine::kCallLogKept);
    // The log may grow to twice the kept length, so it can be trimmed in batches instead of at
    // each call.
    EXPECT_LE(pAudio->getCallLog().size(), 2 * SimpleAudioEngine::kCallLogKept);
    EXPECT_EQ(pAudio->getCallLog().back(), "playEffect sfx/hit.mp3");
    pAudio->stopAllEffects();
    EXPECT_TRUE(pAudio->getEffects().empty());
}

TEST_F(AudioEngineTest, VolumesAreClamped)
{
    SimpleAudioEngine* pAudio = SimpleAudioEngine::sharedEngine();
    pAudio->setBackgroundMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(pAudio->getBackgroundMusicVolume(), 1.f);
    pAudio->setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(pAudio->getEffectsVolume(), 0.f);
    pAudio->setEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(pAudio->getEffectsVolume(), 0.25f);
}

TEST(AudioEngineStandaloneTest, EachHarnessStartsSilent)
{
    {
        // The first harness ends with its music still playing, so a silent start for the second
        // can't come from a stop call.
        cocos2d::testing::Harness first;
        SimpleAudioEngine::sharedEngine()->playBackgroundMusic("music/a.mp3");
    }
    cocos2d::testing::Harness second;
    EXPECT_FALSE(SimpleAudioEngine::sharedEngine()->isBackgroundMusicPlaying());
    EXPECT_TRUE(SimpleAudioEngine::sharedEngine()->getCallLog().empty());
}

}  // namespace
