// Small template files for the loader tests, written into a temporary folder from
// plain lines (encoded as the program stores them) or from raw code lines.
#pragma once

#include "common/ostrafel_error.h"
#include "templates/template_loaders.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TemplateFolder {
public:
    // Encodes each line; ends every line with CR LF.
    QString write(const QString& name, const QStringList& lines) const
    {
        QStringList stored;
        for (const QString& l : lines)
            stored << encodeTemplateLine(l);
        return writeRaw(name, stored.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    QString writeRaw(const QString& name, const QString& content) const
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content.toLatin1());
        return path;
    }
    [[nodiscard]] QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Runs body and returns the OstrafelError number it threw (0 when none).
template <class Body> long errorNumberOf(Body&& body)
{
    try {
        body();
    } catch (const OstrafelError& e) {
        return e.number();
    }
    return 0;
}
