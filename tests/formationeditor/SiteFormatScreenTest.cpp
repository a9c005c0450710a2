// The editor on screen: its buttons, the tip that more units can join, the rolling power, the tutorial's
// posts and pointed cell, and touches that reach it through the route node.

#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuiderStep.h"
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/SharedViews/Formation/FormatPetListComp.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "SharedModule/RecordLookup.h"
#include "GameData/TableNames.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "cocos-ext.h"
#include "support/WidgetNamed.h"

// Runs the editor inside a scene and reaches it mostly as a player would, with taps and drags that
// pass through the route node. The fixture loads four heroes and a formation with one free place,
// and showEditor puts a fresh editor on stage 1060 with the tip switched on or off. Tests then
// read the requests, sounds, guide posts and widgets that result. Guide state and task live in a
// singleton and are read when the editor is shown, so tests set them before showEditor and make a
// new editor for each combination.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::toHex;
using testsupport::widgetNamed;

namespace {

// Holds one editor at a time. A test that needs another takes the first out of the scene, releases
// it and clears the pointer before it calls showEditor again.
class SiteFormatScreenTest : public EditorWorld
{
protected:
    // Heroes 41 and 42 are placed with the king, which leaves 43 and 44 off and one of the four
    // places at level 2 free.
    SiteFormatScreenTest()
    {
        for (int i = 0; i < 4; ++i) addPet(41 + i, 10001 + i, 2, 500);
        setOwnAttribute(RoleKey::kFightCapacity, 1000);
        loadFormation(2, kPlacedState);
    }
    ~SiteFormatScreenTest() override
    {
        // The pointer is null when a test has already given its editor back. Otherwise the scene's
        // reference goes first and the test's own second.
        if (m_pEditor) {
            m_pEditor->removeFromParent();
            m_pEditor->release();
        }
        m_harness.step(20);
    }

    // A fresh editor with the tip flag as asked, under the scene's route node, on the map stage 1060.
    void showEditor(bool bTipOn)
    {
        // The editor decides about the tip in init, so both stored values have to be written
        // before it is created.
        CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
        // No day of a month: the stored day never matches today.
        pDefaults->setIntegerForKey("FomatesTipsUpdate", bTipOn ? 99 : 0);
        // Saved as off in both cases. With bTipOn it is the change of day that switches the tip
        // on, and init is checked for that below.
        pDefaults->setBoolForKey("isOpenTipsBoard", false);
        if (!bTipOn) {
            // Today is taken from the server's clock and zone rather than the machine's, because
            // that is the day the editor compares with.
            struct tm* pToday = Singleton<Clock>::instance()->getServerZoneDateNow();
            pDefaults->setIntegerForKey("FomatesTipsUpdate", pToday->tm_mday);
        }
        m_pEditor = new SiteFormatComponent();
        // A failed ASSERT leaves only this function, so the calling test would carry on with a
        // half-prepared editor.
        ASSERT_TRUE(m_pEditor->init());
        ASSERT_EQ(m_pEditor->getOpenFormatTips(), bTipOn);
        // Under the boards, as in the board that hosts it.
        routeNode()->addChild(m_pEditor, -1);
        PositionVo* pStage = findGameRecord<PositionVo>(PositionConfig, 1060);
        ASSERT_NE(pStage, nullptr);
        Singleton<MapManager>::instance()->setSelectPositon(pStage);
        m_pEditor->setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
        // Long enough for the delayed guide posts to arrive as well, so that the clearing below
        // removes them and tests see only what they cause themselves.
        m_harness.step(20);
        m_hooks.names.clear();
        takeEffects("");
    }
    // Looks only at direct children of the running scene and gives null when none is a route node.
    // Callers use the result unchecked.
    static TouchRouteNode* routeNode()
    {
        CCObject* pChild = nullptr;
        CCARRAY_FOREACH(CCDirector::sharedDirector()->getRunningScene()->getChildren(), pChild)
        {
            if (TouchRouteNode* pRoute = dynamic_cast<TouchRouteNode*>(pChild)) return pRoute;
        }
        return nullptr;
    }
    Widget* widget(const char* pszName) { return m_pEditor->getChildUIWidgetByName(pszName); }
    // Sends a real touch to the middle of the widget instead of calling its handler, so the widget
    // has to be reachable on screen.
    void tapWidget(Widget* pWidget)
    {
        m_touches.tap(worldCentre(pWidget));
        m_harness.step(2);
    }
    // Searches the tip board's own widget tree, which starts at the root of the board's layer.
    Widget* boardWidget(const char* pszName)
    {
        return UIHelper::seekWidgetByName(m_pEditor->getFormatTipsBoard()->getWidgetLayer()->getRootUIWidget(),
                                          pszName);
    }
    CCPoint selfCell(int nSite)
    {
        return worldCentre(m_pEditor->getSelfArea()->getCellBySite(nSite)->getImgPositionBg());
    }
    // The cast is unchecked, so the widget has to be a LabelAtlas in the layout.
    std::string power() { return static_cast<LabelAtlas*>(widget("lb_power_total"))->getStringValue(); }
    std::vector<std::string> sent() const { return m_sink.sentRequests(); }

    SiteFormatComponent* m_pEditor = nullptr;
};

TEST_F(SiteFormatScreenTest, FightButtonOpensTheTipWhileRoomStaysAndItsButtonsGoBackOrFight)
{
    showEditor(true);
    // Room for one and two heroes off: the click opens the board and holds the challenge back
    // until one of its buttons is pressed.
    tapWidget(widget("btn_fight"));
    FormatCanUpTipsBoard* pTip = m_pEditor->getFormatTipsBoard();
    ASSERT_TRUE(shown(pTip));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(std::string(widgetNamed<Label>(pTip, "Label_formatnum")->getStringValue()), "1")
        << "one place left, two heroes off";
    EXPECT_EQ(takeEffects("click.mp3"), 1);

    m_harness.step(40);
    // Going back closes the tip without a request. The fight button then opens it again, so going
    // back does not switch it off.
    tapWidget(boardWidget("btn_back"));
    m_harness.step(20);
    EXPECT_FALSE(shown(pTip));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(takeEffects("cancel.mp3"), 2) << "the button's and every pop-up's closing sound";

    tapWidget(widget("btn_fight"));
    m_harness.step(40);
    ASSERT_TRUE(shown(pTip));
    // Continuing sends the challenge that the first click held back, with stage 1060 as its body.
    tapWidget(boardWidget("btn_close_continue"));
    m_harness.step(20);
    EXPECT_FALSE(shown(pTip));
    ASSERT_EQ(sent(), (std::vector<std::string>{"9.6"}));
    EXPECT_EQ(toHex(m_sink.last().body()), "A4 08");
}

TEST_F(SiteFormatScreenTest, FightButtonChallengesAtOnceWithTheTipOffOrNoRoom)
{
    // There is still room for one hero here. The switched-off tip alone lets the challenge go out
    // at once.
    showEditor(false);
    tapWidget(widget("btn_fight"));
    EXPECT_FALSE(shown(m_pEditor->getFormatTipsBoard()));
    EXPECT_EQ(sent(), (std::vector<std::string>{"9.6"}));
    EXPECT_EQ(m_hooks.names.back(), "SiteFormatComponent::onBtnFightClick-onChallenge");

    // Full at level 1: the tip stays away although it is on.
    m_pEditor->removeFromParent();
    m_pEditor->release();
    m_pEditor = nullptr;
    // At level 1 the king and two heroes fill all three places, so heroes 43 and 44 have nowhere
    // to go.
    loadFormation(1, kPlacedState);
    showEditor(true);
    tapWidget(widget("btn_fight"));
    EXPECT_FALSE(shown(m_pEditor->getFormatTipsBoard()));
    // The sink still holds the request of the first editor, so the second challenge makes two.
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(SiteFormatScreenTest, TickingThenUntickingTheBoxKeepsTheTipForThisEditorOnly)
{
    showEditor(true);
    tapWidget(widget("btn_fight"));
    m_harness.step(40);
    CheckBox* pBox = widgetNamed<CheckBox>(m_pEditor->getFormatTipsBoard(), "cb_no_tips");
    // Ticking switches the tip off in the editor and in the saved settings. The default of true in
    // the read shows that false was really stored.
    tapWidget(pBox);
    EXPECT_FALSE(m_pEditor->getOpenFormatTips());
    EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("isOpenTipsBoard", true));
    // Unticking brings back only the editor's own flag. The saved one stays false, so an editor
    // made later the same day would start with the tip off.
    tapWidget(pBox);
    EXPECT_TRUE(m_pEditor->getOpenFormatTips());
    EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey("isOpenTipsBoard", true));
    m_pEditor->getFormatTipsBoard()->close();
}

TEST_F(SiteFormatScreenTest, PageButtonsTurnTheHeroList)
{
    showEditor(false);
    // The pages count records: the four heroes over and over make three pages.
    std::vector<long long> petIds;
    for (int i = 0; i < 20; ++i) petIds.push_back(41 + i % 4);
    m_pEditor->getPetList()->setPetIdList(petIds);
    UIPageViewHold* pPages = m_pEditor->getPetList()->getPageView();
    ASSERT_EQ(m_pEditor->getPetList()->getPetPages().size(), 3u);
    // Page indexes start at 0, so the three taps go to 1, to 2 and back to 1.
    tapWidget(widget("btn_next_page"));
    EXPECT_EQ(pPages->getCurPageIndex(), 1);
    tapWidget(widget("btn_next_page"));
    EXPECT_EQ(pPages->getCurPageIndex(), 2);
    tapWidget(widget("btn_pre_page"));
    EXPECT_EQ(pPages->getCurPageIndex(), 1);
    // The editor's click and the list's turn each sound.
    EXPECT_EQ(takeEffects("click.mp3"), 6);
}

TEST_F(SiteFormatScreenTest, PowerShowsAtOnceAndRollsAfterAChangeOfThePlayers)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    showEditor(false);
    const int nPower = pFormations->calcTotalFightCapacity();
    EXPECT_EQ(power(), std::to_string(nPower));
    FightCapacityNodeHelper* pCounter = m_pEditor->getPowerCounter();
    EXPECT_FALSE(pCounter->isRolling());

    // The player's own power goes from 1000 to 1500 and the heroes stay as they are, so the total
    // has to rise by exactly 500.
    setOwnAttribute(RoleKey::kFightCapacity, 1500);
    // The formation's notification starts the roll. The counter knows its target at once, while
    // the label reaches it only when the roll ends.
    m_pEditor->onUpdateFormationMainView();
    EXPECT_TRUE(pCounter->isRolling());
    EXPECT_EQ(pCounter->getTargetValue(), nPower + 500);
    // Enough time for the roll to finish, after which the label has to show the target itself and
    // not a value on the way.
    m_harness.advance(2.5);
    EXPECT_FALSE(pCounter->isRolling());
    EXPECT_EQ(power(), std::to_string(nPower + 500));

    // A refresh of the editor's own writes the value at once.
    setOwnAttribute(RoleKey::kFightCapacity, 1000);
    m_pEditor->updateSiteFormatComp();
    EXPECT_FALSE(pCounter->isRolling());
    EXPECT_EQ(power(), std::to_string(nPower));
}

TEST_F(SiteFormatScreenTest, EnteringPostsTheGuideHooksAndTheDelayedOnes)
{
    showEditor(false);
    // Taken out and put back so that a second entry can be watched from a cleared list. The test's
    // reference keeps the editor alive in between.
    m_pEditor->removeFromParent();
    m_hooks.names.clear();
    routeNode()->addChild(m_pEditor, -1);
    // The order is part of the check. These four posts are made during addChild itself, before a
    // single step has run.
    EXPECT_EQ(m_hooks.names, (std::vector<std::string>{"SiteFormatComponent::onEnter-ChallengeUIButton",
                                                       "SiteFormatComponent::onEnter-Image_Guide",
                                                       "SiteFormatComponent::onEnter-Image_Guide_2",
                                                       "SiteFormatComponent::onEnter-ImageGuider_pos"}));
    EXPECT_EQ(m_hooks.objects[0], widget("btn_fight")->getVirtualRenderer());
    EXPECT_EQ(m_hooks.objects[1], widget("Image_guide_max")->getVirtualRenderer());
    // The markers are posted to the guide although they stay invisible: they give it a position
    // and are not meant to be seen.
    EXPECT_FALSE(widget("Image_guide_max")->isVisible());
    EXPECT_FALSE(widget("ImageGuider_pos")->isVisible());

    m_hooks.names.clear();
    // Ten steps make 0.25 s, so a step lasts 25 ms. The delayed posts have to come after that and
    // within 14 steps, which is 0.35 s.
    m_harness.step(10);
    EXPECT_TRUE(m_hooks.names.empty()) << "0.25 s in";
    m_harness.step(4);
    EXPECT_EQ(m_hooks.names, (std::vector<std::string>{"SiteFormatComponent::delayTimeGudie-ArenaChallenge",
                                                       "SiteFormatComponent::delayTimeGudie-MstChallenge"}));
}

TEST_F(SiteFormatScreenTest, GuidePointsAtTheCellOfTheKingsJobAndTask)
{
    struct Case
    {
        int king;
        int task;
        // Name of the place the guide should point at, or null when the task marks none.
        const char* cell;
    };
    // Kings 10101 and 10103 have the jobs 1 and 3.
    const Case cases[] = {
        {10101, 6004, "img_pos_32"}, {10101, 6011, "img_pos_22"}, {10103, 6004, "img_pos_12"},
        {10103, 6011, "img_pos_32"}, {10101, 6015, "img_pos_33"}, {10103, 6015, "img_pos_33"},
        {10101, 6012, nullptr},
    };
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.king) + " " + std::to_string(c.task));
        // The king and the task have to be in place before the editor is shown, since it picks the
        // cell at that point.
        setOwnAttribute(RoleKey::kKingId, c.king);
        pGuider->setGuiderCurrentTaskId(c.task);
        showEditor(false);
        EXPECT_EQ(pGuider->getSpecialObject(), c.cell ? widget(c.cell) : nullptr);
        // The guide holds a pointer to a widget of this editor, so it has to be cleared on
        // leaving, before the release below can destroy the widget.
        m_pEditor->removeFromParent();
        EXPECT_EQ(pGuider->getSpecialObject(), nullptr) << "taken back when the editor leaves";
        m_pEditor->release();
        m_pEditor = nullptr;
    }
}

TEST_F(SiteFormatScreenTest, RunningGuideMarksItsPlaceUntilAPlacementEndsItsStep)
{
    // Gathers the sites of all marked cells, so a comparison with {33} also proves that no other
    // cell is marked.
    auto marked = [this]() {
        std::vector<int> sites;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(m_pEditor->getSelfArea()->getCells(), pObject)
        {
            FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
            if (pCell->isGuideMarked()) sites.push_back(pCell->getSite());
        }
        return sites;
    };
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    setOwnAttribute(RoleKey::kKingId, 10101);
    // For this task the guide's object is set even without a running guide, but the visible mark
    // on the cell also needs the guide to run.
    pGuider->setGuiderCurrentTaskId(6015);
    showEditor(false);
    EXPECT_TRUE(marked().empty()) << "no guide runs";
    m_pEditor->removeFromParent();
    m_pEditor->release();
    m_pEditor = nullptr;

    // Switched on before the new editor is shown, because the mark is set while it comes up.
    pGuider->setGuideState(true);
    showEditor(false);
    EXPECT_EQ(marked(), std::vector<int>{33});
    // A placement alone does not remove the mark. It goes only if the guide no longer holds the
    // place when the update arrives.
    m_pEditor->onUpdatePositionView();
    EXPECT_EQ(marked(), std::vector<int>{33}) << "a placement while the step still holds the place";
    // The step that asked for the place ends on the placement and lets go of it.
    pGuider->setSpecialObject(nullptr);
    m_pEditor->onUpdatePositionView();
    EXPECT_TRUE(marked().empty());
    // The guide is a singleton, so its running state would otherwise outlast this test's editor.
    pGuider->setGuideState(false);
}

TEST_F(SiteFormatScreenTest, TouchesReachTheEditorThroughTheRouteNodeWhileItTakesThem)
{
    showEditor(false);
    // The switch is passed on to the hero list's pages as well, so they stop and start together
    // with the grids.
    m_pEditor->setTouchEnable(false);
    EXPECT_FALSE(m_pEditor->getPetList()->getPageView()->isTouchEnabled());
    m_touches.drag(selfCell(11), kOffBoxes, 4);
    EXPECT_TRUE(sent().empty());
    // No target means that the touch did not even begin, rather than that its end was ignored.
    EXPECT_EQ(m_pEditor->getTargetId(), 0);

    m_pEditor->setTouchEnable(true);
    EXPECT_TRUE(m_pEditor->getPetList()->getPageView()->isTouchEnabled());
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // The editor takes touches again here, so only the running guide at task 6014 can stop the
    // same drag.
    pGuider->setGuideState(true);
    pGuider->setGuiderCurrentTaskId(6014);
    m_touches.drag(selfCell(11), kOffBoxes, 4);
    EXPECT_TRUE(sent().empty()) << "an early guide task lets no touch through";

    // Hero 41 dragged off its cell and let go between the grids leaves the formation.
    pGuider->setGuideState(false);
    // The drag that was refused twice now goes through, which shows that the two conditions held
    // it back and not the path of the touch.
    m_touches.drag(selfCell(11), kOffBoxes, 4);
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.3"}));
    EXPECT_EQ(toHex(m_sink.last().body()), "0B 01");
}

TEST_F(SiteFormatScreenTest, SkillTipBoardMadeAheadIsTheOneTheHoldOpens)
{
    showEditor(false);
    // Showing the editor does not make the board. It comes from initSkillTipBoard or else from the
    // first hold.
    EXPECT_EQ(m_pEditor->getSkillTipBoard(), nullptr);
    m_pEditor->initSkillTipBoard();
    SkillShortTipBoard* pBoard = m_pEditor->getSkillTipBoard();
    ASSERT_NE(pBoard, nullptr);
    m_pEditor->onHoldPageGrid(nullptr, m_pEditor->getPetList()->getPetHeadVoList().front());
    // The same pointer shows that the hold reuses the board made ahead instead of making a second
    // one.
    EXPECT_EQ(m_pEditor->getSkillTipBoard(), pBoard);
    m_harness.step(20);
    EXPECT_TRUE(shown(pBoard));
    pBoard->close();
}

TEST_F(SiteFormatScreenTest, ShippedLayoutsGiveEveryWidget)
{
    // Made without showEditor: init alone loads the layouts, and the log is read before anything
    // else can add to it.
    m_pEditor = new SiteFormatComponent();
    ASSERT_TRUE(m_pEditor->init());
    // A widget that cannot be found leaves one of these phrases in the log, so their absence
    // covers names that no test looks up.
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    EXPECT_FALSE(m_harness.captureLog().contains("is NULL")) << m_harness.captureLog().joined();
    FormatCanUpTipsBoard* pTip = m_pEditor->getFormatTipsBoard();
    // The tip board points back to its editor, and init has to have set that link.
    EXPECT_EQ(pTip->getSiteFormat(), m_pEditor);
    EXPECT_NE(widgetNamed<CheckBox>(pTip, "cb_no_tips"), nullptr);
}

// The editor's guide markers stand over the places: the control under a marker is the place the guide marks
// for the king's job and the progress, none when it marks none, so a step whose marker leads nowhere lets go.
TEST_F(SiteFormatScreenTest, GuideMarkersStandForThePlaceTheGuideMarks)
{
    const struct
    {
        int king;
        int progress;
        const char* marker;
        // Hides place 32 after the editor is shown, to test a marker that is over the right place
        // but cannot be pressed.
        bool hidePlace;
        // The reason the guide gives for a marker that cannot be pressed. An empty text means that
        // it can be.
        const char* why;
    } cases[] = {
        {10101, 6004, "Image_guide_max", false, ""},
        {10103, 6004, "Image_guide_max", false, ""},
        {10103, 6011, "Image_Guide_2", false, ""},
        {10101, 6015, "ImageGuider_pos", false, ""},
        {10101, 6006, "Image_guide_max", false, "over no control"},
        {10101, 6004, "Image_guide_max", true, "over widget \"img_pos_32\", which is hidden"},
    };
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    pGuider->setGuideState(true);
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.marker) + " at " + std::to_string(row.progress));
        setOwnAttribute(RoleKey::kKingId, row.king);
        pGuider->setGuiderCurrentTaskId(row.progress);
        showEditor(false);
        // This marker is put over its place by the placement update, so the row needs that call
        // before its marker is judged.
        if (std::string(row.marker) == "Image_Guide_2") m_pEditor->onUpdatePositionView();
        Widget* pMarker = widgetNamed<Widget>(m_pEditor, row.marker);
        ASSERT_NE(pMarker, nullptr);
        if (row.hidePlace) widgetNamed<Widget>(m_pEditor, "img_pos_32")->setVisible(false);
        // The check gets the marker's renderer, the same kind of object that the editor posts to
        // the guide, and finds the control beneath it. Task 6006 marks no place, so nothing is
        // found there.
        EXPECT_EQ(GuiderStep::unpressable(pMarker->getVirtualRenderer()), row.why);
        m_pEditor->removeFromParent();
        m_pEditor->release();
        m_pEditor = nullptr;
    }
    // Ends the guide for whatever uses the singleton next.
    pGuider->setGuideState(false);
}

}  // namespace
