// The chat module on the stepped scheduler: histories, the cache and its one-second drain, and the
// emoji cut.

#include "FriendWorld.h"

#include <deque>

#include "Common/Singleton.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "support/ChatScript.h"

namespace {

// Checks how the chat manager moves a line from its arrival to its listeners. Lines enter through
// takeLine, a server push or the world opening; they wait in a cache or go on at once, depending
// on the loaded flag and the second timer, and pushMsgCache empties that cache by hand.
// RecordingChat notes what a listener hears as text and mode, and take empties its notes between
// checks. The histories are read back as copies.
ChatProtocol::ChatInfo line(int nType, const std::string& strText)
{
    ChatProtocol::ChatInfo info;
    info.present = 1;
    info.chatType = nType;
    info.content = strText;
    return info;
}

class RecordingChat : public IGameChatPushMsgEvent
{
public:
    // As a fixture member it registers before the fixture's constructor body starts the manager,
    // and unregisters after the destructor body has stopped it.
    RecordingChat() { Singleton<ChatManager>::instance()->m_chatEvents.addNotifyInterface(this); }
    ~RecordingChat()
    {
        // The manager may already be gone when the listener dies; peekInstance then gives null and
        // there is nothing to unregister from.
        if (ChatManager* pChat = Singleton<ChatManager>::peekInstance()) pChat->m_chatEvents.removeNotifyInterface(this);
    }
    void pushChatNewMsg(const ChatProtocol::ChatInfo& info, ChatMode eMode) override
    {
        lines.push_back(info.content + ":" + std::to_string(eMode));
    }
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }
    std::vector<std::string> lines;
};

class ChatManagerTest : public FriendWorld
{
protected:
    ChatManagerTest() { chat()->startRun(); }
    ~ChatManagerTest() override
    {
        chat()->setChatBoardLoad(false);
        chat()->stopRun();
    }
    ChatManager* chat() { return Singleton<ChatManager>::instance(); }
    std::deque<ChatProtocol::ChatInfo> history(ChatMode eMode)
    {
        std::deque<ChatProtocol::ChatInfo> lines;
        chat()->getMsgCacheListByType(lines, eMode);
        return lines;
    }
    // Steps of 1/4 s, binary exact.
    void advance(int nQuarters) { m_harness.step(nQuarters); }
    // A timer started now counts from the next frame.
    void advancePastStart(int nQuarters) { advance(nQuarters + 1); }

    RecordingChat m_heard;
};

TEST_F(ChatManagerTest, AGmLineGoesOnInItsModeAndIntoNoHistory)
{
    const size_t nWorld = history(kChatWorld).size();
    chat()->takeLine(line(2, "gm"));
    chat()->pushMsgCache();
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"gm:2"}));
    EXPECT_EQ(history(kChatWorld).size(), nWorld);
    // The emptiness test comes first because back() on an empty deque is undefined.
    EXPECT_TRUE(history(kChatPrivate).empty() || history(kChatPrivate).back().content != "gm");
}

TEST_F(ChatManagerTest, TheHundredAndFirstWorldLineDropsTheOldestAndLeavesThePrivateHistory)
{
    chat()->addChatInfoType(line(3, "private"), kChatPrivate);
    const size_t nPrivate = history(kChatPrivate).size();
    // w1 to w101 is one line above the limit of 100, so w1 falls out and w2 becomes the front.
    for (int i = 1; i <= 101; ++i) chat()->addChatInfoType(line(1, "w" + std::to_string(i)), kChatWorld);
    const std::deque<ChatProtocol::ChatInfo> world = history(kChatWorld);
    ASSERT_EQ(world.size(), 100u);
    EXPECT_EQ(world.front().content, "w2");
    EXPECT_EQ(world.back().content, "w101");
    EXPECT_EQ(history(kChatPrivate).size(), nPrivate);
}

TEST_F(ChatManagerTest, TheCacheKeepsTheLastHundredLinesOfEachMode)
{
    for (int i = 1; i <= 150; ++i) chat()->takeLine(line(1, "w" + std::to_string(i)));
    chat()->takeLine(line(3, "p1"));
    chat()->takeLine(line(2, "gm"));
    chat()->takeLine(line(3, "p2"));
    // The limit counts per mode: 150 world lines leave w51 to w150, and p1, gm and p2 are kept
    // beside them, 100 + 3 = 103. The order of arrival survives across the modes.
    EXPECT_EQ(chat()->getCachedCount(), 103u);
    chat()->pushMsgCache();
    const std::vector<std::string> heard = m_heard.take();
    ASSERT_EQ(heard.size(), 103u);
    EXPECT_EQ(heard.front(), "w51:0");
    EXPECT_EQ(heard[99], "w150:0");
    EXPECT_EQ(std::vector<std::string>(heard.begin() + 100, heard.end()),
              (std::vector<std::string>{"p1:1", "gm:2", "p2:1"}));
}

TEST_F(ChatManagerTest, APushWhileThePanelIsUnloadedGoesOnOneSecondAfterTheTimerStarts)
{
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
    serverSends(7, 101, testsupport::chatInfoBody("pushed", 1, 20001, "Brann"));
    EXPECT_TRUE(m_heard.take().empty());
    chat()->setChatBoardLoad(true);
    chat()->startMsgSecondTimer();
    // Three quarters after the start is 0.75 s, still silent; the next quarter completes the
    // second.
    advancePastStart(3);
    EXPECT_TRUE(m_heard.take().empty());
    advance(1);
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"pushed:0"}));
}

TEST_F(ChatManagerTest, AnOpeningOfThreeLinesGivesOneAtOnceAndTwoAtTheNextTick)
{
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
    chat()->setChatBoardLoad(true);
    chat()->respWorldChatOpen({line(1, "a"), line(1, "b"), line(1, "c")});
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"a:0"}));
    advancePastStart(4);
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"b:0", "c:0"}));
}

TEST_F(ChatManagerTest, AfterTheSixtiethTickALineGoesOnAtOnceAndRestartsTheTimer)
{
    cocos2d::CCDirector::sharedDirector()->setFixedDeltaTime(0.25f);
    chat()->setChatBoardLoad(true);
    chat()->takeLine(line(1, "first"));
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"first:0"}));
    // Sixty seconds are 240 quarter steps; one more here and one in advancePastStart carry the
    // clock past the last tick, after which the timer stands still.
    advancePastStart(60 * 4 + 1);
    EXPECT_FALSE(chat()->getTimer()->isRunning());
    chat()->takeLine(line(1, "later"));
    EXPECT_EQ(m_heard.take(), (std::vector<std::string>{"later:0"}));
    EXPECT_TRUE(chat()->getTimer()->isRunning());
}

TEST_F(ChatManagerTest, TheEmojiCutNeverReadsPastTheLength)
{
    // A whole emoji ends the text where it stands, so the "def" behind it is lost as well.
    // "unchanged" marks rows where the output must keep its starting value; a four-byte character
    // cut short at the very front gives an empty string instead.
    const struct
    {
        std::string text;
        std::string expected;
    } cases[] = {
        {"abc\xF0\x9F\x98\x80"
         "def",
         "abc"},
        {"abc\xE2\x80", "unchanged"},
        {"\xF0\x9F\x98", ""},
        {"plain", "unchanged"},
    };
    for (const auto& row : cases) {
        // An exactly sized copy: a read past the length is caught under ASan.
        std::vector<char> bytes(row.text.begin(), row.text.end());
        std::string strOut = "unchanged";
        chat()->filterIOSEmoji(strOut, bytes.data(), static_cast<int>(bytes.size()));
        EXPECT_EQ(strOut, row.expected) << row.text;
    }
}

}  // namespace
