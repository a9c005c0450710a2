#include "GameUI/CocoStudioUI/UIHelperX.h"

#include <cstring>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

Widget* UIHelperX::seekWidgetByName(Widget* pRoot, const char* pszName)
{
    CCAssert(pRoot, "root");
    if (!pRoot || !pszName) return nullptr;
    const char* pszRootName = pRoot->getName();
    if (pszRootName && pszRootName[0] && strcmp(pszRootName, pszName) == 0) return pRoot;
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pRoot->getChildren(), pObj)
    {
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
    if (!pWidget) CCLog("pUIWidget '%s' is not exist!", pszName);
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

void UIHelperX::assertRequired(bool bFound, const char* pszMember)
{
#ifdef NDEBUG
    (void)bFound;
    (void)pszMember;
#else
    CCAssert(bFound, pszMember);
#endif
}

void UIHelperX::logWrongType(const char* pszName)
{
    CCLog("pUIWidget '%s' is not of the kind the view needs", pszName);
}
