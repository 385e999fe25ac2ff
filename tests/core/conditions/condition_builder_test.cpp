/*
 * Drives ConditionBuilder through an SqltoolsSession in the order the update-code dialog uses.
 * prepareConditionSlot names slot 0 of the program's conditionStore, and load reads that slot into
 * the builder. doubleClick and clear edit the text, store writes it back, and closing asks once
 * whether to keep an unstored change. Opened fixes that opening order so every test starts alike,
 * and stored exposes slot 0's value, which the tests seed before opening and check after closing.
 * The server test also shows that a later direct connect leaves one empty slot, so the next
 * opening starts with no condition.
 */
#include "../sqltools/qstring_printer.h"
#include "../sqltools/sqltools_session.h"
#include "conditions/condition_builder.h"
#include "conditions/condition_text.h"

namespace {

const QString question = QStringLiteral("คุณมีการแก้ไขข้อมูล และคุณยังไม่จัดเก็บข้อมูล จัดเก็บหรือไม่");

// The builder as the dialog opens it for "Update Code" over the table list's choice.
struct Opened {
    // The builder member is built from s.program before this body runs. option1 must be Update
    // before prepareConditionSlot, or the slot stays unnamed and load shows nothing, as the first
    // two tests show.
    explicit Opened(SqltoolsSession& s) : builder(s.program)
    {
        s.state.option1 = PageKind::Update;
        prepareConditionSlot(s.program, s.state);
        builder.load(s.state);
    }
    ConditionBuilder builder;
};

// Slot 0 is the one prepareConditionSlot names for Update. Tests write it before opening and read
// it after closing.
QString& stored(SqltoolsSession& s)
{
    return s.program.conditionStore[0].value;
}

} // namespace

TEST(ConditionBuilder, OpeningNamesTheSlotOnlyForUpdateCode)
{
    SqltoolsSession s;
    // A non-zero index shows that Insert leaves conditionIndex alone while Update resets it to 0.
    s.program.conditionIndex = 3;
    s.state.option1 = PageKind::Insert;
    prepareConditionSlot(s.program, s.state);
    EXPECT_EQ(s.program.conditionStore[0].name, QString());
    EXPECT_EQ(s.program.conditionIndex, 3);
    s.state.option1 = PageKind::Update;
    prepareConditionSlot(s.program, s.state);
    EXPECT_EQ(s.program.conditionStore[0].name, QStringLiteral("updatewhere"));
    EXPECT_EQ(s.program.conditionIndex, 0);
}

TEST(ConditionBuilder, LoadShowsTheStoredConditionOnceTheSlotIsNamed)
{
    SqltoolsSession s;
    // Text in a slot that is not yet named: load ignores it, and building stays 0 until
    // prepareConditionSlot names the slot updatewhere.
    stored(s) = QStringLiteral(" id = 'x'");
    ConditionBuilder unnamed(s.program);
    unnamed.load(s.state);
    EXPECT_EQ(unnamed.text(), QString());
    EXPECT_EQ(unnamed.building(), 0);

    Opened o(s);
    EXPECT_EQ(o.builder.text(), QStringLiteral(" id = 'x'"));
    // Building 1 marks a loaded non-empty condition, so the next added comparison is joined with
    // And, as addComparison shows in condition_text_test.
    EXPECT_EQ(o.builder.building(), 1);
    // Loading alone is not a change, so closing straight after would ask nothing.
    EXPECT_FALSE(o.builder.modified());
}

TEST(ConditionBuilder, AFieldListThatCannotBeReadIsReported)
{
    // With no connection, reading the selected table's fields fails. The builder reports this as
    // one message naming the form and handler, and leaves its field list empty.
    SqltoolsSession s; // never connected
    s.state.lstTables.items = {QStringLiteral("members")};
    s.state.lstTables.selected = 0;
    Opened o(s);
    EXPECT_TRUE(o.builder.fields().isEmpty());
    ASSERT_EQ(s.ui.messages.size(), 1u);
    EXPECT_TRUE(s.ui.messages[0].text.contains(QStringLiteral("frmWhere  -  lstTables_Click")))
        << s.ui.messages[0].text.toStdString();
}

TEST(ConditionBuilder, ClosingAsksOnlyAfterAChange)
{
    // Each case gives the stored text before opening, whether id is clicked a second time, whether
    // clear replaces the click, the answer queued for the question, whether a question is
    // expected, and the stored text after closing.
    const struct {
        const char* what;
        QString storedBefore;
        bool clickTwice, clear;
        MessageAnswer answer;
        bool asks;
        QString storedAfter;
    } cases[] = {
        {"nothing done", "", false, false, MessageAnswer::Yes, false, ""},
        {"a double-click, Yes stores", "", false, false, MessageAnswer::Yes, true,
         conditionForFields({"id"}, CommandPhp::Direct)},
        {"a double-click, No keeps", "old", false, false, MessageAnswer::No, true, "old"},
        {"a field already named still counts as a change", "", true, false, MessageAnswer::Yes,
         true, conditionForFields({"id"}, CommandPhp::Direct)},
        {"clear with nothing stored: no question", "", false, true, MessageAnswer::Yes, false, ""},
        {"clear with a stored condition: Yes stores the empty text", " id = 'x'", false, true,
         MessageAnswer::Yes, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SqltoolsSession s;
        stored(s) = c.storedBefore;
        s.ui.answers = {c.answer};
        Opened o(s);
        s.ui.messages.clear(); // the unreadable field list
        if (!c.clear) {
            // Only cases that expect a question click once, so the click itself is the change that
            // closing reacts to.
            if (c.asks)
                o.builder.doubleClick(QStringLiteral("id"), CommandPhp::Direct);
            // A second click on a name already in the text adds nothing (checked below), yet
            // closing still treats it as a change.
            if (c.clickTwice)
                o.builder.doubleClick(QStringLiteral("id"), CommandPhp::Direct);
        } else {
            // Clearing counts as a change only when a stored condition existed: clearing an empty
            // one asks nothing.
            o.builder.clear();
        }
        if (c.clickTwice) {
            EXPECT_EQ(o.builder.text(), conditionForFields({"id"}, CommandPhp::Direct));
        }
        o.builder.closing();
        ASSERT_EQ(s.ui.messages.size(), c.asks ? 1u : 0u);
        if (c.asks) {
            EXPECT_EQ(s.ui.messages[0].text, question);
            EXPECT_EQ(s.ui.messages[0].title, QStringLiteral("ตรวจสอบการทำงาน"));
            EXPECT_EQ(s.ui.messages[0].icon, MessageIcon::Critical);
            EXPECT_EQ(s.ui.messages[0].buttons, MessageButtons::YesNo);
        }
        EXPECT_EQ(stored(s), c.storedAfter);
        o.builder.closing(); // asked once per opening
        EXPECT_EQ(s.ui.messages.size(), c.asks ? 1u : 0u);
    }
}

// With no connection the field list is empty: store writes nothing, and closing still asks because
// the added comparison remains unstored.
TEST(ConditionBuilder, StoreWithAnEmptyListStoresNothingAndStillAsks)
{
    SqltoolsSession s;
    Opened o(s);
    s.ui.messages.clear();
    s.ui.answers = {MessageAnswer::No};
    o.builder.doubleClick(QStringLiteral("id"), CommandPhp::Odbc);
    // The comparison for id was added, but store leaves slot 0 empty because the builder has no
    // fields.
    o.builder.store();
    EXPECT_EQ(stored(s), QString());
    o.builder.closing();
    EXPECT_EQ(s.ui.messages.size(), 1u);
    EXPECT_EQ(stored(s), QString());
}

TEST(ConditionBuilderOnServer, ListsFieldsStoresAndAConnectForgets)
{
    OSTRAFEL_REQUIRE_MYSQL(server);
    SqltoolsSession s;
    ASSERT_TRUE(s.connectDsn(testsupport::mariadbDsn()));
    // The table list's text, not CurrentTable; a reserved name is read in quotes.
    s.state.currentTable = QStringLiteral("members");
    s.state.option2 = CommandPhp::Direct;
    // The table list points at order while currentTable names members. The fields read are order's
    // three columns, so the list's selection decides.
    s.state.lstTables.selected =
        static_cast<int>(s.state.lstTables.items.indexOf(QStringLiteral("order")));
    {
        Opened o(s);
        EXPECT_EQ(o.builder.fields(),
                  (QStringList{QStringLiteral("OrderID"), QStringLiteral("UserID"),
                               QStringLiteral("Item")}));
        o.builder.doubleClick(QStringLiteral("OrderID"), s.state.option2);
        // Storing before closing leaves nothing unstored, so no message appears at all, as the
        // check after the block shows.
        o.builder.store();
        o.builder.closing();
        EXPECT_EQ(stored(s), conditionForFields({"OrderID"}, CommandPhp::Direct));
    }
    EXPECT_TRUE(s.ui.messages.empty());

    // A direct connect resets conditionStore to one empty slot, so the OrderID condition from the
    // data-source session is gone.
    ASSERT_TRUE(s.connectMySql(server, server.database));
    EXPECT_EQ(s.program.conditionStore.size(), 1u);
    EXPECT_EQ(stored(s), QString());
    s.state.lstTables.selected =
        static_cast<int>(s.state.lstTables.items.indexOf(QStringLiteral("members")));
    Opened again(s);
    EXPECT_EQ(again.builder.text(), QString());
    // members has five columns, the same five that c_mysql_test lists.
    EXPECT_EQ(again.builder.fields().size(), 5);
}
