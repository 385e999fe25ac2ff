// TemplateStore: every named fragment and table read from the template files.
// One instance lives in Program for the whole run; the loaders in
// template_loaders.h fill it, the page generator reads it.
#pragma once

#include "common/named_table.h"

#include <QString>
#include <vector>

// One JavaScript check of "javas.tjs".
struct CheckChoice {
    QString label;     // shown in the check picker Cbocon, stored as a field's check name
    QString attribute; // put into an input tag for that check
    QString code;      // the JavaScript function the page needs for it
};

struct TemplateStore {
    // "variablephp.tphp"
    NamedTable variableTable;
    QString vQUERY, vCONNECT, vRECORDSET, vINDEXROW, vRESULT, vNUMROWS, vCONDITION;

    // "table.tphp"
    QString tableHead;
    QString formRow;
    QString formFoot;
    QString tableFoot;
    QString viewBody;
    QString viewHeadCell;
    QString viewDataCell;
    QString viewFoot;

    // "javas.tjs"
    std::vector<CheckChoice> checkChoices;
    QString formCheckAttribute;
    QString formCheckScript;
    QString fieldCheckLine;

    // "_insert.php"
    QString pageSkeleton;

    // "utility.tphp"
    NamedTable utilityTable;
    QString uploadCheck;
    QString uploadCode;

    // "query.tphp"
    QString insertStatement;
    QString updateStatement;
    QString selectStatement;

    // "input.tphp"
    QString inputTag;
    QString textareaTag;
    QString selectTag;
    QString optionTag;

    // connection template ("commODBC.tphp" / "commMYSQL.tphp")
    QString queryCall;
    QString fetchCall;
    QString resultRef;
    NamedTable commTable;
};
