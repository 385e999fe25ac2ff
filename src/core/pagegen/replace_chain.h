// A template text with a fixed chain of placeholder replacements, prepared once per
// page: filling it costs one pass instead of one search per placeholder, and gives
// byte for byte what the replacements one after the other give.
#pragma once

#include "pagegen/text_writing.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

class ReplaceChain {
public:
    ReplaceChain() = default;
    // `patterns` are replaced in this order, each in the whole text built so far.
    // A literal chain always does exactly that, one replacement after the other: the
    // reference the one-pass fill is checked against.
    ReplaceChain(const QString& text, const QStringList& patterns, bool literal = false);

    // values[i] replaces patterns[i]; missing values count as empty.
    [[nodiscard]] QString apply(const QStringList& values) const;
    [[nodiscard]] QString apply(std::initializer_list<QStringView> values) const;
    // Whether the template is filled in one pass when no value breaks it (see below).
    [[nodiscard]] bool onePass() const { return m_onePass; }
    // Whether the text outside the patterns holds a "{" or "}" (a chain not filled in
    // one pass counts as holding one).
    [[nodiscard]] bool literalsHoldBrace() const { return m_literalBrace; }
    // The same text appended to `out`, which saves a temporary per field.
    void appendTo(QString& out, std::initializer_list<QStringView> values) const;
    // The same for a caller that has made sure no value can break the one-pass fill
    // (onePass() holds and each value passes fitsOnePass), which spares the look.
    void appendInOnePass(QString& out, std::initializer_list<QStringView> values) const;

    // `outer` with its pattern `nested` filled by `inner`, as one chain for fills in one
    // pass: its values are the outer ones (the nested one unused) and then the inner
    // ones. Both must fill in one pass; the result is then a chain that does too, to be
    // filled with appendInOnePass only.
    [[nodiscard]] static ReplaceChain nest(const ReplaceChain& outer, int nested,
                                           const ReplaceChain& inner);

    // A chain of one pattern filled with `value`: one replacement is always exact in
    // one pass, so this is appendTo without a look at the value, inline for the cells
    // every field adds.
    void appendOne(QString& out, QStringView value) const
    {
        if (m_around) { // the usual cell: a text, the value, a text
            pagegen::appendAll(out, m_before, value, m_after);
            return;
        }
        if (!m_onePass || m_patterns.size() != 1) {
            appendTo(out, {value});
            return;
        }
        const auto uses = static_cast<qsizetype>(m_valueRules.size());
        QChar* to = pagegen::extend(out, m_literalSize + uses * value.size());
        for (const Part& part : m_parts)
            to = pagegen::copyChars(to, part.rule < 0 ? QStringView(part.literal) : value);
    }

private:
    void appendTo(QString& out, const QStringView* values, qsizetype count) const;
    void fill(QString& out, const QStringView* values, qsizetype count) const;
    [[nodiscard]] qsizetype filledSize(const QStringView* values, qsizetype count) const;
    QChar* write(QChar* to, const QStringView* values, qsizetype count) const;

    struct Part {
        QString literal; // used when rule < 0
        int rule = -1;   // the pattern this token is replaced by
    };
    QString m_text;
    QStringList m_patterns;
    // Whether the value for patterns[index] can go in as it is in one pass: it opens
    // no "{" it does not close (which a following text could complete into a pattern)
    // and holds no later pattern of the chain, which the next steps would replace.
    [[nodiscard]] bool fitsOnePass(QStringView value, qsizetype index) const;

    // When the text can be filled in one pass: with one pattern always; with several
    // when every pattern is a plain "{name}" and every "{" of the text is closed before
    // the next one opens, so only a value that fails fitsOnePass could make a later
    // pattern appear where none was.
    bool m_onePass = false;
    std::vector<Part> m_parts;
    qsizetype m_literalSize = 0;
    std::vector<int> m_valueRules; // their rules, in order: what the size depends on
    void indexValues();
    // A chain of one pattern that occurs once: the texts before and after it.
    bool m_around = false;
    QString m_before, m_after;
    bool m_literalBrace = true;
};
