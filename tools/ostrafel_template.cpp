// ostrafel-template: turns template files (rows of Windows-874 codes) into UTF-8
// text and back, and checks a template with the loader the program uses for it.
#include "common/ostrafel_error.h"
#include "template_check.h"
#include "templates/template_loaders.h"
#include "templates/template_reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstdio>
#include <optional>

namespace {

// Printed to stdout for -h or --help, and to stderr with exit code 2 for any command line it
// cannot use.
const char* const kUsage =
    "usage: ostrafel-template decode FILE [-o OUT]   print a template as UTF-8 text\n"
    "       ostrafel-template encode FILE [-o OUT]   turn UTF-8 text into a template\n"
    "       ostrafel-template check FILE [--as NAME] [--strict]\n"
    "                                                load FILE as the program would\n";

// A failure that names the file and line it concerns.
struct ToolError {
    // Already carries the file and line where they apply; main puts the tool's name in front.
    QString message;
};

// Writes the UTF-8 bytes plus a newline straight to stderr, so messages holding non-ASCII template
// text are sent unchanged.
void writeErr(const QString& text) {
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// Writes the whole output at once, so a failure never leaves half a file behind.
void writeOutput(const QByteArray& bytes, const std::optional<QString>& out) {
    if (!out) {
        // Flushed so the report on stdout comes out before warnings that check then writes to
        // stderr.
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return;
    }
    QSaveFile file(*out);
    // Open, a short write and commit each throw with the file's error string; an uncommitted
    // QSaveFile leaves the target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ToolError{QStringLiteral("%1: cannot write (%2)").arg(*out, file.errorString())};
}

QByteArray decodeFile(const QString& path) {
    TemplateFile file(path);
    TemplateReader& reader = file.reader();
    QByteArray out;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        // A line break inside a line would come back as two lines.
        for (const QChar c : line)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                throw ToolError{QStringLiteral("%1, line %2: holds the code %3 (a line break), "
                                               "which a text line cannot show")
                                    .arg(path)
                                    .arg(reader.lineNumber())
                                    .arg(c.unicode())};
        // Every line, the last included, ends in one "\n", so N template lines give N text lines
        // that encodeFile reads back as N lines.
        out += line.toUtf8();
        out += '\n';
    }
    return out;
}

QByteArray encodeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ToolError{QStringLiteral("%1: cannot read (%2)").arg(path, file.errorString())};
    QByteArray text = file.readAll();
    // A UTF-8 byte-order mark is dropped so it does not become part of the first line.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    // Example: "a\nb\n" splits into "a", "b" and "", and the trailing empty piece is removed;
    // "a\nb" keeps both; an empty file gives one empty piece, cleared below so it yields no lines
    // rather than one blank line.
    QList<QByteArray> lines = text.split('\n');
    if (!text.isEmpty() && text.endsWith('\n'))
        lines.removeLast();
    if (text.isEmpty())
        lines.clear();

    QByteArray out;
    int number = 0;
    for (QByteArray& bytes : lines) {
        ++number;
        // Lines from CRLF text lose their final carriage return here; any other carriage return is
        // rejected below.
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const auto where = QStringLiteral("%1, line %2").arg(path).arg(number);
        // A fresh stateless decoder per line means hasError speaks only for this line and nothing
        // carries over from the previous one.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = utf8.decode(bytes);
        if (utf8.hasError())
            throw ToolError{where + QStringLiteral(": not valid UTF-8")};
        if (line.contains(QLatin1Char('\r')))
            throw ToolError{where + QStringLiteral(": holds a carriage return inside the line")};
        try {
            out += encodeTemplateLine(line).toLatin1();
        } catch (const OstrafelError& e) {
            // Errors from encodeTemplateLine are rethrown with the file and line number in front.
            throw ToolError{where + QStringLiteral(": ") + e.description()};
        }
        // Every written line, the last included, ends in CRLF.
        out += "\r\n";
    }
    return out;
}

// The report goes to stdout and warnings to stderr; with no warnings it prints "accepted" and
// returns 0, with warnings it returns 1 only under --strict.
int check(const QString& path, const QString& kind, bool strict) {
    const TemplateCheckResult result = checkTemplate(path, kind);
    QByteArray out = QStringLiteral("%1: read as %2\n").arg(path, kind).toUtf8();
    for (const QString& line : result.report)
        out += (QLatin1String("  ") + line + QLatin1Char('\n')).toUtf8();
    writeOutput(out, std::nullopt);
    for (const QString& w : result.warnings)
        writeErr(QStringLiteral("%1: warning: %2").arg(path, w));
    if (result.warnings.isEmpty()) {
        writeOutput(QStringLiteral("%1: accepted\n").arg(path).toUtf8(), std::nullopt);
        return 0;
    }
    return strict ? 1 : 0;
}

int run(const QStringList& args) {
    // Help is recognised only as the first argument.
    if (!args.isEmpty() && (args[0] == QLatin1String("-h") || args[0] == QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A command and at least one more argument are needed; anything shorter is a usage error with
    // exit code 2.
    if (args.size() < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString command = args[0];
    QString file;
    std::optional<QString> out;
    QString kind;
    bool strict = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // "-o" and "--as" take the next argument; given last, they start with '-' and fall through
        // to the usage error.
        if (a == QLatin1String("-o") && i + 1 < args.size()) {
            out = args[++i];
        } else if (a == QLatin1String("--as") && i + 1 < args.size()) {
            kind = args[++i];
        } else if (a == QLatin1String("--strict")) {
            strict = true;
        } else if (file.isEmpty() && !a.startsWith(QLatin1Char('-'))) {
            file = a;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (file.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (command == QLatin1String("decode")) {
        writeOutput(decodeFile(file), out);
        return 0;
    }
    if (command == QLatin1String("encode")) {
        writeOutput(encodeFile(file), out);
        return 0;
    }
    if (command == QLatin1String("check"))
        return check(file, kind.isEmpty() ? QFileInfo(file).fileName() : kind, strict);
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

// Only ToolError and OstrafelError are caught here; either one leads to exit code 1.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    // Drops the program name so args starts at the command.
    args.removeFirst();
    try {
        return run(args);
    } catch (const ToolError& e) {
        writeErr(QStringLiteral("ostrafel-template: ") + e.message);
    } catch (const OstrafelError& e) {
        writeErr(QStringLiteral("ostrafel-template: %1 (error %2)")
                     .arg(e.description())
                     .arg(e.number()));
    }
    return 1;
}
