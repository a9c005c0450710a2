// Another player's profile on the shipped layouts, fetched from the scripted server: the profile view, the
// attribute detail and the panel that switches between them.

#include "FriendWorld.h"

#include <cmath>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "CoreData/KeyValue.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerDetailPanel.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerMainView.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/SharedViews/FormationComponent.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Component/Head.h"
#include "support/AudioCalls.h"
#include "support/BoardLooks.h"
#include "testing/TouchDriver.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"

// Opens the profile panel on data fetched from the scripted server and checks what a player would
// see. The fixture's fetch() queues the replies, starts the request and returns once the panel is
// open; tests then read widgets by name, call button handlers or send touches. The panel holds a
// main view and a detail view, and getWidgetLayer() tells which of them is showing. The panel, the
// viewer, the clock and the goods card are singletons shared by the tests, so a test that fetches
// twice closes the panel in between.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::Bytes;
using testsupport::ScriptedFriend;

namespace {

const long long kShownPlayer = 20003;
// Has to match a hero in scriptedViewedHeroes(), as it owns the second worn item and is expected
// as the second sheet of the detail. The base id of the item the player wears is 30001 too, which
// is a different kind of number.
const long long kFirstPet = 30001;

ScriptedFriend viewedPlayer(long long llId = kShownPlayer)
{
    ScriptedFriend player;
    player.playerId = llId;
    player.name = "Dorn";
    player.level = 22;
    // Not the number the profile is expected to show: fightValue reads 1400, summed from the
    // formation, so 4100 appearing there would mean the wrong source.
    player.power = 4100;
    player.vip = 3;
    return player;
}

// Brings the managers up and keeps them up for one test. The views are reached through the panel
// at each call and not kept as members, so the helpers follow the panel's current views.
class ProfileScreensTest : public FriendWorld
{
protected:
    ProfileScreensTest()
    {
        Singleton<LoginManager>::instance()->setFirstLogin(false);
        Singleton<LoginManager>::instance()->setMyLevelLastUpdate(30);
        Singleton<FormationManager>::instance()->startRun();
        viewer()->startRun();
        panel()->onSceneLoad();
    }
    ~ProfileScreensTest() override
    {
        // peekInstance() can give null when no card was ever opened, hence the check. The card is
        // closed first, then the panel, and both get 20 frames before the formation manager stops.
        GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::peekInstance();
        if (pCard && pCard->isOpened()) pCard->close();
        if (panel()->isOpened()) panel()->close();
        m_harness.step(20);
        Singleton<FormationManager>::instance()->stopRun();
    }

    static ViewOtherPlayerManager* viewer() { return Singleton<ViewOtherPlayerManager>::instance(); }
    static OtherPlayerPanel* panel() { return Singleton<OtherPlayerPanel>::instanceInit(); }
    OtherPlayerMainView* profile() { return panel()->getMainView(); }
    OtherPlayerDetailPanel* detail() { return panel()->getDetailPanel(); }

    // The whole fetch against the scripted answers; the panel opens at its end.
    void fetch(const ScriptedFriend& player, const Bytes& formation, bool bPetList = false)
    {
        // The four answers are queued before the request goes out, in the order the steps ask for
        // them. The attributes and the equipment take the player's id from the argument; the
        // formation has to be built by the caller for that same id.
        answerNextOf(1, 4, testsupport::otherPlayerAttributesBody(player));
        answerNextOf(10, 7, testsupport::otherPlayerHeroesBody(testsupport::scriptedViewedHeroes()));
        answerNextOf(6, 6, formation);
        // The third number of a row is the owner and the last one its type, 0 for the player and 2
        // for a pet, as in the formation. The player wears the item with base id 30001, the first
        // pet the one with 30002.
        answerNextOf(4, 64, testsupport::wornEquipmentReply({{30001, 960001, player.playerId, 0},
                                                             {30002, 960002, kFirstPet, 2}}));
        viewer()->startReqPlayerInfo(player.playerId, true, bPetList);
        // Both conditions are needed: the flag also goes down when a fetch fails, and the panel
        // may open a little later. If this assertion fails, it returns from the helper and the
        // test itself goes on.
        ASSERT_TRUE(runUntilNet([]() { return !viewer()->getIsReqOtherInfo() && panel()->isOpened(); }));
        m_harness.step(10);
    }
    void fetchWhole(bool bPetList = false)
    {
        fetch(viewedPlayer(), testsupport::viewedFormationReply(kShownPlayer, testsupport::scriptedViewedHeroes()), bPetList);
    }
    std::string text(CCWidgetLayer* pLayer, const char* pszName)
    {
        // A widget that is missing or is no label gives a marker text with its name, not a crash:
        // dynamic_cast of a null pointer is null again, so both cases reach the last line.
        Widget* pWidget = pLayer->getChildUIWidgetByName(pszName);
        if (Label* pLabel = dynamic_cast<Label*>(pWidget)) return pLabel->getStringValue();
        if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget)) return pAtlas->getStringValue();
        return "<no label " + std::string(pszName) + ">";
    }
    bool shown(CCWidgetLayer* pLayer, const char* pszName)
    {
        // A widget with its own flag set is still out of sight when a parent is hidden, so the
        // walk goes up to the root and stops at the first hidden node.
        for (CCNode* pNode = pLayer->getChildUIWidgetByName(pszName); pNode; pNode = pNode->getParent())
            if (!pNode->isVisible()) return false;
        return true;
    }
    // Gives box numbers counted from 1, while getModelBox() counts from 0. A box counts as filled
    // once it has at least one node in it; the list itself can be null.
    std::vector<int> filledBoxes()
    {
        std::vector<int> boxes;
        for (int i = 0; i < OtherPlayerMainView::kModelBoxes; ++i)
            if (profile()->getModelBox(i)->getNodes() && profile()->getModelBox(i)->getNodes()->count() > 0)
                boxes.push_back(i + 1);
        return boxes;
    }
    void tapFigure(int nIndex)
    {
        GameUnitWithStar* pFigure = profile()->getFigures()[nIndex];
        // A node's position is in its parent's coordinates, so the parent does the conversion. The
        // tap goes 20 points above that spot. The index follows site order, counted from 0.
        const CCPoint centre = pFigure->getParent()->convertToWorldSpace(pFigure->getPosition());
        m_touches.tap(ccp(centre.x, centre.y + 20));
        m_harness.step(1);
    }
    // fRun is the sideways way in points, negative to the left. The three touch events follow
    // without a frame between them, and the frame after them lets the detail react.
    void swipe(float fRun)
    {
        const CCPoint start = testsupport::widgetWorldCentre(detail()->getChildUIWidgetByName("box_touch_check"));
        m_touches.began(0, start);
        m_touches.moved(0, ccp(start.x + fRun, start.y));
        m_touches.ended(0, ccp(start.x + fRun, start.y));
        m_harness.step(1);
    }

    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(ProfileScreensTest, TheProfileShowsTheRoleAndBothPetsWithThePlayersValues)
{
    fetchWhole();
    ASSERT_NE(profile(), nullptr);
    EXPECT_EQ(panel()->getWidgetLayer(), static_cast<CCWidgetLayer*>(profile()));
    EXPECT_STREQ(panel()->getModeuleName(), "ViewOtherTitle");
    EXPECT_EQ(filledBoxes(), (std::vector<int>{1, 2, 3}));
    // In site order: the Ember Fox on 21, the king on 22, the Stone Golem on 23.
    EXPECT_EQ(profile()->getFigureIds(), (std::vector<int>{10001, 10101, 10002}));
    EXPECT_EQ(text(profile(), "txtName"), "Dorn");
    EXPECT_EQ(text(profile(), "labelLevel"), "LV22");
    EXPECT_EQ(text(profile(), "label_vip"), "3");
    // The king's 600 and each pet's 400 as the formation records them.
    EXPECT_EQ(text(profile(), "fightValue"), "1400");
    EXPECT_TRUE(shown(profile(), "monthCard"));
    EXPECT_EQ(profile()->getHead()->getHeadId(), 101011);
    EXPECT_EQ(profile()->getHead()->getQuality(), 1);
    EXPECT_TRUE(shown(profile(), "box_add_friend")) << "Dorn is not in the friend list held";
    EXPECT_FALSE(shown(profile(), "box_friend_detail"));
}

TEST_F(ProfileScreensTest, AFormationWithOnlyTheRoleFillsTheFirstBoxAlone)
{
    // This formation has the role and no pets, so boxes 2 and 3 must stay empty although the
    // heroes reply still lists both pets.
    fetch(viewedPlayer(), testsupport::currentFormationReply(kShownPlayer));
    EXPECT_EQ(filledBoxes(), (std::vector<int>{1}));
}

TEST_F(ProfileScreensTest, TheExperienceBarFollowsTheLevelsValue)
{
    fetchWhole();
    // The percentage is the experience over the level's need, held at 100: 50 of 100 gives 50, and
    // 250 of 100 gives 100 while the label keeps the real 250. With a need of 0 there is nothing
    // to divide by, so no experience shows a full bar with the label hidden, and 5 points show an
    // empty bar with "5/0".
    const struct
    {
        int level;
        int exp;
        bool labelShown;
        int percent;
        const char* label;
    } cases[] = {
        {1, 50, true, 50, "50/100"},
        {1, 250, true, 100, "250/100"},
        // A level without a row: nothing to gain.
        {99, 0, false, 100, "0/0"},
        {99, 5, true, 0, "5/0"},
    };
    RoleDataEntry* pHero = viewer()->getOtherPlayerHero();
    for (const auto& c : cases) {
        for (const auto& value : {std::make_pair(RoleKey::kLevel, c.level), std::make_pair(RoleKey::kExp, c.exp)}) {
            // The old value is taken out before the new one is added, so the key does not depend
            // on what the fetch or the previous case left there.
            pHero->removeByKey(std::to_string(value.first).c_str());
            pHero->addKeyValue(std::to_string(value.first), std::to_string(value.second));
        }
        // The entry was changed behind the view's back, so the view has to be told to read it
        // again.
        profile()->updateOtherPlayerAttr();
        EXPECT_EQ(shown(profile(), "labelExp"), c.labelShown) << c.level << " " << c.exp;
        // The text is checked even when the label is hidden: "0/0" is still written into it.
        EXPECT_EQ(text(profile(), "labelExp"), c.label);
        EXPECT_EQ(dynamic_cast<LoadingBar*>(profile()->getChildUIWidgetByName("loadingbarExp"))->getPercent(), c.percent)
            << c.level << " " << c.exp;
    }
}

TEST_F(ProfileScreensTest, AFriendByItsWholeIdShowsTheFriendBox)
{
    // Wider than 32 bits: 5000000000 - 4294967296 = 705032704. A comparison of narrowed ids would
    // take the two players of this test for the same one.
    const long long kWide = 5000000000LL;
    ScriptedFriend wide = viewedPlayer(kWide);
    loadFriends({wide});
    fetch(wide, testsupport::viewedFormationReply(kWide, testsupport::scriptedViewedHeroes()));
    EXPECT_TRUE(shown(profile(), "box_friend_detail"));
    EXPECT_FALSE(shown(profile(), "box_add_friend"));
    // fetch() waits for an open panel, and the first profile left open would meet that condition
    // before the second one is shown.
    panel()->close();
    m_harness.step(10);

    // 5000000000 narrowed to 32 bits is 705032704: a player of that id is no friend.
    fetch(viewedPlayer(705032704LL), testsupport::viewedFormationReply(705032704LL, testsupport::scriptedViewedHeroes()));
    // The friend list still holds 5000000000, so the friend box here would mean that the id was
    // cut somewhere on the way.
    EXPECT_TRUE(shown(profile(), "box_add_friend"));
    EXPECT_FALSE(shown(profile(), "box_friend_detail"));
}

TEST_F(ProfileScreensTest, AQualityIdentityWithoutItsRecordShowsQualityZeroAndLogs)
{
    ScriptedFriend odd = viewedPlayer();
    // The reply carries an identity the configuration has no record for. The profile must still
    // open with all three figures, falling back to quality 0 for both the head and the colour of
    // the name.
    odd.qualityIdentity = 99;
    fetch(odd, testsupport::viewedFormationReply(kShownPlayer, testsupport::scriptedViewedHeroes()));
    ASSERT_EQ(profile()->getFigures().size(), 3u);
    EXPECT_EQ(profile()->getHead()->getQuality(), 0);
    // The king stands second in site order.
    const ccColor3B colour = profile()->getFigures()[1]->getNameLabel()->getColor();
    const ccColor3B expected = ColorUtils::getColor3BByType(0);
    EXPECT_TRUE(colour.r == expected.r && colour.g == expected.g && colour.b == expected.b);
    EXPECT_EQ(profile()->getFigures()[1]->getNameLabel()->getString(), std::string("Dorn"));
    EXPECT_TRUE(m_harness.captureLog().contains("QualityConfig has no quality identity 99"));
}

TEST_F(ProfileScreensTest, TwoTapsWithinTwoSecondsPlayOneVoiceAndTwoAttacks)
{
    fetchWhole();
    ASSERT_EQ(profile()->getFigures().size(), 3u);
    // The result is dropped on purpose of the counts below: they are to start with the taps, not
    // with sounds played while the panel opened.
    testsupport::takePlayedEffects("");
    // The king (site 22) and the Stone Golem (site 23).
    CCArmatureAnimation* pKing = profile()->getFigures()[1]->getBodyArmature()->getAnimation();
    CCArmatureAnimation* pGolem = profile()->getFigures()[2]->getBodyArmature()->getAnimation();
    tapFigure(1);
    EXPECT_EQ(pKing->getCurrentMovementID(), "attack");
    tapFigure(2);
    // The pause applies to the voice alone. The second figure plays its attack at once, though its
    // voice is held back, and the pause is shared by all figures, not kept for each of them.
    EXPECT_EQ(pGolem->getCurrentMovementID(), "attack");
    EXPECT_EQ(testsupport::takePlayedEffects("voice_king.mp3"), 1);
    EXPECT_EQ(testsupport::takePlayedEffects("voice_pet.mp3"), 0) << "the second tap came within two seconds";
    // Thirty frames are enough for both attacks to run out and the figures to go back to standing.
    m_harness.step(30);
    EXPECT_EQ(pKing->getCurrentMovementID(), "stand");
    EXPECT_EQ(pGolem->getCurrentMovementID(), "stand");

    Clock* pClock = Singleton<Clock>::instance();
    // The pause is measured on the server clock, so moving that clock on by its length saves
    // waiting for it.
    pClock->adjustServerTime(pClock->getServerUtcTimeNow() + OtherPlayerMainView::kVoiceSeconds);
    tapFigure(2);
    EXPECT_EQ(testsupport::takePlayedEffects("voice_pet.mp3"), 1);
}

TEST_F(ProfileScreensTest, TheProfileOpensOnTheDetailOnlyForAFriendAskedWithTheList)
{
    // Asking with the list is not enough by itself: the viewed player must also be in the friend
    // list held, as the second half of the test shows.
    fetchWhole(true);
    EXPECT_EQ(panel()->getWidgetLayer(), static_cast<CCWidgetLayer*>(profile())) << "Dorn is no friend";
    panel()->close();
    m_harness.step(10);

    loadFriends({viewedPlayer()});
    fetchWhole(true);
    EXPECT_EQ(panel()->getWidgetLayer(), static_cast<CCWidgetLayer*>(detail()));
    EXPECT_STREQ(panel()->getModeuleName(), "OtherDetailTitle");
    // The close button has two levels. On the detail it goes back to the profile and its title
    // while the panel stays open; on the profile it closes the panel, which also sets the viewed
    // id back to 0.
    panel()->onCloseButton(nullptr);
    m_harness.step(10);
    EXPECT_EQ(panel()->getWidgetLayer(), static_cast<CCWidgetLayer*>(profile()));
    EXPECT_STREQ(panel()->getModeuleName(), "ViewOtherTitle");
    EXPECT_TRUE(panel()->isOpened());
    panel()->onCloseButton(nullptr);
    m_harness.step(10);
    EXPECT_FALSE(panel()->isOpened());
    EXPECT_EQ(viewer()->getPlayerIdViewing(), 0);
}

TEST_F(ProfileScreensTest, TheDetailButtonShowsTheRoleThenSwipesPageThroughTheTabsUnits)
{
    fetchWhole();
    // The handler is called directly, so this checks what the button does and not whether a touch
    // reaches it.
    profile()->onUIButton(dynamic_cast<Button*>(profile()->getChildUIWidgetByName("btn_detail_other")));
    m_harness.step(5);
    ASSERT_EQ(panel()->getWidgetLayer(), static_cast<CCWidgetLayer*>(detail()));
    EXPECT_EQ(text(detail(), "lb_target_name"), "Dorn");
    EXPECT_EQ(detail()->getSheetIds(), (std::vector<long long>{kShownPlayer, 30001, 30002}));
    EXPECT_EQ(detail()->getSheetIndex(), 0);
    // The same sheet is kept while paging and refilled for the unit shown, so this pointer stays
    // good for all the swipes below.
    auto* pSheet = dynamic_cast<RoleAttributePanel*>(detail()->getAttributePanel());
    ASSERT_NE(pSheet, nullptr);
    // Quality identity 1 has risen once.
    EXPECT_EQ(text(pSheet, "Label_Name"), "Dorn+1");

    const struct
    {
        float run;
        int index;
        const char* name;
    } swipes[] = {{-49, 0, "Dorn+1"}, {-51, 1, "Ember Fox+1"}, {-51, 2, "Stone Golem+1"}, {-51, 0, "Dorn+1"}, {51, 2, "Stone Golem+1"}};
    // The index carries over from one row to the next. 49 points are too short to turn a page, 51
    // are enough. To the left goes 0, 1, 2 and round to 0; to the right from 0 goes round to 2,
    // the last of the three sheets.
    for (const auto& s : swipes) {
        swipe(s.run);
        EXPECT_EQ(detail()->getSheetIndex(), s.index) << s.run;
        EXPECT_EQ(text(pSheet, "Label_Name"), s.name) << s.run;
    }
}

TEST_F(ProfileScreensTest, AGenreNoPetHasLeavesTheRoleAloneAndSwipesDoNothing)
{
    fetchWhole();
    panel()->openOtherAttrPanel();
    m_harness.step(5);
    // Tab 4, assist: neither pet of the sample.
    detail()->getTabBar()->setSelectPage(4);
    m_harness.step(2);
    EXPECT_EQ(detail()->getSheetIds(), (std::vector<long long>{kShownPlayer}));
    // The count is in lines, not in heroes. One line still has kCellsPerLine cells, and those
    // without a hero are hidden, so the loop below finds a single visible one.
    EXPECT_EQ(detail()->getDataSource().numberOfCellsInTableView(detail()->getPetGrid()), 1u);
    int nShownCells = 0;
    for (int i = 0; i < FriendPetListDataSource::kCellsPerLine; ++i) {
        Cell* pCell = detail()->getDataSource().cellForIndex(detail()->getPetGrid(), i);
        if (pCell->isVisible()) ++nShownCells;
    }
    EXPECT_EQ(nShownCells, 1);
    // 60 points are enough to turn a page, as the swipes of the test before show. With a single
    // sheet there is no other to turn to.
    swipe(-60);
    EXPECT_EQ(detail()->getSheetIndex(), 0);

    // Tab 2, defence: the Ember Fox.
    detail()->getTabBar()->setSelectPage(2);
    m_harness.step(2);
    EXPECT_EQ(detail()->getSheetIds(), (std::vector<long long>{kShownPlayer, 30001}));
}

TEST_F(ProfileScreensTest, ATapOnAWornSlotOpensItsCardAndAnEmptySlotNothing)
{
    fetchWhole();
    panel()->openOtherAttrPanel();
    m_harness.step(5);
    auto* pSheet = dynamic_cast<RoleAttributePanel*>(detail()->getAttributePanel());
    ASSERT_NE(pSheet, nullptr);
    // Touches the middle of a slot, lets the finger slip sideways and returns the card if one is
    // open, else null. The middle is worked out from the anchor: a slot 80 wide with its anchor at
    // 0 is touched 40 to the right of it, one with its anchor at 0.5 on the anchor itself.
    auto tapSlot = [&](const char* pszSlot, float fSlip) {
        Widget* pSlot = pSheet->getChildUIWidgetByName(pszSlot);
        const CCPoint anchor = pSlot->getAnchorPoint();
        const CCPoint at = pSlot->convertToWorldSpace(
            CCPoint((0.5f - anchor.x) * pSlot->getSize().width, (0.5f - anchor.y) * pSlot->getSize().height));
        m_touches.began(0, at);
        m_touches.moved(0, ccp(at.x + fSlip, at.y));
        m_touches.ended(0, ccp(at.x + fSlip, at.y));
        m_harness.step(5);
        GoodsInfoBoard* pCard = Singleton<GoodsInfoBoard>::peekInstance();
        return pCard && pCard->isOpened() ? pCard : nullptr;
    };
    // The king wears the Iron Sword (slot 1); slot 2 is empty for him.
    EXPECT_EQ(tapSlot("equipIcon2", 0), nullptr);
    EXPECT_EQ(tapSlot("equipIcon1", 10), nullptr) << "a tap that moved 10 points opens nothing";
    // One point less than the tap before, which makes 9 the longest slip in whole points that
    // still counts as a tap.
    GoodsInfoBoard* pCard = tapSlot("equipIcon1", 9);
    ASSERT_NE(pCard, nullptr);
    EXPECT_EQ(pCard->getPage(), GoodsInfoBoard::kPageEquipCard);
    ASSERT_NE(pCard->getGoods(), nullptr);
    // The base id of the item the equipment reply gave to the player, so the card shows the king's
    // item and not the pet's 30002.
    EXPECT_EQ(pCard->getGoods()->getGoodsVo()->getBaseId(), 30001);
}

}  // namespace
