// The stand-in world kept in a state file (support/WorldStateFile.h): a world read back answers as the
// one written; a file that is damaged or another world's is refused with its name and left as it is; a
// writer killed at any moment leaves the last whole state; the server program keeps its role across a
// kill and refuses a damaged file. And the guide's task the world answers follows what the role did.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TestPaths.h"
#include "support/ChildProgram.h"
#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "support/StageBattle.h"
#include "support/StandInWorld.h"
#include "support/StandInWorlds.h"
#include "support/WorldStateFile.h"
#include "testing/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ScriptedGameServer;
using testsupport::StandInWorld;

// The last-task request's body asking for the guide's task (kind 4).
Bytes guideKind()
{
    return testsupport::varintBody(4);
}

ScriptedGameServer::Responder asItIs(ScriptedGameServer::Responder responder)
{
    return responder;
}

// The reply body the server answers a request with (empty without one).
Bytes ask(ScriptedGameServer& server, int nModule, int nMethod, const std::string& strBody)
{
    testsupport::ClientFrame request;
    request.module = nModule;
    request.method = nMethod;
    request.body = testsupport::fromHex(strBody);
    testsupport::ServerOutput out;
    if (!server.answer(request, out)) return {};
    for (const testsupport::ServerFrame& frame : testsupport::serverFrames(out.bytes()))
        if (frame.module == nModule && frame.command == nMethod) return frame.body;
    return {};
}

void writeStateFile(const std::string& strPath, const std::string& strText)
{
    std::ofstream(strPath, std::ios::binary) << strText;
}

// The requests a role makes whose answers change it, by world: in the default one a sign-in, a task's
// reward, a stage challenged, stamina bought, a summon, the king's rise, a piece put on, sweeps, a shop's
// offer, a star item, a guide recorded; in new-player the free hero draw, the hero put on the formation
// and the first stage challenged.
struct WorldChanges
{
    const char* world;
    std::vector<std::pair<const char*, const char*>> requests;
};
const WorldChanges kWorldChanges[] = {
    {"default",
     {{"1/16", ""}, {"11/7", "F1 F8 04"}, {"9/6", "90 08"}, {"1/8", "01 01"}, {"10/1", "94 4E"}, {"21/5", ""},
      {"4/66", "00"}, {"9/5", "90 08 03"}, {"8/5", "05 04"}, {"1/23", "0B 01"}, {"1/18", "05 31 30 30 31 5F"}}},
    {"new-player", {{"26/2", "01"}, {"6/2", "0B 81 89 7A 00 00 00"}, {"9/6", "F2 07"}}},
};

// The answers that tell the client the role, asked of a world (replies that carry the server's clock
// are asked with a fixed one).
std::vector<Bytes> roleAnswers(ScriptedGameServer& server, StandInWorld& world)
{
    return {world.attributesReply(0),  ask(server, 4, 1, ""),  ask(server, 10, 2, ""), ask(server, 9, 8, "00"),
            ask(server, 9, 9, ""),     ask(server, 1, 22, ""), ask(server, 23, 3, ""), ask(server, 8, 4, "04"),
            ask(server, 11, 2, "04"), ask(server, 10, 8, ""),  ask(server, 9, 1, "00"), ask(server, 6, 1, "")};
}

TEST(WorldStateFileTest, AWorldReadBackFromItsStateAnswersAsTheWorldWritten)
{
    for (const WorldChanges& changes : kWorldChanges) {
        SCOPED_TRACE(changes.world);
        ScriptedGameServer played;
        std::shared_ptr<StandInWorld> pPlayed = testsupport::installStandInWorld(played, changes.world, asItIs);
        ASSERT_TRUE(pPlayed);
        const std::string strFresh = testsupport::worldStateText(*pPlayed, changes.world);
        for (const auto& request : changes.requests) {
            int nModule = 0;
            int nMethod = 0;
            ASSERT_EQ(2, std::sscanf(request.first, "%d/%d", &nModule, &nMethod));
            ask(played, nModule, nMethod, request.second);
        }
        const std::string strText = testsupport::worldStateText(*pPlayed, changes.world);
        ASSERT_NE(strFresh, strText) << "the requests changed nothing";

        ScriptedGameServer restarted;
        std::shared_ptr<StandInWorld> pRestarted = testsupport::installStandInWorld(restarted, changes.world, asItIs);
        ASSERT_EQ("", testsupport::readWorldState(strText, changes.world, *pRestarted));
        EXPECT_EQ(strText, testsupport::worldStateText(*pRestarted, changes.world));
        const std::vector<Bytes> expected = roleAnswers(played, *pPlayed);
        const std::vector<Bytes> got = roleAnswers(restarted, *pRestarted);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FALSE(expected[i].empty()) << "answer " << i;
            EXPECT_EQ(testsupport::toHex(expected[i]), testsupport::toHex(got[i])) << "answer " << i;
        }
    }
}

// A text changed from a whole state: the first occurrence of from replaced by to.
std::string stateChanged(const std::string& strText, const std::string& strFrom, const std::string& strTo)
{
    const size_t nAt = strText.find(strFrom);
    EXPECT_NE(std::string::npos, nAt) << strFrom;
    return nAt == std::string::npos ? strText : strText.substr(0, nAt) + strTo + strText.substr(nAt + strFrom.size());
}

TEST(WorldStateFileTest, ADamagedOrForeignStateIsRefusedWithWhatIsWrongAndLeftAsItIs)
{
    StandInWorld kept(15, true);
    kept.setGold(1234);
    const std::string strWhole = testsupport::worldStateText(kept, "vip");
    struct Case
    {
        const char* what;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"cut short", strWhole.substr(0, strWhole.size() / 2), "not JSON (at byte"},
        {"empty", "", "not JSON"},
        {"another program's JSON", "{\"gold\": 5}", "not a stand-in world's state"},
        {"another version", stateChanged(strWhole, "\"version\": 1", "\"version\": 2"), "another version"},
        {"another world's", stateChanged(strWhole, "\"world\": \"vip\"", "\"world\": \"grower\""),
         "the state of the world \"grower\", not of \"vip\""},
        {"a text for a number", stateChanged(strWhole, "\"gold\": 1234", "\"gold\": \"lots\""),
         "role.gold is \"lots\", not a whole number"},
        {"a fraction", stateChanged(strWhole, "\"gold\": 1234", "\"gold\": 12.5"), "role.gold is 12.5, not a whole number"},
        {"below its bounds", stateChanged(strWhole, "\"gold\": 1234", "\"gold\": -1"), "role.gold is -1, out of 0.."},
        {"above an int", stateChanged(strWhole, "\"gold\": 1234", "\"gold\": 4294967296"), "role.gold is 4294967296"},
        {"a level of none", stateChanged(strWhole, "\"level\": 15", "\"level\": 0"), "role.level is 0, out of 1.."},
        {"a field missing", stateChanged(strWhole, "\"gold\": 1234,", ""), "role.gold is missing"},
        {"four stars on a stage", stateChanged(strWhole, "\"1010\": 3", "\"1010\": 4"), "role.stageStars.1010 is 4"},
        {"a stage that is no number", stateChanged(strWhole, "\"1010\": 3", "\"x\": 3"), "role.stageStars has the key \"x\""},
        {"a hero's star a text", stateChanged(strWhole, "\"star\": 1", "\"star\": \"1\""), "role.heroes[0].star is"},
        {"a piece that is no hex", stateChanged(strWhole, "00\",", "zz\","), "role.pieces."},
        {"a day's purchases short", stateChanged(strWhole, "\"purchasesToday\": [", "\"purchasesToday\": [0,"),
         "role.purchasesToday holds 4 numbers, not 3"},
        {"a guide task past the guide", stateChanged(strWhole, "\"guideTask\": 6018", "\"guideTask\": 7000"),
         "role.guideTask is 7000, out of 6001..6018"},
    };
    cocos2d::testing::TempDir dir;
    const std::string strPath = dir.file("vip.json");
    for (const Case& one : cases) {
        StandInWorld world(15, true);
        const std::string strBefore = testsupport::worldStateText(world, "vip");
        const std::string strError = testsupport::readWorldState(one.text, "vip", world);
        EXPECT_NE(std::string::npos, strError.find(one.error)) << one.what << ": " << strError;
        EXPECT_EQ(strBefore, testsupport::worldStateText(world, "vip")) << one.what << ": the world changed";
        // The file names itself in its one line and is left as it was.
        writeStateFile(strPath, one.text);
        testsupport::WorldStateFile file(strPath, "vip");
        const std::string strLine = file.load(world);
        EXPECT_EQ(0u, strLine.find("state file " + strPath + ": ")) << one.what << ": " << strLine;
        EXPECT_EQ(std::string::npos, strLine.find('\n')) << one.what << ": " << strLine;
        EXPECT_EQ(one.text, testsupport::readTextFile(strPath)) << one.what;
    }
    // The whole state reads.
    StandInWorld world(1, false);
    EXPECT_EQ("", testsupport::readWorldState(strWhole, "vip", world));
    EXPECT_EQ(1234, world.getGold());
}

// The state of a world whose gold is n, as a saver writes it.
std::string stateWithGold(int nGold)
{
    StandInWorld world(15, true);
    world.setGold(nGold);
    return testsupport::worldStateText(world, "default");
}

TEST(WorldStateFileTest, AWriterKilledAtAnyMomentLeavesTheLastWholeState)
{
    cocos2d::testing::TempDir dir;
    const std::string strPath = dir.file("default.json");
    // A crash between the temporary file's writing and its rename: the state stays the one before, and
    // the next save replaces both.
    ASSERT_EQ("", testsupport::writeFileWhole(strPath, stateWithGold(7)));
    writeStateFile(strPath + ".saving", stateWithGold(8).substr(0, 100));
    StandInWorld world(15, true);
    testsupport::WorldStateFile file(strPath, "default");
    ASSERT_EQ("", file.load(world));
    EXPECT_EQ(7, world.getGold());
    world.setGold(9);
    ASSERT_EQ("", file.save(world));
    EXPECT_EQ(stateWithGold(9), testsupport::readTextFile(strPath));
    EXPECT_EQ("", testsupport::readTextFile(strPath + ".saving")) << "the temporary file stayed";

    // A writer saving state after state, killed at moments spread over its writes: what it leaves is a
    // whole state it wrote.
    const std::vector<std::string> states = {stateWithGold(100), stateWithGold(2000000), stateWithGold(300)};
    for (int nRound = 0; nRound < 8; ++nRound) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (size_t i = 0;; ++i) testsupport::writeFileWhole(strPath, states[i % states.size()]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * nRound));
        kill(pid, SIGKILL);
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        const std::string strLeft = testsupport::readTextFile(strPath);
        const bool bWhole = strLeft == states[0] || strLeft == states[1] || strLeft == states[2] ||
                            strLeft == stateWithGold(9);
        EXPECT_TRUE(bWhole) << "round " << nRound << " left " << strLeft.size() << " bytes";
        StandInWorld read(1, false);
        EXPECT_EQ("", testsupport::WorldStateFile(strPath, "default").load(read)) << "round " << nRound;
    }
}

TEST(WorldStateFileTest, EveryAnswerThatChangesTheRoleIsSavedAsItIsMade)
{
    cocos2d::testing::TempDir dir;
    const std::string strPath = dir.file("default.json");
    ScriptedGameServer server;
    std::shared_ptr<StandInWorld> pWorld = testsupport::installStandInWorld(server, "default", asItIs);
    testsupport::WorldStateFile file(strPath, "default");
    StandInWorld* pRaw = pWorld.get();
    pWorld->setAnswered([&file, pRaw] { EXPECT_EQ("", file.save(*pRaw)); });
    ask(server, 1, 16, "");
    const std::string strSigned = testsupport::readTextFile(strPath);
    EXPECT_NE(std::string::npos, strSigned.find("\"signedInToday\": 1")) << strSigned;
    ask(server, 9, 6, "90 08");
    EXPECT_EQ(testsupport::worldStateText(*pWorld, "default"), testsupport::readTextFile(strPath));
    EXPECT_NE(strSigned, testsupport::readTextFile(strPath)) << "the stage's stamina was not saved";
}

TEST(WorldStateFileTest, TheGuidesTaskFollowsWhatTheRoleDidAndNeverGoesBack)
{
    ScriptedGameServer server;
    std::shared_ptr<StandInWorld> pWorld = testsupport::installStandInWorld(server, "new-player", asItIs);
    // present, done count, state, task id
    EXPECT_EQ(testsupport::lastTaskReply(6001, 0), ask(server, 11, 2, "04")) << "a new role's guide starts";
    struct Deed
    {
        long long stage;
        int task;
    };
    // The campaign's first eight stages won one after another, the story task's reward after the fifth.
    const Deed deeds[] = {{1010, 6002}, {1020, 6003}, {1030, 6006}, {1040, 6008},
                          {1050, 6009}, {0, 6010},    {1060, 6013}, {1070, 6015}, {1080, 6017}};
    for (const Deed& deed : deeds) {
        if (deed.stage == 0) {
            pWorld->noteTaskReward();
        } else {
            pWorld->challenge(testsupport::varintBody(deed.stage));
            pWorld->winChallenged(testsupport::kStageBattleStars);
        }
        EXPECT_EQ(testsupport::lastTaskReply(deed.task, 1), pWorld->lastTaskReply(guideKind())) << "after " << deed.stage;
    }
    // A stage won again, or one out of the guide's, moves nothing back.
    pWorld->challenge(testsupport::varintBody(1010));
    pWorld->winChallenged(testsupport::kStageBattleStars);
    EXPECT_EQ(testsupport::lastTaskReply(6017, 1), pWorld->lastTaskReply(guideKind()));
    // The daily reward's group ends the guide: done, and kept so in the role's state.
    pWorld->noteTaskReward();
    EXPECT_EQ(testsupport::lastTaskReply(6018, 2), pWorld->lastTaskReply(guideKind()));
    ScriptedGameServer restarted;
    std::shared_ptr<StandInWorld> pRestarted = testsupport::installStandInWorld(restarted, "new-player", asItIs);
    ASSERT_EQ("", testsupport::readWorldState(testsupport::worldStateText(*pWorld, "new-player"), "new-player",
                                              *pRestarted));
    EXPECT_EQ(testsupport::lastTaskReply(6018, 2), ask(restarted, 11, 2, "04"));
    // The worlds whose guide was left midway resume it there; the default role is past it.
    ScriptedGameServer late;
    testsupport::installStandInWorld(late, "guide-late", asItIs);
    EXPECT_EQ(testsupport::lastTaskReply(6011, 1), ask(late, 11, 2, "04"));
    ScriptedGameServer grown;
    testsupport::installStandInWorld(grown, "default", asItIs);
    EXPECT_EQ(testsupport::lastTaskReply(6018, 2), ask(grown, 11, 2, "04"));
}

// The server program on a state file, its port named in its log.
struct ServerRun
{
    pid_t pid = -1;
    std::string log;
};

ServerRun startServer(const cocos2d::testing::TempDir& dir, const std::string& strLogName,
                      const std::vector<std::string>& args)
{
    ServerRun run;
    run.log = dir.file(strLogName);
    std::vector<std::string> argv = {GAME_SCRIPTED_SERVER_PROGRAM, "0"};
    argv.insert(argv.end(), args.begin(), args.end());
    run.pid = testsupport::startProgram(argv, {}, run.log, true);
    return run;
}

bool waitForLine(const ServerRun& run, const std::string& strText)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (testsupport::readTextFile(run.log).find(strText) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(WorldStateFileTest, TheServerProgramStartsFromItsStateFileAndRefusesADamagedOne)
{
    cocos2d::testing::TempDir dir;
    const std::string strPath = dir.file("kept.json");
    // A kept world of its own: the file names it, so the run needs no --world.
    StandInWorld kept(4, true);
    kept.setGold(4321);
    kept.setGuideTask(6008);
    ASSERT_EQ("", testsupport::writeFileWhole(strPath, testsupport::worldStateText(kept, "guide-team")));
    ServerRun run = startServer(dir, "server.log", {"--state", strPath});
    ASSERT_TRUE(waitForLine(run, "scripted game server on 127.0.0.1:")) << testsupport::readTextFile(run.log);
    kill(run.pid, SIGKILL);
    testsupport::waitForProgram(run.pid, 10);
    StandInWorld read(1, false);
    ASSERT_EQ("", testsupport::WorldStateFile(strPath, "guide-team").load(read));
    EXPECT_EQ(4321, read.getGold());
    EXPECT_EQ(testsupport::lastTaskReply(6008, 1), read.lastTaskReply(guideKind()));

    // A damaged file: one line naming it, status 1, the file as it was.
    const std::string strDamaged = testsupport::readTextFile(strPath).substr(0, 200);
    writeStateFile(strPath, strDamaged);
    ServerRun refused = startServer(dir, "refused.log", {"--state", strPath, "--world", "guide-team"});
    EXPECT_EQ(1, testsupport::waitForProgram(refused.pid, 30));
    const std::string strLog = testsupport::readTextFile(refused.log);
    EXPECT_NE(std::string::npos, strLog.find("state file " + strPath + ": not JSON")) << strLog;
    EXPECT_EQ(std::string::npos, strLog.find("scripted game server on")) << strLog;
    EXPECT_EQ(strDamaged, testsupport::readTextFile(strPath));
}

}  // namespace
