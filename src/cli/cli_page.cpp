// The page subcommand: writes the insert or update page of a table to stdout through
// the same steps as the main window: connect, table click, field settings, the
// update condition, then the "สร้าง Code" button.
#include "cli_common.h"
#include "common/ostrafel_error.h"
#include "conditions/condition_text.h"
#include "db/table_browsing.h"
#include "pagegen/create_code.h"
#include "pagegen/page_settings.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

// Only the exact lowercase words "insert" and "update" are accepted; an absent --kind comes back
// empty and is refused, so the option is required.
PageKind pageKindOption(const QString& kind)
{
    if (kind == QLatin1String("insert"))
        return PageKind::Insert;
    if (kind == QLatin1String("update"))
        return PageKind::Update;
    throw CliUsageError(QStringLiteral("page needs --kind insert or --kind update"));
}

QByteArray readSettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CliUsageError(
            QStringLiteral("cannot read the settings file %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

// indexOf is an exact, case-sensitive match, and a miss lists every table of the database in the
// error. The click is run with the index selected, as in the window.
void pickTable(CliSession& session, const QString& table)
{
    MainState& state = session.state;
    const int index = static_cast<int>(state.lstTables.items.indexOf(table));
    if (index < 0)
        throw CliUsageError(QStringLiteral("no table \"%1\" in the database (tables: %2)")
                                .arg(table, state.lstTables.items.join(QStringLiteral(", "))));
    state.lstTables.selected = index;
    lstTables_Click(session.program, state);
    if (state.List1.items.isEmpty())
        throw CliReportedFailure(); // the click has told why on stderr
}

void storeCondition(CliSession& session, const QString& fieldsOption)
{
    // SkipEmptyParts turns "a,,b," into a and b. Each name is checked against List1, which only
    // the table click fills, so this must run after pickTable.
    const QStringList fields = fieldsOption.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& f : fields)
        if (!session.state.List1.items.contains(f))
            throw CliUsageError(
                QStringLiteral("--condition-fields: the table has no field \"%1\"").arg(f));
    // What the update-condition builder stores after double-clicking these fields.
    Program& program = session.program;
    // Only slot 0 is written, with the store grown to at least one entry; any later entries stay
    // as they were.
    program.conditionIndex = 0;
    program.conditionStore.resize(std::max<size_t>(program.conditionStore.size(), 1));
    program.conditionStore[0] = {QStringLiteral("updatewhere"),
                                 conditionForFields(fields, session.state.option2)};
}

int runPage(CliContext& context)
{
    const ConnOptions conn = takeConnOptions(context.args);
    const QString table = takeOption(context.args, QStringLiteral("--table"));
    const QString kind = takeOption(context.args, QStringLiteral("--kind"));
    const QString command = takeOption(context.args, QStringLiteral("--command"));
    const QString settingsPath = takeOption(context.args, QStringLiteral("--settings"));
    const QString conditionFields = takeOption(context.args, QStringLiteral("--condition-fields"));
    expectNoMoreArguments(context.args);
    if (table.isEmpty())
        throw CliUsageError(QStringLiteral("page needs --table TABLE"));
    const PageKind pageKind = pageKindOption(kind);
    // An empty --command keeps the choice the connection made.
    if (!command.isEmpty() && command != QLatin1String("direct") &&
        command != QLatin1String("odbc"))
        throw CliUsageError(QStringLiteral("--command takes direct or odbc"));

    // Required makes missing templates a usage error before any connection is opened.
    CliSession session(context, TemplateUse::Required);
    // The path is resolved against the start folder because the session has already changed the
    // current folder; a bad path therefore fails before connecting.
    const QByteArray settings = settingsPath.isEmpty()
                                    ? QByteArray()
                                    : readSettingsFile(session.pathFromStart(settingsPath));
    session.connect(conn);
    MainState& state = session.state;
    // The user sets the options of "Config Page" before clicking the table; the click
    // quotes a reserved name by the "Command PHP" choice.
    if (!command.isEmpty())
        state.option2 = command == QLatin1String("odbc") ? CommandPhp::Odbc : CommandPhp::Direct;
    state.option1 = pageKind;
    pickTable(session, table);
    // The settings and the condition come after the click, because the click fills the field list
    // that storeCondition checks against.
    if (!settingsPath.isEmpty())
        applyPageSettings(session.program, state, settings);
    if (!conditionFields.isEmpty())
        storeCondition(session, conditionFields);

    createCode(session.program, state);
    if (state.outputPane.isEmpty())
        throw CliReportedFailure(); // refused or failed; the message went to stderr
    // The page is written as raw UTF-8 with no newline added, unlike printLine.
    const QByteArray page = state.outputPane.toUtf8();
    std::fwrite(page.constData(), 1, static_cast<size_t>(page.size()), stdout);
    std::fflush(stdout);
    return 0;
}

// --command is optional, and without it the choice made by the connection stays in place.
const CliCommandRegistration pageCommand{
    "page",
    "page CONN --table TABLE --kind insert|update [--command direct|odbc] [--settings FILE] "
    "[--condition-fields A,B]",
    "Write the insert or update page of TABLE to stdout, as the \"สร้าง Code\" button writes\n"
    "it: the table is clicked, the field settings of FILE (JSON, see docs/page-settings.md)\n"
    "are applied, the update condition of the fields A,B is stored as the condition\n"
    "builder would store it, and the page is generated. --command overrides the \"Command\n"
    "PHP\" choice the connection made (direct for a MySQL server, odbc for a data source).",
    &runPage};

} // namespace
