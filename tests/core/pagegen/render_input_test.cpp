// RenderInput and RenderSelect over the hand-made templates.
#include "page_fixture.h"

#include "common/ostrafel_error.h"
#include "pagegen/render_input.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Members are initialised in declaration order. g must exist before lookup reads its settings, and
// ctx, declared last, is built over store, compiled, counter and lookup. Reordering these fields
// would hand ctx unbuilt members.
struct Renderer {
    explicit Renderer(std::vector<fixture::Field> fields, bool odbc = false)
        : store(fixture::templates(odbc)), compiled(store), g(fixture::grids(fields)),
          lookup(g.settings), ctx{store, compiled,
                                  odbc ? SessionKind::DataSource : SessionKind::DirectMySql,
                                  counter, lookup}
    {
    }
    QString input(const char* name, const char* type, const char* check, const char* value,
                  const char* source)
    {
        // Recompiled on every call, since tests change store after construction and the compiled
        // form would otherwise hold the old texts.
        compiled = CompiledTemplates(store); // the test may have changed a template
        return RenderInput(ctx, s(name), s(type), s(check), s(value), s(source));
    }
    TemplateStore store;
    CompiledTemplates compiled;
    fixture::Grids g;
    SettingsLookup lookup;
    quint16 counter = 0;
    RenderContext ctx;
};

TEST(RenderInput, ValueTextFollowsValueAndSource)
{
    Renderer r({});
    r.store.textareaTag = s("<textarea name=\"{vtextareaname}\" v=\"{vinputvalue}\">"
                            "{vtextareavalue}</textarea>");
    // With source "1" the value "abc" fills both {vinputvalue} and {vtextareavalue}.
    EXPECT_EQ(r.input("Note", "Textarea", "", "abc", "1"),
              s("<textarea name=\"Note\" v=\"abc\">abc</textarea>"));
    // An empty value gives the same tag for either source. {size} and {maxlength} are left in the
    // tag for the field pass to fill.
    for (const char* source : {"0", "1"})
        EXPECT_EQ(r.input("Price", "Text", "", "", source),
                  s("<input type=\"Text\" name=\"Price\" value=\"\"{size}{maxlength}>"));
    // A view is the value alone: the echo of the record's field.
    EXPECT_EQ(r.input("Price", "View", "", "Price", "0"),
              s("<?php echo h(${vresult}[\"Price\"]);?>"));
    // With source "1" the view is the given value itself.
    EXPECT_EQ(r.input("Price", "View", "", "x", "1"), s("x"));
    // The type is written as the InputType list spells it.
    EXPECT_EQ(r.input("Pic", "File", "", "", "0"),
              s("<input type=\"File\" name=\"Pic\" value=\"\"{size}{maxlength}>"));
}

TEST(RenderInput, CheckAttributeIsTheLastChoiceHoldingTheTrimmedName)
{
    Renderer r({});
    r.store.checkChoices.push_back({s("late"), s("data-x=\"isNumber2\""), s("")});
    // The pushed entry's attribute also holds "isNumber", and being last it wins over the isNumber
    // entry, though its own name is "late". The attribute follows {maxlength} after one space.
    EXPECT_EQ(
        r.input("A", "Text", " isNumber ", "", "0"),
        s("<input type=\"Text\" name=\"A\" value=\"\"{size}{maxlength} data-x=\"isNumber2\">"));
    EXPECT_EQ(
        r.input("A", "Text", "isEmail", "", "0"),
        s("<input type=\"Text\" name=\"A\" value=\"\"{size}{maxlength} onblur=\"isEmail(this)\">"));
    // A check name of spaces trims to empty and adds no attribute.
    EXPECT_EQ(r.input("A", "Text", "   ", "", "0"),
              s("<input type=\"Text\" name=\"A\" value=\"\"{size}{maxlength}>"));
}

TEST(RenderInput, ValueSourceMustBeANumber)
{
    Renderer r({});
    // Each of these fails to parse as a number and throws error 13: the empty string, a letter,
    // trailing letters and an inner space.
    for (const char* bad : {"", "x", "1x", "1 1"}) {
        try {
            (void)r.input("A", "Text", "", "", bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const OstrafelError& e) {
            EXPECT_EQ(e.number(), 13);
        }
    }
    // Spaces around the number and a decimal point are accepted.
    EXPECT_NO_THROW((void)r.input("A", "Text", "", "v", " 1.0 "));
}

// The isNumber check set here leaves no attribute on the select tags below.
fixture::Field selectField(const char* name, const char* table, const char* labels,
                           const char* values, const char* count = "1")
{
    fixture::Field f;
    f.name = s(name);
    f.inputType = s("Select");
    f.checkName = s("isNumber");
    f.sourceTable = s(table);
    f.itemLabels = s(labels);
    f.itemValues = s(values);
    f.itemCount = s(count);
    return f;
}

TEST(RenderSelect, TypedOptionsAndDatabaseOptionsNumberedPerList)
{
    Renderer r({selectField("colour", "", "Red,Green,", "r,g,", "2"),
                selectField("cat_id", "category", "name", "id", "3")});
    // Typed options: each option line is preceded by CRLF, and a CRLF comes before the closing
    // tag.
    EXPECT_EQ(RenderSelect(r.ctx, s("colour")),
              s("<select name=\"colour\">\r\n<option value=\"r\">Red</option>"
                "\r\n<option value=\"g\">Green</option>\r\n</select>"));
    // The second list of the page: recordset2 and row2 everywhere; its count of 3 and
    // its field-name "lists" are not read as typed options.
    EXPECT_EQ(RenderSelect(r.ctx, s("cat_id")),
              s("<select name=\"cat_id\"><?php \r\n"
                "$sql = \"SELECT * FROM category\";\r\n"
                "$recordset2 = query($sql, $conn);\r\n"
                "while ($item2 = fetch($recordset2))\r\n{\r\n?>\r\n"
                "<option value=\"<?php echo h($item2[\"id\"]);?>\">\r\n"
                "<?php echo h($item2[\"name\"]);?>\r\n</option>\r\n"
                "<?php } ?>\r\n\r\n</select>"));
    // Both lists count, the typed one included. The first list took 1 and the database list 2.
    EXPECT_EQ(r.counter, 2);
}

TEST(RenderSelect, DataSourceCountsRowsAndIndexrowFetchAddsItsLine)
{
    Renderer r({selectField("cat_id", "category", "name", "id")}, true);
    // With the counter at 4 this list is the fifth, so the names become $recordset5.
    r.counter = 4;
    // A fetch call that names the index row adds "$indexrow=1;" before the loop and "$indexrow++"
    // inside it.
    r.store.fetchCall = s("odbc_fetch_row($recordset, $indexrow);");
    r.store.vINDEXROW = s("indexrow");
    r.store.vRESULT = s("item");
    EXPECT_EQ(RenderSelect(r.ctx, s("cat_id")),
              s("<select name=\"cat_id\"><?php \r\n"
                "$sql = \"SELECT * FROM category\";\r\n"
                "$recordset5 = odbc_exec($conn, $sql);\r\n"
                "$indexrow=1;\r\n"
                "while (odbc_fetch_row($recordset5, $indexrow))\r\n{\r\n?>\r\n"
                "<option value=\"<?php echo h(odbc_result($recordset5, \"id\"));?>\">\r\n"
                "<?php echo h(odbc_result($recordset5, \"name\"));?>\r\n</option>\r\n"
                "<?php $indexrow++;?>\r\n"
                "<?php $index++;?>\r\n"
                "<?php } ?>\r\n\r\n</select>"));
}

TEST(RenderSelect, WithoutItsOwnRowTheFirstRowGivesTheOptions)
{
    fixture::Field radio;
    radio.name = s("yes");
    radio.inputType = s("Radio");
    radio.itemCount = s("2");
    radio.itemLabels = s("Yes,No,");
    radio.itemValues = s("1,0,");
    Renderer r({radio});
    // "other" has no settings row, so the first row, the radio group, supplies the items.
    EXPECT_EQ(RenderSelect(r.ctx, s("other")),
              s("<select name=\"other\">\r\n<option value=\"1\">Yes</option>"
                "\r\n<option value=\"0\">No</option>\r\n</select>"));
}

TEST(RenderSelect, ShortListsAndBadCountsFail)
{
    struct Case {
        const char* count;
        const char* labels;
        const char* values;
        long number;
    };
    // Error 5 covers lists shorter than the count: two labels for three values, one value for two,
    // and "a,b" missing its trailing comma. Error 13 is a count that is not a number.
    for (const Case& c : {Case{"3", "a,b,", "1,2,3,", 5}, Case{"2", "a,b,", "1,", 5},
                          Case{"2", "a,b", "1,2,", 5}, Case{"2x", "a,b,", "1,2,", 13}}) {
        Renderer r({selectField("f", "", c.labels, c.values, c.count)});
        try {
            (void)RenderSelect(r.ctx, s("f"));
            ADD_FAILURE() << c.count << " " << c.labels << " " << c.values;
        } catch (const OstrafelError& e) {
            EXPECT_EQ(e.number(), c.number) << c.count << " " << c.labels;
        }
    }
}

} // namespace
