// The client program plays the player's road in real time as a player's fingers do: taps at the pixels its
// pictures show, at fixed frames, against the scripted world, with a picture of each stop written to the
// road's folder of the build. The frames leave generous room around each stop, since replies and
// animations take real time. Any log line that names a file it cannot read, a thing not found or an error
// fails the road, as does a request the server never saw.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ClientProgramFixture.h"
#include "support/ChildProgram.h"
#include "support/DefaultScript.h"
#include "support/LocalHttpServer.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

namespace {

using testsupport::ScriptedGameServer;

// What the player does before a frame, or the picture taken after it.
struct Stop
{
    unsigned int frame;
    // "X,Y" for a tap, a picture's name otherwise.
    const char* pszTap;
    const char* pszPicture;
};

// A request the road must have sent: module, method, and what it stands for.
struct Request
{
    int module;
    int method;
    const char* pszWhat;
};

// Whether the "error" at nPos of a lower-cased log line reports no error: error 0 (the version document's
// field, echoed, as "error":0 or error: 0) or the version check's "error name start." / "error name end.".
bool reportsNoError(const std::string& strLine, std::size_t nPos)
{
    std::size_t nAt = nPos + std::strlen("error");
    if (strLine.compare(nAt, 12, " name start.") == 0 || strLine.compare(nAt, 10, " name end.") == 0) return true;
    if (nAt < strLine.size() && strLine[nAt] == '"') ++nAt;
    while (nAt < strLine.size() && (strLine[nAt] == ':' || strLine[nAt] == ' ')) ++nAt;
    if (nAt >= strLine.size() || strLine[nAt] != '0') return false;
    ++nAt;
    return nAt == strLine.size() || !(std::isalnum(static_cast<unsigned char>(strLine[nAt])) || strLine[nAt] == '_');
}

// A log line that names a fault: a file that cannot be read, a thing not found, an error other than a
// report of none. Matched by hand: std::regex draws a maybe-uninitialized warning from the optimiser of
// the sanitizer build.
bool namesFault(std::string strLine)
{
    for (char& c : strLine) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (strLine.find("cannot read") != std::string::npos || strLine.find("not found") != std::string::npos)
        return true;
    for (std::size_t nPos = strLine.find("error"); nPos != std::string::npos; nPos = strLine.find("error", nPos + 1))
        if (!reportsNoError(strLine, nPos)) return true;
    return false;
}

// Past the login, to the home screen, the world map and the next stage's panel (no stars before a win), the
// pre-battle editor, the battle with the king's skill in both rounds, the result board, back to the map
// with the stage's stars, home and into the backpack. The next stage's marker is the one the hero figure
// stands on.
const Stop kStageRoad[] = {
    {90, "480,540", nullptr},   {330, nullptr, "home"},     {390, "900,520", nullptr},
    {480, nullptr, "map"},      {510, "320,400", nullptr},  {600, nullptr, "stage"},
    {630, "780,540", nullptr},  {720, nullptr, "editor"},   {750, "480,400", nullptr},
    {1050, nullptr, "battle"},  {1100, "305,585", nullptr}, {1400, "305,585", nullptr},
    {1700, nullptr, "result"},  {1730, "380,580", nullptr}, {1950, nullptr, "map-won"},
    {1980, "45,42", nullptr},   {2100, "340,520", nullptr}, {2220, nullptr, "backpack"},
};
const Request kStageRequests[] = {
    {1, 26, "the login"},     {9, 2, "the stage's progress"}, {9, 7, "the stage's strategies"},
    {9, 6, "the challenge"},  {3, 3, "the battle's start"},   {3, 4, "the king's skill"},
    {4, 1, "the backpack"},
};

// A new player: past the login into the opening battle and its story, the king's skill in the bar, to the
// home screen.
const Stop kOpeningRoad[] = {
    {90, "480,540", nullptr}, {600, nullptr, "opening"}, {1000, "305,585", nullptr},
    {1050, nullptr, "skill"}, {1700, nullptr, "home"},
};
const Request kOpeningRequests[] = {{1, 26, "the login"}, {1, 4, "the role's attributes"}, {3, 7, "the opening battle"}};

class ClientRoadTest : public ClientProgramFixture
{
protected:
    ClientRoadTest() { std::filesystem::create_directories(GAME_ROAD_FOLDER); }

    // The client's options for the stops: a tap before its frame, a picture after its frame into the
    // road's folder, the run ending after the last stop.
    template <size_t N>
    std::vector<std::string> roadOptions(const char* pszRoad, const Stop (&stops)[N])
    {
        std::vector<std::string> options = {"--frames", std::to_string(stops[N - 1].frame)};
        for (const Stop& stop : stops) {
            options.push_back(stop.pszTap ? "--tap" : "--screenshot");
            options.push_back(std::to_string(stop.frame) + ":" +
                              (stop.pszTap ? std::string(stop.pszTap) : picture(pszRoad, stop.pszPicture)));
        }
        return options;
    }

    static std::string picture(const char* pszRoad, const char* pszName)
    {
        return std::string(GAME_ROAD_FOLDER) + "/" + pszRoad + "-" + pszName + ".png";
    }

    // Plays the road to its end and checks the log and the server.
    template <size_t N, size_t M>
    void playRoad(const char* pszRoad, const Stop (&stops)[N], const Request (&requests)[M])
    {
        // Pictures of an earlier run prove nothing.
        for (const Stop& stop : stops)
            if (stop.pszPicture) std::filesystem::remove(picture(pszRoad, stop.pszPicture));
        // The version check's document offers the version the client has, as the run command's does.
        testsupport::LocalHttpServer http;
        http.setRoute("/serverlist?ch=ch", 200,
                      R"({"error":0,"message":"","version":"1.0.0","url":"","serverList":[]})");
        std::vector<std::string> options = roadOptions(pszRoad, stops);
        options.push_back("--setting");
        options.push_back("OuterServerListUrl=" + http.url("/serverlist?ch="));
        const pid_t pid = start(options);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(0, waitForExit(pid, kRunSeconds)) << log();
        const std::string strLog = log();
        for (const std::string& strLine : faultLines(strLog)) ADD_FAILURE() << pszRoad << ": " << strLine;
        for (const Request& request : requests)
            EXPECT_FALSE(m_server.framesOf(request.module, request.method).empty())
                << pszRoad << ": the server never saw " << request.pszWhat << " (" << request.module << "/"
                << request.method << ")\n"
                << strLog;
        for (const Stop& stop : stops) {
            if (!stop.pszPicture) continue;
            EXPECT_FALSE(testsupport::readTextFile(picture(pszRoad, stop.pszPicture)).empty())
                << picture(pszRoad, stop.pszPicture);
        }
        for (const std::string& strFault : m_server.errors()) ADD_FAILURE() << pszRoad << ": server: " << strFault;
    }

    // The log lines that name a fault.
    static std::vector<std::string> faultLines(const std::string& strLog)
    {
        std::vector<std::string> lines;
        std::istringstream in(strLog);
        std::string strLine;
        while (std::getline(in, strLine))
            if (namesFault(strLine)) lines.push_back(strLine);
        return lines;
    }

    static const int kRunSeconds = 400;
};

TEST_F(ClientRoadTest, APlayerPastTheOpeningFightsTheNextStageAndFindsTheRewardInTheBackpack)
{
    testsupport::installDefaultScript(m_server, testsupport::kScriptedRoleLevel, true,
                                      [](ScriptedGameServer::Responder responder) { return responder; });
    playRoad("stage", kStageRoad, kStageRequests);
}

TEST_F(ClientRoadTest, ANewPlayerPlaysTheOpeningBattleToTheHomeScreen)
{
    testsupport::installDefaultScript(m_server, 1, true,
                                      [](ScriptedGameServer::Responder responder) { return responder; });
    playRoad("opening", kOpeningRoad, kOpeningRequests);
}

}  // namespace
