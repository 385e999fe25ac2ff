// The database subcommands: dsns, tables, fields.
#include "cli_common.h"
#include "db/database_session.h"
#include "db/quote_identifier.h"

namespace {

// Needs neither a connection nor the template files, and accepts no arguments.
int runDsns(CliContext& context)
{
    expectNoMoreArguments(context.args);
    for (const QString& name : listDataSourceNames())
        printLine(name);
    return 0;
}

int runTables(CliContext& context)
{
    const ConnOptions conn = takeConnOptions(context.args);
    expectNoMoreArguments(context.args);
    // IfPresent lets the listing run without template files; the names are the ones the connection
    // steps put into lstTables.
    CliSession session(context, TemplateUse::IfPresent);
    session.connect(conn);
    for (const QString& table : session.state.lstTables.items)
        printLine(table);
    return 0;
}

int runFields(CliContext& context)
{
    const ConnOptions conn = takeConnOptions(context.args);
    const QString table = takeOption(context.args, QStringLiteral("--table"));
    // Every option is taken before expectNoMoreArguments runs, so their order on the command line
    // does not matter.
    const bool ado = takeFlag(context.args, QStringLiteral("--ado-types"));
    if (table.isEmpty())
        throw CliUsageError(QStringLiteral("fields needs --table TABLE"));
    expectNoMoreArguments(context.args);
    CliSession session(context, TemplateUse::IfPresent);
    session.connect(conn);
    DatabaseSession& db = session.program.session;
    // As the table click reads it: a reserved name in its quotes for a data source.
    const QString expr = db.kind() == SessionKind::DataSource
                             ? QuoteIdentifier(table, session.state.option2)
                             : table;
    // AdoMapped is chosen only with --ado-types; otherwise the types are kept as the session
    // reports them.
    const FieldList fields =
        db.tableFields(expr, ado ? FieldTypes::AdoMapped : FieldTypes::AsReported);
    // Each line holds the name, adoType and definedSize, separated by tabs.
    for (const FieldInfo& f : fields)
        printLine(f.name + QLatin1Char('\t') + QString::number(f.adoType) + QLatin1Char('\t') +
                  QString::number(f.definedSize));
    return 0;
}

// Each registration gives the command name, its usage line, its help text and its handler.
const CliCommandRegistration dsnsCommand{
    "dsns", "dsns", "List the ODBC data sources of the machine, one name a line.", &runDsns};

const CliCommandRegistration tablesCommand{
    "tables", "tables CONN",
    "Connect and list the tables, one a line: for a data source those of type TABLE of\n"
    "its database, for a MySQL server those of the database, both in server order.",
    &runTables};

const CliCommandRegistration fieldsCommand{
    "fields", "fields CONN --table TABLE [--ado-types]",
    "Connect and list the fields of TABLE, one a line: name, ADO type code and defined\n"
    "size separated by tabs. A MySQL server reports every field as text (type 8) with\n"
    "its declared length; --ado-types maps its column types to the codes and sizes an\n"
    "ODBC data source would report.",
    &runFields};

} // namespace
