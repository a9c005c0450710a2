// Decoding speed of the bounded message readers against protobuf's CodedInputStream reading the same
// varints: whole battle records through the module decoder, and raw varints per encoded width.

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressWriter.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "support/BattleRecordSample.h"
#include "support/FigureReport.h"
#include "support/WireTrace.h"

using google::protobuf::io::ArrayOutputStream;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

namespace {

// The read loops in registerVarintBenchmarks count up to this constant instead of asking the
// buffer for its end, so valuesOfWidth has to fill each buffer with exactly this many values.
const int kVarintsPerBuffer = 4096;
// Widths 1 to 5 go through the 32-bit calls and 10 through the 64-bit ones; see `wide` in
// registerVarintBenchmarks.
const int kVarintWidths[] = {1, 2, 3, 4, 5, 10};

// The same values the bounded reader reads, with protobuf's reader; -1 on a misread.
long long readTraceWithProtobuf(const bench::WireTrace& trace, const std::string& message)
{
    CodedInputStream in(reinterpret_cast<const std::uint8_t*>(message.data()),
                        static_cast<int>(message.size()));
    long long sum = 0;
    bool ok = true;
    // The trace gives the type of each value in wire order, as the bytes themselves don't carry
    // it. Reading starts at byte 0 of the message, so the trace has to account for the leading
    // command byte too.
    for (bench::WireOp op : trace) {
        std::uint32_t value32 = 0;
        std::uint64_t value64 = 0;
        switch (op) {
            case bench::WireOp::Byte: {
                std::uint8_t byte = 0;
                // A failed read doesn't leave the loop: `ok` stays false from then on and the
                // result is settled at the end.
                ok &= in.ReadRaw(&byte, 1);
                sum += byte;
                break;
            }
            case bench::WireOp::Int8:
            case bench::WireOp::Int16:
            case bench::WireOp::Int32:
            case bench::WireOp::Count:
                ok &= in.ReadVarint32(&value32);
                // Added as unsigned, so a 32-bit -1 counts as 4294967295 and can't pull the sum
                // below zero, where callers take it for a misread.
                sum += value32;
                break;
            case bench::WireOp::Int64:
                ok &= in.ReadVarint64(&value64);
                sum += static_cast<long long>(value64);
                break;
            case bench::WireOp::String: {
                // A string is a varint length followed by that many bytes. Its length goes into
                // the sum, not its content.
                ok &= in.ReadVarint32(&value32);
                std::string text;
                ok &= in.ReadString(&text, static_cast<int>(value32));
                sum += static_cast<long long>(text.size());
                break;
            }
        }
    }
    // The conditional binds looser than &&, so the sum is returned when all reads worked and the
    // position is at the very end; leftover bytes count as a misread as well.
    return ok && in.CurrentPosition() == static_cast<int>(message.size()) ? sum : -1;
}

// One sample record in two forms that must stay in step: its encoded bytes and the list of reads
// that walks through them. makeMessage fills it by position, so the order of the fields matters.
// The name is a bare pointer and must outlive its users; main passes literals.
struct RecordMessage
{
    const char* name;
    int command;
    std::string bytes;
    bench::WireTrace trace;
};

template <class Record>
RecordMessage makeMessage(const char* name, int command, const Record& record)
{
    return {name, command, bench::encodeMessage(command, record), bench::traceMessage(record)};
}

// The message must decode completely, or the benchmark would time an early stop.
template <class Record>
bool decodesCompletely(const std::string& message)
{
    // Steps over the command byte, since readValue decodes the record alone. The message must
    // therefore hold at least one byte.
    ByteCompressReader reader(message.data() + 1, message.size() - 1);
    Record record{};
    protocol::readValue(reader, record);
    // Both tests are needed: a reader can finish without failing and still leave bytes behind when
    // the record type doesn't fit the message.
    return !reader.failed() && reader.getRemaining() == 0;
}

// Record appears in no parameter, so callers must name it, and it must be the type the message was
// made from.
template <class Record>
void registerRecordBenchmarks(const RecordMessage& message, std::vector<bench::Figure>& figures)
{
    // The figures find their benchmarks by these strings, so registration and figure have to use
    // the same ones.
    const std::string base = std::string("decode ") + message.name;
    const std::string records = base + " / module decoder";
    const std::string reader = base + " / bounded reader";
    const std::string baseline = base + " / protobuf";
    // Worked out once at registration, which keeps the check out of the timed loop.
    const bool complete = decodesCompletely<Record>(message.bytes) &&
                          bench::readTraceWithBoundedReader(message.trace, message.bytes) >= 0 &&
                          readTraceWithProtobuf(message.trace, message.bytes) >= 0;

    // The message is captured by copy because main passes a temporary that is gone once
    // registration returns, while the benchmarks run later, inside runFigures.
    benchmark::RegisterBenchmark(records.c_str(), [message, complete](benchmark::State& state) {
        if (!complete) {
            state.SkipWithError("the sample message does not decode completely");
            return;
        }
        for (auto _ : state) {
            FightProtocol::doMessage(message.bytes.data(), message.bytes.size());
        }
        // All three benchmarks count the same bytes per iteration, so their throughput ratio is
        // also their speed ratio.
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.bytes.size()));
    });
    benchmark::RegisterBenchmark(reader.c_str(), [message](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(bench::readTraceWithBoundedReader(message.trace, message.bytes));
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.bytes.size()));
    });
    benchmark::RegisterBenchmark(baseline.c_str(), [message](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(readTraceWithProtobuf(message.trace, message.bytes));
        }
        state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(message.bytes.size()));
    });

    const std::string size = " (" + bench::formatBytes(static_cast<double>(message.bytes.size())) + ")";
    // Decoding whole battle records must stay clearly faster than protobuf reading the same varints.
    figures.push_back({base + size + " into records", records, baseline, bench::Compare::Throughput,
                       "protobuf same varints", 1.0, bench::Goal{0, 1.2}});
    // Carries no goal, unlike the figure above.
    figures.push_back({base + size + " values only", reader, baseline, bench::Compare::Throughput,
                       "protobuf same varints"});
}

// kVarintsPerBuffer values that each take exactly `width` bytes as varints.
std::vector<std::uint64_t> valuesOfWidth(int width)
{
    // Seeded with the width, so each run measures the same values.
    std::mt19937_64 random(static_cast<std::uint64_t>(width));
    // A varint holds 7 bits per byte, so width 3 spans 16384 (1 << 14) to 2097151 ((1 << 21) - 1).
    // Width 1 starts at 0 because zero takes a byte too.
    const std::uint64_t low = width == 1 ? 0 : 1ULL << (7 * (width - 1));
    // Ten bytes would need a shift by 70, which is undefined for a 64-bit value, so the upper end
    // is given directly.
    const std::uint64_t high = width >= 10 ? ~0ULL : (1ULL << (7 * width)) - 1;
    // Five bytes could hold 35 bits, but this width is read and written with 32-bit calls, hence
    // the cap.
    std::uniform_int_distribution<std::uint64_t> pick(low, width == 5 ? 0xFFFFFFFFULL : high);
    std::vector<std::uint64_t> values(kVarintsPerBuffer);
    for (auto& value : values) {
        value = pick(random);
    }
    return values;
}

std::string encodeValues(const std::vector<std::uint64_t>& values)
{
    // A 64-bit value needs at most 10 varint bytes, so this is room for the worst case; the resize
    // below cuts it to what was written.
    std::string bytes(values.size() * 10, '\0');
    ByteCompressWriter writer(&bytes[0], bytes.size());
    for (std::uint64_t value : values) {
        writer.writeInt64(static_cast<long long>(value));
    }
    bytes.resize(writer.getSize());
    return bytes;
}

void registerVarintBenchmarks(int width, std::vector<bench::Figure>& figures)
{
    const std::vector<std::uint64_t> values = valuesOfWidth(width);
    const std::string bytes = encodeValues(values);
    const bool wide = width > 5;
    const std::string base = "varint " + std::to_string(width) + (width == 1 ? " byte" : " bytes");
    const std::int64_t size = static_cast<std::int64_t>(bytes.size());

    benchmark::RegisterBenchmark((base + " read").c_str(), [bytes, wide, size](benchmark::State& state) {
        for (auto _ : state) {
            // Built anew for each pass, as the last one left its reader at the end of the buffer.
            ByteCompressReader reader(bytes.data(), bytes.size());
            std::uint64_t sum = 0;
            for (int i = 0; i < kVarintsPerBuffer; ++i) {
                sum += wide ? static_cast<std::uint64_t>(reader.readInt64())
                            : static_cast<std::uint32_t>(reader.readInt32());
            }
            benchmark::DoNotOptimize(sum);
        }
        state.SetBytesProcessed(state.iterations() * size);
    });
    benchmark::RegisterBenchmark((base + " read / protobuf").c_str(), [bytes, wide,
                                                                       size](benchmark::State& state) {
        for (auto _ : state) {
            CodedInputStream in(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(size));
            std::uint64_t sum = 0;
            for (int i = 0; i < kVarintsPerBuffer; ++i) {
                std::uint32_t value32 = 0;
                std::uint64_t value64 = 0;
                if (wide) {
                    in.ReadVarint64(&value64);
                } else {
                    in.ReadVarint32(&value32);
                }
                // One of the two is still zero, so this adds just the value read.
                sum += value32 + value64;
            }
            benchmark::DoNotOptimize(sum);
        }
        state.SetBytesProcessed(state.iterations() * size);
    });
    benchmark::RegisterBenchmark((base + " write").c_str(), [values, wide, size](benchmark::State& state) {
        // Allocated once, outside the timing, and exactly as long as encodeValues' output. The
        // 32-bit writes must therefore come out as long as its 64-bit ones.
        std::string buffer(static_cast<std::size_t>(size), '\0');
        for (auto _ : state) {
            ByteCompressWriter writer(&buffer[0], buffer.size());
            for (std::uint64_t value : values) {
                if (wide) {
                    writer.writeInt64(static_cast<long long>(value));
                } else {
                    writer.writeInt32(static_cast<int>(static_cast<std::uint32_t>(value)));
                }
            }
            // Together these two make the compiler treat the written bytes as used, so it can't
            // drop the stores.
            benchmark::DoNotOptimize(buffer.data());
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(state.iterations() * size);
    });
    benchmark::RegisterBenchmark((base + " write / protobuf").c_str(),
                                 [values, wide, size](benchmark::State& state) {
                                     std::string buffer(static_cast<std::size_t>(size), '\0');
                                     for (auto _ : state) {
                                         ArrayOutputStream out(&buffer[0], static_cast<int>(size));
                                         CodedOutputStream coded(&out);
                                         for (std::uint64_t value : values) {
                                             if (wide) {
                                                 coded.WriteVarint64(value);
                                             } else {
                                                 coded.WriteVarint32(static_cast<std::uint32_t>(value));
                                             }
                                         }
                                         // Hands over what the coded stream may still hold in its
                                         // own buffer, so the whole output is in place before the
                                         // pass ends.
                                         coded.Trim();
                                         benchmark::DoNotOptimize(buffer.data());
                                         benchmark::ClobberMemory();
                                     }
                                     state.SetBytesProcessed(state.iterations() * size);
                                 });
    figures.push_back(
        {base + " read", base + " read", base + " read / protobuf", bench::Compare::Throughput, "protobuf"});
    figures.push_back({base + " write", base + " write", base + " write / protobuf",
                       bench::Compare::Throughput, "protobuf"});
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<bench::Figure> figures;
    registerRecordBenchmarks<FightProtocol::StartFightVO>(
        makeMessage("start-fight record", 3, bench::makeStartFight()), figures);
    registerRecordBenchmarks<FightProtocol::FightPlaybackVO>(
        makeMessage("playback of 10 rounds", 6, bench::makePlayback()), figures);
    for (int width : kVarintWidths) {
        registerVarintBenchmarks(width, figures);
    }
    // Comes last: the benchmarks and figures must all be registered before the run starts.
    return bench::runFigures(argc, argv, figures);
}
