/*
 * Takes a fingerprint of the nodes shown, so that two moments can be compared and the first
 * difference told in words. Each node becomes a mark of its address, its class and a hash of its
 * place, text, colour and picture, kept in the order of the walk. Comparing matches marks by
 * address, while the signature folds the hashes alone. A look holds plain pointers and does not
 * keep its nodes alive.
 */
#include "ScreenLook.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;
using cocos2d::ui::Widget;

namespace scenario {

namespace {

// FNV-1a over what a node shows.
class LookHash
{
public:
    void add(const void* pData, size_t nBytes)
    {
        const unsigned char* pByte = static_cast<const unsigned char*>(pData);
        for (size_t i = 0; i < nBytes; ++i) m_value = (m_value ^ pByte[i]) * 1099511628211ull;
    }
    // Every number goes in as eight bytes, whatever its type was, so flags and counts are hashed
    // alike.
    void add(long long llValue) { add(&llValue, sizeof llValue); }
    void add(const std::string& strText)
    {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c"
        // differs from "a" then "bc".
        add(static_cast<long long>(strText.size()));
        add(strText.data(), strText.size());
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 14695981039346656037ull;
};

// Moves within the same whole unit do not count: 10.2 and 10.4 both give 10, while 10.6 gives 11.
long long rounded(float fValue)
{
    return static_cast<long long>(std::lround(fValue));
}

// The text a node shows, when it shows one.
bool textOf(CCNode* pNode, std::string& strText)
{
    if (Widget* pWidget = dynamic_cast<Widget*>(pNode)) return widgetText(pWidget, strText);
    CCLabelProtocol* pLabel = dynamic_cast<CCLabelProtocol*>(pNode);
    if (!pLabel) return false;
    const char* pszText = pLabel->getString();
    strText = pszText ? pszText : "";
    return true;
}

// The picture a widget shows by name, "" for none.
std::string pictureOf(CCNode* pNode)
{
    if (ui::Button* pButton = dynamic_cast<ui::Button*>(pNode)) return pButton->getCurrentTextureName();
    if (ui::ImageView* pImage = dynamic_cast<ui::ImageView*>(pNode)) return pImage->getTextureName();
    if (ui::LoadingBar* pBar = dynamic_cast<ui::LoadingBar*>(pNode)) return pBar->getTextureName();
    return "";
}

std::uint64_t lookOf(CCNode* pNode)
{
    LookHash hash;
    // The position is relative to the parent, so when a panel moves its own mark changes and those
    // of its children do not. Scale and rotation are not part of the look.
    hash.add(rounded(pNode->getPositionX()));
    hash.add(rounded(pNode->getPositionY()));
    std::string strText;
    if (textOf(pNode, strText)) hash.add(strText);
    if (CCRGBAProtocol* pColoured = dynamic_cast<CCRGBAProtocol*>(pNode)) {
        const ccColor3B& colour = pColoured->getColor();
        hash.add((colour.r << 16) | (colour.g << 8) | colour.b);
        hash.add(pColoured->getOpacity());
    }
    if (Widget* pWidget = dynamic_cast<Widget*>(pNode)) {
        hash.add(pictureOf(pNode));
        hash.add(pWidget->isBright());
        hash.add(pWidget->isTouchEnabled());
        if (ui::CheckBox* pCheck = dynamic_cast<ui::CheckBox*>(pNode)) hash.add(pCheck->getSelectedState());
        if (ui::LoadingBar* pBar = dynamic_cast<ui::LoadingBar*>(pNode)) hash.add(pBar->getPercent());
    } else if (extension::CCArmature* pFigure = dynamic_cast<extension::CCArmature*>(pNode)) {
        // A figure's bones move as it plays: what it plays is its look.
        if (pFigure->getAnimation()) hash.add(pFigure->getAnimation()->getCurrentMovementID());
    } else if (CCSprite* pSprite = dynamic_cast<CCSprite*>(pNode)) {
        // A sprite has no picture name to ask for, so the texture's address and the corner of its
        // rectangle tell one frame from another. Such a hash means something only within the same
        // run.
        hash.add(reinterpret_cast<long long>(pSprite->getTexture()));
        const CCRect& rect = pSprite->getTextureRect();
        hash.add(rounded(rect.origin.x));
        hash.add(rounded(rect.origin.y));
    }
    return hash.value();
}

// A node as a change names it: its class, its name, and what it shows.
std::string describeShown(CCNode* pNode)
{
    std::string strNode = nodeClassName(pNode);
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    if (pWidget && pWidget->getName()[0]) strNode += std::string(" ") + pWidget->getName();
    std::string strText;
    if (textOf(pNode, strText) && !strText.empty()) return strNode + " \"" + strText + "\"";
    const std::string strPicture = pictureOf(pNode);
    return strPicture.empty() ? strNode : strNode + " (" + strPicture + ")";
}

}  // namespace

ScreenLook ScreenLook::now()
{
    ScreenLook look;
    forEachShownNode([&look](CCNode* pNode) { look.m_marks.push_back({pNode, &typeid(*pNode), lookOf(pNode)}); });
    return look;
}

ScreenLook ScreenLook::of(CCNode* pNode)
{
    ScreenLook look;
    forEachShownNodeIn(pNode, [&look, pNode](CCNode* pShown) {
        // A figure stands for its bones, which move as it plays whatever the player does.
        for (CCNode* pUp = pShown->getParent(); pShown != pNode && pUp; pUp = pUp->getParent()) {
            // Asked before the stop at the root, so when the root is itself a figure its parts are
            // dropped and only its own mark stays. Figures above the root are not reached.
            if (dynamic_cast<extension::CCArmature*>(pUp)) return;
            if (pUp == pNode) break;
        }
        look.m_marks.push_back({pShown, &typeid(*pShown), lookOf(pShown)});
    });
    return look;
}

// Newcomers and changed nodes are told first, in walk order; lost ones only when nothing else
// differs. This look's nodes are read again for the wording and must still be alive; those of the
// earlier look serve only as keys.
std::string ScreenLook::changeFrom(const ScreenLook& before) const
{
    std::unordered_map<CCNode*, const Mark*> earlier;
    earlier.reserve(before.m_marks.size());
    for (const Mark& mark : before.m_marks) earlier[mark.pNode] = &mark;
    size_t nKept = 0;
    for (const Mark& mark : m_marks) {
        auto found = earlier.find(mark.pNode);
        // A node freed and another made at its address is another node.
        if (found == earlier.end() || found->second->pClass != mark.pClass)
            return describeShown(mark.pNode) + " came into sight";
        if (found->second->look != mark.look) return describeShown(mark.pNode) + " changed";
        ++nKept;
    }
    // Here every mark of this look was matched, so the difference is what vanished: 12 marks
    // before and 9 kept give "3 nodes went out of sight".
    if (nKept == before.m_marks.size()) return "";
    return std::to_string(before.m_marks.size() - nKept) + " nodes went out of sight";
}

ScreenLook ScreenLook::without(const std::vector<CCNode*>& subtrees) const
{
    ScreenLook look;
    for (const Mark& mark : m_marks) {
        // The climb starts at the node itself, so the root of a listed subtree is left out with
        // all below it. It follows the parents as they are now, so the nodes must still be alive.
        bool bLeftOut = false;
        for (CCNode* pUp = mark.pNode; pUp && !bLeftOut; pUp = pUp->getParent())
            bLeftOut = std::find(subtrees.begin(), subtrees.end(), pUp) != subtrees.end();
        if (!bLeftOut) look.m_marks.push_back(mark);
    }
    return look;
}

// Addresses and classes stay out, so a node rebuilt with the same look leaves the signature as it
// was. The order of the marks counts.
std::uint64_t ScreenLook::signature() const
{
    LookHash hash;
    for (const Mark& mark : m_marks) hash.add(static_cast<long long>(mark.look));
    return hash.value();
}

}  // namespace scenario
