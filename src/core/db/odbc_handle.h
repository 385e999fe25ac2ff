// RAII ownership of ODBC handles and the conversion of ODBC diagnostics into
// OstrafelError. Internal to the ODBC layer: only its .cpp files include it.
#pragma once

#include "common/ostrafel_error.h"

#include <QByteArray>
#include <QString>
#include <sql.h>
#include <sqlext.h>

#include <utility>

// One ODBC handle, freed when the owner goes. Move-only.
class OdbcHandle {
public:
    OdbcHandle() = default;
    OdbcHandle(SQLSMALLINT type, SQLHANDLE handle) : m_type(type), m_handle(handle) {}
    ~OdbcHandle() { reset(); }
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;
    OdbcHandle(OdbcHandle&& other) noexcept
        : m_type(other.m_type), m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    OdbcHandle& operator=(OdbcHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_type = other.m_type;
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }

    [[nodiscard]] SQLHANDLE get() const { return m_handle; }
    [[nodiscard]] SQLSMALLINT type() const { return m_type; }
    explicit operator bool() const { return m_handle != nullptr; }
    void reset();
    // Gives up ownership without freeing (the driver manager freed it already).
    [[nodiscard]] SQLHANDLE release() { return std::exchange(m_handle, nullptr); }

    // Allocates a handle of `type` under `parent` (SQL_NULL_HANDLE for an
    // environment); throws OstrafelError with the parent's diagnostics on failure.
    [[nodiscard]] static OdbcHandle allocate(SQLSMALLINT type, const OdbcHandle* parent);

private:
    SQLSMALLINT m_type = SQL_HANDLE_ENV;
    SQLHANDLE m_handle = nullptr;
};

// The diagnostics of a failed call on `handle`: number = the first record's native
// error, source = "ODBC " + its SQLSTATE, description = the records' messages.
[[nodiscard]] OstrafelError odbcError(SQLSMALLINT type, SQLHANDLE handle, const QString& what);

// Throws odbcError unless rc is SQL_SUCCESS or SQL_SUCCESS_WITH_INFO.
inline void checkOdbc(SQLRETURN rc, const OdbcHandle& handle, const QString& what)
{
    if (!SQL_SUCCEEDED(rc))
        throw odbcError(handle.type(), handle.get(), what);
}

// A length reported by a call, clamped to the text part of a buffer of `capacity`
// bytes (one is kept for the terminating NUL).
[[nodiscard]] inline qsizetype clampLength(long long length, size_t capacity)
{
    const auto limit = static_cast<long long>(capacity) - 1;
    return static_cast<qsizetype>(length < 0 ? 0 : (length > limit ? limit : length));
}

// Texts cross the ANSI calls as UTF-8 (the MariaDB data sources are registered with
// CHARSET=utf8mb4; the SQLite driver speaks UTF-8).
[[nodiscard]] inline QByteArray toOdbcText(const QString& text)
{
    return text.toUtf8();
}
[[nodiscard]] inline QString fromOdbcText(const char* bytes, qsizetype length)
{
    return QString::fromUtf8(bytes, length);
}
