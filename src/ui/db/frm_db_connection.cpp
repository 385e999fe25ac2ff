/*
 * Builds the fixed-size database connection dialog from twips-placed controls, and keeps its
 * widgets as a mirror of a ConnectionDialogState that it owns. User edits in the data-source list
 * and the four text boxes are written straight into that state. Option and button events instead
 * call the connection-flow routines on the state, after which refreshFromState copies the result
 * back into the widgets with their signals blocked, so the copying does not feed back into the
 * state. The constructor runs Form_Load last, once the controls and their connections exist. Every
 * close passes through done, which saves the window's place once.
 */
#include "db/frm_db_connection.h"

#include "app/controls.h"
#include "app/program.h"
#include "app/window_settings.h"
#include "common/main_state.h"
#include "common/twips.h"
#include "db/frm_show_db.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

// The header artwork: a plain gradient, dark at the top and light where the
// data-source row sits on it, so its black captions stay readable.
QPixmap headerPicture(QSize size)
{
    // fillRect below covers every pixel, which matters because a fresh QPixmap starts with
    // undefined contents.
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(52, 94, 160));
    gradient.setColorAt(0.45, QColor(214, 226, 246));
    gradient.setColorAt(1.0, QColor(240, 244, 252));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

QLabel* placedLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    bool bold = false)
{
    // The label starts with a zero size; bold is set before adjustSize, so the fitted width is
    // measured in the bold font.
    QLabel* label = makeLabel(parent, name, caption, twipsRect(left, top, 0, 0));
    if (bold)
        setBold(label);
    label->adjustSize();
    return label;
}

void setOption(QRadioButton* option, bool checked)
{
    // An exclusive option cannot be switched off by itself; the dialog needs that
    // when it mirrors a fresh opening.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(checked);
    // The earlier exclusivity is put back, so the user's clicks still switch between the options
    // as a group.
    option->setAutoExclusive(exclusive);
}

} // namespace

frmDBConnection::frmDBConnection(Program& program, MainState& state, QWidget* parent)
    : QDialog(parent), m_program(program), m_state(state)
{
    setObjectName(QStringLiteral("frmDBConnection"));
    setWindowTitle(QStringLiteral("เลือกฐานข้อมูล"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(5655), twipsToPixels(4575));
    // The captions are placed for the design's small font (8.25 pt): at the usual
    // desktop size and width "Server Name :" and "Name :" would run under their boxes.
    QFont small = font();
    small.setPointSizeF(8.25);
    small.setStretch(QFont::SemiCondensed);
    // Set before buildControls, so the labels that adjustSize fits there are measured in this
    // font.
    setFont(small);
    buildControls();
    connectEvents();

    // The design centres the dialog; the saved place of the load step then wins.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Runs after buildControls and connectEvents because refreshFromState writes into the
    // controls, and after the centring so the saved place can replace it.
    Form_Load();
}

void frmDBConnection::buildControls()
{
    // Created first so that every other control lies above it.
    Image1 = makeLabel(this, QStringLiteral("Image1"), QString(), twipsRect(0, 0, 5760, 2235));
    Image1->setPixmap(headerPicture(Image1->size()));

    Label4_1 = placedLabel(this, QStringLiteral("Label4_1"), QStringLiteral("User Data Sources"),
                           330, 1110, true);
    Label1[5] = placedLabel(this, QStringLiteral("Label1_5"), QStringLiteral("Name :"), 660, 1380);

    // A list only: the connection uses a listed source, so a typed name has no use.
    cmbDSNList = new QComboBox(this);
    cmbDSNList->setObjectName(QStringLiteral("cmbDSNList"));
    cmbDSNList->setGeometry(twipsRect(1200, 1320, 3855, 315));
    cmbDSNList->setEditable(false);

    Frame1 = makeFrame(this, QStringLiteral("Frame1"), QString(), twipsRect(120, 1800, 5415, 2655));
    Frame1->setAutoFillBackground(true); // covers the lower part of the header picture

    buildServerGroup();

    cmdConnect = makeFlatButton(Frame1, QStringLiteral("cmdConnect"), QStringLiteral("Connect"),
                                QString(), twipsRect(3600, 2070, 1005, 405));
    // With autoDefault off, Enter in a box does not press Connect.
    cmdConnect->setAutoDefault(false);
    cmdClose = makePictureButton(Frame1, QStringLiteral("cmdClose"), QStringLiteral("ปิดหน้าต่าง"),
                                 QStyle::SP_DialogCloseButton, twipsRect(4710, 2040, 465, 465));

    // Tab runs from the list through the four boxes, the three options, "...", Connect and then
    // the close button.
    setTabOrder(cmbDSNList, txtConnect[1]);
    // i from 1 to 3 links box 1 to 2, box 2 to 3 and box 3 to 4.
    for (int i = 1; i < 4; ++i)
        setTabOrder(txtConnect[i], txtConnect[i + 1]);
    setTabOrder(txtConnect[4], opt[0]);
    setTabOrder(opt[0], opt[1]);
    setTabOrder(opt[1], opt[2]);
    setTabOrder(opt[2], Command1);
    setTabOrder(Command1, cmdConnect);
    setTabOrder(cmdConnect, cmdClose);
}

void frmDBConnection::buildServerGroup()
{
    Frame3 =
        makeFrame(Frame1, QStringLiteral("Frame3"), QString(), twipsRect(120, 150, 5175, 1815));

    // Sits on the group's top border like a caption; the filled background hides the
    // line behind the text.
    Label1[6] = placedLabel(Frame3, QStringLiteral("Label1_6"), QStringLiteral("Other DB Types"),
                            150, 0, true);
    Label1[6]->setAutoFillBackground(true);

    // Maps each box number to its caption's Label1 index. Box 1 uses Label1(2) "Server Name :" and
    // box 2 uses Label1(1) "DB Name :", with rows 360 twips apart.
    const struct {
        int label; // Label1 index
        const char* caption;
        int top;
    } rows[] = {
        {2, "Server Name :", 360}, {1, "DB Name :", 720}, {3, "Login :", 1080}, {4, "PWD :", 1440}};
    for (int box = 1; box <= 4; ++box) {
        const auto& row = rows[box - 1];
        Label1[row.label] = placedLabel(Frame3, QStringLiteral("Label1_%1").arg(row.label),
                                        QString::fromLatin1(row.caption), 120, row.top);
        txtConnect[box] = makeTextBox(Frame3, QStringLiteral("txtConnect_%1").arg(box),
                                      twipsRect(1200, row.top, 2055, 285));
        // The "..." button sits over the right end of box 2: the box spans 1200 to 3255 twips and
        // the button spans 2970 to 3315. It stays hidden until the state's command1Visible shows
        // it.
        if (box == 2) {
            Command1 = makeButton(Frame3, QStringLiteral("Command1"), QStringLiteral("..."),
                                  QString(), twipsRect(2970, 720, 345, 285));
            Command1->setAutoDefault(false);
            Command1->setVisible(false);
        }
    }
    txtConnect[4]->setEchoMode(QLineEdit::Password);

    const char* captions[] = {"MSQL Server", "MYSQL Server", "Oracel"};
    const int tops[] = {360, 750, 1110};
    for (int i = 0; i < 3; ++i) {
        opt[i] =
            makeOption(Frame3, QStringLiteral("opt_%1").arg(i), QString::fromLatin1(captions[i]),
                       QString(), twipsRect(3480, tops[i], 0, 0));
        opt[i]->adjustSize();
        // Only opt[1] can be chosen; the other two are shown disabled.
        opt[i]->setEnabled(i == 1);
    }
}

void frmDBConnection::connectEvents()
{
    // dsnText takes the text of the new current entry. refreshFromState blocks this signal while
    // it rebuilds the list, so only the user's choices reach the state.
    connect(cmbDSNList, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_dialog.dsnText = cmbDSNList->itemText(index); });
    // textEdited fires for typing but not for setText, so refreshFromState writing a box does not
    // rewrite the state.
    for (int i = 1; i <= 4; ++i)
        connect(txtConnect[i], &QLineEdit::textEdited, this,
                [this, i](const QString& text) { m_dialog.txtConnect[i] = text; });
    // Only a change of choice counts: a second click on the chosen option must not
    // overwrite what the user has typed since.
    for (int i = 0; i < 3; ++i)
        connect(opt[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                opt_Click(i);
        });
    connect(Command1, &QPushButton::clicked, this, &frmDBConnection::Command1_Click);
    connect(cmdConnect, &QPushButton::clicked, this, &frmDBConnection::cmdConnect_Click);
    // The close button rejects, and that too ends in done, where the place is saved.
    connect(cmdClose, &QToolButton::clicked, this, &QDialog::reject);
}

void frmDBConnection::Form_Load()
{
    // Mode 0 asks for place and size, but the fixed size stays, and the step also clears the
    // form's controls. openConnectionDialog then fills the state that refreshFromState shows.
    LoadFormSettings(m_program, *this, 0);
    openConnectionDialog(m_dialog);
    refreshFromState();
    cmbDSNList->setFocus();
}

void frmDBConnection::opt_Click(int index)
{
    // Only index 1 has a routine; any other index just refreshes the widgets.
    if (index == 1)
        chooseMySqlServer(m_dialog);
    refreshFromState();
}

void frmDBConnection::Command1_Click()
{
    listDatabases(m_dialog);
    // The picker opens only when the flow has asked for it and has found at least one database.
    if (m_dialog.pickerVisible && !m_dialog.pickerItems.isEmpty()) {
        frmshowDB picker(m_dialog, this);
        picker.exec();
    }
    // Reset here too, because when no picker was shown, frmshowDB::done never ran to clear it.
    m_dialog.pickerVisible = false;
    refreshFromState();
}

void frmDBConnection::cmdConnect_Click()
{
    connectDatabase(m_program, m_state, m_dialog);
    refreshFromState();
    // The dialog closes only when connectDatabase has marked the state closed; otherwise it stays
    // open, showing the refreshed boxes.
    if (m_dialog.closed)
        accept();
}

void frmDBConnection::refreshFromState()
{
    {
        // Without the blocker, clear() would send index -1 to the lambda and empty dsnText before
        // setCurrentIndex could use it.
        const QSignalBlocker block(cmbDSNList);
        QStringList shown;
        for (int i = 0; i < cmbDSNList->count(); ++i)
            shown << cmbDSNList->itemText(i);
        // The list is rebuilt only when its entries differ from the state's, so an unchanged list
        // keeps its items as they are.
        if (shown != m_dialog.dsnItems) {
            cmbDSNList->clear();
            cmbDSNList->addItems(m_dialog.dsnItems);
        }
        // An empty dsnText selects nothing. Otherwise indexOf picks the entry: with items "A" and
        // "B" and dsnText "B" it gives 1, and a name missing from the list gives -1.
        cmbDSNList->setCurrentIndex(
            m_dialog.dsnText.isEmpty()
                ? -1
                : static_cast<int>(m_dialog.dsnItems.indexOf(m_dialog.dsnText)));
    }
    for (int i = 1; i <= 4; ++i) {
        const QSignalBlocker block(txtConnect[i]);
        // setText is called only on a difference, so the box the user is typing in keeps its
        // cursor.
        if (txtConnect[i]->text() != m_dialog.txtConnect[i])
            txtConnect[i]->setText(m_dialog.txtConnect[i]);
    }
    {
        // Blocked so that checking it here does not fire toggled and run chooseMySqlServer again.
        const QSignalBlocker block(opt[1]);
        setOption(opt[1], m_dialog.mysqlChosen);
    }
    Command1->setVisible(m_dialog.command1Visible);
}

void frmDBConnection::done(int result)
{
    // m_saved makes sure the place is written only once, even if done runs more than once.
    if (!m_saved) {
        m_saved = true;
        SaveFormSettings(m_program, *this);
    }
    QDialog::done(result);
}

bool runConnectionDialog(Program& program, MainState& state, QWidget* parent)
{
    frmDBConnection dialog(program, state, parent);
    // True only when the dialog was accepted and the state also says a connect closed it.
    return dialog.exec() == QDialog::Accepted && dialog.dialogState().closed;
}
