#include "pagegen/page_memory.h"

// <cstdlib> brings in the C library's own feature header, which says whether this is
// glibc: tested before it, the check below would always fail.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

pagegen::PageMemory pagegen::keepPageMemory()
{
#if defined(__GLIBC__)
    // Buffers up to 32 MiB (the library's own ceiling for this) come from the heap, and
    // up to 64 MiB of freed heap stays with the process.
    const bool kept = mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024) == 1 &&
                      mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024) == 1;
    return kept ? PageMemory::Kept : PageMemory::Refused;
#else
    return PageMemory::Unsupported;
#endif
}
