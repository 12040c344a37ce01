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

/// Gives the heap's free pages back to the system. The allocator keeps freed
/// buffers resident for reuse; after a very large page is opened, the buffers
/// it was read through would otherwise stay resident for nothing.
void releaseFreedMemory();
