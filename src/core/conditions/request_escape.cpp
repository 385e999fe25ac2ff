/*
 * Gives the PHP call texts written around a request value for each Command PHP choice, and joins
 * them around the value.
 */
#include "conditions/request_escape.h"

#include <string_view>

using namespace std::string_view_literals;

RequestEscapeForm requestEscapeForm(CommandPhp choice)
{
    // The views point at string literals, so they outlive the call.
    if (choice == CommandPhp::Direct)
        return {u"mysql_real_escape_string("sv, u")"sv};
    return {u"str_replace(\"'\", \"''\", "sv, u")"sv};
}

QString RequestEscape(const QString& requestValue, CommandPhp choice)
{
    const RequestEscapeForm form = requestEscapeForm(choice);
    QString text = form.open.toString();
    text += requestValue;
    text += form.close;
    return text;
}
