/*
 * Tests the start-up path: where the templates folder is found, and startRoutine setting the
 * program-wide state. It also covers the main window's clear, its template load and first values,
 * the help text, and the single-instance lock. Tests that read templates run inside a
 * TemplateFolder that CurrentFolder makes the current folder.
 */
#include "app/help_text.h"
#include "app/main_load.h"
#include "app/program.h"
#include "app/single_instance.h"
#include "app/start_routine.h"
#include "template_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using testsupport::CurrentFolder;
using testsupport::TemplateFolder;

namespace {
// Creates an empty file together with any missing parent folders; a failure to open is left to the
// checks that follow.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}
} // namespace

TEST(StartTemplatesFolder, CurrentFolderWinsThenTheBuildTreeThenTheInstall)
{
    QTemporaryDir root;
    const QString current = root.filePath(QStringLiteral("work"));
    const QString exe = root.filePath(QStringLiteral("build/src/ui"));
    const QString built = root.filePath(QStringLiteral("build/templates"));
    const QString installed = root.filePath(QStringLiteral("share/ostrafel/templates"));
    QDir().mkpath(current);
    QDir().mkpath(exe);

    // An empty result means the start stays in the current folder.
    EXPECT_EQ(startTemplatesFolder(current, exe, installed), QString()) << "nowhere: stay";
    touch(installed + QStringLiteral("/variablephp.tphp"));
    // Each touch adds a candidate. The installed folder alone is found; the build tree's templates
    // then win over it; templates in the current folder win over both.
    EXPECT_EQ(startTemplatesFolder(current, exe, installed), installed);
    touch(built + QStringLiteral("/variablephp.tphp"));
    EXPECT_EQ(startTemplatesFolder(current, exe, installed), built);
    touch(current + QStringLiteral("/variablephp.tphp"));
    EXPECT_EQ(startTemplatesFolder(current, exe, installed), QString()) << "own templates win";
}

TEST(StartRoutine, SetsTheProgramWideStateAndLoadsTheVariableTable)
{
    TemplateFolder templates;
    CurrentFolder cd(templates.path());
    RecordingUserInterface ui;
    Program program(ui, QStringLiteral("/opt/ostrafel/bin"), QString());
    // Set to false beforehand, to show that startRoutine turns trapping back on.
    program.reporter.trapErrors = false;
    // A stale entry that startRoutine must replace with five empty ones.
    program.connectionVariables = {{QStringLiteral("x"), QStringLiteral("y")}};

    startRoutine(program, QStringLiteral("ostrafel"));
    EXPECT_TRUE(program.reporter.trapErrors);
    EXPECT_EQ(program.applicationKey, QStringLiteral("ostrafel"));
    // The log folder becomes the program folder given to Program.
    EXPECT_EQ(program.reporter.logDirectory, QStringLiteral("/opt/ostrafel/bin"));
    ASSERT_EQ(program.connectionVariables.size(), 5u);
    for (const NamedEntry& e : program.connectionVariables)
        EXPECT_TRUE(e.name.isEmpty() && e.value.isEmpty());
    EXPECT_FALSE(program.templates.variableTable.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(StartRoutine, FailsWhenTheFirstTemplateCannotBeRead)
{
    TemplateFolder templates;
    // Without the first template the start fails with OstrafelError.
    templates.remove(QStringLiteral("variablephp.tphp"));
    CurrentFolder cd(templates.path());
    RecordingUserInterface ui;
    Program program(ui, templates.path(), QString());
    EXPECT_THROW(startRoutine(program, QStringLiteral("ostrafel")), OstrafelError);
}

TEST(MainLoad, ClearEmptiesBoxesAndChecksButKeepsOptionsListsAndPane)
{
    MainState state;
    state.Txtsize.text = QStringLiteral("1");
    state.txtchrsize.text = QStringLiteral("20");
    state.text4 = QStringLiteral("up");
    state.Cbocon.text = QStringLiteral("x");
    state.Cbocon.items = {QStringLiteral("x")};
    state.check1 = {true, true};
    state.check2 = state.check3 = true;
    state.chkCreatedb = {true, true, true, true};
    state.option1 = PageKind::Update;
    state.List2.items = {QStringLiteral(" Text a")};
    state.outputPane = QStringLiteral("<?php");

    // Clearing empties texts and ticks but keeps the page option, the list and combo items, and
    // the output pane.
    clearMainState(state);
    EXPECT_EQ(state.Txtsize.text, QString());
    EXPECT_EQ(state.txtchrsize.text, QString());
    EXPECT_EQ(state.text4, QString());
    EXPECT_EQ(state.Cbocon.text, QString());
    EXPECT_EQ(state.Cbocon.items.size(), 1);
    EXPECT_EQ(state.check1, (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(state.check2 || state.check3);
    EXPECT_EQ(state.chkCreatedb, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(state.option1, PageKind::Update);
    EXPECT_EQ(state.List2.items.size(), 1);
    EXPECT_EQ(state.outputPane, QStringLiteral("<?php"));
}

TEST(MainLoad, StartTemplatesFillTheCheckPickerAndFirstValuesAreSet)
{
    TemplateFolder templates;
    CurrentFolder cd(templates.path());
    RecordingUserInterface ui;
    Program program(ui, templates.path(), QString());
    MainState state;
    state.outputPane = QStringLiteral("old");

    loadStartTemplates(program, state);
    EXPECT_FALSE(state.Cbocon.items.isEmpty());
    EXPECT_FALSE(program.templates.vQUERY.isEmpty());
    EXPECT_FALSE(program.templates.tableHead.isEmpty());

    // setFirstControlValues empties the pane, writes the grid headers, and sets the starting ticks
    // and the images folder text.
    setFirstControlValues(state);
    EXPECT_EQ(state.outputPane, QString());
    EXPECT_EQ(state.MSHFGrid1.text(0, 0), QString::fromUtf16(u"ชื่อฟิลด์"));
    EXPECT_EQ(state.chkCreatedb, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_TRUE(state.check3);
    EXPECT_EQ(state.check1, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(state.text4, QStringLiteral("images"));
}

TEST(MainLoad, AfterTheConnectionDialogHeadersReturnOnlyWhenLost)
{
    MainState state;
    setFirstControlValues(state);
    state.Txtsize.text = QStringLiteral("3");
    // The grid still has its headers, so only the locks change and the box texts stay.
    state.txtchrsize = {QStringLiteral("20"), false, true};
    afterConnectionDialog(state);
    EXPECT_TRUE(state.txtchrsize.locked && state.txtmaxlength.locked);
    EXPECT_EQ(state.Txtsize.text, QStringLiteral("3")) << "headers still there";

    // With the headers gone, returning from the dialog writes them again and also clears the size
    // boxes.
    state.MSHFGrid1.clearContents();
    afterConnectionDialog(state);
    EXPECT_EQ(state.MSHFGrid1.text(0, 3), QStringLiteral("Item Label"));
    EXPECT_EQ(state.Txtsize.text, QString());
    EXPECT_EQ(state.txtchrsize.text, QString());
}

TEST(HelpText, IsTheDescriptionBetweenTheTitleAndTheHelpFileName)
{
    const QString description = helpDescription();
    // The description is 649 characters long and opens with seven spaces followed by U+0E42.
    EXPECT_EQ(description.size(), 649);
    EXPECT_TRUE(description.startsWith(QStringLiteral("       ") + QChar(0x0E42)));
    EXPECT_TRUE(description.contains(QStringLiteral("  MyODBC-3.51  ")));
    // The full text is the title, CRLF, the description, then closing lines naming the help file.
    EXPECT_EQ(helpText(), QStringLiteral("Ostrafel\r\n") + description +
                              QString::fromUtf16(u"\r\n\r\n ดูที่ Help \r\n Ostrafel.CHM"));
}

TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir runtime;
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    // Owner-only permissions, the mode an XDG runtime folder is required to have.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        auto first = std::make_unique<SingleInstance>(QStringLiteral("ostrafel-test"));
        EXPECT_EQ(first->lockFilePath(), runtime.filePath(QStringLiteral("ostrafel-test.lock")));
        // The first holder takes the lock, and a second holder in the same process is refused
        // while the first lives.
        EXPECT_FALSE(first->anotherCopyRunning());
        SingleInstance second(QStringLiteral("ostrafel-test"));
        EXPECT_TRUE(second.anotherCopyRunning());
        // Destroying the first holder frees the lock for a third.
        first.reset();
        SingleInstance third(QStringLiteral("ostrafel-test"));
        EXPECT_FALSE(third.anotherCopyRunning());
    }
    // The previous runtime folder is restored after the closing brace has destroyed the holders.
    qputenv("XDG_RUNTIME_DIR", previous);
}
