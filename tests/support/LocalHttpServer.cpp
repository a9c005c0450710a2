/*
 * Serves canned replies from one background thread, taking connections one at a time. The
 * constructor opens the socket and starts serve(), which hands each client to answer(); that
 * records the request, looks up its route and replies. Routes and recorded requests are shared
 * with the test's thread under m_mutex. A pipe wakes the blocking waits at shutdown: its byte is
 * never read, so each later poll sees it too.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <sstream>

namespace testsupport {

namespace {

const char* reasonFor(int nStatus)
{
    switch (nStatus) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

bool sendAll(int nSocket, const std::string& strData)
{
    size_t nSent = 0;
    while (nSent < strData.size()) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the process.
        const ssize_t n = send(nSocket, strData.data() + nSent, strData.size() - nSent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        nSent += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

LocalHttpServer::LocalHttpServer()
{
    m_nListen = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    const int nReuse = 1;
    setsockopt(m_nListen, SOL_SOCKET, SO_REUSEADDR, &nReuse, sizeof(nReuse));
    sockaddr_in address;
    // The zeroed address leaves the port at 0, which lets the system choose a free one;
    // getsockname then reads back which it was.
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // If a step fails, the port stays 0 and no thread starts. The pipe comes last, so after an
    // earlier failure its ends are still -1 and the destructor skips them.
    if (m_nListen < 0 || bind(m_nListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(m_nListen, 16) != 0 ||
        getsockname(m_nListen, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(m_wakePipe) != 0) {
        return;
    }
    m_nPort = ntohs(address.sin_port);
    m_thread = std::thread(&LocalHttpServer::serve, this);
}

LocalHttpServer::~LocalHttpServer()
{
    // The order matters: flag first, then the byte that ends a wait, then the join, and only then
    // the closing of descriptors the thread was using.
    m_bStopping = true;
    if (m_wakePipe[1] >= 0) {
        const char c = 0;
        (void)!write(m_wakePipe[1], &c, 1);
    }
    if (m_thread.joinable()) m_thread.join();
    for (int fd : {m_nListen, m_wakePipe[0], m_wakePipe[1]}) {
        if (fd >= 0) close(fd);
    }
}

void LocalHttpServer::setRoute(const std::string& target, const HttpRoute& route)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[target] = route;
}

void LocalHttpServer::setRoute(const std::string& target, int status, const std::string& body)
{
    HttpRoute route;
    route.status = status;
    route.body = body;
    // Takes no lock here, as the other overload locks the mutex, which is not recursive.
    setRoute(target, route);
}

std::string LocalHttpServer::url(const std::string& target) const
{
    return "http://127.0.0.1:" + std::to_string(m_nPort) + target;
}

std::vector<HttpRequestLine> LocalHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int LocalHttpServer::countRequests(const std::string& method, const std::string& target) const
{
    int nCount = 0;
    // Counts over the copy requests() returns, so the lock is not held during the comparison.
    for (const HttpRequestLine& request : requests()) {
        if (request.method == method && request.target == target) ++nCount;
    }
    return nCount;
}

HttpRoute LocalHttpServer::routeFor(const std::string& target) const
{
    // Returns a copy, so the reply can be sent without the lock while a test changes the routes.
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_routes.find(target);
    if (it != m_routes.end()) return it->second;
    HttpRoute missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void LocalHttpServer::serve()
{
    while (!m_bStopping) {
        pollfd fds[2] = {{m_nListen, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int nClient = accept(m_nListen, nullptr, nullptr);
        if (nClient < 0) continue;
        answer(nClient);
        close(nClient);
    }
}

void LocalHttpServer::answer(int nClient)
{
    std::string strHead;
    char buffer[1024];
    // Reads until the blank line that ends the head, which may arrive in several pieces. Each wait
    // lasts up to 5 seconds; a time-out, a hang-up or shutdown drops the client unrecorded.
    while (strHead.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{nClient, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (poll(fds, 2, 5000) <= 0 || fds[1].revents) return;
        const ssize_t n = recv(nClient, buffer, sizeof(buffer), 0);
        if (n <= 0) return;
        strHead.append(buffer, static_cast<size_t>(n));
    }

    HttpRequestLine request;
    std::istringstream line(strHead.substr(0, strHead.find("\r\n")));
    line >> request.method >> request.target;
    {
        // Recorded before the reply goes out, so a client that has its answer finds its request in
        // the list.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }

    const HttpRoute route = routeFor(request.target);
    if (route.stall) {
        // Waits on the wake pipe alone, so other clients are not served until the server stops.
        pollfd wake = {m_wakePipe[0], POLLIN, 0};
        poll(&wake, 1, -1);
        return;
    }
    std::string strReply = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonFor(route.status) + "\r\n";
    if (route.sendLength) strReply += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    strReply += "Connection: close\r\n\r\n";
    // A HEAD reply still names the full body length but carries no body.
    if (request.method != "HEAD") strReply += route.body;
    sendAll(nClient, strReply);
}

}  // namespace testsupport
