#include "pagegen/form_rows_text.h"

#include <QStringMatcher>
#include <algorithm>
#include <utility>

namespace {
const std::array<QString, 3> kPlaceholders = {
    QStringLiteral("{fieldtable}"), QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
// Built once: a search by QString::indexOf sets up its skip table on every call.
const std::array<QStringMatcher, 3> kMatchers = {QStringMatcher(kPlaceholders[0]),
                                                 QStringMatcher(kPlaceholders[1]),
                                                 QStringMatcher(kPlaceholders[2])};
} // namespace

QString FormRowsText::placeholderText(Placeholder placeholder)
{
    return kPlaceholders[static_cast<size_t>(placeholder)];
}

void FormRowsText::changedFrom(qsizetype pos)
{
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
    chain.appendTo(m_text, values);
}

QString FormRowsText::take()
{
    m_scanFrom = {0, 0, 0};
    return std::exchange(m_text, QString());
}

void FormRowsText::replaceAll(Placeholder placeholder, const QString& with)
{
    const QString& p = kPlaceholders[static_cast<size_t>(placeholder)];
    if (m_mode == FormRowsMode::Naive) {
        m_text.replace(p, with);
        return;
    }
    const QStringMatcher& matcher = kMatchers[static_cast<size_t>(placeholder)];
    qsizetype& scanFrom = m_scanFrom[static_cast<size_t>(placeholder)];
    const qsizetype first = matcher.indexIn(m_text, scanFrom);
    if (first < 0) {
        scanFrom = m_text.size();
        return;
    }
    // Only the tail from the first occurrence changes; the prefix stays in place.
    // Occurrences are found on the text as it is, then replaced from the last one back.
    m_at.assign(1, first);
    for (qsizetype next = matcher.indexIn(m_text, first + p.size()); next >= 0;
         next = matcher.indexIn(m_text, next + p.size()))
        m_at.push_back(next);
    for (auto it = m_at.rbegin(); it != m_at.rend(); ++it)
        m_text.replace(*it, p.size(), with);
    changedFrom(first);
    // This placeholder did not occur before `first` and that text is unchanged, so
    // only an occurrence crossing into the new tail can start before it.
    scanFrom = std::max<qsizetype>(0, first - (p.size() - 1));
}
