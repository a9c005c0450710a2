/*
 * Answers playback requests by changing plain state instead of driving a device. An accepted
 * request is first written to the call log by record() and then applied; a play call without a
 * file returns before either, and volume changes are not logged. Music is one path with a stopped,
 * playing or paused state, while effects live in a map from handle to EffectState. Handle 0 is
 * never given to an effect: playEffect returns it for a refused call, and setEffectsPaused takes
 * it to mean the whole map.
 */
#include "CDSimpleAudioEngine.h"

#include "CCConsole.h"
#include "CCSingletonRegistry.h"

#include <algorithm>

namespace CocosDenshion {

namespace {

SimpleAudioEngine* s_pEngine = NULL;

float clampVolume(float volume)
{
    // The test is negated because comparisons with NaN are false: volume <= 0 would let NaN
    // through to std::min. -0.5 gives 0 and 1.5 gives 1.
    if (!(volume > 0.f)) return 0.f;  // also NaN
    return std::min(volume, 1.f);
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::sharedEngine()
{
    return cocos2d::sharedSingleton(
        s_pEngine, [] { return new SimpleAudioEngine(); }, "SimpleAudioEngine",
        cocos2d::kCCPurgeOrderServices, &SimpleAudioEngine::end);
}

void SimpleAudioEngine::end()
{
    delete cocos2d::takeSingleton(s_pEngine);
}

SimpleAudioEngine::SimpleAudioEngine()
    : m_bMusicLoop(false),
      m_eMusicState(kMusicStopped),
      m_fMusicVolume(1.f),
      m_fEffectsVolume(1.f),
      m_uNextEffectId(1)
{
}

// Once full, the log swings between 512 and 1024 lines: with 1024 held, the next call erases the
// first 513, keeps 511 and adds its own.
void SimpleAudioEngine::record(const std::string& call, const char* pszFilePath, bool bLoop)
{
    std::string line = call;
    if (pszFilePath) line += std::string(" ") + pszFilePath;
    if (bLoop) line += " loop";
    // Dropping the older half at once keeps the cost per call constant.
    if (m_callLog.size() >= 2 * kCallLogKept)
        m_callLog.erase(m_callLog.begin(), m_callLog.end() - static_cast<long>(kCallLogKept - 1));
    m_callLog.push_back(line);
}

void SimpleAudioEngine::preloadBackgroundMusic(const char* pszFilePath)
{
    record("preloadBackgroundMusic", pszFilePath ? pszFilePath : "");
}

void SimpleAudioEngine::playBackgroundMusic(const char* pszFilePath, bool bLoop)
{
    if (!pszFilePath || !*pszFilePath) {
        cocos2d::CCLog("SimpleAudioEngine: playBackgroundMusic without a file ignored");
        return;
    }
    record("playBackgroundMusic", pszFilePath, bLoop);
    m_strMusicPath = pszFilePath;
    m_bMusicLoop = bLoop;
    m_eMusicState = kMusicPlaying;
}

// The path outlives a plain stop, so rewindBackgroundMusic can start the same music again; with
// bReleaseData it is cleared and a later rewind only logs.
void SimpleAudioEngine::stopBackgroundMusic(bool bReleaseData)
{
    record(bReleaseData ? "stopBackgroundMusic release" : "stopBackgroundMusic");
    m_eMusicState = kMusicStopped;
    if (bReleaseData) m_strMusicPath.clear();
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic");
    // Only playing music becomes paused. If stopped music did too, the next resume would start it.
    if (m_eMusicState == kMusicPlaying) m_eMusicState = kMusicPaused;
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic");
    if (m_eMusicState == kMusicPaused) m_eMusicState = kMusicPlaying;
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    record("rewindBackgroundMusic");
    // Starts stopped music as well as paused music, with the loop flag of the last play.
    if (!m_strMusicPath.empty()) m_eMusicState = kMusicPlaying;
}

bool SimpleAudioEngine::willPlayBackgroundMusic()
{
    return false;
}

bool SimpleAudioEngine::isBackgroundMusicPlaying()
{
    return m_eMusicState == kMusicPlaying;
}

float SimpleAudioEngine::getBackgroundMusicVolume()
{
    return m_fMusicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    m_fMusicVolume = clampVolume(volume);
}

float SimpleAudioEngine::getEffectsVolume()
{
    return m_fEffectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_fEffectsVolume = clampVolume(volume);
}

unsigned int SimpleAudioEngine::playEffect(const char* pszFilePath, bool bLoop)
{
    if (!pszFilePath || !*pszFilePath) {
        cocos2d::CCLog("SimpleAudioEngine: playEffect without a file ignored");
        return 0;
    }
    record("playEffect", pszFilePath, bLoop);
    // Skip 0 and handles still in use after a wrap-around.
    while (m_uNextEffectId == 0 || m_effects.count(m_uNextEffectId) > 0) ++m_uNextEffectId;
    const unsigned int nSoundId = m_uNextEffectId++;
    // Runs before the insert, so the new effect is not counted: with 32 one-shots held, one goes
    // and the new one makes 32 again. A looping effect takes no voice and ends nothing.
    if (!bLoop) endOldestOneShotWhenVoicesAreFull();
    m_effects[nSoundId] = EffectState{pszFilePath, bLoop, false};
    return nSoundId;
}

void SimpleAudioEngine::endOldestOneShotWhenVoicesAreFull()
{
    auto oldest = m_effects.end();
    size_t oneShots = 0;
    // Handles grow with each play, so the lowest one-shot handle is the oldest (until a wrap-around).
    for (auto it = m_effects.begin(); it != m_effects.end(); ++it) {
        if (it->second.loop) continue;
        if (oneShots++ == 0) oldest = it;
    }
    // With 32 or more counted, the loop has set oldest, so erase never receives end(). Paused
    // one-shots count too and can be the one dropped.
    if (oneShots >= kOneShotVoices) m_effects.erase(oldest);
}

void SimpleAudioEngine::setEffectsPaused(unsigned int nSoundId, bool bPaused)
{
    if (nSoundId == 0) {
        for (auto& effect : m_effects) effect.second.paused = bPaused;
        return;
    }
    // An unknown or already ended handle is ignored; operator[] would add an entry for it.
    auto it = m_effects.find(nSoundId);
    if (it != m_effects.end()) it->second.paused = bPaused;
}

void SimpleAudioEngine::pauseEffect(unsigned int nSoundId)
{
    record("pauseEffect " + std::to_string(nSoundId));
    // 0 is held back because setEffectsPaused would pause everything; the call is still logged.
    if (nSoundId != 0) setEffectsPaused(nSoundId, true);
}

void SimpleAudioEngine::pauseAllEffects()
{
    record("pauseAllEffects");
    setEffectsPaused(0, true);
}

void SimpleAudioEngine::resumeEffect(unsigned int nSoundId)
{
    record("resumeEffect " + std::to_string(nSoundId));
    if (nSoundId != 0) setEffectsPaused(nSoundId, false);
}

void SimpleAudioEngine::resumeAllEffects()
{
    record("resumeAllEffects");
    setEffectsPaused(0, false);
}

void SimpleAudioEngine::stopEffect(unsigned int nSoundId)
{
    record("stopEffect " + std::to_string(nSoundId));
    m_effects.erase(nSoundId);
}

void SimpleAudioEngine::stopAllEffects()
{
    record("stopAllEffects");
    m_effects.clear();
}

void SimpleAudioEngine::preloadEffect(const char* pszFilePath)
{
    record("preloadEffect", pszFilePath ? pszFilePath : "");
    // The set holds a path once, so one unloadEffect undoes any number of preloads.
    if (pszFilePath && *pszFilePath) m_preloadedEffects.insert(pszFilePath);
}

void SimpleAudioEngine::unloadEffect(const char* pszFilePath)
{
    record("unloadEffect", pszFilePath ? pszFilePath : "");
    if (pszFilePath) m_preloadedEffects.erase(pszFilePath);
}

// No effect's length is tracked, so a one-shot counts as playing until it is paused, stopped or
// dropped for a newer one.
bool SimpleAudioEngine::isEffectPlaying(unsigned int nSoundId) const
{
    auto it = m_effects.find(nSoundId);
    return it != m_effects.end() && !it->second.paused;
}

}  // namespace CocosDenshion
