// Replies the client cannot read or use, on the player's road from the login to the main screen: every
// one ends in the network box within the request time-out, and its relogin leads back to the login
// scene; replies damaged at random with fixed seeds end on the main screen or that box. Never a stall,
// never a sanitizer report.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"

namespace {

// The request time-out in frames: 20 seconds at 30 frames a second.
const char* const kTimeoutFrames = "600";

const char* const kToTheLogin =
    "world default\n"
    "wait board login2/login\n"
    "wait log \"account service: login accepted\"\n";

struct DamageCase
{
    const char* pszName;
    int nModule;
    int nMethod;
    const char* pszDamage;
};

class DamagedReplyTest : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(DamagedReplyTest, EndsInTheNetworkBoxWithinTheTimeOutAndItsReloginReturnsToTheLoginView)
{
    const DamageCase& c = GetParam();
    const std::string strRequest = std::to_string(c.nModule) + " " + std::to_string(c.nMethod);
    const std::string strText =
        std::string(kToTheLogin) + "server damage " + strRequest + " " + c.pszDamage + "\n" +
        "tap btn_enter\n" +
        "expect request " + strRequest + " within " + kTimeoutFrames + "\n" +
        "wait log \"NetWorkCtrl: the reply to request " + std::to_string(c.nMethod) + " of module " +
        std::to_string(c.nModule) + " cannot be used\" within " + kTimeoutFrames + "\n" +
        "wait board NetTipBoard/NetTipBoard.json within " + kTimeoutFrames + "\n" +
        "expect label lb_btn_custom \"Log in again\"\n"
        "tap btn_restart\n"
        "wait gone NetTipBoard/NetTipBoard.json\n"
        "wait scene SceneLogin within " + kTimeoutFrames + "\n";
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText(strText, dir);
    EXPECT_EQ(0, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: passed")) << run.log;
    EXPECT_FALSE(hasSanitizerReport(run.log)) << run.log;
}

// The login's attributes, the formation list, and the other replies the loading screen waits for.
INSTANTIATE_TEST_SUITE_P(
    Road, DamagedReplyTest,
    ::testing::Values(DamageCase{"AttributesCut", 1, 4, "cut"}, DamageCase{"AttributesInserted", 1, 4, "insert"},
                      DamageCase{"AttributesAbsent", 1, 4, "absent"}, DamageCase{"SelectAbsent", 1, 3, "absent"},
                      DamageCase{"FormationListCut", 6, 1, "cut"},
                      DamageCase{"CurrentFormationCut", 6, 6, "cut"}, DamageCase{"HeroListCut", 10, 2, "cut"},
                      DamageCase{"PackageListCut", 4, 1, "cut"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.pszName); });

class MutatedReplyTest : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(MutatedReplyTest, EndsOnTheMainScreenOrInTheNetworkBox)
{
    const std::string strText = std::string(kToTheLogin) + "server mutate " + std::to_string(GetParam()) +
                                " 3\n"
                                "tap btn_enter\n"
                                "wait board MainUI/MainUI|NetTipBoard/NetTipBoard.json within 1800\n";
    cocos2d::testing::TempDir dir;
    const ScenarioRun run = runScenarioText(strText, dir);
    EXPECT_EQ(0, run.status) << run.log;
    EXPECT_NE(std::string::npos, run.log.find("scenario: passed")) << run.log;
    EXPECT_FALSE(hasSanitizerReport(run.log)) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedReplyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
