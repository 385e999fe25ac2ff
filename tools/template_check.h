// "ostrafel-template check": runs the loader that fits a template file's name and
// describes what it found, with warnings for sections or placeholders the page
// generator needs and does not find.
#pragma once

#include <QString>
#include <QStringList>

struct TemplateCheckResult {
    QStringList report;   // what was found, one line each
    QStringList warnings; // missing sections and placeholders
};

// The file names the check knows, in reading order.
[[nodiscard]] QStringList knownTemplateNames();

// kind: the template's bare name ("javas.tjs", ...); any name starting with "comm"
// and ending in ".tphp" is a connection template. Throws OstrafelError when the
// loader fails (the file is malformed or missing) or the kind is unknown.
[[nodiscard]] TemplateCheckResult checkTemplate(const QString& file, const QString& kind);
