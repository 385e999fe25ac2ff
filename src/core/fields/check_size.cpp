// checkSize: the maxLength of every keyed settings row, from the table's column
// definitions and the row's InputType.
#include "app/program.h"
#include "db/c_mysql.h"
#include "db/quote_identifier.h"
#include "fields/field_cells.h"
#include "fields/field_config.h"
#include "fields/size_rule.h"

QString SizeFromDefinition(const QString& type, const QString& defaultText)
{
    const qsizetype open = type.indexOf(QLatin1Char('('));
    if (open < 0)
        return QString::number(defaultText.size());
    const qsizetype close = type.indexOf(QLatin1Char(')'), open + 1);
    // A definition the server cut short still gives what follows the "(".
    return close < 0 ? type.mid(open + 1) : type.mid(open + 1, close - open - 1);
}

QString maxLengthFor(const QString& itemKey, const QString& size)
{
    if (itemKey.contains(QLatin1String("Textarea")))
        return QStringLiteral("1");
    if (itemKey.contains(QLatin1String("Text")) || itemKey.contains(QLatin1String("Password")))
        return size;
    return {};
}

namespace {

// ADO: field i of the table's recordset belongs to settings row i.
void sizesByPosition(Program& program, MainState& state, const QString& table)
{
    const FieldList fields = program.session.tableFields(QuoteIdentifier(table, state.option2));
    CellGrid& settings = state.MSHFG1;
    const int count = std::min(static_cast<int>(fields.size()), settings.rows());
    for (int i = 0; i < count; ++i) {
        const QString size = QString::number(fields[static_cast<size_t>(i)].definedSize);
        settings.setText(i, SettingsCol::MaxLength,
                         maxLengthFor(settings.text(i, SettingsCol::ItemKey), size));
    }
}

// MySQL: each SHOW FIELDS row is paired with the settings rows through List1's names.
void sizesByName(Program& program, MainState& state, const QString& table)
{
    const QString quoted = QuoteIdentifier(table, state.option2);
    ensureSafeName(quoted, QStringLiteral("cMysql::query"));
    const std::optional<ResultRecordset> result =
        program.session.mysql().query(QStringLiteral("SHOW FIELDS FROM ") + quoted);
    if (!result)
        return;
    const int typeCol = result->columnIndex(QStringLiteral("Type"));
    const int defaultCol = result->columnIndex(QStringLiteral("Default"));
    CellGrid& settings = state.MSHFG1;
    for (const QStringList& row : result->rows) {
        const QString name = row.value(0);
        const QString size = SizeFromDefinition(row.value(typeCol), row.value(defaultCol));
        for (int i = 0; i < settings.rows(); ++i) {
            if (i < state.List1.items.size() && state.List1.items[i] == name)
                settings.setText(i, SettingsCol::MaxLength,
                                 maxLengthFor(settings.text(i, SettingsCol::ItemKey), size));
        }
    }
}

} // namespace

void checkSize(Program& program, MainState& state)
{
    trap(program.reporter, QStringLiteral("frmMain"), QStringLiteral("checkSize"), [&] {
        const QString selected = state.lstTables.selectedText();
        if (selected.isEmpty() || state.currentTable.isEmpty())
            return;
        // The table click keeps a reserved name of a data source in its quotes; the
        // name taken again from the list keeps them too, so later statements still work.
        state.currentTable = program.session.kind() == SessionKind::DataSource
                                 ? QuoteIdentifier(selected, state.option2)
                                 : selected;
        if (state.MSHFG1.text(0, SettingsCol::ItemKey).isEmpty())
            return;
        if (program.session.kind() == SessionKind::DataSource)
            sizesByPosition(program, state, selected);
        else
            sizesByName(program, state, selected);
    });
}
