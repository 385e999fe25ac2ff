// What the program reads about a table's columns, for either session kind.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// ADO DataTypeEnum codes, as an ODBC provider reports them.
namespace AdoType {
inline constexpr int SmallInt = 2, Integer = 3, Single = 4, Double = 5, Currency = 6, Date = 7,
                     Boolean = 11, Variant = 12, TinyInt = 16, UnsignedTinyInt = 17, BigInt = 20,
                     UnsignedBigInt = 21, UnsignedInt = 19, UnsignedSmallInt = 18, Binary = 128,
                     Char = 129, WChar = 130, Numeric = 131, DBDate = 133, DBTime = 134,
                     DBTimeStamp = 135, VarChar = 200, LongVarChar = 201, VarWChar = 202,
                     LongVarWChar = 203, VarBinary = 204, LongVarBinary = 205, Guid = 72;
// The text type the cMysql adapter gives every column of a ResultRecordset.
inline constexpr int BStr = 8;
} // namespace AdoType

struct FieldInfo {
    QString name;
    int adoType = AdoType::BStr;
    long long definedSize = 0; // characters for text, storage bytes for numbers
    int numericScale = -1;     // digits after the point of a Numeric column; -1: unknown
};

using FieldList = std::vector<FieldInfo>;

[[nodiscard]] inline QStringList fieldNames(const FieldList& fields)
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(fields.size()));
    for (const FieldInfo& f : fields)
        names << f.name;
    return names;
}

// The in-memory recordset the cMysql adapter builds from every MySQL result: named
// text columns, rows of trimmed texts, NULL as the empty text.
struct ResultRecordset {
    FieldList columns; // each with type BStr and the reported column length
    std::vector<QStringList> rows;

    [[nodiscard]] int columnIndex(const QString& name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }
};
