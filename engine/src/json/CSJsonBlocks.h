#ifndef ENGINE_JSON_CSJSONBLOCKS_H
#define ENGINE_JSON_CSJSONBLOCKS_H

// The shared storage behind long strings, arrays and objects of CSJson::Value. Counts are atomic so
// that values may be copied on several threads at once, as deep copies could.

#include <atomic>
#include <cstddef>

#include "CSJsonValue.h"

namespace CSJson {

// Memory for the blocks of one parse, handed out in order: one allocation for many rows. It is freed
// when the parse is done with it and its last block is released.
class BlockSlab
{
public:
    // Count 1: the parse's own hold.
    static BlockSlab* create(std::size_t capacity);
    // Memory of `size` bytes (a multiple of 8) counted on the slab; null when there is no room.
    void* take(std::size_t size);
    static void release(BlockSlab* pSlab);

private:
    std::atomic<int> m_nRefs;
    std::size_t m_nUsed;
    std::size_t m_nCapacity;
};

// Hands out block memory from slabs, a new slab when the current one is full. Blocks larger than a
// quarter slab get memory of their own.
class BlockArena
{
public:
    BlockArena();
    ~BlockArena();
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // The slab the memory came from is set in pSlab, or null for memory of its own.
    void* allocate(std::size_t size, BlockSlab*& pSlab);
    // Memory from allocate or from a null arena.
    static void free(void* pMemory, BlockSlab* pSlab);
    // Lets go of the slab being filled and sizes the next one: no larger than the hint, so that a small
    // document keeps little memory.
    void restart(std::size_t firstSlabBytes);

private:
    BlockSlab* m_pSlab;
    std::size_t m_nNextSlabBytes;
};

// A string too long to sit in a value: its bytes and a terminating zero follow the header.
struct TextBlock
{
    std::atomic<int> m_nRefs;
    unsigned int m_nLength;
    BlockSlab* m_pSlab;

    char* chars() { return reinterpret_cast<char*>(this + 1); }

    // Count 1; memory from the arena when there is one.
    static TextBlock* create(const char* text, std::size_t length, BlockArena* pArena = nullptr);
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
    BlockSlab* m_pSlab;

    Value* begin() { return reinterpret_cast<Value*>(this + 1); }
    Value* end() { return begin() + m_nSize; }

    // Count 1, no values; memory from the arena when there is one.
    static ItemBlock* create(std::size_t capacity, BlockArena* pArena = nullptr);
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
