#include "pagegen/generate_page.h"

#include "pagegen/field_pass.h"
#include "pagegen/page_parts.h"
#include <QElapsedTimer>
#include <cstdio>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString crLfFor(QString text) {
    return text.replace(QStringLiteral("vbCrLf"), kCrLf);
}

void cutFromLastComma(QString& list) {
    const qsizetype comma = list.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        list.truncate(comma);
}

void finishLists(PageParts& parts) {
    cutFromLastComma(parts.fieldList);
    if (!parts.valueList.trimmed().isEmpty())
        cutFromLastComma(parts.valueList);
    if (!parts.setList.isEmpty())
        parts.setList.chop(1);
}

QString statement(const PageInputs& in, const PageParts& parts) {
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
void substituteVariables(QString& p, const NamedTable& variables, bool hasFile) {
    for (const NamedEntry& e : variables) {
        if (e.name.isEmpty())
            continue;
        if (e.name == QLatin1String("vENCTYPEMULTIPART")) {
            if (hasFile)
                p.replace(QStringLiteral("{venctypemultipart}"), e.value);
            p.replace(QStringLiteral("{venctypeapplication}"), QString());
            p.replace(QStringLiteral("{venctypemultipart}"), QString());
            continue;
        }
        p.replace(placeholderOf(e.name), e.value);
    }
}

} // namespace

PageResult generatePage(const PageInputs& in) {
    const TemplateStore& t = in.templates;
    PageParts parts(in.formRowsMode);
    const SettingsLookup lookup(in.settings);
    const FieldPassContext ctx{{t, in.sessionKind, in.selectCounter, lookup},
                               in.fieldTable,
                               in.settings,
                               in.currentTable,
                               in.commandPhp};
    QElapsedTimer tm; tm.start();
    for (int i = 0; i < in.fieldNames.size(); ++i)
        fieldPass(ctx, parts, i, in.fieldNames[i]);
    finishLists(parts);
    const qint64 tPass = tm.nsecsElapsed();

    QString p = t.pageSkeleton;
    p.replace(QStringLiteral("{sql}"), statement(in, parts));
    if (in.pageKind == PageKind::Update)
        p.replace(QStringLiteral("INSERT"), QStringLiteral("UPDATE"));

    QString declarations = parts.declarations;
    if (parts.hasFile)
        declarations += kCrLf + crLfFor(parts.uploadCheck);
    p.replace(QStringLiteral("{declaration}"), declarations);
    if (parts.hasFile)
        p.replace(QStringLiteral("{query}"),
                  QStringLiteral("{query}") + kCrLf + QStringLiteral("{copyupload}"));
    if (parts.hasRecordQuery)
        p.replace(QStringLiteral("{tableform}"),
                  parts.recordQuery + kCrLf + QStringLiteral("{tableform}"));
    p = substituteTable(p, t.commTable);
    p = substituteTable(p, in.connectionVariables);
    if (parts.hasFile) {
        p.replace(QStringLiteral("{copyupload}"), crLfFor(parts.uploadCode));
        p.replace(QStringLiteral("{pathupload}"), in.uploadFolder);
    }
    p.replace(QStringLiteral("{vcondition}"), t.vCONDITION);
    p.replace(QStringLiteral("{nomrows}"), t.vNUMROWS);
    p.replace(QStringLiteral("{vindexrow}"), t.vINDEXROW);
    p = substituteTable(p, t.utilityTable);

    const qint64 tEarly = tm.nsecsElapsed();
    p.replace(QStringLiteral("{tablehead}"), t.tableHead);
    p.replace(QStringLiteral("{tabledetailform}"), parts.formRows.text());
    p.replace(QStringLiteral("{tablefootform}"), t.formFoot);
    p.replace(QStringLiteral("{tablefoot}"), t.tableFoot);
    p.replace(QStringLiteral("{tabledetailview}"), t.viewBody);
    p.replace(QStringLiteral("{TABLEDETAILVIEWHEAD}"), parts.viewHeadCells);
    p.replace(QStringLiteral("{TABLEDETAILVIEWDATA}"), parts.viewDataCells);
    p.replace(QStringLiteral("{tablefootview}"), t.viewFoot);
    p = substituteTable(p, in.conditionStore);

    if (in.pageKind == PageKind::Update &&
        (in.conditionStore.empty() || in.conditionStore.front().value.isEmpty()))
        return {PageResult::Status::NoCondition, QString()};

    p.replace(QStringLiteral("{vtypeinput1}"), QStringLiteral("submit"));
    p.replace(QStringLiteral("{vtypeinput2}"), QStringLiteral("reset"));
    p.replace(QStringLiteral("{vnamewinput2}"), QStringLiteral("reset"));
    p.replace(QStringLiteral("{vmsginput1}"), QStringLiteral("จัดเก็บ"));
    p.replace(QStringLiteral("{vmsginput2}"), QStringLiteral("ยกเลิก"));
    p.replace(QStringLiteral("{vformjava}"),
              parts.checkLines.isEmpty() ? QString() : QLatin1Char(' ') + t.formCheckAttribute);
    substituteVariables(p, t.variableTable, parts.hasFile);
    p.replace(QStringLiteral("{vrecordset}"), t.vRECORDSET);
    p.replace(
        QStringLiteral("{bodyjavascript}"),
        parts.checkFunctions +
            QString(t.formCheckScript).replace(QStringLiteral("{checkdetail}"), parts.checkLines));
    p.replace(QStringLiteral("vbCrLf"), kCrLf);
    if (qEnvironmentVariableIsSet("PGT")) fprintf(stderr, "pass %lld early %lld late %lld\n", tPass/1000, (tEarly-tPass)/1000, (tm.nsecsElapsed()-tEarly)/1000);
    return {PageResult::Status::Page, p};
}
