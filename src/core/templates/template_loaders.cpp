/*
 * Opens each template file through TemplateFile and fills TemplateStore fields by reading the file
 * as a table, as named pairs or as one whole text. Fill steps put store variables such as vQUERY
 * into values as they are read, so they use whatever those variables hold at that moment. Loaders
 * that clear a field do so before opening the file, so a missing file leaves that field empty.
 * LoadCommTable wraps the two connection parts and shows a failure of the second through the
 * UserInterface instead of throwing.
 */
#include "template_loaders.h"

#include "common/ostrafel_error.h"
#include "common/user_interface.h"
#include "template_layouts.h"
#include "template_reader.h"

#include <exception>

namespace {

// Replaces each (placeholder, value) pair in turn.
QString fillPlaceholders(QString text, std::initializer_list<std::pair<QString, QString>> pairs)
{
    // Pairs apply in order, so text inserted by one pair is searched again by the later pairs.
    for (const auto& [placeholder, value] : pairs)
        text.replace(placeholder, value);
    return text;
}

const QString kCrLfWord = QStringLiteral("vbCrLf");

} // namespace

void LoadVariableTable(TemplateStore& store, const QString& file)
{
    store.variableTable.clear();
    TemplateFile f(file);
    readTable(f.reader(), store.variableTable);
}

void loadNamedVariables(TemplateStore& store, const QString& file)
{
    TemplateFile f(file);
    readNamedPairs(f.reader(), {{QStringLiteral("[vQUERY]"), &store.vQUERY},
                                {QStringLiteral("[vCONNECT]"), &store.vCONNECT},
                                {QStringLiteral("[vRECORDSET]"), &store.vRECORDSET},
                                {QStringLiteral("[vINDEXROW]"), &store.vINDEXROW},
                                {QStringLiteral("[vRESULT]"), &store.vRESULT},
                                {QStringLiteral("[vNUMROWS]"), &store.vNUMROWS},
                                {QStringLiteral("[vCONDITION]"), &store.vCONDITION}});
}

void LoadTableLayout(TemplateStore& store, const QString& file)
{
    TemplateFile f(file);
    readTableLayout(store, f.reader());
}

QStringList LoadCheckLibrary(TemplateStore& store, const QString& file)
{
    TemplateFile f(file);
    return readCheckLibrary(store, f.reader());
}

void LoadPageSkeleton(TemplateStore& store, const QString& file)
{
    store.pageSkeleton.clear();
    TemplateFile f(file);
    QString text;
    // Every line gets CR LF, the last one too. The text is assigned only once the whole file has
    // been read, so a failure partway through leaves the skeleton empty.
    while (!f.reader().atEnd())
        text += f.reader().readLine() + kCrLf;
    store.pageSkeleton = text;
}

void loadUtilityFragments(TemplateStore& store, const QString& file)
{
    TemplateFile f(file);
    readNamedPairs(f.reader(), {{QStringLiteral("[UPLOADCHECK]"), &store.uploadCheck},
                                {QStringLiteral("[UPLOAD]"), &store.uploadCode}});
}

void LoadStatements(TemplateStore& store, const QString& file)
{
    // store.vQUERY is read when a section is found, not when the lambda is made.
    const auto fill = [&store](QString text) {
        return fillPlaceholders(std::move(text), {{QStringLiteral("{vquery}"), store.vQUERY}});
    };
    TemplateFile f(file);
    readNamedPairs(f.reader(), {{QStringLiteral("[INSERT]"), &store.insertStatement, fill},
                                {QStringLiteral("[UPDATE]"), &store.updateStatement, fill},
                                {QStringLiteral("[SELECT]"), &store.selectStatement, fill}});
}

void LoadInputTags(TemplateStore& store, const QString& file)
{
    TemplateFile f(file);
    readNamedPairs(f.reader(), {{QStringLiteral("[INPUT]"), &store.inputTag},
                                {QStringLiteral("[TEXTAREA]"), &store.textareaTag},
                                {QStringLiteral("[SELECT]"), &store.selectTag},
                                {QStringLiteral("[OPTIONSELECT]"), &store.optionTag}});
}

void LoadUtilityTable(TemplateStore& store, const QString& file)
{
    store.utilityTable.clear();
    TemplateFile f(file);
    readTable(f.reader(), store.utilityTable);
    // The same file is read for named pairs as well. Read as a table, its pair keys such as
    // [UPLOAD] also become entries, since any line with "[" names one.
    for (NamedEntry& e : store.utilityTable)
        e.value.replace(kCrLfWord, kCrLf);
}

void reloadPageTemplates(TemplateStore& store)
{
    // A throw stops the sequence: the loaders that already ran keep their new values, and the rest
    // keep the old ones.
    LoadPageSkeleton(store, QStringLiteral("_insert.php"));
    loadUtilityFragments(store, QStringLiteral("utility.tphp"));
    LoadStatements(store, QStringLiteral("query.tphp"));
    LoadInputTags(store, QStringLiteral("input.tphp"));
    LoadUtilityTable(store, QStringLiteral("utility.tphp"));
}

void loadConnectionFragments(TemplateStore& store, const QString& file)
{
    const QString vquery = QStringLiteral("{vquery}");
    const QString vconnect = QStringLiteral("{vconnect}");
    const QString vrecordset = QStringLiteral("{vrecordset}");
    const QString vindexrow = QStringLiteral("{vindexrow}");
    const QString vresult = QStringLiteral("{vresult}");
    // These capture by reference and read the store variables when each section is found. For a
    // query line the order is {vquery}, then {vconnect}, then {vrecordset}.
    const auto fillQuery = [&](QString text) {
        return fillPlaceholders(
            std::move(text),
            {{vquery, store.vQUERY}, {vconnect, store.vCONNECT}, {vrecordset, store.vRECORDSET}});
    };
    const auto fillFetch = [&](QString text) {
        return fillPlaceholders(std::move(text), {{vrecordset, store.vRECORDSET},
                                                  {vindexrow, store.vINDEXROW},
                                                  {vresult, store.vRESULT}});
    };
    const auto fillResult = [&](QString text) {
        return fillPlaceholders(std::move(text), {{vrecordset, store.vRECORDSET}});
    };
    TemplateFile f(file);
    readNamedPairs(f.reader(), {{QStringLiteral("[QUERY]"), &store.queryCall, fillQuery},
                                {QStringLiteral("[FETCH]"), &store.fetchCall, fillFetch},
                                {QStringLiteral("[RESULT]"), &store.resultRef, fillResult}});
}

void loadConnectionTable(TemplateStore& store, const NamedTable& connectionVariables,
                         const QString& file)
{
    store.commTable.clear();
    {
        TemplateFile f(file);
        readTable(f.reader(), store.commTable);
    }
    // Each pass covers the whole table, first with the connection variables and then with the
    // VariableTable, so text that a connection variable brings in is seen by the second pass.
    for (NamedEntry& e : store.commTable)
        e.value = substituteTable(std::move(e.value), connectionVariables);
    for (NamedEntry& e : store.commTable)
        e.value = substituteTable(std::move(e.value), store.variableTable);
}

void LoadCommTable(TemplateStore& store, const NamedTable& connectionVariables, UserInterface& ui,
                   const QString& file)
{
    // The same file is opened twice, once for the named fragments and once as a table.
    try {
        loadConnectionFragments(store, file);
    } catch (const std::exception&) {
        // The named fragments are optional: the table load below reports a bad file.
    }
    QString failure;
    try {
        loadConnectionTable(store, connectionVariables, file);
        return;
    } catch (const OstrafelError& e) {
        // OstrafelError is caught first so its description is shown. Any other std::exception
        // shows its what() text, decoded as local 8-bit.
        failure = e.description();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    ui.showMessage(failure, QStringLiteral("Ostrafel"), MessageIcon::Critical, MessageButtons::Ok);
}
