// ConditionBuilder: the state of one opening of the update-condition dialog frmWhere
// (the field list, the condition text Text1, the building state and the modified
// flag) and what its buttons and closing do to the ConditionStore. The dialog is a
// view over it. Main thread only; one builder per opening.
#pragma once

#include "common/main_state.h"
#include "common/named_table.h"

#include <QString>
#include <QStringList>

struct Program;

// The main window's "..." step before the dialog opens: with "Update Code" chosen,
// ConditionIndex := 0 and slot 0 is named "updatewhere".
void prepareConditionSlot(Program& program, const MainState& state);

class ConditionBuilder {
public:
    explicit ConditionBuilder(Program& program);

    // Dialog load: the stored condition (once a slot is named "updatewhere") and the
    // fields of the table selected in lstTables. A failure to list the fields is
    // reported as "frmWhere"/"lstTables_Click" and leaves the list empty.
    void load(const MainState& state);

    // Double-click on a field, with the "Command PHP" choice in force now.
    void doubleClick(const QString& field, CommandPhp choice);
    // "จัดเก็บเงื่อนไข": stores the text when the list holds a field. The dialog then
    // closes (and runs closing()).
    void store();
    // "ยกเลิกเงื่อนไข": empties the text; it counts as a change only when a
    // non-empty condition is stored.
    void clear();
    // Every way of closing: when modified, asks whether to store; Yes stores. Asks at
    // most once per opening.
    void closing();

    [[nodiscard]] const QStringList& fields() const { return m_fields; }
    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] int building() const { return m_building; }
    [[nodiscard]] bool modified() const { return m_modified; }

private:
    NamedEntry& storedSlot();

    Program& m_program;
    QStringList m_fields;
    QString m_text;
    int m_building = 0;
    bool m_modified = false;
};
