// PageParts: what the field pass gathers from every field for the page assembly.
// Each page run starts from a fresh record (texts empty, flags false).
#pragma once

#include "pagegen/form_rows_text.h"

#include <QSet>
#include <QString>

struct PageParts {
    explicit PageParts(FormRowsMode mode = FormRowsMode::Tracked) : formRows(mode) {}

    FormRowsText formRows;  // one FormRow per field, inputs filled in
    QString viewHeadCells;  // head cells of the record view
    QString viewDataCells;  // data cells of the record view
    QString fieldList;      // field names joined by commas
    QString valueList;      // PHP values of the insert statement
    QString setList;        // name='$value' pairs of the update statement
    QString declarations;   // one PHP assignment line per field
    QString checkFunctions; // each JavaScript check function once
    QString checkLines;     // the not-empty tests of the form check
    QString recordQuery;    // the PHP block that reads the current record
    bool hasRecordQuery = false;
    bool hasFile = false;
    QString uploadCheck; // of the last file field
    QString uploadCode;

    // Check names known to occur in checkFunctions: a later field with the same check
    // adds nothing, so the search is not repeated. The last one found is kept at hand,
    // as neighbouring fields mostly share their check.
    QSet<QString> checksInFunctions;
    QString lastCheckInFunctions;
};
