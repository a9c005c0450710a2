// The new-system board: which systems open at a level, the icon row, and the flight home under the
// interaction lock that ends with the board closed and its listeners told once.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "MainSceneFixture.h"
#include "cocos-ext.h"

// Feeds lists of system ids to one shared board and watches what its icon row and its listeners
// make of them. One test checks the ids that open at a level; the others write their ids
// themselves, show() sets them before the push and steps through the entry, and pressEnter()
// starts the way out. Results are read after further frames, since the closing takes time. The
// listener's counter tells how often a run ended and keeps growing until a test resets it.
USING_NS_CC;

namespace {

struct Listener : INewSystemUIAction
{
    void newSystemUIActionOver() override { ++m_nCalls; }
    int m_nCalls = 0;
};

class NewSystemUITest : public MainSceneTest
{
protected:
    NewSystemUITest()
    {
        m_board = Singleton<NewSystemUI>::instance();
        m_board->getNotifyContainer().addNotifyInterface(&m_listener);
    }
    void TearDown() override
    {
        // The container holds the address of a member of this test, so it must be taken out before
        // the test object goes; the board is a singleton and could call it later.
        m_board->getNotifyContainer().removeNotifyInterface(&m_listener);
        MainSceneTest::TearDown();
    }

    std::vector<int> systemsAt(int nLevel)
    {
        setRole(nLevel);
        // The 99 is old content that newSystems must drop: level 11 expects an empty vector, and
        // plain appending would return {99}.
        std::vector<int> systems{99};
        LevelUpBoards::newSystems(systems);
        return systems;
    }
    // Shows the board with the systems and plays its entry to the end.
    void show(const std::vector<int>& systems)
    {
        m_board->setContent(systems);
        pushNow(m_board);
        m_harness.step(20);
    }
    // The icon shows the picture of that image number.
    static bool showsIcon(CCObject* pIcon, int nImage)
    {
        CCTexture2D* pTexture = CCTextureCache::sharedTextureCache()->addImage(
            ("android/ui/Common/sysIcon/" + std::to_string(nImage) + ".png").c_str());
        // The cache returns one texture per path, so comparing pointers is enough. A picture that
        // can't be loaded counts as no match, even for a sprite without a texture.
        return pTexture && static_cast<CCSprite*>(pIcon)->getTexture() == pTexture;
    }
    void pressEnter()
    {
        m_board->onClickCallback(nullptr);
    }

    NewSystemUI* m_board = nullptr;
    Listener m_listener;
};

TEST_F(NewSystemUITest, SystemsOpenAtExactlyTheirMinimumLevelWhenTheyHaveAnOrder)
{
    // Shipped rows: arena "10_999" order 1, equipment tower and forge "15_999" orders 2 and 5, friends
    // "8_999" order 0, the jade exchange "20_999" order 0, a row "16_999" of image 107.
    EXPECT_EQ(systemsAt(10), std::vector<int>{1});
    EXPECT_EQ(systemsAt(11), std::vector<int>{}) << "no row starts at 11; the old content is gone";
    EXPECT_EQ(systemsAt(8), std::vector<int>{}) << "order 0 is never announced";
    EXPECT_EQ(systemsAt(15), (std::vector<int>{2, 23}));
    EXPECT_EQ(systemsAt(20), std::vector<int>{});
    EXPECT_EQ(systemsAt(16), std::vector<int>{50});
}

TEST_F(NewSystemUITest, TheRowShowsAnIconPerSystemUntilOneWithoutAnImage)
{
    show({1, 50, 51, 2});
    ASSERT_TRUE(m_board->isLoaded());
    CCArray* pIcons = m_board->getIconRow()->getChildren();
    ASSERT_EQ(pIcons->count(), 2u) << "system 51 has image -1: it and those after it get none";
    EXPECT_TRUE(showsIcon(pIcons->objectAtIndex(0), 1));
    EXPECT_TRUE(showsIcon(pIcons->objectAtIndex(1), 105)) << "image 107 borrows 105";
    EXPECT_EQ(static_cast<CCNode*>(pIcons->objectAtIndex(0))->getTag(), 1) << "tagged with the position order";
    EXPECT_EQ(static_cast<CCNode*>(pIcons->objectAtIndex(1))->getTag(), 105);
    EXPECT_TRUE(m_board->getIconRow()->getAnchorPoint().equals(ccp(0.5f, 0.4f)));
}

TEST_F(NewSystemUITest, ThreeIconsFlyWithTouchesOffAndTheListenersAreToldOnce)
{
    setRole(20);
    show({1, 2, 3});
    ASSERT_EQ(m_board->getIconRow()->getChildrenCount(), 3u);
    ASSERT_TRUE(touchesOn());
    pressEnter();
    bool bOffWhileFlying = true;
    int nFrames = 0;
    while (shown(m_board) && nFrames < 200) {
        m_harness.step();
        ++nFrames;
        // The frame that closes the board may also turn touches back on, so only frames with the
        // board still shown count.
        if (shown(m_board) && touchesOn()) bOffWhileFlying = false;
    }
    EXPECT_FALSE(shown(m_board));
    EXPECT_TRUE(bOffWhileFlying);
    EXPECT_GE(nFrames, 55) << "about two seconds of flight";
    EXPECT_EQ(m_listener.m_nCalls, 1);
    // Three icons were in flight; sixty more frames give a late arrival the chance to raise the
    // count to 2.
    m_harness.step(60);
    EXPECT_EQ(m_listener.m_nCalls, 1) << "the other icons' arrivals went with them";
    EXPECT_TRUE(touchesOn());
    EXPECT_EQ(lockCount(), 0);
}

TEST_F(NewSystemUITest, NothingToFlyClosesTheBoardAndTellsTheListenersAtOnce)
{
    // Two ways to an empty row: no systems, or 51 in front, which ends the row before system 1
    // gets its icon.
    for (const std::vector<int>& systems : {std::vector<int>{}, std::vector<int>{51, 1}}) {
        m_listener.m_nCalls = 0;
        show(systems);
        ASSERT_EQ(m_board->getIconRow()->getChildrenCount(), 0u);
        pressEnter();
        m_harness.step(10);
        EXPECT_FALSE(shown(m_board));
        EXPECT_EQ(m_listener.m_nCalls, 1);
        EXPECT_TRUE(touchesOn());
    }
}

TEST_F(NewSystemUITest, ASystemWithoutItsRowEndsTheListLikeOneWithoutAnImage)
{
    // Emptied first, so a 777 found below was logged while this list was shown.
    m_harness.captureLog().clear();
    show({1, 777, 2});
    EXPECT_EQ(m_board->getIconRow()->getChildrenCount(), 1u);
    EXPECT_TRUE(m_harness.captureLog().contains("777")) << m_harness.captureLog().joined();
}

}  // namespace
