// The per-user settings store: one INI file per application under the XDG config
// folder ($XDG_CONFIG_HOME/<application>.ini), sections and keys as the design names
// them. Also SaveSetup, which writes the fixed "DUZA"/"Settings" entries on exit.
#pragma once

#include <QString>
#include <array>

namespace SettingsNames {
inline const QString formsSection = QStringLiteral("Forms");
inline const QString setupApplication = QStringLiteral("DUZA");
inline const QString setupSection = QStringLiteral("Settings");
inline const QString dbNamePrefix = QStringLiteral("DBName_");
inline const QString dbConnectPrefix = QStringLiteral("DBConnect_");
inline const QString dbNum = QStringLiteral("DBNum");
} // namespace SettingsNames

// The file that holds an application's settings; read afresh each call so that a
// changed XDG_CONFIG_HOME is honoured.
[[nodiscard]] QString settingsFilePath(const QString& application);

// Reads a value, or `defaultValue` when the key is absent.
[[nodiscard]] QString readSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue);

// Writes one value; throws OstrafelError when the store cannot be written.
void writeSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);

// The main window's two lists of recent databases, slots 0 to 15. Nothing fills them,
// so every value SaveSetup stores is empty; the shift is kept as designed.
struct RecentDatabases {
    static constexpr int slotCount = 16;
    std::array<QString, slotCount> dbName;
    std::array<QString, slotCount> dbConnect;
};

// Shifts slot i-1 into slot i for i = 15..1 and stores "DBName_i"/"DBConnect_i",
// then slot 0, then "DBNum" = "0", all under "DUZA"/"Settings". Throws OstrafelError
// when the store cannot be written.
void SaveSetup(RecentDatabases& lists);
