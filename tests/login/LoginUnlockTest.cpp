// Whether systems are open for the role, and its text of completed guides.

#include "LoginFixture.h"

#include "CoreData/ByteCompressReader.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "support/GameWorld.h"
#include "support/ScopedTableRow.h"

using testsupport::Bytes;
using testsupport::fromHex;

namespace {

// type is written as a bare JSON boolean: true asks for level and VIP together, false for either.
// The level is text, since it may hold one bound or two joined by an underscore.
std::string conditionRow(int nId, bool bBoth, const char* pszLevel, int nVip)
{
    return "{\"id\": " + std::to_string(nId) + ", \"type\": " + (bBoth ? "true" : "false") + ", \"level\": \"" +
           pszLevel + "\", \"vipLevel\": " + std::to_string(nVip) + "}";
}

class LoginUnlockTest : public LoginFixture
{
protected:
    bool openAt(int nId, int nLevel, int nVip)
    {
        // Both values are set on every call, so one check does not inherit the level or VIP of the
        // call before.
        setOwnAttributes({{2006, nLevel}, {2016, nVip}});
        return m_pLogin->checkSystemOpenById(nId);
    }
    // The text of the last guide-state request.
    std::string sentGuideText()
    {
        const Bytes body = m_sink.last().body();
        ByteCompressReader reader(reinterpret_cast<const char*>(body.data()), body.size());
        return reader.readString();
    }
};

TEST_F(LoginUnlockTest, BothNeededRowWantsLevelRangeAndVip)
{
    // VIP 3 itself is enough, but level 12 does not make up for VIP 2. Levels 9 and 100 lie
    // outside 10 to 99, and VIP 9 does not help them.
    ScopedTableRow row(ConditionConfig, 901, conditionRow(901, true, "10_99", 3));
    EXPECT_FALSE(openAt(901, 12, 2));
    EXPECT_TRUE(openAt(901, 12, 3));
    EXPECT_FALSE(openAt(901, 9, 9));
    EXPECT_FALSE(openAt(901, 100, 9));
}

// The same bounds as the row above, but one satisfied side is enough. The last case misses both
// and stays closed.
TEST_F(LoginUnlockTest, EitherEnoughRowWantsLevelRangeOrVip)
{
    ScopedTableRow row(ConditionConfig, 902, conditionRow(902, false, "10_99", 3));
    EXPECT_TRUE(openAt(902, 9, 3));
    EXPECT_TRUE(openAt(902, 12, 0));
    EXPECT_FALSE(openAt(902, 9, 2));
}

TEST_F(LoginUnlockTest, OnePartLevelHasNoUpperBound)
{
    // A VIP level of 0 is met by every role here, so the level alone decides; 10 itself is open.
    ScopedTableRow row(ConditionConfig, 903, conditionRow(903, true, "10", 0));
    EXPECT_FALSE(openAt(903, 9, 0));
    EXPECT_TRUE(openAt(903, 10, 0));
    EXPECT_TRUE(openAt(903, 5000, 0));
}

TEST_F(LoginUnlockTest, ShippedLoopTaskRowOpensAtTwelveAndAMissingRowIsLoggedClosed)
{
    EXPECT_FALSE(openAt(48, 11, 0));
    EXPECT_TRUE(openAt(48, 12, 0));
    // Level 90 and VIP 15 do not help an id without a row: the answer is closed and the log names
    // the table and id.
    EXPECT_FALSE(openAt(9999, 90, 15));
    EXPECT_TRUE(m_harness.captureLog().contains("table ConditionConfig, id 9999")) << m_harness.captureLog().joined();
}

TEST_F(LoginUnlockTest, CompletedGuidesAreTheWholeNumbersOfTheText)
{
    testsupport::setOwnText(1025, "1001_1002_");
    EXPECT_TRUE(m_pLogin->checkGuideStatePass(1001));
    EXPECT_TRUE(m_pLogin->checkGuideStatePass(1002));
    // 100 and 1 are beginnings of 1001, so a plain text search would pass them. The pieces between
    // underscores are compared as numbers.
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(100));
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(1));

    m_pLogin->reqSendSetGuideState(1003);
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.18"}));
    // 0x0f is the length 15 of "1001_1002_1003_": the old text with the new id and its closing
    // underscore.
    EXPECT_EQ(m_sink.last().body(), fromHex("0f 31 30 30 31 5f 31 30 30 32 5f 31 30 30 33 5f"));

    // 1002 is already in the text, so no second request goes out.
    m_pLogin->reqSendSetGuideState(1002);
    EXPECT_EQ(sentRequests().size(), 1u);
}

TEST_F(LoginUnlockTest, AbsentTextPassesNothingAndStartsTheRecord)
{
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(1001));
    // With no text at all, id 0 must not pass either: an empty piece is not read as 0.
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(0));
    m_pLogin->reqSendSetGuideState(1001);
    EXPECT_EQ(sentGuideText(), "1001_");
}

TEST_F(LoginUnlockTest, MalformedPiecesAreLoggedAndPassNothing)
{
    // The pieces are a number with a letter, an empty one, a lone minus and a number too large for
    // 32 bits. None is read in part, so 12 does not pass, and the good 1001 still does.
    testsupport::setOwnText(1025, "1001_12x__-_99999999999_");
    EXPECT_TRUE(m_pLogin->checkGuideStatePass(1001));
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(12));
    EXPECT_FALSE(m_pLogin->checkGuideStatePass(0));
    EXPECT_TRUE(m_harness.captureLog().contains("\"12x\" is not a guide id")) << m_harness.captureLog().joined();
    // The server's text is sent back as it stands, with the new id after it.
    m_pLogin->reqSendSetGuideState(1);
    EXPECT_EQ(sentGuideText(), "1001_12x__-_99999999999_1_");
}

TEST_F(LoginUnlockTest, GuideStateReplyShowsItsResult)
{
    m_pLogin->reqSendSetGuideState(1001);
    // 0x12 is command 18 and 01 its result, whose tip is the same as for result 1 of a purchase.
    m_sink.deliverReply(0, fromHex("12 01"));
    EXPECT_EQ(testsupport::shownTipText(), "Not enough gold.");
}

}  // namespace
