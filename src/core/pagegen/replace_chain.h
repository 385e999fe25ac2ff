// A template text with a fixed chain of placeholder replacements, prepared once per
// page: filling it costs one pass instead of one search per placeholder, and gives
// byte for byte what the replacements one after the other give.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
#include <vector>

class ReplaceChain {
public:
    ReplaceChain() = default;
    // `patterns` are replaced in this order, each in the whole text built so far.
    ReplaceChain(const QString& text, const QStringList& patterns);

    // values[i] replaces patterns[i]; missing values count as empty.
    [[nodiscard]] QString apply(const QStringList& values) const;
    [[nodiscard]] QString apply(std::initializer_list<QStringView> values) const;
    // The same text appended to `out`, which saves a temporary per field.
    void appendTo(QString& out, std::initializer_list<QStringView> values) const;

private:
    void appendTo(QString& out, const QStringView* values, qsizetype count) const;

    struct Part {
        QString literal; // used when rule < 0
        int rule = -1;   // the pattern this token is replaced by
    };
    QString m_text;
    QStringList m_patterns;
    // When the text can be filled in one pass: with one pattern always; with several
    // when every pattern is a plain "{name}" and every "{" of the text is closed before
    // the next one opens, so only values holding a brace could make a later pattern
    // appear where none was.
    bool m_onePass = false;
    std::vector<Part> m_parts;
    qsizetype m_literalSize = 0;
};
