/*
 * Reads and writes single settings and saves the recent-database lists. Each call opens its own
 * Section over the application's INI file, moves into one group, and commits with endGroup, sync
 * and a status check that turns a failed write into OstrafelError 75. Reads never commit.
 */
#include "app/settings_store.h"

#include "common/ostrafel_error.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

QString settingsFilePath(const QString& application)
{
    // If Qt gives no config folder, ~/.config is used.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QLatin1Char('/') + application + QStringLiteral(".ini");
}

namespace {
// Opening QSettings on an explicit file avoids its process-wide cache of the user
// folder, so tests can point XDG_CONFIG_HOME elsewhere between cases.
class Section {
public:
    Section(const QString& application, const QString& section)
        : m_settings(settingsFilePath(application), QSettings::IniFormat)
    {
        m_settings.beginGroup(section);
    }
    QString read(const QString& key, const QString& defaultValue)
    {
        const QVariant v = m_settings.value(key);
        // An absent key yields an invalid QVariant, so the default is returned.
        if (!v.isValid())
            return defaultValue;
        // A hand-edited value with bare commas comes back as a list: join it again.
        if (v.typeId() == QMetaType::QStringList)
            return v.toStringList().join(QLatin1Char(','));
        return v.toString();
    }
    void write(const QString& key, const QString& value) { m_settings.setValue(key, value); }
    void commit()
    {
        m_settings.endGroup();
        m_settings.sync();
        // sync() writes the file; status() is checked only after it, so a write failure is caught
        // here and not on the next read.
        if (m_settings.status() != QSettings::NoError)
            throw OstrafelError(75, QStringLiteral("Ostrafel"),
                                QStringLiteral("Path/File access error: ") + m_settings.fileName());
    }

private:
    QSettings m_settings;
};
} // namespace

QString readSetting(const QString& application, const QString& section, const QString& key,
                    const QString& defaultValue)
{
    Section s(application, section);
    return s.read(key, defaultValue);
}

void writeSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value)
{
    Section s(application, section);
    s.write(key, value);
    s.commit();
}

void SaveSetup(RecentDatabases& lists)
{
    using namespace SettingsNames;
    Section s(setupApplication, setupSection);
    // The slots are walked from 15 down, so each one takes its neighbour's old value before that
    // neighbour is overwritten; going up would copy slot 0 into every slot.
    for (int i = RecentDatabases::slotCount - 1; i >= 1; --i) {
        const auto slot = static_cast<size_t>(i);
        lists.dbName[slot] = lists.dbName[slot - 1];
        lists.dbConnect[slot] = lists.dbConnect[slot - 1];
        s.write(dbNamePrefix + QString::number(i), lists.dbName[slot]);
        s.write(dbConnectPrefix + QString::number(i), lists.dbConnect[slot]);
    }
    // Slot 0 is not cleared by the shift, so after it slot 0 and slot 1 hold the same value.
    s.write(dbNamePrefix + QLatin1Char('0'), lists.dbName[0]);
    s.write(dbConnectPrefix + QLatin1Char('0'), lists.dbConnect[0]);
    s.write(dbNum, QStringLiteral("0"));
    s.commit();
}
