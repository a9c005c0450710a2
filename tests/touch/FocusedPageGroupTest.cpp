/*
 * Checks that a page group shuts off the board behind it while a page is shown. The fixture puts a
 * UIBoard in a running scene and gives a FocusedPageGroup two pages under tags 1 and 2. The tests
 * then show, switch, tap and remove pages, and read the outcome from the board's enable count, the
 * group's touch check and a counter of close notices.
 */
#include "CoreUI/FocusedPageGroup.h"
#include "CoreUI/UIBoard.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

// A page whose node covers (100, 100)-(300, 200) of the running scene.
class NodePage final : public IPageCtrl
{
public:
    explicit NodePage(CCNode* pParent, float fX) : m_pNode(CCNode::create())
    {
        m_pNode->setPosition(CCPoint(fX, 100));
        m_pNode->setContentSize(CCSize(200, 100));
        pParent->addChild(m_pNode);
    }
    void setPageTouchEnable(bool bEnable) override { m_bTouch = bEnable; }
    void setPageVisible(bool bVisible) override { m_pNode->setVisible(bVisible); }
    CCNode* getPageNode() override { return m_pNode; }

    CCNode* m_pNode;
    bool m_bTouch = false;
};

class CloseCounter : public IPageGroup
{
public:
    void onPageGroupClose(PageGroup*) override { ++nCloses; }
    int nCloses = 0;
};

class FocusedPageGroupTest : public ::testing::Test
{
protected:
    FocusedPageGroupTest()
    {
        m_pScene = CCScene::create();
        m_pBoard = new UIBoard();
        m_pBoard->init();
        m_pScene->addChild(m_pBoard);
        // The scene keeps its own reference once the board is a child, so the one from new is
        // given back here; m_pBoard stays valid as long as the scene holds it.
        m_pBoard->release();
        m_harness.runScene(m_pScene);
        m_pGroup = new FocusedPageGroup();
        m_pGroup->setUIBoard(m_pBoard);
        m_pGroup->setDelegate(&m_closes);
        m_pItems = new NodePage(m_pScene, 100);
        m_pEquips = new NodePage(m_pScene, 100);
        m_pGroup->addPages(m_pItems, 1);
        m_pGroup->addPages(m_pEquips, 2);
    }
    ~FocusedPageGroupTest() override
    {
        delete m_pGroup;
        delete m_pItems;
        delete m_pEquips;
    }

    CloseCounter m_closes;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCScene* m_pScene;
    UIBoard* m_pBoard;
    FocusedPageGroup* m_pGroup;
    NodePage* m_pItems;
    NodePage* m_pEquips;
};

TEST_F(FocusedPageGroupTest, ShownPageDisablesTheBoardOnceAcrossSwitches)
{
    m_pGroup->showPage(1);
    EXPECT_EQ(m_pBoard->getEnableCount(), 0);
    EXPECT_TRUE(m_pGroup->getTouchCheck()->isSetup());
    m_pGroup->showPage(2);
    // A count of 0 rather than -1 shows the switch did not disable the board a second time.
    EXPECT_EQ(m_pBoard->getEnableCount(), 0);
    // User data is a bare pointer, so the page is cast to its base to compare the same address.
    EXPECT_EQ(m_pGroup->getTouchCheck()->getUserData(), static_cast<IPageCtrl*>(m_pEquips));
    EXPECT_FALSE(m_pItems->m_pNode->isVisible());

    m_pGroup->closePage();
    EXPECT_EQ(m_pBoard->getEnableCount(), 1);
    EXPECT_FALSE(m_pGroup->getTouchCheck()->isSetup());
    EXPECT_EQ(m_closes.nCloses, 1);
}

TEST_F(FocusedPageGroupTest, TapInsideKeepsThePageAndATouchEndingOutsideClosesIt)
{
    m_pGroup->showPage(1);
    // (300, 200) is the page's far corner, 100 + 200 by 100 + 100, so the edge counts as inside.
    m_touches.tap(CCPoint(300, 200));
    EXPECT_EQ(m_pGroup->getShownPage(), m_pItems);
    m_touches.drag(CCPoint(150, 150), CCPoint(500, 500), 2);
    EXPECT_EQ(m_pGroup->getShownPage(), nullptr);
    EXPECT_EQ(m_pBoard->getEnableCount(), 1);
    EXPECT_EQ(m_closes.nCloses, 1);
}

TEST_F(FocusedPageGroupTest, RemoveAllPagesReenablesTheBoard)
{
    m_pGroup->showPage(2);
    m_pGroup->removeAllPages();
    EXPECT_EQ(m_pBoard->getEnableCount(), 1);
    EXPECT_EQ(m_pGroup->getPageWithTag(2), nullptr);
    // With nothing shown, a second removal must leave the count at 1 instead of raising it to 2.
    m_pGroup->removeAllPages();
    EXPECT_EQ(m_pBoard->getEnableCount(), 1);
}

}  // namespace
