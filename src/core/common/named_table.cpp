/*
 * Builds the "{name}" placeholders and substitutes a table's values into a text in table order.
 */
#include "named_table.h"

QString placeholderOf(const QString& name)
{
    return QLatin1Char('{') + name.toLower() + QLatin1Char('}');
}

QString substituteTable(QString text, const NamedTable& table)
{
    for (const NamedEntry& e : table) {
        if (e.name.isEmpty())
            continue;
        text.replace(placeholderOf(e.name), e.value);
    }
    return text;
}
