/*
 * Hands out, counts and frees the memory behind long strings, arrays and objects. A block is
 * either carved from a slab, which an arena fills from front to back, or has an allocation of its
 * own; its m_pSlab records which, so it can be released without the arena. Two counts nest: a
 * block counts its holders, and a slab counts its blocks plus the arena's own hold. When a block's
 * count ends, its contents are destroyed first and then the slab loses one count, so a single
 * surviving block keeps its whole slab in memory.
 */
#include "CSJsonBlocks.h"

#include <cstring>
#include <new>

namespace CSJson {

namespace {

const std::size_t kSlabBytes = 64 * 1024;

// Keeps m_nUsed of a slab a multiple of 8 from block to block: 13 gives (13 + 7) & ~7 = 16, and 16
// stays 16.
std::size_t roundedUp(std::size_t size)
{
    return (size + 7) & ~std::size_t(7);
}

void* allocateFrom(BlockArena* pArena, std::size_t size, BlockSlab*& pSlab)
{
    if (pArena) return pArena->allocate(roundedUp(size), pSlab);
    pSlab = nullptr;
    return ::operator new(size);
}

}  // namespace

BlockSlab* BlockSlab::create(std::size_t capacity)
{
    void* pMemory = ::operator new(sizeof(BlockSlab) + capacity);
    BlockSlab* pSlab = new (pMemory) BlockSlab();
    pSlab->m_nRefs.store(1, std::memory_order_relaxed);
    pSlab->m_nUsed = 0;
    pSlab->m_nCapacity = capacity;
    return pSlab;
}

void* BlockSlab::take(std::size_t size)
{
    // Compared by subtraction because m_nUsed never exceeds m_nCapacity, while m_nUsed + size
    // could wrap for a huge size.
    if (m_nCapacity - m_nUsed < size) return nullptr;
    void* pMemory = reinterpret_cast<char*>(this + 1) + m_nUsed;
    m_nUsed += size;
    // Only the parse filling the slab holds its blocks yet, so nothing counts it at the same time.
    m_nRefs.store(m_nRefs.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return pMemory;
}

void BlockSlab::release(BlockSlab* pSlab)
{
    // fetch_sub returns the count before the decrement, so 1 means this was the last hold.
    if (pSlab->m_nRefs.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    pSlab->~BlockSlab();
    ::operator delete(pSlab);
}

BlockArena::BlockArena() : m_pSlab(nullptr), m_nNextSlabBytes(kSlabBytes) {}

void BlockArena::restart(std::size_t firstSlabBytes)
{
    // Drops only the arena's hold; blocks still in use keep the old slab alive through their own
    // counts.
    if (m_pSlab) BlockSlab::release(m_pSlab);
    m_pSlab = nullptr;
    // Clamped to 1024 up to kSlabBytes: a hint of 300 gives 1024, 5001 gives 5008 and 100000 gives
    // 65536.
    m_nNextSlabBytes =
        firstSlabBytes < 1024 ? 1024 : (firstSlabBytes > kSlabBytes ? kSlabBytes : roundedUp(firstSlabBytes));
}

BlockArena::~BlockArena()
{
    if (m_pSlab) BlockSlab::release(m_pSlab);
}

void* BlockArena::allocate(std::size_t size, BlockSlab*& pSlab)
{
    pSlab = nullptr;
    // Above 16384 bytes pSlab stays null, which later tells free to delete the memory itself. The
    // limit also bounds the room abandoned at the end of a slab when a block does not fit.
    if (size > kSlabBytes / 4) return ::operator new(size);
    void* pMemory = m_pSlab ? m_pSlab->take(size) : nullptr;
    if (!pMemory) {
        if (m_pSlab) BlockSlab::release(m_pSlab);
        // A first slab may have only 1024 bytes while a block may need up to 16384, so the
        // capacity is raised to the block's size. The take below therefore finds room.
        m_pSlab = BlockSlab::create(m_nNextSlabBytes < size ? size : m_nNextSlabBytes);
        // The hint serves one slab only; a document that outgrows it continues with full slabs.
        m_nNextSlabBytes = kSlabBytes;
        pMemory = m_pSlab->take(size);
    }
    pSlab = m_pSlab;
    return pMemory;
}

void BlockArena::free(void* pMemory, BlockSlab* pSlab)
{
    if (pSlab) {
        BlockSlab::release(pSlab);
    } else {
        ::operator delete(pMemory);
    }
}

TextBlock* TextBlock::create(const char* text, std::size_t length, BlockArena* pArena)
{
    BlockSlab* pSlab = nullptr;
    void* pMemory = allocateFrom(pArena, sizeof(TextBlock) + length + 1, pSlab);
    TextBlock* pBlock = new (pMemory) TextBlock();
    pBlock->m_pSlab = pSlab;
    pBlock->m_nRefs.store(1, std::memory_order_relaxed);
    pBlock->m_nLength = static_cast<unsigned int>(length);
    if (length > 0) std::memcpy(pBlock->chars(), text, length);
    pBlock->chars()[length] = '\0';
    return pBlock;
}

void TextBlock::release(TextBlock* pBlock)
{
    // A block held once needs no atomic change: nobody else can be counting it.
    if (pBlock->m_nRefs.load(std::memory_order_acquire) != 1 &&
        pBlock->m_nRefs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    // Read before the destructor ends the header's life, as free needs it afterwards.
    BlockSlab* pSlab = pBlock->m_pSlab;
    pBlock->~TextBlock();
    BlockArena::free(pBlock, pSlab);
}

ItemBlock* ItemBlock::create(std::size_t capacity, BlockArena* pArena)
{
    BlockSlab* pSlab = nullptr;
    void* pMemory = allocateFrom(pArena, sizeof(ItemBlock) + capacity * sizeof(Value), pSlab);
    ItemBlock* pBlock = new (pMemory) ItemBlock();
    pBlock->m_pSlab = pSlab;
    pBlock->m_nRefs.store(1, std::memory_order_relaxed);
    pBlock->m_nSize = 0;
    pBlock->m_nCapacity = static_cast<unsigned int>(capacity);
    pBlock->m_bHandedOut = false;
    return pBlock;
}

ItemBlock* ItemBlock::clone(std::size_t capacity)
{
    // The copy gets memory of its own, not the arena's, and its m_bHandedOut starts false because
    // no reference points into it yet.
    ItemBlock* pCopy = create(capacity < m_nSize ? m_nSize : capacity);
    Value* pTarget = pCopy->begin();
    for (Value* pSource = begin(); pSource != end(); ++pSource, ++pTarget) new (pTarget) Value(*pSource);
    pCopy->m_nSize = m_nSize;
    return pCopy;
}

ItemBlock* ItemBlock::grow(std::size_t capacity)
{
    ItemBlock* pLarger = create(capacity < m_nSize ? m_nSize : capacity);
    moveValues(pLarger->begin(), begin(), m_nSize);
    pLarger->m_nSize = m_nSize;
    pLarger->m_bHandedOut = m_bHandedOut;
    // With no values left, release destroys none and only gives the memory back. This block is
    // gone after that, so no member may be touched.
    m_nSize = 0;
    release(this);
    return pLarger;
}

void ItemBlock::moveValues(Value* pTarget, Value* pSource, std::size_t count)
{
    // Value by value: a fixed size copies inline, where a length known only here would call memmove.
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(static_cast<void*>(pTarget + i), static_cast<const void*>(pSource + i), sizeof(Value));
        // The target now owns whatever the bytes point at; a source left with its type would
        // release the same block again.
        pSource[i].m_nType = nullValue;
    }
}

void ItemBlock::release(ItemBlock* pBlock)
{
    if (pBlock->m_nRefs.load(std::memory_order_acquire) != 1 &&
        pBlock->m_nRefs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    // Runs while the header still exists, since end() reads m_nSize from it.
    for (Value* pValue = pBlock->begin(); pValue != pBlock->end(); ++pValue) pValue->~Value();
    BlockSlab* pSlab = pBlock->m_pSlab;
    pBlock->~ItemBlock();
    BlockArena::free(pBlock, pSlab);
}

}  // namespace CSJson
