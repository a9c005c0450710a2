#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameGuider/GameNotify.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "BattleWorld.h"
#include "support/RecordingRequestSink.h"
#include "support/StateTrace.h"
#include "support/PostedHooks.h"

#include <gtest/gtest.h>

class ResultBoard;
class SkillOptBar;

// A live battle on the stepped director (frames of 1/32 s): the shipped tables and resources, the scenes
// and boards on the adapted screen, the role of the scripted server with its king, the stage battle's
// stage selected, and the requests caught by the recording seam.
class LiveBattleFixture : public ::testing::Test
{
protected:
    // Requests go to the recording seam unless the test sends them over a network controller of its own.
    explicit LiveBattleFixture(bool bRecordRequests = true);
    ~LiveBattleFixture() override;

    testsupport::RecordingRequestSink& sink() { return *m_pSink; }
    const testsupport::RecordingRequestSink& sink() const { return *m_pSink; }

    PlayFightMode* mode();
    // Marks the stories before and after the stage battle's stage seen or not.
    static void setStoriesSeen(bool bSeen);
    FightManager* manager() { return m_world.manager(); }
    SkillOptBar* skillBar();
    cocos2d::testing::Harness& harness() { return m_world.harness(); }

    // Starts a live battle of that type and runs until its start request is out.
    void startFight(FightManager::FightType eType);
    // Answers the start request with that body; true when its handler took it.
    void replyStart(const testsupport::Bytes& body);
    // The stage battle's start accepted, run until the first choice window is open (or, in automatic
    // mode, the first choice is out).
    void enterStageBattle();
    // Runs until the condition holds; fails the test (and returns -1) after nMax frames.
    int runUntil(const std::function<bool()>& condition, int nMax = 2000);
    void runFrames(int nFrames);

    // The index of the last request of module.method, -1 when none was sent.
    int lastRequest(int nModule, int nMethod) const;
    int countRequests(int nModule, int nMethod) const;
    // Replies to the last request of module.method with its command byte and the body.
    void reply(int nModule, int nMethod, const testsupport::Bytes& body);
    // The choice reply with its result code.
    void replyChoice(int nCode);
    void pushRound(int nRound, int nEndMark = 1);
    // Taps the button of that skill, as the skill bar hands a tap to its delegate.
    void tapSkill(int nSkillId);

    // The result board on top of the board controller, null when none.
    ResultBoard* resultBoard();
    bool isOnScene(const char* pszSceneClass);

    // Declared before the world, so they outlive the reset that ends the battle calling into them.
    std::unique_ptr<testsupport::RecordingRequestSink> m_pSink;
    testsupport::PostedHooks m_notes;
    BattleWorld m_world;
    // When set, frames run through it and are recorded.
    testsupport::StateTrace* m_pTrace = nullptr;
};
