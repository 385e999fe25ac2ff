// The fast forms of text building (tracked form rows, pieced page text, prepared
// replacement chains) against plain replacements: byte-identical.
#include "pagegen/form_rows_text.h"
#include "pagegen/replace_chain.h"
#include "pagegen/segmented_text.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Pieces that can form, split or hide placeholders across appends and replacements.
const QStringList kPieces = {QStringLiteral("{fieldtable}"),
                             QStringLiteral("{size}"),
                             QStringLiteral("{maxlength}"),
                             QStringLiteral("{field"),
                             QStringLiteral("table}"),
                             QStringLiteral("{si"),
                             QStringLiteral("ze}"),
                             QStringLiteral("{max"),
                             QStringLiteral("length}"),
                             QStringLiteral("{"),
                             QStringLiteral("}"),
                             QStringLiteral("<tr>"),
                             QStringLiteral("ก"),
                             QStringLiteral("{{size}}"),
                             QStringLiteral("x"),
                             QStringLiteral(""),
                             QStringLiteral("{fieldtable{size}}")};

// Builds a text from 0 to maxPieces entries of kPieces, chosen by the seeded generator, so a given
// seed always rebuilds the same text. kPieces holds an empty entry, so the text can have fewer
// pieces than were drawn.
QString randomText(QRandomGenerator& rng, int maxPieces)
{
    QString t;
    // bounded excludes its upper limit, so the +1 lets n reach maxPieces itself; maxPieces 5 gives
    // n in 0..5.
    const int n = static_cast<int>(rng.bounded(maxPieces + 1));
    for (int i = 0; i < n; ++i)
        t += kPieces[static_cast<qsizetype>(rng.bounded(static_cast<int>(kPieces.size())))];
    return t;
}

// For each of 400 seeds, plays 60 random steps on a tracked and a naive FormRowsText and compares
// them after every step. The log collects each step, so a failing seed can be read back and
// replayed.
TEST(FormRowsText, TrackedEqualsNaiveOnRandomOperations)
{
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator rng(seed);
        FormRowsText tracked(FormRowsMode::Tracked);
        FormRowsText naive(FormRowsMode::Naive);
        QString log;
        for (int op = 0; op < 60; ++op) {
            // One step in three appends a row; the other two replace a placeholder.
            if (rng.bounded(3) == 0) {
                const QString row = randomText(rng, 5);
                tracked.append(row);
                naive.append(row);
                log += QStringLiteral(" +") + row;
            } else {
                // Draws one of the enum values 0, 1 or 2 as the placeholder to replace.
                const auto p = static_cast<FormRowsText::Placeholder>(rng.bounded(3));
                const QString with = randomText(rng, 3);
                tracked.replaceAll(p, with);
                naive.replaceAll(p, with);
                log += QStringLiteral(" %1>").arg(p) + with;
            }
            // ASSERT_EQ ends the test at the first difference, so the log shows the exact step
            // that diverged.
            ASSERT_EQ(tracked.text(), naive.text()) << "seed " << seed << ":" << log.toStdString();
        }
    }
}

// Trace: the first Size replacement finds nothing. After the second append, the FieldTable
// replacement gives "[<in{size}>][<in{size}>]". The last call then fills both {size} that the
// value brought in, in both modes.
TEST(FormRowsText, PlaceholderLeftByOneFieldIsFilledByTheNext)
{
    for (FormRowsMode mode : {FormRowsMode::Tracked, FormRowsMode::Naive}) {
        FormRowsText t(mode);
        t.append(QStringLiteral("[{fieldtable}]"));
        t.replaceAll(FormRowsText::Size, QString());
        t.append(QStringLiteral("[{fieldtable}]"));
        t.replaceAll(FormRowsText::FieldTable, QStringLiteral("<in{size}>"));
        t.replaceAll(FormRowsText::Size, QStringLiteral(" s"));
        EXPECT_EQ(t.text(), QStringLiteral("[<in s>][<in s>]"));
    }
}

// Compares SegmentedText with QString::replace over 200 seeds of up to 40 random replacements
// each. A chain stops early once the plain text reaches 100000 characters, which keeps long values
// from piling up.
TEST(SegmentedText, EqualsPlainReplacementsOnRandomChains)
{
    // Long values become pieces of their own; patterns then cross piece borders,
    // hide in long pieces or overlap themselves ("aa").
    const QStringList patterns = {QStringLiteral("{size}"), QStringLiteral("{fieldtable}"),
                                  QStringLiteral("{"),      QStringLiteral("vbCrLf"),
                                  QStringLiteral("aa"),     QStringLiteral("}{"),
                                  QStringLiteral("{si"),    QStringLiteral("ze}")};
    // One 5000-character block, reused in about one value in three.
    const QString longText = QString(5000, QLatin1Char('x'));
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator rng(seed);
        // The fixed middle "aaa vbCr" gives the patterns "aa" and "vbCr…Lf" something to overlap
        // or to complete.
        QString plain = randomText(rng, 6) + QStringLiteral("aaa vbCr") + randomText(rng, 6);
        SegmentedText pieces(plain);
        QString log;
        for (int op = 0; op < 40 && plain.size() < 100000; ++op) {
            const QString pattern =
                patterns[static_cast<qsizetype>(rng.bounded(static_cast<int>(patterns.size())))];
            QString with = randomText(rng, 3);
            // Long values get random edges and end in "Lf" or "a". These are halves of the
            // patterns "vbCrLf" and "aa", so later matches can span the value's border.
            if (rng.bounded(3) == 0) {
                with = randomText(rng, 2) + longText + randomText(rng, 2) +
                       (rng.bounded(2) ? QStringLiteral("Lf") : QStringLiteral("a"));
                // Room to spare lets the final text be built inside this value's buffer.
                if (rng.bounded(2))
                    with.reserve(120000);
            }
            // QString::replace is the reference. It makes a single left-to-right pass and does not
            // rescan text it has just put in.
            plain.replace(pattern, with);
            pieces.replaceAll(pattern, with);
            log += QStringLiteral(" [%1>%2]").arg(pattern, with.left(40));
            // toString is checked after every step and take only at the end, because take hands
            // over the joined text.
            ASSERT_EQ(pieces.toString(), plain) << "seed " << seed << ":" << log.toStdString();
        }
        ASSERT_EQ(pieces.take(), plain) << "seed " << seed << ":" << log.toStdString();
    }
}

TEST(SegmentedText, TakeGivesTheJoinedTextWhereverTheLongestPieceIs)
{
    // The longest piece first, in the middle, last, shared by two places, short of
    // room, or beaten by a longer one without room.
    struct Case {
        const char* text; // {a}: 5,000 chars with room to spare; {b}: chars without room
        // Length of the {b} value, made of 'B' with no reserved room. 6000 is longer than {a}'s
        // 5000 characters and 4500 is shorter. 0 is used in cases without {b}.
        qsizetype withoutRoom;
    };
    const Case cases[] = {
        {"{a} tail {c}", 0},    {"head {c} {a} tail", 0}, {"head {c} {a}", 0},
        {"{a} and {a} {c}", 0}, {"x {b} y {a} z", 6000},  {"x {b} y {a} z {c}", 4500},
    };
    for (const Case& c : cases) {
        // 5000 characters with capacity for 100000, so the joined page could fit inside this
        // value's buffer.
        QString roomy = QString(5000, QLatin1Char('A'));
        roomy.reserve(100000);
        const QString plainValue = QString(c.withoutRoom, QLatin1Char('B'));
        const QString shortValue = QStringLiteral("ก{small}");
        QString plain = QString::fromLatin1(c.text);
        SegmentedText pieces(plain);
        // The replacements run in the fixed order {a}, {b}, {c}. "{small}" inside the short value
        // matches none of them and stays as it is.
        for (const auto& [pattern, with] :
             {std::pair{QStringLiteral("{a}"), roomy}, std::pair{QStringLiteral("{b}"), plainValue},
              std::pair{QStringLiteral("{c}"), shortValue}}) {
            plain.replace(pattern, with);
            pieces.replaceAll(pattern, with);
        }
        roomy = QString(); // the page alone holds the long value now
        EXPECT_EQ(pieces.take(), plain) << c.text;
    }
}

// Replays a chain on SegmentedText and on one QString; the text must agree after
// every step and when taken.
void expectChainAgrees(const QString& start, const std::vector<std::pair<QString, QString>>& chain,
                       const std::string& name)
{
    // The plain text is the expected result. The pieces get every pattern, even an empty one, and
    // an empty pattern must leave them unchanged.
    QString plain = start;
    SegmentedText pieces(start);
    std::string log = name + ":";
    for (const auto& [pattern, with] : chain) {
        if (!pattern.isEmpty()) // QString would put `with` between all characters
            plain.replace(pattern, with);
        pieces.replaceAll(pattern, with);
        log += " [" + pattern.toStdString() + ">" + with.left(40).toStdString() + "]";
        // A failed ASSERT_EQ returns only from this helper, so the caller's loop still runs the
        // remaining cases.
        ASSERT_EQ(pieces.toString(), plain) << log;
    }
    EXPECT_EQ(pieces.take(), plain) << log;
}

// Trace for "joined text equal to the pattern waits": "{{x}x}" with {x}→"" becomes "{x}". That
// "{x}" was formed at the join and is not replaced in the same call. Only the second call turns it
// into "y", just as QString::replace does.
TEST(SegmentedText, FindsPlaceholdersFormedAtJoinsButNotInTheValueJustPut)
{
    // 300 copies of "{a}" (900 characters). After {a}→"x" they become 300 'x' between the outer
    // braces.
    const QString manyA = QStringLiteral("{a}").repeated(300);
    // 6007 characters with an inner "{b}", a lone "{" in the middle and an unclosed "{a" at the
    // end, so both edges and the inside can take part in later matches.
    const QString longWithTokens = QString(3000, QLatin1Char('x')) + QStringLiteral("{b}{") +
                                   QString(3000, QLatin1Char('y')) + QStringLiteral("{a");
    struct Case {
        const char* name;
        QString start;
        std::vector<std::pair<QString, QString>> chain;
    };
    const Case cases[] = {
        {"value joins the halves around it",
         QStringLiteral("{abc{name}def}"),
         {{"{name}", "X"}, {"{abcXdef}", "ok"}}},
        {"empty value joins the halves",
         QStringLiteral("<{ab{x}cd}>"),
         {{"{x}", ""}, {"{abcd}", "ok"}}},
        {"joined text equal to the pattern waits for the next call",
         QStringLiteral("{{x}x}"),
         {{"{x}", ""}, {"{x}", "y"}}},
        {"value holding its own pattern",
         QStringLiteral("[{query}] {query}"),
         {{"{query}", "{query}\r\n{copy}"}, {"{query}", "Q"}, {"{copy}", "C"}}},
        {"value ends open, the next value closes",
         QStringLiteral("{a}{b}{b}"),
         {{"{a}", "{"}, {"{b}", "}"}, {"{}", "E"}, {"{}", "F"}}},
        {"value opens and closes a placeholder with the text around it",
         QStringLiteral("x}{a}{y"),
         {{"{a}", "{q"}, {"{qx}", "no"}, {"{q", "Q"}, {"Q{y", "r"}}},
        {"brace far away across many replaced spans",
         QLatin1Char('{') + manyA + QLatin1Char('}'),
         {{"{a}", "x"},
          {QLatin1Char('{') + QString(300, QLatin1Char('x')) + QLatin1Char('}'), "W"}}},
        {"brace opened before a run of replaced spans too long to walk",
         QStringLiteral("{z}") + manyA + QLatin1Char('}'),
         {{"{a}", "x"},
          {"{z}", "{"},
          {QLatin1Char('{') + QString(300, QLatin1Char('x')) + QLatin1Char('}'), "W"}}},
        {"stray closing brace before a join",
         QStringLiteral("}{a}q}"),
         {{"{a}", "{"}, {"{q}", "P"}}},
        {"long value with open ends and inner placeholders",
         QStringLiteral("{k}b}{m}"),
         {{"{k}", longWithTokens},
          {"{m}", "{m}"},
          {"{b}", "B"},
          {"{m}", "M"},
          {"{ab}", "?"},
          {"{a", "A"}}},
        {"pattern across spans, found once the text is whole",
         QStringLiteral("vb{a}Lf vbCrLf"),
         {{"{a}", "Cr"}, {"vbCrLf", "\r\n"}, {"\r\n\r", "n"}}},
        {"self-overlapping pattern across spans",
         QStringLiteral("a{b}a{b}aa"),
         {{"{b}", "a"}, {"aa", "b"}, {"bb", "{c}"}, {"{c}", "c"}}},
        {"pattern with inner braces and braced text in the value",
         QStringLiteral("{a}{b} {a}{b}"),
         {{"{a}{b}", "{b}{a}"}, {"{b}", "1"}, {"{a}", "{}"}, {"{}", ""}}},
        {"empty pattern changes nothing", QStringLiteral("a{a}"), {{"", "x"}, {"{a}", ""}}},
        {"empty text", QString(), {{"{a}", "x"}, {"a", "b"}}},
    };
    // Each case is replayed on its own; its name prefixes the failure log.
    for (const Case& c : cases)
        expectChainAgrees(c.start, c.chain, c.name);
}

// Over 300 seeds of up to 50 steps, stopping once the plain text reaches 200000 characters, texts
// and values are built from brace halves so that matches keep forming across spans.
TEST(SegmentedText, EqualsPlainReplacementsOnBraceHeavyChains)
{
    // Texts and values made of halves of placeholders, so that replacements open,
    // close and join "{...}" across the spans of the text; values hold the pattern
    // itself, nothing, or a long text with placeholders and open ends inside.
    const QStringList pieces = {
        QStringLiteral("{a}"), QStringLiteral("{b}"), QStringLiteral("{ab}"), QStringLiteral("{"),
        QStringLiteral("}"),   QStringLiteral("{a"),  QStringLiteral("b}"),   QStringLiteral("a"),
        QStringLiteral("b"),   QStringLiteral("{}"),  QStringLiteral("vbCr"), QStringLiteral("Lf"),
        QStringLiteral("ก")};
    // "{a}" and "{b}" appear twice each, so they are drawn twice as often as the other patterns.
    const QStringList patterns = {
        QStringLiteral("{a}"), QStringLiteral("{b}"),    QStringLiteral("{ab}"),
        QStringLiteral("{}"),  QStringLiteral("{bb}"),   QStringLiteral("{a}"),
        QStringLiteral("{b}"), QStringLiteral("vbCrLf"), QStringLiteral("ab"),
        QStringLiteral("aa"),  QStringLiteral("}{"),     QStringLiteral("{a{b}")};
    auto pick = [](QRandomGenerator& rng, const QStringList& list) {
        return list[static_cast<qsizetype>(rng.bounded(static_cast<int>(list.size())))];
    };
    // Concatenates 0 to `most` random entries of the local pieces list.
    auto text = [&pieces, &pick](QRandomGenerator& rng, int most) {
        QString t;
        for (int n = static_cast<int>(rng.bounded(most + 1)); n > 0; --n)
            t += pick(rng, pieces);
        return t;
    };
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator rng(seed);
        QString plain = text(rng, 12);
        SegmentedText rope(plain);
        QString log;
        for (int op = 0; op < 50 && plain.size() < 200000; ++op) {
            const QString pattern = pick(rng, patterns);
            QString with;
            // Value kinds, each drawn with one chance in six: empty; the pattern itself between
            // short texts; five runs of up to 1999 'x' with pieces, sometimes with spare room;
            // otherwise, with three chances in six, a short random text.
            switch (rng.bounded(6)) {
            case 0:
                break;
            case 1:
                with = text(rng, 2) + pattern + text(rng, 2);
                break;
            case 2:
                for (int i = 0; i < 5; ++i)
                    with += QString(static_cast<qsizetype>(rng.bounded(2000)), QLatin1Char('x')) +
                            text(rng, 3);
                if (rng.bounded(2))
                    with.reserve(400000);
                break;
            default:
                with = text(rng, 3);
            }
            plain.replace(pattern, with);
            rope.replaceAll(pattern, with);
            log += QStringLiteral(" [%1>%2]").arg(pattern, with.left(30));
            // Only about one step in four compares the full text, which keeps the long chains
            // fast. The final take below is always checked.
            if (rng.bounded(4) == 0) {
                ASSERT_EQ(rope.toString(), plain) << "seed " << seed << ":" << log.toStdString();
            }
        }
        ASSERT_EQ(rope.take(), plain) << "seed " << seed << ":" << log.toStdString();
    }
}

TEST(SegmentedText, TakeBuildsThePageInsideTheRowsBufferAroundItsReplacedPlaceholders)
{
    // The form rows hold placeholders replaced by shorter and longer values, so their
    // parts move left and right inside their own buffer; a last replacement shrinks
    // text before and after them. With a match inside the rows the page is built
    // elsewhere, still right.
    for (const bool matchInRows : {false, true}) {
        // Reserving 200000 leaves room for the whole page inside the rows' own buffer.
        QString rows;
        rows.reserve(200000);
        rows += QString(5000, QLatin1Char('A')) + QStringLiteral("{v}") +
                QString(5000, QLatin1Char('B')) + QStringLiteral("{w}") +
                (matchInRows ? QStringLiteral("vbCrLf") : QString()) +
                QString(5000, QLatin1Char('C')) + QStringLiteral("{v}");
        // Kept only for the pointer comparison at the end; it is never read through.
        const QChar* rowsData = rows.constData();
        QString plain = QStringLiteral("vbCrLf head {rows} tail {x} vbCrLf");
        SegmentedText page(plain);
        plain.replace(QStringLiteral("{rows}"), rows);
        page.replaceAll(QStringLiteral("{rows}"), rows);
        rows = QString(); // the page alone holds the rows now, as generatePage leaves them
        // {v}→"" shrinks the rows and {w}→300 'w' grows them. {x}→"vbCrLf" followed by
        // "vbCrLf"→"\r\n" then shrinks both the head and the tail around the rows, plus the rows
        // too when matchInRows holds.
        const std::vector<std::pair<QString, QString>> chain = {
            {"{v}", ""},
            {"{w}", QString(300, QLatin1Char('w'))},
            {"{x}", "vbCrLf"},
            {"vbCrLf", "\r\n"}};
        for (const auto& [pattern, with] : chain) {
            plain.replace(pattern, with);
            page.replaceAll(pattern, with);
        }
        const QString taken = page.take();
        EXPECT_EQ(taken, plain) << matchInRows;
        // The pointer shows where the result lives: in the rows' own buffer only when nothing
        // inside the rows matched the last pattern.
        EXPECT_EQ(taken.constData() == rowsData, !matchInRows);
    }
}

// Over 2000 seeds, ReplaceChain::apply must equal plain replacements made one after another. A
// value may hold placeholders of later steps; these are replaced by those later steps.
TEST(ReplaceChain, EqualsReplacementsOneAfterTheOther)
{
    // Templates with nested, unclosed and stray braces; values that hold placeholders
    // of later steps or halves of them.
    const QStringList chain = {QStringLiteral("{fieldtable}"), QStringLiteral("{size}"),
                               QStringLiteral("{maxlength}")};
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        QRandomGenerator rng(seed);
        const QString text = randomText(rng, 8);
        // One seed in three uses only {size}, because mid(1, 1) keeps just the middle pattern.
        const QStringList patterns = rng.bounded(3) == 0 ? chain.mid(1, 1) : chain;
        QStringList values;
        QString plain = text;
        // Values are drawn in pattern order, so values[i] pairs with patterns[i], as apply
        // expects.
        for (const QString& p : patterns) {
            values << randomText(rng, 2);
            plain.replace(p, values.back());
        }
        ASSERT_EQ(ReplaceChain(text, patterns).apply(values), plain)
            << "seed " << seed << ": " << text.toStdString();
    }
}

} // namespace

// Edge cases for findFrom against QString::indexOf: a pattern with a partial prefix in front
// ("{si{size}"), a match one past `from`, `from` equal to or past the text length, and empty text.
TEST(FindFrom, AgreesWithIndexOfAtTheEdges)
{
    struct Case {
        const char* text;
        const char* pattern;
        qsizetype from;
    };
    const Case cases[] = {
        {"{size}", "{size}", 0},   {"x{size}", "{size}", 0},      {"{si{size}", "{size}", 0},
        {"{{size}}", "{size}", 0}, {"{size}", "{size}", 1},       {"{siz", "{size}", 0},
        {"", "{size}", 0},         {"{size}{size}", "{size}", 1}, {"ab{", "{", 2},
        {"ab{", "{", 3},           {"{size}", "{size}", 7},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(pagegen::findFrom(text, pattern, c.from), text.indexOf(pattern, c.from))
            << c.text << " / " << c.pattern << " from " << c.from;
    }
}
