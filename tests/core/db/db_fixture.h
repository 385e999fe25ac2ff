// Shared setup of the database tests: a Program with a recording UI and a private
// log folder, the main window state, and the connection dialog driven as a user
// would drive it. Runs in the built templates folder so the connection templates
// load by bare name.
#pragma once

#include "app/program.h"
#include "common/main_state.h"
#include "common/user_interface.h"
#include "db/connection_flow.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logDir.isValid());
        QDir::setCurrent(testsupport::builtTemplatesDir());
    }

    // "Connect" with "MYSQL Server" chosen and the four boxes filled.
    void connectDirect(const testsupport::MySqlServer& server, const QString& database)
    {
        openConnectionDialog(dialog);
        chooseMySqlServer(dialog);
        dialog.txtConnect[1] = server.hostAndPort();
        dialog.txtConnect[2] = database;
        dialog.txtConnect[3] = server.user;
        dialog.txtConnect[4] = server.password;
        connectDatabase(program, state, dialog);
    }

    // "Connect" with a data source chosen from the list.
    void connectDsn(const QString& dsn)
    {
        openConnectionDialog(dialog);
        dialog.dsnText = dsn;
        connectDatabase(program, state, dialog);
    }

    [[nodiscard]] QStringList messageTexts() const
    {
        QStringList texts;
        for (const RecordedMessage& m : ui.messages)
            texts << m.title + QStringLiteral(": ") + m.text;
        return texts;
    }

    QTemporaryDir logDir;
    RecordingUserInterface ui;
    Program program{ui, logDir.path(), logDir.path()};
    MainState state;
    ConnectionDialogState dialog;
};

#define OSTRAFEL_REQUIRE_DSN(var, getter)                                                          \
    const QString var = testsupport::getter();                                                     \
    if (var.isEmpty())                                                                             \
    GTEST_SKIP() << "test data sources not registered (run scripts/test)"
