// Story dialogues: the trigger checks and their seen flags per role, stage and moment, the lines of one or
// several groups, the board's line after line with its figure placement, the ten-second advance, taps,
// the skip button and the reset of a new session.

#include "ChallengeWorld.h"

#include <filesystem>
#include <fstream>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameAccount/AccountEvents.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameDrama/View/DramaBoard.h"
#include "GameModule/GameDrama/DramaModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "CoreController/GameController.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/NetTipBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "support/JsonRow.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// A key that was not written reads as false.
bool seen(const std::string& strKey)
{
    return CCUserDefault::sharedUserDefault()->getBoolForKey(strKey.c_str(), false);
}

std::vector<int> lineIds(const DramaBoard& board)
{
    std::vector<int> ids;
    for (PlotVo* pLine : board.getLines()) ids.push_back(pLine->getId());
    return ids;
}

class DramaBoardTest : public ChallengeWorld
{
protected:
    // A board of the test's own, not the shared one; its init has to be called by hand before use.
    DramaBoardTest() : m_pBoard(new DramaBoard()) { m_pBoard->init(); }
    ~DramaBoardTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(2);
        m_pBoard->release();
    }

    void push()
    {
        // The callback counts how often the board lets its caller go on; two frames later the
        // first line stands.
        m_pBoard->pushUIBoard([this]() { ++m_nCompletions; }, false, false, false);
        m_harness.step(2);
    }
    Widget* lineWidget(const char* pszName)
    {
        // Looked up anew on each call: a line has a layer of its own, and the widgets of the line
        // before go with it.
        CCWidgetLayer* pLayer = m_pBoard->getLineLayer();
        return pLayer ? pLayer->getChildUIWidgetByName(pszName) : nullptr;
    }
    std::string lineText(const char* pszName)
    {
        Label* pLabel = dynamic_cast<Label*>(lineWidget(pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }

    DramaBoard* m_pBoard;
    int m_nCompletions = 0;
};

TEST_F(DramaBoardTest, BeforeFightCheckIsTrueUntilTheBoardEntersAndWritesTheRoleStageFlag)
{
    selectStage(1010);
    ASSERT_FALSE(seen("1024_1010_before"));
    // The check loads the lines and settles which key the board will write: role 1024, stage 1010
    // and the suffix of the moment.
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{1, 2}));
    // Not written by the check: a dialogue that is never shown stays due.
    EXPECT_FALSE(seen("1024_1010_before"));
    EXPECT_TRUE(m_pBoard->haveDialogToPlayBeforFight());

    push();
    EXPECT_TRUE(seen("1024_1010_before"));
    EXPECT_EQ(lineText("Label_5"), "The road ahead is dangerous.");
    EXPECT_EQ(lineText("Label_Name"), "Elder");
    EXPECT_FALSE(m_pBoard->haveDialogToPlayBeforFight());

    // The after-win flag is a key of its own.
    EXPECT_FALSE(seen("1024_1010_after"));
    ASSERT_TRUE(m_pBoard->haveDialogToPlayAfterWin());
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{3, 4}));
    EXPECT_EQ(m_pBoard->currentSeenFlagKey(), "1024_1010_after");
}

// Children of the line's image stand from its middle: the name and the line once began halfway across
// the screen, the name above the box.
TEST_F(DramaBoardTest, TheNameAndTheLineStandInsideTheDialogueBoxFromItsLeftSide)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    push();
    const CCRect box = testsupport::widgetWorldRect(lineWidget("Image_3"));
    for (const char* pszName : {"Label_Name", "Label_5"}) {
        SCOPED_TRACE(pszName);
        const CCRect label = testsupport::widgetWorldRect(lineWidget(pszName));
        // Two opposite corners inside the box put the whole label inside; the quarter of the width
        // below also rules out one that starts near the middle.
        EXPECT_GT(label.size.width, 0);
        EXPECT_TRUE(box.containsPoint(label.origin) && box.containsPoint(ccp(label.getMaxX(), label.getMaxY())))
            << label.origin.x << "," << label.origin.y << " " << label.size.width << "x" << label.size.height;
        EXPECT_LT(label.getMinX(), box.getMinX() + box.size.width / 4);
    }
}

TEST_F(DramaBoardTest, FlagKeysCarryTheWholePlayerIdAndTheSuffixOfTheKind)
{
    const struct
    {
        long long m_llRole;
        int m_nStage;
        int m_nKind;
        const char* m_pszKey;
    } cases[] = {
        {1024, 10105, kDramaBeforeFight, "1024_10105_before"},
        {1024, 10105, kDramaAfterWin, "1024_10105_after"},
        {0, 0, kDramaBeginPlay, "0_0_beginpaly"},
        {5000000000LL, 7, kDramaBeforeFight, "5000000000_7_before"},
        {12, 7, 0, "12_7"},
        {12, 7, 9, "12_7"},
    };
    // The key is role, stage and suffix. The role 5000000000 does not fit into 32 bits and must
    // come out whole; kinds 0 and 9 have no suffix and give the bare 12_7. Saved flags are found
    // by these exact texts, beginpaly included, so a changed spelling would play seen dialogues
    // again.
    for (const auto& c : cases) EXPECT_EQ(DramaBoard::seenFlagKey(c.m_llRole, c.m_nStage, c.m_nKind), c.m_pszKey);
}

TEST_F(DramaBoardTest, NoTriggerForTheStageMeansNoDialogue)
{
    selectStage(1040);
    EXPECT_FALSE(m_pBoard->haveDialogToPlayBeforFight());
    EXPECT_FALSE(m_pBoard->haveDialogToPlayAfterWin());
    EXPECT_TRUE(m_pBoard->getLines().empty());
}

TEST_F(DramaBoardTest, OpeningDialogueBeforeAnyCheckWritesTheBeginKeyOfRoleAndStageZero)
{
    // No check has run, so the key keeps role 0 and stage 0 even though the own role is 1024.
    m_pBoard->showDialogueByPositionId(kDramaBeginPlay, 10001);
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{7}));
    push();
    EXPECT_TRUE(seen("0_0_beginpaly"));
    // The king's name stands for the player's speaker; a king without a skin picture shows no figure.
    EXPECT_EQ(lineText("Label_Name"), "Hero");
    EXPECT_FALSE(lineWidget("shangdian")->isVisible());
}

TEST_F(DramaBoardTest, AnEmptyGroupOpensAndClosesAtOnceWithItsFlagWritten)
{
    // Trigger type 3 is the one the before-fight check looks for. Group 99 has no lines, and the
    // check answers by the trigger alone.
    ScopedTableRow trigger(DramagroupConfig, 90, R"({"type": 3, "value": 1030, "group": 99})");
    selectStage(1030);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    EXPECT_TRUE(m_pBoard->getLines().empty());
    push();
    m_harness.step(20);
    // Written although no line was shown; otherwise the empty dialogue would stay due.
    EXPECT_TRUE(seen("1024_1030_before"));
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_EQ(m_nCompletions, 1);
}

TEST_F(DramaBoardTest, SeveralTriggersPlayOneAfterAnotherAndEmptyPiecesAreSkipped)
{
    m_pBoard->showDialogueByIds("3|5");
    const std::vector<int> single = lineIds(*m_pBoard);
    EXPECT_EQ(single, (std::vector<int>{5, 7}));
    m_pBoard->showDialogueByIds("3||5");
    // Without clearing first the second call adds to the lines of the first.
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{5, 7, 5, 7}));
    m_pBoard->setStoryContetnByValue(3, true);
    m_pBoard->showDialogueByIds("||5|");
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{5, 7}));
}

TEST_F(DramaBoardTest, TheTenSecondWaitStartsAfterTheEntryActionAndATapCancelsIt)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    push();
    // The index counts the lines shown so far, so 1 means the first is up.
    ASSERT_EQ(m_pBoard->getLineIndex(), 1);
    // The entry takes 0.4 s; ten seconds after the push the wait has not run out.
    m_harness.advance(10.0);
    EXPECT_EQ(m_pBoard->getLineIndex(), 1);
    m_harness.advance(0.6);
    ASSERT_EQ(m_pBoard->getLineIndex(), 2);
    EXPECT_EQ(lineText("Label_5"), "Take my heroes with you.");

    m_harness.advance(1.0);
    takeEffects("click.mp3");
    m_touches.tap(ccp(300, 300));
    m_harness.step(2);
    // After the last line a tap closes the board and the caller goes on.
    EXPECT_EQ(takeEffects("click.mp3"), 1);
    EXPECT_EQ(m_nCompletions, 1);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_EQ(m_pBoard->getLineLayer(), nullptr);
}

TEST_F(DramaBoardTest, ATapDuringTheWaitShowsTheNextLineAndItsOwnWaitStartsAgain)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    push();
    m_harness.advance(5.0);
    m_touches.tap(ccp(300, 300));
    m_harness.step(1);
    ASSERT_EQ(m_pBoard->getLineIndex(), 2);
    // The first line's pending advance went with its layer: 6 s later the second line still shows.
    m_harness.advance(6.0);
    EXPECT_EQ(m_pBoard->getLineIndex(), 2);
    EXPECT_TRUE(shown(m_pBoard));
    m_harness.advance(5.0);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_EQ(m_nCompletions, 1);
}

TEST_F(DramaBoardTest, EachLineShowsUnderTheFrameOfTheSkipButton)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    push();
    for (int nLine = 1; nLine <= 2; ++nLine) {
        CCNode* pLine = m_pBoard->getLineLayer();
        CCNode* pFrame = m_pBoard->getDialogueFrame();
        ASSERT_NE(pLine, nullptr);
        ASSERT_NE(pFrame, nullptr);
        // Places in a child list can be compared only under one parent. Children of equal depth
        // are drawn in list order, so the line must come first.
        ASSERT_EQ(pLine->getParent(), pFrame->getParent());
        CCArray* pDrawn = pFrame->getParent()->getChildren();
        EXPECT_LT(pDrawn->indexOfObject(pLine), pDrawn->indexOfObject(pFrame))
            << "line " << nLine << " is drawn over the skip button";
        // The second line gets a new layer, which has to go under the frame again; added last, it
        // would cover the button.
        m_touches.tap(ccp(300, 300));
        m_harness.step(1);
    }
}

TEST_F(DramaBoardTest, SkipButtonEndsTheDialogueAtOnce)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    push();
    // Past the 0.4 s entry and well before the wait ends, so it is the button and not the timer
    // that closes the board.
    m_harness.advance(0.5);
    Button* pSkip = widgetNamed<Button>(m_pBoard->getDialogueFrame(), "Button_Skip");
    ASSERT_NE(pSkip, nullptr);
    EXPECT_TRUE(pSkip->isVisible());
    m_touches.tap(worldCentre(pSkip));
    m_harness.step(2);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_EQ(m_nCompletions, 1);
    EXPECT_TRUE(m_pBoard->getLines().empty());
}

TEST_F(DramaBoardTest, FigurePlacementFollowsItsRowAndTheSideOfTheLine)
{
    ScopedTableRow trigger(DramagroupConfig, 91, R"({"type": 3, "value": 1030, "group": 98})");
    ScopedTableRow numberRotate(DialogueNPCConfig, 61, R"({"anchorPoint": "0.2|0.8", "rotate": 1})");
    ScopedTableRow shortAnchor(DialogueNPCConfig, 62, R"({"anchorPoint": "0.3", "rotate": true})");
    // npcImage is the figure's row and the side, joined by an underscore: 61_1 is row 61 entering
    // from the left. The three lines after it lack the side, the figure, and the figure's table
    // row.
    ScopedTableRow left(PlotConfig, 81,
                        R"({"group": 98, "npcImage": "61_1", "speaker": "A", "content": "a"})");
    ScopedTableRow noSide(PlotConfig, 82,
                          R"({"group": 98, "npcImage": "62", "speaker": "B", "content": "b"})");
    ScopedTableRow noFigure(PlotConfig, 83,
                            R"({"group": 98, "npcImage": "__", "speaker": "C", "content": "c"})");
    ScopedTableRow noRow(PlotConfig, 84,
                         R"({"group": 98, "npcImage": "63_1", "speaker": "D", "content": "d"})");
    selectStage(1030);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayBeforFight());
    ASSERT_EQ(m_pBoard->getLines().size(), 4u);
    push();
    m_harness.advance(1.0);

    Widget* pFigure = lineWidget("shangdian");
    EXPECT_TRUE(pFigure->getAnchorPoint().equals(ccp(0.2f, 0.8f)));
    // Only the JSON value true mirrors.
    EXPECT_FALSE(pFigure->isFlipX());
    EXPECT_FLOAT_EQ(pFigure->getPositionX(), 200);

    m_touches.tap(ccp(300, 300));
    m_harness.advance(1.0);
    pFigure = lineWidget("shangdian");
    // Row 62 gives 0.3 alone; without its second number the text is not used and the anchor is the
    // middle.
    EXPECT_TRUE(pFigure->getAnchorPoint().equals(ccp(0.5f, 0.5f)));
    EXPECT_TRUE(pFigure->isFlipX());
    // A line without its side enters from the right.
    EXPECT_FLOAT_EQ(pFigure->getPositionX(), 760);

    m_touches.tap(ccp(300, 300));
    m_harness.advance(1.0);
    EXPECT_EQ(lineText("Label_5"), "c");
    EXPECT_FALSE(lineWidget("shangdian")->isVisible());

    // The log is emptied so that the message about row 63 can come from this line only.
    m_harness.captureLog().clear();
    m_touches.tap(ccp(300, 300));
    m_harness.advance(1.0);
    // A figure without its row keeps the layout's placement; the line still shows.
    EXPECT_TRUE(logged("table DialogueNPCConfig, id 63"));
    EXPECT_EQ(lineText("Label_5"), "d");
    EXPECT_FALSE(lineWidget("shangdian")->isFlipX());
}

TEST_F(DramaBoardTest, ResetForgetsTheLineOnScreenAndTheLastCheck)
{
    selectStage(1010);
    ASSERT_TRUE(m_pBoard->haveDialogToPlayAfterWin());
    push();
    ASSERT_NE(m_pBoard->getLineLayer(), nullptr);
    CCNode* pLayer = m_pBoard->getLineLayer();
    // Held by the test, because the reset drops the layer and the parent check below would
    // otherwise read a freed object.
    pLayer->retain();
    m_pBoard->reset();
    EXPECT_EQ(m_pBoard->getLineLayer(), nullptr);
    EXPECT_EQ(pLayer->getParent(), nullptr);
    pLayer->release();
    EXPECT_TRUE(m_pBoard->getLines().empty());
    // Back to role 0 and stage 0, the key of a board that has not checked anything.
    EXPECT_EQ(m_pBoard->currentSeenFlagKey(), "0_0_beginpaly");
}

TEST_F(DramaBoardTest, AChannelLogoutResetsTheOpenStoryBoard)
{
    // In a game scene, as in the game: the logout leaves it for the login scene.
    UIController* pBoards = Singleton<UIController>::instance();
    pBoards->exitRootNode(pBoards->getUIRootNode()->getParent());
    TGameScene<UIFace, TouchModel> gameScene;
    Singleton<GameController>::instance()->changeScene(&gameScene);
    // The logout reaches the shared board, so this test uses that one and not m_pBoard.
    DramaBoard* pShared = Singleton<DramaBoard>::instance();
    selectStage(1010);
    ASSERT_TRUE(pShared->haveDialogToPlayAfterWin());
    pShared->pushUIBoard(nullptr, false, false, false);
    m_harness.step(2);
    ASSERT_TRUE(pShared->isOpened());
    ASSERT_NE(pShared->getLineLayer(), nullptr);

    g_bPPCanLoginOut = true;
    Singleton<LoginManager>::instance()->setStayLoginView(false);
    onChannelLogout();
    EXPECT_EQ(pShared->getLineLayer(), nullptr);
    EXPECT_TRUE(pShared->getLines().empty());

    // Done while gameScene still exists; it is a local and goes at the end of the test.
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(5);
}

TEST_F(DramaBoardTest, MissingTriggerRowIsLoggedAndAddsNoLines)
{
    m_pBoard->showDialogueByIds("3|777");
    EXPECT_EQ(lineIds(*m_pBoard), (std::vector<int>{5}));
    EXPECT_TRUE(logged("table DramagroupConfig, id 777"));
}

// The record classes read their own ids from "id " while the registry files rows under "id".
TEST_F(DramaBoardTest, LinesAndFiguresReadTheirOwnIdFromTheMemberWithTheTrailingSpace)
{
    // A registry of its own, so the file written below does not touch the shared tables.
    GameData data;
    const std::string strFolder = m_harness.writablePath() + "data";
    std::filesystem::create_directories(strFolder);
    std::ofstream(strFolder + "/PlotConfig.json")
        << R"([{"id": 7, "group": 1, "content": "x"}, {"id": 8, "id ": 12, "group": 1}, {"id ": 9, "group": 1}])";
    // Table files are looked for under the root's data folder, so the root moves to where the file
    // was written.
    m_harness.setResourceRoot(m_harness.writablePath());
    ASSERT_TRUE(data.loadTable(PlotConfig, "id"));
    PlotVo* pSeven = dynamic_cast<PlotVo*>(data.getRecordFromTableById(PlotConfig, 7));
    ASSERT_NE(pSeven, nullptr);
    // Row 7 has no member with the space, so its own id stays 0, while row 8 is filed under 8 and
    // calls itself 12.
    EXPECT_EQ(pSeven->getId(), 0);
    PlotVo* pEight = dynamic_cast<PlotVo*>(data.getRecordFromTableById(PlotConfig, 8));
    ASSERT_NE(pEight, nullptr);
    EXPECT_EQ(pEight->getId(), 12);
    // Of three rows two are filed: the third has the spaced member alone and so no key.
    EXPECT_EQ(data.getTableDictionaryByName(PlotConfig)->count(), 2u);

    const struct
    {
        const char* m_pszRow;
        bool m_bRotate;
        int m_nId;
    } figures[] = {
        {R"({"id ": 4, "rotate": true})", true, 4},
        {R"({"id": 4, "rotate": 1})", false, 0},
        {R"({"rotate": "true"})", false, 0},
        {R"({"rotate": false})", false, 0},
        {R"({})", false, 0},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.m_pszRow);
        DialogueNPCConfigVo figure(jsonRow(f.m_pszRow));
        // A rotate text of "true" counts as false, as the number 1 does; a missing member gives
        // false too.
        EXPECT_EQ(figure.getRotate(), f.m_bRotate);
        EXPECT_EQ(figure.getId(), f.m_nId);
    }
}

}  // namespace
