#pragma once

/// Where the C library is glibc, restarts the program once with allocator
/// settings that keep large freed buffers in the heap for reuse instead of
/// handing them back to the system at once. Whole-text operations on a big
/// page copy tens of megabytes, and touching fresh pages for every copy costs
/// more than the work itself. glibc only takes these values at process start.
/// Returns normally (untuned) where that is not possible or not wanted.
void restartWithAllocatorTuning(char **argv);
