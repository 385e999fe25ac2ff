// The page text during assembly, kept as a list of pieces so that the long texts
// inserted into it (form rows, declarations, statement) are not scanned and copied
// again by every later replacement: a piece is only touched where the pattern
// occurs. The result is byte for byte that of plain whole-text replacements.
#pragma once

#include "pagegen/form_rows_text.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

class SegmentedText {
public:
    explicit SegmentedText(const QString& text, FormRowsMode mode = FormRowsMode::Tracked);

    // Every occurrence of `pattern` in the whole text, left to right, without
    // rescanning the inserted text (an empty pattern changes nothing).
    void replaceAll(const QString& pattern, const QString& with);

    [[nodiscard]] QString toString() const;
    // The same text, handed over: built inside the largest piece's buffer when that
    // buffer is not shared and has room, so the long text is neither copied nor
    // written to fresh memory (which costs a page fault per 4 KiB). Leaves this empty.
    [[nodiscard]] QString take();
    [[nodiscard]] int pieceCount() const { return static_cast<int>(m_pieces.size()); }

private:
    struct Piece {
        QString text;
        // A long value inserted as a piece of its own; it rarely changes again, so it
        // keeps the "{...}" texts it holds (no brace inside), and a placeholder is
        // looked up there instead of searched for.
        bool indexed = false;
        mutable std::optional<QSet<QString>> tokens;
    };
    bool mayHold(const Piece& piece, const QString& pattern, bool braced) const;
    void mergeCrossing(const QString& pattern);
    void mergePieces(size_t first, size_t last);
    void replaceInPiece(size_t& index, const QString& pattern, const QString& with);

    FormRowsMode m_mode;
    std::vector<Piece> m_pieces;
};
