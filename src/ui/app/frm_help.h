// frmHelp: the help window, shown modally from the main window's "Help" button. Its
// load step fills the rich-text box with the help text; the picture button closes it.
#pragma once

#include <QDialog>

class QLabel;
class QTextEdit;
class QToolButton;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    QTextEdit* rtbHelp = nullptr;
    QLabel* lblNote = nullptr;
    QToolButton* cmdClose = nullptr;

private:
    void Form_Load();
};
