// Page assembly: the order of substitutions, the refusals and whole pages compared
// with golden files (hand-made templates, so template edits do not move them).
#include "page_fixture.h"

#include "common/ostrafel_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Every string in these tests goes through here as UTF-8, so the Thai labels and item lists reach
// the grids exactly as written.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Sets only the name and input type. The fixture defaults stay: item count "1", option source "0"
// and notNull "1".
fixture::Field field(const char* name, const char* type = "Text")
{
    fixture::Field f;
    f.name = s(name);
    f.inputType = s(type);
    return f;
}

// One field of every input type, typed and database options, two select lists, a
// radio group, a file and a view field, checks and sizes.
std::vector<fixture::Field> everyType()
{
    fixture::Field id = field("id", "Hidden");
    id.notNull = s("0");
    fixture::Field name = field("Name");
    name.checkName = s("isEmail");
    name.charSize = s("30");
    name.maxLength = s("50");
    fixture::Field price = field("Price");
    price.checkName = s("isNumber");
    // A precision and scale pair, as a decimal column gives it, rather than a plain length.
    price.maxLength = s("10,2");
    fixture::Field note = field("Note", "Textarea");
    note.maxLength = s("1");
    note.label = s("หมายเหตุ");
    fixture::Field colour = field("Colour", "Select");
    colour.itemCount = s("2");
    // Each item ends in a comma, even the last. Without the trailing comma a list of two is too
    // short for a count of 2, and RenderSelect fails with error 5.
    colour.itemLabels = s("แดง,Green,");
    colour.itemValues = s("red,green,");
    colour.optionSource = s("1");
    // Options come from the category table: the labels and values name columns, not typed items.
    // Colour and cat_id are the page's two select lists, and each RenderSelect call raises the
    // select counter, hence the 2 expected below.
    fixture::Field cat = field("cat_id", "Select");
    cat.sourceTable = s("category");
    cat.itemLabels = s("title");
    cat.itemValues = s("id");
    fixture::Field yes = field("Yes", "Radio");
    yes.itemCount = s("2");
    yes.itemLabels = s("Yes,No,");
    yes.itemValues = s("1,0,");
    yes.optionSource = s("1");
    fixture::Field paid = field("Paid", "Checkbox");
    paid.itemLabels = s("1");
    paid.optionSource = s("1");
    fixture::Field pin = field("Pin", "Password");
    pin.maxLength = s("8");
    fixture::Field photo = field("Photo", "File");
    fixture::Field stamp = field("Stamp", "View");
    stamp.itemLabels = s("Stamp");
    return {id, name, price, note, colour, cat, yes, paid, pin, photo, stamp};
}

// Each case makes the page twice. The tracked run must match the golden file, and a naive run over
// the same inputs must give the same text byte for byte.
TEST(GeneratePage, GoldenPagesFromHandMadeTemplates)
{
    struct Case {
        const char* golden;
        bool odbc;
        PageKind kind;
    };
    // One direct-connection insert and one ODBC update, so both query dialects and both statements
    // are exercised.
    for (const Case& c : {Case{"pagegen/hand_insert_direct.php", false, PageKind::Insert},
                          Case{"pagegen/hand_update_odbc.php", true, PageKind::Update}}) {
        fixture::Page p = fixture::page(everyType(), c.odbc);
        p.kind = c.kind;
        // The condition is PHP source spliced into the double-quoted $sql string. It closes the
        // quote, appends $_GET['id'] with each single quote doubled, then reopens the string.
        fixture::setCondition(p, s(" id = '\".str_replace(\"'\", \"''\", $_GET['id']).\"'"));
        const PageResult r = p.run();
        ASSERT_EQ(r.status, PageResult::Status::Page);
        // goldenDiff returns an empty string when the page matches the file. The golden path is
        // printed on a mismatch.
        EXPECT_EQ(testsupport::goldenDiff(s(c.golden), r.page), QString()) << c.golden;
        EXPECT_EQ(p.selectCounter, 2);

        fixture::Page naive = fixture::page(everyType(), c.odbc);
        naive.kind = c.kind;
        // The naive page takes the tracked page's condition store as it stands, so both runs see
        // the same updatewhere slot.
        naive.conditionStore = p.conditionStore;
        naive.mode = FormRowsMode::Naive;
        EXPECT_EQ(naive.run().page, r.page);
    }
}

TEST(GeneratePage, UpdateNeedsAConditionInsertDoesNot)
{
    fixture::Page p = fixture::page({field("id")});
    // A fresh fixture page has a one-row condition store with no slot named, so an insert page is
    // made while the update below is refused with an empty page.
    EXPECT_EQ(p.run().status, PageResult::Status::Page);
    p.kind = PageKind::Update;
    const PageResult refused = p.run();
    EXPECT_EQ(refused.status, PageResult::Status::NoCondition);
    EXPECT_TRUE(refused.page.isEmpty());
    // A named slot with an empty value refuses as well.
    fixture::setCondition(p, QString());
    EXPECT_EQ(p.run().status, PageResult::Status::NoCondition);
    fixture::setCondition(p, s(" id = '1'"));
    // With " id = '1'" the WHERE gets two spaces: one from "WHERE {updatewhere}" and one leading
    // the condition.
    const QString page = p.run().page;
    // Every INSERT of the page reads UPDATE, comments of the skeleton included.
    EXPECT_FALSE(page.contains(s("INSERT")));
    EXPECT_TRUE(page.startsWith(s("<?php /* UPDATE page")));
    EXPECT_TRUE(page.contains(s("$sql = \"UPDATE product SET id='$id' WHERE  id = '1'\";")));
}

TEST(GeneratePage, FileOnlyTableCarriesUploadTextsAndMultipart)
{
    // A table whose only field is a file. The column value is $picup, the basename of the uploaded
    // name.
    fixture::Page p = fixture::page({field("Photo", "File")});
    const QString page = p.run().page;
    EXPECT_TRUE(page.contains(s("$sql = \"INSERT INTO product (Photo) VALUES ('$picup')\";")));
    EXPECT_TRUE(page.contains(s("$photo = $_FILES[\"Photo\"];\r\n\r\n$picup = basename(")));
    // The vbCrLf in the upload template turns into CRLF, and {pathupload} becomes the page's
    // upload folder "images". The move follows the insert query.
    EXPECT_TRUE(
        page.contains(s("$recordset = query($sql, $conn);\r\nmove_uploaded_file("
                        "$_FILES[\"Photo\"][\"tmp_name\"], \"images/$picup\");\r\n// moved")));
    EXPECT_TRUE(page.contains(s("enctype=\"multipart/form-data\"")));

    p.kind = PageKind::Update;
    fixture::setCondition(p, s("1"));
    // The file field adds nothing to an update's SET list. "SET {field} WHERE" therefore keeps
    // both spaces around the empty list: "SET  WHERE".
    EXPECT_TRUE(p.run().page.contains(s("SET  WHERE")));
}

TEST(GeneratePage, PlainPageDropsUploadAndEnctypeAndKeepsBracesAndCheckScript)
{
    fixture::Field a = field("a");
    a.notNull = s("0");
    fixture::Page p = fixture::page({a});
    const QString page = p.run().page;
    EXPECT_FALSE(page.contains(s("{copyupload}")));
    EXPECT_FALSE(page.contains(s("move_uploaded_file")));
    // No file field means no multipart type. The fixture's application enctype is empty and no
    // check attribute is added, so only enctype="" remains.
    EXPECT_TRUE(page.contains(s("<form enctype=\"\">")));
    // The bare "{}" of the skeleton is not a placeholder and survives.
    EXPECT_TRUE(page.contains(s("{}")));
    // notNull "0" goes with this checkForm body, which holds no check line before "return true;".
    EXPECT_TRUE(
        page.contains(s("<script>function checkForm(f) {\r\nreturn true;\r\n}\r\n</script>")));
    // The skeleton ends in "vbCrLf", and the page ends in CRLF instead.
    EXPECT_TRUE(page.endsWith(s("</script>\r\n")));
    // No condition slot is named on an insert page: its placeholder stays as written.
    EXPECT_TRUE(page.contains(s("where={updatewhere}")));
}

TEST(GeneratePage, FieldPassFailureEndsTheRun)
{
    // Count 3 with two labels and two values is a short list. The failure thrown in the field pass
    // ends the whole run with an OstrafelError, not a partial page.
    fixture::Field radio = field("r", "Radio");
    radio.itemCount = s("3");
    radio.itemLabels = s("a,b,");
    radio.itemValues = s("1,2,");
    fixture::Page p = fixture::page({field("a"), radio});
    EXPECT_THROW((void)p.run(), OstrafelError);
}

} // namespace
