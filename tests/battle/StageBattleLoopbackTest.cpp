// The stage battle over a real connection: the client logged in to the scripted game server on loopback
// fights the server's stage battle from its start to the result board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "LoopbackBattleFixture.h"
#include "support/Hex.h"
#include "support/StageBattle.h"

namespace {

class StageBattleLoopbackTest : public LoopbackBattleFixture
{
protected:
    StageBattleLoopbackTest() { testsupport::scriptStageBattle(m_server); }
};

TEST_F(StageBattleLoopbackTest, TheScriptedServersStageBattleReachesTheResultBoard)
{
    ASSERT_TRUE(logIn());

    mode()->startFight(FightManager::FightTypeMapStage);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); }));
    tapSkill(50003);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); })) << "the pushed round has played";
    mode()->setAutoMode(true);
    ASSERT_TRUE(runUntilNet([this]() {
        ResultBoard* pBoard = resultBoard();
        return pBoard && pBoard->getEndStepCount() > 0;
    }));

    EXPECT_EQ(battleRequests(), (std::vector<std::string>{"3.3", "3.4", "3.4"}));
    const std::vector<testsupport::ClientFrame> choices = m_server.framesOf(Module_Fight, 4);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].body, testsupport::fromHex("D3 86 03"));
    EXPECT_EQ(choices[1].body, testsupport::fromHex("D6 86 03"));
    EXPECT_TRUE(manager()->isWin());
    EXPECT_EQ(resultBoard()->getIconList()->count(), 2u);
}

}  // namespace
