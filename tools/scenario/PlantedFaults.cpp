/*
 * Builds small controls that answer a press with nothing, and attaches one of them to what is on
 * screen when asked for it by word. The word picks a branch that adds a list, a figure, two tabs
 * or a button to the top layout, or a touch listener to the running scene. A holder node is added
 * to that layout first, because the button's listener and the tab bar depend on an object that
 * stays alive after the planting call returns. Nothing here takes a planted node away again; it
 * goes with the parent it was added to.
 */
#include "PlantedFaults.h"

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "CoreUI/UIBoard.h"
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUI/Component/CCTabBar.h"
#include "Common/Singleton.h"
#include "ScreenQuery.h"
#include "cocos-ext.h"
#include "cocos2d.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace scenario {

namespace {

// Where the planted controls stand, in world points: the left side of the login screen, which is bare.
const CCSize kPlantedRow(300, 60);
// Size of a tab and also of the figure's body; the figure's touch test reads it too, so what is
// drawn and what is touched change together.
const CCSize kPlantedTab(120, 50);
const ccColor4B kPlantedInk = {90, 120, 200, 255};

// A question board of its own (the friend screens' refusal) whose answer only closes it.
class PlantedQuestionBoard : public FriendDenyConfirmBoard
{
public:
    static PlantedQuestionBoard* create() { return createKept(new PlantedQuestionBoard()); }
    // The answer, emptied: both buttons close the board.
    void onUIButton(ui::Button*) override { close(); }
};

// Keeps what a planted fault needs alive with the layout it is planted on.
class PlantedHolder : public CCNode
{
public:
    CREATE_FUNC(PlantedHolder);

    // The question's answer that does nothing.
    void answerNothing() {}
    // Asks the question.
    void onAsk(CCObject*, ui::TouchEventType type)
    {
        // The listener is called for the start, moves and cancelling of a touch as well; acting
        // only on its end asks once per press.
        if (type != ui::TOUCH_EVENT_ENDED) return;
        // "No" has no callback at all, while "Yes" runs one that is empty, so either answer leaves
        // the game as it was.
        Singleton<ConfirmBox>::instance()->showConfirmBoxWith2Btn(
            "Planted", "Answer the question?", "No", nullptr, "Yes",
            CCCallFunc::create(this, callfunc_selector(PlantedHolder::answerNothing)));
    }
    // Opens the question board.
    void onAskOnBoard(CCObject*, ui::TouchEventType type)
    {
        if (type != ui::TOUCH_EVENT_ENDED) return;
        PlantedQuestionBoard::create()->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    }
};

// A list of one row with no size, whose handler of its rows does nothing.
class PlantedList : public CCNode, public CCTableViewDataSourceEx, public CCTableViewDelegateEx
{
public:
    CREATE_FUNC(PlantedList);

    bool init() override
    {
        // This node is both the table's data source and its delegate, and the table is its child.
        // Its own content size is never set and stays zero.
        CCTableViewEx* pTable = CCTableViewEx::create(this, kPlantedRow);
        if (!pTable) return false;
        pTable->setDelegate(this);
        addChild(pTable);
        pTable->reloadData(true);
        return true;
    }

    CCSize cellSizeForTable(CCTableViewEx*) override { return kPlantedRow; }
    unsigned int numberOfCellsInTableView(CCTableViewEx*) override { return 1; }
    CCTableViewCell* tableCellAtIndex(CCTableViewEx*, unsigned int) override
    {
        // The cell gets no content size either. Only the coloured layer inside it has an extent,
        // and the table learns the row's 300 by 60 from cellSizeForTable.
        CCTableViewCell* pRow = CCTableViewCell::create();
        pRow->addChild(CCLayerColor::create(kPlantedInk, kPlantedRow.width, kPlantedRow.height));
        return pRow;
    }
    // The handler of the rows, emptied.
    void tableCellTouched(CCTableViewEx*, CCTableViewCell*) override {}
};

// A figure: a node with no size drawn by its child, taking the touches on the child and doing nothing.
class PlantedFigure : public CCNode
{
public:
    CREATE_FUNC(PlantedFigure);

    bool init() override
    {
        m_pBody = CCLayerColor::create(kPlantedInk, kPlantedTab.width, kPlantedTab.height);
        addChild(m_pBody);
        setTouchEnabled(true);
        markAsControl(this);
        return true;
    }

    // The node's own box is empty, so the touch is tested in the body's coordinates. With the
    // figure at (20, 480), a touch at (100, 500) in the same layer becomes (80, 20), which lies
    // within 120 by 50 and is claimed; one at (150, 500) becomes (130, 20) and is refused.
    bool ccTouchBegan(CCTouch* pTouch, CCEvent*) override
    {
        const CCPoint local = m_pBody->convertToNodeSpace(pTouch->getLocation());
        return CCRect(0, 0, kPlantedTab.width, kPlantedTab.height).containsPoint(local);
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override {}

private:
    CCLayerColor* m_pBody = nullptr;
};

// A node with no size that hears every touch from the dispatcher itself.
class PlantedDelegate : public CCNode
{
public:
    CREATE_FUNC(PlantedDelegate);

    void onEnter() override
    {
        CCNode::onEnter();
        // The last argument leaves touches unswallowed, so other handlers still receive those this
        // node claims.
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    }
    void onExit() override
    {
        // The dispatcher retains its delegates, so without this the node would stay alive and go
        // on hearing touches after leaving the scene.
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        CCNode::onExit();
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override { return true; }
};

// Makes one tab and adds it to the root under a name, by which the tab bar is told of it. The
// image has no picture to take a size from, so it is switched to a set size, and a coloured layer
// added as a plain node makes it visible.
ui::ImageView* plantedTab(ui::Widget* pRoot, const char* pszName, float fX, float fY)
{
    ui::ImageView* pTab = ui::ImageView::create();
    pTab->ignoreContentAdaptWithSize(false);
    pTab->setSize(kPlantedTab);
    pTab->setName(pszName);
    pTab->setTouchEnabled(true);
    pTab->setPosition(ccp(fX, fY));
    pTab->addNode(CCLayerColor::create(kPlantedInk, kPlantedTab.width, kPlantedTab.height));
    pRoot->addChild(pTab);
    return pTab;
}

}  // namespace

// The words are compared exactly, case included. They repeat those of the branches in plantFault,
// so a new fault needs its word in both places.
bool isPlantedFault(const std::string& strWhat)
{
    for (const char* pszFault :
         {"idle-row", "idle-tab", "idle-figure", "delegate-under", "idle-question", "idle-board-question"})
        if (strWhat == pszFault) return true;
    return false;
}

// Plants on the last of the shown layouts. A layout without a root widget is refused with the same
// reason as no layout at all, since tabs and buttons need that root as their parent. Each call
// adds another set of nodes; earlier ones are not looked for.
bool plantFault(const std::string& strWhat, std::string& strWhy)
{
    const std::vector<CCWidgetLayer*> layouts = shownLayouts();
    ui::Widget* pRoot = layouts.empty() ? nullptr : layouts.back()->getRootUIWidget();
    if (!pRoot) {
        strWhy = "no layout is shown to plant on";
        return false;
    }
    CCWidgetLayer* pLayer = layouts.back();
    PlantedHolder* pHolder = PlantedHolder::create();
    // As a child of the layer, the holder outlives this call. The button below keeps only a plain
    // pointer to it as its listener, so it must not be removed while the button can still be
    // pressed.
    pLayer->addChild(pHolder);
    if (strWhat == "idle-row") {
        PlantedList* pList = PlantedList::create();
        pList->setPosition(ccp(20, 300));
        pLayer->addChild(pList);
    } else if (strWhat == "idle-tab") {
        plantedTab(pRoot, "plant_tab_1", 80, 420);
        plantedTab(pRoot, "plant_tab_2", 220, 420);
        // The tabs are added before the bar is made, as the bar is given the root and their names
        // instead of the widgets. Setting it as the user object retains it for as long as the
        // holder lives.
        pHolder->setUserObject(CCTabBarText::create("", pRoot, "plant_tab_1", "plant_tab_2", nullptr));
    } else if (strWhat == "idle-figure") {
        PlantedFigure* pFigure = PlantedFigure::create();
        pFigure->setPosition(ccp(20, 480));
        pLayer->addChild(pFigure);
    } else if (strWhat == "delegate-under") {
        CCScene* pScene = CCDirector::sharedDirector()->getRunningScene();
        if (!pScene) {
            strWhy = "no scene is running";
            return false;
        }
        // Added to the scene and not to the layout, so it remains when the layout closes. The low
        // order places it beneath siblings of a higher one.
        pScene->addChild(PlantedDelegate::create(), -1000);
    } else if (strWhat == "idle-question" || strWhat == "idle-board-question") {
        // Both words build the same button; they differ in its name and in the holder's method
        // that answers the press.
        const bool bBoard = strWhat == "idle-board-question";
        ui::Button* pAsk = ui::Button::create();
        // With scale-9 on, the button keeps the size set next; it has no pictures to take one
        // from.
        pAsk->setScale9Enabled(true);
        pAsk->setSize(CCSize(200, 60));
        pAsk->setName(bBoard ? "btn_plant_ask_board" : "btn_plant_ask");
        pAsk->setTitleText("Ask");
        pAsk->setPosition(ccp(120, 560));
        pAsk->setTouchEnabled(true);
        pAsk->addTouchEventListener(pHolder, bBoard ? toucheventselector(PlantedHolder::onAskOnBoard)
                                                    : toucheventselector(PlantedHolder::onAsk));
        pRoot->addChild(pAsk);
    } else {
        strWhy = "no fault is called \"" + strWhat + "\"";
        return false;
    }
    return true;
}

}  // namespace scenario
