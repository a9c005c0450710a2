/*
 * Runs the game's tracking calls through DataAnalysisManager into a StandInDataMode and compares
 * the event file it leaves with exact expected lines. One call may produce a line for the game
 * service, for the publisher service, for both or for neither, and the tests pin down which. They
 * also check that service ids and keys stay out of the file and the log, that one service can be
 * missing while the other works, and that tracking without a mode writes nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AnalyticsEventFile.h"
#include "Common/CommonImp.h"
#include "CoreData/KeyValue.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "PlatformTestSupport.h"
#include "StandInDataMode.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

class AnalyticsStandInTest : public ::testing::Test
{
protected:
    AnalyticsStandInTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        // The role manager outlives a test, so attributes left by an earlier one would give the
        // first level update an account to work on.
        m_pRole->getHero()->removeAllKeyValue();
        // The server id 12 shows up in two forms below: "S12" for the game service and plain "12"
        // for the publisher.
        Singleton<LoginManager>::instance()->setPlayerInfo("", "", 12);
        m_pMode = new StandInDataMode();
        m_pMode->setStandInDataMode();
    }
    ~AnalyticsStandInTest() override
    {
        // The manager drops the mode before the fixture releases it, so it is not left holding a
        // mode the fixture has given up.
        m_pAnalytics->setDataAnalysisMode(nullptr);
        m_pMode->release();
    }

    cocos2d::testing::Harness m_harness;
    DataAnalysisManager* m_pAnalytics = Singleton<DataAnalysisManager>::instance();
    RoleManager* m_pRole = Singleton<RoleManager>::instance();
    StandInDataMode* m_pMode;
};

TEST_F(AnalyticsStandInTest, AScriptedSessionReachesEachServiceAsTheGameReportsIt)
{
    // Set ahead of the start because the publisher's loadingFinished line carries it, as 850.0.
    m_pAnalytics->setLoadFinishOffset(850);
    m_pAnalytics->trackStartGame();
    m_pAnalytics->trackUpdatePlayerInfo();
    // The id 5000000001 is larger than 32 bits can hold (4294967295), so it also shows that the
    // account number is not cut short on its way to the file. Attribute 1005 comes out as the
    // account and 2006 as the level.
    m_pRole->updateAttributes({KeyValue("1005", 5000000001LL), KeyValue("2006", 12)});
    m_pAnalytics->trackPlayerInfo();
    // Now that the player has been reported, the same update call that was silent before writes a
    // level line for both services, with 13.
    m_pRole->updateAttributes({KeyValue("2006", 13)});
    m_pAnalytics->trackUpdatePlayerInfo();
    // The reason is a single space and must come through unchanged, not trimmed or dropped.
    m_pAnalytics->trackFreeCrystal(50, " ");
    m_pAnalytics->trackPointCharge("Stamina x2", 2, 40);
    // No price is passed here, yet the publisher's line carries a price of 1.0; the game service's
    // line has none.
    m_pAnalytics->trackUseItem("Potion", 3);
    // A begun task reaches the game service alone, while a completed one also gives the publisher
    // a mission line with state 1.0.
    m_pAnalytics->trackTaskBegin("Stage 1");
    m_pAnalytics->trackTaskCompleted("Stage 1");
    m_pAnalytics->trackSelectRole("Aria");
    m_pAnalytics->trackChangeAccount();
    m_pAnalytics->trackCustomEvents("Random name");
    m_pAnalytics->trackEndGame();

    // The lines follow the order of the calls, and where one call reaches both services the game
    // line comes first. They are compared as text, so field order and the decimal in numbers such
    // as 850.0 count as well.
    const std::vector<std::string> expected = {
        R"({"service":"game","event":"start","channel":"PP"})",
        R"({"service":"publisher","event":"start"})",
        R"({"service":"publisher","event":"loadingFinished","ms":850.0})",
        R"({"service":"publisher","event":"loginPageEntered"})",
        // The level update before the player report has no account to update.
        R"({"service":"game","event":"account","account":"5000000001","accountType":13.0,"level":12.0,"gameServer":"S12"})",
        R"({"service":"publisher","event":"loginSucceeded","account":"5000000001"})",
        R"({"service":"publisher","event":"account","account":"5000000001","gameServer":"12"})",
        R"({"service":"publisher","event":"playBegun"})",
        R"({"service":"publisher","event":"accountSaved","account":"5000000001","level":12.0,"name":"5000000001","age":0.0})",
        R"({"service":"game","event":"level","level":13.0})",
        R"({"service":"publisher","event":"level","level":13.0})",
        R"({"service":"game","event":"currencyReward","amount":50.0,"reason":" "})",
        R"({"service":"publisher","event":"currencyReward","amount":50.0,"reason":" "})",
        R"({"service":"game","event":"itemPurchase","item":"Stamina x2","count":2.0,"price":40.0})",
        R"({"service":"publisher","event":"itemPurchase","item":"Stamina x2","count":2.0,"price":40.0})",
        R"({"service":"game","event":"itemUse","item":"Potion","count":3.0})",
        R"({"service":"publisher","event":"itemUse","item":"Potion","count":3.0,"price":1.0})",
        R"({"service":"game","event":"missionBegun","task":"Stage 1"})",
        R"({"service":"game","event":"missionCompleted","task":"Stage 1"})",
        R"({"service":"publisher","event":"mission","task":"Stage 1","state":1.0})",
        R"({"service":"publisher","event":"roleSelected","role":"Aria"})",
        R"({"service":"publisher","event":"accountSwitched"})",
        R"({"service":"game","event":"custom","name":"Random name"," ":" "})",
        R"({"service":"game","event":"end"})",
        R"({"service":"publisher","event":"playEnded"})",
    };
    EXPECT_EQ(analyticsLines(), expected);
    EXPECT_TRUE(m_harness.captureLog().contains("length:4"));
}

TEST_F(AnalyticsStandInTest, IdsAndKeysAreReadButNeverWrittenOrLogged)
{
    m_pAnalytics->trackStartGame();
    std::ifstream file(AnalyticsEventFile::path());
    std::stringstream content;
    content << file.rdbuf();
    // The file and the log are joined so that one search per value covers both places.
    const std::string strEverything = content.str() + m_harness.captureLog().joined();
    for (const char* pszKey : {"GameAnalyticsAppId", "PublisherGameId", "PublisherGameKey"}) {
        const std::string strValue = setting(pszKey);
        // An empty string is found at position 0 of any text, so the search below means something
        // only for a value that is really there.
        ASSERT_FALSE(strValue.empty()) << pszKey << " is shipped in the settings";
        EXPECT_EQ(strEverything.find(strValue), std::string::npos) << pszKey;
    }
}

TEST_F(AnalyticsStandInTest, AServiceWithoutItsIdsDoesNotStart)
{
    const std::string strKey = setting("PublisherGameKey");
    // The key is blank only across the start call, which is when the publisher service looks for
    // it.
    setSetting("PublisherGameKey", "");
    m_pAnalytics->trackStartGame();
    setSetting("PublisherGameKey", strKey);

    // The services start independently: the game service still writes its line when the publisher
    // lacks a key.
    EXPECT_EQ(analyticsLines(), std::vector<std::string>{R"({"service":"game","event":"start","channel":"PP"})"});
    EXPECT_TRUE(m_harness.captureLog().contains("publisher service not started, the settings lack PublisherGameKey"));
}

TEST_F(AnalyticsStandInTest, EventsBeforeAModeIsInstalledGoNowhere)
{
    // Takes out the mode the fixture installed, so both tracking calls below meet a null mode and
    // must return without writing.
    m_pAnalytics->setDataAnalysisMode(nullptr);
    m_pAnalytics->trackStartGame();
    m_pAnalytics->trackCustomEvents("x");
    EXPECT_TRUE(analyticsLines().empty());
}

}  // namespace
