#ifndef ENGINE_JSON_CSJSONVALUE_H
#define ENGINE_JSON_CSJSONVALUE_H

// A JSON value as the data-table code reads it. Numbers keep the kind of their token: an integer token
// that fits 32-bit signed is an int, one that fits 32-bit unsigned a uint, everything else a real.
// Conversions of incompatible types give 0, false or "" and never assert.
//
// A value is 16 bytes. Strings up to 13 bytes sit in the value itself; longer strings, arrays and
// objects live in shared blocks, so copying a value costs a reference count. A block is copied before
// the first change through a value that shares it, so a copy changed later never changes the original.
// Object members are kept sorted by name, found by binary search. The elements or members of one
// array or object are stored together, as a vector's are: a reference into it lasts until it changes.
// Counts are atomic, so copies of one value may be made and dropped on several threads at once.
// The reader refuses values inside more than 256 arrays and objects; of a repeated member name the
// last value is kept.

#include <cstring>
#include <string>
#include <vector>

namespace CSJson {

enum ValueType
{
    nullValue = 0,
    intValue,
    uintValue,
    realValue,
    stringValue,
    booleanValue,
    arrayValue,
    objectValue
};

class ValueBuilder;
struct TextBlock;
struct ItemBlock;
class BlockArena;

class Value
{
public:
    typedef std::vector<std::string> Members;
    typedef int Int;
    typedef unsigned int UInt;
    typedef unsigned int ArrayIndex;

    // Never destroyed: read by lookups that may run while the process ends.
    static const Value& null;

    Value(ValueType type = nullValue)
        : m_payload(), m_nTextLength(0), m_nType(static_cast<unsigned char>(type))
    {
    }
    Value(int value) : Value(intValue) { store(value); }
    Value(unsigned int value) : Value(uintValue) { store(value); }
    Value(double value) : Value(realValue) { store(value); }
    Value(const char* value);
    Value(const std::string& value);
    Value(bool value) : Value(booleanValue) { store(value); }
    Value(const Value& other) : m_nTextLength(other.m_nTextLength), m_nType(other.m_nType)
    {
        copyPayload(other);
        if (holdsBlock()) shareBlock();
    }
    Value(Value&& other) noexcept : m_nTextLength(other.m_nTextLength), m_nType(other.m_nType)
    {
        copyPayload(other);
        other.m_nType = nullValue;
    }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value()
    {
        if (holdsBlock()) release();
    }

    void swap(Value& other) noexcept;
    ValueType type() const { return static_cast<ValueType>(m_nType); }

    bool isNull() const { return m_nType == nullValue; }
    bool isBool() const { return m_nType == booleanValue; }
    bool isInt() const { return m_nType == intValue; }
    bool isUInt() const { return m_nType == uintValue; }
    // int, uint or boolean
    bool isIntegral() const;
    bool isDouble() const { return m_nType == realValue; }
    bool isNumeric() const;
    bool isString() const { return m_nType == stringValue; }
    bool isArray() const { return m_nType == arrayValue; }
    bool isObject() const { return m_nType == objectValue; }
    // Whether asType() would give a meaningful value.
    bool isConvertibleTo(ValueType other) const;

    // Real truncated toward zero; out of range, strings, arrays and objects give 0.
    int asInt() const;
    unsigned int asUInt() const;
    double asDouble() const;
    float asFloat() const;
    // Non-zero numbers, true, non-empty strings, arrays and objects are true.
    bool asBool() const;
    // Strings as they are, booleans "true"/"false", everything else "".
    std::string asString() const;
    // Valid while the value lives unchanged.
    const char* asCString() const;

    // Elements of an array or members of an object; 0 otherwise.
    ArrayIndex size() const;
    // Null, or an empty array or object.
    bool empty() const;
    bool operator!() const { return isNull(); }
    void clear();
    void resize(ArrayIndex size);

    // Non-const access turns a null value into an array or object and adds what is missing; on any other
    // type it logs and returns a scratch null. Const access never inserts: missing gives null.
    // A reference from non-const access stays this value's own: copies taken later do not share with it.
    Value& operator[](ArrayIndex index);
    Value& operator[](int index);
    const Value& operator[](ArrayIndex index) const;
    const Value& operator[](int index) const;
    Value& operator[](const char* key);
    Value& operator[](const std::string& key);
    const Value& operator[](const char* key) const;
    const Value& operator[](const std::string& key) const;

    Value get(ArrayIndex index, const Value& defaultValue) const;
    Value get(const char* key, const Value& defaultValue) const;
    Value get(const std::string& key, const Value& defaultValue) const;
    bool isValidIndex(ArrayIndex index) const { return index < size(); }
    bool isMember(const char* key) const;
    bool isMember(const std::string& key) const;
    Value removeMember(const char* key);
    Value removeMember(const std::string& key) { return removeMember(key.c_str()); }
    // Ascending byte order.
    Members getMemberNames() const;
    Value& append(const Value& value);

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // Compact JSON text.
    std::string toStyledString() const;

private:
    friend class ValueBuilder;
    friend struct ItemBlock;

    // Longest string kept inside the value; one byte more holds its terminating zero.
    static const unsigned kShortTextLength = 13;

    // m_nTextLength of a string held in a TextBlock.
    static const unsigned char kLongText = 0xff;

    bool holdsBlock() const
    {
        return m_nType == stringValue ? m_nTextLength == kLongText : m_nType >= arrayValue;
    }
    void copyPayload(const Value& other) { std::memcpy(m_payload, other.m_payload, sizeof m_payload); }
    // A long text goes to the arena's memory when there is one.
    void setText(const char* text, std::size_t length, BlockArena* pArena = nullptr);
    std::size_t textLength() const
    {
        if (m_nType != stringValue) return 0;
        return m_nTextLength == kLongText ? longTextLength() : m_nTextLength;
    }
    const char* textData() const
    {
        if (m_nType != stringValue) return "";
        return m_nTextLength == kLongText ? longTextData() : m_payload;
    }
    // The first eight bytes of a string (short ones are zero after their end) as textHead gives them.
    unsigned long long nameHead() const;
    std::size_t longTextLength() const;
    const char* longTextData() const;
    ItemBlock* items() const;
    void setItems(ItemBlock* pBlock);
    // The block of this array or object, made its own and marked as having handed out references.
    ItemBlock& ownItems(std::size_t capacity);
    const Value* findMember(const char* key, std::size_t length) const;
    // Binary search of an object that has members.
    const Value* searchMember(const char* key, std::size_t length) const;
    Value* memberForWriting(const char* key);
    void release();
    // After a copy of the bytes: counts the block once more, or copies it when it must not be shared.
    void shareBlock();
    static Value& scratchNull();

    template <class T>
    T load() const
    {
        T value;
        std::memcpy(&value, m_payload, sizeof value);
        return value;
    }
    template <class T>
    void store(T value)
    {
        std::memcpy(m_payload, &value, sizeof value);
    }

    // Scalar, block pointer or short string with its terminating zero; the bytes after a short string
    // are zero, so that names compare by whole words.
    alignas(8) char m_payload[kShortTextLength + 1];
    // Length of a short string; kLongText when the string is in a block.
    unsigned char m_nTextLength;
    unsigned char m_nType;
};

}  // namespace CSJson

#endif
