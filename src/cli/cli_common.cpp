/*
 * Gives the subcommands their shared pieces: option parsing that removes what it consumes from the
 * argument list, checks of the connection options, UTF-8 line output, a user interface that turns
 * message boxes into stderr lines, and a session that starts and connects through the program's
 * own steps. Options are taken out one at a time, so a command takes every option it knows and
 * then calls expectNoMoreArguments to reject whatever is left. CliSession switches the process's
 * current folder to the templates folder before the start steps run. pathFromStart keeps
 * command-line paths relative to the folder the CLI was started in.
 */
#include "cli_common.h"

#include "app/main_load.h"
#include "app/start_routine.h"
#include "db/connection_flow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The user's generic writable data location plus "/ostrafel", handed to Program as its data
// folder.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ostrafel");
}

// Each line is flushed at once, so lines on stdout and stderr come out in call order even when
// both streams go to the same file.
void writeLine(FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QString connOptionsHelp()
{
    return QStringLiteral(
        "CONN, the connection (opened with the connection dialog's own steps):\n"
        "  --dsn NAME                 an ODBC data source (see the command dsns)\n"
        "  --mysql HOST[:PORT] --database DB [--user USER]\n"
        "                             a MySQL server reached directly; USER defaults to\n"
        "                             root; the password is read from the environment\n"
        "                             variable OSTRAFEL_PASSWORD, never from the command\n"
        "                             line. A HOST of localhost with a port means TCP\n"
        "                             to 127.0.0.1.");
}

// Only the first occurrence is taken, so "--table a --table b" returns "a" and leaves "--table b"
// for expectNoMoreArguments to reject; "--table=" returns an empty value, the same as an absent
// option.
QString takeOption(QStringList& args, const QString& name)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size())
                throw CliUsageError(name + QStringLiteral(" needs a value"));
            const QString value = args[i + 1];
            args.remove(i, 2);
            return value;
        }
        // Matching on the name plus "=" keeps "--tables" from being taken as "--table".
        if (args[i].startsWith(name + QLatin1Char('='))) {
            const QString value = args[i].mid(name.size() + 1);
            args.remove(i);
            return value;
        }
    }
    return {};
}

bool takeFlag(QStringList& args, const QString& name)
{
    // Every copy of the flag is removed, so a repeated flag is accepted as one.
    return args.removeAll(name) > 0;
}

ConnOptions takeConnOptions(QStringList& args)
{
    // The prefix check looks at every argument, option values included, before any option is taken
    // out, so any argument beginning with "-p" is refused.
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--password")) || a.startsWith(QLatin1String("--pwd")) ||
            a.startsWith(QLatin1String("-p")))
            throw CliUsageError(QStringLiteral("the password is read from the environment "
                                               "variable %1, never from the command line")
                                    .arg(QLatin1String(kPasswordVariable)));
    }
    ConnOptions conn;
    conn.dsn = takeOption(args, QStringLiteral("--dsn"));
    conn.mysqlHost = takeOption(args, QStringLiteral("--mysql"));
    conn.database = takeOption(args, QStringLiteral("--database"));
    const QString user = takeOption(args, QStringLiteral("--user"));
    // An empty or absent --user keeps the default "root" from ConnOptions.
    if (!user.isEmpty())
        conn.user = user;
    // Both empty or both set give equal isEmpty results, so this throws unless exactly one of
    // --dsn and --mysql is given.
    if (conn.dsn.isEmpty() == conn.mysqlHost.isEmpty())
        throw CliUsageError(QStringLiteral("give one connection: --dsn NAME or --mysql HOST"));
    if (!conn.dsn.isEmpty() && (!conn.database.isEmpty() || !user.isEmpty()))
        throw CliUsageError(QStringLiteral("--database and --user go with --mysql, not --dsn"));
    if (!conn.mysqlHost.isEmpty() && conn.database.isEmpty())
        throw CliUsageError(QStringLiteral("--mysql needs --database DB"));
    return conn;
}

void expectNoMoreArguments(const QStringList& args)
{
    if (!args.isEmpty())
        throw CliUsageError(QStringLiteral("unexpected argument: ") + args.first());
}

void printLine(const QString& text)
{
    writeLine(stdout, text);
}
void printError(const QString& text)
{
    writeLine(stderr, text);
}

MessageAnswer CliUserInterface::showMessage(const QString& text, const QString& title, MessageIcon,
                                            MessageButtons buttons)
{
    printError(title.isEmpty() ? text : title + QStringLiteral(": ") + text);
    // Yes/No questions get Yes and all other boxes get Ok, so with no one to ask, the action the
    // command line requested goes ahead.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

// ui is declared before program, so it is already constructed when program receives it here.
CliSession::CliSession(CliContext& context, TemplateUse use)
    : program(ui, QCoreApplication::applicationDirPath(), dataFolder()),
      m_startDirectory(context.startDirectory)
{
    QString folder;
    if (!context.templatesOption.isEmpty()) {
        folder = QDir(m_startDirectory).absoluteFilePath(context.templatesOption);
        if (!QFileInfo(folder).isDir())
            throw CliUsageError(QStringLiteral("no such templates folder: ") + folder);
    } else {
        folder = startTemplatesFolder(QDir::currentPath(), QCoreApplication::applicationDirPath(),
                                      QStringLiteral(OSTRAFEL_INSTALL_TEMPLATES));
    }
    // An empty result leaves the current folder unchanged, and the check below then looks for
    // variablephp.tphp there.
    if (!folder.isEmpty())
        QDir::setCurrent(folder);

    // With TemplateUse::IfPresent and no templates, the start steps are skipped and
    // templatesLoaded stays false; the session can still connect.
    if (!QFileInfo::exists(QStringLiteral("variablephp.tphp"))) {
        if (use == TemplateUse::Required)
            throw CliUsageError(QStringLiteral("the template files were not found (no "
                                               "variablephp.tphp); give --templates DIR"));
        return;
    }
    startRoutine(program, QStringLiteral("ostrafel"));
    loadStartTemplates(program, state);
    setFirstControlValues(state);
    m_templatesLoaded = true;
}

void CliSession::connect(const ConnOptions& conn)
{
    ConnectionDialogState dialog;
    // The MySQL path calls chooseMySqlServer before filling slots 1 to 4 of txtConnect with host,
    // database, user and password. The password comes from the environment and is empty when the
    // variable is unset.
    openConnectionDialog(dialog);
    if (!conn.dsn.isEmpty()) {
        dialog.dsnText = conn.dsn;
    } else {
        chooseMySqlServer(dialog);
        dialog.txtConnect[1] = conn.mysqlHost;
        dialog.txtConnect[2] = conn.database;
        dialog.txtConnect[3] = conn.user;
        dialog.txtConnect[4] = qEnvironmentVariable(kPasswordVariable);
    }
    connectDatabase(program, state, dialog);
    // A dialog left open after connectDatabase means the connection failed and the reason was
    // already shown through ui on stderr.
    if (!dialog.closed)
        throw CliReportedFailure();
    afterConnectionDialog(state);
}

QString CliSession::pathFromStart(const QString& path) const
{
    // An absolute path is returned as given; a relative one is joined to the start folder, not to
    // the templates folder that is now current.
    return QDir(m_startDirectory).absoluteFilePath(path);
}
