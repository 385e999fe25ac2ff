/*
 * Reads numbers from cell text for the inline readers in the header, which call these functions
 * only when a text is not a plain run of one to nine ASCII digits. One scanner reads an optional
 * sign, ASCII digits, at most one point and an optional exponent. The leading reader takes
 * whatever prefix the scanner finds and falls back to 0. The strict reader requires the trimmed
 * text to be used up entirely, and throws a type mismatch otherwise. The count reader rounds the
 * strict value and throws an overflow outside the 32-bit signed range.
 */
#include "pagegen/number_text.h"

#include "common/ostrafel_error.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// Reads sign, digits, one decimal point and an exponent from `pos` on. With
// skipBlanks the blanks between the characters are ignored, as a leading-number read
// does. Returns the number and leaves `pos` after the last character taken.
std::optional<double> readNumber(const QString& text, qsizetype& pos, bool skipBlanks)
{
    QString digits;
    auto skip = [&] {
        while (skipBlanks && pos < text.size() && isBlank(text[pos]))
            ++pos;
    };
    skip();
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        digits += text[pos++];
    bool any = false;
    bool point = false;
    // With skipBlanks, the blanks before each character are skipped, so " 1 2.5x" reads as 12.5.
    for (skip(); pos < text.size(); skip()) {
        const QChar c = text[pos];
        // Only ASCII digits count here, so any other digit character ends the number.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            any = true;
        } else if (c == QLatin1Char('.') && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
        ++pos;
    }
    // A sign or point with no digit after it, such as "-." or "", gives no number at all.
    if (!any)
        return std::nullopt;
    // The exponent letters d and D are also accepted and written as "e". A letter with no digits
    // after it, as in "1e", is left unread, so the strict reader rejects "1e".
    if (pos < text.size() && QStringLiteral("eEdD").contains(text[pos])) {
        qsizetype p = pos + 1;
        QString exp = QStringLiteral("e");
        if (p < text.size() && (text[p] == QLatin1Char('+') || text[p] == QLatin1Char('-')))
            exp += text[p++];
        const qsizetype firstDigit = p;
        while (p < text.size() && text[p].isDigit() && text[p].unicode() < 128)
            exp += text[p++];
        if (p > firstDigit) {
            digits += exp;
            pos = p;
        }
    }
    // digits holds only the characters collected above, so "-1.5" followed by "D2" becomes
    // "-1.5e2", which gives -150.
    return digits.toDouble();
}

[[noreturn]] void typeMismatch()
{
    throw OstrafelError(ErrorNumber::TypeMismatch, QStringLiteral("Ostrafel"),
                        QStringLiteral("Type mismatch"));
}

} // namespace

namespace pagegen {

double detail::leadingNumber(const QString& text)
{
    qsizetype pos = 0;
    return readNumber(text, pos, true).value_or(0.0);
}

double detail::strictNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype pos = 0;
    const std::optional<double> n = readNumber(t, pos, false);
    if (!n || pos != t.size())
        typeMismatch();
    return *n;
}

long long detail::wholeCount(const QString& text)
{
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double n = std::nearbyint(strictNumber(text)); // round half to even
    // The bound is symmetric, so -2147483648 also counts as an overflow.
    if (!std::isfinite(n) || std::fabs(n) > 2147483647.0)
        throw OstrafelError(6, QStringLiteral("Ostrafel"), QStringLiteral("Overflow"));
    return static_cast<long long>(n);
}

} // namespace pagegen
