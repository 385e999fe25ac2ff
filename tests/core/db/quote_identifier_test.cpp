/*
 * Checks the helpers that keep a table name in SQL text as a single identifier, and the driver
 * connection string derived from a provider string. QuoteIdentifier wraps the reserved word order
 * in backticks for the direct choice and in brackets for ODBC, but leaves Order and orders bare.
 * ensureSafeName is checked both for names it must let through and for names it must refuse, along
 * with the number, source and message of the refusal.
 */
#include "common/ostrafel_error.h"
#include "db/odbc_connection.h"
#include "db/quote_identifier.h"

#include <gtest/gtest.h>

namespace {

TEST(QuoteIdentifier, WrapsOnlyTheReservedWordInTheChoicesQuotes)
{
    struct Case {
        const char* name;
        CommandPhp choice;
        const char* expected;
    };
    // The MsSqlServer and Oracle choices leave even the reserved word bare, and an empty name
    // comes back empty.
    const Case cases[] = {
        {"order", CommandPhp::Direct, "`order`"},
        {"order", CommandPhp::Odbc, "[order]"},
        {"order", CommandPhp::MsSqlServer, "order"},
        {"order", CommandPhp::Oracle, "order"},
        {"Order", CommandPhp::Direct, "Order"}, // case-sensitive
        {"orders", CommandPhp::Odbc, "orders"},
        {"my table", CommandPhp::Odbc, "my table"},
        {"", CommandPhp::Direct, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteIdentifier(QString::fromUtf8(c.name), c.choice),
                  QString::fromUtf8(c.expected))
            << c.name;
}

TEST(EnsureSafeName, AcceptsNamesThatStayOneIdentifier)
{
    // Names wrapped in one matching pair of quotes pass, as do spaces, hyphens and a bracket
    // inside an unbracketed name such as "a]b". By contrast, "[a]b]" below is refused because its
    // first "]" closes the identifier early.
    for (const char* name : {"members", "order", "`order`", "[order]", "my table", "Order", "สินค้า",
                             "a-b", "t_1", "a]b", "[a[b]"})
        EXPECT_NO_THROW(ensureSafeName(QString::fromUtf8(name), QStringLiteral("test"))) << name;
}

TEST(EnsureSafeName, RefusesWhatCouldEndTheStatementOrTheIdentifier)
{
    const QString refused[] = {
        QStringLiteral("members; drop table members"),
        QStringLiteral("members;"),
        QStringLiteral("a'b"),
        QStringLiteral("a\"b"),
        QStringLiteral("a`b"),
        QStringLiteral("`a` union select 1 `"),
        QStringLiteral("`a`b`"),
        QStringLiteral("[a]b]"),
        QStringLiteral("members -- x"),
        QStringLiteral("members#"),
        QStringLiteral("members /* x */"),
        QStringLiteral("members") + QChar(0) + QStringLiteral("x"),
        QStringLiteral("`"),
    };
    for (const QString& name : refused) {
        try {
            // The refusal reports the source passed in, and its message is a fixed Thai prefix
            // followed by the refused name.
            ensureSafeName(name, QStringLiteral("checkSize"));
            ADD_FAILURE() << "accepted: " << name.toStdString();
        } catch (const OstrafelError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Unsafe);
            EXPECT_EQ(e.source(), QStringLiteral("checkSize"));
            EXPECT_EQ(e.description(), QStringLiteral("ชื่อตารางไม่ถูกต้อง: ") + name);
        }
    }
}

TEST(OdbcConnectionString, DropsTheProviderAndKeepsTheRest)
{
    // The provider pair is removed, spaces around values are trimmed, a braced value keeps its
    // inner semicolon, and a trailing semicolon is added when missing.
    EXPECT_EQ(OdbcConnection::driverConnectionString(QStringLiteral("PROVIDER=MSDASQL;dsn=Shop;")),
              QStringLiteral("dsn=Shop;"));
    EXPECT_EQ(OdbcConnection::driverConnectionString(
                  QStringLiteral("Provider=MSDASQL; DSN=My Shop ;UID=u;PWD={a;b}")),
              QStringLiteral("DSN=My Shop;UID=u;PWD={a;b};"));
}

} // namespace
