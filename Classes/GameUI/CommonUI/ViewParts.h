#ifndef GAMEUI_COMMONUI_VIEWPARTS_H
#define GAMEUI_COMMONUI_VIEWPARTS_H

#include <string>

#include "cocos2d.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;

// What the rows and boards of several features share: the texts, the player's own role, a switch between
// two groups of a layout, and a widget's place on the screen.
namespace ViewParts {

// The player's own role: name, id, level and VIP level; empty or 0 without a role.
std::string ownName();
long long ownId();
int ownLevel();
int ownVip();

// The text of a key with its first placeholder filled.
std::string textWith(const char* pszKey, const std::string& strValue);
std::string text(const char* pszKey);

// A retained switch between the two named groups under the root.
CCWidgetBoxSwitch* makeSwitch(cocos2d::ui::Widget* pRoot, const char* pszFirst, const char* pszSecond);

// The world rectangle of a widget; empty without one.
cocos2d::CCRect worldRect(cocos2d::ui::Widget* pWidget);

}  // namespace ViewParts

#endif
