// Requests of module 4 that are refused before they are sent.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using namespace ItemProtocol;
using testsupport::RecordingRequestSink;

namespace {

// Regression: lists of unequal length would pair a count with the wrong stack.
TEST(ItemRequests, SaleWithListsOfUnequalLengthIsRefusedAndLogged)
{
    const struct
    {
        std::vector<long long> goodsIds;
        std::vector<int> counts;
    } cases[] = {{{77, 300}, {3}}, {{77}, {}}, {{}, {1}}};
    for (const auto& sale : cases) {
        RecordingRequestSink sink;
        cocos2d::testing::LogCapture log;
        SendSellGoods request;
        request.goodsIds = sale.goodsIds;
        request.counts = sale.counts;
        request.send([](const int&) {});
        request.send([](const int&) {}, [] {});
        request.send();
        EXPECT_TRUE(sink.requests().empty());
        EXPECT_EQ(3, log.count("ItemProtocol: request 23 refused"));
    }
}

}  // namespace
