/*
 * Feeds a message cut at each length and checks the delivery count and the log after every cut.
 */
#include "support/TruncationSweep.h"

#include <gtest/gtest.h>

#include "support/ExactBuffer.h"
#include "testing/LogCapture.h"

namespace testsupport {

void sweepTruncations(const std::string& name, const Bytes& message,
                      const std::function<void(const char* data, std::size_t length)>& feed,
                      const std::function<std::size_t()>& deliveries, const std::string& secret)
{
    // A 3-byte message is cut to 0, 1 and 2 bytes; the whole is not fed, and an empty message
    // checks nothing.
    for (std::size_t length = 0; length < message.size(); ++length) {
        SCOPED_TRACE(name + ": first " + std::to_string(length) + " of " + std::to_string(message.size()) +
                     " bytes");
        ExactBuffer prefix(message, length);
        const std::size_t before = deliveries();
        // Made anew for each prefix, so the single line expected below belongs to this feed.
        cocos2d::testing::LogCapture log;
        feed(prefix.data(), prefix.size());
        EXPECT_EQ(before, deliveries());
        EXPECT_EQ(1u, log.lines().size()) << log.joined();
        if (!secret.empty()) {
            EXPECT_FALSE(log.contains(secret)) << log.joined();
        }
    }
}

}  // namespace testsupport
