/*
 * Pins down how LocalString fills, finds, adds and removes texts and how SystemConfig turns stored
 * texts into settings. The fixture points the resource root at a folder of test texts before a
 * test creates either store, and one test moves it on to the shipped resources. What goes wrong is
 * mostly checked twice, by the value the caller gets and by the line left in the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreData/KeyValue.h"
#include "GameData/LanguageManager.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {
class TextsAndSettingsTest : public ::testing::Test
{
protected:
    TextsAndSettingsTest() { m_harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/texts/"); }

    // The fixture does not clear the log in between, so a negative check covers what the test has
    // logged up to that point.
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(TextsAndSettingsTest, PlaceholdersAreFilledInOnePass)
{
    // Each argument fills the first place with its number and no more, so "$1 and $1" keeps its
    // second $1. Text put in is not searched again: with the arguments "$2" and "z", "$1 and $2"
    // gives "$2 and z". A '$' without a number stays, and "$10" with one argument is $1 followed
    // by a 0.
    const struct
    {
        const char* m_pszTemplate;
        std::vector<std::string> m_args;
        const char* m_pszResult;
    } cases[] = {
        {"Level $1 of $2", {"3", "10"}, "Level 3 of 10"},
        {"$1 and $1", {"x"}, "x and $1"},
        {"$2 before $1", {"a", "b"}, "b before a"},
        {"$1 and $2", {"$2", "z"}, "$2 and z"},
        {"$1 $2", {"$1$2", "z"}, "$1$2 z"},
        {"$1$2", {"a", "b"}, "ab"},
        {"$10", {"x"}, "x0"},
        {"100$ for $1", {"you"}, "100$ for you"},
        {"", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszTemplate);
        EXPECT_EQ(LocalString::fillPlaceholders(c.m_pszTemplate, c.m_args), c.m_pszResult);
        // A placeholder left over, as in "$1 and $1", is no reason for a log line; an argument
        // without a place is.
        EXPECT_FALSE(logged("is missing"));
    }
}

TEST_F(TextsAndSettingsTest, ArgumentWithoutItsPlaceholderIsSkippedAndLogged)
{
    EXPECT_EQ(LocalString::fillPlaceholders("only $1 here", {"one", "two"}), "only one here");
    // The log quotes the template as it was before filling, with $1 still in it.
    EXPECT_TRUE(logged("Placeholder $2 is missing in \"only $1 here\""));
}

TEST_F(TextsAndSettingsTest, TextsComeFromThePropertyList)
{
    LocalString texts("texts.xml");
    EXPECT_STREQ(texts.getStringByKey("1_level"), "Level $1 of $2");
    // Arguments may mix numbers and texts; both end up as text in the result.
    EXPECT_EQ(texts.replaceString("1_level", 3, "10"), "Level 3 of 10");
    EXPECT_STREQ(texts["5_count"], "20");
    EXPECT_STREQ(texts["5_ratio"], "1.5");
    EXPECT_STREQ(texts["5_after"], "still read");
    // A value that is not a scalar counts as no text: the lookup gives null and the log names the
    // key.
    EXPECT_EQ(texts.valueForKey("5_nested"), nullptr);
    EXPECT_TRUE(logged("value of 5_nested is not a scalar"));

    // Given a std::string variable, replaceString takes it as the template itself, not as a key,
    // and changes it in place besides returning the result.
    std::string strText = "$1 wins";
    EXPECT_EQ(texts.replaceString(strText, std::string("Ann")), "Ann wins");
    EXPECT_EQ(strText, "Ann wins");
}

TEST_F(TextsAndSettingsTest, AKeyWrittenTwiceKeepsItsLastValue)
{
    LocalString texts("texts.xml");
    EXPECT_STREQ(texts["6_twice"], "new");
    // valueForKey gives null for a key without a text, where getStringByKey would answer with the
    // key and hide the difference.
    EXPECT_EQ(texts.valueForKey("6_gone"), nullptr);
}

TEST_F(TextsAndSettingsTest, TextsAddedOrRemovedLaterWinOverTheFileAskedForOrNot)
{
    LocalString texts("texts.xml");
    // Asked for before it is replaced, while 1_level below is replaced without having been read;
    // the new text must win in both cases.
    EXPECT_STREQ(texts["0_boxer"], "Boxer");
    texts.addKeyValue(KeyValue("0_boxer", "Fighter"));
    texts.addKeyValue(KeyValue("1_level", "Stage $1"));
    EXPECT_STREQ(texts["0_boxer"], "Fighter");
    EXPECT_STREQ(texts["1_level"], "Stage $1");

    // Added by key and text: kept only where the key has no text, the file's included.
    texts.addKeyValue("5_after", "dropped");
    texts.addKeyValue("7_new", "added");
    EXPECT_STREQ(texts["5_after"], "still read");
    EXPECT_STREQ(texts["7_new"], "added");

    // The same pair for removal: 5_count has been read before, 5_ratio has not.
    EXPECT_STREQ(texts["5_count"], "20");
    texts.removeByKey("5_count");
    texts.removeByKey("5_ratio");
    EXPECT_EQ(texts.valueForKey("5_count"), nullptr);
    EXPECT_EQ(texts.valueForKey("5_ratio"), nullptr);
    // Must drop both kinds of text: 5_after came from the file and 7_new was added.
    texts.removeAllKeyValue();
    EXPECT_EQ(texts.valueForKey("5_after"), nullptr);
    EXPECT_EQ(texts.valueForKey("7_new"), nullptr);
}

TEST_F(TextsAndSettingsTest, MissingKeyIsLoggedAndAnsweredWithTheKey)
{
    LocalString texts("texts.xml");
    std::string strKey = "7_unknown";
    const char* pszText = texts.getStringByKey(strKey.c_str());
    // Changes the caller's string before the answer is read, so a returned pointer into that
    // string would show up here.
    strKey = "overwritten";
    EXPECT_STREQ(pszText, "7_unknown");
    EXPECT_TRUE(logged("LocalString not exist for key: 7_unknown"));
    // With no text to fill, the key comes back as it is and the argument is dropped.
    EXPECT_EQ(texts.replaceString("7_unknown", "x"), "7_unknown");
}

TEST_F(TextsAndSettingsTest, AttributeAndCareerNames)
{
    LocalString texts("texts.xml");
    EXPECT_STREQ(texts.getAttribuiteName(2000), "HP");
    EXPECT_STREQ(texts.getAttribuiteName(2001), "HP");
    // An attribute without a name gives an empty text, not its key. The shipped texts do name
    // 3002, as the last test checks; this fixture does not.
    EXPECT_STREQ(texts.getAttribuiteName(3002), "");
    EXPECT_STREQ(texts.getAttribuiteName(9999), "");
    EXPECT_STREQ(texts.getCareerName(1), "Boxer");
    EXPECT_STREQ(texts.getCareerName(4), "");
}

TEST_F(TextsAndSettingsTest, MissingFileLeavesTheStoreEmpty)
{
    LocalString texts("no-such-file.xml");
    EXPECT_TRUE(texts.getKeyValueMap().empty());
    EXPECT_TRUE(logged("No entries read from no-such-file.xml"));
    // Without a file the address is empty and the port 0, while the heartbeat still has a usable
    // default.
    SystemConfig config("no-such-file.xml");
    EXPECT_EQ(config.getServerIp(), "");
    EXPECT_EQ(config.getServerPort(), 0);
    EXPECT_FLOAT_EQ(config.getHeartBeat(), 20.0f);
}

TEST_F(TextsAndSettingsTest, SettingsWithDefaultsAndBadValues)
{
    SystemConfig config("settings.xml");
    EXPECT_EQ(config.getServerIp(), "10.0.0.5");
    EXPECT_EQ(config.getServerPort(), 9100);
    // Differs from the default of 20, so it shows that the file's value is used.
    EXPECT_FLOAT_EQ(config.getHeartBeat(), 35.0f);
    EXPECT_FLOAT_EQ(config.getNetTransTimeout(), 20.0f);
    // A stored 0 is refused and replaced by the default, and the log says so.
    EXPECT_FLOAT_EQ(config.getNetTipTime(), 1.5f);
    EXPECT_TRUE(logged("Setting NetTipTime = \"0\" is not above 0; using 1.5"));
    EXPECT_FLOAT_EQ(config.getNetSendRecvTimeout(), 15.0f);
    EXPECT_EQ(config.getServerListUrl(), "");
}

TEST_F(TextsAndSettingsTest, TimingsThatAreNotAPositiveFiniteFloatGiveTheDefault)
{
    // Above 0 as a double but 0 or infinite as the float the controller keeps.
    for (const char* pszValue : {"1e-60", "1e60", "inf", "nan"}) {
        SCOPED_TRACE(pszValue);
        // A new store for each value, without a file, so that the value added next is the sole
        // HeartBeat. NaN needs its own case because it compares false with 0 either way.
        SystemConfig config("no-such-file.xml");
        config.addKeyValue("HeartBeat", pszValue);
        EXPECT_FLOAT_EQ(config.getHeartBeat(), 20.0f);
    }
}

TEST_F(TextsAndSettingsTest, ShippedFilesCarryTheSettingsAndTimeTexts)
{
    // Must come before the stores are created, so that they read the shipped files and not the
    // fixture's.
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    SystemConfig config;
    EXPECT_EQ(config.getServerIp(), "127.0.0.1");
    EXPECT_EQ(config.getServerPort(), 8001);
    EXPECT_EQ(config.getVersion(), "1.0.0");
    EXPECT_FLOAT_EQ(config.getNetTipTime(), 1.5f);

    LocalString texts;
    for (const char* pszKey :
         {"0_timeFormateStye0", "0_timeFormateStye1", "0_timeFormateStye2", "0_timeFormateWithYear",
          "0_timeFormate4", "0_timeFormateStye5", "0_ok", "98_BtnRetry"}) {
        SCOPED_TRACE(pszKey);
        EXPECT_NE(texts.valueForKey(pszKey), nullptr);
    }
    for (int nAttributeId :
         {2000, 2001, 2006, 2007, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3012, 3013}) {
        SCOPED_TRACE(nAttributeId);
        EXPECT_STRNE(texts.getAttribuiteName(nAttributeId), "");
    }
    // Called for its effect on the log: a career without a text would leave the line that the next
    // check looks for.
    for (int nCareer : {1, 2, 3}) texts.getCareerName(nCareer);
    EXPECT_FALSE(logged("LocalString not exist"));
}

}  // namespace
