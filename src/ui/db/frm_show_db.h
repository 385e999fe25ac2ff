// frmshowDB: the modal database picker of the connection dialog's "...". Lists the
// databases already read into ConnectionDialogState; a click writes the name into
// "DB Name :" (through the state) and closes. The caller refreshes its boxes after.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;
struct ConnectionDialogState;

class frmshowDB : public QDialog {
    Q_OBJECT
public:
    // `dialog` outlives the picker; its pickerItems fill List1.
    explicit frmshowDB(ConnectionDialogState& dialog, QWidget* parent = nullptr);

    // Closing in any way other than a pick changes nothing but the picker's visibility.
    void done(int result) override;

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QToolButton* cmdClose = nullptr;

private:
    void List1_Click(QListWidgetItem* item);

    ConnectionDialogState& m_dialog;
    bool m_picked = false;
};
