// The page generator as a function of its inputs: the field pass over every field,
// the statement and the fixed chain of substitutions into the page skeleton. The
// "สร้าง Code" button, the command line and the tests all run this.
#pragma once

#include "common/cell_grid.h"
#include "common/main_state.h"
#include "common/named_table.h"
#include "db/database_session.h"
#include "db/quote_identifier.h"
#include "pagegen/form_rows_text.h"
#include "templates/template_store.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct PageInputs {
    const TemplateStore& templates;
    const CellGrid& fieldTable; // MSHFGrid1
    const CellGrid& settings;   // MSHFG1
    QStringList fieldNames;     // the fields as the session reports them, in order
    QString currentTable;
    PageKind pageKind = PageKind::Insert; // Insert or Update
    CommandPhp commandPhp = CommandPhp::Direct;
    SessionKind sessionKind = SessionKind::DirectMySql;
    QString uploadFolder; // Text4
    const NamedTable& connectionVariables;
    const NamedTable& conditionStore;
    quint16& selectCounter; // SelectCounter, reset by the caller before a run
    FormRowsMode formRowsMode = FormRowsMode::Tracked;
};

struct PageResult {
    enum class Status {
        Page,       // `page` holds the written page (CR LF line ends)
        NoCondition // update page without a stored condition: nothing written
    };
    Status status = Status::Page;
    QString page;
};

// The refusal texts of the create-code button.
inline const QString kNoTableMessage = QStringLiteral("Please select Table and try again.");
inline const QString kNoTableTitle = QStringLiteral("Ostrafel");
inline const QString kNoConditionMessage = QStringLiteral("ไม่มีเงื่อนไขในการแก้ไขข้อมูล");
inline const QString kNoConditionTitle = QStringLiteral("ตรวจสอบ");

// Throws OstrafelError when a FieldSpec or template text makes a step fail.
[[nodiscard]] PageResult generatePage(const PageInputs& in);
