// NetWorkCtrl: heartbeat, waiting and time-out, and the error handlers that
// turn every failure into one reported error type (main thread).

#include "CoreNetwork/Net.h"
#include "cocos2d.h"

namespace {

const int kHeartBeatFrames = 60;

}  // namespace

void NetWorkCtrl::handleHeartBeat()
{
    // The counter restarts before the checks below, so a failed check waits another 60 calls.
    if (++m_nHeartBeatFrames < kHeartBeatFrames) return;
    m_nHeartBeatFrames = 0;
    {
        // The block ends before isConnected because m_connectMutex must not be taken while
        // m_canSendMutex is held.
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        if (!m_bCanSend) return;
    }
    if (!isConnected() || !m_bHeartBeat) return;

    const double now = nowSeconds();
    // With the default of 20 seconds, activity at 100.0 gives no heartbeat at 120.0 but one at
    // 120.5.
    if (static_cast<float>(now - m_lastActiveTime) <= m_heartBeatTime) return;
    // Moved even when queued requests suppress the heartbeat, so the next attempt is a full
    // interval away.
    m_lastActiveTime = now;
    // With requests queued the connection is busy anyway.
    if (getRequestCount() == 0) UserProtocol::SendHeartBeat().send();
}

void NetWorkCtrl::timeoutSchedule(float dt)
{
    m_transTime += dt;
    // Tip and time-out never fall in one tick: with the defaults, a single dt of 25 seconds shows
    // the tip first, and the next tick times out.
    if (m_transTime > m_netTipTime && !m_bTipShown) {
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
    m_bHeartBeat = false;
    closeNet();
    freeTrans();
    if (m_netState.load() < NetEnvState::eLoggedIn) stopTip();
    // An error type set earlier is kept and reported in place of the time-out.
    if (m_errorType == kNetErrorNone) m_errorType = kNetErrorTimeout;
    report();
}

void NetWorkCtrl::freeTrans()
{
    // Makes a second call harmless: the error handlers call this without knowing whether a wait is
    // running.
    if (!m_bTrans) return;
    m_bTrans = false;
    m_pInteractLock->unlock();
    if (m_pScheduler) m_pScheduler->unscheduleSelector(schedule_selector(NetWorkCtrl::timeoutSchedule), this);
    m_transTime = 0.0f;
    if (m_bTipShown) {
        stopTip();
        m_bTipShown = false;
    }
}

void NetWorkCtrl::onNetRecvError()
{
    m_bHeartBeat = false;
    freeTrans();
    switch (m_netState.load()) {
        case NetEnvState::eDisConnected:
            cocos2d::CCLog("NetWorkCtrl: receive error with no connection in use, ignored");
            return;
        case NetEnvState::eConnecting:
        case NetEnvState::eLoggingIn:
            stopTip();
            reportError(kNetErrorConnectionLost);
            return;
        case NetEnvState::eReconnecting:
            stopTip();
            reportError(kNetErrorReconnectFailed);
            return;
        case NetEnvState::eLoggedIn:
            break;
    }
    // The loss that follows a kick must keep the kick's error type and must not start a reconnect.
    if (m_errorType == kNetErrorKicked) {
        report();
        return;
    }
    // Recorded before the switch, so getErrorType also shows the loss where nothing is reported.
    m_errorType = kNetErrorLostIdle;
    switch (m_processState) {
        case kProcessNone:
            // Lost while idle: reconnect on our own, nothing to report.
            reactiveGame(std::function<void()>());
            break;
        case kProcessRelogin:
            break;
        default:
            report();
            break;
    }
}

// Unlike onNetRecvError, a loss here is reported in every state and never answered by a reconnect,
// since a request was on the wire.
void NetWorkCtrl::onNetTransError()
{
    m_bHeartBeat = false;
    freeTrans();
    switch (m_netState.load()) {
        case NetEnvState::eReconnecting:
            stopTip();
            reportError(kNetErrorReconnectFailed);
            break;
        case NetEnvState::eConnecting:
        case NetEnvState::eLoggingIn:
            stopTip();
            reportError(kNetErrorConnectionLost);
            break;
        case NetEnvState::eDisConnected:
        case NetEnvState::eLoggedIn:
            reportError(kNetErrorLostInFlight);
            break;
    }
}

void NetWorkCtrl::onNetSendError()
{
    m_bHeartBeat = false;
    if (m_netState.load() == NetEnvState::eLoggedIn) {
        reportError(kNetErrorSendLoggedIn);
        return;
    }
    int errorType;
    // Before login completes, m_processState picks the type: a reconnect gives 8, a login 7, and
    // anything else is only logged.
    if (m_processState == kProcessReconnect) {
        errorType = kNetErrorReconnectFailed;
    } else if (m_processState == kProcessLogin) {
        errorType = kNetErrorLoginRefused;
    } else {
        cocos2d::CCLog("NetWorkCtrl: send error with no login or reconnect running, ignored");
        return;
    }
    // Reached only once a type is chosen, so an ignored error leaves the tip alone.
    stopTip();
    reportError(errorType);
}

void NetWorkCtrl::reportError(int errorType)
{
    m_errorType = errorType;
    report();
}

// The callback takes no argument, so m_errorType must be set before this runs; the receiver reads
// it through getErrorType.
void NetWorkCtrl::report()
{
    cocos2d::CCLog("NetWorkCtrl: network error %d", m_errorType);
    if (m_netErrorCallback) m_netErrorCallback();
}
