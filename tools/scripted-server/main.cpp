// Runs the scripted game server on 127.0.0.1 for trying the client by hand.
// It accepts every login (an account with one role; with --script no-role an
// account without a role, which gets its role from the create request), role
// selection and reconnect, answers heartbeats, the role's attributes, the last
// story task, the notices list, the hero list (three heroes), the (empty)
// friend list, the formations (the king on 22, two heroes on 11 and 33), the
// goods and the campaign's progress with its stages' sweeps, purchases and strategies, fights the
// stage battle of support/StageBattle.h (start, choices, pushed rounds, end, stage challenge),
// serves the stored battles of support/ReplayScript.h (the arena battle 8001, the stage's
// strategies 7001 to 7003, the opening battle), prints every request it reads and stays silent on all others. With --version-document VERSION it
// also serves the version check's document, offering that resource version,
// and names its address on its second line. With --role-level N the role has
// that level (default 15): level 1 is a new player, whose login goes through
// the opening battle. Commands on standard input act on
// the current connection:
//   push <module> <command> [hex body]   send a push
//   kick <code>                          kick the player off and close
//   close                                close the connection
//   quit                                 stop

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

using testsupport::Bytes;
using testsupport::ClientFrame;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// Bodies are not printed: login requests carry passwords and keys.
ScriptedGameServer::Responder printed(ScriptedGameServer::Responder responder)
{
    return [responder](const ClientFrame& request, ServerOutput& out) {
        std::printf("connection %d: request %d of module %d, sequence %d, %u bytes\n", request.connection,
                    request.method, request.module, request.sequence, request.length);
        std::fflush(stdout);
        if (responder) responder(request, out);
    };
}

// Clears bOk when the text is not whole hex bytes.
Bytes parseHex(const std::string& text, bool& bOk)
{
    Bytes bytes;
    std::string digits;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
    if (digits.size() % 2 != 0) bOk = false;
    for (std::size_t i = 0; bOk && i < digits.size(); i += 2) {
        char* end = nullptr;
        const std::string pair = digits.substr(i, 2);
        const long value = std::strtol(pair.c_str(), &end, 16);
        bOk = end == pair.c_str() + 2;
        bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

void runCommand(ScriptedGameServer& server, const std::string& line, bool& bQuit)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quit") {
        bQuit = true;
    } else if (command == "close") {
        server.closeConnection();
    } else if (command == "kick") {
        int code = 0;
        words >> code;
        server.kick(code);
    } else if (command == "push") {
        int module = 0;
        int messageCommand = 0;
        bool bOk = static_cast<bool>(words >> module >> messageCommand);
        std::string rest;
        std::getline(words, rest);
        const Bytes body = parseHex(rest, bOk);
        if (bOk)
            server.write(ServerOutput().frame(module, messageCommand, body));
        else
            std::printf("usage: push <module> <command> [hex body]\n");
    } else if (!command.empty()) {
        std::printf("commands: push <module> <command> [hex], kick <code>, close, quit\n");
    }
}

// The document of the version check: no error, the offered version, no package address, one area.
std::string versionDocument(const std::string& version)
{
    return "{\"error\":0,\"message\":\"\",\"version\":\"" + version +
           "\",\"url\":\"\",\"serverList\":[{\"domain\":\"\",\"ip\":\"127.0.0.1\",\"platformIdentity\":\"\","
           "\"port\":0,\"serverName\":\"1\",\"state\":1}]}";
}

}  // namespace

int main(int argc, char** argv)
{
    int port = 8001;
    std::string version;
    std::string script = "default";
    int roleLevel = testsupport::kScriptedRoleLevel;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version-document" && i + 1 < argc)
            version = argv[++i];
        else if (arg == "--role-level" && i + 1 < argc)
            roleLevel = std::atoi(argv[++i]);
        else if (arg == "--script" && i + 1 < argc)
            script = argv[++i];
        else
            port = std::atoi(argv[i]);
    }
    if (port < 0 || port > 65535 || roleLevel < 1 || (script != "default" && script != "no-role")) {
        std::fprintf(
            stderr,
            "usage: %s [port] [--version-document VERSION] [--role-level N] [--script default|no-role]\n",
            argv[0]);
        return 2;
    }
    ScriptedGameServer server;
    testsupport::installDefaultScript(server, roleLevel, script == "default", printed);
    server.onOther(printed(nullptr));
    if (!server.start(static_cast<unsigned short>(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("scripted game server on 127.0.0.1:%d\n", server.port());
    testsupport::LocalHttpServer http;
    if (!version.empty()) {
        // The client asks for the configured address followed by its channel tag.
        http.setRoute("/serverlist?ch=ch", 200, versionDocument(version));
        std::printf("version document at %s\n", http.url("/serverlist?ch=").c_str());
    }
    std::fflush(stdout);

    bool bQuit = false;
    std::string line;
    while (!bQuit && std::getline(std::cin, line)) runCommand(server, line, bQuit);
    // Without a terminal the server runs until it is stopped.
    while (!bQuit && !std::cin) std::this_thread::sleep_for(std::chrono::seconds(1));
    for (const std::string& error : server.errors()) std::printf("client fault: %s\n", error.c_str());
    return 0;
}
