#include "CoreNetwork/Net.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include "CoreNetwork/Message.h"
#include "CoreNetwork/NetWaitTip.h"
#include "cocos2d.h"

namespace {

// The timer of a running wait ticks at this interval.
const float kWaitTimerInterval = 0.2f;
// A reconnect or account login built while no session exists goes before the
// requests the game queued meanwhile.
bool isSessionRequest(int module, int method)
{
    return module == Module_User &&
           (method == UserProtocol::SendReconnect::kMethod || method == UserProtocol::kAccountLoginMethod);
}

}  // namespace

bool NetWorkCtrl::isHeartBeatPack(const DataPack& pack)
{
    return pack.module == Module_User && pack.method == UserProtocol::SendHeartBeat::kMethod;
}

NetWorkCtrl::NetWorkCtrl() : m_pSocket(new NetSocket()) {}

NetWorkCtrl::~NetWorkCtrl()
{
    shutdown();
}

void NetWorkCtrl::shutdown()
{
    if (m_pScheduler) {
        m_pScheduler->unscheduleAllForTarget(this);
        m_pScheduler->release();
        m_pScheduler = nullptr;
    }
    m_bStarted = false;
    {
        std::lock_guard<std::mutex> lock(m_threadStartMutex);
        if (m_netThread.joinable()) {
            m_bStopThread = true;
            wakeNetThread();
            m_netThread.join();
        }
        m_bThreadMade = false;
    }
    for (int& end : m_aWakePipe) {
        if (end >= 0) close(end);
        end = -1;
    }
    if (m_bListening) {
        UserProtocol::msgContainer().removeNotifyInterface(this);
        m_bListening = false;
    }
    if (m_bSinkInstalled) {
        protocol::setRequestSink(std::move(m_previousSink));
        protocol::setReplyFailure(std::move(m_previousReplyFailure));
        m_bSinkInstalled = false;
    }
    m_pSocket->Close();
}

void NetWorkCtrl::startNet()
{
    startNet(loadNetSettings());
}

void NetWorkCtrl::startNet(const NetSettings& settings)
{
    CCAssert(!m_bStarted, "!s_pNetThread");
    if (m_bStarted) return;

    m_settings = settings;
    m_transTimeout = settings.transTimeout;
    m_netTipTime = settings.tipTime;
    m_heartBeatTime = settings.heartBeat;
    CCAssert(m_transTimeout > 0.0, "m_transTimeout > 0.0");
    CCAssert(m_netTipTime > 0.0, "m_netTipTime > 0.0");
    CCAssert(m_heartBeatTime > 0.0, "m_heartBeatTime > 0.0");
    m_pSocket->setSendTimeout(settings.sendRecvTimeout);
    // Both ends made not blocking and closed on exec in the same call.
    if (pipe2(m_aWakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        cocos2d::CCLog("NetWorkCtrl: no wake pipe, the network thread rests its full interval");
        m_aWakePipe[0] = m_aWakePipe[1] = -1;
    }

    m_previousSink = protocol::setRequestSink([this](int module, int method, const char* packet,
                                                     std::size_t length, protocol::ReplyHandler handler,
                                                     std::function<void()> onFailure) {
        sendPacket(module, method, packet, static_cast<int>(length), std::move(handler), std::move(onFailure));
    });
    m_previousReplyFailure =
        protocol::setReplyFailure([this](int module, int method) { onReplyFailure(module, method); });
    m_bSinkInstalled = true;
    UserProtocol::msgContainer().addNotifyInterface(this);
    m_bListening = true;
    m_pScheduler = cocos2d::CCDirector::sharedDirector()->getScheduler();
    m_pScheduler->retain();
    m_pScheduler->scheduleUpdateForTarget(this, 0, false);
    m_bStopThread = false;
    m_bStarted = true;
}

void NetWorkCtrl::startNetThreadOnce()
{
    // The thread had been 0.5 ms of CPU and a tenth of the faults of a start-up that never connects.
    if (m_bThreadMade || !m_bStarted || m_bWithoutThread) return;
    std::lock_guard<std::mutex> lock(m_threadStartMutex);
    if (m_bThreadMade || !m_bStarted) return;
    m_netThread = std::thread(&NetWorkCtrl::_threadEntry, this);
    m_bThreadMade = true;
}

void NetWorkCtrl::setIp(const std::string& ip, int port)
{
    m_ip = ip;
    m_port = port;
}

void NetWorkCtrl::setLoginInfo(const std::string& account, const std::string& password)
{
    m_loginAccount = account;
    m_loginPassword = password;
}

void NetWorkCtrl::setInteractLock(CountLock* pLock)
{
    m_pInteractLock = pLock ? pLock : &m_ownInteractLock;
}

bool NetWorkCtrl::isConnected()
{
    std::lock_guard<std::mutex> lock(m_connectMutex);
    return m_bConnected;
}

size_t NetWorkCtrl::getRequestCount()
{
    std::lock_guard<std::mutex> lock(m_rawDataMutex);
    return m_rawDataQueue.size();
}

size_t NetWorkCtrl::getReceivedCount()
{
    std::lock_guard<std::mutex> lock(m_recvDataMutex);
    return m_recvDataQueue.size();
}

size_t NetWorkCtrl::getReceivedBytes()
{
    std::lock_guard<std::mutex> lock(m_recvDataMutex);
    return m_nReceivedBytes;
}

void NetWorkCtrl::clearReceived()
{
    m_recvDataQueue.clear();
    m_nReceivedBytes = 0;
}

size_t NetWorkCtrl::getNetTaskCount()
{
    std::lock_guard<std::mutex> lock(m_netTaskMutex);
    return m_netTaskQueue.size();
}

void NetWorkCtrl::sendPacket(int module, int method, const char* packet, int length,
                             protocol::ReplyHandler callback, std::function<void()> failCallback)
{
    CCAssert(packet, "data");
    if (!packet) return;
    // The length travels in the header; a packet that disagrees with it would
    // desynchronise the stream, so it never reaches the queue.
    if (length < netframe::kRequestHeaderSize ||
        netframe::readLength(packet) != static_cast<unsigned>(length)) {
        cocos2d::CCLog(
            "NetWorkCtrl: request %d of module %d refused: packet length %d does not match its header",
            method, module, length);
        return;
    }

    DataPack pack;
    pack.module = module;
    pack.method = method;
    pack.data.assign(packet, packet + length);
    pack.callback = std::move(callback);
    pack.failCallback = std::move(failCallback);
    const bool bHeartBeat = isHeartBeatPack(pack);

    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        if (bHeartBeat && (!m_rawDataQueue.empty() || m_bSending || !isConnected())) {
            // Only an idle, live connection needs keeping alive.
            cocos2d::CCLog("NetWorkCtrl: heartbeat dropped, the connection is busy or closed");
            return;
        }
        if (m_bDoBuilding && isSessionRequest(pack.module, pack.method)) {
            m_rawDataQueue.push_front(std::move(pack));
        } else {
            m_rawDataQueue.push_back(std::move(pack));
        }
    }
    startWaitIfSending();
    wakeNetThread();
}

NetWorkCtrl::InFlight NetWorkCtrl::getInFlight()
{
    std::lock_guard<std::mutex> lock(m_rawDataMutex);
    if (!m_bSending || m_rawDataQueue.empty()) return InFlight::kNone;
    return isHeartBeatPack(m_rawDataQueue.front()) ? InFlight::kHeartBeat : InFlight::kRequest;
}

void NetWorkCtrl::startWaitIfSending()
{
    bool bCanSend;
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        bCanSend = m_bCanSend;
    }
    if (!bCanSend || !isConnected()) return;
    bool bQuiet = true;
    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        if (m_rawDataQueue.empty()) return;
        for (const DataPack& pack : m_rawDataQueue) {
            if (!isHeartBeatPack(pack)) bQuiet = false;
        }
    }
    startWait(bQuiet);
}

void NetWorkCtrl::startWait(bool bQuiet)
{
    if (m_bTrans) {
        // A request of the game joined the heartbeat's wait: now the player waits too.
        if (m_bQuietWait && !bQuiet) {
            m_bQuietWait = false;
            m_pInteractLock->lock();
        }
        return;
    }
    m_bTrans = true;
    m_bQuietWait = bQuiet;
    if (!bQuiet) m_pInteractLock->lock();
    if (m_pScheduler)
        m_pScheduler->scheduleSelector(schedule_selector(NetWorkCtrl::timeoutSchedule), this,
                                       kWaitTimerInterval, false);
    m_transTime = 0.0f;
}

void NetWorkCtrl::update(float dt)
{
    runMainWork(cocos2d::CCTime::monotonic() + kMainWorkBudgetSeconds);
    runAutoReconnect(dt);
    handleHeartBeat();
}

bool NetWorkCtrl::runMainWork(double deadline)
{
    bool bRan = false;
    for (;;) {
        // Tasks first, as they were posted before what came after them; a task
        // that waits for the messages read before it posts itself again.
        const bool bTasks = handleNetTasks();
        const bool bMessages = handleRevQueue(deadline);
        if (!bTasks && !bMessages) break;
        bRan = true;
        if (cocos2d::CCTime::monotonic() >= deadline) break;
    }
    // Whatever went on the wire waits for its reply: also a login, a reconnect,
    // a heartbeat, or a request kept across a reconnect and sent again.
    if (!m_bTrans && m_bSending) startWaitIfSending();
    return bRan;
}

void NetWorkCtrl::runMainWorkFor(double seconds)
{
    // The rest is measured on the steady clock, which passes under a virtual one too.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const double dRest = std::chrono::duration<double>(end - std::chrono::steady_clock::now()).count();
        if (dRest <= 0.0) return;
        if (waitForMainWork(dRest * 1000.0)) runMainWork(cocos2d::CCTime::monotonic() + dRest);
    }
}

bool NetWorkCtrl::handleNetTasks()
{
    std::deque<Task> tasks;
    {
        std::lock_guard<std::mutex> lock(m_mainTaskMutex);
        tasks.swap(m_mainTaskQueue);
    }
    for (Task& task : tasks) task();
    return !tasks.empty();
}

bool NetWorkCtrl::handleRevQueue(double deadline)
{
    bool bHandled = false;
    while (handleOneReceived()) {
        bHandled = true;
        if (cocos2d::CCTime::monotonic() >= deadline) break;
    }
    return bHandled;
}

bool NetWorkCtrl::handleOneReceived()
{
    DataPack pack;
    {
        std::lock_guard<std::mutex> lock(m_recvDataMutex);
        if (m_recvDataQueue.empty()) return false;
        pack = std::move(m_recvDataQueue.front());
        m_recvDataQueue.pop_front();
        m_nReceivedBytes -= pack.recvData.size();
    }
    // Read before the game closed or reset its connection, handled after: it belongs to a session that
    // ended (an account that logged out, a connection given up), whose takers were told so. A reply
    // handled now would fill the next account's state with the last one's.
    if (pack.connectionId != m_nConnectionId.load()) {
        cocos2d::CCLog("NetWorkCtrl: message %d of module %d came on a connection closed since; dropped",
                       pack.method, pack.module);
        return true;
    }
    m_transTime = 0.0f;
    m_lastActiveTime = nowSeconds();
    // A reply to anything after the reconnect shows that the session works.
    if (pack.callback && !(pack.module == Module_User && pack.method == UserProtocol::SendReconnect::kMethod)) {
        m_nAutoReconnects = 0;
    }
    handlePack(pack);
    endWaitIfIdle();
    return true;
}

void NetWorkCtrl::endWaitIfIdle()
{
    if (m_bTrans && getRequestCount() == 0) freeTrans();
}

void NetWorkCtrl::handlePack(DataPack& pack)
{
    if (pack.recvData.empty()) return;
    const char* message = pack.recvData.data();
    const std::size_t length = pack.recvData.size();
    const unsigned char command = static_cast<unsigned char>(message[0]);
    if (pack.callback && pack.callback(message, length)) return;
    // A reply left to the listeners that they cannot read fails its request as a reply handler's would.
    if (!DoMessage(pack.module, command, message, length) && pack.callback && pack.failCallback)
        pack.failCallback();
}

void NetWorkCtrl::postNetTask(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_netTaskMutex);
        m_netTaskQueue.push_front(std::move(task));
    }
    wakeNetThread();
}

void NetWorkCtrl::lockForFork()
{
    std::lock(m_netTaskMutex, m_mainTaskMutex, m_rawDataMutex, m_recvDataMutex, m_connectMutex, m_canSendMutex,
              m_closeMutex, m_mainWorkMutex);
}

void NetWorkCtrl::unlockAfterFork()
{
    for (std::mutex* pMutex : {&m_netTaskMutex, &m_mainTaskMutex, &m_rawDataMutex, &m_recvDataMutex, &m_connectMutex,
                               &m_canSendMutex, &m_closeMutex, &m_mainWorkMutex})
        pMutex->unlock();
}

void NetWorkCtrl::goOnWithoutThread()
{
    unlockAfterFork();
    m_bWithoutThread = true;
}

void NetWorkCtrl::wakeNetThread()
{
    startNetThreadOnce();
    if (m_aWakePipe[1] < 0) return;
    const char byte = 1;
    // A full pipe already wakes the thread.
    ssize_t ignored = write(m_aWakePipe[1], &byte, 1);
    (void)ignored;
}

void NetWorkCtrl::notifyMainWork()
{
    std::lock_guard<std::mutex> lock(m_mainWorkMutex);
    m_mainWorkCondition.notify_all();
}

void NetWorkCtrl::postMainTask(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mainTaskMutex);
        m_mainTaskQueue.push_front(std::move(task));
    }
    notifyMainWork();
}

bool NetWorkCtrl::waitForMainWork(double milliseconds)
{
    auto hasWork = [this]() {
        {
            std::lock_guard<std::mutex> lock(m_mainTaskMutex);
            if (!m_mainTaskQueue.empty()) return true;
        }
        std::lock_guard<std::mutex> lock(m_recvDataMutex);
        return !m_recvDataQueue.empty();
    };
    std::unique_lock<std::mutex> lock(m_mainWorkMutex);
    return m_mainWorkCondition.wait_for(lock, std::chrono::duration<double, std::milli>(milliseconds), hasWork);
}

bool NetWorkCtrl::waitForNetPasses(unsigned count, int milliseconds)
{
    // Passes are counted by the thread: one waited for is one there is reason to make.
    startNetThreadOnce();
    std::unique_lock<std::mutex> lock(m_mainWorkMutex);
    const unsigned target = m_nNetPasses + count;
    return m_mainWorkCondition.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                        [this, target]() { return m_nNetPasses >= target; });
}

double NetWorkCtrl::nowSeconds() const
{
    return cocos2d::CCTime::now();
}

void NetWorkCtrl::showConnectTip()
{
    if (m_pWaitTip) m_pWaitTip->showNetWaitForConnect();
}

void NetWorkCtrl::showWaitTip()
{
    if (m_pWaitTip) m_pWaitTip->showNetWaitREQ();
}

void NetWorkCtrl::stopTip()
{
    if (m_pWaitTip) m_pWaitTip->stopNetWait();
}
