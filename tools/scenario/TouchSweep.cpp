#include "TouchSweep.h"

#include <algorithm>
#include <climits>
#include <map>

#include "CCIMEDispatcher.h"
#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchChecks.h"
#include "CoreShared/Cocos2dEx/Utils/RestrictHelper.h"
#include "CoreUI/UIBoard.h"
#include "GameGuider/GameGuider.h"
#include "CoveredControls.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "ScreenQuery.h"
#include "ScreenTouch.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;
USING_NS_CC_EXT;
using cocos2d::ui::Widget;

namespace scenario {

namespace {

// What the sweep calls the guide's hold on the screen.
const char* const kGuide = "the guide's touch restriction";

// A control on the screen and what must take a press of it.
struct Control
{
    CCNode* pNode = nullptr;
    // The control itself, or the list that holds a cell and hears its touches.
    CCNode* pTaker = nullptr;
    std::string strKind;
    std::string strName;
    // The centre in world points.
    CCPoint centre;
    // In sight at its centre: inside the window and every clip around it.
    bool bInSight = false;
};

// A box of the node in world points.
CCRect worldBox(CCNode* pNode, const CCSize& size)
{
    return CCRectApplyAffineTransform(CCRect(0, 0, size.width, size.height), pNode->nodeToWorldTransform());
}

// The node's own box: a widget's size, another node's content.
CCRect worldBox(CCNode* pNode)
{
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    return worldBox(pNode, pWidget ? pWidget->getSize() : pNode->getContentSize());
}

// Whether the node lies in the other's subtree.
bool isInside(CCNode* pNode, CCNode* pAncestor)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent())
        if (pUp == pAncestor) return true;
    return false;
}

bool coversWindow(CCNode* pNode)
{
    const CCRect box = worldBox(pNode);
    const CCSize& window = CCDirector::sharedDirector()->getWinSize();
    return box.getMinX() <= 0 && box.getMinY() <= 0 && box.getMaxX() >= window.width && box.getMaxY() >= window.height;
}

// The list a cell lies in, or null.
CCNode* listOf(CCNode* pCell)
{
    for (CCNode* pUp = pCell->getParent(); pUp; pUp = pUp->getParent())
        if (dynamic_cast<CCScrollViewEx*>(pUp) || dynamic_cast<CCScrollView*>(pUp)) return pUp;
    return nullptr;
}

std::string shortClassName(CCNode* pNode)
{
    std::string strClass = nodeClassName(pNode);
    const size_t nColons = strClass.rfind("::");
    return nColons == std::string::npos ? strClass : strClass.substr(nColons + 2);
}

// A control's kind and name, or false for a node that is no control.
bool controlOf(CCNode* pNode, Control& control)
{
    control.pNode = pNode;
    control.pTaker = pNode;
    if (Widget* pWidget = dynamic_cast<Widget*>(pNode)) {
        if (!pWidget->isTouchEnabled()) return false;
        if (dynamic_cast<ui::Button*>(pWidget))
            control.strKind = "button";
        else if (dynamic_cast<ui::CheckBox*>(pWidget))
            control.strKind = "check box";
        else if (dynamic_cast<ui::TextField*>(pWidget))
            control.strKind = "text box";
        else if (!dynamic_cast<ui::Layout*>(pWidget))
            // A picture or a text made to take taps: a tab, an icon, a link.
            control.strKind = pWidget->getDescription();
        else if (!coversWindow(pWidget))
            // Panels take touches only where the code lets them: a panel smaller than the window is
            // pressed as a whole (a server's area); one over it all is a veil.
            control.strKind = "panel";
        else
            return false;
        control.strName = pWidget->getName();
        if (control.strName.empty()) control.strName = pWidget->getDescription();
        return true;
    }
    if (CCMenuItem* pItem = dynamic_cast<CCMenuItem*>(pNode)) {
        // A toggle's states are items too, drawn by the toggle that its menu holds.
        if (!pItem->isEnabled() || !dynamic_cast<CCMenu*>(pItem->getParent())) return false;
        control.strKind = "menu item";
    } else if (dynamic_cast<CCLinkNode*>(pNode)) {
        control.strKind = "link";
    } else if (dynamic_cast<CCTextInputBox*>(pNode)) {
        control.strKind = "text box";
    } else if (dynamic_cast<Cell*>(pNode) || (dynamic_cast<CCTableViewCell*>(pNode) && !dynamic_cast<MultItemBox*>(pNode))) {
        // A grid's row is no control: the items in it are.
        control.pTaker = listOf(pNode);
        if (!control.pTaker) return false;
        control.strKind = "list cell";
    } else {
        return false;
    }
    control.strName = shortClassName(pNode);
    return true;
}

// The running screen walked in drawing order: each drawn node's place in it, and the controls with the
// clips around them.
class ScreenWalk
{
public:
    void walk(CCNode* pNode)
    {
        std::vector<CCRect> clips;
        visit(pNode, clips, true);
    }

    int orderOf(CCNode* pNode) const
    {
        auto found = m_order.find(pNode);
        return found == m_order.end() ? -1 : found->second;
    }

    std::vector<Control>& controls() { return m_controls; }
    const std::vector<Widget*>& widgets() const { return m_widgets; }
    const std::vector<TouchRouteNode*>& routes() const { return m_routes; }
    // Nodes that hear touches from the dispatcher itself, before the scene's routers.
    const std::vector<CCNode*>& delegates() const { return m_delegates; }

private:
    void visit(CCNode* pNode, std::vector<CCRect>& clips, bool bRoutedAbove)
    {
        if (!pNode->isVisible()) return;
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        if (pWidget && !pWidget->isEnabled()) return;
        m_order[pNode] = static_cast<int>(m_order.size());
        // A board behind another switches its routes off: what lies in it takes no touch now.
        const bool bRouted = bRoutedAbove && pNode->isTouchRouteEnabled() && pNode->isTouchCaptureEnabled();
        if (pWidget) m_widgets.push_back(pWidget);
        if (TouchRouteNode* pRoute = dynamic_cast<TouchRouteNode*>(pNode)) m_routes.push_back(pRoute);
        if (!dynamic_cast<CCScene*>(pNode) && CCDirector::sharedDirector()->getTouchDispatcher()->isRegistered(pNode))
            m_delegates.push_back(pNode);
        Control control;
        if (bRouted && controlOf(pNode, control)) {
            const CCRect box = worldBox(pNode);
            control.centre = CCPoint(box.getMidX(), box.getMidY());
            const CCSize& window = CCDirector::sharedDirector()->getWinSize();
            control.bInSight = box.size.width > 0 && box.size.height > 0 &&
                               CCRect(0, 0, window.width, window.height).containsPoint(control.centre) &&
                               std::all_of(clips.begin(), clips.end(), [&control](const CCRect& clip) {
                                   return clip.containsPoint(control.centre);
                               });
            m_controls.push_back(control);
        }
        // What a list or a clipping panel holds is seen only inside it.
        const size_t nClips = clips.size();
        ui::Layout* pLayout = dynamic_cast<ui::Layout*>(pNode);
        if (pLayout && pLayout->isClippingEnabled()) clips.push_back(worldBox(pNode));
        if (CCScrollViewEx* pList = dynamic_cast<CCScrollViewEx*>(pNode)) clips.push_back(pList->getViewRect());
        if (CCScrollView* pList = dynamic_cast<CCScrollView*>(pNode)) clips.push_back(worldBox(pList, pList->getViewSize()));
        std::vector<CCNode*> children;
        for (CCArray* pList : {pNode->getChildren(), pWidget ? pWidget->getNodes() : nullptr}) {
            CCObject* pObject = nullptr;
            CCARRAY_FOREACH(pList, pObject)
            {
                if (CCNode* pChild = dynamic_cast<CCNode*>(pObject)) children.push_back(pChild);
            }
        }
        std::stable_sort(children.begin(), children.end(), ccNodeDrawsBefore);
        for (CCNode* pChild : children) visit(pChild, clips, bRouted);
        clips.resize(nClips);
    }

    std::map<CCNode*, int> m_order;
    std::vector<Control> m_controls;
    std::vector<Widget*> m_widgets;
    std::vector<TouchRouteNode*> m_routes;
    std::vector<CCNode*> m_delegates;
};

// The layout a node is drawn on, or null for a node on none.
CCWidgetLayer* layoutLayerOf(CCNode* pNode)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent()) {
        CCWidgetLayer* pLayer = dynamic_cast<CCWidgetLayer*>(pUp);
        if (pLayer && !pLayer->getFilePath().empty()) return pLayer;
    }
    return nullptr;
}

// The board a node belongs to, or null for a node of the scene itself. A board may be drawn from several
// layouts.
CCNode* boardNodeOf(CCNode* pNode)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent())
        if (dynamic_cast<UIBoard*>(pUp)) return pUp;
    return layoutLayerOf(pNode);
}

// The board as messages name it: the layout the node is drawn on, or the board's class for a node the code
// made, or the scene's class.
std::string boardOf(CCNode* pNode)
{
    if (CCWidgetLayer* pLayer = layoutLayerOf(pNode)) return layoutName(pLayer);
    CCNode* pBoard = boardNodeOf(pNode);
    return pBoard ? shortClassName(pBoard) : runningSceneName();
}

std::string describe(CCObject* pObject)
{
    CCNode* pNode = dynamic_cast<CCNode*>(pObject);
    if (!pNode) return "a touch delegate";
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    return nodeClassName(pNode) + (pWidget && pWidget->getName()[0] ? std::string(" ") + pWidget->getName() : "") +
           " of " + boardOf(pNode);
}

// Sees each new touch where the dispatch offers it and lets it go on: registered first in line, it hands
// over the touch object; last in line, it tells whether a delegate before it swallowed the touch.
class TouchWitness : public CCTargetedTouchDelegate
{
public:
    explicit TouchWitness(int nPriority)
    {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, nPriority, false);
    }
    ~TouchWitness() { CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this); }

    bool ccTouchBegan(CCTouch* pTouch, CCEvent*) override
    {
        m_pSeen = pTouch;
        return false;
    }

    CCTouch* seen() const { return m_pSeen; }

private:
    CCTouch* m_pSeen = nullptr;
};

// The nodes that hold the touch: widgets that took it (a widget that takes a touch holds the focus until
// it ends), and what the routers gave it to, down to a menu's item.
std::vector<CCNode*> takersNow(const std::vector<Widget*>& widgets, const std::vector<TouchRouteNode*>& routes)
{
    std::vector<CCNode*> takers;
    for (Widget* pWidget : widgets)
        if (pWidget->isFocused()) takers.push_back(pWidget);
    for (TouchRouteNode* pRoute : routes) {
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pRoute->getTakenNodes(), pObject)
        {
            CCNode* pNode = static_cast<CCNode*>(pObject);
            // Widgets and widget groups are there by their focused widgets.
            if (dynamic_cast<Widget*>(pNode) || dynamic_cast<ui::TouchGroup*>(pNode)) continue;
            takers.push_back(pNode);
            CCMenu* pMenu = dynamic_cast<CCMenu*>(pNode);
            if (pMenu && pMenu->getSelectedItem()) takers.push_back(pMenu->getSelectedItem());
        }
    }
    return takers;
}

// What a press must leave as it was.
struct GameState
{
    std::string strScene;
    std::vector<std::string> layouts;
    bool bKeyboard = false;
    size_t nRequests = 0;

    static GameState now()
    {
        GameState state;
        state.strScene = runningSceneName();
        state.layouts = shownLayoutNames();
        state.bKeyboard = CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate() != nullptr;
        if (NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance())
            state.nRequests = pNet->getNextSequence() + pNet->getNetTaskCount() + pNet->getRequestCount();
        return state;
    }

    // What changed from the earlier state, "" for nothing.
    std::string changeFrom(const GameState& before) const
    {
        if (strScene != before.strScene) return "the scene became " + strScene;
        if (layouts != before.layouts) return "the shown layouts changed";
        if (bKeyboard != before.bKeyboard) return bKeyboard ? "the keyboard came up" : "the keyboard went down";
        if (nRequests != before.nRequests) return "a request was sent";
        return "";
    }
};

// The pop-up check a press there would begin outside of (most close their pop-up then), or null.
RectTouchCheck* checkOutside(const CCPoint& world)
{
    for (RectTouchCheck* pCheck : setUpRectTouchChecks())
        if (pCheck->isTouchEnable() && !rectTouchCheckHolds(pCheck, world)) return pCheck;
    return nullptr;
}

// The node a node check stands for, or null.
CCNode* ownerOf(RectTouchCheck* pCheck)
{
    NodeTouchCheck* pNodeCheck = dynamic_cast<NodeTouchCheck*>(pCheck);
    return pNodeCheck ? pNodeCheck->getNode() : nullptr;
}

std::string pixelText(const CCPoint& world)
{
    const CCPoint pixel = framePixelOf(world);
    return "(" + std::to_string(static_cast<int>(pixel.x)) + "," + std::to_string(static_cast<int>(pixel.y)) + ")";
}

// A delegate of the dispatcher that swallowed the touch: the topmost one whose box holds the point.
CCNode* swallowerAt(const ScreenWalk& screen, const CCPoint& world)
{
    CCNode* pFound = nullptr;
    for (CCNode* pNode : screen.delegates())
        if (worldBox(pNode).containsPoint(world) && (!pFound || screen.orderOf(pNode) > screen.orderOf(pFound)))
            pFound = pNode;
    return pFound;
}

class Sweeper
{
public:
    Sweeper(TouchSweep& sweep, const ScreenWalk& screen) : m_sweep(sweep), m_screen(screen), m_before(GameState::now()) {}

    void press(const Control& control)
    {
        const std::string strBoard = boardOf(control.pNode);
        const std::string strControl = "board " + strBoard + ": " + control.strKind + " " + control.strName + " at " +
                                       pixelText(control.centre);
        // A press outside a pop-up of another board would close it, as a tap there does: what lies around
        // a pop-up waits for it. A board's own check tells its own controls what it will.
        if (RectTouchCheck* pCheck = checkOutside(control.centre)) {
            CCNode* pOwner = ownerOf(pCheck);
            if (!pOwner || !boardNodeOf(pOwner) || boardNodeOf(pOwner) != boardNodeOf(control.pNode)) {
                ++m_sweep.nUnpressed;
                return;
            }
        }
        noteBoard(strBoard);
        ++m_sweep.nPressed;
        const CCPoint pixel = framePixelOf(control.centre);
        std::vector<CCNode*> takers;
        bool bSwallowed = false;
        {
            CCKeepAlive keep(control.pNode);
            TouchWitness first(INT_MIN);
            TouchWitness last(INT_MAX);
            touchScreenDown(pixel.x, pixel.y);
            if (!first.seen()) {
                m_sweep.faults.push_back(strControl + ": the screen took no finger");
                m_bStopped = true;
                return;
            }
            takers = takersNow(m_screen.widgets(), m_screen.routes());
            bSwallowed = !last.seen();
            touchScreenCancel(pixel.x, pixel.y);
        }
        const std::string strChange = GameState::now().changeFrom(m_before);
        if (!strChange.empty()) {
            m_sweep.faults.push_back(strControl + ": a press taken away changed the game: " + strChange);
            m_bStopped = true;
            return;
        }
        if (std::find(takers.begin(), takers.end(), control.pTaker) != takers.end()) return;
        // A control inside a list's cell is the cell's own.
        if (control.pTaker != control.pNode &&
            std::any_of(takers.begin(), takers.end(), [&control](CCNode* pTaker) { return isInside(pTaker, control.pNode); }))
            return;
        CCNode* pCover = takers.empty() ? nullptr : takers.back();
        // The guide keeps every touch outside the control it points at, and its talk waits for a tap.
        GameGuider* pGuider = Singleton<GameGuider>::peekInstance();
        const bool bGuide = bSwallowed && !pCover &&
                            (RestrictHelper::sharedHelper()->isRegistered() || (pGuider && pGuider->getGuideState()));
        // Else a delegate of the dispatcher swallowed it: the topmost that hears touches there stands for it.
        const bool bByDispatcher = !pCover && bSwallowed && !bGuide;
        if (bByDispatcher) pCover = swallowerAt(m_screen, control.centre);
        // A board drawn above holds the touches over it until it goes.
        if (pCover && boardNodeOf(pCover) != boardNodeOf(control.pNode) &&
            m_screen.orderOf(pCover) > m_screen.orderOf(control.pNode)) {
            ++m_sweep.nCovered;
            return;
        }
        const std::string strCoverBoard = bGuide ? kGuide : pCover ? boardOf(pCover) : "";
        if (coveredOnPurpose(strBoard, control.strName, strCoverBoard)) {
            ++m_sweep.nCovered;
            return;
        }
        std::string strTaker = "nothing took it";
        if (pCover && bByDispatcher)
            strTaker = "a delegate of the dispatcher swallowed it, " + describe(pCover) + " the topmost there";
        else if (pCover)
            strTaker = describe(pCover) + " took it";
        else if (bGuide) strTaker = std::string(kGuide) + " took it";
        else if (bSwallowed) strTaker = "a touch delegate off the screen's nodes took it";
        m_sweep.faults.push_back(strControl + " took no touch: " + strTaker);
    }

    bool isStopped() const { return m_bStopped; }

private:
    void noteBoard(const std::string& strBoard)
    {
        if (std::find(m_sweep.boards.begin(), m_sweep.boards.end(), strBoard) == m_sweep.boards.end())
            m_sweep.boards.push_back(strBoard);
    }

    TouchSweep& m_sweep;
    const ScreenWalk& m_screen;
    const GameState m_before;
    bool m_bStopped = false;
};

}  // namespace

bool sweepTouches(TouchSweep& sweep, std::string& strWhy)
{
    if (!isTouchDispatchOn()) {
        strWhy = "the touches are locked";
        return false;
    }
    CCScene* pScene = CCDirector::sharedDirector()->getRunningScene();
    if (!pScene) {
        strWhy = "no scene is running";
        return false;
    }
    ScreenWalk screen;
    screen.walk(pScene);
    // A press may drop nodes of the screen (a list recycles its cells): each stays alive till the sweep ends.
    CCArray* pKeep = CCArray::create();
    for (const Control& control : screen.controls()) pKeep->addObject(control.pNode);
    Sweeper sweeper(sweep, screen);
    for (const Control& control : screen.controls()) {
        // A press may have taken a cell out of its list.
        if (!control.bInSight || !control.pNode->isRunning()) {
            ++sweep.nUnpressed;
            continue;
        }
        sweeper.press(control);
        if (sweeper.isStopped()) break;
    }
    return true;
}

std::string sweepSummary(const TouchSweep& sweep)
{
    std::string strBoards;
    for (const std::string& strBoard : sweep.boards) strBoards += (strBoards.empty() ? "" : ", ") + strBoard;
    return std::to_string(sweep.nPressed) + " controls pressed on " + (strBoards.empty() ? "no board" : strBoards) +
           " (" + std::to_string(sweep.nCovered) + " covered, " + std::to_string(sweep.nUnpressed) +
           " out of sight or outside a pop-up)";
}

}  // namespace scenario
