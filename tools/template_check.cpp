/*
 * Maps a template name to a check that loads the file into a fresh TemplateStore with the
 * program's loaders and then passes each loaded fragment or table to a Checker. The Checker adds a
 * report line for everything it sees and a warning for each empty fragment, missing placeholder or
 * missing table entry; checkTemplate returns what it gathered. The statement and connection checks
 * first load the variable tables from a variablephp.tphp in the same folder, when one exists.
 * Loader failures are not caught here and pass on as exceptions.
 */
#include "template_check.h"

#include "common/ostrafel_error.h"
#include "templates/template_loaders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// CRLF is shown as the literal text \r\n so a multi-line fragment stays on one report line; text
// over 110 characters is cut to 107 plus "...", so a 200-character fragment is shown as 110.
QString shown(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return text.size() > 110 ? text.left(107) + QLatin1String("...") : text;
}

class Checker {
public:
    // Gathers lines and warnings across every fragment and table call made on this Checker.
    TemplateCheckResult result;

    void fragment(const QString& name, const QString& text, const QStringList& placeholders)
    {
        result.report << QStringLiteral("%1: %2").arg(name, shown(text));
        // An empty fragment gets a single "is empty" warning and no placeholder warnings, so it is
        // not reported again for each missing placeholder.
        if (text.isEmpty()) {
            result.warnings << QStringLiteral("%1 is empty").arg(name);
            return;
        }
        // Placeholders are matched as case-sensitive substrings, and each missing one is a warning
        // of its own.
        for (const QString& p : placeholders)
            if (!text.contains(p))
                result.warnings << QStringLiteral("%1 lacks %2").arg(name, p);
    }

    void table(const QString& name, const NamedTable& table, const QStringList& required)
    {
        // Every entry is listed, then each required name is looked up by exact match; duplicate
        // entries are neither flagged nor a problem.
        result.report << QStringLiteral("%1: %2 entries").arg(name).arg(table.size());
        for (const NamedEntry& e : table)
            result.report << QStringLiteral("  %1 = %2").arg(e.name, shown(e.value));
        for (const QString& r : required) {
            const bool found = std::any_of(table.begin(), table.end(),
                                           [&](const NamedEntry& e) { return e.name == r; });
            if (!found)
                result.warnings << QStringLiteral("%1 has no entry %2").arg(name, r);
        }
    }
};

// vQUERY and the other names fill statements and connection fragments: take them
// from the variablephp.tphp beside the file checked, when there is one.
void loadSiblingVariables(TemplateStore& store, const QString& file, Checker& checker)
{
    // The sibling has a fixed name in the checked file's folder, e.g. checking "t/query.tphp"
    // looks for "t/variablephp.tphp".
    const QString variables = QFileInfo(file).dir().filePath(QStringLiteral("variablephp.tphp"));
    if (!QFileInfo::exists(variables)) {
        checker.result.report << QStringLiteral("(no variablephp.tphp beside it: "
                                                "variable placeholders stay unfilled)");
        return;
    }
    // Both loaders fill the same store, as checkVariables does for a variablephp.tphp checked
    // directly.
    LoadVariableTable(store, variables);
    loadNamedVariables(store, variables);
}

void checkVariables(const QString& file, Checker& c)
{
    TemplateStore s;
    LoadVariableTable(s, file);
    loadNamedVariables(s, file);
    // Each of these eight names missing from the table is its own warning.
    c.table(QStringLiteral("VariableTable"), s.variableTable,
            {QStringLiteral("vQUERY"), QStringLiteral("vCONNECT"), QStringLiteral("vRECORDSET"),
             QStringLiteral("vINDEXROW"), QStringLiteral("vRESULT"), QStringLiteral("vNUMROWS"),
             QStringLiteral("vCONDITION"), QStringLiteral("vENCTYPEMULTIPART")});
}

void checkTableLayout(const QString& file, Checker& c)
{
    TemplateStore s;
    LoadTableLayout(s, file);
    // {headtable} and {fieldtable} are shared: FormRow needs both, while the view head and data
    // cells need one each.
    const QString head = QStringLiteral("{headtable}");
    const QString field = QStringLiteral("{fieldtable}");
    c.fragment(QStringLiteral("TableHead"), s.tableHead, {});
    c.fragment(QStringLiteral("FormRow"), s.formRow, {head, field});
    c.fragment(QStringLiteral("FormFoot"), s.formFoot, {});
    c.fragment(QStringLiteral("TableFoot"), s.tableFoot, {});
    c.fragment(QStringLiteral("ViewBody"), s.viewBody,
               {QStringLiteral("{TABLEDETAILVIEWHEAD}"), QStringLiteral("{TABLEDETAILVIEWDATA}")});
    c.fragment(QStringLiteral("ViewHeadCell"), s.viewHeadCell, {head});
    c.fragment(QStringLiteral("ViewDataCell"), s.viewDataCell, {field});
    c.fragment(QStringLiteral("ViewFoot"), s.viewFoot, {});
}

void checkCheckLibrary(const QString& file, Checker& c)
{
    TemplateStore s;
    // The returned labels are only counted; the checks themselves work on s.checkChoices.
    const QStringList labels = LoadCheckLibrary(s, file);
    c.result.report << QStringLiteral("CheckChoices: %1 entries, %2 checks")
                           .arg(s.checkChoices.size())
                           .arg(labels.size());
    for (size_t i = 0; i < s.checkChoices.size(); ++i) {
        const CheckChoice& ch = s.checkChoices[i];
        // Entries with an empty label are skipped entirely: no report line and no warnings.
        if (ch.label.isEmpty())
            continue;
        c.result.report << QStringLiteral("  %1 | %2").arg(ch.label, shown(ch.attribute));
        // The trimmed label is used for matching while messages show it untrimmed, so a label "
        // Email " matches "Email" inside an attribute.
        const QString label = ch.label.trimmed();
        // The generator finds a field's check by its label inside the attribute and
        // adds the function once by finding the label inside the code.
        if (!ch.attribute.contains(label))
            c.result.warnings << QStringLiteral("check \"%1\": its attribute does not hold "
                                                "the label, so no field ever gets it")
                                     .arg(ch.label);
        if (!ch.code.contains(label))
            c.result.warnings << QStringLiteral("check \"%1\": its code does not hold the "
                                                "label, so it is written once per field")
                                     .arg(ch.label);
        // Every label is tested against every other entry's attribute as a substring. Example:
        // with labels "num" and "number", the attribute of "number" holds "num", so "num" gets a
        // warning.
        for (size_t j = 0; j < s.checkChoices.size(); ++j)
            if (j != i && s.checkChoices[j].attribute.contains(label))
                c.result.warnings << QStringLiteral("check \"%1\": the attribute of \"%2\" "
                                                    "holds this label too")
                                         .arg(ch.label, s.checkChoices[j].label);
    }
    c.fragment(QStringLiteral("FormCheckAttribute"), s.formCheckAttribute, {});
    c.fragment(QStringLiteral("FormCheckScript"), s.formCheckScript,
               {QStringLiteral("{checkdetail}")});
    c.fragment(QStringLiteral("FieldCheckLine"), s.fieldCheckLine,
               {QStringLiteral("{fieldcheck}")});
}

void checkSkeleton(const QString& file, Checker& c)
{
    TemplateStore s;
    LoadPageSkeleton(s, file);
    QStringList needed;
    // All thirteen placeholders must appear in the page skeleton; each one absent is a separate
    // warning.
    for (const char* p :
         {"{sql}", "{declaration}", "{query}", "{tableform}", "{tablehead}", "{tabledetailform}",
          "{tablefootform}", "{tablefoot}", "{tabledetailview}", "{tablefootview}", "{vformjava}",
          "{venctypemultipart}", "{bodyjavascript}"})
        needed << QString::fromLatin1(p);
    c.fragment(QStringLiteral("PageSkeleton"), s.pageSkeleton, needed);
    // Counts CRLF pairs, so a last line without CRLF is not counted.
    c.result.report
        << QStringLiteral("  %1 lines").arg(s.pageSkeleton.count(QLatin1String("\r\n")));
}

void checkUtility(const QString& file, Checker& c)
{
    TemplateStore s;
    // Both loaders fill the same store before either fragment is checked.
    loadUtilityFragments(s, file);
    LoadUtilityTable(s, file);
    const QString fieldData = QStringLiteral("{fielddata}");
    c.fragment(QStringLiteral("UploadCheck"), s.uploadCheck, {fieldData});
    c.fragment(QStringLiteral("UploadCode"), s.uploadCode, {fieldData});
    // The upload folder is filled over the whole page, so either fragment may name it.
    const QString pathUpload = QStringLiteral("{pathupload}");
    // One warning, and only when both fragments lack it.
    if (!s.uploadCheck.contains(pathUpload) && !s.uploadCode.contains(pathUpload))
        c.result.warnings << QStringLiteral(
            "neither UploadCheck nor UploadCode holds {pathupload}");
    c.table(QStringLiteral("UtilityTable"), s.utilityTable,
            {QStringLiteral("SELECT"), QStringLiteral("TABLEFORM")});
    // Each SELECT entry must hold {sql}; when there is no SELECT the table check above has already
    // warned and this loop adds nothing.
    for (const NamedEntry& e : s.utilityTable)
        if (e.name == QLatin1String("SELECT") && !e.value.contains(QLatin1String("{sql}")))
            c.result.warnings << QStringLiteral("UtilityTable entry SELECT lacks {sql}");
}

void checkStatements(const QString& file, Checker& c)
{
    TemplateStore s;
    // Loaded before LoadStatements so the variables are already in the store when the statements
    // are read; when the sibling is absent the report says they stay unfilled.
    loadSiblingVariables(s, file, c);
    LoadStatements(s, file);
    c.fragment(QStringLiteral("InsertStatement"), s.insertStatement,
               {QStringLiteral("{table_name}"), QStringLiteral("{field_name}"),
                QStringLiteral("{field_value}")});
    c.fragment(QStringLiteral("UpdateStatement"), s.updateStatement,
               {QStringLiteral("{table_name}"), QStringLiteral("{field}")});
    c.fragment(QStringLiteral("SelectStatement"), s.selectStatement,
               {QStringLiteral("{selectfrom}"), QStringLiteral("{selectfield}")});
}

void checkInputTags(const QString& file, Checker& c)
{
    TemplateStore s;
    LoadInputTags(s, file);
    c.fragment(QStringLiteral("InputTag"), s.inputTag,
               {QStringLiteral("{vinputtype}"), QStringLiteral("{vinputname}"),
                QStringLiteral("{vinputvalue}"), QStringLiteral("{vjavas}")});
    c.fragment(QStringLiteral("TextareaTag"), s.textareaTag,
               {QStringLiteral("{vtextareaname}"), QStringLiteral("{vtextareavalue}")});
    c.fragment(QStringLiteral("SelectTag"), s.selectTag,
               {QStringLiteral("{vselectname}"), QStringLiteral("{voption}")});
    c.fragment(QStringLiteral("OptionTag"), s.optionTag,
               {QStringLiteral("{voptionvalue}"), QStringLiteral("{voptionlable}")});
}

void checkConnection(const QString& file, Checker& c)
{
    TemplateStore s;
    loadSiblingVariables(s, file, c);
    loadConnectionFragments(s, file);
    loadConnectionTable(s, NamedTable(5), file);
    c.fragment(QStringLiteral("QueryCall"), s.queryCall, {});
    c.fragment(QStringLiteral("FetchCall"), s.fetchCall, {});
    c.fragment(QStringLiteral("ResultRef"), s.resultRef, {QStringLiteral("{vnamefiled}")});
    c.table(QStringLiteral("CommTable"), s.commTable,
            {QStringLiteral("QUERY"), QStringLiteral("FETCH")});
}

bool isConnectionTemplate(const QString& kind)
{
    // Case-sensitive: "commMYSQL.tphp" or any other "comm….tphp" matches, while "Comm.tphp" and
    // "comm.tjs" do not.
    return kind.startsWith(QLatin1String("comm")) && kind.endsWith(QLatin1String(".tphp"));
}

} // namespace

QStringList knownTemplateNames()
{
    // Used only in the unknown-kind message; the two comm names are examples, since any comm*.tphp
    // is accepted.
    return {QStringLiteral("variablephp.tphp"), QStringLiteral("table.tphp"),
            QStringLiteral("javas.tjs"),        QStringLiteral("_insert.php"),
            QStringLiteral("utility.tphp"),     QStringLiteral("query.tphp"),
            QStringLiteral("input.tphp"),       QStringLiteral("commODBC.tphp"),
            QStringLiteral("commMYSQL.tphp")};
}

TemplateCheckResult checkTemplate(const QString& file, const QString& kind)
{
    Checker c;
    // Names are compared exactly and case-sensitively, so "Table.tphp" is unknown and throws; --as
    // supplies the name for a copy saved under another one.
    if (kind == QLatin1String("variablephp.tphp"))
        checkVariables(file, c);
    else if (kind == QLatin1String("table.tphp"))
        checkTableLayout(file, c);
    else if (kind == QLatin1String("javas.tjs"))
        checkCheckLibrary(file, c);
    else if (kind == QLatin1String("_insert.php"))
        checkSkeleton(file, c);
    else if (kind == QLatin1String("utility.tphp"))
        checkUtility(file, c);
    else if (kind == QLatin1String("query.tphp"))
        checkStatements(file, c);
    else if (kind == QLatin1String("input.tphp"))
        checkInputTags(file, c);
    else if (isConnectionTemplate(kind))
        checkConnection(file, c);
    else
        throw OstrafelError(ErrorNumber::InvalidProcedureCall, QStringLiteral("ostrafel-template"),
                            QStringLiteral("%1: no template of that name; known names: %2 "
                                           "(use --as NAME for a copy under another name)")
                                .arg(file, knownTemplateNames().join(QLatin1String(", "))));
    return c.result;
}
