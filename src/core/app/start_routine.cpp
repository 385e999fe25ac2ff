/*
 * Chooses the folder the templates open from and sets the program's start values.
 * startTemplatesFolder checks three candidates for variablephp.tphp in order; startRoutine then
 * fills Program and loads VariableTable.
 */
#include "app/start_routine.h"

#include "app/program.h"
#include "templates/template_loaders.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kFirstTemplate = QStringLiteral("variablephp.tphp");

bool holdsTemplates(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(kFirstTemplate));
}
} // namespace

QString startTemplatesFolder(const QString& currentDir, const QString& executableDir,
                             const QString& installedDir)
{
    if (holdsTemplates(currentDir))
        return {};
    // A build-tree executable prefers its own fresh templates over an older install.
    if (!executableDir.isEmpty()) {
        // cleanPath folds the dots: an executableDir of /w/build/bin gives /w/templates.
        const QString built =
            QDir::cleanPath(QDir(executableDir).filePath(QStringLiteral("../../templates")));
        if (holdsTemplates(built))
            return built;
    }
    if (holdsTemplates(installedDir))
        return QDir::cleanPath(installedDir);
    return {};
}

void startRoutine(Program& program, const QString& applicationKey)
{
    program.reporter.trapErrors = true;
    program.applicationKey = applicationKey;
    program.reporter.logDirectory = program.reporter.programFolder();
    program.connectionVariables = NamedTable(5);
    // This is the only step that can throw, so the fields above are already set when it does.
    LoadVariableTable(program.templates);
}
