// The two template files with a fixed layout of their own: the form and view
// layout "table.tphp" and the check library "javas.tjs". Both append to the
// fragments they fill, since each runs once per program run.
#pragma once

#include <QStringList>

class TemplateReader;
struct TemplateStore;

// Reads the head / form / foot / view cycle until the file ends where a cycle
// starts. Throws OstrafelError 62 when it ends anywhere else.
void readTableLayout(TemplateStore& store, TemplateReader& reader);

// Reads the counted check list and the form-check blocks; returns the check labels
// in file order. Throws OstrafelError 13 when the first line is not a whole number,
// 9 when there are more check blocks than it announced, 62 for a block without its
// end marker.
[[nodiscard]] QStringList readCheckLibrary(TemplateStore& store, TemplateReader& reader);
