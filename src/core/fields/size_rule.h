// The rules that turn a column definition and an InputType into the maxLength cell.
#pragma once

#include <QString>

// The size of a MySQL column from its SHOW FIELDS "Type" and "Default": the text
// between the first "(" and the next ")", else the length of the default text.
[[nodiscard]] QString SizeFromDefinition(const QString& type, const QString& defaultText);

// maxLength for a settings key (read by substring): "Textarea" gives "1", "Text" or
// "Password" the size, anything else the empty text.
[[nodiscard]] QString maxLengthFor(const QString& itemKey, const QString& size);
