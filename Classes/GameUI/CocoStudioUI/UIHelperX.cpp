/*
 * Finds widgets and layer components by name and logs what is missing. The plain search is silent;
 * the logging one wraps it and, on a miss, asks layoutOf where the tree came from, to put that in
 * the message.
 */
#include "GameUI/CocoStudioUI/UIHelperX.h"

#include <cstring>
#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

Widget* UIHelperX::seekWidgetByName(Widget* pRoot, const char* pszName)
{
    if (!pRoot || !pszName) return nullptr;
    const char* pszRootName = pRoot->getName();
    // A widget without a name is never a match, so searching for an empty name finds nothing.
    if (pszRootName && pszRootName[0] && strcmp(pszRootName, pszName) == 0) return pRoot;
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pRoot->getChildren(), pObj)
    {
        // The first hit ends the search: with an X inside the first child and another X as the
        // second child, the inner one is returned.
        if (Widget* pFound = seekWidgetByName(static_cast<Widget*>(pObj), pszName)) return pFound;
    }
    return nullptr;
}

Widget* UIHelperX::seekWidgetWithLog(Widget* pRoot, const char* pszName)
{
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", pszName);
        return nullptr;
    }
    Widget* pWidget = seekWidgetByName(pRoot, pszName);
    if (!pWidget) CCLog("pUIWidget '%s' is not exist! (layout %s)", pszName, layoutOf(pRoot).c_str());
    return pWidget;
}

CCWidgetLayer* UIHelperX::getComponentWithLog(CCWidgetLayer* pLayer, const char* pszName)
{
    if (!pLayer) {
        CCLog("pWidgetLayer '%s' is NULL!", pszName);
        return nullptr;
    }
    CCWidgetLayer* pComponent = pLayer->getWLComponent(pszName);
    if (!pComponent) CCLog("pComponent '%s' do not exist!", pszName);
    return pComponent;
}

std::string UIHelperX::layoutOf(Widget* pWidget)
{
    if (!pWidget) return "(none)";
    // A layer's file names the layout; a tree not (yet) in a layer is known by its root's name.
    Widget* pTop = pWidget;
    // Starts at the widget itself and climbs. A layer without a file path is passed over, and pTop
    // ends as the highest widget seen, so a loose tree under Panel_1 gives "rooted at 'Panel_1'".
    for (CCNode* pNode = pWidget; pNode; pNode = pNode->getParent()) {
        if (CCWidgetLayer* pLayer = dynamic_cast<CCWidgetLayer*>(pNode)) {
            if (!pLayer->getFilePath().empty()) return pLayer->getFilePath();
        }
        if (Widget* pUp = dynamic_cast<Widget*>(pNode)) pTop = pUp;
    }
    return std::string("rooted at '") + pTop->getName() + "'";
}

void UIHelperX::logMissingMember(const char* pszMember)
{
    CCLog("%s stays empty: the view goes on without it", pszMember);
}
