/*
 * Checks which observers a posted notification reaches, and in what order, while observers are
 * added, removed, filtered by sender or registered twice. Each listener appends its name to one
 * shared list when called, and the tests compare that list with the calls they expect. The list
 * outlives a test, so the fixture clears it before each one.
 */
#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

USING_NS_CC;

namespace {

std::vector<std::string> s_calls;

// The two listener pointers are borrowed from the test and let a callback change the registrations
// while the post is still running.
class Listener : public CCObject
{
public:
    explicit Listener(const std::string& name) : m_strName(name) {}

    void onNotify(CCObject* pObject)
    {
        s_calls.push_back(m_strName);
        m_pReceived = pObject;
        if (m_pRemoveOnCall) {
            CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(m_pRemoveOnCall);
        }
        if (m_pAddOnCall) {
            CCNotificationCenter::sharedNotificationCenter()->addObserver(
                m_pAddOnCall, callfuncO_selector(Listener::onNotify), "mainui_add_pet", NULL);
        }
    }

    std::string m_strName;
    CCObject* m_pReceived = nullptr;
    Listener* m_pRemoveOnCall = nullptr;
    Listener* m_pAddOnCall = nullptr;
};

class NotificationCenterTest : public cocos2d::testing::HarnessTest
{
protected:
    void SetUp() override { s_calls.clear(); }

    void observe(Listener* pListener, const char* name, CCObject* pSender = NULL)
    {
        m_pCenter->addObserver(pListener, callfuncO_selector(Listener::onNotify), name, pSender);
    }

    // Fetched after the HarnessTest base has been constructed, since base classes are built before
    // members.
    CCNotificationCenter* m_pCenter = CCNotificationCenter::sharedNotificationCenter();
};

TEST_F(NotificationCenterTest, ObserverRemovedByAnEarlierOneInTheSamePostIsNotCalled)
{
    Listener first("first"), second("second"), third("third");
    first.m_pRemoveOnCall = &second;
    observe(&first, "mainui_add_pet");
    observe(&second, "mainui_add_pet");
    observe(&third, "mainui_add_pet");

    // The second observer was registered when the post began, yet its removal counts at once, and
    // the third isn't skipped because of it.
    m_pCenter->postNotification("mainui_add_pet");
    EXPECT_EQ(s_calls, (std::vector<std::string>{"first", "third"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringAPostIsFirstCalledByTheNext)
{
    Listener first("first"), late("late");
    first.m_pAddOnCall = &late;
    observe(&first, "mainui_add_pet");
    m_pCenter->postNotification("mainui_add_pet");
    EXPECT_EQ(s_calls, (std::vector<std::string>{"first"}));
    // Without this the next post would ask to register the late listener again.
    first.m_pAddOnCall = nullptr;
    m_pCenter->postNotification("mainui_add_pet");
    EXPECT_EQ(s_calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(NotificationCenterTest, SenderFilterMatchesOnlyThatSenderOrANullObject)
{
    CCObject sender, other;
    Listener filtered("filtered"), open("open");
    observe(&filtered, "friend_update_list", &sender);
    observe(&open, "friend_update_list");

    struct Case
    {
        CCObject* posted;
        std::vector<std::string> called;
    };
    const Case cases[] = {
        {&sender, {"filtered", "open"}},
        {&other, {"open"}},
        {NULL, {"filtered", "open"}},
    };
    for (const Case& c : cases) {
        s_calls.clear();
        m_pCenter->postNotification("friend_update_list", c.posted);
        EXPECT_EQ(s_calls, c.called);
    }
    m_pCenter->postNotification("friend_update_list", &sender);
    // The table ended with a null post, so the sender is posted once more to see that the object
    // itself arrives.
    EXPECT_EQ(filtered.m_pReceived, &sender);
}

TEST_F(NotificationCenterTest, IdenticalRegistrationIsIgnoredAndRemovalCounts)
{
    Listener listener("l");
    observe(&listener, "a");
    observe(&listener, "a");
    observe(&listener, "b");
    EXPECT_EQ(m_pCenter->getObserverCount("a"), 1);
    m_pCenter->postNotification("a");
    EXPECT_EQ(s_calls.size(), 1u);

    m_pCenter->removeObserver(&listener, "a");
    m_pCenter->postNotification("a");
    EXPECT_EQ(s_calls.size(), 1u);
    // Only the registration for "b" is left by now, so the first call removes one and the second
    // finds none.
    EXPECT_EQ(m_pCenter->removeAllObservers(&listener), 1);
    EXPECT_EQ(m_pCenter->removeAllObservers(&listener), 0);
}

}  // namespace
