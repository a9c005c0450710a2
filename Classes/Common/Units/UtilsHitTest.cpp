#include "CCNode.h"
#include "Common/Units/Utils.h"

using cocos2d::CCNode;
using cocos2d::CCPoint;

namespace {

// Inclusive containment in single precision, as the layout editor's widgets were tested.
bool isInside(const CCPoint& point, float fLeft, float fBottom, float fWidth, float fHeight)
{
    return point.x >= fLeft && point.x <= fLeft + fWidth && point.y >= fBottom &&
           point.y <= fBottom + fHeight;
}

}  // namespace

bool Utils::isHitUIWidgetTarget(CCNode* pNode, CCPoint worldPoint)
{
    // A widget's node space starts at the corner of its rectangle whatever its anchor, as it is drawn and
    // as it tests its own touches.
    return isHitCCNodeTarget(pNode, worldPoint);
}

bool Utils::isHitCCNodeTarget(CCNode* pNode, CCPoint worldPoint)
{
    if (!pNode) return false;
    CCPoint local = pNode->convertToNodeSpace(worldPoint);
    const cocos2d::CCSize& size = pNode->getContentSize();
    return isInside(local, 0.f, 0.f, size.width, size.height);
}

cocos2d::CCRect Utils::getNodeWorldRect(CCNode* pNode)
{
    CCPoint origin = pNode->convertToWorldSpace(cocos2d::CCPointZero);
    return cocos2d::CCRect(origin.x, origin.y, pNode->getContentSize().width, pNode->getContentSize().height);
}
