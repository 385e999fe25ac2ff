// The line encoding: decoding stored lines and writing them back.
#include "common/ostrafel_error.h"
#include "templates/template_codec.h"

#include <gtest/gtest.h>

namespace {

// A stored line as written in a template file and the text it must decode to.
struct DecodeCase {
    const char* stored;
    QString text;
};

// Builds text from code page values through windows874Char, for expected results that hold control
// or zero codes.
QString chars(std::initializer_list<int> codes)
{
    QString s;
    for (int c : codes)
        s.append(windows874Char(c));
    return s;
}

TEST(DecodeTemplateLine, DecodesTheStoredCodes)
{
    // Codes are separated by single spaces and rounded to whole numbers, halves to even; a field
    // that starts without a digit counts as 0.
    const DecodeCase cases[] = {
        {"72 105", QStringLiteral("Hi")},
        {"  72 105  ", QStringLiteral("Hi")}, // spaces around are removed
        {"72  105", chars({72, 0, 105})},     // a double space is a code 0
        {"", QString()},
        {"    ", QString()},
        {"66.5", QStringLiteral("B")}, // halves go to the even neighbour
        {"67.5", QStringLiteral("D")},
        {"65.4999 65.5001", QStringLiteral("AB")},
        {"abc", chars({0})},              // letters read as 0
        {"65x 66", QStringLiteral("AB")}, // text after the number is ignored
        {"+65 -0.4", chars({65, 0})},
        {"\t65", chars({0})}, // only spaces are trimmed
        {"60 63 112 104 112", QStringLiteral("<?php")},
        {"161 202 199 209 202 180 213", QString::fromUtf8("กสวัสดี")},
        {"128 255", QString(QChar(0x20AC)) + QChar(0xF8C8)},
        {"0", chars({0})},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(DecodeTemplateLine(QString::fromLatin1(c.stored)), c.text) << c.stored;
}

TEST(DecodeTemplateLine, RefusesCodesOutsideTheCodePage)
{
    // Each pair is a stored line and the error number expected: 5 for a code outside 0 to 255,
    // including 255.5, which rounds to 256; 6 for a number too large to convert; 0 where nothing
    // is thrown.
    const std::pair<const char*, long> cases[] = {
        {"256", 5}, {"65 -1", 5}, {"255.5", 5}, {"99999999999", 6}, {"1e400", 0}};
    for (const auto& [stored, number] : cases) {
        long thrown = 0;
        try {
            (void)DecodeTemplateLine(QString::fromLatin1(stored));
        } catch (const OstrafelError& e) {
            thrown = e.number();
        }
        EXPECT_EQ(thrown, number) << stored;
    }
}

TEST(DecodeTemplateLine, CodeOutOfRangeSaysInvalidProcedureCall)
{
    try {
        (void)DecodeTemplateLine(QStringLiteral("256"));
        FAIL();
    } catch (const OstrafelError& e) {
        EXPECT_TRUE(
            e.description().startsWith(QLatin1String("Invalid procedure call or argument")));
    }
}

TEST(EncodeTemplateLine, WritesCodesThatDecodeBack)
{
    EXPECT_EQ(encodeTemplateLine(QStringLiteral("<?php")), QStringLiteral("60 63 112 104 112"));
    EXPECT_EQ(encodeTemplateLine(QString()), QString());
    QString all;
    // Every code from 0 to 255 must survive encoding and decoding unchanged.
    for (int code = 0; code < 256; ++code)
        all.append(windows874Char(code));
    const QString stored = encodeTemplateLine(all);
    // Codes are written in decimal, separated by single spaces.
    EXPECT_TRUE(stored.startsWith(QLatin1String("0 1 2 ")));
    EXPECT_EQ(DecodeTemplateLine(stored), all);
}

TEST(EncodeTemplateLine, RefusesCharactersOutsideWindows874)
{
    // Neither é nor the emoji exists in Windows-874, so encoding must throw.
    for (const QString& text : {QString::fromUtf8("café"), QString::fromUtf8("ก😀")}) {
        try {
            (void)encodeTemplateLine(text);
            FAIL() << text.toStdString();
        } catch (const OstrafelError& e) {
            EXPECT_EQ(e.number(), 5);
            // The description names the column of the character that could not be encoded.
            EXPECT_TRUE(e.description().contains(QLatin1String("column"))) << e.what();
        }
    }
}

} // namespace
