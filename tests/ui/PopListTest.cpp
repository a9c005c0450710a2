/*
 * Drives a pop list by taps and direct calls and checks what it shows and what it tells its owner.
 * show() builds the list with the fixture's owner as both selector target and delegate, and hangs
 * it in the running scene. A tap on the toggle opens or closes the list; a tap on a row changes
 * the selected id at once, but the owner's selector runs only with the next harness step, so tests
 * step before they count calls. The selected choice is missing from the list's rows, which is why
 * rows are found by id and not by place.
 */
#include "GameUI/Component/UIPopList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/LanguageManager.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

// The owner: counts its selector calls and notes what the row showed then.
class PopListOwner : public CCObject, public IUIPopListEvent
{
public:
    void onSelected()
    {
        // Reads the row from inside the call, so a test can tell whether the redraw came first.
        // show() must have set pList before the selector can run.
        ++calls;
        shownAtCall = pList->getCurrentItem()->getLabel()->getString();
    }
    // Kept in order and without merging, so a second close in a row would show as a second entry.
    void changeUIPopListBtnState(UIPopList*, UIPopListBtnState state) override { states.push_back(state); }

    UIPopList* pList = nullptr;
    int calls = 0;
    std::string shownAtCall;
    std::vector<UIPopListBtnState> states;
};

// Ids run from 0 and equal both the place and the text: choices(3) holds 0, 1 and 2, shown as "0",
// "1" and "2". The array is autoreleased, so it lasts past a pool drain only if someone retains
// it.
CCArray* choices(int nCount)
{
    CCArray* pItems = CCArray::create();
    for (int i = 0; i < nCount; ++i) pItems->addObject(PopListData::create(i, std::to_string(i).c_str()));
    return pItems;
}

class PopListTest : public ::testing::Test
{
protected:
    PopListTest()
    {
        // Must come before the sprite frames are loaded, because their path is relative to this
        // root.
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            "android/ui/Common/Widgets0.plist");
        m_pScene = CCScene::create();
        m_pRoute = TouchRouteNode::create();
        m_pScene->addChild(m_pRoute);
        m_harness.runScene(m_pScene);
    }

    // Returns null when the list refuses its choices, and then leaves m_owner.pList as it was. A
    // second call adds another list at the same place without removing the first, and the owner
    // then points to the newer one.
    UIPopList* show(CCArray* pItems, int nSelectIdx, CCSize size = CCSizeMake(200, 50))
    {
        UIPopList* pList = UIPopList::createWithSize(pItems, nSelectIdx, &m_owner,
                                                     callfunc_selector(PopListOwner::onSelected), size);
        if (!pList) return nullptr;
        m_owner.pList = pList;
        // Set after creation, so the recorded states start with what the test itself does.
        pList->setPopListDelegate(&m_owner);
        pList->setPosition(ccp(300, 300));
        m_pRoute->addChild(pList);
        return pList;
    }

    // The texts of the open list's rows, top to bottom.
    static std::vector<std::string> rows(UIPopList* pList)
    {
        std::vector<std::string> texts;
        CCObject* pObject = nullptr;
        // The list keeps its menu while closed, only without a parent, so the rows can be read
        // without opening it.
        CCARRAY_FOREACH(pList->getListMenu()->getChildren(), pObject)
        {
            PopListData* pData = static_cast<PopListData*>(static_cast<CCNode*>(pObject)->getUserObject());
            texts.push_back(pData->getText());
        }
        return texts;
    }

    // Gives null for the selected id, which has no row. centreOf() uses its node unchecked, so ask
    // only for an id that is not selected at that moment.
    CCNode* rowOf(UIPopList* pList, int nId)
    {
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pList->getListMenu()->getChildren(), pObject)
        {
            CCNode* pRow = static_cast<CCNode*>(pObject);
            if (static_cast<PopListData*>(pRow->getUserObject())->getId() == nId) return pRow;
        }
        return nullptr;
    }

    static CCPoint centreOf(CCNode* pNode)
    {
        const CCSize size = pNode->getContentSize();
        // Starts from the node's own corner, so its anchor point and its parents' positions need
        // no care: for a node of 200 x 50 the local point is (100, 25).
        return pNode->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }

    // Declared before the harness and so destroyed after it, as the list has pointers to the
    // owner. It is a plain member, not a heap object, so its reference count must never reach
    // zero.
    PopListOwner m_owner;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCScene* m_pScene = nullptr;
    TouchRouteNode* m_pRoute = nullptr;
};

TEST_F(PopListTest, SelectionShowsInTheRowAndTheOthersInTheList)
{
    UIPopList* pList = show(choices(5), 2);
    ASSERT_NE(pList, nullptr);
    EXPECT_STREQ(pList->getCurrentItem()->getLabel()->getString(), "2");
    EXPECT_EQ(pList->getSelectIdx(), 2);
    // Id 2 is left out and the others keep their order.
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "3", "4"}));
    EXPECT_FALSE(pList->getOnselected());
    EXPECT_EQ(pList->getListMenu()->getParent(), nullptr) << "closed at first";
}

TEST_F(PopListTest, TouchedChoiceIsDrawnAndReportedOnTheNextFrame)
{
    UIPopList* pList = show(choices(5), 2);
    ASSERT_NE(pList, nullptr);
    // A closed list's menu has no parent and so no rows to touch, which is why the toggle is
    // tapped first.
    m_touches.tap(centreOf(pList->getToggle()));
    ASSERT_TRUE(pList->getOnselected());
    EXPECT_EQ(pList->getListMenu()->getParent(), pList);
    EXPECT_EQ(m_owner.states, std::vector<UIPopListBtnState>{UIPopListBtnOpen});

    m_touches.tap(centreOf(rowOf(pList, 3)));
    // The id changes within the touch; the redraw and the owner's call wait for the next step.
    EXPECT_EQ(pList->getSelectIdx(), 3);
    EXPECT_EQ(m_owner.calls, 0) << "not inside the touch";
    m_harness.step();
    EXPECT_EQ(m_owner.calls, 1);
    EXPECT_EQ(m_owner.shownAtCall, "3") << "the owner runs after the redraw";
    // The old choice 2 returns to its place by id, between 1 and 4, as 3 leaves the rows.
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "2", "4"}));
    EXPECT_TRUE(pList->getOnselected()) << "the owner closes the list";
    // Five more frames show that the deferred call runs once and not on each frame.
    m_harness.step(5);
    EXPECT_EQ(m_owner.calls, 1);

    // The list is still open, so a second choice needs no tap on the toggle.
    m_touches.tap(centreOf(rowOf(pList, 0)));
    m_harness.step();
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(m_owner.calls, 2);

    m_touches.tap(centreOf(pList->getToggle()));
    EXPECT_FALSE(pList->getOnselected());
    // Two states for the whole test: picking a row reports none, only the toggle does.
    EXPECT_EQ(m_owner.states, (std::vector<UIPopListBtnState>{UIPopListBtnOpen, UIPopListBtnClose}));
}

TEST_F(PopListTest, SetSelectIdxSwapsWithoutCallingTheOwnerAndIgnoresIdsOfNoChoice)
{
    UIPopList* pList = show(choices(5), 2);
    ASSERT_NE(pList, nullptr);
    // Choosing the id that is already selected leaves the rows as they are.
    pList->setSelectIdx(2);
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "3", "4"}));
    pList->setSelectIdx(4);
    EXPECT_EQ(pList->getSelectIdx(), 4);
    EXPECT_STREQ(pList->getCurrentItem()->getLabel()->getString(), "4");
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "2", "3"}));
    // Ids run from 0 to 4: one just past the end, one just before the start and one far outside.
    for (int nId : {5, -1, 100}) {
        pList->setSelectIdx(nId);
        EXPECT_EQ(pList->getSelectIdx(), 4) << nId;
    }
    EXPECT_TRUE(m_harness.captureLog().contains("no choice has the id 5"));
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "2", "3"}));
    // A touched choice reaches the owner one frame later, so frames must pass before zero calls
    // means anything.
    m_harness.step(3);
    EXPECT_EQ(m_owner.calls, 0);
}

TEST_F(PopListTest, PopBackListAlwaysTellsTheDelegate)
{
    UIPopList* pList = show(choices(3), 0);
    ASSERT_NE(pList, nullptr);
    pList->popBackList();
    // The list was never opened, yet the close is still reported.
    EXPECT_EQ(m_owner.states, std::vector<UIPopListBtnState>{UIPopListBtnClose});
    m_touches.tap(centreOf(pList->getToggle()));
    pList->popBackList();
    // The toggle has to return to its closed index together with the list, or the next tap would
    // take it for open and close it again.
    EXPECT_EQ(pList->getToggle()->getSelectedIndex(), 0u);
    EXPECT_EQ(pList->getListMenu()->getParent(), nullptr);
    EXPECT_EQ(m_owner.states.back(), UIPopListBtnClose);
    // Closed by the owner, the next tap on the toggle opens again.
    m_touches.tap(centreOf(pList->getToggle()));
    EXPECT_TRUE(pList->getOnselected());
}

TEST_F(PopListTest, UnusableChoicesBuildNothing)
{
    EXPECT_EQ(show(CCArray::create(), 0), nullptr);
    EXPECT_EQ(show(choices(3), 3), nullptr);
    EXPECT_EQ(show(choices(3), -1), nullptr);
    EXPECT_EQ(show(nullptr, 0), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("Assert failed: unAvalible data!"));
    CCArray* pShuffled = choices(3);
    // The ids now run 2, 1, 0. The count and the selected place are both valid, so only the order
    // can be the reason for the refusal.
    pShuffled->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(show(pShuffled, 0), nullptr) << "ids must be the places";

    UIPopList* pList = show(choices(3), 1);
    ASSERT_NE(pList, nullptr);
    // Two choices have the ids 0 and 1, so a selection of 2 is one past the end.
    pList->setPopListItemsList(choices(2), 2);
    EXPECT_EQ(pList->getSelectIdx(), 1) << "a refused list leaves the old one";
    pList->setPopListItemsList(choices(4), 3);
    EXPECT_EQ(pList->getSelectIdx(), 3);
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(PopListTest, DefaultRowsStackAt46PointsAndDirectionMovesTheList)
{
    // A zero size asks for the default rows of 175 x 46.
    UIPopList* pList = show(choices(4), 0, CCSizeZero);
    ASSERT_NE(pList, nullptr);
    CCNode* pFirst = rowOf(pList, 1);
    CCNode* pSecond = rowOf(pList, 2);
    EXPECT_EQ(pFirst->getContentSize().width, 175);
    EXPECT_EQ(pFirst->getContentSize().height, 46);
    // y grows upwards, so the row of id 1 lies above that of id 2 by one height of 46 and a gap of
    // 5.
    EXPECT_FLOAT_EQ(pFirst->getPositionY() - pSecond->getPositionY(), 46 + 5);

    UIPopList* pSized = show(choices(2), 0, CCSizeMake(200, 50));
    ASSERT_NE(pSized, nullptr);
    EXPECT_EQ(rowOf(pSized, 1)->getContentSize().height, 44);
    pSized->setUIPopListDirection(UIPopListDirectionUp);
    // Anchored at its bottom left, one row height of 44 up, the menu grows upwards from there.
    // Downwards it is anchored at its top left at 0 and hangs below.
    EXPECT_TRUE(pSized->getListMenu()->getAnchorPoint().equals(CCPointZero));
    EXPECT_FLOAT_EQ(pSized->getListMenu()->getPositionY(), 44);
    pSized->setUIPopListDirection(UIPopListDirectionDown);
    EXPECT_TRUE(pSized->getListMenu()->getAnchorPoint().equals(ccp(0, 1)));
    EXPECT_FLOAT_EQ(pSized->getListMenu()->getPositionY(), 0);
}

// The list keeps its choices though the owner lets its array go.
TEST_F(PopListTest, ChoicesOutliveTheOwnersArray)
{
    UIPopList* pList = show(choices(3), 0);
    ASSERT_NE(pList, nullptr);
    // Releases the autoreleased array from choices(). The swap that follows needs the choices, so
    // the list must hold them itself.
    m_harness.drainPool();
    pList->setSelectIdx(2);
    EXPECT_EQ(rows(pList), (std::vector<std::string>{"0", "1"}));
}

}  // namespace
