#include "conditions/request_escape.h"

QString RequestEscape(const QString& requestValue, CommandPhp choice)
{
    if (choice == CommandPhp::Direct)
        return QStringLiteral("mysql_real_escape_string(") + requestValue + QLatin1Char(')');
    return QStringLiteral("str_replace(\"'\", \"''\", ") + requestValue + QLatin1Char(')');
}
