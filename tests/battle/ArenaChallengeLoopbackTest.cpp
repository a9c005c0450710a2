// The arena challenge over a real connection: from the arena editor of the enemy-formation pop-up, the
// challenge the scripted game server accepts starts the arena battle, which plays to its result board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreUI/UIFace.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"
#include "LoopbackBattleFixture.h"
#include "UIButton.h"
#include "support/ArenaChallenge.h"
#include "support/BoardLooks.h"
#include "support/Hex.h"
#include "support/ReplayScript.h"
#include "support/ShownTip.h"

namespace {

// The pop-up's arena variant.
const int kArenaFormatType = 0;

class ArenaChallengeLoopbackTest : public LoopbackBattleFixture
{
protected:
    ArenaChallengeLoopbackTest()
    {
        testsupport::scriptArenaChallenge(m_server);
        // The opponent's guard formation is the formation module's, which runs beside the arena's.
        Singleton<FormationManager>::instance()->startRun();
    }
    ~ArenaChallengeLoopbackTest() override
    {
        if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance())
            pFormations->stopRun();
        if (m_pBoard) {
            if (testsupport::isBoardShown(m_pBoard))
                Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
            m_pBoard->release();
        }
        // A test that stopped before the battle leaves the game on the arena's scene, which goes first.
        GameController* pGame = Singleton<GameController>::instance();
        if (pGame->getRunScene() == &m_arenaScene) pGame->changeScene(Singleton<SceneFight>::instance());
    }

    // The requests of the modules an arena challenge goes through (arena, formation, fight), "module.method".
    std::vector<std::string> challengeRequests() const
    {
        std::vector<std::string> requests;
        for (const testsupport::ClientFrame& frame : m_server.frames())
            if (frame.module == Module_Arena || frame.module == Module_Formation ||
                frame.module == Module_Fight)
                requests.push_back(std::to_string(frame.module) + "." + std::to_string(frame.method));
        return requests;
    }

    // Where the arena page stands in the game: a scene holding the board controller's tree.
    TGameScene<UIFace, TouchModel> m_arenaScene;
    FormatAlterTipBoard* m_pBoard = nullptr;
};

TEST_F(ArenaChallengeLoopbackTest, TheArenaEditorsChallengeStartsTheArenaBattleWhichPlaysToItsResultBoard)
{
    ASSERT_TRUE(logIn());
    ArenaManager* pArena = Singleton<ArenaManager>::instance();
    pArena->reqArenaPage();
    ASSERT_TRUE(runUntilNet([pArena]() { return pArena->getFightNumTotal() > 0; }));

    // The pop-up on the opponent of the page, as the arena page opens it over its scene.
    Singleton<GameController>::instance()->changeScene(&m_arenaScene);
    m_pBoard = new FormatAlterTipBoard();
    ASSERT_TRUE(m_pBoard->init());
    m_pBoard->setFormatType(kArenaFormatType);
    m_pBoard->setTargetId(testsupport::kArenaOpponentRole);
    m_pBoard->setRank(testsupport::kArenaOpponentRank);
    m_pBoard->pushUIBoard(false, nullptr, false);
    FormatVsCompArena* pEditor = nullptr;
    ASSERT_TRUE(runUntilNet([this, &pEditor]() {
        pEditor = dynamic_cast<FormatVsCompArena*>(m_pBoard->getEditor());
        return pEditor && pEditor->getPlayerEnemyArea() &&
               pEditor->getPlayerEnemyArea()->getCellBySite(22)->isOccupied();
    })) << "the arena editor shows the opponent's guard formation";

    // The player's tap on the editor's fight button.
    cocos2d::ui::Button* pFight =
        dynamic_cast<cocos2d::ui::Button*>(pEditor->getChildUIWidgetByName("btn_fight"));
    ASSERT_NE(pFight, nullptr);
    pEditor->onUIButton(pFight);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); }))
        << "the arena battle waits for a choice";
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeArena);
    tapSkill(50003);
    ASSERT_TRUE(runUntilNet([this]() { return mode()->isWaitSelect(); })) << "the pushed round has played";
    mode()->setAutoMode(true);
    ASSERT_TRUE(runUntilNet([this]() { return manager()->isFinishFight(); }));
    EXPECT_TRUE(manager()->isWin());
    EXPECT_EQ(testsupport::shownTipText(), "Victory! Your arena rank is updated.");
    ASSERT_TRUE(runUntilNet([this]() {
        ResultBoard* pBoard = resultBoard();
        return pBoard && pBoard->getEndStepCount() > 0;
    }));

    EXPECT_EQ(challengeRequests(), (std::vector<std::string>{"16.1", "6.7", "16.6", "3.3", "3.4", "3.4"}));
    // The guard formation and the challenge name the opponent (7654321), the challenge its rank 8.
    EXPECT_EQ(m_server.framesOf(Module_Formation, 7).at(0).body, testsupport::fromHex("B1 97 D3 03"));
    EXPECT_EQ(m_server.framesOf(Module_Arena, 6).at(0).body, testsupport::fromHex("B1 97 D3 03 08"));
    EXPECT_EQ(manager()->getFightType(), FightManager::FightTypeArena);
}

}  // namespace
