// The update-condition text that double-clicking fields in the builder produces.
#pragma once

#include "db/quote_identifier.h"

#include <QString>
#include <QStringList>

// The condition text after double-clicking `fields` in this order in an empty builder
// with the given "Command PHP" choice (fields already named add nothing).
[[nodiscard]] QString conditionForFields(const QStringList& fields, CommandPhp choice);
