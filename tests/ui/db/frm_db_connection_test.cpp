// The connection dialog as a user drives it: its controls, its opening state and
// remembered place, and both kinds of connect against the private MariaDB.
#include "app/settings_store.h"
#include "common/twips.h"
#include "connection_dialog_fixture.h"
#include "db/database_session.h"
#include "db/frm_db_connection.h"
#include "db/table_browsing.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

using frmDBConnectionTest = UiDbTest;

// Same twips-to-pixels rectangle helper as in the other dialog tests.
QRect twips(int l, int t, int w, int h)
{
    return {twipsToPixels(l), twipsToPixels(t), twipsToPixels(w), twipsToPixels(h)};
}

// Writes a PNG of the widget into a screenshots folder under the build directory, creating the
// folder first. mkpath also succeeds when the folder already exists.
void saveScreenshot(QWidget& widget, const QString& name)
{
    const QString dir = testsupport::binaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(widget.grab().save(dir + QLatin1Char('/') + name));
}

// The MySQL option is clicked first because choosing it fills the four boxes with defaults, which
// would overwrite anything typed earlier. Boxes 1 to 4 then take host and port, database, user and
// password; box 0 is not touched.
void fillDirect(frmDBConnection& dlg, const testsupport::MySqlServer& server,
                const QString& database)
{
    QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
    typeInto(dlg.txtConnect[1], server.hostAndPort());
    typeInto(dlg.txtConnect[2], database);
    typeInto(dlg.txtConnect[3], server.user);
    typeInto(dlg.txtConnect[4], server.password);
}

// Besides the placement table, this checks a fixed size (minimum equals maximum) and no minimize
// or maximize button.
TEST_F(frmDBConnectionTest, ControlsInTheirPlacesWithTheirCaptions)
{
    frmDBConnection dlg(program, state);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("เลือกฐานข้อมูล"));
    EXPECT_TRUE(dlg.isModal());
    EXPECT_EQ(dlg.size(), QSize(twipsToPixels(5655), twipsToPixels(4575)));
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_FALSE(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // container is the objectName of the parent widget the control must sit in, which pins the
    // nesting Frame1, Frame3 and so on.
    struct Case {
        const char* name;
        const char* container;
        const char* text;
        QRect place; // width 0: only the top-left corner is fixed
    };
    const Case cases[] = {
        {"Image1", "frmDBConnection", "", twips(0, 0, 5760, 2235)},
        {"Label4_1", "frmDBConnection", "User Data Sources", twips(330, 1110, 0, 0)},
        {"Label1_5", "frmDBConnection", "Name :", twips(660, 1380, 0, 0)},
        {"cmbDSNList", "frmDBConnection", "", twips(1200, 1320, 3855, 315)},
        {"Frame1", "frmDBConnection", "", twips(120, 1800, 5415, 2655)},
        {"Frame3", "Frame1", "", twips(120, 150, 5175, 1815)},
        {"Label1_6", "Frame3", "Other DB Types", twips(150, 0, 0, 0)},
        {"Label1_2", "Frame3", "Server Name :", twips(120, 360, 0, 0)},
        {"txtConnect_1", "Frame3", "", twips(1200, 360, 2055, 285)},
        {"Label1_1", "Frame3", "DB Name :", twips(120, 720, 0, 0)},
        {"txtConnect_2", "Frame3", "", twips(1200, 720, 2055, 285)},
        {"Command1", "Frame3", "...", twips(2970, 720, 345, 285)},
        {"Label1_3", "Frame3", "Login :", twips(120, 1080, 0, 0)},
        {"txtConnect_3", "Frame3", "", twips(1200, 1080, 2055, 285)},
        {"Label1_4", "Frame3", "PWD :", twips(120, 1440, 0, 0)},
        {"txtConnect_4", "Frame3", "", twips(1200, 1440, 2055, 285)},
        {"opt_0", "Frame3", "MSQL Server", twips(3480, 360, 0, 0)},
        {"opt_1", "Frame3", "MYSQL Server", twips(3480, 750, 0, 0)},
        {"opt_2", "Frame3", "Oracel", twips(3480, 1110, 0, 0)},
        {"cmdConnect", "Frame1", "Connect", twips(3600, 2070, 1005, 405)},
        {"cmdClose", "Frame1", "", twips(4710, 2040, 465, 465)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // findChild searches the whole tree, so the parent check is what tells which container a
        // control lies in.
        auto* w = dlg.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.container));
        // A widget with no "text" property yields an invalid QVariant whose string is empty, so ""
        // also matches the picture and the combo box.
        EXPECT_EQ(w->property("text").toString(), QString::fromUtf8(c.text));
        if (c.place.width() > 0)
            EXPECT_EQ(w->geometry(), c.place);
        else
            EXPECT_EQ(w->pos(), c.place.topLeft());
    }
    // The header picture lies behind everything else.
    EXPECT_EQ(dlg.children().value(0), dlg.Image1);
    EXPECT_TRUE(dlg.Label4_1->font().bold());
    EXPECT_TRUE(dlg.Label1[6]->font().bold());
    EXPECT_FALSE(dlg.cmbDSNList->isEditable());
    EXPECT_EQ(dlg.txtConnect[4]->echoMode(), QLineEdit::Password);
    // Of the three database options, only MySQL can be chosen.
    EXPECT_FALSE(dlg.opt[0]->isEnabled());
    EXPECT_TRUE(dlg.opt[1]->isEnabled());
    EXPECT_FALSE(dlg.opt[2]->isEnabled());
    EXPECT_EQ(dlg.cmdClose->toolTip(), QStringLiteral("ปิดหน้าต่าง"));

    // Captions end before the boxes beside them and inside their group.
    const std::pair<QWidget*, QWidget*> besides[] = {{dlg.Label1[5], dlg.cmbDSNList},
                                                     {dlg.Label1[2], dlg.txtConnect[1]},
                                                     {dlg.Label1[1], dlg.txtConnect[2]},
                                                     {dlg.Label1[3], dlg.txtConnect[3]},
                                                     {dlg.Label1[4], dlg.txtConnect[4]}};
    // A label's right edge must not pass the left edge of the box beside it. Geometries are in
    // parent coordinates and each pair shares a parent.
    for (const auto& [label, box] : besides)
        EXPECT_LE(label->geometry().right(), box->geometry().left())
            << label->objectName().toStdString();
    // Option geometries are relative to Frame3, so comparing with its width checks that the
    // captions are not clipped by the frame.
    for (QRadioButton* option : dlg.opt)
        EXPECT_LT(option->geometry().right(), dlg.Frame3->width());

    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // One screenshot is taken before and one after choosing MySQL, since the choice fills the
    // boxes and shows "...".
    saveScreenshot(dlg, QStringLiteral("frmDBConnection.png"));
    QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
    saveScreenshot(dlg, QStringLiteral("frmDBConnection-mysql.png"));
}

TEST_F(frmDBConnectionTest, DataSourceBoxHasTheFocusThenTheFourBoxesAndTheOption)
{
    frmDBConnection dlg(program, state);
    dlg.show();
    dlg.activateWindow();
    // focusWidget is only meaningful once the window is active, so the test waits for activation
    // and not just exposure.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    QStringList order{QApplication::focusWidget()->objectName()};
    // Five Tabs from the combo box reach the four boxes and then opt_1. The disabled opt_0 and
    // opt_2 are skipped, and so is Command1, which stays hidden until MySQL is chosen.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"cmbDSNList", "txtConnect_1", "txtConnect_2", "txtConnect_3",
                                  "txtConnect_4", "opt_1"}));
}

TEST_F(frmDBConnectionTest, EveryOpeningStartsEmptyAndMysqlChoiceFillsTheDefaults)
{
    {
        frmDBConnection dlg(program, state);
        dlg.show();
        EXPECT_EQ(dlg.dialogState().dsnItems, listDataSourceNames());
        // The list of data sources may be empty on a machine with none registered, so a selection
        // is only made when there is one.
        if (dlg.cmbDSNList->count() > 0)
            dlg.cmbDSNList->setCurrentIndex(0);
        // Choosing MySQL clears the data-source choice and fills the defaults: server "localhost",
        // no database, login "root", no password.
        QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
        EXPECT_EQ(dlg.cmbDSNList->currentIndex(), -1);
        EXPECT_TRUE(dlg.dialogState().dsnText.isEmpty());
        const QStringList defaults{"localhost", "", "root", ""};
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(dlg.txtConnect[i]->text(), defaults[i - 1]) << i;
        EXPECT_TRUE(dlg.Command1->isVisible());

        // A second click on the chosen option keeps what was typed since.
        typeInto(dlg.txtConnect[1], QStringLiteral("db.example"));
        QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
        EXPECT_EQ(dlg.txtConnect[1]->text(), QStringLiteral("db.example"));
        EXPECT_EQ(dlg.dialogState().txtConnect[1], QStringLiteral("db.example"));
        typeInto(dlg.txtConnect[4], QStringLiteral("secret"));

        // The close button rejects the dialog: it is hidden and its result is Rejected.
        QTest::mouseClick(dlg.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    // Closing changed nothing of the program.
    EXPECT_EQ(state.connectionLabel, QStringLiteral("Name"));
    EXPECT_EQ(program.connectionSettings.hostName, QString());
    EXPECT_TRUE(ui.messages.empty());

    // A new dialog over the same program and state keeps nothing typed or chosen in the first one.
    frmDBConnection again(program, state);
    again.show();
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(again.txtConnect[i]->text().isEmpty()) << i;
    EXPECT_EQ(again.cmbDSNList->currentIndex(), -1);
    for (QRadioButton* option : again.opt)
        EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(again.Command1->isVisible());
    EXPECT_FALSE(again.dialogState().mysqlChosen);
}

TEST_F(frmDBConnectionTest, PlaceIsRestoredAndSavedUnderItsName)
{
    // Reads the dialog's stored place from the forms section, giving "none" when nothing has been
    // stored.
    const auto stored = [] {
        return readSetting(QStringLiteral("ostrafel"), SettingsNames::formsSection,
                           QStringLiteral("frmDBConnection"), QStringLiteral("none"));
    };
    {
        frmDBConnection dlg(program, state);
        // Nothing stored yet: the top-left corner of the screen.
        EXPECT_EQ(dlg.pos(), QPoint(0, 0));
        dlg.show();
        // The move is in pixels: 60 across and 40 down.
        dlg.move(60, 40);
        dlg.reject();
    }
    // The stored text reads top, left, height, width in twips. 600 and 900 are the 40 and 60 pixel
    // moves, and 4575 and 5655 are the dialog's height and width.
    EXPECT_EQ(stored(), QStringLiteral("600,900,4575,5655"));

    frmDBConnection again(program, state);
    // The place is restored when the dialog is constructed, before it is shown, while the size
    // stays the fixed form size.
    EXPECT_EQ(again.pos(), QPoint(60, 40));
    EXPECT_EQ(again.size(), QSize(twipsToPixels(5655), twipsToPixels(4575)));
    EXPECT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
}

TEST_F(frmDBConnectionTest, BlankServerOrDatabaseIsRefusedAndTheDialogStays)
{
    state.lstTables.items = {QStringLiteral("keep")};
    // A server of spaces counts as blank, as does an empty database name; each case is refused on
    // its own.
    const std::pair<const char*, const char*> cases[] = {{"   ", "db"}, {"host", ""}};
    frmDBConnection dlg(program, state);
    dlg.show();
    QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
    // The same dialog is reused, so the second case types over the first. Two refusals therefore
    // mean two messages and no connect in between.
    for (const auto& [server, database] : cases) {
        typeInto(dlg.txtConnect[1], QString::fromUtf8(server));
        typeInto(dlg.txtConnect[2], QString::fromUtf8(database));
        QTest::mouseClick(dlg.cmdConnect, Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
    }
    ASSERT_EQ(ui.messages.size(), 2u);
    for (const RecordedMessage& m : ui.messages) {
        EXPECT_EQ(m.text, QStringLiteral("ไม่สามารถติดต่อฐานข้อมูลได้ กรุณาตรวจสอบ"));
        EXPECT_EQ(m.title, QStringLiteral("ตรวจสอบ"));
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
    // A refused connect must not touch the main window's table list or connection label.
    EXPECT_EQ(state.lstTables.items, QStringList{QStringLiteral("keep")});
    EXPECT_EQ(state.connectionLabel, QStringLiteral("Name"));
    // The boxes keep what the user typed, to be corrected.
    EXPECT_EQ(dlg.txtConnect[1]->text(), QStringLiteral("host"));
}

TEST_F(frmDBConnectionTest, CloseButtonThroughTheMainWindowsCallChangesNothing)
{
    // runConnectionDialog runs the dialog modally, so this zero-delay timer fires inside its event
    // loop. The timer finds the dialog as the active modal widget and presses close.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<frmDBConnection*>(QApplication::activeModalWidget());
        if (dlg)
            QTest::mouseClick(dlg->cmdClose, Qt::LeftButton);
    });
    // Closing reports false, and the session kind stays the DirectMySql it started with.
    EXPECT_FALSE(runConnectionDialog(program, state, nullptr));
    EXPECT_EQ(state.connectionLabel, QStringLiteral("Name"));
    EXPECT_EQ(program.session.kind(), SessionKind::DirectMySql);
}

TEST_F(frmDBConnectionTest, DirectConnectFillsTheTablesAndCloses)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // The seeded condition shows that a successful connect clears slot 0 of the store.
    program.conditionStore[0] = {QStringLiteral("updatewhere"), QStringLiteral("id=1")};
    frmDBConnection dlg(program, state);
    dlg.show();
    fillDirect(dlg, server, server.database);
    QTest::mouseClick(dlg.cmdConnect, Qt::LeftButton);
    ASSERT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(state.lstTables.items.contains(QStringLiteral("members")));
    // A direct connect sets the label to " MYSQL" and option2 to Direct; a data-source connect
    // sets Odbc instead.
    EXPECT_EQ(state.connectionLabel, QStringLiteral(" MYSQL"));
    EXPECT_EQ(state.option2, CommandPhp::Direct);
    EXPECT_EQ(program.session.kind(), SessionKind::DirectMySql);
    EXPECT_EQ(program.connectionSettings.hostName, server.hostAndPort());
    EXPECT_EQ(program.connectionSettings.password, server.password);
    EXPECT_TRUE(program.conditionStore[0].name.isEmpty());

    // The table click of the main window works on the session just opened.
    state.lstTables.selected = static_cast<int>(state.lstTables.items.indexOf("members"));
    // The main window's table click is called directly to show that it can use the session the
    // dialog opened.
    lstTables_Click(program, state);
    ASSERT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
    EXPECT_EQ(state.currentTable, QStringLiteral("members"));
    EXPECT_EQ(state.List1.items,
              (QStringList{"UserID", "UserName", "Balance", "JoinDate", "Notes"}));
    // Six grid rows: one header row plus the five fields of members, with UserID in row 1.
    EXPECT_EQ(state.MSHFGrid1.rows(), 6);
    EXPECT_EQ(state.MSHFGrid1.text(1, 0), QStringLiteral("UserID"));
}

TEST_F(frmDBConnectionTest, FailedDirectConnectIsToldAndTheDialogStays)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    frmDBConnection dlg(program, state);
    dlg.show();
    // The server is reachable but the database name is not, so the connect attempt itself fails.
    fillDirect(dlg, server, QStringLiteral("no_such_database"));
    QTest::mouseClick(dlg.cmdConnect, Qt::LeftButton);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("ตรวจสอบ"));
    EXPECT_FALSE(ui.messages[0].text.isEmpty());
    EXPECT_TRUE(dlg.isVisible());
    // The typed name is kept so the user can correct it.
    EXPECT_EQ(dlg.txtConnect[2]->text(), QStringLiteral("no_such_database"));
}

TEST_F(frmDBConnectionTest, DataSourceConnectOpensTheChosenSource)
{
    // Skips unless a data-source name for the test server has been registered.
    OSTRAFEL_REQUIRE_DSN(dsn, mariadbDsn);
    frmDBConnection dlg(program, state);
    dlg.show();
    const int index = dlg.cmbDSNList->findText(dsn);
    ASSERT_GE(index, 0) << dsn.toStdString();
    dlg.cmbDSNList->setCurrentIndex(index);
    QTest::mouseClick(dlg.cmdConnect, Qt::LeftButton);
    ASSERT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
    EXPECT_FALSE(dlg.isVisible());
    // A data-source connect shows the provider string with the chosen name in the label.
    EXPECT_EQ(state.connectionLabel, QStringLiteral("PROVIDER=MSDASQL;dsn=") + dsn + ';');
    EXPECT_EQ(state.option2, CommandPhp::Odbc);
    EXPECT_EQ(program.session.kind(), SessionKind::DataSource);
    EXPECT_EQ(program.connectionSettings.dataSourceName, dsn);
    EXPECT_TRUE(state.lstTables.items.contains(QStringLiteral("members")));
}

} // namespace
