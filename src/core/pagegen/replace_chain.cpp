#include "pagegen/replace_chain.h"

namespace {

bool isBraced(const QString& p)
{
    if (p.size() < 2 || p.front() != QLatin1Char('{') || p.back() != QLatin1Char('}'))
        return false;
    for (qsizetype i = 1; i + 1 < p.size(); ++i)
        if (p[i] == QLatin1Char('{') || p[i] == QLatin1Char('}'))
            return false;
    return true;
}

bool holdsBrace(const QString& text)
{
    return text.contains(QLatin1Char('{')) || text.contains(QLatin1Char('}'));
}

} // namespace

ReplaceChain::ReplaceChain(const QString& text, const QStringList& patterns)
    : m_text(text), m_patterns(patterns)
{
    auto literal = [this](const QString& piece) {
        if (!piece.isEmpty()) {
            m_parts.push_back({piece, -1});
            m_literalSize += piece.size();
        }
    };
    if (patterns.size() == 1) {
        // One replacement is exactly: cut at every occurrence, join with the value.
        const QString& p = patterns.front();
        if (p.isEmpty())
            return;
        qsizetype from = 0;
        for (qsizetype at = text.indexOf(p); at >= 0; at = text.indexOf(p, from)) {
            literal(text.mid(from, at - from));
            m_parts.push_back({QString(), 0});
            from = at + p.size();
        }
        literal(text.mid(from));
        m_onePass = true;
        return;
    }
    for (const QString& p : patterns)
        if (!isBraced(p))
            return;
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(QLatin1Char('{')); open >= 0;
         open = text.indexOf(QLatin1Char('{'), from)) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        const qsizetype next = text.indexOf(QLatin1Char('{'), open + 1);
        if (close < 0 || (next >= 0 && next < close)) {
            m_parts.clear();
            m_literalSize = 0;
            return; // an unclosed or nested brace: keep to the plain chain
        }
        const QString token = text.mid(open, close - open + 1);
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
}

QString ReplaceChain::apply(const QStringList& values) const
{
    bool onePass = m_onePass;
    if (onePass && m_patterns.size() > 1)
        for (const QString& v : values)
            if (holdsBrace(v)) {
                onePass = false;
                break;
            }
    if (!onePass) {
        QString text = m_text;
        for (qsizetype i = 0; i < m_patterns.size(); ++i)
            if (!m_patterns[i].isEmpty())
                text.replace(m_patterns[i], values.value(i));
        return text;
    }
    qsizetype size = m_literalSize;
    for (const Part& part : m_parts)
        if (part.rule >= 0)
            size += values.value(part.rule).size();
    QString out;
    out.reserve(size);
    for (const Part& part : m_parts)
        out += part.rule >= 0 ? values.value(part.rule) : part.literal;
    return out;
}
