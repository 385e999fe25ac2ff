/*
 * Builds the output pane and the bottom button bar. The pane's text lives in MainState.outputPane
 * with CR LF line ends. refreshFromState shows it with LF ends and paneText turns it back, so
 * "a\r\nb" shows as "a\nb" and returns as "a\r\nb".
 */
#include "app/output_panel.h"

#include "app/controls.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

OutputPanel::OutputPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OutputPanel"));
    lblCode = makeLabel(this, QStringLiteral("lblCode"), QStringLiteral("Code PHP Script"),
                        QRect(0, 4, 200, 18));
    setBold(lblCode);
    setTextColour(lblCode, 0, 0, 128);
    rtb = new QTextEdit(this);
    rtb->setObjectName(QStringLiteral("rtb"));
    rtb->setAcceptRichText(false);
    rtb->setLineWrapMode(QTextEdit::NoWrap);
    rtb->setGeometry(twipsRect(0, 360, 5805, 7695));
}

namespace {
// The pane shows LF line ends; the pages and scripts keep CR LF.
QString toPane(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
} // namespace

void OutputPanel::refreshFromState(const MainState& state)
{
    const QString shown = toPane(state.outputPane);
    // When the text is already equal, the pane is left untouched, which keeps its cursor and
    // selection.
    if (rtb->toPlainText() == shown)
        return;
    // Blocked signals stop setPlainText from sending textChanged, which would copy the pane back
    // into the state.
    const QSignalBlocker blocker(rtb);
    rtb->setPlainText(shown);
}

QString OutputPanel::paneText() const
{
    QString text = rtb->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void OutputPanel::selectAll()
{
    rtb->setFocus(Qt::OtherFocusReason);
    rtb->selectAll();
}

ButtonBar::ButtonBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ButtonBar"));
    Image2 =
        makePicture(this, QStringLiteral("Image2"), QStyle::SP_ComputerIcon, QRect(0, 4, 36, 36));
    cmdHelp = makeFlatButton(this, QStringLiteral("cmdHelp"), QStringLiteral("Help"),
                             QStringLiteral("Help"), QRect(150, 8, 96, 30));
    // The Thai captions come from UTF-16 literals, so they do not depend on the encoding of the
    // source file.
    cmdCreateCode =
        makeFlatButton(this, QStringLiteral("cmdCreateCode"), QString::fromUtf16(u"สร้าง Code"),
                       QString(), QRect(254, 8, 110, 30));
    cmdExit =
        makePictureButton(this, QStringLiteral("cmdExit"), QString::fromUtf16(u"ออกจากโปรแกรม"),
                          QStyle::SP_DialogCloseButton, QRect(372, 2, 40, 40));
}
