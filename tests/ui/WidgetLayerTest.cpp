// The widget layer: buttons routed by name on a finished tap, "bind_" placeholders filled with
// components filed by their full placeholder name.

#include "Common/CommonImp.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameCache/GUIFileCache.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "CCOffscreenRenderer.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UIHelper.h"
#include "UILayout.h"
#include "cocos-ext.h"
#include "testing/Harness.h"
#include "testing/LogCapture.h"
#include "testing/TouchDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Paths are relative to the fixtures folder that the test class sets as the resource root. The
// host holds the placeholders, the second file the components, and the third has two placeholders
// with the same full name.
const char* kHost = "WidgetLayer/WidgetHost.ExportJson";
const char* kComponents = "WidgetLayer/WidgetComponents.ExportJson";
const char* kDuplicate = "WidgetLayer/WidgetDuplicate.ExportJson";

// Writes down which handler ran and for which button, as in "ok:btn_ok". It derives from CCObject
// because the button selectors are member functions called on a CCObject target.
struct ButtonRecorder : public CCObject
{
    void onOk(Button* pButton) { calls.push_back(std::string("ok:") + pButton->getName()); }
    void onOkAgain(Button* pButton) { calls.push_back(std::string("again:") + pButton->getName()); }
    void onCancel(Button* pButton) { calls.push_back(std::string("cancel:") + pButton->getName()); }
    void onAny(Button* pButton) { calls.push_back(std::string("any:") + pButton->getName()); }
    // Passed to create as the initialiser that registers the handlers. btn_ok is registered twice
    // with different handlers, which lets a test see that the first one is kept.
    void registerAll(CCWidgetLayer* pLayer)
    {
        ++inits;
        pLayer->registerButtonEvent("btn_ok", this, uibuttoneventselector(ButtonRecorder::onOk));
        pLayer->registerButtonEvent("btn_ok", this, uibuttoneventselector(ButtonRecorder::onOkAgain));
        pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(ButtonRecorder::onCancel));
        pLayer->registerButtonEvent("btn_inner", this, uibuttoneventselector(ButtonRecorder::onCancel));
    }
    std::vector<std::string> calls;
    // Counts the initialiser calls, so a test can tell that creating a layer runs it once.
    int inits = 0;
};

// Exposes the binder so a faulty layout can be bound on a layer that is already owned.
class BindingLayer : public CCWidgetLayer
{
public:
    using CCWidgetLayer::initWidgetLayer;
    using CCWidgetLayer::setupBindWidgets;
};

// A button of a derived class handles its own touches.
class OwnButton : public Button
{
public:
    // Hides Button::create, which would build a plain Button and defeat the purpose of the class.
    static OwnButton* create()
    {
        OwnButton* pButton = new OwnButton();
        pButton->init();
        pButton->autorelease();
        return pButton;
    }
};

class WidgetLayerTest : public ::testing::Test
{
protected:
    // Sets the resource root before a test loads a layout, since the file names are looked up
    // beneath it.
    WidgetLayerTest() { m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/"); }

    // The layer in a running scene under a route node, so synthetic touches reach its buttons.
    void show(CCWidgetLayer* pLayer)
    {
        CCScene* pScene = CCScene::create();
        TouchRouteNode* pRoute = TouchRouteNode::create();
        pScene->addChild(pRoute);
        pRoute->addChild(pLayer);
        m_harness.runScene(pScene);
    }

    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    ButtonRecorder m_recorder;
};

TEST_F(WidgetLayerTest, PlaceholdersWithSuffixesGetTheirOwnComponentsNestedOnesFiledInTheHost)
{
    // The first file is the host tree; the list form also binds, taking the components from the
    // second file.
    CCWidgetLayer* pLayer = CCWidgetLayer::create(std::vector<std::string>{kHost, kComponents});
    ASSERT_NE(pLayer->getRootUIWidget(), nullptr);

    CCWidgetLayer* pFirst = pLayer->getWLComponent("bind_board_unit_sheet_#1");
    // The full name has three parts: the prefix "bind_", the component "board_unit_sheet" and a
    // suffix from "_#" on. The suffix lets one component be used twice in a host under different
    // keys.
    CCWidgetLayer* pSecond = pLayer->getWLComponent("bind_board_unit_sheet_#bp");
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pFirst, pSecond);
    // Each placeholder needs a tree of its own, because a widget can have just one parent.
    EXPECT_NE(pFirst->getRootUIWidget(), pSecond->getRootUIWidget());
    EXPECT_EQ(pFirst->getName(), "bind_board_unit_sheet_#1");
    // Components are filed by the whole placeholder name, so the bare component name finds
    // nothing.
    EXPECT_EQ(pLayer->getWLComponent("board_unit_sheet"), nullptr);
    // Only names that start with the prefix are placeholders.
    EXPECT_EQ(pLayer->getChildUIWidgetByName("rebind_board_unit_sheet")->getChildrenCount(), 0u);

    // Each component tree hangs at the origin of its placeholder.
    Widget* pPlaceholder = pLayer->getChildUIWidgetByName("bind_board_unit_sheet_#bp");
    ASSERT_EQ(pPlaceholder->getChildrenCount(), 1u);
    Widget* pTree = static_cast<Widget*>(pPlaceholder->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pTree, pSecond->getRootUIWidget());
    EXPECT_STREQ(pTree->getName(), "board_unit_sheet");
    EXPECT_EQ(pTree->getPosition().x, 0);
    EXPECT_EQ(pTree->getPosition().y, 0);
    EXPECT_EQ(pTree->getParent(), pPlaceholder);

    // The badge inside the card component is filed in the outer host, not in the card.
    CCWidgetLayer* pCard = pLayer->getWLComponent("bind_board_role_card");
    ASSERT_NE(pCard, nullptr);
    CCWidgetLayer* pBadge = pLayer->getWLComponent("bind_role_badge");
    ASSERT_NE(pBadge, nullptr);
    // The card can still find the badge's placeholder in its own tree, as the next check does, but
    // the component is filed with the outer host.
    EXPECT_EQ(pCard->getWLComponent("bind_role_badge"), nullptr);
    EXPECT_EQ(pBadge->getRootUIWidget()->getParent(), pCard->getChildUIWidgetByName("bind_role_badge"));
    // Two sheets, the card and the badge nested inside the card.
    EXPECT_EQ(pLayer->getComponents()->count(), 4u);
    // The label belongs to the nested badge, so finding it from the host's root shows that the
    // bound trees are joined into one.
    EXPECT_NE(UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), "lab_badge"), nullptr);
}

TEST_F(WidgetLayerTest, SingleFileLeavesPlaceholdersEmpty)
{
    // Creating from one file name loads the tree without binding, so placeholders stay as empty
    // widgets.
    CCWidgetLayer* pLayer = CCWidgetLayer::create(kHost);
    ASSERT_NE(pLayer->getRootUIWidget(), nullptr);
    EXPECT_EQ(pLayer->getComponents()->count(), 0u);
    EXPECT_EQ(pLayer->getChildUIWidgetByName("bind_board_unit_sheet_#1")->getChildrenCount(), 0u);
    EXPECT_EQ(pLayer->getWLComponent("bind_board_unit_sheet_#1"), nullptr);
}

TEST_F(WidgetLayerTest, TwoPlaceholdersOfOneFullNameAreReportedAndTheSecondStaysEmpty)
{
    // The capture starts before the layer is created, because the message appears during binding.
    cocos2d::testing::LogCapture log;
    CCWidgetLayer* pLayer = CCWidgetLayer::create(std::vector<std::string>{kDuplicate, kComponents});
    EXPECT_TRUE(log.contains("Component already exist: bind_role_badge_#1")) << log.joined();
    ASSERT_EQ(pLayer->getComponents()->count(), 1u);
    // The first placeholder is the root's first child; it keeps the component when the name comes
    // up again.
    Widget* pFirst = static_cast<Widget*>(pLayer->getRootUIWidget()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(pLayer->getWLComponent("bind_role_badge_#1")->getRootUIWidget()->getParent(), pFirst);
    // The second placeholder is reached through its parent "holder". A search of the whole tree by
    // their common name could return the first one.
    EXPECT_EQ(pLayer->getChildUIWidgetByName("holder")->getChildByName("bind_role_badge_#1")
                  ->getChildrenCount(),
              0u);
}

TEST_F(WidgetLayerTest, UnknownComponentStopsOnTheCacheAssertion)
{
    cocos2d::testing::LogCapture log;
    // Loading this file alone binds nothing, so creation succeeds and the failure comes from the
    // explicit bind below.
    CCWidgetLayer* pLayer = CCWidgetLayer::create(kDuplicate);
    EXPECT_THROW(BindingLayer::setupBindWidgets(pLayer, pLayer->getRootUIWidget()), CCAssertionError);
    // The cache is asked for "role_badge": both the prefix and the suffix are cut from the
    // placeholder's name before the lookup.
    EXPECT_TRUE(log.contains("Can not find UIWidget data: role_badge")) << log.joined();
}

TEST_F(WidgetLayerTest, OnlyAFinishedTapOnAPlainButtonReachesTheFirstHandler)
{
    CCWidgetLayer* pLayer =
        CCWidgetLayer::create(kHost, &m_recorder, initbuttoneventselector(ButtonRecorder::registerAll));
    EXPECT_EQ(m_recorder.inits, 1);
    show(pLayer);
    Widget* pOk = pLayer->getChildUIWidgetByName("btn_ok");
    // Aims at nine tenths of the button's width and height, so the touch has to count over the
    // button's area and not just at its centre.
    const CCPoint ok = pOk->convertToWorldSpace(CCPoint(pOk->getSize().width * 0.9f, pOk->getSize().height * 0.9f));
    const CCPoint cancel = pLayer->getChildUIWidgetByName("btn_cancel")->getWorldPosition();

    m_touches.began(0, ok);
    m_touches.moved(0, ok);
    // Neither the press nor a move may call a handler; the call comes with the release.
    EXPECT_TRUE(m_recorder.calls.empty());
    m_touches.ended(0, ok);
    // One entry, although two handlers are registered for btn_ok: the later registration neither
    // replaces the first nor runs after it.
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"ok:btn_ok"}));

    // Dragged off the button and cancelled: no handler.
    m_recorder.calls.clear();
    m_touches.began(0, cancel);
    m_touches.moved(0, CCPoint(900, 600));
    m_touches.cancelled(0, CCPoint(900, 600));
    EXPECT_TRUE(m_recorder.calls.empty());
    // A tap after the cancelled touch shows that the button still works and is not left in a
    // pressed state.
    m_touches.tap(cancel);
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"cancel:btn_cancel"}));
}

TEST_F(WidgetLayerTest, ButtonsInsideButtonsAndDerivedButtonsAreNotWired)
{
    CCWidgetLayer* pLayer =
        CCWidgetLayer::create(kHost, &m_recorder, initbuttoneventselector(ButtonRecorder::registerAll));
    Widget* pPanel = pLayer->getChildUIWidgetByName("box_sold");
    OwnButton* pOwn = OwnButton::create();
    Button* pPlain = Button::create();
    const char* names[] = {"btn_own", "btn_plain"};
    Button* buttons[] = {pOwn, pPlain};
    for (int i = 0; i < 2; ++i) {
        buttons[i]->setName(names[i]);
        // Without this a button takes its size from its content, and the size set on the next line
        // would not apply.
        buttons[i]->ignoreContentAdaptWithSize(false);
        buttons[i]->setSize(CCSize(40, 40));
        // Centres at x 25 and 75 with a width of 40 leave a gap between the buttons, so a tap on
        // one cannot land on the other.
        buttons[i]->setPosition(CCPoint(25 + 50 * i, 50));
        buttons[i]->setTouchEnabled(true);
        pPanel->addChild(buttons[i]);
    }
    // A second layer is laid over part of the first one's tree, so its wiring can be tested apart
    // from the first layer's.
    CCWidgetLayer* pOther = CCWidgetLayer::attachWidgetWithRoot(pLayer->getRootUIWidget(), "box_sold");
    ASSERT_NE(pOther, nullptr);
    // This layer is not added to the scene, so the test must hold a reference while the buttons
    // can still call it; it is released at the end.
    pOther->retain();
    pOther->registerButtonEvent("btn_own", &m_recorder, uibuttoneventselector(ButtonRecorder::onAny));
    pOther->registerButtonEvent("btn_plain", &m_recorder, uibuttoneventselector(ButtonRecorder::onAny));
    // The buttons were added after the host was wired, so they need a pass of their own. It skips
    // btn_own, although a handler is registered under that name.
    pOther->setupUIButtonSelector(pPanel);
    show(pLayer);

    m_touches.tap(pOwn->getWorldPosition());
    m_touches.tap(pPlain->getWorldPosition());
    // btn_inner has a handler from registerAll but sits inside another button, so it is not wired
    // and adds nothing to the calls.
    m_touches.tap(pLayer->getChildUIWidgetByName("btn_inner")->getWorldPosition());
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"any:btn_plain"}));
    pOther->release();
}

TEST_F(WidgetLayerTest, LayerWideSelectorTakesEveryButtonUnhandledOnesOnlyLog)
{
    cocos2d::testing::LogCapture log;
    CCWidgetLayer* pLayer =
        CCWidgetLayer::create(kHost, &m_recorder, initbuttoneventselector(ButtonRecorder::registerAll));
    Button* pOk = static_cast<Button*>(pLayer->getChildUIWidgetByName("btn_ok"));
    Button* pInner = static_cast<Button*>(pLayer->getChildUIWidgetByName("btn_inner"));

    // The button is renamed after the handlers were registered. The handler is looked up by the
    // name the button has at the time of the event, so none is found.
    pInner->setName("btn_nameless");
    // Calling onUIButton directly skips the touch handling and tests the choice of handler alone.
    pLayer->onUIButton(pInner);
    EXPECT_TRUE(m_recorder.calls.empty());
    EXPECT_TRUE(log.contains("unhandler button event: btn_nameless")) << log.joined();

    // The layer-wide selector goes ahead of the handlers by name: btn_ok has its own, yet onAny is
    // the one called.
    pLayer->setButtonEventSelector(uibuttoneventselector(ButtonRecorder::onAny));
    pLayer->onUIButton(pOk);
    EXPECT_EQ(m_recorder.calls, (std::vector<std::string>{"any:btn_ok"}));
}

TEST_F(WidgetLayerTest, LookupsFindTheRootByItsNameAndAttachRefusesUnknownNames)
{
    CCWidgetLayer* pLayer = CCWidgetLayer::create(kHost);
    Widget* pRoot = pLayer->getRootUIWidget();
    // The search starts with the root itself and not with its children.
    EXPECT_EQ(pLayer->getChildUIWidgetByName("WidgetHost"), pRoot);
    EXPECT_EQ(UIHelperX::seekWidgetByName(pRoot, "WidgetHost"), pRoot);
    EXPECT_EQ(CCWidgetLayer::attachWidgetWithRoot(pRoot, "no_such_box"), nullptr);
    EXPECT_EQ(UIHelperX::seekWidgetByName(nullptr, "x"), nullptr);

    cocos2d::testing::LogCapture log;
    // The placeholder exists in this layer, but a single file binds no component to it, so the
    // lookup logs and returns null.
    EXPECT_EQ(UIHelperX::getComponentWithLog(pLayer, "bind_board_unit_sheet_#1"), nullptr);
    EXPECT_TRUE(log.contains("pComponent 'bind_board_unit_sheet_#1' do not exist!")) << log.joined();
    // A null layer gets a message of its own, which separates a missing layer from a missing
    // component.
    EXPECT_EQ(UIHelperX::getComponentWithLog(nullptr, "bind_x"), nullptr);
    EXPECT_TRUE(log.contains("pWidgetLayer 'bind_x' is NULL!")) << log.joined();
}

TEST_F(WidgetLayerTest, SwitchingAPageShowsItAndLetsItTakeTouches)
{
    CCWidgetLayer* pLayer = CCWidgetLayer::create(kHost);
    // State 0 means that the page has not been switched yet, so the exit below is a real change.
    EXPECT_EQ(pLayer->getSwitchState(), 0);
    // Leaving has to hide the layer and its widget tree and also close the touch route; a hidden
    // page that still took touches would block what lies beneath it.
    pLayer->onSwitchExit();
    EXPECT_FALSE(pLayer->isVisible());
    EXPECT_FALSE(pLayer->getRootUIWidget()->isVisible());
    EXPECT_FALSE(pLayer->isTouchRouteEnabled());
    pLayer->onSwitchEnter();
    EXPECT_TRUE(pLayer->getRootUIWidget()->isVisible());
    EXPECT_TRUE(pLayer->isTouchRouteEnabled());
}

TEST_F(WidgetLayerTest, BrokenLayoutIsLoggedAndLeavesAnEmptyLayer)
{
    cocos2d::testing::LogCapture log;
    CCWidgetLayer* pLayer = CCWidgetLayer::create("WidgetLayer/Missing.ExportJson");
    // create still returns a layer when the file is missing, so callers have to test the root
    // widget and not the layer.
    EXPECT_EQ(pLayer->getRootUIWidget(), nullptr);
    EXPECT_TRUE(log.contains("Load UI Failed: android/ui/WidgetLayer/Missing.ExportJson")) << log.joined();
    BindingLayer* pEmpty = new BindingLayer();
    // An empty file list is treated as a programming error and asserts, unlike a file that cannot
    // be loaded, which is logged.
    EXPECT_THROW(pEmpty->initWidgetLayer(std::vector<std::string>{}, nullptr, nullptr), CCAssertionError);
    // The object came from new and was never autoreleased, so the test gives back the one
    // reference itself, even after the failed initialisation.
    pEmpty->release();
}

// The bound components draw inside their placeholders: the hero names of both attribute sheets and
// the badge of the card.
TEST_F(WidgetLayerTest, BoundComponentsDrawInTheirPlaceholders)
{
    CCWidgetLayer* pLayer = CCWidgetLayer::create(std::vector<std::string>{kHost, kComponents});
    show(pLayer);
    // Runs one frame before the picture is taken, so the scene has been updated once.
    m_harness.step();
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // For a person to look at: GAME_SCREENSHOT_DIR=<folder> keeps the picture.
    if (const char* pszDir = std::getenv("GAME_SCREENSHOT_DIR")) {
        EXPECT_TRUE(CCOffscreenRenderer::saveScreenshot(std::string(pszDir) + "/widget_host.png"));
    }

    // box_attr at (400, 300); sheets at x 0 and 200, card at y 200; each name label at (20, 150)
    // with size 160 x 30 inside its sheet.
    auto drawnIn = [&image](int nLeft, int nBottom, int nWidth, int nHeight) {
        for (int y = nBottom; y < nBottom + nHeight; ++y) {
            for (int x = nLeft; x < nLeft + nWidth; ++x) {
                const ccColor4B pixel = image.pixelAt(x, y);
                // A pixel counts as drawn when a colour channel is above zero; this works because
                // the background is cleared to black.
                if (pixel.r + pixel.g + pixel.b > 0) return true;
            }
        }
        return false;
    };
    // Each corner is a sum of offsets: 400 + 0 + 20 across and 300 + 150 up for the first sheet.
    // The second sheet starts 200 further right, at 620.
    EXPECT_TRUE(drawnIn(420, 450, 160, 30));
    EXPECT_TRUE(drawnIn(620, 450, 160, 30));
    // The card begins at (400, 500), so this looks for the badge 25 pixels in from its left and
    // bottom edges.
    EXPECT_TRUE(drawnIn(425, 525, 50, 20));
    // Nothing between the sheets' labels and the box's bottom edge but the cleared panels.
    EXPECT_FALSE(drawnIn(590, 300, 20, 100));
}

}  // namespace
