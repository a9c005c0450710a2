/*
 * Moves a layout from its base area to the edges of the real screen. layoutUI, which runs while
 * the layout loads, centres the root and calls alignUI. That shifts the root's direct children by
 * the gap between one point on the design rectangle and the same point on the target rectangle,
 * both found by tagPoint.
 */
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// The point of a rectangle a tag pins to: 1-4 edge midpoints (top, bottom, left, right), 5-8
// corners (left-top, left-bottom, right-top, right-bottom), 0 the left-bottom corner.
bool tagPoint(const CCWinRect& rect, int nTag, CCPoint& point)
{
    switch (nTag) {
        case 0:
        case 6: point = rect.leftBottom(); return true;
        case 1: point = rect.top(); return true;
        case 2: point = rect.bottom(); return true;
        case 3: point = rect.left(); return true;
        case 4: point = rect.right(); return true;
        case 5: point = rect.leftTop(); return true;
        case 7: point = rect.rightTop(); return true;
        case 8: point = rect.rightBottom(); return true;
        default: return false;
    }
}

}  // namespace

CCAutoUILayer* CCAutoUILayer::create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    return createLayer<CCAutoUILayer>(pszFile, pTarget, selector);
}

CCAutoUILayer* CCAutoUILayer::create(const std::vector<std::string>& includePaths, CCObject* pTarget,
                                     SEL_InitButtonEvent selector)
{
    return createLayer<CCAutoUILayer>(includePaths, pTarget, selector);
}

void CCAutoUILayer::layoutUI()
{
    if (!m_pUIWidget) return;
    m_pUIWidget->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pUIWidget->setPosition(WinEnv::originWinRect().center());
    alignUI();
}

// The shift is added to the current position, so a second run on the same tree moves the children
// again.
void CCAutoUILayer::alignUI()
{
    const CCWinRect& design = WinEnv::originWinRect();
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pUIWidget->getChildren(), pObj)
    {
        Widget* pChild = static_cast<Widget*>(pObj);
        const int nTag = pChild->getTag();
        // Tag 0 pins to the whole design space rather than to what the screen shows.
        const CCWinRect& screen = nTag == 0 ? WinEnv::worldWinRect() : WinEnv::screenWinRect();
        CCPoint screenPoint;
        CCPoint designPoint;
        // A child with any other tag stays where the centred root puts it.
        if (!tagPoint(screen, nTag, screenPoint) || !tagPoint(design, nTag, designPoint)) continue;
        // With the design's right edge at 960 and the screen's at 1050, a child tagged 4 at x 900
        // moves to 990, still 60 from the edge.
        pChild->setPosition(ccpAdd(pChild->getPosition(), ccpSub(screenPoint, designPoint)));
    }
}
