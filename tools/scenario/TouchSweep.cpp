#include "TouchSweep.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CCIMEDispatcher.h"
#include "CCKeepAlive.h"
#include "CCNodeOrder.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/Kernel/RequestSink.h"
#include "CoreShared/Cocos2dEx/Nodes/CCCellView.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchChecks.h"
#include "CoreShared/Cocos2dEx/Utils/RestrictHelper.h"
#include "CoreUI/UIBoard.h"
#include "CoveredControls.h"
#include "GameGuider/GameGuider.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUI/Component/GameButton.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "ScreenLook.h"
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
    // A release must change something: true for buttons, check boxes, text boxes, menu items and links;
    // a list's cell, a panel or a picture may take touches only to scroll or to keep them from what lies
    // under them.
    bool bMustAct = true;
    // It acts as the finger goes down, not as it comes up.
    bool bActsOnDown = false;
    // It acts on a finger sliding across it, not on a tap (ControlMark.h).
    bool bSwipe = false;
    // Nodes whose change is no proof of the release: a tab bar's own tabs (a tab chosen shows its page).
    std::vector<CCNode*> ownParts;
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

// The list a cell lies in, or null.
CCNode* listOf(CCNode* pCell)
{
    for (CCNode* pUp = pCell->getParent(); pUp; pUp = pUp->getParent())
        if (dynamic_cast<CCScrollViewEx*>(pUp) || dynamic_cast<CCScrollView*>(pUp)) return pUp;
    return nullptr;
}

// The box a node is pressed at: its own, or for a node with no size the box its list gives its row (a
// table hits its rows by their places, not their boxes) or else the boxes of what it draws (a link hits
// its children, a figure its body).
CCRect pressBox(CCNode* pNode)
{
    const CCRect box = worldBox(pNode);
    if (box.size.width > 0 && box.size.height > 0) return box;
    if (CCTableViewCell* pRow = dynamic_cast<CCTableViewCell*>(pNode)) {
        CCNode* pUp = listOf(pRow);
        if (CCTableViewEx* pTable = dynamic_cast<CCTableViewEx*>(pUp)) {
            if (pTable->getDataSource())
                return worldBox(pRow, pTable->getDataSource()->tableCellSizeForIndex(pTable, pRow->getIdx()));
        } else if (CCTableView* pOld = dynamic_cast<CCTableView*>(pUp)) {
            if (pOld->getDataSource())
                return worldBox(pRow, pOld->getDataSource()->tableCellSizeForIndex(pOld, pRow->getIdx()));
        }
    }
    CCRect drawn;
    bool bAny = false;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        CCNode* pChild = dynamic_cast<CCNode*>(pObject);
        if (!pChild || !pChild->isVisible()) continue;
        const CCRect childBox = pressBox(pChild);
        if (childBox.size.width <= 0 || childBox.size.height <= 0) continue;
        if (bAny) {
            const float fLeft = std::min(drawn.getMinX(), childBox.getMinX());
            const float fBottom = std::min(drawn.getMinY(), childBox.getMinY());
            drawn = CCRect(fLeft, fBottom, std::max(drawn.getMaxX(), childBox.getMaxX()) - fLeft,
                           std::max(drawn.getMaxY(), childBox.getMaxY()) - fBottom);
        } else {
            drawn = childBox;
        }
        bAny = true;
    }
    return bAny ? drawn : box;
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

// Whether the centre of the box lies inside the window and every clip around it.
bool isInSight(const CCRect& box, const std::vector<CCRect>& clips)
{
    const CCPoint centre(box.getMidX(), box.getMidY());
    const CCSize& window = CCDirector::sharedDirector()->getWinSize();
    return box.size.width > 0 && box.size.height > 0 &&
           CCRect(0, 0, window.width, window.height).containsPoint(centre) &&
           std::all_of(clips.begin(), clips.end(), [&centre](const CCRect& clip) { return clip.containsPoint(centre); });
}

std::string shortClassName(CCNode* pNode)
{
    std::string strClass = nodeClassName(pNode);
    const size_t nColons = strClass.rfind("::");
    return nColons == std::string::npos ? strClass : strClass.substr(nColons + 2);
}

// What hears the touches of a control its feature marked: the node itself when the router offers it
// touches, else the nearest node above it that does, or a widget that takes touches (a map that hits its
// markers, a bar its buttons, a list that hands its touches to its content). Null when none does.
CCNode* takerOfMarked(CCNode* pNode)
{
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent()) {
        if (dynamic_cast<TouchRouteNode*>(pUp)) return nullptr;
        Widget* pWidget = dynamic_cast<Widget*>(pUp);
        if (pWidget ? pWidget->isTouchEnabled() : pUp->isTouchEnabled() && pUp->isNeedTouchRoute()) return pUp;
    }
    return nullptr;
}

// A node its feature marked as a control (ControlMark.h): pressed wholly in a copy, as it may act as the
// finger goes down, and its release must change something.
bool markedControlOf(CCNode* pNode, Control& control)
{
    if (!isMarkedControl(pNode)) return false;
    control.pNode = pNode;
    control.pTaker = takerOfMarked(pNode);
    // With nothing to hear it, the press fails as a control that took no touch.
    if (!control.pTaker) control.pTaker = pNode;
    control.bSwipe = markedPress(pNode) == ControlPress::kSwipe;
    control.strKind = control.bSwipe ? "swiped control" : "marked control";
    control.strName = shortClassName(pNode);
    control.bActsOnDown = true;
    return true;
}

// A control's kind and name, or false for a node that is no control.
bool controlOf(CCNode* pNode, Control& control)
{
    if (markedControlOf(pNode, control)) return true;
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
        // A picture, text or panel that something hears acts like a button; one heard by nothing takes
        // touches only to keep them from what lies under it. A tab acts by the page it shows, not by its own
        // face and its bar's; the chosen one shows its page already.
        CCObject* pHeard = pWidget->getTouchEventTarget();
        control.bMustAct = dynamic_cast<ui::Button*>(pWidget) || dynamic_cast<ui::CheckBox*>(pWidget) ||
                           dynamic_cast<ui::TextField*>(pWidget) || pHeard;
        if (CCTabBar* pBar = dynamic_cast<CCTabBar*>(pHeard)) {
            control.strKind = "tab";
            control.bMustAct = pWidget->getTag() != pBar->getCurrentSelectedIndex();
            for (ui::ImageView* pTab : pBar->getItems())
                if (pTab) control.ownParts.push_back(pTab);
        }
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
        // A row of a list that tells someone of its touches acts like a button.
        CCTableViewEx* pTable = dynamic_cast<CCTableViewEx*>(control.pTaker);
        CCTableView* pOldTable = dynamic_cast<CCTableView*>(control.pTaker);
        control.bMustAct = (pTable && pTable->getDelegate()) || (pOldTable && pOldTable->getDelegate());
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
    const std::vector<Control>& controls() const { return m_controls; }
    const std::vector<Widget*>& widgets() const { return m_widgets; }
    const std::vector<TouchRouteNode*>& routes() const { return m_routes; }
    // Nodes that hear touches from the dispatcher itself, before the scene's routers.
    const std::vector<CCNode*>& delegates() const { return m_delegates; }
    // Buttons and check boxes drawn as pressable, in sight, whose touch is off.
    const std::vector<Widget*>& deadControls() const { return m_deadControls; }

private:
    void visit(CCNode* pNode, std::vector<CCRect>& clips, bool bRoutedAbove)
    {
        if (!pNode->isVisible()) {
            noteHiddenDelegates(pNode);
            return;
        }
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        if (pWidget && !pWidget->isEnabled()) return;
        m_order[pNode] = static_cast<int>(m_order.size());
        // A board behind another switches its routes off: what lies in it takes no touch now. A route of
        // its own (a picker over a board) routes from itself, whatever the routes above it.
        TouchRouteNode* pRoute = dynamic_cast<TouchRouteNode*>(pNode);
        const bool bRouted = (bRoutedAbove || (pRoute && pRoute->isTouchEnabled())) && pNode->isTouchRouteEnabled() &&
                             pNode->isTouchCaptureEnabled();
        if (pWidget) m_widgets.push_back(pWidget);
        if (pRoute) m_routes.push_back(pRoute);
        if (isDelegate(pNode)) m_delegates.push_back(pNode);
        Control control;
        if (bRouted && controlOf(pNode, control)) {
            const CCRect box = pressBox(pNode);
            control.centre = CCPoint(box.getMidX(), box.getMidY());
            control.bInSight = isInSight(box, clips);
            m_controls.push_back(control);
        }
        if (bRouted) noteDeadControl(pWidget, clips);
        // What a list or a clipping panel holds is seen only inside it.
        const size_t nClips = clips.size();
        ui::Layout* pLayout = dynamic_cast<ui::Layout*>(pNode);
        if (pLayout && pLayout->isClippingEnabled()) clips.push_back(worldBox(pNode));
        if (CCScrollViewEx* pList = dynamic_cast<CCScrollViewEx*>(pNode)) clips.push_back(pList->getViewRect());
        if (CCScrollView* pList = dynamic_cast<CCScrollView*>(pNode)) clips.push_back(worldBox(pList, pList->getViewSize()));
        for (CCNode* pChild : childrenInDrawingOrder(pNode)) visit(pChild, clips, bRouted);
        clips.resize(nClips);
    }

    static bool isDelegate(CCNode* pNode)
    {
        return !dynamic_cast<CCScene*>(pNode) && CCDirector::sharedDirector()->getTouchDispatcher()->isRegistered(pNode);
    }

    static std::vector<CCNode*> childrenInDrawingOrder(CCNode* pNode)
    {
        Widget* pWidget = dynamic_cast<Widget*>(pNode);
        std::vector<CCNode*> children;
        for (CCArray* pList : {pNode->getChildren(), pWidget ? pWidget->getNodes() : nullptr}) {
            CCObject* pObject = nullptr;
            CCARRAY_FOREACH(pList, pObject)
            {
                if (CCNode* pChild = dynamic_cast<CCNode*>(pObject)) children.push_back(pChild);
            }
        }
        std::stable_sort(children.begin(), children.end(), ccNodeDrawsBefore);
        return children;
    }

    // A hidden node is out of sight, not out of the dispatcher's reach: a delegate in it hears every touch
    // still, wherever it would be drawn.
    void noteHiddenDelegates(CCNode* pNode)
    {
        if (isDelegate(pNode)) {
            m_order[pNode] = static_cast<int>(m_order.size());
            m_delegates.push_back(pNode);
        }
        for (CCNode* pChild : childrenInDrawingOrder(pNode)) noteHiddenDelegates(pChild);
    }

    // A button or check box drawn bright, as one that takes a press, in sight, whose touch is off.
    void noteDeadControl(Widget* pWidget, const std::vector<CCRect>& clips)
    {
        if (!pWidget || pWidget->isTouchEnabled() || !pWidget->isBright() ||
            (!dynamic_cast<ui::Button*>(pWidget) && !dynamic_cast<ui::CheckBox*>(pWidget)))
            return;
        if (isInSight(worldBox(pWidget), clips)) m_deadControls.push_back(pWidget);
    }

    std::map<CCNode*, int> m_order;
    std::vector<Widget*> m_deadControls;
    std::vector<Control> m_controls;
    std::vector<Widget*> m_widgets;
    std::vector<TouchRouteNode*> m_routes;
    std::vector<CCNode*> m_delegates;
};

std::string describe(CCObject* pObject)
{
    CCNode* pNode = dynamic_cast<CCNode*>(pObject);
    if (!pNode) return "a touch delegate";
    Widget* pWidget = dynamic_cast<Widget*>(pNode);
    return nodeClassName(pNode) + (pWidget && pWidget->getName()[0] ? std::string(" ") + pWidget->getName() : "") +
           " of " + boardNameOf(pNode);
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

// The name a board goes by in messages: the layout it is drawn from, or its class.
std::string boardName(UIBoard* pBoard)
{
    CCWidgetLayer* pLayer = pBoard->getWidgetLayer();
    return pLayer && !pLayer->getFilePath().empty() ? layoutName(pLayer) : shortClassName(pBoard);
}

// Every board the controller holds: shown (bottom first), waiting, and the one loading.
std::vector<UIBoard*> heldBoards()
{
    UIController* pBoards = Singleton<UIController>::instance();
    std::vector<UIBoard*> boards = pBoards->getShownBoards();
    for (UIBoard* pBoard : pBoards->getWaitingBoards())
        if (std::find(boards.begin(), boards.end(), pBoard) == boards.end()) boards.push_back(pBoard);
    UIBoard* pLoading = pBoards->getDelayUIBoard();
    if (pLoading && std::find(boards.begin(), boards.end(), pLoading) == boards.end()) boards.push_back(pLoading);
    return boards;
}

// Stands in for the network behind the request seam while a finger is on the screen: what the press asks
// of the server is noted and kept from it.
class RequestCatcher
{
public:
    RequestCatcher()
    {
        m_previous = protocol::setRequestSink([this](int module, int method, const char*, std::size_t,
                                                     protocol::ReplyHandler handler, std::function<void()>) {
            m_caught.push_back(std::to_string(module) + "/" + std::to_string(method));
            if (handler) m_answered.push_back(m_caught.back());
        });
    }
    ~RequestCatcher() { stop(); }
    RequestCatcher(const RequestCatcher&) = delete;
    RequestCatcher& operator=(const RequestCatcher&) = delete;

    // Requests go to the network again.
    void stop()
    {
        if (m_bCatching) protocol::setRequestSink(std::move(m_previous));
        m_bCatching = false;
    }
    const std::vector<std::string>& caught() const { return m_caught; }
    // The requests caught whose answer the client would act on.
    const std::vector<std::string>& answered() const { return m_answered; }

private:
    protocol::RequestSink m_previous;
    std::vector<std::string> m_caught;
    std::vector<std::string> m_answered;
    bool m_bCatching = true;
};

// What a press may change beside the screen's look.
struct GameState
{
    IGameScene* pScene = nullptr;
    std::vector<UIBoard*> boards;
    // The boards' names as they were then: a board that closes may be gone before the states are compared.
    std::vector<std::string> names;
    bool bKeyboard = false;

    static GameState now()
    {
        GameState state;
        state.pScene = Singleton<GameController>::instance()->getRunScene();
        state.boards = heldBoards();
        for (UIBoard* pBoard : state.boards) state.names.push_back(boardName(pBoard));
        state.bKeyboard = CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate() != nullptr;
        return state;
    }

    bool holds(UIBoard* pBoard) const { return std::find(boards.begin(), boards.end(), pBoard) != boards.end(); }

    // The state as if the board were not held (a question, whose closing is no proof of its answer).
    void leaveOut(UIBoard* pBoard)
    {
        for (size_t nBoard = boards.size(); nBoard-- > 0;) {
            if (boards[nBoard] != pBoard) continue;
            boards.erase(boards.begin() + static_cast<std::ptrdiff_t>(nBoard));
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(nBoard));
        }
    }

    // What changed from the earlier state, "" for nothing.
    std::string changeFrom(const GameState& before) const
    {
        if (pScene != before.pScene) return "the scene became " + runningSceneName();
        for (UIBoard* pBoard : boards)
            if (!before.holds(pBoard)) return "the board " + boardName(pBoard) + " opened";
        for (size_t nBoard = 0; nBoard < before.boards.size(); ++nBoard)
            if (!holds(before.boards[nBoard])) return "the board " + before.names[nBoard] + " closed";
        if (boards != before.boards) return "the boards changed places";
        if (bKeyboard != before.bKeyboard) return bKeyboard ? "the keyboard came up" : "the keyboard went down";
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

// Whether the node is drawn now: in the scene, visible and, for widgets, enabled up to it.
bool isDrawnNow(CCNode* pNode)
{
    if (!pNode->isRunning()) return false;
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent()) {
        Widget* pWidget = dynamic_cast<Widget*>(pUp);
        if (!pUp->isVisible() || (pWidget && !pWidget->isEnabled())) return false;
    }
    return true;
}

const char* const kUnhandled = "unhandler button event";
// A press that has not told what became of it within this time hangs; it is made again, up to kPressTries
// times.
const int kPressMs = 5000;
const int kPressTries = 2;
// Frames a question is given to come in, about two seconds.
const int kQuestionFrames = 60;
// The states a control is lifted in at most in a run (each new state of its board a new one).
const size_t kStatesPerControl = 4;
// Frames a release that changed nothing at once is given to act, about half a second.
const int kLaterFrames = 16;
// A swipe's moves: the finger slides a third of the control's width to the left.
const int kSwipeMoves = 4;
const float kSwipeShare = 1.0f / 3;

// What became of one press, line by line as the press tells it: each line a kind and a text.
enum ReportKind : char
{
    kCoveredLine = 'c',
    kFaultLine = 'f',
    // A fault after which the screen is not what the sweep found: the sweep stops.
    kStopLine = 's',
};

using Report = std::vector<std::pair<char, std::string>>;

Report madeInCopy(const std::function<Report()>& step, const std::string& strControl);

// One press of a control, in steps: the finger put down, then taken away (as every press ends in this
// process) or lifted (in a copy of the process made for it, pressInCopy, so whatever the release starts,
// a board, a request, another scene, dies with the copy and every control is pressed from the screen as
// the scenario left it).
class Press
{
public:
    // A press of a question's button names the question and the look before it was asked: its closing,
    // or a request alone, is no proof of the release, which must show the player what follows.
    Press(const ScreenWalk& screen, const Control& control, const NewLogLines& newLogLines,
          std::string strControl, const CCPoint& centre, UIBoard* pQuestion = nullptr,
          const ScreenLook* pBeforeQuestion = nullptr)
        : m_screen(screen),
          m_control(control),
          m_newLogLines(newLogLines),
          m_strControl(std::move(strControl)),
          m_centre(centre),
          m_keep(control.pNode),
          m_pQuestion(pQuestion),
          m_pBeforeQuestion(pBeforeQuestion)
    {
    }

    // Puts the finger down and reads the takers; false when the screen took no finger.
    bool down();
    bool tookIt() const { return m_bTook; }
    // Takes the finger away: a press that changed the game then, or a touch the control did not take, is
    // told.
    Report cancel();
    // The nodes of other boards under a control that took the touch which heard it from the dispatcher.
    Report delegatesUnder() const;
    // Lifts the finger: what the release changed, or that it changed nothing.
    Report lift();

private:
    void report(Report& lines, char kind, const std::string& strText) const { lines.emplace_back(kind, strText); }
    // What changed beside the look: a request caught, the scene, the boards, the keyboard.
    std::string changeNow() const
    {
        GameState now = GameState::now();
        if (m_pQuestion) now.leaveOut(m_pQuestion);
        if (!m_pQuestion)
            return m_pRequests->caught().empty() ? now.changeFrom(m_before)
                                                 : "request " + m_pRequests->caught().front() + " was sent";
        // An answer's request is proof only where the client acts on the server's answer, which the copy
        // does not hear: one with no handler shows the player nothing.
        const std::string strChange = now.changeFrom(m_before);
        return strChange.empty() && !m_pRequests->answered().empty()
                   ? "request " + m_pRequests->answered().front() + " was sent, whose answer the client shows"
                   : strChange;
    }
    // The look that counts: without the control's own parts and the question it answers.
    ScreenLook lookNow() const
    {
        std::vector<CCNode*> leftOut = m_control.ownParts;
        if (m_pQuestion) leftOut.push_back(m_pQuestion);
        return ScreenLook::now().without(leftOut);
    }
    // A question the release opened: each of its buttons is pressed in turn, each in a copy.
    Report answerQuestion() const;
    // Why the control did not take the touch the finger put down (or where it went on purpose).
    void reportNotTaken(Report& lines) const;

    const ScreenWalk& m_screen;
    const Control& m_control;
    const NewLogLines& m_newLogLines;
    const std::string m_strControl;
    const CCPoint m_centre;
    CCKeepAlive m_keep;
    CCPoint m_pixel;
    GameState m_before;
    ScreenLook m_lookBefore;
    // The control and what it holds: what its release changes there a few frames later (a knob that
    // slides) is its own doing, whatever moves elsewhere on the screen.
    ScreenLook m_ownLookBefore;
    std::unique_ptr<RequestCatcher> m_pRequests;
    UIBoard* m_pQuestion = nullptr;
    const ScreenLook* m_pBeforeQuestion = nullptr;
    std::vector<CCNode*> m_takers;
    // What changed on the screen while the finger was down, "" for nothing.
    std::string m_strHeldChange;
    // The nodes that took the touch from the dispatcher itself, as it routes it.
    std::vector<CCNode*> m_holders;
    bool m_bSwallowed = false;
    bool m_bTook = false;
};

bool Press::down()
{
    m_pixel = framePixelOf(m_centre);
    m_before = GameState::now();
    if (m_pQuestion) m_before.leaveOut(m_pQuestion);
    if (m_control.bMustAct) {
        // An answer is held to the screen as it was before the question: what the question locked and
        // its closing frees again is no change.
        m_lookBefore = m_pQuestion && m_pBeforeQuestion ? *m_pBeforeQuestion : lookNow();
        m_ownLookBefore = ScreenLook::of(m_control.pNode);
    }
    // What the finger may show while it is down is weighed without the control's own face. The look
    // before is cut to that now, while its nodes live: the press may free some of them.
    std::vector<CCNode*> leftOut = m_control.ownParts;
    leftOut.push_back(m_control.pNode);
    const bool bHeldCounts = m_control.bMustAct && !m_pQuestion;
    const ScreenLook heldBefore = bHeldCounts ? m_lookBefore.without(leftOut) : ScreenLook();
    m_newLogLines();
    m_pRequests.reset(new RequestCatcher());
    TouchWitness first(INT_MIN);
    TouchWitness last(INT_MAX);
    touchScreenDown(m_pixel.x, m_pixel.y);
    if (!first.seen()) return false;
    m_takers = takersNow(m_screen.widgets(), m_screen.routes());
    for (CCTouchDelegate* pHolder :
         CCDirector::sharedDirector()->getTouchDispatcher()->holdersOf(first.seen()))
        if (CCNode* pNode = dynamic_cast<CCNode*>(pHolder)) m_holders.push_back(pNode);
    m_bSwallowed = !last.seen();
    // What the finger shows while it is down (a tip held up while an icon is pressed), beside the
    // control's own face.
    if (bHeldCounts) m_strHeldChange = ScreenLook::now().without(leftOut).changeFrom(heldBefore);
    const Control& control = m_control;
    m_bTook = std::find(m_takers.begin(), m_takers.end(), control.pTaker) != m_takers.end() ||
              // A control inside a list's cell is the cell's own.
              (control.pTaker != control.pNode && std::any_of(m_takers.begin(), m_takers.end(), [&control](CCNode* pTaker) {
                   return isInside(pTaker, control.pNode);
               }));
    return true;
}

Report Press::cancel()
{
    Report lines;
    touchScreenCancel(m_pixel.x, m_pixel.y);
    const std::string strChange = changeNow();
    m_pRequests->stop();
    if (!strChange.empty())
        report(lines, kStopLine, m_strControl + ": a press taken away changed the game: " + strChange);
    else if (!m_bTook)
        reportNotTaken(lines);
    return lines;
}

Report Press::delegatesUnder() const
{
    Report lines;
    // A node that hears touches from the dispatcher itself hears them before the scene decides who lies on
    // top: one of another board under the control hears this press too. (A widget group swallows what it
    // claims, so a claim of one shows as a touch the control did not take.)
    // The dispatcher's own route tells who took it, whatever their boxes (a figure's node has none).
    for (CCNode* pHolder : m_holders) {
        // The guide's hold hears every touch first on purpose: it keeps those outside what it points at.
        if (!dynamic_cast<ui::TouchGroup*>(pHolder) && !dynamic_cast<TouchRouteNode*>(pHolder) &&
            !dynamic_cast<RestrictHelper*>(pHolder) &&
            m_screen.orderOf(pHolder) < m_screen.orderOf(m_control.pNode) &&
            !isInside(m_control.pNode, pHolder) && boardNodeOf(pHolder) != boardNodeOf(m_control.pNode))
            report(lines, kFaultLine,
                   m_strControl + ": " + describe(pHolder) + " under it hears the touch from the dispatcher");
    }
    return lines;
}

Report Press::lift()
{
    Report lines;
    CCPoint up = m_pixel;
    if (m_control.bSwipe) {
        const CCRect box = pressBox(m_control.pNode);
        const CCPoint end = framePixelOf(CCPoint(m_centre.x - box.size.width * kSwipeShare, m_centre.y));
        for (int nMove = 1; nMove <= kSwipeMoves; ++nMove) {
            up = m_pixel + (end - m_pixel) * (static_cast<float>(nMove) / kSwipeMoves);
            touchScreenMove(up.x, up.y);
        }
    }
    // A row of a list whose delegate leaves its rows' touches unheard is a plate, whatever it holds.
    const unsigned long nUnheardBefore = unheardRowTouches();
    touchScreenUp(up.x, up.y);
    const bool bUnheardRow = unheardRowTouches() != nUnheardBefore;
    const bool bIdle = idleOnPurpose(boardNameOf(m_control.pNode), m_control.strName, m_control.pNode) != nullptr;
    for (const std::string& strLine : m_newLogLines())
        if (strLine.find(kUnhandled) != std::string::npos && !bIdle)
            report(lines, kFaultLine, m_strControl + ": its release logged \"" + strLine + "\"");
    if (!m_control.bMustAct || bIdle || bUnheardRow) return lines;
    std::string strChange = changeNow();
    if (strChange.empty()) strChange = lookNow().changeFrom(m_lookBefore);
    // The control's own face is proof only where it is all the control shows: not for a tab (its page is)
    // nor a question's button (the question goes as it is answered).
    const bool bOwnLookTells = m_control.ownParts.empty() && !m_pQuestion;
    // A release may act a moment later (a frame's close after its button's animation, a switch's knob
    // sliding): the copy lets a few frames pass, watching what the screen's own motion cannot change, and
    // the control itself.
    for (int nFrame = 0; strChange.empty() && nFrame < kLaterFrames; ++nFrame) {
        CCDirector::sharedDirector()->mainLoop();
        strChange = changeNow();
        // The control is kept alive by the press: one taken off the screen (a list's row drawn again as
        // chosen) went with what its release did.
        if (strChange.empty() && bOwnLookTells)
            strChange = isDrawnNow(m_control.pNode) ? ScreenLook::of(m_control.pNode).changeFrom(m_ownLookBefore)
                                                    : "it went out of sight";
    }
    if (strChange.empty() && !m_strHeldChange.empty()) strChange = "while it was held, " + m_strHeldChange;
    if (strChange.empty()) {
        report(lines, kFaultLine,
               m_strControl +
                   (m_pQuestion ? ": nothing the player sees followed its release (the question only closed"
                                  " or a request went unanswered)"
                                : ": nothing changed after its release"));
        return lines;
    }
    for (const auto& line : answerQuestion()) lines.push_back(line);
    return lines;
}

// A question the release opened and shows now: the shared question box, or a board of its own that asks
// one (CoveredControls.h). A question's buttons are not followed further.
struct Question
{
    UIBoard* pBoard = nullptr;
    // Whether a press of the control only closes the question, all it must show then.
    std::function<bool(CCNode*)> closes;
};

Question openedQuestion(const GameState& before, bool bInQuestion)
{
    Question question;
    if (bInQuestion) return question;
    const GameState now = GameState::now();
    ConfirmBox* pBoxes = Singleton<ConfirmBox>::peekInstance();
    ConfirmBoxWith2Btn* pBox = pBoxes ? pBoxes->getBox() : nullptr;
    if (pBox && !before.holds(pBox) && now.holds(pBox)) {
        // A button with no call of its own only closes the box.
        question.pBoard = pBox;
        question.closes = [pBox](CCNode* pControl) {
            return (isInside(pControl, pBox->getConfirmBtn()) && !pBox->getConfirmCall()) ||
                   (isInside(pControl, pBox->getCancelBtn()) && !pBox->getCancelCall());
        };
        return question;
    }
    for (UIBoard* pBoard : now.boards) {
        const char* pszCloser = before.holds(pBoard) ? nullptr : questionCloser(pBoard);
        if (!pszCloser) continue;
        question.pBoard = pBoard;
        const std::string strCloser = pszCloser;
        question.closes = [strCloser](CCNode* pControl) {
            Widget* pWidget = dynamic_cast<Widget*>(pControl);
            return pWidget && strCloser == pWidget->getName();
        };
        return question;
    }
    return question;
}

Report Press::answerQuestion() const
{
    const Question asked = openedQuestion(m_before, m_pQuestion != nullptr);
    UIBoard* pBox = asked.pBoard;
    if (!pBox) return {};
    // The box comes in over a few frames, the touches locked meanwhile.
    for (int nFrame = 0; nFrame < kQuestionFrames && (!isTouchDispatchOn() || !isDrawnNow(pBox)); ++nFrame)
        CCDirector::sharedDirector()->mainLoop();
    Report lines;
    ScreenWalk question;
    question.walk(CCDirector::sharedDirector()->getRunningScene());
    for (const Control& control : question.controls()) {
        if (!isInside(control.pNode, pBox) || !control.bInSight || !isDrawnNow(control.pNode)) continue;
        // A button that only closes the question: its closing is all it must show.
        const bool bCloses = asked.closes(control.pNode);
        const std::string strControl = m_strControl + ", then in the question it opened: " + control.strKind +
                                       " " + control.strName + " at " + pixelText(control.centre);
        Press answer(question, control, m_newLogLines, strControl, control.centre, bCloses ? nullptr : pBox,
                     &m_lookBefore);
        const Report answered = madeInCopy(
            [&answer]() -> Report {
                if (!answer.down()) return {{kStopLine, answer.m_strControl + ": the screen took no finger"}};
                if (!answer.tookIt()) return answer.cancel();
                Report report = answer.delegatesUnder();
                for (const auto& line : answer.lift()) report.push_back(line);
                return report;
            },
            strControl);
        // What stops the sweep here is the copy's own screen: the question's answer only fails.
        for (const auto& line : answered)
            lines.emplace_back(line.first == kCoveredLine ? kCoveredLine : kFaultLine, line.second);
    }
    return lines;
}

void Press::reportNotTaken(Report& lines) const
{
    CCNode* pCover = m_takers.empty() ? nullptr : m_takers.back();
    // The guide keeps every touch outside the control it points at, and its talk waits for a tap.
    GameGuider* pGuider = Singleton<GameGuider>::peekInstance();
    const bool bGuide = m_bSwallowed && !pCover &&
                        (RestrictHelper::sharedHelper()->isRegistered() || (pGuider && pGuider->getGuideState()));
    // Else a delegate of the dispatcher swallowed it: the topmost that hears touches there stands for it.
    const bool bByDispatcher = !pCover && m_bSwallowed && !bGuide;
    if (bByDispatcher) pCover = swallowerAt(m_screen, m_centre);
    // A board drawn above holds the touches over it until it goes.
    if (pCover && boardNodeOf(pCover) != boardNodeOf(m_control.pNode) &&
        m_screen.orderOf(pCover) > m_screen.orderOf(m_control.pNode)) {
        report(lines, kCoveredLine, "");
        return;
    }
    const std::string strCoverBoard = bGuide ? kGuide : pCover ? boardNameOf(pCover) : "";
    if (coveredOnPurpose(boardNameOf(m_control.pNode), m_control.strName, strCoverBoard)) {
        report(lines, kCoveredLine, "");
        return;
    }
    std::string strTaker = "nothing took it";
    if (pCover && bByDispatcher)
        strTaker = "a delegate of the dispatcher swallowed it, " + describe(pCover) + " the topmost there";
    else if (pCover)
        strTaker = describe(pCover) + " took it";
    else if (bGuide)
        strTaker = std::string(kGuide) + " took it";
    else if (m_bSwallowed)
        strTaker = "a touch delegate off the screen's nodes took it";
    report(lines, kFaultLine, m_strControl + " took no touch: " + strTaker);
}

// Runs the step in a copy of this process, which writes its report to a pipe and ends. The copy has only
// this thread, and its log goes nowhere; what it sends to the server is caught (RequestCatcher), as the
// network thread is not there to send it. The client's other threads (the network's, and those that log)
// hold none of the locks the copy takes: the network controller's are held here across the fork and the
// log's by its own fork handlers, and the copy's network goes on without its thread (a close asked for
// there is done there, not waited for). The C library keeps its allocator and files whole across a fork;
// the servers' threads share nothing with the client. False when no copy could be made or none reported
// in time.
bool inCopy(const std::function<Report()>& step, Report& report)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    std::fflush(nullptr);
    NetWorkCtrl* pNet = Singleton<NetWorkCtrl>::peekInstance();
    if (pNet) pNet->lockForFork();
    const pid_t pid = fork();
    if (pid != 0 && pNet) pNet->unlockAfterFork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        if (pNet) pNet->goOnWithoutThread();
        close(fds[0]);
        const int nQuiet = open("/dev/null", O_WRONLY);
        if (nQuiet >= 0) {
            dup2(nQuiet, STDOUT_FILENO);
            dup2(nQuiet, STDERR_FILENO);
        }
        std::string strOut;
        for (const auto& line : step()) strOut += std::string(1, line.first) + line.second + '\n';
        for (size_t nDone = 0; nDone < strOut.size();) {
            const ssize_t nWritten = write(fds[1], strOut.data() + nDone, strOut.size() - nDone);
            if (nWritten <= 0) break;
            nDone += static_cast<size_t>(nWritten);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string strIn;
    bool bEnded = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPressMs);
    while (!bEnded) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wait = {fds[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t nRead = read(fds[0], buffer, sizeof buffer);
        if (nRead > 0)
            strIn.append(buffer, static_cast<size_t>(nRead));
        else
            bEnded = nRead == 0;
    }
    close(fds[0]);
    if (!bEnded) kill(pid, SIGKILL);
    int nStatus = 0;
    waitpid(pid, &nStatus, 0);
    if (!bEnded || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0) return false;
    report.clear();
    for (size_t nFrom = 0; nFrom < strIn.size();) {
        const size_t nEnd = std::min(strIn.find('\n', nFrom), strIn.size());
        if (nEnd > nFrom) report.emplace_back(strIn[nFrom], strIn.substr(nFrom + 1, nEnd - nFrom - 1));
        nFrom = nEnd + 1;
    }
    return true;
}

// The step made in a copy, again once when a copy ends without a report (a copy killed from outside): a
// press that hangs twice waits for what the copy cannot give it, a fault of its own.
Report madeInCopy(const std::function<Report()>& step, const std::string& strControl)
{
    Report report;
    for (int nTry = 0; nTry < kPressTries; ++nTry)
        if (inCopy(step, report)) return report;
    return {{kFaultLine, strControl + ": the press did not end within " + std::to_string(kPressMs) + " ms"}};
}

// The states a control was lifted in and acted, by control: a state is the boards held and what the
// control's board shows. A control is lifted again in each new state, up to kStatesPerControl states a run.
std::map<std::string, std::set<std::uint64_t>>& liftedStates()
{
    static std::map<std::string, std::set<std::uint64_t>> s_states;
    return s_states;
}

std::uint64_t stateOf(const Control& control)
{
    CCNode* pBoard = boardNodeOf(control.pNode);
    std::uint64_t state =
        ScreenLook::of(pBoard ? pBoard : CCDirector::sharedDirector()->getRunningScene()).signature();
    for (const std::string& strBoard : GameState::now().names)
        for (char c : strBoard) state = (state ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return state;
}

bool isNewState(const Control& control, const std::string& strControl)
{
    const auto found = liftedStates().find(strControl);
    if (found == liftedStates().end()) return true;
    return !found->second.count(stateOf(control)) && found->second.size() < kStatesPerControl;
}

void noteLifted(const Control& control, const std::string& strControl)
{
    liftedStates()[strControl].insert(stateOf(control));
}

// Presses the control. A node of its own drawing may act as the finger goes down (a king's head is chosen
// then), so its whole press is made in a copy; a widget, menu item or link acts as the finger comes up, so
// the finger goes down here, and only a control that took it is lifted in a copy.
Report pressControl(Press& press, const Control& control, const std::string& strControl)
{
    auto whole = [&press, &strControl]() -> Report {
        if (!press.down()) return {{kStopLine, strControl + ": the screen took no finger"}};
        if (!press.tookIt()) return press.cancel();
        Report report = press.delegatesUnder();
        for (const auto& line : press.lift()) report.push_back(line);
        return report;
    };
    if (control.bActsOnDown) return madeInCopy(whole, strControl);
    if (!press.down()) return {{kStopLine, strControl + ": the screen took no finger"}};
    if (!press.tookIt()) return press.cancel();
    Report report = press.delegatesUnder();
    // What need not act (a plate, a list no one hears) is only put down and taken away, and so is a
    // control this run lifted already where it stands in the same state: its release did something then.
    if (control.bMustAct && isNewState(control, strControl)) {
        const Report lifted = madeInCopy([&press]() { return press.lift(); }, strControl);
        if (lifted.empty()) noteLifted(control, strControl);
        report.insert(report.end(), lifted.begin(), lifted.end());
    }
    for (const auto& line : press.cancel()) report.push_back(line);
    return report;
}

// The nodes that hear touches from the dispatcher itself under a board drawn above them: they hear a
// touch there before the scene decides who lies on top, whatever the board's controls do with it. (A
// widget group swallows what it claims, so a claim of one shows as a touch a control did not take.)
void findDelegatesUnderBoards(const ScreenWalk& screen, TouchSweep& sweep)
{
    const std::vector<UIBoard*> boards = Singleton<UIController>::instance()->getShownBoards();
    for (CCNode* pDelegate : screen.delegates()) {
        const CCRect box = pressBox(pDelegate);
        if (dynamic_cast<ui::TouchGroup*>(pDelegate) || box.size.width <= 0 || box.size.height <= 0) continue;
        const CCPoint centre(box.getMidX(), box.getMidY());
        for (UIBoard* pBoard : boards) {
            CCWidgetLayer* pLayer = pBoard->getWidgetLayer();
            ui::Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
            if (!pRoot || isInside(pDelegate, pBoard) || screen.orderOf(pRoot) <= screen.orderOf(pDelegate) ||
                !worldBox(pRoot).containsPoint(centre))
                continue;
            sweep.faults.push_back(describe(pDelegate) + " at " + pixelText(centre) +
                                   " hears touches from the dispatcher under the board " + boardName(pBoard) +
                                   " drawn above it");
            break;
        }
    }
}

// The buttons and check boxes drawn bright, as a player would press them, that take no touch: a press of one
// does nothing. A control greyed out (not bright) is drawn as one that waits.
void findDeadControls(const ScreenWalk& screen, TouchSweep& sweep)
{
    for (Widget* pWidget : screen.deadControls()) {
        if (!isDrawnNow(pWidget)) continue;
        const std::string strBoard = boardNameOf(pWidget);
        const std::string strName = pWidget->getName()[0] ? pWidget->getName() : pWidget->getDescription();
        if (inertOnPurpose(strBoard, strName)) continue;
        const CCRect box = worldBox(pWidget);
        sweep.faults.push_back("board " + strBoard + ": " + pWidget->getDescription() + " " + strName + " at " +
                               pixelText(CCPoint(box.getMidX(), box.getMidY())) +
                               " is drawn as one to press, but its touch is off");
    }
}

}  // namespace

bool sweepTouches(TouchSweep& sweep, const NewLogLines& newLogLines, std::string& strWhy)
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
    findDelegatesUnderBoards(screen, sweep);
    findDeadControls(screen, sweep);
    for (const Control& control : screen.controls()) {
        if (!control.bInSight || !isDrawnNow(control.pNode)) {
            ++sweep.nUnpressed;
            continue;
        }
        const std::string strBoard = boardNameOf(control.pNode);
        const CCRect box = pressBox(control.pNode);
        const CCPoint centre(box.getMidX(), box.getMidY());
        const std::string strControl =
            "board " + strBoard + ": " + control.strKind + " " + control.strName + " at " + pixelText(centre);
        // A press outside a pop-up of another board would close it, as a tap there does: what lies around
        // a pop-up waits for it. A board's own check tells its own controls what it will.
        if (RectTouchCheck* pCheck = checkOutside(centre)) {
            CCNode* pOwner = ownerOf(pCheck);
            if (!pOwner || !boardNodeOf(pOwner) || boardNodeOf(pOwner) != boardNodeOf(control.pNode)) {
                ++sweep.nUnpressed;
                continue;
            }
        }
        if (std::find(sweep.boards.begin(), sweep.boards.end(), strBoard) == sweep.boards.end())
            sweep.boards.push_back(strBoard);
        ++sweep.nPressed;
        Press press(screen, control, newLogLines, strControl, centre);
        bool bStop = false;
        for (const auto& line : pressControl(press, control, strControl)) {
            if (line.first == kCoveredLine) ++sweep.nCovered;
            if (line.first == kFaultLine || line.first == kStopLine) sweep.faults.push_back(line.second);
            bStop = bStop || line.first == kStopLine;
        }
        if (bStop) break;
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
