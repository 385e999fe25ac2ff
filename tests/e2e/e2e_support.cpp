/*
 * Helpers for the end-to-end tests that run child processes and speak HTTP. run and cliPage start
 * a process, wait with a time limit and gather exit code and output into a Result whose exitCode
 * stays -1 when the process did not start, timed out or crashed. PhpServer starts the PHP built-in
 * server on a random loopback port and probes it with httpGet, so it needs curl as well; its
 * m_port stays 0 until a probe gets an HTTP status. httpGet and httpPost both go through curl,
 * which appends the status as the last line of its output.
 */
#include "e2e_support.h"

#include "test_support.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

namespace e2e {

Result run(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    Result r;
    // If the process does not start, exitCode stays -1 and err holds Qt's reason.
    if (!p.waitForStarted(10000)) {
        r.err = p.errorString().toUtf8();
        return r;
    }
    // Closes stdin so a program that reads it sees end of input instead of waiting out the time
    // limit.
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = "timed out";
        return r;
    }
    // A crash gives -1, so ok() holds only for a normal exit with code 0.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool haveTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

PhpServer::PhpServer(const QString& docroot)
{
    for (int attempt = 0; attempt < 20 && m_port == 0; ++attempt) {
        // bounded(40000) yields 0 to 39999, so the port lies in 20000 to 59999.
        const int port = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(40000));
        // Each attempt replaces the previous process, which either never started or was already
        // killed.
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->start(QStringLiteral("php"),
                         {QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                          QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                          QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(port),
                          QStringLiteral("-t"), docroot});
        if (!m_process->waitForStarted(10000))
            continue;
        // Set before probing because url() builds the address from m_port.
        m_port = port;
        QElapsedTimer t;
        t.start();
        int status = 0;
        // A taken port ends the server at once; a started one answers within moments.
        while (status == 0 && t.elapsed() < 10000 && m_process->state() == QProcess::Running) {
            // Polls every 100 ms for up to 10 s; any status counts, even 404, while curl's "000"
            // for no answer parses to 0.
            QThread::msleep(100);
            (void)httpGet(url(QStringLiteral("/")), &status);
        }
        // No answer, or the server has exited: reset the port so running() is false and try
        // another port.
        if (status == 0 || m_process->state() != QProcess::Running) {
            m_port = 0;
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

PhpServer::~PhpServer()
{
    if (m_process && m_process->state() == QProcess::Running) {
        m_process->terminate();
        // Stops gently first and kills only if it has not ended after 5 s.
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
}

QString PhpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

QString PhpServer::log() const
{
    // MergedChannels puts stderr in the same stream; readAll consumes what it returns, so each
    // call gives only output not read before.
    return m_process ? QString::fromUtf8(m_process->readAll()) : QString();
}

namespace {
QByteArray curl(QStringList args, int* status)
{
    // -w adds a newline and the status code after the body, and -sS hides progress but keeps
    // curl's error messages. Example: body "ok" arrives as "ok\n200", giving status 200 and body
    // "ok".
    args = QStringList{QStringLiteral("-sS"), QStringLiteral("--max-time"), QStringLiteral("30"),
                       QStringLiteral("-w"), QStringLiteral("\n%{http_code}")} +
           args;
    // The 40 s process limit sits above curl's own 30 s limit, so curl times out first.
    const Result r = run(QStringLiteral("curl"), args, 40000);
    QByteArray body = r.out;
    const qsizetype nl = body.lastIndexOf('\n');
    *status = nl >= 0 ? body.mid(nl + 1).toInt() : 0;
    return nl >= 0 ? body.left(nl) : body;
}
} // namespace

QByteArray httpGet(const QString& url, int* status)
{
    return curl({url}, status);
}

QByteArray httpPost(const QString& url, const QStringList& fields, const QStringList& files,
                    int* status)
{
    QStringList args;
    // --form-string sends values literally, so a leading @ or < in a field is not taken as a file;
    // files go through -F, which does read them.
    for (const QString& f : fields)
        args << QStringLiteral("--form-string") << f;
    for (const QString& f : files)
        args << QStringLiteral("-F") << f;
    args << url;
    return curl(args, status);
}

Result cliPage(const QStringList& args)
{
    QProcess p;
    // The password travels in the environment rather than on the command line.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (const auto server = testsupport::mysqlServer())
        env.insert(QStringLiteral("OSTRAFEL_PASSWORD"), server->password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(OSTRAFEL_CLI_PATH),
            QStringList{QStringLiteral("--templates"), testsupport::builtTemplatesDir(),
                        QStringLiteral("page")} +
                args);
    Result r;
    // Failing to start within 10 s or to finish within 120 s gives exitCode -1 and this message.
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = "ostrafel-cli did not run";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

} // namespace e2e
