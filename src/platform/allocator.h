#pragma once

/// Where the C library is glibc, sets the allocator so that large freed
/// buffers stay in the heap for reuse instead of going back to the system at
/// once. Whole-text operations on a big page copy tens of megabytes, and
/// touching fresh pages for every copy costs more than the work itself. On
/// Linux it also reserves heap for huge pages, so that opening a large page
/// takes a fault per 2 MiB instead of one per 4 KiB. Call
/// it first thing in main(), before anything allocates. Does nothing where
/// VORNIC_NO_ALLOCATOR_TUNING is set, or GLIBC_TUNABLES sets the allocator.
void tuneAllocator();

/// Where the C library is glibc on Linux, starts the program once more (the
/// same process, the same arguments) with the allocator's start-up settings
/// in GLIBC_TUNABLES, which glibc reads only when a program starts: the
/// settings of tuneAllocator(), huge pages for every large block, and one
/// heap for all threads. A page read in a thread of its own then takes a
/// fault per 2 MiB instead of one per 4 KiB (on a virtual machine, where a
/// fault is dear, the 100 MB page opens in about 4 s instead of 6), and its
/// buffers grow in place at the heap's top, where a heap of that thread's own
/// would copy them as they double. Once started anew, the environment is put
/// back as it was, so programs started from the editor run with the user's
/// own. Returns (and changes nothing) where GLIBC_TUNABLES already sets the
/// allocator, VORNIC_NO_ALLOCATOR_TUNING is set, the program runs under
/// valgrind, or the new start fails. Call it first thing in main(), before
/// tuneAllocator().
void restartWithTunedAllocator(char *argv[]);

/// While it lives, blocks of \a bytes or more that the heap has no room for
/// are mapped on their own rather than grown into the heap (where
/// tuneAllocator() set it otherwise): a buffer that keeps doubling then grows
/// by remapping, neither copied nor held twice on the way. For the time a
/// large page is read. Not for nesting.
class LargeBlocksMapped
{
public:
    explicit LargeBlocksMapped(long bytes);
    ~LargeBlocksMapped();
    LargeBlocksMapped(const LargeBlocksMapped &) = delete;
    LargeBlocksMapped &operator=(const LargeBlocksMapped &) = delete;

private:
    bool m_set = false;
};

/// Gives the heap's free pages back to the system. The allocator keeps freed
/// buffers resident for reuse; after a very large page is opened, the buffers
/// it was read through would otherwise stay resident for nothing.
void releaseFreedMemory();
