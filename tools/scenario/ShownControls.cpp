/*
 * Looks a control up among the nodes now shown, by a kind word and a value, then taps it or reads
 * its text. Both public calls that act on a control go through findControl, which picks the finder
 * for the kind; the finders walk the shown nodes and fill a Found with the node to tap, its
 * readiness and its text. No Found outlives the call that made it, so a caller who waits simply
 * asks again and the screen is searched afresh. The kind words are shared by findControl and
 * isControlKind, which must stay in step.
 */
#include "ShownControls.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/SiteMonster.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "GameUI/Component/GoodsCell.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "ScreenQuery.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {

namespace {

const char* const kStage = "stage";
const char* const kSkill = "skill";
const char* const kGoods = "goods";
const char* const kImage = "image";
const char* const kLink = "link";
const char* const kName = "name";
const char* const kCaption = "caption";
const char* const kCell = "cell";

// The search starts at the parent, so a node is never its own ancestor, and the nearest match
// wins. Null comes back for a null node or when nothing above it is a T.
template <class T>
T* ancestorOf(CCNode* pNode)
{
    for (CCNode* pUp = pNode ? pNode->getParent() : nullptr; pUp; pUp = pUp->getParent())
        if (T* pFound = dynamic_cast<T*>(pUp)) return pFound;
    return nullptr;
}

// std::stoll throws when the text does not start with a number or the number overflows, and
// nothing here catches that. It stops at the first character that is no digit, so "12abc" gives
// 12.
long long numberOf(const std::string& strWhat)
{
    return std::stoll(strWhat);
}

// A shown control: the node whose centre takes the tap, or null; whether it takes a tap now, and if not why.
struct Found
{
    CCNode* pHit = nullptr;
    bool bReady = true;
    std::string strNotReady;
    // The text it shows, for the kinds that show one.
    std::string strText;
};

Found findStage(long long llStage)
{
    Found found;
    forEachShownNode([&found, llStage](CCNode* pNode) {
        SiteMonster* pMarker = dynamic_cast<SiteMonster*>(pNode);
        // The icon and the position are checked before the id is read, as a marker lacking either
        // can be neither tapped nor matched.
        if (!pMarker || !pMarker->getIcon() || !pMarker->getSitePositionVo() ||
            pMarker->getSitePositionVo()->getId() != llStage)
            return;
        found.pHit = pMarker->getIcon();
        WorldMap* pMap = ancestorOf<WorldMap>(pMarker);
        // A marker found outside any WorldMap keeps bReady true; the map's state holds a tap back
        // only when there is a map above it.
        if (pMap && (pMap->isMoving() || !pMap->isTouchAllowed())) {
            found.bReady = false;
            found.strNotReady = "the world map takes no touches now";
        }
    });
    return found;
}

Found findSkill(long long llSkill)
{
    Found found;
    forEachShownNode([&found, llSkill](CCNode* pNode) {
        SkillButton* pButton = dynamic_cast<SkillButton*>(pNode);
        // Two buttons of one skill: the bar hands cool-downs to the first, so the first counts.
        if (!pButton || pButton->getSkillId() != llSkill || found.pHit) return;
        found.pHit = pButton;
        SkillOptBar* pBar = ancestorOf<SkillOptBar>(pButton);
        // Not ready until every test below passes. The first test that fails gives the reason, so
        // a locked button on a bar that is off is reported as the bar being off.
        found.bReady = false;
        if (!pBar || !pBar->isEnable())
            found.strNotReady = "the skill bar is off";
        else if (pButton->isLocked())
            found.strNotReady = "the skill's button is locked";
        else if (pButton->isCooling())
            found.strNotReady = "the skill is cooling down";
        else
            found.bReady = true;
    });
    return found;
}

Found findGoods(long long llGoods)
{
    Found found;
    GridBackpack* pPackage = Singleton<BackpackManager>::instance()->getCurrentPackage();
    // With no current package there is nothing to look cells up in, and the empty Found reads as
    // "not shown" to the callers.
    if (!pPackage) return found;
    forEachShownNode([&found, llGoods, pPackage](CCNode* pNode) {
        GoodsCell* pCell = dynamic_cast<GoodsCell*>(pNode);
        if (!pCell || !pCell->getGoodsIcon() || found.pHit) return;
        // A cell is matched through its grid index: the goods at that index in the current package
        // decide, not anything drawn in the cell. An index without goods gives no match.
        Goods* pGoods = pPackage->getGoodsByGridIndex(pCell->getCellIndex());
        if (!pGoods || !pGoods->getGoodsVo() || pGoods->getGoodsVo()->getBaseId() != llGoods) return;
        found.pHit = pCell->getGoodsIcon();
        CCLabelAtlas* pCount = pCell->getGoodsIcon()->getCountLabel();
        // A missing, hidden or null count label becomes "", so strText is never built from a null
        // pointer.
        found.strText = pCount && pCount->isVisible() && pCount->getString() ? pCount->getString() : "";
    });
    return found;
}

Found findImage(const std::string& strName)
{
    Found found;
    forEachShownNode([&found, &strName](CCNode* pNode) {
        std::string strTexture;
        bool bTouchable = false;
        if (ui::Button* pButton = dynamic_cast<ui::Button*>(pNode)) {
            strTexture = pButton->getCurrentTextureName();
            bTouchable = pButton->isTouchEnabled();
        } else if (ui::ImageView* pImage = dynamic_cast<ui::ImageView*>(pNode)) {
            strTexture = pImage->getTextureName();
            bTouchable = pImage->isTouchEnabled();
        }
        // Where the name must begin for the texture path to end with it. For "ui/close.png" and
        // "close.png" that is 12 - 9 = 3, and the character before it is '/', so it fits;
        // "ui/xclose.png" gives 4 with 'x' before it and is refused. A path shorter than the name
        // gives npos, as does a node that is neither button nor image, whose path stays empty.
        const size_t nAt =
            strTexture.size() >= strName.size() ? strTexture.size() - strName.size() : std::string::npos;
        // The last one drawn is on top; its folder does not matter.
        if (nAt == std::string::npos || strTexture.compare(nAt, strName.size(), strName) != 0 ||
            (nAt > 0 && strTexture[nAt - 1] != '/'))
            return;
        found.pHit = pNode;
        found.bReady = bTouchable;
        found.strNotReady = bTouchable ? "" : "it takes no touches";
    });
    return found;
}

// The last shown node of that class that fits, the topmost drawn (of chat links, the newest line's).
template <class T, class Fits>
Found lastShown(const Fits& fits)
{
    Found found;
    forEachShownNode([&found, &fits](CCNode* pNode) {
        T* pFound = dynamic_cast<T*>(pNode);
        if (pFound && fits(pFound)) found.pHit = pFound;
    });
    return found;
}

Found findLink(long long llGoods)
{
    return lastShown<CCLinkNodeGoods>([llGoods](CCLinkNodeGoods* pLink) { return pLink->getGoodsId() == llGoods; });
}

Found findName(const std::string& strName)
{
    return lastShown<CCLinkNodePlayerName>(
        [&strName](CCLinkNodePlayerName* pLink) { return pLink->getPlayerName() == strName; });
}

// A menu item whose caption reads the text: the options a chat name opens, the channel and category boxes,
// a drop-down list's rows.
Found findCaption(const std::string& strText)
{
    Found found;
    forEachShownNode([&found, &strText](CCNode* pNode) {
        CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pNode);
        if (!pLabel || !pLabel->getString() || strText != pLabel->getString()) return;
        // The label only identifies the item; the tap and the enabled state belong to the nearest
        // menu item above it.
        CCMenuItem* pItem = ancestorOf<CCMenuItem>(pLabel);
        if (!pItem) return;
        found.pHit = pItem;
        found.bReady = pItem->isEnabled();
        found.strNotReady = found.bReady ? "" : "it is disabled";
    });
    return found;
}

// The cell of that index in a shown grid view (a picker's emoticon or goods): the last one drawn.
Found findCell(long long llIndex)
{
    return lastShown<Cell>([llIndex](Cell* pCell) { return pCell->getCellIndex() == llIndex && ancestorOf<CellView>(pCell); });
}

// A kind not listed falls through to the picture search, so a new kind needs a line here as well
// as in isControlKind. Only the kinds with a numeric value pass through numberOf and can throw.
Found findControl(const std::string& strKind, const std::string& strWhat)
{
    if (strKind == kName) return findName(strWhat);
    if (strKind == kCaption) return findCaption(strWhat);
    if (strKind == kCell) return findCell(numberOf(strWhat));
    if (strKind == kLink) return findLink(numberOf(strWhat));
    if (strKind == kStage) return findStage(numberOf(strWhat));
    if (strKind == kSkill) return findSkill(numberOf(strWhat));
    if (strKind == kGoods) return findGoods(numberOf(strWhat));
    return findImage(strWhat);
}

std::string controlName(const std::string& strKind, const std::string& strWhat)
{
    return strKind + " " + strWhat;
}

}  // namespace

bool isControlKind(const std::string& strKind)
{
    return strKind == kStage || strKind == kSkill || strKind == kGoods || strKind == kImage || strKind == kLink ||
           strKind == kName || strKind == kCaption || strKind == kCell;
}

// The checks run from missing, to not ready, to touches locked, and the first that fails sets
// strWhy. No touch is sent before all three pass.
ControlTap tapShownControl(const std::string& strKind, const std::string& strWhat, std::string& strWhy)
{
    const Found found = findControl(strKind, strWhat);
    if (!found.pHit) {
        strWhy = "no shown control is the " + controlName(strKind, strWhat);
        return ControlTap::kNotYet;
    }
    if (!found.bReady) {
        strWhy = "the " + controlName(strKind, strWhat) + " is shown but " + found.strNotReady;
        return ControlTap::kNotYet;
    }
    if (!isTouchDispatchOn()) {
        strWhy = "the touches are locked";
        return ControlTap::kNotYet;
    }
    // A widget's box is its size; another node's its content.
    ui::Widget* pWidget = dynamic_cast<ui::Widget*>(found.pHit);
    // tapWidget gets strWhy to fill in itself. Only this branch can answer kCovered; the tap on a
    // plain node below tells just whether its centre could be tapped.
    if (pWidget) return tapWidget(pWidget, strWhy) ? ControlTap::kTapped : ControlTap::kCovered;
    if (!tapNodeCentre(found.pHit)) {
        strWhy = "the " + controlName(strKind, strWhat) + " lies off the window";
        return ControlTap::kNotYet;
    }
    return ControlTap::kTapped;
}

// Readiness is not asked for, since reading needs no touch. On false strText is left as the caller
// had it, while an empty strText with true is a real answer.
bool shownControlText(const std::string& strKind, const std::string& strWhat, std::string& strText,
                      std::string& strWhy)
{
    if (strKind != kGoods) {
        strWhy = "a " + strKind + " shows no text";
        return false;
    }
    const Found found = findControl(strKind, strWhat);
    if (!found.pHit) {
        strWhy = "no shown control is the " + controlName(strKind, strWhat);
        return false;
    }
    strText = found.strText;
    return true;
}

}  // namespace scenario
