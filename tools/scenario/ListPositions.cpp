/*
 * Measures how far a list has been scrolled between two moments. One call records every list on
 * the screen with its content offset, and a later call finds the first list inside a widget, looks
 * it up in that record and subtracts. A list counts as known only by being the same object, so the
 * record must be made before the drag that is to be measured.
 */
#include "ListPositions.h"

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace scenario {

namespace {

// The content offset of a list of either kind; false for another node.
bool listOffset(CCNode* pNode, CCPoint& offset)
{
    if (CCScrollViewEx* pList = dynamic_cast<CCScrollViewEx*>(pNode)) {
        offset = pList->getContentOffset();
        return true;
    }
    if (CCScrollView* pList = dynamic_cast<CCScrollView*>(pNode)) {
        offset = pList->getContentOffset();
        return true;
    }
    return false;
}

// The first list below the node, depth first, a widget's plain nodes included.
CCNode* firstListIn(CCNode* pNode)
{
    CCPoint offset;
    if (listOffset(pNode, offset)) return pNode;
    ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pNode);
    // A widget keeps plain nodes apart from its child widgets, so both arrays are searched; the
    // loop macro skips a null array.
    for (CCArray* pChildren : {pNode->getChildren(), pWidget ? pWidget->getNodes() : nullptr}) {
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pChildren, pObject)
        {
            if (CCNode* pFound = firstListIn(static_cast<CCNode*>(pObject))) return pFound;
        }
    }
    return nullptr;
}

}  // namespace

ListPositions::ListPositions() : m_pLists(new CCArray())
{
    m_pLists->init();
}

ListPositions::~ListPositions()
{
    m_pLists->release();
}

void ListPositions::note()
{
    // Both containers are emptied and filled together, so index i in one belongs to index i in the
    // other. The array retains its lists: a list destroyed after the note cannot have its address
    // reused by a new one and be mistaken for it.
    m_pLists->removeAllObjects();
    m_positions.clear();
    forEachShownNode([this](CCNode* pNode) {
        CCPoint offset;
        if (!listOffset(pNode, offset)) return;
        m_pLists->addObject(pNode);
        m_positions.push_back({offset.x, offset.y});
    });
}

bool ListPositions::movedSinceNote(ui::Widget* pHolder, float& fMovedX, float& fMovedY, std::string& strWhy) const
{
    CCNode* pList = firstListIn(pHolder);
    if (!pList) {
        strWhy = std::string("widget ") + pHolder->getName() + " holds no list";
        return false;
    }
    const unsigned int nIndex = m_pLists->indexOfObject(pList);
    if (nIndex == CC_INVALID_INDEX) {
        strWhy = std::string("the list in widget ") + pHolder->getName() + " was not shown before the last drag";
        return false;
    }
    CCPoint offset;
    listOffset(pList, offset);
    // A list noted at y -200 and now at -150 gives 50. On the false returns above, both distances
    // stay untouched.
    fMovedX = offset.x - m_positions[nIndex].x;
    fMovedY = offset.y - m_positions[nIndex].y;
    return true;
}

}  // namespace scenario
