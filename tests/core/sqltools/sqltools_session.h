// A Program and main-window state as the running program has them, connected
// through the connection dialog's own steps to the private MariaDB, for the tests of
// the script, page and output-pane commands.
#pragma once

#include "app/main_load.h"
#include "app/program.h"
#include "app/start_routine.h"
#include "db/c_mysql.h"
#include "db/connection_flow.h"
#include "db/table_browsing.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

struct SqltoolsSession {
    SqltoolsSession()
    {
        // Templates are opened by bare name, as the program does.
        QDir::setCurrent(testsupport::builtTemplatesDir());
        startRoutine(program, QStringLiteral("ostrafel"));
        loadStartTemplates(program, state);
        setFirstControlValues(state);
    }

    bool connectDsn(const QString& dsn)
    {
        ConnectionDialogState d;
        openConnectionDialog(d);
        d.dsnText = dsn;
        connectDatabase(program, state, d);
        afterConnectionDialog(state);
        return d.closed;
    }

    bool connectMySql(const testsupport::MySqlServer& s, const QString& database)
    {
        ConnectionDialogState d;
        openConnectionDialog(d);
        chooseMySqlServer(d);
        d.txtConnect[1] = s.hostAndPort();
        d.txtConnect[2] = database;
        d.txtConnect[3] = s.user;
        d.txtConnect[4] = s.password;
        connectDatabase(program, state, d);
        afterConnectionDialog(state);
        return d.closed;
    }

    // The table click; then, when keys are given, only those fields stay checked.
    void pick(const QString& table, const std::optional<QStringList>& keys = std::nullopt)
    {
        state.lstTables.selected = static_cast<int>(state.lstTables.items.indexOf(table));
        ASSERT_GE(state.lstTables.selected, 0) << table.toStdString();
        lstTables_Click(program, state);
        if (!keys)
            return;
        for (qsizetype i = 0; i < state.List1.items.size(); ++i)
            state.List1.checked[static_cast<size_t>(i)] = keys->contains(state.List1.items[i]);
        List1_Click(state);
    }

    QTemporaryDir logDir;
    RecordingUserInterface ui;
    Program program{ui, logDir.path(), logDir.path()};
    MainState state;
};

// A client connection of the test's own to the private server.
inline void connectAdmin(CMysql& admin, const testsupport::MySqlServer& s, const QString& db)
{
    admin.connect(s.hostAndPort(), s.user, s.password);
    ASSERT_EQ(admin.last_errno(), 0u) << admin.last_error().toStdString();
    admin.select_db(db);
}
