// Runs the client on a scenario against the scripted game server and a local web server for the version
// check, both in this process: scenario_runner [--shots DIR] SCENARIO [client options]. The client runs
// in virtual time (its --fast); the steps, the server's requests and the client's log go to standard
// error. Exit status 0 when every step held, 1 when one failed, 2 for a bad command line or scenario.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ClientShell.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "ScenarioDriver.h"
#include "ScenarioScript.h"
#include "ShellOptions.h"
#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedGameServer.h"
#include "support/ScriptedReplies.h"

using testsupport::ClientFrame;
using testsupport::ScriptedGameServer;
using testsupport::ServerOutput;

namespace {

// The version check's address as the client asks for it: the configured address and its channel tag.
const char* const kVersionPath = "/serverlist?ch=";
const char* const kVersionTarget = "/serverlist?ch=ch";
// The VIP level of the role of "world vip".
const int kVipWorldLevel = 3;
// The gold of the role of "world grower", and the stones it holds besides the default role's: the king's
// star and quality stones (Luck Stones) and Ember Fox's quality stones.
const int kGrowerGold = 100000;
const testsupport::ScriptedStack kGrowerStacks[] = {{21002, 5, 900020}, {20001, 10, 900021}};

void printUsage(const char* pszProgram)
{
    std::fprintf(stderr, "usage: %s [--shots DIR] SCENARIO [client options, see client --help]\n", pszProgram);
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

// The server module a request goes to, by name, for the log.
const char* moduleName(int nModule)
{
    static const std::pair<int, const char*> kNames[] = {
        {Module_Common, "common"}, {Module_User, "user"},     {Module_Fight, "fight"},
        {Module_Item, "item"},     {Module_Formation, "formation"}, {Module_Chat, "chat"},
        {Module_Shop, "shop"},     {Module_Map, "map"},       {Module_Pet, "pet"},
        {Module_Task, "task"},     {Module_Equip, "equip"},   {Module_Friend, "friend"},
        {Module_GoldMst, "gold monster"}, {Module_Arena, "arena"}, {Module_Mail, "mail"},
        {Module_EquipTower, "equip tower"}, {Module_Notice, "notice"}, {Module_Hero, "hero"},
        {Module_Charge, "charge"}, {Module_Vip, "vip"},       {Module_Rank, "rank"},
        {Module_TimeDungeon, "time dungeon"}, {Module_Lottery, "lottery"}, {Module_Boss, "boss"}};
    for (const auto& name : kNames)
        if (name.first == nModule) return name.second;
    return "unknown";
}

// Every request the server reads shows in the log beside the client's lines, with its module's name.
// Bodies are not printed: login requests carry keys.
ScriptedGameServer::Responder printed(ScriptedGameServer::Responder responder)
{
    return [responder](const ClientFrame& request, ServerOutput& out) {
        std::fprintf(stderr, "server: request %d/%d (%s module; connection %d, %u bytes)\n", request.module, request.method,
                     moduleName(request.module), request.connection, request.length);
        if (responder) responder(request, out);
    };
}

}  // namespace

int main(int argc, char** argv)
{
    std::string strShots = "shots";
    std::string strScenario;
    std::vector<char*> clientArgs = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string strArg = argv[i];
        if (strArg == "--shots" && i + 1 < argc && strScenario.empty())
            strShots = argv[++i];
        else if (strScenario.empty() && strArg.rfind("--", 0) != 0)
            strScenario = strArg;
        else
            clientArgs.push_back(argv[i]);
    }
    ShellOptions options;
    options.resources = GAME_RESOURCE_ROOT;
    if (strScenario.empty() ||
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
    const bool bNewPlayer = steps.front().words[0] == "world" && steps.front().words[1] == "new-player";

    // A new player's account has no role yet; the role it creates starts at level 1.
    ScriptedGameServer server;
    testsupport::installDefaultScript(server, bNewPlayer ? 1 : testsupport::kScriptedRoleLevel, !bNewPlayer, printed);
    // A VIP role: the default role at VIP level 3, whose own gift it may buy.
    if (steps.front().words[0] == "world" && steps.front().words[1] == "vip") {
        server.on(1, 4, printed([](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method,
                      testsupport::roleAttributesReply(testsupport::serverNowMilliseconds(), testsupport::kScriptedRoleLevel,
                                                       testsupport::kScriptedRoleName, testsupport::kScriptedRoleGold,
                                                       kVipWorldLevel));
        }));
    }
    // A role that can pay for its growth: the default role with more gold and the stones of the next rises.
    if (steps.front().words[0] == "world" && steps.front().words[1] == "grower") {
        server.on(1, 4, printed([](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method,
                      testsupport::roleAttributesReply(testsupport::serverNowMilliseconds(), testsupport::kScriptedRoleLevel,
                                                       testsupport::kScriptedRoleName, kGrowerGold));
        }));
        server.on(4, 1, printed([](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method,
                      testsupport::packageListReply({std::begin(kGrowerStacks), std::end(kGrowerStacks)}));
        }));
    }
    server.onOther([](const ClientFrame& request, ServerOutput&) {
        std::fprintf(stderr, "server: request %d/%d (connection %d, %u bytes) has no answer in this world\n",
                     request.module, request.method, request.connection, request.length);
    });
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
    const int nStatus = runClientShell(options, &driver);
    server.stop();
    if (!driver.hasPassed()) {
        std::fprintf(stderr, "scenario: %s FAILED\n", strScenario.c_str());
        return 1;
    }
    std::fprintf(stderr, "scenario: %s passed\n", strScenario.c_str());
    return nStatus;
}
