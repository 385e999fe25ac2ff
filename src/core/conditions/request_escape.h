// RequestEscape: the PHP expression a written page wraps around a request value
// ($_POST or $_GET element) before the value enters an SQL text.
#pragma once

#include "db/quote_identifier.h"

#include <QString>

// Direct: mysql_real_escape_string(value). Every other choice doubles the single
// quotes with str_replace, the escaping any SQL server understands.
[[nodiscard]] QString RequestEscape(const QString& requestValue, CommandPhp choice);

// The same as the texts written before and after the request value.
struct RequestEscapeForm {
    QStringView open, close;
};
[[nodiscard]] RequestEscapeForm requestEscapeForm(CommandPhp choice);
