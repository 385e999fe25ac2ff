// The one exception type of the core: the run-time error of the design, with the
// number, source and description that ReportError prints.
#pragma once

#include <QString>
#include <stdexcept>

class OstrafelError : public std::runtime_error {
public:
    OstrafelError(long number, QString source, QString description);

    [[nodiscard]] long number() const { return m_number; }
    [[nodiscard]] const QString& source() const { return m_source; }
    [[nodiscard]] const QString& description() const { return m_description; }

private:
    long m_number;
    QString m_source;
    QString m_description;
};

// Well-known error numbers used where no library supplies one.
namespace ErrorNumber {
inline constexpr long InvalidProcedureCall = 5; // bad argument, e.g. a code outside 0-255
inline constexpr long TypeMismatch = 13;        // a text that must be a number is not
inline constexpr long FileNotFound = 53;
inline constexpr long InputPastEnd = 62; // a template ends inside a block
inline constexpr long Unsafe = 3001;     // a name refused before anything reaches the server
} // namespace ErrorNumber
