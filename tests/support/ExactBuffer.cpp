#include "support/ExactBuffer.h"

#include <algorithm>
#include <cstring>

namespace testsupport {

// Takes the first `length` bytes: the truncation sweeps use it for prefixes.
ExactBuffer::ExactBuffer(const Bytes& bytes, std::size_t length)
    : m_nSize(std::min(length, bytes.size())), m_pData(new char[m_nSize])
{
    if (m_nSize > 0) {
        std::memcpy(m_pData.get(), bytes.data(), m_nSize);
    }
}

}  // namespace testsupport
