// The arena defence board and its editor on the shipped layouts: the placement rules on the guard
// formation, the cells lit for the held unit, drags off the grid, the count and capacity, the hero pages,
// saving and the close prompt, against the recording request seam.

#include "ArenaWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/View/ArenaFormatPetListComp.h"
#include "GameModule/GameArena/View/DefenseFormatComponent.h"
#include "GameModule/GameArena/View/DefenseFormatView.h"
#include "GameModule/GameArena/View/DefenseFormationSelfArea.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "CoreData/KeyValue.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatPetPage.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/BoardLooks.h"
#include "support/OwnedPets.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

const int kRoleCapacity = 1000;
const int kPetCapacity = 100;
// A pet id past 32 bits, whose text a 32-bit write would corrupt.
const long long kBigPetId = (1LL << 33) + 5;

// One occupied cell of a guard formation. Type 0 is the role and 2 a pet; cells not listed read
// back as id 0, type -1.
struct Unit
{
    int site;
    long long id;
    int type;
};

// The role on 22 and four pets: a full guard formation.
const std::vector<Unit> kFull = {{22, 777, 0}, {11, 41, 2}, {12, 42, 2}, {13, 43, 2}, {21, 44, 2}};
// The role and three pets.
const std::vector<Unit> kFour = {{22, 777, 0}, {11, 41, 2}, {12, 42, 2}, {13, 43, 2}};

// Tests own their pets first, then load a guard formation, then open the board, which is built
// from both. After that they hold a unit, drop it on a cell and compare the formation's text, the
// count label and the change flag. A formation loaded while the board is open reaches it through
// onUpdatePositionView.
class DefenseFormatTest : public ArenaWorld
{
protected:
    DefenseFormatTest()
    {
        // The guard formation is the formation module's, which runs whenever the arena does.
        Singleton<FormationManager>::instance()->startRun();
        // Set before any board exists, so that openBoard builds on them: the capacity enters the
        // total and the honour shows as 55.
        setOwnAttribute(RoleKey::kFightCapacity, kRoleCapacity);
        setOwnAttribute(RoleKey::kKingId, 10101);
        setOwnAttribute(RoleKey::kHonour, 55);
    }
    ~DefenseFormatTest() override
    {
        // The board is closed and its closing played out before the reference taken in openBoard
        // is given up. A test that never opened one leaves m_pView null, which both the check and
        // the release macro accept. The added hero rows in m_heroes outlive this body, so the
        // board goes before them.
        if (m_pView && testsupport::isBoardShown(m_pView)) m_pView->close();
        m_harness.step(20);
        CC_SAFE_RELEASE(m_pView);
        if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance())
            pFormations->stopRun();
    }

    // Owns pets 41 and up, one per count, each of its own hero (the roster holds one pet a hero): the
    // sample's six heroes, then heroes added for the test.
    void ownPets(int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            // Pet 41 + i gets hero 10001 + i. With a count of 7 the last one, pet 47, needs hero
            // 10007, which is past the sample's 10006 and so gets a row first.
            const int nBaseId = 10001 + i;
            if (nBaseId > 10006)
                m_heroes.emplace_back(new ScopedTableRow(
                    PetConfig, nBaseId, R"({"name": "Extra", "headIcon": "10001", "model": "10001", "qualityIdentity": 1})"));
            testsupport::ownFightingPet(41 + i, nBaseId, 2, kPetCapacity);
        }
    }
    // The pet's capacity from its attributes, after its hit points were raised so that it has one.
    static int strengthen(long long llPetId)
    {
        // The pet must be owned already, as the result is used unchecked. The capacity is
        // calculated anew after the attribute is added, and only then read.
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llPetId);
        pPet->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kHpMax), 5000));
        pPet->calcFightCapacity();
        return pPet->getFightCapacity();
    }
    // The guard formation as the module's reply to the player's own request leaves it.
    void loadGuard(const std::vector<Unit>& units)
    {
        FormationManager* pFormations = Singleton<FormationManager>::instance();
        // The request goes out first, so that the reply handed over below answers one made for the
        // own role.
        pFormations->reqSendGuardFormation(kOwnId);
        FormationProtocol::FormationInfoVO info;
        info.present = 1;
        for (const Unit& unit : units) {
            FormationProtocol::FormationUnitVO record;
            record.present = 1;
            record.targetId = unit.id;
            record.site = static_cast<signed char>(unit.site);
            record.targetType = static_cast<signed char>(unit.type);
            info.units.push_back(record);
        }
        pFormations->respSendGuardFormation(info);
        // Drops the request made above. Tests can then expect an empty list of sent requests, and
        // the first one they cause has index 0.
        m_sink.clear();
    }
    // The board built, shown on the guard formation and its drop-in played out.
    void openBoard()
    {
        m_pView = DefenseFormatView::create();
        ASSERT_NE(m_pView, nullptr);
        // This reference keeps the board alive after it is closed, so that a test can still
        // inspect it or show it again; the destructor releases it.
        m_pView->retain();
        m_pView->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        ASSERT_TRUE(testsupport::isBoardShown(m_pView));
        // The editor and the grid are borrowed from the view and stay usable through the reference
        // held on it.
        m_pEditor = m_pView->getEditor();
        m_pGrid = m_pEditor->getSelfArea();
    }
    FormationElementVo* guard() { return Singleton<FormationManager>::instance()->getDefenseFormationVo(); }
    std::string state() { return guard()->assembleFormat(); }
    ArenaFormationSelfComp* cell(int nSite) { return static_cast<ArenaFormationSelfComp*>(m_pGrid->getCellBySite(nSite)); }
    CCPoint cellPoint(int nSite) { return testsupport::widgetWorldCentre(cell(nSite)->getImgPositionBg()); }
    // Picks a unit up from its cell when it stands on the grid. If the state is still kStateNone
    // after that, as with pet 45 on the full formation, the three held fields are set by hand.
    // Start with nothing held, since a state left over from an earlier unit can make the fallback
    // be skipped.
    void hold(long long llId, int nType)
    {
        m_pEditor->handleSelectPetStateFromFormat(llId, nType);
        if (m_pEditor->getFormatState() == DefenseFormatComponent::kStateNone) {
            // A unit off the grid is held as a drag from the pages holds it.
            m_pEditor->setFormatState(DefenseFormatComponent::kStateHeld);
            m_pEditor->setTargetId(llId);
            m_pEditor->setTargetType(nType);
        }
        // Comes after either way of holding, because the lit and forbidden marks depend on the
        // unit held at this moment.
        m_pGrid->playTipsArrowAnimation();
    }
    // Gives the lit cells in ascending order, ready to compare with a literal list. On the way it
    // checks that each cell shows exactly one of its two marks; a cell with both or neither fails
    // with its site number.
    std::vector<int> litSites()
    {
        std::vector<int> sites;
        for (int nSite : {11, 12, 13, 21, 22, 23, 31, 32, 33}) {
            if (cell(nSite)->getLight()->isVisible()) sites.push_back(nSite);
            EXPECT_NE(cell(nSite)->getLight()->isVisible(), cell(nSite)->getForbid()->isVisible()) << nSite;
        }
        return sites;
    }
    std::string countText() { return widgetNamed<Label>(m_pEditor, "lb_format_num")->getStringValue(); }
    // Whether the pages' record of that pet is marked in battle; false when the pages lack it.
    bool pageMarked(long long llId)
    {
        // The role's record is passed over, so the id is compared with pets only, and the first
        // match decides.
        for (TeamHeadsVo* pRecord : m_pEditor->getPetList()->getPetHeadVoList())
            if (!pRecord->getIsRole() && pRecord->getId() == llId) return pRecord->getIsBattle();
        return false;
    }
    void press(UIBoard* pBoard, const char* pszButton) { press(pBoard->getWidgetLayer(), pszButton); }
    // Taps the button's centre through the touch driver instead of calling its handler, then runs
    // frames so that a prompt or a closing board has settled before the caller looks.
    void press(CCWidgetLayer* pLayer, const char* pszButton)
    {
        Widget* pButton = pLayer->getChildUIWidgetByName(pszButton);
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }
    std::vector<std::string> sent() const { return m_sink.sentRequests(); }

    std::vector<std::unique_ptr<ScopedTableRow>> m_heroes;
    cocos2d::testing::TouchDriver m_touches;
    // Null until openBoard, which the looping tests use to open the board only once.
    DefenseFormatView* m_pView = nullptr;
    DefenseFormatComponent* m_pEditor = nullptr;
    DefenseFormationSelfArea* m_pGrid = nullptr;
};

TEST_F(DefenseFormatTest, BothLayoutsBindEveryWidget)
{
    ownPets(4);
    loadGuard(kFour);
    openBoard();
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    // Nine cells, for the sites 11 to 13, 21 to 23 and 31 to 33.
    EXPECT_EQ(m_pGrid->getCells()->count(), 9u);
    EXPECT_EQ(m_pGrid->getDragHead()->getZOrder(), 10);
    EXPECT_EQ(std::string(widgetNamed<Label>(m_pView, "Label_Honor")->getStringValue()), "55");
    EXPECT_EQ(m_pView->getResBar()->getPosition(), ccp(170, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_pEditor->getKingStand(i)->getNodes()->count(), 1u) << "king figure " << i;
    // The role counts too: kFour is the role and three pets, out of five places.
    EXPECT_EQ(countText(), "(4/5)");
}

// One drop on the grid. The accepted field is the expected change flag, not a sign that the layout
// differs: a unit put back on its own cell is accepted while stateAfter is null.
struct PlacementCase
{
    const char* name;
    std::vector<Unit> guard;
    long long heldId;
    int heldType;
    int dropSite;  // 0: off every cell
    bool accepted;
    const char* stateAfter;  // null: as before
};

// A new pet may take a pet's place at any time, an empty cell only below five units, and the
// role's cell never. Units already on the grid move to empty cells or swap: 41 from 11 dropped on
// the role at 22 leaves 777 on 11 and 41 on 22.
TEST_F(DefenseFormatTest, PlacementRules)
{
    // The text lists the cells in ascending order, joined by #, each as site_id_type; an empty
    // cell such as 23 reads 23_0_-1.
    const std::string full = "11_41_2#12_42_2#13_43_2#21_44_2#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_0_-1";
    const std::string four = "11_41_2#12_42_2#13_43_2#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_0_-1";
    const PlacementCase cases[] = {
        {"new pet, full, empty cell", kFull, 45, kUnitPet, 23, false, nullptr},
        {"new pet, full, on a pet", kFull, 45, kUnitPet, 11,
         true, "11_45_2#12_42_2#13_43_2#21_44_2#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_0_-1"},
        {"new pet, four, on the role", kFour, 45, kUnitPet, 22, false, nullptr},
        {"new pet, four, empty cell", kFour, 45, kUnitPet, 33,
         true, "11_41_2#12_42_2#13_43_2#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_45_2"},
        {"grid pet on the role", kFour, 41, kUnitPet, 22,
         true, "11_777_0#12_42_2#13_43_2#21_0_-1#22_41_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1"},
        {"grid pet on an empty cell", kFull, 41, kUnitPet, 33,
         true, "11_0_-1#12_42_2#13_43_2#21_44_2#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_41_2"},
        {"role on an empty cell", kFour, 777, kUnitRole, 33,
         true, "11_41_2#12_42_2#13_43_2#21_0_-1#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_777_0"},
        {"role on a pet", kFull, 777, kUnitRole, 11,
         true, "11_777_0#12_42_2#13_43_2#21_44_2#22_41_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1"},
        {"unit on its own cell", kFull, 42, kUnitPet, 12, true, nullptr},
        {"drop on no cell", kFull, 41, kUnitPet, 0, false, nullptr},
    };
    ownPets(5);
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        loadGuard(c.guard);
        if (!m_pView) openBoard();
        // The board is opened once for all cases, so from the second on this call brings the newly
        // loaded formation into it.
        m_pEditor->onUpdatePositionView();
        // Cleared for each case, because an accepted drop before it would leave the flag set and
        // make a refused one look accepted.
        m_pEditor->setDefenseChange(false);
        const std::string before = state();
        // Confirms that the load replaced what the previous case left behind; five units select
        // the full text, otherwise the one with four.
        EXPECT_EQ(before, c.guard.size() == 5 ? full : four);
        hold(c.heldId, c.heldType);
        ASSERT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateHeld);
        if (c.dropSite == 0)
            EXPECT_FALSE(m_pGrid->isHitOnArea(ccp(2, 2)));
        else
            m_pGrid->onClickFormat(cell(c.dropSite));
        EXPECT_EQ(state(), c.stateAfter ? c.stateAfter : before);
        EXPECT_EQ(m_pEditor->getDefenseChange(), c.accepted);
        EXPECT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateNone) << "the held unit is dropped";
        EXPECT_EQ(m_pEditor->getTargetId(), 0);
        // The label is compared with the formation's own count, so it has to follow replacements
        // and refusals alike.
        EXPECT_EQ(countText(), "(" + std::to_string(guard()->getOnFormationCount()) + "/5)");
        EXPECT_FALSE(m_pGrid->getDragHead()->isVisible());
    }
    EXPECT_TRUE(sent().empty()) << "nothing goes out before the save";
}

TEST_F(DefenseFormatTest, ReplacedPetLosesItsPageMarkAndTheFullCellRefusedShowsTheForbidMark)
{
    ownPets(5);
    loadGuard(kFull);
    openBoard();
    EXPECT_TRUE(pageMarked(41));
    EXPECT_FALSE(pageMarked(45));
    // All five places are taken, so 45 can only replace a pet. The empty cell 23 is forbidden,
    // while dropping on 11 sends 41 off and keeps the count at five.
    hold(45, kUnitPet);
    EXPECT_TRUE(cell(23)->getForbid()->isVisible());
    m_pGrid->onClickFormat(cell(11));
    m_harness.step(2);
    EXPECT_EQ(countText(), "(5/5)");
    EXPECT_FALSE(pageMarked(41));
    EXPECT_TRUE(pageMarked(45));
}

TEST_F(DefenseFormatTest, TipMarksFollowTheHeldUnitAndTheCount)
{
    ownPets(5);
    loadGuard(kFull);
    openBoard();
    hold(777, kUnitRole);
    // The role may go to any cell, its own 22 included.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 21, 22, 23, 31, 32, 33}));
    // Lets the role go first, so that hold starts from kStateNone and sets pet 45 itself.
    m_pEditor->resetFormatState();
    hold(45, kUnitPet);
    // With five units a new pet may only replace one of the four pets, so neither the role's cell
    // nor an empty one is lit.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 21}));
    // The light fades in and out for ever.
    EXPECT_EQ(CCDirector::sharedDirector()->getActionManager()->numberOfRunningActionsInTarget(cell(11)->getLight()), 1u);
    m_pEditor->resetFormatState();
    loadGuard(kFour);
    m_pEditor->onUpdatePositionView();
    hold(45, kUnitPet);
    // With four units the empty cells open up as well, and only the role's cell 22 stays
    // forbidden.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 21, 23, 31, 32, 33}));
}

TEST_F(DefenseFormatTest, DraggingOffTheGridTakesAPetOffButNeverTheRole)
{
    ownPets(4);
    loadGuard(kFour);
    openBoard();
    // A king figure lies on the editor but off the grid, so a drop there takes a pet off; the
    // point (2, 2) used further down lies off the editor altogether.
    const CCPoint beside = testsupport::widgetWorldCentre(m_pEditor->getKingStand(1));
    m_touches.drag(cellPoint(22), beside, 4);
    m_harness.step(2);
    EXPECT_EQ(countText(), "(4/5)");
    // The role is still on its cell, where the count alone would not show a move to another one.
    EXPECT_EQ(guard()->getSiteByTargetId("777", "0"), "22");
    EXPECT_FALSE(m_pEditor->getDefenseChange());

    // Checked before the drag because pageMarked also answers false for a pet the pages lack; only
    // a change from true to false proves the mark was removed.
    EXPECT_TRUE(pageMarked(42));
    m_touches.drag(cellPoint(12), beside, 4);
    m_harness.step(2);
    EXPECT_EQ(countText(), "(3/5)");
    EXPECT_EQ(state(), "11_41_2#12_0_-1#13_43_2#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
    EXPECT_TRUE(m_pEditor->getDefenseChange());
    EXPECT_FALSE(pageMarked(42));
    EXPECT_FALSE(cell(12)->getHeadComp()->isVisible());

    // A touch that ends off the editor drops the unit and changes nothing.
    m_pEditor->setDefenseChange(false);
    m_touches.drag(cellPoint(11), ccp(2, 2), 4);
    m_harness.step(2);
    EXPECT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateNone);
    EXPECT_EQ(countText(), "(3/5)");
    EXPECT_FALSE(m_pEditor->getDefenseChange());
}

TEST_F(DefenseFormatTest, APressTakenAwayDropsOnlyTheUnitItPickedUp)
{
    ownPets(4);
    loadGuard(kFour);
    openBoard();
    const std::string before = state();
    // The finger picks Ember Fox up on the grid, then the system takes the finger away.
    m_touches.began(0, cellPoint(11));
    ASSERT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateHeld);
    EXPECT_TRUE(m_pGrid->getDragHead()->isVisible());
    m_touches.cancelled(0, cellPoint(11));
    m_harness.step(2);
    EXPECT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateNone);
    EXPECT_FALSE(m_pGrid->getDragHead()->isVisible());
    EXPECT_TRUE(cell(11)->getHeadComp()->isVisible());
    EXPECT_EQ(state(), before);

    // A unit held from before stays held when a later press is taken away.
    hold(45, kUnitPet);
    // Cell 33 is empty, so this press picks nothing up and its cancel has no unit of its own to
    // drop.
    m_touches.began(0, cellPoint(33));
    m_touches.cancelled(0, cellPoint(33));
    EXPECT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateHeld);
    EXPECT_EQ(m_pEditor->getTargetId(), 45);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(sent().empty());
}

TEST_F(DefenseFormatTest, CapacitySumsTheRoleAndOwnedPetsOfOccupiedSites)
{
    ownPets(2);
    // 43 is owned by nobody: it adds nothing and is logged.
    loadGuard({{22, 777, 0}, {11, 41, 2}, {12, 42, 2}, {13, 43, 2}});
    // Strengthened before the board opens. The expected total is the role's 1000 plus these two;
    // 43 stands on site 13 but is not owned.
    const int nPets = strengthen(41) + strengthen(42);
    // With pets worth nothing, a total that left them out would pass as well.
    ASSERT_GT(nPets, 0);
    openBoard();
    EXPECT_EQ(m_pEditor->calcTotalFightCapacity(), kRoleCapacity + nPets);
    EXPECT_TRUE(m_harness.captureLog().contains("names unit 43, no hero of the roster"));
}

TEST_F(DefenseFormatTest, MissingSitesReadAsEmpty)
{
    ownPets(2);
    loadGuard({{22, 777, 0}, {11, 41, 2}});
    DataEntry* pSites = guard()->getFormationDetail();
    // Removes the whole entry of site 33 but only the type of site 11. Pet 41 is still recorded on
    // 11, yet without a type the cell reads as empty, which leaves the role alone in the count.
    pSites->removeByKey("33");
    pSites->removeByKey("targetType11");
    openBoard();
    EXPECT_EQ(state(), "11_0_-1#12_0_-1#13_0_-1#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
    EXPECT_EQ(countText(), "(1/5)");
    EXPECT_TRUE(m_harness.captureLog().contains("Guard formation lacks site 11 or its type"));
    EXPECT_TRUE(m_harness.captureLog().contains("Guard formation lacks site 33 or its type"));
}

TEST_F(DefenseFormatTest, PagesOfEightHeadsWithButtonsHiddenAtTheEnds)
{
    // Seven pets and the king make eight heads, which just fill one page; the pet added below is
    // the ninth head and opens a second.
    ownPets(7);
    loadGuard(kFour);
    openBoard();
    ArenaFormatPetListComp* pList = m_pEditor->getPetList();
    EXPECT_EQ(pList->getPetPages().size(), 1u);
    Widget* pPre = m_pEditor->getChildUIWidgetByName("btn_pre_page");
    Widget* pNext = m_pEditor->getChildUIWidgetByName("btn_next_page");
    EXPECT_FALSE(pPre->isVisible());
    EXPECT_FALSE(pNext->isVisible());

    m_heroes.emplace_back(new ScopedTableRow(PetConfig, 10008, R"({"name": "Eighth", "qualityIdentity": 1})"));
    testsupport::ownFightingPet(48, 10008, 2, kPetCapacity);
    m_pEditor->onUpdatePositionView();
    ASSERT_EQ(pList->getPetPages().size(), 2u);
    EXPECT_TRUE(pList->getPetHeadVoList().front()->getIsRole()) << "the king first";
    EXPECT_FALSE(pPre->isVisible());
    EXPECT_TRUE(pNext->isVisible());
    // Turning back on the first page, like turning on from the last one below, leaves the index
    // where it is.
    pList->btnTurnPage(-1);
    EXPECT_EQ(pList->getPageView()->getCurPageIndex(), 0);
    pList->btnTurnPage(1);
    EXPECT_EQ(pList->getPageView()->getCurPageIndex(), 1);
    EXPECT_TRUE(pPre->isVisible());
    EXPECT_FALSE(pNext->isVisible());
    pList->btnTurnPage(1);
    EXPECT_EQ(pList->getPageView()->getCurPageIndex(), 1);
}

TEST_F(DefenseFormatTest, SaveSendsOnlyAChangedFormationWithFullIds)
{
    ownPets(3);
    // The first three heroes belong to pets 41 to 43, so this pet takes the fourth, as the roster
    // holds one pet a hero.
    testsupport::ownFightingPet(kBigPetId, 10004, 2, kPetCapacity);
    loadGuard({{22, 777, 0}, {11, 41, 2}});
    openBoard();
    // Nothing has changed yet, so the button only shows a tip and sends no request.
    press(m_pEditor, "btn_fight");
    EXPECT_EQ(testsupport::takeShownTip(), Singleton<LocalString>::instance()->getStringByKey("7_noChange"));
    EXPECT_TRUE(sent().empty());

    hold(kBigPetId, kUnitPet);
    m_pGrid->onClickFormat(cell(33));
    press(m_pEditor, "btn_fight");
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.8"}));
    const std::vector<unsigned char> body = m_sink.last().body();
    const std::string text(body.begin(), body.end());
    // The id is 8589934592 + 5. Cut to 32 bits it would read 5, so finding the full text shows
    // that no digits were lost on the way into the body.
    EXPECT_NE(text.find("33_8589934597_2"), std::string::npos) << text;
    EXPECT_TRUE(m_pEditor->getDefenseChange()) << "cleared by the reply";

    // accepted: present, combination 1, result 0
    m_sink.deliverReply(0, testsupport::fromHex("08 01 01 01 00"));
    EXPECT_FALSE(m_pEditor->getDefenseChange());
}

TEST_F(DefenseFormatTest, ClosingAChangedFormationAsksAndOkSendsOnce)
{
    ownPets(3);
    loadGuard(kFour);
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk ? "OK" : "cancel");
        m_sink.clear();
        if (!m_pView) openBoard();
        else {
            // The first pass closed the board, but the reference kept on it lets the same one be
            // shown again.
            m_pView->pushUIBoard(false, nullptr, false);
            m_harness.step(20);
        }
        hold(41, kUnitPet);
        // Putting 41 back on its own cell marks a change without altering the layout, which is
        // enough to bring up the prompt.
        m_pGrid->onClickFormat(cell(11));
        ASSERT_TRUE(m_pEditor->getDefenseChange());
        m_pView->onCloseButton(nullptr);
        m_harness.step(20);
        EXPECT_TRUE(testsupport::isBoardShown(m_pView)) << "the prompt asks first";
        UIBoard* pPrompt = Singleton<UIController>::instance()->getTopBoard();
        ASSERT_NE(pPrompt, nullptr);
        press(pPrompt, bOk ? "btn_confirm" : "btn_cancel");
        EXPECT_FALSE(testsupport::isBoardShown(m_pView));
        // Clear after either answer, although no reply was delivered; after the save button the
        // flag waits for the reply.
        EXPECT_FALSE(m_pEditor->getDefenseChange());
        EXPECT_EQ(sent(), bOk ? std::vector<std::string>{"6.8"} : std::vector<std::string>{});
    }
}

TEST_F(DefenseFormatTest, CrossClosesAtOnceAndKeepsTheChangeMarked)
{
    ownPets(3);
    loadGuard(kFour);
    openBoard();
    hold(41, kUnitPet);
    m_pGrid->onClickFormat(cell(11));
    // Unlike onCloseButton, this closes without a prompt even though a change is pending, and it
    // neither saves the change nor clears its flag.
    m_pView->onCrossButton(nullptr);
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(m_pView));
    EXPECT_TRUE(m_pEditor->getDefenseChange());
    EXPECT_TRUE(sent().empty());
}

TEST_F(DefenseFormatTest, AttributeUpdateRefreshesHonourAndDropsTheHeldUnit)
{
    ownPets(3);
    loadGuard(kFour);
    openBoard();
    hold(41, kUnitPet);
    setOwnAttribute(RoleKey::kHonour, 99);
    // The listeners are told by hand once the new value is in place. That one notice has to turn
    // the label from 55 to 99 and let go of pet 41.
    Singleton<RoleManager>::instance()->m_attributeEvents.notifyInterface(
        [](IUpdateAttribute* pListener) { pListener->updateAttribuite(); });
    EXPECT_EQ(std::string(widgetNamed<Label>(m_pView, "Label_Honor")->getStringValue()), "99");
    EXPECT_EQ(m_pEditor->getFormatState(), DefenseFormatComponent::kStateNone);
}

TEST_F(DefenseFormatTest, AKingSkinWithoutARowLeavesItsStandEmpty)
{
    ScopedTable stars(MstKingStarConfig);
    // Removed before the board opens, since the stands are filled while it is built. Only the
    // first stand stays empty; the second still gets its figure, so one missing row does not stop
    // the others.
    stars.removeRow(7);
    ownPets(1);
    loadGuard({{22, 777, 0}});
    openBoard();
    EXPECT_EQ(m_pEditor->getKingStand(0)->getNodes()->count(), 0u);
    EXPECT_EQ(m_pEditor->getKingStand(1)->getNodes()->count(), 1u);
    EXPECT_TRUE(m_harness.captureLog().contains("no king model for skin 7"));
}

}  // namespace
