#include "platform/allocator.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__) && defined(__linux__)
#include <unistd.h>
#endif

namespace {
constexpr const char *TunablesVariable = "GLIBC_TUNABLES";
constexpr const char *MarkerVariable = "VORNIC_ALLOCATOR_TUNED";
// Buffers up to 512 MiB come from the heap; up to 256 MiB of freed heap is kept.
constexpr const char *Tunables = "glibc.malloc.mmap_threshold=536870912:glibc.malloc.trim_threshold=268435456";
}  // namespace

void restartWithAllocatorTuning(char **argv)
{
#if defined(__GLIBC__) && defined(__linux__)
    if (std::getenv(MarkerVariable)) {
        // Tuned: the values are in force; programs we start must not inherit them.
        unsetenv(MarkerVariable);
        unsetenv(TunablesVariable);
        return;
    }
    if (std::getenv(TunablesVariable) || std::getenv("VORNIC_NO_ALLOCATOR_TUNING"))
        return;  // the user's own settings stand
    setenv(TunablesVariable, Tunables, 1);
    setenv(MarkerVariable, "1", 1);
    execv("/proc/self/exe", argv);
    unsetenv(MarkerVariable);
    unsetenv(TunablesVariable);
#else
    (void)argv;
#endif
}
