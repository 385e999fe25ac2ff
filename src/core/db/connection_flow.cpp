/*
 * Drives the connection dialog as plain state. openConnectionDialog and chooseMySqlServer fill the
 * boxes, listDatabases fills the picker through a throwaway client, pickDatabase copies a choice
 * into DB Name, and connectDatabase runs connectSteps, optionally under the program's error trap.
 * connectSteps opens a listed ODBC data source, or, when MySQL was chosen, closes any data source
 * and connects the session's CMysql. It then resets the main window's per-table state and marks
 * the dialog closed. The connection values are published as named variables before each command
 * template is loaded.
 */
#include "connection_flow.h"

#include "app/program.h"
#include "c_mysql.h"
#include "common/main_state.h"
#include "templates/template_loaders.h"

namespace {

void tell(Program& program, const QString& text)
{
    program.ui.showMessage(text, kConnectionCheckTitle, MessageIcon::Question, MessageButtons::Ok);
}

void setConnectionVariables(Program& program, const QString& hostname)
{
    const ConnectionSettings& s = program.connectionSettings;
    // Slots 0 to 3 hold hostname, selectdb, username and password for the templates loaded after
    // this.
    program.connectionVariables = NamedTable(5);
    program.connectionVariables[0] = {QStringLiteral("hostname"), hostname};
    program.connectionVariables[1] = {QStringLiteral("selectdb"), s.databaseName};
    program.connectionVariables[2] = {QStringLiteral("username"), s.userName};
    program.connectionVariables[3] = {QStringLiteral("password"), s.password};
}

// Each step in the order of the dialog's design; what is done before a failure
// stays done.
void connectSteps(Program& program, MainState& state, ConnectionDialogState& dialog)
{
    const QString dsn = dialog.dsnText;
    if (!dsn.isEmpty()) {
        // Only a listed data source is opened: a typed name could carry further
        // connection-string entries (a driver of its own choosing, for one).
        if (!dialog.dsnItems.contains(dsn)) {
            tell(program,
                 QStringLiteral("ไม่พบ Data Source ชื่อ ") + dsn + QStringLiteral(" กรุณาตรวจสอบ"));
            return;
        }
        // A non-empty composed string is what makes the session's kind DataSource once it is
        // opened below.
        program.composedConnectionString =
            QStringLiteral("PROVIDER=MSDASQL;dsn=") + dsn + QLatin1Char(';');
        program.connectionSettings.dataSourceName = dsn;
        setConnectionVariables(program, dsn);
        state.option2 = CommandPhp::Odbc;
        LoadCommTable(program.templates, program.connectionVariables, program.ui,
                      QStringLiteral("commODBC.tphp"));
    } else {
        // Without a data source, Server Name and DB Name must be filled; Login and PWD may stay
        // blank.
        if (dialog.txtConnect[1].trimmed().isEmpty() || dialog.txtConnect[2].trimmed().isEmpty()) {
            tell(program, kConnectionBlankMessage);
            return;
        }
        state.option2 = CommandPhp::Odbc;
        // An empty string skips the data-source open below.
        program.composedConnectionString.clear();
    }

    state.List1 = CheckListState{};
    state.connectionLabel = program.composedConnectionString;
    state.lstTables = ListState{};

    if (!program.composedConnectionString.isEmpty()) {
        program.session.openDataSource(program.composedConnectionString);
        state.lstTables.items = program.session.dataSourceTables();
    }

    // When a listed data source and MySQL are both set, the data source is opened and listed
    // first, then closed here and replaced by the MySQL session.
    if (dialog.mysqlChosen) {
        // Emptying the data-access string switches the session's kind to DirectMySql.
        program.session.closeDataSource();
        state.option2 = CommandPhp::Direct;
        program.composedConnectionString.clear();
        ConnectionSettings& s = program.connectionSettings;
        s.hostName = dialog.txtConnect[1];
        s.databaseName = dialog.txtConnect[2];
        s.userName = dialog.txtConnect[3];
        s.password = dialog.txtConnect[4];
        setConnectionVariables(program, s.hostName);
        CMysql& mysql = program.session.mysql();
        // connect never throws; select_db raises connect's own error, which aborts the steps with
        // the settings and option2 already changed.
        mysql.connect(s.hostName, s.userName, s.password);
        mysql.select_db(s.databaseName);
        // "%" matches every table, and the first column of each row is its name; a null result
        // leaves the list empty.
        const std::optional<ResultRecordset> tables = mysql.list_tables(QStringLiteral("%"));
        state.lstTables = ListState{};
        if (tables)
            for (const QStringList& row : tables->rows)
                state.lstTables.items << row.value(0);
        state.connectionLabel = QStringLiteral(" MYSQL");
        LoadCommTable(program.templates, program.connectionVariables, program.ui,
                      QStringLiteral("commMYSQL.tphp"));
    }

    // Reached only when no step threw, so a failed connect leaves the grids, lists and conditions
    // as they were and the dialog open.
    state.cmd8Enabled = true;
    state.MSHFGrid1.clearContents();
    state.MSHFG1.clearContents();
    state.MSHFGrid2.clearContents();
    state.List2 = ListState{};
    program.conditionStore = NamedTable(1);
    program.conditionIndex = 0;
    dialog.closed = true;
}

} // namespace

void openConnectionDialog(ConnectionDialogState& dialog)
{
    // A fresh state also resets closed and the picker from any earlier use.
    dialog = ConnectionDialogState{};
    dialog.dsnItems = listDataSourceNames();
}

void chooseMySqlServer(ConnectionDialogState& dialog)
{
    dialog.mysqlChosen = true;
    dialog.dsnText.clear();
    dialog.txtConnect[1] = QStringLiteral("localhost");
    dialog.txtConnect[2].clear();
    dialog.txtConnect[3] = QStringLiteral("root");
    dialog.txtConnect[4].clear();
    dialog.command1Visible = true;
}

void listDatabases(ConnectionDialogState& dialog)
{
    dialog.pickerItems.clear();
    // A local client, closed when it goes out of scope, so the session's own connection is never
    // touched.
    CMysql client;
    client.connect(dialog.txtConnect[1], dialog.txtConnect[3], dialog.txtConnect[4]);
    // A failed connect leaves a non-zero errno; the picker stays hidden with no items.
    if (client.last_errno() != 0)
        return;
    dialog.pickerItems = client.list_dbs(QStringLiteral("%"));
    dialog.pickerVisible = true;
}

void pickDatabase(ConnectionDialogState& dialog, int index)
{
    if (index >= 0 && index < dialog.pickerItems.size())
        dialog.txtConnect[2] = dialog.pickerItems[index];
    dialog.pickerVisible = false;
}

void connectDatabase(Program& program, MainState& state, ConnectionDialogState& dialog)
{
    // With trapping off, any exception reaches the caller unhandled.
    if (!program.reporter.trapErrors) {
        connectSteps(program, state, dialog);
        return;
    }
    try {
        connectSteps(program, state, dialog);
    } catch (const OstrafelError& e) {
        tell(program, e.description());
    } catch (const std::exception& e) {
        tell(program, QString::fromLocal8Bit(e.what()));
    }
}
