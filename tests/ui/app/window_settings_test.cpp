/*
 * Checks how stored window places are read and written and how a form's inputs are cleared, and
 * checks the help window. Places are stored under ostrafel/Forms/<object name> as top, left,
 * height and width in twips, 15 to a pixel, with 0,0,-1,-1 marking a window that was off the
 * screen. Each settings test uses a ProgramFixture for a private settings folder; the first help
 * window test needs only the QApplication.
 */
#include "app/frm_help.h"
#include "app/frm_main.h"
#include "app/settings_store.h"
#include "app/window_settings.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using testsupport::ProgramFixture;

namespace {
// One load case: the stored text to write, or none, and the rect the window must end up with.
struct GeometryCase {
    const char* name;
    QString stored; // null: nothing stored
    QRect expected; // pixels
};

QSize screenPixels()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}
} // namespace

TEST(WindowSettings, StoredValuesPlaceTheWindow)
{
    ProgramFixture f;
    const QSize screen = screenPixels();
    // The fixed pixel cases assume a screen at least 400 pixels wide.
    ASSERT_GE(screen.width(), 400);
    // A top inside the screen whose window would reach past its bottom edge.
    const QString nearBottom = QStringLiteral("%1,150,3000,4500").arg((screen.height() - 100) * 15);
    // The first case must stay first, because each later case leaves its value in the store.
    // "1500,3000,2250,3750" reads as top 100, left 200, height 150 and width 250 pixels, giving
    // {200,100,250,150}. Rejected places fall back to 0,0 with the 300 by 200 size set by resize.
    const GeometryCase cases[] = {
        {"nothing stored", QString(), {0, 0, 300, 200}},
        {"a saved place and size", QStringLiteral("1500,3000,2250,3750"), {200, 100, 250, 150}},
        {"off the screen", QStringLiteral("0,0,-1,-1"), {0, 0, 300, 200}},
        {"negative edges", QStringLiteral("-450,-900,3000,4500"), {0, 0, 300, 200}},
        {"beyond a smaller screen", QStringLiteral("99990,99990,3000,4500"), {0, 0, 300, 200}},
        {"bottom past the screen edge", nearBottom, {10, 0, 300, 200}},
    };
    for (const GeometryCase& c : cases) {
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        window.resize(300, 200);
        if (!c.stored.isNull())
            writeSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                         QStringLiteral("frmTest"), c.stored);
        // In the last case the left of 150 twips is kept as 10 pixels, while the top moves to 0.
        LoadFormSettings(*f.program, window, 0);
        EXPECT_EQ(QRect(window.pos(), window.size()), c.expected) << c.name;
    }
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(WindowSettings, SavingStoresTwipsOrTheOffScreenMarker)
{
    ProgramFixture f;
    QWidget window;
    window.setObjectName(QStringLiteral("frmTest"));
    window.setGeometry(40, 30, 300, 200);
    window.show();
    window.move(40, 30);
    // Top 30, left 40, height 200 and width 300 pixels are saved as 450,600,3000,4500 twips.
    SaveFormSettings(*f.program, window);
    EXPECT_EQ(readSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                          QStringLiteral("frmTest"), QString()),
              QStringLiteral("450,600,3000,4500"));
    // A negative left edge puts the window partly off the screen, which is saved as the marker
    // instead of twips.
    window.move(-20, 30);
    SaveFormSettings(*f.program, window);
    EXPECT_EQ(readSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                          QStringLiteral("frmTest"), QString()),
              QStringLiteral("0,0,-1,-1"));
}

TEST(WindowSettings, TheMainWindowKeepsItsDesignSizeAndTakesItsPlace)
{
    ProgramFixture f;
    // The stored top of 450 twips places the window at 30 pixels, while the stored 4000 by 4000
    // twips size gives way to the design size.
    writeSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"), QStringLiteral("frmMain"),
                 QStringLiteral("450,0,4000,4000"));
    frmMain w(*f.program);
    EXPECT_EQ(w.pos(), QPoint(0, 30));
    EXPECT_EQ(w.size(), QSize(815, 542));
}

TEST(WindowSettings, ClearEmptiesTextComboAndCheckBoxesOnly)
{
    ProgramFixture f;
    QWidget window;
    auto* text = new QLineEdit(QStringLiteral("1"), &window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->setEditText(QStringLiteral("b"));
    // A combo tagged No is left untouched by Clear.
    auto* kept = new QComboBox(&window);
    kept->setEditable(true);
    kept->setProperty("tag", QStringLiteral("No"));
    kept->setEditText(QStringLiteral("keep"));
    // A non-editable combo is cleared by dropping its selection to -1 while keeping its items.
    auto* list = new QComboBox(&window);
    list->addItems({QStringLiteral("x"), QStringLiteral("y")});
    auto* check = new QCheckBox(&window);
    check->setChecked(true);
    auto* option = new QRadioButton(&window);
    option->setChecked(true);
    auto* entries = new QListWidget(&window);
    entries->addItems({QStringLiteral("t1")});
    auto* pane = new QTextEdit(QStringLiteral("code"), &window);

    // Options, lists and text panes keep their contents; only line edits, combo text or selection
    // and check boxes are emptied.
    Clear(*f.program, window);
    EXPECT_EQ(text->text(), QString());
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(kept->currentText(), QStringLiteral("keep"));
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(entries->count(), 1);
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("code"));
}

TEST(HelpWindow, ShowsTheHelpTextAndClosesByItsButton)
{
    testsupport::uiApp();
    frmHelp help;
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(help.size(), QSize(547, 441));
    const QString text = help.rtbHelp->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Ostrafel\n       ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n Ostrafel.CHM")));
    EXPECT_EQ(help.cmdClose->toolTip(), QString::fromUtf16(u"ปิดหน้าต่าง"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred means the window's centre lies within 2 pixels, counted as Manhattan length, of the
    // primary screen's centre.
    EXPECT_LE((help.geometry().center() - screen.center()).manhattanLength(), 2) << "centred";
    help.show();
    QTest::mouseClick(help.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpWindow, TheHelpButtonOpensItModally)
{
    ProgramFixture f;
    frmMain w(*f.program);
    w.show();
    QString seen;
    // The zero-delay timer fires only once the click has started the help window's modal loop. If
    // the window were not modal, activeModalWidget would not be a frmHelp and seen would stay
    // empty.
    QTimer::singleShot(0, [&seen] {
        if (auto* help = qobject_cast<frmHelp*>(QApplication::activeModalWidget())) {
            seen = help->objectName();
            help->cmdClose->click();
        }
    });
    QTest::mouseClick(w.findChild<QWidget*>(QStringLiteral("cmdHelp")), Qt::LeftButton);
    EXPECT_EQ(seen, QStringLiteral("frmHelp"));
}
