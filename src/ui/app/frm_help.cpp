/*
 * Builds the fixed-size help dialog: a read-only plain-text box across the top, a rounded note
 * label under it, and a picture button at the lower right that closes the dialog. The dialog
 * centres itself on the primary screen. The constructor ends by running Form_Load, which fills the
 * box with the help text.
 */
#include "app/frm_help.h"

#include "app/controls.h"
#include "app/help_text.h"
#include "common/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>

frmHelp::frmHelp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    // Fixed dialog border, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The size must be fixed first, because every later place is measured from width() and
    // height().
    setFixedSize(twipsToPixels(8205), twipsToPixels(6615));

    rtbHelp = new QTextEdit(this);
    rtbHelp->setObjectName(QStringLiteral("rtbHelp"));
    // With rich text refused and the box read-only, the help text shows literally and cannot be
    // changed.
    rtbHelp->setAcceptRichText(false);
    rtbHelp->setReadOnly(true);
    rtbHelp->setGeometry(8, 8, width() - 16, 318);

    lblNote = makeLabel(this, QStringLiteral("lblNote"),
                        QString::fromUtf16(u"หากมีข้อผิดพลาดบ้าง กรุณาส่งข้อผิดพลาดหรือข้อเสนอแนะ "
                                           u"ส่งมาเราจะแก้ไขให้ ขอบคุณ !"),
                        QRect(8, 336, width() - 80, height() - 344));
    lblNote->setWordWrap(true);
    lblNote->setAlignment(Qt::AlignCenter);
    lblNote->setMargin(8);
    lblNote->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(180, 200, 255);"
                                          " border-radius: 10px; color: rgb(128, 0, 0);"
                                          " font-weight: bold; }"));

    cmdClose = makePictureButton(this, QStringLiteral("cmdClose"), QString::fromUtf16(u"ปิดหน้าต่าง"),
                                 QStyle::SP_DialogCloseButton, QRect(width() - 62, 350, 54, 54));
    connect(cmdClose, &QToolButton::clicked, this, &QDialog::close);

    // With no primary screen the dialog keeps its default position. Centring uses the whole screen
    // geometry, not the available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center() - rect().center());
    }
    Form_Load();
}

void frmHelp::Form_Load()
{
    // The box shows LF line ends; the text itself keeps CR LF.
    rtbHelp->setPlainText(helpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
