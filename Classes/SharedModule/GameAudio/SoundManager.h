#ifndef GAMEMODULE_GAMEAUDIO_SOUNDMANAGER_H
#define GAMEMODULE_GAMEAUDIO_SOUNDMANAGER_H

#include <vector>

class AudioVo;
class UIAudioVo;

namespace CocosDenshion {
class SimpleAudioEngine;
}

// One entry of the music stack.
struct AudioInfo
{
    int m_nAudioId;
    bool m_bLoop;
    bool m_bPush;
};

// All sound of the client: effects by "AudioConfig" id, and one background music at a time with a stack
// of music to return to. The player's two switches persist in the user defaults "TurnOnMusic" and
// "TurnOnEffect".
class SoundManager
{
public:
    SoundManager();
    virtual ~SoundManager() {}

    // The user default, or the last value set in this run when the key is absent (true on a first run).
    virtual bool getTurnOnMusic();
    // Switching on plays the most recently requested music, looping, without pushing it; switching off
    // stops the music.
    virtual void setTurnOnMusic(bool bOn);
    virtual bool getTurnOnEffect();
    // Switching off stops every effect; switching on starts nothing.
    virtual void setTurnOnEffect(bool bOn);

    // The engine's handle, or 0 when effects are off or the id has no row.
    unsigned int playEffectById(int nAudioId, bool bLoop);
    // Remembers the id even while music is off; with bPush the entry joins the stack either way.
    void playBackgroundMusic(int nAudioId, bool bLoop, bool bPush);
    // The stack is not touched.
    void stopBackgroundMusic();
    // Without bKeepTop the playing music stops and its stack entry goes; then the entry on top, if any,
    // plays again (and stays on top).
    void stopBgMusicAndPlayNext(bool bKeepTop);
    void stopAllEffects();
    // By the row's audio type: an effect returns its handle; music plays without a push and returns 0.
    unsigned int playAudio(int nAudioId, bool bLoop);

    // Null (logged with table and id) when the id has no row.
    AudioVo* getAudioVoById(int nAudioId);
    UIAudioVo* getUIAudioVoById(int nId);

    const std::vector<AudioInfo>& getMusicStack() const { return m_vecMusicStack; }
    int getCurrentMusicId() const { return m_nCurrentMusicId; }

private:
    // Looked up on every use: the engine may be torn down and made again while this manager lives.
    CocosDenshion::SimpleAudioEngine* getAudioEngine() const;

    bool m_bTurnOnMusic;
    bool m_bTurnOnEffect;
    std::vector<AudioInfo> m_vecMusicStack;
    int m_nCurrentMusicId;
};

// The one door a board, a feature or a battle plays sound through; the manager above is the door's own.
// The sounds every board shares.
namespace Sound {
// A tapped button or cell.
const int kClick = 107;
// A pop-up cancelled or closed.
const int kCancel = 106;
// A board left: closed, or a step back.
const int kBack = 113;
// Another tab chosen.
const int kTab = 117;
// A count lowered or raised by its buttons.
const int kCountDown = 108;
const int kCountUp = 109;
// An item put on; the sound of a goods that has none of its own.
const int kEquipOn = 100;
// Plays the click once.
void playClick();
// Plays a sound effect once: one of the above, or another effect's id.
void play(int nSoundId);
// Plays a sound a table names (a skill's, a battle step's) as its "AudioConfig" row says: an effect once,
// or music without keeping the music before it.
void playByType(int nAudioId);
// Stops every effect that plays.
void stopAll();
// The player's effects switch; switching it off stops every effect.
bool isOn();
void setOn(bool bOn);
}  // namespace Sound

// The background music: one track at a time, looping, and a stack of the tracks to come back to.
namespace Music {
// Plays a screen's track (a fight, the login, a panel's own); the track before it is not kept.
void play(int nAudioId);
// Plays the track of the screen below all others (the home screen) and keeps it to come back to.
void push(int nAudioId);
// The screen that pushed its track leaves: the track stops and the one pushed before it plays again.
void popAndResume();
// A screen with a track of its own leaves: the last pushed track plays again.
void resumeTop();
// Stops the track; the stack is not touched.
void stop();
// The track a panel brings by its "UIAudioConfig" id; 0, logged, when the id has no row.
int ofPanel(int nUIAudioId);
// The player's music switch; switching it on plays the last track asked for, off stops the music.
bool isOn();
void setOn(bool bOn);
}  // namespace Music

#endif
