/*
 * Checks the condition text the builder writes. conditionForFields builds it from a list of
 * clicked names, addComparison appends one comparison and moves the building state, and
 * RequestEscape wraps a request value in the escaping call for the chosen command kind. The first
 * comparison reads " name = ", and each later one is joined by " And " plus CR LF and reads "
 * name= ". Direct wraps the value in mysql_real_escape_string, and Odbc doubles single quotes with
 * str_replace.
 */
#include "conditions/condition_text.h"
#include "conditions/request_escape.h"

#include <gtest/gtest.h>

namespace {
std::string s(const QString& q)
{
    return q.toStdString();
}
} // namespace

TEST(ConditionText, FirstAndSecondDoubleClick)
{
    EXPECT_EQ(s(conditionForFields({QStringLiteral("id")}, CommandPhp::Direct)),
              " id = '\".mysql_real_escape_string($_GET['id']).\"'");
    EXPECT_EQ(
        s(conditionForFields({QStringLiteral("id"), QStringLiteral("name")}, CommandPhp::Direct)),
        " id = '\".mysql_real_escape_string($_GET['id']).\"' And \r\n"
        " name= '\".mysql_real_escape_string($_GET['name']).\"'");
}

TEST(ConditionText, OdbcDoublesQuotes)
{
    EXPECT_EQ(s(conditionForFields({QStringLiteral("id")}, CommandPhp::Odbc)),
              " id = '\".str_replace(\"'\", \"''\", $_GET['id']).\"'");
    EXPECT_EQ(s(RequestEscape(QStringLiteral("$_POST[\"x\"]"), CommandPhp::Direct)),
              "mysql_real_escape_string($_POST[\"x\"])");
}

TEST(ConditionText, NamesAlreadyInTheTextAddNothing)
{
    // A click is skipped when its name already occurs anywhere in the text as a case-sensitive
    // substring. So pid blocks a later id, and the $_GET in the text blocks GET.
    const struct {
        QStringList clicks;
        QStringList named;
    } cases[] = {
        {{"id", "id"}, {"id"}},
        {{"pid", "id"}, {"pid"}},     // id occurs inside pid
        {{"id", "GET"}, {"id"}},      // GET occurs inside $_GET
        {{"id", "ID"}, {"id", "ID"}}, // case-sensitive
    };
    for (const auto& c : cases)
        EXPECT_EQ(conditionForFields(c.clicks, CommandPhp::Direct),
                  conditionForFields(c.named, CommandPhp::Direct))
            << s(c.clicks.join(','));
}

TEST(ConditionText, AddComparisonMovesTheBuildingState)
{
    QString text = QStringLiteral(" stored");
    int building = 1; // a loaded, non-empty condition
    // With building 1 the existing text is kept, and the new comparison is appended with And in
    // the later " x= " form.
    addComparison(text, building, QStringLiteral("x"), CommandPhp::Direct);
    EXPECT_EQ(s(text), " stored And \r\n x= '\".mysql_real_escape_string($_GET['x']).\"'");
    text.clear();
    building = 0;
    // With building 0 the comparison starts the text in the first " x = " form, and building
    // becomes 1.
    addComparison(text, building, QStringLiteral("x"), CommandPhp::Direct);
    EXPECT_EQ(building, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral(" x = ")));
}
