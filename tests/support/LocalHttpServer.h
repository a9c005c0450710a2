#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on loopback for the version check and the package downloads. Each connection
// carries one request and is closed after the reply. Routes are matched on the request target (path and
// query) exactly; an unknown target gets 404.
namespace testsupport {

struct HttpRoute
{
    int status = 200;
    std::string body;
    // Without a Content-Length header the body ends with the connection, so a client cannot know the total.
    bool sendLength = true;
    // Accepts the request and answers nothing until the server stops, so a client runs into its time-out.
    bool stall = false;
};

struct HttpRequestLine
{
    std::string method;
    std::string target;
};

class LocalHttpServer
{
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void setRoute(const std::string& target, const HttpRoute& route);
    void setRoute(const std::string& target, int status, const std::string& body);

    unsigned short port() const { return m_nPort; }
    // "http://127.0.0.1:<port>" followed by the target.
    std::string url(const std::string& target) const;

    // Requests received so far, in order.
    std::vector<HttpRequestLine> requests() const;
    int countRequests(const std::string& method, const std::string& target) const;

private:
    void serve();
    void answer(int nClient);
    HttpRoute routeFor(const std::string& target) const;

    int m_nListen = -1;
    int m_wakePipe[2] = {-1, -1};
    unsigned short m_nPort = 0;
    std::atomic<bool> m_bStopping{false};
    mutable std::mutex m_mutex;
    std::map<std::string, HttpRoute> m_routes;
    std::vector<HttpRequestLine> m_requests;
    std::thread m_thread;
};

}  // namespace testsupport
