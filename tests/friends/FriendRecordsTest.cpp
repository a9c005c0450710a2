// The friend records' texts on a moved server clock, and the leave message's 8-bit quality identity.

#include <gtest/gtest.h>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "support/FeatureWorld.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// Seconds, while the record takes milliseconds, so the cases below multiply by 1000.
const long kNow = 1800000000;

class FriendRecordsTest : public ::testing::Test
{
protected:
    FriendRecordsTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 10001);
        Singleton<Clock>::instance()->adjustServerTime(kNow);
        m_pRecord = FriendElementVo::create();
        // By cocos2d convention create() returns an autoreleased object, so the fixture holds its
        // own reference until the destructor releases it.
        m_pRecord->retain();
    }
    ~FriendRecordsTest() override
    {
        m_pRecord->release();
    }

    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    template <class T>
    static std::string text(const char* pszKey, const T& value)
    {
        return Singleton<LocalString>::instance()->replaceString(pszKey, value);
    }

    cocos2d::testing::Harness m_harness;
    FriendElementVo* m_pRecord = nullptr;
};

TEST_F(FriendRecordsTest, LogoutTextByTimeAway)
{
    struct Case
    {
        long long llSecondsAgo;
        std::string strExpected;
    };
    // The limits still belong to the shorter text: 3600 seconds away reads as just offline and
    // 3601 as 1 hour, 86400 as 24 hours and 86401 as 1 day. 172801 / 86400 gives 2 whole days. A
    // logout 60 seconds in the future reads as online.
    const Case cases[] = {
        {3600, text("3_justOfflineLabel")},  {3601, text("3_hoursAgoLabel", 1)},
        {86400, text("3_hoursAgoLabel", 24)}, {86401, text("3_daysAgoLabel", 1)},
        {172801, text("3_daysAgoLabel", 2)},  {-60, text("3_isOnlineLabel")},
    };
    // llSecondsAgo is long long, so the product is computed in 64 bits even where long has 32:
    // 3601 seconds ago is 1799996399000 milliseconds.
    for (const Case& c : cases)
        EXPECT_EQ(m_pRecord->getLogoutState((kNow - c.llSecondsAgo) * 1000), c.strExpected) << c.llSecondsAgo;
    // A logout time of zero means online, not a logout in 1970.
    EXPECT_EQ(m_pRecord->getLogoutState(0), text("3_isOnlineLabel"));
    // The texts carry their numbers: a broken text file would make every case above agree.
    EXPECT_NE(text("3_daysAgoLabel", 2), text("3_daysAgoLabel", 1));
}

TEST_F(FriendRecordsTest, StaminaWaitByNextGiveTime)
{
    struct Case
    {
        long long llSecondsAhead;
        bool bCanGive;
        std::string strExpected;
    };
    // The wait is rounded up: 30 minutes gives 1 hour. One second past 23 hours already gives the
    // day text, and three days ahead still expects "1", so that text does not count days. A time
    // that is now or 10 seconds past allows giving and leaves the text empty.
    const Case cases[] = {
        {30 * 60, false, text("3_hoursLeftLabel", 1)},
        {23 * 3600 + 1, false, text("3_daysLeftLabel", "1")},
        {3 * 86400, false, text("3_daysLeftLabel", "1")},
        {0, true, ""},
        {-10, true, ""},
    };
    for (const Case& c : cases) {
        m_pRecord->m_lNextGiveTime = (kNow + c.llSecondsAhead) * 1000;
        EXPECT_EQ(m_pRecord->isCanGiveCons(), c.bCanGive) << c.llSecondsAhead;
        EXPECT_EQ(m_pRecord->getGiveConsTimeStr(), c.strExpected) << c.llSecondsAhead;
    }
    // Zero also allows giving, whatever the clock says.
    m_pRecord->m_lNextGiveTime = 0;
    EXPECT_TRUE(m_pRecord->isCanGiveCons());
}

TEST_F(FriendRecordsTest, LeaveMessageKeepsItsQualityIdentityInEightBits)
{
    FriendProtocol::FriendLeaveMsgVO message;
    message.present = 1;
    message.qualityIdentity = 200;
    message.vipLevel = 3;
    message.senderName = "Brann";
    message.content = "Hello";
    message.sendTime = 1234567890123LL;
    LeaveMsgClientVo* pMessage = LeaveMsgClientVo::create();
    pMessage->parseMsgDetail(message);
    // 200 does not fit a signed 8-bit value and comes back as 200 - 256 = -56.
    EXPECT_EQ(pMessage->getQualityIdentity(), -56);
    EXPECT_EQ(pMessage->getVip(), 3);
    EXPECT_EQ(pMessage->getSendName(), "Brann");
    EXPECT_EQ(pMessage->getMsgContent(), "Hello");
    EXPECT_EQ(pMessage->getSendTime(), 1234567890123LL);
}

TEST_F(FriendRecordsTest, FillingFromTheServerRecordKeepsListTypeAndRank)
{
    FriendProtocol::FriendVO friendVo;
    friendVo.present = 1;
    friendVo.playerId = 5000000000LL;
    friendVo.roleName = "Brann";
    friendVo.heroId = 10101;
    friendVo.star = 1;
    friendVo.vipLevel = 4;
    friendVo.fightCapacity = 3200;
    // Set before the fill, so the checks below show that it leaves both alone.
    m_pRecord->setListType(4);
    m_pRecord->setRank(2);
    m_pRecord->fillFromFriendVO(friendVo);
    EXPECT_EQ(m_pRecord->m_lPlayerId, 5000000000LL);
    EXPECT_EQ(m_pRecord->m_strName, "Brann");
    EXPECT_EQ(m_pRecord->m_nPower, 3200);
    EXPECT_EQ(m_pRecord->getListType(), 4);
    EXPECT_EQ(m_pRecord->getRank(), 2);
    // The fill has to find some icon id; the exact one is not pinned here.
    EXPECT_GT(m_pRecord->m_nHeadIconId, 0);
}

}  // namespace
