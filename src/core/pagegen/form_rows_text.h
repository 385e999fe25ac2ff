// The growing text of the form rows. Every replacement acts on the whole text built
// so far, as the page design says; the tracked form only scans from the first place
// where the placeholder can still occur, so a page grows in linear time, and gives
// byte for byte the text of plain whole-text replacements (the naive form).
#pragma once

#include <QString>
#include <array>

enum class FormRowsMode { Tracked, Naive };

class FormRowsText {
public:
    enum Placeholder { FieldTable = 0, Size = 1, MaxLength = 2 };

    explicit FormRowsText(FormRowsMode mode = FormRowsMode::Tracked) : m_mode(mode) {}

    void append(const QString& text);
    // Replaces every occurrence of the placeholder in the whole text, left to right,
    // without rescanning the inserted text.
    void replaceAll(Placeholder placeholder, const QString& with);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] static QString placeholderText(Placeholder placeholder);

private:
    // The text changed from `pos` on: an occurrence may now start a little before it.
    void changedFrom(qsizetype pos);

    FormRowsMode m_mode;
    QString m_text;
    // No occurrence of placeholder i starts before m_scanFrom[i].
    std::array<qsizetype, 3> m_scanFrom{0, 0, 0};
};
