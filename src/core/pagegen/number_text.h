// How the generator reads numbers out of grid cells: by their leading numeric text
// (an empty or non-numeric cell reads as 0), or strictly (anything but a number as a
// whole is a type-mismatch error), and how a count is rounded to a whole number.
#pragma once

#include <QString>

namespace pagegen {

namespace detail {
[[nodiscard]] double leadingNumber(const QString& text);
[[nodiscard]] double strictNumber(const QString& text);

// Most cells hold a plain count or flag ("0", "1", "50"): read at once, or -1.
inline int plainDigits(const QString& text)
{
    const qsizetype n = text.size();
    if (n < 1 || n > 9)
        return -1;
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < u'0' || u > u'9')
            return -1;
        value = value * 10 + (u - u'0');
    }
    return value;
}
} // namespace detail

// The leading numeric text of a cell: blanks are skipped, "12abc" is 12, "" is 0.
[[nodiscard]] inline double leadingNumber(const QString& text)
{
    const int plain = detail::plainDigits(text);
    return plain >= 0 ? plain : detail::leadingNumber(text);
}

// The whole text as a number (surrounding blanks allowed); throws OstrafelError 13
// "Type mismatch" for an empty or non-numeric text.
[[nodiscard]] inline double strictNumber(const QString& text)
{
    const int plain = detail::plainDigits(text);
    return plain >= 0 ? plain : detail::strictNumber(text);
}

namespace detail {
[[nodiscard]] long long wholeCount(const QString& text);
}

// A count given as a text, as a loop bound: the whole text must be a number; it is
// rounded half to even. Throws OstrafelError 13 or 6 (overflow).
[[nodiscard]] inline long long wholeCount(const QString& text)
{
    const int plain = detail::plainDigits(text);
    return plain >= 0 ? plain : detail::wholeCount(text);
}

} // namespace pagegen
