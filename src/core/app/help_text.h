// The text of the help window frmHelp.
#pragma once

#include <QString>

// The description line of the help text.
[[nodiscard]] QString helpDescription();

// "Ostrafel", CR LF, the description, CR LF, CR LF, " ดูที่ Help ", CR LF, " Ostrafel.CHM".
[[nodiscard]] QString helpText();
