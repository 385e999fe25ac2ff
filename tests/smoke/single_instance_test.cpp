// The built program as a process: a second copy ends at once with status 0 and leaves
// the running copy alone; a lock left by a copy that died does not stop a new one.
#include "test_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
class ProgramProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QStringLiteral(OSTRAFEL_EXE)));
        for (const char* sub : {"runtime", "config", "data", "work"})
            QDir(m_dir.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    }

    std::unique_ptr<QProcess> start()
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(m_env);
        // The program finds the build's templates next to itself.
        p->setWorkingDirectory(m_dir.filePath(QStringLiteral("work")));
        p->setProgram(QStringLiteral(OSTRAFEL_EXE));
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // Waits until the running copy holds its lock and has its window up.
    bool waitUntilRunning(QProcess& p)
    {
        const QString lock = m_dir.filePath(QStringLiteral("runtime/ostrafel.lock"));
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30000) {
            if (p.state() != QProcess::Running)
                return false;
            if (QFile::exists(lock)) {
                // Long enough for the start routine to get past the lock and templates.
                return !p.waitForFinished(1500);
            }
            QThread::msleep(50);
        }
        return false;
    }

    static void stop(QProcess& p)
    {
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};
} // namespace

TEST_F(ProgramProcesses, ASecondCopyEndsAtOnceAndLeavesTheFirstRunning)
{
    auto first = start();
    ASSERT_TRUE(waitUntilRunning(*first)) << first->readAllStandardError().toStdString();

    auto second = start();
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_LT(t.elapsed(), 15000);
    EXPECT_EQ(first->state(), QProcess::Running);
    stop(*first);
}

TEST_F(ProgramProcesses, ALockLeftByADeadCopyIsTakenOver)
{
    auto dead = start();
    ASSERT_TRUE(waitUntilRunning(*dead));
    dead->kill(); // no chance to release its lock
    dead->waitForFinished(5000);
    ASSERT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("runtime/ostrafel.lock"))));

    auto next = start();
    EXPECT_TRUE(waitUntilRunning(*next)) << next->readAllStandardError().toStdString();
    stop(*next);
}
