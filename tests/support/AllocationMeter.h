#pragma once

#include <cstddef>

namespace testsupport {

// Counts the bytes allocated on this thread while it lives, every allocation
// of the process's allocator (new, malloc) included. Only builds with
// AddressSanitizer can observe allocations; elsewhere isAvailable() is false
// and the meter reads 0.
class AllocationMeter
{
public:
    AllocationMeter();
    ~AllocationMeter();
    AllocationMeter(const AllocationMeter&) = delete;
    AllocationMeter& operator=(const AllocationMeter&) = delete;

    static bool isAvailable();

    std::size_t totalBytes() const { return m_nTotalBytes; }
    std::size_t largestBlock() const { return m_nLargestBlock; }

    // Called by the allocator hook for the innermost live meter of the thread.
    void onAllocation(std::size_t size);

private:
    std::size_t m_nTotalBytes = 0;
    std::size_t m_nLargestBlock = 0;
    AllocationMeter* m_pOuter;
};

}  // namespace testsupport
