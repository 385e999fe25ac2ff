/*
 * Parses the table layout and the check library into TemplateStore through a TemplateReader. Both
 * files are read as a chain of markers. After readBlock has eaten an end marker, the local current
 * is set to that marker's text, so the next if reads the following section as if the marker had
 * just been read. Any read past the end of the file throws InputPastEnd, so a file that stops
 * inside a cycle or block fails instead of ending quietly.
 */
#include "template_layouts.h"

#include "common/ostrafel_error.h"
#include "template_reader.h"
#include "template_store.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QString kSource = QStringLiteral("Ostrafel");
constexpr long kSubscriptOutOfRange = 9;
constexpr long kOverflow = 6;
constexpr int kMaxChecks = 32767; // the counter is a 16-bit integer

// Removes only ASCII spaces at both ends, unlike QString::trimmed, so tabs stay: "  [X] " gives
// "[X]".
QString trimSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// The view block: two embedded pairs become markers, every other line is body.
void readViewBody(TemplateStore& store, TemplateReader& reader)
{
    static const QString end = QStringLiteral("[TABLEFOOTVIEW]");
    for (;;) {
        if (reader.atEnd())
            reader.throwMissingMarker(end);
        const QString line = reader.readLine();
        if (line == end)
            return;
        // Markers inside the view block are compared after trimming spaces, while the end marker
        // above must match exactly.
        const QString key = trimSpaces(line);
        if (key == QLatin1String("[TABLEDETAILVIEWHEAD]")) {
            // The cell template is the line after the marker, and the body gets a placeholder with
            // no CR LF after it, while other body lines keep theirs.
            store.viewHeadCell = reader.readLine();
            store.viewBody += QLatin1String("{TABLEDETAILVIEWHEAD}");
        } else if (key == QLatin1String("[TABLEDETAILVIEWDATA]")) {
            store.viewDataCell = reader.readLine();
            store.viewBody += QLatin1String("{TABLEDETAILVIEWDATA}");
        } else {
            store.viewBody += line + kCrLf;
        }
    }
}

int checkCount(const QString& text, const TemplateReader& reader)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    // The message quotes at most the first 40 characters of the untrimmed line.
    const auto where =
        QStringLiteral(" (first line of %1: \"%2\")").arg(reader.name(), text.left(40));
    if (!number.match(trimmed).hasMatch())
        throw OstrafelError(ErrorNumber::TypeMismatch, kSource,
                            QStringLiteral("Type mismatch") + where);
    // nearbyint rounds in the current mode, which by default is to nearest with ties to even:
    // "2.5" gives 2, "3.6" gives 4, and "-0.4" gives -0, which passes the negative check and
    // returns 0.
    const double value = std::nearbyint(trimmed.toDouble());
    if (value > kMaxChecks)
        throw OstrafelError(kOverflow, kSource, QStringLiteral("Overflow") + where);
    if (value < 0)
        throw OstrafelError(kSubscriptOutOfRange, kSource,
                            QStringLiteral("Subscript out of range") + where);
    return static_cast<int>(value);
}

} // namespace

void readTableLayout(TemplateStore& store, TemplateReader& reader)
{
    while (!reader.atEnd()) {
        // The first line of a cycle is consumed whatever it holds. Only [TABLEHEAD] makes the next
        // line the head, and that replaces the head rather than appending to it.
        if (reader.readLine() == QLatin1String("[TABLEHEAD]"))
            store.tableHead = reader.readLine() + kCrLf;

        QString current = reader.readLine();
        if (current == QLatin1String("[TABLEFORM]")) {
            current = reader.readLine();
            if (current == QLatin1String("[TABLEDETAILFORM]")) {
                // readBlock consumes [TABLEFOOTFORM]. Setting current to it lets the form-foot
                // branch run next, and [TABLEFOOT] does the same for the table foot.
                current = QStringLiteral("[TABLEFOOTFORM]");
                store.formRow += readBlock(reader, current);
            }
            if (current == QLatin1String("[TABLEFOOTFORM]")) {
                current = QStringLiteral("[TABLEFOOT]");
                store.formFoot += readBlock(reader, current);
            }
        }
        if (current == QLatin1String("[TABLEFOOT]"))
            store.tableFoot = reader.readLine() + kCrLf;

        (void)reader.readLine(); // a separator line, whatever it holds
        // A cycle without [TABLEVIEW] here skips the view part and starts over at the next line.
        if (reader.readLine() != QLatin1String("[TABLEVIEW]"))
            continue;

        current = reader.readLine();
        if (current == QLatin1String("[TABLEDETAILVIEW]")) {
            readViewBody(store, reader);
            current = QStringLiteral("[TABLEFOOTVIEW]");
        }
        if (current == QLatin1String("[TABLEFOOTVIEW]"))
            store.viewFoot += readBlock(reader, QStringLiteral("[FOOTVIEW]"));
    }
}

QStringList readCheckLibrary(TemplateStore& store, TemplateReader& reader)
{
    // The count is the highest slot index: a first line of "4" makes five empty slots, 0 to 4, and
    // replaces any earlier choices.
    const int last = checkCount(reader.readLine(), reader);
    store.checkChoices.assign(static_cast<size_t>(last) + 1, CheckChoice{});
    (void)reader.readLine(); // a comment line

    QStringList labels;
    int counter = 0;
    while (!reader.atEnd()) {
        QString current = reader.readLine();
        if (current == QLatin1String("[starttext]")) {
            // An extra block throws before any slot is written. Slots the file never reaches keep
            // empty texts.
            if (counter > last)
                throw OstrafelError(
                    kSubscriptOutOfRange, kSource,
                    QStringLiteral("Subscript out of range: %1 holds more than %2 checks "
                                   "(line %3)")
                        .arg(reader.name())
                        .arg(last + 1)
                        .arg(reader.lineNumber()));
            CheckChoice& choice = store.checkChoices[static_cast<size_t>(counter)];
            choice.label = reader.readLine();
            labels.append(choice.label);
            choice.attribute = reader.readLine();
            current = QStringLiteral("[stoptext]");
            choice.code += readBlock(reader, current);
            ++counter;
        }
        if (current == QLatin1String("[startcheck]")) {
            store.formCheckAttribute = reader.readLine();
            current = QStringLiteral("[stopcheck]");
            store.formCheckScript += readBlock(reader, current);
        }
        if (current == QLatin1String("[startcheckdetail]"))
            store.fieldCheckLine += readBlock(reader, QStringLiteral("[stopcheckdetail]"));
    }
    return labels;
}
