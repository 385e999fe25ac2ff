/*
 * Tests the error report. It covers the text built from version, form, line, routine and error,
 * and the per-day log file name. It also covers ErrorReporter, which appends each report with its
 * time to a windows-874 log and shows it as a message through a recording user interface. The
 * fixture gives each test a fresh temporary root with a program folder and a fixed clock, so the
 * file name and time stamp are known in advance. Later tests cover the fallbacks for a lost or
 * unwritable log folder, and trap, which runs a callable and reports what it throws.
 */
#include "app/error_report.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// One error shared by the tests; its three parts show up in every expected text as "D Error # 53
// S".
const OstrafelError kError(53, QStringLiteral("S"), QStringLiteral("D"));

QString readLog(const QString& path)
{
    QFile f(path);
    // A missing file reads as a marker text rather than as empty, so a failed comparison shows
    // that no log was written.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    // The log is read back in the codepage the reporter must write.
    QStringDecoder decode("windows-874");
    return decode(f.readAll());
}

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("program"));
        // Every report takes its time from m_now, so a test moves the clock by changing that
        // member.
        m_reporter.setClock([this] { return m_now; });
    }
    QString programFolder() const { return m_root.filePath(QStringLiteral("program")); }

    QTemporaryDir m_root;
    RecordingUserInterface m_ui;
    ErrorReporter m_reporter{m_ui, m_root.filePath(QStringLiteral("program")),
                             m_root.filePath(QStringLiteral("fallback"))};
    QDateTime m_now{QDate(2024, 1, 5), QTime(9, 30, 15)};
};
} // namespace

TEST(ReportText, WorkedExampleJoinsThePartsWithoutSeparators)
{
    EXPECT_EQ(SystemVersion(), QStringLiteral("V.1.0.12"));
    EXPECT_EQ(
        reportText(QStringLiteral("V.1.0.12"), QStringLiteral("frmMain"), 0,
                   QStringLiteral("Form_Load"), kError, QString()),
        QStringLiteral("V.1.0.12 -  - frmMain  -  Form_Load - Section - 0 - D Error # 53  S "));
    EXPECT_TRUE(reportText(SystemVersion(), QStringLiteral("Corvane"), 7, QStringLiteral("Clear"),
                           kError, QStringLiteral("x"))
                    .endsWith(QStringLiteral(" - Section - 7 - D Error # 53  S x")));
}

TEST(LogFileName, UsesNumbersWithoutLeadingZeros)
{
    EXPECT_EQ(logFileName(QDate(2024, 1, 5)), QStringLiteral("log202415.txt"));
    EXPECT_EQ(logFileName(QDate(2024, 11, 15)), QStringLiteral("log20241115.txt"));
    // Without leading zeros, a one-digit month before a two-digit day gives the same name as a
    // two-digit month before a one-digit day.
    EXPECT_EQ(logFileName(QDate(2024, 1, 15)), logFileName(QDate(2024, 11, 5)));
}

TEST_F(ErrorReportTest, WritesTheLogLineBeforeShowingTheMessageWithTheArrowPointer)
{
    // The pointer is busy before the report, yet the message must be shown with the normal
    // pointer.
    m_ui.setBusyPointer(true);
    m_reporter.report(QStringLiteral("frmMain"), 0, QStringLiteral("Form_Load"), QString(), kError);

    const QString text =
        QStringLiteral("V.1.0.12 -  - frmMain  -  Form_Load - Section - 0 - D Error # 53  S ");
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(m_ui.messages[0].text, text);
    EXPECT_EQ(m_ui.messages[0].title, QStringLiteral("ERROR MESSAGE"));
    EXPECT_EQ(m_ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_FALSE(m_ui.messages[0].busyPointerWhileShown);
    // The log line is the message text, a space, the clock's time and CRLF.
    EXPECT_EQ(readLog(programFolder() + QStringLiteral("/log202415.txt")),
              text + QStringLiteral(" 09:30:15\r\n"));
}

TEST_F(ErrorReportTest, TwoReportsOnOneDayAppendTwoLinesToOneFile)
{
    m_reporter.logDirectory = programFolder() + QLatin1Char('/');
    m_reporter.report(QStringLiteral("frmMain"), 0, QStringLiteral("Form_Load"), QString(), kError);
    // One minute later is still the same day, so the file name is the same and the second line
    // must be appended, not replace the first.
    m_now = m_now.addSecs(60);
    m_reporter.report(QStringLiteral("Corvane"), 0, QStringLiteral("Clear"), QString(), kError);

    const QStringList lines = readLog(programFolder() + QStringLiteral("/log202415.txt"))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Form_Load")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Clear")));
    EXPECT_EQ(QDir(programFolder()).entryList(QDir::Files).size(), 1);
}

TEST_F(ErrorReportTest, ThaiTextIsLoggedInWindows874)
{
    m_reporter.report(QStringLiteral("frmMain"), 0, QStringLiteral("cmd_Click"), QString(),
                      OstrafelError(5, QStringLiteral("S"), QString::fromUtf16(u"ตรวจสอบ")));
    QFile f(programFolder() + QStringLiteral("/log202415.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The check is on raw bytes, because decoding would hide a wrong encoding; the hex dump is
    // printed only on failure.
    EXPECT_TRUE(bytes.contains("\xB5\xC3\xC7\xA8\xCA\xCD\xBA")) << bytes.toHex().constData();
}

TEST_F(ErrorReportTest, DeletedLogFolderFallsBackToTheProgramFolderAndKeepsIt)
{
    const QString gone = m_root.filePath(QStringLiteral("gone"));
    QDir().mkpath(gone);
    m_reporter.logDirectory = gone + QLatin1Char('/');
    // The folder is removed after being set, as if it were deleted while the program runs.
    QDir(gone).removeRecursively();

    m_reporter.report(QStringLiteral("frmMain"), 0, QStringLiteral("Form_Load"), QString(), kError);
    // The reporter switches to the program folder, with its trailing slash, and keeps it for the
    // next report instead of trying the lost folder again.
    EXPECT_EQ(m_reporter.logDirectory, programFolder() + QLatin1Char('/'));
    EXPECT_TRUE(QFile::exists(programFolder() + QStringLiteral("/log202415.txt")));
    EXPECT_FALSE(QDir(gone).exists());

    m_reporter.report(QStringLiteral("frmMain"), 0, QStringLiteral("Form_Load"), QString(), kError);
    EXPECT_EQ(m_reporter.logDirectory, programFolder() + QLatin1Char('/'));
}

TEST(ErrorReporterFolders, UnwritableProgramFolderLogsPerUserAndTheMessageAlwaysArrives)
{
    QTemporaryDir root;
    RecordingUserInterface ui;
    // A program folder that cannot be created stands for one without write access
    // (the tests may run as root, who writes anywhere).
    const QString blocker = root.filePath(QStringLiteral("file"));
    // A plain file at this path makes every path below it impossible to create.
    QFile(blocker).open(QIODevice::WriteOnly);
    const QString fallback = root.filePath(QStringLiteral("data/ostrafel"));
    ErrorReporter perUser(ui, blocker + QStringLiteral("/program"), fallback);
    perUser.report(QStringLiteral("frmMain"), 0, QStringLiteral("Form_Load"), QString(), kError);
    EXPECT_EQ(perUser.logDirectory, fallback + QLatin1Char('/'));
    // The per-user fallback is created together with its parent folder and receives the log file.
    EXPECT_EQ(QDir(fallback).entryList(QDir::Files).size(), 1);

    ErrorReporter nowhere(ui, blocker + QStringLiteral("/program"),
                          blocker + QStringLiteral("/data"));
    nowhere.report(QStringLiteral("frmMain"), 0, QStringLiteral("SaveSetup"), QString(), kError);
    // Both reporters share ui, so this second message arrives even though neither of its folders
    // could take the log.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(ui.messages[1].text.contains(QStringLiteral("SaveSetup")));
}

TEST(Trap, ReportsWithLabelAndRoutineAndReturnsFalseOnlyWhileTrapping)
{
    QTemporaryDir root;
    RecordingUserInterface ui;
    ErrorReporter reporter(ui, root.path(), QString());
    EXPECT_FALSE(
        trap(reporter, QStringLiteral("Corvane"), QStringLiteral("Clear"), [] { throw kError; }));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral(" - Corvane  -  Clear - Section - 0")));
    EXPECT_TRUE(trap(reporter, QStringLiteral("Corvane"), QStringLiteral("Clear"), [] {}));

    // With trapping off, the thrown error propagates out of trap to the caller.
    reporter.trapErrors = false;
    EXPECT_THROW(
        trap(reporter, QStringLiteral("Corvane"), QStringLiteral("Clear"), [] { throw kError; }),
        OstrafelError);
}
