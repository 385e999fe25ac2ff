// The line encoding of the template files: each stored line is a row of decimal
// Windows-874 character codes separated by single spaces.
#pragma once

#include <QString>

// Turns a stored line back into text. Throws OstrafelError 5 for a code outside
// 0..255 and 6 for a piece too large to be a number.
[[nodiscard]] QString DecodeTemplateLine(const QString& stored);

// Writes a text as a stored line (codes without leading zeros, one space apart).
// Throws OstrafelError 5 naming the character and its column when Windows-874
// cannot hold a character.
[[nodiscard]] QString encodeTemplateLine(const QString& text);

// The character of a Windows-874 code (0..255).
[[nodiscard]] QChar windows874Char(int code);
