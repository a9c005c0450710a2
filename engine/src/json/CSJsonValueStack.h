#ifndef ENGINE_JSON_CSJSONVALUESTACK_H
#define ENGINE_JSON_CSJSONVALUESTACK_H

// The values of a parse waiting for their array or object to end. Unlike a vector it can forget values
// whose bytes were moved elsewhere, with no write to mark them moved and no destructor to run.

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "CSJsonValue.h"

namespace CSJson {

class ValueStack
{
public:
    ValueStack() : m_pValues(nullptr), m_nSize(0), m_nCapacity(0) {}
    ~ValueStack()
    {
        destroyFrom(0);
        std::free(m_pValues);
    }
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;

    template <class... Args>
    Value& emplace(Args&&... args)
    {
        if (m_nSize == m_nCapacity) grow();
        return *new (m_pValues + m_nSize++) Value(std::forward<Args>(args)...);
    }
    Value* data() { return m_pValues; }
    std::size_t size() const { return m_nSize; }
    Value& back() { return m_pValues[m_nSize - 1]; }

    // Drops the values from `start` on without destroying them: their bytes now belong elsewhere.
    void forgetFrom(std::size_t start) { m_nSize = start; }
    void destroyFrom(std::size_t start)
    {
        while (m_nSize > start) m_pValues[--m_nSize].~Value();
    }

private:
    void grow()
    {
        const std::size_t capacity = m_nCapacity ? m_nCapacity * 2 : 64;
        // Values hold nothing that points at themselves, so their bytes move as they are.
        void* pLarger = std::realloc(static_cast<void*>(m_pValues), capacity * sizeof(Value));
        if (!pLarger) throw std::bad_alloc();
        m_pValues = static_cast<Value*>(pLarger);
        m_nCapacity = capacity;
    }

    Value* m_pValues;
    std::size_t m_nSize;
    std::size_t m_nCapacity;
};

}  // namespace CSJson

#endif
