#pragma once

#include <cstddef>
#include <memory>

#include "support/Hex.h"

namespace testsupport {

// A heap copy of exactly the given bytes, so that AddressSanitizer reports any
// read at or past the end. Empty input still gets its own (zero-sized) block.
class ExactBuffer
{
public:
    explicit ExactBuffer(const Bytes& bytes, std::size_t length);
    explicit ExactBuffer(const Bytes& bytes) : ExactBuffer(bytes, bytes.size()) {}

    char* data() { return m_pData.get(); }
    std::size_t size() const { return m_nSize; }

private:
    std::size_t m_nSize;
    std::unique_ptr<char[]> m_pData;
};

}  // namespace testsupport
