/*
 * Small builders for the windows' hand-placed widgets. Each creates its widget under the given
 * parent, so the parent owns it. Each sets the design name as the object name and the pixel
 * geometry through placed(), then adds a caption, tooltip or icon. The picker is the exception: it
 * gets no place and stays hidden until its caller moves it. setBold and setTextColour change one
 * attribute of a widget's font or palette, leaving the rest unchanged.
 */
#include "app/controls.h"

#include "common/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

QRect twipsRect(int left, int top, int width, int height)
{
    // Each of the four values is converted on its own, so the pixel right edge is the converted
    // left plus the converted width, not a conversion of their twips sum.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

namespace {
// As a template, placed returns the concrete widget type, so the builders need no casts.
template <class W> W* placed(W* widget, const QString& name, QRect place)
{
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}
} // namespace

void setBold(QWidget* widget, bool bold)
{
    // Only the bold flag changes: family and size are copied from the widget's current font.
    QFont f = widget->font();
    f.setBold(bold);
    widget->setFont(f);
}

void setTextColour(QWidget* widget, int red, int green, int blue)
{
    QPalette p = widget->palette();
    // Only WindowText is set, which is the role labels draw their text in.
    p.setColor(QPalette::WindowText, QColor(red, green, blue));
    widget->setPalette(p);
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, QRect place,
                     bool bold)
{
    auto* frame = placed(new QGroupBox(caption, parent), name, place);
    // A widget's font passes to its children unless they set their own, so a bold frame also makes
    // the controls later placed inside it bold.
    if (bold)
        setBold(frame);
    return frame;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QRect place)
{
    return placed(new QLabel(caption, parent), name, place);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tooltip, QRect place)
{
    auto* button = placed(new QPushButton(caption, parent), name, place);
    button->setToolTip(tooltip);
    return button;
}

QPushButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& tooltip, QRect place)
{
    auto* button = makeButton(parent, name, caption, tooltip, place);
    button->setFlat(true);
    // The style sheet draws the flat button's border and its plain, hover and pressed backgrounds.
    button->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid rgb(160, 160, 180); border-radius: 4px;"
                       " background-color: rgb(238, 238, 246); }"
                       "QPushButton:hover { background-color: rgb(204, 218, 255);"
                       " border-color: rgb(90, 110, 200); }"
                       "QPushButton:pressed { background-color: rgb(170, 190, 240); }"));
    return button;
}

QToolButton* makePictureButton(QWidget* parent, const QString& name, const QString& tooltip,
                               QStyle::StandardPixmap icon, QRect place)
{
    auto* button = placed(new QToolButton(parent), name, place);
    button->setToolTip(tooltip);
    button->setAutoRaise(true); // flat until hovered, like the design's flat buttons
    button->setIcon(QApplication::style()->standardIcon(icon));
    // The icon is 8 pixels smaller than the button's shorter side, leaving 4 pixels on each side.
    // A 54 by 54 button gets a 46-pixel icon, and a 32 by 32 button gets 24.
    const int side = std::min(place.width(), place.height()) - 8;
    button->setIconSize(QSize(side, side));
    return button;
}

QLabel* makePicture(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, QRect place)
{
    auto* label = placed(new QLabel(parent), name, place);
    // Unlike the picture button, the label's pixmap fills the whole shorter side, so an 88 by 88
    // place gets an 88-pixel icon drawn centred.
    const int side = std::min(place.width(), place.height());
    label->setPixmap(QApplication::style()->standardIcon(icon).pixmap(side, side));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QString& tooltip, QRect place)
{
    auto* option = placed(new QRadioButton(caption, parent), name, place);
    option->setToolTip(tooltip);
    return option;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, QRect place)
{
    return placed(new QCheckBox(caption, parent), name, place);
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, QRect place)
{
    return placed(new QLineEdit(parent), name, place);
}

QComboBox* makePicker(QWidget* parent, const QString& name)
{
    auto* picker = new QComboBox(parent);
    picker->setObjectName(name);
    // Editable, so the user can type a value that is not in the list.
    picker->setEditable(true);
    // Only the size is set: the caller moves the picker over a cell before showing it.
    picker->resize(picker->sizeHint());
    picker->hide();
    return picker;
}
