// The start routine's steps after the single-instance check, and the choice of the
// folder the templates are opened from.
#pragma once

#include <QString>

struct Program;

// The folder to change to at start so that the templates open by bare name, or an
// empty text to stay: the current folder wins when it holds "variablephp.tphp"; else
// the build tree's templates next to the executable (../../templates), else the
// installed templates folder, whichever holds the file.
[[nodiscard]] QString startTemplatesFolder(const QString& currentDir, const QString& executableDir,
                                           const QString& installedDir);

// TrapErrors on, the application key, LogDirectory = the program's folder, five empty
// ConnectionVariables, VariableTable from "variablephp.tphp". Throws OstrafelError
// when that file cannot be read; the program then ends.
void startRoutine(Program& program, const QString& applicationKey);
