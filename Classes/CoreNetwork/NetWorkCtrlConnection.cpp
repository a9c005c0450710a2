// NetWorkCtrl: building a connection, logging in, reconnecting, closing and
// resetting (main thread).

#include <utility>

#include "CoreNetwork/Net.h"
#include "cocos2d.h"

// A refused call returns without calling done. The input lock taken here is released by the finish
// callback in connectAsyc, so each accepted call must lead to that callback exactly once.
void NetWorkCtrl::connectNet(std::function<void(bool)> done)
{
    if (m_bDoBuilding) {
        cocos2d::CCLog("NetWorkCtrl: connect refused, a connection is already being built");
        return;
    }
    showConnectTip();
    m_pInteractLock->lock();
    m_bDoBuilding = true;
    m_netState = NetEnvState::eConnecting;
    connectAsyc(std::move(done));
}

void NetWorkCtrl::connectAsyc(std::function<void(bool)> done)
{
    // Names this attempt. If it gets 5 and closeNet or resetNet then raises the counter to 6, the
    // result carrying 5 is known to be stale.
    const int connectionId = ++m_nConnectionId;
    auto finish = [this, connectionId, done = std::move(done)](bool bConnected) {
        // Comes before the stale check, so that an abandoned attempt gives back its lock too.
        m_pInteractLock->unlock();
        if (connectionId != m_nConnectionId.load()) {
            // Reset or closed while connecting: this attempt no longer counts.
            cocos2d::CCLog("NetWorkCtrl: result of an abandoned connection attempt dropped");
            if (bConnected) {
                postNetTask([this, connectionId]() {
                    // Checked on the network thread when the task runs: by then a newer attempt
                    // may own the socket, and that one must stay open.
                    if (m_nSocketConnectionId == connectionId) closeSocket();
                });
            }
            return;
        }
        if (bConnected) {
            m_nHeardConnectionId = connectionId;
        } else {
            stopTip();
            // Cleared before the report, so that an error callback can start a new connect. After
            // a success it stays set until endBuilding.
            m_bDoBuilding = false;
            reportError(kNetErrorConnectFailed);
        }
        if (done) done(bConnected);
    };
    postNetTask([this, ip = m_ip, port = m_port, connectionId, finish = std::move(finish)]() {
        _connectAsyc(ip, port, connectionId, finish);
    });
}

// Counts a connection only once its success has reached the main thread through finish. The mutex
// keeps the flag and the id from being read halfway through a change by the network thread.
bool NetWorkCtrl::isKnownConnectionOpen()
{
    std::lock_guard<std::mutex> lock(m_connectMutex);
    return m_bConnected && m_nSocketConnectionId == m_nHeardConnectionId;
}

void NetWorkCtrl::loginGame(std::function<void()> done)
{
    login(false, std::move(done));
}

void NetWorkCtrl::loginPPGame(std::function<void()> done)
{
    login(true, std::move(done));
}

void NetWorkCtrl::login(bool bPP, std::function<void()> done)
{
    const char* name = bPP ? "loginPPGame" : "loginGame";
    if (m_bDoBuilding) {
        cocos2d::CCLog("NetWorkCtrl: %s refused, a connection is already being built", name);
        return;
    }
    // A dropped attempt's socket, open until its late close runs, is no
    // connection of the game's: the new connect closes it first.
    if (isKnownConnectionOpen()) {
        cocos2d::CCLog("NetWorkCtrl: %s refused, the connection is still open", name);
        CCAssert(false, name);
        return;
    }
    m_processState = kProcessLogin;
    connectNet([this, bPP, done = std::move(done)](bool bConnected) {
        if (!bConnected) return;
        m_netState = NetEnvState::eLoggingIn;
        // Must come before the login request is made, or it would wipe that request along with the
        // old ones.
        clearDataQueue();
        auto onReply = [this, bPP, done](const UserProtocol::AccountVO& account) {
            onLoginReply(bPP, account, done);
        };
        // A reply that could not be read refuses the login like an absent record.
        auto onFailure = [onReply]() { onReply(UserProtocol::AccountVO()); };
        if (bPP) {
            UserProtocol::SendLoginForPP request;
            request.loginString = m_loginAccount;
            request.send(onReply, onFailure);
        } else {
            UserProtocol::SendVisitorLogin request;
            request.userName = m_loginAccount;
            request.password = m_loginPassword;
            request.send(onReply, onFailure);
        }
        // Until this call sendQueue and recvData return at once, so nothing goes out on the new
        // connection before the login request is made.
        allowSend();
    });
}

void NetWorkCtrl::onLoginReply(bool bPP, const UserProtocol::AccountVO& account,
                               const std::function<void()>& done)
{
    // An absent record is a refusal, never a success.
    const bool accepted = account.present != 0 && account.result == 0;
    // A login of the player's starts the automatic reconnects afresh.
    if (accepted) m_nAutoReconnects = 0;
    // Holding account by reference works because endBuilding runs the callback before it returns.
    endBuilding("login", accepted, account.result, kNetErrorLoginRefused, done, [this, bPP, &account]() {
        void* record = const_cast<UserProtocol::AccountVO*>(&account);
        m_netEvents.notifyInterface([bPP, record](INetEvent* pEvent) {
            if (bPP)
                pEvent->onLoginPP(record);
            else
                pEvent->onLogin(record);
        });
    });
}

void NetWorkCtrl::endBuilding(const char* step, bool accepted, int result, int refusal,
                              const std::function<void()>& done, const std::function<void()>& announce)
{
    stopTip();
    if (!accepted) {
        cocos2d::CCLog("NetWorkCtrl: %s refused, result %d", step, result);
        closeNet();
        reportError(refusal);
    } else {
        cocos2d::CCLog("NetWorkCtrl: %s accepted", step);
        startSession(done);
        if (announce) announce();
    }
    // Cleared after the callbacks: a login or reconnect asked for inside done or announce, with no
    // reset before it, is refused.
    m_processState = kProcessNone;
    m_bDoBuilding = false;
}

void NetWorkCtrl::startSession(const std::function<void()>& done)
{
    m_netState = NetEnvState::eLoggedIn;
    // A new session starts clean: a later failure is reported as itself.
    m_errorType = kNetErrorNone;
    m_kickCode = 0;
    if (done) done();
    // The heartbeat starts last and its idle time counts from now, so the time spent logging in
    // does not bring on an early heartbeat.
    m_bHeartBeat = true;
    m_lastActiveTime = nowSeconds();
}

void NetWorkCtrl::reactiveGame(std::function<void()> done)
{
    if (m_bDoBuilding) {
        cocos2d::CCLog("NetWorkCtrl: reactiveGame refused, a connection is already being built");
        return;
    }
    if (isKnownConnectionOpen()) {
        cocos2d::CCLog("NetWorkCtrl: reactiveGame refused, the connection is still open");
        CCAssert(false, "reactiveGame");
        return;
    }
    m_processState = kProcessReconnect;
    connectNet([this, done = std::move(done)](bool bConnected) {
        if (!bConnected) return;
        // The requests that waited during the loss stay queued behind the reconnect.
        m_netState = NetEnvState::eReconnecting;
        UserProtocol::SendReconnect request;
        request.userName = m_loginAccount;
        request.password = std::string();
        request.playerId = m_roleId;
        request.reconnectKey = m_reconnectId;
        auto onReply = [this, done](const UserProtocol::BindPlayerVO& bind) { onReconnectReply(bind, done); };
        request.send(onReply, [onReply]() { onReply(UserProtocol::BindPlayerVO()); });
        allowSend();
    });
}

void NetWorkCtrl::onReconnectReply(const UserProtocol::BindPlayerVO& bind, const std::function<void()>& done)
{
    if (bind.present != 0 && m_serverTimeFunc) m_serverTimeFunc(bind.serverTime / 1000);
    const bool accepted = bind.present != 0 && bind.result == 0;
    // No announcement: listeners get no login event for a reconnect. The count of automatic
    // reconnects is also left alone, so a connection that keeps dropping after good reconnects
    // still reaches the limit in onIdleLoss.
    endBuilding("reconnect", accepted, bind.result, kNetErrorReconnectFailed, done, nullptr);
}

void NetWorkCtrl::allowSend()
{
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        m_bCanSend = true;
    }
    wakeNetThread();
}

// Blocks until the network thread has closed the socket, which can take as long as a connect
// already running there. It must not be called on that thread, which would wait for itself. The
// new id makes late results and error reports of the old connection drop out.
void NetWorkCtrl::closeNet()
{
    ++m_nConnectionId;
    if (!m_netThread.joinable() || m_bWithoutThread) {
        closeSocket();
        return;
    }
    std::unique_lock<std::mutex> lock(m_closeMutex);
    // Reset under the lock and before posting, so it cannot overwrite the mark that _closeNet sets
    // under the same lock.
    m_bCloseDone = false;
    postNetTask([this]() { _closeNet(); });
    m_closeCondition.wait(lock, [this]() { return m_bCloseDone; });
}

// Resets the state but leaves the socket open: closing is closeNet's work, and login and
// reactiveGame refuse while a known connection is open. Without bClear the queued requests stay,
// and so does a running wait with its input lock.
void NetWorkCtrl::resetNet(bool bClear)
{
    ++m_nConnectionId;
    m_sequence = 0;
    m_transTime = 0.0f;
    if (m_bTipShown) {
        stopTip();
        m_bTipShown = false;
    }
    if (bClear) {
        clearDataQueue();
        // Nothing is left to wait for: release the input now.
        freeTrans();
    }
    m_bDoBuilding = false;
    {
        std::lock_guard<std::mutex> lock(m_canSendMutex);
        m_bCanSend = false;
    }
    // The game's own relogin or retry follows: automatic reconnects start afresh.
    m_bReconnectScheduled = false;
    m_nAutoReconnects = 0;
    m_processState = kProcessNone;
    m_netState = NetEnvState::eDisConnected;
    m_errorType = kNetErrorNone;
}

void NetWorkCtrl::clearDataQueue()
{
    {
        // Raw before received, the order queueFrame uses on the network thread; the reverse could
        // deadlock with it.
        std::lock_guard<std::mutex> rawLock(m_rawDataMutex);
        std::lock_guard<std::mutex> recvLock(m_recvDataMutex);
        m_rawDataQueue.clear();
        clearReceived();
    }
    // Called with both mutexes released, so a listener may use the queues without waiting on its
    // own thread.
    m_netEvents.notifyInterface([](INetEvent* pEvent) { pEvent->onNetReset(); });
}

// Only records the kick. When the connection then drops, onIdleLoss and onNetTransError find this
// error type and report it, instead of reconnecting or reporting a plain loss.
void NetWorkCtrl::onActiveKick(int kickCode)
{
    m_kickCode = kickCode;
    m_errorType = kNetErrorKicked;
}

void NetWorkCtrl::msgSendPushPlayerKickoff(const int& code)
{
    cocos2d::CCLog("NetWorkCtrl: kicked off by the server, code %d", code);
    onActiveKick(code);
}
