// What every ostrafel-cli subcommand shares: argument helpers, the CONN options,
// a UserInterface that prints to stderr, and a session that starts like the
// program and connects through the connection dialog's own steps, so Program and
// MainState end exactly as after the dialog.
#pragma once

#include "app/program.h"
#include "cli_registry.h"
#include "common/main_state.h"
#include "common/user_interface.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

// A wrong command line; main prints it with a hint to --help and exits with 1.
class CliUsageError : public std::runtime_error {
public:
    explicit CliUsageError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    [[nodiscard]] const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A failure already told on stderr (a message box of the design); main only exits 1.
class CliReportedFailure : public std::runtime_error {
public:
    CliReportedFailure() : std::runtime_error("reported") {}
};

// The environment variable that holds the MySQL password (never the command line).
inline constexpr const char* kPasswordVariable = "OSTRAFEL_PASSWORD";

// CONN: --dsn NAME, or --mysql HOST[:PORT] --database DB [--user USER].
struct ConnOptions {
    QString dsn;
    QString mysqlHost;
    QString database;
    QString user = QStringLiteral("root"); // the dialog's default login
};

// The help text of CONN, for --help.
[[nodiscard]] QString connOptionsHelp();

// "--name VALUE" or "--name=VALUE", removed from args; empty when absent.
[[nodiscard]] QString takeOption(QStringList& args, const QString& name);
[[nodiscard]] bool takeFlag(QStringList& args, const QString& name);
// Removes and checks the CONN options; throws CliUsageError when they are missing,
// mixed or incomplete, or when a password is given on the command line.
[[nodiscard]] ConnOptions takeConnOptions(QStringList& args);
// Throws CliUsageError naming the first argument left over.
void expectNoMoreArguments(const QStringList& args);

// Text to stdout / stderr as UTF-8 lines.
void printLine(const QString& text);
void printError(const QString& text);

// Message boxes become lines on stderr ("title: text"); questions are answered Yes,
// as the command line asked for the action; the clipboard is kept in memory.
class CliUserInterface : public UserInterface {
public:
    MessageAnswer showMessage(const QString& text, const QString& title, MessageIcon icon,
                              MessageButtons buttons) override;
    void setClipboardText(const QString& text) override { m_clipboard = text; }
    [[nodiscard]] QString clipboardText() const override { return m_clipboard; }
    void setBusyPointer(bool) override {}

private:
    QString m_clipboard;
};

enum class TemplateUse {
    IfPresent, // start as the program does when the templates are found
    Required,  // fail when they are not
};

class CliSession {
public:
    // Changes to the templates folder (--templates DIR, else the current folder when
    // it holds "variablephp.tphp", else the built or installed templates) and runs
    // the program's start steps there.
    CliSession(CliContext& context, TemplateUse use);

    // Connects as the connection dialog's "Connect" does, then runs the main
    // window's steps after the dialog. A failure has been told on stderr and throws
    // CliReportedFailure.
    void connect(const ConnOptions& conn);

    // A path given on the command line, relative to where the CLI was started.
    [[nodiscard]] QString pathFromStart(const QString& path) const;

    [[nodiscard]] bool templatesLoaded() const { return m_templatesLoaded; }

    CliUserInterface ui;
    Program program;
    MainState state;

private:
    QString m_startDirectory;
    bool m_templatesLoaded = false;
};
