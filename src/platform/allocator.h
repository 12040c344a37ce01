#pragma once

/// Keeps large freed buffers in the heap for reuse instead of handing them
/// back to the system at once. Whole-text operations on a big page copy tens
/// of megabytes; touching fresh pages for every copy costs more than the work.
void tuneAllocatorForLargeTexts();
