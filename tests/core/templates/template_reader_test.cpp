// The section shapes read from decoded lines: blocks, tables and named pairs.
#include "common/ostrafel_error.h"
#include "template_fixture.h"
#include "templates/template_reader.h"

#include <QBuffer>

namespace {

// A reader over stored lines held in memory.
class Stored {
public:
    // Encodes each plain line with encodeTemplateLine and appends lineEnd, so a test can give the
    // reader the stored form, ended by CRLF or a bare LF, while writing readable text.
    explicit Stored(const QStringList& lines, const char* lineEnd = "\r\n") {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += encodeTemplateLine(l).toLatin1() + lineEnd;
        // All bytes go in at once, and the buffer is opened read-only before any test reads
        // through reader().
        m_buffer.setData(bytes);
        m_buffer.open(QIODevice::ReadOnly);
    }
    TemplateReader& reader() { return m_reader; }

private:
    // Declared before m_reader so it is constructed first, since m_reader is initialised from it.
    QBuffer m_buffer;
    TemplateReader m_reader{m_buffer, QStringLiteral("test.tphp")};
};

TEST(TemplateSections, BlockGivesEveryBodyLineWithCrLf) {
    Stored s({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("[stoptext]"),
              QStringLiteral("after")});
    // Body lines come back joined, each followed by CRLF, and the end marker itself is consumed,
    // so the next readLine returns the line after it.
    EXPECT_EQ(readBlock(s.reader(), QStringLiteral("[stoptext]")), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(s.reader().readLine(), QStringLiteral("after"));
}

TEST(TemplateSections, BlockWithoutEndMarkerIsInputPastEnd) {
    // "[stoptex]" misses a letter, so readBlock runs off the end of input; the error must be
    // number 62 and name both the file and the marker it was waiting for.
    Stored s({QStringLiteral("a"), QStringLiteral("[stoptex]")});
    try {
        (void)readBlock(s.reader(), QStringLiteral("[stoptext]"));
        FAIL();
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.number(), 62);
        EXPECT_TRUE(e.description().contains(QLatin1String("test.tphp")));
        EXPECT_TRUE(e.description().contains(QLatin1String("[stoptext]")));
    }
}

TEST(TemplateSections, TableReadsNamesAndValuesInOrder) {
    // Expected reading: "a comment" comes before any bracketed line and is skipped; the line after
    // a name is always its value, even "[not a name]"; a repeated "[A]" gives a second entry;
    // "x[]" and "[" still start entries, with names "[" and empty; "[X]" on the last line gets an
    // empty value.
    Stored s({QStringLiteral("a comment"), QStringLiteral("[vQUERY]"), QStringLiteral("sql"),
              QStringLiteral("[A]"), QStringLiteral("[not a name]"), QStringLiteral("[A]"),
              QStringLiteral("second"), QStringLiteral("x[]"), QStringLiteral("v"),
              QStringLiteral("["), QStringLiteral("w"), QStringLiteral("[X]")});
    NamedTable t;
    readTable(s.reader(), t);
    const NamedTable expected = {{QStringLiteral("vQUERY"), QStringLiteral("sql")},
                                 {QStringLiteral("A"), QStringLiteral("[not a name]")},
                                 {QStringLiteral("A"), QStringLiteral("second")},
                                 {QStringLiteral("["), QStringLiteral("v")},
                                 {QString(), QStringLiteral("w")},
                                 {QStringLiteral("X"), QString()}};
    // Entries are compared by position, so both order and repeated names count.
    ASSERT_EQ(t.size(), expected.size());
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].name, expected[i].name) << i;
        EXPECT_EQ(t[i].value, expected[i].value) << i;
    }
}

TEST(TemplateSections, NamedPairsTakeTheLaterValueAndKeepMissingOnes) {
    // "noise" follows no key and is ignored; "[insert]" differs in case, so it does not match
    // "[INSERT]"; the later "[INSERT]" overwrites "one"; "[UPDATE]" never appears, so update keeps
    // its old text.
    Stored s({QStringLiteral("[INSERT]"), QStringLiteral("one"), QStringLiteral("noise"),
              QStringLiteral("[insert]"), QStringLiteral("lower case is no key"),
              QStringLiteral("[INSERT]"), QStringLiteral("two"), QStringLiteral("[SELECT]")});
    QString insert, update = QStringLiteral("kept"), select = QStringLiteral("old");
    readNamedPairs(s.reader(), {{QStringLiteral("[INSERT]"), &insert},
                                {QStringLiteral("[UPDATE]"), &update},
                                {QStringLiteral("[SELECT]"), &select}});
    EXPECT_EQ(insert, QStringLiteral("two"));
    EXPECT_EQ(update, QStringLiteral("kept"));
    EXPECT_EQ(select, QString()); // value line missing at the end: empty, no error
}

TEST(TemplateSections, LineFeedAloneEndsALineLikeCrLf) {
    const QStringList lines = {QStringLiteral("[A]"), QStringLiteral("x y"), QString(),
                               QStringLiteral("[B]"), QStringLiteral("z")};
    // Both line endings must give the same two entries; the empty line after "x y" adds none.
    for (const char* end : {"\r\n", "\n"}) {
        Stored s(lines, end);
        NamedTable t;
        readTable(s.reader(), t);
        ASSERT_EQ(t.size(), 2u) << end;
        EXPECT_EQ(t[0].value, QStringLiteral("x y"));
        EXPECT_EQ(t[1].value, QStringLiteral("z"));
    }
}

TEST(TemplateSections, DecodeErrorsNameFileAndLine) {
    QBuffer buffer;
    // The first line reads fine; the second holds 256, which the reader refuses, so the failure
    // comes from the second readLine.
    buffer.setData("72\r\n65 256\r\n");
    buffer.open(QIODevice::ReadOnly);
    TemplateReader reader(buffer, QStringLiteral("bad.tphp"));
    (void)reader.readLine();
    try {
        (void)reader.readLine();
        FAIL();
    } catch (const OstrafelError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_TRUE(e.description().contains(QLatin1String("bad.tphp, line 2"))) << e.what();
    }
}

} // namespace
