// ostrafel-cli page: the settings file, the update condition and bad input.
#include "e2e_support.h"

#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Shorthand for a QString from UTF-8 literal text, used for the Thai strings.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class CliPage : public ::testing::Test {
protected:
    // Skips when no test MariaDB is configured; otherwise every run targets the members table of
    // that server.
    void SetUp() override
    {
        const auto server = testsupport::mysqlServer();
        if (!server)
            GTEST_SKIP() << "private MariaDB not running (source scripts/services)";
        m_conn = {s("--mysql"), server->hostAndPort(), s("--database"), server->database,
                  s("--user"),  server->user,          s("--table"),    s("members")};
    }

    // Writes settings to settings.json in the temporary folder and adds --settings only when
    // settings is not null, so QByteArray() means no file; each call overwrites the same file, and
    // extra arguments come after --kind.
    e2e::Result page(const QString& kind, const QByteArray& settings, QStringList extra = {})
    {
        if (!settings.isNull()) {
            QFile f(m_dir.filePath(s("settings.json")));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(settings);
            f.close();
            extra << s("--settings") << f.fileName();
        }
        return e2e::cliPage(m_conn + QStringList{s("--kind"), kind} + extra);
    }

    QStringList m_conn;
    QTemporaryDir m_dir;
};

TEST_F(CliPage, ExplicitSettingsWinOverWhatTheTabSwitchDerives)
{
    // The type change rekeys the row (source back to DataBase, not-empty check on, the
    // size rule's limit); the items given in the file are applied again after it.
    const e2e::Result r = page(s("insert"), R"({
        "UserName": {"inputType": "Radio", "itemCount": 2, "itemLabels": ["ก", "B"],
                     "itemValues": ["a", "b"], "optionSource": 1, "notNull": 0},
        "Notes": {"maxLength": "200", "label": "หมายเหตุ <b>"}
    })");
    ASSERT_TRUE(r.ok()) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    // Label "ก" from itemLabels is written before the radio button that carries the matching
    // itemValues entry "a".
    EXPECT_TRUE(out.contains(s("ก <input type=\"Radio\" name=\"UserName\" value=\"a\">")));
    // notNull 0 in the file removes the not-empty check that the type change turned on.
    EXPECT_FALSE(out.contains(s("ostrafelIsEmpty(form, \"UserName\")")));
    EXPECT_TRUE(out.contains(s("name=\"Notes\" value=\"\" maxlength=\"200\"")));
    // The label is expected in the page as given, "<b>" included.
    EXPECT_TRUE(out.contains(s("หมายเหตุ <b>")));
    // Balance is absent from the file and keeps its derived not-empty check.
    EXPECT_TRUE(out.contains(s("ostrafelIsEmpty(form, \"Balance\")")));
}

TEST_F(CliPage, UpdateConditionIsStoredAsTheBuilderWouldStoreIt)
{
    e2e::Result r =
        page(s("update"), QByteArray(), {s("--condition-fields"), s("UserID,UserName")});
    ASSERT_TRUE(r.ok()) << r.err.toStdString();
    // The text must match exactly: two spaces after WHERE, "And" followed by CRLF, and no space
    // before "=" for the second field.
    EXPECT_TRUE(r.out.contains("WHERE  UserID = '\".mysql_real_escape_string($_GET['UserID']).\"' "
                               "And \r\n UserName= '\".mysql_real_escape_string($_GET['UserName'])"
                               ".\"'\";"))
        << r.out.toStdString();

    r = page(s("update"), QByteArray(),
             {s("--command"), s("odbc"), s("--condition-fields"), s("UserID")});
    ASSERT_TRUE(r.ok()) << r.err.toStdString();
    // With --command odbc the value is quoted by doubling single quotes with str_replace instead
    // of mysql_real_escape_string.
    EXPECT_TRUE(r.out.contains("UserID = '\".str_replace(\"'\", \"''\", $_GET['UserID']).\"'"));

    // No condition: the refusal of the button, exit status 1.
    r = page(s("update"), QByteArray());
    EXPECT_EQ(r.exitCode, 1);
    // Nothing on standard output; the Thai message goes to standard error.
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(r.err).contains(s("ไม่มีเงื่อนไขในการแก้ไขข้อมูล")));
}

TEST_F(CliPage, BadInputIsRefusedClearly)
{
    struct Case {
        const char* settings;
        QStringList extra;
        const char* message;
    };
    // Each case runs an insert page; a nullptr settings means no settings file, and message is
    // text that standard error must contain.
    const std::vector<Case> cases = {
        {R"({"Nope": {"label": "x"}})", {}, "unknown field \"Nope\""},
        {R"({"Notes": {"inputType": "Textbox"}})", {}, "unknown input type \"Textbox\""},
        {R"({"Notes": {"colour": "red"}})", {}, "unknown item"},
        {R"({"Notes": {"checkName": "no such check"}})", {}, "unknown check"},
        {R"({"Notes": {"itemLabels": ["a,b"]}})", {}, "no comma"},
        {R"({"Notes": {"label": )", {}, "malformed JSON"},
        {R"([1, 2])", {}, "JSON object"},
        {nullptr, {s("--condition-fields"), s("Nope")}, "no field \"Nope\""},
        {nullptr, {s("--command"), s("sybase")}, "--command"},
        {nullptr, {s("--kind"), s("delete")}, "--kind"},
    };
    // Every case must fail the same way: status 1, no page on standard output, and the expected
    // message on standard error.
    for (const Case& c : cases) {
        const e2e::Result r =
            page(s("insert"), c.settings ? QByteArray(c.settings) : QByteArray(), c.extra);
        EXPECT_EQ(r.exitCode, 1) << c.message;
        EXPECT_TRUE(r.out.isEmpty()) << c.message;
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.message)))
            << c.message << ": " << r.err.toStdString();
    }
}

} // namespace
