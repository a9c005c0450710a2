// Runs the client on a scenario against the scripted game server and a local web server for the version
// check, both in this process: scenario_runner [--shots DIR] [--relay HOST:PORT] SCENARIO [client
// options]. The client runs in virtual time (its --fast); the steps, the server's requests and the
// client's log go to standard error. With --relay the world is that of the game server at HOST:PORT (the
// scripted server run by hand, say), to which this process's server passes every request on
// (ServerRelay.h); the scenario's "world" line then goes unused, and requests are held to the fields the
// protocol lists, not to the scripted world's values (that server has its own login key, ids and
// records). Exit status 0 when every step held, 1 when one failed, 2 for a bad command line or scenario.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ClientShell.h"
#include "ScenarioDriver.h"
#include "ScenarioScript.h"
#include "ServerRelay.h"
#include "ShellOptions.h"
#include "support/LocalHttpServer.h"
#include "support/RequestShapes.h"
#include "support/ScriptedGameServer.h"
#include "support/StandInWorld.h"
#include "support/StandInWorlds.h"
#include "support/WorldStateFile.h"

using testsupport::ClientFrame;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// The version check's address as the client asks for it: the configured address and its channel tag.
const char* const kVersionPath = "/serverlist?ch=";
const char* const kVersionTarget = "/serverlist?ch=ch";
void printUsage(const char* pszProgram)
{
    std::fprintf(stderr, "usage: %s [--shots DIR] [--relay HOST:PORT] SCENARIO [client options, see client --help]\n",
                 pszProgram);
}

// The installed resource version, which the version document offers so that no update is found.
std::string installedVersion(const std::string& strResources)
{
    std::ifstream file(strResources + "/data/usr/config.xml");
    std::stringstream text;
    text << file.rdbuf();
    const std::string strConfig = text.str();
    const size_t nKey = strConfig.find("<key>version</key>");
    const size_t nOpen = strConfig.find("<string>", nKey);
    const size_t nClose = strConfig.find("</string>", nOpen);
    if (nKey == std::string::npos || nOpen == std::string::npos || nClose == std::string::npos) return "";
    return strConfig.substr(nOpen + 8, nClose - nOpen - 8);
}

std::string versionDocument(const std::string& strVersion)
{
    return "{\"error\":0,\"message\":\"\",\"version\":\"" + strVersion + "\",\"url\":\"\",\"serverList\":[]}";
}

// Every request the server reads shows in the log beside the client's lines.
ScriptedGameServer::Responder printed(ScriptedGameServer::Responder responder)
{
    return [responder](const ClientFrame& request, ServerOutput& out) {
        std::fprintf(stderr, "server: %s\n", testsupport::describeRequest(request).c_str());
        if (responder) responder(request, out);
    };
}

// "HOST:PORT" of a game server.
bool splitHostPort(const std::string& strAddress, std::string& strHost, int& nPort)
{
    const size_t nColon = strAddress.rfind(':');
    if (nColon == std::string::npos || nColon == 0) return false;
    const std::string strPort = strAddress.substr(nColon + 1);
    if (strPort.empty() || strPort.size() > 5 || strPort.find_first_not_of("0123456789") != std::string::npos)
        return false;
    nPort = std::stoi(strPort);
    strHost = strAddress.substr(0, nColon);
    return nPort > 0 && nPort <= 65535;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string strShots = "shots";
    std::string strScenario;
    std::string strRelay;
    std::vector<char*> clientArgs = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string strArg = argv[i];
        if (strArg == "--shots" && i + 1 < argc && strScenario.empty())
            strShots = argv[++i];
        else if (strArg == "--relay" && i + 1 < argc && strScenario.empty())
            strRelay = argv[++i];
        else if (strScenario.empty() && strArg.rfind("--", 0) != 0)
            strScenario = strArg;
        else
            clientArgs.push_back(argv[i]);
    }
    ShellOptions options;
    options.resources = GAME_RESOURCE_ROOT;
    std::string strRelayHost;
    int nRelayPort = 0;
    if (strScenario.empty() || (!strRelay.empty() && !splitHostPort(strRelay, strRelayHost, nRelayPort)) ||
        parseShellOptions(static_cast<int>(clientArgs.size()), clientArgs.data(), options) != ParseResult::kRun) {
        printUsage(argv[0]);
        return 2;
    }
    std::vector<scenario::Step> steps;
    std::string strError;
    if (!scenario::readScenarioFile(strScenario, steps, strError)) {
        std::fprintf(stderr, "scenario: %s\n", strError.c_str());
        return 2;
    }
    const std::string strWorld = steps.front().words[0] == "world" ? steps.front().words[1] : "default";
    const int nRoleLevel = steps.front().words[0] == "world" && steps.front().words.size() > 2
                               ? std::stoi(steps.front().words[2])
                               : 0;

    ScriptedGameServer server;
    std::unique_ptr<scenario::ServerRelay> pRelay;
    std::shared_ptr<testsupport::StandInWorld> pWorld;
    if (strRelay.empty()) {
        // The scenario's reading has checked the world's name.
        pWorld = testsupport::installStandInWorld(server, strWorld, printed, nRoleLevel);
        server.onOther([](const ClientFrame& request, ServerOutput&) {
            std::fprintf(stderr, "server: %s has no answer in this world\n",
                         testsupport::describeRequest(request).c_str());
        });
    } else {
        std::fprintf(stderr, "scenario: the world is the game server's at %s\n", strRelay.c_str());
        // That server hands out its own login key, player ids and records.
        server.checkRequests(testsupport::requestShapeCheck(testsupport::fieldListShapes(testsupport::defaultRequestShapes())));
        pRelay.reset(new scenario::ServerRelay(server, strRelayHost, nRelayPort));
        server.onOther(printed(pRelay->responder()));
    }
    if (!server.start()) {
        std::fprintf(stderr, "scenario: the game server cannot listen on loopback\n");
        return 2;
    }
    testsupport::LocalHttpServer http;
    http.setRoute(kVersionTarget, 200, versionDocument(installedVersion(options.resources)));

    options.fast = true;
    options.settings.emplace_back("ip", "127.0.0.1");
    options.settings.emplace_back("port", std::to_string(server.port()));
    options.settings.emplace_back("OuterServerListUrl", http.url(kVersionPath));
    if (!std::getenv("GAME_ACCOUNT_TOKEN")) setenv("GAME_ACCOUNT_TOKEN", "scenario-account", 1);

    std::fprintf(stderr, "scenario: %s, %zu steps, game server on 127.0.0.1:%d\n", strScenario.c_str(), steps.size(),
                 server.port());
    scenario::ScenarioDriver driver(steps, server, http, strShots);
    if (pRelay) driver.holdShapesToFieldLists();
    // A restart: the world as its state file keeps it, in a world installed afresh, and the connection
    // gone with the program that held it.
    if (pWorld)
        driver.setServerRestart([&server, &pWorld, strWorld, nRoleLevel] {
            const std::string strState = testsupport::worldStateText(*pWorld, strWorld);
            server.closeConnection();
            pWorld = testsupport::installStandInWorld(server, strWorld, printed, nRoleLevel);
            const std::string strError = testsupport::readWorldState(strState, strWorld, *pWorld);
            if (!strError.empty()) std::fprintf(stderr, "scenario: the saved world does not read: %s\n", strError.c_str());
        });
    const int nStatus = runClientShell(options, &driver);
    server.stop();
    pRelay.reset();
    if (!driver.hasPassed()) {
        std::fprintf(stderr, "scenario: %s FAILED\n", strScenario.c_str());
        return 1;
    }
    std::fprintf(stderr, "scenario: %s passed\n", strScenario.c_str());
    return nStatus;
}
