// Insert and update pages for a table using all nine input types, written by the CLI
// for a direct MySQL session and for the MariaDB ODBC data source, linted by PHP,
// served on loopback and posted to; the rows are then checked in MariaDB.
#include "e2e_support.h"

#include "db/c_mysql.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// UTF-8 literal to QString, for the Thai texts.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Direct writes the pages for a MySQL session, Odbc for the registered MariaDB data source.
enum class Kind { Direct, Odbc };

// Every input type, typed and database options, a radio group, a file and a view.
const char* kSettings = R"({
  "id": {"inputType": "Hidden", "notNull": 0, "itemLabels": "id"},
  "name": {"label": "ชื่อ", "charSize": "40", "itemLabels": "name"},
  "price": {"checkName": "ทศนิยม", "notNull": 0, "itemLabels": "price"},
  "note": {"inputType": "Textarea", "notNull": 0, "itemLabels": "note"},
  "colour": {"inputType": "Select", "itemCount": 2, "itemLabels": ["แดง", "เขียว"],
             "itemValues": ["red", "green"], "optionSource": 1},
  "category_id": {"inputType": "Select", "sourceTable": "e2e_categories",
                  "itemLabels": "title", "itemValues": "id"},
  "size": {"inputType": "Radio", "itemCount": 3, "itemLabels": ["S", "M", "L"],
           "itemValues": ["s", "m", "l"], "optionSource": 1},
  "paid": {"inputType": "Checkbox", "itemLabels": "1", "optionSource": 1, "notNull": 0},
  "photo": {"inputType": "File", "notNull": 0},
  "pin": {"inputType": "Password", "notNull": 0},
  "created": {"inputType": "View"}
})";

// Quotes, backslashes, a script tag and Thai text, so any escaping step that alters a character on
// the way to the database or back into the page shows up.
const QString kName = s("O'Brien \"q\" \\back\\slash <script>alert(1)</script> สมชาย");
// Holds a real newline and a literal backslash followed by n, which must stay distinct.
const QString kNote = s("line 1\nบรรทัด 2 'x' \\n");
const QString kPin = s("p'w\\d\"");

// Uppercase hex of the UTF-8 bytes, the form MySQL's HEX() returns, so stored text is compared
// byte for byte.
QString hexOf(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toHex().toUpper());
}

QString htmlEscaped(QString t)
{
    // & is replaced first; otherwise the & of each later entity would be escaped again. The single
    // quote becomes &#039;.
    return t.replace(s("&"), s("&amp;"))
        .replace(s("<"), s("&lt;"))
        .replace(s(">"), s("&gt;"))
        .replace(s("\""), s("&quot;"))
        .replace(s("'"), s("&#039;"));
}

class PageE2e : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        // Skips unless the test MariaDB, the ODBC data source for the Odbc case, and both php and
        // curl are present.
        const auto server = testsupport::mysqlServer();
        if (!server)
            GTEST_SKIP() << "private MariaDB not running (source scripts/services)";
        if (GetParam() == Kind::Odbc && testsupport::mariadbDsn().isEmpty())
            GTEST_SKIP() << "MariaDB ODBC data source not registered";
        if (!e2e::haveTool(s("php")) || !e2e::haveTool(s("curl")))
            GTEST_SKIP() << "php or curl missing";
        // Kept so conn() and row() can reuse the server's address and credentials.
        m_server = *server;
        // A table per test case: ctest runs the cases side by side, and one case's
        // set-up must not drop the table another case is posting to.
        // Named after the case ("Name/Param" becomes e2e_Name_Param).
        m_table = s("e2e_") + s(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                  .replace(QLatin1Char('/'), QLatin1Char('_'));
        // The test's own connection, used to build the tables and read the stored rows.
        m_db.connect(m_server.hostAndPort(), m_server.user, m_server.password);
        m_db.select_db(m_server.database);
        sql(s("SET NAMES utf8mb4"));
        // Shared lookup table: IF NOT EXISTS and INSERT IGNORE let parallel cases set it up
        // without clashing, and "&" and "<" in a title check that source rows are escaped.
        sql(s("CREATE TABLE IF NOT EXISTS e2e_categories (id INT PRIMARY KEY, title "
              "VARCHAR(50)) DEFAULT CHARSET=utf8mb4"));
        sql(s("INSERT IGNORE INTO e2e_categories VALUES (1, 'หนังสือ'), (2, 'Pens & <Ink>')"));
        // Dropped and rebuilt so a rerun starts from a known table; the name belongs to this case
        // alone.
        sql(s("DROP TABLE IF EXISTS ") + m_table);
        sql(s("CREATE TABLE ") + m_table +
            s(" (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(100) NOT NULL, "
              "price DECIMAL(10,2) NULL, note TEXT NULL, colour VARCHAR(20) NULL, "
              "category_id INT NULL, size VARCHAR(5) NULL, paid TINYINT NULL, "
              "photo VARCHAR(255) NULL, pin VARCHAR(20) NULL, created DATE NULL) "
              "DEFAULT CHARSET=utf8mb4"));
        // A row nobody posts to: it takes id 1, so the inserted row's id is above 1, and the
        // update must leave it unchanged.
        sql(s("INSERT INTO ") + m_table +
            s(" (name, price, created) VALUES ('other row', 5.00, '2024-01-02')"));
        ASSERT_TRUE(m_dir.isValid());
        // kSettings goes to a file that writePage passes with --settings.
        QFile settings(m_dir.filePath(s("settings.json")));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(kSettings);
        settings.close();
        // The pages are written here, and the PHP server serves this folder.
        QDir(m_dir.path()).mkpath(s("docroot"));
        m_docroot = m_dir.filePath(s("docroot"));
    }

    std::optional<ResultRecordset> sql(const QString& statement) { return m_db.query(statement); }

    QStringList conn() const
    {
        // ODBC gets only the data source name; the direct session gets host, database and user,
        // with the password coming from cliPage's environment.
        if (GetParam() == Kind::Odbc)
            return {s("--dsn"), testsupport::mariadbDsn()};
        return {s("--mysql"), m_server.hostAndPort(), s("--database"), m_server.database,
                s("--user"),  m_server.user};
    }

    // Writes the page of this kind into the docroot and lints it.
    void writePage(const QString& kind, const QString& file, const QStringList& extra = {})
    {
        const e2e::Result r =
            e2e::cliPage(conn() +
                         QStringList{s("--table"), m_table, s("--kind"), kind, s("--settings"),
                                     m_dir.filePath(s("settings.json"))} +
                         extra);
        // An ASSERT here leaves only this helper, so callers check HasFailure() afterwards.
        ASSERT_TRUE(r.ok()) << r.err.toStdString();
        QFile out(m_docroot + QLatin1Char('/') + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(r.out);
        out.close();
        // php -l checks that the page parses without running it.
        const e2e::Result lint = e2e::run(s("php"), {s("-l"), out.fileName()});
        EXPECT_TRUE(lint.ok()) << lint.out.toStdString() << lint.err.toStdString();
    }

    QStringList row(const QString& where)
    {
        // Text columns are read through HEX() so their stored bytes are compared exactly; eleven
        // columns in all.
        const auto rs = sql(s("SELECT id, HEX(name), price, HEX(note), colour, category_id, "
                              "size, paid, photo, HEX(pin), created FROM ") +
                            m_table + s(" WHERE ") + where);
        // Empty unless exactly one row matches, so callers assert eleven columns before indexing.
        if (!rs || rs->rows.size() != 1)
            return {};
        return rs->rows.front();
    }

    int rowCount()
    {
        // Count taken from the first cell of the first row.
        return sql(s("SELECT COUNT(*) FROM ") + m_table)->rows.front().first().toInt();
    }

    static void expectCleanPage(const QByteArray& body)
    {
        // The server runs with display_errors, so any diagnostic lands in the body, either in HTML
        // form as "<b>Warning</b>:" or plain as "Warning:"; both are searched because the tag
        // splits the plain pattern.
        for (const char* bad : {"Warning", "Deprecated", "Notice", "Fatal error", "Parse error"}) {
            const QByteArray word(bad);
            EXPECT_FALSE(body.contains("<b>" + word + "</b>:") || body.contains(word + ":"))
                << bad << " in\n"
                << body.toStdString();
        }
    }

    // Exactly these options and buttons of the form are chosen.
    static void expectChosen(const QByteArray& body, const std::vector<const char*>& chosen)
    {
        for (const char* tag : chosen)
            EXPECT_TRUE(body.contains(tag)) << tag << " in\n" << body.toStdString();
        // The total of selected options and checked inputs must equal the list size, so an extra
        // chosen element fails even when all listed ones appear.
        EXPECT_EQ(body.count("<option selected") + body.count("<input checked"),
                  static_cast<qsizetype>(chosen.size()));
    }

    testsupport::MySqlServer m_server;
    CMysql m_db;
    QString m_table;
    QTemporaryDir m_dir;
    QString m_docroot;
};

TEST_P(PageE2e, InsertAndUpdatePagesStoreExactlyWhatWasPosted)
{
    writePage(s("insert"), s("insert.php"));
    writePage(s("update"), s("update.php"), {s("--condition-fields"), s("id")});
    // writePage's ASSERTs end only the helper; stop here if any of them failed.
    ASSERT_FALSE(HasFailure());
    const QString upload = m_dir.filePath(s("photo.png"));
    {
        QFile f(upload);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes the upload must carry unchanged into the images folder.
        f.write("\x89PNG picture bytes");
    }
    e2e::PhpServer php(m_docroot);
    // Fails here if no port answered within 20 attempts.
    ASSERT_TRUE(php.running());

    // Insert: the key left empty gets a new value, the empty price and the date
    // that is not posted at all are stored as old servers stored them.
    int status = 0;
    // id and price are posted empty, created is not posted at all, paid is a checked box, and the
    // photo's upload name holds Thai text and a space.
    QByteArray body = e2e::httpPost(php.url(s("/insert.php")),
                                    {s("id="), s("name=") + kName, s("price="), s("note=") + kNote,
                                     s("colour=green"), s("category_id=2"), s("size=m"),
                                     s("paid=1"), s("pin=") + kPin},
                                    {s("photo=@") + upload + s(";filename=รูป photo.png")}, &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(s("บันทึกข้อมูลเรียบร้อยแล้ว").toUtf8())) << body.toStdString();
    expectCleanPage(body);
    // Before the post only "other row" existed, so the one row left by this filter is the inserted
    // one.
    const QStringList stored = row(s("name <> 'other row'"));
    // Columns in row() order: id, name, price, note, colour, category_id, size, paid, photo, pin,
    // created; mid(4, 4) spans colour through paid.
    ASSERT_EQ(stored.size(), 11) << php.log().toStdString();
    const QString id = stored[0];
    // Above 1, the id "other row" took.
    EXPECT_GT(id.toInt(), 1);
    EXPECT_EQ(stored[1], hexOf(kName));
    EXPECT_EQ(stored[2], s("0.00"));
    EXPECT_EQ(stored[3], hexOf(kNote));
    EXPECT_EQ(stored.mid(4, 4), (QStringList{s("green"), s("2"), s("m"), s("1")}));
    EXPECT_EQ(stored[9], hexOf(kPin));
    EXPECT_EQ(stored[10], s("0000-00-00"));
    const QString photo = stored[8];
    // The stored value is a bare file name ending in photo.png, and the file itself lies in
    // docroot/images.
    EXPECT_TRUE(photo.endsWith(s("photo.png"))) << photo.toStdString();
    EXPECT_FALSE(photo.contains(QLatin1Char('/')));
    QFile moved(m_docroot + s("/images/") + photo);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly)) << moved.fileName().toStdString();
    EXPECT_EQ(moved.readAll(), QByteArray("\x89PNG picture bytes"));

    // The insert page lists the source table's rows, escaped.
    body = e2e::httpGet(php.url(s("/insert.php")), &status);
    // The "&" and "<>" of the category title must arrive as entities.
    EXPECT_TRUE(body.contains("Pens &amp; &lt;Ink&gt;")) << body.toStdString();
    EXPECT_TRUE(body.contains(s("หนังสือ").toUtf8()));
    expectCleanPage(body);

    // Update page: shows the stored values escaped, updates only the row it picks
    // and leaves the view field's value alone.
    sql(s("UPDATE ") + m_table + s(" SET created = '2023-03-04' WHERE id = ") + id);
    body = e2e::httpGet(php.url(s("/update.php?id=") + id), &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(htmlEscaped(kName).toUtf8())) << body.toStdString();
    // Only the escaped form of the script tag may appear.
    EXPECT_FALSE(body.contains("<script>alert(1)"));
    EXPECT_TRUE(body.contains("2023-03-04"));
    expectCleanPage(body);
    // The stored choices are shown chosen, and only they, so that saving other changes
    // does not overwrite them with the first option or an empty choice.
    expectChosen(body, {"<option selected value=\"green\">", "<option selected value=\"2\">",
                        "<input checked type=\"Radio\" name=\"size\" value=\"m\">",
                        "<input checked type=\"Checkbox\" name=\"paid\" value=\"1\""});
    const QString newName = s("ชื่อใหม่ 'quoted' \\ <b>");
    // paid and photo are not posted and note is empty, so the unposted checkbox must store 0 while
    // the photo keeps its stored name.
    body = e2e::httpPost(php.url(s("/update.php?id=") + id),
                         {s("id=") + id, s("name=") + newName, s("price=12.5"), s("note="),
                          s("colour=red"), s("category_id=1"), s("size=l"), s("pin=x")},
                         {}, &status);
    EXPECT_TRUE(body.contains(s("บันทึกข้อมูลเรียบร้อยแล้ว").toUtf8())) << body.toStdString();
    EXPECT_TRUE(body.contains(htmlEscaped(newName).toUtf8()));
    expectCleanPage(body);
    expectChosen(body, {"<option selected value=\"red\">", "<option selected value=\"1\">",
                        "<input checked type=\"Radio\" name=\"size\" value=\"l\">"});
    const QStringList updated = row(s("id = ") + id);
    ASSERT_EQ(updated.size(), 11);
    EXPECT_EQ(updated[1], hexOf(newName));
    EXPECT_EQ(updated[2], s("12.50"));
    // paid is 0 because the box was not posted.
    EXPECT_EQ(updated.mid(4, 4), (QStringList{s("red"), s("1"), s("l"), s("0")}));
    EXPECT_EQ(updated[8], photo); // a file field is not part of the update
    EXPECT_EQ(updated[10], s("2023-03-04"));
    // The other row keeps its price and date, so the update touched only the row whose id was
    // given.
    const QStringList other = row(s("name = 'other row'"));
    ASSERT_EQ(other.size(), 11);
    EXPECT_EQ(other[2], s("5.00"));
    EXPECT_EQ(other[10], s("2024-01-02"));
}

TEST_P(PageE2e, FailuresAreReportedInThaiAndKeepTheInput)
{
    writePage(s("insert"), s("insert.php"));
    ASSERT_FALSE(HasFailure());
    e2e::PhpServer php(m_docroot);
    ASSERT_TRUE(php.running());
    // Row count before the failing posts, compared after each one.
    const int before = rowCount();

    // A key that is taken: the database refuses, the page says so and refills the form.
    int status = 0;
    // id 1 belongs to "other row", so this insert breaks the primary key.
    QByteArray body =
        e2e::httpPost(php.url(s("/insert.php")),
                      {s("id=1"), s("name=keep-me-42 'x'"), s("colour=red")}, {}, &status);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(body.contains(s("ไม่สำเร็จ").toUtf8())) << body.toStdString();
    // The database's own error text appears next to the Thai failure message.
    EXPECT_TRUE(body.contains("Duplicate entry"));
    // The posted name comes back in the refilled form.
    EXPECT_TRUE(body.contains("keep-me-42")) << body.toStdString();
    expectCleanPage(body);
    EXPECT_EQ(rowCount(), before);

    // An executable file is refused before anything is stored.
    const QString evil = m_dir.filePath(s("evil.php"));
    {
        QFile f(evil);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?php echo 'owned';");
    }
    // A PHP file whose upload name climbs out with "../": the page must answer with its refusal,
    // store no row and write the file neither in images nor in the docroot.
    body = e2e::httpPost(php.url(s("/insert.php")), {s("id="), s("name=evil upload")},
                         {s("photo=@") + evil + s(";filename=../evil.php")}, &status);
    EXPECT_TRUE(body.contains(s("ไม่อนุญาต").toUtf8())) << body.toStdString();
    expectCleanPage(body);
    EXPECT_EQ(rowCount(), before);
    EXPECT_FALSE(QFile::exists(m_docroot + s("/images/evil.php")));
    EXPECT_FALSE(QFile::exists(m_docroot + s("/evil.php")));
}

// The suffixes DirectMySql and MariaDbOdbc become part of each test's name, and so of the table
// name SetUp builds, which keeps the two sessions' tables apart.
INSTANTIATE_TEST_SUITE_P(Sessions, PageE2e, ::testing::Values(Kind::Direct, Kind::Odbc),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Direct ? "DirectMySql" : "MariaDbOdbc";
                         });

} // namespace
