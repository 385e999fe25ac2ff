// ReportError, SystemVersion and the daily log: every trapped failure is told to the
// user in a message box "ERROR MESSAGE" and appended, with the time of day, to
// "log<year><month><day>.txt" (Windows-874, CR LF) in the log folder.
#pragma once

#include "common/ostrafel_error.h"
#include "common/user_interface.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <utility>

// "V." + major + "." + minor + "." + revision of the program's version record.
[[nodiscard]] QString SystemVersion();

// The report text, exactly as the log line and the message box show it.
[[nodiscard]] QString reportText(const QString& version, const QString& label, int section,
                                 const QString& routine, const OstrafelError& error,
                                 const QString& extra);

// "log" + year + month + day without leading zeros + ".txt" (5 Jan 2024: log202415.txt).
[[nodiscard]] QString logFileName(const QDate& date);

class ErrorReporter {
public:
    // programFolder: where the log goes first; fallbackFolder: where it goes when the
    // program's folder cannot be written (the XDG data folder in the program).
    ErrorReporter(UserInterface& ui, QString programFolder, QString fallbackFolder);

    // The log folder, ending in "/". Empty until set; ReportError mends it.
    QString logDirectory;
    // Routines install their trap only while this is on (it is from start onwards).
    bool trapErrors = true;

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // ReportError: pointer to the arrow, log line, then the message box.
    void report(const QString& label, int section, const QString& routine, const QString& extra,
                const OstrafelError& error);

    [[nodiscard]] UserInterface& ui() { return m_ui; }
    [[nodiscard]] const QString& programFolder() const { return m_programFolder; }

private:
    UserInterface& m_ui;
    QString m_programFolder;
    QString m_fallbackFolder;
    std::function<QDateTime()> m_clock;
};

// Runs body under the error trap of the design: a failure is reported with the given
// label, section 0 and routine name, and the routine returns; its caller goes on.
// While trapErrors is off the failure propagates. Returns false when a failure was
// reported.
template <class Body>
bool trap(ErrorReporter& reporter, const QString& label, const QString& routine, Body&& body)
{
    if (!reporter.trapErrors) {
        std::forward<Body>(body)();
        return true;
    }
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const OstrafelError& e) {
        reporter.report(label, 0, routine, QString(), e);
    } catch (const std::exception& e) {
        reporter.report(
            label, 0, routine, QString(),
            OstrafelError(51, QStringLiteral("Ostrafel"), QString::fromLocal8Bit(e.what())));
    }
    return false;
}
