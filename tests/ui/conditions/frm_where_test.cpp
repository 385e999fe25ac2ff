/*
 * Tests the where-condition dialog as a user drives it, over a session that is either unconnected
 * or connected to a MySQL test server. The unconnected case checks each control's twips geometry,
 * caption and creation order, and that the constructor's failed table click leaves one recorded
 * message. The connected cases double-click field names in List1 and compare the built text with
 * conditionForFields and addComparison. They also check that storing, or any way of closing with
 * an unstored change, ends with the text in conditionStore slot 0. A global environment creates
 * the one QApplication before any test runs.
 */
#include "../../core/sqltools/qstring_printer.h"
#include "../../core/sqltools/sqltools_session.h"
#include "common/twips.h"
#include "conditions/condition_text.h"
#include "conditions/frm_where.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The widgets need one application object for the whole process.
class ApplicationEnvironment : public ::testing::Environment {
public:
    // argc and argv are static because QApplication keeps referring to them for its whole life, so
    // they must outlive it.
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_ui_conditions";
        static char* argv[] = {name, nullptr};
        // When an application object already exists, m_app stays null and TearDown has nothing to
        // destroy.
        if (!QApplication::instance())
            m_app = std::make_unique<QApplication>(argc, argv);
    }
    // Destroys the application after the last test, while Qt is still fully usable, instead of
    // during static destruction.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};
// Initialising a namespace-scope constant registers the environment during static initialisation,
// before RUN_ALL_TESTS. gtest then owns the object, and the pointer itself is never read.
const auto* const applicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

// Converts a designer rectangle given as left, top, width and height in twips. Each value goes
// through twipsToPixels separately, so expectations can quote the form's numbers directly.
QRect twips(int l, int t, int w, int h)
{
    return {twipsToPixels(l), twipsToPixels(t), twipsToPixels(w), twipsToPixels(h)};
}

void doubleClickItem(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    // A fatal assertion here returns only from this helper; the calling test carries on and fails
    // on its later checks.
    ASSERT_NE(item, nullptr);
    // A view takes a double-click on the item its last press hit, as a real mouse gives.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

TEST(frmWhere, ControlsInTheirPlacesAndCaptions)
{
    // The message checked at the end of this test comes from the constructor's table click against
    // this empty session.
    SqltoolsSession s; // unconnected: the empty list is reported, the dialog still opens
    frmWhere dlg(s.program, s.state);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("การสร้างเงื่อนไข(Where)"));
    EXPECT_TRUE(dlg.isModal());
    // The dialog has a fixed size of 5520 by 4560 twips converted to pixels.
    EXPECT_EQ(dlg.size(), QSize(twipsToPixels(5520), twipsToPixels(4560)));

    auto* frame = dlg.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("การสร้างเงื่อนไข"));
    EXPECT_EQ(frame->geometry(), twips(30, 30, 5445, 4485));

    // children() lists objects in creation order, so this pins the order in which the widgets are
    // built. Non-widget children are skipped.
    QStringList order;
    for (QObject* child : frame->children())
        if (child->isWidgetType())
            order << child->objectName();
    EXPECT_EQ(order, (QStringList{"Label1_0", "List1", "Label1_3", "Text1", "Command2_0",
                                  "Command2_1", "Command2_2"}));

    EXPECT_EQ(frame->findChild<QLabel*>("Label1_0")->text(), QStringLiteral("ฟิลด์ :"));
    // Labels are checked by position only, so their size may follow the font.
    EXPECT_EQ(frame->findChild<QLabel*>("Label1_0")->pos(), twips(210, 330, 0, 0).topLeft());
    EXPECT_EQ(frame->findChild<QLabel*>("Label1_3")->text(), QStringLiteral("ผลลัพธ์"));
    EXPECT_EQ(frame->findChild<QListWidget*>("List1")->geometry(), twips(180, 570, 3795, 1230));
    auto* text1 = frame->findChild<QPlainTextEdit*>("Text1");
    EXPECT_EQ(text1->geometry(), twips(180, 2130, 5055, 2175));
    EXPECT_TRUE(text1->isReadOnly());
    EXPECT_EQ(text1->palette().color(QPalette::Text), QColor(192, 0, 0));
    const char* captions[] = {"จัดเก็บเงื่อนไข", "ยกเลิกเงื่อนไข", "ปิด"};
    const int tops[] = {600, 1020, 1440};
    // The three buttons form one column at left 4050, 420 twips apart: tops 600, 1020 and 1440.
    for (int i = 0; i < 3; ++i) {
        auto* b = frame->findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(b->geometry(), twips(4050, tops[i], 1215, 375));
    }
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_TRUE(s.ui.messages[0].text.contains(QStringLiteral("frmWhere  -  lstTables_Click")));
}

TEST(frmWhere, DoubleClicksBuildTheTextAndStoreCloses)
{
    // Declares the `server` used below for connecting.
    OSTRAFEL_REQUIRE_MYSQL(server);
    SqltoolsSession s;
    ASSERT_TRUE(s.connectMySql(server, server.database));
    // With the Update page chosen, the store writes slot 0 under the name "updatewhere", as
    // checked below.
    s.state.option1 = PageKind::Update;
    // indexOf gives -1 if the table is missing, which then leaves no table selected.
    s.state.lstTables.selected = static_cast<int>(s.state.lstTables.items.indexOf("members"));
    frmWhere dlg(s.program, s.state);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* list = dlg.findChild<QListWidget*>("List1");
    // The members table has five fields, with UserID first.
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("UserID"));

    // The first term is built under the option2 left by connecting; the expectation below builds
    // it as Direct.
    doubleClickItem(list, 0);
    s.state.option2 = CommandPhp::Odbc; // the choice at each double-click decides
    doubleClickItem(list, 1);
    // expected is rebuilt with the same helpers the dialog uses. The counter starts at 1 for the
    // one comparison already in the text when UserName is appended.
    QString expected = conditionForFields({"UserID"}, CommandPhp::Direct);
    int building = 1;
    addComparison(expected, building, QStringLiteral("UserName"), CommandPhp::Odbc);
    EXPECT_EQ(dlg.builder().text(), expected);
    // The builder's text keeps "\r\n" line breaks, while the read-only box returns plain "\n".
    EXPECT_EQ(dlg.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
              QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Command2_0 stores and hides the dialog. Because nothing is left unstored, no question is
    // asked and no message is recorded.
    QTest::mouseClick(dlg.findChild<QPushButton*>("Command2_0"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(s.program.conditionStore[0].name, QStringLiteral("updatewhere"));
    EXPECT_EQ(s.program.conditionStore[0].value, expected);
    EXPECT_TRUE(s.ui.messages.empty());
}

TEST(frmWhere, EveryWayOfClosingAsksAboutAnUnstoredChange)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    // Each way of closing gets its own session and dialog, so the store and the recorded messages
    // start empty every time.
    for (const char* way : {"close box", "Escape", "ปิด"}) {
        SCOPED_TRACE(way);
        SqltoolsSession s;
        ASSERT_TRUE(s.connectMySql(server, server.database));
        s.state.option1 = PageKind::Update;
        s.state.lstTables.selected = static_cast<int>(s.state.lstTables.items.indexOf("members"));
        // The recording UI answers the expected question with this queued Yes.
        s.ui.answers = {MessageAnswer::Yes};
        frmWhere dlg(s.program, s.state);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        // Row 2 of List1 is Balance.
        doubleClickItem(dlg.findChild<QListWidget*>("List1"), 2);
        if (QString::fromUtf8(way) == QLatin1String("close box"))
            dlg.close();
        else if (QString::fromUtf8(way) == QLatin1String("Escape"))
            QTest::keyClick(&dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg.findChild<QPushButton*>("Command2_2"), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
        // The one message is the question about the unstored condition.
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0].title, QStringLiteral("ตรวจสอบการทำงาน"));
        // Answering Yes stored the Balance condition as it was built under Direct.
        EXPECT_EQ(s.program.conditionStore[0].value,
                  conditionForFields({"Balance"}, CommandPhp::Direct));
    }
}
