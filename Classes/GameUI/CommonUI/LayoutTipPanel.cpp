/*
 * Turns a subclass's layout name and button list into a built panel: init calls initPanel, which
 * loads the layout, has initButtonEvents register the buttons, and gives the root to bindLayout.
 */
#include "GameUI/CommonUI/LayoutTipPanel.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool LayoutTipPanel::init()
{
    CCNode::init();
    // The steps in here call the subclass's layoutName and bindLayout, so init must wait until its
    // constructor has finished.
    initPanel();
    return true;
}

void LayoutTipPanel::initPanel()
{
    TipPanel::initPanel();
    const std::string strLayout = layoutName();
    CCAutoUILayer* pLayer = CCAutoUILayer::create((strLayout + ejExtension).c_str(), this,
                                                  initbuttoneventselector(LayoutTipPanel::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", strLayout.c_str());
        return;
    }
    bindLayout(pRoot);
}

void LayoutTipPanel::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : m_buttons)
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(LayoutTipPanel::onUIButton));
}
