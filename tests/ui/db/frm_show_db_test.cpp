// The database picker opened by the connection dialog's "...": its controls, a click
// that writes "DB Name :", the close button, and a server that cannot be reached.
#include "common/twips.h"
#include "connection_dialog_fixture.h"
#include "db/frm_db_connection.h"
#include "db/frm_show_db.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

using frmshowDBTest = UiDbTest;

// Same twips-to-pixels rectangle helper as in the other dialog tests.
QRect twips(int l, int t, int w, int h)
{
    return {twipsToPixels(l), twipsToPixels(t), twipsToPixels(w), twipsToPixels(h)};
}

// Presses "..." and, once the modal picker runs, hands it to `drive`. A picker that
// `drive` leaves open is closed, so a failing test never hangs.
void pressDotsAndDrive(frmDBConnection& dlg, bool& pickerSeen,
                       const std::function<void(frmshowDB&)>& drive)
{
    pickerSeen = false;
    // Clicking "..." blocks inside the picker's modal loop. The zero-delay timer, owned by dlg,
    // runs within that loop, and dlg and pickerSeen outlive the call.
    QTimer::singleShot(0, &dlg, [&dlg, &pickerSeen, drive] {
        auto* picker = dlg.findChild<frmshowDB*>();
        // When no picker opened, as with an unreachable server, the timer does nothing and
        // pickerSeen stays false.
        if (!picker || !picker->isVisible())
            return;
        pickerSeen = true;
        drive(*picker);
        // Rejecting ends the modal loop, so the click on "..." returns even if drive fails.
        if (picker->isVisible())
            picker->reject();
    });
    QTest::mouseClick(dlg.Command1, Qt::LeftButton);
    QCoreApplication::processEvents(); // lets a timer that found no picker run out
}

void clickEntry(QListWidget* list, const QString& text)
{
    // Exactly one exact match is required; the fatal assertion returns from this helper only.
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
}

// The host, login and password are typed but no database, since the picker only needs the server
// to list its databases.
TEST_F(frmshowDBTest, PickerListsTheDatabasesAndAClickFillsDbName)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    frmDBConnection dlg(program, state);
    dlg.show();
    QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
    typeInto(dlg.txtConnect[1], server.hostAndPort());
    typeInto(dlg.txtConnect[3], server.user);
    typeInto(dlg.txtConnect[4], server.password);

    bool seen = false;
    pressDotsAndDrive(dlg, seen, [&](frmshowDB& picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("เลือกฐานข้อมูล"));
        EXPECT_TRUE(picker.isModal());
        EXPECT_EQ(picker.size(), QSize(twipsToPixels(4020), twipsToPixels(2100)));
        EXPECT_EQ(picker.Label1->text(), QStringLiteral("เลือก"));
        EXPECT_EQ(picker.Label1->pos(), twips(300, 150, 0, 0).topLeft());
        EXPECT_EQ(picker.List1->geometry(), twips(720, 120, 3105, 1815));
        EXPECT_EQ(picker.cmdClose->geometry(), twips(150, 1470, 465, 465));
        EXPECT_TRUE(picker.cmdClose->text().isEmpty());
        EXPECT_EQ(picker.cmdClose->toolTip(), QStringLiteral("ปิดการเลือกฐานข้อมูล"));
        // Centred on its owner.
        const QPoint offset = picker.geometry().center() - dlg.geometry().center();
        // Centres may differ by a few pixels of rounding, so a Manhattan distance up to 4 is
        // accepted.
        EXPECT_LE(offset.manhattanLength(), 4);
        const QDir shots(testsupport::binaryDir() + QStringLiteral("/screenshots"));
        QDir().mkpath(shots.path());
        picker.grab().save(shots.filePath(QStringLiteral("frmshowDB.png")));

        // The empty test database is listed too, so the list is not limited to databases that hold
        // tables.
        EXPECT_GE(picker.List1->findItems(server.emptyDatabase, Qt::MatchExactly).size(), 1);
        // One click picks the entry and closes the picker.
        clickEntry(picker.List1, server.database);
        EXPECT_FALSE(picker.isVisible());
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(dlg.txtConnect[2]->text(), server.database);
    EXPECT_EQ(dlg.dialogState().txtConnect[2], server.database);
    // The picker is destroyed once closed, so no child of that type remains.
    EXPECT_EQ(dlg.findChild<frmshowDB*>(), nullptr); // gone with its opening

    // The close button picks nothing.
    pressDotsAndDrive(dlg, seen, [](frmshowDB& picker) {
        QTest::mouseClick(picker.cmdClose, Qt::LeftButton);
        EXPECT_FALSE(picker.isVisible());
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(dlg.txtConnect[2]->text(), server.database);
    EXPECT_FALSE(dlg.dialogState().pickerVisible);
    EXPECT_TRUE(ui.messages.empty()) << messageTexts().join('\n').toStdString();
}

TEST_F(frmshowDBTest, UnreachableServerOpensNoPickerAndSaysNothing)
{
    frmDBConnection dlg(program, state);
    dlg.show();
    QTest::mouseClick(dlg.opt[1], Qt::LeftButton);
    // Port 1 on the loopback address is expected to refuse the connection, so no picker can open.
    typeInto(dlg.txtConnect[1], QStringLiteral("127.0.0.1:1"));
    typeInto(dlg.txtConnect[2], QStringLiteral("kept"));
    bool seen = false;
    pressDotsAndDrive(dlg, seen, [](frmshowDB&) {});
    EXPECT_FALSE(seen);
    EXPECT_EQ(dlg.txtConnect[2]->text(), QStringLiteral("kept"));
    // Nothing is reported and the typed database name is left alone.
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(dlg.isVisible());
}

} // namespace
