#pragma once

// Wire codec of protocol values, chosen by their C++ type:
//
//   signed char  int8          std::string     string (int16 count, bytes)
//   short        int16         std::vector<T>  list<T> (int16 count, elements)
//   int          int32         a record        its presence flag as int8, then
//   long long    int64                         its fields when the flag is not 0
//
// A record is a plain aggregate whose first member is `int present`, followed by
// its fields in wire order, each declared once in PROTOCOL_RECORD as (type,
// name). That one list makes the members and drives both the reader and the
// writer, so the wire order cannot drift between them.

#include <string>
#include <type_traits>
#include <vector>

#include "Common/Units/ForEachArg.h"
#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressWriter.h"

// Declares the members that travel on the wire from one list of (type, name) pairs in wire order (leave
// `present` out): each member, zero or empty to begin with, and the field list that drives both the
// reader and the writer, so a field is named once and the wire order cannot drift between them. The
// names as text, "a, b, c", name the fields where a record is shown field by field.
#define PROTOCOL_FIELDS(...)                                     \
    FOR_EACH_ARG(PROTOCOL_FIELDS_MEMBER, __VA_ARGS__)            \
    template <class F>                                           \
    void fields(F&& visit)                                       \
    {                                                            \
        visit(PROTOCOL_FIELDS_NAMES(__VA_ARGS__));               \
    }                                                            \
    template <class F>                                           \
    void fields(F&& visit) const                                 \
    {                                                            \
        visit(PROTOCOL_FIELDS_NAMES(__VA_ARGS__));               \
    }                                                            \
    static constexpr const char* fieldNames()                    \
    {                                                            \
        return PROTOCOL_FIELDS_TEXT(__VA_ARGS__);                \
    }

// Declares a record's members: its presence flag, then its fields as PROTOCOL_FIELDS does.
#define PROTOCOL_RECORD(...) \
    int present = 0;         \
    PROTOCOL_FIELDS(__VA_ARGS__)

#define PROTOCOL_FIELDS_MEMBER(field) PROTOCOL_FIELDS_MEMBER_ field
#define PROTOCOL_FIELDS_MEMBER_(Type, name) Type name{};
// "a, b, c" as names, then as text.
#define PROTOCOL_FIELDS_NAMES(first, ...) \
    PROTOCOL_FIELDS_NAME first FOR_EACH_ARG(PROTOCOL_FIELDS_LATER_NAME, __VA_ARGS__)
#define PROTOCOL_FIELDS_NAME(Type, name) name
#define PROTOCOL_FIELDS_LATER_NAME(field) , PROTOCOL_FIELDS_NAME field
#define PROTOCOL_FIELDS_TEXT(first, ...) \
    PROTOCOL_FIELDS_STRING first FOR_EACH_ARG(PROTOCOL_FIELDS_LATER_STRING, __VA_ARGS__)
#define PROTOCOL_FIELDS_STRING(Type, name) #name
#define PROTOCOL_FIELDS_LATER_STRING(field) PROTOCOL_FIELDS_LATER_STRING_ field
#define PROTOCOL_FIELDS_LATER_STRING_(Type, name) ", " #name

// Declares a module's named reader of a record, `readXxxVO(reader, vo)`, for
// callers outside the decoder; it reads the presence flag first, like any nested
// read, and an absent record leaves the caller's other members as they were.
#define PROTOCOL_READER(Record)                                                \
    inline void read##Record(ByteCompressReader& reader, Record& vo)           \
    {                                                                          \
        protocol::readRecord(reader, vo, protocol::AbsentRecord::KeepMembers); \
    }

namespace protocol {

template <class T, class = void>
struct IsRecord : std::false_type
{
};
template <class T>
struct IsRecord<T, std::void_t<decltype(std::declval<T&>().present)>> : std::true_type
{
};

inline void readValue(ByteCompressReader& reader, signed char& value)
{
    value = reader.readInt8();
}
inline void readValue(ByteCompressReader& reader, short& value)
{
    value = reader.readInt16();
}
inline void readValue(ByteCompressReader& reader, int& value)
{
    value = reader.readInt32();
}
inline void readValue(ByteCompressReader& reader, long long& value)
{
    value = reader.readInt64();
}
inline void readValue(ByteCompressReader& reader, std::string& value)
{
    reader.readString(value);
}
template <class T>
void readValue(ByteCompressReader& reader, std::vector<T>& list);
template <class R>
std::enable_if_t<IsRecord<R>::value> readValue(ByteCompressReader& reader, R& record);

inline void writeValue(ByteCompressWriter& writer, signed char value)
{
    writer.writeInt8(value);
}
inline void writeValue(ByteCompressWriter& writer, short value)
{
    writer.writeInt16(value);
}
inline void writeValue(ByteCompressWriter& writer, int value)
{
    writer.writeInt32(value);
}
inline void writeValue(ByteCompressWriter& writer, long long value)
{
    writer.writeInt64(value);
}
inline void writeValue(ByteCompressWriter& writer, const std::string& value)
{
    writer.writeString(value);
}
template <class T>
void writeValue(ByteCompressWriter& writer, const std::vector<T>& list);
template <class R>
std::enable_if_t<IsRecord<R>::value> writeValue(ByteCompressWriter& writer, const R& record);

// Sizing a list and resetting an absent record allocate and free: they stay out of line, so that a
// decoder flattened into one function (DecodedValue.h) holds only the reads of a warm decode.
template <class T>
[[gnu::noinline]] void resizeList(std::vector<T>& list, std::size_t size)
{
    list.resize(size);
}
template <class R>
[[gnu::noinline]] void resetRecord(R& record)
{
    record = R{};
}

// Every value is read in place over what it held: the result is what a fresh
// value would get, but strings and lists, also inside the elements of a list,
// keep their storage. The count was already checked against the bytes left, so
// the list is sized from it once, after its size was charged to the message's
// allocation budget; a failed element is taken off again and ends the list.
template <class T>
void readValue(ByteCompressReader& reader, std::vector<T>& list)
{
    const int count = reader.readCount();
    if (!reader.charge(static_cast<std::size_t>(count) * sizeof(T))) {
        resizeList(list, 0);
        return;
    }
    if (list.size() != static_cast<std::size_t>(count)) {
        resizeList(list, static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        readValue(reader, list[static_cast<std::size_t>(i)]);
        if (reader.failed()) {
            resizeList(list, static_cast<std::size_t>(i));
            return;
        }
    }
}

// What a zero presence flag does to the other members of a record.
enum class AbsentRecord
{
    // Back to their defaults, as in a fresh record: how every value is decoded.
    Reset,
    // Left as they were: the named readers, whose callers may pass a record they filled.
    KeepMembers,
};

template <class R>
void readRecord(ByteCompressReader& reader, R& record, AbsentRecord absent)
{
    if (reader.readInt8() == 0) {
        if (absent == AbsentRecord::Reset) {
            resetRecord(record);
        }
        record.present = 0;
        return;
    }
    record.present = 1;
    record.fields([&reader](auto&... field) { (readValue(reader, field), ...); });
}

template <class R>
std::enable_if_t<IsRecord<R>::value> readValue(ByteCompressReader& reader, R& record)
{
    readRecord(reader, record, AbsentRecord::Reset);
}

template <class T>
void writeValue(ByteCompressWriter& writer, const std::vector<T>& list)
{
    writer.writeCount(list.size());
    for (const T& element : list) {
        writeValue(writer, element);
    }
}

template <class R>
std::enable_if_t<IsRecord<R>::value> writeValue(ByteCompressWriter& writer, const R& record)
{
    writer.writeInt8(record.present != 0 ? 1 : 0);
    if (record.present != 0) {
        record.fields([&writer](const auto&... field) { (writeValue(writer, field), ...); });
    }
}

// The fields of a request body, which has no presence flag of its own.
template <class Body>
void writeFields(ByteCompressWriter& writer, const Body& body)
{
    body.fields([&writer](const auto&... field) { (writeValue(writer, field), ...); });
}

}  // namespace protocol
