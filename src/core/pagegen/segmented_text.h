// The page text during assembly, kept as a list of spans over shared buffers that
// are never changed: a long text put in (form rows, declarations, statement) is
// neither copied nor scanned again by every later replacement, but written once when
// the page is taken. A "{name}" placeholder is looked up in an index of the "{...}"
// texts the spans hold instead of being searched for. The result is byte for byte
// that of plain whole-text QString::replace calls.
#pragma once

#include "pagegen/form_rows_text.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <vector>

class SegmentedText {
public:
    explicit SegmentedText(const QString& text, FormRowsMode mode = FormRowsMode::Tracked);

    // Every occurrence of `pattern` in the whole text, left to right, without
    // rescanning the inserted text (an empty pattern changes nothing). A "{name}"
    // pattern is looked up; any other joins the text into one buffer as take() does,
    // replacing on the way, so the last such replacement of a page costs no extra pass.
    void replaceAll(const QString& pattern, const QString& with);

    [[nodiscard]] QString toString() const;
    // The same text, handed over: built inside the buffer that holds most of it when
    // nobody else holds that buffer and it has room, so the long text is moved once
    // and not written to fresh memory (which costs a page fault per 4 KiB). Leaves
    // this empty.
    [[nodiscard]] QString take();

private:
    struct Buffer {
        QString text;
        // Every "{" and "}" of the text, in order, once `scanned`.
        std::vector<qsizetype> braces;
        bool scanned = false;
        // The first and last brace of the whole text, found without a full scan for a
        // buffer not scanned yet; -1 for none, -2 for not looked for.
        qsizetype first = -2;
        qsizetype last = -2;
    };
    // A brace: its span and its place in the span's buffer; span -1 for none.
    struct Brace {
        int span = -1;
        qsizetype at = 0;
    };
    struct Span {
        int buffer;
        qsizetype start; // [start, end) of the buffer; empty once out of the list
        qsizetype end;
        int prev;
        int next;
        // Where the rest of this span's text went when a placeholder in it was
        // replaced: a placeholder found in a span is looked for along this chain.
        int rest;
        // The nearest brace before and after this span when it holds none, once
        // looked for; span -2 for not known.
        Brace left;
        Brace right;
    };
    struct Occurrence {
        int span;
        qsizetype at; // in the span's buffer
        int next;
    };
    // One "{...}" text of the index, with the occurrences not yet replaced.
    struct Slot {
        size_t hash = 0;
        int buffer = -1; // the key is this buffer's text at [at, at + length)
        qsizetype at = 0;
        qsizetype length = 0;
        int first = -1;
        int last = -1;
    };

    Span& spanAt(int i) { return m_spans[static_cast<size_t>(i)]; }
    [[nodiscard]] const Span& spanAt(int i) const { return m_spans[static_cast<size_t>(i)]; }
    Buffer& bufferAt(int i) { return m_buffers[static_cast<size_t>(i)]; }
    [[nodiscard]] const Buffer& bufferAt(int i) const { return m_buffers[static_cast<size_t>(i)]; }
    [[nodiscard]] QStringView textOf(const Span& span) const;
    int addBuffer(QString text);
    int addSpan(int buffer, qsizetype start, qsizetype end);
    void linkAfter(int after, int span);
    void unlink(int span);
    const std::vector<qsizetype>& braces(int buffer);
    qsizetype firstBrace(int span);
    qsizetype lastBrace(int span);

    int findSlot(QStringView key, size_t hash) const;
    void addOccurrence(int span, qsizetype at, qsizetype length);
    void indexPending();

    void replaceBraced(const QString& pattern, const QString& with);
    void splice(int span, qsizetype at, qsizetype length, int withBuffer);
    void checkJoin(int left, int right);
    Brace nearestBrace(int span, bool leftwards);
    void joinToken(int left, qsizetype open, int right, qsizetype close);

    [[nodiscard]] std::vector<qsizetype> findMatches(QStringView pattern) const;
    [[nodiscard]] bool matchesAcross(int span, qsizetype offset, QStringView pattern) const;
    void write(QChar* out, const std::vector<qsizetype>& matches, qsizetype patternSize,
               QStringView with, int placed) const;
    [[nodiscard]] const QString* wholeBuffer() const;
    QString flatten(const std::vector<qsizetype>& matches, qsizetype patternSize, QStringView with);
    void reset(QString text);

    FormRowsMode m_mode;
    QString m_plain; // the whole text in the naive form
    std::vector<Buffer> m_buffers;
    std::vector<Span> m_spans;
    int m_head = -1;
    int m_tail = -1;
    qsizetype m_size = 0;
    std::vector<int> m_pending; // spans whose "{...}" texts are not in the index yet
    std::vector<Occurrence> m_occurrences;
    std::vector<Slot> m_slots; // open addressing, a power of two long
    size_t m_slotsUsed = 0;
    std::vector<int> m_passed; // spans passed by the last nearestBrace
    bool m_rejoin = false;     // a join could not be checked cheaply: rebuild the text
};
