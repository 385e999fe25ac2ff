// ostrafel-cli script, delete-page and update-page: the "gDUZa", "Delete" and
// "Update" commands of the main window, run through the same core routine after the
// same connect and table pick, with the result written to stdout.
#include "cli_common.h"
#include "db/table_browsing.h"
#include "sqltools/commands.h"

#include <cstdio>

namespace {

struct TableChoice {
    QString table;
    bool keysGiven = false;
    QStringList keys;
};

TableChoice takeTableChoice(QStringList& args)
{
    TableChoice c;
    // An empty --keys means no key field at all, so presence is told apart from value.
    for (const QString& a : args)
        c.keysGiven =
            c.keysGiven || a == QLatin1String("--keys") || a.startsWith(QLatin1String("--keys="));
    c.table = takeOption(args, QStringLiteral("--table"));
    const QString keys = takeOption(args, QStringLiteral("--keys"));
    if (c.table.isEmpty())
        throw CliUsageError(QStringLiteral("--table TABLE is needed"));
    if (!keys.isEmpty())
        c.keys = keys.split(QLatin1Char(','));
    return c;
}

// The table click, then the field-list checks, as a user makes them in the window.
void pickTable(CliSession& session, const TableChoice& choice)
{
    MainState& state = session.state;
    state.lstTables.selected = static_cast<int>(state.lstTables.items.indexOf(choice.table));
    if (state.lstTables.selected < 0)
        throw CliUsageError(QStringLiteral("no table named %1 in this database").arg(choice.table));
    lstTables_Click(session.program, state);
    if (state.List1.items.isEmpty())
        throw CliReportedFailure(); // the table click told why
    if (!choice.keysGiven)
        return; // every field stays checked, as right after the pick
    for (const QString& k : choice.keys)
        if (!state.List1.items.contains(k))
            throw CliUsageError(QStringLiteral("no field named %1 in %2").arg(k, choice.table));
    for (qsizetype i = 0; i < state.List1.items.size(); ++i)
        state.List1.checked[static_cast<size_t>(i)] = choice.keys.contains(state.List1.items[i]);
    List1_Click(state);
}

// Runs cmd(index) and writes the OutputPane as it stands, CR LF line ends and all.
int runCommand(CliSession& session, int index)
{
    session.state.outputPane.clear();
    cmd_Click(session.program, session.state, index);
    if (session.state.outputPane.isEmpty())
        throw CliReportedFailure(); // cmd_Click reported the failure
    const QByteArray bytes = session.state.outputPane.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
    return 0;
}

int runScript(CliContext& context)
{
    QStringList& args = context.args;
    const ConnOptions conn = takeConnOptions(args);
    const TableChoice choice = takeTableChoice(args);
    const QString kind = takeOption(args, QStringLiteral("--kind"));
    const bool noDrop = takeFlag(args, QStringLiteral("--no-drop"));
    const bool noCreate = takeFlag(args, QStringLiteral("--no-create"));
    expectNoMoreArguments(args);

    const QStringList kinds = {QStringLiteral("mysql"), QStringLiteral("sqlserver"),
                               QStringLiteral("oracle"), QStringLiteral("access")};
    const int optCreatedb = kind.isEmpty() ? 0 : static_cast<int>(kinds.indexOf(kind));
    if (optCreatedb < 0)
        throw CliUsageError(QStringLiteral("--kind is one of ") + kinds.join(QLatin1Char('|')));

    CliSession session(context, TemplateUse::IfPresent);
    session.connect(conn);
    pickTable(session, choice);
    session.state.optCreatedb = optCreatedb;
    session.state.chkCreatedb[0] = !noDrop;
    session.state.chkCreatedb[1] = !noCreate;
    return runCommand(session, 14);
}

int runPage(CliContext& context, int index)
{
    QStringList& args = context.args;
    const ConnOptions conn = takeConnOptions(args);
    const TableChoice choice = takeTableChoice(args);
    expectNoMoreArguments(args);
    CliSession session(context, TemplateUse::IfPresent);
    session.connect(conn);
    pickTable(session, choice);
    return runCommand(session, index);
}

int runDeletePage(CliContext& context)
{
    return runPage(context, 3);
}
int runUpdatePage(CliContext& context)
{
    return runPage(context, 8);
}

const CliCommandRegistration scriptCommand{
    "script",
    "script CONN --table TABLE [--kind mysql|sqlserver|oracle|access] [--keys A,B] "
    "[--no-drop] [--no-create]",
    "Write the SQL script of the \"gDUZa\" button: drop and create statements for the\n"
    "kind (mysql unless told), with a primary key of the key fields, then the PHP\n"
    "update statement. Key fields default to every field, as after a table pick;\n"
    "--keys \"\" gives none.",
    &runScript};

const CliCommandRegistration deletePageCommand{
    "delete-page", "delete-page CONN --table TABLE [--keys A,B]",
    "Write the template-free PHP delete page of the \"Delete\" button: it deletes the\n"
    "row whose key fields match the query string. Key fields default to every field.",
    &runDeletePage};

const CliCommandRegistration updatePageCommand{
    "update-page", "update-page CONN --table TABLE [--keys A,B]",
    "Write the template-free PHP update page of the \"Update\" button: it updates the\n"
    "row whose key fields match the posted values. Key fields default to every field.",
    &runUpdatePage};

} // namespace
