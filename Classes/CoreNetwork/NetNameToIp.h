#pragma once

#include <netinet/in.h>

// Resolves a host name or dotted IPv4 address to the first IPv4 TCP address
// of the port. Returns 0 on success, else the lookup's own error code
// (getaddrinfo's EAI_... value); `out` is written only on success.
int domainname2addr(const char* host, int port, sockaddr_in* out);
