// How the generator reads numbers out of grid cells: by their leading numeric text
// (an empty or non-numeric cell reads as 0), or strictly (anything but a number as a
// whole is a type-mismatch error), and how a count is rounded to a whole number.
#pragma once

#include <QString>

namespace pagegen {

namespace detail {
[[nodiscard]] double leadingNumber(const QString& text);
[[nodiscard]] double strictNumber(const QString& text);

// Most cells hold a flag or a small count ("0", "1", "50"): read at once, or -1.
inline int smallPlainNumber(const QString& text)
{
    const qsizetype n = text.size();
    if (n < 1 || n > 2)
        return -1;
    const char16_t a = text[0].unicode();
    if (a < u'0' || a > u'9')
        return -1;
    if (n == 1)
        return a - u'0';
    const char16_t b = text[1].unicode();
    if (b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}
} // namespace detail

// The leading numeric text of a cell: blanks are skipped, "12abc" is 12, "" is 0.
[[nodiscard]] inline double leadingNumber(const QString& text)
{
    const int small = detail::smallPlainNumber(text);
    return small >= 0 ? small : detail::leadingNumber(text);
}

// The whole text as a number (surrounding blanks allowed); throws OstrafelError 13
// "Type mismatch" for an empty or non-numeric text.
[[nodiscard]] inline double strictNumber(const QString& text)
{
    const int small = detail::smallPlainNumber(text);
    return small >= 0 ? small : detail::strictNumber(text);
}

// A count given as a text, as a loop bound: the whole text must be a number; it is
// rounded half to even. Throws OstrafelError 13 or 6 (overflow).
[[nodiscard]] long long wholeCount(const QString& text);

} // namespace pagegen
