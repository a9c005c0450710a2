/*
 * Runs one IPv4 TCP connection through its life: look up and connect, read, send, close. The
 * socket is switched to non-blocking for the connect and back to blocking after it, since
 * sendAllBytes counts on send waiting for room; Recv avoids such a wait by polling first. Failures
 * come back as return values and leave m_sock open, so the caller must call Close for the next
 * Connect to start on a fresh socket.
 */
#include "CoreNetwork/NetSocket.h"
#include "CCLogDetail.h"

#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <cstring>

#include "CoreNetwork/NetNameToIp.h"
#include "cocos2d.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace {

// The system the client runs on, as the network's warnings name it.
#if defined(__ANDROID__)
const char* const kPlatformName = "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
const char* const kPlatformName = "IOS";
#elif defined(__APPLE__)
const char* const kPlatformName = "macOS";
#elif defined(__linux__)
const char* const kPlatformName = "Linux";
#else
const char* const kPlatformName = "an unknown system";
#endif

#ifdef MSG_NOSIGNAL
// A send to a closed peer raises SIGPIPE, which by default ends the process; with this flag the
// send just fails.
const int kSendFlags = MSG_NOSIGNAL;
#else
const int kSendFlags = 0;
#endif

void setNonBlocking(int sock, bool bOn)
{
    const int flags = fcntl(sock, F_GETFL, 0);
    if (flags < 0) return;
    fcntl(sock, F_SETFL, bOn ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK));
}

// poll, not select: a descriptor above FD_SETSIZE must not overrun an fd_set.
int waitFor(int sock, short events, int timeoutMs)
{
    pollfd entry;
    entry.fd = sock;
    entry.events = events;
    entry.revents = 0;
    int result;
    // A signal makes poll fail with EINTR, which must not pass for a socket error.
    do {
        result = poll(&entry, 1, timeoutMs);
    } while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

NetSocket::~NetSocket()
{
    Close();
}

bool NetSocket::Connect(const char* host, unsigned short port)
{
    if (m_sock == -1) {
        m_sock = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (m_sock == -1) {
            cocos2d::CCLog("socket FALSE");
            return false;
        }
        cocos2d::CCLogDetail("socket m_sock:%d", m_sock);
    }
    setNonBlocking(m_sock, true);

    sockaddr_in address;
    if (domainname2addr(host, port, &address) != 0) {
        cocos2d::CCLog("connect ip:%s port:%d lookup failed", host ? host : "", port);
        return false;
    }

    cocos2d::CCLog("connect ip:%s port:%d begin", host, port);
    bool bResult = false;
    if (connect(m_sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        bResult = true;
    } else if (errno == EINPROGRESS) {
        if (waitFor(m_sock, POLLOUT, kConnectWaitSeconds * 1000) == 1) {
            // POLLOUT only says that the attempt has ended, a refused one included; SO_ERROR holds
            // how it ended, with 0 for success.
            int error = 0;
            socklen_t length = sizeof(error);
            if (getsockopt(m_sock, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
            bResult = error == 0;
            if (bResult)
                cocos2d::CCLog("Connect OK!");
            else
                cocos2d::CCLog("connect ip:%s port:%d failed: %s", host, port, std::strerror(error));
        } else {
            cocos2d::CCLog("connect ip:%s port:%d: no answer within %d s", host, port, kConnectWaitSeconds);
        }
    } else {
        cocos2d::CCLog("connect ip:%s port:%d failed: %s", host, port, std::strerror(errno));
    }

    // On a non-blocking socket a full send buffer would fail sendAllBytes at once instead of
    // waiting up to the send time-out.
    setNonBlocking(m_sock, false);
    if (bResult) applySocketOptions();
    return bResult;
}

void NetSocket::applySocketOptions()
{
#ifdef SO_NOSIGPIPE
    const int on = 1;
    setsockopt(m_sock, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
    if (m_fSendTimeout <= 0.0f) return;
    timeval timeout;
    timeout.tv_sec = static_cast<long>(m_fSendTimeout);
    // The fraction becomes microseconds: 2.5 gives tv_sec 2 and tv_usec 500000.
    timeout.tv_usec = static_cast<long>(std::lround((m_fSendTimeout - timeout.tv_sec) * 1e6));
    setsockopt(m_sock, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
}

int NetSocket::Recv(char* buffer, int size, int)
{
    if (m_sock == -1 || size <= 0) return -1;
    const int ready = waitFor(m_sock, POLLIN, 0);
    if (ready < 0) return -1;
    if (ready == 0) return 0;

    ssize_t result;
    do {
        result = recv(m_sock, buffer, static_cast<size_t>(size), 0);
    } while (result < 0 && errno == EINTR);
    if (result > 0) return static_cast<int>(result);
    // A result of 0 means the peer closed; it becomes -1 because Recv returns 0 for nothing
    // waiting.
    cocos2d::CCLog("!!!!-WARNING--:an network error occurred on %s when recv: code:%d last error:%d", kPlatformName,
                   static_cast<int>(result), result < 0 ? errno : 0);
    return -1;
}

void NetSocket::waitReadable(int sock, int wakeFd, int timeoutMs)
{
    pollfd entries[2];
    nfds_t count = 0;
    // Goes first, so that the wake result is in entries[0] with or without a socket.
    if (wakeFd >= 0) entries[count++] = {wakeFd, POLLIN, 0};
    if (sock >= 0) entries[count++] = {sock, POLLIN, 0};
    if (count == 0) {
        poll(nullptr, 0, timeoutMs);
        return;
    }
    if (poll(entries, count, timeoutMs) <= 0) return;
    if (wakeFd >= 0 && (entries[0].revents & POLLIN)) {
        char drain[64];
        // The descriptor must be non-blocking: the loop ends when read finds nothing left, where a
        // blocking read would hang.
        while (read(wakeFd, drain, sizeof(drain)) > 0) {
        }
    }
}

int sendAllBytes(int sock, const char* data, int length)
{
    int sent = 0;
    while (sent < length) {
        // send may take only part of the data: if it takes 6 of 10 bytes, the next call starts at
        // data + 6 with 4 left.
        const ssize_t result = send(sock, data + sent, static_cast<size_t>(length - sent), kSendFlags);
        if (result < 0 && errno == EINTR) continue;
        if (result <= 0) return static_cast<int>(result);
        sent += static_cast<int>(result);
    }
    return sent;
}

bool NetSocket::SendAll(const char* data, int length)
{
    // sendAllBytes returns 0 for length 0, which the comparison below would take for success.
    if (length <= 0) return false;
    const int result = sendAllBytes(m_sock, data, length);
    if (result == length) return true;
    cocos2d::CCLog("send m_sock:%d len:%d bytes:%d", m_sock, length, result);
    return false;
}

void NetSocket::Close()
{
    if (m_sock == -1) return;
    close(m_sock);
    // Makes a second Close, such as the destructor's, do nothing; the system may have given the
    // old number to another descriptor.
    m_sock = -1;
}
