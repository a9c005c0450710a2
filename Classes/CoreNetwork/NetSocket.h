#pragma once

// The one TCP connection to the game server, used only by the network thread.
// Connects with a bounded wait, polls for incoming bytes without blocking, and
// sends in blocking mode bounded by a send time-out.
// Sends all bytes on a blocking socket without ever raising SIGPIPE; returns
// the result of the send that failed (0 or -1), or the length when all went.
int sendAllBytes(int sock, const char* data, int length);

class NetSocket
{
public:
    NetSocket() = default;
    ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    // Creates the socket when there is none (an open one is reused), then
    // connects, waiting at most kConnectWaitSeconds. The socket stays open on
    // failure: the caller closes it.
    bool Connect(const char* host, unsigned short port);
    // A poll: bytes read (at least 1), 0 when nothing is waiting, -1 on an
    // error or when the peer has closed. The third argument is not used.
    int Recv(char* buffer, int size, int unused);
    // Sends all `length` bytes; false (and a log line) when the peer is gone,
    // the send time-out passed or nothing could be sent. Never raises SIGPIPE.
    bool SendAll(const char* data, int length);
    void Close();
    // Rests until `sock` has bytes (or its peer closed), `wakeFd` was written
    // to, or the milliseconds passed; either descriptor may be -1. Empties
    // the wake descriptor.
    static void waitReadable(int sock, int wakeFd, int timeoutMs);

    // Seconds a blocked send may wait for a peer that stops reading; applied
    // to the next connection. 0 or less waits without bound.
    void setSendTimeout(float seconds) { m_fSendTimeout = seconds; }

    int getSocket() const { return m_sock; }

    static const int kConnectWaitSeconds = 5;

    int m_sock = -1;

private:
    void applySocketOptions();

    float m_fSendTimeout = 0.0f;
};
