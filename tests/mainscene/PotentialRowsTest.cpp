// The talent rows over fixture talent tables: the learned level, the panel a row shows, the cost and its
// colour, the two training buttons, rows past an owner's talents and redrawing on notifications.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/View/PotentialElement.h"
#include "GameModule/GamePotential/View/PotentialMainView.h"
#include "GameModule/GamePotential/View/PotentialTipsBoard.h"
#include "GameModule/GamePotential/View/PotentialWidgetLayer.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/OwnedPets.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"

// Checks what each talent row makes of the role's values, the gold and the chosen unit. setOwner()
// writes the king's values, show() selects the unit and then creates the view, and row() and
// panelOf() read back what the cells display. A later change reaches the rows through a redraw:
// updateAttribuite() for the same unit, updatePetAttribute() after another id was set, or a
// notification while the view is on stage. Button presses go straight to the row's handler, and
// their effect is read from the shown boards, the tip or the recorded requests.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const int kPotentialKingId = 10101;
// Equals 4294977397. Cut to 32 bits it would become 10101, the king's own id, so a lookup that
// narrows the id would take this pet for the king.
const long long kPetServerId = 0x100000000LL + kPotentialKingId;

bool sameColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class PotentialRowsTest : public MainSceneTest
{
protected:
    PotentialRowsTest()
    {
        // Tables come first, so the owner's values and the view made later meet the fixture's
        // talents rather than the shipped ones.
        useFixtureTables("talents");
        setOwner(20, 10000, 1, "");
    }
    void TearDown() override
    {
        if (m_pView) {
            m_pView->removeFromParent();
            m_pView->release();
        }
        MainSceneTest::TearDown();
    }

    // The king's role values: player level, gold, king quality and learned talents.
    static void setOwner(int nLevel, long long llGold, int nQuality, const std::string& strLearned)
    {
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2006", nLevel), KeyValue("1800", llGold),
                                                              KeyValue("2020", kPotentialKingId), KeyValue("1030", nQuality),
                                                              KeyValue("1035", strLearned)});
    }
    // The unit id is set before create(), so it is already in place when the view is built. Call
    // this once per test: a second call would overwrite the pointer while the first view's
    // reference is still held.
    PotentialMainView* show(long long llUnitId)
    {
        Singleton<PotentialManager>::instance()->setPlayerId(llUnitId);
        m_pView = PotentialMainView::create();
        m_pView->retain();
        putOnStage(m_pView);
        return m_pView;
    }
    PotentialElement* row(unsigned int nIndex)
    {
        return dynamic_cast<PotentialElement*>(m_pView->getTableView()->cellAtIndex(nIndex));
    }
    static std::string text(Label* pLabel) { return pLabel->getStringValue(); }
    // Which of the three panels shows; "" for none.
    static std::string panelOf(PotentialElement* pRow)
    {
        // The first visible panel in this order wins; if two were visible, only the earlier would
        // be reported.
        for (const char* pszPanel : {PotentialElement::kPanelShowBtn, PotentialElement::kPanelLevelLimited,
                                     PotentialElement::kPanelUnOpen}) {
            if (pRow->getWidgetLayer()->getChildUIWidgetByName(pszPanel)->isVisible()) return pszPanel;
        }
        return "";
    }
    // Bypasses touch handling, so it also reaches a button that is hidden, as on rows without a
    // talent.
    void press(PotentialElement* pRow, Button* pButton) { pRow->onUIButton(pButton); }

    PotentialTipBoard* shownTopBoard()
    {
        for (UIBoard* pBoard : m_ctrl->getShownBoards())
            if (PotentialTipBoard* pTip = dynamic_cast<PotentialTipBoard*>(pBoard)) return pTip;
        return nullptr;
    }

    PotentialMainView* m_pView = nullptr;
};

TEST_F(PotentialRowsTest, TheKingsFirstRowByWhatItLearnedTheRoleLevelAndGold)
{
    struct Case
    {
        const char* pszLearned;
        int nPlayerLevel;
        long long llGold;
        const char* pszPanel;
        const char* pszLevel;
        const char* pszCost;
        bool bRed;
    };
    // Row 0 draws on talent 3. Of "3_2|3_5" it shows level 5 and not 2, and "4_1" belongs to
    // another talent, so the level falls back to 1. The cost of 200 is covered by 200 gold and
    // turns red at 199; at level 6 the cost is 0, which no gold at all still covers.
    const Case cases[] = {
        {"3_2|3_5", 20, 10000, "Panel_showBtn", "5", "600", false},
        {"", 20, 10000, "Panel_showBtn", "1", "200", false},
        {"4_1", 20, 10000, "Panel_showBtn", "1", "200", false},
        {"3_10", 10, 10000, "Panel_level_limited", nullptr, nullptr, false},
        {"3_1", 20, 200, "Panel_showBtn", "1", "200", false},
        {"3_1", 20, 199, "Panel_showBtn", "1", "200", true},
        {"3_6", 20, 0, "Panel_showBtn", "6", "0", false},
    };
    show(kPotentialKingId);
    for (const Case& c : cases) {
        setOwner(c.nPlayerLevel, c.llGold, 1, c.pszLearned);
        m_pView->updateAttribuite();
        // Fetched again after each redraw, so the checks don't rest on a cell from the previous
        // case.
        PotentialElement* pRow = row(0);
        ASSERT_NE(pRow, nullptr);
        const std::string strCase = std::string("learned '") + c.pszLearned + "' gold " + std::to_string(c.llGold);
        EXPECT_EQ(text(pRow->boundWidget<Label>("skill_name")), "Sharp Fangs") << strCase;
        EXPECT_EQ(panelOf(pRow), c.pszPanel) << strCase;
        // A null level or cost marks a case whose panel isn't the training one; there those labels
        // aren't compared.
        if (c.pszLevel) {
            EXPECT_EQ(text(pRow->boundWidget<Label>("skill_level")), c.pszLevel) << strCase;
        }
        if (c.pszCost) {
            EXPECT_EQ(text(pRow->boundWidget<Label>("golden_cost")), c.pszCost) << strCase;
            EXPECT_TRUE(sameColour(pRow->boundWidget<Label>("golden_cost")->getColor(),
                                   c.bRed ? gRedColor : gButtonDefaultFontColor))
                << strCase;
        }
    }
}

TEST_F(PotentialRowsTest, ALimitNamesTheNextRoleLevelAndAClosedTalentItsQuality)
{
    setOwner(10, 10000, 1, "3_10");
    show(kPotentialKingId);
    EXPECT_EQ(panelOf(row(0)), "Panel_level_limited");
    // Learned level 10 at role level 10 is the limit; the text names 11, one above the current
    // role level.
    EXPECT_EQ(text(row(0)->boundWidget<Label>("need_level")), "Role level 11 needed");
    EXPECT_EQ(panelOf(row(3)), "Panel_unOpen");
    EXPECT_EQ(text(row(3)->boundWidget<Label>("openQuality")), "Opens at purple quality");
}

TEST_F(PotentialRowsTest, TheAttributeShowsTheValueAsWrittenAndHidesWithoutOne)
{
    setOwner(20, 10000, 1, "3_2");
    show(kPotentialKingId);
    PotentialElement* pRow = row(0);
    EXPECT_EQ(text(pRow->boundWidget<Label>("attr_num")), "300");
    ASSERT_NE(pRow->getAttrLabel(), nullptr);
    EXPECT_EQ(std::string(pRow->getAttrLabel()->getString()), "Physical attack");
    EXPECT_TRUE(pRow->boundWidget<Widget>("Panel_attr")->isVisible());

    // "3004" has no value part; a type the table lacks has no name and costs 0, with a log line.
    EXPECT_FALSE(row(1)->boundWidget<Widget>("Panel_attr")->isVisible());
    EXPECT_FALSE(row(1)->boundWidget<Label>("attr_num")->isVisible());
    EXPECT_EQ(text(row(2)->boundWidget<Label>("skill_name")), "");
    EXPECT_EQ(text(row(2)->boundWidget<Label>("golden_cost")), "0");
    EXPECT_TRUE(m_harness.captureLog().contains("talent type 5 has no TalentConfig row"));
}

TEST_F(PotentialRowsTest, ToTheTopOpensTheBoardWhenTheGoldCoversTheNextLevelElseTipsInRed)
{
    struct Case
    {
        const char* pszLearned;
        long long llGold;
        bool bBoard;
    };
    // 200 gold just covers the step from level 1, 199 misses it by one, and at level 6 the cost is
    // 0, so an empty purse still opens the board.
    const Case cases[] = {{"3_1", 200, true}, {"3_1", 199, false}, {"3_6", 0, true}};
    show(kPotentialKingId);
    for (const Case& c : cases) {
        setOwner(20, c.llGold, 1, c.pszLearned);
        m_pView->updateAttribuite();
        // Discards a tip left from before, so the one taken after the press belongs to this case.
        testsupport::takeShownTip();
        press(row(0), row(0)->boundWidget<Button>("btn_toTop"));
        m_harness.step(2);
        PotentialTipBoard* pBoard = shownTopBoard();
        EXPECT_EQ(pBoard != nullptr, c.bBoard) << c.pszLearned << " gold " << c.llGold;
        // A board left open would be found again in the next case, and the 199 case would then
        // wrongly see one.
        if (pBoard) m_ctrl->closeUIBoard(pBoard, true, true);
        EXPECT_EQ(testsupport::takeShownTip(), c.bBoard ? "" : "Not enough gold.") << c.pszLearned;
    }
}

TEST_F(PotentialRowsTest, TrainOnceAsksForTheKingOrForThePetByItsWholeId)
{
    testsupport::RecordingRequestSink wire;
    show(kPotentialKingId);
    press(row(0), row(0)->boundWidget<Button>("btn_once"));
    EXPECT_EQ(wire.sentRequests(), (std::vector<std::string>{"21.7"}));
    EXPECT_EQ(takeAudio("playEffect", "click"), 1);

    wire.clear();
    testsupport::ownPet(10001, kPetServerId, 2, "3_2");
    Singleton<PotentialManager>::instance()->setPlayerId(kPetServerId);
    // The new id in the manager takes effect in the view through this call; the owner, level and
    // request checked next all have to be the pet's.
    m_pView->updatePetAttribute();
    EXPECT_EQ(m_pView->getOwnerId(), 10001) << "a pet id sharing the king's low bits is still the pet";
    EXPECT_EQ(text(row(0)->boundWidget<Label>("skill_level")), "2");
    press(row(0), row(0)->boundWidget<Button>("btn_once"));
    ASSERT_EQ(wire.sentRequests(), (std::vector<std::string>{"10.11"}));
}

TEST_F(PotentialRowsTest, FourRowsWhateverTheOwnerAndNoButtonsPastItsTalents)
{
    testsupport::RecordingRequestSink wire;
    testsupport::ownPet(10001, 77, 2, "");
    show(77);
    EXPECT_EQ(m_pView->numberOfCellsInTableView(m_pView->getTableView()), 4u);
    EXPECT_TRUE(row(0)->hasTalent());
    EXPECT_TRUE(row(1)->hasTalent());
    // The pet has two talents, so rows 2 and 3 stay in the table as empty cells without any of the
    // three panels.
    for (unsigned int i : {2u, 3u}) {
        EXPECT_FALSE(row(i)->hasTalent()) << i;
        EXPECT_EQ(panelOf(row(i)), "") << i;
        EXPECT_FALSE(row(i)->boundWidget<Label>("skill_name")->isVisible()) << i;
    }

    // Neither the king nor a recruited pet: four empty rows, and a press sends nothing.
    Singleton<PotentialManager>::instance()->setPlayerId(12345);
    m_pView->updatePetAttribute();
    // An id that matches nobody gives owner 0, and a row then has no talent for the press to
    // train.
    EXPECT_EQ(m_pView->getOwnerId(), 0);
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_FALSE(row(i)->hasTalent()) << i;
        press(row(i), row(i)->boundWidget<Button>("btn_once"));
    }
    EXPECT_TRUE(wire.requests().empty());
}

TEST_F(PotentialRowsTest, AnAttributeUpdateRedrawsTheRowsWhileOnScreen)
{
    setOwner(20, 10000, 1, "3_2");
    show(kPotentialKingId);
    EXPECT_EQ(text(row(0)->boundWidget<Label>("skill_level")), "2");
    // What a training reply does: the role's learned talents change and the attribute listeners are told.
    setOwner(20, 10000, 1, "3_4");
    Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
        [](IUpdateAttribute* pListener) { pListener->updateAttribuite(); });
    EXPECT_EQ(text(row(0)->boundWidget<Label>("skill_level")), "4");

    // Leaving the parent ends the listening, but the reference from show() keeps the view and its
    // cells readable. The role moves on to level 5 while the row must still show 4.
    m_pView->removeFromParent();
    setOwner(20, 10000, 1, "3_5");
    Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
        [](IUpdateAttribute* pListener) { pListener->updateAttribuite(); });
    EXPECT_EQ(text(row(0)->boundWidget<Label>("skill_level")), "4") << "off screen it no longer listens";
}

}  // namespace
