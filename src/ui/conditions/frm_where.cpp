/*
 * Builds the modal WHERE-condition dialog out of fixed-size Qt widgets placed in twips, and drives
 * it from a ConditionBuilder that the dialog owns. The constructor lays out the controls and
 * centres the dialog. It then calls prepareConditionSlot on the program and state, loads the
 * builder from the state, and fills List1 with the builder's fields before the first showText. A
 * field double-click and the three Command2 buttons each call into the builder and then redraw
 * Text1 from the builder's text, so the builder, not the widgets, holds the condition. Every close
 * passes through done, which runs the builder's closing step first.
 */
#include "conditions/frm_where.h"

#include "app/program.h"
#include "common/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Converts each twips value on its own and keeps QRect's order of left, top, width, height, so the
// design's numbers can be passed in as they stand.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A label sized to its text at a place given in twips.
QLabel* placedLabel(const QString& caption, const char* name, int left, int top, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(twipsToPixels(left), twipsToPixels(top));
    label->adjustSize();
    return label;
}

} // namespace

frmWhere::frmWhere(Program& program, MainState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_builder(program)
{
    setObjectName(QStringLiteral("frmWhere"));
    setWindowTitle(QStringLiteral("การสร้างเงื่อนไข(Where)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // With a fixed size the twips-placed controls keep their places, and rect() already has this
    // size when the dialog is centred below.
    setFixedSize(twipsToPixels(5520), twipsToPixels(4560));
    buildControls();

    // Centres the dialog on the primary screen's available area; if there is no primary screen,
    // the dialog keeps Qt's default place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The slot step runs on the same program and state before the builder loads from that state,
    // and List1 is filled from the loaded builder before showText draws.
    prepareConditionSlot(program, state);
    m_builder.load(state);
    List1->addItems(m_builder.fields());
    showText();
}

void frmWhere::buildControls()
{
    Frame1 = new QGroupBox(QStringLiteral("การสร้างเงื่อนไข"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(30, 30, 5445, 4485));

    Label1[0] = placedLabel(QStringLiteral("ฟิลด์ :"), "Label1_0", 210, 330, Frame1);

    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(180, 570, 3795, 1230));
    connect(List1, &QListWidget::itemDoubleClicked, this, &frmWhere::List1_DblClick);

    Label1[1] = placedLabel(QStringLiteral("ผลลัพธ์"), "Label1_3", 210, 1920, Frame1);

    Text1 = new QPlainTextEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(180, 2130, 5055, 2175));
    // Read-only, so Text1 changes only through showText and always mirrors the builder.
    Text1->setReadOnly(true);
    // No wrapping, with both scroll bars always shown, so long condition lines stay whole and are
    // reached by scrolling.
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, QColor(192, 0, 0));
    Text1->setPalette(palette);

    // Each button's id in the group is its array index, so idClicked hands Command2_Click 0, 1 or
    // 2.
    m_command2Group = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("จัดเก็บเงื่อนไข"), QStringLiteral("ยกเลิกเงื่อนไข"),
                                QStringLiteral("ปิด")};
    const int tops[] = {600, 1020, 1440};
    for (int i = 0; i < 3; ++i) {
        Command2[i] = new QPushButton(captions[i], Frame1);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        Command2[i]->setGeometry(twipsRect(4050, tops[i], 1215, 375));
        // With autoDefault off, Enter does not click whichever button has the focus.
        Command2[i]->setAutoDefault(false);
        m_command2Group->addButton(Command2[i], i);
    }
    // The button array's one click routine, told the index as the design's array is.
    connect(m_command2Group, &QButtonGroup::idClicked, this, &frmWhere::Command2_Click);
}

void frmWhere::List1_DblClick(QListWidgetItem* item)
{
    // Double-clicking empty space gives no item; nothing changes then.
    if (!item)
        return;
    // The "Command PHP" choice in force at this moment decides the escaping.
    m_builder.doubleClick(item->text(), m_state.option2);
    showText();
}

void frmWhere::Command2_Click(int index)
{
    // Index 0 stores and closes, index 1 clears the condition and leaves the dialog open, and 2
    // (or any other id) closes without storing.
    switch (index) {
    case 0:
        m_builder.store();
        // reject also ends in done, so the builder's closing step runs after the store.
        reject();
        break;
    case 1:
        m_builder.clear();
        showText();
        break;
    default:
        reject();
        break;
    }
}

void frmWhere::showText()
{
    // The builder keeps CR LF, as the page needs; the box shows plain line breaks.
    QString shown = m_builder.text();
    // For example, "a = 1\r\nAND b = 2" is shown as two lines split by a plain "\n", while the
    // builder's own text keeps the CR LF.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(shown);
}

void frmWhere::done(int result)
{
    // Runs before the base done, so the builder's closing step happens while the dialog is still
    // open.
    m_builder.closing();
    QDialog::done(result);
}
