#ifndef ENGINE_AUDIO_CDSIMPLEAUDIOENGINE_H
#define ENGINE_AUDIO_CDSIMPLEAUDIOENGINE_H

// Background music and sound effects as state only: nothing is decoded or heard. Music and looping effects
// play until stopped; one-shot effects share a bounded number of voices, the oldest taken as ended when a
// newer one needs its voice, so a long game keeps bounded state. Recent calls are recorded so tests can
// inspect what the game asked for.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace CocosDenshion {

class SimpleAudioEngine
{
public:
    // One-shot effects playing at once at most (looping effects do not count).
    static constexpr size_t kOneShotVoices = 32;
    static constexpr size_t kCallLogKept = 512;

    struct EffectState
    {
        std::string path;
        bool loop;
        bool paused;
    };

    static SimpleAudioEngine* sharedEngine();
    // Destroys the engine; the next sharedEngine() starts silent.
    static void end();

    void preloadBackgroundMusic(const char* pszFilePath);
    void playBackgroundMusic(const char* pszFilePath, bool bLoop = false);
    void stopBackgroundMusic(bool bReleaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic();
    // True from play to stop; false while paused.
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume();
    // Clamped to 0..1.
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume();
    void setEffectsVolume(float volume);
    // A new non-zero handle each call.
    unsigned int playEffect(const char* pszFilePath, bool bLoop = false);
    void pauseEffect(unsigned int nSoundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int nSoundId);
    void resumeAllEffects();
    void stopEffect(unsigned int nSoundId);
    void stopAllEffects();
    void preloadEffect(const char* pszFilePath);
    void unloadEffect(const char* pszFilePath);

    // Headless additions: the state a sound device would have.
    const std::string& getBackgroundMusicPath() const { return m_strMusicPath; }
    bool isBackgroundMusicLooping() const { return m_bMusicLoop; }
    bool isBackgroundMusicPaused() const { return m_eMusicState == kMusicPaused; }
    const std::map<unsigned int, EffectState>& getEffects() const { return m_effects; }
    bool isEffectPlaying(unsigned int nSoundId) const;
    const std::set<std::string>& getPreloadedEffects() const { return m_preloadedEffects; }
    // One line per call, e.g. "playBackgroundMusic music/main.mp3 loop"; at least the last
    // kCallLogKept calls, never more than twice that.
    const std::vector<std::string>& getCallLog() const { return m_callLog; }
    void clearCallLog() { m_callLog.clear(); }

private:
    enum MusicState
    {
        kMusicStopped,
        kMusicPlaying,
        kMusicPaused
    };

    SimpleAudioEngine();
    void record(const std::string& call, const char* pszFilePath = NULL, bool bLoop = false);
    void setEffectsPaused(unsigned int nSoundId, bool bPaused);
    void endOldestOneShotWhenVoicesAreFull();

    std::string m_strMusicPath;
    bool m_bMusicLoop;
    MusicState m_eMusicState;
    float m_fMusicVolume;
    float m_fEffectsVolume;
    unsigned int m_uNextEffectId;
    std::map<unsigned int, EffectState> m_effects;
    std::set<std::string> m_preloadedEffects;
    std::vector<std::string> m_callLog;
};

}  // namespace CocosDenshion

#endif
