#ifndef ENGINE_JSON_CSJSONBLOCKS_H
#define ENGINE_JSON_CSJSONBLOCKS_H

// The shared storage behind long strings, arrays and objects of CSJson::Value. Counts are atomic so
// that values may be copied on several threads at once, as deep copies could.

#include <atomic>
#include <cstddef>

#include "CSJsonValue.h"

namespace CSJson {

// A string too long to sit in a value: its bytes and a terminating zero follow the header.
struct TextBlock
{
    std::atomic<int> m_nRefs;
    unsigned int m_nLength;

    char* chars() { return reinterpret_cast<char*>(this + 1); }

    // Count 1.
    static TextBlock* create(const char* text, std::size_t length);
    void retain() { m_nRefs.fetch_add(1, std::memory_order_relaxed); }
    static void release(TextBlock* pBlock);
};

// The values of an array, or of an object as name and value per member, sorted by name. The values
// follow the header.
struct alignas(8) ItemBlock
{
    std::atomic<int> m_nRefs;
    unsigned int m_nSize;
    unsigned int m_nCapacity;
    // A non-const reference into the block was given out, so a copy of the owner must not share it.
    bool m_bHandedOut;

    Value* begin() { return reinterpret_cast<Value*>(this + 1); }
    Value* end() { return begin() + m_nSize; }

    // Count 1, no values.
    static ItemBlock* create(std::size_t capacity);
    // A new block (count 1) with copies of this block's values.
    ItemBlock* clone(std::size_t capacity);
    // Moves the values into a new block of the capacity and frees this one; only for a block held once.
    ItemBlock* grow(std::size_t capacity);
    // Moves values by their bytes (a value holds nothing that points at itself) and leaves the sources null.
    static void moveValues(Value* pTarget, Value* pSource, std::size_t count);
    bool isShared() const { return m_nRefs.load(std::memory_order_acquire) != 1; }
    void retain() { m_nRefs.fetch_add(1, std::memory_order_relaxed); }
    static void release(ItemBlock* pBlock);
};

}  // namespace CSJson

#endif
