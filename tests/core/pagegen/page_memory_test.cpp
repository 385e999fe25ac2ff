#include "pagegen/page_memory.h"

#include <cstdlib>
#include <gtest/gtest.h>

// On glibc the setting must at least be asked for: a build that cannot see which C
// library it has would skip it silently, and every large page would start on fresh
// memory again. A sanitizer's allocator refuses it; a plain build keeps the memory.
TEST(PageMemory, IsAskedOfGlibcAndKeptOutsideSanitizers)
{
    const pagegen::PageMemory result = pagegen::keepPageMemory();
#if defined(__GLIBC__)
    EXPECT_NE(result, pagegen::PageMemory::Unsupported);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(result, pagegen::PageMemory::Kept);
#endif
#else
    EXPECT_EQ(result, pagegen::PageMemory::Unsupported);
#endif
}
