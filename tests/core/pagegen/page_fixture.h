// Small hand-made templates and field grids for the generator tests, so the tests do
// not change whenever the shipped template texts do.
#pragma once

#include "common/cell_grid.h"
#include "common/named_table.h"
#include "pagegen/generate_page.h"
#include "templates/template_store.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Readable failure output for QString comparisons.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace fixture {

// One field's FieldSpec as the grids hold it (defaults of a table pick).
struct Field {
    QString name;
    QString inputType = QStringLiteral("Text");
    QString checkName;
    QString label; // empty: the name
    QString itemCount = QStringLiteral("1");
    QString sourceTable;
    QString itemLabels;
    QString itemValues;
    QString optionSource = QStringLiteral("0");
    QString notNull = QStringLiteral("1");
    QString maxLength;
    QString charSize;
};

// Compact templates holding every placeholder the generator fills.
[[nodiscard]] TemplateStore templates(bool odbc = false);

// The shipped templates as the build encodes them, loaded as start, main-window load
// and a connect would load them ("commODBC.tphp" or "commMYSQL.tphp").
[[nodiscard]] TemplateStore shippedTemplates(bool odbc, const NamedTable& connectionVariables);

// The field table and settings table for these fields, keyed as a tab switch keys them.
struct Grids {
    CellGrid fieldTable{2, 4};
    CellGrid settings{2, 10};
    QStringList names;
};
[[nodiscard]] Grids grids(const std::vector<Field>& fields);

// Everything generatePage needs, with its own storage.
struct Page {
    TemplateStore store;
    Grids g;
    NamedTable connectionVariables;
    NamedTable conditionStore = NamedTable(1);
    quint16 selectCounter = 0;
    PageKind kind = PageKind::Insert;
    CommandPhp commandPhp = CommandPhp::Direct;
    SessionKind session = SessionKind::DirectMySql;
    QString table = QStringLiteral("product");
    QString uploadFolder = QStringLiteral("images");
    FormRowsMode mode = FormRowsMode::Tracked;

    [[nodiscard]] PageResult run();
};
[[nodiscard]] Page page(const std::vector<Field>& fields, bool odbc = false);

// The condition of an update page picking the row by id.
void setCondition(Page& p, const QString& condition);

} // namespace fixture
