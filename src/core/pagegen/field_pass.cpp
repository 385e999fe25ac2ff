#include "pagegen/field_pass.h"

#include "conditions/request_escape.h"
#include "fields/field_cells.h"
#include "pagegen/number_text.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct FieldSpec {
    QString inputType, checkName, label;
    QString itemCount, itemLabels, itemValues, optionSource, notNull, maxLength, charSize;
};

FieldSpec readSpec(const FieldPassContext& ctx, int i)
{
    FieldSpec s;
    s.inputType = ctx.fieldTable.text(i + 1, FieldCol::InputType);
    s.checkName = ctx.fieldTable.text(i + 1, FieldCol::CheckName);
    s.label = ctx.fieldTable.text(i + 1, FieldCol::Label);
    s.itemCount = ctx.settings.text(i, SettingsCol::ItemCount);
    s.itemLabels = ctx.settings.text(i, SettingsCol::ItemLabels);
    s.itemValues = ctx.settings.text(i, SettingsCol::ItemValues);
    s.optionSource = ctx.settings.text(i, SettingsCol::OptionSource);
    s.notNull = ctx.settings.text(i, SettingsCol::NotNull);
    s.maxLength = ctx.settings.text(i, SettingsCol::MaxLength);
    s.charSize = ctx.settings.text(i, SettingsCol::CharSize);
    return s;
}

QString radioGroup(const FieldPassContext& ctx, const FieldSpec& s, const QString& name)
{
    const long long count = pagegen::wholeCount(s.itemCount);
    QString labels = s.itemLabels;
    QString values = s.itemValues;
    QString group;
    for (long long k = 0; k < count; ++k) {
        const QString label = takeListItem(labels);
        const QString value = takeListItem(values);
        group += label + QLatin1Char(' ') +
                 RenderInput(ctx.render, name, s.inputType, s.checkName, value, s.optionSource);
    }
    return group;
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

} // namespace

void fieldPass(const FieldPassContext& ctx, PageParts& parts, int i, const QString& name)
{
    const TemplateStore& t = ctx.render.templates;
    const CompiledTemplates& c = ctx.render.compiled;
    const FieldSpec s = readSpec(ctx, i);
    const QString lower = name.toLower();

    c.viewHeadCell.appendTo(parts.viewHeadCells, {s.label});
    parts.formRows.append(c.formRow, {s.label});
    c.viewDataCell.appendTo(parts.viewDataCells, {QStringLiteral("<input type='text' name='") +
                                                  name + QStringLiteral("'>")});

    const double count = pagegen::leadingNumber(s.itemCount);
    if (s.inputType == QLatin1String("Radio") && count > 1)
        parts.formRows.replaceAll(FormRowsText::FieldTable, radioGroup(ctx, s, name));
    if (s.inputType == QLatin1String("Select"))
        parts.formRows.replaceAll(FormRowsText::FieldTable, RenderSelect(ctx.render, name));
    else if (count == 1)
        parts.formRows.replaceAll(
            FormRowsText::FieldTable,
            RenderInput(ctx.render, name, s.inputType, s.checkName, s.itemLabels, s.optionSource));

    // A limit that reads as 0 (a column without a size) would make an input nobody can
    // type into, so it writes no maxlength at all.
    const QString size = s.charSize.isEmpty()
                             ? QString()
                             : QStringLiteral(" size=\"") + s.charSize + QLatin1Char('"');
    const QString maxLength =
        s.maxLength.isEmpty() || pagegen::leadingNumber(s.maxLength) == 0
            ? QString()
            : QStringLiteral(" maxlength=\"") + s.maxLength + QLatin1Char('"');
    parts.formRows.replaceAll(FormRowsText::Size, size);
    parts.formRows.replaceAll(FormRowsText::MaxLength, maxLength);

    const bool hasLabels = !s.itemLabels.trimmed().isEmpty();
    const bool fromDatabase = pagegen::strictNumber(s.optionSource) == 0;
    if (hasLabels && fromDatabase) {
        if (!ctx.recordQuery)
            ctx.recordQuery = recordQuery(ctx);
        parts.recordQuery = *ctx.recordQuery;
        parts.hasRecordQuery = true;
    }

    const QString check = s.checkName.trimmed();
    if (!check.isEmpty() && !parts.checksInFunctions.contains(check)) {
        for (const CheckChoice& choice : t.checkChoices)
            if (choice.attribute.contains(check) && !parts.checkFunctions.contains(check))
                parts.checkFunctions += choice.code + kCrLf;
        if (parts.checkFunctions.contains(check))
            parts.checksInFunctions.insert(check);
    }

    if (pagegen::strictNumber(s.notNull) == 1 && s.inputType.trimmed() != QLatin1String("View"))
        c.fieldCheckLine.appendTo(parts.checkLines, {name});

    if (s.inputType != QLatin1String("File")) {
        // A view field only shows the stored value and posts nothing: updating it would
        // overwrite the stored value with an empty text.
        if (s.inputType != QLatin1String("View")) {
            parts.setList += name;
            parts.setList += QLatin1String("='$");
            parts.setList += lower;
            parts.setList += QLatin1String("',");
        }
        parts.valueList += QLatin1String("'$");
        parts.valueList += lower;
        parts.valueList += QLatin1String("',");
        parts.declarations += QLatin1Char('$');
        parts.declarations += lower;
        parts.declarations += QLatin1String(" = ");
        parts.declarations += RequestEscape(
            QStringLiteral("$_POST[\"") + name + QStringLiteral("\"]"), ctx.commandPhp);
        parts.declarations += QLatin1Char(';');
        parts.declarations += kCrLf;
    } else {
        parts.declarations += QLatin1Char('$') + lower + QStringLiteral(" = $_FILES[\"") + name +
                              QStringLiteral("\"];") + kCrLf;
        parts.uploadCheck = QString(t.uploadCheck).replace(QStringLiteral("{fielddata}"), name);
        parts.valueList += QStringLiteral("'$picup',");
        parts.uploadCode = QString(t.uploadCode).replace(QStringLiteral("{fielddata}"), name);
        parts.hasFile = true;
    }
    parts.fieldList += name;
    parts.fieldList += QLatin1Char(',');
}
