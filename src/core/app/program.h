// Program: all program-wide state of the design, owned by main() (or a test, or the
// CLI) and passed by reference. No global singletons.
#pragma once

#include "app/error_report.h"
#include "common/named_table.h"
#include "common/user_interface.h"
#include "db/database_session.h"
#include "templates/template_store.h"

#include <QString>
#include <QtGlobal>

// What the last connect recorded (never saved to disk).
struct ConnectionSettings {
    QString hostName;
    QString databaseName;
    QString userName;
    QString password;
    QString dataSourceName;
};

struct Program {
    Program(UserInterface& ui, QString programFolder, QString fallbackLogFolder)
        : ui(ui), reporter(ui, std::move(programFolder), std::move(fallbackLogFolder))
    {
    }

    UserInterface& ui;
    ErrorReporter reporter; // holds TrapErrors and LogDirectory
    DatabaseSession session;
    TemplateStore templates;
    ConnectionSettings connectionSettings;
    NamedTable connectionVariables = NamedTable(5); // five empty pairs
    NamedTable conditionStore = NamedTable(1);      // slot 0, empty name and value
    int conditionIndex = 0;
    quint16 selectCounter = 0; // SelectCounter
    // The composed connection string, shown in Label3(1) after a data-source connect.
    QString composedConnectionString;
    // The application under which window positions are saved (executable base name).
    QString applicationKey = QStringLiteral("ostrafel");
};
