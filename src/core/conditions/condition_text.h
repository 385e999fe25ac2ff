// The update-condition text that double-clicking fields in the builder produces.
#pragma once

#include "db/quote_identifier.h"

#include <QString>
#include <QStringList>

// The condition text after double-clicking `fields` in this order in an empty builder
// with the given "Command PHP" choice (fields already named add nothing).
[[nodiscard]] QString conditionForFields(const QStringList& fields, CommandPhp choice);

// The value part of one comparison: '".E."' where E escapes $_GET['field'].
[[nodiscard]] QString conditionValuePart(const QString& field, CommandPhp choice);

// One double-click on `field`: appends its comparison to `text` by the builder's rule
// and moves `building` (0: nothing added since the text was empty, 1: text holds a
// condition) on. A field whose name already occurs in the text adds nothing.
void addComparison(QString& text, int& building, const QString& field, CommandPhp choice);
