#pragma once

// A loopback port that refuses connections: bound while this lives, never
// listening, so no other program can take it meanwhile.
namespace testsupport {

class ClosedPort
{
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    unsigned short port() const { return m_nPort; }

private:
    int m_nSocket = -1;
    unsigned short m_nPort = 0;
};

}  // namespace testsupport
