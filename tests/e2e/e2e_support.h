// What the end-to-end page tests run: child processes with a time limit, a PHP
// built-in server on a free loopback port, curl, and the ostrafel-cli "page" command.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace e2e {

struct Result {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    [[nodiscard]] bool ok() const { return exitCode == 0; }
};

// Runs a program to its end (killed after timeoutMs); the environment is inherited.
Result run(const QString& program, const QStringList& args, int timeoutMs = 60000);

[[nodiscard]] bool haveTool(const QString& program);

// `php -S 127.0.0.1:PORT -t docroot` with every error shown, on a free port; the
// environment (ODBCINI, ODBCSYSINI) is passed on. Stopped by the destructor.
class PhpServer {
public:
    explicit PhpServer(const QString& docroot);
    ~PhpServer();
    PhpServer(const PhpServer&) = delete;
    PhpServer& operator=(const PhpServer&) = delete;
    [[nodiscard]] bool running() const { return m_port != 0; }
    [[nodiscard]] QString url(const QString& path) const;
    [[nodiscard]] QString log() const;

private:
    std::unique_ptr<QProcess> m_process;
    int m_port = 0;
};

// curl: GET when no form fields are given, else a multipart POST. Fields are
// "name=value" texts sent literally; files are "name=@path;filename=..." as curl
// takes them. Returns the body; the HTTP status goes to *status.
QByteArray httpGet(const QString& url, int* status);
QByteArray httpPost(const QString& url, const QStringList& fields, const QStringList& files,
                    int* status);

// ostrafel-cli page ... with the test database's password in the environment.
Result cliPage(const QStringList& args);

} // namespace e2e
