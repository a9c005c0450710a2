#ifndef GAMEMODULE_GAMEFIGHT_PLAYFIGHTMODE_H
#define GAMEMODULE_GAMEFIGHT_PLAYFIGHTMODE_H

#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "GameModule/GameFight/SkillChoice.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "cocos2d.h"

class CommonSecondTimer;
class ResultBoard;

// Told when a story dialogue shown around a battle has closed.
class IDialogueEvent
{
public:
    virtual void onDialogue() = 0;

protected:
    ~IDialogueEvent() = default;
};

// The play mode of the battles the player fights live (stages, arena, tower, friends, time dungeons),
// held as Singleton<PlayFightMode>. The server computes the battle: this mode asks for it, loads the
// battlefield with the opening round, opens a 10 s window each round for the king's skill (or lets the
// skill bar's rule choose), sends the choice, hands every pushed round to the battle manager, and ends
// on the result board.
class PlayFightMode : public cocos2d::CCObject,
                      public ISkillOptBar,
                      public IPlayMode,
                      public FightProtocol::IMsgEvent,
                      public IDialogueEvent,
                      public IAlertBoard
{
public:
    static constexpr int kChoiceSeconds = 10;

    PlayFightMode();
    ~PlayFightMode() override;

    // Called by a board whose challenge the server accepted; ignored, logged, while a battle of this mode
    // is under way (from its start to its finish).
    void startFight(FightManager::FightType eType);
    // The answer to a stage challenge (map module, method 6): 0 starts the stage's battle; a refusal was
    // already told by the map module's tip and starts nothing.
    void onChallenge(int nResult);
    // The result board's again: the same stage once more, inside the battle scene.
    void reStartFight();
    // Asks the map module to challenge the stage again for the result board, which is held until the
    // answer: a refusal shows the server's word; an acceptance starts the battle over and closes the board.
    void reqFightAgain(long long llPositionId, ResultBoard* pBoard);

    // Survives from one battle to the next.
    bool getAutoMode() const { return m_bAutoMode; }
    void setAutoMode(bool bOn);
    // The battle's rewards as the server last reported them; kept after the battle for the result board.
    std::vector<FightProtocol::RewardVO> getRewards() const { return m_rewards; }
    void setRewards(const std::vector<FightProtocol::RewardVO>& rewards) { m_rewards = rewards; }
    int getRank() const { return m_nRank; }
    void setRank(int nRank) { m_nRank = nRank; }

    void onSkillButtonSelected(SkillButton* pButton) override;

    void onStateFightTask() override;
    void onFightLayerOnEnter() override;
    void onFightStart() override;
    void onFightFinish() override;
    void onFightStop() override;
    void onFightEndButton() override;
    void onPlayFightEventActionFinish() override;
    void onFightActionsComplete() override;
    void onCheckFightSite() override;
    void onCombina() override;

    void msgSendPushFightEventVO(const FightProtocol::FightEventVO& event) override;
    void onDialogue() override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    bool isWaitSelect() const { return m_bWaitSelect; }
    bool isFightOver() const { return m_bFightOver; }
    bool isTimeOutSelect() const { return m_bTimeOutSelect; }
    bool isRequiring() const { return m_bRequiring; }
    int getSelectSkillId() const { return m_SelectSkillId; }

    // The window's selector on the battle manager's update scheduler.
    void scheduleWaitForSelectSkillTiming(float dt);
    // The countdown's tick and completion.
    void onStartScendTimer();
    void onStopScendTimer();

private:
    CommonSecondTimer* secondTimer();
    void registerFightNotify();
    void unregisterFightNotify();
    void sendStartFight(bool bRestart);
    // The replies to this mode's requests: the start (on a restart or the first), the choice and the end.
    void respStartFight(bool bRestart, const FightProtocol::StartFightVO& reply);
    void respStartUnreadable();
    // A refused or unreadable start: nothing of this battle stays, and the player goes back.
    void abandonStart();
    void leaveRefusedStart(float dt);
    void loadFightData(const FightProtocol::StartFightVO& reply);
    void preloadKingSkill();
    void beginOnBattlefield();
    // The story before the stage's fight has closed: the HUD comes back and the battle begins.
    void onBeforeFightDialogueClosed();
    void startSelectSkill();
    // Stopped by the manager, or being stopped: no window opens and nothing is chosen or sent.
    bool isStopped() const;
    void checkAutoSelectSkill();
    void waitForSkillSelected();
    // True when the window was open.
    bool closeChoiceWindow();
    void onSelectSkillTiming();
    // A second of the choice window: none passes while a guide dialogue is up.
    void onChoiceSecond();
    // The countdown tip, paused, goes on from the second it stood at.
    void resumeCountdown();
    void autoSelectSkill();
    void selectSkill(int nSkillId);
    void reqSelectSkill();
    void respSelectSkill(int nCode);
    void respSelectSkillUnreadable();
    // A choice the server did not take: automatic mode off and the window again.
    void reopenChoice();
    void respEndFight(const FightProtocol::FightActiveEndVO& reply);
    void respFightAgain(ResultBoard* pBoard, int nCode);
    void respFightAgainUnreadable(ResultBoard* pBoard);
    void onResult();
    void showResultBoard();
    void takeRewards(const FightProtocol::FightMsgVO& message);

    SkillButton* m_pSkillButton = nullptr;
    int m_SelectSkillId = -1;
    bool m_bWaitSelect = false;
    bool m_bAutoMode = false;
    bool m_bFightOver = false;
    bool m_bTimeOutSelect = false;
    bool m_bRequiring = false;
    bool m_bFightStopped = false;
    int m_nRank = 0;
    bool m_bBoxUnitRightVisible = false;
    // The start the server refused: the battle scene is left as soon as it is entered.
    bool m_bStartRefused = false;
    CommonSecondTimer* m_pSecondTimer = nullptr;
    std::vector<FightProtocol::RewardVO> m_rewards;
    // The countdown tip's seconds.
    int m_nTime = kChoiceSeconds;
    // The choice window's seconds left; they do not pass while a guide dialogue is up.
    int m_nChoiceLeft = kChoiceSeconds;
    // The countdown tip was paused for a guide dialogue.
    bool m_bChoiceHeld = false;
};

#endif
