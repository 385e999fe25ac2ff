// Shared helpers for the tests: where the sources and built templates are, how to
// reach the private MariaDB and ODBC data sources that scripts/test starts, and a
// golden-file comparison that prints a unified diff.
#pragma once

#include <QString>
#include <optional>

namespace testsupport {

[[nodiscard]] QString sourceDir();
[[nodiscard]] QString binaryDir();
// build/templates: the shipped templates, encoded by the build.
[[nodiscard]] QString builtTemplatesDir();

// The private MariaDB of scripts/test (OSTRAFEL_TEST_MYSQL_HOST, _PORT, _USER,
// _PASSWORD, _DATABASE, _EMPTY_DATABASE). std::nullopt when not running.
struct MySqlServer {
    QString host;
    int port = 3306;
    QString user;
    QString password;
    QString database;      // the test database with tables
    QString emptyDatabase; // a database without tables
    [[nodiscard]] QString hostAndPort() const { return host + QLatin1Char(':') + QString::number(port); }
};
[[nodiscard]] std::optional<MySqlServer> mysqlServer();

// ODBC data sources registered by scripts/test (OSTRAFEL_TEST_DSN_MARIADB,
// OSTRAFEL_TEST_DSN_SQLITE). Empty when not registered.
[[nodiscard]] QString mariadbDsn();
[[nodiscard]] QString sqliteDsn();

// Compares text with the golden file tests/golden/<name>; on a difference returns
// a unified diff (empty when equal). With OSTRAFEL_UPDATE_GOLDEN=1 in the
// environment the golden file is rewritten instead.
[[nodiscard]] QString goldenDiff(const QString& name, const QString& actual);

} // namespace testsupport

// Skips the current test when the private MariaDB is not running.
#define OSTRAFEL_REQUIRE_MYSQL(var)                                                             \
    auto var##_opt = testsupport::mysqlServer();                                                \
    if (!var##_opt)                                                                             \
        GTEST_SKIP() << "private MariaDB not running (run scripts/test)";                      \
    const testsupport::MySqlServer& var = *var##_opt
