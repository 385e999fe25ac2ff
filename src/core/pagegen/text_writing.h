// How the generator writes text: appends into buffers that keep their room, short
// copies without a call, literals measured when compiling, and the small looks at a
// text (trim, compare, the first "{", its tokens) that every field asks for.
#pragma once

#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pagegen {

namespace literals {
// A view of a string literal whose length is known when compiling, where a view made
// from the array would measure it at run time.
constexpr QStringView operator""_sv(const char16_t* text, size_t size)
{
    return QStringView(text, static_cast<qsizetype>(size));
}
} // namespace literals

// Makes room for `more` characters after the text, growing geometrically so that a
// long text being built is not copied again and again.
void makeRoom(QString& out, qsizetype more);

// Lengthens the text by `more` characters (to be written by the caller) and returns
// where they go. Appending is most of what the generator does: when the buffer has
// room this costs no call.
[[gnu::always_inline]] inline QChar* extend(QString& out, qsizetype more)
{
    QString::DataPointer& d = out.data_ptr();
    if (d.needsDetach() || d.freeSpaceAtEnd() <= more) {
        makeRoom(out, more);
        return out.data() + (out.size() - more);
    }
    char16_t* at = d.data() + d.size;
    d.size += more;
    d.data()[d.size] = u'\0';
    return reinterpret_cast<QChar*>(at);
}

// Field texts are mostly a few characters long: up to 64 bytes are copied as two
// overlapping fixed-size moves, which cost less than a call or a loop.
[[gnu::always_inline]] inline QChar* copyChars(QChar* to, QStringView text)
{
    const size_t bytes = static_cast<size_t>(text.size()) * sizeof(QChar);
    const char* from = reinterpret_cast<const char*>(text.data());
    char* into = reinterpret_cast<char*>(to);
    if (bytes > 64) {
        std::memcpy(into, from, bytes);
    } else if (bytes > 32) {
        std::memcpy(into, from, 32);
        std::memcpy(into + bytes - 32, from + bytes - 32, 32);
    } else if (bytes >= 16) {
        std::memcpy(into, from, 16);
        std::memcpy(into + bytes - 16, from + bytes - 16, 16);
    } else if (bytes >= 8) {
        std::memcpy(into, from, 8);
        std::memcpy(into + bytes - 8, from + bytes - 8, 8);
    } else if (bytes >= 4) {
        std::memcpy(into, from, 4);
        std::memcpy(into + bytes - 4, from + bytes - 4, 4);
    } else if (bytes == 2) {
        std::memcpy(into, from, 2);
    }
    return to + text.size();
}

// Appends the texts in one go: one capacity check and plain copies. The texts are
// passed as they are (no list built on the stack), QString or QStringView alike.
// Always inline, so that the lengths of literal pieces are known when compiling and
// their copies take no branch.
template <typename... Texts>
[[gnu::always_inline]] inline void appendAll(QString& out, const Texts&... texts)
{
    const qsizetype size = (qsizetype(0) + ... + QStringView(texts).size());
    QChar* to = extend(out, size);
    ((to = copyChars(to, QStringView(texts))), ...);
}

// QChar::isSpace, inline for the usual cell: no blank lies between U+0100 and U+167F
// (Thai among them), so only other characters are looked up.
inline bool isSpace(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u == u' ' || (u >= u'\t' && u <= u'\r');
    return (u < 0x100 || u >= 0x1680) && c.isSpace();
}

// QStringView::trimmed without a call for the usual text that needs no trimming.
inline QStringView trimmedView(QStringView text)
{
    if (text.isEmpty() || (!isSpace(text.front()) && !isSpace(text.back())))
        return text;
    return text.trimmed();
}

// Empties a reused text, keeping its buffer, without a call.
[[gnu::always_inline]] inline void clearKeepingRoom(QString& text)
{
    QString::DataPointer& d = text.data_ptr();
    if (d.needsDetach()) {
        text.resize(0);
        return;
    }
    d.size = 0;
    d.data()[0] = u'\0';
}

// Equality of two texts, inline for the short texts of the cells.
inline bool sameView(QStringView a, QStringView b)
{
    return a.size() == b.size() &&
           (a.isEmpty() ||
            std::memcmp(a.data(), b.data(), static_cast<size_t>(a.size()) * sizeof(QChar)) == 0);
}

// Equality with a short literal, inline: the generator asks this of every field.
template <size_t N> inline bool sameText(QStringView text, const char16_t (&literal)[N])
{
    if (text.size() != static_cast<qsizetype>(N - 1))
        return false;
    for (size_t i = 0; i + 1 < N; ++i)
        if (text[static_cast<qsizetype>(i)].unicode() != literal[i])
            return false;
    return true;
}

// The input types the generator tells apart, read once per field; Other for any other
// text (blanks around a type make it Other, as the exact comparisons did).
enum class InputKind {
    Other,
    Text,
    File,
    View,
    Radio,
    Hidden,
    Select,
    Checkbox,
    Password,
    Textarea
};

inline InputKind inputKind(QStringView type)
{
    switch (type.size()) {
    case 4:
        return sameText(type, u"Text")   ? InputKind::Text
               : sameText(type, u"File") ? InputKind::File
               : sameText(type, u"View") ? InputKind::View
                                         : InputKind::Other;
    case 5:
        return sameText(type, u"Radio") ? InputKind::Radio : InputKind::Other;
    case 6:
        return sameText(type, u"Hidden")   ? InputKind::Hidden
               : sameText(type, u"Select") ? InputKind::Select
                                           : InputKind::Other;
    case 8:
        return sameText(type, u"Checkbox")   ? InputKind::Checkbox
               : sameText(type, u"Password") ? InputKind::Password
               : sameText(type, u"Textarea") ? InputKind::Textarea
                                             : InputKind::Other;
    default:
        return InputKind::Other;
    }
}

// Whether one of the four characters from `at` is `c`: the four read as one word, in
// which a lane equal to `c` becomes zero.
inline bool fourHold(const char16_t* at, char16_t c)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    word ^= 0x0001000100010001ULL * c;
    return ((word - 0x0001000100010001ULL) & ~word & 0x8000800080008000ULL) != 0;
}

// Where the first "{" of the text is, or -1.
inline qsizetype firstOpenBrace(QStringView text)
{
    // Most texts are short: four characters at a time in a plain word beat the set-up
    // of a vectorised search.
    const qsizetype n = text.size();
    if (n > 24)
        return text.indexOf(QLatin1Char('{'));
    const char16_t* chars = text.utf16();
    auto hasBrace = [chars](qsizetype at) { return fourHold(chars + at, u'{'); };
    qsizetype i = 0;
    if (n >= 4) {
        // The last word overlaps the one before, so no character is left over.
        for (; i + 4 < n && !hasBrace(i); i += 4) {
        }
        if (i + 4 >= n) {
            if (!hasBrace(n - 4))
                return -1;
            i = std::min(i, n - 4);
        }
    }
    for (; i < n; ++i)
        if (chars[i] == u'{')
            return i;
    return -1;
}

// Whether no "{" of the text, from `open` (its first) on, is left unclosed and no
// "{...}" token in it is live (isLive(token) false for all).
template <typename IsLive>
[[nodiscard]] bool tokensPass(QStringView text, qsizetype open, IsLive isLive)
{
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'{') {
            open = i;
        } else if (c == u'}' && open >= 0) {
            if (isLive(text.sliced(open, i - open + 1)))
                return false;
            open = -1;
        }
    }
    return open < 0;
}

} // namespace pagegen
