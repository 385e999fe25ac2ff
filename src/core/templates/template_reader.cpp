/*
 * Wraps an open QIODevice so that each line read loses its line end and is decoded by
 * DecodeTemplateLine, with a running line number for error messages. TemplateFile owns the QFile
 * and the reader over it. The table, pair and block readers are built on readLine and atEnd.
 */
#include "template_reader.h"

#include "common/ostrafel_error.h"
#include "template_codec.h"

#include <QIODevice>

namespace {
const QString kSource = QStringLiteral("Ostrafel");
constexpr long kPathFileAccessError = 75; // present but unreadable
} // namespace

TemplateReader::TemplateReader(QIODevice& device, QString name)
    : m_device(device), m_name(std::move(name))
{
}

bool TemplateReader::atEnd()
{
    return m_device.atEnd();
}

QString TemplateReader::readLine()
{
    // Checking before the read keeps the line number at the last line read, which the message
    // quotes.
    if (m_device.atEnd())
        throw OstrafelError(ErrorNumber::InputPastEnd, kSource,
                            QStringLiteral("Input past end of file: %1 ends after line %2")
                                .arg(m_name)
                                .arg(m_lineNumber));
    QByteArray bytes = m_device.readLine();
    // Counting before decoding makes a decode error name the line that failed.
    ++m_lineNumber;
    // CR LF and LF alone both end a line.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    try {
        // Stored lines are digits and spaces; Latin-1 keeps any stray byte as it is.
        return DecodeTemplateLine(QString::fromLatin1(bytes));
    } catch (const OstrafelError& e) {
        throw OstrafelError(
            e.number(), e.source(),
            QStringLiteral("%1 in %2, line %3").arg(e.description(), m_name).arg(m_lineNumber));
    }
}

QString TemplateReader::readLineOrEmpty()
{
    return atEnd() ? QString() : readLine();
}

void TemplateReader::throwMissingMarker(const QString& marker) const
{
    throw OstrafelError(ErrorNumber::InputPastEnd, kSource,
                        QStringLiteral("Input past end of file: %1 ends after line %2 without %3")
                            .arg(m_name)
                            .arg(m_lineNumber)
                            .arg(marker));
}

TemplateFile::TemplateFile(const QString& fileName) : m_file(fileName), m_reader(m_file, fileName)
{
    if (m_file.open(QIODevice::ReadOnly))
        return;
    // exists separates a missing file (53) from one that is present but cannot be opened (75).
    if (!m_file.exists())
        throw OstrafelError(ErrorNumber::FileNotFound, kSource,
                            QStringLiteral("File not found: %1").arg(fileName));
    throw OstrafelError(
        kPathFileAccessError, kSource,
        QStringLiteral("Path/File access error: %1 (%2)").arg(fileName, m_file.errorString()));
}

void readTable(TemplateReader& reader, NamedTable& out)
{
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (!line.contains(QLatin1Char('[')))
            continue;
        // The name is the line without its first and last character: "[vQUERY]" gives "vQUERY",
        // and a lone "[" gives an empty name.
        QString name = line.size() >= 2 ? line.mid(1, line.size() - 2) : QString();
        // The value line is consumed here, so a value holding "[" is never taken as a name.
        QString value = reader.readLineOrEmpty();
        out.push_back({std::move(name), std::move(value)});
    }
}

void readNamedPairs(TemplateReader& reader, const std::vector<PairTarget>& targets)
{
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        for (const PairTarget& t : targets) {
            if (line == t.key) {
                QString value = reader.readLineOrEmpty();
                *t.target = t.fill ? t.fill(std::move(value)) : std::move(value);
                // The first matching target wins, and the value line is not tested as a key.
                break;
            }
        }
    }
}

QString readBlock(TemplateReader& reader, const QString& endMarker)
{
    QString text;
    for (;;) {
        // Checking the end here gives an error that names the missing marker.
        if (reader.atEnd())
            reader.throwMissingMarker(endMarker);
        const QString line = reader.readLine();
        if (line == endMarker)
            return text;
        text += line;
        text += kCrLf;
    }
}
