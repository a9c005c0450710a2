// Seeded mutations of every vector of these modules: whatever the bytes after
// the command say, a message is either decoded for one listener call or
// dropped with one log line, and never read past its end.
#include <gtest/gtest.h>

#include <random>

#include "SocialModuleCases.h"
#include "support/RecordingRequestSink.h"
#include "testing/LogCapture.h"

using testsupport::Bytes;

namespace {

Bytes mutate(const Bytes& message, std::mt19937& random)
{
    Bytes mutated = message;
    std::uniform_int_distribution<int> byteValue(0, 255);
    const int changes = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < changes && mutated.size() > 1; ++i) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(1, mutated.size() - 1)(random);
        mutated[at] = static_cast<unsigned char>(byteValue(random));
    }
    // Sometimes a tail of random bytes, which may turn an overrun into a record.
    const int extra = std::uniform_int_distribution<int>(0, 4)(random) == 0 ? 3 : 0;
    for (int i = 0; i < extra; ++i) {
        mutated.push_back(static_cast<unsigned char>(byteValue(random)));
    }
    return mutated;
}

TEST(SocialMutation, EveryMutatedMessageIsOneCallOrOneLogLine)
{
    std::mt19937 random(20261212);
    forEachVector([&random](const ModuleCase& module, const DecodeVector& vector) {
        auto listener = module.listen();
        for (int round = 0; round < 40; ++round) {
            const Bytes message = mutate(vector.message, random);
            SCOPED_TRACE(testsupport::toHex(message));
            const std::size_t before = listener->size();
            cocos2d::testing::LogCapture log;
            testsupport::RecordingRequestSink::deliverPush(module.moduleId, message);
            EXPECT_EQ(1u, (listener->size() - before) + log.lines().size()) << log.joined();
        }
    });
}

}  // namespace
