#ifndef TESTS_LOTTERY_LOTTERYWORLD_H
#define TESTS_LOTTERY_LOTTERYWORLD_H

// The lottery screens on the shipped sample: its tables, texts, layouts and sheets; a running scene holding the
// board controller's tree; the own role 777 at level 30 with monster king 1 (job 1); the lottery module
// running against the recording request seam; analytics recorded. Every singleton reached ends after each
// test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class UIBoard;
namespace cocos2d {
class CCNode;
}

// One type state of a module as the server sends it.
struct StateRow
{
    int nFreeCount;
    int nGroup;
    int nTypeId;
    long long llFreeTime;
};

// One module of the information: its id and its type states.
struct ModuleRow
{
    int nModuleId;
    std::vector<StateRow> states;
};

// One reward of a draw: owned flag, count, row id, source (1 "LotteryConfig").
struct RewardRow
{
    int nOwned;
    int nCount;
    int nRowId;
    int nSource;
};

// What the lottery module tells its listeners, in order: "info", "result <code>".
class RecordingLotteryEvents : public ILuckDrawEvent
{
public:
    void backGetLotteryInfo() override { m_events.push_back("info"); }
    void backLotteryResult(const LotteryProtocol::LotteryResultVO& result) override
    {
        m_events.push_back("result " + std::to_string(result.result));
    }
    std::vector<std::string> m_events;
};

class LotteryWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 30;
    static const long long kOwnId = 777;
    // The server clock's seconds in the tests.
    static const long long kNow = 1772409600LL;

    LotteryWorld();
    ~LotteryWorld() override;

    LuckDrawManager* lottery();
    // The information reply: present, a value, the code, the modules.
    static std::vector<unsigned char> infoReply(int nCode, const std::vector<ModuleRow>& modules);
    // A draw reply: present, free draws left, the rewards, a value, next free time, the code, last value.
    static std::vector<unsigned char> drawReply(int nCode, int nFreeCount, long long llFreeTime, int nLastValue,
                                                const std::vector<RewardRow>& rewards = {});
    // The sample's three modules: the hero module's free single draw ready, the others' counting down.
    static std::vector<ModuleRow> sampleModules();
    // Asks the information and answers it.
    void storeInfo(const std::vector<ModuleRow>& modules);
    // Answers the last request of that module and method.
    void reply(int nModule, int nMethod, const std::vector<unsigned char>& message);
    // "module.method body" of the requests since the last call.
    std::vector<std::string> takeRequests();

    // The chest keys of the sample in the item package.
    void ownKeys(int nCount);

    // Pushes the board as the openers do and steps until it is open.
    void push(UIBoard* pBoard);
    // Closes the boards on show from the top.
    void closeAll();
    // Taps a widget of the layer at its centre, through the screen.
    bool tap(cocos2d::CCNode* pWidget);

    testsupport::RecordingRequestSink m_sink;
    RecordingAnalytics m_analytics;
    RecordingLotteryEvents m_events;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;

private:
    std::size_t m_nSeen = 0;
};

#endif
