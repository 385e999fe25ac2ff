#include "pagegen/render_input.h"

#include "common/ostrafel_error.h"
#include "fields/field_cells.h"
#include "pagegen/number_text.h"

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

int SettingsLookup::lastRowWithKey(const QString& key) const
{
    if (!m_rows) {
        m_rows.emplace();
        for (int r = 0; r < m_settings.rows(); ++r)
            m_rows->insert(m_settings.text(r, SettingsCol::ItemKey).trimmed(), r);
    }
    return m_rows->value(key, -1);
}

QString takeListItem(QString& list)
{
    const qsizetype comma = list.indexOf(QLatin1Char(','));
    if (comma < 0)
        invalidCall();
    QString item = list.left(comma);
    list.remove(0, comma + 1);
    return item;
}

namespace {
const QStringList kInputChain = {
    QStringLiteral("{vinputvalue}"),   QStringLiteral("{vtextareavalue}"),
    QStringLiteral("{vtextareaname}"), QStringLiteral("{vinputtype}"),
    QStringLiteral("{vinputname}"),    QStringLiteral("{vjavas}")};
} // namespace

CompiledTemplates::CompiledTemplates(const TemplateStore& t)
    : inputTag(t.inputTag, kInputChain), textareaTag(t.textareaTag, kInputChain),
      viewTag(QStringLiteral("{vinputvalue}"), kInputChain),
      resultRef(t.resultRef, {QStringLiteral("{vnamefiled}")}),
      formRow(t.formRow, {QStringLiteral("{headtable}")}),
      viewHeadCell(t.viewHeadCell, {QStringLiteral("{headtable}")}),
      viewDataCell(t.viewDataCell, {QStringLiteral("{fieldtable}")}),
      fieldCheckLine(t.fieldCheckLine, {QStringLiteral("{fieldcheck}")})
{
}

QString CompiledTemplates::checkAttribute(const TemplateStore& t, const QString& check) const
{
    const auto known = m_checkAttributes.constFind(check);
    if (known != m_checkAttributes.constEnd())
        return *known;
    QString attribute;
    for (const CheckChoice& choice : t.checkChoices)
        if (choice.attribute.contains(check))
            attribute = QLatin1Char(' ') + choice.attribute;
    m_checkAttributes.insert(check, attribute);
    return attribute;
}

QString RenderInput(const RenderContext& ctx, const QString& name, const QString& inputType,
                    const QString& checkName, const QString& value, const QString& valueSource)
{
    const CompiledTemplates& c = ctx.compiled;
    const ReplaceChain& tag = inputType == QLatin1String("View")       ? c.viewTag
                              : inputType == QLatin1String("Textarea") ? c.textareaTag
                                                                       : c.inputTag;
    const double source = pagegen::strictNumber(valueSource);
    QString valueText;
    if (!value.isEmpty() && source == 0)
        valueText = QStringLiteral("<?php echo ") + c.resultRef.apply({quoted(name)}) +
                    QStringLiteral(";?>");
    else if (!value.isEmpty() && source == 1)
        valueText = value;

    const QString check = checkName.trimmed();
    const QString checkAttribute =
        check.isEmpty() ? QString() : c.checkAttribute(ctx.templates, check);
    return tag.apply({valueText, valueText, name, inputType, name, checkAttribute});
}

namespace {

QString typedOptions(const TemplateStore& t, const CellGrid& settings, int row)
{
    const QString countText = settings.text(row, SettingsCol::ItemCount);
    if (pagegen::leadingNumber(countText) <= 1)
        return {};
    const long long count = pagegen::wholeCount(countText);
    QString labels = settings.text(row, SettingsCol::ItemLabels);
    QString values = settings.text(row, SettingsCol::ItemValues);
    QString options;
    for (long long i = 0; i < count; ++i) {
        const QString label = takeListItem(labels);
        options += kCrLf + QString(t.optionTag).replace(QStringLiteral("{voptionlable}"), label);
        const QString value = takeListItem(values);
        options.replace(QStringLiteral("{voptionvalue}"), value);
    }
    return options;
}

QString databaseOptions(const RenderContext& ctx, quint16 k, const QString& sourceTable,
                        const QString& labelField, const QString& valueField)
{
    const TemplateStore& t = ctx.templates;
    const QString rs = t.vRECORDSET;
    const QString rsK = rs + QString::number(k);
    const QString rv = t.vRESULT;
    const QString rvK = rv + QString::number(k);
    const QString ix = t.vINDEXROW;
    const bool dataSource = ctx.sessionKind == SessionKind::DataSource;

    QString p = QStringLiteral("<?php ") + kCrLf +
                QString(t.selectStatement).replace(QStringLiteral("{selectfrom}"), sourceTable) +
                kCrLf;
    p.replace(QStringLiteral("{selectfield}"), QStringLiteral("*"));
    for (const char* empty : {"{selectwhere}", "{vwhere}", "{vorderby}", "{vlimit}"})
        p.replace(QLatin1String(empty), QString());
    QString query = t.queryCall;
    p += replaceText(query, rs, rsK) + kCrLf;
    if (dataSource)
        p += QLatin1Char('$') + ix + QStringLiteral("=1;") + kCrLf;
    QString fetch = t.fetchCall;
    if (fetch.contains(QLatin1Char(';')))
        fetch.chop(1);
    p += QStringLiteral("while (") + replaceText(fetch, rs, rsK) + QLatin1Char(')') + kCrLf +
         QLatin1Char('{') + kCrLf;
    replaceText(p, rv, rvK);
    p += QStringLiteral("?>") + kCrLf;

    QString r = t.resultRef;
    replaceText(r, rs, rsK).replace(QStringLiteral("{vresult}"), rvK);
    QString valueExpr = QStringLiteral("<?php echo ") +
                        QString(r).replace(QStringLiteral("{vnamefiled}"), quoted(valueField)) +
                        QStringLiteral(";?>");
    valueExpr.replace(QStringLiteral("{filedname}"), quoted(valueField));
    QString labelExpr = kCrLf + QStringLiteral("<?php echo ") +
                        QString(r).replace(QStringLiteral("{vnamefiled}"), quoted(labelField)) +
                        QStringLiteral(";?>") + kCrLf;
    labelExpr.replace(QStringLiteral("{filedname}"), quoted(labelField));

    QString o = p + QString(t.optionTag).replace(QStringLiteral("{voptionvalue}"), valueExpr);
    o.replace(QStringLiteral("{voptionlable}"), labelExpr);
    o += kCrLf;
    if (dataSource)
        o += QStringLiteral("<?php $") + ix + QStringLiteral("++;?>") + kCrLf;
    if (t.fetchCall.contains(QLatin1String("indexrow"))) {
        if (ix.size() < 3)
            invalidCall();
        o += QStringLiteral("<?php $") + ix.left(ix.size() - 3) + QStringLiteral("++;?>") + kCrLf;
    }
    o += QStringLiteral("<?php } ?>") + kCrLf;
    return o;
}

} // namespace

QString RenderSelect(const RenderContext& ctx, const QString& name)
{
    if (ctx.selectCounter == 0xffff)
        throw OstrafelError(6, QStringLiteral("Ostrafel"), QStringLiteral("Overflow"));
    const quint16 k = ++ctx.selectCounter;
    const CellGrid& settings = ctx.settings.grid();
    const int found = ctx.settings.lastRowWithKey(QStringLiteral("Select ") + name);
    QString sourceTable, labelField, valueField;
    if (found >= 0) {
        sourceTable = settings.text(found, SettingsCol::SourceTable);
        labelField = settings.text(found, SettingsCol::ItemLabels);
        valueField = settings.text(found, SettingsCol::ItemValues);
    }
    // A list fed from a table holds field names, not comma lists, in its label and
    // value cells, so its typed options are not read at all. Without a row of its own
    // the list takes its typed options from the first row.
    const QString options = sourceTable.isEmpty()
                                ? typedOptions(ctx.templates, settings, found >= 0 ? found : 0)
                                : databaseOptions(ctx, k, sourceTable, labelField, valueField);

    QString tag = ctx.templates.selectTag;
    tag.replace(QStringLiteral("{vselectname}"), name);
    tag.replace(QStringLiteral("{vjavas}"), QString());
    tag.replace(QStringLiteral("{voption}"), options + kCrLf);
    return tag;
}
