#include "conditions/request_escape.h"

RequestEscapeForm requestEscapeForm(CommandPhp choice)
{
    if (choice == CommandPhp::Direct)
        return {u"mysql_real_escape_string(", u")"};
    return {u"str_replace(\"'\", \"''\", ", u")"};
}

QString RequestEscape(const QString& requestValue, CommandPhp choice)
{
    const RequestEscapeForm form = requestEscapeForm(choice);
    QString text = form.open.toString();
    text += requestValue;
    text += form.close;
    return text;
}
