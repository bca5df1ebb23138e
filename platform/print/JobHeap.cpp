#include "platform/print/JobHeap.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void setUpHeapForPrintJobs()
{
#if defined(__GLIBC__)
    constexpr int MiB = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, 32 * MiB);  // the largest the allocator takes
    mallopt(M_TRIM_THRESHOLD, 256 * MiB);
    mallopt(M_TOP_PAD, 16 * MiB);
#endif
}

} // namespace platform
