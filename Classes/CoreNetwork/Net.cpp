#include "CoreNetwork/Net.h"

#include <chrono>
#include <utility>

#include "CoreNetwork/Message.h"
#include "CoreNetwork/NetWaitTip.h"
#include "cocos2d.h"

namespace {

// The timer of a running wait ticks at this interval.
const float kWaitTimerInterval = 0.2f;

bool isReconnectOrAccountLogin(int module, int method)
{
    return module == Module_User && (method == 15 || method == 19);
}

}  // namespace

NetWorkCtrl::NetWorkCtrl() : m_pSocket(new NetSocket()) {}

NetWorkCtrl::~NetWorkCtrl()
{
    if (m_pScheduler) {
        m_pScheduler->unscheduleAllForTarget(this);
        m_pScheduler->release();
    }
    if (m_netThread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_netTaskMutex);
            m_bStopThread = true;
        }
        m_netWakeCondition.notify_all();
        m_netThread.join();
        UserProtocol::msgContainer().removeNotifyInterface(this);
    }
    if (m_bSinkInstalled) protocol::setRequestSink(std::move(m_previousSink));
    m_pSocket->Close();
}

void NetWorkCtrl::startNet()
{
    startNet(loadNetSettings());
}

void NetWorkCtrl::startNet(const NetSettings& settings)
{
    CCAssert(!m_netThread.joinable(), "!s_pNetThread");
    if (m_netThread.joinable()) return;

    m_settings = settings;
    m_transTimeout = settings.transTimeout;
    m_netTipTime = settings.tipTime;
    m_heartBeatTime = settings.heartBeat;
    CCAssert(m_transTimeout > 0.0, "m_transTimeout > 0.0");
    CCAssert(m_netTipTime > 0.0, "m_netTipTime > 0.0");
    CCAssert(m_heartBeatTime > 0.0, "m_heartBeatTime > 0.0");
    m_pSocket->setSendTimeout(settings.sendRecvTimeout);

    m_previousSink = protocol::setRequestSink([this](int module, int method, const char* packet,
                                                     std::size_t length, protocol::ReplyHandler handler,
                                                     std::function<void()> second) {
        sendPacket(module, method, packet, static_cast<int>(length), std::move(handler), std::move(second));
    });
    m_bSinkInstalled = true;
    UserProtocol::msgContainer().addNotifyInterface(this);
    m_pScheduler = cocos2d::CCDirector::sharedDirector()->getScheduler();
    m_pScheduler->retain();
    m_pScheduler->scheduleUpdateForTarget(this, 0, false);
    m_netThread = std::thread(&NetWorkCtrl::_threadEntry, this);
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
    pack.module = static_cast<unsigned char>(packet[4]);
    pack.method = static_cast<unsigned char>(packet[5]);
    if (pack.module != module || pack.method != method) {
        cocos2d::CCLog("NetWorkCtrl: request %d of module %d carries module %d method %d in its header",
                       method, module, pack.module, pack.method);
    }
    pack.data.assign(packet, packet + length);
    pack.callback = std::move(callback);
    pack.failCallback = std::move(failCallback);
    const bool bHeartBeat = pack.module == Module_User && pack.method == 0;

    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        if (bHeartBeat && (!m_rawDataQueue.empty() || m_bSending || !isConnected())) {
            // Only an idle, live connection needs keeping alive.
            cocos2d::CCLog("NetWorkCtrl: heartbeat dropped, the connection is busy or closed");
            return;
        }
        if (m_bDoBuilding && isReconnectOrAccountLogin(pack.module, pack.method)) {
            m_rawDataQueue.push_front(std::move(pack));
        } else {
            m_rawDataQueue.push_back(std::move(pack));
        }
    }
    if (!bHeartBeat) startWaitIfSending();
    wakeNetThread();
}

void NetWorkCtrl::startWaitIfSending()
{
    if (m_bTrans) return;
    bool bCanSend;
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        bCanSend = m_bCanSend;
    }
    if (!bCanSend || !isConnected() || getRequestCount() == 0) return;
    m_bTrans = true;
    m_pInteractLock->lock();
    if (m_pScheduler)
        m_pScheduler->scheduleSelector(schedule_selector(NetWorkCtrl::timeoutSchedule), this,
                                       kWaitTimerInterval, false);
    m_transTime = 0.0f;
}

void NetWorkCtrl::update(float)
{
    handleNetTask();
    handleRevQueue();
    handleHeartBeat();
}

void NetWorkCtrl::handleNetTask()
{
    Task task;
    {
        std::lock_guard<std::mutex> lock(m_mainTaskMutex);
        if (m_mainTaskQueue.empty()) return;
        task = std::move(m_mainTaskQueue.front());
        m_mainTaskQueue.pop_front();
    }
    task();
}

void NetWorkCtrl::handleRevQueue()
{
    DataPack pack;
    {
        std::lock_guard<std::mutex> lock(m_recvDataMutex);
        if (m_recvDataQueue.empty()) return;
        m_transTime = 0.0f;
        pack = std::move(m_recvDataQueue.front());
        m_recvDataQueue.pop_front();
    }
    m_lastActiveTime = nowSeconds();
    handlePack(pack);
    endWaitIfIdle();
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
    if (command < netframe::kFirstPushCommand && pack.callback && pack.callback(message, length)) return;
    DoMessage(pack.module, command, message, length);
}

void NetWorkCtrl::postNetTask(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_netTaskMutex);
        m_netTaskQueue.push_front(std::move(task));
    }
    wakeNetThread();
}

void NetWorkCtrl::wakeNetThread()
{
    {
        std::lock_guard<std::mutex> lock(m_netTaskMutex);
        m_bNetWake = true;
    }
    m_netWakeCondition.notify_all();
}

void NetWorkCtrl::postMainTask(Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mainTaskMutex);
        m_mainTaskQueue.push_front(std::move(task));
    }
    std::lock_guard<std::mutex> lock(m_mainWorkMutex);
    m_mainWorkCondition.notify_all();
}

bool NetWorkCtrl::waitForMainWork(int milliseconds)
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
    return m_mainWorkCondition.wait_for(lock, std::chrono::milliseconds(milliseconds), hasWork);
}

bool NetWorkCtrl::waitForNetPasses(unsigned count, int milliseconds)
{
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
    if (m_pWaitTip) m_pWaitTip->stopTip();
}
