/*
 * Answers the helpers declared in test_support.h from paths fixed at compile time and from the
 * process environment, which is read again on each call. The MariaDB and ODBC lookups report only
 * what scripts/test exported, and goldenDiff works against files under the source tree's
 * tests/golden folder.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>

namespace testsupport {

QString sourceDir() { return QStringLiteral(OSTRAFEL_SOURCE_DIR); }
QString binaryDir() { return QStringLiteral(OSTRAFEL_BINARY_DIR); }
QString builtTemplatesDir() { return QStringLiteral(OSTRAFEL_TEMPLATES_BUILD_DIR); }

namespace {
QString env(const char* name) { return qEnvironmentVariable(name); }
} // namespace

// Only the host decides whether the server counts as running. The other variables are copied as
// they are, so an unset or non-numeric port becomes 0 through toInt instead of keeping the
// struct's 3306.
std::optional<MySqlServer> mysqlServer()
{
    const QString host = env("OSTRAFEL_TEST_MYSQL_HOST");
    if (host.isEmpty())
        return std::nullopt;
    MySqlServer s;
    s.host = host;
    s.port = env("OSTRAFEL_TEST_MYSQL_PORT").toInt();
    s.user = env("OSTRAFEL_TEST_MYSQL_USER");
    s.password = env("OSTRAFEL_TEST_MYSQL_PASSWORD");
    s.database = env("OSTRAFEL_TEST_MYSQL_DATABASE");
    s.emptyDatabase = env("OSTRAFEL_TEST_MYSQL_EMPTY_DATABASE");
    return s;
}

QString mariadbDsn() { return env("OSTRAFEL_TEST_DSN_MARIADB"); }
QString sqliteDsn() { return env("OSTRAFEL_TEST_DSN_SQLITE"); }

QString goldenDiff(const QString& name, const QString& actual)
{
    const QString path = sourceDir() + QStringLiteral("/tests/golden/") + name;
    const QByteArray bytes = actual.toUtf8();
    // Only the exact value 1 switches to rewriting. The golden file's folder is created first, and
    // the call then reports no difference.
    if (env("OSTRAFEL_UPDATE_GOLDEN") == QLatin1String("1")) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return {};
    }
    QFile golden(path);
    if (!golden.open(QIODevice::ReadOnly))
        return QStringLiteral("golden file missing: ") + path +
               QStringLiteral(" (run with OSTRAFEL_UPDATE_GOLDEN=1 to create it)");
    // Bytes are compared exactly, so line ends and a trailing newline count.
    if (golden.readAll() == bytes)
        return {};
    // The actual text goes to a file that diff -u can read; the temporary folder and that file are
    // removed when the function returns.
    QTemporaryDir dir;
    const QString actualPath = dir.path() + QStringLiteral("/actual");
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
    out.close();
    QProcess diff;
    diff.start(QStringLiteral("diff"), {QStringLiteral("-u"), path, actualPath});
    diff.waitForFinished(10000);
    return QString::fromUtf8(diff.readAllStandardOutput());
}

} // namespace testsupport
