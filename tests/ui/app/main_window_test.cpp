/*
 * Exercises the main window frmMain built on a ProgramFixture, whose RecordingUserInterface
 * collects message boxes instead of showing them. Tests find controls by object name, set fields
 * of w.state() and push them into the widgets with refreshFromState, or click controls with QTest
 * and then check both widgets and state. Windows that must be hit-tested or focused are shown and
 * waited for first. Modal dialogs are answered by a zero-delay timer that runs inside their event
 * loop. The settings test closes the window both ways and compares the settings files each way
 * leaves.
 */
#include "app/cell_grid_view.h"
#include "app/frm_main.h"
#include "app/sql_script_panel.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using testsupport::ProgramFixture;

namespace {
// Finds a descendant of the given type by object name. A missing one records a non-fatal failure
// naming it and yields null, so the test goes on and reports the rest.
template <class W = QWidget> W* control(const QWidget& window, const QString& name)
{
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
    return w;
}

// A missing control counts as unchecked, beyond the failure that control has already recorded.
bool checked(const QWidget& window, const QString& name)
{
    auto* b = control<QAbstractButton>(window, name);
    return b && b->isChecked();
}
} // namespace

TEST(MainWindow, FirstStateAfterStart)
{
    ProgramFixture f;
    frmMain w(*f.program);
    // The streamed text is built only when the check fails, so front() is read only when a message
    // exists.
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages.front().text.toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Ostrafel V.1.0.12"));
    // This is the design size; at 15 twips per pixel it matches the 12225 by 8130 twips stored on
    // close.
    EXPECT_EQ(w.size(), QSize(815, 542));
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    EXPECT_EQ(control<QTextEdit>(w, QStringLiteral("rtb"))->toPlainText(), QString());
    EXPECT_TRUE(checked(w, QStringLiteral("Option1_1"))) << "Insert Code";
    EXPECT_TRUE(checked(w, QStringLiteral("Option2_0"))) << "Direct";
    EXPECT_TRUE(control(w, QStringLiteral("Option1_3"))->isEnabled()) << "Update Code";
    // These controls start disabled while no table or connection exists.
    for (const char* off :
         {"Option1_0", "Option1_2", "Option1_4", "Option2_2", "Option2_3", "Option2_4", "Command3"})
        EXPECT_FALSE(control(w, QLatin1String(off))->isEnabled()) << off;
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text4"))->text(), QStringLiteral("images"));
    for (const char* on : {"Check1_0", "Check1_1", "Check3", "chkCreatedb_0", "chkCreatedb_1"})
        EXPECT_TRUE(checked(w, QLatin1String(on))) << on;
    for (const char* off : {"chkCreatedb_2", "chkCreatedb_3", "Check2"})
        EXPECT_FALSE(checked(w, QLatin1String(off))) << off;
    for (const char* empty : {"Txtsize", "txtchrsize", "txtmaxlength", "Text3", "Text1"})
        EXPECT_EQ(control<QLineEdit>(w, QLatin1String(empty))->text(), QString()) << empty;
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtchrsize"))->isReadOnly());
    for (const char* hidden : {"CboBox", "Cbocon", "Text3", "Text1", "Cbofiled", "CboTable"})
        EXPECT_TRUE(control(w, QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_TRUE(control(w, QStringLiteral("MSHFG1"))->isHidden());
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("Label3_1"))->text(), QStringLiteral("Name"));

    auto* grid = control<CellGridView>(w, QStringLiteral("MSHFGrid1"));
    // Row 0 of the field grid is its header row.
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), QString::fromUtf16(u"ชื่อฟิลด์"));
    EXPECT_EQ(grid->model()->index(0, 3).data().toString(), QStringLiteral("Item Label"));
    // 1500 twips divided by 15 twips per pixel gives the 100 pixels checked.
    EXPECT_EQ(grid->columnWidth(0), 100); // 1500 twips

    auto* checks = control<QComboBox>(w, QStringLiteral("Cbocon"));
    // The list is filled from the templates, so only a non-empty count is required.
    EXPECT_GT(checks->count(), 0) << "check labels of javas.tjs";
    EXPECT_EQ(control<QComboBox>(w, QStringLiteral("CboBox"))->count(), 9);
    EXPECT_EQ(f.program->reporter.logDirectory.back(), QLatin1Char('/'));
}

TEST(MainWindow, ControlsCarryTheirCaptionsAndTooltips)
{
    ProgramFixture f;
    frmMain w(*f.program);
    // Each entry holds one expected caption and tooltip per button; an empty string means the
    // button must have none.
    struct Expect {
        const char* name;
        const char16_t* caption;
        const char16_t* tooltip;
    };
    const Expect expected[] = {
        {"cmdDatabase", u"", u"เลือกฐานข้อมูล"},
        {"cmdHelp", u"Help", u"Help"},
        {"cmdCreateCode", u"สร้าง Code", u""},
        {"cmdExit", u"", u"ออกจากโปรแกรม"},
        {"Command3", u"...", u"Update Condition Where"},
        {"Option2_0", u"Direct", u"Command For Direct"},
        {"Option2_1", u"ODBC", u"Command For ODBC"},
        {"Option2_2", u"MSQL Server", u"Command For Microsoft SQL SERVER"},
        {"Option2_3", u"Orcal", u"Command For Orcal"},
        {"Option2_4", u"Sybase", u"Command For Orcal"},
        {"Option1_0", u"Delete Code", u""},
        {"Option1_3", u"Update Code", u""},
        {"Check1_0", u"Create Form Input", u""},
        {"Check1_1", u"Create Script Php", u""},
        {"Option3_0", u"DataBase", u""},
        {"Option3_1", u"User Defend", u""},
        {"Check2", u"Check Filed Not Null", u""},
        {"OptCreatedb_0", u"MYSQL", u""},
        {"OptCreatedb_1", u"SQL Server", u""},
        {"OptCreatedb_2", u"Orcal", u""},
        {"OptCreatedb_3", u"Access", u""},
        {"chkCreatedb_0", u"คำสั่ง Drop Table", u""},
        {"chkCreatedb_1", u"คำสั่ง Create Table", u""},
        {"chkCreatedb_2", u"คำสั่ง Insetr Table", u""},
        {"chkCreatedb_3", u"คำสั่ง Replace Table", u""},
        {"cmd_14", u"gDUZa", u"Generate SQL Script"},
        {"cmd_2", u"Connect", u"Connect to Database"},
        {"cmd_5", u"Clean", u"Cleans the Box"},
        {"cmd_4", u"Copy", u"Copy to Clipboard"},
        {"cmd_3", u"Delete", u"Format SELECT Query"},
        {"cmd_8", u"Update", u"Checks the Query and removes all rubish"},
    };
    // Missing buttons are skipped here because control has already reported them.
    for (const Expect& e : expected) {
        auto* b = control<QAbstractButton>(w, QLatin1String(e.name));
        if (!b)
            continue;
        EXPECT_EQ(b->text(), QString::fromUtf16(e.caption)) << e.name;
        EXPECT_EQ(b->toolTip(), QString::fromUtf16(e.tooltip)) << e.name;
    }
    auto* tabs = control<QTabWidget>(w, QStringLiteral("SSTab1"));
    // ASSERT stops the test before tabText reads past a shorter tab list.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Table Select"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Advance"));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("lblCreateDatabase"))->text(),
              QStringLiteral("Create Database"));
    EXPECT_EQ(control<QLabel>(w, QStringLiteral("Label2_2"))->text(),
              QStringLiteral("MaxLength :"));
}

// The SQL-script controls lie where the mouse reaches them, on the first tab, in their
// keyboard order, with one exclusive kind option.
TEST(MainWindow, SqlScriptControlsAreReachable)
{
    ProgramFixture f;
    frmMain w(*f.program);
    // Showing the window and waiting for exposure gives the widgets real geometry, which childAt
    // and mouse clicks need.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The names are the create-database label, then the four OptCreatedb options interleaved with
    // their chkCreatedb boxes, then one cmd_ name per index of SqlScriptPanel::cmdIndexes.
    QStringList names = {QStringLiteral("lblCreateDatabase")};
    for (int i = 0; i < 4; ++i)
        names << QStringLiteral("OptCreatedb_%1").arg(i) << QStringLiteral("chkCreatedb_%1").arg(i);
    for (int index : SqlScriptPanel::cmdIndexes)
        names << QStringLiteral("cmd_%1").arg(index);
    for (const QString& name : names) {
        QWidget* c = control(w, name);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->isVisible()) << name.toStdString();
        // This is the control's centre in window coordinates. childAt there must return the
        // control itself, not a sibling or child lying over it.
        const QPoint centre = c->mapTo(&w, c->rect().center());
        EXPECT_EQ(w.childAt(centre), c) << name.toStdString() << " is covered";
    }

    // Walks the focus chain from Connect, so Tab order must run cmd_2, cmd_3, cmd_4, cmd_5, cmd_8,
    // cmd_14 with nothing in between.
    QWidget* next = control(w, QStringLiteral("cmd_2"));
    for (const char* expected : {"cmd_3", "cmd_4", "cmd_5", "cmd_8", "cmd_14"}) {
        next = next->nextInFocusChain();
        EXPECT_EQ(next->objectName(), QLatin1String(expected));
    }

    // Choosing the second kind must write index 1 into the state and clear the first option, which
    // shows the options exclude each other.
    QTest::mouseClick(control(w, QStringLiteral("OptCreatedb_1")), Qt::LeftButton);
    EXPECT_EQ(w.state().optCreatedb, 1);
    EXPECT_FALSE(checked(w, QStringLiteral("OptCreatedb_0")));
    // chkCreatedb_0 starts checked, so one click must leave it false in the state.
    QTest::mouseClick(control(w, QStringLiteral("chkCreatedb_0")), Qt::LeftButton);
    EXPECT_FALSE(w.state().chkCreatedb[0]);

    // gDUZa without a table: the script generator answers with its message.
    QTest::mouseClick(control(w, QStringLiteral("cmd_14")), Qt::LeftButton);
    // Exactly one message is expected, showing that the click reached the generator and nothing
    // else complained.
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, QStringLiteral("Please select Table and try again."));
}

// Named controls stay inside their container, do not overlap their named siblings,
// and are wide enough for their captions, at the design size.
TEST(MainWindow, NothingOverlapsOrIsCutOff)
{
    ProgramFixture f;
    frmMain w(*f.program);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The connection text as a data-source connect shows it.
    w.state().connectionLabel = QStringLiteral("PROVIDER=MSDASQL;dsn=OstrafelDemo;");
    w.refreshFromState();
    auto* tabs = control<QTabWidget>(w, QStringLiteral("SSTab1"));
    // Each tab is made current in turn, because only the current page's controls are visible and
    // so checked.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        // The list is collected again per tab, so visibility reflects the page now shown.
        QList<QWidget*> all = w.findChildren<QWidget*>();
        for (QWidget* c : all) {
            const QString name = c->objectName();
            // Unnamed widgets, Qt's internal qt_ parts, hidden widgets and top-level windows are
            // left out.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !c->isVisible() ||
                c->isWindow())
                continue;
            const std::string n = name.toStdString();
            // The geometry is in parent coordinates, so it must lie within the parent's own rect.
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()))
                << n << " sticks out of " << c->parentWidget()->objectName().toStdString();
            for (QWidget* s : all) {
                // Only visible, named siblings under the same parent are compared.
                if (s == c || s->parentWidget() != c->parentWidget() || !s->isVisible() ||
                    s->objectName().isEmpty() || s->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                EXPECT_FALSE(c->geometry().intersects(s->geometry()))
                    << n << " overlaps " << s->objectName().toStdString();
            }
            if (auto* b = qobject_cast<QPushButton*>(c)) {
                // Eight pixels beyond the caption's advance are allowed for the button frame.
                EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << n;
            } else if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) {
                // Check boxes and options must be at least as wide as their size hint, indicator
                // included.
                EXPECT_LE(c->sizeHint().width(), c->width()) << n;
            } else if (auto* l = qobject_cast<QLabel*>(c);
                       l && !l->wordWrap() && !l->text().isEmpty()) {
                // Word-wrapping and empty labels are not measured.
                EXPECT_LE(l->sizeHint().width(), l->width()) << n;
            }
        }
    }
}

TEST(MainWindow, LoadStepFailureIsReportedAndTheRestSkipped)
{
    ProgramFixture f;
    // Without table.tphp in the template folder, the form load fails partway.
    f.templates().remove(QStringLiteral("table.tphp"));
    frmMain w(*f.program);
    // The failure surfaces as one ERROR MESSAGE whose text names frmMain and Form_Load.
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, QStringLiteral("ERROR MESSAGE"));
    EXPECT_TRUE(f.ui.messages[0].text.contains(QStringLiteral(" - frmMain  -  Form_Load - ")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Ostrafel V.1.0.12")) << "set before the templates";
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Text4"))->text(), QString()) << "skipped";
    // Check3 is checked after a normal load, so unchecked here shows that its step did not run
    // either.
    EXPECT_FALSE(checked(w, QStringLiteral("Check3")));
}

namespace {
// Closes a fresh main window one way and returns the whole settings store.
QStringList storeAfterClosing(bool byExitButton)
{
    ProgramFixture f;
    QStringList store;
    {
        // The window lives in its own block, so the settings files are read only after it is
        // destroyed.
        frmMain w(*f.program);
        w.show();
        // The spy is attached before closing, so exactly one programEnded must be seen for either
        // way of closing.
        QSignalSpy ended(&w, &frmMain::programEnded);
        if (byExitButton)
            QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdExit")), Qt::LeftButton);
        else
            w.close();
        EXPECT_EQ(ended.count(), 1);
        EXPECT_FALSE(w.isVisible());
    }
    // Both settings files are read: ostrafel holds window places and DUZA the program settings.
    // Each key becomes one app/key=value line.
    for (const QString& app : {QStringLiteral("ostrafel"), QStringLiteral("DUZA")}) {
        QSettings s(f.configFile(app), QSettings::IniFormat);
        for (const QString& key : s.allKeys())
            store << app + QLatin1Char('/') + key + QLatin1Char('=') + s.value(key).toString();
    }
    // Closing must not raise any message.
    EXPECT_TRUE(f.ui.messages.empty());
    return store;
}
} // namespace

TEST(MainWindow, CloseBoxAndExitButtonStoreTheSameSettings)
{
    // Each call has its own fixture and fresh config folder, so both stores start from the same
    // empty state.
    const QStringList byCloseBox = storeAfterClosing(false);
    const QStringList byExit = storeAfterClosing(true);
    EXPECT_EQ(byCloseBox, byExit);
    EXPECT_EQ(byCloseBox.size(), 34); // frmMain and the 33 keys of DUZA/Settings
    // The value is top 0, left 0, height 8130 and width 12225 twips, which is 542 by 815 pixels at
    // 15 twips per pixel.
    EXPECT_TRUE(byCloseBox.contains(QStringLiteral("ostrafel/Forms/frmMain=0,0,8130,12225")));
    EXPECT_TRUE(byCloseBox.contains(QStringLiteral("DUZA/Settings/DBNum=0")));
    EXPECT_TRUE(byCloseBox.contains(QStringLiteral("DUZA/Settings/DBConnect_15=")));
}

TEST(MainWindow, CopySelectsTheWholePaneAndPutsItOnTheClipboard)
{
    ProgramFixture f;
    frmMain w(*f.program);
    w.show();
    // Making the window active lets the pane take keyboard focus, which is checked after the copy.
    QApplication::setActiveWindow(&w);
    auto* rtb = control<QTextEdit>(w, QStringLiteral("rtb"));
    rtb->setPlainText(QString::fromUtf16(u"<?php\necho \"สวัสดี\";\n?>"));
    // The state keeps the pane's text with CR LF line ends, converted from the line feeds given to
    // the widget.
    EXPECT_EQ(w.state().outputPane, QString::fromUtf16(u"<?php\r\necho \"สวัสดี\";\r\n?>"));

    // Copy puts the state's CR LF text on the clipboard, selects the whole pane and gives it
    // focus.
    QTest::mouseClick(control(w, QStringLiteral("cmd_4")), Qt::LeftButton);
    EXPECT_EQ(f.ui.clipboardText(), w.state().outputPane);
    EXPECT_EQ(rtb->textCursor().selectionStart(), 0);
    EXPECT_EQ(rtb->textCursor().selectionEnd(), rtb->toPlainText().size());
    EXPECT_TRUE(rtb->hasFocus());

    // Clean empties the pane but leaves the clipboard as it was.
    QTest::mouseClick(control(w, QStringLiteral("cmd_5")), Qt::LeftButton);
    EXPECT_EQ(rtb->toPlainText(), QString());
    EXPECT_EQ(f.ui.clipboardText(), QString::fromUtf16(u"<?php\r\necho \"สวัสดี\";\r\n?>"));
}

TEST(MainWindow, PageKindEnablesTheConditionButtonOnlyForUpdateWithATable)
{
    ProgramFixture f;
    frmMain w(*f.program);
    QWidget* command3 = control(w, QStringLiteral("Command3"));
    QTest::mouseClick(control(w, QStringLiteral("Option1_3")), Qt::LeftButton);
    // Choosing Update alone does not enable the condition button while no table is selected.
    EXPECT_FALSE(command3->isEnabled()) << "no table selected";

    // A one-item table list with that item selected is pushed into the widgets.
    w.state().lstTables.items = {QStringLiteral("users")};
    w.state().lstTables.selected = 0;
    w.refreshFromState();
    // With a table selected, Insert still leaves the button disabled; only Update enables it.
    QTest::mouseClick(control(w, QStringLiteral("Option1_1")), Qt::LeftButton);
    EXPECT_FALSE(command3->isEnabled());
    QTest::mouseClick(control(w, QStringLiteral("Option1_3")), Qt::LeftButton);
    EXPECT_TRUE(command3->isEnabled());
    EXPECT_EQ(w.state().option1, PageKind::Update);
}

TEST(MainWindow, AfterTheConnectionDialogTheSizeBoxesAreLockedAndHeadersReturn)
{
    ProgramFixture f;
    frmMain w(*f.program);
    w.state().Txtsize.text = QStringLiteral("3");
    // Txtsize gets text, txtchrsize a new value and the grid loses its contents, so the dialog's
    // effect on each one shows.
    w.state().txtchrsize = {QStringLiteral("20"), false, true};
    w.state().MSHFGrid1.clearContents();
    w.refreshFromState();
    // The user closes the dialog without connecting.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    w.openConnectionDialog();
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtchrsize"))->isReadOnly());
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("txtmaxlength"))->isReadOnly());
    // Closing the dialog empties Txtsize, locks both size boxes and puts the grid header back in
    // row 0.
    EXPECT_EQ(control<QLineEdit>(w, QStringLiteral("Txtsize"))->text(), QString());
    EXPECT_EQ(w.state().MSHFGrid1.text(0, 0), QString::fromUtf16(u"ชื่อฟิลด์"));
}

TEST(MainWindow, TabSwitchRunsTheFieldRefresh)
{
    ProgramFixture f;
    frmMain w(*f.program);
    // The grid gets five rows; switching to the last tab must cut it back to two while no table is
    // selected, without any message.
    w.state().MSHFGrid1.setRows(5);
    auto* tabs = control<QTabWidget>(w, QStringLiteral("SSTab1"));
    tabs->setCurrentIndex(3);
    EXPECT_EQ(w.state().currentTab, 3);
    EXPECT_EQ(w.state().MSHFGrid1.rows(), 2) << "no table selected";
    EXPECT_TRUE(f.ui.messages.empty());
}
