// Loading a connection template: its named fragments, then CommTable with the
// connection variables and the VariableTable substituted; failures go to a message.
#include "common/user_interface.h"
#include "template_fixture.h"

namespace {

// Connection variables in the order hostname, selectdb, username, password, plus an empty fifth
// entry; the one-letter values make each substitution visible in the results.
NamedTable directMySqlVariables()
{
    return {{QStringLiteral("hostname"), QStringLiteral("h")},
            {QStringLiteral("selectdb"), QStringLiteral("d")},
            {QStringLiteral("username"), QStringLiteral("u")},
            {QStringLiteral("password"), QStringLiteral("p")},
            {QString(), QString()}};
}

// The variable table maps names to PHP variable names; the named members are set separately, and
// vCONNECT and vINDEXROW exist only as members, not in the table.
TemplateStore storeWithVariables()
{
    TemplateStore s;
    s.variableTable = {{QStringLiteral("vQUERY"), QStringLiteral("sql")},
                       {QStringLiteral("vRECORDSET"), QStringLiteral("V")},
                       {QStringLiteral("vRESULT"), QStringLiteral("row")}};
    s.vQUERY = QStringLiteral("sql");
    s.vCONNECT = QStringLiteral("conn");
    s.vRECORDSET = QStringLiteral("V");
    s.vINDEXROW = QStringLiteral("ix");
    s.vRESULT = QStringLiteral("row");
    return s;
}

TEST(CommTable, FillsConnectionVariablesThenVariableTable)
{
    TemplateFolder dir;
    const QString file = dir.write(
        QStringLiteral("commMYSQL.tphp"),
        {QStringLiteral("[CONNECT]"), QStringLiteral("{hostname},{username},{password}"),
         QStringLiteral("[QUERY]"), QStringLiteral("${vrecordset} = q(${vconnect}, ${vquery});"),
         QStringLiteral("[FETCH]"), QStringLiteral("${vresult} = f(${vrecordset}, ${vindexrow});"),
         QStringLiteral("[RESULT]"), QStringLiteral("${vresult}[{vnamefiled}] {vrecordset}"),
         QStringLiteral("[OTHER]"), QStringLiteral("{vrecordset} {unknown} {selectdb}")});
    TemplateStore s = storeWithVariables();
    RecordingUserInterface ui;
    // Five sections give five table entries; QUERY, FETCH and RESULT are also copied to their own
    // store fields.
    LoadCommTable(s, directMySqlVariables(), ui, file);

    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(s.commTable.size(), 5u);
    // {hostname}, {username} and {password} come from the connection variables.
    EXPECT_EQ(s.commTable[0].value, QStringLiteral("h,u,p"));
    // {selectdb} comes from the connection variables, {vrecordset} from the variable table
    // although its key is written vRECORDSET, and an unknown name stays as written.
    EXPECT_EQ(s.commTable[4].value, QStringLiteral("V {unknown} d"));
    // The query call takes its names from the store members: ${vrecordset} becomes $V, ${vconnect}
    // $conn and ${vquery} $sql.
    EXPECT_EQ(s.queryCall, QStringLiteral("$V = q($conn, $sql);"));
    // {vindexrow} is filled from the vINDEXROW member, which the variable table lacks.
    EXPECT_EQ(s.fetchCall, QStringLiteral("$row = f($V, $ix);"));
    // Only {vrecordset} is replaced in the result reference; ${vresult} and {vnamefiled} stay as
    // written.
    EXPECT_EQ(s.resultRef, QStringLiteral("${vresult}[{vnamefiled}] V"));
}

TEST(CommTable, ASecondConnectReplacesTableAndTheSectionsItHolds)
{
    TemplateFolder dir;
    const QString mysql = dir.write(QStringLiteral("commMYSQL.tphp"),
                                    {QStringLiteral("[QUERY]"), QStringLiteral("mysql query"),
                                     QStringLiteral("[FETCH]"), QStringLiteral("mysql fetch"),
                                     QStringLiteral("[RESULT]"), QStringLiteral("mysql result"),
                                     QStringLiteral("[CONNECT]"), QStringLiteral("mysql connect")});
    const QString odbc =
        dir.write(QStringLiteral("commODBC.tphp"),
                  {QStringLiteral("[QUERY]"), QStringLiteral("odbc query"),
                   QStringLiteral("[CONNECT]"), QStringLiteral("odbc connect {hostname}")});
    TemplateStore s = storeWithVariables();
    RecordingUserInterface ui;
    LoadCommTable(s, directMySqlVariables(), ui, mysql);
    NamedTable dsn = directMySqlVariables();
    // The second load gets a different host value, which shows up only in the new connect entry.
    dsn[0].value = QStringLiteral("MyDsn");
    LoadCommTable(s, dsn, ui, odbc);

    // The table holds just the ODBC file's two entries, while FETCH and RESULT, absent from that
    // file, keep the MySQL text.
    ASSERT_EQ(s.commTable.size(), 2u);
    EXPECT_EQ(s.commTable[1].value, QStringLiteral("odbc connect MyDsn"));
    EXPECT_EQ(s.queryCall, QStringLiteral("odbc query"));
    EXPECT_EQ(s.fetchCall, QStringLiteral("mysql fetch"));
    EXPECT_EQ(s.resultRef, QStringLiteral("mysql result"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(CommTable, FailuresAreShownAndKeepWhatWasReached)
{
    TemplateFolder dir;
    TemplateStore s = storeWithVariables();
    s.queryCall = QStringLiteral("earlier");
    RecordingUserInterface ui;

    // The file does not exist: the loader shows one critical message with an OK button naming the
    // file, and throws nothing.
    LoadCommTable(s, directMySqlVariables(), ui, dir.path(QStringLiteral("commODBC.tphp")));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QLatin1String("commODBC.tphp")));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Ostrafel"));
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(s.queryCall, QStringLiteral("earlier")); // the quiet first step changed nothing

    // A bad code on the fourth line: the fragments before it are read, the table
    // keeps the entry it reached, unsubstituted.
    const QString bad = dir.writeRaw(
        QStringLiteral("commMYSQL.tphp"),
        encodeTemplateLine(QStringLiteral("[QUERY]")) + QStringLiteral("\r\n") +
            encodeTemplateLine(QStringLiteral("q {vquery}")) + QStringLiteral("\r\n") +
            encodeTemplateLine(QStringLiteral("[CONNECT]")) + QStringLiteral("\r\n300\r\n"));
    // The fourth line holds the code 300, above 255, so decoding stops there.
    LoadCommTable(s, directMySqlVariables(), ui, bad);
    ASSERT_EQ(ui.messages.size(), 2u);
    // The message carries the position of the failing line within the template file.
    EXPECT_TRUE(ui.messages[1].text.contains(QLatin1String("line 4")))
        << ui.messages[1].text.toStdString();
    // QUERY was read and substituted before the failure, replacing the earlier value.
    EXPECT_EQ(s.queryCall, QStringLiteral("q sql"));
    // CONNECT never got its text line, so only the QUERY entry exists.
    ASSERT_EQ(s.commTable.size(), 1u);
    EXPECT_EQ(s.commTable[0].value, QStringLiteral("q {vquery}"));
}

} // namespace
