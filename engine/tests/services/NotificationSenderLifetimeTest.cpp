#include "cocos2d.h"
#include "testing/HarnessTest.h"

#include <gtest/gtest.h>

#include <string>

USING_NS_CC;

namespace {

class Payload : public CCObject
{
public:
    std::string m_strText = "battle over";
};

// The first observer lets go of the posted object, as a screen closing on the notice would; the
// second still reads it.
class PayloadReader : public CCObject
{
public:
    void dropPayload(CCObject* pObject) { pObject->release(); }
    void readPayload(CCObject* pObject) { m_strRead = static_cast<Payload*>(pObject)->m_strText; }

    std::string m_strRead;
};

class NotificationSenderLifetimeTest : public cocos2d::testing::HarnessTest
{
};

TEST_F(NotificationSenderLifetimeTest, ObjectReleasedByOneObserverStaysValidForTheRestOfThePost)
{
    CCNotificationCenter* pCenter = CCNotificationCenter::sharedNotificationCenter();
    PayloadReader reader;
    pCenter->addObserver(&reader, callfuncO_selector(PayloadReader::dropPayload), "fight_end", NULL);
    pCenter->addObserver(&reader, callfuncO_selector(PayloadReader::readPayload), "fight_end", NULL);

    pCenter->postNotification("fight_end", new Payload());  // the first observer takes ownership
    EXPECT_EQ(reader.m_strRead, "battle over");
    pCenter->removeAllObservers(&reader);
}

}  // namespace
