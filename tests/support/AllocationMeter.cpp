/*
 * Routes the sanitizer's malloc hook to the innermost meter of the allocating thread. Construction
 * installs the hooks and makes the meter current, and destruction puts the outer one back, so
 * nested meters must end in reverse order of their start. Without AddressSanitizer installHooks
 * returns false and the totals stay 0.
 */
#include "support/AllocationMeter.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTSUPPORT_HAS_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TESTSUPPORT_HAS_ASAN 1
#endif

#ifdef TESTSUPPORT_HAS_ASAN
// From the sanitizer runtime; its header does not ship with every compiler.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

namespace testsupport {

namespace {

// Kept per thread: an allocation on a thread with no live meter is not counted.
thread_local AllocationMeter* t_pActiveMeter = nullptr;

#ifdef TESTSUPPORT_HAS_ASAN
void onMalloc(const volatile void*, std::size_t size)
{
    if (t_pActiveMeter != nullptr) {
        t_pActiveMeter->onAllocation(size);
    }
}

void onFree(const volatile void*) {}

// The sanitizer keeps a few hook slots and offers no removal: install once.
bool installHooks()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
    return installed;
}
#else
bool installHooks()
{
    return false;
}
#endif

}  // namespace

AllocationMeter::AllocationMeter() : m_pOuter(t_pActiveMeter)
{
    installHooks();
    t_pActiveMeter = this;
}

AllocationMeter::~AllocationMeter()
{
    t_pActiveMeter = m_pOuter;
}

bool AllocationMeter::isAvailable()
{
    return installHooks();
}

// Bytes counted by a nested meter are not passed on to m_pOuter.
void AllocationMeter::onAllocation(std::size_t size)
{
    m_nTotalBytes += size;
    if (size > m_nLargestBlock) {
        m_nLargestBlock = size;
    }
}

}  // namespace testsupport
