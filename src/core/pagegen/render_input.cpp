/*
 * Renders the inputs, select lists and options of a generated form from template texts.
 * SettingsLookup finds the last settings row keyed "Select <name>" through an open-addressing
 * table, which it builds on first use. CompiledTemplates holds the templates as replace chains,
 * plus a cache of check attributes and scratch buffers that each call reuses. prepareInput picks
 * the tag, sized tag and nested row chain for the input kind and works out the value text and
 * check attribute. selectOptions advances the shared select counter and builds options either from
 * a row's typed comma lists or as a PHP loop over a source table.
 */
#include "pagegen/render_input.h"

#include "common/ostrafel_error.h"
#include "fields/field_cells.h"
#include "pagegen/number_text.h"
#include "pagegen/text_writing.h"

#include <cstdint>
#include <cstring>
#include <vector>

using namespace pagegen::literals;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

[[noreturn]] void invalidCall()
{
    throw OstrafelError(ErrorNumber::InvalidProcedureCall, QStringLiteral("Ostrafel"),
                        QStringLiteral("Invalid procedure call or argument"));
}

// Like the design's Replace: an empty search text leaves the text as it is.
QString& replaceText(QString& text, const QString& find, const QString& with)
{
    if (!find.isEmpty())
        text.replace(find, with);
    return text;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

namespace {
std::u16string_view u16(QStringView text)
{
    // A view over the string's UTF-16 units, so no text is copied.
    return {text.utf16(), static_cast<size_t>(text.size())};
}
} // namespace

namespace {
// Over every character, four at a time.
size_t keyHash(std::u16string_view key)
{
    // The hash is seeded with the length and mixes four UTF-16 units (eight bytes) at a time; any
    // leftover units are mixed one by one.
    std::uint64_t h = key.size();
    size_t i = 0;
    for (; i + 4 <= key.size(); i += 4) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + i, sizeof word);
        h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    }
    for (; i < key.size(); ++i)
        h = (h ^ key[i]) * 0x100000001B3ULL;
    // The high half is folded into the low half, so a 32-bit size_t still depends on every bit.
    return static_cast<size_t>(h ^ (h >> 32));
}
} // namespace

void SettingsLookup::build() const
{
    // The flag is set first, so later lookups reuse the table even when no row qualifies.
    m_built = true;
    std::vector<Slot> keys;
    // Only select lists are looked up: other rows need no place in the table.
    for (int r = 0; r < m_settings.rows(); ++r) {
        const QString& cell = m_settings.textRef(r, SettingsCol::ItemKey);
        // Past the blanks the key must start "S": most rows are ruled out here,
        // without trimming them.
        qsizetype first = 0;
        while (first < cell.size() && pagegen::isSpace(cell[first]))
            ++first;
        // A key of seven characters or fewer past its leading blanks cannot hold "Select " plus a
        // name. Trailing blanks still count here; the trimmed test below is the one that decides.
        if (cell.size() - first <= 7 || cell[first] != QLatin1Char('S'))
            continue;
        const QStringView rowKey = pagegen::trimmedView(cell);
        // Each slot's key views the grid's cell text, so the table reads those cells as long as it
        // is used.
        if (rowKey.size() > 7 && rowKey.first(7) == QLatin1String("Select "))
            keys.push_back({u16(rowKey), r});
    }
    // The size is a power of two, at least 16 and at least twice the key count. For example, 20
    // keys give 64, because 32 is under 40. The table is therefore at most half full, so every
    // probe meets an empty slot and ends.
    size_t size = 16;
    while (size < 2 * keys.size())
        size *= 2;
    m_slots.assign(size, Slot{});
    for (const Slot& k : keys) { // in row order, so a later row takes over its key
        for (size_t at = keyHash(k.key) & (size - 1);; at = (at + 1) & (size - 1)) {
            Slot& slot = m_slots[at];
            // Linear probing: an empty slot takes the key, and a slot with the same key is
            // overwritten, so the last row wins.
            if (slot.row < 0 || slot.key == k.key) {
                slot = k;
                break;
            }
        }
    }
}

int SettingsLookup::lastRowWithKey(QStringView key) const
{
    if (!m_built)
        build();
    const std::u16string_view k = u16(key);
    const size_t mask = m_slots.size() - 1;
    // Probing stops at the first empty slot (no row, -1) or at the matching key.
    for (size_t at = keyHash(k) & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.row < 0)
            return -1;
        if (slot.key == k)
            return slot.row;
    }
}

// Takes the text before the first comma and removes it along with the comma, so "a,b," gives "a"
// and leaves "b,". A list with no comma throws an invalid procedure call.
QString takeListItem(QString& list)
{
    const qsizetype comma = list.indexOf(QLatin1Char(','));
    if (comma < 0)
        invalidCall();
    QString item = list.left(comma);
    list.remove(0, comma + 1);
    return item;
}

// The same rule without copying. The returned item views the list's original text.
QStringView takeListItem(QStringView& list)
{
    qsizetype comma = 0;
    while (comma < list.size() && list[comma] != QLatin1Char(','))
        ++comma; // items are short: no call for the search
    if (comma == list.size())
        invalidCall();
    const QStringView item = list.first(comma);
    list = list.sliced(comma + 1);
    return item;
}

namespace {
// The order of each pattern list is the order of the arguments passed to appendTo; appendInput,
// for example, passes value, value, name, type, name, attribute.
const QStringList kInputChain = {
    QStringLiteral("{vinputvalue}"),   QStringLiteral("{vtextareavalue}"),
    QStringLiteral("{vtextareaname}"), QStringLiteral("{vinputtype}"),
    QStringLiteral("{vinputname}"),    QStringLiteral("{vjavas}")};
const QStringList kSizedInputChain =
    kInputChain + QStringList{QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
const QStringList kSizedRow = {QStringLiteral("{headtable}"), QStringLiteral("{fieldtable}"),
                               QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
const QStringList kSelectChain = {QStringLiteral("{vselectname}"), QStringLiteral("{vjavas}"),
                                  QStringLiteral("{voption}")};
const QStringList kSizedSelectChain =
    kSelectChain + QStringList{QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
const QStringList kOptionChain = {QStringLiteral("{voptionlable}"),
                                  QStringLiteral("{voptionvalue}")};
// Every pattern of the chains a field's row is filled with.
const QStringList kFieldPatterns = kSizedInputChain + kSizedRow + kSelectChain + kOptionChain;
} // namespace

CompiledTemplates::CompiledTemplates(const TemplateStore& t, bool literal)
    : literal(literal), inputTag(t.inputTag, kInputChain, literal),
      textareaTag(t.textareaTag, kInputChain, literal),
      viewTag(QStringLiteral("{vinputvalue}"), kInputChain, literal),
      resultRef(t.resultRef, {QStringLiteral("{vnamefiled}")}, literal),
      formRow(t.formRow, {QStringLiteral("{headtable}")}, literal),
      viewHeadCell(t.viewHeadCell, {QStringLiteral("{headtable}")}, literal),
      fieldCheckLine(t.fieldCheckLine, {QStringLiteral("{fieldcheck}")}, literal),
      optionTag(t.optionTag, kOptionChain, literal), selectTag(t.selectTag, kSelectChain, literal),
      inputTagSized(t.inputTag, kSizedInputChain, literal),
      textareaTagSized(t.textareaTag, kSizedInputChain, literal),
      viewTagSized(QStringLiteral("{vinputvalue}"), kSizedInputChain, literal),
      selectTagSized(t.selectTag, kSizedSelectChain, literal),
      formRowSized(t.formRow, kSizedRow, literal)
{
    // A mark the cell template does not hold stands for the name.
    QString mark = QStringLiteral("\uE000");
    // The mark grows by one private-use character until the cell template does not contain it, so
    // it cannot clash with template text.
    while (t.viewDataCell.contains(mark))
        mark += QChar(0xE000);
    // {fieldtable} becomes an input tag whose name is the mark, so one chain argument later fills
    // in the field name.
    viewDataCellByName = ReplaceChain(
        QString(t.viewDataCell)
            .replace(QStringLiteral("{fieldtable}"),
                     QStringLiteral("<input type='text' name='") + mark + QStringLiteral("'>")),
        {mark}, literal);
    const QString fieldTable = QStringLiteral("{fieldtable}");
    // bare is the form row without its two placeholders. rowWaitsCleanly holds only when no other
    // brace is left in it, the row compiles to one pass, and literal mode is off.
    QString bare = t.formRow;
    bare.remove(QStringLiteral("{headtable}")).remove(fieldTable);
    rowWaitsCleanly = !literal && formRow.onePass() && !bare.contains(QLatin1Char('{')) &&
                      !bare.contains(QLatin1Char('}'));
    // Index 1 of kSizedRow is {fieldtable}, so each tag chain is nested where the row takes its
    // field.
    rowInput = ReplaceChain::nest(formRowSized, 1, inputTagSized);
    rowTextarea = ReplaceChain::nest(formRowSized, 1, textareaTagSized);
    rowView = ReplaceChain::nest(formRowSized, 1, viewTagSized);
    rowSelect = ReplaceChain::nest(formRowSized, 1, selectTagSized);
    // One pass is possible only when no chain is literal or multi-pass and no input or textarea
    // tag itself holds {fieldtable}.
    rowsInOnePass = !literal && formRowSized.onePass() && inputTagSized.onePass() &&
                    textareaTagSized.onePass() && viewTagSized.onePass() &&
                    !t.inputTag.contains(fieldTable) && !t.textareaTag.contains(fieldTable);
}

namespace {
// kFieldPatterns for a quick look: which lengths occur (all are under 64), and the
// patterns as plain views.
struct FieldPatternSet {
    FieldPatternSet()
    {
        for (const QString& p : kFieldPatterns) {
            // One bit per pattern length; all lengths are under 64, so a 64-bit mask holds them
            // all.
            lengths |= std::uint64_t(1) << p.size();
            views.push_back(p);
        }
    }
    [[nodiscard]] bool contains(QStringView token) const
    {
        // Tokens of a length no pattern has are rejected before any comparison.
        if (token.size() >= 64 || !(lengths >> token.size() & 1))
            return false;
        const size_t bytes = static_cast<size_t>(token.size()) * sizeof(QChar);
        for (const QStringView p : views)
            if (p.size() == token.size() && std::memcmp(p.data(), token.data(), bytes) == 0)
                return true;
        return false;
    }
    std::uint64_t lengths = 0;
    std::vector<QStringView> views; // into kFieldPatterns, which lives as long
};
} // namespace

bool CompiledTemplates::tokensAreInert(QStringView text, qsizetype open)
{
    // The pattern set is built once, on the first call, and then shared by all calls.
    static const FieldPatternSet patterns;
    return pagegen::tokensPass(text, open,
                               [](QStringView token) { return patterns.contains(token); });
}

const CompiledTemplates::CheckAttribute& CompiledTemplates::checkAttribute(const TemplateStore& t,
                                                                           QStringView check) const
{
    // Neighbouring fields mostly share their check, so the last answer is returned without a map
    // lookup.
    if (!m_lastCheck.isNull() && pagegen::sameView(check, m_lastCheck))
        return m_lastAttribute;
    QString& key = scratch.key;
    pagegen::clearKeepingRoom(key);
    // The reused scratch key turns the view into a string for the map lookup.
    key += check;
    auto known = m_checkAttributes.constFind(key);
    if (known == m_checkAttributes.constEnd()) {
        CheckAttribute attribute;
        // The last choice whose attribute contains the check text wins, and the result starts with
        // a space. When no choice matches, the text stays empty.
        for (const CheckChoice& choice : t.checkChoices)
            if (choice.attribute.contains(check))
                attribute.text = QLatin1Char(' ') + choice.attribute;
        attribute.inert = isInert(attribute.text);
        // The map stores its own copy of the check name, and m_lastCheck then points at the stored
        // key.
        known = m_checkAttributes.insert(check.toString(), attribute);
    }
    m_lastCheck = known.key();
    m_lastAttribute = *known;
    return m_lastAttribute;
}

InputFill prepareInput(const RenderContext& ctx, QStringView name, pagegen::InputKind kind,
                       QStringView checkName, QStringView value, const QString& valueSource)
{
    const CompiledTemplates& c = ctx.compiled;
    const bool view = kind == pagegen::InputKind::View;
    const bool textarea = kind == pagegen::InputKind::Textarea;
    const ReplaceChain* tag = view ? &c.viewTag : textarea ? &c.textareaTag : &c.inputTag;
    const ReplaceChain* sizedTag = view       ? &c.viewTagSized
                                   : textarea ? &c.textareaTagSized
                                              : &c.inputTagSized;
    const ReplaceChain* row = view ? &c.rowView : textarea ? &c.rowTextarea : &c.rowInput;
    // strictNumber throws a type mismatch for a non-numeric source. A source of 0 gives a PHP echo
    // of the result reference, 1 gives the value as written, and any other number or an empty
    // value gives no value text.
    const double source = pagegen::strictNumber(valueSource);
    QStringView valueText;
    if (!value.isEmpty() && source == 0) {
        QString& quotedName = c.scratch.quoted;
        pagegen::clearKeepingRoom(quotedName);
        pagegen::appendAll(quotedName, u"\""_sv, name, u"\""_sv);
        QString& echo = c.scratch.value;
        pagegen::clearKeepingRoom(echo);
        echo += QLatin1String("<?php echo ");
        c.resultRef.appendTo(echo, {quotedName});
        echo += QLatin1String(";?>");
        // valueText views scratch.value, so it stays valid only until the next call that fills
        // that buffer.
        valueText = echo;
    } else if (!value.isEmpty() && source == 1) {
        valueText = value;
    }

    const QStringView check = pagegen::trimmedView(checkName);
    // With no check, the fill is inert only as far as the value text is.
    if (check.isEmpty())
        return {tag, sizedTag, row, valueText, {}, c.isInert(valueText)};
    const CompiledTemplates::CheckAttribute& attribute = c.checkAttribute(ctx.templates, check);
    return {tag, sizedTag, row, valueText, attribute.text, attribute.inert && c.isInert(valueText)};
}

void appendInput(const RenderContext& ctx, QString& out, QStringView name, const QString& inputType,
                 QStringView checkName, QStringView value, const QString& valueSource)
{
    const InputFill f =
        prepareInput(ctx, name, pagegen::inputKind(inputType), checkName, value, valueSource);
    // The arguments follow kInputChain: the value goes into both value placeholders, the name into
    // the textarea name and the input name, and the check attribute into {vjavas}.
    f.tag->appendTo(out, {f.valueText, f.valueText, name, inputType, name, f.checkAttribute});
}

QString RenderInput(const RenderContext& ctx, const QString& name, const QString& inputType,
                    const QString& checkName, const QString& value, const QString& valueSource)
{
    QString out;
    appendInput(ctx, out, name, inputType, checkName, value, valueSource);
    return out;
}

namespace {

bool holdsBrace(QStringView text)
{
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // fourHold tests four characters at once; the remaining one to three characters are tested
    // singly.
    for (; i + 4 <= n; i += 4) // four characters at a time
        if (pagegen::fourHold(chars + i, u'{') || pagegen::fourHold(chars + i, u'}'))
            return true;
    for (; i < n; ++i)
        if (chars[i] == u'{' || chars[i] == u'}')
            return true;
    return false;
}

// Each option goes after the ones before it, and its value replaces "{voptionvalue}"
// in all the options so far; with no brace in any label or value the earlier options
// hold none, so each option is simply the tag filled with its label and value.
// Returns whether the options then hold no brace at all.
bool appendTypedOptions(const RenderContext& ctx, QString& options, int row)
{
    const CellGrid& settings = ctx.settings.grid();
    const QString& countText = settings.textRef(row, SettingsCol::ItemCount);
    // A count reading 1 or less, including an empty or non-numeric cell, adds no options, and the
    // options stay brace-free.
    if (pagegen::leadingNumber(countText) <= 1)
        return true;
    // The count must now be a whole number: "3x" passed the test above as 3 but throws a type
    // mismatch here.
    const long long count = pagegen::wholeCount(countText);
    const QString& labelList = settings.textRef(row, SettingsCol::ItemLabels);
    const QString& valueList = settings.textRef(row, SettingsCol::ItemValues);
    const TemplateStore& t = ctx.templates;
    const ReplaceChain& tag = ctx.compiled.optionTag;
    // The step-by-step path is used when literal mode is on, the option chain needs more than one
    // pass, or either list holds a brace.
    if (ctx.compiled.literal || !tag.onePass() || holdsBrace(labelList) || holdsBrace(valueList)) {
        QString labels = labelList;
        QString values = valueList;
        for (long long i = 0; i < count; ++i) {
            const QString label = takeListItem(labels);
            options +=
                kCrLf + QString(t.optionTag).replace(QStringLiteral("{voptionlable}"), label);
            const QString value = takeListItem(values);
            // This replaces {voptionvalue} in every option so far, including any that a label
            // brought in, which is why this path reports the options as not brace-free.
            options.replace(QStringLiteral("{voptionvalue}"), value);
        }
        return false;
    }
    QStringView labels = labelList;
    QStringView values = valueList;
    for (long long i = 0; i < count; ++i) {
        const QStringView label = takeListItem(labels);
        const QStringView value = takeListItem(values);
        pagegen::appendAll(options, u"\r\n"_sv);
        // Each label and value is taken in turn; too few items in either list throws an invalid
        // procedure call.
        tag.appendInOnePass(options, {label, value}); // no brace in either: one pass holds
    }
    // The options are brace-free unless the tag's own literal text holds a brace.
    return !tag.literalsHoldBrace();
}

QString databaseOptions(const RenderContext& ctx, quint16 k, const QString& sourceTable,
                        const QString& labelField, const QString& valueField)
{
    const TemplateStore& t = ctx.templates;
    // The recordset and result names get the select counter as a suffix, so each database select
    // list uses its own PHP variables: with k = 3, a recordset name "rs" becomes "rs3".
    const QString rs = t.vRECORDSET;
    const QString rsK = rs + QString::number(k);
    const QString rv = t.vRESULT;
    const QString rvK = rv + QString::number(k);
    const QString ix = t.vINDEXROW;
    const bool dataSource = ctx.sessionKind == SessionKind::DataSource;

    QString p = QStringLiteral("<?php ") + kCrLf +
                QString(t.selectStatement).replace(QStringLiteral("{selectfrom}"), sourceTable) +
                kCrLf;
    // All fields are selected, and the where, order and limit placeholders are emptied.
    p.replace(QStringLiteral("{selectfield}"), QStringLiteral("*"));
    for (const char* empty : {"{selectwhere}", "{vwhere}", "{vorderby}", "{vlimit}"})
        p.replace(QLatin1String(empty), QString());
    QString query = t.queryCall;
    p += replaceText(query, rs, rsK) + kCrLf;
    if (dataSource)
        p += QLatin1Char('$') + ix + QStringLiteral("=1;") + kCrLf;
    QString fetch = t.fetchCall;
    // When the fetch call holds a semicolon anywhere, its last character is dropped before it is
    // placed inside "while ( )".
    if (fetch.contains(QLatin1Char(';')))
        fetch.chop(1);
    p += QStringLiteral("while (") + replaceText(fetch, rs, rsK) + QLatin1Char(')') + kCrLf +
         QLatin1Char('{') + kCrLf;
    // The result name is suffixed across the whole block written so far, including the select
    // statement.
    replaceText(p, rv, rvK);
    p += QStringLiteral("?>") + kCrLf;

    QString r = t.resultRef;
    replaceText(r, rs, rsK).replace(QStringLiteral("{vresult}"), rvK);
    QString valueExpr = QStringLiteral("<?php echo ") +
                        QString(r).replace(QStringLiteral("{vnamefiled}"), quoted(valueField)) +
                        QStringLiteral(";?>");
    // {filedname} is also filled, with the same quoted field as {vnamefiled}.
    valueExpr.replace(QStringLiteral("{filedname}"), quoted(valueField));
    QString labelExpr = kCrLf + QStringLiteral("<?php echo ") +
                        QString(r).replace(QStringLiteral("{vnamefiled}"), quoted(labelField)) +
                        QStringLiteral(";?>") + kCrLf;
    labelExpr.replace(QStringLiteral("{filedname}"), quoted(labelField));

    // The value expression goes in before the label expression; a {voptionlable} brought in by the
    // value expression would also be filled.
    QString o = p + QString(t.optionTag).replace(QStringLiteral("{voptionvalue}"), valueExpr);
    o.replace(QStringLiteral("{voptionlable}"), labelExpr);
    o += kCrLf;
    if (dataSource)
        o += QStringLiteral("<?php $") + ix + QStringLiteral("++;?>") + kCrLf;
    if (t.fetchCall.contains(QLatin1String("indexrow"))) {
        // A row-index name shorter than three characters throws an invalid procedure call.
        // Otherwise the increment line uses the name without its last three characters.
        if (ix.size() < 3)
            invalidCall();
        o += QStringLiteral("<?php $") + ix.left(ix.size() - 3) + QStringLiteral("++;?>") + kCrLf;
    }
    o += QStringLiteral("<?php } ?>") + kCrLf;
    return o;
}

} // namespace

QStringView selectOptions(const RenderContext& ctx, QStringView name, bool* braceFree)
{
    // The check runs before the increment, so the counter never wraps and k runs from 1 to 65535.
    if (ctx.selectCounter == 0xffff)
        throw OstrafelError(6, QStringLiteral("Ostrafel"), QStringLiteral("Overflow"));
    const quint16 k = ++ctx.selectCounter;
    const CellGrid& settings = ctx.settings.grid();
    QString& key = ctx.compiled.scratch.key;
    pagegen::clearKeepingRoom(key);
    pagegen::appendAll(key, u"Select "_sv, name);
    // found is -1 when no settings row has the key.
    const int found = ctx.settings.lastRowWithKey(key);
    const QString& sourceTable = settings.textRef(found, SettingsCol::SourceTable);
    // A list fed from a table holds field names, not comma lists, in its label and
    // value cells, so its typed options are not read at all. Without a row of its own
    // the list takes its typed options from the first row.
    QString& options = ctx.compiled.scratch.options;
    pagegen::clearKeepingRoom(options);
    bool typedBraceFree = false;
    // Without a row of its own, the list reads its typed options from row 0.
    if (sourceTable.isEmpty())
        typedBraceFree = appendTypedOptions(ctx, options, found >= 0 ? found : 0);
    else
        options =
            databaseOptions(ctx, k, sourceTable, settings.textRef(found, SettingsCol::ItemLabels),
                            settings.textRef(found, SettingsCol::ItemValues));
    // The options always end with a CR LF.
    pagegen::appendAll(options, u"\r\n"_sv);
    if (braceFree)
        *braceFree = typedBraceFree;
    // The view points into scratch.options, so it is valid only until the next selectOptions call.
    return options;
}

void appendSelect(const RenderContext& ctx, QString& out, QStringView name)
{
    const QStringView options = selectOptions(ctx, name);
    // The select tag gets the name, an empty {vjavas} and the options, in kSelectChain's order.
    ctx.compiled.selectTag.appendTo(out, {name, QStringView(), options});
}

QString RenderSelect(const RenderContext& ctx, const QString& name)
{
    QString out;
    appendSelect(ctx, out, name);
    return out;
}
