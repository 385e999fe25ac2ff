// The tracked form rows against plain whole-text replacements: byte-identical.
#include "pagegen/form_rows_text.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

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

// Gives a seeded text of 0 to maxPieces entries from kPieces. The empty entry means some draws add
// nothing.
QString randomText(QRandomGenerator& rng, int maxPieces) {
    QString t;
    const int n = static_cast<int>(rng.bounded(maxPieces + 1));
    for (int i = 0; i < n; ++i)
        t += kPieces[static_cast<qsizetype>(rng.bounded(static_cast<int>(kPieces.size())))];
    return t;
}

// For each of 400 seeds and 60 steps, tracked and naive rows must give identical text after every
// append or replacement.
TEST(FormRowsText, TrackedEqualsNaiveOnRandomOperations) {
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
                // The values 0, 1 and 2 of the enum are drawn as the placeholder to replace.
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

// Shows that {size} brought in by a FieldTable value after an earlier empty Size replacement is
// still filled by the next Size call, giving "[<in s>][<in s>]".
TEST(FormRowsText, PlaceholderLeftByOneFieldIsFilledByTheNext) {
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

} // namespace
