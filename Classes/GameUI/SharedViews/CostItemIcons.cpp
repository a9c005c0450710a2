/*
 * Turns a cost text into a row of item icons, each compared with the main backpack's stock and
 * covered by its own touch button. fill does the parsing and builds the icons, while fillPanel
 * wraps it with a fresh centred row and the layout step. The item's base id travels as the
 * button's tag, which is how showItemCard, when used as the touch handler, finds the item to show.
 */
#include "GameUI/SharedViews/CostItemIcons.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/CostPairs.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameUI/Component/GoodsPackages.h"
#include "UIButton.h"
#include "UITouchGroup.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace CostItemIcons {

std::vector<Entry> fill(CCAlignNode* pRow, const std::string& strCosts, float fScale, CCObject* pTarget,
                        ui::SEL_TouchEvent selector, const char* pszOwner, bool bShowCounts)
{
    std::vector<Entry> shown;
    if (!pRow) return shown;
    IGoodsPackages& packages = goodsPackages();
    for (const CostPair& pair : CostPairs::parse(strCosts, pszOwner)) {
        ItemVo* pItem = ItemTable::indexRecordForKey(std::to_string(pair.nFirst).c_str());
        if (!pItem) {
            CCLog("%s: cost item %d has no ItemConfig row; skipped", pszOwner, pair.nFirst);
            continue;
        }
        // Keys the backpack count and tags both the icon and its button, so a touch handler needs
        // no other link to the item.
        const int nBaseId = static_cast<int>(pItem->getBaseId());
        GoodsIconSyn* pIcon = GoodsIconSyn::create(pItem);
        pIcon->setScale(fScale);
        pIcon->showFrameBg(false);
        pIcon->setTag(nBaseId);

        Button* pButton = Button::create();
        pButton->loadTextures("grid_equip.png", "grid_equip.png", "", ui::UI_TEX_TYPE_PLIST);
        // Fully transparent, so the icon stays visible while the button on top of it still takes
        // the touches.
        pButton->setOpacity(0);
        pButton->setTag(nBaseId);
        pButton->setAnchorPoint(CCPointZero);
        pButton->setTouchEnabled(true);
        pButton->addTouchEventListener(pTarget, selector);
        // A widget gets its touches through a TouchGroup, and the icon is a plain node, so the
        // button needs a group of its own.
        TouchGroup* pGroup = TouchGroup::create();
        pGroup->addWidget(pButton);
        pIcon->addChild(pGroup);
        pRow->addChild(pIcon);

        // For a cost of 5 with 3 in the main backpack, nHave is 3 and nNeed is 5. Both are a
        // snapshot and do not follow later backpack changes.
        const Entry entry = {nBaseId, packages.mainPackageCount(kGoodsTypeItem, nBaseId), pair.nCount, pIcon,
                             pButton};
        if (bShowCounts) pIcon->setNum(entry.nHave, entry.nNeed);
        shown.push_back(entry);
    }
    return shown;
}

CCAlignNode* fillPanel(Widget* pPanel, const std::string& strCosts, float fScale, float fPadding, CCObject* pTarget,
                       ui::SEL_TouchEvent selector, const char* pszOwner, bool bShowCounts,
                       std::vector<Entry>* pEntries)
{
    // The old row goes here, so icon and button pointers kept from an earlier call must no longer
    // be used. The panel itself must not be null.
    pPanel->removeAllNodes();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAnchorPoint(CCPoint(0.5f, 0.5f));
    pRow->setAlignMode(kNodeAlignCenter);
    pPanel->addNode(pRow);
    std::vector<Entry> shown = fill(pRow, strCosts, fScale, pTarget, selector, pszOwner, bShowCounts);
    // Comes after fill, since only then are the icons to be spaced in the row.
    pRow->alignItemsHorizontallyWithPadding(fPadding, true);
    if (pEntries) pEntries->swap(shown);
    return pRow;
}

void showItemCard(CCObject* pSender, ui::TouchEventType eType)
{
    if (eType != ui::TOUCH_EVENT_ENDED) return;
    Widget* pButton = dynamic_cast<Widget*>(pSender);
    if (!pButton) return;
    Sound::playClick();
    ItemMo* pItem = ItemMo::create(pButton->getTag());
    if (pItem)
        BoardRoutes::open(routes::GoodsCard{GoodsCardPage::kItemCard, pItem});
}

}  // namespace CostItemIcons
