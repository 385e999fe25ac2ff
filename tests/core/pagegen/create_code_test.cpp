// The "สร้าง Code" button as the main window runs it: refusals, the page in the
// OutputPane and on the clipboard, the pointer, and failures reported as cmd_Click.
// Most cases need the private MariaDB (a table click and the field list).
#include "page_fixture.h"

#include "app/main_load.h"
#include "app/program.h"
#include "app/start_routine.h"
#include "db/connection_flow.h"
#include "db/table_browsing.h"
#include "pagegen/create_code.h"
#include "test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Runs in the templates folder, as the program does, and goes back afterwards.
class CreateCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_logs.isValid());
        m_previousDir = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(testsupport::builtTemplatesDir()));
        startRoutine(m_program, s("ostrafel"));
        loadStartTemplates(m_program, m_state);
        setFirstControlValues(m_state);
        m_state.outputPane = s("previous");
    }
    void TearDown() override { QDir::setCurrent(m_previousDir); }

    // Connects directly to the test database and clicks `table`.
    bool pick(const QString& table)
    {
        const auto server = testsupport::mysqlServer();
        ConnectionDialogState dialog;
        openConnectionDialog(dialog);
        chooseMySqlServer(dialog);
        dialog.txtConnect[1] = server->hostAndPort();
        dialog.txtConnect[2] = server->database;
        dialog.txtConnect[3] = server->user;
        dialog.txtConnect[4] = server->password;
        connectDatabase(m_program, m_state, dialog);
        afterConnectionDialog(m_state);
        m_state.lstTables.selected = static_cast<int>(m_state.lstTables.items.indexOf(table));
        lstTables_Click(m_program, m_state);
        return dialog.closed && !m_state.List1.items.isEmpty() && m_ui.messages.empty();
    }

    const RecordedMessage& onlyMessage() const
    {
        EXPECT_EQ(m_ui.messages.size(), 1u);
        return m_ui.messages.back();
    }

    RecordingUserInterface m_ui;
    QTemporaryDir m_logs;
    Program m_program{m_ui, m_logs.path(), m_logs.path()};
    MainState m_state;
    QString m_previousDir;
};

TEST_F(CreateCode, WithoutATableItRefusesAndLeavesThePane)
{
    m_state.Cbofiled.visible = true;
    createCode(m_program, m_state);
    const RecordedMessage& m = onlyMessage();
    EXPECT_EQ(m.text, s("Please select Table and try again."));
    EXPECT_EQ(m.title, s("Ostrafel"));
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m_state.outputPane, s("previous"));
    EXPECT_FALSE(m_state.Cbofiled.visible);
    EXPECT_FALSE(m_ui.busy());

    // A table name left over without a selected entry is refused and forgotten.
    m_state.currentTable = s("members");
    createCode(m_program, m_state);
    EXPECT_EQ(m_ui.messages.size(), 2u);
    EXPECT_TRUE(m_state.currentTable.isEmpty());
    EXPECT_EQ(m_state.outputPane, s("previous"));
}

TEST_F(CreateCode, WritesThePageIntoThePaneAndOntoTheClipboard)
{
    if (!testsupport::mysqlServer())
        GTEST_SKIP() << "private MariaDB not running (source scripts/services)";
    ASSERT_TRUE(pick(s("members")));
    m_program.selectCounter = 7;
    createCode(m_program, m_state);
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_TRUE(m_state.outputPane.contains(s("INSERT INTO members (UserID,UserName,Balance,"
                                              "JoinDate,Notes)")));
    EXPECT_EQ(m_ui.clipboardText(), m_state.outputPane);
    EXPECT_EQ(m_program.selectCounter, 0);
    EXPECT_FALSE(m_ui.busy());
    // A text column without a size gets "0" from the size rule; the cell keeps it,
    // the page writes no maxlength for it.
    EXPECT_EQ(m_state.MSHFG1.text(4, 8), s("0"));
    EXPECT_TRUE(m_state.outputPane.contains(s("name=\"Notes\" value=\"\">")));
}

TEST_F(CreateCode, UpdateWithoutConditionEmptiesThePaneAndSaysSo)
{
    if (!testsupport::mysqlServer())
        GTEST_SKIP() << "private MariaDB not running (source scripts/services)";
    ASSERT_TRUE(pick(s("members")));
    m_state.option1 = PageKind::Update;
    createCode(m_program, m_state);
    const RecordedMessage& m = onlyMessage();
    EXPECT_EQ(m.text, s("ไม่มีเงื่อนไขในการแก้ไขข้อมูล"));
    EXPECT_EQ(m.title, s("ตรวจสอบ"));
    EXPECT_EQ(m.icon, MessageIcon::Information);
    EXPECT_TRUE(m.busyPointerWhileShown);
    EXPECT_TRUE(m_state.outputPane.isEmpty());
    EXPECT_EQ(m_ui.clipboardWrites(), 0);
    EXPECT_FALSE(m_ui.busy());
}

TEST_F(CreateCode, FailuresAreReportedAsCmdClick)
{
    if (!testsupport::mysqlServer())
        GTEST_SKIP() << "private MariaDB not running (source scripts/services)";
    ASSERT_TRUE(pick(s("members")));
    struct Case {
        const char* what;
        int col;
        const char* type;
        const char* count;
        const char* labels;
    };
    // A value source that is no number; a radio list shorter than its count.
    for (const Case& c :
         {Case{"source", 5, "Text", "1", ""}, Case{"radio", 1, "Radio", "3", "a,b,"}}) {
        const QString before5 = m_state.MSHFG1.text(1, 5);
        m_state.MSHFGrid1.setText(2, 1, s(c.type));
        m_state.MSHFG1.setText(1, 1, s(c.count));
        m_state.MSHFG1.setText(1, 3, s(c.labels));
        m_state.MSHFG1.setText(1, 4, s(c.labels));
        if (c.col == 5)
            m_state.MSHFG1.setText(1, 5, s("x"));
        m_ui.messages.clear();
        createCode(m_program, m_state);
        const RecordedMessage& m = onlyMessage();
        EXPECT_EQ(m.title, s("ERROR MESSAGE")) << c.what;
        EXPECT_TRUE(m.text.contains(s("frmMain  -  cmd_Click"))) << m.text.toStdString();
        EXPECT_TRUE(m_state.outputPane.isEmpty()) << c.what;
        EXPECT_FALSE(m_ui.busy());
        m_state.MSHFG1.setText(1, 5, before5);
        m_state.MSHFGrid1.setText(2, 1, s("Text"));
        m_state.MSHFG1.setText(1, 1, s("1"));
    }

    // A page template that cannot be read ends the action; the pane keeps its text.
    m_state.outputPane = s("previous");
    QTemporaryDir empty;
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    m_ui.messages.clear();
    createCode(m_program, m_state);
    EXPECT_TRUE(onlyMessage().text.contains(s("cmd_Click")));
    EXPECT_EQ(m_state.outputPane, s("previous"));
}

} // namespace
