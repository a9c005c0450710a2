// The network thread of NetWorkCtrl: every socket operation runs here.

#include <chrono>
#include "CCLogDetail.h"
#include <utility>

#include "CoreNetwork/Net.h"
#include "cocos2d.h"

namespace {

const int kReadSize = 64 * 1024;
// Bytes read in one pass before the thread sends and takes tasks again.
const int kMaxReadPerPass = 1024 * 1024;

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
    if (m_bStopThread) return false;
    {
        std::lock_guard<std::mutex> lock(m_netTaskMutex);
        if (!m_netTaskQueue.empty()) return true;
    }
    bool bReading;
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        bReading = m_bCanSend;
    }
    if (bReading && !m_bSending) {
        // The reply just read lets the next request go at once.
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        if (!m_rawDataQueue.empty()) return true;
    }
    // Rests for the loop interval at most: bytes from the server or a wake
    // (work posted, a request queued, the stop) end the rest at once.
    m_pSocket->waitReadable(bReading ? m_pSocket->getSocket() : -1, m_aWakePipe[0], m_nLoopIntervalMs.load());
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
    bool bSent = false;
    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        if (m_rawDataQueue.empty()) return;
        bSent = sendData(m_rawDataQueue.front());
        m_bSending = bSent;
    }
    // The main thread arms the wait for what went out.
    if (bSent) notifyMainWork();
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
        // A heartbeat that could not go out was all there was: an idle loss.
        const bool bHeartBeat = isHeartBeatPack(pack);
        dropStaleHeartBeat();
        closeSocket();
        postConnectionError(bHeartBeat ? &NetWorkCtrl::onNetRecvError : &NetWorkCtrl::onNetSendError);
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

    // Takes what the socket holds now, so a large reply is not paced by the loop.
    std::vector<char>& buffer = m_readBuffer;
    buffer.resize(kReadSize);
    for (int total = 0; total < kMaxReadPerPass;) {
        const int count = m_pSocket->Recv(buffer.data(), kReadSize, 0);
        if (count == 0) return;
        if (count < 0) {
            dropAfterLoss();
            return;
        }
        DealData(buffer.data(), count);
        // A framing fault or a flood closed the connection.
        if (m_pSocket->getSocket() == -1) return;
        m_nBytesTakenOnConnection += static_cast<std::uint64_t>(count);
        total += count;
    }
}

void NetWorkCtrl::dropAfterLoss()
{
    bool bInFlight;
    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        // Only a heartbeat on the wire: the connection was idle.
        dropStaleHeartBeat();
        bInFlight = m_bSending;
    }
    closeSocket();
    postConnectionError(bInFlight ? &NetWorkCtrl::onNetTransError : &NetWorkCtrl::onNetRecvError);
}

void NetWorkCtrl::dropStaleHeartBeat()
{
    if (!m_rawDataQueue.empty() && isHeartBeatPack(m_rawDataQueue.front())) {
        m_rawDataQueue.pop_front();
        m_bSending = false;
    }
}

void NetWorkCtrl::dropForFault()
{
    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        dropStaleHeartBeat();
    }
    closeSocket();
    postConnectionError(&NetWorkCtrl::onNetRecvError);
}

void NetWorkCtrl::DealData(const char* data, int length)
{
    m_frameCutter.append(data, static_cast<std::size_t>(length));
    netframe::Frame frame;
    bool bQueued = false;
    for (;;) {
        const netframe::FrameCutter::Result result = m_frameCutter.next(frame);
        if (result == netframe::FrameCutter::kNeedMore) break;
        if (result == netframe::FrameCutter::kBadLength) {
            cocos2d::CCLog("Data Length Error: %u", m_frameCutter.getFrontLength());
            dropForFault();
            break;
        }
        if (!queueFrame(frame)) {
            dropForFault();
            break;
        }
        bQueued = true;
    }
    if (bQueued) notifyMainWork();
}

bool NetWorkCtrl::queueFrame(netframe::Frame& frame)
{
    std::lock_guard<std::mutex> rawLock(m_rawDataMutex);
    std::lock_guard<std::mutex> recvLock(m_recvDataMutex);
    if (m_recvDataQueue.size() >= kMaxReceivedMessages) {
        cocos2d::CCLog("NetWorkCtrl: more than %zu messages wait for the main thread, the server floods us",
                       kMaxReceivedMessages);
        return false;
    }
    if (!m_recvDataQueue.empty() && m_nReceivedBytes + frame.message.size() > kMaxReceivedBytes) {
        cocos2d::CCLog("NetWorkCtrl: more than %zu bytes wait for the main thread, the server floods us",
                       kMaxReceivedBytes);
        return false;
    }
    DataPack pack;
    const bool bReply = frame.command < netframe::kFirstPushCommand;
    if (m_bSending && !m_rawDataQueue.empty() &&
        protocol::answersRequest(m_rawDataQueue.front().module, m_rawDataQueue.front().method, frame.module,
                                 frame.command)) {
        pack = std::move(m_rawDataQueue.front());
        m_rawDataQueue.pop_front();
        pack.data.clear();
        m_bSending = false;
    } else {
        if (bReply && m_bSending && !m_rawDataQueue.empty()) {
            cocos2d::CCLog("NetWorkCtrl: reply %d of module %d does not answer request %d of module %d, "
                           "handed to the module decoder",
                           frame.command, frame.module, m_rawDataQueue.front().method,
                           m_rawDataQueue.front().module);
        } else if (bReply) {
            cocos2d::CCLog("NetWorkCtrl: reply %d of module %d with no request waiting, handed to the module decoder",
                           frame.command, frame.module);
        }
        pack.module = frame.module;
        pack.method = frame.command;
    }
    pack.recvData = std::move(frame.message);
    pack.connectionId = m_nSocketConnectionId;
    m_nReceivedBytes += pack.recvData.size();
    m_recvDataQueue.push_back(std::move(pack));
    return true;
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
    m_nBytesTakenOnConnection = 0;
    {
        std::lock_guard<std::mutex> lock(m_connectMutex);
        m_nSocketConnectionId = connectionId;
    }
    m_frameCutter.reset();
    bool bConnected = m_pSocket->Connect(ip.c_str(), static_cast<unsigned short>(port));
    if (!bConnected) {
        cocos2d::CCLogDetail("Close socket!");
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
            cocos2d::CCLogDetail("Close socket!");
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
