#include "pagegen/form_rows_text.h"

#include <algorithm>
#include <vector>

namespace {
const std::array<QString, 3> kPlaceholders = {
    QStringLiteral("{fieldtable}"), QStringLiteral("{size}"), QStringLiteral("{maxlength}")};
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

void FormRowsText::replaceAll(Placeholder placeholder, const QString& with)
{
    const QString& p = kPlaceholders[static_cast<size_t>(placeholder)];
    if (m_mode == FormRowsMode::Naive) {
        m_text.replace(p, with);
        return;
    }
    qsizetype& scanFrom = m_scanFrom[static_cast<size_t>(placeholder)];
    const qsizetype first = m_text.indexOf(p, scanFrom);
    if (first < 0) {
        scanFrom = m_text.size();
        return;
    }
    // Only the tail from the first occurrence changes; the prefix stays in place.
    // Occurrences are found on the text as it is, then replaced from the last one back.
    std::vector<qsizetype> at{first};
    for (qsizetype next = m_text.indexOf(p, first + p.size()); next >= 0;
         next = m_text.indexOf(p, next + p.size()))
        at.push_back(next);
    for (auto it = at.rbegin(); it != at.rend(); ++it)
        m_text.replace(*it, p.size(), with);
    changedFrom(first);
    // This placeholder did not occur before `first` and that text is unchanged, so
    // only an occurrence crossing into the new tail can start before it.
    scanFrom = std::max<qsizetype>(0, first - (p.size() - 1));
}
