/*
 * Holds one opening of the update-condition dialog against Program's ConditionStore.
 * prepareConditionSlot names slot 0 before the dialog opens. load reads the stored text and the
 * table's fields, and doubleClick extends the text through addComparison. store, clear and closing
 * write to or compare with the slot at ConditionIndex.
 */
#include "conditions/condition_builder.h"

#include "app/program.h"
#include "conditions/condition_text.h"

#include <algorithm>

namespace {
const QString updateWhere = QStringLiteral("updatewhere");
}

void prepareConditionSlot(Program& program, const MainState& state)
{
    // Other page kinds leave ConditionIndex and the store untouched.
    if (state.option1 != PageKind::Update)
        return;
    program.conditionIndex = 0;
    if (program.conditionStore.empty())
        program.conditionStore.resize(1);
    program.conditionStore[0].name = updateWhere;
}

ConditionBuilder::ConditionBuilder(Program& program) : m_program(program) {}

NamedEntry& ConditionBuilder::storedSlot()
{
    // A store reset by a connect has one slot; never index past its end.
    const auto index = static_cast<size_t>(std::max(m_program.conditionIndex, 0));
    // Index 2 on a one-slot store resizes it to three, so the returned reference is valid.
    if (index >= m_program.conditionStore.size())
        m_program.conditionStore.resize(index + 1);
    return m_program.conditionStore[index];
}

void ConditionBuilder::load(const MainState& state)
{
    m_modified = false;
    m_building = 0;
    for (const NamedEntry& e : m_program.conditionStore) {
        if (e.name == updateWhere) {
            // The matching name only decides whether to read; the text comes from the slot at
            // ConditionIndex.
            m_text = storedSlot().value;
            break;
        }
    }
    // A stored condition makes later double-clicks append with And instead of starting the text.
    if (!m_text.isEmpty())
        m_building = 1;

    m_fields.clear();
    trap(m_program.reporter, QStringLiteral("frmWhere"), QStringLiteral("lstTables_Click"), [&] {
        // lstTables' own text, not CurrentTable; the data-source select quotes a copy.
        const QString name = state.lstTables.selectedText();
        const QString expr = m_program.session.kind() == SessionKind::DataSource
                                 ? QuoteIdentifier(name, state.option2)
                                 : name;
        m_fields = fieldNames(m_program.session.tableFields(expr));
    });
}

void ConditionBuilder::doubleClick(const QString& field, CommandPhp choice)
{
    addComparison(m_text, m_building, field, choice);
    m_modified = true;
}

void ConditionBuilder::store()
{
    // An empty field list, as after a failed listing, stores nothing and keeps the modified flag.
    if (m_fields.isEmpty())
        return;
    storedSlot().value = m_text;
    m_modified = false;
}

void ConditionBuilder::clear()
{
    m_text.clear();
    m_building = 0;
    m_modified = !storedSlot().value.isEmpty();
}

void ConditionBuilder::closing()
{
    if (!m_modified)
        return;
    // The flag is cleared before asking, so a second closing of the same opening does not ask
    // again.
    m_modified = false;
    const MessageAnswer answer = m_program.ui.showMessage(
        QStringLiteral("คุณมีการแก้ไขข้อมูล และคุณยังไม่จัดเก็บข้อมูล จัดเก็บหรือไม่"),
        QStringLiteral("ตรวจสอบการทำงาน"), MessageIcon::Critical, MessageButtons::YesNo);
    if (answer == MessageAnswer::Yes)
        storedSlot().value = m_text;
}
