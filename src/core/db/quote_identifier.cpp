#include "quote_identifier.h"

#include "common/ostrafel_error.h"

#include <QStringList>

QString QuoteIdentifier(const QString& name, CommandPhp choice)
{
    QString before, after;
    switch (choice) {
    case CommandPhp::Direct:
        before = after = QStringLiteral("`");
        break;
    case CommandPhp::Odbc:
        before = QStringLiteral("[");
        after = QStringLiteral("]");
        break;
    default:
        break;
    }
    // The reserved list is the one word, lower case, compared case-sensitively.
    if (name == QLatin1String("order"))
        return before + name + after;
    return name;
}

void ensureSafeName(const QString& name, const QString& source)
{
    QString inner = name;
    bool bracketed = false;
    if (name.size() >= 2) {
        const QChar first = name.front(), last = name.back();
        if (first == QLatin1Char('`') && last == QLatin1Char('`')) {
            inner = name.mid(1, name.size() - 2);
        } else if (first == QLatin1Char('[') && last == QLatin1Char(']')) {
            inner = name.mid(1, name.size() - 2);
            bracketed = true;
        }
    }
    // Anything that could end the statement, end the identifier or start a comment
    // would let a name change what the statement does. A NUL would silently cut the
    // text handed to the C libraries.
    static const QStringList unsafe = {
        QStringLiteral(";"),  QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("`"),
        QStringLiteral("--"), QStringLiteral("#"), QStringLiteral("/*"), QString(QChar(0))};
    bool refused = false;
    for (const QString& s : unsafe)
        refused = refused || inner.contains(s);
    if (bracketed && inner.contains(QLatin1Char(']')))
        refused = true;
    if (refused)
        throw OstrafelError(ErrorNumber::Unsafe,
                            source.isEmpty() ? QStringLiteral("Ostrafel") : source,
                            QStringLiteral("ชื่อตารางไม่ถูกต้อง: ") + name);
}
