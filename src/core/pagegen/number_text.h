// How the generator reads numbers out of grid cells: by their leading numeric text
// (an empty or non-numeric cell reads as 0), or strictly (anything but a number as a
// whole is a type-mismatch error), and how a count is rounded to a whole number.
#pragma once

#include <QString>

namespace pagegen {

// The leading numeric text of a cell: blanks are skipped, "12abc" is 12, "" is 0.
[[nodiscard]] double leadingNumber(const QString& text);

// The whole text as a number (surrounding blanks allowed); throws OstrafelError 13
// "Type mismatch" for an empty or non-numeric text.
[[nodiscard]] double strictNumber(const QString& text);

// A count given as a text, as a loop bound: the whole text must be a number; it is
// rounded half to even. Throws OstrafelError 13 or 6 (overflow).
[[nodiscard]] long long wholeCount(const QString& text);

} // namespace pagegen
