#ifndef GAMEMODULE_GAMEEQUIP_VIEW_COSTITEMICONS_H
#define GAMEMODULE_GAMEEQUIP_VIEW_COSTITEMICONS_H

#include <string>
#include <vector>

#include "UIButton.h"
#include "UIWidget.h"

class CCAlignNode;
class GoodsIconSyn;

// The icons of a cost text ("<item id>_<count>" entries joined by "|"): each shows "have/need" of the main
// backpack and takes taps on an invisible button tagged with the item id.
namespace CostItemIcons {
struct Entry
{
    int nBaseId;
    int nHave;
    int nNeed;
    // The icon and its invisible button, owned by the row.
    GoodsIconSyn* pIcon = nullptr;
    cocos2d::ui::Button* pButton = nullptr;
};

// Adds one icon per entry to the row, in order; entries that are not two parts or name no ItemConfig row
// are left out with a log line naming the owner. With the counts each icon writes "have/need". The row
// is not laid out.
std::vector<Entry> fill(CCAlignNode* pRow, const std::string& strCosts, float fScale, cocos2d::CCObject* pTarget,
                        cocos2d::ui::SEL_TouchEvent selector, const char* pszOwner, bool bShowCounts);
// Empties the panel and puts in it a new row centred on the panel's origin, filled as above and laid out
// with the padding; the entries go to pEntries when given. Returns the row.
CCAlignNode* fillPanel(cocos2d::ui::Widget* pPanel, const std::string& strCosts, float fScale, float fPadding,
                       cocos2d::CCObject* pTarget, cocos2d::ui::SEL_TouchEvent selector, const char* pszOwner,
                       bool bShowCounts, std::vector<Entry>* pEntries = nullptr);
// What a tap on an icon does: at the touch's end, the click and the item's card without buttons.
void showItemCard(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
}  // namespace CostItemIcons

#endif
