/*
 * Runs the update dialogue: a tip with the package size, a progress panel while the downloader
 * works, then the tip again in its finished form. The downloader's events reach the board through
 * a delegate that onSceneLoad registers, so that must come before an update starts. The start
 * events open the progress panel, and the progress events fill it. The board holds plain pointers
 * to both panels while the node tree owns them, so a pointer must be cleared when its panel leaves
 * the tree. An error leads to a question whose answers start the downloader again or close the
 * board.
 */
#include "GameUpdate/View/UpdateBoard.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CommonUI/ConfirmBox.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/View/DownloadBoard.h"
#include "GameUpdate/UpdateManager.h"
#include "GameUpdate/View/UpdateTipBoard.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Hands the downloader's events, on the main thread, to the update board.
class AssetsManagerDelegateHelper : public AssetsManagerDelegateProtocol
{
public:
    void onError(AssetsManager::ErrorCode eCode) override { board()->onUpdateError(eCode); }
    void onNetDownloadStart() override { board()->onNetDownloadStart(); }
    void onUncompressStart() override { board()->onUncompressStart(); }
    void onNetDownloadProgress(int nPercent, double dNow, double dTotal) override
    {
        board()->onNetDownloadProgress(nPercent, dNow, dTotal);
    }
    void onUncompressProgress(int nPercent) override { board()->onUncompressProgress(nPercent); }
    void onSuccess() override { board()->onUpdateSuccess(); }

private:
    // The board is looked up at each event, so the delegate itself stores no board pointer.
    static UpdateBoard* board() { return Singleton<UpdateBoard>::instance(); }
};

// Made when the board first shows and never destroyed: the update's thread may report as the process ends.
AssetsManagerDelegateHelper& updateDelegate()
{
    static AssetsManagerDelegateHelper* s_pDelegate = new AssetsManagerDelegateHelper();
    return *s_pDelegate;
}

// A call that runs a member of the update board, for the question's buttons.
class UpdateAnswer : public CCObject
{
public:
    explicit UpdateAnswer(void (UpdateBoard::*answer)()) : m_answer(answer) {}
    void run() { (Singleton<UpdateBoard>::instance()->*m_answer)(); }

private:
    void (UpdateBoard::*m_answer)();
};

CCCallFunc* answerCall(void (UpdateBoard::*answer)())
{
    UpdateAnswer* pAnswer = new UpdateAnswer(answer);
    CCCallFunc* pCall = CCCallFunc::create(pAnswer, callfunc_selector(UpdateAnswer::run));
    // CCCallFunc retains its target, so dropping the reference from new leaves the call as the
    // only owner. The call itself is autoreleased, and whoever keeps it must retain it.
    pAnswer->release();
    return pCall;
}

// Removes the child board, when there is one, and forgets it.
template <class Board>
void dropChild(Board*& pBoard)
{
    if (!pBoard) return;
    // The tree holds the owning reference, so removal can destroy the board; the caller's pointer,
    // taken by reference, is cleared for that reason.
    pBoard->removeFromParentAndCleanup(true);
    pBoard = nullptr;
}

}  // namespace

UpdateBoard::UpdateBoard()
{
    initDownloadDir();
}

void UpdateBoard::initDownloadDir()
{
    m_strDownloadDir = CCFileUtils::sharedFileUtils()->getWritablePath() + "update";
    AssetsManager::createDirectory(m_strDownloadDir.c_str());
}

void UpdateBoard::onSceneLoad()
{
    Singleton<AssetsManager>::instance()->setDelegate(&updateDelegate());
    UIBoard::onSceneLoad();
}

void UpdateBoard::onSceneUnload()
{
    UIBoard::onSceneUnload();
    // The layers' children went; so did the panels.
    m_pTipBoard = nullptr;
    m_pDownloadBoard = nullptr;
}

void UpdateBoard::onOpen()
{
    UIBoard::onOpen();
    openUpdateTipsBoard(false);
}

void UpdateBoard::openUpdateTipsBoard(bool bFinished)
{
    if (Singleton<UpdateManager>::instance()->getPackSize() == 0) {
        CCLog("Getting the update package failed");
        return;
    }
    dropChild(m_pTipBoard);
    m_pTipBoard = new UpdateTipBoard();
    addChild(m_pTipBoard);
    // addChild has retained the tip, so the reference from new is given back here; the tip stays
    // valid for the next call.
    m_pTipBoard->release();
    m_pTipBoard->showFinished(bFinished);
}

void UpdateBoard::openDownloadBoard()
{
    dropChild(m_pDownloadBoard);
    m_pDownloadBoard = DownloadBoard::create();
    if (m_pDownloadBoard) addChild(m_pDownloadBoard);
}

void UpdateBoard::onNetDownloadStart()
{
    openDownloadBoard();
    if (m_pDownloadBoard) m_pDownloadBoard->showDownloading(true);
}

void UpdateBoard::onUncompressStart()
{
    // The unpacking gets a panel of its own, so the download's count and percentage do not linger.
    openDownloadBoard();
    if (m_pDownloadBoard) m_pDownloadBoard->showDownloading(false);
    CCLog("UncompressStart start");
}

void UpdateBoard::onNetDownloadProgress(int nPercent, double dBytesSoFar, double dTotalBytes)
{
    if (m_pDownloadBoard) {
        m_pDownloadBoard->setDownloadCount(dBytesSoFar, dTotalBytes);
        m_pDownloadBoard->setPercent(nPercent);
    }
    CCLog("%d ..", nPercent);
    CCLog("onNetDownloadProgress start");
}

void UpdateBoard::onUncompressProgress(int nPercent)
{
    CCLog("onUncompressProgress start");
    if (m_pDownloadBoard) m_pDownloadBoard->setPercent(nPercent);
    CCLog("%d ..", nPercent);
}

void UpdateBoard::onUpdateSuccess()
{
    if (m_pDownloadBoard) m_pDownloadBoard->close();
    dropChild(m_pDownloadBoard);
    // The tip is normally still there, hidden by its confirm button; a scene unload clears the
    // pointer, and then a new tip is opened in the finished form.
    if (!m_pTipBoard) {
        openUpdateTipsBoard(true);
        return;
    }
    m_pTipBoard->setVisible(true);
    m_pTipBoard->showFinished(true);
}

void UpdateBoard::onUpdateError(int nErrorCode)
{
    // The installed version stays, so the next start offers the update again; meanwhile the player
    // chooses between another try and the game as it is.
    CCLog("The update failed with error %d", nErrorCode);
    LocalString* pTexts = Singleton<LocalString>::instance();
    Singleton<ConfirmBox>::instance()->showConfirmBoxWith2Btn(
        pTexts->getStringByKey("98_UpdateErrorTitle"), pTexts->getStringByKey("98_UpdateError"),
        pTexts->getStringByKey("98_BtnRetry"), answerCall(&UpdateBoard::retryUpdate),
        pTexts->getStringByKey("98_UpdateContinue"), answerCall(&UpdateBoard::continueWithoutUpdate));
}

void UpdateBoard::retryUpdate()
{
    // The failed attempt's panel goes first; the next download start event opens another. Nothing
    // here repeats the version check or changes the package address.
    dropChild(m_pDownloadBoard);
    Singleton<AssetsManager>::instance()->update();
}

void UpdateBoard::continueWithoutUpdate()
{
    dropChild(m_pDownloadBoard);
    close();
}
