// The one door from a request's callbacks to a process-wide manager: a reply reaches the manager only
// while it runs, comes after what its request was about, and never makes a manager that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"

namespace {

class RunningManager
{
public:
    bool isRunning() const { return m_bRunning; }
    void onCode(const int& nCode) { m_calls.push_back("code " + std::to_string(nCode)); }
    void onNamed(long long llId, const std::string& strWhat, int nCode)
    {
        m_calls.push_back(strWhat + " " + std::to_string(llId) + ": " + std::to_string(nCode));
    }
    void onUnread(long long llId) { m_calls.push_back("unread " + std::to_string(llId)); }

    bool m_bRunning = true;
    std::vector<std::string> m_calls;
};

// A manager without a run state, which no test makes.
class NeverMadeManager
{
public:
    void onCode(int nCode) { m_nLast = nCode; }
    int m_nLast = 0;
};

class ReplyToTest : public testing::Test
{
protected:
    ReplyToTest() { manager()->m_calls.clear(); manager()->m_bRunning = true; }
    static RunningManager* manager() { return Singleton<RunningManager>::instance(); }
};

TEST_F(ReplyToTest, AReplyReachesTheRunningManagerAfterWhatItsRequestWasAbout)
{
    protocol::replyTo(&RunningManager::onCode)(4);
    protocol::replyTo(&RunningManager::onNamed, 20011LL, std::string("gift"))(0);
    protocol::replyTo(&RunningManager::onUnread, 20011LL)();
    EXPECT_EQ(manager()->m_calls, (std::vector<std::string>{"code 4", "gift 20011: 0", "unread 20011"}));
}

TEST_F(ReplyToTest, AStoppedManagerTakesNoReplyNorFailure)
{
    const auto onReply = protocol::replyTo(&RunningManager::onNamed, 7LL, std::string("draw"));
    const auto onFailure = protocol::replyTo(&RunningManager::onUnread, 7LL);
    manager()->m_bRunning = false;
    onReply(0);
    onFailure();
    EXPECT_TRUE(manager()->m_calls.empty());
    manager()->m_bRunning = true;
    onReply(1);
    EXPECT_EQ(manager()->m_calls, std::vector<std::string>{"draw 7: 1"});
}

TEST_F(ReplyToTest, ALateReplyNeverMakesTheManager)
{
    ASSERT_EQ(Singleton<NeverMadeManager>::peekInstance(), nullptr);
    protocol::replyTo(&NeverMadeManager::onCode)(3);
    EXPECT_EQ(Singleton<NeverMadeManager>::peekInstance(), nullptr);
}

}  // namespace
