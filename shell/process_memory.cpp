#include "shell/process_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace shell {

void KeepFreedMemory() {
#if defined(__GLIBC__)
  // Every malloc heap (arena) keeps the freed memory asked for below, and a
  // thread of its own heap keeps it, so all threads share one heap: set while
  // the process has no other thread. With a heap for each of up to 8 threads
  // a core, the practice game's program held 408 MB instead of 223.
  mallopt(M_ARENA_MAX, 1);
  // Buffers below 32 MiB come from the heap (not a mapping of their own,
  // unmapped at free), and the heap is trimmed only past 64 MiB free.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace shell
