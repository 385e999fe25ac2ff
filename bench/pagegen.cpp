// Page generation time against the number of fields (10 ... 4,096), in the tracked
// form and in the naive whole-text form, and, when the private MariaDB is up, the
// time to read a 1,000-field table's field list, which generation must stay under.
// Templates: the shipped ones from OSTRAFEL_TEMPLATES_DIR (or ./templates), else a
// small built-in set of the same shape.
#include "common/main_state.h"
#include "common/user_interface.h"
#include "db/c_mysql.h"
#include "db/database_session.h"
#include "db/field_info.h"
#include "pagegen/generate_page.h"
#include "pagegen/page_memory.h"
#include "templates/template_loaders.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <optional>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TemplateStore builtInTemplates()
{
    TemplateStore t;
    t.vQUERY = s("sqlText");
    t.vRECORDSET = s("recordSet");
    t.vRESULT = s("rowData");
    t.vINDEXROW = s("rowIndex");
    t.variableTable = {{s("vQUERY"), t.vQUERY}, {s("vENCTYPEMULTIPART"), s(" enctype=\"x\"")}};
    t.tableHead = s("<table>\r\n");
    t.formRow = s("<tr>\r\n<th>{headtable}</th>\r\n<td>{fieldtable}</td>\r\n</tr>\r\n");
    t.tableFoot = s("</table>\r\n");
    t.viewBody = s("<table><tr>{TABLEDETAILVIEWHEAD}</tr><tr>{TABLEDETAILVIEWDATA}</tr></table>");
    t.viewHeadCell = s("<th>{headtable}</th>");
    t.viewDataCell = s("<td>{fieldtable}</td>");
    t.checkChoices = {{s("เฉพาะตัวเลข"), s("oninput=\"digits(this)\" title=\"เฉพาะตัวเลข\""),
                       s("function digits(b) {}")}};
    t.formCheckAttribute = s("onsubmit=\"return check(this)\"");
    t.formCheckScript = s("function check(f) {\r\n{checkdetail}return true;\r\n}\r\n");
    t.fieldCheckLine = s("    if (empty(f, \"{fieldcheck}\")) return false;\r\n");
    t.pageSkeleton = s("<?php\r\n{declaration}\r\n{sql}\r\n{query}\r\n?>\r\n<form{vformjava}>"
                       "{tableform}\r\n{tablehead}{tabledetailform}{tablefoot}</form>\r\n"
                       "<script>{bodyjavascript}</script>\r\n");
    t.insertStatement = s("$sqlText = \"INSERT INTO {table_name} ({field_name}) VALUES "
                          "({field_value})\";");
    t.updateStatement = s("$sqlText = \"UPDATE {table_name} SET {field} WHERE {updatewhere}\";");
    t.selectStatement = s("$sqlText = \"SELECT {selectfield} FROM {selectfrom}\";");
    t.inputTag = s("<input type=\"{vinputtype}\" name=\"{vinputname}\" "
                   "value=\"{vinputvalue}\"{size}{maxlength}{vjavas}>");
    t.textareaTag = s("<textarea name=\"{vtextareaname}\">{vtextareavalue}</textarea>");
    t.selectTag = s("<select name=\"{vselectname}\">{voption}</select>");
    t.optionTag = s("<option value=\"{voptionvalue}\">{voptionlable}</option>");
    t.queryCall = s("$recordSet = mysqli_query($dbConn, $sqlText);");
    t.fetchCall = s("$rowData = mysqli_fetch_assoc($recordSet);");
    t.resultRef = s("htmlspecialchars((string)($rowData[{vnamefiled}] ?? \"\"))");
    t.commTable = {{s("QUERY"), t.queryCall}, {s("FETCH"), t.fetchCall}};
    return t;
}

std::optional<TemplateStore> shippedTemplates()
{
    QString dir = qEnvironmentVariable("OSTRAFEL_TEMPLATES_DIR", s("templates"));
    if (!QFileInfo::exists(dir + s("/variablephp.tphp")))
        return std::nullopt;
    dir += QLatin1Char('/');
    TemplateStore t;
    RecordingUserInterface ui;
    try {
        LoadVariableTable(t, dir + s("variablephp.tphp"));
        loadNamedVariables(t, dir + s("variablephp.tphp"));
        LoadTableLayout(t, dir + s("table.tphp"));
        (void)LoadCheckLibrary(t, dir + s("javas.tjs"));
        LoadPageSkeleton(t, dir + s("_insert.php"));
        loadUtilityFragments(t, dir + s("utility.tphp"));
        LoadStatements(t, dir + s("query.tphp"));
        LoadInputTags(t, dir + s("input.tphp"));
        LoadUtilityTable(t, dir + s("utility.tphp"));
        LoadCommTable(t, NamedTable(5), ui, dir + s("commMYSQL.tphp"));
    } catch (...) {
        return std::nullopt;
    }
    return t;
}

const TemplateStore& benchTemplates()
{
    static const TemplateStore store = shippedTemplates().value_or(builtInTemplates());
    return store;
}

// A table of n fields cycling through the input types a real form mixes.
struct Table {
    CellGrid fieldTable{2, 4};
    CellGrid settings{2, 10};
    QStringList names;
};

Table table(int n)
{
    Table t;
    t.fieldTable.setRows(n + 1);
    t.settings.setRows(n + 1);
    const QString check = benchTemplates().checkChoices.empty()
                              ? QString()
                              : benchTemplates().checkChoices.front().label;
    for (int i = 0; i < n; ++i) {
        const QString name = s("field_%1").arg(i);
        QString type = kInputTypes[i % kInputTypes.size()];
        if (type == s("File") && i > 10)
            type = s("Text"); // one upload per page, as real forms have
        t.names << name;
        t.fieldTable.setText(i + 1, 1, type);
        t.fieldTable.setText(i + 1, 2, type == s("Text") ? check : QString());
        t.fieldTable.setText(i + 1, 3, s("ช่อง %1").arg(i));
        QStringList cells = {QLatin1Char(' ') + type + QLatin1Char(' ') + name,
                             s("1"),
                             {},
                             {},
                             {},
                             s("0"),
                             s("1"),
                             {},
                             s("50"),
                             s("20")};
        if (type == s("Radio") || type == s("Select")) {
            cells[1] = s("3");
            cells[3] = s("หนึ่ง,สอง,สาม,");
            cells[4] = s("1,2,3,");
            cells[5] = s("1");
        } else if (type == s("View")) {
            cells[3] = name;
        } else if (i % 17 == 3) {
            cells[1] = s("3"); // leaves its placeholder to the next field
        }
        for (int c = 0; c < cells.size(); ++c)
            t.settings.setText(i, c, cells[c]);
    }
    return t;
}

// An insert page of the table for a direct session, as the create-code button writes it.
PageResult insertPage(const Table& t, FormRowsMode mode)
{
    static const NamedTable connection(5);
    static const NamedTable condition = {{s("updatewhere"), s(" id = '1'")}};
    quint16 counter = 0;
    const PageInputs in{benchTemplates(),
                        t.fieldTable,
                        t.settings,
                        t.names,
                        s("wide"),
                        PageKind::Insert,
                        CommandPhp::Direct,
                        SessionKind::DirectMySql,
                        s("images"),
                        connection,
                        condition,
                        counter,
                        mode};
    return generatePage(in);
}

void generate(benchmark::State& state, FormRowsMode mode)
{
    const Table t = table(static_cast<int>(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const PageResult r = insertPage(t, mode);
        bytes = r.page.size();
        benchmark::DoNotOptimize(r.page.constData());
    }
    state.counters["page_chars"] = static_cast<double>(bytes);
    state.counters["us_per_field"] = benchmark::Counter(
        static_cast<double>(state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
    state.SetComplexityN(state.range(0));
}

void BM_GeneratePage(benchmark::State& state)
{
    generate(state, FormRowsMode::Tracked);
}
void BM_GeneratePageNaive(benchmark::State& state)
{
    generate(state, FormRowsMode::Naive);
}

// 10 to 4,096 fields, with how the time grows.
void fieldCounts(benchmark::internal::Benchmark* b)
{
    for (const int fields : {10, 100, 1000, 4096})
        b->Arg(fields);
    b->Unit(benchmark::kMillisecond)->Complexity();
}
BENCHMARK(BM_GeneratePage)->Apply(fieldCounts);
BENCHMARK(BM_GeneratePageNaive)->Apply(fieldCounts);

// The 1,000-column table the field-list benchmarks read, made afresh in the test
// database of the private MariaDB; false (and the benchmark skipped) without it.
bool makeWideTable(benchmark::State& state, CMysql& mysql)
{
    const QString host = qEnvironmentVariable("OSTRAFEL_TEST_MYSQL_HOST");
    if (host.isEmpty()) {
        state.SkipWithError("private MariaDB not running (source scripts/services)");
        return false;
    }
    mysql.connect(host + QLatin1Char(':') + qEnvironmentVariable("OSTRAFEL_TEST_MYSQL_PORT"),
                  qEnvironmentVariable("OSTRAFEL_TEST_MYSQL_USER"),
                  qEnvironmentVariable("OSTRAFEL_TEST_MYSQL_PASSWORD"));
    try {
        mysql.select_db(qEnvironmentVariable("OSTRAFEL_TEST_MYSQL_DATABASE"));
        QString columns;
        for (int i = 0; i < 1000; ++i)
            columns += s("%1field_%2 INT").arg(i ? s(", ") : QString()).arg(i);
        (void)mysql.query(s("DROP TABLE IF EXISTS bench_wide_1000"));
        (void)mysql.query(s("CREATE TABLE bench_wide_1000 (") + columns + s(")"));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
    return true;
}

// Reading the field list of a 1,000-column table as the create-code button does:
// the session's field list over the direct client (list_fields) ...
QStringList readFieldList(DatabaseSession& session)
{
    return fieldNames(session.tableFields(s("bench_wide_1000")));
}

void BM_ReadFieldList1000(benchmark::State& state)
{
    DatabaseSession session;
    if (!makeWideTable(state, session.mysql()))
        return;
    for (auto _ : state) {
        const QStringList names = readFieldList(session);
        benchmark::DoNotOptimize(names.constData());
    }
    (void)session.mysql().query(s("DROP TABLE bench_wide_1000"));
}
BENCHMARK(BM_ReadFieldList1000)->Unit(benchmark::kMillisecond);

// ... and "select * from" the table through the MariaDB ODBC data source.
void BM_ReadFieldList1000Odbc(benchmark::State& state)
{
    CMysql mysql;
    const QString dsn = qEnvironmentVariable("OSTRAFEL_TEST_DSN_MARIADB");
    if (dsn.isEmpty()) {
        state.SkipWithError("MariaDB ODBC data source not registered");
        return;
    }
    if (!makeWideTable(state, mysql))
        return;
    DatabaseSession session;
    try {
        session.openDataSource(s("PROVIDER=MSDASQL;dsn=") + dsn + s(";"));
        for (auto _ : state) {
            const FieldList fields = session.tableFields(s("bench_wide_1000"));
            benchmark::DoNotOptimize(fields);
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
    (void)mysql.query(s("DROP TABLE bench_wide_1000"));
}
BENCHMARK(BM_ReadFieldList1000Odbc)->Unit(benchmark::kMillisecond);

// The two side by side in one loop, so that a machine whose speed drifts from one
// benchmark to the next (a shared virtual machine) weighs both alike: each round
// reads the 1,000-field list over the direct client and generates a 1,000-field
// insert page. `generate_per_read` below 1 means generation is the faster.
void BM_GenerateAgainstFieldListRead1000(benchmark::State& state)
{
    DatabaseSession session;
    if (!makeWideTable(state, session.mysql()))
        return;
    const Table t = table(1000);
    using Clock = std::chrono::steady_clock;
    Clock::duration reading{}, generating{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const QStringList names = readFieldList(session);
        benchmark::DoNotOptimize(names.constData());
        const Clock::time_point read = Clock::now();
        const PageResult r = insertPage(t, FormRowsMode::Tracked);
        benchmark::DoNotOptimize(r.page.constData());
        generating += Clock::now() - read;
        reading += read - start;
    }
    const double rounds = static_cast<double>(state.iterations());
    auto ms = [rounds](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / rounds;
    };
    state.counters["read_ms"] = ms(reading);
    state.counters["generate_ms"] = ms(generating);
    state.counters["generate_per_read"] = ms(generating) / ms(reading);
    (void)session.mysql().query(s("DROP TABLE bench_wide_1000"));
}
BENCHMARK(BM_GenerateAgainstFieldListRead1000)->Unit(benchmark::kMillisecond);

} // namespace

// The memory set-up of the program, so that pages are measured as it writes them.
int main(int argc, char** argv)
{
    (void)pagegen::keepPageMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
