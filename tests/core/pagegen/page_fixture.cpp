/*
 * Builds what generatePage needs in a test. It provides compact templates for either query
 * dialect, or the shipped templates loaded from the build directory, plus field and settings grids
 * laid out from fixture::Field values. page() joins templates and grids with fixed connection
 * variables into a Page. Page::run packs the Page members into a PageInputs and calls
 * generatePage, and the select count the run writes is read back from the Page by the tests.
 * setCondition replaces the condition store with a single updatewhere slot, which an update page
 * needs before it is made.
 */
#include "page_fixture.h"

#include "common/user_interface.h"
#include "templates/template_loaders.h"
#include "test_support.h"

#include <stdexcept>

namespace fixture {

namespace {
QString s(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

TemplateStore templates(bool odbc)
{
    TemplateStore t;
    // The variable names written into the PHP. RenderSelect appends the select counter to the
    // recordset and result names, giving $recordset2 and $item2 for the page's second list.
    t.vQUERY = s("sql");
    t.vCONNECT = s("conn");
    t.vRECORDSET = s("recordset");
    t.vINDEXROW = s("irow");
    t.vRESULT = s("item");
    t.vNUMROWS = s("numrows");
    t.vCONDITION = s("cond");
    // TITLE holds {selectdb}, so the title placeholder carries a connection variable along with
    // it.
    t.variableTable = {{s("vQUERY"), t.vQUERY},
                       {s("vRESULT"), t.vRESULT},
                       {s("vENCTYPEMULTIPART"), s("multipart/form-data")},
                       {s("TITLE"), s("หน้า {selectdb}")}};

    t.tableHead = s("<table>\r\n");
    // Filled once per field: {headtable} with the label and {fieldtable} with the rendered input.
    t.formRow = s("<tr><td>{headtable}</td><td>{fieldtable}</td></tr>\r\n");
    t.formFoot = s("<tr><td>{vtypeinput1}/{vmsginput1} {vnamewinput2}/{vtypeinput2}/"
                   "{vmsginput2}</td></tr>\r\n");
    t.tableFoot = s("</table>\r\n");
    t.viewBody = s("<table><tr>{TABLEDETAILVIEWHEAD}</tr>\r\n<tr>{TABLEDETAILVIEWDATA}</tr>\r\n");
    t.viewHeadCell = s("<th>{headtable}</th>");
    t.viewDataCell = s("<td>{fieldtable}</td>");
    t.viewFoot = s("</table>\r\n");

    // Each entry is a check name, the attribute added to the input, and the script. RenderInput
    // takes the last entry whose attribute holds the trimmed check name.
    t.checkChoices = {
        {s("isNumber"), s("onkeypress=\"return isNumber(event)\""),
         s("function isNumber(e) { return true; }")},
        {s("isEmail"), s("onblur=\"isEmail(this)\""), s("function isEmail(f) { return true; }")},
        {}};
    t.formCheckAttribute = s("onsubmit=\"return checkForm(this)\"");
    // {checkdetail} gathers the check lines of the form. With no checked field it stays empty,
    // leaving "return true;" alone.
    t.formCheckScript = s("function checkForm(f) {\r\n{checkdetail}return true;\r\n}\r\n");
    t.fieldCheckLine = s("if (f.{fieldcheck}.value == '') return false;\r\n");

    // The skeleton's word INSERT is rewritten on update pages. It also holds a bare "{}", an
    // {updatewhere} that stays as written on insert pages, and a trailing vbCrLf that becomes
    // CRLF.
    t.pageSkeleton = s("<?php /* INSERT page: {title} */\r\n"
                       "{declaration}\r\n"
                       "$sql = \"{sql}\";\r\n"
                       "{query}\r\n"
                       "?>\r\n"
                       "<form{vformjava} enctype=\"{venctypemultipart}{venctypeapplication}\">\r\n"
                       "{tableform}\r\n"
                       "{tablehead}{tabledetailform}{tablefootform}{tablefoot}"
                       "{tabledetailview}{tablefootview}"
                       "where={updatewhere} {vcondition} {nomrows} {vindexrow} {vrecordset} {}\r\n"
                       "<script>{bodyjavascript}</script>vbCrLf");
    t.utilityTable = {{s("SELECT"), s("$q = \"{sql}\";\r\n{query}{fetch}\r\n")},
                      {s("LIMIT"), s("10")}};
    // {fielddata} is the file field's name and {pathupload} the upload folder; vbCrLf becomes
    // CRLF.
    t.uploadCheck = s("$picup = basename($_FILES[\"{fielddata}\"][\"name\"]);vbCrLf// checked");
    t.uploadCode = s("move_uploaded_file($_FILES[\"{fielddata}\"][\"tmp_name\"], "
                     "\"{pathupload}/$picup\");vbCrLf// moved");
    t.insertStatement = s("INSERT INTO {table_name} ({field_name}) VALUES ({field_value})");
    t.updateStatement = s("UPDATE {table_name} SET {field} WHERE {updatewhere}");
    t.selectStatement = s("$sql = \"SELECT {selectfield} FROM "
                          "{selectfrom}{selectwhere}{vwhere}{vorderby}{vlimit}\";");
    t.inputTag = s("<input type=\"{vinputtype}\" name=\"{vinputname}\" "
                   "value=\"{vinputvalue}\"{size}{maxlength}{vjavas}>");
    t.textareaTag = s("<textarea name=\"{vtextareaname}\"{vjavas}>{vtextareavalue}</textarea>");
    t.selectTag = s("<select name=\"{vselectname}\"{vjavas}>{voption}</select>");
    t.optionTag = s("<option value=\"{voptionvalue}\">{voptionlable}</option>");
    // The ODBC table has no FETCH entry. Its result reference reads odbc_result from the
    // recordset, not an element of the $item array.
    if (odbc) {
        t.queryCall = s("$recordset = odbc_exec($conn, $sql);");
        t.fetchCall = s("odbc_fetch_row($recordset);");
        t.resultRef = s("h(odbc_result($recordset, {vnamefiled}))");
        t.commTable = {{s("QUERY"), s("$recordset = odbc_exec($conn, $sql);")},
                       {s("CONNECT"), s("$conn = odbc_connect(\"{hostname}\");")}};
    } else {
        t.queryCall = s("$recordset = query($sql, $conn);");
        t.fetchCall = s("$item = fetch($recordset);");
        t.resultRef = s("h(${vresult}[{vnamefiled}])");
        t.commTable = {{s("QUERY"), s("$recordset = query($sql, $conn);")},
                       {s("FETCH"), s("$item = fetch($recordset);")},
                       {s("CONNECT"), s("$conn = connect(\"{hostname}\", \"{username}\");")}};
    }
    return t;
}

TemplateStore shippedTemplates(bool odbc, const NamedTable& connectionVariables)
{
    // The shipped texts are read from the build's template directory. variablephp.tphp and
    // utility.tphp are each passed to two loaders.
    const QString dir = testsupport::builtTemplatesDir() + QLatin1Char('/');
    TemplateStore t;
    LoadVariableTable(t, dir + s("variablephp.tphp"));
    loadNamedVariables(t, dir + s("variablephp.tphp"));
    LoadTableLayout(t, dir + s("table.tphp"));
    (void)LoadCheckLibrary(t, dir + s("javas.tjs"));
    LoadPageSkeleton(t, dir + s("_insert.php"));
    loadUtilityFragments(t, dir + s("utility.tphp"));
    LoadStatements(t, dir + s("query.tphp"));
    LoadInputTags(t, dir + s("input.tphp"));
    LoadUtilityTable(t, dir + s("utility.tphp"));
    // Problems from LoadCommTable land in this recorder. The first message is rethrown, so a
    // connection template that fails to load stops the test before any page is made.
    RecordingUserInterface ui;
    LoadCommTable(t, connectionVariables, ui,
                  dir + (odbc ? s("commODBC.tphp") : s("commMYSQL.tphp")));
    if (!ui.messages.empty())
        throw std::runtime_error(ui.messages.front().text.toStdString());
    return t;
}

// Both grids get one row more than there are fields. Field rows in the field table start at row 1,
// but in the settings table at row 0. With three fields both grids have 4 rows, and the first
// field is field-table row 1 and settings row 0.
Grids grids(const std::vector<Field>& fields)
{
    Grids g;
    const int n = static_cast<int>(fields.size());
    g.fieldTable.setRows(n + 1);
    g.settings.setRows(n + 1);
    for (int i = 0; i < n; ++i) {
        const Field& f = fields[static_cast<size_t>(i)];
        g.names << f.name;
        g.fieldTable.setText(i + 1, 0, f.name);
        g.fieldTable.setText(i + 1, 1, f.inputType);
        g.fieldTable.setText(i + 1, 2, f.checkName);
        // An empty label falls back to the field name.
        g.fieldTable.setText(i + 1, 3, f.label.isEmpty() ? f.name : f.label);
        // Column 0 joins the type and name, each after a space, as in " Select colour". Column 7
        // is left empty.
        const QStringList cells = {QLatin1Char(' ') + f.inputType + QLatin1Char(' ') + f.name,
                                   f.itemCount,
                                   f.sourceTable,
                                   f.itemLabels,
                                   f.itemValues,
                                   f.optionSource,
                                   f.notNull,
                                   QString(),
                                   f.maxLength,
                                   f.charSize};
        for (int c = 0; c < cells.size(); ++c)
            g.settings.setText(i, c, cells[c]);
    }
    return g;
}

Page page(const std::vector<Field>& fields, bool odbc)
{
    Page p;
    p.store = templates(odbc);
    p.g = grids(fields);
    p.connectionVariables = {{s("hostname"), s("db.example")},
                             {s("selectdb"), s("shop")},
                             {s("username"), s("web")},
                             {s("password"), s("secret")},
                             {}};
    // ODBC changes both the command style and the session kind. Otherwise the Page defaults of
    // Direct and DirectMySql hold.
    if (odbc) {
        p.commandPhp = CommandPhp::Odbc;
        p.session = SessionKind::DataSource;
    }
    return p;
}

PageResult Page::run()
{
    // Aggregate initialisation, so this order must follow the order of the PageInputs members.
    const PageInputs in{
        store,   g.fieldTable, g.settings,          g.names,        table,         kind, commandPhp,
        session, uploadFolder, connectionVariables, conditionStore, selectCounter, mode};
    return generatePage(in);
}

void setCondition(Page& p, const QString& condition)
{
    // The whole store is replaced by one slot named updatewhere. An empty condition still gets a
    // slot, and an update page is still refused.
    p.conditionStore = {{s("updatewhere"), condition}};
}

} // namespace fixture
