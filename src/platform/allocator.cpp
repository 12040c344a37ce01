#include "platform/allocator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ where glibc is the C library
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__GLIBC__) && defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
constexpr const char *OptOutVariable = "VORNIC_NO_ALLOCATOR_TUNING";
// Set for the new start: the user's own GLIBC_TUNABLES (empty when none).
constexpr const char *RestartVariable = "VORNIC_ALLOCATOR_RESTARTED";
// Buffers up to 512 MiB come from the heap; up to 256 MiB of freed heap is kept.
constexpr int MmapThreshold = 512 * 1024 * 1024;
constexpr int TrimThreshold = 256 * 1024 * 1024;
// Heap reserved at start-up for huge pages: address space only, below the
// trim threshold so that it stays.
constexpr size_t HugePageReserve = size_t(192) * 1024 * 1024;

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
/// Grows the heap by HugePageReserve without touching it and asks the kernel
/// to back that range with huge pages. A 10 MB page needs about 130 MB of
/// text buffers and blocks; with 4 KiB pages every first touch of them is a
/// fault of its own, and on a virtual machine those faults cost more than
/// reading and laying out the page. Nothing becomes resident until used.
void reserveHugePageHeap()
{
    // Where the system counts every reserved byte against a hard limit
    // (strict overcommit), reserving would take memory from other programs.
    if (std::FILE *f = std::fopen("/proc/sys/vm/overcommit_memory", "r")) {
        const int mode = std::fgetc(f);
        std::fclose(f);
        if (mode == '2')
            return;
    }
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void *block = std::malloc(HugePageReserve);
    if (!block)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // The block starts in what was left at the top of the heap, and the heap
    // grew to hold the rest; a block from elsewhere (a mapping) is left alone.
    if (before == std::uintptr_t(-1) || end < before + HugePageReserve / 2 || start >= end
        || end - start < HugePageReserve)
        return;
    const auto first = start & ~std::uintptr_t(sysconf(_SC_PAGESIZE) - 1);
    madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
}
#elif defined(__GLIBC__)
void reserveHugePageHeap() {}
#endif

/// False where the user turned the tuning off or set the allocator in
/// GLIBC_TUNABLES: the user's own settings stand.
bool tuned()
{
    if (std::getenv(OptOutVariable))
        return false;
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    return !(tunables && std::strstr(tunables, "glibc.malloc."));
}
}  // namespace

void tuneAllocator()
{
#if defined(__GLIBC__)
    if (!tuned())
        return;
    mallopt(M_MMAP_THRESHOLD, MmapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    reserveHugePageHeap();
#endif
}

void restartWithTunedAllocator(char *argv[])
{
#if defined(__GLIBC__) && defined(__linux__)
    if (const char *own = std::getenv(RestartVariable)) {
        // Started anew: glibc has read the settings; the rest see the user's own.
        if (*own)
            setenv("GLIBC_TUNABLES", own, 1);
        else
            unsetenv("GLIBC_TUNABLES");
        unsetenv(RestartVariable);
        return;
    }
    if (!tuned() || !argv || !argv[0])
        return;
    const char *own = std::getenv("GLIBC_TUNABLES");
    const char *preload = std::getenv("LD_PRELOAD");
    if (preload && (std::strstr(preload, "vgpreload") || std::strstr(preload, "valgrind")))
        return;  // a new start would leave valgrind behind
    if (own && std::strlen(own) > 100)
        return;  // kept whole or not at all
    char settings[256];
    std::snprintf(settings, sizeof settings,
                  "%s%sglibc.malloc.hugetlb=1:glibc.malloc.arena_max=1:glibc.malloc.mmap_threshold=%d:glibc.malloc.trim_threshold=%d",
                  own ? own : "", own && *own ? ":" : "", MmapThreshold, TrimThreshold);
    setenv(RestartVariable, own ? own : "", 1);
    setenv("GLIBC_TUNABLES", settings, 1);
    execv("/proc/self/exe", argv);
    // Not started anew: everything stays as it was.
    if (own)
        setenv("GLIBC_TUNABLES", own, 1);
    else
        unsetenv("GLIBC_TUNABLES");
    unsetenv(RestartVariable);
#else
    (void)argv;
#endif
}

LargeBlocksMapped::LargeBlocksMapped(long bytes)
{
#if defined(__GLIBC__)
    if (tuned())
        m_set = mallopt(M_MMAP_THRESHOLD, int(std::min<long>(bytes, MmapThreshold))) == 1;
#else
    (void)bytes;
#endif
}

LargeBlocksMapped::~LargeBlocksMapped()
{
#if defined(__GLIBC__)
    if (m_set)
        mallopt(M_MMAP_THRESHOLD, MmapThreshold);
#endif
}

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
