/*
 * Copies list, box and editor state from MainState into widgets while their signals are blocked.
 * Item lists are compared by text and rebuilt only when they differ. A stored selection that falls
 * outside the items becomes no selection.
 */
#include "app/state_mirror.h"

#include "fields/editor_overlay.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

void showList(QListWidget* list, const ListState& state)
{
    const QSignalBlocker blocker(list);
    if (itemTexts(list) != state.items) {
        list->clear();
        list->addItems(state.items);
    }
    // A selected value of 7 on a three-item list, or of -1, clears the current row.
    if (state.selected >= 0 && state.selected < list->count())
        list->setCurrentRow(state.selected);
    else
        list->setCurrentRow(-1);
}

void showCheckList(QListWidget* list, const CheckListState& state)
{
    const QSignalBlocker blocker(list);
    if (itemTexts(list) != state.items) {
        list->clear();
        for (const QString& text : state.items) {
            auto* item = new QListWidgetItem(text, list);
            // Rebuilt items get the check-box flag; their check state is set below.
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < list->count(); ++i) {
        // Rows beyond the stored flags show unchecked, so a short or empty flag list is allowed.
        const bool checked =
            static_cast<size_t>(i) < state.checked.size() && state.checked[static_cast<size_t>(i)];
        list->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    if (state.selected >= 0 && state.selected < list->count())
        list->setCurrentRow(state.selected);
    else
        list->setCurrentRow(-1);
}

void showText(QLineEdit* box, const QString& text)
{
    const QSignalBlocker blocker(box);
    if (box->text() != text)
        box->setText(text);
}

void showBox(QLineEdit* box, const BoxState& state)
{
    showText(box, state.text);
    box->setReadOnly(state.locked);
    box->setEnabled(state.enabled);
}

void showEditor(QComboBox* editor, const EditorState& state, const CellGridView* grid)
{
    const QSignalBlocker blocker(editor);
    QStringList items;
    for (int i = 0; i < editor->count(); ++i)
        items << editor->itemText(i);
    if (items != state.items) {
        editor->clear();
        editor->addItems(state.items);
    }
    // An editable picker keeps free text. A fixed one selects the matching item, and findText's -1
    // for text not in the list leaves no item selected.
    if (editor->isEditable()) {
        if (editor->currentText() != state.text)
            editor->setEditText(state.text);
    } else {
        editor->setCurrentIndex(editor->findText(state.text));
    }
    showOverGrid(editor, state, grid);
}

void showEditor(QLineEdit* editor, const EditorState& state, const CellGridView* grid)
{
    showText(editor, state.text);
    showOverGrid(editor, state, grid);
}
