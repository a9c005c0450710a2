#pragma once

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"

// The sequence of wire values a protocol record is made of, in the order the codec writes them: what a
// plain varint reader has to read to get through the same message.
namespace bench {

enum class WireOp : unsigned char
{
    Byte,  // the command byte, not a varint
    Int8,
    Int16,
    Int32,
    Int64,
    String,  // a 16-bit varint byte count, then the bytes
    Count,   // a list's 16-bit varint element count
};

using WireTrace = std::vector<WireOp>;

inline void traceValue(WireTrace& trace, signed char)
{
    trace.push_back(WireOp::Int8);
}
inline void traceValue(WireTrace& trace, short)
{
    trace.push_back(WireOp::Int16);
}
inline void traceValue(WireTrace& trace, int)
{
    trace.push_back(WireOp::Int32);
}
inline void traceValue(WireTrace& trace, long long)
{
    trace.push_back(WireOp::Int64);
}
inline void traceValue(WireTrace& trace, const std::string&)
{
    trace.push_back(WireOp::String);
}
template <class T>
void traceValue(WireTrace& trace, const std::vector<T>& list);
template <class R>
std::enable_if_t<protocol::IsRecord<R>::value> traceValue(WireTrace& trace, const R& record);

template <class T>
void traceValue(WireTrace& trace, const std::vector<T>& list)
{
    trace.push_back(WireOp::Count);
    for (const T& element : list) {
        traceValue(trace, element);
    }
}

template <class R>
std::enable_if_t<protocol::IsRecord<R>::value> traceValue(WireTrace& trace, const R& record)
{
    trace.push_back(WireOp::Int8);
    if (record.present != 0) {
        record.fields([&trace](const auto&... field) { (traceValue(trace, field), ...); });
    }
}

// The trace of a module message: its command byte, then the record.
template <class R>
WireTrace traceMessage(const R& record)
{
    WireTrace trace{WireOp::Byte};
    traceValue(trace, record);
    return trace;
}

// Reads the traced values with the bounded reader alone, without building records; returns a checksum
// of the values, or -1 when the reader failed or did not end at the end of the message.
long long readTraceWithBoundedReader(const WireTrace& trace, const std::string& message);

}  // namespace bench
