// Run in a process of its own, so that the allocator starts as the C library
// sets it up; with the argument "set" the program's heap settings are made
// first. Prints what the heap then does, one "name value" a line:
//   step_kib        how far the heap grew for a 64 KiB block that did not fit;
//   in_heap_40mib   1 when a block of 40 MiB the heap had no room for came
//                   from the heap grown, 0 when it got a mapping of its own;
//                   in_heap_24mib the same for 24 MiB;
//   given_back_kib  how much of the heap went back to the kernel when 32 MiB
//                   of 64 KiB blocks at its top were freed.
// Prints "allocator other" alone where the C library's allocator is not the
// one in use (another C library, or a sanitizer's).

#include "platform/print/JobHeap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

// Keeps the compiler from leaving out an allocation nobody reads.
void keep(void* p)
{
    asm volatile("" : : "r"(p) : "memory");
}

char* heapEnd()
{
    return static_cast<char*>(sbrk(0));
}

} // namespace

int main(int argc, char** argv)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    std::puts("allocator other");
    return 0;
#endif
    if (argc > 1 && std::strcmp(argv[1], "set") == 0)
        platform::setUpHeapForPrintJobs();

    constexpr std::size_t KiB = 1024;
    constexpr std::size_t MiB = 1024 * KiB;
    std::vector<void*> blocks;
    blocks.reserve(4096);
    std::vector<char*> large;
    large.reserve(2);
    const char* heapStart = static_cast<const char*>(static_cast<void*>(blocks.data()));

    const char* before = heapEnd();
    while (heapEnd() == before && blocks.size() < 4096) {
        blocks.push_back(std::malloc(64 * KiB));
        keep(blocks.back());
    }
    std::printf("step_kib %ld\n", static_cast<long>((heapEnd() - before) / static_cast<long>(KiB)));

    // Larger than what is left free at the heap's top, so the heap would have
    // to grow for them.
    for (std::size_t size : {40 * MiB, 24 * MiB}) {
        large.push_back(static_cast<char*>(std::malloc(size)));
        keep(large.back());
        const bool inHeap = large.back() > heapStart && large.back() < heapEnd();
        std::printf("in_heap_%zumib %d\n", size / MiB, inHeap ? 1 : 0);
    }

    // More than the heap keeps free at its top for growing.
    for (int i = 0; i < 512; ++i) {
        blocks.push_back(std::malloc(64 * KiB));
        keep(blocks.back());
    }
    const char* top = heapEnd();
    while (!blocks.empty()) {
        std::free(blocks.back());
        blocks.pop_back();
    }
    std::printf("given_back_kib %ld\n", static_cast<long>((top - heapEnd()) / static_cast<long>(KiB)));
    // Freed last: freeing a mapped block raises the C library's own
    // thresholds as it goes.
    for (char* block : large)
        std::free(block);
    return 0;
}
