/*
 * Drives the question box and the network message box as a player would, by tapping their buttons,
 * and checks what comes back. Each fixture gets its board from the singleton, a helper fills it
 * in, opens it and steps two frames, and only then do taps, text checks or renders follow. Answers
 * travel through a listener or a function object into an EventLog, whose take() hands over the
 * entries and empties the log, so a check sees just what happened since the last one. The two
 * render tests look at a few pixels of the whole screen, and one test runs without the usual
 * layouts.
 */
#include "PanelTestSupport.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/DataStore.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/NetTipBoard.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/NodeText.h"
#include "TestPaths.h"

#include <cstdlib>

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using testsupport::collectText;
using testsupport::widgetWorldCentre;

// The rendered screen, kept where SCREENSHOT_DIR says for a person to look at.
CCRenderImage renderScreen(cocos2d::testing::Harness& harness, const std::string& strName)
{
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    // Without SCREENSHOT_DIR the picture goes to the harness's writable path. A failed save fails
    // the test but does not stop it, so the caller still gets the image and can check its pixels.
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : harness.writablePath().c_str()) + "/" + strName));
    return image;
}

// Writes each answer to a shared log under the listener's own name, such as "first ok" or "second
// cancel", so one string shows who was called and in which order. It keeps a reference to the log,
// which must outlive it.
class AnswerLog : public IAlertBoard
{
public:
    AnswerLog(EventLog& log, const std::string& strName) : m_log(log), m_strName(strName) {}
    void onAlert(AlertBoard*, bool bOk) override { m_log.add(m_strName + (bOk ? " ok" : " cancel")); }

private:
    EventLog& m_log;
    std::string m_strName;
};

// m_log is declared before the two listeners because members are built in that order and both
// listeners take a reference to it.
class AlertBoardTest : public PanelTest
{
protected:
    AlertBoardTest() : m_first(m_log, "first"), m_second(m_log, "second")
    {
        m_alert = Singleton<AlertBoard>::instanceInit();
    }
    // After the controller, which may still hold the board in its tree.
    void TearDown() override
    {
        PanelTest::TearDown();
    }

    // Fills the box before opening it, then steps two frames so that it is up and laid out before
    // a test taps or measures. It leaves the listener and the function object alone, so those set
    // for an earlier question still apply.
    void ask(const char* pszText, DataEntry* pValues = nullptr)
    {
        m_alert->setContentText(pszText, pValues);
        m_alert->setBtnCancelTitle("No");
        m_alert->setBtnOKTitle("Yes");
        m_alert->open();
        m_harness.step(2);
    }
    // Gives null unless the box holds exactly one node. A non-null result after a refill therefore
    // also proves that the old text was taken out.
    CCNode* contentNode()
    {
        CCArray* pNodes = m_alert->getBoxContent()->getNodes();
        return pNodes && pNodes->count() == 1 ? static_cast<CCNode*>(pNodes->objectAtIndex(0)) : nullptr;
    }

    AlertBoard* m_alert = nullptr;
    EventLog m_log;
    AnswerLog m_first;
    AnswerLog m_second;
};

TEST_F(AlertBoardTest, AnswerGoesToTheListenerThenToTheFunctionObject)
{
    m_alert->setDelegate(&m_first);
    m_alert->setCallback([this](AlertBoard* pBoard, bool bOk) {
        EXPECT_EQ(pBoard, m_alert);
        m_log.add(bOk ? "callback ok" : "callback cancel");
    });
    ask("Give up the fight?");
    ASSERT_TRUE(shown(m_alert));
    EXPECT_EQ(m_alert->getBtnOk()->getTitleText(), "Yes");
    m_touches.tap(widgetWorldCentre(m_alert->getBtnOk()));
    // The log joins its entries in the order they were added, so this one comparison checks both
    // the answer and that the listener is called before the function object.
    EXPECT_EQ(m_log.take(), "first ok, callback ok");
    EXPECT_FALSE(shown(m_alert));
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);

    ask("Give up the fight?");
    m_touches.tap(widgetWorldCentre(m_alert->getBtnCancel()));
    EXPECT_EQ(m_log.take(), "first cancel, callback cancel") << "both stay set for the next question";
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
}

TEST_F(AlertBoardTest, SecondListenerReplacesTheFirst)
{
    // The board has room for one listener. The log must read "second cancel" alone, which shows
    // that the first was not told.
    m_alert->setDelegate(&m_first);
    m_alert->setDelegate(&m_second);
    EXPECT_EQ(m_alert->getDelegate(), &m_second);
    ask("Leave the replay?");
    m_touches.tap(widgetWorldCentre(m_alert->getBtnCancel()));
    EXPECT_EQ(m_log.take(), "second cancel");
}

TEST_F(AlertBoardTest, TextRefilledWhileOpenReplacesTheOldOneInPlace)
{
    DataEntry values;
    // The key is the name inside $(...), so "Buy $(var1) more fights?" becomes "Buy 12 more
    // fights?".
    values.addKeyValue("var1", "12");
    ask("Buy $(var1) more fights?", &values);
    CCNode* pFirst = contentNode();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(collectText(pFirst), "Buy 12 more fights?");
    // The anchor at half the text's width, placed at half the box's width, centres the text
    // whatever its length.
    EXPECT_FLOAT_EQ(pFirst->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(pFirst->getPositionX(), m_alert->getBoxContent()->getSize().width / 2);

    // Refills without calling open() again, so the board must still count once among the shown
    // ones. The listener is set only after this, and still gets the answer to the open question.
    m_alert->setContentText("Smelt the sword?");
    ASSERT_NE(contentNode(), nullptr);
    EXPECT_EQ(collectText(contentNode()), "Smelt the sword?");
    EXPECT_EQ(m_ctrl->getShownBoards().size(), 1u);
    m_alert->setDelegate(&m_first);
    m_touches.tap(widgetWorldCentre(m_alert->getBtnOk()));
    EXPECT_EQ(m_log.take(), "first ok");
}

TEST_F(AlertBoardTest, LongTextWrapsAtTheBoxWidth)
{
    ask("Short.");
    // One line is measured here and not written as a number, so the check does not depend on the
    // font. The height is copied now because the next ask() replaces the node.
    const float fOneLine = contentNode()->getContentSize().height;
    ask("A long question that cannot fit on one line of the alert box, so it has to go on over several lines "
        "of centred text before the buttons.");
    CCNode* pText = contentNode();
    ASSERT_NE(pText, nullptr);
    EXPECT_LE(pText->getContentSize().width, m_alert->getBoxContent()->getSize().width);
    // More than twice the height of one line means the text wrapped more than once.
    EXPECT_GT(pText->getContentSize().height, 2 * fOneLine);
}

TEST_F(AlertBoardTest, AlertRendersOverTheScreen)
{
    // A white screen behind, for the veil to darken.
    CCDirector::sharedDirector()->getRunningScene()->addChild(CCLayerColor::create(ccc4(255, 255, 255, 255)), -1);
    ask("Give up the fight?");
    m_harness.step(2);
    CCRenderImage image = renderScreen(m_harness, "alert.png");
    ASSERT_FALSE(image.isEmpty());
    // A point near the edge lies outside the box, where only the veil covers the white layer.
    // White is 255, so a red value from 61 to 199 means darkened but not opaque.
    const ccColor4B corner = image.pixelAt(5, 5);
    const ccColor4B middle = image.pixelAt(image.getWidth() / 2, image.getHeight() / 2);
    EXPECT_LT(corner.r, 200) << "the veil darkens the screen around the box";
    EXPECT_GT(corner.r, 60) << "and lets it show through";
    EXPECT_NE(middle.r + middle.g + middle.b, corner.r + corner.g + corner.b) << "the box draws over the veil";
}

// A plain test with its own harness, because the resource root must point at the fixtures before
// the board is created. The log capture also has to start first, since the message comes while the
// board sets itself up.
TEST(AlertBoardLayoutTest, MissingLayoutIsLoggedAndTheBoardGoesOn)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/");
    cocos2d::testing::LogCapture log;
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    EXPECT_EQ(pAlert->getBoxContent(), nullptr);
    EXPECT_TRUE(log.contains("pRootWidget 'btn_ok' is NULL!")) << log.joined();
    // There is no content box or OK button here, so both setters have to cope with missing
    // widgets.
    pAlert->setContentText("Still no crash.");
    pAlert->setBtnOKTitle("Yes");
}

class NetTipBoardTest : public PanelTest
{
protected:
    NetTipBoardTest() { m_board = Singleton<NetTipBoard>::instanceInit(); }
    // After the controller, which may still hold the board in its tree.
    void TearDown() override
    {
        PanelTest::TearDown();
    }

    // Shows the custom box with an action that logs its own name. The name is copied into a string
    // the closure owns, because the action runs at a later tap, after this call has returned.
    void show(const char* pszMessage, const char* pszLabel, const char* pszAction)
    {
        std::string strAction = pszAction;
        m_board->showCustom(pszMessage, pszLabel, [this, strAction]() { m_log.add(strAction); });
        m_harness.step(2);
    }
    Widget* widget(const char* pszName)
    {
        return m_board->getWidgetLayer()->getChildUIWidgetByName(pszName);
    }
    // The custom box's button carries the widget name btn_restart in the layout.
    void pressCustomButton() { m_touches.tap(widgetWorldCentre(widget("btn_restart"))); }

    NetTipBoard* m_board = nullptr;
    EventLog m_log;
};

TEST_F(NetTipBoardTest, CustomBoxShowsTheMessageAndTheLabelAndOnlyItself)
{
    show("The connection was lost.", "Log in again", "relogin");
    ASSERT_TRUE(shown(m_board));
    // The layout holds three boxes and one is on at a time here; getCurrentBox() has to agree with
    // the enabled one.
    EXPECT_TRUE(widget("box_custom")->isEnabled());
    EXPECT_FALSE(widget("box_retry")->isEnabled());
    EXPECT_FALSE(widget("box_relogin")->isEnabled());
    EXPECT_EQ(m_board->getCurrentBox(), widget("box_custom"));
    EXPECT_STREQ(m_board->getCustomBtnLable()->getStringValue(), "Log in again");

    Widget* pContent = m_board->getCustomContent();
    ASSERT_EQ(pContent->getNodes()->count(), 1u);
    CCNode* pMessage = static_cast<CCNode*>(pContent->getNodes()->objectAtIndex(0));
    EXPECT_EQ(collectText(pMessage), "The connection was lost.");
    // The anchor at the text's top edge, placed at the content's full height, hangs the message
    // from the top, so longer messages grow downwards. Half the width centres it.
    EXPECT_FLOAT_EQ(pMessage->getAnchorPoint().y, 1.0f);
    EXPECT_FLOAT_EQ(pMessage->getPositionX(), pContent->getSize().width / 2);
    EXPECT_FLOAT_EQ(pMessage->getPositionY(), pContent->getSize().height);
}

TEST_F(NetTipBoardTest, ButtonClosesAndRunsTheLatestActionOncePerClose)
{
    show("Cannot reach the server.", "Retry", "retry");
    // A second message while the board is up replaces text, label and action together. The board
    // is not pushed twice, and only "relogin" is logged, never "retry".
    show("Login failed.", "Log in again", "relogin");
    EXPECT_EQ(m_ctrl->getShownBoards().size(), 1u);
    EXPECT_EQ(m_board->getCustomContent()->getNodes()->count(), 1u) << "the old message went";
    pressCustomButton();
    EXPECT_FALSE(shown(m_board));
    EXPECT_EQ(m_log.take(), "relogin");

    // The action stays set: a later close without a new message runs it again.
    m_board->pushUIBoard(false, nullptr, true);
    m_harness.step(2);
    pressCustomButton();
    EXPECT_EQ(m_log.take(), "relogin");
}

TEST_F(NetTipBoardTest, WithoutAnActionTheCloseOnlyCloses)
{
    // An empty action is allowed: the button must still close the board and must not try to call
    // it.
    m_board->showCustom("No action.", "OK", NetTipBoard::CloseAction());
    m_harness.step(2);
    pressCustomButton();
    EXPECT_FALSE(shown(m_board));
}

TEST_F(NetTipBoardTest, NetworkBoxRendersItsMessage)
{
    show("Cannot reach the server. Please check your network.", "Retry", "retry");
    CCRenderImage image = renderScreen(m_harness, "nettip.png");
    ASSERT_FALSE(image.isEmpty());
    const ccColor4B middle = image.pixelAt(image.getWidth() / 2, image.getHeight() / 2);
    EXPECT_GT(middle.r + middle.g + middle.b, 0) << "the box is drawn";
}

}  // namespace
