// The ostrafel-template command: errors name the file and line, exit with status 1
// and leave no half-written output.
#include "template_fixture.h"
#include "test_support.h"

#include <QProcess>

namespace {

// Exit status plus standard output and error of one run, decoded from UTF-8.
struct ToolRun {
    int status;
    QString out;
    QString err;
};

// Runs the built ostrafel-template with args and waits up to 30 seconds; a hang marks the test
// failed but still returns what was read.
ToolRun tool(const QStringList& args) {
    QProcess p;
    p.start(testsupport::binaryDir() + QStringLiteral("/tools/ostrafel-template"), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(TemplateTool, EncodeWritesCodeLinesAndDecodeGivesTheTextBack) {
    TemplateFolder dir;
    // writeRaw with empty text only creates the file and yields its path; the raw bytes are
    // written next.
    const QString text = dir.writeRaw(QStringLiteral("in.txt"), QString());
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A UTF-8 BOM, an LF ending, an empty line and a CRLF ending in one input.
    f.write(QString::fromUtf8("\xEF\xBB\xBF<?php\n\nสวัสดี\r\n").toUtf8());
    f.close();
    const QString out = dir.path(QStringLiteral("out.tphp"));
    const ToolRun enc = tool({QStringLiteral("encode"), text, QStringLiteral("-o"), out});
    ASSERT_EQ(enc.status, 0) << enc.err.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Each character becomes one decimal code and each line ends in CRLF: five codes for the five
    // characters of "<?php", an empty line for the empty line, six codes for the six Thai
    // characters, and nothing for the BOM.
    EXPECT_EQ(written.readAll(),
              QByteArray("60 63 112 104 112\r\n\r\n202 199 209 202 180 213\r\n"));

    const ToolRun dec = tool({QStringLiteral("decode"), out});
    EXPECT_EQ(dec.status, 0);
    // Decoding gives the text back without the BOM and with LF endings throughout.
    EXPECT_EQ(dec.out, QString::fromUtf8("<?php\n\nสวัสดี\n"));
}

TEST(TemplateTool, ErrorsNameFileAndLineAndWriteNothing) {
    TemplateFolder dir;
    const QString badCodes =
        dir.writeRaw(QStringLiteral("bad.tphp"), QStringLiteral("72\r\n72 256\r\n"));
    const QString badText = dir.path(QStringLiteral("bad.txt"));
    // Pre-filled output file: every failed encode below must leave its content "old".
    const QString out = dir.writeRaw(QStringLiteral("kept.tphp"), QStringLiteral("old"));

    const ToolRun dec = tool({QStringLiteral("decode"), badCodes});
    // Status 1 with nothing on standard output, so a failed decode prints no partial text.
    EXPECT_EQ(dec.status, 1);
    EXPECT_TRUE(dec.out.isEmpty());
    EXPECT_TRUE(dec.err.contains(QLatin1String("bad.tphp, line 2"))) << dec.err.toStdString();

    // Latin-1 é is not UTF-8; UTF-8 é is not Windows-874.
    for (const QByteArray& line3 : {QByteArray("caf\xE9"), QByteArray("caf\xC3\xA9")}) {
        QFile f(badText);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("ok\nok\n" + line3 + "\n");
        f.close();
        const ToolRun enc = tool({QStringLiteral("encode"), badText, QStringLiteral("-o"), out});
        EXPECT_EQ(enc.status, 1);
        EXPECT_TRUE(enc.err.contains(QLatin1String("bad.txt, line 3"))) << enc.err.toStdString();
        QFile kept(out);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
    }

    // A missing input file also gives status 1 and names the file.
    const ToolRun missing = tool({QStringLiteral("decode"), dir.path(QStringLiteral("none.tphp"))});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains(QLatin1String("none.tphp")));
}

TEST(TemplateTool, CheckSaysWhyAFileIsMalformed) {
    TemplateFolder dir;
    // "[starttext]" with no closing "[stoptext]": check must say which marker it did not find.
    const QString javas =
        dir.write(QStringLiteral("javas.tjs"),
                  {QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("[starttext]"),
                   QStringLiteral("a"), QStringLiteral("b")});
    const ToolRun bad = tool({QStringLiteral("check"), javas});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(QLatin1String("[stoptext]"))) << bad.err.toStdString();

    const QString copy = dir.write(QStringLiteral("my-query.txt"),
                                   {QStringLiteral("[INSERT]"), QStringLiteral("x")});
    const ToolRun lenient =
        tool({QStringLiteral("check"), copy, QStringLiteral("--as"), QStringLiteral("query.tphp")});
    EXPECT_EQ(lenient.status, 0);
    EXPECT_TRUE(lenient.err.contains(QLatin1String("warning"))) << lenient.err.toStdString();
    const ToolRun strict = tool({QStringLiteral("check"), copy, QStringLiteral("--as"),
                                 QStringLiteral("query.tphp"), QStringLiteral("--strict")});
    // --strict turns the same warning into status 1.
    EXPECT_EQ(strict.status, 1);
    EXPECT_EQ(tool({QStringLiteral("check"), copy}).status, 1); // unknown name
}

} // namespace
