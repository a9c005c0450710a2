// The layout components of the shared widgets and the features, by the name layouts bind them with.

#include "GameCache/GUIFileCache.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameModule/GameShop/View/ShopMstGoodsComp.h"
#include "GameModule/GameShop/View/StarGoodsItem.h"
#include "GameUI/Component/ResInfoBar.h"
#include "GameUI/Component/TableViewBar.h"

namespace {

struct BuiltInComponent
{
    const char* pszName;
    GuiFileCache::ComponentFactory factory;
};

// Each widget or panel class adds its entry here when it lands.
const BuiltInComponent kBuiltInComponents[] = {
    {"btn_bar_box", TableViewBar::componentFactory},
    {"res_info_box", ResInfoBar::componentFactory},
    {"res_crystal_box", ResCrystalBar::componentFactory},
    {"board_role_attr", RoleAttributePanel::componentFactory},
    {"board_mstshop_comp", ShopMstGoodsComp::componentFactory},
    {"board_starshop_comp", StarGoodsItem::componentFactory},
};

}  // namespace

void GuiFileCache::registerAllComponents()
{
    for (const BuiltInComponent& component : kBuiltInComponents) {
        registerComonentFactory(component.pszName, component.factory);
    }
}
