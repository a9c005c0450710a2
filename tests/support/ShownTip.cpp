/*
 * Reads the tip through the shared UIController's tip node, taking the first child of its content
 * as the text label.
 */
#include "support/ShownTip.h"

#include "CCLabelTTF.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/FrameTips/TipNode.h"

namespace testsupport {
std::string shownTipText()
{
    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    if (!pTip->isVisible() || pTip->getTipContent()->getChildrenCount() == 0) return "";
    cocos2d::CCLabelTTF* pLabel =
        dynamic_cast<cocos2d::CCLabelTTF*>(pTip->getTipContent()->getChildren()->objectAtIndex(0));
    // A first child of another type makes the cast null and reads as "".
    return pLabel ? pLabel->getString() : "";
}

std::string takeShownTip()
{
    const std::string strShown = shownTipText();
    // The text is read before this call, because a hidden tip would read as "".
    Singleton<UIController>::instance()->getTipNode()->stopTip();
    return strShown;
}
}  // namespace testsupport
