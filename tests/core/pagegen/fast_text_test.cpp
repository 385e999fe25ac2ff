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

QString randomText(QRandomGenerator& rng, int maxPieces)
{
    QString t;
    const int n = static_cast<int>(rng.bounded(maxPieces + 1));
    for (int i = 0; i < n; ++i)
        t += kPieces[static_cast<qsizetype>(rng.bounded(static_cast<int>(kPieces.size())))];
    return t;
}

TEST(FormRowsText, TrackedEqualsNaiveOnRandomOperations)
{
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator rng(seed);
        FormRowsText tracked(FormRowsMode::Tracked);
        FormRowsText naive(FormRowsMode::Naive);
        QString log;
        for (int op = 0; op < 60; ++op) {
            if (rng.bounded(3) == 0) {
                const QString row = randomText(rng, 5);
                tracked.append(row);
                naive.append(row);
                log += QStringLiteral(" +") + row;
            } else {
                const auto p = static_cast<FormRowsText::Placeholder>(rng.bounded(3));
                const QString with = randomText(rng, 3);
                tracked.replaceAll(p, with);
                naive.replaceAll(p, with);
                log += QStringLiteral(" %1>").arg(p) + with;
            }
            ASSERT_EQ(tracked.text(), naive.text()) << "seed " << seed << ":" << log.toStdString();
        }
    }
}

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

TEST(SegmentedText, EqualsPlainReplacementsOnRandomChains)
{
    // Long values become pieces of their own; patterns then cross piece borders,
    // hide in long pieces or overlap themselves ("aa").
    const QStringList patterns = {QStringLiteral("{size}"), QStringLiteral("{fieldtable}"),
                                  QStringLiteral("{"),      QStringLiteral("vbCrLf"),
                                  QStringLiteral("aa"),     QStringLiteral("}{"),
                                  QStringLiteral("{si"),    QStringLiteral("ze}")};
    const QString longText = QString(5000, QLatin1Char('x'));
    for (quint32 seed = 1; seed <= 200; ++seed) {
        QRandomGenerator rng(seed);
        QString plain = randomText(rng, 6) + QStringLiteral("aaa vbCr") + randomText(rng, 6);
        SegmentedText pieces(plain);
        QString log;
        for (int op = 0; op < 40 && plain.size() < 100000; ++op) {
            const QString pattern =
                patterns[static_cast<qsizetype>(rng.bounded(static_cast<int>(patterns.size())))];
            QString with = randomText(rng, 3);
            if (rng.bounded(3) == 0) {
                with = randomText(rng, 2) + longText + randomText(rng, 2) +
                       (rng.bounded(2) ? QStringLiteral("Lf") : QStringLiteral("a"));
                // Room to spare lets the final text be built inside this value's buffer.
                if (rng.bounded(2))
                    with.reserve(120000);
            }
            plain.replace(pattern, with);
            pieces.replaceAll(pattern, with);
            log += QStringLiteral(" [%1>%2]").arg(pattern, with.left(40));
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
        qsizetype withoutRoom;
    };
    const Case cases[] = {
        {"{a} tail {c}", 0},    {"head {c} {a} tail", 0}, {"head {c} {a}", 0},
        {"{a} and {a} {c}", 0}, {"x {b} y {a} z", 6000},  {"x {b} y {a} z {c}", 4500},
    };
    for (const Case& c : cases) {
        QString roomy = QString(5000, QLatin1Char('A'));
        roomy.reserve(100000);
        const QString plainValue = QString(c.withoutRoom, QLatin1Char('B'));
        const QString shortValue = QStringLiteral("ก{small}");
        QString plain = QString::fromLatin1(c.text);
        SegmentedText pieces(plain);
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

TEST(ReplaceChain, EqualsReplacementsOneAfterTheOther)
{
    // Templates with nested, unclosed and stray braces; values that hold placeholders
    // of later steps or halves of them.
    const QStringList chain = {QStringLiteral("{fieldtable}"), QStringLiteral("{size}"),
                               QStringLiteral("{maxlength}")};
    for (quint32 seed = 1; seed <= 2000; ++seed) {
        QRandomGenerator rng(seed);
        const QString text = randomText(rng, 8);
        const QStringList patterns = rng.bounded(3) == 0 ? chain.mid(1, 1) : chain;
        QStringList values;
        QString plain = text;
        for (const QString& p : patterns) {
            values << randomText(rng, 2);
            plain.replace(p, values.back());
        }
        ASSERT_EQ(ReplaceChain(text, patterns).apply(values), plain)
            << "seed " << seed << ": " << text.toStdString();
    }
}

} // namespace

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
