/*
 * Plays effects and background music by configured id, and keeps the player's two sound switches.
 * The Sound and Music functions forward to one shared SoundManager, which finds the row of an id,
 * joins the sound folder and the row's file name, and passes the path to the audio engine. Music
 * also depends on two pieces of state: the id last asked for, which is replayed when music is
 * switched on, and the stack of pushed tracks, which is replayed when a screen leaves.
 */
#include "SharedModule/GameAudio/SoundManager.h"

#include "CCUserDefault.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SimpleAudioEngine.h"

using cocos2d::CCUserDefault;

namespace {
const char* const kTurnOnMusicKey = "TurnOnMusic";
const char* const kTurnOnEffectKey = "TurnOnEffect";
const float kMusicVolume = 0.5f;

void storeSwitch(const char* pszKey, bool bOn)
{
    CCUserDefault::sharedUserDefault()->setBoolForKey(pszKey, bOn);
    // Flushing at once writes the choice out now instead of leaving it to a later save.
    CCUserDefault::sharedUserDefault()->flush();
}
}  // namespace

SoundManager::SoundManager() : m_bTurnOnMusic(true), m_bTurnOnEffect(true), m_nCurrentMusicId(0) {}

CocosDenshion::SimpleAudioEngine* SoundManager::getAudioEngine() const
{
    return CocosDenshion::SimpleAudioEngine::sharedEngine();
}

bool SoundManager::getTurnOnMusic()
{
    // The member is only the fallback for an absent key; a stored value wins over it.
    return CCUserDefault::sharedUserDefault()->getBoolForKey(kTurnOnMusicKey, m_bTurnOnMusic);
}

void SoundManager::setTurnOnMusic(bool bOn)
{
    m_bTurnOnMusic = bOn;
    // Stored before any playing, because playBackgroundMusic asks the stored switch again and
    // would stay silent on the old value.
    storeSwitch(kTurnOnMusicKey, bOn);
    if (bOn) {
        // Id 0 means that no music has been asked for yet.
        if (m_nCurrentMusicId != 0) playBackgroundMusic(m_nCurrentMusicId, true, false);
    } else {
        stopBackgroundMusic();
    }
}

bool SoundManager::getTurnOnEffect()
{
    return CCUserDefault::sharedUserDefault()->getBoolForKey(kTurnOnEffectKey, m_bTurnOnEffect);
}

void SoundManager::setTurnOnEffect(bool bOn)
{
    m_bTurnOnEffect = bOn;
    storeSwitch(kTurnOnEffectKey, bOn);
    if (!bOn) stopAllEffects();
}

unsigned int SoundManager::playEffectById(int nAudioId, bool bLoop)
{
    if (!getTurnOnEffect()) return 0;
    AudioVo* pAudio = getAudioVoById(nAudioId);
    if (!pAudio) return 0;
    return getAudioEngine()->playEffect((musicPath + pAudio->getUrl()).c_str(), bLoop);
}

void SoundManager::playBackgroundMusic(int nAudioId, bool bLoop, bool bPush)
{
    m_nCurrentMusicId = nAudioId;
    if (getTurnOnMusic()) {
        // The old track stops before the row is looked up, so an id without a row leaves silence,
        // not the former music.
        stopBackgroundMusic();
        AudioVo* pAudio = getAudioVoById(nAudioId);
        if (pAudio) {
            getAudioEngine()->setBackgroundMusicVolume(kMusicVolume);
            getAudioEngine()->playBackgroundMusic((musicPath + pAudio->getUrl()).c_str(), bLoop);
        }
    }
    if (bPush) m_vecMusicStack.push_back(AudioInfo{nAudioId, bLoop, true});
}

void SoundManager::stopBackgroundMusic()
{
    // The argument true asks the engine to release the track's data as well.
    if (getAudioEngine()->isBackgroundMusicPlaying()) getAudioEngine()->stopBackgroundMusic(true);
}

// With tracks 5 and 9 pushed in that order, false drops 9 and plays 5, leaving only 5 on the
// stack; true plays 9 again and leaves both.
void SoundManager::stopBgMusicAndPlayNext(bool bKeepTop)
{
    if (!bKeepTop) {
        stopBackgroundMusic();
        if (!m_vecMusicStack.empty()) m_vecMusicStack.pop_back();
    }
    if (m_vecMusicStack.empty()) return;
    // Copied, because pop_back destroys the entry. It is popped here since the replay below pushes
    // it again, which keeps the stack from growing.
    const AudioInfo top = m_vecMusicStack.back();
    m_vecMusicStack.pop_back();
    playBackgroundMusic(top.m_nAudioId, top.m_bLoop, true);
}

void SoundManager::stopAllEffects()
{
    getAudioEngine()->stopAllEffects();
}

// The row only decides the route here; the called method looks the id up again and applies the
// matching switch. A type that is neither effect nor music plays nothing.
unsigned int SoundManager::playAudio(int nAudioId, bool bLoop)
{
    AudioVo* pAudio = getAudioVoById(nAudioId);
    if (!pAudio) return 0;
    switch (pAudio->getAudioType()) {
        case kAudioTypeEffect:
            return playEffectById(nAudioId, bLoop);
        case kAudioTypeMusic:
            playBackgroundMusic(nAudioId, bLoop, false);
            return 0;
        default:
            return 0;
    }
}

AudioVo* SoundManager::getAudioVoById(int nAudioId)
{
    return findGameRecord<AudioVo>(AudioConfig, nAudioId);
}

UIAudioVo* SoundManager::getUIAudioVoById(int nId)
{
    return findGameRecord<UIAudioVo>(UIAudioConfig, nId);
}

namespace {
SoundManager* soundManager()
{
    return Singleton<SoundManager>::instance();
}
}  // namespace

void Sound::playClick()
{
    play(kClick);
}

void Sound::play(int nSoundId)
{
    soundManager()->playEffectById(nSoundId, false);
}

void Sound::playByType(int nAudioId)
{
    soundManager()->playAudio(nAudioId, false);
}

void Sound::stopAll()
{
    soundManager()->stopAllEffects();
}

bool Sound::isOn()
{
    return soundManager()->getTurnOnEffect();
}

void Sound::setOn(bool bOn)
{
    soundManager()->setTurnOnEffect(bOn);
}

void Music::play(int nAudioId)
{
    soundManager()->playBackgroundMusic(nAudioId, true, false);
}

void Music::push(int nAudioId)
{
    soundManager()->playBackgroundMusic(nAudioId, true, true);
}

void Music::popAndResume()
{
    soundManager()->stopBgMusicAndPlayNext(false);
}

void Music::resumeTop()
{
    soundManager()->stopBgMusicAndPlayNext(true);
}

void Music::stop()
{
    soundManager()->stopBackgroundMusic();
}

int Music::ofPanel(int nUIAudioId)
{
    UIAudioVo* pVo = soundManager()->getUIAudioVoById(nUIAudioId);
    // The 0 for a missing row is the same value setTurnOnMusic takes as no music.
    return pVo ? pVo->getAudioId() : 0;
}

bool Music::isOn()
{
    return soundManager()->getTurnOnMusic();
}

void Music::setOn(bool bOn)
{
    soundManager()->setTurnOnMusic(bOn);
}
