/*
 * Implements a JSON value that keeps scalars and short strings inside itself, and longer strings,
 * arrays and objects in counted blocks. Copies share a block until one of them is written: the
 * writing methods go through ownItems, which first clones a block held by others. Once a writable
 * reference into a block has been given out, that block is flagged and later copies clone it at
 * once. An object uses the same kind of block as an array, with names and values alternating and
 * sorted by name, so lookups are binary searches. Lookups that miss return the common null value,
 * while writes to a value of the wrong kind are logged and land in a scratch value.
 */
#include "CSJsonValue.h"

#include "CCConsole.h"
#include "CSJsonBlocks.h"
#include "CSJsonText.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <new>

namespace CSJson {

// Allocated and never deleted, so references to it stay valid even while static objects are being
// destroyed at exit.
const Value& Value::null = *new Value();

Value::Value(const char* value) : Value(stringValue)
{
    if (value) setText(value, std::strlen(value));
}

Value::Value(const std::string& value) : Value(stringValue)
{
    setText(value.data(), value.size());
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // The copy is made before the old contents go, because other may lie inside this value's
        // own block, as in v = v["a"]. The old contents are released when copy leaves the scope.
        // The move assignment below keeps the same order for the same reason.
        Value copy(other);
        swap(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        Value taken(std::move(other));
        swap(taken);
    }
    return *this;
}

void Value::swap(Value& other) noexcept
{
    // Exchanging the bytes moves each block pointer to a new holder without changing any count.
    // This works because a value holds nothing that points at itself.
    char bytes[sizeof(Value)];
    std::memcpy(bytes, static_cast<const void*>(this), sizeof(Value));
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Value));
    std::memcpy(static_cast<void*>(&other), bytes, sizeof(Value));
}

void Value::release()
{
    if (m_nType == stringValue && m_nTextLength == kLongText) {
        TextBlock::release(load<TextBlock*>());
    } else if ((m_nType == arrayValue || m_nType == objectValue) && items()) {
        ItemBlock::release(items());
    }
    // Marks the value as holding nothing, so a second release finds no block to let go.
    m_nType = nullValue;
}

// Takes this value's own hold on a block whose pointer it received from another value: either one
// more count on the block, or a clone put in its place. The other value's hold is not touched.
void Value::shareBlock()
{
    if (m_nType == stringValue && m_nTextLength == kLongText) {
        load<TextBlock*>()->retain();
    } else if ((m_nType == arrayValue || m_nType == objectValue) && items()) {
        ItemBlock* pBlock = items();
        // The owner of a handed-out reference can write through it at any time without passing
        // ownItems, and such a write would show up in every value sharing the block.
        if (pBlock->m_bHandedOut) {
            setItems(pBlock->clone(pBlock->m_nSize));
        } else {
            pBlock->retain();
        }
    }
}

// Overwrites the payload without releasing anything, so it is meant for a string value just
// constructed; a long text already held would be leaked.
void Value::setText(const char* text, std::size_t length, BlockArena* pArena)
{
    if (length <= kShortTextLength) {
        if (length > 0) std::memcpy(m_payload, text, length);
        // Only one zero is written. The zeros up to eight bytes that nameHead counts on must
        // already be in the payload.
        m_payload[length] = '\0';
        m_nTextLength = static_cast<unsigned char>(length);
    } else {
        store(TextBlock::create(text, length, pArena));
        m_nTextLength = kLongText;
    }
}

unsigned long long Value::nameHead() const
{
    // Eight bytes are always there: a short name is padded with zeros, a long one is longer. One load in
    // place of eight byte loads took 7-9% off the median table load at 500 and 1,000 rows per table,
    // 2-17% at 2,000 (three A/B runs of 20-30 interleaved repetitions, pinned, machine load 26-30).
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte must end up highest");
    std::uint64_t word;
    std::memcpy(&word, m_nTextLength == kLongText ? longTextData() : m_payload, sizeof word);
    // The load puts the first byte lowest, the swap puts it highest, so numbers order as the bytes
    // do. "ab" loads as 0x6261 and becomes 0x6162000000000000, the same as textHead gives for it;
    // searchMember compares the two directly.
    return __builtin_bswap64(word);
}

std::size_t Value::longTextLength() const
{
    return load<TextBlock*>()->m_nLength;
}

const char* Value::longTextData() const
{
    return load<TextBlock*>()->chars();
}

ItemBlock* Value::items() const
{
    return load<ItemBlock*>();
}

void Value::setItems(ItemBlock* pBlock)
{
    store(pBlock);
}

// Returns a block held by this value alone with room for at least capacity values; 0 asks only for
// sole ownership. The block may be replaced, so pointers into the old one must be worked out again
// afterwards, which is why callers keep positions as indexes.
ItemBlock& Value::ownItems(std::size_t capacity)
{
    ItemBlock* pBlock = items();
    if (!pBlock) {
        pBlock = ItemBlock::create(capacity < 4 ? 4 : capacity);
    } else if (pBlock->isShared()) {
        // Cloned before the hold is dropped, as the other holders may let go meanwhile and the
        // block would be freed under the copy. clone never makes room for fewer than the present
        // values, so a capacity of 0 is fine here.
        ItemBlock* pCopy = pBlock->clone(capacity);
        ItemBlock::release(pBlock);
        pBlock = pCopy;
    } else if (pBlock->m_nCapacity < capacity) {
        // Doubling keeps repeated appends cheap: a full block of 4 asked for 5 grows to 8, but
        // asked for 100 it grows straight to 100.
        std::size_t larger = pBlock->m_nCapacity * std::size_t(2);
        pBlock = pBlock->grow(larger < capacity ? capacity : larger);
    }
    setItems(pBlock);
    return *pBlock;
}

bool Value::isIntegral() const
{
    return m_nType == intValue || m_nType == uintValue || m_nType == booleanValue;
}

bool Value::isNumeric() const
{
    return isIntegral() || m_nType == realValue;
}

// Tells whether the value can be read as the other type without leaving its range; asInt and
// asUInt rely on it before they cast. A fraction does not count against a real: 3.9 converts to an
// int, while 3e9 does not. NaN fails both comparisons and converts to neither integer type.
bool Value::isConvertibleTo(ValueType other) const
{
    switch (other) {
        case nullValue:
            // Arrays and objects without entries count as null here, but an empty string does not.
            return empty();
        case intValue:
            return m_nType == nullValue || m_nType == intValue || m_nType == booleanValue ||
                   (m_nType == uintValue && load<unsigned int>() <= static_cast<unsigned int>(INT_MAX)) ||
                   (m_nType == realValue && load<double>() >= INT_MIN && load<double>() <= INT_MAX);
        case uintValue:
            return m_nType == nullValue || m_nType == uintValue || m_nType == booleanValue ||
                   (m_nType == intValue && load<int>() >= 0) ||
                   (m_nType == realValue && load<double>() >= 0 && load<double>() <= UINT_MAX);
        case realValue:
            return isNumeric() || m_nType == nullValue;
        case booleanValue:
            return m_nType != arrayValue && m_nType != objectValue;
        case stringValue:
            return m_nType == nullValue || m_nType == stringValue || m_nType == booleanValue;
        case arrayValue:
            return m_nType == nullValue || m_nType == arrayValue;
        case objectValue:
            return m_nType == nullValue || m_nType == objectValue;
    }
    return false;
}

int Value::asInt() const
{
    // Casting a double that is out of range is undefined, so such values end here with 0. Strings
    // do too: the text "12" reads as 0, not 12.
    if (!isConvertibleTo(intValue)) return 0;
    switch (m_nType) {
        case intValue:
            return load<int>();
        case uintValue:
            return static_cast<int>(load<unsigned int>());
        case realValue:
            return static_cast<int>(load<double>());
        case booleanValue:
            return load<bool>() ? 1 : 0;
        default:
            return 0;
    }
}

unsigned int Value::asUInt() const
{
    // Turns negatives into 0: an int of -1 would otherwise come out of the cast as UINT_MAX.
    if (!isConvertibleTo(uintValue)) return 0;
    switch (m_nType) {
        case intValue:
            return static_cast<unsigned int>(load<int>());
        case uintValue:
            return load<unsigned int>();
        case realValue:
            return static_cast<unsigned int>(load<double>());
        case booleanValue:
            return load<bool>() ? 1 : 0;
        default:
            return 0;
    }
}

// Needs no range check, since a double holds each int and unsigned int exactly.
double Value::asDouble() const
{
    switch (m_nType) {
        case intValue:
            return load<int>();
        case uintValue:
            return load<unsigned int>();
        case realValue:
            return load<double>();
        case booleanValue:
            return load<bool>() ? 1.0 : 0.0;
        default:
            return 0.0;
    }
}

float Value::asFloat() const
{
    // Large integers lose precision here: 16777217 becomes 16777216.
    return static_cast<float>(asDouble());
}

bool Value::asBool() const
{
    switch (m_nType) {
        case intValue:
            return load<int>() != 0;
        case uintValue:
            return load<unsigned int>() != 0;
        case realValue:
            return load<double>() != 0.0;
        case booleanValue:
            return load<bool>();
        case stringValue:
            // Only the length counts, so the texts "false" and "0" are both true.
            return textLength() != 0;
        case arrayValue:
        case objectValue:
            return size() != 0;
        default:
            return false;
    }
}

// Numbers are not formatted: they give an empty string, as do null, arrays and objects. The text
// is built from its stored length, so a zero byte inside it does not cut it short.
std::string Value::asString() const
{
    if (m_nType == stringValue) return std::string(textData(), textLength());
    if (m_nType == booleanValue) return load<bool>() ? "true" : "false";
    return std::string();
}

// The pointer leads into the value itself for short text and into its block for long text, so it
// must not be used after the value is changed, moved or destroyed.
const char* Value::asCString() const
{
    return textData();
}

Value::ArrayIndex Value::size() const
{
    if (m_nType != arrayValue && m_nType != objectValue) return 0;
    const ItemBlock* pBlock = items();
    if (!pBlock) return 0;
    // Names and values are stored alternately, so an object block with 6 values has 3 members.
    return m_nType == arrayValue ? pBlock->m_nSize : pBlock->m_nSize / 2;
}

bool Value::empty() const
{
    return isNull() || ((isArray() || isObject()) && size() == 0);
}

void Value::clear()
{
    if (m_nType != arrayValue && m_nType != objectValue) return;
    // Read before release sets the type to null; a cleared object stays an object and a cleared
    // array an array.
    const ValueType kind = type();
    release();
    *this = Value(kind);
}

void Value::resize(ArrayIndex newSize)
{
    if (m_nType == nullValue) *this = Value(arrayValue);
    if (m_nType != arrayValue) {
        cocos2d::CCLog("CSJson::Value: resize of a value that is not an array ignored");
        return;
    }
    // Leaves before ownItems, which would clone a shared block for no change.
    if (newSize == size()) return;
    // The count is lowered before a value is destroyed and raised as each null is added, so no
    // slot past m_nSize holds a live value.
    ItemBlock& block = ownItems(newSize);
    while (block.m_nSize > newSize) block.begin()[--block.m_nSize].~Value();
    while (block.m_nSize < newSize) new (block.begin() + block.m_nSize++) Value();
}

// Gives failed writes somewhere to go. Each call resets the one value of the thread, so whatever
// was written through an earlier result is gone, and two results of the same thread are the same
// value.
Value& Value::scratchNull()
{
    static thread_local Value scratch;
    scratch = Value();
    return scratch;
}

// Extends the array when needed, even if the caller only means to read: index 5 on an array of 2
// makes its size 6, with nulls from 2 to 5.
Value& Value::operator[](ArrayIndex index)
{
    if (m_nType == nullValue) *this = Value(arrayValue);
    if (m_nType != arrayValue) {
        cocos2d::CCLog("CSJson::Value: index %u on a value that is not an array", index);
        return scratchNull();
    }
    // index + 1 below would wrap to 0, and resize would empty the array instead of extending it.
    if (index == UINT_MAX) {
        cocos2d::CCLog("CSJson::Value: index %u is past the largest array", index);
        return scratchNull();
    }
    if (index >= size()) resize(index + 1);
    // Still needed when resize did not run, as the block may be shared and the caller can write
    // through the result.
    ItemBlock& block = ownItems(0);
    block.m_bHandedOut = true;
    return block.begin()[index];
}

Value& Value::operator[](int index)
{
    if (index < 0) {
        cocos2d::CCLog("CSJson::Value: negative index %d", index);
        return scratchNull();
    }
    return (*this)[static_cast<ArrayIndex>(index)];
}

// Unlike the writable form this neither extends the array nor flags its block, so later copies can
// go on sharing it.
const Value& Value::operator[](ArrayIndex index) const
{
    if (m_nType != arrayValue || index >= size()) return null;
    return items()->begin()[index];
}

const Value& Value::operator[](int index) const
{
    if (index < 0) return null;
    return (*this)[static_cast<ArrayIndex>(index)];
}

// An object that never had a member has no block, and searchMember requires one. The name of a
// found member lies directly before the returned value.
const Value* Value::findMember(const char* key, std::size_t length) const
{
    if (m_nType != objectValue || !items()) return nullptr;
    return searchMember(key, length);
}

// Finds the first name not less than the key, counting in pairs, and then tests it for equality.
// With names a, c, e and key "c": the middle, c, is not less, so count becomes 1; a is less, so
// first becomes 1 and count 0. The name at index 2 matches and the value at index 3 is returned.
const Value* Value::searchMember(const char* key, std::size_t length) const
{
    const Value* pMembers = items()->begin();
    std::size_t count = items()->m_nSize / 2;
    std::size_t first = 0;
    const TextView wanted(key, length);
    // Heads settle most steps of the search without comparing the bytes one call at a time.
    const std::uint64_t wantedHead = textHead(key, length);
    while (count > 0) {
        const std::size_t half = count / 2;
        const Value& name = pMembers[2 * (first + half)];
        const std::uint64_t head = name.nameHead();
        // Equal heads decide nothing: "position1" and "position2" agree in their first eight
        // bytes, so the full texts are compared then.
        if (head != wantedHead ? head < wantedHead : TextView(name.textData(), name.textLength()) < wanted) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    // first is past the last pair when the key sorts after all names, or when the block is empty.
    if (first * 2 >= items()->m_nSize) return nullptr;
    const Value& name = pMembers[2 * first];
    return TextView(name.textData(), name.textLength()) == wanted ? &pMembers[2 * first + 1] : nullptr;
}

// Finds the member or inserts a null one at its sorted place. Returns null only for a value that
// is neither null nor an object.
Value* Value::memberForWriting(const char* key)
{
    if (m_nType == nullValue) *this = Value(objectValue);
    if (m_nType != objectValue) {
        cocos2d::CCLog("CSJson::Value: member \"%s\" of a value that is not an object", key);
        return nullptr;
    }
    const std::size_t length = std::strlen(key);
    const Value* pFound = findMember(key, length);
    const std::size_t count = items() ? items()->m_nSize : 0;
    std::size_t position = 0;
    if (pFound) {
        // Index of the name, one before the value. An index stays right when ownItems below moves
        // the values to another block.
        position = static_cast<std::size_t>(pFound - items()->begin()) - 1;
    } else {
        const TextView wanted(key, length);
        const Value* pMembers = count ? items()->begin() : nullptr;
        // Walks from name to name to the first that is not less than the key; inserting there
        // keeps the order searchMember depends on.
        while (position < count &&
               TextView(pMembers[position].textData(), pMembers[position].textLength()) < wanted) {
            position += 2;
        }
    }
    ItemBlock& block = ownItems(pFound ? 0 : count + 2);
    block.m_bHandedOut = true;
    if (!pFound) {
        Value* pAt = block.begin() + position;
        // Shifts the later pairs by their bytes, so no count changes. The two slots opened still
        // hold old bytes whose blocks now belong to the shifted values; they are therefore
        // constructed anew, since assigning to them would release those blocks.
        std::memmove(static_cast<void*>(pAt + 2), static_cast<const void*>(pAt),
                     (count - position) * sizeof(Value));
        new (pAt) Value(stringValue);
        pAt->setText(key, length);
        new (pAt + 1) Value();
        block.m_nSize += 2;
    }
    return block.begin() + position + 1;
}

Value& Value::operator[](const char* key)
{
    Value* pMember = memberForWriting(key ? key : "");
    return pMember ? *pMember : scratchNull();
}

Value& Value::operator[](const std::string& key)
{
    return (*this)[key.c_str()];
}

const Value& Value::operator[](const char* key) const
{
    const Value* pMember = findMember(key ? key : "", key ? std::strlen(key) : 0);
    return pMember ? *pMember : null;
}

const Value& Value::operator[](const std::string& key) const
{
    const Value* pMember = findMember(key.data(), key.size());
    return pMember ? *pMember : null;
}

Value Value::get(ArrayIndex index, const Value& defaultValue) const
{
    return isValidIndex(index) && m_nType == arrayValue ? (*this)[index] : defaultValue;
}

// The default stands in only for a missing member; one that is present with a null value returns
// null. The result is a copy, so no reference into the block is given out.
Value Value::get(const char* key, const Value& defaultValue) const
{
    const Value* pMember = findMember(key ? key : "", key ? std::strlen(key) : 0);
    return pMember ? *pMember : defaultValue;
}

Value Value::get(const std::string& key, const Value& defaultValue) const
{
    const Value* pMember = findMember(key.data(), key.size());
    return pMember ? *pMember : defaultValue;
}

bool Value::isMember(const char* key) const
{
    return findMember(key ? key : "", key ? std::strlen(key) : 0) != nullptr;
}

bool Value::isMember(const std::string& key) const
{
    return findMember(key.data(), key.size()) != nullptr;
}

Value Value::removeMember(const char* key)
{
    const Value* pFound = findMember(key ? key : "", key ? std::strlen(key) : 0);
    // Decided before ownItems, so a missing key never clones a shared block.
    if (!pFound) return null;
    const std::size_t position = static_cast<std::size_t>(pFound - items()->begin()) - 1;
    ItemBlock& block = ownItems(0);
    Value* pAt = block.begin() + position;
    // Taken out first, so that destroying the pair does not drop what the caller receives. Both
    // slots must be destroyed before memmove covers them, or the block of a long name would never
    // be released.
    Value removed(std::move(pAt[1]));
    pAt[0].~Value();
    pAt[1].~Value();
    // Closes the gap: with 6 values and position 2, the 6 - 2 - 2 = 2 values behind the pair move
    // down. The last two slots keep stale bytes, which the lowered m_nSize puts out of use.
    std::memmove(static_cast<void*>(pAt), static_cast<const void*>(pAt + 2),
                 (block.m_nSize - position - 2) * sizeof(Value));
    block.m_nSize -= 2;
    return removed;
}

Value::Members Value::getMemberNames() const
{
    Members names;
    if (m_nType != objectValue || !items()) return names;
    names.reserve(size());
    // Steps over the values, so the names come out in sorted order, not in the order they were
    // added.
    for (const Value* pName = items()->begin(); pName != items()->end(); pName += 2) {
        names.push_back(pName->asString());
    }
    return names;
}

Value& Value::append(const Value& value)
{
    // Copied before the array changes, because value may be one of its own entries and growing
    // would free the block it lies in.
    Value copy(value);
    Value& slot = (*this)[size()];
    // For a value that is not an array, slot is the scratch value; it is left null instead of
    // receiving the copy.
    if (m_nType == arrayValue) slot = std::move(copy);
    return slot;
}

bool Value::operator==(const Value& other) const
{
    // Kinds must match exactly, so an int 1 and an unsigned 1 are not equal.
    if (m_nType != other.m_nType) return false;
    switch (m_nType) {
        case nullValue:
            return true;
        case intValue:
            return load<int>() == other.load<int>();
        case uintValue:
            return load<unsigned int>() == other.load<unsigned int>();
        case realValue:
            return load<double>() == other.load<double>();
        case booleanValue:
            return load<bool>() == other.load<bool>();
        case stringValue:
            return TextView(textData(), textLength()) == TextView(other.textData(), other.textLength());
        case arrayValue:
        case objectValue: {
            if (size() != other.size()) return false;
            // Values sharing one block are equal without a walk. The size test comes first because
            // an empty value may have no block to walk.
            if (size() == 0 || items() == other.items()) return true;
            const Value* pOther = other.items()->begin();
            // Compares an object's names and values alike in one pass. Both sides are sorted by
            // name, so the order in which members were added makes no difference.
            for (const Value* pItem = items()->begin(); pItem != items()->end(); ++pItem, ++pOther) {
                if (*pItem != *pOther) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace CSJson
