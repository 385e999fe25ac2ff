// How the process keeps the memory of large pages. A page of a thousand fields is a
// buffer of a megabyte or more; the C library hands such buffers straight back to the
// system when they are freed, so the next page starts on fresh memory and pays a page
// fault for every 4 KiB it writes (on a virtual machine that made generation ten
// times slower). Kept by the process instead, the memory is reused page after page.
#pragma once

namespace pagegen {
enum class PageMemory {
    Unsupported, // a C library without such a setting
    Refused,     // the setting was asked for and refused (as under a sanitizer)
    Kept,
};
// Called once at start by every program that writes pages; harmless to repeat.
PageMemory keepPageMemory();
} // namespace pagegen
