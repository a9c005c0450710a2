// The lottery window and its module list: the cards of the modules the server lists, their prices and free
// state, what closing does by how the window was opened, and what leaving resets.
#include "LotteryWorld.h"

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "Common/Units/ColorUtils.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameLuckDraw/View/LuckDrawDetailView.h"
#include "GameModule/GameLuckDraw/View/LuckDrawModuleView.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameModule/GameLuckDraw/View/LuckyDrawItem.h"
#include "UILabel.h"
#include "UIWidget.h"

// Opens the lottery window on module info written by the test and reads the cards and pages it
// shows. The info goes into the lottery manager first, then the window singleton is pushed and
// builds its cards from what is stored, so crystals, keys and the entered module have to be set
// before the push. Because one window instance serves the whole test, checking a changed state
// means closing it and pushing it again. The close type kept in the window decides where its close
// button leads.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// A singleton that was never created counts as closed, so a test can ask about the daily task
// board without having opened it.
template <class Board>
bool isOpen()
{
    Board* pBoard = Singleton<Board>::peekInstance();
    return pBoard && pBoard->isOpened();
}

bool sameColor(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class LuckyDrawWindowTest : public LotteryWorld
{
protected:
    LuckyDraw* openWindow(const std::vector<ModuleRow>& modules)
    {
        // Stored before the push, since the window draws its cards from this info when it opens.
        storeInfo(modules);
        LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
        push(pWindow);
        return pWindow;
    }
    // Collects the cards in the order of the module view's array. Fetch them again after each
    // push, because the window rebuilds them and older pointers may be stale.
    std::vector<LuckyDrawItem*> cards()
    {
        std::vector<LuckyDrawItem*> shown;
        CCArray* pCards = Singleton<LuckyDraw>::instance()->getModuleView()->getCards();
        for (unsigned int i = 0; i < pCards->count(); ++i) shown.push_back(static_cast<LuckyDrawItem*>(pCards->objectAtIndex(i)));
        return shown;
    }
    // Gives null when the card has no widget of that name, and most callers use the result
    // directly, so the name must match the layout.
    static Widget* part(LuckyDrawItem* pCard, const char* pszName) { return pCard->getChildUIWidgetByName(pszName); }
    static std::string text(LuckyDrawItem* pCard, const char* pszName)
    {
        // A missing widget and one that is not a label both end as null here and read as a
        // question mark, so the comparison fails with a message instead of crashing.
        Label* pLabel = dynamic_cast<Label*>(part(pCard, pszName));
        return pLabel ? pLabel->getStringValue() : "?";
    }
};

TEST_F(LuckyDrawWindowTest, TheCardsStandInARowCentredOnTheList)
{
    LuckyDraw* pWindow = openWindow({{1, {{1, 1, 1, 0}}}});
    EXPECT_EQ(pWindow->getWidgetLayer(), pWindow->getModuleView());
    ASSERT_EQ(cards().size(), 1u);
    // Cards stand 320 apart around x 328, so the first of n stands at 328 - 160 x (n - 1): 328 for
    // one card, and 328 - 320 = 8 for three.
    EXPECT_FLOAT_EQ(cards()[0]->getPositionX(), 328);
    closeAll();
    storeInfo(sampleModules());
    push(pWindow);
    ASSERT_EQ(cards().size(), 3u);
    EXPECT_FLOAT_EQ(cards()[0]->getPositionX(), 8);
    EXPECT_FLOAT_EQ(cards()[1]->getPositionX(), 328);
    EXPECT_FLOAT_EQ(cards()[2]->getPositionX(), 648);
    EXPECT_EQ(cards()[1]->getModuleId(), 2);
}

TEST_F(LuckyDrawWindowTest, AModuleWithoutItsRowIsLeftOutWithALogLine)
{
    // Module 42 has no table row to build a card from. It is skipped and the module before it
    // keeps its card.
    openWindow({{1, {{1, 1, 1, 0}}}, {42, {}}});
    ASSERT_EQ(cards().size(), 1u);
    EXPECT_TRUE(m_harness.captureLog().contains("has no module 42"));
}

TEST_F(LuckyDrawWindowTest, AFreeDrawLeftShowsFreeAndTheMarkWhateverTheCrystal)
{
    // With no crystals at all a price would be shown in red, so the green text proves that the
    // free draw is looked at first.
    setOwnAttribute(RoleKey::kCrystal, 0);
    openWindow(sampleModules());
    LuckyDrawItem* pHero = cards()[0];
    EXPECT_EQ(text(pHero, "price"), "Free");
    EXPECT_TRUE(sameColor(part(pHero, "price")->getColor(), gQualityGreen));
    EXPECT_TRUE(part(pHero, "Image_New")->isVisible());
    EXPECT_FALSE(part(pHero, "Panel_Time")->isVisible());
}

TEST_F(LuckyDrawWindowTest, WithoutAFreeDrawTheCardCountsDownAndShowsThePrice)
{
    // Half of the price of 20, so the price must be red; the push further down repeats the check
    // with exactly 20, which is enough.
    setOwnAttribute(RoleKey::kCrystal, 10);
    openWindow(sampleModules());
    LuckyDrawItem* pMonster = cards()[1];
    EXPECT_EQ(text(pMonster, "price"), "20");
    EXPECT_TRUE(sameColor(part(pMonster, "price")->getColor(), gRedColor));
    EXPECT_FALSE(part(pMonster, "Image_New")->isVisible());
    EXPECT_TRUE(part(pMonster, "Panel_Time")->isVisible());
    EXPECT_TRUE(part(pMonster, "tip_label")->isVisible());
    EXPECT_FALSE(part(cards()[0], "tip_label")->isVisible());
    EXPECT_FLOAT_EQ(pMonster->getCoolDown()->getTotalTime(), 3600);
    EXPECT_EQ(pMonster->getCoolDown()->getParent(), part(pMonster, "Label_time"));
    closeAll();
    setOwnAttribute(RoleKey::kCrystal, 20);
    // The window is opened again so that the card compares its price with the new number of
    // crystals.
    push(Singleton<LuckyDraw>::instance());
    EXPECT_TRUE(sameColor(part(cards()[1], "price")->getColor(), gGoldYellowLabelTitle));
}

TEST_F(LuckyDrawWindowTest, EnoughKeysOnTheEquipmentCardShowTheKeyPrice)
{
    // One key covers the key price of 1. With crystals at zero, the mark and the key picture can
    // come from the key alone.
    ownKeys(1);
    setOwnAttribute(RoleKey::kCrystal, 0);
    openWindow(sampleModules());
    LuckyDrawItem* pEquip = cards()[2];
    EXPECT_TRUE(part(pEquip, "Img_item")->isVisible());
    EXPECT_FALSE(part(pEquip, "Img_crystal")->isVisible());
    EXPECT_TRUE(part(pEquip, "Image_New")->isVisible());
    EXPECT_EQ(text(pEquip, "price"), "1");
}

// Runs one close per type. Going back to the list keeps the window and resets the type to
// kCloseWindow, so the next press closes it. The other types close the window and keep their
// value, and an unknown type such as 7 behaves like a plain close.
TEST_F(LuckyDrawWindowTest, ClosingFollowsHowTheWindowWasOpened)
{
    const struct
    {
        int m_nCloseType;
        bool m_bWindowStays;
        bool m_bDailyTasksOpen;
        int m_nCloseTypeAfter;
    } cases[] = {
        {LuckyDraw::kCloseWindow, false, false, LuckyDraw::kCloseWindow},
        {LuckyDraw::kCloseToList, true, false, LuckyDraw::kCloseWindow},
        {LuckyDraw::kCloseToDailyTasks, false, true, LuckyDraw::kCloseToDailyTasks},
        {7, false, false, 7},
    };
    storeInfo(sampleModules());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nCloseType);
        LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
        push(pWindow);
        pWindow->openLuckyDrawDetailView(1);
        // Set after the page is opened, because entering a page from a card sets the type to
        // kCloseToList, which would replace the value under test.
        pWindow->setClosetype(c.m_nCloseType);
        pWindow->onCloseButton(nullptr);
        m_harness.step(30);
        EXPECT_EQ(isOpen<LuckyDraw>(), c.m_bWindowStays);
        EXPECT_EQ(isOpen<DailyTaskBoard>(), c.m_bDailyTasksOpen);
        EXPECT_EQ(pWindow->getClosetype(), c.m_nCloseTypeAfter);
        if (c.m_bWindowStays) {
            EXPECT_EQ(pWindow->getWidgetLayer(), pWindow->getModuleView()) << "back on the list";
        }
        // Closes the daily task board too, which would otherwise still be open in the next round.
        closeAll();
    }
}

TEST_F(LuckyDrawWindowTest, ACardOpensItsPageAndTheCloseButtonComesBackToTheList)
{
    LuckyDraw* pWindow = openWindow(sampleModules());
    // The second card carries module 2, which the page must then show; the tap goes through the
    // real button, so its handler is covered as well.
    ASSERT_TRUE(tap(part(cards()[1], "btn_Enter")));
    m_harness.step(5);
    EXPECT_EQ(pWindow->getWidgetLayer(), pWindow->getDetailView());
    EXPECT_EQ(pWindow->getDetailView()->getModuleId(), 2);
    EXPECT_EQ(pWindow->getClosetype(), LuckyDraw::kCloseToList);
    pWindow->onCloseButton(nullptr);
    m_harness.step(5);
    EXPECT_EQ(pWindow->getWidgetLayer(), pWindow->getModuleView());
    EXPECT_TRUE(pWindow->isOpened());
}

TEST_F(LuckyDrawWindowTest, AWindowEnteredOnAModuleShowsItsPageAndLeavingForgetsIt)
{
    storeInfo(sampleModules());
    // Has to come before the push: the window reads it on opening and goes straight to the page of
    // module 3 instead of the list.
    lottery()->setEnterLotteryType(3);
    LuckyDraw* pWindow = Singleton<LuckyDraw>::instanceInit();
    push(pWindow);
    pWindow->setClosetype(LuckyDraw::kCloseToDailyTasks);
    EXPECT_EQ(pWindow->getWidgetLayer(), pWindow->getDetailView());
    EXPECT_EQ(pWindow->getDetailView()->getModuleId(), 3);
    pWindow->onCloseButton(nullptr);
    m_harness.step(30);
    // Back to 0, which stands for no module, so the next opening starts on the list.
    EXPECT_EQ(lottery()->getEnterLotteryType(), 0);
    EXPECT_TRUE(isOpen<DailyTaskBoard>());
}

}  // namespace
