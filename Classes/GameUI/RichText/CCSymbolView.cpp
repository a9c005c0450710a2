/*
 * Keeps a bounded column of chat lines inside a vertical scroll view. A new line first trims the
 * oldest ones if the record is full, then is added, the column is laid out again and the scroll
 * position is reset. Links inside a line refer to the view's linker, so they are detached before
 * their line is removed, both when trimming and when clearing.
 */
#include "GameUI/RichText/CCSymbolView.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCSymbolView::CCSymbolView() : m_pRecordNode(NULL), m_pScrollView(NULL), m_pLinker(NULL)
{
}

CCSymbolView::~CCSymbolView()
{
    CC_SAFE_RELEASE(m_pLinker);
}

CCSymbolView* CCSymbolView::create(const CCSize& size)
{
    CCSymbolView* pView = new CCSymbolView();
    return ccAutoreleaseOrDelete(pView, pView->init(size));
}

bool CCSymbolView::init(const CCSize& size)
{
    if (!CCNode::init()) return false;
    m_pLinker = CCLinker::create();
    // The view's own reference, released in the destructor.
    m_pLinker->retain();
    m_pRecordNode = CCAlignNode::create();
    m_pScrollView = CCScrollViewEx::create(size, m_pRecordNode);
    m_pScrollView->ignoreAnchorPointForPosition(false);
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setPosition(CCPointZero);
    m_pScrollView->setContentSize(CCSize(0, size.height));
    m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    m_pScrollView->setDropToDown();
    addChild(m_pScrollView);
    setContentSize(size);
    return true;
}

// Walks the whole subtree, since a link can sit at any depth below a line. A node without children
// ends the recursion, as CCARRAY_FOREACH skips a null array.
void CCSymbolView::dropLinks(CCNode* pNode)
{
    if (CCLinkNode* pLink = dynamic_cast<CCLinkNode*>(pNode)) pLink->setLinker(NULL);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        dropLinks(static_cast<CCNode*>(pObject));
    }
}

void CCSymbolView::addChatRecoderNode(CCNode* pNode)
{
    // Checked before the add, so the count goes from 60 to 49 and then 50. The next ten lines are
    // added without trimming.
    if (m_pRecordNode->getChildrenCount() >= kMaxRecords) {
        while (m_pRecordNode->getChildrenCount() > kKeptRecords) {
            CCNode* pOldest = static_cast<CCNode*>(m_pRecordNode->getChildren()->objectAtIndex(0));
            // Must come before removeChild, which may free the line and its links.
            dropLinks(pOldest);
            m_pRecordNode->removeChild(pOldest, true);
        }
    }
    m_pRecordNode->addChild(pNode);
    m_pRecordNode->setAlignMode(kNodeAlignLeft);
    m_pRecordNode->alignItemsVerticallyWithPadding(CCSymbolEditor::kNodeGap, false);
    resetScrollPosition();
}

void CCSymbolView::clearRecords()
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pRecordNode->getChildren(), pObject)
    {
        dropLinks(static_cast<CCNode*>(pObject));
    }
    // Removed in one go after the loop, so the child array does not change while it is walked.
    m_pRecordNode->removeAllChildrenWithCleanup(true);
    resetScrollPosition();
}

void CCSymbolView::resetScrollPosition()
{
    m_pScrollView->updateInset();
    m_pScrollView->setContentOffset(CCPointZero, false);
    m_pRecordNode->setPosition(CCPointZero);
}

void CCSymbolView::setScrollViewSize(const CCSize& size)
{
    m_pScrollView->setViewSize(size);
    m_pScrollView->updateInset();
    // Kept equal to the scroll view's size, as init does.
    setContentSize(size);
}

void CCSymbolView::setEnable(bool bEnable)
{
    setTouchRouteEnabled(bEnable);
}

void CCSymbolView::setPageTouchEnable(bool bEnable)
{
    setTouchRouteEnabled(bEnable);
}

void CCSymbolView::setPageVisible(bool bVisible)
{
    setVisible(bVisible);
}
