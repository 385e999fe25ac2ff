/*
 * Lengthens a text by a given count, reserving capacity geometrically first.
 */
#include "pagegen/text_writing.h"

#include <algorithm>

void pagegen::makeRoom(QString& out, qsizetype more)
{
    const qsizetype at = out.size();
    // For example, 100 full characters plus 5 reserves max(106, 200) = 200.
    out.reserve(std::max(at + more + 1, 2 * out.capacity()));
    out.resize(at + more);
}
