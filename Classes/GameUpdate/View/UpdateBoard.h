#ifndef GAMEUPDATE_VIEW_UPDATEBOARD_H
#define GAMEUPDATE_VIEW_UPDATEBOARD_H

#include <string>

#include "CoreUI/UIBoard.h"

class DownloadBoard;
class UpdateTipBoard;

// The board the version check opens over the login scene when another resource version is offered:
// the package size and its confirm button, then the download and the unpacking with their progress,
// then the end tip whose button ends the process. A failed step asks whether to try again or to go on
// to the game without the update. The package downloader (Singleton<AssetsManager>) reports to it.
class UpdateBoard : public UIBoard
{
public:
    UpdateBoard();

    virtual void onUpdateError(int nErrorCode);
    virtual void onUpdateSuccess();
    virtual void onNetDownloadStart();
    virtual void onUncompressStart();
    virtual void onNetDownloadProgress(int nPercent, double dBytesSoFar, double dTotalBytes);
    virtual void onUncompressProgress(int nPercent);
    // Nothing without a package size.
    virtual void openUpdateTipsBoard(bool bFinished);
    virtual void openDownloadBoard();

    void onOpen() override;
    // Makes this board the receiver of the downloader's events.
    void onSceneLoad() override;
    void onSceneUnload() override;

    // The writable path + "update".
    void initDownloadDir();
    const std::string& getDownloadDir() const { return m_strDownloadDir; }

    // The answers of the question after a failure.
    void retryUpdate();
    void continueWithoutUpdate();

    UpdateTipBoard* getTipBoard() const { return m_pTipBoard; }
    DownloadBoard* getDownloadBoard() const { return m_pDownloadBoard; }

private:
    std::string m_strDownloadDir;
    UpdateTipBoard* m_pTipBoard = nullptr;
    DownloadBoard* m_pDownloadBoard = nullptr;
};

#endif
