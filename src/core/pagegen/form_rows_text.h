// The growing text of the form rows. Every replacement acts on the whole text built
// so far, as the page design says; the tracked form only scans from the first place
// where the placeholder can still occur, so a page grows in linear time, and gives
// byte for byte the text of plain whole-text replacements (the naive form).
#pragma once

#include "pagegen/replace_chain.h"

#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>
#include <vector>

enum class FormRowsMode { Tracked, Naive };

namespace pagegen {
// The first occurrence of a non-empty pattern at or after `from`, or -1; fast for
// patterns whose first character is rare in the text, such as "{name}".
[[nodiscard]] qsizetype findFrom(QStringView text, QStringView pattern, qsizetype from = 0);
} // namespace pagegen

class FormRowsText {
public:
    enum Placeholder { FieldTable = 0, Size = 1, MaxLength = 2 };

    explicit FormRowsText(FormRowsMode mode = FormRowsMode::Tracked) : m_mode(mode) {}

    void append(const QString& text);
    // Appends the filled chain without a temporary text.
    void append(const ReplaceChain& chain, std::initializer_list<QStringView> values);
    void reserve(qsizetype size) { m_text.reserve(size); }

    // Whether the text holds no placeholder and ends with no "{" left open, so that
    // whatever is appended next can be filled on its own. Never in the naive form.
    [[nodiscard]] bool isClosed() const
    {
        return (m_closed && m_mode == FormRowsMode::Tracked) || lookClosed();
    }
    // Appends the chain filled in one pass to a closed text; the caller vouches that
    // the fill is exact and the appended text is closed too, so no scan is needed now
    // or later.
    void appendClosed(const ReplaceChain& chain, std::initializer_list<QStringView> values);
    // Replaces every occurrence of the placeholder in the whole text, left to right,
    // without rescanning the inserted text.
    void replaceAll(Placeholder placeholder, const QString& with);

    // A field without an input of its own leaves its row's "{fieldtable}" to the next
    // field's input. Whether the text is closed but for such waiting placeholders:
    [[nodiscard]] bool isClosedButWaiting() const { return m_waitingOnly; }
    // Appends `row` (the form row chain, one pattern) filled with `label` to a text
    // closed or closed but waiting; the caller vouches that the row holds no live token
    // but its "{fieldtable}"s, which then wait too.
    void appendWaiting(const ReplaceChain& row, QStringView label);
    // Puts `input` in every waiting placeholder, as the next field's replacements over
    // the whole text do: the text is closed again.
    void fillWaiting(QStringView input);

    [[nodiscard]] const QString& text() const { return m_text; }
    // Hands the text over (leaving it empty), so that later edits need not copy it.
    [[nodiscard]] QString take();
    [[nodiscard]] static QString placeholderText(Placeholder placeholder);

private:
    [[nodiscard]] bool lookClosed() const;
    // The text changed from `pos` on: an occurrence may now start a little before it.
    void changedFrom(qsizetype pos);

    FormRowsMode m_mode;
    QString m_text;
    // No occurrence of placeholder i starts before m_scanFrom[i].
    std::array<qsizetype, 3> m_scanFrom{0, 0, 0};
    std::vector<qsizetype> m_at;      // kept between calls to save an allocation per field
    mutable bool m_closed = true;     // known closed; when false, isClosed() looks
    std::vector<qsizetype> m_waiting; // where the waiting placeholders start, in order
    bool m_waitingOnly = false;       // closed but for m_waiting
};
