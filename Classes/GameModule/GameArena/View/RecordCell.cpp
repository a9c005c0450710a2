/*
 * Answers the replay button: plays the button sound, then hands the stored fight id to the
 * playback mode as an arena fight.
 */
#include "GameModule/GameArena/View/RecordCell.h"

#include "Common/Singleton.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/PlayBackMode.h"

namespace {

const int kButtonSound = 107;

}  // namespace

void RecordCell::replayCallback(cocos2d::ui::Button*)
{
    Singleton<SoundManager>::instance()->playEffectById(kButtonSound, false);
    Singleton<PlayBackMode>::instance()->playbackWithId(m_llFightId, FightManager::FightTypeArena);
}
