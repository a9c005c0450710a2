#pragma once

// Listener of login results; each operation gets the reply record's address
// (a UserProtocol::AccountVO). The controller calls onLogin and onLoginPP,
// and onNetReset whenever it drops queued requests (a new login or a reset):
// their replies never come, so whoever waits on one forgets it.
class INetEvent
{
public:
    virtual ~INetEvent() = default;
    virtual void onLogin(void*) {}
    virtual void onLoginPlatform(void*) {}
    virtual void onLoginVistor(void*) {}
    virtual void onLoginWXPlatform(void*) {}
    virtual void onLoginPP(void*) {}
    virtual void onNetReset() {}
};

// What the connection is doing (m_netState).
enum class NetEnvState
{
    eDisConnected = 0,
    eConnecting = 1,
    eLoggingIn = 2,
    eReconnecting = 3,
    eLoggedIn = 4,
};

// What a connection is being built for (m_processState).
enum NetProcessState
{
    kProcessNone = 0,
    kProcessLogin = 1,
    kProcessReconnect = 2,
    kProcessRelogin = 3,
};

// The error types reported to the game controller (m_errorType).
enum NetErrorType
{
    kNetErrorNone = 0,
    kNetErrorConnectionLost = 1,   // lost while connecting or logging in
    kNetErrorSendLoggedIn = 2,     // a send failed while logged in
    kNetErrorLostIdle = 3,         // lost while logged in and idle, during a login or reconnect
    kNetErrorLostInFlight = 4,     // lost with a request on the wire
    kNetErrorTimeout = 5,          // no reply in time
    kNetErrorConnectFailed = 6,    // lookup, refusal or connect wait
    kNetErrorLoginRefused = 7,     // login refused, or a send failed during a login
    kNetErrorReconnectFailed = 8,  // reconnect refused or failed
    kNetErrorKicked = 9,           // the server kicked the player off
};
