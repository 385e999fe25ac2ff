#include "app/state_mirror.h"

#include "common/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
QStringList itemTexts(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void placeOverGrid(QWidget* editor, const EditorState& state, const QWidget* grid) {
    if (state.width > 0) {
        const QPoint origin = grid ? grid->geometry().topLeft() : QPoint();
        // Height 0: the editor keeps its own (a picker's natural height).
        const int height = state.height > 0 ? twipsToPixels(state.height) : editor->height();
        editor->setGeometry(origin.x() + twipsToPixels(state.left),
                            origin.y() + twipsToPixels(state.top), twipsToPixels(state.width),
                            height);
    }
    editor->setVisible(state.visible);
    if (!state.visible)
        return;
    editor->raise();
    // A new placement over a cell gives the editor the focus with its text selected.
    const char* shownKey = "placedShown";
    if (editor->property(shownKey).toInt() != state.placed) {
        editor->setProperty(shownKey, state.placed);
        editor->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}
} // namespace

void showList(QListWidget* list, const ListState& state) {
    const QSignalBlocker blocker(list);
    if (itemTexts(list) != state.items) {
        list->clear();
        list->addItems(state.items);
    }
    if (state.selected >= 0 && state.selected < list->count())
        list->setCurrentRow(state.selected);
    else
        list->setCurrentRow(-1);
}

void showCheckList(QListWidget* list, const CheckListState& state) {
    const QSignalBlocker blocker(list);
    if (itemTexts(list) != state.items) {
        list->clear();
        for (const QString& text : state.items) {
            auto* item = new QListWidgetItem(text, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < list->count(); ++i) {
        const bool checked =
            static_cast<size_t>(i) < state.checked.size() && state.checked[static_cast<size_t>(i)];
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    if (state.selected >= 0 && state.selected < list->count())
        list->setCurrentRow(state.selected);
    else
        list->setCurrentRow(-1);
}

void showText(QLineEdit* box, const QString& text) {
    const QSignalBlocker blocker(box);
    if (box->text() != text)
        box->setText(text);
}

void showBox(QLineEdit* box, const BoxState& state) {
    showText(box, state.text);
    box->setReadOnly(state.locked);
    box->setEnabled(state.enabled);
}

void showEditor(QComboBox* editor, const EditorState& state, const QWidget* grid) {
    const QSignalBlocker blocker(editor);
    QStringList items;
    for (int i = 0; i < editor->count(); ++i)
        items << editor->itemText(i);
    if (items != state.items) {
        editor->clear();
        editor->addItems(state.items);
    }
    if (editor->isEditable()) {
        if (editor->currentText() != state.text)
            editor->setEditText(state.text);
    } else {
        editor->setCurrentIndex(editor->findText(state.text));
    }
    placeOverGrid(editor, state, grid);
}

void showEditor(QLineEdit* editor, const EditorState& state, const QWidget* grid) {
    showText(editor, state.text);
    placeOverGrid(editor, state, grid);
}
