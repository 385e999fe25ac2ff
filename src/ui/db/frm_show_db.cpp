/*
 * Shows the databases already held in a ConnectionDialogState as a fixed-size modal list, centred
 * over the calling window. A click or activation on an entry passes its row to pickDatabase on the
 * shared state and accepts. Every close, with a pick or without one, passes done, which clears
 * pickerVisible in that state.
 */
#include "db/frm_show_db.h"

#include "app/controls.h"
#include "common/twips.h"
#include "db/connection_flow.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

frmshowDB::frmshowDB(ConnectionDialogState& dialog, QWidget* parent)
    : QDialog(parent), m_dialog(dialog)
{
    setObjectName(QStringLiteral("frmshowDB"));
    setWindowTitle(QStringLiteral("เลือกฐานข้อมูล"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(4020), twipsToPixels(2100));

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("เลือก"),
                       twipsRect(300, 150, 0, 0));
    Label1->adjustSize();

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(720, 120, 3105, 1815));
    List1->addItems(m_dialog.pickerItems);

    cmdClose =
        makePictureButton(this, QStringLiteral("cmdClose"), QStringLiteral("ปิดการเลือกฐานข้อมูล"),
                          QStyle::SP_DialogCloseButton, twipsRect(150, 1470, 465, 465));

    // A mouse click picks, and so does Enter on the current entry for keyboard users;
    // moving through the list with the arrow keys does not close the picker.
    connect(List1, &QListWidget::itemClicked, this, &frmshowDB::List1_Click);
    connect(List1, &QListWidget::itemActivated, this, &frmshowDB::List1_Click);
    connect(cmdClose, &QToolButton::clicked, this, &QDialog::reject);

    if (parent) {
        const QWidget* owner = parent->window();
        // Centred on the owner window's centre in global coordinates; a picker without a parent
        // keeps Qt's default place.
        move(owner->mapToGlobal(owner->rect().center()) - rect().center());
    }
}

void frmshowDB::List1_Click(QListWidgetItem* item)
{
    // itemClicked and itemActivated can both arrive for the same entry, so m_picked lets only the
    // first one reach pickDatabase.
    if (!item || m_picked)
        return;
    m_picked = true;
    pickDatabase(m_dialog, List1->row(item));
    accept();
}

void frmshowDB::done(int result)
{
    m_dialog.pickerVisible = false;
    QDialog::done(result);
}
