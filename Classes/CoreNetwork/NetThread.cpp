// The network thread of NetWorkCtrl: every socket operation runs here.

#include <chrono>
#include <utility>

#include "CoreNetwork/Net.h"
#include "cocos2d.h"

namespace {

const int kReadSize = 4096;

}  // namespace

void NetWorkCtrl::_threadEntry()
{
    while (waitForNextPass()) {
        runNetTask();
        sendQueue();
        recvData();
        std::lock_guard<std::mutex> lock(m_mainWorkMutex);
        ++m_nNetPasses;
        m_mainWorkCondition.notify_all();
    }
    closeSocket();
}

bool NetWorkCtrl::waitForNextPass()
{
    std::unique_lock<std::mutex> lock(m_netTaskMutex);
    // Rests for the loop interval; posted work cuts the rest short.
    m_netWakeCondition.wait_for(lock, std::chrono::milliseconds(m_nLoopIntervalMs.load()),
                                [this]() { return m_bStopThread.load() || m_bNetWake; });
    m_bNetWake = false;
    return !m_bStopThread;
}

void NetWorkCtrl::runNetTask()
{
    Task task;
    {
        std::lock_guard<std::mutex> lock(m_netTaskMutex);
        if (m_netTaskQueue.empty()) return;
        task = std::move(m_netTaskQueue.front());
        m_netTaskQueue.pop_front();
        // More tasks wait: take the next one on the next pass without resting.
        if (!m_netTaskQueue.empty()) m_bNetWake = true;
    }
    task();
}

void NetWorkCtrl::sendQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        if (!m_bCanSend) return;
    }
    if (!isConnected() || m_bSending) return;
    std::lock_guard<std::mutex> lock(m_rawDataMutex);
    if (m_rawDataQueue.empty()) return;
    m_bSending = sendData(m_rawDataQueue.front());
}

bool NetWorkCtrl::sendData(DataPack& pack)
{
    // The header is written from the pack's own module and method, so a
    // request kept across a reconnect goes out again as it first did.
    const unsigned char sequence = m_sequence.load();
    m_sequence.store(static_cast<unsigned char>(sequence + 1));
    const int length = static_cast<int>(pack.data.size());
    bool bSent = false;
    if (length >= netframe::kRequestHeaderSize) {
        netframe::writeRequestHeader(pack.data.data(), pack.module, pack.method, sequence);
        bSent = m_pSocket->SendAll(pack.data.data(), length);
    }
    if (!bSent) {
        closeSocket();
        postConnectionError(&NetWorkCtrl::onNetSendError);
    }
    return bSent;
}

void NetWorkCtrl::recvData()
{
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        if (!m_bCanSend) return;
    }
    if (!isConnected()) return;

    char buffer[kReadSize];
    const int count = m_pSocket->Recv(buffer, kReadSize, 0);
    if (count > 0) {
        DealData(buffer, count);
    } else if (count < 0) {
        const bool bInFlight = m_bSending;
        closeSocket();
        postConnectionError(bInFlight ? &NetWorkCtrl::onNetTransError : &NetWorkCtrl::onNetRecvError);
    }
}

void NetWorkCtrl::DealData(const char* data, int length)
{
    m_frameCutter.append(data, static_cast<std::size_t>(length));
    netframe::Frame frame;
    for (;;) {
        const netframe::FrameCutter::Result result = m_frameCutter.next(frame);
        if (result == netframe::FrameCutter::kNeedMore) return;
        if (result == netframe::FrameCutter::kBadLength) {
            cocos2d::CCLog("Data Length Error: %u", m_frameCutter.getFrontLength());
            closeSocket();
            postConnectionError(&NetWorkCtrl::onNetRecvError);
            return;
        }
        queueFrame(frame);
    }
}

void NetWorkCtrl::queueFrame(netframe::Frame& frame)
{
    bool bQueued = false;
    {
        std::lock_guard<std::mutex> rawLock(m_rawDataMutex);
        std::lock_guard<std::mutex> recvLock(m_recvDataMutex);
        if (frame.command >= netframe::kFirstPushCommand) {
            DataPack pack;
            pack.module = frame.module;
            pack.method = frame.command;
            pack.recvData = std::move(frame.message);
            m_recvDataQueue.push_back(std::move(pack));
            bQueued = true;
        } else if (!m_bSending || m_rawDataQueue.empty()) {
            cocos2d::CCLog("NetWorkCtrl: reply %d of module %d with no request waiting, dropped",
                           frame.command, frame.module);
            if (m_rawDataQueue.empty()) m_bSending = false;
        } else if (m_rawDataQueue.front().module != frame.module ||
                   m_rawDataQueue.front().method != frame.command) {
            cocos2d::CCLog(
                "NetWorkCtrl: reply %d of module %d does not answer request %d of module %d, dropped",
                frame.command, frame.module, m_rawDataQueue.front().method, m_rawDataQueue.front().module);
        } else {
            DataPack pack = std::move(m_rawDataQueue.front());
            m_rawDataQueue.pop_front();
            pack.data.clear();
            pack.recvData = std::move(frame.message);
            m_recvDataQueue.push_back(std::move(pack));
            m_bSending = false;
            bQueued = true;
        }
    }
    if (bQueued) {
        std::lock_guard<std::mutex> lock(m_mainWorkMutex);
        m_mainWorkCondition.notify_all();
    }
}

void NetWorkCtrl::_connectAsyc(const std::string& ip, int port, int connectionId,
                               std::function<void(bool)> done)
{
    // Closed or reset before this task ran (a close posted later runs first):
    // no socket is opened for an attempt that no longer counts.
    if (connectionId != m_nConnectionId.load()) {
        cocos2d::CCLog("NetWorkCtrl: connect of an attempt closed before it ran skipped");
        postMainTask([done = std::move(done)]() {
            if (done) done(false);
        });
        return;
    }
    // A socket still open here belongs to an attempt dropped before its close
    // ran; connecting it again would keep that old connection.
    if (m_pSocket->getSocket() != -1) closeSocket();
    m_sequence = 0;
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        m_nSocketConnectionId = connectionId;
    }
    m_frameCutter.reset();
    bool bConnected = m_pSocket->Connect(ip.c_str(), static_cast<unsigned short>(port));
    if (!bConnected) {
        cocos2d::CCLog("Close socket!");
        m_pSocket->Close();
    }
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        m_bConnected = bConnected;
    }
    postMainTask([done = std::move(done), bConnected]() {
        if (done) done(bConnected);
    });
}

void NetWorkCtrl::_closeNet()
{
    std::lock_guard<std::mutex> lock(m_closeMutex);
    closeSocket();
    m_bCloseDone = true;
    m_closeCondition.notify_all();
}

void NetWorkCtrl::closeSocket()
{
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        m_bConnected = false;
        if (m_pSocket->getSocket() != -1) {
            cocos2d::CCLog("Close socket!");
            m_pSocket->Close();
        }
        std::lock_guard<std::mutex> sendLock(m_canSendMutex);
        m_bCanSend = false;
    }
    // Nothing is on the wire of a closed socket; a kept request goes out again
    // on the next connection.
    m_bSending = false;
    m_frameCutter.reset();
}

void NetWorkCtrl::postConnectionError(void (NetWorkCtrl::*handler)())
{
    const int connectionId = m_nSocketConnectionId;
    postMainTask([this, handler, connectionId]() { runConnectionError(handler, connectionId); });
}

void NetWorkCtrl::runConnectionError(void (NetWorkCtrl::*handler)(), int connectionId)
{
    if (connectionId != m_nConnectionId.load()) {
        cocos2d::CCLog("NetWorkCtrl: error report of an earlier connection dropped");
        return;
    }
    // Messages read before the failure are handled first: a kick-off push
    // must be known before the close that follows it is judged.
    if (getReceivedCount() > 0) {
        postMainTask([this, handler, connectionId]() { runConnectionError(handler, connectionId); });
        return;
    }
    (this->*handler)();
}
