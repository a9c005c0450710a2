/*
 * Binds a TCP socket to the loopback address and holds it, without listening, until the destructor
 * closes it.
 */
#include "support/ClosedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace testsupport {

ClosedPort::ClosedPort()
{
    m_nSocket = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address;
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port 0, left by the memset, lets the system pick a free one, which getsockname reads back;
    // on failure m_nPort stays 0.
    if (m_nSocket >= 0 && bind(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        m_nPort = ntohs(address.sin_port);
    }
}

ClosedPort::~ClosedPort()
{
    if (m_nSocket >= 0) close(m_nSocket);
}

}  // namespace testsupport
