// Field settings given as a JSON document (the command line's --settings file),
// applied to the field grids of the current table as a user would set them: the
// named items first, then the tab switch (so List2, keys and sizes follow), then
// the named items again so they win over what the tab switch derived.
#pragma once

#include <QByteArray>
#include <QString>

struct Program;
struct MainState;

// Throws OstrafelError with a description naming the bad item for malformed JSON, a
// field the table does not have, an unknown item or InputType, or a value of the
// wrong kind. Nothing is changed when the document is refused.
void applyPageSettings(Program& program, MainState& state, const QByteArray& json);
