/*
 * Converts template lines between text and their stored form: decimal Windows-874 byte codes
 * separated by single spaces. A CodePage table, built once from Qt's decoder, covers both
 * directions, and codePage throws when the platform lacks that code page. DecodeTemplateLine trims
 * the line and reads each piece with pieceCode, whose range checks throw overflow or invalid-call
 * errors. encodeTemplateLine writes codes back and throws on the first character the code page
 * cannot hold.
 */
#include "template_codec.h"

#include "common/ostrafel_error.h"

#include <QHash>
#include <QStringDecoder>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr long kOverflow = 6;

// Qt only knows the Thai code page through ICU, under this exact name.
struct CodePage {
    // Indexed by byte code. A byte that does not decode to exactly one UTF-16 unit holds U+FFFD
    // here and gets no entry in toCode.
    std::array<QChar, 256> toChar{};
    QHash<char16_t, uchar> toCode;

    CodePage()
    {
        QStringDecoder decoder("windows-874");
        if (!decoder.isValid())
            return;
        for (int code = 0; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            const QString text = decoder.decode(QByteArrayView(&byte, 1));
            toChar[code] = text.size() == 1 ? text.at(0) : QChar(QChar::ReplacementCharacter);
            if (text.size() == 1)
                toCode.insert(text.at(0).unicode(), static_cast<uchar>(code));
        }
    }
    // An invalid decoder leaves toCode empty, and that is what this test detects.
    [[nodiscard]] bool valid() const { return !toCode.isEmpty(); }
};

const CodePage& codePage()
{
    // Built once, on the first call; if the code page is missing, every later call throws again.
    static const CodePage page;
    if (!page.valid())
        throw OstrafelError(ErrorNumber::InvalidProcedureCall, QStringLiteral("Ostrafel"),
                            QStringLiteral("The Windows-874 code page is not available"));
    return page;
}

[[noreturn]] void invalidCode(QStringView piece)
{
    throw OstrafelError(
        ErrorNumber::InvalidProcedureCall, QStringLiteral("Ostrafel"),
        QStringLiteral("Invalid procedure call or argument (code %1)").arg(piece.left(40)));
}

[[noreturn]] void overflow(QStringView piece)
{
    throw OstrafelError(kOverflow, QStringLiteral("Ostrafel"),
                        QStringLiteral("Overflow (code %1)").arg(piece.left(40)));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading decimal number of a piece (sign, digits, point, digits), rounded half
// to even; a piece that does not start with a number reads as 0.
int pieceCode(QStringView piece)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < piece.size() && (piece[i] == QLatin1Char('+') || piece[i] == QLatin1Char('-'))) {
        negative = piece[i] == QLatin1Char('-');
        ++i;
    }
    std::string number;
    qsizetype integerDigits = 0; // without leading zeros
    while (i < piece.size() && isDigit(piece[i])) {
        if (integerDigits > 0 || piece[i] != QLatin1Char('0'))
            ++integerDigits;
        number.push_back(static_cast<char>(piece[i].unicode()));
        ++i;
    }
    // A point counts only when a digit follows it. So "7." reads as 7, and ".5" reads as 0.5,
    // which rounds to 0.
    if (i + 1 < piece.size() && piece[i] == QLatin1Char('.') && isDigit(piece[i + 1])) {
        number.push_back('.');
        ++i;
        while (i < piece.size() && isDigit(piece[i])) {
            number.push_back(static_cast<char>(piece[i].unicode()));
            ++i;
        }
    }
    if (number.empty())
        return 0;
    // Leading zeros are not counted, so "000065" passes. Eleven or more digits fail here, before
    // any parsing.
    if (integerDigits > 10)
        overflow(piece);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc())
        value = 0; // only a fraction too small for a double gets here
    if (negative)
        value = -value;
    const double rounded = std::nearbyint(value); // the default rounding mode: half to even
    // Worked reads: "65" gives 65 and "12abc" gives 12. With half-to-even rounding, "64.5" gives
    // 64 and "65.5" gives 66. "3000000000" overflows, while "300" and "-1" are invalid calls.
    if (std::fabs(rounded) > 2147483647.0)
        overflow(piece);
    if (rounded < 0 || rounded > 255)
        invalidCode(piece);
    return static_cast<int>(rounded);
}

} // namespace

QChar windows874Char(int code)
{
    // A code with no single-character mapping returns U+FFFD rather than failing.
    if (code < 0 || code > 255)
        invalidCode(QString::number(code));
    return codePage().toChar[static_cast<size_t>(code)];
}

QString DecodeTemplateLine(const QString& stored)
{
    QStringView line(stored);
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line[first] == QLatin1Char(' '))
        ++first;
    while (last > first && line[last - 1] == QLatin1Char(' '))
        --last;
    // A line holding only spaces decodes to empty text.
    if (first == last)
        return {};
    line = line.sliced(first, last - first);

    const CodePage& page = codePage();
    QString text;
    text.reserve(line.size() / 3 + 1);
    // Pieces are split on single spaces and empty parts are kept. So two spaces in a row give an
    // empty piece, which reads as code 0.
    for (const QStringView piece : line.tokenize(QLatin1Char(' ')))
        text.append(page.toChar[static_cast<size_t>(pieceCode(piece))]);
    return text;
}

QString encodeTemplateLine(const QString& text)
{
    const CodePage& page = codePage();
    QString stored;
    stored.reserve(text.size() * 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto found = page.toCode.constFind(text.at(i).unicode());
        if (found == page.toCode.constEnd()) {
            // A high surrogate is joined with the next unit only for the message; every unit is
            // otherwise looked up on its own.
            const char32_t cp = text.at(i).isHighSurrogate() && i + 1 < text.size()
                                    ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                    : text.at(i).unicode();
            throw OstrafelError(
                ErrorNumber::InvalidProcedureCall, QStringLiteral("Ostrafel"),
                QStringLiteral("Windows-874 cannot hold the character U+%1 at column %2")
                    .arg(QString::number(static_cast<uint>(cp), 16)
                             .toUpper()
                             .rightJustified(4, QLatin1Char('0')))
                    .arg(i + 1));
        }
        if (i > 0)
            stored.append(QLatin1Char(' '));
        // For example, "AB" encodes to "65 66", which DecodeTemplateLine turns back into "AB".
        stored.append(QString::number(found.value()));
    }
    return stored;
}
