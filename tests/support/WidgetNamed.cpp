#include "support/WidgetNamed.h"

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "UIWidget.h"

namespace testsupport {

cocos2d::ui::Widget* widgetNamed(cocos2d::CCNode* pNode, const char* pszName)
{
    if (!pNode) return nullptr;
    if (auto* pWidget = dynamic_cast<cocos2d::ui::Widget*>(pNode))
        return UIHelperX::seekWidgetByName(pWidget, pszName);
    // A layer may hold a tree it was attached to rather than one among its children.
    if (auto* pLayer = dynamic_cast<CCWidgetLayer*>(pNode)) {
        if (auto* pFound = UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), pszName)) return pFound;
    }
    cocos2d::CCObject* pChild = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pChild)
    {
        if (auto* pFound = widgetNamed(static_cast<cocos2d::CCNode*>(pChild), pszName)) return pFound;
    }
    return nullptr;
}

}  // namespace testsupport
