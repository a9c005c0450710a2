#include "CSJsonBlocks.h"

#include <cstring>
#include <new>

namespace CSJson {

TextBlock* TextBlock::create(const char* text, std::size_t length)
{
    void* pMemory = ::operator new(sizeof(TextBlock) + length + 1);
    TextBlock* pBlock = new (pMemory) TextBlock();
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
    pBlock->~TextBlock();
    ::operator delete(pBlock);
}

ItemBlock* ItemBlock::create(std::size_t capacity)
{
    void* pMemory = ::operator new(sizeof(ItemBlock) + capacity * sizeof(Value));
    ItemBlock* pBlock = new (pMemory) ItemBlock();
    pBlock->m_nRefs.store(1, std::memory_order_relaxed);
    pBlock->m_nSize = 0;
    pBlock->m_nCapacity = static_cast<unsigned int>(capacity);
    pBlock->m_bHandedOut = false;
    return pBlock;
}

ItemBlock* ItemBlock::clone(std::size_t capacity)
{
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
    m_nSize = 0;
    release(this);
    return pLarger;
}

void ItemBlock::moveValues(Value* pTarget, Value* pSource, std::size_t count)
{
    if (count == 0) return;
    std::memcpy(static_cast<void*>(pTarget), static_cast<const void*>(pSource), count * sizeof(Value));
    for (std::size_t i = 0; i < count; ++i) pSource[i].m_nType = nullValue;
}

void ItemBlock::release(ItemBlock* pBlock)
{
    if (pBlock->m_nRefs.load(std::memory_order_acquire) != 1 &&
        pBlock->m_nRefs.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return;
    }
    for (Value* pValue = pBlock->begin(); pValue != pBlock->end(); ++pValue) pValue->~Value();
    pBlock->~ItemBlock();
    ::operator delete(pBlock);
}

}  // namespace CSJson
