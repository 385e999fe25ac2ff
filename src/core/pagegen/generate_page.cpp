/*
 * Builds one generated page from its inputs. A field pass runs once per field name and appends
 * that field's texts to one PageParts; after the first field, the growing texts get room reserved
 * for all the fields. The comma lists are then trimmed and joined into the insert or update
 * statement. The page skeleton then goes through a fixed order of placeholder replacements, where
 * an early step can bring in placeholders that a later step fills. An update page with no stored
 * condition value returns NoCondition and no text; any other page comes back with each "vbCrLf"
 * marker turned into CR LF.
 */
#include "pagegen/generate_page.h"

#include "pagegen/field_pass.h"
#include "pagegen/page_parts.h"
#include "pagegen/segmented_text.h"

#include <utility>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The text is taken by value, so the caller's string is left unchanged; each literal "vbCrLf"
// marker becomes a real CR LF.
QString crLfFor(QString text)
{
    return text.replace(QStringLiteral("vbCrLf"), kCrLf);
}

// Drops the last comma and everything after it, so "a,b," becomes "a,b"; a list with no comma is
// left as it is.
void cutFromLastComma(QString& list)
{
    const qsizetype comma = list.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        list.truncate(comma);
}

// The value list is cut only when it holds more than blanks. The set list loses exactly its last
// character, whatever that character is.
void finishLists(PageParts& parts)
{
    cutFromLastComma(parts.fieldList);
    if (!parts.valueList.trimmed().isEmpty())
        cutFromLastComma(parts.valueList);
    if (!parts.setList.isEmpty())
        parts.setList.chop(1);
}

// Update pages fill {field} with the set list; every other kind fills {field_name} and
// {field_value} with the two comma lists. The template is copied first, so the store keeps its own
// text.
QString statement(const PageInputs& in, const PageParts& parts)
{
    const TemplateStore& t = in.templates;
    if (in.pageKind == PageKind::Update)
        return QString(t.updateStatement)
            .replace(QStringLiteral("{table_name}"), in.currentTable)
            .replace(QStringLiteral("{field}"), parts.setList);
    return QString(t.insertStatement)
        .replace(QStringLiteral("{table_name}"), in.currentTable)
        .replace(QStringLiteral("{field_name}"), parts.fieldList)
        .replace(QStringLiteral("{field_value}"), parts.valueList);
}

// The variable table, with vENCTYPEMULTIPART deciding both enctype placeholders.
void substituteVariables(SegmentedText& p, const NamedTable& variables, bool hasFile)
{
    // Entries apply in table order and nameless entries are skipped, so a value that holds another
    // entry's placeholder is filled only if that entry comes later.
    for (const NamedEntry& e : variables) {
        if (e.name.isEmpty())
            continue;
        // With a file field, {venctypemultipart} takes the entry's value before both enctype
        // placeholders are blanked. Without a file field, both placeholders simply become empty.
        if (e.name == QLatin1String("vENCTYPEMULTIPART")) {
            if (hasFile)
                p.replaceAll(QStringLiteral("{venctypemultipart}"), e.value);
            p.replaceAll(QStringLiteral("{venctypeapplication}"), QString());
            p.replaceAll(QStringLiteral("{venctypemultipart}"), QString());
            continue;
        }
        p.replaceAll(placeholderOf(e.name), e.value);
    }
}

// The table's order decides nesting here too: a placeholder brought in by one value is filled only
// by an entry that comes after it.
void substitute(SegmentedText& p, const NamedTable& table)
{
    for (const NamedEntry& e : table)
        if (!e.name.isEmpty())
            p.replaceAll(placeholderOf(e.name), e.value);
}

// The first field's share, times the number of fields and some slack, so the texts
// that grow with every field are not copied again and again as they outgrow their
// buffers; memory reserved but never written costs next to nothing. The form rows get
// room for the whole page, which is finally built inside their buffer.
void reserveForFields(PageParts& parts, qsizetype fields, qsizetype skeleton)
{
    // others adds up each text's first-field size plus 16 slack, so the form-row buffer can also
    // hold those texts once they are pasted into the page.
    qsizetype others = 0;
    auto reserve = [fields, &others](QString& text) {
        others += text.size() + 16;
        // For example, a text of 40 characters after the first of 100 fields gets room for
        // (40+16)*100*5/4 = 7000 characters.
        text.reserve((text.size() + 16) * fields * 5 / 4);
    };
    for (QString* text : {&parts.viewHeadCells, &parts.viewDataCells, &parts.fieldList,
                          &parts.valueList, &parts.setList, &parts.declarations, &parts.checkLines})
        reserve(*text);
    // The form rows get room for their own growth, for every other gathered text, and for twice
    // the skeleton, because the whole page is finally built in this buffer.
    parts.formRows.reserve((parts.formRows.text().size() + 64 + others) * fields * 5 / 4 +
                           2 * skeleton);
}

} // namespace

PageResult generatePage(const PageInputs& in)
{
    const TemplateStore& t = in.templates;
    PageParts parts(in.formRowsMode);
    const SettingsLookup lookup(in.settings);
    // In naive form-rows mode the templates are compiled for literal replacement.
    const CompiledTemplates compiled(t, in.formRowsMode == FormRowsMode::Naive);
    const FieldPassContext ctx{{t, compiled, in.sessionKind, in.selectCounter, lookup},
                               in.fieldTable,
                               in.settings,
                               in.currentTable,
                               in.commandPhp,
                               FieldPassContext::Declaration(in.commandPhp),
                               std::nullopt,
                               in.pageKind == PageKind::Update ? FieldPassContext::Lists::Update
                                                               : FieldPassContext::Lists::Insert};
    // Fields go in session order and each pass appends to parts, so rows, list entries and
    // declarations follow the order of fieldNames.
    for (int i = 0; i < in.fieldNames.size(); ++i) {
        fieldPass(ctx, parts, i, in.fieldNames[i]);
        // Reserving after the first field lets one field's real sizes stand in for every field; an
        // empty field list never reserves.
        if (i == 0)
            reserveForFields(parts, in.fieldNames.size(), t.pageSkeleton.size());
    }
    // The lists lose their trailing separators before the statement is built from them.
    finishLists(parts);

    SegmentedText p(t.pageSkeleton, in.formRowsMode);
    p.replaceAll(QStringLiteral("{sql}"), statement(in, parts));
    // Every "INSERT" in the page becomes "UPDATE", including skeleton text outside the statement.
    if (in.pageKind == PageKind::Update)
        p.replaceAll(QStringLiteral("INSERT"), QStringLiteral("UPDATE"));

    // Moved, not copied: the upload check is then added in the declarations' own
    // buffer, and the page shares that buffer instead of copying it.
    QString declarations = std::move(parts.declarations);
    if (parts.hasFile)
        declarations += kCrLf + crLfFor(parts.uploadCheck);
    p.replaceAll(QStringLiteral("{declaration}"), declarations);
    // {query} is replaced by itself followed by {copyupload}. The upload code lands there only
    // later, after the comm and connection tables have been applied to the page.
    if (parts.hasFile)
        p.replaceAll(QStringLiteral("{query}"),
                     QStringLiteral("{query}") + kCrLf + QStringLiteral("{copyupload}"));
    // {tableform} is kept after the record query in the same way, so that a later step can still
    // fill it.
    if (parts.hasRecordQuery)
        p.replaceAll(QStringLiteral("{tableform}"),
                     parts.recordQuery + kCrLf + QStringLiteral("{tableform}"));
    substitute(p, t.commTable);
    substitute(p, in.connectionVariables);
    if (parts.hasFile) {
        p.replaceAll(QStringLiteral("{copyupload}"), crLfFor(parts.uploadCode));
        p.replaceAll(QStringLiteral("{pathupload}"), in.uploadFolder);
    }
    p.replaceAll(QStringLiteral("{vcondition}"), t.vCONDITION);
    p.replaceAll(QStringLiteral("{nomrows}"), t.vNUMROWS);
    p.replaceAll(QStringLiteral("{vindexrow}"), t.vINDEXROW);
    substitute(p, t.utilityTable);

    p.replaceAll(QStringLiteral("{tablehead}"), t.tableHead);
    // take() hands over the form-row buffer, which was reserved above to hold the whole page.
    p.replaceAll(QStringLiteral("{tabledetailform}"), parts.formRows.take());
    p.replaceAll(QStringLiteral("{tablefootform}"), t.formFoot);
    p.replaceAll(QStringLiteral("{tablefoot}"), t.tableFoot);
    p.replaceAll(QStringLiteral("{tabledetailview}"), t.viewBody);
    p.replaceAll(QStringLiteral("{TABLEDETAILVIEWHEAD}"), parts.viewHeadCells);
    p.replaceAll(QStringLiteral("{TABLEDETAILVIEWDATA}"), parts.viewDataCells);
    p.replaceAll(QStringLiteral("{tablefootview}"), t.viewFoot);
    substitute(p, in.conditionStore);

    // Only the first condition entry's value is checked. The check runs after the substitutions
    // above, so an update page without a condition still builds that far before returning no text.
    if (in.pageKind == PageKind::Update &&
        (in.conditionStore.empty() || in.conditionStore.front().value.isEmpty()))
        return {PageResult::Status::NoCondition, QString()};

    p.replaceAll(QStringLiteral("{vtypeinput1}"), QStringLiteral("submit"));
    p.replaceAll(QStringLiteral("{vtypeinput2}"), QStringLiteral("reset"));
    p.replaceAll(QStringLiteral("{vnamewinput2}"), QStringLiteral("reset"));
    p.replaceAll(QStringLiteral("{vmsginput1}"), QStringLiteral("จัดเก็บ"));
    p.replaceAll(QStringLiteral("{vmsginput2}"), QStringLiteral("ยกเลิก"));
    // The form-check attribute is added only when some field added a not-empty test; it is
    // preceded by a space.
    p.replaceAll(QStringLiteral("{vformjava}"),
                 parts.checkLines.isEmpty() ? QString() : QLatin1Char(' ') + t.formCheckAttribute);
    substituteVariables(p, t.variableTable, parts.hasFile);
    p.replaceAll(QStringLiteral("{vrecordset}"), t.vRECORDSET);
    // The check functions come first, followed by the form-check script with the gathered test
    // lines in {checkdetail}.
    p.replaceAll(
        QStringLiteral("{bodyjavascript}"),
        parts.checkFunctions +
            QString(t.formCheckScript).replace(QStringLiteral("{checkdetail}"), parts.checkLines));
    // A final pass turns any "vbCrLf" markers brought in by templates or values into CR LF.
    p.replaceAll(QStringLiteral("vbCrLf"), kCrLf);
    return {PageResult::Status::Page, p.take()};
}
