/*
 * Binds the talent button, sets up the switch between the button and the empty box with the empty
 * box shown first, and attaches the glow to the button; setBoxRootUI must be called before
 * initComp.
 */
#include "GameUI/SharedViews/PetPotentialComp.h"

#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILayout.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const PetPotentialComp::kButtonBox = "btn_potentialNormal";
const char* const PetPotentialComp::kEmptyBox = "box_potential_empty";

PetPotentialComp::~PetPotentialComp()
{
    CC_SAFE_RELEASE(m_pStateSwitch);
}

bool PetPotentialComp::initComp()
{
    if (!bindWidgets(m_pBoxRootUI, {{kButtonBox, m_pBoxBtnAni}})) return false;
    m_pStateSwitch = CCWidgetBoxSwitch::create();
    // The switch comes autoreleased from create, so this reference keeps it until the destructor
    // releases it.
    m_pStateSwitch->retain();
    m_pStateSwitch->registerUIWidgetByName(kButtonBox, m_pBoxRootUI);
    m_pStateSwitch->registerUIWidgetByName(kEmptyBox, m_pBoxRootUI);
    m_pStateSwitch->switchToWidgetByName(kEmptyBox);
    m_pArmature = UpgradeGlow::attachTo(m_pBoxBtnAni);
    return true;
}
