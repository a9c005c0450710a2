#ifndef GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H
#define GAMEMODULE_GAMEFIGHT_BEGINPLAYMODE_H

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "GameModule/GameFight/SkillChoice.h"
#include "cocos2d.h"

// A new player's first battle, held as Singleton<BeginPlayMode>: a record the server hands out, played
// like a replay at the faster speed, with three story dialogues (before the start and in pauses after
// the first two animations) and, after the second, the tutorial's one skill tap. The battle's end enters
// the main scene for the first time, with the opening eyes board.
class BeginPlayMode : public IPlayMode, public cocos2d::CCObject, public ISkillOptBar
{
public:
    static const int kMapId = 107;
    static const int kOpeningDialogue = 10000;
    static const int kSkillDialogue = 10001;
    static const int kRoundDialogue = 10002;
    static const int kTrackStep = 5;

    BeginPlayMode();
    ~BeginPlayMode() override;

    // Asks for the record; a served one switches to the battle scene.
    void startPlay();
    // Both sides placed, the opening event's tree given to the manager and the rounds queued.
    void loadFight();
    // Leaves for the main scene with the game's load task and the opening eyes board on entry.
    void openMainSence();
    // The opening dialogue has closed: the battle starts.
    void onFinishConversation();

    bool isWin() const { return m_bWin; }
    const FightProtocol::FightPlaybackVO& getRecord() const { return m_record; }

    void onSkillButtonSelected(SkillButton* pButton) override;

    void onStateFightTask() override;
    void onFightLayerOnEnter() override;
    void onFightStartAnimationFinish() override;
    void onFightStart() override;
    void onFightFinish() override;
    void onFightStop() override;
    void onFightActionsComplete() override;
    void onNextRound() override;
    void onCombina() override;

private:
    // The opening battle's record, or none readable (then the main scene opens).
    void respStartGameFight(const FightProtocol::FightPlaybackVO& reply);
    void respStartUnreadable();
    // The dialogue of that id over the battle; done runs when it closes.
    void showDialogue(int nDialogueId, const std::function<void()>& done);
    // The dialogue before the tutorial's skill tap has closed.
    void offerSkill();

    FightProtocol::FightPlaybackVO m_record;
    bool m_bWin = false;
};

// Lets an engine call-function action reach the mode: one instance for the whole process.
class BeginPlayModeHelper : public cocos2d::CCObject
{
public:
    static BeginPlayModeHelper* shared();
    void onOpenMainSence();
};

#endif
