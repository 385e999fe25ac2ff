// What the window tests share: one QApplication for the process (offscreen unless the
// environment names a platform), private settings and runtime folders, and a
// Program over a RecordingUserInterface working in a folder of templates.
#pragma once

#include "../../core/app/template_fixture.h"
#include "app/program.h"
#include "app/start_routine.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The one QApplication of the test process. It is deleted by a global test
// environment (app_environment.cpp) before the process exits: left to the static
// destructors, Qt's input devices outlive their application and crash at exit.
inline QApplication*& uiAppSlot()
{
    static QApplication* app = nullptr;
    return app;
}

inline QApplication& uiApp()
{
    static int argc = 1;
    static char name[] = "test_ui_app";
    static char* argv[] = {name, nullptr};
    if (!uiAppSlot()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        uiAppSlot() = new QApplication(argc, argv);
    }
    return *uiAppSlot();
}

// Settings under a fresh XDG_CONFIG_HOME, templates as the current folder, and a
// started Program (the start routine has run, as in main()).
class ProgramFixture {
public:
    ProgramFixture() : m_previousConfig(qgetenv("XDG_CONFIG_HOME")), m_cd(m_templates.path())
    {
        uiApp();
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        program = std::make_unique<Program>(ui, m_programFolder.path(), QString());
        startRoutine(*program, QStringLiteral("ostrafel"));
    }
    ~ProgramFixture() { qputenv("XDG_CONFIG_HOME", m_previousConfig); }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    [[nodiscard]] QString configFile(const QString& application) const
    {
        return m_config.filePath(application + QStringLiteral(".ini"));
    }
    [[nodiscard]] const TemplateFolder& templates() const { return m_templates; }

    RecordingUserInterface ui;
    std::unique_ptr<Program> program;

private:
    QByteArray m_previousConfig;
    QTemporaryDir m_config;
    QTemporaryDir m_programFolder;
    TemplateFolder m_templates;
    CurrentFolder m_cd;
};

} // namespace testsupport
