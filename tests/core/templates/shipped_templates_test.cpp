// The templates shipped with the program: the build's encoded files give back their
// UTF-8 sources, and the program's loaders read them by their bare names.
#include "common/user_interface.h"
#include "template_fixture.h"
#include "templates/template_reader.h"
#include "test_support.h"

namespace {

const char* const kShipped[] = {"variablephp.tphp", "table.tphp",    "javas.tjs",
                                "_insert.php",      "utility.tphp",  "query.tphp",
                                "input.tphp",       "commODBC.tphp", "commMYSQL.tphp"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(ShippedTemplates, EncodedFilesDecodeToTheirSources)
{
    for (const char* name : kShipped) {
        const QString source =
            QString::fromUtf8(readAll(testsupport::sourceDir() + QStringLiteral("/templates/src/") +
                                      QString::fromLatin1(name) + QStringLiteral(".txt")));
        const QString built =
            testsupport::builtTemplatesDir() + QLatin1Char('/') + QString::fromLatin1(name);
        QString encoded;
        QString decoded;
        ASSERT_TRUE(source.endsWith(QLatin1Char('\n'))) << name;
        for (const QString& line : source.chopped(1).split(QLatin1Char('\n')))
            encoded += encodeTemplateLine(line) + QStringLiteral("\r\n");
        EXPECT_EQ(QString::fromLatin1(readAll(built)), encoded) << name;

        TemplateFile file(built);
        while (!file.reader().atEnd())
            decoded += file.reader().readLine() + QLatin1Char('\n');
        EXPECT_EQ(decoded, source) << name;
    }
}

// Runs the loaders as the program does: bare names in the current folder.
class ShippedTemplatesLoaded : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(testsupport::builtTemplatesDir()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

private:
    QString m_previous;
};

TEST_F(ShippedTemplatesLoaded, EveryLoaderReadsThem)
{
    TemplateStore s;
    LoadVariableTable(s);
    loadNamedVariables(s);
    LoadTableLayout(s);
    const QStringList labels = LoadCheckLibrary(s);
    reloadPageTemplates(s);
    RecordingUserInterface ui;
    LoadCommTable(s, NamedTable(5), ui, QStringLiteral("commMYSQL.tphp"));
    LoadCommTable(s, NamedTable(5), ui, QStringLiteral("commODBC.tphp"));
    EXPECT_TRUE(ui.messages.empty());

    for (const QString* named : {&s.vQUERY, &s.vCONNECT, &s.vRECORDSET, &s.vINDEXROW, &s.vRESULT,
                                 &s.vNUMROWS, &s.vCONDITION})
        EXPECT_FALSE(named->isEmpty());
    // The first line counts the checks; the entry after the last stays empty.
    ASSERT_EQ(s.checkChoices.size(), static_cast<size_t>(labels.size()) + 1);
    EXPECT_GE(labels.size(), 5);
    // The generator finds a check by its label inside the attribute, and writes its
    // function once by finding the label inside the functions written so far.
    for (size_t i = 0; i < static_cast<size_t>(labels.size()); ++i) {
        const CheckChoice& c = s.checkChoices[i];
        EXPECT_TRUE(c.attribute.contains(c.label)) << i;
        EXPECT_TRUE(c.code.contains(c.label)) << i;
        for (size_t j = 0; j < s.checkChoices.size(); ++j)
            if (j != i) {
                EXPECT_FALSE(s.checkChoices[j].attribute.contains(c.label)) << i << " " << j;
                EXPECT_FALSE(s.checkChoices[j].code.contains(c.label)) << i << " " << j;
            }
    }
    EXPECT_TRUE(s.pageSkeleton.startsWith(QLatin1String("<?php\r\n")));
    EXPECT_TRUE(s.insertStatement.startsWith(QLatin1Char('$') + s.vQUERY + QLatin1Char(' ')));
    // The select lists rename the recordset variable by plain replacement in their
    // code, so the fragments that are renamed must hold it.
    EXPECT_TRUE(s.queryCall.contains(s.vRECORDSET));
    EXPECT_TRUE(s.fetchCall.contains(s.vRECORDSET));
    EXPECT_FALSE(s.fetchCall.contains(QLatin1String("indexrow")));
}

} // namespace
