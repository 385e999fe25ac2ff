/*
 * Tests the settings store, which keeps values per application in an ini file under the XDG config
 * folder. Values are read with a default and written back. SaveSetup stores the recent database
 * lists. Each test points XDG_CONFIG_HOME at a fresh temporary folder and restores the previous
 * value afterwards, so no test touches the user's real settings.
 */
#include "app/settings_store.h"
#include "common/ostrafel_error.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Points the settings store at a fresh folder for one test.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = qgetenv("XDG_CONFIG_HOME");
        // Set before the test body, so every settings path below resolves inside the temporary
        // folder.
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_previous); }

    QTemporaryDir m_dir;
    QByteArray m_previous;
};
} // namespace

TEST_F(SettingsStoreTest, ValuesLiveInOneIniFilePerApplication)
{
    EXPECT_EQ(settingsFilePath(QStringLiteral("ostrafel")),
              m_dir.filePath(QStringLiteral("ostrafel.ini")));
    // Before any write, the default comes back unchanged.
    EXPECT_EQ(readSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                          QStringLiteral("frmMain"), QStringLiteral("0,0,8130,12225,")),
              QStringLiteral("0,0,8130,12225,"));
    writeSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"), QStringLiteral("frmMain"),
                 QStringLiteral("1845,5100,8130,12225"));
    EXPECT_EQ(readSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                          QStringLiteral("frmMain"), QString()),
              QStringLiteral("1845,5100,8130,12225"));
}

TEST_F(SettingsStoreTest, HandEditedValueWithBareCommasReadsAsOneText)
{
    QFile f(settingsFilePath(QStringLiteral("ostrafel")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written by hand, the commas are unquoted, yet the store must return the whole value as one
    // text rather than as a list.
    f.write("[Forms]\nfrmDBConnection=30,45,5000,6000\n");
    f.close();
    EXPECT_EQ(readSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                          QStringLiteral("frmDBConnection"), QString()),
              QStringLiteral("30,45,5000,6000"));
}

TEST_F(SettingsStoreTest, SaveSetupStoresTheThirtyThreeKeys)
{
    RecentDatabases lists;
    SaveSetup(lists);
    QSettings s(m_dir.filePath(QStringLiteral("DUZA.ini")), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Settings"));
    // Sixteen slots each of DBName_ and DBConnect_, plus DBNum, make 33 keys; empty slots are
    // still written.
    EXPECT_EQ(s.childKeys().size(), 33);
    for (int i = 0; i < 16; ++i) {
        for (const QString& prefix : {QStringLiteral("DBName_"), QStringLiteral("DBConnect_")}) {
            const QString key = prefix + QString::number(i);
            EXPECT_TRUE(s.contains(key)) << key.toStdString();
            EXPECT_EQ(s.value(key).toString(), QString()) << key.toStdString();
        }
    }
    EXPECT_EQ(s.value(QStringLiteral("DBNum")).toString(), QStringLiteral("0"));
}

TEST_F(SettingsStoreTest, SaveSetupShiftsEachSlotOneDown)
{
    RecentDatabases lists;
    lists.dbName[0] = QStringLiteral("shop");
    lists.dbConnect[0] = QStringLiteral("dsn=shop");
    lists.dbName[15] = QStringLiteral("dropped");
    SaveSetup(lists);
    // Each slot moves one down: slot 0 is copied into slot 1 and also keeps its value. The old
    // slot 15 falls off the end, taking the empty value of slot 14.
    EXPECT_EQ(lists.dbName[1], QStringLiteral("shop"));
    EXPECT_EQ(lists.dbName[0], QStringLiteral("shop"));
    EXPECT_EQ(lists.dbName[15], QString());
    QSettings s(m_dir.filePath(QStringLiteral("DUZA.ini")), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Settings/DBName_0")).toString(), QStringLiteral("shop"));
    EXPECT_EQ(s.value(QStringLiteral("Settings/DBName_1")).toString(), QStringLiteral("shop"));
    EXPECT_EQ(s.value(QStringLiteral("Settings/DBConnect_1")).toString(),
              QStringLiteral("dsn=shop"));
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenThrows)
{
    // A plain file where the settings folder should be.
    QFile blocker(m_dir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Pointing the config folder at a plain file makes every write fail; TearDown still restores
    // the variable.
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toLocal8Bit());
    RecentDatabases lists;
    // Both SaveSetup and writeSetting report a failed write by throwing OstrafelError rather than
    // by returning.
    EXPECT_THROW(SaveSetup(lists), OstrafelError);
    EXPECT_THROW(writeSetting(QStringLiteral("ostrafel"), QStringLiteral("Forms"),
                              QStringLiteral("frmMain"), QStringLiteral("0,0,1,1")),
                 OstrafelError);
}
