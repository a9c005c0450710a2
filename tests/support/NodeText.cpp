/*
 * Turns what nodes show into plain strings that a test can compare. collectNodesText runs
 * collectText on each node of a widget and joins the results.
 */
#include "support/NodeText.h"

#include "CCLabelTTF.h"
#include "UIWidget.h"
#include "cocos2d.h"

// The engine's types one by one: its testing namespace would otherwise meet the test framework's.
using cocos2d::CCLabelTTF;
using cocos2d::CCNode;
using cocos2d::CCObject;
using cocos2d::ccColor3B;

namespace testsupport {

// Depth first, a label's own text before its children's, with no separator: a label "A" with
// children "B" and "C" gives "ABC". The node must not be null.
std::string collectText(CCNode* pNode)
{
    std::string strText;
    if (CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pNode)) strText += pLabel->getString();
    CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pChild) strText += collectText(static_cast<CCNode*>(pChild));
    return strText;
}

std::string collectNodesText(cocos2d::ui::Widget* pWidget)
{
    std::string strText;
    CCObject* pNode = nullptr;
    CCARRAY_FOREACH(pWidget->getNodes(), pNode) strText += collectText(static_cast<CCNode*>(pNode));
    return strText;
}

std::string rgbText(const ccColor3B& colour)
{
    return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
}

}  // namespace testsupport
