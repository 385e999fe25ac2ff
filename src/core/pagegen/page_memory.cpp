#include "pagegen/page_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void pagegen::keepPageMemory()
{
#if defined(__GLIBC__)
    // Buffers up to 32 MiB (the library's own ceiling for this) come from the heap, and
    // up to 64 MiB of freed heap stays with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
