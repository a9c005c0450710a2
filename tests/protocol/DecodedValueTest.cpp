// The kernel decodes every message of a type into one kept value: whatever an earlier message left in it,
// listeners and reply callbacks see exactly what a fresh decode of the same bytes gives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ProtocolDecoder.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "support/AllocationMeter.h"
#include "support/ExactBuffer.h"
#include "testing/LogCapture.h"

namespace ReuseProtocol {

// The name is the prefix of the log lines that the truncation test counts.
inline constexpr protocol::ModuleInfo kModule{90, "ReuseProtocol"};
// Travels as the first byte of a message, ahead of the encoded record.
const int kReport = 1;

// Used by UnitVO both as a plain member and as a list element, so leftovers can be looked for in
// either position. The macro also supplies the present flag, which comes first when a record is
// brace-initialised.
struct TagVO
{
    PROTOCOL_RECORD((std::string, name), (std::vector<int>, values))
};

struct UnitVO
{
    PROTOCOL_RECORD((long long, id), (std::string, name), (TagVO, tag), (std::vector<TagVO>, tags))
};

// Combines the shapes that can keep old contents when reused: strings, a nested record, a list of
// records, a list of lists and a list of strings.
struct ReportVO
{
    PROTOCOL_RECORD((std::string, title),
                    (UnitVO, leader),
                    (std::vector<UnitVO>, units),
                    (std::vector<std::vector<int>>, grid),
                    (std::vector<std::string>, lines))
};

class IMsgEvent
{
public:
    virtual ~IMsgEvent() = default;
    virtual void msgReport(const ReportVO&) {}
};

// Ties the command to the listener method and gives this namespace the doMessage() and
// msgContainer() used below.
PROTOCOL_DECODER(IMsgEvent, {
                                on<&IMsgEvent::msgReport>(kReport),
                            })

}  // namespace ReuseProtocol

using ReuseProtocol::ReportVO;
using ReuseProtocol::TagVO;
using ReuseProtocol::UnitVO;

namespace {

// Deep comparison that also looks at the members of absent records, where stale values would hide.
template <class T>
std::enable_if_t<std::is_arithmetic<T>::value, bool> sameDecoded(T left, T right)
{
    return left == right;
}
bool sameDecoded(const std::string& left, const std::string& right)
{
    return left == right;
}
// Declared ahead of the bodies because the vector version calls the record version defined after
// it, and argument-dependent lookup would not search this anonymous namespace.
template <class T>
bool sameDecoded(const std::vector<T>& left, const std::vector<T>& right);
template <class R>
std::enable_if_t<protocol::IsRecord<R>::value, bool> sameDecoded(const R& left, const R& right);

template <class T>
bool sameDecoded(const std::vector<T>& left, const std::vector<T>& right)
{
    // Equal sizes also keep right[i] in range in the loop below.
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (!sameDecoded(left[i], right[i])) {
            return false;
        }
    }
    return true;
}

template <class R>
std::enable_if_t<protocol::IsRecord<R>::value, bool> sameDecoded(const R& left, const R& right)
{
    // A difference here does not depend on the members, and equal flags do not end the comparison:
    // two absent records must still agree in their fields.
    bool same = left.present == right.present;
    // The outer call unpacks the fields of left and the inner one those of right; the fold then
    // compares them pair by pair. Both packs have the same length because both sides are the same
    // record type.
    left.fields([&](const auto&... mine) {
        right.fields([&](const auto&... theirs) { same = same && (sameDecoded(mine, theirs) && ...); });
    });
    return same;
}

std::string encodeReport(const ReportVO& report)
{
    // Deliberately larger than needed: byte 0 takes the command, the writer gets the remaining
    // 8191, and the string is cut to the used length at the end. A report too big for it makes
    // writer.failed() true and fails the test.
    std::string message(8192, '\0');
    message[0] = static_cast<char>(ReuseProtocol::kReport);
    ByteCompressWriter writer(&message[1], message.size() - 1);
    protocol::writeValue(writer, report);
    EXPECT_FALSE(writer.failed());
    message.resize(1 + writer.getSize());
    return message;
}

ReportVO decodeFresh(const std::string& message)
{
    // Skips the command byte and decodes into a new object, bypassing the kept value, so the
    // result is the reference the tests compare against. The message must hold at least the
    // command byte.
    ByteCompressReader reader(message.data() + 1, message.size() - 1);
    ReportVO report;
    protocol::readValue(reader, report);
    EXPECT_FALSE(reader.failed());
    return report;
}

TagVO makeTag(const std::string& name, int count)
{
    // The leading 1 marks the record present. A count of 3 gives the values 1000, 2000 and 3000.
    TagVO tag{1, name, {}};
    for (int i = 0; i < count; ++i) {
        tag.values.push_back(1000 * (i + 1));
    }
    return tag;
}

UnitVO makeUnit(long long id, int tags)
{
    UnitVO unit{1, id, "unit named at length " + std::to_string(id), makeTag("own tag of the unit", 4), {}};
    for (int i = 0; i < tags; ++i) {
        // The listed tags differ in length: with three tags they hold 3, 4 and 5 values.
        unit.tags.push_back(makeTag("listed tag number " + std::to_string(i), 3 + i));
    }
    return unit;
}

ReportVO makeLongReport()
{
    ReportVO report;
    report.present = 1;
    report.title = "a title long enough to live outside the string's own buffer";
    report.leader = makeUnit(7, 3);
    for (int i = 0; i < 5; ++i) {
        // Gives units 100 to 104 with four tags each. The shortening cases index up to
        // units[4].tags[2], so fewer units or tags here would put them out of range.
        report.units.push_back(makeUnit(100 + i, 4));
    }
    report.grid = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    report.lines = {"first line, long enough for its own storage", "second line, also quite long",
                    "third line", "fourth line of the long report"};
    return report;
}

struct ShortCase
{
    const char* name;
    std::function<void(ReportVO&)> shorten;
};

// Each entry edits a fresh long report in place. The first one also serves other tests as their
// short message, so it has to stay first and stay shorter than the long report.
const ShortCase kShortCases[] = {
    {"shorter lists and strings",
     [](ReportVO& r) {
         r.title = "short";
         r.units.resize(2);
         r.units[1].tags.resize(1);
         r.units[1].tags[0].values.resize(1);
         r.units[0].name = "u";
         r.grid = {{42}};
         r.lines = {"x"};
     }},
    {"empty lists and strings",
     [](ReportVO& r) {
         r.title.clear();
         r.units.clear();
         r.grid.clear();
         r.lines.clear();
         r.leader.tags.clear();
     }},
    {"absent nested record", [](ReportVO& r) { r.leader.present = 0; }},
    {"absent record inside list elements",
     [](ReportVO& r) {
         // Covers absence in three positions: a member of a list element, a list element itself,
         // and an element of a list inside a list element.
         r.units[0].tag.present = 0;
         r.units[3].present = 0;
         r.units[4].tags[2].present = 0;
     }},
    {"absent message record", [](ReportVO& r) { r.present = 0; }},
};

std::string encodeShortened(const ShortCase& row)
{
    ReportVO report = makeLongReport();
    row.shorten(report);
    return encodeReport(report);
}

// Registered from construction to destruction, so a listener receives messages only within its own
// scope.
class ReportListener : public ReuseProtocol::IMsgEvent
{
public:
    ReportListener() { ReuseProtocol::msgContainer().addNotifyInterface(this); }
    ~ReportListener() override { ReuseProtocol::msgContainer().removeNotifyInterface(this); }

    void msgReport(const ReportVO& report) override
    {
        ++m_nCalls;
        if (m_onReport) {
            m_onReport(report);
        } else {
            // Copies the report, because the reference leads to the kept value, which the next
            // message of this type overwrites.
            m_last = report;
        }
    }

    int m_nCalls = 0;
    ReportVO m_last;
    std::function<void(const ReportVO&)> m_onReport;
};

void deliver(const std::string& message)
{
    ReuseProtocol::doMessage(message.data(), message.size());
}

TEST(DecodedValue, ShorterMessageAfterALongOneLeavesNothingStale)
{
    const std::string longMessage = encodeReport(makeLongReport());
    for (const ShortCase& row : kShortCases) {
        SCOPED_TRACE(row.name);
        const std::string shortMessage = encodeShortened(row);

        ReportListener listener;
        // Fills the kept value first, so that the short message has old contents to clear away.
        deliver(longMessage);
        deliver(shortMessage);
        // Without two calls, m_last would not be the short message and the comparison would say
        // nothing about reuse.
        ASSERT_EQ(2, listener.m_nCalls);
        // Compares with a fresh decode, not with the edited report: a record marked absent there
        // still has its old members, which are not sent.
        EXPECT_TRUE(sameDecoded(decodeFresh(shortMessage), listener.m_last));
        // And back: the long message grows everything again.
        deliver(longMessage);
        EXPECT_TRUE(sameDecoded(decodeFresh(longMessage), listener.m_last));
    }
}

TEST(DecodedValue, TruncatedMessageAfterALongOneReachesNobodyAndLeavesNothingStale)
{
    const std::string longMessage = encodeReport(makeLongReport());
    const std::string shortMessage = encodeShortened(kShortCases[0]);
    const ReportVO expected = decodeFresh(shortMessage);

    cocos2d::testing::LogCapture log;
    ReportListener listener;
    // Runs from the command byte alone up to one byte short of the whole, so each proper prefix is
    // tried.
    for (std::size_t length = 1; length < longMessage.size(); ++length) {
        SCOPED_TRACE("prefix of " + std::to_string(length));
        testsupport::ExactBuffer prefix(testsupport::Bytes(longMessage.begin(), longMessage.end()), length);
        listener.m_nCalls = 0;
        deliver(longMessage);
        ReuseProtocol::doMessage(prefix.data(), prefix.size());
        // The one call comes from the long message; the cut one must not add another, even if much
        // of it could be decoded.
        EXPECT_EQ(1, listener.m_nCalls);
        deliver(shortMessage);
        EXPECT_TRUE(sameDecoded(expected, listener.m_last));
    }
    // One log line per prefix: a message of 100 bytes would have prefixes of 1 to 99 bytes and so
    // 99 lines.
    EXPECT_EQ(static_cast<int>(longMessage.size()) - 1, log.count("ReuseProtocol: message 1 of"));
}

TEST(DecodedValue, ListenerDecodingTheSameCommandAgainKeepsItsValue)
{
    const std::string outerMessage = encodeReport(makeLongReport());
    const std::string innerMessage = encodeShortened(kShortCases[0]);

    ReportListener listener;
    bool nestedSeen = false;
    bool outerKept = false;
    listener.m_onReport = [&](const ReportVO& report) {
        // The counter is raised before this callback runs, so the outer message sees 1 and the
        // nested one 2. Returning here also keeps the nested call from delivering yet another
        // message.
        if (listener.m_nCalls > 1) {
            nestedSeen = sameDecoded(decodeFresh(innerMessage), report);
            return;
        }
        const ReportVO before = report;
        deliver(innerMessage);
        // The reference must still show the outer report after the nested decode, so the decoder
        // cannot overwrite the kept value while a listener is reading it.
        outerKept = sameDecoded(before, report);
    };
    deliver(outerMessage);
    EXPECT_EQ(2, listener.m_nCalls);
    EXPECT_TRUE(nestedSeen);
    EXPECT_TRUE(outerKept);

    // The kept value is free again afterwards.
    listener.m_onReport = nullptr;
    deliver(innerMessage);
    EXPECT_TRUE(sameDecoded(decodeFresh(innerMessage), listener.m_last));
}

TEST(DecodedValue, ReplyAfterALongerReplyLeavesNothingStaleAndMayDecodeAMessageInside)
{
    const std::string longMessage = encodeReport(makeLongReport());
    const std::string shortMessage = encodeShortened(kShortCases[0]);

    ReportListener listener;
    ReportVO received;
    bool keptThroughPush = false;
    const auto handler = protocol::makeReplyHandler<ReportVO>(ReuseProtocol::kModule, ReuseProtocol::kReport,
                                                              [&](const ReportVO& reply) {
                                                                  const ReportVO before = reply;
                                                                  // Decodes a message of the same type while the reply
                                                                  // is still in use, so the reply must not share its
                                                                  // value with that decode.
                                                                  deliver(longMessage);
                                                                  keptThroughPush = sameDecoded(before, reply);
                                                                  // This and keptThroughPush are overwritten on each
                                                                  // reply, so the checks below see the outcome of the
                                                                  // second, shorter one.
                                                                  received = reply;
                                                              });
    EXPECT_TRUE(handler(longMessage.data(), longMessage.size()));
    EXPECT_TRUE(handler(shortMessage.data(), shortMessage.size()));
    EXPECT_TRUE(keptThroughPush);
    EXPECT_TRUE(sameDecoded(decodeFresh(shortMessage), received));
    EXPECT_TRUE(sameDecoded(decodeFresh(longMessage), listener.m_last));
}

TEST(DecodedValue, RepeatedMessageAllocatesNothingOnceWarm)
{
    if (!testsupport::AllocationMeter::isAvailable()) {
        GTEST_SKIP() << "allocations are seen only under AddressSanitizer";
    }
    const std::string message = encodeReport(makeLongReport());
    ReportListener listener;
    // An empty callback keeps the listener from copying into m_last, since that copy could
    // allocate inside the measured stretch.
    listener.m_onReport = [](const ReportVO&) {};
    // Lets the kept value grow to the size this message needs; only the repeat is measured.
    deliver(message);
    std::size_t allocated = 0;
    {
        testsupport::AllocationMeter meter;
        deliver(message);
        allocated = meter.totalBytes();
    }
    EXPECT_EQ(2, listener.m_nCalls);
    EXPECT_EQ(0u, allocated);
}

}  // namespace
