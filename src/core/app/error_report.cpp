/*
 * Builds the error report text and the daily log name, and implements ErrorReporter::report, which
 * the trap template calls for each caught failure. report formats the text once, picks a log
 * folder, appends the line, then shows the same text in a message box. logDirectory is the state
 * shared between calls: it is checked and mended at the start of every report, and once the
 * fallback folder works it is kept there.
 */
#include "app/error_report.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

QString SystemVersion()
{
    // Each %n is filled by a separate arg() call, in order major, minor, patch.
    return QStringLiteral("V.%1.%2.%3")
        .arg(OSTRAFEL_VERSION_MAJOR)
        .arg(OSTRAFEL_VERSION_MINOR)
        .arg(OSTRAFEL_VERSION_PATCH);
}

QString reportText(const QString& version, const QString& label, int section,
                   const QString& routine, const OstrafelError& error, const QString& extra)
{
    // Two " - " pieces follow the version directly, so the text reads version, " -  - ", label.
    return version + QStringLiteral(" - ") + QStringLiteral(" - ") + label +
           QStringLiteral("  -  ") + routine + QStringLiteral(" - Section - ") +
           QString::number(section) + QStringLiteral(" - ") + error.description() +
           QStringLiteral(" Error # ") + QString::number(error.number()) + QStringLiteral("  ") +
           error.source() + QStringLiteral(" ") + extra;
}

QString logFileName(const QDate& date)
{
    // No zero padding: 23 March 2024 gives "log2024323.txt".
    return QStringLiteral("log%1%2%3.txt").arg(date.year()).arg(date.month()).arg(date.day());
}

ErrorReporter::ErrorReporter(UserInterface& ui, QString programFolder, QString fallbackFolder)
    : m_ui(ui), m_programFolder(std::move(programFolder)),
      m_fallbackFolder(std::move(fallbackFolder)),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

namespace {
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool openForAppend(QFile& file, const QString& folder, const QString& name)
{
    file.setFileName(withSlash(folder) + name);
    return file.open(QIODevice::Append | QIODevice::WriteOnly);
}
} // namespace

void ErrorReporter::report(const QString& label, int section, const QString& routine,
                           const QString& extra, const OstrafelError& error)
{
    // The pointer is reset before any file work, so it is not left busy while the message shows.
    m_ui.setBusyPointer(false);
    const QString text = reportText(SystemVersion(), label, section, routine, error, extra);

    // A folder removed since the last report is dropped, so the program folder is tried again.
    if (logDirectory.isEmpty() || !QDir(logDirectory).exists())
        logDirectory = withSlash(m_programFolder);

    const QDateTime now = m_clock();
    const QString name = logFileName(now.date());
    QFile log;
    bool open = openForAppend(log, logDirectory, name);
    // The fallback is tried only when it is set and mkpath can create or find it; on success it
    // becomes the log folder for later reports.
    if (!open && !m_fallbackFolder.isEmpty() && QDir().mkpath(m_fallbackFolder)) {
        // The program's folder is read-only (an installed copy): keep the log per user.
        open = openForAppend(log, m_fallbackFolder, name);
        if (open)
            logDirectory = withSlash(m_fallbackFolder);
    }
    if (open) {
        // If Qt has no Windows-874 codec, the encoder is invalid and the local 8-bit encoding is
        // used instead.
        QStringEncoder encoder("windows-874");
        // The time of day goes after one blank, e.g. "... 14:05:09" then CR LF.
        const QString line = text + QLatin1Char(' ') +
                             now.time().toString(QStringLiteral("HH:mm:ss")) +
                             QStringLiteral("\r\n");
        QByteArray bytes = encoder.isValid() ? QByteArray(encoder(line)) : line.toLocal8Bit();
        log.write(bytes);
        log.flush();
    }
    // The message still reaches the user when no log could be written.
    m_ui.showMessage(text, QStringLiteral("ERROR MESSAGE"), MessageIcon::Critical,
                     MessageButtons::Ok);
    log.close();
}
