/*
 * Keeps a map from component name to factory and builds widget layers with it.
 * registerAllComponents fills the map from a fixed table; createComponent makes the widget, lets
 * the factory supply the layer and binds the two. Registration must come first, or a name gets a
 * plain CCWidgetLayer.
 */
#include "GameCache/GUIFileCache.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/ResInfoBar.h"
#include "GameUI/Component/TableViewBar.h"
#include "UIWidget.h"

#include <vector>

namespace {

struct BuiltInComponent
{
    const char* pszName;
    GuiFileCache::ComponentFactory factory;
};

// The shared widgets that layouts bind by component name; each widget class adds its entry when it lands.
const std::vector<BuiltInComponent> kBuiltInComponents = {
    {"btn_bar_box", TableViewBar::componentFactory},
    {"res_info_box", ResInfoBar::componentFactory},
    {"res_crystal_box", ResCrystalBar::componentFactory},
    {"board_role_attr", RoleAttributePanel::componentFactory},
};

}  // namespace

void GuiFileCache::registerAllComponents()
{
    for (const BuiltInComponent& component : kBuiltInComponents) {
        registerComonentFactory(component.pszName, component.factory);
    }
}

bool GuiFileCache::registerComonentFactory(const char* pszName, ComponentFactory factory)
{
    // The first factory keeps the name; a repeat stops debug builds and otherwise returns false.
    if (m_factories.count(pszName)) {
        CCLOG("Component factory already exist: %s", pszName);
        CCAssert(false, "component factory already registered");
        return false;
    }
    m_factories[pszName] = factory;
    return true;
}

CCWidgetLayer* GuiFileCache::createComponent(const char* pszName)
{
    cocos2d::ui::Widget* pWidget = createUIWidget(pszName);
    // Without a widget there is nothing to bind, so callers must expect NULL.
    if (!pWidget) return NULL;
    auto found = m_factories.find(pszName);
    // A missing entry, a null factory and a factory that returns NULL all fall back to the plain
    // layer below.
    CCWidgetLayer* pLayer = found != m_factories.end() && found->second ? found->second(pszName) : NULL;
    if (!pLayer) pLayer = CCWidgetLayer::create();
    pLayer->bindToWidget(pWidget);
    return pLayer;
}
