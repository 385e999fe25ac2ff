// The field pass: one field's share of the page (form row with its input, view
// cells, statement parts, declaration, checks, record query, upload texts), added
// to PageParts. No trap of its own: a failure ends the page run.
#pragma once

#include "common/cell_grid.h"
#include "common/named_table.h"
#include "conditions/request_escape.h"
#include "db/quote_identifier.h"
#include "pagegen/page_parts.h"
#include "pagegen/render_input.h"

#include <QString>
#include <optional>

struct FieldPassContext {
    RenderContext render;
    const CellGrid& fieldTable; // MSHFGrid1: row i + 1 belongs to field i
    const CellGrid& settings;   // MSHFG1: row i belongs to field i
    QString currentTable;
    CommandPhp commandPhp; // the "Command PHP" choice: escaping and the ODBC fetch
    // A field's declaration line around its name: `$lower` + before + name + after,
    // with the escaping of the "Command PHP" choice.
    struct Declaration {
        explicit Declaration(CommandPhp php)
        {
            const RequestEscapeForm escape = requestEscapeForm(php);
            before = QStringLiteral(" = ");
            before += escape.open;
            before += QStringLiteral("$_POST[\"");
            after = QStringLiteral("\"]");
            after += escape.close;
            after += QStringLiteral(";\r\n");
        }
        QString before, after;
    } declaration;
    // The record query is the same for every field of a page: built once.
    mutable std::optional<QString> recordQuery;
    // The statement's lists to gather: an insert page's statement takes the field and
    // value lists, an update page's the set list; the others are not written.
    enum class Lists { Insert, Update, Both } lists = Lists::Both;
};

void fieldPass(const FieldPassContext& ctx, PageParts& parts, int i, const QString& name);
