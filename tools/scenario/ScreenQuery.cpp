/*
 * Finds what the running scene shows and taps it like a finger. Most searches go through
 * walkShown, which goes down from a root and skips whole subtrees that are hidden or disabled; the
 * visitors then pick out layouts, widgets or texts. Another group climbs the parent chain to name
 * the layout or board of a node. Taps turn a node's centre into a frame pixel through framePixelOf
 * and go in as screen touches, so the normal dispatch decides who gets them. Results are bare
 * pointers into the live scene and hold only as long as their nodes do.
 */
#include "ScreenQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "CCKeepAlive.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreUI/UIBoard.h"
#include "GameScene/IGameScene.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "ScreenTouch.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;
using cocos2d::ui::Widget;

namespace scenario {

namespace {

// layoutName cuts this ending off, and leaves a path without it as it is.
const char* const kLayoutExtension = ".ExportJson";

// Visible, and for widgets enabled, from the node up to the scene.
bool isShownUpwards(CCNode* pNode)
{
    // One hidden or disabled ancestor is enough to hide the node. The walk ends at a null parent,
    // so a null node counts as shown.
    for (; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) return false;
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        if (pWidget && !pWidget->isEnabled()) return false;
    }
    return true;
}

// Children of a node in drawing order; a widget's plain nodes count as children too.
void collectChildren(CCNode* pNode, std::vector<CCNode*>& children)
{
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    // A widget keeps plain nodes in a list apart from its child widgets, so both are read, child
    // widgets first. Either list may be null, which CCARRAY_FOREACH passes over.
    CCArray* lists[2] = {pNode->getChildren(), pWidget ? pWidget->getNodes() : nullptr};
    for (CCArray* pList : lists) {
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pList, pObject)
        {
            if (CCNode* pChild = dynamic_cast<CCNode*>(pObject)) children.push_back(pChild);
        }
    }
}

// Every visible node below the root, depth first in drawing order (ignoring z order: the game's boards
// stack in child order).
template <class Visit>
void walkShown(CCNode* pNode, const Visit& visit)
{
    // Returning here also leaves out everything below the node, so a visitor never sees a child of
    // a hidden parent.
    if (!pNode || !pNode->isVisible()) return;
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    if (pWidget && !pWidget->isEnabled()) return;
    visit(pNode);
    // The children are copied before the descent, so a visitor may add nodes without upsetting the
    // loop. The copy holds bare pointers, so it must not free a sibling still to be visited.
    std::vector<CCNode*> children;
    collectChildren(pNode, children);
    for (CCNode* pChild : children) walkShown(pChild, visit);
}

bool endsWith(const std::string& strText, const std::string& strEnd)
{
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return strText.size() >= strEnd.size() && strText.compare(strText.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

}  // namespace

CCPoint framePixelOf(const CCPoint& world)
{
    CCDirector* pDirector = CCDirector::sharedDirector();
    // convertToUI turns the y axis round to count from the top; viewToFrame then carries the point
    // on to the window's frame. The order matters, as the flip uses the director's own size.
    return pDirector->getOpenGLView()->viewToFrame(pDirector->convertToUI(world));
}

namespace {

std::string demangled(const char* pszMangled)
{
    int nStatus = 0;
    // __cxa_demangle allocates the name with malloc, so it is released with free. The returned
    // string is built before that happens; if demangling fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(pszMangled, nullptr, nullptr, &nStatus), std::free);
    return nStatus == 0 && name ? name.get() : pszMangled;
}

}  // namespace

std::string runningSceneName()
{
    IGameScene* pScene = Singleton<GameController>::instance()->getRunScene();
    return pScene ? demangled(typeid(*pScene).name()) : "";
}

std::string nodeClassName(CCNode* pNode)
{
    // Dereferencing makes typeid report the object's real class rather than CCNode. A null node
    // would throw std::bad_typeid, so callers pass a live one.
    return demangled(typeid(*pNode).name());
}

std::string shortClassName(CCNode* pNode)
{
    std::string strClass = nodeClassName(pNode);
    // In "cocos2d::ui::ImageView" the last colons stand at 11, so the name is taken from 13 on. A
    // class outside any namespace is returned whole.
    const size_t nColons = strClass.rfind("::");
    return nColons == std::string::npos ? strClass : strClass.substr(nColons + 2);
}

CCWidgetLayer* layoutLayerOf(CCNode* pNode)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent()) {
        CCWidgetLayer* pLayer = dynamic_cast<CCWidgetLayer*>(pUp);
        // A layer without a file was not loaded from a layout, so the climb goes on past it.
        if (pLayer && !pLayer->getFilePath().empty()) return pLayer;
    }
    return nullptr;
}

CCNode* boardNodeOf(CCNode* pNode)
{
    // A board anywhere above wins over a nearer layout layer, so nodes from several layouts of one
    // board share one result.
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent())
        if (dynamic_cast<UIBoard*>(pUp)) return pUp;
    return layoutLayerOf(pNode);
}

std::string boardNameOf(CCNode* pNode)
{
    // The layout comes first here, the reverse of boardNodeOf. When there is none, boardNodeOf can
    // only yield a UIBoard or null, and null means the scene's name.
    if (CCWidgetLayer* pLayer = layoutLayerOf(pNode)) return layoutName(pLayer);
    CCNode* pBoard = boardNodeOf(pNode);
    return pBoard ? shortClassName(pBoard) : runningSceneName();
}

std::string layoutName(const CCWidgetLayer* pLayer)
{
    std::string strPath = pLayer->getFilePath();
    // A path shorter than the prefix compares unequal and is kept whole. After the prefix,
    // "MainUI/MainUI.ExportJson" loses its last 11 characters and leaves "MainUI/MainUI".
    if (strPath.compare(0, uiPath.size(), uiPath) == 0) strPath = strPath.substr(uiPath.size());
    if (endsWith(strPath, kLayoutExtension)) strPath.resize(strPath.size() - std::string(kLayoutExtension).size());
    return strPath;
}

bool isLayoutNamed(const CCWidgetLayer* pLayer, const std::string& strName)
{
    const std::string strLayout = layoutName(pLayer);
    // The added slash makes only whole path parts match: "MainUI" fits "MainUI/MainUI", while "UI"
    // does not. An empty name matches nothing.
    return !strName.empty() && (strLayout == strName || endsWith(strLayout, "/" + strName));
}

std::vector<CCWidgetLayer*> shownLayouts()
{
    std::vector<CCWidgetLayer*> layers;
    walkShown(CCDirector::sharedDirector()->getRunningScene(), [&layers](CCNode* pNode) {
        CCWidgetLayer* pLayer = dynamic_cast<CCWidgetLayer*>(pNode);
        // Layers without a root widget are left out, so findPlaceWidget can search each result
        // without a check.
        if (pLayer && !pLayer->getFilePath().empty() && pLayer->getRootUIWidget()) layers.push_back(pLayer);
    });
    return layers;
}

std::vector<std::string> shownLayoutNames()
{
    std::vector<std::string> names;
    for (CCWidgetLayer* pLayer : shownLayouts()) {
        const std::string strName = layoutName(pLayer);
        bool bSeen = false;
        // Two layers may come from the same layout; the name keeps the place of its first one.
        for (const std::string& strSeen : names) bSeen = bSeen || strSeen == strName;
        if (!bSeen) names.push_back(strName);
    }
    return names;
}

Widget* findShownWidget(const std::string& strName)
{
    Widget* pFound = nullptr;
    walkShown(CCDirector::sharedDirector()->getRunningScene(), [&pFound, &strName](CCNode* pNode) {
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        // The last one drawn is on top.
        if (pWidget && strName == pWidget->getName() && isShownUpwards(pWidget)) pFound = pWidget;
    });
    return pFound;
}

Widget* findPlaceWidget(const std::string& strName)
{
    const std::vector<CCWidgetLayer*> layers = shownLayouts();
    // Goes from the last drawn layout to the first. The seek compares names only, which is how
    // hidden widgets are found.
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (Widget* pWidget = ui::UIHelper::seekWidgetByName((*it)->getRootUIWidget(), strName.c_str())) return pWidget;
    return nullptr;
}

bool widgetText(Widget* pWidget, std::string& strText)
{
    // strText is written only when the result is true. Classes derived from these widgets match as
    // well.
    if (ui::Label* pLabel = dynamic_cast<ui::Label*>(pWidget)) {
        strText = pLabel->getStringValue();
        return true;
    }
    if (ui::LabelAtlas* pAtlas = dynamic_cast<ui::LabelAtlas*>(pWidget)) {
        strText = pAtlas->getStringValue();
        return true;
    }
    if (ui::TextField* pField = dynamic_cast<ui::TextField*>(pWidget)) {
        strText = pField->getStringValue();
        return true;
    }
    return false;
}

std::vector<std::string> shownTexts(CCWidgetLayer* pLayer, size_t nMost)
{
    std::vector<std::string> texts;
    walkShown(pLayer->getRootUIWidget(), [&texts, nMost](CCNode* pNode) {
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        std::string strText;
        // The count is tested first, so once nMost texts are held no more are read, though the
        // walk itself still runs on.
        if (texts.size() < nMost && pWidget && widgetText(pWidget, strText) && !strText.empty()) {
            // A widget the code made without a name shows its text alone.
            const std::string strName = pWidget->getName();
            texts.push_back((strName.empty() ? "" : strName + " ") + "\"" + strText + "\"");
        }
    });
    return texts;
}

void forEachShownNode(const std::function<void(CCNode*)>& visit)
{
    walkShown(CCDirector::sharedDirector()->getRunningScene(), visit);
}

void forEachShownNodeIn(CCNode* pRoot, const std::function<void(CCNode*)>& visit)
{
    // Nothing above the root is looked at: a shown root under a hidden parent is still walked, and
    // a hidden root gives no visits.
    walkShown(pRoot, visit);
}

namespace {

// The frame pixel of the centre of a box of the node, when it lies in the window.
bool centrePixel(CCNode* pNode, const CCSize& size, CCPoint& pixel)
{
    // The pixel is filled in even when the result is false, because widgetPixel puts it into its
    // message.
    pixel = framePixelOf(pNode->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
    const CCSize& frame = CCDirector::sharedDirector()->getOpenGLView()->getFrameSize();
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= frame.width && pixel.y <= frame.height;
}

std::string pixelText(const CCPoint& pixel)
{
    // The casts drop the fraction: 412.7 and 88.2 read "(412,88)".
    return "(" + std::to_string(static_cast<int>(pixel.x)) + "," + std::to_string(static_cast<int>(pixel.y)) + ")";
}

}  // namespace

bool widgetPixel(Widget* pWidget, CCPoint& pixel, std::string& strWhy)
{
    // Measures by the widget's own size, where tapNodeCentre uses the content size of a plain
    // node.
    if (centrePixel(pWidget, pWidget->getSize(), pixel)) return true;
    strWhy = std::string("widget ") + pWidget->getName() + " lies off the window at " + pixelText(pixel);
    return false;
}

bool tapWidget(Widget* pWidget, std::string& strWhy)
{
    CCPoint pixel;
    if (!widgetPixel(pWidget, pixel, strWhy)) return false;
    // The widget holds the finger between down and up when the dispatch gave it the touch.
    CCKeepAlive keep(pWidget);
    touchScreenDown(pixel.x, pixel.y);
    // Must be read between down and up, since the release ends the focus. A widget that takes no
    // touches cannot show focus, so its tap counts as taken.
    const bool bTaken = !pWidget->isTouchEnabled() || pWidget->isFocused();
    // Sent even when another node took the touch, so that no finger stays down for the next tap.
    touchScreenUp(pixel.x, pixel.y);
    if (!bTaken) {
        strWhy = std::string("widget ") + pWidget->getName() + " did not take the tap at its pixel " + pixelText(pixel) +
                 ": another node above it took the touch";
        return false;
    }
    return true;
}

bool tapNodeCentre(CCNode* pNode)
{
    CCPoint pixel;
    if (!centrePixel(pNode, pNode->getContentSize(), pixel)) return false;
    // True means only that the pixel was in the window; which node took the touch is not checked.
    tapScreen(pixel.x, pixel.y);
    return true;
}

void tapPixel(float fX, float fY)
{
    tapScreen(fX, fY);
}

bool isTouchDispatchOn()
{
    return CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents();
}

}  // namespace scenario
