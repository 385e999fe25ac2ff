// Ordered (name, value) tables: VariableTable, UtilityTable, CommTable,
// ConnectionVariables and the ConditionStore all share this shape and the one
// substitution rule "{" + lower-cased name + "}" -> value.
#pragma once

#include <QString>
#include <vector>

struct NamedEntry {
    QString name;
    QString value;
};

using NamedTable = std::vector<NamedEntry>;

// Replaces, for each entry with a non-empty name in table order, every occurrence of
// "{" + name.toLower() + "}" by the entry's value (case-sensitive, no rescanning).
[[nodiscard]] QString substituteTable(QString text, const NamedTable& table);

// The placeholder text of a name: "{" + name in lower case + "}".
[[nodiscard]] QString placeholderOf(const QString& name);
