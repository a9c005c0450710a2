/*
 * Drives link nodes with simulated touches, or with points handed straight to a linker, and checks
 * which nodes come back through the linker's delegate. The first fixture runs a scene holding one
 * touch route node and points a linker's delegate at a recorder; a link added there is both a
 * child of the route and registered with that linker. The second fixture adds a symbol view whose
 * own linker reports to the same recorder, and fills it with chat lines. Results are read from the
 * recorded pointers, the highlight layer and the linker's node count.
 */
#include "GameUI/RichText/CCLinkNode.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolLinkLabel.h"
#include "GameUI/RichText/CCSymbolView.h"
#include "testing/HarnessTest.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Holds the reported nodes in call order without retaining them, so a link reported twice appears
// twice, and a pointer is good only while its node lives.
struct HitRecorder : public ILinkerEvent
{
    void onLinkNodeHitd(CCLinkNode* pNode) override { hits.push_back(pNode); }
    std::vector<CCLinkNode*> hits;
};

// The result holds only for the current layout: the centre is taken in the node's own space, (15,
// 12) for a 30 x 24 link, and then converted through its parents. Anything that moves a parent
// makes a stored centre stale.
CCPoint worldCentre(CCNode* pNode)
{
    const CCSize& size = pNode->getContentSize();
    return pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
}

class LinkNodeTest : public cocos2d::testing::HarnessTest
{
protected:
    LinkNodeTest()
    {
        CCScene* pScene = CCScene::create();
        m_pRoute = TouchRouteNode::create();
        pScene->addChild(m_pRoute);
        m_harness.runScene(pScene);
        m_pLinker = CCLinker::create();
        // The fixture's own reference keeps the linker from going with the autorelease pool; the
        // destructor gives it back.
        m_pLinker->retain();
        m_pLinker->setDelegate(&m_recorder);
    }
    ~LinkNodeTest() override { m_pLinker->release(); }

    // The node is registered with m_pLinker by create, before it has a parent. At size 20 a
    // character is ten points wide, so "gem" makes a link of 30.
    CCLinkNode* addLink(const char* pszText, const CCPoint& position)
    {
        CCLinkNode* pLink = CCLinkNode::create(m_pLinker, CCLabelTTF::create(pszText, "", 20));
        pLink->setPosition(position);
        m_pRoute->addChild(pLink);
        return pLink;
    }

    TouchRouteNode* m_pRoute;
    CCLinker* m_pLinker;
    HitRecorder m_recorder;
    cocos2d::testing::TouchDriver m_touches;
};

// Comparing the whole list after the release also shows that one press and release give a single
// report, not one for each phase.
TEST_F(LinkNodeTest, TapOnALinkReportsItAndHighlightsWhilePressed)
{
    CCLinkNode* pLink = addLink("gem", ccp(100, 100));  // 30 x 24
    EXPECT_EQ(pLink->getContentSize().width, 30);
    m_touches.began(0, ccp(110, 110));
    EXPECT_TRUE(pLink->getColorLayer()->isVisible());
    m_touches.ended(0, ccp(110, 110));
    EXPECT_FALSE(pLink->getColorLayer()->isVisible());
    EXPECT_EQ(m_recorder.hits, (std::vector<CCLinkNode*>{pLink}));
}

// Two ways to miss: a tap that starts off the link, and a press on it that is released at (300,
// 300). The second must still clear the highlight, although the release is nowhere near the link.
TEST_F(LinkNodeTest, TouchOutsideOrLeavingTheLinkReportsNothing)
{
    CCLinkNode* pLink = addLink("gem", ccp(100, 100));
    m_touches.tap(ccp(200, 200));
    EXPECT_FALSE(pLink->getColorLayer()->isVisible());
    m_touches.began(0, ccp(110, 110));
    EXPECT_TRUE(pLink->getColorLayer()->isVisible());
    m_touches.ended(0, ccp(300, 300));
    EXPECT_FALSE(pLink->getColorLayer()->isVisible()) << "un-highlighted";
    EXPECT_TRUE(m_recorder.hits.empty());
}

// The cancel comes at the very point of the press, so the missing report is due to the kind of
// event and not to its position.
TEST_F(LinkNodeTest, APressTakenAwayDimsTheLinkAndReportsNothing)
{
    CCLinkNode* pLink = addLink("gem", ccp(100, 100));
    m_touches.began(0, ccp(110, 110));
    EXPECT_TRUE(pLink->getColorLayer()->isVisible());
    m_touches.cancelled(0, ccp(110, 110));
    EXPECT_FALSE(pLink->getColorLayer()->isVisible());
    EXPECT_TRUE(m_recorder.hits.empty());
}

// The labels are 50 and 60 points wide and start ten apart, so the tap at x = 120 meets both. The
// list must hold both, the earlier created first; the third link is far off and shows that not
// every registered node is reported.
TEST_F(LinkNodeTest, OverlappingLinksAreReportedInRegistrationOrder)
{
    CCLinkNode* pFirst = addLink("first", ccp(100, 100));
    CCLinkNode* pSecond = addLink("second", ccp(110, 100));
    addLink("elsewhere", ccp(400, 100));
    m_touches.tap(ccp(120, 110));
    EXPECT_EQ(m_recorder.hits, (std::vector<CCLinkNode*>{pFirst, pSecond}));
}

TEST_F(LinkNodeTest, LinksOffScreenOrWithoutDelegateAreNotReported)
{
    CCLinkNode* pLink = addLink("gem", ccp(100, 100));
    // Registered, never on screen.
    CCLinkNode* pDetached = CCLinkNode::create(m_pLinker, CCLabelTTF::create("gem", "", 20));
    pDetached->setPosition(ccp(100, 100));
    // Asking the linker directly bypasses touch routing. Both nodes have the same text and
    // position, so only being in the scene tells them apart.
    m_pLinker->checkLinkNode(ccp(110, 110));
    EXPECT_EQ(m_recorder.hits, (std::vector<CCLinkNode*>{pLink}));

    m_recorder.hits.clear();
    pLink->setVisible(false);
    m_pLinker->checkLinkNode(ccp(110, 110));
    EXPECT_TRUE(m_recorder.hits.empty()) << "hidden";

    pLink->setVisible(true);
    // Unlike the two checks above, this one goes through the touch route, so the whole press and
    // release must cope with a linker that has no delegate.
    m_pLinker->setDelegate(NULL);
    m_touches.tap(ccp(110, 110));
    EXPECT_TRUE(m_recorder.hits.empty()) << "no delegate";
}

TEST_F(LinkNodeTest, MovingToAnotherLinkerAndOutlivingIt)
{
    CCLinkNode* pLink = addLink("gem", ccp(100, 100));
    CCLinker* pOther = new CCLinker();
    // Changing the linker has to unregister the node from the old one as well: the counts go from
    // 1 and 0 to 0 and 1.
    pLink->setLinker(pOther);
    EXPECT_EQ(m_pLinker->getLinkNodes()->count(), 0u);
    EXPECT_EQ(pOther->getLinkNodes()->count(), 1u);
    // The reference from new is the only one, as the link does not keep its linker alive, so this
    // destroys pOther and the link must drop its pointer.
    pOther->release();
    EXPECT_EQ(pLink->getLinker(), nullptr) << "a node outliving its linker forgets it";
    // No expectation follows, because the tap only has to get through a link without a linker.
    m_touches.tap(ccp(110, 110));
}

// Both linkers report to m_recorder, but these tests register links only with the view's linker,
// so each hit comes from there.
class SymbolViewTest : public LinkNodeTest
{
protected:
    SymbolViewTest()
    {
        m_pView = CCSymbolView::create(CCSize(400, 300));
        m_pView->getLinker()->setDelegate(&m_recorder);
        m_pRoute->addChild(m_pView);
    }

    // A chat line laid out the way the chat screen does, its name linked through the view's linker.
    CCLinkNode* addRecord(int nIndex)
    {
        CCSymbolEditor editor;
        CCSymbolLinkLabel* pName = new CCSymbolLinkLabel();
        pName->addUTF8String(("p" + std::to_string(nIndex)).c_str());
        pName->setFontSize(20);
        pName->setLinker(m_pView->getLinker());
        editor.pushSymbol(pName);
        editor.addUTF8String(" hello");
        CCNode* pLine = editor.getSymbolNode(static_cast<int>(m_pView->getContentSize().width) - 10);
        // The finished line no longer needs the symbols it was made from, so the editor can be
        // emptied before the line enters the view.
        editor.clear();
        m_pView->addChatRecoderNode(pLine);
        // This is the new link only because a line holds exactly one and registration appends at
        // the end.
        return static_cast<CCLinkNode*>(m_pView->getLinker()->getLinkNodes()->lastObject());
    }

    CCSymbolView* m_pView;
};

// Trimming goes below the limit rather than down to it: 61 records become 50, so the oldest 11,
// indexes 0 to 10, leave together.
TEST_F(SymbolViewTest, SixtyRecordsStayAndTheSixtyFirstLeavesFifty)
{
    std::vector<CCLinkNode*> links;
    for (int i = 0; i < 60; ++i) {
        links.push_back(addRecord(i));
        // The extra reference keeps the pointers of trimmed links usable for the checks below; the
        // last loop of the test releases it.
        links.back()->retain();
    }
    EXPECT_EQ(m_pView->getRecordNode()->getChildrenCount(), 60u);
    // Must be measured before the next record is added, while the links about to be trimmed are
    // still in place.
    std::vector<CCPoint> oldCentres;
    for (CCLinkNode* pLink : links) oldCentres.push_back(worldCentre(pLink));

    links.push_back(addRecord(60));
    links.back()->retain();
    EXPECT_EQ(m_pView->getRecordNode()->getChildrenCount(), 50u);
    EXPECT_EQ(m_pView->getLinker()->getLinkNodes()->count(), 50u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(links[i]->getLinker(), nullptr) << i;
        EXPECT_FALSE(links[i]->isRunning()) << i;
    }
    // Wherever the trimmed links stood, a tap never reports them.
    for (int i = 0; i < 11; ++i) m_pView->getLinker()->checkLinkNode(oldCentres[i]);
    // Kept lines may now stand at the old centres, so hits are allowed here; what matters is that
    // none of them is among the first 11 links.
    for (CCLinkNode* pHit : m_recorder.hits)
        EXPECT_TRUE(std::find(links.begin(), links.begin() + 11, pHit) == links.begin() + 11);
    // A kept link is still hit.
    m_recorder.hits.clear();
    // The centre is taken after trimming, since the layout may have shifted.
    m_pView->getLinker()->checkLinkNode(worldCentre(links[60]));
    EXPECT_EQ(m_recorder.hits, (std::vector<CCLinkNode*>{links[60]}));
    for (CCLinkNode* pLink : links) pLink->release();
}

// setEnable(true) brings back the touch that setPageTouchEnable(false) took away, so both act on
// the same route flag. The view is its own page node.
TEST_F(SymbolViewTest, PageControlsSwitchTouchAndVisibility)
{
    m_pView->setPageTouchEnable(false);
    EXPECT_FALSE(m_pView->isTouchRouteEnabled());
    m_pView->setEnable(true);
    EXPECT_TRUE(m_pView->isTouchRouteEnabled());
    m_pView->setPageVisible(false);
    EXPECT_FALSE(m_pView->isVisible());
    EXPECT_EQ(m_pView->getPageNode(), m_pView);
    m_pView->setScrollViewSize(CCSize(200, 100));
    EXPECT_EQ(m_pView->getContentSize().width, 200);
}

}  // namespace
