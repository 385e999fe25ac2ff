// The main window's dialog buttons: the database button runs the connection dialog
// and the window's own steps after it; "..." opens the update-condition builder.
#include "app/config_page_tab.h"
#include "app/program.h"
#include "app/table_select_tab.h"
#include "db/frm_db_connection.h"
#include "main_window_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

using testsupport::MainWindowTest;
using MainWindowDialogs = MainWindowTest;

// The text is selected first so the typed keys replace it instead of being appended.
void fill(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

TEST_F(MainWindowDialogs, DatabaseButtonConnectsAndTheWindowShowsTheTables)
{
    bool driven = false;
    // The click on cmdDatabase blocks inside the modal dialog's event loop; this zero-delay timer
    // fires inside that loop and drives the dialog from there.
    QTimer::singleShot(0, [this, &driven] {
        auto* dialog = qobject_cast<frmDBConnection*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Set only when a frmDBConnection was found, so a dialog that never appeared fails the
        // assertion after the click instead of passing silently.
        driven = true;
        // Mirrors connectDirect: the server choice comes first, then the same four txtConnect
        // fields.
        QTest::mouseClick(dialog->opt[1], Qt::LeftButton);
        fill(dialog->txtConnect[1], server.hostAndPort());
        fill(dialog->txtConnect[2], server.database);
        fill(dialog->txtConnect[3], server.user);
        fill(dialog->txtConnect[4], server.password);
        QTest::mouseClick(dialog->cmdConnect, Qt::LeftButton);
        if (dialog->isVisible())
            dialog->close(); // a failed connect must not hang the test
    });
    QTest::mouseClick(window->cmdDatabase, Qt::LeftButton);
    ASSERT_TRUE(driven);
    // Any message left in f.ui.messages means the connect or the window's steps reported
    // something; the first one becomes the failure text.
    ASSERT_TRUE(f.ui.messages.empty()) << f.ui.messages.front().text.toStdString();
    EXPECT_EQ(window->Label3[1]->text(), QStringLiteral(" MYSQL"));
    EXPECT_TRUE(
        window->tableSelect->lstTables->findItems(QStringLiteral("members"), Qt::MatchExactly)
            .size() == 1);
    EXPECT_TRUE(window->findChild<QLineEdit*>(QStringLiteral("txtchrsize"))->isReadOnly());
    EXPECT_EQ(state().MSHFGrid1.text(0, 0), QString::fromUtf16(u"ชื่อฟิลด์"));
}

TEST_F(MainWindowDialogs, ConditionButtonOpensTheBuilderForTheChosenTable)
{
    connectDirect();
    clickItem(window->tableSelect->lstTables, QStringLiteral("members"));
    switchTab(1);
    ConfigPageTab* page = window->configPage;
    // The later checks expect Option1_3 to enable Command3 and to leave option1 at Update.
    QTest::mouseClick(window->findChild<QRadioButton*>(QStringLiteral("Option1_3")),
                      Qt::LeftButton);
    ASSERT_TRUE(page->Command3->isEnabled());

    bool shown = false;
    // Same zero-delay pattern: the builder is closed from within its own modal loop so the click
    // on Command3 can return.
    QTimer::singleShot(0, [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shown = true;
            dialog->close();
        }
    });
    QTest::mouseClick(page->Command3, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(f.program->conditionStore[0].name, QStringLiteral("updatewhere"));
    EXPECT_EQ(state().option1, PageKind::Update);
}

} // namespace
