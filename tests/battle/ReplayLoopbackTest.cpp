// Stored battles over a real connection: the client logged in to the scripted game server on loopback
// replays the server's arena battle and stage strategy, is refused an unknown battle, and plays the
// server's opening battle through to the main scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameFight/BeginPlayMode.h"
#include "GameModule/GameFight/PlayBackMode.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameMainUI/SceneMain.h"
#include "GameScene/SceneSwitchLoad.h"
#include "LoopbackBattleFixture.h"
#include "support/ReplayScript.h"
#include "support/ShownTip.h"

namespace {

class ReplayLoopbackTest : public LoopbackBattleFixture
{
protected:
    // The server's answers are scripted here, before a test body runs, so they are in place by the
    // time logIn() is called.
    ReplayLoopbackTest() { testsupport::scriptReplays(m_server); }
    ~ReplayLoopbackTest() override
    {
        // Runs while the base fixture is still whole, so manager() can be used. It also covers a
        // failed ASSERT, which returns from the test body with a battle possibly still playing.
        manager()->existFight();
        manager()->setBeginPlayBack(false);
    }

    PlayBackMode* playback() { return Singleton<PlayBackMode>::instance(); }
    // The board pointer can be null before a battle has ended, hence the check ahead of
    // isOpened().
    bool boardShown()
    {
        ResultBoard* pBoard = resultBoard();
        return pBoard && pBoard->isOpened();
    }
    // Closes the dialogue once it is on screen; false when it does not come.
    bool closeDialogue()
    {
        // Handles a single dialogue per call, so a battle with three of them needs three calls, in
        // step with the play.
        DramaBoard* pDrama = Singleton<DramaBoard>::instance();
        if (!runUntilNet([pDrama]() { return pDrama->isOpened(); })) return false;
        pDrama->close();
        return true;
    }
};

TEST_F(ReplayLoopbackTest, TheServersStoredBattlesReplayAndAnUnknownOneIsRefused)
{
    ASSERT_TRUE(logIn());
    const std::pair<long long, FightManager::FightType> rows[] = {
        {testsupport::kArenaReplayId, FightManager::FightTypeArena},
        {7001, FightManager::FightTypeMapStage},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        playback()->playbackWithId(row.first, row.second);
        // The board coming up is the sign that the replay has run to its end.
        ASSERT_TRUE(runUntilNet([this]() { return boardShown(); }));
        EXPECT_TRUE(playback()->isWin());
        EXPECT_EQ(manager()->getFightType(), row.second);
        // Without closing the board and letting some frames pass, the next row's wait could be met
        // at once by this row's board.
        resultBoard()->close();
        runFrames(10);
    }
    playback()->playbackWithId(9999, FightManager::FightTypeArena);
    ASSERT_TRUE(runUntilNet([]() { return !testsupport::shownTipText().empty(); }));
    EXPECT_EQ(testsupport::shownTipText(), "That battle is no longer kept for replays.");
    // The refused battle was asked for too: two replays and one refusal make three requests, and a
    // replay sends no other battle request.
    EXPECT_EQ(battleRequests(), (std::vector<std::string>{"3.6", "3.6", "3.6"}));
}

TEST_F(ReplayLoopbackTest, TheServersOpeningBattlePlaysThroughToTheMainScene)
{
    ASSERT_TRUE(logIn());
    Singleton<BeginPlayMode>::instance()->startPlay();
    ASSERT_TRUE(closeDialogue()) << "dialogue 10000";
    ASSERT_TRUE(closeDialogue()) << "dialogue 10001";
    // The tap falls between the second and third dialogues: the play is given its skill before the
    // third is waited for.
    tapSkill(50003);
    ASSERT_TRUE(closeDialogue()) << "dialogue 10002";
    // Looks at where the loading scene is heading, so the wait ends once the switch to the main
    // scene is under way, not when that scene runs.
    ASSERT_TRUE(runUntilNet([]() {
        return Singleton<SceneNormalTrs>::instance()->getTargetScene() == Singleton<SceneMain>::instance();
    }));
    EXPECT_TRUE(Singleton<BeginPlayMode>::instance()->isWin());
    EXPECT_EQ(battleRequests(), (std::vector<std::string>{"3.7"}));
}

}  // namespace
