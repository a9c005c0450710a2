// Mail: the records as the mail screens read them, and the mail module against the scripted game server,
// with request bodies checked byte for byte and reply bodies written by hand.

#include "MailWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/ScopedTableRow.h"
#include "support/ScriptedReplies.h"
#include "support/MailScript.h"
#include "support/ShownTip.h"

using testsupport::Bytes;
using testsupport::ReplyBody;
using testsupport::ScriptedFriend;

namespace {

// Checks mail parsing on single records, and the mail manager by letting it talk to a scripted
// server. In the manager tests a reply is queued with answerNextOf, a request is made, settle runs
// the exchange to its end, and then the held mails, the posted events and the sent bytes are
// compared. Replies are queued before their requests and used in that order. The event recorder
// hears what is posted from its construction on, so where a test creates it, or clears it, decides
// which events count.
ScriptedFriend mailFriend(long long llId, const char* pszName)
{
    ScriptedFriend row;
    row.playerId = llId;
    row.name = pszName;
    return row;
}

// Builds the record the way a received mail is read, from the transfer object, so the derived
// values tested below pass through the real parsing.
MailElementVo* parsed(const Mail& mail)
{
    MailElementVo* pMail = MailElementVo::create();
    pMail->parseMailDetailByMailVo(mailVo(mail));
    return pMail;
}

bool sameColor(const cocos2d::ccColor3B& a, const cocos2d::ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

using MailTest = MailWorld;

// The sender decides first: mail from a player is type 1 with or without rewards. For the system's
// mail rewards give type 3 whatever the theme, and without them the theme chooses: 0 gives 0, 6
// gives 2 and 7 gives 3.
TEST_F(MailTest, SourceTypeThemeAndSenderFollowTheMail)
{
    struct Case
    {
        long long senderId;
        signed char themeId;
        bool rewards;
        int sourceType;
    } cases[] = {
        {0, 2, true, 3},  // rewards from the system: goods, whatever the theme
        {0, 0, false, 0}, {20011, 2, false, 1}, {0, 6, false, 2}, {0, 7, false, 3},
        {20011, 2, true, 1},  // a player's gift keeps the player's icon
    };
    for (const Case& c : cases) {
        Mail mail{1};
        mail.senderId = c.senderId;
        mail.themeId = c.themeId;
        if (c.rewards) mail.rewards.push_back({3, 10, 0});
        // The theme is cast to int for the message because a signed char would be printed as a
        // character.
        EXPECT_EQ(c.sourceType, parsed(mail)->getSourceType()) << "sender " << c.senderId << " theme " << int(c.themeId);
    }
}

TEST_F(MailTest, EmptyThemeAndContentComeFromTheThemeRowAndANamelessSenderIsTheSystem)
{
    ScopedTableRow row(MailConfig, 2, R"({"id": 2, "playerUse": true, "theme": "A chat", "content": "How goes it?"})");
    Mail mail{1};
    mail.themeId = 2;
    // Both texts have to be empty for the row to fill them; a text the mail brings itself is not
    // the case tested here.
    mail.theme.clear();
    mail.content.clear();
    MailElementVo* pMail = parsed(mail);
    EXPECT_EQ("A chat", pMail->getTheme());
    EXPECT_EQ("How goes it?", pMail->getContent());
    EXPECT_EQ("System", pMail->getSenderName());

    // A theme the table lacks leaves the mail as sent, with a log line naming it.
    mail.themeId = 99;
    pMail = parsed(mail);
    EXPECT_EQ("", pMail->getTheme());
    EXPECT_TRUE(m_harness.captureLog().contains("MailConfig has no theme 99"));
}

// Three whole days are still red and four are light. The last case runs over New Year, where
// comparing days of the month would give 5 - 30 = -25 and a wrong red, while the real distance is
// 6 days.
TEST_F(MailTest, ValidityIsRedForThreeWholeDaysOrFewerAlsoAcrossNewYear)
{
    const long long kDec30 = 1830168000000LL;  // 2027-12-30 12:00 UTC
    struct Case
    {
        long long sent;
        long long expires;
        bool light;
    } cases[] = {
        {kFirstOfMarch, kFirstOfMarch + 2 * kDay, false},
        {kFirstOfMarch, kFirstOfMarch + 3 * kDay, false},
        {kFirstOfMarch, kFirstOfMarch + 4 * kDay, true},
        {kDec30, kDec30 + 6 * kDay, true},  // 30 December to 5 January
    };
    for (const Case& c : cases) {
        Mail mail{1};
        mail.sent = c.sent;
        mail.expires = c.expires;
        EXPECT_TRUE(sameColor(c.light ? gLightColor : gRedColor, parsed(mail)->getColorOfMailAvailableDate()))
            << (c.expires - c.sent) / kDay << " days from " << c.sent;
    }
    Mail mail{1};
    // Four days after 1 March is 5 March; the dates are written as month and day, without leading
    // zeros or a year.
    mail.expires = kFirstOfMarch + 4 * kDay;
    EXPECT_EQ("Sent 3/1, valid until 3/5", parsed(mail)->getMailAvailableDate());
}

TEST_F(MailTest, RewardsSplitIntoMoneyAndGoodsInTheirOrder)
{
    Mail mail{1};
    // Types 3 and 2 are money, types 0 and 14 are goods. They are mixed on purpose, so that the
    // order within each list can be checked: 3 before 2, and 0 before 14.
    mail.rewards = {{3, 50, 0}, {0, 1, 30001}, {14, 1, 10101}, {2, 500, 0}};
    std::vector<MailRewardStruct> money;
    std::vector<MailRewardStruct> goods;
    parsed(mail)->getRewardVos(money, goods);
    ASSERT_EQ(2u, money.size());
    ASSERT_EQ(2u, goods.size());
    EXPECT_EQ(3, money[0].rewardType);
    EXPECT_EQ(2, money[1].rewardType);
    EXPECT_EQ(30001, goods[0].goodsId);
    EXPECT_EQ(14, goods[1].rewardType);
}

// A numeric 1 in the table does not count as true, so a row has to hold the JSON literal for the
// theme to be open to players.
TEST_F(MailTest, PlayerUseIsTrueOnlyForTheLiteralTrue)
{
    ScopedTableRow numeric(MailConfig, 8, R"({"id": 8, "playerUse": 1, "theme": "x", "content": ""})");
    ScopedTableRow flag(MailConfig, 9, R"({"id": 9, "playerUse": true, "theme": "y", "content": ""})");
    EXPECT_FALSE(numeric.record<MailBaseVo>()->getPlayerUse());
    EXPECT_TRUE(flag.record<MailBaseVo>()->getPlayerUse());
}

// The count is in characters and not in bytes: three characters of three bytes cut at two leave
// six bytes and the dots. The dots appear when something was left out, so twenty letters with a
// limit of twenty stay as they are, and a limit of 0 leaves the dots alone.
TEST(MailTextTest, CutsAfterTheCountOfCharacters)
{
    const std::string three = "\xe4\xbd\xa0";  // one three-byte character
    struct Case
    {
        std::string source;
        int count;
        std::string expected;
    } cases[] = {
        {std::string(25, 'a'), 20, std::string(20, 'a') + "..."},
        {std::string(20, 'a'), 20, std::string(20, 'a')},
        {three + three + three, 2, three + three + "..."},
        {"", 20, ""},
        {"abc", 0, "..."},
        {"ab\xe4\xbd", 20, "ab..."},  // a character the end cuts short is not read past
    };
    for (const Case& c : cases) {
        std::vector<char> exact(c.source.begin(), c.source.end());  // sized exactly, so ASan sees a read past
        std::string out;
        MailManager::myGetSubString(std::string(exact.begin(), exact.end()), out, c.count);
        EXPECT_EQ(c.expected, out) << testsupport::toHex(Bytes(c.source.begin(), c.source.end())) << " n " << c.count;
    }
}

// The announced number is the server's running total and not an addition: 2, 2, 5 ends at 5, not
// at 9. Each announcement posts an event for both boxes, even the second one, which changes
// nothing.
TEST_F(MailTest, AnnouncedCountsGrowOnlyWhenTheServerCountGrows)
{
    RecordingMailEvents events;
    for (int nCount : {2, 2, 5}) setNewMailCounts(nCount, 0);
    EXPECT_EQ(5, mail()->getPushNewMailCountByType(MailManager::kSystemMail));
    EXPECT_EQ((std::vector<std::string>{"count:0", "count:1", "count:0", "count:1", "count:0", "count:1"}),
              events.m_events);
    EXPECT_TRUE(mailHint());
    EXPECT_TRUE(mail()->getNewSystemMail());
    EXPECT_FALSE(mail()->getNewPrivateMail());
    // Zero for both boxes takes the hint away again.
    setNewMailCounts(0, 0);
    EXPECT_FALSE(mailHint());
}

TEST_F(MailTest, ABoxIsListedWholeOnceThenOnlyItsNewerMailsThenNothing)
{
    RecordingMailEvents events;
    // Mail 9 comes twice. It is held once, while the mail size stays at the 3 entries the reply
    // listed.
    listBox(MailManager::kSystemMail, {Mail(5), Mail(9), Mail(9)});
    EXPECT_EQ((std::vector<long long>{5, 9}), ids(MailManager::kSystemMail));
    EXPECT_EQ(3, mail()->getMailSize());

    // The same day, nothing announced: nothing sent, the views redraw from what is held.
    events.m_events.clear();
    // Selecting the box is what decides between a full list, a query for newer mails and no
    // request at all, by the day of the last list and the announced count.
    mail()->setMailTypeSelect(MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<std::string>{"list:0", "count:0"}), events.m_events);

    // Announced mails: only those newer than the largest id held.
    setNewMailCounts(2, 0);
    // The reply repeats mail 9, which is already held, so mail 12 alone is added.
    answerNextOf(kMailModule, 2, mailsBody({Mail(9), Mail(12)}));
    mail()->setMailTypeSelect(MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<long long>{5, 9, 12}), ids(MailManager::kSystemMail));
    // The announced mails have now been fetched, so the count starts again at zero; otherwise the
    // next selection would ask once more.
    EXPECT_EQ(0, mail()->getPushNewMailCountByType(MailManager::kSystemMail));
    // The full list names just the box. The query sends the largest id held, 9, and then the box.
    EXPECT_EQ((std::vector<std::string>{"1:00", "2:09 00"}), mailRequests());
}

TEST_F(MailTest, AnEmptyQueryReplyChangesNothingAndTellsNobody)
{
    listBox(MailManager::kPrivateMail, {Mail(3)});
    setNewMailCounts(0, 1);
    // Created after the count is set, since that posts events of its own and the list is expected
    // to stay empty.
    RecordingMailEvents events;
    answerNextOf(kMailModule, 2, mailsBody({}));
    mail()->setMailTypeSelect(MailManager::kPrivateMail);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(events.m_events.empty()) << ::testing::PrintToString(events.m_events);
    // The announced mail has not come, so the count stays and a later selection can ask for it
    // again.
    EXPECT_EQ(1, mail()->getPushNewMailCountByType(MailManager::kPrivateMail));
}

// A list is stale once the server's calendar day has changed. 3 January and 3 February share a day
// of the month and still differ. 23:30 and 00:10 are forty minutes apart and fall on one UTC day,
// yet on two server days, so the comparison has to be made in the server's time zone.
TEST_F(MailTest, ABoxIsOutOfDateOnTheNextServerDayWhateverTheDayOfTheMonth)
{
    Clock* pClock = Singleton<Clock>::instance();
    pClock->setServerTimeZoneDiff(8);
    struct Case
    {
        long fetched;
        long selected;
        bool stale;
    } cases[] = {
        {1798934400, 1801612800, true},    // 3 January and 3 February, 00:00 server time
        {1799019000, 1799021400, true},    // 23:30 and 00:10 the next day, server time (UTC+8)
        {1798934400, 1799019000, false},   // 00:00 and 23:30 of one server day
    };
    for (const Case& c : cases) {
        // The table holds server local time; taking off eight hours gives the UTC seconds the
        // clock expects.
        serverTimeIs(c.fetched - 8 * 3600);
        // Lists the box anew in each round, so the fetch day comes from this case and not from the
        // one before.
        listBox(MailManager::kSystemMail, {Mail(1)});
        serverTimeIs(c.selected - 8 * 3600);
        EXPECT_EQ(c.stale, mail()->checkMailListOutofDate(MailManager::kSystemMail))
            << c.fetched << " then " << c.selected;
    }
}

TEST_F(MailTest, ReceivingOneMailRemovesItClosesItsBoardAndReportsItsCrystals)
{
    Mail gift{7};
    gift.rewards = {{3, 50, 0}, {3, 20, 0}};
    listBox(MailManager::kSystemMail, {gift, Mail(8)});
    RecordingMailEvents events;
    // The crystals are noted before the request because the reply carries just a result. The
    // success handler reports the stored number, 50 + 20 = 70, and sets it back to 0.
    mail()->setCrystalNum(mail()->getMailElementVoByIdAndType(7, 0)->getCrystalCount());
    EXPECT_EQ(70, mail()->getCrystalNum());
    // A single zero byte is the server's success; the nonzero byte further down is a refusal.
    answerNextOf(kMailModule, 6, Bytes{0});
    mail()->reqReceiveMailRewards(7, MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<long long>{8}), ids(MailManager::kSystemMail));
    // The read board is closed before the list is drawn again, by which time the mail is no longer
    // in the box.
    EXPECT_EQ((std::vector<std::string>{"closeRead", "list:0"}), events.m_events);
    EXPECT_EQ((std::vector<std::string>{"freeCrystal:70: "}), m_analytics.m_events);
    EXPECT_EQ(0, mail()->getCrystalNum());
    EXPECT_EQ("Rewards received.", testsupport::takeShownTip());
    EXPECT_EQ("6:07 00", mailRequests().back());

    // A refusal keeps the mail and shows the server's word.
    answerNextOf(kMailModule, 6, Bytes{0x23});
    mail()->reqReceiveMailRewards(8, MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<long long>{8}), ids(MailManager::kSystemMail));
}

// Mail 1 is unread and has rewards, so it is taken and removed. Mail 2 has rewards but was read
// before, and mail 3 has none, so both stay in the box.
TEST_F(MailTest, ReceiveAllKeepsMailsWithoutRewardsAndThoseAlreadyRead)
{
    Mail unreadGift{1};
    unreadGift.rewards = {{3, 5, 0}};
    Mail readGift{2};
    readGift.rewards = {{0, 1, 30001}};
    readGift.state = 1;
    listBox(MailManager::kSystemMail, {unreadGift, readGift, Mail(3)});
    // Adds up the crystals before the request, as the report after the reply uses the stored sum;
    // here mail 1 brings 5 and the read gift holds goods.
    mail()->checkSystemMailCrystalNum();
    EXPECT_EQ(5, mail()->getCrystalNum());
    answerNextOf(kMailModule, 7, Bytes{0});
    mail()->reqReceiveAllRewardsByTypeId(MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<long long>{2, 3}), ids(MailManager::kSystemMail));
    // The new mail flag goes down with the receipt, although two mails remain in the box.
    EXPECT_FALSE(mail()->getNewSystemMail());
    EXPECT_EQ((std::vector<std::string>{"freeCrystal:5:"}), m_analytics.m_events);
}

// A mail is cleared when it is read and has no rewards, which leaves 1 (unread) and 2 (rewards)
// and drops 3 and 4. The manager remembers the dropped ids for each box, because the server still
// lists them.
TEST_F(MailTest, ClearingDropsTheReadMailsWithoutRewardsAndLaterListsLeaveThemOut)
{
    Mail readGift{2};
    readGift.rewards = {{3, 5, 0}};
    readGift.state = 1;
    Mail read{3};
    read.state = 1;
    Mail readToo{4};
    readToo.state = 1;
    listBox(MailManager::kSystemMail, {Mail(1), readGift, read, readToo});
    // The same mail 3 is put in the other box to show that clearing goes by box as well as by id.
    listBox(MailManager::kPrivateMail, {read});
    // Forgets the two list requests, so that an empty request list below proves that clearing sent
    // nothing.
    forgetRequests();
    RecordingMailEvents events;
    EXPECT_EQ(2, mail()->reqDelAllMails(MailManager::kSystemMail));
    // The unread mail and the one with rewards stay; the server is not asked, it deletes no mail.
    EXPECT_EQ((std::vector<long long>{1, 2}), ids(MailManager::kSystemMail));
    EXPECT_EQ((std::vector<std::string>{"list:0"}), events.m_events);
    EXPECT_TRUE(mailRequests().empty());
    // The other box keeps its own.
    EXPECT_EQ((std::vector<long long>{3}), ids(MailManager::kPrivateMail));

    // The box listed whole again leaves the cleared mails out and takes a new one.
    answerNextOf(kMailModule, 1, mailsBody({Mail(1), readGift, read, readToo, Mail(5)}));
    mail()->reqMailListByTypeId(MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    // 3 and 4 are in the reply but were cleared, while 5 was never held and is taken.
    EXPECT_EQ((std::vector<long long>{1, 2, 5}), ids(MailManager::kSystemMail));

    // Nothing left to clear: the box stays as it is and no list is drawn again.
    events.m_events.clear();
    EXPECT_EQ(0, mail()->reqDelAllMails(MailManager::kSystemMail));
    EXPECT_EQ((std::vector<long long>{1, 2, 5}), ids(MailManager::kSystemMail));
    EXPECT_TRUE(events.m_events.empty()) << ::testing::PrintToString(events.m_events);
    // 7 names no box; the call must return 0 and not reach outside the boxes.
    EXPECT_EQ(0, mail()->reqDelAllMails(7));
}

TEST_F(MailTest, MarkingReadUpdatesTheMailAndThePrivateFlag)
{
    listBox(MailManager::kPrivateMail, {Mail(4, 20011, "Bram", 2)});
    EXPECT_TRUE(mail()->getNewPrivateMail());
    RecordingMailEvents events;
    answerNextOf(kMailModule, 5, Bytes{0});
    mail()->reqReadMail(4, MailManager::kPrivateMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, mail()->getMailElementVoByIdAndType(4, 1)->getMailState());
    // The private flag follows the mails' states: the one mail of the box is now read, so nothing
    // new is left.
    EXPECT_FALSE(mail()->getNewPrivateMail());
    // The event names the box and then the mail, so one row can be redrawn instead of the whole
    // list.
    EXPECT_EQ((std::vector<std::string>{"item:1:4"}), events.m_events);
    EXPECT_EQ("5:04 01", mailRequests().back());
}

// Each reply is filed under the box and mail its own request named, also when the next request went out
// before it came: both boxes asked at once, then a mail of each box read and drawn at once.
TEST_F(MailTest, EachReplyIsFiledUnderTheBoxAndMailItsRequestNamed)
{
    // Both replies are queued before either request goes out and are matched in order, the first
    // to the system box and the second to the private one.
    answerNextOf(kMailModule, 1, mailsBody({Mail(5), Mail(6)}));
    answerNextOf(kMailModule, 1, mailsBody({Mail(40, 20011, "Bram", 2)}));
    mail()->reqMailListByTypeId(MailManager::kSystemMail);
    mail()->reqMailListByTypeId(MailManager::kPrivateMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<std::string>{"1:00", "1:01"}), mailRequests());
    EXPECT_EQ((std::vector<long long>{5, 6}), ids(MailManager::kSystemMail));
    EXPECT_EQ((std::vector<long long>{40}), ids(MailManager::kPrivateMail));

    forgetRequests();
    RecordingMailEvents events;
    answerNextOf(kMailModule, 5, Bytes{0});
    answerNextOf(kMailModule, 6, Bytes{0});
    // Two different requests are under way at once, for mail 40 of the private box and mail 5 of
    // the system box. A manager that remembered just its latest request would file the first reply
    // under the wrong mail.
    mail()->reqReadMail(40, MailManager::kPrivateMail);
    mail()->reqReceiveMailRewards(5, MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    // Hexadecimal 28 is mail 40.
    EXPECT_EQ((std::vector<std::string>{"5:28 01", "6:05 00"}), mailRequests());
    EXPECT_EQ(1, mail()->getMailElementVoByIdAndType(40, MailManager::kPrivateMail)->getMailState());
    // Mail 6 is in the box of the second request and must not be marked by the first reply.
    EXPECT_EQ(0, mail()->getMailElementVoByIdAndType(6, MailManager::kSystemMail)->getMailState());
    EXPECT_EQ((std::vector<long long>{6}), ids(MailManager::kSystemMail));
    EXPECT_EQ((std::vector<std::string>{"item:1:40", "closeRead", "list:0"}), events.m_events);
}

TEST_F(MailTest, TheWritersFriendsAreVisitingFriendsFirstThenTheOthersNeverTheOwnId)
{
    // The friends are loaded first, since the reply brings ids alone and the names and the check
    // for friendship come from this list.
    loadFriends({mailFriend(20011, "Bram"), mailFriend(20012, "Cora"), mailFriend(20013, "Dain")});
    RecordingMailEvents events;
    // 30001 visited but is no friend; 20013 is a friend who visited; the own id is never offered.
    ReplyBody visitors;
    visitors.count(3).int64(30001).int64(20013).int64(kOwnId);
    answerNextOf(kMailModule, 3, visitors.bytes());
    mail()->reqGetFriendList();
    ASSERT_TRUE(settle());
    std::vector<long long> friendIds;
    mail()->getMailFriendIdList(friendIds);
    // 20013 leads as the visiting friend, then 20011 and 20012 follow in the order of the friend
    // list; 20013 is not listed a second time.
    EXPECT_EQ((std::vector<long long>{20013, 20011, 20012}), friendIds);
    ASSERT_NE(nullptr, mail()->getMailFriendVoById(20012));
    EXPECT_EQ("Cora", mail()->getMailFriendVoById(20012)->getPlayerName());
    EXPECT_EQ((std::vector<std::string>{"friends"}), events.m_events);
}

// A reply of the old connection that comes after the log-out reaches nothing: the stopped manager files
// no mail, shows no tip and tells no board.
TEST_F(MailTest, AReplyAfterTheLogOutReachesNoStoppedManager)
{
    RecordingMailEvents events;
    answerNextOf(kMailModule, 4, Bytes{0});
    answerNextOf(kMailModule, 1, mailsBody({Mail(1), Mail(2)}));
    mail()->reqSendMail(20011, 3, "Hi");
    mail()->reqMailListByTypeId(MailManager::kSystemMail);
    // Stops the manager after both requests have gone out and before settle brings the replies,
    // which is the moment the test is about.
    mail()->stopRun();
    ASSERT_TRUE(settle());
    EXPECT_EQ(2u, mailRequests().size()) << "both requests went out and were answered";
    EXPECT_TRUE(events.m_events.empty());
    // The reply to the sent mail was a success and would have shown a tip on a running manager.
    EXPECT_EQ("", testsupport::takeShownTip());
    EXPECT_TRUE(ids(MailManager::kSystemMail).empty());
    EXPECT_FALSE(mail()->isRunning());
}

TEST_F(MailTest, SendingTellsTheWriterAndTheHomeScreensCountChangesNoBox)
{
    RecordingMailEvents events;
    answerNextOf(kMailModule, 4, Bytes{0});
    mail()->reqSendMail(20011, 3, "Hi");
    ASSERT_TRUE(settle());
    // The receiver's id is written in groups of seven bits, lowest first: 43 + 28 x 128 + 1 x
    // 16384 = 20011, with the high bit set on each byte but the last. Then come the 3, the text's
    // length 2 and its bytes.
    EXPECT_EQ("4:AB 9C 01 03 02 48 69", mailRequests().back());
    EXPECT_EQ("Mail sent.", testsupport::takeShownTip());

    answerNextOf(kMailModule, 1, mailsBody({Mail(1), Mail(2)}));
    // Uses the same command as the full list, but the reply is just counted: the two mails are
    // told as a number and none is filed, so opening the box later still lists it whole.
    mail()->reqMailSize(MailManager::kSystemMail);
    ASSERT_TRUE(settle());
    EXPECT_EQ((std::vector<std::string>{"sent", "new:2"}), events.m_events);
    EXPECT_TRUE(ids(MailManager::kSystemMail).empty());
}

}  // namespace
