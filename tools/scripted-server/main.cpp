// Runs the scripted game server on 127.0.0.1 for trying the client by hand, in the stand-in world the
// scenarios play (support/StandInWorlds.h): --world NAME picks it (default: the level-15 role), and it
// answers every request that world answers. It prints every request it reads, and names each one the
// world has no answer for, which then gets silence. With --version-document VERSION it also serves the
// version check's document, offering that resource version, and names its address on its second line.
// With --role-level N the world's role has that level (1: a new player, whose login goes through the
// opening battle); with --script no-role the account has no role yet and gets one from the create
// request. With --state FILE the world is kept in that file: loaded from it when it exists (the file
// names its world, which --world may then leave out) and written back after every answer that changed
// it, whole (a server killed loses at most the answer under way). A file that is damaged or another
// world's is named with what is wrong, left as it is, and the server stops with status 1. Commands on
// standard input act on the current connection:
//   push <module> <command> [hex body]   send a push
//   kick <code>                          kick the player off and close
//   close                                close the connection
//   quit                                 stop

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"
#include "support/StandInWorlds.h"
#include "support/WorldStateFile.h"

using testsupport::Bytes;
using testsupport::ClientFrame;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

ScriptedGameServer::Responder printed(ScriptedGameServer::Responder responder)
{
    return [responder](const ClientFrame& request, ServerOutput& out) {
        std::printf("%s\n", testsupport::describeRequest(request).c_str());
        std::fflush(stdout);
        if (responder) responder(request, out);
    };
}

void printUnanswered(const ClientFrame& request, ServerOutput&)
{
    std::printf("%s has no answer in this world\n", testsupport::describeRequest(request).c_str());
    std::fflush(stdout);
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

// The state of an account whose role the create request made (--script no-role).
const char* const kNoRoleWorld = "no-role";

// The document of the version check: no error, the offered version, no package address, one area.
std::string versionDocument(const std::string& version)
{
    return "{\"error\":0,\"message\":\"\",\"version\":\"" + version +
           "\",\"url\":\"\",\"serverList\":[{\"domain\":\"\",\"ip\":\"127.0.0.1\",\"platformIdentity\":\"\","
           "\"port\":0,\"serverName\":\"1\",\"state\":1}]}";
}

// The world a state file names ("" for none, or a file that names none: its load then says what is
// wrong), and the script it plays.
void worldOfStateFile(const std::string& strPath, std::string& world, std::string& script)
{
    std::string text;
    std::string error;
    if (!testsupport::readWholeFile(strPath, text, error) || !error.empty()) return;
    const std::string named = testsupport::worldOfState(text);
    if (named == kNoRoleWorld) {
        script = "no-role";
    } else if (!named.empty()) {
        world = named;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int port = 8001;
    std::string version;
    std::string script = "default";
    std::string world = "default";
    // 0: the world's own.
    int roleLevel = 0;
    bool bLevelGiven = false;
    bool bWorldGiven = false;
    std::string statePath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version-document" && i + 1 < argc) {
            version = argv[++i];
        } else if (arg == "--role-level" && i + 1 < argc) {
            roleLevel = std::atoi(argv[++i]);
            bLevelGiven = true;
        } else if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--world" && i + 1 < argc) {
            world = argv[++i];
            bWorldGiven = true;
        } else if (arg == "--state" && i + 1 < argc) {
            statePath = argv[++i];
        } else {
            port = std::atoi(argv[i]);
        }
    }
    if (!statePath.empty() && !bWorldGiven && script == "default") worldOfStateFile(statePath, world, script);
    // An account without a role is a world of its own: it takes no other.
    const bool bScriptFits = script == "default" || (script == "no-role" && world == "default");
    if ((bLevelGiven && roleLevel < 1) || port < 0 || port > 65535 || !bScriptFits ||
        !testsupport::isStandInWorld(world)) {
        std::fprintf(stderr,
                     "usage: %s [port] [--world %s] [--version-document VERSION] [--role-level N] "
                     "[--script default|no-role] [--state FILE]\n",
                     argv[0], testsupport::standInWorldNames().c_str());
        return 2;
    }
    // The state file outlives the server, whose answers save to it.
    std::unique_ptr<testsupport::WorldStateFile> pStateFile;
    ScriptedGameServer server;
    std::shared_ptr<testsupport::StandInWorld> pWorld;
    if (script == "no-role") {
        pWorld = testsupport::installDefaultScript(
            server, roleLevel > 0 ? roleLevel : testsupport::kScriptedRoleLevel, false, printed);
    } else {
        pWorld = testsupport::installStandInWorld(server, world, printed, roleLevel);
    }
    if (!statePath.empty()) {
        pStateFile = std::make_unique<testsupport::WorldStateFile>(statePath, script == "no-role" ? kNoRoleWorld : world);
        std::string error = pStateFile->load(*pWorld);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s; the file is left as it is (remove it, or run-client.sh --new-world, to "
                                 "start the world afresh)\n", argv[0], error.c_str());
            return 1;
        }
        error = pStateFile->save(*pWorld);
        if (!error.empty()) std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        // Each answer's change is written as it is made; a failure is named once, until a save works again.
        testsupport::WorldStateFile* pFile = pStateFile.get();
        testsupport::StandInWorld* pRawWorld = pWorld.get();
        auto pFailing = std::make_shared<bool>(!error.empty());
        pWorld->setAnswered([pFile, pRawWorld, pFailing] {
            const std::string failure = pFile->save(*pRawWorld);
            if (!failure.empty() && !*pFailing) std::fprintf(stderr, "scripted game server: %s\n", failure.c_str());
            *pFailing = !failure.empty();
        });
    }
    server.onOther(printUnanswered);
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
