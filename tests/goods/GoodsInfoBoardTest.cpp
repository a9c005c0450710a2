/*
 * Drives the shared goods board on a running stage: a test fills the bag and worn packages, opens
 * a page for one piece, steps some frames and then reads which page, compared piece and nodes came
 * out. The board, the role manager and the packages are singletons, so the constructor sets their
 * starting state and the destructor closes the boards. Tables and stage come first, since the
 * packages are filled from records that name base ids. The later tests call the board's checks
 * directly, without opening it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoCmpBox.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"
#include "GameUI/GoodsInfo/SoulStoneNodes.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using goodstest::itemRecord;

namespace {

// The role's and the pet's ids differ, so a worn piece's wearer id tells whose it is. The role id
// must also fit an int, because it is set as an attribute through a cast.
const long long kRoleId = 10001;
const long long kPetId = 7001;

class GoodsInfoBoardTest : public ::testing::Test
{
protected:
    GoodsInfoBoardTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        testsupport::setOwnAttributes(
            {{RoleKey::kPlayerId, static_cast<int>(kRoleId)}, {RoleKey::kLevel, 30}, {RoleKey::kJob, 2}});
        RoleManager* pRole = Singleton<RoleManager>::instance();
        pRole->setIsRole(true);
        // A start value that differs from both outcomes of a comparison: 0 for an empty slot and
        // the goods id for a worn piece. Finding -1 later shows that no comparison was made.
        pRole->setPreEquipId(-1);
        BackpackManager* pPackages = Singleton<BackpackManager>::instance();
        m_pMain = pPackages->getPackage(kPackageMain);
        m_pWorn = pPackages->getPackage(kPackageDressed);
        // A knight sword (slot 1) and a quick ring (slot 3) in the bag, two stacks of drinks.
        m_pMain->updateBackpack(backpackOf({equipRecord(0, 30101, 41), equipRecord(0, 30003, 42)},
                                           {itemRecord(0, 1001, 43, 2), itemRecord(0, 1001, 44, 3)}));
        m_pBoard = Singleton<GoodsInfoBoard>::instance();
        // Drops what the setup logged, so a test that expects a text to be absent sees just its
        // own messages.
        m_harness.captureLog().clear();
    }
    ~GoodsInfoBoardTest() override
    {
        // The board outlives the fixture, so it is closed here for the next test. The pool is
        // drained while the harness still exists, as members are destroyed after this body.
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // The role wears an iron sword (slot 1) whose own attack is 70; a pet wears a helm.
    void wearSword()
    {
        // After the id come count, new flag, wearer, wearer type and fight capacity. The sword
        // belongs to the role with type 0 and a fight capacity of 90, the helm to the pet with
        // type 2.
        m_pWorn->updateBackpack(backpackOf({equipRecord(3, 30001, 51, 1, 0, kRoleId, 0, 90),
                                            equipRecord(3, 30004, 52, 1, 0, kPetId, 2)}));
        // equipRecord fills no attributes, so they are set on the piece afterwards: position 1,
        // key 3002, value 70. The cast relies on the "1_" of the key, which marks equipment.
        static_cast<EquipMo*>(m_pWorn->getGoodsByKey("1_51"))->setAttributes("1_3002_70");
    }
    Goods* mainGoods(const char* pszKey) { return m_pMain->getGoodsByKey(pszKey); }
    // Searches depth first, the node itself before its children, and returns the first match or
    // null. The node passed in must not be null; a node without children just ends that branch.
    template <class T>
    static T* findIn(cocos2d::CCNode* pNode)
    {
        if (T* pFound = dynamic_cast<T*>(pNode)) return pFound;
        cocos2d::CCObject* pChild = nullptr;
        CCARRAY_FOREACH(pNode->getChildren(), pChild)
        {
            if (T* pFound = findIn<T>(static_cast<cocos2d::CCNode*>(pChild))) return pFound;
        }
        return nullptr;
    }
    void openOn(int nPage, Goods* pGoods)
    {
        m_pBoard->openWithPage(nPage, pGoods, nullptr);
        // The board takes its goods within the call, but the tests count boards and look at nodes
        // after these frames.
        m_harness.step(3);
    }
    void closeBoard()
    {
        m_pBoard->closePage();
        m_harness.step(3);
    }

    cocos2d::testing::Harness m_harness;
    GridBackpack* m_pMain = nullptr;
    GridBackpack* m_pWorn = nullptr;
    GoodsInfoBoard* m_pBoard = nullptr;
};

TEST_F(GoodsInfoBoardTest, AnUnwornPieceComparesWithThePieceWornInItsSlot)
{
    // With nothing worn, the page asked for stays and the pre-equip id goes from -1 to 0: the slot
    // was looked at and found empty.
    openOn(GoodsInfoBoard::kPageEquip, mainGoods("1_41"));
    EXPECT_EQ(m_pBoard->getPage(), GoodsInfoBoard::kPageEquip);
    EXPECT_EQ(m_pBoard->getCompareGoods(), nullptr);
    EXPECT_EQ(Singleton<RoleManager>::instance()->getPreEquipId(), 0);
    EXPECT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 1);
    closeBoard();
    EXPECT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 0);

    wearSword();
    openOn(GoodsInfoBoard::kPageEquip, mainGoods("1_41"));
    // The caller asked for the single page again; the worn sword in the same slot turns it into
    // the comparison.
    EXPECT_EQ(m_pBoard->getPage(), GoodsInfoBoard::kPageCompare);
    EXPECT_EQ(m_pBoard->getCompareGoods(), m_pWorn->getGoodsByKey("1_51"));
    // This is the goods id from the record, not the base id 30001.
    EXPECT_EQ(Singleton<RoleManager>::instance()->getPreEquipId(), 51);
    EXPECT_EQ(m_pBoard->getCmpPower(), 90);
    GoodsInfoCmpBox* pPage = dynamic_cast<GoodsInfoCmpBox*>(m_pBoard->getPageGroup().getShownPage());
    ASSERT_NE(pPage, nullptr);
    // The worn piece on the left without its buttons, the piece on the right with them.
    ASSERT_NE(pPage->getLeftCard()->getTailNode(), nullptr);
    EXPECT_FALSE(pPage->getLeftCard()->getTailNode()->isVisible());
    ASSERT_NE(pPage->getRightCard()->getTailNode(), nullptr);
    EXPECT_TRUE(pPage->getRightCard()->getTailNode()->isVisible());
    EXPECT_LT(pPage->getLeftCard()->getPositionX(), pPage->getRightCard()->getPositionX());

    // The plain difference against the worn piece's own value; a key it does not list counts 0.
    EXPECT_EQ(m_pBoard->getBaseAttrOffsetByAttrkey(3002, 100), 30);
    // 50 - 70 = -20, so a loss keeps its sign, just as 100 - 70 gave 30 above. For key 3004 the
    // worn piece has nothing: 40 - 0 = 40.
    EXPECT_EQ(m_pBoard->getBaseAttrOffsetByAttrkey(3002, 50), -20);
    EXPECT_EQ(m_pBoard->getBaseAttrOffsetByAttrkey(3004, 40), 40);
    closeBoard();
    EXPECT_EQ(m_pBoard->getCompareGoods(), nullptr);
    // Without a compared piece the offset is 0, not the full 100: a missing piece differs from a
    // worn piece that lacks the key.
    EXPECT_EQ(m_pBoard->getBaseAttrOffsetByAttrkey(3002, 100), 0);
    EXPECT_EQ(m_pBoard->getCmpPower(), 0);
    EXPECT_EQ(m_pBoard->getGoods(), nullptr);
}

TEST_F(GoodsInfoBoardTest, AWornPieceAndAPieceOfAnEmptySlotShowAlone)
{
    wearSword();
    openOn(GoodsInfoBoard::kPageEquip, m_pWorn->getGoodsByKey("1_51"));
    EXPECT_EQ(m_pBoard->getPage(), GoodsInfoBoard::kPageEquip);
    EXPECT_EQ(m_pBoard->getCompareGoods(), nullptr);
    // Not asked for: the pre-equip id is left as it was.
    EXPECT_EQ(Singleton<RoleManager>::instance()->getPreEquipId(), -1);
    closeBoard();

    // A pet wears the helm, not the role: the ring's slot and the helm's slot are empty for the role.
    openOn(GoodsInfoBoard::kPageEquip, mainGoods("1_42"));
    EXPECT_EQ(m_pBoard->getPage(), GoodsInfoBoard::kPageEquip);
    // 0 instead of -1 shows that the slot was looked up this time and no piece of the role was
    // found.
    EXPECT_EQ(Singleton<RoleManager>::instance()->getPreEquipId(), 0);
}

TEST_F(GoodsInfoBoardTest, AnotherStackOfTheShownBaseIdOpensNothingUntilTheBoardCloses)
{
    openOn(GoodsInfoBoard::kPageItemCard, mainGoods("0_43"));
    ASSERT_EQ(m_pBoard->getGoods(), mainGoods("0_43"));
    // Both stacks have base id 1001 and differ in their goods ids, 43 and 44. Called without
    // stepping, so the next lines see the direct effect of the second call.
    m_pBoard->openWithPage(GoodsInfoBoard::kPageItemCard, mainGoods("0_44"), nullptr);
    EXPECT_EQ(m_pBoard->getGoods(), mainGoods("0_43"));
    // The second request is dropped, not queued; otherwise the other stack would pop up once the
    // first card closes.
    EXPECT_EQ(Singleton<UIController>::instance()->getWaitingBoards().size(), 0u);
    closeBoard();
    EXPECT_EQ(m_pBoard->getPage(), 0);

    m_pBoard->openWithPage(GoodsInfoBoard::kPageItemCard, mainGoods("0_44"), nullptr);
    // Closing cleared the shown goods, so the same request that was ignored before is now taken,
    // and at once.
    EXPECT_EQ(m_pBoard->getGoods(), mainGoods("0_44"));
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 1);
}

TEST_F(GoodsInfoBoardTest, TheExpiryAndValueChecks)
{
    // Fixes the clock so the limits are exact: 1700000100 is still fresh, 1700000000 has run out
    // in that very second, and 0 means no expiry.
    Singleton<Clock>::instance()->adjustServerTime(1700000000);
    Goods* pDrink = mainGoods("0_43");
    struct Expiry
    {
        int nExpire;
        bool bFresh;
    };
    for (const Expiry& c : {Expiry{0, true}, Expiry{1700000100, true}, Expiry{1700000000, false}, Expiry{5, false}}) {
        pDrink->setExpireTime(c.nExpire);
        EXPECT_EQ(m_pBoard->checkGoodsNotOutofDate(pDrink), c.bFresh) << c.nExpire;
    }

    EXPECT_FALSE(m_pBoard->checkGoodsIsValue(nullptr));
    struct Value
    {
        int nBaseId;
        bool bValuable;
    };
    // Qualities 3 (ring), 4 (mage staff), 5 (dragon mail).
    for (const Value& c : {Value{30003, false}, Value{30102, true}, Value{30103, true}}) {
        // Quality 4 is where a piece starts to count as valuable; 3 does not.
        EquipMo* pShown = EquipMo::create(c.nBaseId);
        EXPECT_EQ(m_pBoard->checkGoodsIsValue(pShown), c.bValuable) << c.nBaseId;
    }
}

// Tree 0 fits whatever the job. Tree 4 fits a pet of any job, even an unknown one, but a role
// needs job 4. Other trees must equal the job of the unit: 30006 (tree 2) fits the pet with job 2
// while the role has job 3, and does not fit pet 99 although the role has job 2.
TEST_F(GoodsInfoBoardTest, TheVocationCheckByTreeAndUnit)
{
    sheettest::ownPet(10002, kPetId);  // a Stone Golem, job 2
    RoleManager* pRole = Singleton<RoleManager>::instance();
    struct Case
    {
        int nBaseId;  // 30001 tree 0, 30101 tree 1, 30006 tree 2, 30105 tree 4
        bool bRole;
        long long llPetId;
        int nRoleJob;
        bool bFits;
    };
    // Pet 99 is not in the roster: it has no job.
    const Case cases[] = {
        {30001, true, 0, 2, true},       {30105, false, kPetId, 2, true}, {30105, false, 99, 2, true},
        {30105, true, 0, 4, true},       {30105, true, 0, 2, false},      {30006, true, 0, 2, true},
        {30006, true, 0, 3, false},      {30006, false, kPetId, 3, true}, {30101, false, kPetId, 1, false},
        {30006, false, 99, 2, false},
    };
    for (const Case& c : cases) {
        // Job, unit kind and pet id are shared state, so every case sets all three before the
        // check.
        testsupport::setOwnAttributes({{RoleKey::kJob, c.nRoleJob}});
        pRole->setIsRole(c.bRole);
        pRole->setCurrentPlayerId(c.llPetId);
        EXPECT_EQ(m_pBoard->checkEquipMoByVocation(EquipMo::create(c.nBaseId)), c.bFits)
            << c.nBaseId << " role " << c.bRole << " pet " << c.llPetId << " job " << c.nRoleJob;
    }
}

// The card asks the hero roster itself: with no one to ask, every stone read as one of a hero not owned.
TEST_F(GoodsInfoBoardTest, ASoulStoneCardTellsWhetherItsHeroIsOwned)
{
    // Started before the cards open, so the roster has someone to answer for it.
    Singleton<PetEnlistManager>::instance()->startRun();
    sheettest::ownPet(10001, kPetId);  // an Ember Fox, whose stone is 20001
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 20001, 45, 3), itemRecord(0, 20004, 46, 2)}));
    struct Case
    {
        const char* pszKey;
        const char* pszText;
    };
    for (const Case& c : {Case{"0_45", "You already have this hero."}, Case{"0_46", "You do not have this hero yet."}}) {
        SCOPED_TRACE(c.pszKey);
        openOn(GoodsInfoBoard::kPageItemCard, mainGoods(c.pszKey));
        // Searched from the board down, since the tail sits somewhere inside the card. The board
        // is closed at the end of each pass, so the second stone cannot find the first one's tail.
        SoulStoneTailNode* pTail = findIn<SoulStoneTailNode>(m_pBoard);
        ASSERT_NE(pTail, nullptr);
        EXPECT_STREQ(pTail->getContentLabel()->getString(), c.pszText);
        closeBoard();
    }
    // Covers both cards, because the log is not cleared between them.
    EXPECT_FALSE(m_harness.captureLog().contains("the stone's hero"));
}

}  // namespace
