// PHP's built-in web server over a folder, with the test-only mysql_* stand-in
// prepended to every page, and a curl client for it. For the end-to-end tests of the
// pages the program writes.
#pragma once

#include "test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

// php -l on a file; "" when the file parses, else PHP's message.
inline QString phpLint(const QString& path)
{
    QProcess php;
    php.start(QStringLiteral("php"), {QStringLiteral("-l"), path});
    php.waitForFinished(30000);
    return php.exitCode() == 0 ? QString() : QString::fromUtf8(php.readAll());
}

inline bool writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

class PhpServer {
public:
    // Starts on a free port; started() tells whether it came up. withMysqlShim: the
    // mysql_* stand-in is prepended (the template-free pages need it; the template
    // pages bring their own escaping helper).
    explicit PhpServer(const QString& root, bool withMysqlShim = true)
    {
        const QString shim =
            testsupport::sourceDir() + QStringLiteral("/tests/fixtures/php/mysql_shim.php");
        for (int attempt = 0; attempt < 10 && m_port == 0; ++attempt) {
            const int port = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(40000));
            m_php.setProcessChannelMode(QProcess::MergedChannels);
            QStringList args;
            if (withMysqlShim)
                args << QStringLiteral("-d") << QStringLiteral("auto_prepend_file=") + shim;
            args << QStringLiteral("-d") << QStringLiteral("display_errors=1")
                 << QStringLiteral("-S") << QStringLiteral("127.0.0.1:%1").arg(port)
                 << QStringLiteral("-t") << root;
            m_php.start(QStringLiteral("php"), args);
            if (!m_php.waitForStarted(10000))
                return;
            // Up when a request is answered; a taken port ends the process at once.
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 10000 && m_php.state() == QProcess::Running) {
                if (!get(QStringLiteral("http://127.0.0.1:%1/").arg(port), 1).isNull()) {
                    m_port = port;
                    break;
                }
                QThread::msleep(50);
            }
            if (m_port == 0) {
                m_php.kill();
                m_php.waitForFinished(5000);
            }
        }
    }
    ~PhpServer()
    {
        m_php.kill();
        m_php.waitForFinished(5000);
    }
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;

    [[nodiscard]] bool started() const { return m_port != 0; }
    [[nodiscard]] QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + path;
    }

    // The response body; a null QString when nothing answered.
    static QString get(const QString& url, int timeoutSeconds = 30, const QStringList& form = {})
    {
        QStringList args = {QStringLiteral("-s"), QStringLiteral("--max-time"),
                            QString::number(timeoutSeconds)};
        for (const QString& field : form)
            args << QStringLiteral("--data-urlencode") << field;
        args << url;
        QProcess curl;
        curl.start(QStringLiteral("curl"), args);
        curl.waitForFinished((timeoutSeconds + 5) * 1000);
        if (curl.exitCode() != 0)
            return {};
        return QString::fromUtf8(curl.readAllStandardOutput());
    }

private:
    QProcess m_php;
    int m_port = 0;
};
