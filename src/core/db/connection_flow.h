// The connection dialog frmDBConnection and its database picker frmshowDB as core
// functions over plain state: the dialog widgets only mirror ConnectionDialogState
// and call these on their events. Main thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct Program;
struct MainState;

struct ConnectionDialogState {
    QStringList dsnItems;              // cmbDSNList's entries (DsnList)
    QString dsnText;                   // cmbDSNList's text: the chosen data source, empty for none
    std::array<QString, 5> txtConnect; // (1) Server Name, (2) DB Name, (3) Login, (4) PWD
    bool mysqlChosen = false;          // opt(1) "MYSQL Server"
    bool command1Visible = false;      // "..."
    QStringList pickerItems;           // frmshowDB List1
    bool pickerVisible = false;        // frmshowDB shown
    bool closed = false;               // the dialog has closed itself after a connect
};

// The dialog's messages.
inline const QString kConnectionCheckTitle = QStringLiteral("ตรวจสอบ");
inline const QString kConnectionBlankMessage = QStringLiteral("ไม่สามารถติดต่อฐานข้อมูลได้ กรุณาตรวจสอบ");

// Opening: every box empty, no option chosen, "..." hidden, DsnList read afresh.
void openConnectionDialog(ConnectionDialogState& dialog);

// opt(1) "MYSQL Server": no data source, "localhost", empty, "root", empty; "..." shown.
void chooseMySqlServer(ConnectionDialogState& dialog);

// "...": the databases of the server in the boxes, into the picker, which is shown.
// Quiet when the server cannot be reached (the picker stays hidden). Uses a client
// connection of its own, so browsing never disturbs the program's open session.
void listDatabases(ConnectionDialogState& dialog);

// frmshowDB: clicking entry `index` writes it into "DB Name :" and closes the picker;
// an index outside the list only closes it.
void pickDatabase(ConnectionDialogState& dialog, int index);

// "Connect": opens the session and resets the main window's per-table state. On
// success `closed` is set; a failure is told in a message box titled "ตรวจสอบ" and
// the dialog stays open with the steps already done kept.
void connectDatabase(Program& program, MainState& state, ConnectionDialogState& dialog);
