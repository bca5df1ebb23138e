// Linked into every benchmark program: it starts the process as the
// program's main does, before anything else runs, so that a benchmark times
// the jobs with the allocator the program uses.

#include "platform/print/JobHeap.h"

namespace {

struct ProcessStart {
    ProcessStart() { platform::setUpHeapForPrintJobs(); }
} processStart;

} // namespace
