#pragma once

namespace platform {

// Sets the C library's allocator, for the whole process, the way print jobs
// need it. Page after page a job frees and asks again for the same large
// blocks (the PDF engine's page buffers, the compressor's stream state). With
// the allocator's own settings each of them went back to the kernel when it
// was freed and was faulted in afresh for the next page, which took most of
// a job's time. Now:
//   - blocks up to 32 MiB come from the heap, not from a mapping of their own;
//   - the heap is given back only when 256 MiB lie free at its top;
//   - the heap grows 16 MiB beyond each request.
// A job then keeps its working memory from page to page, and the process
// holds at most a few MiB more once it has ended.
//
// Call it first thing in main. The benchmark programs call it as they start
// too, so that they time the jobs as the program runs them.
void setUpHeapForPrintJobs();

} // namespace platform
