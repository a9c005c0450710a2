// The monster handbook on the shipped sample: the race tabs, the grid of six a row ordered by monster type,
// the cells and the detail of monsters not collected, the attribute split, the quality frames, and the
// hire button's listeners.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "GameModule/GameGoldMonster/View/IHCell.h"
#include "GameModule/GameGoldMonster/View/IllustratedHandbook.h"
#include "GameUI/Component/CCTabBar.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/FeatureWorld.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

// Exercises the handbook screen in a running scene and reads back what it shows. The fixture
// starts the game world, and most tests then open the screen through shownBook(), call its tab,
// cell and button callbacks directly, and check its widgets; the last test sends real touches
// through the scene's route. Tests that need a known list empty the monster table and fill it
// before the screen is created, because the screen builds its list and total from that table. The
// fixture holds its own reference to the screen and gives it up in its destructor.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// Keeps the arguments of each call in order, so a test can check how often the button told its
// listeners as well as what it told them.
class HireRecorder : public IClickIllUstrate
{
public:
    void onClickCallback(signed char cFlag, int nMonsterId, int nTabType) override
    {
        m_calls.push_back({cFlag, nMonsterId, nTabType});
    }
    struct Call
    {
        // The callback hands over a signed char; held as an int, it prints as a number when a
        // comparison fails, not as an unreadable character.
        int flag;
        int monsterId;
        int tab;
    };
    std::vector<Call> m_calls;
};

// A node that takes every touch offered to it and counts them.
class TouchProbe : public CCNode
{
public:
    static TouchProbe* create()
    {
        // Follows the cocos2d ownership rule: the new node is autoreleased, so the caller owns no
        // reference and the parent it is added to keeps it alive.
        TouchProbe* pProbe = new TouchProbe();
        pProbe->init();
        pProbe->autorelease();
        return pProbe;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override
    {
        // Returning true claims the touch. Counting here, at the start of the touch, makes one tap
        // add exactly one.
        ++m_nTaken;
        return true;
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override {}
    int m_nTaken = 0;
};

// A handbook monster row of the race and type, after the shipped ones.
std::string monsterRow(int nId, int nRace, int nType)
{
    // Builds the row as JSON text. The arguments come as race, then type, while the row lists type
    // first: monsterRow(50001, 2, 3) gives race 2, type 3 and the name "M50001". The other fields
    // are the same in each row, so tests differ in id, race and type alone.
    return "{\"id\": " + std::to_string(nId) + ", \"type\": " + std::to_string(nType) +
           ", \"name\": \"M" + std::to_string(nId) + "\", \"headIcon\": \"40001\", \"model\": \"40001\", \"level\": 1, " +
           "\"race\": " + std::to_string(nRace) + ", \"book\": true, \"attrAdd\": \"\", \"desc\": \"d\", \"quality\": 1}";
}

class HandbookTest : public ::testing::Test
{
protected:
    HandbookTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 32, 777);
    }
    ~HandbookTest() override
    {
        // Tests that open no screen leave the pointer null. Leaving the parent comes first, while
        // the fixture's own reference still keeps the screen alive; releasing it is the last use
        // of the pointer.
        if (m_pBook) m_pBook->removeFromParent();
        CC_SAFE_RELEASE(m_pBook);
    }

    IllustratedHandbook* shownBook()
    {
        // The pointer is stored before the null check, so the destructor sees null when creation
        // fails. The retain keeps the screen valid even after a parent drops it, and the two steps
        // let it run some frames on stage before a test reads it.
        m_pBook = IllustratedHandbook::create();
        if (!m_pBook) return nullptr;
        m_pBook->retain();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pBook);
        m_harness.step(2);
        return m_pBook;
    }
    // The handbook monsters of every race in the loaded table.
    static int bookMonsters()
    {
        std::vector<MstStoreVo> all;
        // One vector is passed through the calls for races 1 to kRaces, so its final size is the
        // total only as long as each call appends to what is already there.
        for (int nRace = 1; nRace <= IllustratedHandbook::kRaces; ++nRace)
            Singleton<GoldMstManager>::instance()->getMstStoresByRace(nRace, all);
        return static_cast<int>(all.size());
    }
    static std::vector<int> idsOf(const std::vector<MstStoreVo>& monsters)
    {
        std::vector<int> ids;
        // Order and duplicates are kept, so comparing the result checks the sorting as well as
        // which monsters are listed.
        for (const MstStoreVo& entry : monsters) ids.push_back(entry.m_nMonsterId);
        return ids;
    }

    // The scene's touch router, which the screens stand under.
    static TouchRouteNode* routeNode()
    {
        // Looks at the scene's direct children only and returns the first match, or null when
        // there is none, which the caller has to check.
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(CCDirector::sharedDirector()->getRunningScene()->getChildren(), pChild)
        {
            if (TouchRouteNode* pRoute = dynamic_cast<TouchRouteNode*>(pChild)) return pRoute;
        }
        return nullptr;
    }

    // Members are destroyed after the destructor's body has run, so the screen leaves the scene
    // while the harness still exists.
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    IllustratedHandbook* m_pBook = nullptr;
};

TEST_F(HandbookTest, WithNothingCollectedEveryCellAndTheDetailAreUnknown)
{
    IllustratedHandbook* pBook = shownBook();
    ASSERT_NE(pBook, nullptr);
    EXPECT_EQ(pBook->getCurrentTab(), 1);
    // The total counts the monsters of every race, not those of the open tab.
    EXPECT_EQ(std::string(widgetNamed<Label>(pBook, "collect_count")->getStringValue()),
              "0/" + std::to_string(bookMonsters()));
    ASSERT_FALSE(pBook->getMonsters().empty());
    for (int i = 0; i < static_cast<int>(pBook->getMonsters().size()); ++i) {
        // The cells are asked for by index, so monsters in rows that would need scrolling are
        // checked too.
        IHCell* pCell = dynamic_cast<IHCell*>(pBook->cellForIndex(pBook->getCellView(), i));
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(pCell->getHeadName(), "Illustration/nonactivated.png");
        EXPECT_EQ(pCell->getQualityFrame(), nullptr);
    }
    // The panel must hold exactly one drawn node, and the cast below requires a sprite: a monster
    // figure left beside the unknown picture would raise the count.
    ASSERT_EQ(widgetNamed(pBook, "monster_Panel")->getNodes()->count(), 1u);
    CCSprite* pUnknown =
        dynamic_cast<CCSprite*>(widgetNamed(pBook, "monster_Panel")->getNodes()->objectAtIndex(0));
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_EQ(std::string(pBook->getNameLabel()->getStringValue()), "");
    // The hire button stays in view but is greyed and takes no touch; the three checks are
    // separate because each state can change without the others.
    EXPECT_FALSE(widgetNamed<Button>(pBook, "button")->isTouchEnabled());
    EXPECT_FALSE(widgetNamed<Button>(pBook, "button")->isBright());
    EXPECT_TRUE(widgetNamed<Button>(pBook, "button")->isVisible());
    EXPECT_EQ(widgetNamed<Button>(pBook, "button")->getTitleText(),
              Singleton<LocalString>::instance()->getStringByKey("12_hire"));
    EXPECT_FALSE(widgetNamed(pBook, "attr_text")->isVisible());
    EXPECT_FALSE(widgetNamed(pBook, "hir_pic")->isVisible());
    for (int i = 0; i < IllustratedHandbook::kAttrs; ++i)
        EXPECT_EQ(std::string(pBook->getTotalLabel(i)->getStringValue()), "0");
    // The question mark answers nothing, so it is not shown.
    EXPECT_FALSE(widgetNamed(pBook, "problem")->isVisible());
    EXPECT_FALSE(widgetNamed(pBook, "problem")->isTouchEnabled());
}

TEST_F(HandbookTest, TheListIsOrderedByTypeKeepingTheTableOrderAndFillsRowsOfSix)
{
    // The rows must be in place before shownBook(). Race 2 has four monsters and race 3 has
    // thirteen, which gives the total of 17 checked below.
    ScopedTable monsters(MonsterConfig);
    monsters.removeAllRows();
    // Types 3, 1, 1, 2 in table order in race 2; thirteen monsters in race 3.
    monsters.setRow(50001, monsterRow(50001, 2, 3));
    monsters.setRow(50002, monsterRow(50002, 2, 1));
    monsters.setRow(50003, monsterRow(50003, 2, 1));
    monsters.setRow(50004, monsterRow(50004, 2, 2));
    for (int i = 0; i < 13; ++i) monsters.setRow(51000 + i, monsterRow(51000 + i, 3, 1));
    IllustratedHandbook* pBook = shownBook();
    ASSERT_NE(pBook, nullptr);
    pBook->onSelectItem(pBook->getTabBar(), 2);
    // Sorted by type, the list runs 1, 1, 2, 3. 50002 and 50003 share type 1 and must keep their
    // table order, so the sort has to be stable.
    EXPECT_EQ(idsOf(pBook->getMonsters()), (std::vector<int>{50002, 50003, 50004, 50001}));
    // The grid counts rows, not monsters: four monsters fit in one row of six.
    EXPECT_EQ(pBook->numberOfCellsInTableView(pBook->getCellView()), 1u);
    EXPECT_EQ(std::string(widgetNamed<Label>(pBook, "collect_count")->getStringValue()), "0/17");
    // The tab change chose the first monster.
    EXPECT_EQ(pBook->getSelectedIndex(), 0);
    ASSERT_NE(pBook->getSelectedCell(), nullptr);
    EXPECT_EQ(pBook->getSelectedCell()->getMonsterId(), 50002);
    EXPECT_TRUE(pBook->getSelectedCell()->getHighlight()->isVisible());

    pBook->onSelectItem(pBook->getTabBar(), 3);
    EXPECT_EQ(pBook->getMonsters().size(), 13u);
    // Thirteen monsters fill two rows of six and leave one over, so the row count rounds up to 3.
    EXPECT_EQ(pBook->numberOfCellsInTableView(pBook->getCellView()), 3u);
    // Past the list's end a cell stays empty.
    IHCell* pPast = dynamic_cast<IHCell*>(pBook->cellForIndex(pBook->getCellView(), 13));
    ASSERT_NE(pPast, nullptr);
    // The last monster has index 12, so 13 is the first empty place in the third row. Id 0 marks a
    // cell without a monster.
    EXPECT_EQ(pPast->getMonsterId(), 0);
    // An index of no tab keeps the tab.
    pBook->onSelectItem(pBook->getTabBar(), 9);
    EXPECT_EQ(pBook->getCurrentTab(), 3);
}

// The pieces of a cell stand right of its centre: the sixth of a row, with its background, must still lie
// inside the grid and not be cut by its edge.
TEST_F(HandbookTest, AFullRowOfCellsWithBackgroundsLiesInsideTheGrid)
{
    // Six monsters of race 1 fill exactly one row of the tab that is open from the start, so no
    // tab change is needed.
    ScopedTable monsters(MonsterConfig);
    monsters.removeAllRows();
    for (int i = 0; i < IllustratedHandbook::kCellsPerLine; ++i) monsters.setRow(52000 + i, monsterRow(52000 + i, 1, 1));
    IllustratedHandbook* pBook = shownBook();
    ASSERT_NE(pBook, nullptr);
    CellView* pGrid = pBook->getCellView();
    const CCPoint corner = pGrid->convertToWorldSpace(CCPointZero);
    // The visible window of the grid in world space, taken from its view size and not from the
    // size of its scrolled content.
    const CCRect grid(corner.x, corner.y, pGrid->getViewSize().width, pGrid->getViewSize().height);
    int nPieces = 0;
    CCObject* pRow = nullptr;
    CCARRAY_FOREACH(pGrid->getContainer()->getChildren(), pRow)
    {
        // The walk relies on the grid's node tree: the container holds rows, a row's first child
        // is an align node, and the cells are that node's children.
        CCNode* pAlign = static_cast<CCNode*>(static_cast<CCNode*>(pRow)->getChildren()->objectAtIndex(0));
        CCObject* pItem = nullptr;
        CCARRAY_FOREACH(pAlign->getChildren(), pItem)
        {
            IHCell* pCell = dynamic_cast<IHCell*>(pItem);
            ASSERT_NE(pCell, nullptr);
            CCObject* pPiece = nullptr;
            CCARRAY_FOREACH(pCell->getChildren(), pPiece)
            {
                CCNode* pNode = static_cast<CCNode*>(pPiece);
                // Hidden pieces cannot be seen cut off, and they would upset the count below: the
                // highlight of an unselected cell is there but invisible.
                if (!pNode->isVisible()) continue;
                // A bounding box is given in the space of the node's parent, here the cell, so the
                // cell's transform is what takes it to world space.
                const CCRect box = CCRectApplyAffineTransform(pNode->boundingBox(), pCell->nodeToWorldTransform());
                ++nPieces;
                EXPECT_GE(box.getMinX(), grid.getMinX()) << "cell " << pCell->getCellIndex();
                EXPECT_LE(box.getMaxX(), grid.getMaxX()) << "cell " << pCell->getCellIndex();
            }
        }
    }
    // Background and head of each of the six, and the first one's highlight.
    EXPECT_EQ(nPieces, 2 * IllustratedHandbook::kCellsPerLine + 1);
}

TEST_F(HandbookTest, TheAttributeSplitAddsTheFiveBonusesAndSkipsTheRest)
{
    struct Case
    {
        const char* pszText;
        int hp;
        int attack;
        int magicDefense;
    };
    // Items are parted by "|" and id from amount by "_". In the first text 2001 adds 50 to hp,
    // 3002 adds 10 to attack, and 3010 is none of the five. The same id twice adds up: 4 + 6 = 10
    // magic defense. An item needs exactly two filled parts and a known id, so "2001", "x_1",
    // "2001_5_6", "_3002" and "3002_" add nothing.
    const Case cases[] = {{"2001_50|3002_10|3010_7", 50, 10, 0},
                          {"2001|x_1", 0, 0, 0},
                          {"3005_4|3005_6", 0, 0, 10},
                          {"2001_5_6|_3002|3002_", 0, 0, 0},
                          {"", 0, 0, 0}};
    for (const Case& c : cases) {
        IllustratedHandbook::AttrSums sums;
        IllustratedHandbook::AttrSplit(c.pszText, sums);
        EXPECT_EQ(sums.hp, c.hp) << c.pszText;
        EXPECT_EQ(sums.attack, c.attack) << c.pszText;
        EXPECT_EQ(sums.magicDefense, c.magicDefense) << c.pszText;
        // No case holds a negative amount, so a zero sum means that both of these are zero.
        EXPECT_EQ(sums.magicAttack + sums.physiDefense, 0) << c.pszText;
    }
    IllustratedHandbook::AttrSums sums;
    IllustratedHandbook::AttrSplit("3002_10|2001_50", sums);
    LocalString* pTexts = Singleton<LocalString>::instance();
    // Attack comes first in the text but hp first in the result: the order is fixed by attribute.
    // Zero amounts are left out, and three spaces follow each entry, the last one included.
    EXPECT_EQ(IllustratedHandbook::attrAppend(sums),
              std::string(pTexts->getAttribuiteName(2001)) + "+50   " + pTexts->getAttribuiteName(3002) + "+10   ");
    EXPECT_EQ(IllustratedHandbook::attrAppend(IllustratedHandbook::AttrSums()), "");
}

TEST_F(HandbookTest, AQualityOutsideTheFramesTakesTheNearest)
{
    // Frames run from 1 to 5. Values below are raised to 1 and values above lowered to 5, so a bad
    // table value still names one of the five frames.
    const std::pair<int, const char*> cases[] = {{-1, "quality_1.png"}, {0, "quality_1.png"}, {1, "quality_1.png"},
                                                 {3, "quality_3.png"},  {5, "quality_5.png"}, {9, "quality_5.png"}};
    for (const auto& c : cases) EXPECT_STREQ(IHCell::qualityFrame(c.first), c.second) << c.first;
}

TEST_F(HandbookTest, ACellShowsTheBossAndNewMarksAndATapHidesTheNewMark)
{
    IllustratedHandbook* pBook = shownBook();
    ASSERT_NE(pBook, nullptr);
    MstStoreVo entry;
    // The entry is filled by hand with its flags set, so the frame and the three marks must all
    // exist, whatever the player has collected.
    entry.m_nMonsterId = 40004;
    entry.m_bCollected = true;
    entry.m_bStoredA = true;
    entry.m_bStoredB = true;
    // The cell is never given a parent, so it may live only until the autorelease pool is next
    // drained; no frame is stepped after this line.
    IHCell* pCell = IHCell::create();
    pCell->createMonster(entry);
    // The head picture does not follow the monster's own id: 40004 shows the picture of 40003.
    EXPECT_EQ(pCell->getHeadName(), "android/ui/head/40003.png");
    ASSERT_NE(pCell->getQualityFrame(), nullptr);
    ASSERT_NE(pCell->getBossMark(), nullptr);
    ASSERT_NE(pCell->getNewMark(), nullptr);
    ASSERT_NE(pCell->getHiringMark(), nullptr);
    EXPECT_FALSE(pCell->getHighlight()->isVisible());
    pCell->unenter();
    // The mark is hidden, not removed, so the same node can be shown again by entered().
    EXPECT_FALSE(pCell->getHiringMark()->isVisible());
    pCell->entered();
    EXPECT_TRUE(pCell->getHiringMark()->isVisible());
    pBook->itemCellTouched(pBook->getCellView(), pCell);
    EXPECT_FALSE(pCell->getNewMark()->isVisible());
    EXPECT_TRUE(pCell->getHighlight()->isVisible());
}

TEST_F(HandbookTest, TheHireButtonTellsItsListenersOnlyOnATouchEndWithItsTag)
{
    IllustratedHandbook* pBook = shownBook();
    ASSERT_NE(pBook, nullptr);
    HireRecorder hire;
    pBook->m_clickEvents.addNotifyInterface(&hire, false);
    Button* pButton = widgetNamed<Button>(pBook, "button");
    // The callback needs both the right tag and the end of a touch. Each is missing once in turn,
    // then both are given.
    pButton->setTag(IllustratedHandbook::kHireTag);
    pBook->btnCallBack(pButton, TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(hire.m_calls.empty());
    pButton->setTag(102);
    pBook->btnCallBack(pButton, TOUCH_EVENT_ENDED);
    EXPECT_TRUE(hire.m_calls.empty());
    pButton->setTag(IllustratedHandbook::kHireTag);
    // The call goes straight to the handler, so it works although the button takes no touches
    // while the monster is not collected. The id reported is that of the first monster, chosen
    // when the screen opened.
    pBook->btnCallBack(pButton, TOUCH_EVENT_ENDED);
    ASSERT_EQ(hire.m_calls.size(), 1u);
    EXPECT_EQ(hire.m_calls[0].flag, 0);
    EXPECT_EQ(hire.m_calls[0].monsterId, pBook->getMonsters()[0].m_nMonsterId);
    EXPECT_EQ(hire.m_calls[0].tab, 0);
    // The recorder is a local of this test, so it leaves the listener list before it goes out of
    // scope.
    pBook->m_clickEvents.removeNotifyInterface(&hire);
}

// The handbook fills the window's content area: a touch on a bare part of it reaches nothing beneath.
TEST_F(HandbookTest, ATouchNoControlTakesStopsAtTheHandbook)
{
    TouchRouteNode* pRoute = routeNode();
    ASSERT_NE(pRoute, nullptr);
    TouchProbe* pBelow = TouchProbe::create();
    pBelow->setTouchEnabled(true);
    pRoute->addChild(pBelow);
    m_harness.step(1);
    // Above the race tabs, left of the grid: no control of the handbook's there.
    const CCPoint bare(40, 600);
    m_touches.tap(bare);
    // This first tap proves that the point does reach the probe; without it, the unchanged count
    // at the end would show nothing.
    ASSERT_EQ(pBelow->m_nTaken, 1) << "without the handbook the node beneath takes the touch";

    m_pBook = IllustratedHandbook::create();
    ASSERT_NE(m_pBook, nullptr);
    m_pBook->retain();
    // The screen goes into the same route as the probe, not straight into the scene as in
    // shownBook(), and is added later, so it lies above the probe. Using m_pBook leaves the
    // clean-up to the fixture.
    pRoute->addChild(m_pBook);
    m_harness.step(1);
    EXPECT_TRUE(m_pBook->claimsTouches());
    m_touches.tap(bare);
    EXPECT_EQ(pBelow->m_nTaken, 1);
    // The fixture knows only the handbook, so the probe has to be taken out here.
    pBelow->removeFromParent();
}

}  // namespace
