#include "pagegen/form_rows_text.h"

#include <algorithm>
#include <utility>

namespace {
const std::array<QString, 3> kPlaceholders = {
    QStringLiteral("{fieldtable}"), QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
constexpr qsizetype kLongestPlaceholder = 12; // "{fieldtable}"
} // namespace

// Every placeholder opens with a brace, which is rare in page texts: a vectorised
// search for the first character then one comparison beats a skip-table search, whose
// steps are no longer than these short patterns.
qsizetype pagegen::findFrom(QStringView text, QStringView pattern, qsizetype from)
{
    const qsizetype last = text.size() - pattern.size();
    while (from <= last) {
        const qsizetype at = text.indexOf(pattern.front(), from);
        if (at < 0 || at > last)
            return -1;
        if (text.sliced(at, pattern.size()) == pattern)
            return at;
        from = at + 1;
    }
    return -1;
}

QString FormRowsText::placeholderText(Placeholder placeholder)
{
    return kPlaceholders[static_cast<size_t>(placeholder)];
}

bool FormRowsText::lookClosed() const
{
    if (m_mode == FormRowsMode::Naive)
        return false;
    if (m_closed)
        return true;
    for (size_t i = 0; i < kPlaceholders.size(); ++i)
        if (pagegen::findFrom(m_text, kPlaceholders[i], m_scanFrom[i]) >= 0)
            return false;
    // Only a "{" close enough to the end to start a placeholder can be completed by
    // what comes next.
    const qsizetype reach = kLongestPlaceholder - 1;
    for (qsizetype at = m_text.size(); at-- > std::max<qsizetype>(0, m_text.size() - reach);) {
        if (m_text[at] == QLatin1Char('{'))
            return false;
        if (m_text[at] == QLatin1Char('}'))
            break;
    }
    m_closed = true;
    return true;
}

void FormRowsText::appendClosed(const ReplaceChain& chain,
                                std::initializer_list<QStringView> values)
{
    chain.appendInOnePass(m_text, values);
    m_scanFrom.fill(m_text.size());
}

void FormRowsText::appendWaiting(const ReplaceChain& row, QStringView label)
{
    std::vector<qsizetype> waiting;
    if (m_waitingOnly)
        waiting = std::move(m_waiting);
    const qsizetype start = m_text.size();
    row.appendOne(m_text, label);
    const QString& p = kPlaceholders[FieldTable];
    for (qsizetype at = pagegen::findFrom(m_text, p, start); at >= 0;
         at = pagegen::findFrom(m_text, p, at + p.size()))
        waiting.push_back(at);
    if (waiting.empty()) { // nothing waits: the text stays closed
        m_scanFrom.fill(m_text.size());
        return;
    }
    changedFrom(start);
    m_waiting = std::move(waiting);
    m_waitingOnly = true;
}

void FormRowsText::fillWaiting(QStringView input)
{
    const qsizetype placeholder = kPlaceholders[FieldTable].size();
    for (auto it = m_waiting.rbegin(); it != m_waiting.rend(); ++it)
        m_text.replace(*it, placeholder, input.data(), input.size());
    m_waiting.clear();
    m_waitingOnly = false;
    m_closed = true;
    m_scanFrom.fill(m_text.size());
}

void FormRowsText::changedFrom(qsizetype pos)
{
    m_closed = false;
    // Any other change ends what was known of the waiting placeholders; the tracked
    // replacements find them as they find any other.
    m_waitingOnly = false;
    m_waiting.clear();
    // Text before pos is untouched, so an occurrence that was not there before can only
    // start within one placeholder length of pos (crossing into the changed part).
    for (size_t i = 0; i < kPlaceholders.size(); ++i) {
        const qsizetype earliest = std::max<qsizetype>(0, pos - (kPlaceholders[i].size() - 1));
        m_scanFrom[i] = std::min(m_scanFrom[i], earliest);
    }
}

void FormRowsText::append(const QString& text)
{
    if (m_mode == FormRowsMode::Tracked)
        changedFrom(m_text.size());
    m_text += text;
}

void FormRowsText::append(const ReplaceChain& chain, std::initializer_list<QStringView> values)
{
    if (m_mode == FormRowsMode::Tracked)
        changedFrom(m_text.size());
    if (values.size() == 1)
        chain.appendOne(m_text, *values.begin());
    else
        chain.appendTo(m_text, values);
}

QString FormRowsText::take()
{
    m_scanFrom = {0, 0, 0};
    m_closed = true;
    m_waiting.clear();
    m_waitingOnly = false;
    return std::exchange(m_text, QString());
}

void FormRowsText::replaceAll(Placeholder placeholder, const QString& with)
{
    const QString& p = kPlaceholders[static_cast<size_t>(placeholder)];
    if (m_mode == FormRowsMode::Naive) {
        m_text.replace(p, with);
        return;
    }
    qsizetype& scanFrom = m_scanFrom[static_cast<size_t>(placeholder)];
    const qsizetype first = pagegen::findFrom(m_text, p, scanFrom);
    if (first < 0) {
        scanFrom = m_text.size();
        return;
    }
    // Only the tail from the first occurrence changes; the prefix stays in place.
    // Occurrences are found on the text as it is, then replaced from the last one back.
    m_at.assign(1, first);
    for (qsizetype next = pagegen::findFrom(m_text, p, first + p.size()); next >= 0;
         next = pagegen::findFrom(m_text, p, next + p.size()))
        m_at.push_back(next);
    for (auto it = m_at.rbegin(); it != m_at.rend(); ++it)
        m_text.replace(*it, p.size(), with);
    changedFrom(first);
    // This placeholder did not occur before `first` and that text is unchanged, so
    // only an occurrence crossing into the new tail can start before it.
    scanFrom = std::max<qsizetype>(0, first - (p.size() - 1));
}
