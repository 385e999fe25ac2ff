// The field pass: what one field adds to PageParts.
#include "page_fixture.h"

#include "common/ostrafel_error.h"
#include "pagegen/field_pass.h"

#include <gtest/gtest.h>

namespace {

// Reads a UTF-8 literal into a QString.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Builds a FieldPassContext over the product table from the given fields. C++ constructs members
// in declaration order, so store, compiled, g, lookup and counter all exist before ctx is built
// from them.
struct Pass {
    // The ODBC flag picks the ODBC template set; the declaration style follows the same php value.
    explicit Pass(std::vector<fixture::Field> fields, CommandPhp php = CommandPhp::Direct)
        : store(fixture::templates(php == CommandPhp::Odbc)), compiled(store),
          g(fixture::grids(fields)),
          lookup(g.settings), ctx{{store, compiled, SessionKind::DirectMySql, counter, lookup},
                                  g.fieldTable,
                                  g.settings,
                                  s("product"),
                                  php,
                                  FieldPassContext::Declaration(php),
                                  std::nullopt}
    {
    }
    // Runs fieldPass once per grid name in order, with its index, and collects the results in one
    // PageParts. The returned reference lives only as long as this Pass.
    PageParts& run()
    {
        for (int i = 0; i < g.names.size(); ++i)
            fieldPass(ctx, parts, i, g.names[i]);
        return parts;
    }
    TemplateStore store;
    CompiledTemplates compiled;
    fixture::Grids g;
    SettingsLookup lookup;
    // Starts at zero for every Pass.
    quint16 counter = 0;
    FieldPassContext ctx;
    PageParts parts;
};

// A field with the given name and input type; every other setting keeps fixture::Field's defaults.
fixture::Field field(const char* name, const char* type = "Text")
{
    fixture::Field f;
    f.name = s(name);
    f.inputType = s(type);
    return f;
}

// Checks every part that one Text field with a size, a limit and a check function adds. The ODBC
// run shows that its declaration doubles single quotes instead of calling
// mysql_real_escape_string.
TEST(FieldPass, TextFieldGivesInputStatementPartsDeclarationAndCheck)
{
    fixture::Field price = field("Price");
    price.charSize = s("10");
    price.maxLength = s("5");
    price.checkName = s("isNumber");
    Pass pass({price});
    const PageParts& p = pass.run();
    EXPECT_EQ(p.formRows.text(),
              s("<tr><td>Price</td><td><input type=\"Text\" name=\"Price\" value=\"\" size=\"10\" "
                "maxlength=\"5\" onkeypress=\"return isNumber(event)\"></td></tr>\r\n"));
    EXPECT_EQ(p.declarations, s("$price = mysql_real_escape_string($_POST[\"Price\"]);\r\n"));
    EXPECT_EQ(p.valueList, s("'$price',"));
    EXPECT_EQ(p.setList, s("Price='$price',"));
    EXPECT_EQ(p.fieldList, s("Price,"));
    EXPECT_EQ(p.checkLines, s("if (f.Price.value == '') return false;\r\n"));
    EXPECT_EQ(p.checkFunctions, s("function isNumber(e) { return true; }\r\n"));
    EXPECT_EQ(p.viewHeadCells, s("<th>Price</th>"));
    EXPECT_EQ(p.viewDataCells, s("<td><input type='text' name='Price'></td>"));
    EXPECT_FALSE(p.hasRecordQuery);
    EXPECT_FALSE(p.hasFile);

    Pass odbc({price}, CommandPhp::Odbc);
    EXPECT_EQ(odbc.run().declarations,
              s("$price = str_replace(\"'\", \"''\", $_POST[\"Price\"]);\r\n"));
}

TEST(FieldPass, MaxLengthReadingAsZeroWritesNoAttribute)
{
    // A text column without a size gets "0" from the size rule; maxlength="0" would
    // make an input nobody can type into.
    for (const char* limit : {"0", "", "00"}) {
        fixture::Field f = field("Note");
        f.maxLength = s(limit);
        Pass pass({f});
        EXPECT_EQ(pass.run().formRows.text(),
                  s("<tr><td>Note</td><td><input type=\"Text\" name=\"Note\" value=\"\">"
                    "</td></tr>\r\n"))
            << limit;
    }
}

// Count "2" with comma-ended lists "Yes,No," and "1,0," gives, per item, the label, a space and an
// input holding the matching value.
TEST(FieldPass, RadioGroupRendersLabelSpaceInputPerItem)
{
    fixture::Field yes = field("Yes", "Radio");
    yes.itemCount = s("2");
    yes.itemLabels = s("Yes,No,");
    yes.itemValues = s("1,0,");
    yes.optionSource = s("1");
    Pass pass({yes});
    EXPECT_EQ(pass.run().formRows.text(),
              s("<tr><td>Yes</td><td>Yes <input type=\"Radio\" name=\"Yes\" value=\"1\">"
                "No <input type=\"Radio\" name=\"Yes\" value=\"0\"></td></tr>\r\n"));
}

// A View field on ODBC adds the query that reads the record and prints the stored value through
// odbc_result.
TEST(FieldPass, ViewFieldReadsTheRecordAndIsNeverCheckedForEmptiness)
{
    fixture::Field view = field("Price", "View");
    view.itemLabels = s("Price");
    Pass pass({view}, CommandPhp::Odbc);
    const PageParts& p = pass.run();
    EXPECT_TRUE(p.hasRecordQuery);
    EXPECT_EQ(p.recordQuery, s("<?php \r\n$q = \"$sql = \"SELECT * FROM product \";\r\n\";\r\n"
                               "$recordset = odbc_exec($conn, $sql);\r\n?>"));
    EXPECT_TRUE(p.checkLines.isEmpty());
    // Shown, not posted: an update must not overwrite the stored value.
    EXPECT_TRUE(p.setList.isEmpty());
    EXPECT_EQ(p.valueList, s("'$price',"));
    EXPECT_EQ(p.formRows.text(),
              s("<tr><td>Price</td><td><?php echo h(odbc_result($recordset, \"Price\"));?>"
                "</td></tr>\r\n"));
}

// Two fields share isNumber, yet its function is written once. All three fields still get a check
// line. The File field adds $_FILES texts and posts '$picup' in the value list, but adds nothing
// to setList.
TEST(FieldPass, CheckFunctionEntersOnceAndFileFieldGivesUploadTexts)
{
    fixture::Field a = field("a");
    a.checkName = s("isNumber");
    fixture::Field b = a;
    b.name = s("b");
    fixture::Field photo = field("Photo", "File");
    Pass pass({a, b, photo});
    const PageParts& p = pass.run();
    EXPECT_EQ(p.checkFunctions, s("function isNumber(e) { return true; }\r\n"));
    EXPECT_EQ(p.checkLines.count(s("if (f.")), 3);
    EXPECT_TRUE(p.declarations.endsWith(s("$photo = $_FILES[\"Photo\"];\r\n")));
    EXPECT_EQ(p.valueList, s("'$a','$b','$picup',"));
    EXPECT_EQ(p.setList, s("a='$a',b='$b',"));
    EXPECT_TRUE(p.hasFile);
    EXPECT_EQ(p.uploadCheck, s("$picup = basename($_FILES[\"Photo\"][\"name\"]);vbCrLf// checked"));
    EXPECT_TRUE(p.uploadCode.startsWith(s("move_uploaded_file($_FILES[\"Photo\"]")));
}

TEST(FieldPass, CountOtherThanOneLeavesThePlaceholderToTheNextField)
{
    fixture::Field wide = field("a");
    // Count "3" on the first field, as the test name says, leaves its placeholder in the rows for
    // the next field's pass.
    wide.itemCount = s("3");
    wide.charSize = s("7");
    fixture::Field next = field("b");
    next.maxLength = s("9");
    Pass pass({wide, next});
    // Both rows get b's input with b's limits; a's size found no placeholder.
    EXPECT_EQ(pass.run().formRows.text(),
              s("<tr><td>a</td><td><input type=\"Text\" name=\"b\" value=\"\" maxlength=\"9\">"
                "</td></tr>\r\n<tr><td>b</td><td><input type=\"Text\" name=\"b\" value=\"\" "
                "maxlength=\"9\"></td></tr>\r\n"));
}

// Each bad field must make run throw OstrafelError with the expected number. These are a
// non-numeric notNull, an empty option source, and a radio list with 2 labels for a count of 3. If
// nothing is thrown, the case is recorded as failed.
TEST(FieldPass, BadNumbersAndShortRadioListsFail)
{
    struct Case {
        const char* what;
        fixture::Field f;
        long number;
    };
    fixture::Field badNotNull = field("a");
    badNotNull.notNull = s("yes");
    fixture::Field badSource = field("a", "Select");
    badSource.optionSource = s("");
    fixture::Field shortRadio = field("a", "Radio");
    shortRadio.itemCount = s("3");
    shortRadio.itemLabels = s("Yes,No,");
    shortRadio.itemValues = s("1,0,2,");
    for (const Case& c : {Case{"notNull", badNotNull, 13}, Case{"optionSource", badSource, 13},
                          Case{"radio", shortRadio, 5}}) {
        Pass pass({c.f});
        try {
            (void)pass.run();
            ADD_FAILURE() << c.what;
        } catch (const OstrafelError& e) {
            EXPECT_EQ(e.number(), c.number) << c.what;
        }
    }
}

} // namespace
