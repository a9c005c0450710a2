// The skill bar of the monster king: buttons from the king's active skills, taps and long presses
// through the scene's route node, locks, cool-downs and the automatic rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "KingSkillRows.h"
#include "RecordingPlayMode.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "SharedModule/GameMstKing/MstKingSkillModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "SimpleAudioEngine.h"
#include "UILayout.h"
#include "support/StartRecords.h"
#include "testing/TouchDriver.h"

// Builds a skill bar from king rows that the fixture adds, hangs it under the battle scene's touch
// route node and checks what reaches its delegate, the screen and the log. makeBar writes the king
// and the identity into the role manager before it creates the bar, so the choice of row picks the
// buttons. press and takeClicks turn a touch into a chosen skill and a number of click sounds, and
// placeUnits supplies the battlefield that the target rings and the automatic choice depend on.
// Holds are counted in frames of 1/32 s, so half a second is 16 frames.
USING_NS_CC;

namespace {

using testsupport::battleUnit;
using testsupport::startRecord;

// Keeps the skill id of every button the bar reports, in order, so an empty list means that the
// bar chose nothing.
class Chooser : public ISkillOptBar
{
public:
    void onSkillButtonSelected(SkillButton* pButton) override { m_chosen.push_back(pButton->getSkillId()); }
    std::vector<int> m_chosen;
};

class SkillOptBarTest : public ::testing::Test
{
protected:
    SkillOptBarTest()
    {
        // Each row pairs an identity with the king's active skills, split at the bars. The order
        // of the ids is the order of the button tags, counted from 1.
        m_kingRows.add(kFiveSkills, "50003|50004|50005|50006|50007");
        m_kingRows.add(kTwinSkills, "50003|50003|50004");
        m_kingRows.add(kThreeSkills, "50003|50004|50005");
        m_kingRows.add(kUnknownSkill, "50003|59999|50004");
        // The click is looked for in the audio call log, so effects have to be on before a tap.
        Singleton<SoundManager>::instance()->setTurnOnEffect(true);
        manager()->setPlayMode(&m_mode);
    }
    // The body runs before the members are destroyed, so the battle ends while the play mode
    // registered in the constructor is still there.
    ~SkillOptBarTest() override { manager()->finishFight(false, false); }

    FightManager* manager() { return m_world.manager(); }
    SkillOptBar* makeBar(const char* pszKing, int nIdentity)
    {
        // The role's attributes go in first: the bar finds its king and its skills through them
        // while it is being built, and the log lines about missing rows come from that step too.
        Singleton<RoleManager>::instance()->updateAttributes(
            {KeyValue("2020", pszKing), KeyValue("1030", std::to_string(nIdentity))});
        SkillOptBar* pBar = SkillOptBar::create();
        pBar->setupSkillBall();
        pBar->setPosition(ccp(200, 40));
        pBar->setDelegate(&m_chooser);
        // The battle scene's route node offers the bar its touches as drawn, as in the game.
        if (!m_pRoute) {
            // Made by the first call and shared by later bars of the same test, so several bars
            // can be built one after another in one scene.
            m_pRoute = TouchRouteNode::create();
            m_world.getScene()->addChild(m_pRoute);
        }
        m_pRoute->addChild(pBar);
        // One frame passes with the bar in the scene before a test touches it.
        m_world.runFrames(1);
        return pBar;
    }
    static CCPoint centreOf(SkillButton* pButton)
    {
        // Half the content size, measured from the button's lower left corner, is its middle
        // whatever its anchor point is; the touch driver wants that point in world coordinates.
        return pButton->convertToWorldSpace(
            ccp(pButton->getContentSize().width / 2, pButton->getContentSize().height / 2));
    }
    // Counts the click sounds since the last call and empties the log. A call whose result is
    // dropped therefore marks the start of what the next call counts.
    int takeClicks()
    {
        CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
        int nCount = 0;
        for (const std::string& strLine : pAudio->getCallLog())
            nCount += strLine.compare(0, 10, "playEffect") == 0 && strLine.find("click.mp3") != std::string::npos;
        pAudio->clearCallLog();
        return nCount;
    }
    // Held for so many frames of 1/32 s, then released where it began.
    void press(SkillButton* pButton, int nFrames)
    {
        m_touch.began(0, centreOf(pButton));
        // The count decides between tap and long press: 2 or 8 frames stay below the 16 of half a
        // second, 17 frames pass it.
        m_world.runFrames(nFrames);
        m_touch.ended(0, centreOf(pButton));
        m_world.runFrames(1);
    }
    // The player's role at the centre, enemies of these (column, row, hit points).
    void placeUnits(const std::vector<std::vector<int>>& enemies)
    {
        std::vector<FightProtocol::UnitAttributesVO> enemyUnits;
        // Enemies get the ids 9001, 9002 and so on in the order of the list.
        long long llId = 9000;
        for (const std::vector<int>& e : enemies) {
            // The cell is packed as two digits that count from 1, column first: column 2, row 1
            // gives (2 + 1) * 10 + 1 + 1 = 32. The role's 22 below is column 1, row 1 in the same
            // way, the centre of its side.
            enemyUnits.push_back(battleUnit("Imp", ++llId, 4,
                                            {{1011, (e[0] + 1) * 10 + e[1] + 1}, {2015, 40001}, {2000, e[2]}, {2001, 1000}}));
        }
        manager()->setUnits(startRecord(
            {battleUnit("Hero", 1234567, 0, {{1011, 22}, {2015, 10101}, {2021, 1}, {2000, 500}, {2001, 1000}})},
            enemyUnits));
        // Has to follow setUnits, since it works on the units just placed. Afterwards one ring
        // stands on the role's target, the state that the ring tests start from and return to.
        manager()->checkHeroAttackSite();
    }
    // Looks at the nine sites of side 1, the enemies' side. A site that is not there counts as one
    // without a ring.
    int ringsShown()
    {
        int nCount = 0;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                FightSite* pSite = Singleton<FightLayer>::instance()->getFightSiteByIndex(1, x, y);
                nCount += pSite && pSite->isShowTargetRing();
            }
        return nCount;
    }

    // Before the world: the battle may call into them while the reset ends it.
    RecordingMode m_mode;
    BattleWorld m_world;
    // After the world, which loads the tables.
    KingSkillRows m_kingRows;
    Chooser m_chooser;
    cocos2d::testing::TouchDriver m_touch;
    // The scene holds the node as its child; this pointer only finds it again and is null until
    // the first makeBar.
    TouchRouteNode* m_pRoute = nullptr;
};

// Five skills are offered, but the bar stops at four buttons, so 50007 gets none. The button with
// tag 4 is the main one.
TEST_F(SkillOptBarTest, FiveActiveSkillsGiveFourButtonsTheFourthWithTheMainFrame)
{
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    ASSERT_EQ(pBar->getButtonCount(), 4);
    EXPECT_EQ(pBar->getMainButton(), pBar->getButtonByTag(4));
    const int expected[] = {50003, 50004, 50005, 50006};
    for (int nTag = 1; nTag <= 4; ++nTag) {
        SkillButton* pButton = pBar->getButtonByTag(nTag);
        EXPECT_EQ(pButton->getSkillId(), expected[nTag - 1]);
        const std::string strFrame = pButton->getFrame()->getTextureFilePath();
        EXPECT_NE(strFrame.find(nTag == 4 ? "btn_frame_main.png" : "btn_frame_normal.png"), std::string::npos)
            << strFrame;
    }
    EXPECT_GT(pBar->getButtonByTag(2)->getPositionX(), pBar->getButtonByTag(1)->getPositionX()) << "in a row";
}

TEST_F(SkillOptBarTest, AShortTapChoosesWithTheClick)
{
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    // Drops whatever was logged while the bar was built, so that the count below belongs to the
    // tap alone.
    takeClicks();
    press(pBar->getButtonByTag(2), 8);  // 0.25 s
    EXPECT_EQ(m_chooser.m_chosen, std::vector<int>{50004});
    EXPECT_EQ(takeClicks(), 1);
    EXPECT_FALSE(pBar->getButtonByTag(2)->isHighlighted());
}

TEST_F(SkillOptBarTest, APlateDrawnOverTheBarTakesATapOnAButtonAlone)
{
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    // A pop-up's veil over the battle's HUD.
    cocos2d::ui::Layout* pVeil = cocos2d::ui::Layout::create();
    // As large as the window and added to the route node after the bar, the veil covers every
    // button and lies above them.
    pVeil->setSize(CCDirector::sharedDirector()->getWinSize());
    pVeil->setTouchEnabled(true);
    m_pRoute->addChild(pVeil);
    m_world.runFrames(1);
    press(pBar->getButtonByTag(2), 2);
    EXPECT_TRUE(m_chooser.m_chosen.empty()) << "the button under the veil chose its skill";

    // The same press on the same button goes through once the veil is gone, which shows that the
    // veil held the first one back and not the button.
    pVeil->removeFromParent();
    press(pBar->getButtonByTag(2), 2);
    EXPECT_EQ(m_chooser.m_chosen, std::vector<int>{50004});
}

TEST_F(SkillOptBarTest, AHalfSecondPressShowsTheDescriptionAndTheRingsAndChoosesNothing)
{
    // Four enemies stand on the field, so a skill that marks them all raises the rings from 1 to
    // 4, and letting go has to bring them back to 1.
    placeUnits({{0, 0, 800}, {0, 1, 600}, {1, 1, 900}, {2, 2, 700}});
    ASSERT_EQ(ringsShown(), 1) << "the role's target";
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    SkillButton* pAll = pBar->getButtonByTag(3);  // 50005 marks every enemy
    takeClicks();
    m_touch.began(0, centreOf(pAll));
    m_world.runFrames(17);  // 0.53 s
    ASSERT_TRUE(pAll->isHighlighted());
    EXPECT_TRUE(pAll->getHighlight()->isVisible());
    ASSERT_NE(pAll->getDesc()->getTextNode(), nullptr);
    // Laid out as the description's text at the box's width.
    CCNode* pExpected = CCSymbolParser::symbolFromString(
        "[c:FFD700]Stone Skin[#:b]: the king takes [c:32CD32]30%[#:b] less damage for two rounds.",
        SkillButtonDesc::kTextWidth, nullptr, nullptr, false);
    // The sizes agree only if the shown text wraps at kTextWidth as the freshly parsed one does,
    // so this checks the wording's layout without reading its glyphs.
    EXPECT_TRUE(pAll->getDesc()->getTextNode()->getContentSize().equals(pExpected->getContentSize()));
    // Anchored at its top left corner, the text grows downwards from where it is placed.
    EXPECT_EQ(pAll->getDesc()->getTextNode()->getAnchorPoint(), ccp(0, 1));
    EXPECT_EQ(ringsShown(), 4);
    m_touch.ended(0, centreOf(pAll));
    m_world.runFrames(1);
    // A press that has shown the description is used up: its release neither chooses the skill nor
    // clicks.
    EXPECT_TRUE(m_chooser.m_chosen.empty());
    EXPECT_EQ(takeClicks(), 0);
    EXPECT_FALSE(pAll->isHighlighted());
    EXPECT_EQ(ringsShown(), 1) << "back to the target alone";
}

TEST_F(SkillOptBarTest, SlidingOffCancelsThePress)
{
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    SkillButton* pButton = pBar->getButtonByTag(1);
    m_touch.began(0, centreOf(pButton));
    m_world.runFrames(17);
    ASSERT_TRUE(pButton->isHighlighted());
    // A point far from the bar at (200, 40), so the finger has certainly left the button.
    m_touch.moved(0, ccp(900, 600));
    EXPECT_FALSE(pButton->isHighlighted());
    m_touch.moved(0, centreOf(pButton));
    m_touch.ended(0, centreOf(pButton));
    // Longer than the 16 frames of half a second: a hold timer that had survived the slide would
    // light the button within this time.
    m_world.runFrames(20);
    EXPECT_FALSE(pButton->isHighlighted()) << "the press does not come back";
    EXPECT_EQ(m_chooser.m_chosen, std::vector<int>{pButton->getSkillId()}) << "the release is a plain tap now";
}

TEST_F(SkillOptBarTest, APressTakenAwayLightsNothing)
{
    placeUnits({{0, 0, 800}, {0, 1, 600}, {1, 1, 900}, {2, 2, 700}});
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    SkillButton* pAll = pBar->getButtonByTag(3);
    // 5 frames cancel the press before the half second is reached, 17 after the description is
    // already showing. Both have to end in the same dark state.
    for (int nFrames : {5, 17}) {
        SCOPED_TRACE(nFrames);
        m_touch.began(0, centreOf(pAll));
        m_world.runFrames(nFrames);
        m_touch.cancelled(0, centreOf(pAll));
        // 40 frames are 1.25 s, enough for a hold timer left behind by the cancelled touch to show
        // itself.
        m_world.runFrames(40);
        EXPECT_FALSE(pAll->isHighlighted());
        EXPECT_FALSE(pAll->getDesc()->isVisible());
        EXPECT_EQ(ringsShown(), 1) << "the target alone";
        EXPECT_TRUE(m_chooser.m_chosen.empty());
    }
}

TEST_F(SkillOptBarTest, CoolDownsCountRoundsAndLocksRefuseTaps)
{
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    SkillButton* pButton = pBar->getButtonByTag(2);
    // The label shows the rounds left: 2, then 1 after the first reduceCD(1). The second brings it
    // to 0, which ends the cooling and hides both label and mask.
    pBar->setCD(50004, 2);
    EXPECT_TRUE(pButton->isCooling());
    EXPECT_TRUE(pButton->getCDLabel()->isVisible());
    EXPECT_STREQ(pButton->getCDLabel()->getString(), "2");
    EXPECT_TRUE(pButton->getCDMask()->isVisible());
    press(pButton, 2);
    EXPECT_TRUE(m_chooser.m_chosen.empty()) << "a cooling button takes no tap";
    pBar->reduceCD(1);
    EXPECT_STREQ(pButton->getCDLabel()->getString(), "1");
    pBar->reduceCD(1);
    EXPECT_FALSE(pButton->isCooling());
    EXPECT_FALSE(pButton->getCDLabel()->isVisible());
    EXPECT_FALSE(pButton->getCDMask()->isVisible());

    // A negative number of rounds does not start a cool-down.
    pBar->setCD(50005, -3);
    EXPECT_FALSE(pBar->getButtonByTag(3)->isCooling());
    pBar->setCD(58888, 2);  // no button of that skill

    pBar->lockSkillButton();
    EXPECT_TRUE(pButton->getLockMask()->isVisible());
    press(pButton, 2);
    EXPECT_TRUE(m_chooser.m_chosen.empty());
    pBar->unlockAllSkillButton();
    press(pButton, 2);
    // A single entry for three presses: the taps on the cooling and on the locked button have left
    // nothing in the list.
    EXPECT_EQ(m_chooser.m_chosen, std::vector<int>{50004});

    pBar->setCD(50003, 3);
    // Resetting ends a cool-down at once, with all three rounds still to go.
    pBar->resetSkillButton();
    EXPECT_FALSE(pBar->getButtonByTag(1)->isCooling());
    EXPECT_FALSE(pBar->getButtonByTag(1)->getCDLabel()->isVisible());
}

TEST_F(SkillOptBarTest, TwoButtonsOfOneSkillCoolTheFirst)
{
    SkillOptBar* pBar = makeBar("10101", kTwinSkills);
    ASSERT_EQ(pBar->getButtonCount(), 3);
    // Buttons are looked up by skill id and the search ends at the first match, so with 50003
    // under tags 1 and 2 the second stays usable.
    pBar->setCD(50003, 2);
    EXPECT_TRUE(pBar->getButtonByTag(1)->isCooling());
    EXPECT_FALSE(pBar->getButtonByTag(2)->isCooling());
}

TEST_F(SkillOptBarTest, TheAutomaticRule)
{
    // Two enemies share the lowest 300 hit points, at (2, 1) and (1, 2). Going column by column
    // meets (1, 2) first, so column 1 decides, and counted from 1 that is the button with tag 2.
    placeUnits({{0, 0, 800}, {2, 1, 300}, {1, 2, 300}, {1, 0, 900}});
    SkillOptBar* pBar = makeBar("10101", kFiveSkills);
    // The main button comes first as long as it is not cooling, whatever the enemies' hit points
    // are.
    EXPECT_EQ(pBar->getUsableSkillButton(), pBar->getMainButton());
    pBar->setCD(50006, 2);
    // The first of the two weakest, in column order, stands in column 1.
    EXPECT_EQ(pBar->getUsableSkillButton(), pBar->getButtonByTag(2));
    // The automatic choice arrives at the delegate just as a tap does.
    pBar->autoSelectSkillButton();
    EXPECT_EQ(m_chooser.m_chosen, std::vector<int>{50004});
}

TEST_F(SkillOptBarTest, WithoutAFourthButtonTheRuleTakesTheFirstThatIsNotCooling)
{
    SkillOptBar* pBar = makeBar("10101", kThreeSkills);
    // The main button is the one with tag 4, so three skills leave it null and the rule falls back
    // to the order of the tags.
    ASSERT_EQ(pBar->getMainButton(), nullptr);
    EXPECT_EQ(pBar->getUsableSkillButton(), pBar->getButtonByTag(1));
    pBar->setCD(50003, 1);
    EXPECT_EQ(pBar->getUsableSkillButton(), pBar->getButtonByTag(2));
    pBar->setCD(50004, 1);
    pBar->setCD(50005, 1);
    // Emptied here so that the line looked for below can only come from this call, made with all
    // three buttons cooling.
    m_world.harness().captureLog().clear();
    pBar->autoSelectSkillButton();
    EXPECT_TRUE(m_chooser.m_chosen.empty());
    EXPECT_TRUE(m_world.harness().captureLog().contains("Have no skill button can be selected!"));
}

TEST_F(SkillOptBarTest, MissingRowsLeaveButtonsOutWithALogLine)
{
    struct Case
    {
        const char* pszKing;
        int nIdentity;
        int nButtons;
        const char* pszLog;
    };
    // A king without a row and a king without a row of the wanted quality both give an empty bar.
    // One unknown skill costs only its own button: of 50003, 59999 and 50004 two remain.
    const Case cases[] = {
        {"99999", 1, 0, "king 99999 has no row"},
        {"10102", kFiveSkills, 0, "no skill row of quality"},
        {"10101", kUnknownSkill, 2, "skill 59999 has no row in SkillConfig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszLog);
        m_world.harness().captureLog().clear();
        SkillOptBar* pBar = makeBar(c.pszKing, c.nIdentity);
        EXPECT_EQ(pBar->getButtonCount(), c.nButtons);
        EXPECT_TRUE(m_world.harness().captureLog().contains(c.pszLog)) << m_world.harness().captureLog().joined();
        // Taken out before the next case, since the bars of all cases hang under the same route
        // node.
        pBar->removeFromParent();
    }
}

}  // namespace
