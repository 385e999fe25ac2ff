/*
 * Turns a template and its ordered placeholder list into parts (literal texts and value slots) so
 * a fill is one sized copy. The constructor splits the text, indexValues records which values the
 * size depends on, and nest merges two prepared chains. appendTo checks the values first and falls
 * back to replacing each pattern in the whole text, in order, when a value could break the
 * one-pass result.
 */
#include "pagegen/replace_chain.h"

#include <algorithm>
#include <cstring>

namespace {

// True only for "{name}" with no brace inside; "{}" passes, "{a{b}" does not.
bool isBraced(const QString& p)
{
    if (p.size() < 2 || p.front() != QLatin1Char('{') || p.back() != QLatin1Char('}'))
        return false;
    for (qsizetype i = 1; i + 1 < p.size(); ++i)
        if (p[i] == QLatin1Char('{') || p[i] == QLatin1Char('}'))
            return false;
    return true;
}

} // namespace

// The lambda reports a token of the value equal to any pattern after `index`, which a later
// sequential step would replace but one pass would not.
bool ReplaceChain::fitsOnePass(QStringView value, qsizetype index) const
{
    const qsizetype open = pagegen::firstOpenBrace(value);
    return open < 0 || pagegen::tokensPass(value, open, [&](QStringView token) {
               for (qsizetype later = index + 1; later < m_patterns.size(); ++later)
                   if (token == m_patterns[later])
                       return true;
               return false;
           });
}

ReplaceChain::ReplaceChain(const QString& text, const QStringList& patterns, bool sequential)
    : m_text(text), m_patterns(patterns)
{
    // A sequential chain keeps no parts and stays not one-pass with m_literalBrace true, so every
    // fill goes through the plain replacements.
    if (sequential)
        return;
    auto literal = [this](const QString& piece) {
        if (piece.contains(QLatin1Char('{')) || piece.contains(QLatin1Char('}')))
            m_literalBrace = true;
        if (!piece.isEmpty()) {
            m_parts.push_back({piece, -1});
            m_literalSize += piece.size();
        }
    };
    m_literalBrace = false;
    // Example: "<td>{v}</td>" with "{v}" gives "<td>", slot 0 and "</td>". Cutting left to right
    // without overlap matches QString::replace.
    if (patterns.size() == 1) {
        // One replacement is exactly: cut at every occurrence, join with the value.
        const QString& p = patterns.front();
        // An empty pattern leaves the chain not one-pass.
        if (p.isEmpty()) {
            m_literalBrace = true;
            return;
        }
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(p); at >= 0; at = text.indexOf(p, from)) {
            literal(text.mid(from, at - from));
            m_parts.push_back({QString(), 0});
            from = at + p.size();
        }
        literal(text.mid(from));
        m_onePass = true;
        indexValues();
        return;
    }
    // With several patterns, a pattern that is not a plain "{name}" could span tokens or literals,
    // so the split is abandoned.
    for (const QString& p : patterns)
        if (!isBraced(p)) {
            m_literalBrace = true;
            return;
        }
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(QLatin1Char('{')); open >= 0;
         open = text.indexOf(QLatin1Char('{'), from)) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        const qsizetype next = text.indexOf(QLatin1Char('{'), open + 1);
        // For "a{b{c}" the second "{" comes before the first "}", so the text is not split.
        if (close < 0 || (next >= 0 && next < close)) {
            m_parts.clear();
            m_literalSize = 0;
            m_literalBrace = true;
            return; // an unclosed or nested brace: keep to the plain chain
        }
        const QString token = text.mid(open, close - open + 1);
        // indexOf gives the first index, so a repeated pattern maps to its first position. A token
        // that is no pattern stays literal and sets m_literalBrace.
        const int rule = static_cast<int>(patterns.indexOf(token));
        if (rule >= 0) {
            literal(text.mid(from, open - from));
            m_parts.push_back({QString(), rule});
            from = close + 1;
        } else {
            literal(text.mid(from, close + 1 - from));
            from = close + 1;
        }
    }
    literal(text.mid(from));
    m_onePass = true;
    indexValues();
}

void ReplaceChain::indexValues()
{
    m_valueRules.clear();
    for (const Part& part : m_parts)
        if (part.rule >= 0)
            m_valueRules.push_back(part.rule);
    // m_around holds for one pattern used exactly once, letting appendOne append before, value and
    // after without walking parts.
    m_around = m_patterns.size() == 1 && m_valueRules.size() == 1;
    m_before.clear();
    m_after.clear();
    if (m_around) {
        bool past = false;
        for (const Part& part : m_parts) {
            if (part.rule >= 0)
                past = true;
            else
                (past ? m_after : m_before) += part.literal;
        }
    }
}

ReplaceChain ReplaceChain::nest(const ReplaceChain& outer, int nested, const ReplaceChain& inner)
{
    ReplaceChain chain;
    // A failed nest returns a default chain with no text and no parts.
    if (!outer.m_onePass || !inner.m_onePass)
        return chain;
    chain.m_patterns = outer.m_patterns + inner.m_patterns;
    chain.m_literalBrace = outer.m_literalBrace || inner.m_literalBrace;
    // Inner rules are shifted past the outer ones: with four outer patterns, inner rule 0 becomes
    // 4.
    const int innerFirst = static_cast<int>(outer.m_patterns.size());
    auto add = [&chain](const Part& part, int shift) {
        if (part.rule >= 0) {
            chain.m_parts.push_back({QString(), part.rule + shift});
            return;
        }
        chain.m_literalSize += part.literal.size();
        // Neighbouring literals are one copy.
        if (!chain.m_parts.empty() && chain.m_parts.back().rule < 0)
            chain.m_parts.back().literal += part.literal;
        else
            chain.m_parts.push_back(part);
    };
    for (const Part& part : outer.m_parts) {
        // The outer slot `nested` is dropped and the inner parts take its place, so its value is
        // never read.
        if (part.rule != nested) {
            add(part, 0);
            continue;
        }
        for (const Part& innerPart : inner.m_parts)
            add(innerPart, innerFirst);
    }
    chain.m_onePass = true;
    chain.indexValues();
    return chain;
}

QString ReplaceChain::apply(const QStringList& values) const
{
    // The list is copied into views because appendTo works on a view array.
    std::vector<QStringView> views(values.begin(), values.end());
    QString out;
    appendTo(out, views.data(), static_cast<qsizetype>(views.size()));
    return out;
}

QString ReplaceChain::apply(std::initializer_list<QStringView> values) const
{
    QString out;
    appendTo(out, values.begin(), static_cast<qsizetype>(values.size()));
    return out;
}

void ReplaceChain::appendTo(QString& out, std::initializer_list<QStringView> values) const
{
    appendTo(out, values.begin(), static_cast<qsizetype>(values.size()));
}

void ReplaceChain::appendTo(QString& out, const QStringView* values, qsizetype count) const
{
    auto value = [&](qsizetype i) { return i < count ? values[i] : QStringView(); };
    bool onePass = m_onePass;
    // A single pattern is always exact, so values are checked only when there are several; values
    // beyond the pattern count are ignored.
    if (onePass && m_patterns.size() > 1)
        for (qsizetype i = 0; i < count && i < m_patterns.size(); ++i)
            if (!fitsOnePass(values[i], i)) {
                onePass = false;
                break;
            }
    if (!onePass) {
        // The sequential reference: each non-empty pattern replaced in the whole text built so
        // far, missing values as empty.
        QString text = m_text;
        for (qsizetype i = 0; i < m_patterns.size(); ++i)
            if (!m_patterns[i].isEmpty())
                text.replace(m_patterns[i], value(i).toString());
        out += text;
        return;
    }
    fill(out, values, count);
}

void ReplaceChain::appendInOnePass(QString& out, std::initializer_list<QStringView> values) const
{
    fill(out, values.begin(), static_cast<qsizetype>(values.size()));
}

qsizetype ReplaceChain::filledSize(const QStringView* values, qsizetype count) const
{
    // Literal length plus each used value's length, once per use; a rule past `count` adds
    // nothing, as in write.
    qsizetype size = m_literalSize;
    for (const int rule : m_valueRules)
        if (rule < count)
            size += values[rule].size();
    return size;
}

QChar* ReplaceChain::write(QChar* to, const QStringView* values, qsizetype count) const
{
    for (const Part& part : m_parts)
        to = pagegen::copyChars(to, part.rule < 0       ? QStringView(part.literal)
                                    : part.rule < count ? values[part.rule]
                                                        : QStringView());
    return to;
}

void ReplaceChain::fill(QString& out, const QStringView* values, qsizetype count) const
{
    // The exact size is reserved first so write copies each part straight into place.
    QChar* to = pagegen::extend(out, filledSize(values, count));
    write(to, values, count);
}
