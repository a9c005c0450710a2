// The skill short tips of own units, monsters and another player's units, opened on the shipped layout.

#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/SharedViews/SkillDetailComponent.h"
#include "GameUI/SharedViews/TeamPlayerSkill.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "cocos-ext.h"

// Opens the skill board for a king (target type 0), a pet (2) or a monster (4) and compares its
// name label, icon row, selected icon and skill detail with what that unit should give. A setter
// first names the unit, then the target type decides which of the ids is read, and the pushed
// board fills itself while frames are stepped. One board object serves a whole test, so reopening
// it also shows what is left of the unit before. The board for another player's units takes its
// skills from the ids it is given, but a king's name has to wait for the server's reply.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::fromHex;

namespace {

// Keeps the board's own order, so a comparison checks the order of the icons as well as their ids.
std::vector<int> iconIds(SkillShortTipBoard* pBoard)
{
    std::vector<int> ids;
    for (TeamPlayerSkill* pIcon : pBoard->getSkillIcons()) ids.push_back(pIcon->getSkillBaseId());
    return ids;
}

// Gives 0 when the detail holds no skill, so a failed comparison prints a number instead of
// following a null pointer.
int shownSkillId(SkillShortTipBoard* pBoard)
{
    SkillBaseVo* pSkill = pBoard->getSkillDetail()->getShownSkill();
    return pSkill ? pSkill->getSkillId() : 0;
}

std::string text(Label* pLabel)
{
    return pLabel->getStringValue();
}

bool sameColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class SkillShortTipTest : public EditorWorld
{
protected:
    SkillShortTipTest()
    {
        m_pBoard = SkillShortTipBoard::create();
        // The board spends part of a test closed; this reference keeps it alive then, and the
        // destructor gives it back.
        m_pBoard->retain();
    }
    ~SkillShortTipTest() override
    {
        // A test may already have closed the board, by a touch outside its frame for instance.
        if (shown(m_pBoard)) m_pBoard->close();
        m_harness.step(20);
        m_pBoard->release();
    }

    // The unit's id must be set before the call, as the push fills the board from it. A failed
    // assertion here leaves this helper alone: the test is marked failed but its body goes on.
    void open(SkillShortTipBoard* pBoard, int nType)
    {
        pBoard->setTargetType(nType);
        pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        ASSERT_TRUE(shown(pBoard));
    }
    void reopen(int nType)
    {
        // Closing and stepping first makes the next push a real second opening of the same object,
        // with whatever the first one left in it.
        m_pBoard->close();
        m_harness.step(20);
        open(m_pBoard, nType);
    }

    SkillShortTipBoard* m_pBoard;
};

TEST_F(SkillShortTipTest, ShippedLayoutGivesEveryWidget)
{
    EXPECT_NE(m_pBoard->getPetNameLabel(), nullptr);
    EXPECT_NE(m_pBoard->boundWidget<Label>("lb_skill_name"), nullptr);
    EXPECT_NE(m_pBoard->boundWidget<Widget>("box_skills"), nullptr);
    EXPECT_NE(m_pBoard->boundWidget<Widget>("box_node_rect"), nullptr);
    EXPECT_NE(m_pBoard->getSkillDetail()->getTitleLabel(), nullptr);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
}

TEST_F(SkillShortTipTest, PetNameCarriesItsQualityStepAndSkillsComeFromItsGrade)
{
    addPet(41, 10001, 2);
    m_pBoard->setPetBaseId(10001);
    open(m_pBoard, 2);
    EXPECT_EQ(text(m_pBoard->getPetNameLabel()), "Ember Fox+2");
    EXPECT_TRUE(sameColour(m_pBoard->getPetNameLabel()->getColor(), ColorUtils::getColor3BByType(2)));
    EXPECT_EQ(iconIds(m_pBoard), (std::vector<int>{50001, 50002}));
    // Asserted because the next line follows the pointer. Opening selects the first icon without a
    // touch, and the detail and the skill name follow it.
    ASSERT_EQ(m_pBoard->getSelectedSkill(), m_pBoard->getSkillIcons().front());
    EXPECT_TRUE(m_pBoard->getSelectedSkill()->isSkillSelected());
    EXPECT_FALSE(m_pBoard->getSkillIcons().back()->isSkillSelected());
    EXPECT_EQ(shownSkillId(m_pBoard), 50001);
    EXPECT_EQ(text(m_pBoard->boundWidget<Label>("lb_skill_name")), "Flame Bite");

    EXPECT_EQ(SkillShortTipBoard::nameWithUpgrade("Ember Fox", 0), "Ember Fox");
    EXPECT_EQ(SkillShortTipBoard::nameWithUpgrade("Ember Fox", 2), "Ember Fox+2");
}

TEST_F(SkillShortTipTest, KingShowsThePlayersNameAndTheSkillsOfItsGrade)
{
    m_pBoard->setMstKingId(kOwnKingId);
    open(m_pBoard, 0);
    // Quality identity 1 is grade 1, step 1.
    EXPECT_EQ(text(m_pBoard->getPetNameLabel()), "Hero+1");
    EXPECT_EQ(iconIds(m_pBoard), (std::vector<int>{50003, 50004, 50005, 50006}));
}

TEST_F(SkillShortTipTest, SkillsOfTheKindsWithoutIconAreLeftOut)
{
    m_pBoard->setMonsterId(40004);
    open(m_pBoard, 4);
    EXPECT_EQ(text(m_pBoard->getPetNameLabel()), "Troll Chieftain");
    EXPECT_TRUE(sameColour(m_pBoard->getPetNameLabel()->getColor(), ColorUtils::getColor3BByType(4)));
    // 50009 is of kind 2 and 50010 of kind 4.
    EXPECT_EQ(iconIds(m_pBoard), (std::vector<int>{50012, 50002}));
    EXPECT_EQ(shownSkillId(m_pBoard), 50012);

    // Kinds 0, 2 and 4 only: an empty row, the detail of the unit before stays.
    m_pBoard->setMonsterId(40006);
    reopen(4);
    EXPECT_TRUE(m_pBoard->getSkillIcons().empty());
    EXPECT_EQ(m_pBoard->getSelectedSkill(), nullptr);
    // The row node is added even with no icon to put in it, so the count is 1 here; an empty skill
    // text adds no row and gives 0.
    EXPECT_EQ(m_pBoard->boundWidget<Widget>("box_skills")->getNodes()->count(), 1u) << "the empty row";
    EXPECT_EQ(shownSkillId(m_pBoard), 50012);
}

TEST_F(SkillShortTipTest, EmptySkillTextShowsTheNoSkillLineAndClearsTheUnitBefore)
{
    m_pBoard->setMonsterId(40005);
    open(m_pBoard, 4);
    EXPECT_EQ(text(m_pBoard->boundWidget<Label>("lb_skill_name")), "No skills");
    EXPECT_TRUE(m_pBoard->getSkillIcons().empty());
    EXPECT_EQ(m_pBoard->boundWidget<Widget>("box_skills")->getNodes()->count(), 0u);

    // The first pass ran on a fresh board and could not show leftovers. Going through a monster
    // with two icons and back proves that row, selection and detail are cleared.
    m_pBoard->setMonsterId(40004);
    reopen(4);
    ASSERT_EQ(iconIds(m_pBoard).size(), 2u);
    m_pBoard->setMonsterId(40005);
    reopen(4);
    EXPECT_EQ(text(m_pBoard->boundWidget<Label>("lb_skill_name")), "No skills");
    EXPECT_TRUE(m_pBoard->getSkillIcons().empty());
    EXPECT_EQ(m_pBoard->getSelectedSkill(), nullptr);
    EXPECT_EQ(m_pBoard->getSkillDetail()->getShownSkill(), nullptr);
    EXPECT_EQ(m_pBoard->boundWidget<Widget>("box_skills")->getNodes()->count(), 0u);
}

TEST_F(SkillShortTipTest, UnknownKindShowsNoNameAndNoSkills)
{
    m_pBoard->setMonsterId(40004);
    open(m_pBoard, 4);
    // Set while the board is still open, so the close inside reopen() also runs under the unknown
    // kind. The monster id stays valid: the kind alone empties the name.
    m_pBoard->setTargetType(7);
    reopen(7);
    EXPECT_EQ(text(m_pBoard->getPetNameLabel()), "");
    EXPECT_TRUE(m_pBoard->getSkillIcons().empty());
}

TEST_F(SkillShortTipTest, TouchOutsideTheFrameClosesAndOneBetweenIconsKeepsTheSelection)
{
    m_pBoard->setMonsterId(40004);
    open(m_pBoard, 4);
    // Takes away what the opening left, so the counts below belong to the taps.
    takeEffects("");
    TeamPlayerSkill* pSecond = m_pBoard->getSkillIcons().back();

    // Inside the frame, below the icons.
    Widget* pFrame = m_pBoard->boundWidget<Widget>("box_node_rect");
    const CCPoint frameOrigin = pFrame->convertToWorldSpace(ccp(5, 5));
    m_touches.tap(frameOrigin);
    m_harness.step(2);
    EXPECT_TRUE(shown(m_pBoard));
    EXPECT_EQ(m_pBoard->getSelectedSkill(), m_pBoard->getSkillIcons().front());
    EXPECT_EQ(takeEffects(""), 0);

    m_touches.tap(pSecond->convertToWorldSpace(ccp(0, 0)));
    m_harness.step(2);
    EXPECT_EQ(m_pBoard->getSelectedSkill(), pSecond);
    EXPECT_TRUE(pSecond->isSkillSelected());
    EXPECT_FALSE(m_pBoard->getSkillIcons().front()->isSkillSelected());
    EXPECT_EQ(shownSkillId(m_pBoard), 50002);
    EXPECT_EQ(takeEffects(""), 1);

    const CCPoint outside = pFrame->convertToWorldSpace(ccp(-20, -20));
    m_touches.tap(outside);
    m_harness.step(20);
    EXPECT_FALSE(shown(m_pBoard));
}

TEST_F(SkillShortTipTest, OtherPlayersKingIsNamedByTheServersReply)
{
    // Made with new, so the test already owns a reference and needs no retain; the release at the
    // end gives it back.
    SkillShortTipBoardOther* pOther = new SkillShortTipBoardOther();
    pOther->init();
    pOther->setFriendId(300);
    pOther->setMstKingId(10103);
    pOther->setQualityId(2);
    open(pOther, 0);
    EXPECT_EQ(text(pOther->getPetNameLabel()), "");
    EXPECT_EQ(iconIds(pOther), (std::vector<int>{50003, 50006, 50007, 50008}));
    // The body below holds numbers in groups of seven bits, lowest first: AC 02 is 44 + 2 * 128 =
    // 300, and EA 07 is 106 + 7 * 128 = 1002, after a count of one key.
    ASSERT_EQ(m_sink.sentRequests().back(), "1.4");
    // player 300, keys [1002]
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "AC 02 01 EA 07");
    // present, no int or long values, strings {1002, "Ann"}, no target
    m_sink.deliverReply(m_sink.requests().size() - 1, fromHex("04 01 00 00 01 01 EA 07 03 41 6E 6E 00"));
    // The reply brings just the name, three bytes long; the step in "+2" comes from the quality
    // identity set before the opening.
    EXPECT_EQ(text(pOther->getPetNameLabel()), "Ann+2");

    // A pet of another player: grade and step from its quality identity.
    pOther->close();
    m_harness.step(20);
    pOther->setPetBaseId(10002);
    pOther->setQualityId(1);
    open(pOther, 2);
    EXPECT_EQ(text(pOther->getPetNameLabel()), "Stone Golem+1");
    EXPECT_EQ(iconIds(pOther), (std::vector<int>{50001}));
    pOther->close();
    m_harness.step(20);
    pOther->release();
}

}  // namespace
