#ifndef GAMEMODULE_GAMEFIGHT_PLAYBACKMODE_H
#define GAMEMODULE_GAMEFIGHT_PLAYBACKMODE_H

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "cocos2d.h"

// Replays a battle the server stored (an arena record, a stage's strategy), held as
// Singleton<PlayBackMode>. The whole record comes in one reply and plays without any choice; at its end
// the result board offers to watch it again, which needs no new request. Ended early by the player, the
// replay goes back to the panel it was started from.
class PlayBackMode : public cocos2d::CCObject, public IPlayMode, public IAlertBoard
{
public:
    PlayBackMode();
    ~PlayBackMode() override;

    // Asks for the record of that battle; a served one switches to the battle scene, a refused one tips.
    void playbackWithId(long long llFightId, FightManager::FightType type);
    // The record already loaded once more, on the battlefield already loaded; nothing when it is empty.
    void replay();
    bool isEmptyToPlay() const { return m_bEmpty; }
    // Both sides placed, the opening event's tree given to the manager and the rounds queued.
    void loadFight();
    // The main scene with the world map (stage replays) or the arena panel (arena replays).
    void replaceToSence();

    long long getFightId() const { return m_llFightId; }
    FightManager::FightType getFightType() const { return m_fightType; }
    bool isWin() const { return m_bWin; }
    bool isStopped() const { return m_bStopped; }
    const FightProtocol::FightPlaybackVO& getRecord() const { return m_record; }

    void onStateFightTask() override;
    void onFightLayerOnEnter() override;
    void onFightStart() override;
    void onFightStop() override;
    void onFightEndButton() override;
    void onFightActionsComplete() override;
    void onNextRound() override;
    void onCheckFightSite() override;
    void onCombina() override;

    void onAlert(AlertBoard* pBoard, bool bOk) override;

private:
    // The replay's record, or none readable (then nothing plays).
    void respPlayback(const FightProtocol::FightPlaybackVO& reply);
    void respUnreadable();

    FightProtocol::FightPlaybackVO m_record;
    FightManager::FightType m_fightType = FightManager::FightTypeMapStage;
    bool m_bWin = false;
    bool m_bStopped = false;
    bool m_bEmpty = false;
    long long m_llFightId = 0;
};

#endif
