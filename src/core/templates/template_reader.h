// Reads a template file line by line, decoding every stored line, and the three
// section shapes built on that: pair, block and table. Errors name the file and line.
#pragma once

#include "common/named_table.h"

#include <QFile>
#include <QString>
#include <functional>
#include <vector>

class QIODevice;

class TemplateReader {
public:
    // device must be open for reading and outlive the reader; name is used in errors.
    TemplateReader(QIODevice& device, QString name);

    [[nodiscard]] bool atEnd();
    // The next decoded line. Throws OstrafelError 62 at the end of the file, and the
    // decoder's errors with the file name and line number added.
    [[nodiscard]] QString readLine();
    // The next decoded line, or an empty text when the file has ended.
    [[nodiscard]] QString readLineOrEmpty();

    [[nodiscard]] const QString& name() const { return m_name; }
    [[nodiscard]] int lineNumber() const { return m_lineNumber; } // of the last line read

    // Throws OstrafelError 62 saying that the file ended before the given marker.
    [[noreturn]] void throwMissingMarker(const QString& marker) const;

private:
    QIODevice& m_device;
    QString m_name;
    int m_lineNumber = 0;
};

// A template file opened by the name given; the file closes with this object, on
// every path. Throws OstrafelError 53 naming the file when it cannot be opened.
class TemplateFile {
public:
    explicit TemplateFile(const QString& fileName);
    TemplateFile(const TemplateFile&) = delete;
    TemplateFile& operator=(const TemplateFile&) = delete;

    [[nodiscard]] TemplateReader& reader() { return m_reader; }

private:
    QFile m_file;
    TemplateReader m_reader;
};

// Table file: every line containing "[" names an entry (without its first and last
// character) whose value is the next line (empty at the end of the file). Appends
// to out as it goes, so a failure leaves what was reached.
void readTable(TemplateReader& reader, NamedTable& out);

// Named pair sections: a line equal to one of the keys makes the next line that
// key's value (empty at the end of the file); other lines are skipped. A target is
// written, through its fill step when it has one, as soon as its section is found;
// the later of two sections wins, and a section the file lacks keeps its old value.
struct PairTarget {
    QString key;
    QString* target;
    std::function<QString(QString)> fill = {};
};
void readNamedPairs(TemplateReader& reader, const std::vector<PairTarget>& targets);

// Block body up to the end marker: every line followed by CR LF. Throws
// OstrafelError 62 when the file ends first.
[[nodiscard]] QString readBlock(TemplateReader& reader, const QString& endMarker);

// CR LF, the line end of template blocks and written pages.
inline const QString kCrLf = QStringLiteral("\r\n");
