// The gold press, the stamina purchase board and the settings panel as a player sees them. The pictures
// are kept where SCREENSHOT_DIR says for a person to look at.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "MainSceneFixture.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/RenderChecks.h"

// Takes three boards through the same path inside one test: push, twenty frames of stepping, an
// offscreen render of the scene, a saved picture and a check that something is drawn at a chosen
// point. Role and login values are set before the board that follows them. The first two boards
// are closed before the next one is pushed, so a picture does not show a leftover board.
USING_NS_CC;

namespace {

using PurchaseRenderTest = MainSceneTest;

// Turns a short name such as "press" into purchase_press.png. A picture that cannot be kept is a
// soft failure, so the boards after it are still rendered.
void savePurchase(cocos2d::testing::Harness& harness, const CCRenderImage& image, const char* pszName)
{
    EXPECT_TRUE(testsupport::keepPicture(image, harness.writablePath(), std::string("purchase_") + pszName + ".png"))
        << pszName;
}

TEST_F(PurchaseRenderTest, GoldPressPurchaseBoardAndSettings)
{
    setRole(15, 2);
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1801", 30)});
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    pLogin->setLevyCount(2);
    pLogin->setResBuyType(0);
    PressBorad* pPress = Singleton<PressBorad>::instanceInit();
    pPress->pushUIBoard(true, nullptr, true);
    m_harness.step(20);
    // Fatal because the next check works on the bar itself. That check compares with an empty list
    // instead of counting, so a failure prints which boxes lie off the frame.
    ASSERT_NE(pPress->getResBar(), nullptr);
    EXPECT_EQ(testsupport::resBoxesOffFrame(pPress, pPress->getResBar()), std::vector<int>{});
    const CCRenderImage press = CCOffscreenRenderer::renderScene();
    savePurchase(m_harness, press, "press");
    // The press button and the gold armature's holder.
    testsupport::expectDrawnAt(press, 480, 110);
    pPress->close();
    m_harness.step(3);

    pLogin->setResBuyType(1);
    BuyTiliTipBoard* pBuy = BuyTiliTipBoard::create();
    pBuy->setBuyType(1);
    pBuy->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    const CCRenderImage buy = CCOffscreenRenderer::renderScene();
    savePurchase(m_harness, buy, "buy_stamina");
    testsupport::expectDrawnAt(buy, 480, 320);
    pBuy->close();
    m_harness.step(10);

    Singleton<ClientSetConfigPanel>::instanceInit()->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    const CCRenderImage settings = CCOffscreenRenderer::renderScene();
    savePurchase(m_harness, settings, "settings");
    testsupport::expectDrawnAt(settings, 480, 320);
}

}  // namespace
