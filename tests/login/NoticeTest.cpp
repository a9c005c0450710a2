// Notices by kind, the light-notice queue and the player-event notices, on a manual clock.

#include "LoginFixture.h"

#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "support/ScriptedReplies.h"
#include "support/ScopedTableRow.h"

using testsupport::fromHex;
using testsupport::RecordingRequestSink;

namespace {

// Drives NoticeManager with server replies, pushes and direct calls, and reads the outcome from
// its announcements, its lists by kind, its light queue and the finished message texts. The
// fixture starts at server second 1000 with attribute 1005 set and the player named Aria, because
// time windows, playing and the special treatment of the player's own events depend on these.
// Notices carry their start and end in milliseconds while the clock is set in seconds, so second
// 1000 lies at 1,000,000 in a notice. The last part puts a template row into the table and checks
// how event parameters are filled in.
const char* const kGrey = "[c:0xd9d9d9 s:24 ]";
// The digit before "#" in a parameter picks the opening tag: the cases below expect grey for 0 and
// 1, green for 2, and gold for 5 and 9. kEnd closes the coloured run.
const char* const kGreen = "[c:0x6cbf43 s:24 ]";
const char* const kGold = "[c:0xf2b230 s:24 ]";
const char* const kEnd = "[#:b]";

// Turns each announcement into a short string, such as "update:8" or "scroll:5:5" for notice 5
// shown for 5 seconds, so one vector comparison checks kind, id, order and number of calls.
class RecordingNoticeListener : public IUpdateNotice
{
public:
    void pushUpdateNotice(NoticeElement* pElement) override { m_events.push_back("update:" + id(pElement)); }
    void pushScrollNotice(NoticeElement* pElement, float fSeconds) override
    {
        m_events.push_back("scroll:" + id(pElement) + ":" + std::to_string(static_cast<int>(fSeconds)));
    }
    void updateActivityNotice() override { m_events.push_back("activity"); }
    void updateChatNotice() override { m_events.push_back("chat"); }

    std::vector<std::string> m_events;

private:
    static std::string id(NoticeElement* pElement) { return std::to_string(pElement->getNoticeId()); }
};

// With the default times a notice runs from 0 to 2,000,000 ms, which is second 2000, so it is in
// force at the fixture's second 1000.
NoticeProtocol::NoticeVO notice(long long llId, int nType, int nInterval = 0, int nPriority = 1,
                                long long llStartMs = 0, long long llEndMs = 2000000)
{
    NoticeProtocol::NoticeVO vo;
    vo.present = 1;
    vo.noticeId = llId;
    vo.noticeType = nType;
    vo.intervalTime = nInterval;
    vo.priority = nPriority;
    vo.startTime = llStartMs;
    vo.endTime = llEndMs;
    vo.message = "notice " + std::to_string(llId);
    return vo;
}

// An event brings no id of its own. Its type picks the template row, and the manager makes the id
// from the type and its event counter.
NoticeProtocol::PlayerEventNoticeVO event(int nType, std::vector<std::string> params)
{
    NoticeProtocol::PlayerEventNoticeVO vo;
    vo.present = 1;
    vo.notableId = nType;
    vo.params = std::move(params);
    return vo;
}

class NoticeTest : public LoginFixture
{
protected:
    NoticeTest() : m_pNotices(Singleton<NoticeManager>::instance())
    {
        serverTime(1000);
        setOwnAttributes({{1005, 10002}});
        testsupport::setOwnText(RoleKey::kRoleName, "Aria");
        // The listener joins last, so nothing the setup causes can end up in m_events.
        m_pNotices->m_noticeEvents.addNotifyInterface(&m_listener);
    }
    // m_listener is destroyed right after this body, so it must leave the manager here or the
    // manager would keep a dangling pointer.
    ~NoticeTest() override { m_pNotices->m_noticeEvents.removeNotifyInterface(&m_listener); }

    void serverTime(long lSeconds) { Singleton<Clock>::instance()->adjustServerTime(lSeconds); }
    std::vector<long long> queueIds() const
    {
        std::vector<long long> ids;
        for (NoticeElement* pElement : m_pNotices->getLightQueue()) ids.push_back(pElement->getNoticeId());
        return ids;
    }
    std::string messageOf(long long llId)
    {
        NoticeElement* pElement = m_pNotices->getNoticeEleById(llId);
        return pElement ? pElement->getMessage() : "<none>";
    }

    NoticeManager* m_pNotices;
    RecordingNoticeListener m_listener;
};

TEST_F(NoticeTest, ServerListIsFiledByKindAndAnnounced)
{
    m_pNotices->reqGetNotices();
    ASSERT_EQ(sentRequests(), std::vector<std::string>({"20.1"}));
    // command 1; two notices: present, end 2,000,000 ms, id, interval, message, priority, start, title,
    // type; a light one (id 5, "Hi") and a chat-box one (id 6, "Yo")
    m_sink.deliverReply(0, fromHex("01 02"
                                   "  01 80 89 7a 05 1e 02 48 69 01 00 00 02"
                                   "  01 80 89 7a 06 00 02 59 6f 01 00 00 01"));
    // One reply causes both: the light notice starts to scroll, the chat-box notice only tells its
    // screens to refresh.
    EXPECT_EQ(m_listener.m_events, std::vector<std::string>({"scroll:5:5", "chat"}));
    std::vector<NoticeElement*> elements;
    m_pNotices->getNoticeListByType(elements, kNoticeLight);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->getMessage(), "Hi");
    EXPECT_EQ(elements[0]->getIntervalTime(), 30);
    EXPECT_EQ(elements[0]->getEndTime(), 2000000);
    EXPECT_EQ(elements[0]->getReadable(), 1);
    // The vector still holds the light notice from the query above. A size of 1 afterwards shows
    // that the query replaces the contents and does not append.
    m_pNotices->getNoticeListByType(elements, kNoticeChatBox);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0]->getMessage(), "Yo");
}

TEST_F(NoticeTest, ScriptedServersListHoldsALightAndAnUpdateNoticeInForce)
{
    m_pNotices->reqGetNotices();
    // The command number goes in front of the scripted body. The 1,000,000 ms passed match the
    // fixture's clock of 1000 seconds.
    m_sink.deliverReply(0, testsupport::concat({fromHex("01"), testsupport::noticesReply(1000000)}));
    EXPECT_EQ(m_listener.m_events, std::vector<std::string>({"update:2", "scroll:1:5"}));
}

TEST_F(NoticeTest, PushesAddReplaceAndDeleteThroughTheModule)
{
    // The module hears pushes only between startRun and stopRun, and the end of this test checks
    // the second half of that.
    m_pNotices->startRun();
    // command 101: light notice 5 ("Hi"), then 103 replacing its text ("Ho"), then 102 deleting it
    RecordingRequestSink::deliverPush(Module_Notice, fromHex("65 01 80 89 7a 05 1e 02 48 69 01 00 00 02"));
    RecordingRequestSink::deliverPush(Module_Notice, fromHex("67 01 80 89 7a 05 1e 02 48 6f 01 00 00 02"));
    EXPECT_EQ(messageOf(5), "Ho");
    // Id 7 is not held, so this delete must leave notice 5 alone.
    RecordingRequestSink::deliverPush(Module_Notice, fromHex("66 07"));
    EXPECT_EQ(messageOf(5), "Ho");
    RecordingRequestSink::deliverPush(Module_Notice, fromHex("66 05"));
    EXPECT_EQ(messageOf(5), "<none>");
    EXPECT_TRUE(queueIds().empty());
    m_pNotices->stopRun();
    // The same bytes as the first add. Notice 5 is already deleted, so if this push still arrived
    // its text would be back.
    RecordingRequestSink::deliverPush(Module_Notice, fromHex("65 01 80 89 7a 05 1e 02 48 69 01 00 00 02"));
    EXPECT_EQ(messageOf(5), "<none>");
}

// The screens of a kind hear of every delete that leaves notices of it, and of the one that takes its last:
// a list that is not told keeps showing a notice the server withdrew.
TEST_F(NoticeTest, DeletingTheLastNoticeOfAKindTellsItsScreens)
{
    const struct
    {
        int m_nType;
        const char* m_pszEvent;
    } kinds[] = {{kNoticeChatBox, "chat"}, {kNoticeActivity, "activity"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.m_pszEvent);
        m_pNotices->respSendPushAddToPlayers(notice(31, kind.m_nType));
        // Two notices of the kind, so the first delete leaves one behind and the second empties
        // the kind.
        m_pNotices->respSendPushAddToPlayers(notice(32, kind.m_nType));
        m_listener.m_events.clear();
        m_pNotices->respSendPushDeleteToPlayers(31);
        EXPECT_EQ(m_listener.m_events, std::vector<std::string>({kind.m_pszEvent}));
        m_listener.m_events.clear();
        m_pNotices->respSendPushDeleteToPlayers(32);
        EXPECT_EQ(m_listener.m_events, std::vector<std::string>({kind.m_pszEvent}));
        std::vector<NoticeElement*> elements;
        m_pNotices->getNoticeListByType(elements, kind.m_nType);
        EXPECT_TRUE(elements.empty());
        // A delete of a notice no longer held announces nothing of an empty kind.
        m_listener.m_events.clear();
        m_pNotices->respSendPushDeleteToPlayers(32);
        EXPECT_TRUE(m_listener.m_events.empty());
    }
}

TEST_F(NoticeTest, IdsDifferingAboveBit31AreTwoNotices)
{
    m_pNotices->respSendPushAddToPlayers(notice(5, 1));
    // 5 + 2^32 is 4294967301, whose lower 32 bits are again 5. Were the id cut to an int anywhere
    // on the way, this add would replace the first notice.
    m_pNotices->respSendPushAddToPlayers(notice(5 + (1LL << 32), 1));
    std::vector<NoticeElement*> elements;
    m_pNotices->getNoticeListByType(elements, kNoticeChatBox);
    EXPECT_EQ(elements.size(), 2u);
    EXPECT_EQ(messageOf(5 + (1LL << 32)), "notice 4294967301");
    m_pNotices->respSendPushDeleteToPlayers(5);
    EXPECT_EQ(messageOf(5), "<none>");
    EXPECT_EQ(messageOf(5 + (1LL << 32)), "notice 4294967301");
}

TEST_F(NoticeTest, LightKindsAreTypeTwoAndEveryUnknownType)
{
    m_pNotices->respSendPushAddToPlayers(notice(1, 2));
    m_pNotices->respSendPushAddToPlayers(notice(2, 7));
    m_pNotices->respSendPushAddToPlayers(notice(3, 3));
    std::vector<NoticeElement*> light;
    std::vector<NoticeElement*> other;
    m_pNotices->getNoticeListByType(light, 2);
    // Asking with the unknown type 7 leads to the same list as asking with 2, in the same order.
    // The type 3 notice is in neither.
    m_pNotices->getNoticeListByType(other, 7);
    EXPECT_EQ(light.size(), 2u);
    EXPECT_EQ(light, other);
}

TEST_F(NoticeTest, QueueOrdersByPriorityThenStartAndPlaysOnlyWhileLoggedIn)
{
    // With attribute 1005 at 0 the queue is still filled and sorted, but nothing is announced.
    setOwnAttributes({{1005, 0}});
    m_pNotices->respSendPushAddToPlayers(notice(1, 2, 0, 2, 5000));
    m_pNotices->respSendPushAddToPlayers(notice(2, 2, 0, 1, 9000));
    m_pNotices->respSendPushAddToPlayers(notice(3, 2, 0, 1, 3000));
    // Lower priority numbers come first, and the earlier start breaks a tie: 3 (priority 1, start
    // 3000), 2 (priority 1, start 9000), then 1, whose start of 5000 does not help it against
    // priority 2.
    EXPECT_EQ(queueIds(), std::vector<long long>({3, 2, 1}));
    EXPECT_TRUE(m_listener.m_events.empty());

    setOwnAttributes({{1005, 10002}});
    m_pNotices->updateNoticeLightList();
    EXPECT_EQ(m_listener.m_events, std::vector<std::string>({"scroll:3:5"}));
}

TEST_F(NoticeTest, IntervalNoticeReturnsAfterItsIntervalAndGoesAtItsEnd)
{
    // An interval of 30 seconds and an end at 1,100,000 ms, which is second 1100.
    m_pNotices->respSendPushAddToPlayers(notice(5, 2, 30, 1, 0, 1100000));
    NoticeElement* pElement = m_pNotices->getNoticeEleById(5);
    // Finishing stamps the play time and takes the notice out of the queue, but the manager keeps
    // holding it for its next turn.
    m_pNotices->playNoticeLightFinish(pElement);
    EXPECT_EQ(pElement->getLastPlayTime(), 1000);
    EXPECT_TRUE(queueIds().empty());

    // Last played at 1000 with an interval of 30, it is due at 1030: second 1029 is still too
    // early, and second 1030 itself already counts.
    serverTime(1029);
    m_pNotices->updateNoticeLightList();
    EXPECT_TRUE(queueIds().empty());
    serverTime(1030);
    m_pNotices->updateNoticeLightList();
    EXPECT_EQ(queueIds(), std::vector<long long>({5}));

    serverTime(1100);
    // The end is reached, so finishing now drops the notice altogether. pElement must not be used
    // after this call; look the id up instead.
    m_pNotices->playNoticeLightFinish(pElement);
    EXPECT_EQ(m_pNotices->getNoticeEleById(5), nullptr);
}

TEST_F(NoticeTest, LightQueueIsRebuiltEveryTenSecondsOnceStarted)
{
    m_pNotices->startRun();
    m_pNotices->respSendPushAddToPlayers(notice(5, 2, 30));
    m_listener.m_events.clear();
    // Just over one period of ten seconds, so exactly one rebuild falls into it. It announces the
    // head of the queue again.
    m_harness.advance(10.05);
    EXPECT_EQ(m_listener.m_events, std::vector<std::string>({"scroll:5:5"}));
    m_pNotices->stopRun();
    // Two more periods would bring two more events if the timer were still running.
    m_harness.advance(20.0);
    EXPECT_EQ(m_listener.m_events.size(), 1u);
}

TEST_F(NoticeTest, UpdateNoticesShowOnlyInsideTheirTime)
{
    // The window opens at 2,000,000 ms, second 2000, so the notice is held but not yet shown at
    // second 1000.
    m_pNotices->respSendPushAddToPlayers(notice(8, 4, 0, 1, 2000000, 3000000));
    EXPECT_TRUE(m_listener.m_events.empty());
    // True means that there was nothing to show. At second 2000, the very start of the window, the
    // call announces the notice and returns false.
    EXPECT_TRUE(m_pNotices->checkUpdateNotice());
    serverTime(2000);
    EXPECT_FALSE(m_pNotices->checkUpdateNotice());
    EXPECT_EQ(m_listener.m_events, std::vector<std::string>({"update:8"}));
    m_pNotices->removeUpdateNotice(m_pNotices->getNoticeEleById(8));
    EXPECT_TRUE(m_pNotices->checkUpdateNotice());
}

TEST_F(NoticeTest, EventIdsComeFromTypeAndCounterAndWrapAtTenThousand)
{
    // Events naming the player are never dropped, so the counter can reach 100.
    for (int i = 0; i < 3; ++i) m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(7, {"Aria", "1#Cave"}));
    NoticeElement* pFirst = m_pNotices->getNoticeEleById(7);
    ASSERT_NE(pFirst, nullptr);
    // The id is the type plus 100 times the counter: counters 0, 1 and 2 give 7, 107 and 207 for
    // type 7.
    EXPECT_NE(m_pNotices->getNoticeEleById(107), nullptr);
    EXPECT_NE(m_pNotices->getNoticeEleById(207), nullptr);
    EXPECT_EQ(pFirst->getMessage(), std::string("Aria cleared ") + kGrey + "Cave" + kEnd + " first!");

    // 98 more events make 101 in all. The last is made with counter 100, and 7 + 100 * 100 = 10007
    // wraps to 7. The element behind pFirst is replaced by it, so pFirst is not to be used from
    // here on.
    for (int i = 3; i < 101; ++i) m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(7, {"Aria", "2#Hill"}));
    EXPECT_EQ(m_pNotices->getEventCounter(), 101);
    // Counter 100 made id 7 again and replaced the first element.
    EXPECT_EQ(m_pNotices->getNoticeEleById(7)->getMessage(), std::string("Aria cleared ") + kGreen + "Hill" + kEnd + " first!");
    std::vector<NoticeElement*> light;
    m_pNotices->getNoticeListByType(light, kNoticeLight);
    // 101 events but 100 notices, because the last one took the id of the first.
    EXPECT_EQ(light.size(), 100u);
    // The blank after the 7 matters: without it an id such as 707 would match too.
    EXPECT_TRUE(m_harness.captureLog().contains("QUEUE LENGTH = 100, noticeId = 7 ")) << m_harness.captureLog().joined();
}

TEST_F(NoticeTest, FullQueueDropsOtherPlayersEventsButNeverTheOwn)
{
    // Bob is not the player's name, so these events count as another player's. Ten of them fill
    // the queue.
    for (int i = 0; i < 10; ++i) m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(7, {"Bob", "1#Cave"}));
    ASSERT_EQ(m_pNotices->getLightQueue().size(), 10u);
    m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(7, {"Bob", "1#Cave"}));
    // The dropped event does not use up a counter value, so the ids of later events leave no gap
    // for it.
    EXPECT_EQ(m_pNotices->getEventCounter(), 10);
    EXPECT_EQ(m_pNotices->getLightQueue().size(), 10u);
    m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(7, {"Aria", "1#Cave"}));
    EXPECT_EQ(m_pNotices->getEventCounter(), 11);
    EXPECT_EQ(m_pNotices->getLightQueue().size(), 11u);
}

TEST_F(NoticeTest, EventWithoutATemplateIsLoggedAndDropped)
{
    // No template row has the id 404. The event is dropped before it gets a number, so the counter
    // stays at 0.
    m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(404, {"Bob"}));
    EXPECT_EQ(m_pNotices->getEventCounter(), 0);
    EXPECT_TRUE(m_pNotices->getLightQueue().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("PlayerNoticeConfig id = 404")) << m_harness.captureLog().joined();
}

// One case: the template text as it goes into the table row, the event's parameters, and the
// message expected from them.
struct TemplateCase
{
    const char* m_pszTemplate;
    std::vector<std::string> m_params;
    std::string m_strMessage;
};

class NoticeTemplateTest : public NoticeTest, public ::testing::WithParamInterface<TemplateCase>
{
};

TEST_P(NoticeTemplateTest, ParametersFillThePlaceholdersInOrder)
{
    const TemplateCase& c = GetParam();
    // The template is pasted into JSON, so its backslashes are unescaped twice: four in the C++
    // source are two in the JSON and one in the template the manager reads. The row must stay in
    // scope while the event is handled.
    ScopedTableRow row(NotableNoticeConfig, 50,
                       std::string("{\"id\": 50, \"noticeType\": 2, \"priority\": 4, \"contents\": \"") + c.m_pszTemplate +
                           "\"}");
    m_pNotices->respSendPushPlayerEventNoticeToPlayers(event(50, c.m_params));
    // Type 50 with counter 0 gives id 50.
    NoticeElement* pElement = m_pNotices->getNoticeEleById(50);
    ASSERT_NE(pElement, nullptr);
    EXPECT_EQ(pElement->getMessage(), c.m_strMessage);
    EXPECT_EQ(pElement->getPriority(), 4);
    EXPECT_EQ(pElement->getNoticeType(), kNoticeLight);
}

// Placeholders take parameters by position, whatever name stands in the braces. One behind a
// backslash stays as text and uses up no parameter, so in the second case "x" goes to {a}. A
// parameter with two "#" is inserted uncoloured as it is, a placeholder without a parameter stays,
// and a brace that is never closed is plain text. An opening bracket inside a parameter gets a
// backslash, so a player's text cannot start markup of its own.
INSTANTIATE_TEST_SUITE_P(
    Templates, NoticeTemplateTest,
    ::testing::Values(
        TemplateCase{"{a} got {b}", {"2#Ann", "5#a sword"},
                     std::string(kGreen) + "Ann" + kEnd + " got " + kGold + "a sword" + kEnd},
        TemplateCase{"\\\\{x} {a}", {"x"}, "\\{x} x"},
        TemplateCase{"{a}", {"0#x"}, std::string(kGrey) + "x" + kEnd},
        TemplateCase{"{a}", {"9#x"}, std::string(kGold) + "x" + kEnd},
        TemplateCase{"{a}|{b}", {"1#x#y", "plain"}, "1#x#y|plain"},
        TemplateCase{"{a} {b} {c}", {"p", "q"}, "p q {c}"},
        TemplateCase{"{a}", {"1#[c:0xff0000 s:40 ]X"}, std::string(kGrey) + "\\[c:0xff0000 s:40 ]X" + kEnd},
        // A value reference opens nothing, and a backslash, which the markup cannot show, shows as U+FF3C.
        TemplateCase{"{a} {b}", {"2#$(var1)", "a\\n[@sprite:x.png]"},
                     std::string(kGreen) + "\\$(var1)" + kEnd + " a\xEF\xBC\xBCn\\[@sprite:x.png]"},
        TemplateCase{"{a} {b", {"p", "q"}, "p {b"}));

}  // namespace
