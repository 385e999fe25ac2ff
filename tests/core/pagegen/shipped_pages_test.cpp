// Whole pages from the shipped templates: golden files, and valid PHP 8.
#include "page_fixture.h"

#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

fixture::Field field(const char* name, const char* type = "Text")
{
    fixture::Field f;
    f.name = s(name);
    f.inputType = s(type);
    return f;
}

// Fields for each input type the shop page shows. Labels and typed items are given in Thai.
std::vector<fixture::Field> shopFields()
{
    fixture::Field id = field("id", "Hidden");
    id.itemLabels = s("id");
    id.notNull = s("0");
    fixture::Field name = field("name");
    name.label = s("ชื่อสินค้า");
    name.checkName = s("ไทย-อังกฤษ");
    name.itemLabels = s("name");
    name.maxLength = s("100");
    name.charSize = s("40");
    fixture::Field price = field("price");
    price.checkName = s("ทศนิยม");
    price.maxLength = s("0"); // a column without a size: no maxlength attribute
    fixture::Field kind = field("kind", "Select");
    kind.sourceTable = s("kinds");
    kind.itemLabels = s("title");
    kind.itemValues = s("id");
    fixture::Field shelf = field("shelf", "Select");
    shelf.itemCount = s("2");
    shelf.itemLabels = s("บน,ล่าง,");
    shelf.itemValues = s("top,bottom,");
    shelf.optionSource = s("1");
    fixture::Field onSale = field("on_sale", "Radio");
    onSale.itemCount = s("2");
    onSale.itemLabels = s("ใช่,ไม่,");
    onSale.itemValues = s("1,0,");
    onSale.optionSource = s("1");
    fixture::Field picture = field("picture", "File");
    fixture::Field added = field("added", "View");
    added.itemLabels = s("added");
    return {id, name, price, kind, shelf, onSale, picture, added};
}

TEST(ShippedPages, GoldenAndValidPhp)
{
    struct Case {
        const char* golden;
        bool odbc;
        PageKind kind;
    };
    // An empty path when PHP is not on the PATH. Each case then checks only its golden file.
    const QString php = QStandardPaths::findExecutable(s("php"));
    QTemporaryDir dir;
    for (const Case& c : {Case{"pagegen/shipped_insert_direct.php", false, PageKind::Insert},
                          Case{"pagegen/shipped_update_odbc.php", true, PageKind::Update}}) {
        fixture::Page p = fixture::page(shopFields(), c.odbc);
        // The shipped templates replace the compact ones. They are loaded with the page's own
        // connection variables, and any loading message throws.
        p.store = fixture::shippedTemplates(c.odbc, p.connectionVariables);
        p.kind = c.kind;
        p.table = s("products");
        fixture::setCondition(p, s(" id = '\".str_replace(\"'\", \"''\", $_GET['id']).\"'"));
        const PageResult r = p.run();
        ASSERT_EQ(r.status, PageResult::Status::Page);
        EXPECT_EQ(testsupport::goldenDiff(s(c.golden), r.page), QString()) << c.golden;
        if (php.isEmpty())
            continue;
        // Each case overwrites the same file in the temporary directory before linting it.
        QFile out(dir.filePath(s("page.php")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(r.page.toUtf8());
        out.close();
        QProcess lint;
        lint.start(php, {s("-l"), out.fileName()});
        // php -l exits with 0 when the file parses. The linter's output is printed on failure, and
        // a run longer than 30 seconds fails the test.
        ASSERT_TRUE(lint.waitForFinished(30000));
        EXPECT_EQ(lint.exitCode(), 0)
            << c.golden << ": " << lint.readAllStandardOutput().toStdString();
    }
}

} // namespace
