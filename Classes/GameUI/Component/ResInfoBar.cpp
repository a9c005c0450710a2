/*
 * Binds a box of a layout to its number label and add button. The names come from the virtual
 * labelName and addButtonName, so ResCrystalBar reuses the binding and changes only the names and
 * the handler.
 */
#include "GameUI/Component/ResInfoBar.h"

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCWidgetLayer* ResInfoBar::componentFactory(const char*)
{
    return createKept(new ResInfoBar());
}

CCWidgetLayer* ResCrystalBar::componentFactory(const char*)
{
    return createKept(new ResCrystalBar());
}

void ResInfoBar::attachToWidget(Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    setupUIButtonSelector(getRootUIWidget());
    setupButtonEvents();
    ::bindWidgets(pWidget, {{labelName(), m_pUILabel}});
}

void ResInfoBar::initButtonEvents()
{
    // onButtonAdd is virtual, so a press on a crystal box reaches ResCrystalBar's handler although
    // the base's is registered.
    registerButtonEvent(addButtonName(), this, uibuttoneventselector(ResInfoBar::onButtonAdd));
}

void ResInfoBar::onButtonAdd(Button*) {}

void ResCrystalBar::onButtonAdd(Button*)
{
    CCLog("reqAdd crystal~~");
}
