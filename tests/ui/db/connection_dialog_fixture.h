// Shared setup of the connection-dialog widget tests: one QApplication for the
// process, a Program with a recording UI, the main window's state, a private settings
// folder, and the built templates folder as the current directory so the connection
// templates load by bare name.
#pragma once

#include "app/program.h"
#include "common/main_state.h"
#include "common/user_interface.h"
#include "test_support.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The widgets need an application object; it lives until the process ends.
inline void ensureApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_ui_db";
    static char* argv[] = {name, nullptr};
    static auto* app = new QApplication(argc, argv);
    (void)app;
}

class UiDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logDir.isValid());
        ASSERT_TRUE(configDir.isValid());
        qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        ensureApplication();
        QDir::setCurrent(testsupport::builtTemplatesDir());
    }

    [[nodiscard]] QStringList messageTexts() const
    {
        QStringList texts;
        for (const RecordedMessage& m : ui.messages)
            texts << m.title + QStringLiteral(": ") + m.text;
        return texts;
    }

    QTemporaryDir logDir;
    QTemporaryDir configDir;
    RecordingUserInterface ui;
    Program program{ui, logDir.path(), logDir.path()};
    MainState state;
};

// Replaces a box's text as typing would (textEdited fires for each key).
inline void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

#define OSTRAFEL_REQUIRE_DSN(var, getter)                                                          \
    const QString var = testsupport::getter();                                                     \
    if (var.isEmpty())                                                                             \
    GTEST_SKIP() << "test data sources not registered (run scripts/test)"
