// The achievement views on the shipped layouts: the reward row of the selected hero, the race sections and
// their heads, the combination heads and rows, and the board's counters, first choice and tables.

#include "AchievementWorld.h"

#include "Common/Singleton.h"
#include "CoreUI/UIBoard.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/AchievementBoard.h"
#include "GameModule/GameAchievement/View/CombinationElement.h"
#include "GameModule/GameAchievement/View/CombinationHead.h"
#include "GameModule/GameAchievement/View/RaceTypeListComp.h"
#include "GameModule/GameAchievement/View/RewardElement.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/MoneyBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "cocos2d.h"
#include "testing/TouchDriver.h"
#include "support/BoardSteps.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using testsupport::widgetNamed;

namespace {

const char* const kClick = "audio/click.mp3";

// Puts views on the running scene above the achievement world. A test sets up heroes, records and
// tables first, then builds the view, because the views read them while they are being drawn.
class AchievementViewsTest : public AchievementWorld
{
protected:
    ~AchievementViewsTest() override
    {
        // The scene's reference keeps these nodes alive, so the list can hold plain pointers. This
        // body runs before the base class is torn down, so the views go while the world they read
        // still stands; draining the pool then lets go of the autoreleased ones.
        for (CCNode* pNode : m_nodes) pNode->removeFromParent();
        m_harness.drainPool();
    }

    // Adds the node to the running scene, which retains it, and notes it for the destructor. It
    // returns the pointer with its own type, so that creating and staging fit on one line.
    template <class Node>
    Node* onStage(Node* pNode)
    {
        CCDirector::sharedDirector()->getRunningScene()->addChild(pNode);
        m_nodes.push_back(pNode);
        return pNode;
    }

    // Draws the row for the hero chosen at that moment, so setSelectPetId has to come before it.
    // The autorelease gives up the reference from new, leaving the scene as the holder.
    RewardElement* rewardRow(int nKind)
    {
        RewardElement* pRow = new RewardElement();
        pRow->autorelease();
        EXPECT_TRUE(pRow->init());
        onStage(pRow);
        pRow->setRewardDetail(nKind);
        return pRow;
    }

    // "figures glow|cover|complete" of a row.
    static std::string looks(RewardElement* pRow)
    {
        std::string strLooks = widgetNamed<cocos2d::ui::LabelAtlas>(pRow, "AtlasLabel_13")->getStringValue();
        // A row may have no glow at all, hence the null check before its visibility is asked.
        if (pRow->getGlow() && pRow->getGlow()->isVisible()) strLooks += " glow";
        if (widgetNamed(pRow, "Image_black")->isVisible()) strLooks += " cover";
        if (widgetNamed(pRow, "img_complete")->isVisible()) strLooks += " complete";
        // "lit" needs all three: a claimed button stays visible but is greyed, and a hidden one
        // may still be bright and enabled.
        auto* pReceive = widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward");
        if (pReceive->isVisible() && pReceive->isBright() && pReceive->isTouchEnabled()) strLooks += " lit";
        return strLooks;
    }

    // The middle of the head's hit area in world coordinates, which the hit checks and the touch
    // driver both take; the head's own position would be relative to its section.
    static CCPoint centreOf(RacePetHead* pHead)
    {
        const CCSize size = pHead->getHitArea()->getSize();
        return pHead->getHitArea()->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }

    std::vector<CCNode*> m_nodes;
    cocos2d::testing::TouchDriver m_touches;
};

// The hero has 4 stars, so steps 3 and 4 are due one after the other and step 5 is pending. No
// server record exists, so the progress between draws is held in the client map.
TEST_F(AchievementViewsTest, StarStepsFollowWhatWasReceived)
{
    own(10001, 2000001, 1, 4);
    module()->setSelectPetId(10001);
    RewardElement* pRow = rewardRow(RewardOrderVo::kStar);
    EXPECT_EQ(std::string(pRow->getRewardName()->getStringValue()), "Reach 3 stars");
    EXPECT_EQ(looks(pRow), "1/1 glow lit");
    EXPECT_TRUE(pRow->isStarDue());
    // A scale of 1 is the full progress bar; a step not reached is drawn shorter.
    EXPECT_FLOAT_EQ(widgetNamed(pRow, "Image_progress_green")->getScaleX(), 1);
    EXPECT_EQ(pRow->getCrystalBar()->getLabel()->getString(), std::string("20"));

    pRow->recevieReward(widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward"));
    // Each check of the click expects 1 after one more press, so the count starts again with every
    // call of sounds.
    EXPECT_EQ(sounds(kClick), 1);
    // The hero's id 2000001, then kind 02 for a star step, then step 03.
    EXPECT_EQ(body(0), "81 89 7A 02 03");
    // Claimed: greyed until the reply redraws the row.
    EXPECT_EQ(looks(pRow), "1/1 glow");
    replyTo(0, "09 00");
    // The reply does not move this row on by itself in the test; drawing it again picks the next
    // step, 4, which 4 stars also reach.
    pRow->setRewardDetail(RewardOrderVo::kStar);
    EXPECT_EQ(pRow->getStarTarget(), 4);
    EXPECT_EQ(looks(pRow), "1/1 glow lit");

    pRow->recevieReward(widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward"));
    EXPECT_EQ(sounds(kClick), 1);
    replyTo(1, "09 00");
    pRow->setRewardDetail(RewardOrderVo::kStar);
    EXPECT_EQ(pRow->getStarTarget(), 5);
    EXPECT_EQ(looks(pRow), "0/1 cover");
    EXPECT_FALSE(pRow->isStarDue());
    // A pending step is greyed; a press that still came plays the click and sends nothing.
    pRow->recevieReward(widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward"));
    EXPECT_EQ(sounds(kClick), 1);
    // Still the two requests of the claims above: the third press added none.
    EXPECT_EQ(m_sink.requests().size(), 2u);
}

TEST_F(AchievementViewsTest, EveryStarReceivedShowsTheCompleteMark)
{
    own(10001, 2000001, 1, 6);
    // 6 is the last star step of the sample rows, so no next step is left to aim at. The counter
    // then reads 0/1 although everything was received.
    answerState({}, 0, {{2000001, -1, 6, 1}});
    module()->setSelectPetId(10001);
    RewardElement* pRow = rewardRow(RewardOrderVo::kStar);
    EXPECT_EQ(looks(pRow), "0/1 complete");
    EXPECT_FALSE(widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward")->isVisible());
}

// The hero has 1 star while step 4 is recorded as received, so the next step is 5. Progress
// counted from 4 would be negative, and the bar has to stop at scale 0.
TEST_F(AchievementViewsTest, AStarBelowThePreviousThresholdShowsAnEmptyStep)
{
    own(10001, 2000001, 1, 1);
    answerState({}, 0, {{2000001, -1, 4, 1}});
    module()->setSelectPetId(10001);
    RewardElement* pRow = rewardRow(RewardOrderVo::kStar);
    EXPECT_EQ(pRow->getStarTarget(), 5);
    EXPECT_EQ(looks(pRow), "0/1 cover");
    EXPECT_FLOAT_EQ(widgetNamed(pRow, "Image_progress_green")->getScaleX(), 0);
}

// Without the hero each row still shows its first step, 3 for the stars, under the cover.
TEST_F(AchievementViewsTest, RowsOfAHeroNotOwnedSendNothing)
{
    module()->setSelectPetId(10004);
    RewardElement* pStar = rewardRow(RewardOrderVo::kStar);
    EXPECT_EQ(looks(pStar), "0/1 cover");
    EXPECT_EQ(pStar->getStarTarget(), 3);
    RewardElement* pGain = rewardRow(RewardOrderVo::kGain);
    EXPECT_EQ(looks(pGain), "0/1 cover");
    EXPECT_EQ(std::string(pGain->getRewardName()->getStringValue()), "Gather the hero");
    RewardElement* pQuality = rewardRow(RewardOrderVo::kQuality);
    EXPECT_EQ(looks(pQuality), "0/1 cover");
    // A press here makes no click either, unlike one on the pending step of an owned hero, which
    // clicks and sends nothing.
    for (RewardElement* pRow : {pStar, pGain, pQuality})
        pRow->recevieReward(widgetNamed<cocos2d::ui::Button>(pRow, "btn_getReward"));
    EXPECT_EQ(sounds(kClick), 0);
    EXPECT_TRUE(m_sink.requests().empty());
}

// Quality 2 makes the first quality step due along with the gain. The gain row is pressed first,
// which makes its request body 0 and the quality's body 1.
TEST_F(AchievementViewsTest, GainAndQualityClaimsSendTheirKinds)
{
    own(10001, 2000001, 2);
    module()->setSelectPetId(10001);
    RewardElement* pGain = rewardRow(RewardOrderVo::kGain);
    EXPECT_EQ(looks(pGain), "1/1 glow lit");
    pGain->recevieReward(widgetNamed<cocos2d::ui::Button>(pGain, "btn_getReward"));
    RewardElement* pQuality = rewardRow(RewardOrderVo::kQuality);
    EXPECT_EQ(pQuality->getQualityTarget(), 2);
    EXPECT_EQ(looks(pQuality), "1/1 glow lit");
    pQuality->recevieReward(widgetNamed<cocos2d::ui::Button>(pQuality, "btn_getReward"));
    // Kind 01 is the gain, which has no step: the five bytes after it are -1 in 32 bits. The
    // quality claim below ends in kind 03 and step 02.
    EXPECT_EQ(body(0), "81 89 7A 01 FF FF FF FF 0F");
    EXPECT_EQ(body(1), "81 89 7A 03 02");
    // The gain was received in the client map: the next draw shows it complete.
    replyTo(0, "09 00");
    pGain->setRewardDetail(RewardOrderVo::kGain);
    EXPECT_EQ(looks(pGain), "1/1 complete");
}

TEST_F(AchievementViewsTest, RaceSectionsLayHeadsOutFivePerRow)
{
    ScopedTable gains(PetGainRewardConfig);
    gains.removeAllRows();
    // Seven rows with petOrder running down from 7 to 1. The hero ids repeat after six, so rows 1
    // and 7 both name 10001, and each still gets a head of its own.
    for (int i = 0; i < 7; ++i)
        gains.setRow(i + 1, "{\"petId\": " + std::to_string(10001 + i % 6) + ", \"petRace\": 1, \"petOrder\": " +
                                std::to_string(7 - i) + "}");
    // No gain row names race 9, so its section has nothing to list.
    ScopedTableRow emptyRace(PetRaceConfig, 9, R"({"id": 9, "race": "None", "raceOrder": 9})");
    RaceTypeListComp* pFull = new RaceTypeListComp();
    pFull->autorelease();
    pFull->init();
    pFull->setRaceType(findGameRecord<PetRaceVo>(PetRaceConfig, 1), 1);
    EXPECT_EQ(pFull->getRows(), 2);
    // An empty section is 75 high and each row of heads adds 110: seven heads at five to a row
    // make two rows, 75 + 2 * 110 = 295.
    EXPECT_FLOAT_EQ(pFull->getContentSize().height, 295);
    ASSERT_EQ(pFull->getHeads().size(), 7u);
    std::vector<float> columns;
    for (int i = 0; i < 5; ++i) columns.push_back(pFull->getHeads()[i]->getPositionX());
    // Columns start at 51 and stand 98 apart.
    EXPECT_EQ(columns, (std::vector<float>{51, 149, 247, 345, 443}));
    // Ordered by petOrder: the last row of the table comes first.
    EXPECT_EQ(pFull->getPets().front()->getId(), 7);
    RaceTypeListComp* pEmpty = new RaceTypeListComp();
    pEmpty->autorelease();
    pEmpty->init();
    pEmpty->setRaceType(emptyRace.record<PetRaceVo>(), 2);
    EXPECT_FLOAT_EQ(pEmpty->getContentSize().height, 75);
    EXPECT_TRUE(pEmpty->getHeads().empty());
}

// Sends the two halves of a tap straight to a section, without the touch dispatcher, so that the
// start and the end can fall on different heads.
TEST_F(AchievementViewsTest, ATapSelectsOnlyWhenItStartsAndEndsOnOneHead)
{
    // The scene retains the section inside onStage, so the autorelease that follows only gives up
    // the reference from new.
    RaceTypeListComp* pBeasts = onStage(new RaceTypeListComp());
    pBeasts->autorelease();
    pBeasts->init();
    pBeasts->setRaceType(findGameRecord<PetRaceVo>(PetRaceConfig, 1), 1);
    RaceTypeListComp* pElementals = onStage(new RaceTypeListComp());
    pElementals->autorelease();
    pElementals->init();
    pElementals->setRaceType(findGameRecord<PetRaceVo>(PetRaceConfig, 2), 2);
    // Moved up by 400 so that the heads of the two sections do not lie over each other.
    pElementals->setPosition(ccp(0, 400));
    RacePetHead* pFirst = pBeasts->getHeads()[0];
    RacePetHead* pSecond = pBeasts->getHeads()[1];
    RacePetHead* pOther = pElementals->getHeads()[0];
    // Marks a head in the other section beforehand: a choice made in the first section has to
    // clear the mark there too.
    pOther->setSelected(true);

    ASSERT_TRUE(pBeasts->isOnhitBegan(centreOf(pFirst)));
    // The tap began on the first head and ended on the second, so neither is chosen and the chosen
    // id stays 0.
    EXPECT_FALSE(pBeasts->isOnhitEnd(centreOf(pSecond)));
    EXPECT_FALSE(widgetNamed(pFirst, "img_selected")->isVisible());
    EXPECT_EQ(module()->getSelectPetId(), 0);

    ASSERT_TRUE(pBeasts->isOnhitBegan(centreOf(pSecond)));
    EXPECT_TRUE(pBeasts->isOnhitEnd(centreOf(pSecond)));
    EXPECT_TRUE(widgetNamed(pSecond, "img_selected")->isVisible());
    EXPECT_FALSE(widgetNamed(pOther, "img_selected")->isVisible());
    EXPECT_EQ(module()->getSelectPetId(), pSecond->getPetId());
}

TEST_F(AchievementViewsTest, ABoardOverTheRaceListTakesATapOnAHeadAlone)
{
    AchievementBoard* pBoard = AchievementBoard::create();
    ASSERT_NE(pBoard, nullptr);
    // Beneath the boards that open over it.
    testsupport::stageRoute()->addChild(pBoard, -1);
    // This board hangs on another parent than the scene, so it is added to the clean-up list by
    // hand where onStage would have done it.
    m_nodes.push_back(pBoard);
    m_harness.step(2);
    // A head the race window shows, of a hero not chosen yet.
    cocos2d::ui::Widget* pWindow = widgetNamed(pBoard, "race_table");
    // The race window's rectangle in world coordinates. The list may hold heads scrolled out of
    // it, and a tap on one of those would prove nothing.
    const CCPoint windowOrigin = pWindow->convertToWorldSpace(CCPointZero);
    const CCRect window(windowOrigin.x, windowOrigin.y, pWindow->getSize().width, pWindow->getSize().height);
    RacePetHead* pHead = nullptr;
    // Takes the first head that is not yet chosen and whose centre lies inside the window. The
    // chosen one is skipped because tapping it would leave the id as it was, whether or not the
    // tap got through.
    for (const auto& entry : module()->getPetHeadList())
        if (!pHead && entry.first != module()->getSelectPetId() && window.containsPoint(centreOf(entry.second)))
            pHead = entry.second;
    ASSERT_NE(pHead, nullptr);
    const int nChosen = module()->getSelectPetId();

    // With a board on top, the tap at the head's place must not reach the list beneath: neither
    // the chosen id nor the head's mark may change.
    UIBoard* pCover = testsupport::pushWindowCover(m_harness);
    ASSERT_NE(pCover, nullptr);
    m_touches.tap(centreOf(pHead));
    EXPECT_EQ(module()->getSelectPetId(), nChosen) << "the head under the board chose its hero";
    EXPECT_FALSE(widgetNamed(pHead, "img_selected")->isVisible());

    // With the board gone, the same tap chooses the hero.
    pCover->close();
    // A few frames for the closed board to leave before the same spot is tapped again.
    m_harness.step(5);
    m_touches.tap(centreOf(pHead));
    EXPECT_EQ(module()->getSelectPetId(), pHead->getPetId());
    EXPECT_TRUE(widgetNamed(pHead, "img_selected")->isVisible());
}

TEST_F(AchievementViewsTest, MarkersFollowEachHerosState)
{
    own(10001, 2000001, 1);
    own(10002, 2000002, 1);
    own(10004, 2000004, 1);
    // The first hero's record says quality 2 was received while the hero has quality 1. The record
    // of id 9 belongs to none of the owned heroes.
    answerState({}, 0, {{2000001, 2, -1, 1}, {9, -1, -1, 1}});
    module()->getNoRecordPetListMap()[10002] = HaveNoRecordPet{10002, 1, -1, 3};
    // Every call makes a fresh head, so no marker state carries over from the call before. The
    // flag is set ahead of the hero, so that it is in force when the detail is drawn.
    auto marker = [](int nPetId, bool bShow) {
        RacePetHead* pHead = RacePetHead::create();
        pHead->setShowEnable(bShow);
        pHead->setPetDetail(nPetId);
        return widgetNamed(pHead, "icon_new")->isVisible();
    };
    // Received quality of a grade above the hero's: nothing waits.
    EXPECT_FALSE(marker(10001, true));
    EXPECT_FALSE(marker(10002, true));
    // Owned, in neither the records nor the client map.
    EXPECT_TRUE(marker(10004, true));
    // The same hero that showed the marker just above, now with the marker switched off for the
    // head.
    EXPECT_FALSE(marker(10004, false));
    // Not owned: the marker stays as the layout has it.
    EXPECT_FALSE(marker(10005, true));
}

TEST_F(AchievementViewsTest, CombinationHeadsStandInAscendingOrderJoinedByPlusSigns)
{
    // The condition names its members out of order, which shows that the heads are sorted by id
    // and not taken as written.
    ScopedTableRow three(PetCombinationConfig, 8, R"({"id": 8, "condition": "10003_10001_10002"})");
    ScopedTableRow one(PetCombinationConfig, 9, R"({"id": 9, "condition": "10003"})");
    own(10002, 2000002, 1);
    CombinationHead* pHeads = CombinationHead::create();
    pHeads->setCombinationMember(three.record<PetCombinationVo>());
    EXPECT_EQ(pHeads->getMemberIds(), (std::vector<int>{10001, 10002, 10003}));
    std::vector<float> heads;
    std::vector<float> plus;
    std::vector<bool> dark;
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pHeads->getChildren(), pChild)
    {
        CCNode* pNode = static_cast<CCNode*>(pChild);
        // Heads and plus signs are children of the same node, so the type tells them apart;
        // whatever is not a head is counted as a plus sign.
        if (RacePetHead* pHead = dynamic_cast<RacePetHead*>(pNode)) {
            heads.push_back(pNode->getPositionX());
            dark.push_back(widgetNamed(pHead, "head_black")->isVisible());
        } else {
            plus.push_back(pNode->getPositionX());
        }
    }
    // Heads stand 140 apart and each plus sign 112 after the head on its left, so three heads need
    // two signs, at 112 and 252.
    EXPECT_EQ(heads, (std::vector<float>{0, 140, 280}));
    EXPECT_EQ(plus, (std::vector<float>{112, 252}));
    // Only 10002 is owned, so the middle head alone is not darkened.
    EXPECT_EQ(dark, (std::vector<bool>{true, false, true}));
    pHeads->setCombinationMember(one.record<PetCombinationVo>());
    // Setting a new combination on the same node has to remove the old heads and signs: one member
    // leaves one child and no plus sign.
    EXPECT_EQ(pHeads->getChildrenCount(), 1u);
}

TEST_F(AchievementViewsTest, BoardCountsHeroesAndEveryCrystal)
{
    ScopedTable gains(PetGainRewardConfig);
    gains.removeAllRows();
    // Forty gain rows over six heroes, all of race 2, with petOrder falling from 99 in row 1 to 60
    // in row 40.
    for (int i = 1; i <= 40; ++i)
        gains.setRow(i, "{\"petId\": " + std::to_string(10001 + i % 6) + ", \"petRace\": 2, \"reward\": \"3_20\", "
                        "\"petOrder\": " + std::to_string(100 - i) + "}");
    ScopedTable qualities(PetUpQualityRewardConfig);
    qualities.removeAllRows();
    qualities.setRow(1, R"({"qualityIdentity": 2, "reward": "3_50"})");
    qualities.setRow(2, R"({"qualityIdentity": 3, "reward": "3_100"})");
    ScopedTable associations(PetAssociationRewardConfig);
    associations.removeAllRows();
    for (int i = 1; i <= 3; ++i) associations.setRow(i, R"({"reward": "3_30"})");
    own(10001, 2000001, 1);
    own(10002, 2000002, 1);
    own(10003, 2000003, 1);
    AchievementBoard* pBoard = onStage(AchievementBoard::create());
    ASSERT_NE(pBoard, nullptr);
    // Three owned heroes against the number of gain rows, which is 40 although only six different
    // heroes appear in them.
    EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pBoard, "teamCount")->getStringValue()), "3/40");
    // 40 gains of 20 make 800, both quality steps (50 + 100) for each of the 40 rows make 6000,
    // and three combinations of 30 make 90: 6890 in all. Star rewards are not part of the sum.
    EXPECT_EQ(AchievementBoard::totalCrystal(), 6890);
    // No hero of race 1: the race-2 hero of the lowest petOrder (row 40).
    EXPECT_EQ(module()->getSelectPetId(), 10001 + 40 % 6);
    // Creating the board sends the state request itself; the reply below, with 0A for 10 crystal,
    // then updates the counter on the open board.
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.8"}));
    replyTo(0, "08 01 00 00 0A 00");
    EXPECT_EQ(std::string(pBoard->getCrystalCount()->getStringValue()), "10/6890");
}

TEST_F(AchievementViewsTest, CombinationCellsGoByDescendingId)
{
    ScopedTable combinations(PetCombinationConfig);
    combinations.removeAllRows();
    // Set out of order, so that neither the order of insertion nor an ascending one gives the
    // expected 9, 5, 2.
    for (int nId : {5, 2, 9}) combinations.setRow(nId, "{\"condition\": \"10001\"}");
    std::vector<int> ids;
    for (PetCombinationVo* pRow : CombinationDataSource::combinationsByDescendingId()) ids.push_back(pRow->getId());
    EXPECT_EQ(ids, (std::vector<int>{9, 5, 2}));
    AchievementBoard* pBoard = onStage(AchievementBoard::create());
    CombinationDataSource source;
    EXPECT_EQ(source.numberOfCellsInTableView(pBoard->getCombinationTable()), 3u);
    // Index 2 is the last of the three cells and so shows the lowest id, 2.
    auto* pCell = dynamic_cast<CombinationElement*>(source.tableCellAtIndex(pBoard->getCombinationTable(), 2));
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(pCell->getCombinationId(), 2);
}

// Combination 1 lacks hero 10002 and has a reward row; combination 2 is complete and has none.
// Between them they cover a press that must send nothing and a claim without crystal.
TEST_F(AchievementViewsTest, CombinationRowsClaimOnlyWhenComplete)
{
    ScopedTable combinations(PetCombinationConfig);
    combinations.removeAllRows();
    combinations.setRow(1, R"({"combinationName": "Three", "condition": "10001_10002_10003"})");
    combinations.setRow(2, R"({"combinationName": "Two", "condition": "10001_10003"})");
    ScopedTable associations(PetAssociationRewardConfig);
    associations.removeAllRows();
    associations.setRow(1, R"({"reward": "3_30"})");
    own(10001, 2000001, 1);
    own(10003, 2000003, 1);
    auto row = [this](int nId) {
        CombinationElement* pRow = new CombinationElement();
        pRow->autorelease();
        EXPECT_TRUE(pRow->init());
        onStage(pRow);
        // The detail comes first, as it tells the row which combination to check for a reward
        // afterwards.
        pRow->setCombinationDetail(findGameRecord<PetCombinationVo>(PetCombinationConfig, nId), nId);
        pRow->checkReceiveReward();
        return pRow;
    };
    CombinationElement* pIncomplete = row(1);
    EXPECT_TRUE(widgetNamed(pIncomplete, "img_darkLayer")->isVisible());
    EXPECT_FALSE(pIncomplete->getGlow()->isVisible());
    pIncomplete->onUIButton(widgetNamed<cocos2d::ui::Button>(pIncomplete, "btn_receive"));
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_EQ(pIncomplete->getRewardBar()->getLabel()->getString(), std::string("30"));

    CombinationElement* pComplete = row(2);
    EXPECT_FALSE(widgetNamed(pComplete, "img_darkLayer")->isVisible());
    EXPECT_TRUE(pComplete->getGlow()->isVisible());
    // No reward row has id 2, so there is no bar to show; callers have to expect null here.
    EXPECT_EQ(pComplete->getRewardBar(), nullptr);
    // A leftover 30 makes the 0 checked at the end the work of this claim and not a starting
    // value.
    module()->setGainCrystalNum(30);
    pComplete->onUIButton(widgetNamed<cocos2d::ui::Button>(pComplete, "btn_receive"));
    // The second press comes before any reply and must not send again: the row already counts as
    // received from the first press on.
    pComplete->onUIButton(widgetNamed<cocos2d::ui::Button>(pComplete, "btn_receive"));
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"10.10"}));
    EXPECT_EQ(body(0), "02");
    // The received mark replaces the button while the reply is still outstanding.
    EXPECT_TRUE(widgetNamed(pComplete, "img_receive")->isVisible());
    EXPECT_FALSE(widgetNamed<cocos2d::ui::Button>(pComplete, "btn_receive")->isVisible());
    replyTo(0, "0A 00");
    // Without a reward row the claim gives no crystal, and the pop-up says so.
    EXPECT_EQ(module()->getGainCrystalNum(), 0);
    EXPECT_EQ(m_events.m_events, (std::vector<std::string>{"combination"}));
}

}  // namespace
