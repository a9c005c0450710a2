/*
 * Decodes a message by following a list of expected wire operations, folding each value, or a
 * string's length, into one sum that depends on everything read.
 */
#include "support/WireTrace.h"

#include "CoreData/ByteCompressReader.h"

namespace bench {

long long readTraceWithBoundedReader(const WireTrace& trace, const std::string& message)
{
    ByteCompressReader reader(message.data(), message.size());
    long long sum = 0;
    for (WireOp op : trace) {
        switch (op) {
            case WireOp::Byte:
                sum += reader.readByte();
                break;
            case WireOp::Int8:
                sum += reader.readInt8();
                break;
            case WireOp::Int16:
                sum += reader.readInt16();
                break;
            case WireOp::Int32:
                sum += reader.readInt32();
                break;
            case WireOp::Int64:
                sum += reader.readInt64();
                break;
            case WireOp::String:
                sum += static_cast<long long>(reader.readString().size());
                break;
            case WireOp::Count:
                sum += reader.readCount();
                break;
        }
    }
    // Failure is tested once after the loop, so a sum gathered past a failed read is thrown away
    // here. Leftover bytes also give -1, because then the trace does not describe the whole
    // message.
    return reader.failed() || reader.getRemaining() != 0 ? -1 : sum;
}

}  // namespace bench
