// The gold press, the purchase board and the settings panel on layouts that lack a widget they need:
// every build logs the fault and leaves the board unloaded.

#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameMainUI/View/BuyTiliTipBoard.h"
#include "GameModule/GameMainUI/View/PressBorad.h"
#include "MainSceneFixture.h"
#include "support/BoardWorld.h"
#include "TestPaths.h"

USING_NS_CC;

namespace {

// Press.ExportJson without "btn_submit", BuyTiliTipBoard.ExportJson without "lb_tili_count",
// NewClientConfigMain.ExportJson without "client_scroll".
class PurchaseBrokenLayoutTest : public MainSceneTest
{
protected:
    PurchaseBrokenLayoutTest() { searchFirst(std::string(GAME_TEST_DIR) + "/fixtures/brokenpurchase/"); }

    // Pushes the board and expects it closed, unloaded and the fault logged with the widget and its layout.
    void expectNotLoaded(UIBoard* pBoard, const char* pszWidget, const char* pszLayout)
    {
        m_harness.captureLog().clear();
        pushNow(pBoard);
        m_harness.step(3);
        EXPECT_FALSE(pBoard->isLoaded());
        EXPECT_FALSE(shown(pBoard));
        EXPECT_TRUE(m_harness.captureLog().contains(std::string("pUIWidget '") + pszWidget +
                                                    "' is not exist! (layout " + pszLayout + ")"))
            << m_harness.captureLog().joined();
        m_harness.step(30);
        EXPECT_EQ(lockCount(), 0) << pszWidget << ": the controller goes on";
    }
};

TEST_F(PurchaseBrokenLayoutTest, EachBoardLogsTheFaultAndStaysUnloaded)
{
    PressBorad* pPress = Singleton<PressBorad>::instanceInit();
    ClientSetConfigPanel* pSettings = Singleton<ClientSetConfigPanel>::instanceInit();
    expectNotLoaded(pPress, "btn_submit", "android/ui/MainUI/Press.ExportJson");
    expectNotLoaded(pSettings, "client_scroll", "android/ui/ClientSetConfig/NewClientConfigMain.ExportJson");
    m_harness.captureLog().clear();
    EXPECT_EQ(BuyTiliTipBoard::create(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains(
        "pUIWidget 'lb_tili_count' is not exist! (layout android/ui/MainUI/BuyTiliTipBoard.ExportJson)"))
        << m_harness.captureLog().joined();
}

}  // namespace
