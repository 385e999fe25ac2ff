/*
 * Builds the drop-and-create script for one table, followed by the PHP update line. kindTexts
 * picks the identifier quotes for the database kind, and inside and quoted escape names with them.
 * dropStatement and sqlScript then put the parts together in order: drop, create, then the PHP
 * update, which is written whatever the options say. DBType supplies each column type, and
 * isLargeObjectType keeps unbounded columns out of the primary key.
 */
#include "sqltools/sql_script.h"

#include "app/error_report.h"

#include <QStringList>
#include <algorithm>

namespace {

// Every script line ends in CR LF.
const QString crlf = QStringLiteral("\r\n");

struct KindTexts {
    // open and close carry a space outside the quote, so a definition reads " `name` type".
    QString open, close; // around a column name in its definition
    QChar keyOpen, keyClose;
};

KindTexts kindTexts(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::SqlServer:
    case DatabaseKind::Access:
        return {QStringLiteral(" ["), QStringLiteral("] "), '[', ']'};
    case DatabaseKind::Oracle:
        return {QStringLiteral(" \""), QStringLiteral("\" "), '"', '"'};
    case DatabaseKind::MySql:
        break;
    }
    return {QStringLiteral(" `"), QStringLiteral("` "), '`', '`'};
}

// A closing quote inside a name is doubled, so a name cannot end its identifier early.
QString inside(const QString& name, QChar close)
{
    QString s = name;
    // With ']' as the closing quote, "a]b" becomes "a]]b", and quoted then gives "[a]]b]".
    return s.replace(close, QString(2, close));
}

QString quoted(const QString& name, const KindTexts& k)
{
    return k.keyOpen + inside(name, k.keyClose) + k.keyClose;
}

QString dropStatement(DatabaseKind kind, const QString& name, const KindTexts& k)
{
    switch (kind) {
    case DatabaseKind::SqlServer:
        // The name also sits inside an N'...' literal for OBJECT_ID, so its single quotes are
        // doubled there.
        return QStringLiteral("IF OBJECT_ID(N'") + inside(name, '\'') +
               QStringLiteral("', N'U') IS NOT NULL DROP TABLE ") + quoted(name, k) +
               QLatin1Char(';') + crlf;
    case DatabaseKind::Oracle:
        // Oracle has no IF EXISTS: ignore only "table or view does not exist".
        return QStringLiteral("BEGIN EXECUTE IMMEDIATE 'DROP TABLE ") +
               inside(quoted(name, k), '\'') +
               QStringLiteral("'; EXCEPTION WHEN OTHERS THEN IF SQLCODE != -942 THEN RAISE; "
                              "END IF; END;") +
               crlf + QLatin1Char('/') + crlf;
    case DatabaseKind::Access:
        return QStringLiteral("DROP TABLE ") + quoted(name, k) + QLatin1Char(';') + crlf;
    case DatabaseKind::MySql:
        break;
    }
    return QStringLiteral(" DROP TABLE IF EXISTS ") + quoted(name, k) + QStringLiteral("; ") + crlf;
}

bool isKey(const QString& name, const QStringList& keys)
{
    return keys.contains(name);
}

} // namespace

DatabaseKind databaseKindFor(int optCreatedb)
{
    // The cast relies on the enumerator values 0 to 3 matching the option indices.
    return optCreatedb >= 0 && optCreatedb <= 3 ? static_cast<DatabaseKind>(optCreatedb)
                                                : DatabaseKind::MySql;
}

QString bareTableName(const QString& table)
{
    // Only a matching pair of backticks or brackets is removed. "`t`" gives "t", a one-character
    // name comes back as is, and "[t`" is unchanged.
    if (table.size() >= 2 && ((table.front() == '`' && table.back() == '`') ||
                              (table.front() == '[' && table.back() == ']')))
        return table.mid(1, table.size() - 2);
    return table;
}

QString phpUpdateStatement(const QString& table, const QStringList& fieldNames,
                           const QString& keyCondition)
{
    QString set;
    for (const QString& n : fieldNames)
        set += n + QStringLiteral(" = '$") + n.toLower() + QStringLiteral("', ");
    // Only the trailing separator is removed. With no fields, "set " is followed directly by two
    // spaces and "where".
    set.chop(set.endsWith(QStringLiteral(", ")) ? 2 : 0);
    return QStringLiteral("$sql = \"update ") + table + QStringLiteral(" set ") + set +
           QStringLiteral("  where ") + keyCondition + QStringLiteral("\";");
}

QString sqlScript(const QString& table, const FieldList& fields, const QString& keyFieldList,
                  const QString& keyCondition, const ScriptOptions& options,
                  ErrorReporter* reporter)
{
    const KindTexts k = kindTexts(options.kind);
    const QString code = kindCode(options.kind);
    // The data-definition statements use the unwrapped, lower-cased name. The PHP update below
    // uses table exactly as stored.
    const QString name = bareTableName(table).toLower();
    QString script;
    if (options.drop)
        script = dropStatement(options.kind, name, k);

    if (options.create) {
        script += QStringLiteral("CREATE TABLE ") + quoted(name, k) + QStringLiteral(" (") + crlf;
        const QStringList keys =
            keyFieldList.isEmpty() ? QStringList() : keyFieldList.split(QLatin1Char(','));
        QString primaryKey;
        for (const FieldInfo& f : fields) {
            QString type;
            if (reporter)
                trap(*reporter, QStringLiteral("Halmore"), QStringLiteral("DBType"),
                     [&] { type = DBType(f, code); });
            else
                type = DBType(f, code);
            // Every column, the last included, gets ", ". That separator is either followed by the
            // PRIMARY KEY clause or removed below.
            script += k.open + inside(f.name, k.keyClose) + k.close + type + QStringLiteral(", ");
            // A key field whose type is a large object is left out without notice. If every key
            // field is, no PRIMARY KEY clause is written.
            if (isKey(f.name, keys) && !isLargeObjectType(type))
                primaryKey += quoted(f.name, k) + QLatin1Char(',');
        }
        if (!primaryKey.isEmpty()) {
            primaryKey.chop(1);
            script += crlf + QStringLiteral("PRIMARY KEY (") + primaryKey + QLatin1Char(')');
        } else if (script.endsWith(QStringLiteral(", "))) {
            // No key: the separator after the last column goes.
            script.chop(2);
        }
        // With an empty field list the statement reads "CREATE TABLE `t` (" and then ");" on the
        // next line.
        script += crlf +
                  (options.kind == DatabaseKind::MySql ? QStringLiteral(") ENGINE=MyISAM;")
                                                       : QStringLiteral(");")) +
                  crlf;
    }

    script +=
        crlf + crlf + phpUpdateStatement(table, fieldNames(fields), keyCondition) + crlf + crlf;
    return script;
}
