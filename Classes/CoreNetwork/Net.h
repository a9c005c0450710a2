#pragma once

// The game-server connection: one TCP socket worked by a network thread, the
// queues through which the main thread and that thread meet, and the per-frame
// work on the main thread that hands received messages to their takers.
// At most one request is on the wire; replies are matched to it by order.
// A received message reaches its taker only while the connection it came on is
// still the one in use: what a closed or reset connection left unhandled is
// dropped, so a relogin never sees the last session's replies.
//
// Threads. The main thread runs every public operation, update() and the
// timers; the network thread runs the posted network tasks (connect, close)
// and all socket work: Connect, send, receive, framing. They meet only in the
// queues below and in the fields marked as shared.
//
//   network thread only   m_pSocket (while the thread runs), m_frameCutter,
//                         m_sequence (atomic: reset writes it while no
//                         connection is in use)
//   m_netTaskMutex        m_netTaskQueue, m_bStopThread
//   m_mainTaskMutex       m_mainTaskQueue (tasks for the main thread, error reports)
//   m_rawDataMutex        m_rawDataQueue (requests; the front one is on the wire
//                         while m_bSending is set)
//   m_recvDataMutex       m_recvDataQueue (received messages, bounded by count
//                         and bytes), m_nReceivedBytes
//   m_connectMutex        m_bConnected, m_nSocketConnectionId and the close of
//                         the descriptor
//   m_canSendMutex        m_bCanSend
//   m_closeMutex          m_bCloseDone, the hand-shake of closeNet
//   m_mainWorkMutex       m_nNetPasses and the waits of tests on either thread
//   m_threadStartMutex    the making and the join of m_netThread (any thread may
//                         wake it first)
//   atomics               m_bSending, m_netState, m_nConnectionId, m_bStopThread,
//                         m_bStarted, m_bThreadMade
//   everything else       main thread only
//
// Lock order, where two are held: m_rawDataMutex, then m_recvDataMutex or
// m_connectMutex; m_connectMutex, then m_canSendMutex. m_mainWorkMutex and the
// task mutexes are taken alone.
//
// The request classes reach the controller through the request sink that
// startNet installs (protocol::setRequestSink); the controller sends its own
// login, reconnect and heartbeat the same way, so every request takes one path.
//
// Every request on the wire waits for its reply with the time-out: a request
// of the game locks the input and shows the waiting tip; the heartbeat waits
// quietly. A silent server is thus found within the time-out after the next
// heartbeat. A dropped (malformed) reply reaches the request's failure
// callback; for the login and the reconnect it is a refusal, and for a request
// whose sender gave none it is onReplyFailure.
//
// shutdown() stops the thread and leaves the shared lists; the application's
// exit path calls it, and the destructor calls it when it was not.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CCObject.h"
#include "CCScheduler.h"
#include "Common/Notify.h"
#include "CoreNetwork/DataPack.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/Wire/NetFrame.h"
#include "CoreNetwork/NetSettings.h"
#include "CoreNetwork/NetSocket.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"

class INetWaitTip;

class NetWorkCtrl : public cocos2d::CCObject, private UserProtocol::IMsgEvent
{
public:
    typedef std::function<void()> Task;

    // Received messages waiting for the main thread; a peer that sends more
    // than this before the main thread catches up floods us and is cut off.
    static constexpr size_t kMaxReceivedMessages = 20000;
    // The same bound on their bytes: a few large frames would otherwise hold
    // hundreds of megabytes. One message of the largest frame always fits.
    static constexpr size_t kMaxReceivedBytes = 32 * 1024 * 1024;
    // Automatic reconnects after a loss while idle, one after another without
    // a working session between them, before the loss is reported.
    static constexpr int kMaxAutoReconnects = 4;
    // Main-thread time one frame may spend on the network's work; at least one
    // received message is handled whatever it costs. Measured on the engine's
    // monotonic clock, which is the steady clock unless a virtual clock stands
    // in for it (and then does not pass while the work runs).
    static constexpr double kMainWorkBudgetSeconds = 0.008;

    NetWorkCtrl();
    // Calls shutdown() when the exit path did not.
    ~NetWorkCtrl() override;
    NetWorkCtrl(const NetWorkCtrl&) = delete;
    NetWorkCtrl& operator=(const NetWorkCtrl&) = delete;

    // Once at start-up: reads the settings, schedules update on the director's
    // scheduler every frame, installs the controller behind the request seam,
    // listens for the kick-off push. The network thread starts with the first work for it (a connect, a
    // request), so a run that never reaches the server makes no thread.
    void startNet();
    void startNet(const NetSettings& settings);
    bool isStarted() const { return m_bStarted; }
    // A copy of the process made by fork (a tool pressing a control in a copy) has only the thread that
    // made it. Around the fork that thread holds every lock of the controller (lockForFork), so the network
    // thread holds none in the copy; the parent lets them go after it (unlockAfterFork), and the copy calls
    // goOnWithoutThread first: it lets them go and works without the network thread, so a close is done
    // where it is asked, not waited for. The copy shares the socket with the parent and must send nothing.
    void lockForFork();
    void unlockAfterFork();
    void goOnWithoutThread();
    // Stops and joins the network thread, closes the socket, unschedules and
    // leaves the request seam and the user module's listeners. Idempotent.
    void shutdown();

    void setIp(const std::string& ip, int port);
    void setLoginInfo(const std::string& account, const std::string& password);
    void setRoleId(long long roleId) { m_roleId = roleId; }
    void setReconnectId(long long reconnectId) { m_reconnectId = reconnectId; }
    void setPlatformType(int platformType) { m_platformType = platformType; }
    int getPlatformType() const { return m_platformType; }

    bool isConnected();

    // Queues a request (module, method, the whole packet with its header, the
    // reply handler and the failure callback); the caller keeps its buffer.
    void sendPacket(int module, int method, const char* packet, int length, protocol::ReplyHandler callback,
                    std::function<void()> failCallback);

    // One frame of main-thread work: the main work that fits into the frame's
    // budget (runMainWork), the automatic reconnect and the heartbeat check.
    void update(float dt) override;
    // The work the network thread handed the main thread: the posted tasks and
    // the received messages, round after round while a round finds some, until
    // the engine's monotonic clock passes the deadline (a round once begun
    // runs its tasks; at least one message is handled); then the wait for
    // what went on the wire. True when anything ran.
    bool runMainWork(double deadline);
    // Rests for that many seconds of real time, running main work as soon as
    // the network thread hands it over: a reply, and the request it sends
    // next, need not wait for the next frame.
    void runMainWorkFor(double seconds);

    // Connection life cycle (main thread).
    void loginGame(std::function<void()> done);
    void loginPPGame(std::function<void()> done);
    void reactiveGame(std::function<void()> done);
    void connectNet(std::function<void(bool)> done);
    void closeNet();
    void resetNet(bool bClear);
    void clearDataQueue();
    void freeTrans();
    void onActiveKick(int kickCode);

    int getErrorType() const { return m_errorType; }
    int getKickCode() const { return m_kickCode; }
    int getProcessState() const { return m_processState; }
    void setProcessState() { m_processState = kProcessRelogin; }
    NetEnvState getNetState() const { return m_netState.load(); }

    void handleHeartBeat();
    void timeoutSchedule(float dt);
    void onTimeoutTip();
    void onRecvTimeout();
    void onNetRecvError();
    void onNetSendError();
    void onNetTransError();
    // A reply came but its request's sender cannot use it: the connection is
    // given up and reported as lost with the request on the wire.
    void onReplyFailure(int module, int method);

    // Seams to the board controller and the server clock: the waiting and
    // connect tips, the player's input lock, and the server time (seconds)
    // of a reconnect reply. The lock defaults to one of the controller's own.
    void setWaitTip(INetWaitTip* pTip) { m_pWaitTip = pTip; }
    void setInteractLock(CountLock* pLock);
    CountLock* getInteractLock() const { return m_pInteractLock; }
    void setServerTimeFunc(std::function<void(long long)> func) { m_serverTimeFunc = std::move(func); }

    // Longest rest of the network thread between passes, in milliseconds (100
    // by default); bytes to read and work to do end it at once.
    void setLoopInterval(int milliseconds) { m_nLoopIntervalMs.store(milliseconds); }
    // Waits until the network thread has handed the main thread work (a task
    // or a received message), or the time passed; true when work is waiting.
    bool waitForMainWork(double milliseconds);
    // Waits until the network thread has made `count` more passes of its loop.
    bool waitForNetPasses(unsigned count, int milliseconds);

    // State read by the tests and the game controller.
    bool isTrans() const { return m_bTrans; }
    bool isTipShown() const { return m_bTipShown; }
    bool isDoBuilding() const { return m_bDoBuilding; }
    bool isHeartBeat() const { return m_bHeartBeat; }
    float getTransTime() const { return m_transTime; }
    int getAutoReconnectCount() const { return m_nAutoReconnects; }
    size_t getRequestCount();
    size_t getReceivedCount();
    // Bytes of the received messages waiting for the main thread.
    size_t getReceivedBytes();
    // Tasks queued for the network thread and not yet taken.
    size_t getNetTaskCount();
    // The sequence number the next request on this connection takes: how many it sent, modulo 256.
    unsigned char getNextSequence() const { return m_sequence.load(); }
    // Bytes read on the current socket and already handed over as messages (set to 0 by each connect).
    std::uint64_t getBytesTakenOnConnection() const { return m_nBytesTakenOnConnection.load(); }
    const NetSettings& getSettings() const { return m_settings; }

    NotifyContainer<INetEvent> m_netEvents;
    // Called on every reported error; the game controller sets its onNetError.
    std::function<void()> m_netErrorCallback;

private:
    // What the request on the wire is, for the wait and the error reports.
    enum class InFlight
    {
        kNone,
        kHeartBeat,
        kRequest,
    };

    static bool isHeartBeatPack(const DataPack& pack);

    // Network thread.
    void _threadEntry();
    bool waitForNextPass();
    void runNetTask();
    void sendQueue();
    void recvData();
    bool sendData(DataPack& pack);
    void DealData(const char* data, int length);
    // False, logged, when the queue is full.
    bool queueFrame(netframe::Frame& frame);
    // Empties the received queue; called with m_recvDataMutex held.
    void clearReceived();
    // Ends the connection for a protocol fault of the peer.
    void dropForFault();
    // Closes after a read failure or the peer's close and reports it.
    void dropAfterLoss();
    // A heartbeat at the front of the queue is stale once its connection is
    // gone; it is never sent again. Called with m_rawDataMutex held.
    void dropStaleHeartBeat();
    void _connectAsyc(const std::string& ip, int port, int connectionId, std::function<void(bool)> done);
    void _closeNet();
    void closeSocket();

    // Cross-thread posting, always to the front of the other thread's queue.
    void postNetTask(Task task);
    void postMainTask(Task task);
    // Ends the network thread's rest early: work for it is waiting. Starts the thread when there is none yet.
    void wakeNetThread();
    void startNetThreadOnce();
    void notifyMainWork();
    // An error report of the connection the network thread works on now; the
    // main thread drops it when that connection was closed or replaced since.
    void postConnectionError(void (NetWorkCtrl::*handler)());
    void runConnectionError(void (NetWorkCtrl::*handler)(), int connectionId);

    // Main thread.
    // Runs the tasks posted so far; true when there were any.
    bool handleNetTasks();
    // Received messages until none is left or the deadline passed (at least
    // one); true when any was handled.
    bool handleRevQueue(double deadline);
    bool handleOneReceived();
    void handlePack(DataPack& pack);
    void endWaitIfIdle();
    void startWaitIfSending();
    void startWait(bool bQuiet);
    InFlight getInFlight();
    void connectAsyc(std::function<void(bool)> done);
    // The socket is open and belongs to the connection the main thread last
    // heard of as made; the socket of a dropped attempt does not count.
    bool isKnownConnectionOpen();
    void login(bool bPP, std::function<void()> done);
    void onLoginReply(bool bPP, const UserProtocol::AccountVO& account, const std::function<void()>& done);
    void onReconnectReply(const UserProtocol::BindPlayerVO& bind, const std::function<void()>& done);
    // The server answered a login or reconnect (step): refused, the error
    // refusal is reported; accepted, the session starts and announce runs.
    void endBuilding(const char* step, bool accepted, int result, int refusal,
                     const std::function<void()>& done, const std::function<void()>& announce);
    // A login or reconnect was accepted.
    void startSession(const std::function<void()>& done);
    void allowSend();
    // The loss of an idle, logged-in connection: an automatic reconnect, after
    // a growing rest, until kMaxAutoReconnects; then the loss is reported.
    void onIdleLoss();
    void runAutoReconnect(float dt);
    // A loss while the connection is still being built fails the building:
    // true when state was such a state and the loss is reported.
    bool failBuilding(NetEnvState state);
    void reportError(int errorType);
    void report();
    void showConnectTip();
    void showWaitTip();
    void stopTip();
    double nowSeconds() const;

    void msgSendPushPlayerKickoff(const int& code) override;

    std::deque<Task> m_netTaskQueue;
    std::mutex m_netTaskMutex;
    std::deque<Task> m_mainTaskQueue;
    std::mutex m_mainTaskMutex;
    std::deque<DataPack> m_rawDataQueue;
    std::mutex m_rawDataMutex;
    std::deque<DataPack> m_recvDataQueue;
    size_t m_nReceivedBytes = 0;
    std::mutex m_recvDataMutex;
    bool m_bConnected = false;
    std::mutex m_connectMutex;
    bool m_bCanSend = false;
    std::mutex m_canSendMutex;
    std::unique_ptr<NetSocket> m_pSocket;
    std::mutex m_closeMutex;
    std::condition_variable m_closeCondition;
    bool m_bCloseDone = false;
    std::atomic<bool> m_bSending{false};
    netframe::FrameCutter m_frameCutter;
    std::vector<char> m_readBuffer;
    double m_lastActiveTime = 0.0;
    std::atomic<unsigned char> m_sequence{0};
    std::atomic<std::uint64_t> m_nBytesTakenOnConnection{0};
    std::string m_ip;
    int m_port = 0;
    std::atomic<NetEnvState> m_netState{NetEnvState::eDisConnected};
    int m_errorType = kNetErrorNone;
    int m_processState = kProcessNone;
    std::string m_loginAccount;
    std::string m_loginPassword;
    long long m_roleId = 0;
    long long m_reconnectId = 0;
    bool m_bHeartBeat = false;
    bool m_bTrans = false;
    // The running wait is the heartbeat's: no input lock, no tip.
    bool m_bQuietWait = false;
    bool m_bTipShown = false;
    bool m_bDoBuilding = false;
    float m_transTime = 0.0f;
    float m_transTimeout = 20.0f;
    float m_netTipTime = 1.5f;
    float m_heartBeatTime = 20.0f;
    int m_platformType = 0;
    int m_kickCode = 0;
    // Automatic reconnects since the last session that worked; the rest
    // before the next one while it is scheduled.
    int m_nAutoReconnects = 0;
    float m_fReconnectRest = 0.0f;
    bool m_bReconnectScheduled = false;

    NetSettings m_settings;
    // Identifies the connection the main thread works with; bumped by every
    // connect, close and reset. The network thread stamps its error reports
    // with the id of the connection it opened.
    std::atomic<int> m_nConnectionId{0};
    // Written by the network thread under m_connectMutex.
    int m_nSocketConnectionId = 0;
    // The last connection whose success the main thread took (main thread).
    int m_nHeardConnectionId = 0;
    std::thread m_netThread;
    // Between startNet and shutdown; the thread itself is made once there is work (m_bThreadMade).
    std::atomic<bool> m_bStarted{false};
    std::atomic<bool> m_bThreadMade{false};
    std::mutex m_threadStartMutex;
    std::atomic<bool> m_bStopThread{false};
    // In a copy of the process, which has no network thread (goOnWithoutThread).
    bool m_bWithoutThread = false;
    // Written by any thread to end the network thread's rest.
    int m_aWakePipe[2] = {-1, -1};
    std::atomic<int> m_nLoopIntervalMs{100};
    std::condition_variable m_mainWorkCondition;
    std::mutex m_mainWorkMutex;
    unsigned m_nNetPasses = 0;
    int m_nHeartBeatFrames = 0;
    // The scheduler that runs update and the waiting timer; retained.
    cocos2d::CCScheduler* m_pScheduler = nullptr;
    CountLock m_ownInteractLock;
    CountLock* m_pInteractLock = &m_ownInteractLock;
    INetWaitTip* m_pWaitTip = nullptr;
    std::function<void(long long)> m_serverTimeFunc;
    protocol::RequestSink m_previousSink;
    protocol::ReplyFailure m_previousReplyFailure;
    bool m_bSinkInstalled = false;
    bool m_bListening = false;
};
