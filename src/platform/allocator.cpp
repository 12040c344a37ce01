#include "platform/allocator.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr const char *OptOutVariable = "VORNIC_NO_ALLOCATOR_TUNING";
// Buffers up to 512 MiB come from the heap; up to 256 MiB of freed heap is kept.
constexpr int MmapThreshold = 512 * 1024 * 1024;
constexpr int TrimThreshold = 256 * 1024 * 1024;
}  // namespace

void tuneAllocator()
{
#if defined(__GLIBC__)
    if (std::getenv(OptOutVariable))
        return;
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables && std::strstr(tunables, "glibc.malloc."))
        return;  // the user's own settings stand
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
#endif
}
