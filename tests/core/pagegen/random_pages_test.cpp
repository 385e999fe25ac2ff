// Whole pages from random fields and odd templates: the fast generator (tracked form
// rows, rows written in one pass, pieced page text) against the literal one, where
// every replacement runs over the whole text one after the other. Texts that hold
// placeholders, stray braces or parts of placeholders must come out the same, and a
// failing field must fail the same way.
#include "page_fixture.h"

#include "common/ostrafel_error.h"
#include "pagegen/generate_page.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

template <typename T> const T& pick(QRandomGenerator& rng, const QList<T>& list)
{
    return list[static_cast<qsizetype>(rng.bounded(static_cast<int>(list.size())))];
}

// Mostly plain text, now and then a live piece.
QString text(QRandomGenerator& rng, const QStringList& plain)
{
    static const QStringList live = {
        s("{fieldtable}"), s("{size}"),      s("{maxlength}"), s("{"),        s("}"),
        s("{field"),       s("table}"),      s("{headtable}"), s("{vjavas}"), s("{voptionvalue}"),
        s("{vinputname}"), s("{voption}"),   s("vbCrLf"),      s("INSERT"),   s("{selectdb}"),
        s("{tablehead}"),  s("{vrecordset}")};
    QString t = pick(rng, plain);
    if (rng.bounded(4) == 0)
        t.insert(static_cast<qsizetype>(rng.bounded(static_cast<int>(t.size()) + 1)),
                 pick(rng, live));
    return t;
}

fixture::Field randomField(QRandomGenerator& rng, int index)
{
    static const QStringList types = {s("Text"),     s("Textarea"), s("Select"),
                                      s("Radio"),    s("Checkbox"), s("Hidden"),
                                      s("Password"), s("View"),     s("File")};
    fixture::Field f;
    f.name = text(rng, {s("id"), s("Name"), s("ราคา"), s("Note_%1").arg(index)});
    f.inputType = pick(rng, types);
    f.label = text(rng, {s(""), s("ชื่อ"), s("Label <b>"), s("x")});
    f.checkName =
        pick(rng, QStringList{s(""), s(""), s("isNumber"), s(" isEmail "), s("{vjavas}")});
    f.itemCount = pick(rng, QStringList{s("1"), s("1"), s("2"), s("3"), s("0"), s(" 2 ")});
    f.itemLabels = text(rng, {s(""), s("a,b,c,"), s("แดง,Green,"), s("only"), s("x,")});
    f.itemValues = text(rng, {s("1,2,3,"), s("r,g,"), s(""), s("v,")});
    f.optionSource = pick(rng, QStringList{s("0"), s("1"), s("1"), s(" 0 ")});
    f.notNull = pick(rng, QStringList{s("0"), s("1")});
    f.maxLength = text(rng, {s(""), s("10"), s("0"), s("10,2")});
    f.charSize = text(rng, {s(""), s("30"), s("5")});
    if (f.inputType == QLatin1String("Select") && rng.bounded(3) == 0) {
        f.sourceTable = s("category");
        f.itemLabels = s("title");
        f.itemValues = s("id");
    }
    return f;
}

// The fixture's templates, now and then with a live or broken piece in the texts
// the field pass fills.
void perturb(QRandomGenerator& rng, TemplateStore& t)
{
    if (rng.bounded(3) == 0)
        t.formRow = pick(rng, QStringList{s("<tr>{headtable}|{fieldtable}{size}</tr>\r\n"),
                                          s("{fieldtable}{headtable}{maxlength}"),
                                          s("<tr>{ {headtable}</tr>{fieldtable}\r\n"),
                                          s("<tr>{headtable}{fieldtable}{fieldtable}</tr>{"),
                                          s("}<td>{headtable}</td><td>{fieldtable}</td>")});
    if (rng.bounded(3) == 0)
        t.inputTag =
            pick(rng, QStringList{s("<input name=\"{vinputname}\"{size}{maxlength}>{fieldtable}"),
                                  s("<input {{vinputname}} value=\"{vinputvalue}\"{size}>"),
                                  s("<input value=\"{vinputvalue}\"{maxlength}{size}{vjavas}>"),
                                  s("<input {vinputtype}{size{maxlength}}>")});
    if (rng.bounded(4) == 0)
        t.optionTag =
            pick(rng, QStringList{s("<option {voptionvalue}>{voptionlable}{voptionvalue}"),
                                  s("<option value=\"{voptionvalue{voptionlable}}\">")});
    if (rng.bounded(4) == 0)
        t.resultRef = pick(rng, QStringList{s("h({size}[{vnamefiled}])"), s("h({vnamefiled}{")});
}

struct Outcome {
    std::optional<PageResult> page;
    long error = 0;
};

Outcome run(fixture::Page& p)
{
    Outcome o;
    try {
        o.page = p.run();
    } catch (const OstrafelError& e) {
        o.error = e.number();
    }
    return o;
}

TEST(RandomPages, FastGeneratorWritesWhatTheLiteralOneWrites)
{
    int pages = 0;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator rng(seed);
        std::vector<fixture::Field> fields;
        const int n = 1 + static_cast<int>(rng.bounded(8));
        for (int i = 0; i < n; ++i)
            fields.push_back(randomField(rng, i));
        const bool odbc = rng.bounded(2) == 0;

        fixture::Page fast = fixture::page(fields, odbc);
        perturb(rng, fast.store);
        fast.kind = rng.bounded(2) == 0 ? PageKind::Insert : PageKind::Update;
        fixture::setCondition(fast, s(" id = '1'"));
        fixture::Page literal = fast;
        literal.mode = FormRowsMode::Naive;

        const Outcome a = run(fast);
        const Outcome b = run(literal);
        ASSERT_EQ(a.error, b.error) << "seed " << seed;
        if (a.error == 0) {
            ASSERT_TRUE(a.page && b.page);
            ASSERT_EQ(a.page->status, b.page->status) << "seed " << seed;
            ASSERT_EQ(a.page->page, b.page->page) << "seed " << seed;
            ++pages;
        }
        EXPECT_EQ(fast.selectCounter, literal.selectCounter) << "seed " << seed;
    }
    // Most draws must make a page, or the comparison says little.
    EXPECT_GT(pages, 200);
}

} // namespace
