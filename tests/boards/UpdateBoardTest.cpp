/*
 * Takes the update board from the version check's push to its possible ends: restart after an
 * update, retry after a failure, or going on without one. Some tests call the board's download and
 * unpack callbacks directly; others tap the confirm button and fetch a real package from a server
 * on loopback, stepping frames while the download thread works. The version code in the user
 * defaults shows whether an update was applied. The exit function is replaced by a counter, so the
 * step that ends the process can be checked.
 */
#include "PanelTestSupport.h"

#include <chrono>
#include <cstdlib>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/View/DownloadBoard.h"
#include "GameUpdate/View/UpdateBoard.h"
#include "GameUpdate/UpdateManager.h"
#include "GameUpdate/View/UpdateTipBoard.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/LocalHttpServer.h"
#include "support/ZipFixture.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

const char* const kPackage = "/pkg/update-1.0.5-from-1.0.2.zip";

// The argument is in kilobytes. 1587 / 1024 is 1.549, cut to 1.5 and not rounded; exactly 1024
// gives "1M" without a decimal; 0.5 is cut to 0.
TEST(UpdateTipTextTest, PackSizeInKilobytesOrMegabytesWithOneTruncatedDecimal)
{
    EXPECT_EQ(UpdateTipBoard::packSizeText(1023.9f), "1023K");
    EXPECT_EQ(UpdateTipBoard::packSizeText(1024.0f), "1M");
    EXPECT_EQ(UpdateTipBoard::packSizeText(1587.0f), "1.5M");
    EXPECT_EQ(UpdateTipBoard::packSizeText(0.5f), "0K");
}

class UpdateBoardTest : public PanelTest
{
protected:
    // dPackBytes 0: the version check found no package size.
    explicit UpdateBoardTest(double dPackBytes = 1587 * 1024)
    {
        // The tip's button would end the test process. This function captures the fixture, so
        // TearDown() has to take it off again.
        UpdateTipBoard::setExitFunc([this]() { ++m_nExits; });
        CCUserDefault::sharedUserDefault()->setStringForKey("current-version-code", "1.0.2");
        // Given in bytes, while the tip's text works in kilobytes: 1587 * 1024 bytes reach the
        // label as "1.5M".
        if (dPackBytes > 0) Singleton<UpdateManager>::instance()->setPackSize(dPackBytes);
        m_board = Singleton<UpdateBoard>::instance();
    }
    // The board goes after the controller that holds it in its tree.
    void TearDown() override
    {
        PanelTest::TearDown();
        UpdateTipBoard::setExitFunc(nullptr);
    }

    // As the version check pushes it.
    void openBoard()
    {
        m_board->pushUIBoard(false, nullptr, true, true);
        // The push is delayed: it arms on the first frame and fires on the second.
        m_harness.step(2);
        ASSERT_TRUE(shown(m_board));
    }
    // Goes through the widget's own space, so the point is right wherever its parents stand: a
    // widget of 100 by 40 is hit at its local (50, 20).
    CCPoint centre(Widget* pWidget)
    {
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }
    // Frames until the condition holds, bounded by the wall clock (the download runs on its thread).
    bool stepUntil(const std::function<bool()>& reached)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The condition is tested before the clock, so one already met needs no frame and one met
        // at the last moment still counts. After 10 seconds the result is false and the caller's
        // assertion fails, instead of the test hanging.
        while (!reached()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            m_harness.step();
        }
        return true;
    }

    UpdateBoard* m_board = nullptr;
    int m_nExits = 0;
};

TEST_F(UpdateBoardTest, OpeningAsksWithThePackSizeAndAnInertCloseButton)
{
    openBoard();
    UpdateTipBoard* pTip = m_board->getTipBoard();
    ASSERT_NE(pTip, nullptr);
    EXPECT_STREQ(pTip->boundWidget<Label>("lb_pack")->getStringValue(), "1.5M");
    EXPECT_FALSE(pTip->boundWidget<ImageView>("image_bg_end")->isVisible());
    EXPECT_FALSE(pTip->boundWidget<Button>("btn_close")->isTouchEnabled());
    EXPECT_TRUE(pTip->getConfirmBtn()->isTouchEnabled());
    // The button is drawn but takes no touch while the tip is still asking, so the tap must not
    // reach the exit function.
    m_touches.tap(centre(pTip->boundWidget<Button>("btn_close")));
    EXPECT_EQ(m_nExits, 0);
}

class UpdateBoardWithoutPackSizeTest : public UpdateBoardTest
{
protected:
    // 0 skips setPackSize(), which leaves the update manager without a size when the board opens.
    UpdateBoardWithoutPackSizeTest() : UpdateBoardTest(0) {}
};

TEST_F(UpdateBoardWithoutPackSizeTest, NoPackSizeShowsNoTip)
{
    // Set up before the board opens, since the message is logged during the opening.
    cocos2d::testing::LogCapture log;
    openBoard();
    EXPECT_EQ(m_board->getTipBoard(), nullptr);
    EXPECT_TRUE(log.contains("Getting the update package failed"));
}

TEST_F(UpdateBoardTest, ProgressCaptionsAndTheBar)
{
    openBoard();
    m_board->onNetDownloadStart();
    DownloadBoard* pDownload = m_board->getDownloadBoard();
    ASSERT_NE(pDownload, nullptr);
    EXPECT_TRUE(pDownload->boundWidget<Label>("download_label")->isVisible());
    EXPECT_TRUE(pDownload->boundWidget<Label>("download_count")->isVisible());
    EXPECT_FALSE(pDownload->boundWidget<Label>("Uncompress_label")->isVisible());
    EXPECT_STREQ(pDownload->boundWidget<Label>("download_count")->getStringValue(), "");

    // The byte counts are shown in kilobytes, 5120 / 1024 = 5 and 10240 / 1024 = 10. The
    // percentage is passed separately and not worked out from them.
    m_board->onNetDownloadProgress(50, 5120, 10240);
    EXPECT_STREQ(pDownload->boundWidget<Label>("download_count")->getStringValue(), "5/10KB");
    EXPECT_STREQ(pDownload->getPercentLabel()->getStringValue(), "50");
    const float fFill = pDownload->boundWidget<ImageView>("progress_img")->getSize().width;
    EXPECT_FLOAT_EQ(fFill, WinEnv::screenWinRect().rightBottom().x - 12);
    // The fill keeps its full width; progress is shown by the clip node around it, here at 50
    // percent half as wide.
    EXPECT_FLOAT_EQ(pDownload->getClipNode()->getContentSize().width, fFill / 2);
    EXPECT_EQ(pDownload->boundWidget<ImageView>("progress_img")->getParent(), pDownload->getClipNode());

    // A total of 0 and a negative percentage are ignored, so the labels keep their last good
    // values.
    pDownload->setDownloadCount(2048, 0);
    pDownload->setPercent(-1);
    EXPECT_STREQ(pDownload->boundWidget<Label>("download_count")->getStringValue(), "5/10KB");
    EXPECT_STREQ(pDownload->getPercentLabel()->getStringValue(), "50");

    // Unpacking uses the download board too, with the other caption shown and the percentage
    // starting over.
    m_board->onUncompressStart();
    EXPECT_NE(m_board->getDownloadBoard(), nullptr);
    EXPECT_FALSE(m_board->getDownloadBoard()->boundWidget<Label>("download_label")->isVisible());
    EXPECT_TRUE(m_board->getDownloadBoard()->boundWidget<Label>("Uncompress_label")->isVisible());
    m_board->onUncompressProgress(30);
    EXPECT_STREQ(m_board->getDownloadBoard()->getPercentLabel()->getStringValue(), "30");
}

TEST_F(UpdateBoardTest, HalfABarIsDrawnFromTheLeft)
{
    openBoard();
    m_board->onNetDownloadStart();
    m_board->onNetDownloadProgress(50, 5120, 10240);
    // Lets a frame pass with the new progress before the scene is rendered.
    m_harness.step();
    CCRenderImage image = CCOffscreenRenderer::renderScene();
    ASSERT_FALSE(image.isEmpty());
    const char* pszDir = getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG(std::string(pszDir ? pszDir : m_harness.writablePath().c_str()) + "/update.png"));
    // The bar lies at 60 on a scale 640 high, brought to the image's real height: 1280 rows would
    // give 120.
    const int nBarY = 60 * image.getHeight() / 640;
    // At 50 percent the fill ends in the middle, so a quarter and three quarters of the width lie
    // on either side of its edge.
    const ccColor4B filled = image.pixelAt(image.getWidth() / 4, nBarY);
    const ccColor4B empty = image.pixelAt(image.getWidth() * 3 / 4, nBarY);
    // Packs the three colour bytes into one number, so a difference in any channel makes the two
    // unequal.
    EXPECT_NE(filled.r + 256 * filled.g + 65536 * filled.b, empty.r + 256 * empty.g + 65536 * empty.b)
        << "the fill covers the left half only";
}

TEST_F(UpdateBoardTest, ConfirmSlidOffStartsNothing)
{
    openBoard();
    UpdateTipBoard* pTip = m_board->getTipBoard();
    m_touches.began(0, centre(pTip->getConfirmBtn()));
    // The touch starts on the button but ends away from it, which must not count as a click. A
    // real confirm would hide the tip.
    m_touches.moved(0, ccp(10, 10));
    m_touches.ended(0, ccp(10, 10));
    EXPECT_TRUE(pTip->isVisible());
}

// The whole road against a package server on loopback: confirm, download, unpack, the end tip and its
// button ending the process.
TEST_F(UpdateBoardTest, ConfirmDownloadsUnpacksAndEndsOnTheRestartTip)
{
    testsupport::LocalHttpServer server;
    // The URL, version and storage path are set before the confirm, as the tap is what starts the
    // download.
    server.setRoute(kPackage, 200, testsupport::zipBytes({{"ui/note.txt", "new resources"}}));
    AssetsManager* pAssets = Singleton<AssetsManager>::instance();
    pAssets->setPackageUrl(server.url(kPackage).c_str());
    pAssets->setVersion("1.0.5");
    pAssets->setStoragePath((m_board->getDownloadDir() + "/").c_str());
    openBoard();

    UpdateTipBoard* pTip = m_board->getTipBoard();
    m_touches.tap(centre(pTip->getConfirmBtn()));
    EXPECT_FALSE(pTip->isVisible());
    ASSERT_TRUE(stepUntil(
        [this]() { return m_board->getTipBoard()->boundWidget<ImageView>("image_bg_end")->isVisible(); }));
    EXPECT_EQ(m_board->getDownloadBoard(), nullptr);
    EXPECT_TRUE(m_board->getTipBoard()->isVisible());
    // The new version is stored by the time the end tip shows. After a failed download it is still
    // "1.0.2", as the next test checks.
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("current-version-code", ""), "1.0.5");
    ASSERT_TRUE(m_board->getTipBoard()->boundWidget<Button>("btn_close")->isTouchEnabled());
    m_touches.tap(centre(m_board->getTipBoard()->boundWidget<Button>("btn_close")));
    EXPECT_GE(m_nExits, 1);
}

TEST_F(UpdateBoardTest, AFailedDownloadAsksToRetryOrGoOn)
{
    testsupport::LocalHttpServer server;
    server.setRoute(kPackage, 404, "no such package");
    AssetsManager* pAssets = Singleton<AssetsManager>::instance();
    pAssets->setPackageUrl(server.url(kPackage).c_str());
    pAssets->setVersion("1.0.5");
    pAssets->setStoragePath((m_board->getDownloadDir() + "/").c_str());
    openBoard();
    m_touches.tap(centre(m_board->getTipBoard()->getConfirmBtn()));

    ConfirmBox* pAsk = Singleton<ConfirmBox>::instance();
    // getBox() can still be null while the download is running, so it is tested before it is used.
    ASSERT_TRUE(stepUntil([pAsk]() { return pAsk->getBox() && pAsk->getBox()->getIsConfirmboxInUse(); }));
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("current-version-code", ""), "1.0.2");

    // Retry: the package is there now.
    server.setRoute(kPackage, 200, testsupport::zipBytes({{"a.txt", "a"}}));
    pAsk->getBox()->confirmBtnClick(nullptr);
    ASSERT_TRUE(stepUntil(
        [this]() { return m_board->getTipBoard()->boundWidget<ImageView>("image_bg_end")->isVisible(); }));
    // One request answered with 404 and one with 200: the retry fetches the package again, and
    // just once.
    EXPECT_EQ(server.countRequests("GET", kPackage), 2);
}

TEST_F(UpdateBoardTest, GoingOnWithoutTheUpdateClosesTheBoard)
{
    openBoard();
    m_board->onNetDownloadStart();
    // Reports the error directly, so neither a server nor a download is needed to reach the
    // question.
    m_board->onUpdateError(AssetsManager::NETWORK);
    m_harness.step(2);
    ConfirmBoxWith2Btn* pBox = Singleton<ConfirmBox>::instance()->getBox();
    ASSERT_NE(pBox, nullptr);
    ASSERT_TRUE(shown(pBox));
    // Cancel means going on without the update. Both boards are gone within the call, with no
    // frame stepped in between.
    pBox->cancelBtnClick(nullptr);
    EXPECT_FALSE(shown(m_board));
    EXPECT_FALSE(shown(pBox));
    EXPECT_EQ(m_board->getDownloadBoard(), nullptr);
}

}  // namespace
