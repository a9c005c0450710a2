/*
 * Generates repeatable pseudo-random messages and measures how a decoder copes with them.
 * MessageMaker either edits a seed message or builds a new one, and sweepRandomMessages feeds each
 * result from its own buffer. For each message it compares the bytes allocated, log lines and
 * deliveries with the values before the feed. Excess allocation fails the test here, while the
 * outcome counts go back to the caller in the stats.
 */
#include "support/RandomSweep.h"

#include <gtest/gtest.h>

#include <random>

#include "CCConsole.h"
#include "CoreNetwork/Message.h"
#include "support/AllocationMeter.h"
#include "support/CallRecorder.h"
#include "support/ExactBuffer.h"

namespace testsupport {

namespace {

// Every choice draws from the one generator, so adding, removing or reordering a draw changes all
// messages that follow for the same seed. The config is held by reference and must outlive the
// maker.
class MessageMaker
{
public:
    explicit MessageMaker(const RandomSweepConfig& config) : m_config(config), m_random(config.seed) {}

    Bytes next()
    {
        if (!m_config.seeds.empty() && below(2) == 0) {
            return mutate(m_config.seeds[below(m_config.seeds.size())]);
        }
        return fresh();
    }

private:
    // Gives a value from 0 to bound - 1: a draw of 7 with bound 3 gives 1. A bound of 0 gives 0
    // without using up a draw.
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : m_random() % bound; }

    unsigned char codecByte()
    {
        static const unsigned char kEdges[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF};
        switch (below(4)) {
            case 0:
                return kEdges[below(sizeof(kEdges))];
            case 1:
                return static_cast<unsigned char>(below(0x10));
            case 2:
                // Sets the high bit, which gives 0x80 to 0xFF, the bytes that continue a varint.
                return static_cast<unsigned char>(0x80 | below(0x80));
            default:
                return static_cast<unsigned char>(below(0x100));
        }
    }

    unsigned char command()
    {
        if (m_config.commands.empty() || below(8) == 0) {
            return static_cast<unsigned char>(below(0x100));
        }
        return static_cast<unsigned char>(m_config.commands[below(m_config.commands.size())]);
    }

    Bytes fresh()
    {
        // Both limits are included: with 0 and 40, below(41) gives 0 to 40. The minimum must not
        // exceed the maximum, as the subtraction is unsigned.
        const std::size_t length =
            m_config.minBodyLength + below(m_config.maxBodyLength - m_config.minBodyLength + 1);
        Bytes message;
        message.reserve(1 + length);
        message.push_back(command());
        for (std::size_t i = 0; i < length; ++i) {
            message.push_back(codecByte());
        }
        return message;
    }

    Bytes mutate(Bytes message)
    {
        const std::size_t edits = 1 + below(3);
        for (std::size_t i = 0; i < edits; ++i) {
            // The position may equal the size: an insert then appends, a cut changes nothing, and
            // overwriting or erasing is skipped. A cut at 0 leaves an empty message.
            const std::size_t at = below(message.size() + 1);
            switch (below(4)) {
                case 0:
                    if (at < message.size()) message[at] = codecByte();
                    break;
                case 1:
                    message.insert(message.begin() + at, codecByte());
                    break;
                case 2:
                    if (at < message.size()) message.erase(message.begin() + at);
                    break;
                default:
                    message.resize(at);
                    break;
            }
        }
        return message;
    }

    const RandomSweepConfig& m_config;
    std::mt19937 m_random;
};

}  // namespace

std::function<void(const char* data, std::size_t length)> doMessageFeed(int moduleId)
{
    return [moduleId](const char* data, std::size_t length) {
        // An empty message has no first byte to read, so it is passed on as command 0.
        DoMessage(moduleId, length > 0 ? static_cast<unsigned char>(data[0]) : 0, data, length);
    };
}

RandomSweepStats sweepModuleRandomMessages(const RandomSweepConfig& config, int moduleId, CallRecorder& calls)
{
    std::size_t counted = 0;
    // Clearing the recorder resets its size, so a running total is kept instead: 2 calls and then
    // 1 more return 2 and then 3. The sweep needs a count that never falls, because it subtracts
    // one reading from the next.
    return sweepRandomMessages(config, doMessageFeed(moduleId), [&calls, &counted] {
        counted += calls.size();
        calls.clear();
        return counted;
    });
}

std::vector<Bytes> makeRandomMessages(const RandomSweepConfig& config)
{
    MessageMaker maker(config);
    std::vector<Bytes> messages;
    for (std::size_t i = 0; i < config.count; ++i) {
        messages.push_back(maker.next());
    }
    return messages;
}

RandomSweepStats sweepRandomMessages(const RandomSweepConfig& config,
                                     const std::function<void(const char* data, std::size_t length)>& feed,
                                     const std::function<std::size_t()>& deliveries)
{
    RandomSweepStats stats;
    std::size_t lines = 0;
    cocos2d::CCLogSink previous = cocos2d::setLogSink([&lines](const char*) { ++lines; });
    // What the first messages initialise once (a decoder's static table) is
    // not theirs to pay for: the seeds go through once, unmeasured.
    for (const Bytes& seed : config.seeds) {
        ExactBuffer buffer(seed);
        feed(buffer.data(), buffer.size());
    }
    MessageMaker maker(config);
    std::size_t failures = 0;
    std::string firstFailure;
    for (std::size_t i = 0; i < config.count; ++i) {
        const Bytes message = maker.next();
        ExactBuffer buffer(message);
        // This reading also takes in whatever the seeds delivered, so the first message is not
        // charged for it.
        const std::size_t deliveredBefore = deliveries();
        const std::size_t linesBefore = lines;
        std::size_t allocated = 0;
        {
            // The meter's scope encloses the feed alone, leaving out the message, its buffer and
            // the recorder's bookkeeping.
            AllocationMeter meter;
            feed(buffer.data(), buffer.size());
            allocated = meter.totalBytes();
        }
        const std::size_t logged = lines - linesBefore;
        // CCLog formats every line in a buffer of its own.
        const std::size_t allowed =
            config.bytesPerInputByte * message.size() + logged * (cocos2d::kCCMaxLogLength + 1);
        // With 1024 bytes per input byte, a 10-byte message that logs nothing may allocate 10240.
        // The counter goes up only for an excess, and only the first one is described.
        if (allocated > allowed && failures++ == 0) {
            firstFailure = "message " + std::to_string(i) + " (" + toHex(message) + ") allocated " +
                           std::to_string(allocated) + " bytes, more than the " + std::to_string(allowed) +
                           " its size allows";
        }
        ++stats.buffers;
        stats.logLines += logged;
        const std::size_t delivered = deliveries() - deliveredBefore;
        if (delivered != 0) ++stats.delivered;
        // Silence (0 + 0) counts here, and so does a delivery with a log line (1 + 1).
        if (delivered + logged != 1 && stats.notOneOutcome++ == 0) {
            stats.firstNotOneOutcome = "message " + std::to_string(i) + " (" + toHex(message) + "): " +
                                       std::to_string(delivered) + " deliveries, " + std::to_string(logged) +
                                       " log lines";
        }
        if (allocated > stats.mostBytesAllocated) stats.mostBytesAllocated = allocated;
    }
    // The previous sink returns before the failure is reported, as the counting lambda refers to a
    // local variable.
    cocos2d::setLogSink(std::move(previous));
    // One report: the first offender shows the fault, the rest would repeat it.
    if (failures > 0) {
        ADD_FAILURE() << config.name << ": " << failures << " of " << config.count
                      << " messages allocated beyond their size; the first, " << firstFailure;
    }
    return stats;
}

}  // namespace testsupport
