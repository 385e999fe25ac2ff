// The subcommands of ostrafel-cli. Each cli_*.cpp registers its own with a static
// CliCommandRegistration, so adding one never touches main.cpp:
//
//   static const CliCommandRegistration reg{"tables", "tables CONN",
//                                           "List the tables, one a line.", &runTables};
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What a subcommand gets: its arguments (after the command name, global options
// removed) and the folder the CLI was started in (it may change to the templates).
struct CliContext {
    QStringList args;
    QString startDirectory;
    QString templatesOption; // --templates DIR, empty when not given
};

// Returns the exit status; throws OstrafelError or CliUsageError on failure.
using CliHandler = int (*)(CliContext& context);

struct CliCommand {
    QString name;
    QString synopsis; // e.g. "fields CONN --table TABLE"
    QString help;     // one paragraph; may hold line breaks
    CliHandler run;
};

// All registered commands, sorted by name.
[[nodiscard]] std::vector<CliCommand> cliCommands();

struct CliCommandRegistration {
    CliCommandRegistration(const char* name, const char* synopsis, const char* help,
                           CliHandler run);
};
