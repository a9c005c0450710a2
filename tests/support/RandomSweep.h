#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/Hex.h"

namespace testsupport {

class CallRecorder;

// A seeded sweep of pseudo-random messages of one server module. Half of the
// messages start from one of `seeds` (whole, valid messages) with a few bytes
// changed, inserted, removed or cut; the other half are made afresh from a
// command of the module (now and then any byte) and body bytes drawn mostly
// from the values that matter to the codec (0, 1, 0x7F, 0x80, 0xFF, small
// numbers), so that flags, counts and varints take both their short and their
// odd forms. The same seed gives the same messages.
struct RandomSweepConfig
{
    std::string name;
    std::uint32_t seed = 1;
    std::size_t count = 100000;
    std::vector<int> commands;
    std::vector<Bytes> seeds;
    std::size_t minBodyLength = 0;
    std::size_t maxBodyLength = 40;
    // Bytes a decoder may allocate for each byte of its message: enough for the
    // geometric growth of a list of large records one flag byte each, and the
    // copy handed to a recording listener.
    std::size_t bytesPerInputByte = 1024;
};

struct RandomSweepStats
{
    std::size_t buffers = 0;
    // Messages after which `deliveries` had grown.
    std::size_t delivered = 0;
    std::size_t logLines = 0;
    // Messages that ended in anything but exactly one delivery or exactly one
    // log line, and the first of them in hex.
    std::size_t notOneOutcome = 0;
    std::string firstNotOneOutcome;
    // Largest total that one message's decoding allocated; 0 where the build
    // cannot measure allocations.
    std::size_t mostBytesAllocated = 0;
};

// Feeds the seeds once unmeasured, then each message, in an exactly sized heap buffer so that
// AddressSanitizer reports any over-read, to `feed`, with the log silenced. Expects of each that the bytes
// allocated while it is fed stay within bytesPerInputByte per message byte, plus one formatting buffer per
// log line: no allocation may be sized by a count the message does not back with bytes. `deliveries` counts
// the listener calls and callbacks so far; the stats tell how many messages
// decoded, so a caller can check that the sweep reached past the first bytes.
RandomSweepStats sweepRandomMessages(const RandomSweepConfig& config,
                                     const std::function<void(const char* data, std::size_t length)>& feed,
                                     const std::function<std::size_t()>& deliveries);

// A feed that hands each message to DoMessage for the module, as the network
// controller hands on a push.
std::function<void(const char* data, std::size_t length)> doMessageFeed(int moduleId);

// The sweep through DoMessage for the module, with `calls` the recorder that the module's listeners
// record into: it counts their calls and drops the recorded copies as it goes, so memory stays flat.
RandomSweepStats sweepModuleRandomMessages(const RandomSweepConfig& config, int moduleId,
                                           CallRecorder& calls);

// The messages the sweep would feed, for tests of the generator itself.
std::vector<Bytes> makeRandomMessages(const RandomSweepConfig& config);

}  // namespace testsupport
