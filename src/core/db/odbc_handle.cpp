/*
 * Frees and allocates ODBC handles for OdbcHandle, and turns a handle's diagnostic records into an
 * OstrafelError. reset() disconnects a connection handle before it frees it. allocate() reports a
 * failure through the parent's diagnostics, or with a fixed message for an environment, which has
 * no parent.
 */
#include "odbc_handle.h"

#include <QStringList>

void OdbcHandle::reset()
{
    if (m_handle == nullptr)
        return;
    if (m_type == SQL_HANDLE_DBC)
        SQLDisconnect(m_handle); // harmless when not connected; needed before the free
    SQLFreeHandle(m_type, m_handle);
    m_handle = nullptr;
}

OdbcHandle OdbcHandle::allocate(SQLSMALLINT type, const OdbcHandle* parent)
{
    SQLHANDLE handle = nullptr;
    const SQLHANDLE input = parent != nullptr ? parent->get() : SQL_NULL_HANDLE;
    const SQLRETURN rc = SQLAllocHandle(type, input, &handle);
    // A success code that still leaves the handle null is treated as a failure.
    if (!SQL_SUCCEEDED(rc) || handle == nullptr) {
        if (parent != nullptr)
            throw odbcError(parent->type(), parent->get(), QStringLiteral("SQLAllocHandle"));
        throw OstrafelError(0, QStringLiteral("ODBC"),
                            QStringLiteral("The ODBC driver manager could not allocate an "
                                           "environment."));
    }
    return OdbcHandle(type, handle);
}

OstrafelError odbcError(SQLSMALLINT type, SQLHANDLE handle, const QString& what)
{
    long number = 0;
    QString state;
    QStringList messages;
    // Reads at most 10 records and stops at the first call that fails, which includes running out
    // of records.
    for (SQLSMALLINT record = 1; handle != nullptr && record <= 10; ++record) {
        SQLCHAR sqlState[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        const SQLRETURN rc =
            SQLGetDiagRec(type, handle, record, sqlState, &native, text, sizeof text, &length);
        if (!SQL_SUCCEEDED(rc))
            break;
        const qsizetype n = clampLength(length, sizeof text);
        const QString message = fromOdbcText(reinterpret_cast<const char*>(text), n).trimmed();
        // Only the first record supplies the native number and the SQLSTATE. Messages that repeat
        // an earlier one are dropped.
        if (record == 1) {
            number = native;
            state = QString::fromLatin1(reinterpret_cast<const char*>(sqlState));
        }
        if (!message.isEmpty() && !messages.contains(message))
            messages << message;
    }
    // Example: what = "Open" with no records gives "Open failed without a diagnostic message." and
    // the source "ODBC" without a state.
    if (messages.isEmpty())
        messages << QStringLiteral("%1 failed without a diagnostic message.").arg(what);
    const QString source =
        state.isEmpty() ? QStringLiteral("ODBC") : QStringLiteral("ODBC ") + state;
    return OstrafelError(number, source, messages.join(QLatin1Char('\n')));
}
