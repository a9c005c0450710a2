// NetWorkCtrl: heartbeat, waiting and time-out, and the error handlers that
// turn every failure into one reported error type (main thread).

#include "CoreNetwork/Net.h"
#include "cocos2d.h"

namespace {

const int kHeartBeatFrames = 60;
// The rest before the second automatic reconnect; it doubles with each further one.
const float kFirstReconnectRest = 1.0f;

}  // namespace

void NetWorkCtrl::handleHeartBeat()
{
    if (++m_nHeartBeatFrames < kHeartBeatFrames) return;
    m_nHeartBeatFrames = 0;
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        if (!m_bCanSend) return;
    }
    if (!isConnected() || !m_bHeartBeat) return;

    const double now = nowSeconds();
    if (static_cast<float>(now - m_lastActiveTime) <= m_heartBeatTime) return;
    m_lastActiveTime = now;
    // With requests queued the connection is busy anyway.
    if (getRequestCount() == 0) UserProtocol::SendHeartBeat().send();
}

void NetWorkCtrl::timeoutSchedule(float dt)
{
    m_transTime += dt;
    // The heartbeat's wait shows no tip: the player is not waiting on it.
    if (!m_bQuietWait && m_transTime > m_netTipTime && !m_bTipShown) {
        onTimeoutTip();
    } else if (m_transTime > m_transTimeout) {
        m_transTime = 0.0f;
        onRecvTimeout();
    }
}

void NetWorkCtrl::onTimeoutTip()
{
    showWaitTip();
    m_bTipShown = true;
}

void NetWorkCtrl::onRecvTimeout()
{
    cocos2d::CCLog("NetWorkCtrl: no reply within %g seconds, closing the connection",
                   static_cast<double>(m_transTimeout));
    const bool bHeartBeatOnly = getInFlight() == InFlight::kHeartBeat;
    m_bHeartBeat = false;
    closeNet();
    {
        std::lock_guard<std::mutex> lock(m_rawDataMutex);
        dropStaleHeartBeat();
    }
    freeTrans();
    switch (m_netState.load()) {
        case NetEnvState::eLoggingIn:
        case NetEnvState::eReconnecting:
            // A silent server refuses the login or the reconnect.
            stopTip();
            reportError(m_netState.load() == NetEnvState::eLoggingIn ? kNetErrorLoginRefused
                                                                     : kNetErrorReconnectFailed);
            m_processState = kProcessNone;
            m_bDoBuilding = false;
            return;
        case NetEnvState::eLoggedIn:
            if (bHeartBeatOnly) {
                // Nothing of the player's waited: the loss of an idle connection.
                onIdleLoss();
                return;
            }
            break;
        default:
            stopTip();
            break;
    }
    if (m_errorType == kNetErrorNone) m_errorType = kNetErrorTimeout;
    report();
}

void NetWorkCtrl::freeTrans()
{
    if (!m_bTrans) return;
    m_bTrans = false;
    if (!m_bQuietWait) m_pInteractLock->unlock();
    m_bQuietWait = false;
    if (m_pScheduler) m_pScheduler->unscheduleSelector(schedule_selector(NetWorkCtrl::timeoutSchedule), this);
    m_transTime = 0.0f;
    if (m_bTipShown) {
        stopTip();
        m_bTipShown = false;
    }
}

bool NetWorkCtrl::failBuilding(NetEnvState state)
{
    switch (state) {
        case NetEnvState::eConnecting:
        case NetEnvState::eLoggingIn:
            stopTip();
            reportError(kNetErrorConnectionLost);
            return true;
        case NetEnvState::eReconnecting:
            stopTip();
            reportError(kNetErrorReconnectFailed);
            return true;
        case NetEnvState::eDisConnected:
        case NetEnvState::eLoggedIn:
            break;
    }
    return false;
}

void NetWorkCtrl::onNetRecvError()
{
    m_bHeartBeat = false;
    freeTrans();
    const NetEnvState state = m_netState.load();
    if (failBuilding(state)) return;
    if (state == NetEnvState::eDisConnected) {
        cocos2d::CCLog("NetWorkCtrl: receive error with no connection in use, ignored");
        return;
    }
    onIdleLoss();
}

void NetWorkCtrl::onIdleLoss()
{
    if (m_errorType == kNetErrorKicked) {
        report();
        return;
    }
    m_errorType = kNetErrorLostIdle;
    switch (m_processState) {
        case kProcessNone:
            break;
        case kProcessRelogin:
            return;
        default:
            report();
            return;
    }
    // Lost while idle: reconnect on our own and report nothing, unless the
    // reconnects keep ending in losses; then the player decides.
    if (m_nAutoReconnects >= kMaxAutoReconnects) {
        cocos2d::CCLog("NetWorkCtrl: connection lost again after %d reconnects, reported", m_nAutoReconnects);
        m_nAutoReconnects = 0;
        report();
        return;
    }
    // No rest before the first; then 1, 2, 4 ... seconds.
    m_fReconnectRest = m_nAutoReconnects == 0 ? 0.0f : kFirstReconnectRest * float(1 << (m_nAutoReconnects - 1));
    ++m_nAutoReconnects;
    cocos2d::CCLog("NetWorkCtrl: connection lost while idle, reconnect %d in %g seconds", m_nAutoReconnects,
                   m_fReconnectRest);
    m_bReconnectScheduled = true;
    runAutoReconnect(0.0f);
}

void NetWorkCtrl::runAutoReconnect(float dt)
{
    if (!m_bReconnectScheduled) return;
    m_fReconnectRest -= dt;
    if (m_fReconnectRest > 0.0f) return;
    m_bReconnectScheduled = false;
    reactiveGame(std::function<void()>());
}

void NetWorkCtrl::onNetTransError()
{
    m_bHeartBeat = false;
    freeTrans();
    if (failBuilding(m_netState.load())) return;
    // The server closed after kicking the player: a request sent
    // into the closing connection does not hide the kick.
    if (m_errorType == kNetErrorKicked) {
        report();
    } else {
        reportError(kNetErrorLostInFlight);
    }
}

void NetWorkCtrl::onReplyFailure(int module, int method)
{
    cocos2d::CCLog("NetWorkCtrl: the reply to request %d of module %d cannot be used, closing the connection",
                   method, module);
    m_bHeartBeat = false;
    closeNet();
    {
        // What else came on the given-up connection answers nothing the game will wait for.
        std::lock_guard<std::mutex> rawLock(m_rawDataMutex);
        std::lock_guard<std::mutex> recvLock(m_recvDataMutex);
        clearReceived();
        dropStaleHeartBeat();
    }
    freeTrans();
    stopTip();
    switch (m_netState.load()) {
        case NetEnvState::eLoggingIn:
            reportError(kNetErrorLoginRefused);
            break;
        case NetEnvState::eReconnecting:
            reportError(kNetErrorReconnectFailed);
            break;
        default:
            reportError(kNetErrorLostInFlight);
            break;
    }
    m_processState = kProcessNone;
    m_bDoBuilding = false;
}

void NetWorkCtrl::onNetSendError()
{
    m_bHeartBeat = false;
    if (m_netState.load() == NetEnvState::eLoggedIn) {
        reportError(kNetErrorSendLoggedIn);
        return;
    }
    int errorType;
    if (m_processState == kProcessReconnect) {
        errorType = kNetErrorReconnectFailed;
    } else if (m_processState == kProcessLogin) {
        errorType = kNetErrorLoginRefused;
    } else {
        cocos2d::CCLog("NetWorkCtrl: send error with no login or reconnect running, ignored");
        return;
    }
    stopTip();
    reportError(errorType);
}

void NetWorkCtrl::reportError(int errorType)
{
    m_errorType = errorType;
    report();
}

void NetWorkCtrl::report()
{
    cocos2d::CCLog("NetWorkCtrl: network error %d", m_errorType);
    if (m_netErrorCallback) m_netErrorCallback();
}
