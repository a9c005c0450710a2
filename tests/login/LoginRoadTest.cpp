// The account reply, role selection and creation, on the recording request seam.

#include "LoginFixture.h"

#include "CCUserDefault.h"
#include "Common/Units/Time.h"
#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Net.h"
#include "SharedModule/GameRole/RoleManager.h"

using testsupport::Bytes;
using testsupport::fromHex;

namespace {

// present; userName "knight"; two roles (present, value1, playerId, value2, name, value3, value4):
// 10001 "Aria" and 10002 "Bob"; result; loginKey "LK-77".
const char* const kAccountHead = "01  06 6b 6e 69 67 68 74  02"
                                 "  01 01 91 4e 01 04 41 72 69 61 00 00"
                                 "  01 01 92 4e 01 03 42 6f 62 00 00";
// Kept apart from the account text because the selection and creation bodies carry the same bytes:
// the length 5, then the characters.
const char* const kLoginKeyBytes = "05 4c 4b 2d 37 37";

// Reads the bytes with the protocol's own reader, so the tests start from a record as a real reply
// would give it. The failed() check catches a sample that is too short for the record.
UserProtocol::AccountVO readAccount(const Bytes& bytes)
{
    UserProtocol::AccountVO account;
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    UserProtocol::readAccountVO(reader, account);
    EXPECT_FALSE(reader.failed());
    return account;
}

// The result byte lies between the roles and the login key, which is why the sample is split at
// that point.
UserProtocol::AccountVO accountWithResult(const char* pszResult)
{
    return readAccount(fromHex(std::string(kAccountHead) + " " + pszResult + " " + kLoginKeyBytes));
}

class LoginRoadTest : public LoginFixture
{
protected:
    // The typed name differs from "knight" in the reply, so a test can tell which of the two the
    // manager holds.
    LoginRoadTest() { m_pLogin->setPlayerInfo("typed-name", "s3cret", 7); }

    // The tests pass temporaries, which are gone once the statement ends. What they read from the
    // manager afterwards must therefore be its own copy.
    void login(const UserProtocol::AccountVO& account) { m_pLogin->onLogin(const_cast<UserProtocol::AccountVO*>(&account)); }
};

TEST_F(LoginRoadTest, FirstLoginTakesTheAccountAndRemembersOnlyItsName)
{
    // A password entry is planted first, to show that a successful login removes it and does not
    // merely refrain from writing one.
    cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("usr_pwd", "left-by-an-old-install");
    login(accountWithResult("00"));

    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"loginSuccess"}));
    ASSERT_EQ(m_pLogin->getRoles().size(), 2u);
    EXPECT_EQ(m_pLogin->getRoles()[1].playerId, 10002);
    EXPECT_EQ(m_pLogin->getUserName(), "knight");
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    EXPECT_EQ(pDefaults->getStringForKey("usr_name"), "knight");
    EXPECT_FALSE(pDefaults->hasKey("usr_pwd"));
    // The login only announces success; choosing a role is left to the listener, so nothing has
    // been sent yet.
    EXPECT_TRUE(sentRequests().empty());
}

// These three entry points raise the same event as onLogin() but do not write the account name to
// the user defaults.
TEST_F(LoginRoadTest, OtherPlatformRepliesLeaveTheUserDefaultsAlone)
{
    UserProtocol::AccountVO account = accountWithResult("00");
    m_pLogin->onLoginVistor(&account);
    m_pLogin->onLoginPlatform(&account);
    m_pLogin->onLoginWXPlatform(&account);
    EXPECT_EQ(m_events.m_events, std::vector<std::string>(3, "loginSuccess"));
    EXPECT_FALSE(cocos2d::CCUserDefault::sharedUserDefault()->hasKey("usr_name"));
}

TEST_F(LoginRoadTest, SelectSendsNameKeyAndIdAndItsReplyStartsTheClockAndAsksForTheRole)
{
    login(accountWithResult("00"));
    m_pLogin->reqSendSelect(10002);
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.3"}));
    EXPECT_EQ(m_sink.last().body(), fromHex(std::string("06 6b 6e 69 67 68 74 ") + kLoginKeyBytes + " 92 4e"));

    // command 3; present, serverTime 1,350,000 ms, a value, time-zone difference 8
    m_sink.deliverReply(0, fromHex("03  01 f0 b2 52 00 08"));
    // f0 b2 52 is 112 + 50 * 128 + 82 * 16384 = 1350000 ms, so 1350 s. The zone difference of 8
    // does not shift the UTC time.
    EXPECT_EQ(Singleton<Clock>::instance()->getServerUtcTimeNow(), 1350);
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"1.3", "1.4"}));

    const Bytes body = m_sink.last().body();
    // The head of the body is the player id 10002, the key count 0x46 = 70, then the first keys
    // 1000, 1001 and 1005.
    EXPECT_EQ(Bytes(body.begin(), body.begin() + 9), fromHex("92 4e  46  e8 07 e9 07 ed 07"));
    ByteCompressReader reader(reinterpret_cast<const char*>(body.data()), body.size());
    EXPECT_EQ(reader.readInt64(), 10002);
    // The count sizes the vector, then the keys are read in turn. failed() is looked at after the
    // loop, so a body with fewer keys than its count says is noticed.
    std::vector<int> keys(reader.readCount());
    for (int& key : keys) key = reader.readInt32();
    EXPECT_FALSE(reader.failed());
    const std::vector<int> expected = {
        1000, 1001, 1005, 1002, 1008, 1009, 1017, 1018, 1010, 1800, 1801, 1804, 1805, 1802, 2000, 2002, 2004, 2001,
        2003, 2005, 2006, 2009, 1012, 1013, 1015, 1016, 3010, 3002, 3011, 3003, 2013, 2012, 2014, 1014, 2011, 2016,
        1806, 2017, 2018, 2019, 3004, 3005, 3006, 3007, 3008, 3000, 3001, 3012, 3013, 2007, 2020, 2021, 2022, 2023,
        1019, 1020, 1021, 1025, 1026, 2024, 2025, 2026, 1027, 1028, 1029, 1030, 1035, 1036, 1807, 1808};
    // Vectors compare in order, so moving a key in the manager's list fails here just as dropping
    // one does.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(LoginManager::getRoleValueKeys(), expected);
}

TEST_F(LoginRoadTest, AbsentSelectRecordChangesNothing)
{
    login(accountWithResult("00"));
    m_pLogin->reqSendSelect(10002);
    const long lBefore = Singleton<Clock>::instance()->getServerUtcTimeNow();
    // The byte after command 3 is the presence mark. With 0 there is no time to set, and the
    // attribute request that normally follows is not sent.
    m_sink.deliverReply(0, fromHex("03 00"));
    EXPECT_EQ(sentRequests(), std::vector<std::string>({"1.3"}));
    EXPECT_EQ(Singleton<Clock>::instance()->getServerUtcTimeNow(), lBefore);
}

TEST_F(LoginRoadTest, RefusedLoginKeepsTheStateAndShowsTheUserModuleTip)
{
    login(accountWithResult("00"));
    m_events.m_events.clear();
    // The refused record has another name, another key and no roles, so taking over any one of
    // these would show in the checks below. Its result 3 picks the tip.
    UserProtocol::AccountVO refused = accountWithResult("03");
    refused.userName = "other";
    refused.loginKey = "other-key";
    refused.roles.clear();
    login(refused);

    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(m_pLogin->getRoles().size(), 2u);
    EXPECT_EQ(m_pLogin->getUserName(), "knight");
    EXPECT_EQ(testsupport::shownTipText(), "Wrong password.");
    // The key in force is still the one sent with a selection.
    m_pLogin->reqSendSelect(10001);
    EXPECT_EQ(m_sink.last().body(), fromHex(std::string("06 6b 6e 69 67 68 74 ") + kLoginKeyBytes + " 91 4e"));
}

// A default-made record and a null pointer are treated alike: no event, no stored name, and the
// typed name stays in force.
TEST_F(LoginRoadTest, AbsentAccountRecordIsARefusal)
{
    UserProtocol::AccountVO absent;
    login(absent);
    m_pLogin->onLogin(nullptr);
    EXPECT_TRUE(m_events.m_events.empty());
    EXPECT_EQ(m_pLogin->getUserName(), "typed-name");
    EXPECT_FALSE(cocos2d::CCUserDefault::sharedUserDefault()->hasKey("usr_name"));
}

TEST_F(LoginRoadTest, ReconnectedLoginSelectsTheStoredRoleAgainSilently)
{
    login(accountWithResult("00"));
    m_pLogin->reqSendSelect(10002);
    m_sink.deliverReply(0, fromHex("03  01 f0 b2 52 00 08"));
    // Getting the selected role's attributes is what ends the first login. Without this step the
    // next login would raise loginSuccess and leave the selection to a listener.
    m_pLogin->respSendAttributes(makeAttributes(fullRole(10002, 5)));
    ASSERT_FALSE(m_pLogin->getFirstLogin());
    m_events.m_events.clear();
    // Taken just before the second login, so that exactly one further request can be shown to come
    // from it.
    const std::size_t nSent = m_sink.requests().size();

    UserProtocol::AccountVO account = accountWithResult("00");
    m_pLogin->onLoginPP(&account);
    EXPECT_TRUE(m_events.m_events.empty());
    ASSERT_EQ(m_sink.requests().size(), nSent + 1);
    EXPECT_EQ(sentRequests().back(), "1.3");
    // The id sent is 10002, the role chosen earlier, and not 10001, the first in the account's
    // list.
    EXPECT_EQ(m_sink.last().body(), fromHex(std::string("06 6b 6e 69 67 68 74 ") + kLoginKeyBytes + " 92 4e"));
}

TEST_F(LoginRoadTest, NeitherTheLoginKeyNorThePasswordReachesTheLog)
{
    // The log is followed through a login, a selection with its reply, a refused login and a
    // creation, the steps that handle the key or the account data.
    m_harness.captureLog().clear();
    login(accountWithResult("00"));
    m_pLogin->reqSendSelect(10002);
    m_sink.deliverReply(0, fromHex("03  01 f0 b2 52 00 08"));
    login(accountWithResult("05"));
    m_pLogin->reqSendCreate("Nova", 1);
    const std::string strLog = m_harness.captureLog().joined();
    EXPECT_EQ(strLog.find("LK-77"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("s3cret"), std::string::npos) << strLog;
}

TEST_F(LoginRoadTest, CreateSendsByPlatformAndRefusesMaskedNamesLocally)
{
    login(accountWithResult("00"));
    // A masked name is stopped before the network: the tip is shown and no request is recorded.
    m_pLogin->reqSendCreate("a cheat", 1);
    EXPECT_TRUE(sentRequests().empty());
    EXPECT_EQ(testsupport::shownTipText(), "The name holds a word that may not be used.");

    // Five platform values leave four requests, so one of them sends nothing through this seam.
    // The body checked below belongs to the last request that was sent.
    for (int nPlatform : {0, 1, 2, 3, 4}) {
        Singleton<NetWorkCtrl>::instance()->setPlatformType(nPlatform);
        m_pLogin->reqSendCreate("Nova", 2);
    }
    ASSERT_EQ(sentRequests(), std::vector<std::string>(4, "1.2"));
    // userName, loginKey, king id 2, role name "Nova"
    EXPECT_EQ(m_sink.last().body(), fromHex(std::string("06 6b 6e 69 67 68 74 ") + kLoginKeyBytes + " 02 04 4e 6f 76 61"));
}

TEST_F(LoginRoadTest, CreateReplyTakesTheRolesOrShowsTheRefusal)
{
    login(accountWithResult("00"));
    m_events.m_events.clear();
    m_pLogin->reqSendCreate("Nova", 2);
    // Two creations are sent up front: reply 0 answers the first with success, and the second
    // stays open for the first refusal below.
    m_pLogin->reqSendCreate("Nova", 2);
    // command 2; present, one role 10003 "Nova", result 0
    m_sink.deliverReply(0, fromHex("02  01  01  01 01 93 4e 01 04 4e 6f 76 61 00 00  00"));
    EXPECT_EQ(m_events.m_events, std::vector<std::string>({"createRoleSuccess"}));
    EXPECT_TRUE(m_pLogin->getCreateRoleLogin());
    // The reply's list replaces the account's two roles and is not added to them.
    ASSERT_EQ(m_pLogin->getRoles().size(), 1u);
    EXPECT_EQ(m_pLogin->getRoles()[0].playerId, 10003);

    // A refusal keeps the roles and says why in the creation's own words: module 1's plain rows are other
    // answers (code 1 is "Not enough gold.").
    m_pLogin->setCreateRoleLogin(false);
    const struct
    {
        const char* pszCode;
        const char* pszTip;
    } refusals[] = {{"01", "That name is taken: choose another."},
                    {"02", "That name cannot be used: choose another."},
                    {"05", "The server is full, please try later."}};
    std::size_t nReply = 1;
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.pszCode);
        // The first refusal answers the creation still open from above, so a new request is needed
        // only from the second on. This keeps nReply in step with the index of the request being
        // answered: 1, 2, 3.
        if (nReply > 1) m_pLogin->reqSendCreate("Nova", 2);
        testsupport::takeShownTip();
        m_sink.deliverReply(nReply++, fromHex(std::string("02  01  00  ") + refusal.pszCode));
        // The single event is the earlier createRoleSuccess, so no refusal has added one.
        EXPECT_EQ(m_events.m_events.size(), 1u);
        EXPECT_FALSE(m_pLogin->getCreateRoleLogin());
        EXPECT_EQ(m_pLogin->getRoles().size(), 1u);
        EXPECT_EQ(testsupport::takeShownTip(), refusal.pszTip);
    }
}

TEST_F(LoginRoadTest, ResetLoginReturnsToTheFirstLogin)
{
    login(accountWithResult("00"));
    m_pLogin->reqSendSelect(10002);
    m_sink.deliverReply(0, fromHex("03  01 f0 b2 52 00 08"));
    // First login has to be over before the reset, or the check after it would hold without
    // resetLogin() doing anything.
    m_pLogin->respSendAttributes(makeAttributes(fullRole(10002, 5)));
    ASSERT_FALSE(m_pLogin->getFirstLogin());
    m_pLogin->resetLogin();
    EXPECT_TRUE(m_pLogin->getFirstLogin());
}

}  // namespace
