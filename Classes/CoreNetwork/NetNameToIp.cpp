/*
 * Looks up a host through getaddrinfo, restricted to IPv4 TCP, and copies the first result into
 * the caller's address.
 */
#include "CoreNetwork/NetNameToIp.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

int domainname2addr(const char* host, int port, sockaddr_in* out)
{
    if (!host || !out) return EAI_NONAME;

    // Fits any 32-bit port value: -2147483648 needs 12 bytes with its terminator.
    char service[16];
    std::snprintf(service, sizeof(service), "%d", port);

    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;

    addrinfo* result = nullptr;
    const int error = getaddrinfo(host, service, &hints, &result);
    if (error != 0) return error;
    if (!result || result->ai_addrlen < sizeof(sockaddr_in)) {
        if (result) freeaddrinfo(result);
        return EAI_FAMILY;
    }
    // Copied before the list is freed, because ai_addr points into it.
    std::memcpy(out, result->ai_addr, sizeof(sockaddr_in));
    freeaddrinfo(result);
    return 0;
}
