#include "pagegen/field_pass.h"

#include "fields/field_cells.h"
#include "pagegen/number_text.h"
#include "pagegen/text_writing.h"

using namespace pagegen::literals;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A field's cells, read in place: the grids do not change during a page run.
struct FieldSpec {
    const QString &inputType, &checkName, &label;
    const QString &itemCount, &itemLabels, &itemValues, &optionSource, &notNull, &maxLength,
        &charSize;
};

FieldSpec readSpec(const FieldPassContext& ctx, int i)
{
    const CellGrid::RowTexts f = ctx.fieldTable.rowTexts(i + 1);
    const CellGrid::RowTexts g = ctx.settings.rowTexts(i);
    return {f[FieldCol::InputType],       f[FieldCol::CheckName],     f[FieldCol::Label],
            g[SettingsCol::ItemCount],    g[SettingsCol::ItemLabels], g[SettingsCol::ItemValues],
            g[SettingsCol::OptionSource], g[SettingsCol::NotNull],    g[SettingsCol::MaxLength],
            g[SettingsCol::CharSize]};
}

// The radio group: each item's label, a blank and its input. With `sized` the inputs
// get their limits too, for a row written in one pass; false when a text in the group
// is live, and the group must then be written again without.
bool appendRadioGroup(const FieldPassContext& ctx, QString& group, const FieldSpec& s,
                      QStringView name, const QStringView* sized)
{
    const CompiledTemplates& c = ctx.render.compiled;
    const long long count = pagegen::wholeCount(s.itemCount);
    QStringView labels = s.itemLabels;
    QStringView values = s.itemValues;
    for (long long k = 0; k < count; ++k) {
        const QStringView label = takeListItem(labels);
        const QStringView value = takeListItem(values);
        const InputFill f = prepareInput(ctx.render, name, pagegen::InputKind::Radio, s.checkName,
                                         value, s.optionSource);
        if (sized && !(f.inert && c.isInert(label)))
            return false;
        pagegen::appendAll(group, label, u" "_sv);
        if (sized)
            f.sizedTag->appendInOnePass(group, {f.valueText, f.valueText, name, s.inputType, name,
                                                f.checkAttribute, sized[0], sized[1]});
        else
            f.tag->appendTo(group,
                            {f.valueText, f.valueText, name, s.inputType, name, f.checkAttribute});
    }
    return true;
}

// The name as the page's PHP variable: lower case, without a temporary for the
// usual plain-ASCII name.
QStringView lowerName(QString& scratch, const QString& name)
{
    pagegen::clearKeepingRoom(scratch);
    QChar* to = pagegen::extend(scratch, name.size());
    char16_t any = 0; // every character or-ed: at or above 0x80 when one is not ASCII
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        any |= u;
        *to++ = QChar(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    if (any >= 0x80)
        scratch = name.toLower();
    return scratch;
}

QString recordQuery(const FieldPassContext& ctx)
{
    const TemplateStore& t = ctx.render.templates;
    QString q = QString(t.selectStatement)
                    .replace(QStringLiteral("{selectfrom}"), ctx.currentTable + QLatin1Char(' '));
    q += kCrLf;
    q.replace(QStringLiteral("{selectfield}"), QStringLiteral("*"));
    for (const char* empty : {"{selectwhere}", "{vwhere}", "{vorderby}", "{vlimit}"})
        q.replace(QLatin1String(empty), QString());

    QString w;
    for (const NamedEntry& e : t.utilityTable)
        if (e.name == QLatin1String("SELECT"))
            w = QStringLiteral("<?php ") + kCrLf + e.value + QStringLiteral("?>");
    QString r = w.replace(QStringLiteral("{sql}"), q);
    if (ctx.commandPhp == CommandPhp::Odbc)
        r.replace(QStringLiteral("{fetch}"), QString());
    for (const NamedEntry& e : t.commTable)
        if (e.name.toLower() == QLatin1String("query"))
            r.replace(QStringLiteral("{query}"), e.value);
    return r;
}

// The check functions a field's trimmed, non-empty check name brings to the page.
void addCheckFunctions(const TemplateStore& t, const CompiledTemplates& c, PageParts& parts,
                       QStringView check)
{
    // A check no choice's attribute holds adds nothing however often it comes; the
    // field's check attribute has already said whether one does.
    if (pagegen::sameView(check, parts.lastCheckInFunctions) ||
        c.checkAttribute(t, check).text.isEmpty())
        return;
    QString& name = c.scratch.cell;
    pagegen::clearKeepingRoom(name);
    name += check;
    if (!parts.checksInFunctions.contains(name)) {
        for (const CheckChoice& choice : t.checkChoices)
            if (choice.attribute.contains(check) && !parts.checkFunctions.contains(check))
                parts.checkFunctions += choice.code + kCrLf;
        if (parts.checkFunctions.contains(check))
            parts.checksInFunctions.insert(name);
    }
    if (parts.checksInFunctions.contains(name))
        parts.lastCheckInFunctions = name;
}

} // namespace

void fieldPass(const FieldPassContext& ctx, PageParts& parts, int i, const QString& name)
{
    const TemplateStore& t = ctx.render.templates;
    const CompiledTemplates& c = ctx.render.compiled;
    CompiledTemplates::Scratch& w = c.scratch;
    const FieldSpec s = readSpec(ctx, i);
    const QStringView lower = lowerName(w.lower, name);

    c.viewHeadCell.appendOne(parts.viewHeadCells, s.label);
    c.viewDataCellByName.appendOne(parts.viewDataCells, name);

    // A limit that reads as 0 (a column without a size) would make an input nobody can
    // type into, so it writes no maxlength at all.
    pagegen::clearKeepingRoom(w.size);
    if (!s.charSize.isEmpty())
        pagegen::appendAll(w.size, u" size=\""_sv, s.charSize, u"\""_sv);
    pagegen::clearKeepingRoom(w.maxLength);
    if (!s.maxLength.isEmpty() && pagegen::leadingNumber(s.maxLength) != 0)
        pagegen::appendAll(w.maxLength, u" maxlength=\""_sv, s.maxLength, u"\""_sv);

    // The limits add no brace to their cells' texts, so the cells answer for them.
    const bool limitsInert =
        c.isInert(s.charSize) && (w.maxLength.isEmpty() || c.isInert(s.maxLength));

    // The field's input goes into its row: written with the row in one pass when the
    // rows so far are closed and nothing filled in is live, else into the whole rows
    // as the replacements one after the other do it.
    const double count = pagegen::leadingNumber(s.itemCount);
    const pagegen::InputKind kind = pagegen::inputKind(s.inputType);
    const bool radioGroup = kind == pagegen::InputKind::Radio && count > 1;
    const bool select = kind == pagegen::InputKind::Select;
    const bool hasInput = radioGroup || select || count == 1;
    // The rows so far may be closed but for placeholders a field without an input left
    // to this one: its input then goes into them as well, as the replacements over the
    // whole rows put it there. The known type names hold no brace.
    const bool closed = parts.formRows.isClosed();
    const bool waiting = !closed && parts.formRows.isClosedButWaiting();
    const bool oneRow =
        c.rowsInOnePass && (closed || waiting) && c.isInert(s.label) && c.isInert(name) &&
        (kind != pagegen::InputKind::Other || c.isInert(s.inputType)) && limitsInert;
    const QStringView sized[2] = {w.size, w.maxLength};
    bool written = false; // the row is written already
    pagegen::clearKeepingRoom(w.input);
    // The row around the input in w.input, after the waiting placeholders take it.
    auto writeRowAround = [&] {
        parts.formRows.fillWaiting(w.input);
        parts.formRows.appendClosed(c.formRowSized, {s.label, w.input, w.size, w.maxLength});
        written = true;
    };
    if (!hasInput) {
        if (oneRow && c.rowWaitsCleanly) {
            parts.formRows.appendWaiting(c.formRow, s.label);
            written = true;
        }
    } else if (radioGroup) {
        if (oneRow && appendRadioGroup(ctx, w.input, s, name, sized)) {
            writeRowAround();
        } else {
            pagegen::clearKeepingRoom(w.input);
            (void)appendRadioGroup(ctx, w.input, s, name, nullptr);
        }
    } else if (select) {
        bool braceFree = false;
        const QStringView options = selectOptions(ctx.render, name, &braceFree);
        if (oneRow && c.selectTagSized.onePass() && (braceFree || c.isInert(options))) {
            if (waiting) {
                c.selectTagSized.appendInOnePass(w.input, {name, {}, options, w.size, w.maxLength});
                writeRowAround();
            } else {
                parts.formRows.appendClosed(
                    c.rowSelect,
                    {s.label, {}, w.size, w.maxLength, name, {}, options, w.size, w.maxLength});
                written = true;
            }
        } else {
            c.selectTag.appendTo(w.input, {name, QStringView(), options});
        }
    } else if (count == 1) {
        const InputFill f =
            prepareInput(ctx.render, name, kind, s.checkName, s.itemLabels, s.optionSource);
        if (oneRow && f.inert && waiting) {
            f.sizedTag->appendInOnePass(w.input, {f.valueText, f.valueText, name, s.inputType, name,
                                                  f.checkAttribute, w.size, w.maxLength});
            writeRowAround();
        } else if (oneRow && f.inert) {
            // The input goes straight into its row.
            parts.formRows.appendClosed(*f.row, {s.label,
                                                 {},
                                                 w.size,
                                                 w.maxLength,
                                                 f.valueText,
                                                 f.valueText,
                                                 name,
                                                 s.inputType,
                                                 name,
                                                 f.checkAttribute,
                                                 w.size,
                                                 w.maxLength});
            written = true;
        } else {
            f.tag->appendTo(w.input,
                            {f.valueText, f.valueText, name, s.inputType, name, f.checkAttribute});
        }
    }
    if (!written) {
        parts.formRows.append(c.formRow, {s.label});
        if (hasInput)
            parts.formRows.replaceAll(FormRowsText::FieldTable, w.input);
        parts.formRows.replaceAll(FormRowsText::Size, w.size);
        parts.formRows.replaceAll(FormRowsText::MaxLength, w.maxLength);
    }

    const bool hasLabels = !pagegen::trimmedView(s.itemLabels).isEmpty();
    const bool fromDatabase = pagegen::strictNumber(s.optionSource) == 0;
    if (hasLabels && fromDatabase) {
        if (!ctx.recordQuery)
            ctx.recordQuery = recordQuery(ctx);
        if (!parts.hasRecordQuery)
            parts.recordQuery = *ctx.recordQuery;
        parts.hasRecordQuery = true;
    }

    const QStringView check = pagegen::trimmedView(s.checkName);
    if (!check.isEmpty())
        addCheckFunctions(t, c, parts, check);

    if (pagegen::strictNumber(s.notNull) == 1 &&
        !(kind == pagegen::InputKind::View ||
          (kind == pagegen::InputKind::Other &&
           pagegen::sameText(pagegen::trimmedView(s.inputType), u"View"))))
        c.fieldCheckLine.appendOne(parts.checkLines, name);

    if (kind != pagegen::InputKind::File) {
        // A view field only shows the stored value and posts nothing: updating it would
        // overwrite the stored value with an empty text.
        if (ctx.lists != FieldPassContext::Lists::Insert && kind != pagegen::InputKind::View)
            pagegen::appendAll(parts.setList, name, u"='$"_sv, lower, u"',"_sv);
        if (ctx.lists != FieldPassContext::Lists::Update)
            pagegen::appendAll(parts.valueList, u"'$"_sv, lower, u"',"_sv);
        pagegen::appendAll(parts.declarations, u"$"_sv, lower, ctx.declaration.before, name,
                           ctx.declaration.after);
    } else {
        pagegen::appendAll(parts.declarations, u"$"_sv, lower, u" = $_FILES[\""_sv, name,
                           u"\"];\r\n"_sv);
        parts.uploadCheck = QString(t.uploadCheck).replace(QStringLiteral("{fielddata}"), name);
        if (ctx.lists != FieldPassContext::Lists::Update)
            parts.valueList += QStringLiteral("'$picup',");
        parts.uploadCode = QString(t.uploadCode).replace(QStringLiteral("{fielddata}"), name);
        parts.hasFile = true;
    }
    if (ctx.lists != FieldPassContext::Lists::Update)
        pagegen::appendAll(parts.fieldList, name, u","_sv);
}
