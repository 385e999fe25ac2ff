// A temporary working folder holding the program's start-up templates (the built
// ones when the build has made them, else small valid ones), and a guard that makes
// it the current folder, since templates open by bare name.
#pragma once

#include "templates/template_codec.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Writes each line, encoded by encodeTemplateLine and ended with CRLF, as Latin-1 bytes. A file
// that cannot be opened is silently skipped, so the failure shows up later when the template is
// loaded.
inline void writeTemplate(const QString& path, const QStringList& lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const QString& line : lines)
        f.write((encodeTemplateLine(line) + QStringLiteral("\r\n")).toLatin1());
}

class TemplateFolder {
public:
    // Copies every file the build produced, then checks the three start-up templates by name. If
    // any one is missing, the minimal set overwrites all three.
    TemplateFolder()
    {
        const QDir built(builtTemplatesDir());
        const QStringList names = {QStringLiteral("variablephp.tphp"), QStringLiteral("table.tphp"),
                                   QStringLiteral("javas.tjs")};
        bool copied = true;
        for (const QString& name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), m_dir.filePath(name));
        for (const QString& name : names)
            copied = copied && QFile::exists(m_dir.filePath(name));
        if (!copied)
            writeMinimal();
    }

    // m_dir is deleted with the fixture, so these paths are valid only while the fixture lives.
    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Lets a test delete one template so that loading it fails.
    void remove(const QString& name) const { QFile::remove(m_dir.filePath(name)); }

private:
    void writeMinimal()
    {
        // Section names in brackets, each followed by its lines.
        writeTemplate(
            filePath(QStringLiteral("variablephp.tphp")),
            {QStringLiteral("[vQUERY]"), QStringLiteral("$query"), QStringLiteral("[vCONNECT]"),
             QStringLiteral("$link"), QStringLiteral("[vRECORDSET]"), QStringLiteral("$rs"),
             QStringLiteral("[vINDEXROW]"), QStringLiteral("$i"), QStringLiteral("[vRESULT]"),
             QStringLiteral("$row"), QStringLiteral("[vNUMROWS]"), QStringLiteral("$n"),
             QStringLiteral("[vCONDITION]"), QStringLiteral("$where")});
        writeTemplate(filePath(QStringLiteral("table.tphp")),
                      {QStringLiteral("[TABLEHEAD]"), QStringLiteral("<table>"),
                       QStringLiteral("[TABLEFORM]"), QStringLiteral("[TABLEDETAILFORM]"),
                       QStringLiteral("<tr><td>{headtable}</td><td>{fieldtable}</td></tr>"),
                       QStringLiteral("[TABLEFOOTFORM]"), QStringLiteral("<tr><td></td></tr>"),
                       QStringLiteral("[TABLEFOOT]"), QStringLiteral("</table>"), QString(),
                       QStringLiteral("[TABLEVIEW]"), QStringLiteral("[TABLEDETAILVIEW]"),
                       QStringLiteral("<tr>"), QStringLiteral("[TABLEDETAILVIEWHEAD]"),
                       QStringLiteral("<th>{headtable}</th>"), QStringLiteral("</tr>"),
                       QStringLiteral("[TABLEFOOTVIEW]"), QStringLiteral("</table>"),
                       QStringLiteral("[FOOTVIEW]")});
        // Two text blocks, each between [starttext] and [stoptext], with three lines in each.
        writeTemplate(filePath(QStringLiteral("javas.tjs")),
                      {QStringLiteral("2"), QStringLiteral("checks"), QStringLiteral("[starttext]"),
                       QString::fromUtf16(u"เฉพาะตัวเลข"), QStringLiteral("onkeypress=\"digits()\""),
                       QStringLiteral("function digits() {}"), QStringLiteral("[stoptext]"),
                       QStringLiteral("[starttext]"), QStringLiteral("Email"),
                       QStringLiteral("onblur=\"mail()\""), QStringLiteral("function mail() {}"),
                       QStringLiteral("[stoptext]")});
    }

    QTemporaryDir m_dir;
};

// Makes a folder the current one for the guard's lifetime.
class CurrentFolder {
public:
    // The previous folder is saved before changing, so the destructor can return to it.
    explicit CurrentFolder(const QString& folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_previous); }
    // Not copyable, so exactly one guard restores the folder.
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_previous;
};

} // namespace testsupport
