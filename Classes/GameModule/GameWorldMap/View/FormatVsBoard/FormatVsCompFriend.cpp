/*
 * Listens to the friend manager's UI events while on stage and sends the challenge when the fight
 * button is pressed. The reply is only logged here.
 */
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsCompFriend.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

void FormatVsCompFriend::onEnter()
{
    FormatVsCompArena::onEnter();
    Singleton<FriendManager>::instance()->m_friendUIEvents.addNotifyInterface(this, true);
}

void FormatVsCompFriend::onExit()
{
    // Undone in the reverse order of onEnter(), before the base class leaves the stage.
    Singleton<FriendManager>::instance()->m_friendUIEvents.removeNotifyInterface(this);
    FormatVsCompArena::onExit();
}

void FormatVsCompFriend::onBtnFightClick()
{
    Sound::playClick();
    Singleton<FriendManager>::instance()->reqFightWithFriendById(m_llPositionId);
}

void FormatVsCompFriend::onChallengeFriend(int)
{
    CCLog("Format Friend Fight!");
}
