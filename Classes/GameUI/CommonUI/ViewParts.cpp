/*
 * Short helpers that spare views the singletons and the null checks. The own* functions fetch the
 * role anew on each call and read one attribute, so a view may ask before there is a role and gets
 * the empty value. The text functions pass on to LocalString.
 */
#include "GameUI/CommonUI/ViewParts.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace ViewParts {

std::string ownName()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->valueForKeyRF(RoleKey::kRoleName).getValue() : std::string();
}

long long ownId()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getLongAttribute(RoleKey::kPlayerId) : 0;
}

int ownLevel()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(RoleKey::kLevel) : 0;
}

int ownVip()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getIntAttribute(RoleKey::kVipLevel) : 0;
}

std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

std::string textWith(const char* pszKey, const std::string& strValue)
{
    return Singleton<LocalString>::instance()->replaceString(pszKey, strValue);
}

CCWidgetBoxSwitch* makeSwitch(ui::Widget* pRoot, const char* pszFirst, const char* pszSecond)
{
    CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
    // This reference passes to the caller, who has to release it when done with the switch.
    pSwitch->retain();
    // The groups are registered in argument order, the first name before the second.
    pSwitch->registerUIWidgetByName(pszFirst, pRoot);
    pSwitch->registerUIWidgetByName(pszSecond, pRoot);
    return pSwitch;
}

CCRect worldRect(ui::Widget* pWidget)
{
    return pWidget ? Utils::getNodeWorldRect(pWidget) : CCRectZero;
}

}  // namespace ViewParts
