#ifndef GAMEUI_COCOSTUDIOUI_CCWIDGETBOXSWITCH_H
#define GAMEUI_COCOSTUDIOUI_CCWIDGETBOXSWITCH_H

#include <map>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetLayer;

// Named groups of sub-panels ("boxes") of a layout, one group shown at a time.
class CCWidgetBoxSwitch : public cocos2d::CCObject
{
public:
    static CCWidgetBoxSwitch* create() { return createAutoreleased(new CCWidgetBoxSwitch()); }
    virtual ~CCWidgetBoxSwitch();

    // Wraps the named widget under the root as a box of the group of that name.
    void registerUIWidgetByName(const char* pszName, cocos2d::ui::Widget* pRoot);
    void registerUIWidgetByRoot(cocos2d::ui::Widget* pRoot, const char* pszName);
    // A new box counts as switched in, as the layout shows it, until the first switch.
    void addWidgetBoxToMap(const char* pszName, CCWidgetLayer* pBox);
    // Switches the group's boxes in and every other box out; boxes already so are left alone.
    void switchToWidgetByName(std::string strName);
    void hideAllWidget();
    void deleteAllWidgetBox();

    const std::vector<CCWidgetLayer*>& getBoxes() const { return m_vecBoxes; }

private:
    std::map<std::string, std::vector<CCWidgetLayer*>> m_boxGroups;
    std::vector<CCWidgetLayer*> m_vecBoxes;
};

#endif
