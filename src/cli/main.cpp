// ostrafel-cli: the program's operations from the command line, for scripting and
// end-to-end tests. The subcommands register themselves (cli_registry.h).
#include "cli_common.h"
#include "cli_registry.h"
#include "common/ostrafel_error.h"
#include "pagegen/page_memory.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString usage()
{
    QString text = QStringLiteral("Usage: ostrafel-cli [--templates DIR] COMMAND [ARGUMENTS]\n"
                                  "       ostrafel-cli COMMAND --help\n\n"
                                  "Commands:\n");
    for (const CliCommand& c : cliCommands()) {
        text += QStringLiteral("  ") + c.synopsis + QLatin1Char('\n');
        for (const QString& line : c.help.split(QLatin1Char('\n')))
            text += QStringLiteral("      ") + line + QLatin1Char('\n');
    }
    // The connection options help follows the command list, then the global options and the exit
    // status.
    text += QLatin1Char('\n') + connOptionsHelp() +
            QStringLiteral(
                "\n\nOptions:\n"
                "  --templates DIR   the folder of the template files. Without it the CLI\n"
                "                    stays in the current folder when it holds\n"
                "                    variablephp.tphp, else it changes to the built or\n"
                "                    installed templates. Paths given to commands are taken\n"
                "                    from where the CLI was started.\n"
                "  --help            this text\n\n"
                "Exit status: 0 on success, 1 on failure (the error goes to stderr).");
    return text;
}

// The sorted list is copied once, on first call, after every static registration has run; the
// pointer returned stays valid for the whole run.
const CliCommand* findCommand(const QString& name)
{
    static const std::vector<CliCommand> commands = cliCommands();
    for (const CliCommand& c : commands)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    (void)pagegen::keepPageMemory();
    // QCoreApplication must exist before arguments() can be read.
    QCoreApplication app(argc, argv);
    CliContext context;
    context.startDirectory = QDir::currentPath();
    // mid(1) drops the program name.
    context.args = QCoreApplication::arguments().mid(1);

    try {
        // --templates is taken out first, so the first argument left is the command name or a help
        // word.
        context.templatesOption = takeOption(context.args, QStringLiteral("--templates"));
        if (context.args.isEmpty() || context.args.first() == QLatin1String("--help") ||
            context.args.first() == QLatin1String("-h") ||
            context.args.first() == QLatin1String("help")) {
            printLine(usage());
            // With no arguments at all the usage counts as a failure (status 1); an asked-for help
            // gives 0.
            return context.args.isEmpty() ? 1 : 0;
        }
        const QString name = context.args.takeFirst();
        const CliCommand* command = findCommand(name);
        if (command == nullptr)
            throw CliUsageError(QStringLiteral("unknown command: ") + name);
        // COMMAND --help prints that command's synopsis, help and the connection options, and does
        // not run it.
        if (takeFlag(context.args, QStringLiteral("--help"))) {
            printLine(QStringLiteral("Usage: ostrafel-cli ") + command->synopsis +
                      QStringLiteral("\n\n") + command->help + QStringLiteral("\n\n") +
                      connOptionsHelp());
            return 0;
        }
        // The handler's return value becomes the exit status.
        return command->run(context);
    } catch (const CliUsageError& e) {
        printError(QStringLiteral("ostrafel-cli: ") + e.message() +
                   QStringLiteral(" (see ostrafel-cli --help)"));
    } catch (const CliReportedFailure&) {
    } catch (const OstrafelError& e) {
        // For example "ostrafel-cli: error 75 (Ostrafel): Path/File access error: ...".
        printError(QStringLiteral("ostrafel-cli: error %1 (%2): %3")
                       .arg(e.number())
                       .arg(e.source(), e.description()));
    } catch (const std::exception& e) {
        printError(QStringLiteral("ostrafel-cli: ") + QString::fromLocal8Bit(e.what()));
    }
    // Every caught failure, including CliReportedFailure, which prints nothing more, ends here
    // with status 1.
    return 1;
}
