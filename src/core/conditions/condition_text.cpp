#include "conditions/condition_text.h"

#include "conditions/request_escape.h"

QString conditionValuePart(const QString& field, CommandPhp choice)
{
    const QString request = QStringLiteral("$_GET['") + field + QStringLiteral("']");
    return QStringLiteral("'\".") + RequestEscape(request, choice) + QStringLiteral(".\"'");
}

void addComparison(QString& text, int& building, const QString& field, CommandPhp choice)
{
    if (building == 0) {
        text +=
            QLatin1Char(' ') + field + QStringLiteral(" = ") + conditionValuePart(field, choice);
        building = 1;
        return;
    }
    // A plain substring test, as the builder has always done: a name inside another
    // name or inside the escaping text counts as already named.
    if (!text.contains(field))
        text += QStringLiteral(" And \r\n ") + field + QStringLiteral("= ") +
                conditionValuePart(field, choice);
}

QString conditionForFields(const QStringList& fields, CommandPhp choice)
{
    QString text;
    int building = 0;
    for (const QString& f : fields)
        addComparison(text, building, f, choice);
    return text;
}
