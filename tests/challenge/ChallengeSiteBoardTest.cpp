// The stage's board: its number, the info panel and the formation editor in turn, the return button, and
// the appearance of an evil monster a stage fight woke.

#include "ChallengeWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeSiteBoard.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"
#include "support/ScopedTableRow.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/RenderChecks.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class ChallengeSiteBoardTest : public ChallengeWorld
{
protected:
    // The test holds the reference from new and gives it back in the destructor.
    ChallengeSiteBoardTest()
    {
        m_pBoard = new ChallengeSiteBoard();
        m_pBoard->initSingleton();
    }
    ~ChallengeSiteBoardTest() override
    {
        // Order matters: the boards are closed, 40 frames of 1/40 s let the closing motion run
        // out, then the test's reference goes, and the pool is drained last so that autoreleased
        // objects go too.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
        m_pBoard->release();
        m_harness.drainPool();
    }
    void open(int nStageId)
    {
        // The selection comes first: the board takes its stage from the map when it opens.
        selectStage(nStageId, 3);
        m_pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
    }
    // Null for an empty box and for two components at once, so comparing the result with one
    // component also proves that the other has left.
    CCNode* shownComponent()
    {
        CCArray* pNodes = m_pBoard->boundWidget<Widget>("box_content_parent")->getNodes();
        return pNodes && pNodes->count() == 1 ? static_cast<CCNode*>(pNodes->objectAtIndex(0)) : nullptr;
    }

    ChallengeSiteBoard* m_pBoard;
};

TEST_F(ChallengeSiteBoardTest, TheStageNumberSplitsIntoChapterAndStage)
{
    ScopedTableRow seven(PositionConfig, 1097, R"({"num": "3-7", "enterCount": -1, "expendConsValue": 6})");
    open(1097);
    EXPECT_TRUE(shown(m_pBoard));
    EXPECT_EQ(std::string(m_pBoard->boundWidget<LabelAtlas>("lb_num_chapter")->getStringValue()), "3");
    EXPECT_EQ(std::string(m_pBoard->boundWidget<LabelAtlas>("lb_num_site")->getStringValue()), "7");
    // The dash is moved to the end of the chapter's digits, so a wider chapter such as 12 does not
    // run into it.
    EXPECT_FLOAT_EQ(m_pBoard->boundWidget<ImageView>("img_num_stick")->getPositionX(),
                    m_pBoard->boundWidget<LabelAtlas>("lb_num_chapter")->getSize().width);
    EXPECT_FALSE(Singleton<Map>::instance()->isAreaNameVisible());
}

TEST_F(ChallengeSiteBoardTest, ANumberWithoutItsDashIsLoggedAndShownWhole)
{
    ScopedTableRow odd(PositionConfig, 1098, R"({"num": "37", "enterCount": -1, "expendConsValue": 6})");
    open(1098);
    EXPECT_TRUE(logged("number '37' is not 'chapter-stage'"));
    EXPECT_EQ(std::string(m_pBoard->boundWidget<LabelAtlas>("lb_num_chapter")->getStringValue()), "37");
    // With no dash in the number there is nothing to split, so the whole goes into the chapter
    // label and the dash picture is hidden.
    EXPECT_FALSE(m_pBoard->boundWidget<ImageView>("img_num_stick")->isVisible());
}

TEST_F(ChallengeSiteBoardTest, TheFightButtonShowsTheEditorAndTheReturnButtonComesBack)
{
    open(1010);
    ASSERT_NE(m_pBoard->getSiteInfo(), nullptr);
    EXPECT_EQ(shownComponent(), m_pBoard->getSiteInfo());
    // Once flown in; kept where SCREENSHOT_DIR says for a person to look at, as is the editor below.
    m_harness.advance(1.0);
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(), "stage_info.png"));
    m_pBoard->getSiteInfo()->onButton(
        dynamic_cast<Button*>(m_pBoard->getSiteInfo()->getChildUIWidgetByName("btn_fight")));
    EXPECT_EQ(shownComponent(), m_pBoard->getSiteFormat());
    EXPECT_EQ(m_pBoard->getSiteFormat()->getPositionId(), 1010);
    m_harness.advance(1.0);
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(), "stage_formation.png"));

    // The same button has two meanings: with the editor up it goes back to the info panel, and
    // with the panel up it closes the board. The 40 frames below let it leave.
    m_pBoard->onCloseButton(nullptr);
    m_harness.step(2);
    EXPECT_EQ(shownComponent(), m_pBoard->getSiteInfo());
    EXPECT_TRUE(shown(m_pBoard));
    m_pBoard->onCloseButton(nullptr);
    m_harness.step(40);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_TRUE(Singleton<Map>::instance()->isAreaNameVisible());
}

// Both components fill the board's content box; the editor's layout once overran it past the screen.
TEST_F(ChallengeSiteBoardTest, TheInfoPanelAndTheEditorFillTheContentBoxOnTheScreen)
{
    open(1010);
    // One second at 1/40 s a frame, so the panel has flown in and stands still before its
    // rectangle is compared.
    m_harness.step(40);
    const CCRect box = testsupport::widgetWorldRect(m_pBoard->boundWidget<Widget>("box_content_parent"));
    EXPECT_FLOAT_EQ(box.getMidX(), 480);
    const CCRect info = testsupport::widgetWorldRect(m_pBoard->getSiteInfo()->getRootUIWidget());
    EXPECT_TRUE(info.equals(box));
    m_pBoard->onOpenSiteFormat();
    const CCRect editor = testsupport::widgetWorldRect(m_pBoard->getSiteFormat()->getRootUIWidget());
    EXPECT_TRUE(editor.equals(box)) << editor.origin.x << "," << editor.origin.y << " " << editor.size.width << "x"
                                    << editor.size.height;
}

TEST_F(ChallengeSiteBoardTest, APendingEvilMonsterAppearsOnceAndIsMarkedOnTheMap)
{
    // A model id other than 0 marks a monster as pending; it reads 0 again once the board has
    // taken the monster over.
    GoldMstManager::monsterImformation monster;
    monster.nModelId = 40001;
    monster.nHp = 300;
    monster.nHpMax = 500;
    // The board stands over the map panel, which marks the monster with its tip button.
    Singleton<Map>::instanceInit()->pushUIBoard(false, nullptr, true, true);
    m_harness.step(3);
    open(1010);
    // The board comes back from the stage fight that woke the monster.
    m_pBoard->disable();
    // Set between disable and enable: the board looks for a pending monster when it is enabled, so
    // one set afterwards would wait for the next enabling.
    Singleton<GoldMstManager>::instance()->setMonster(monster);
    m_pBoard->enable();
    m_harness.step(1);
    // Taking the effects also empties the count, which is why the same call further down can
    // expect 0.
    EXPECT_EQ(takeEffects("evil_monster.mp3"), 1);
    EXPECT_TRUE(Singleton<Map>::instance()->isMonsterTipShown());
    EXPECT_EQ(Singleton<GoldMstManager>::instance()->getMonster().nModelId, 0);
    ASSERT_NE(m_pBoard->getMonsterCurtain(), nullptr);
    // While the curtain is up the board stays disabled; after 5 s the curtain and the monster are
    // gone and the count is above 0 again.
    EXPECT_LE(m_pBoard->getEnableCount(), 0);
    ASSERT_NE(m_pBoard->getEvilMonster(), nullptr);
    EXPECT_EQ(m_pBoard->getEvilMonster()->getParent(), m_pBoard);

    m_harness.advance(5.0);
    EXPECT_EQ(m_pBoard->getMonsterCurtain(), nullptr);
    EXPECT_EQ(m_pBoard->getEvilMonster(), nullptr);
    EXPECT_GT(m_pBoard->getEnableCount(), 0);
    // Enabled again, nothing is pending: only the stage is refreshed.
    m_pBoard->disable();
    m_pBoard->enable();
    EXPECT_EQ(takeEffects("evil_monster.mp3"), 0);
    EXPECT_EQ(m_pBoard->getMonsterCurtain(), nullptr);
}

TEST_F(ChallengeSiteBoardTest, WithoutAPendingMonsterEnablingOnlyRefreshesTheStage)
{
    open(1010);
    // Opening enables the board as well, but the manager holds no monster, so the appearance does
    // not start.
    EXPECT_EQ(takeEffects("evil_monster.mp3"), 0);
    EXPECT_EQ(m_pBoard->getMonsterCurtain(), nullptr);
    EXPECT_FALSE(Singleton<Map>::instance()->isMonsterTipShown());
    EXPECT_EQ(m_pBoard->getSiteInfo()->getPositionId(), 1010);
}

}  // namespace
