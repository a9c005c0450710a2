#ifndef GAMEUPDATE_ASSETSMANAGER_H
#define GAMEUPDATE_ASSETSMANAGER_H

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "CCObject.h"

class AssetsManagerDelegateProtocol;

// Downloads one resource package (a zip file) on a worker thread, unpacks it into the storage folder,
// records the installed version in the user defaults and puts the folder first in the search paths.
// Events reach the delegate on the main thread, through a pump the scheduler runs every frame.
class AssetsManager
{
public:
    enum ErrorCode
    {
        CREATE_FILE = 0,
        NETWORK = 1,
        UNCOMPRESS = 3
    };

    // What the worker posts for the main thread.
    struct Message
    {
        enum Kind
        {
            kSucceeded = 0,
            kDownloaded = 1,
            kProgress = 2,
            kError = 3
        };
        enum Step
        {
            kDownloadStart = 0,
            kUncompressStart = 1,
            kDownloadProgress = 2,
            kUncompressProgress = 3
        };
        Kind kind = kProgress;
        Step step = kDownloadStart;
        int percent = 0;
        double bytesSoFar = 0;
        double totalBytes = 0;
        ErrorCode error = NETWORK;
        // The version the worker ran for, so a later setVersion cannot change what gets recorded.
        std::string version;
    };

    // The main-thread pump: one message per frame, merging queued progress of one step into the newest.
    class Helper : public cocos2d::CCObject
    {
    public:
        explicit Helper(AssetsManager* pManager);
        ~Helper();

        void post(const Message& message);
        // The manager is going away: later frames deliver nothing.
        void detach() { m_pManager = nullptr; }
        // Puts the pump on the current scheduler; again after the scheduler was replaced.
        void schedule();
        void update(float dt) override;

    private:
        bool takeNext(Message& message);

        AssetsManager* m_pManager;
        std::mutex m_mutex;
        std::list<Message> m_messages;
    };

    AssetsManager(const char* pszPackageUrl = "", const char* pszVersionFileUrl = "", const char* pszStoragePath = "");
    virtual ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    // The engine's version-file check: true when the text at the version-file address differs from the
    // installed version.
    virtual bool checkUpdate();
    // Starts one download and unpack in the background when a new version with a zip address is set.
    virtual void update();

    const char* getPackageUrl() const { return m_strPackageUrl.c_str(); }
    void setPackageUrl(const char* pszUrl) { m_strPackageUrl = pszUrl ? pszUrl : ""; }
    const char* getStoragePath() const { return m_strStoragePath.c_str(); }
    void setStoragePath(const char* pszPath);
    void setVersionFileUrl(const char* pszUrl) { m_strVersionFileUrl = pszUrl ? pszUrl : ""; }
    void setVersion(std::string strVersion) { m_strVersion = strVersion; }
    // The installed version ("current-version-code").
    std::string getVersion();
    void deleteVersion();
    void setDelegate(AssetsManagerDelegateProtocol* pDelegate) { m_pDelegate = pDelegate; }
    AssetsManagerDelegateProtocol* getDelegate() const { return m_pDelegate; }
    void setConnectionTimeout(unsigned int nSeconds) { m_nConnectionTimeout = nSeconds; }
    // Limit of the header-only size request and of the version-file fetch, in milliseconds.
    void setRequestTimeoutMs(long nMilliseconds) { m_nRequestTimeoutMs = nMilliseconds; }

    // Asks the package's size with a header-only request; false when there is no address, the request
    // fails, the status is not success or the reply names no length.
    bool setPackageFileSize();
    // Bytes, from the last setPackageFileSize; 0 when none was obtained.
    double getPackageFileSize() const { return m_dPackageSize; }

    bool isUpdating() const { return m_bWorking; }
    // Stops a running download or unpack at its next step and waits for the worker.
    void cancel();

    // The download's progress callback (worker thread); non-zero stops the transfer.
    int onDownloadProgress(double dNow, double dTotal);

    static bool createDirectory(const char* pszPath);
    static bool makeSureDirectory(const std::string& strPath);

    // Where the package is kept between download and unpack.
    std::string tempPackagePath() const { return tempPackageIn(m_strStoragePath); }
    // Where the package is unpacked before it moves into the storage folder.
    std::string stagingPath() const { return stagingFolderOf(m_strStoragePath); }
    static std::string tempPackageIn(const std::string& strStoragePath);
    static std::string stagingFolderOf(const std::string& strStoragePath);

protected:
    void checkStoragePath();
    void setSearchPath();

private:
    struct Job
    {
        std::string packageUrl;
        std::string version;
        std::string storagePath;
        std::string downloadedVersion;
        long connectMs = 0;
    };

    void run(Job job);
    bool downloadPackage(const Job& job);
    bool unpackPackage(const Job& job);
    void post(const Message& message) { m_pHelper->post(message); }
    void postProgress(Message::Step step, int nPercent, double dNow, double dTotal);
    void postError(ErrorCode eCode, const std::string& strVersion);

    // Main thread, from the pump.
    void handle(const Message& message);
    void handleUpdateSucceed(const Message& message);
    void removeTempPackage();

    std::string m_strStoragePath;
    std::string m_strVersion;
    std::string m_strPackageUrl;
    std::string m_strVersionFileUrl;
    std::string m_strDownloadedVersion;
    double m_dPackageSize = 0;
    std::atomic<double> m_dDownloaded{0};
    Helper* m_pHelper;
    std::thread m_worker;
    std::atomic<bool> m_bWorking{false};
    std::atomic<bool> m_bCancel{false};
    int m_nLastDownloadPercent = -1;
    unsigned int m_nConnectionTimeout = 3;
    long m_nRequestTimeoutMs = 10000;
    AssetsManagerDelegateProtocol* m_pDelegate = nullptr;

    friend class Helper;
};

// Receives the downloader's events, always on the main thread.
class AssetsManagerDelegateProtocol
{
public:
    virtual ~AssetsManagerDelegateProtocol() {}
    virtual void onError(AssetsManager::ErrorCode eCode) = 0;
    virtual void onNetDownloadStart() = 0;
    virtual void onUncompressStart() = 0;
    // percent, bytes so far, total bytes
    virtual void onNetDownloadProgress(int nPercent, double dNow, double dTotal) = 0;
    virtual void onUncompressProgress(int nPercent) = 0;
    virtual void onSuccess() = 0;
};

#endif
