#ifndef TESTS_SHOP_RECHARGEWORLD_H
#define TESTS_SHOP_RECHARGEWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 777 at level 30; the recharge manager running against the recording request seam;
// analytics recorded. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameShop/ChargeManager.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

// Counts the buy-count changes the manager tells.
class RecordingChargeEvents : public IGameChargeUpdateUIEvent
{
public:
    void updateVipRightMainView() override { ++m_nUpdates; }
    int m_nUpdates = 0;
};

class RechargeWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static const long long kOwnId = 777;

    RechargeWorld();
    ~RechargeWorld() override;

    // Delivers the reply (command byte, then the body, as hex) to the request of that index.
    void replyTo(std::size_t nRequest, const std::string& strHex);
    std::string body(std::size_t nRequest) const { return testsupport::toHex(m_sink.requests().at(nRequest).body()); }
    // The tip text of (23, code), the common one of the code when the module has none.
    std::string tipOf(int nCode);
    // How many log lines since the log was last cleared read exactly the text.
    int logLinesReading(const std::string& strText);

    ChargeManager* charge();

    testsupport::RecordingRequestSink m_sink;
    RecordingChargeEvents m_events;
    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
};

#endif
