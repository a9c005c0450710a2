/*
 * Places a node's children in a row or a column and then resizes the node around them. Both
 * layouts pass their axis to stackChildren, which measures in one pass and places in a second,
 * with a lambda turning axis positions into points. updateChildNodeAlignMode is a separate later
 * step: it multiplies the centred positions a layout leaves, so it depends on that layout having
 * run.
 */
#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"

#include "CCArray.h"

#include <algorithm>

using cocos2d::CCArray;
using cocos2d::CCNode;
using cocos2d::CCObject;
using cocos2d::CCPoint;
using cocos2d::CCSize;

const float CCAlign::kDefaultPadding = 5.0f;

namespace {

// The node children of a node, in order; anything else in the list is skipped.
template <typename Fn>
void forEachNodeChild(CCNode* pNode, Fn fn)
{
    CCArray* pChildren = pNode->getChildren();
    // A node without a child list counts as empty, so a layout then sizes it to zero.
    if (!pChildren) return;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pChildren, pObject)
    {
        if (CCNode* pChild = dynamic_cast<CCNode*>(pObject)) fn(pChild);
    }
}

float scaledWidth(CCNode* pChild)
{
    return pChild->getContentSize().width * pChild->getScaleX();
}

float scaledHeight(CCNode* pChild)
{
    return pChild->getContentSize().height * pChild->getScaleY();
}

// Stacks the children along one axis; `along` and `across` measure a child on and across that axis, and
// `place` turns (position on the axis, node length, node breadth) into a point.
template <typename Along, typename Across, typename Place>
CCSize stackChildren(CCNode* pNode, float padding, float direction, Along along, Across across, Place place)
{
    float length = 0.0f;
    float breadth = 0.0f;
    bool any = false;
    forEachNodeChild(pNode, [&](CCNode* pChild) {
        length += along(pChild) + padding;
        breadth = std::max(breadth, across(pChild));
        any = true;
    });
    // The loop adds a padding after each child, so the last one is taken off; without children the
    // length stays 0 instead of turning negative.
    if (any) length -= padding;

    // The cursor runs over an axis centred on 0, and place shifts it by half the length. Sizes 20
    // and 30 with padding 5 give length 55: going forward the centres are -17.5 and 12.5, which
    // become 10 and 40; going backward they become 45 and 15.
    float cursor = -length / 2 * direction;
    forEachNodeChild(pNode, [&](CCNode* pChild) {
        const float size = along(pChild);
        pChild->setPosition(place(cursor + direction * size / 2, length, breadth));
        cursor += direction * (padding + size);
    });
    return CCSize(length, breadth);
}

}  // namespace

void CCAlign::alignItemsVerticallyWithPadding(CCNode* pNode, float padding, bool upward)
{
    if (!pNode) return;
    const CCSize size = stackChildren(pNode, padding, upward ? 1.0f : -1.0f, scaledHeight, scaledWidth,
                                      [](float y, float height, float width) {
                                          return CCPoint(width / 2, y + height / 2);
                                      });
    // The returned size is (length, breadth), and a column's length is its height, so the two are
    // swapped.
    pNode->setContentSize(CCSize(size.height, size.width));
}

void CCAlign::alignItemsVertically(CCNode* pNode)
{
    alignItemsVerticallyWithPadding(pNode, kDefaultPadding, false);
}

void CCAlign::alignItemsHorizontallyWithPadding(CCNode* pNode, float padding, bool rightward)
{
    if (!pNode) return;
    const CCSize size = stackChildren(pNode, padding, rightward ? 1.0f : -1.0f, scaledWidth, scaledHeight,
                                      [](float x, float width, float height) {
                                          return CCPoint(x + width / 2, height / 2);
                                      });
    pNode->setContentSize(size);
}

void CCAlign::alignItemsHorizontally(CCNode* pNode)
{
    alignItemsHorizontallyWithPadding(pNode, kDefaultPadding, true);
}

void CCAlign::updateChildNodeAlignMode(CCNode* pNode, NodeAlignMode mode)
{
    struct ModeRow
    {
        CCPoint factor;
        CCPoint anchor;
    };
    // Indexed by NodeAlignMode, so the rows must keep the order of its values. In a column 80 wide
    // the centres lie at x 40: factor 0 gives the left edge, factor 2 gives 80, the right edge.
    static const ModeRow kRows[] = {
        {CCPoint(0, 1), CCPoint(0, 0.5f)},   // left
        {CCPoint(2, 1), CCPoint(1, 0.5f)},   // right
        {CCPoint(1, 1), CCPoint(0.5f, 0.5f)},  // centre
        {CCPoint(1, 2), CCPoint(0.5f, 1)},   // top
        {CCPoint(1, 0), CCPoint(0.5f, 0)},   // bottom
    };
    if (!pNode || mode < kNodeAlignLeft || mode > kNodeAlignBottom) return;
    const ModeRow& row = kRows[mode];
    forEachNodeChild(pNode, [&](CCNode* pChild) {
        const CCPoint& position = pChild->getPosition();
        pChild->setPosition(CCPoint(position.x * row.factor.x, position.y * row.factor.y));
        pChild->setAnchorPoint(row.anchor);
    });
}
