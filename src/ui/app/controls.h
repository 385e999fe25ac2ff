// Small builders for the hand-placed controls of the windows: each takes its parent,
// its design name (set as object name so tests and other windows find it), its
// caption and tooltip, and a place in pixels.
#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// A place given in twips, converted to pixels (15 twips a pixel).
[[nodiscard]] QRect twipsRect(int left, int top, int width, int height);

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, QRect place,
                     bool bold = false);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QRect place);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QString& tooltip, QRect place);
// A flat push button with a caption that lights up under the mouse.
QPushButton* makeFlatButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& tooltip, QRect place);
// A flat picture button without caption, with a standard icon.
QToolButton* makePictureButton(QWidget* parent, const QString& name, const QString& tooltip,
                               QStyle::StandardPixmap icon, QRect place);
// A picture (a standard icon drawn into a label).
QLabel* makePicture(QWidget* parent, const QString& name, QStyle::StandardPixmap icon, QRect place);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QString& tooltip, QRect place);
QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, QRect place);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, QRect place);
// An in-place picker over a grid cell: editable, hidden until placed.
QComboBox* makePicker(QWidget* parent, const QString& name);

void setBold(QWidget* widget, bool bold = true);
void setTextColour(QWidget* widget, int red, int green, int blue);
