// The random sweep helper of tests/support: reproducible, and it catches a
// decoder that sizes an allocation by a count the message does not back.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <vector>

#include "support/AllocationMeter.h"
#include "support/RandomSweep.h"

using testsupport::Bytes;
using testsupport::RandomSweepConfig;

namespace {

// Everything but the seed is fixed, so two configurations made here differ in nothing else and a
// difference in their messages comes from the seed alone.
RandomSweepConfig smallConfig(std::uint32_t seed)
{
    RandomSweepConfig config;
    config.name = "helper";
    config.seed = seed;
    config.count = 2000;
    config.commands = {1, 2};
    config.seeds = {Bytes{0x01, 0x01, 0x02, 0x03}};
    return config;
}

TEST(RandomSweep, SameSeedSameMessagesOtherSeedOthers)
{
    const std::vector<Bytes> first = testsupport::makeRandomMessages(smallConfig(7));
    EXPECT_EQ(first, testsupport::makeRandomMessages(smallConfig(7)));
    EXPECT_NE(first, testsupport::makeRandomMessages(smallConfig(8)));
    std::size_t longest = 0;
    for (const Bytes& message : first) {
        longest = std::max(longest, message.size());
    }
    // The 1 is the command byte, which maxBodyLength does not count.
    EXPECT_LE(longest, 1 + smallConfig(7).maxBodyLength);
}

// Reads a list count from the second byte the way a careless decoder would.
void reserveByCount(const char* data, std::size_t length)
{
    // The count is the second byte, so a shorter message has none to read.
    if (length < 2) return;
    std::vector<long long> list;
    // The cast keeps a byte such as FF at 255; as a negative char it would become a huge unsigned
    // size. The largest request is 255 * 128 = 32,640 elements, or 261,120 bytes at 8 bytes each,
    // from one byte of input.
    list.reserve(static_cast<unsigned char>(data[1]) * 128u);
}

TEST(RandomSweep, AllocationSizedByAnUnbackedCountFails)
{
    if (!testsupport::AllocationMeter::isAvailable()) {
        GTEST_SKIP() << "allocations are observable only under AddressSanitizer";
    }
    // The macro passes only if the sweep reports exactly one non-fatal failure containing this
    // text, so the sweep may not report once per offending message.
    EXPECT_NONFATAL_FAILURE(
        testsupport::sweepRandomMessages(smallConfig(3), &reserveByCount, [] { return std::size_t(0); }),
        "more than the");
}

TEST(RandomSweep, AllocationWithinTheMessageSizePasses)
{
    std::size_t fed = 0;
    const testsupport::RandomSweepStats stats = testsupport::sweepRandomMessages(
        smallConfig(3),
        [&fed](const char*, std::size_t length) {
            // Memory grows with the bytes really received: a message of 5 bytes takes 5 elements,
            // 40 bytes at 8 bytes each.
            std::vector<long long> list(length);
            ++fed;
        },
        [&fed] { return fed; });
    EXPECT_EQ(2000u, stats.buffers);
    // The last callback returns the running total of calls, so 2000 here means that each of the
    // 2000 messages reached the decoder.
    EXPECT_EQ(2000u, stats.delivered);
    if (testsupport::AllocationMeter::isAvailable()) {
        EXPECT_GT(stats.mostBytesAllocated, 0u);
    }
}

}  // namespace
