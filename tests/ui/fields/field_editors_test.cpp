// The in-place editors and settings boxes of the main window over a real table:
// where each editor appears, what each event writes into the grids and settings.
#include "app/advance_tab.h"
#include "app/output_code_tab.h"
#include "app/table_select_tab.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using testsupport::MainWindowTest;
using FieldEditors = MainWindowTest;

// List2 entries carry a leading space and the field's kind before the field name, as in " Text
// UserID" below.
const QString kSelectItem = QStringLiteral(" Select UserName");

void choose(QComboBox* picker, const QString& text)
{
    // A fatal assertion here returns from this helper only.
    const int index = picker->findText(text);
    ASSERT_GE(index, 0) << "no entry " << text.toStdString();
    picker->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user picks, so it is
    // emitted here to run the handler a real pick would run.
    emit picker->activated(index);
}

// members: UserID, UserName, Balance, JoinDate, Notes. Makes UserName a Select field
// and chooses it on the Advance tab.
void makeSelectField(MainWindowTest& t, frmMain& w)
{
    // Row 2 of the field grid is UserName, since row 0 is the header and row 1 is UserID. Column 1
    // holds the field's kind.
    t.clickCell(w.outputCode->MSHFGrid1, 2, 1);
    choose(w.outputCode->CboBox, QStringLiteral("Select"));
    // Tab 3 is the Advance tab, where List2 names each field.
    t.switchTab(3);
    MainWindowTest::clickItem(w.advance->List2, kSelectItem);
}

TEST_F(FieldEditors, TableClickFillsTheGridsAndFieldTableEditorsSitOverTheirCells)
{
    connectDirect();
    frmMain& w = *window;
    clickItem(w.tableSelect->lstTables, QStringLiteral("members"));
    EXPECT_EQ(state().currentTable, QStringLiteral("members"));
    ASSERT_EQ(state().MSHFGrid1.rows(), 6);
    EXPECT_EQ(state().List2.items.size(), 5);
    EXPECT_EQ(w.tableSelect->List1->count(), 5);

    // Unticking a field rebuilds the key texts without it.
    QListWidgetItem* first = w.tableSelect->List1->item(0);
    // Changing the check state goes through the item-changed path that rebuilds the key texts, and
    // that rebuild must leave the tick as set.
    first->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(state().keyFieldList.contains(QStringLiteral("UserID")));
    EXPECT_EQ(first->checkState(), Qt::Unchecked) << "the refresh must not undo the tick";

    switchTab(2);
    OutputCodeTab* tab = w.outputCode;
    clickCell(tab->MSHFGrid1, 3, 1);
    // covers checks that the editor sits over the clicked cell.
    EXPECT_TRUE(covers(tab->CboBox, tab->MSHFGrid1, 3, 1));
    EXPECT_TRUE(tab->CboBox->hasFocus());
    choose(tab->CboBox, QStringLiteral("Textarea"));
    EXPECT_EQ(state().MSHFGrid1.text(3, 1), QStringLiteral("Textarea"));
    // Settings are indexed by field, with row minus one: grid row 3 is field index 2.
    EXPECT_EQ(setting(2, 8), QStringLiteral("1"));

    // The check picker is offered for Text fields only; elsewhere nothing changes.
    clickCell(tab->MSHFGrid1, 3, 2);
    EXPECT_FALSE(tab->Cbocon->isVisible());
    clickCell(tab->MSHFGrid1, 2, 2);
    EXPECT_TRUE(covers(tab->Cbocon, tab->MSHFGrid1, 2, 2));
    EXPECT_FALSE(tab->CboBox->isVisible()) << "one field-table editor at a time";

    clickCell(tab->MSHFGrid1, 4, 3);
    EXPECT_TRUE(covers(tab->Text3, tab->MSHFGrid1, 4, 3));
    EXPECT_FALSE(tab->Cbocon->isVisible());
    // The label box opens with the cell's text selected, so typing replaces it.
    EXPECT_EQ(tab->Text3->selectedText(), QStringLiteral("JoinDate"));
    type(tab->Text3, QStringLiteral("Amount"));
    EXPECT_EQ(state().MSHFGrid1.text(4, 3), QStringLiteral("Amount"));
    clickCell(tab->MSHFGrid1, 4, 0);
    EXPECT_TRUE(tab->Text3->isVisible()) << "the label box stays on a name click";
}

TEST_F(FieldEditors, TypedOptionsOfASelectFieldAreStoredAsCommaLists)
{
    connectDirect();
    frmMain& w = *window;
    clickItem(w.tableSelect->lstTables, QStringLiteral("members"));
    switchTab(2);
    makeSelectField(*this, w);
    AdvanceTab* tab = w.advance;
    EXPECT_EQ(state().MSHFGrid2.text(1, 0), kSelectItem);

    // With typed options chosen, the source-table column is hidden because no table supplies the
    // options.
    QTest::mouseClick(tab->Option3[1], Qt::LeftButton);
    EXPECT_EQ(setting(1, 5), QStringLiteral("1"));
    EXPECT_TRUE(tab->MSHFGrid2->isColumnHidden(1)) << "no source table with typed options";

    tab->Txtsize->setFocus();
    tab->Txtsize->selectAll();
    // A count of 2 gives the options grid three rows: a header plus one row per option.
    type(tab->Txtsize, QStringLiteral("2"));
    EXPECT_EQ(setting(1, 1), QStringLiteral("2"));
    EXPECT_EQ(state().MSHFGrid2.rows(), 3);

    const struct {
        int row;
        int col;
        const char* text;
    } typed[] = {{1, 2, "Red"}, {2, 2, "Green"}, {1, 3, "1"}, {2, 3, "2"}};
    for (const auto& cell : typed) {
        clickCell(tab->MSHFGrid2, cell.row, cell.col);
        EXPECT_TRUE(covers(tab->Text1, tab->MSHFGrid2, cell.row, cell.col));
        type(tab->Text1, QString::fromLatin1(cell.text));
        EXPECT_EQ(state().MSHFGrid2.text(cell.row, cell.col), QString::fromLatin1(cell.text));
    }
    QTest::mouseClick(tab->txtchrsize, Qt::LeftButton);
    // Each entry is followed by a comma, so two options give "Red,Green,".
    EXPECT_EQ(setting(1, 3), QStringLiteral("Red,Green,"));
    EXPECT_EQ(setting(1, 4), QStringLiteral("1,2,"));

    // The number filter keeps letters out of the width; what passes is stored.
    tab->txtchrsize->selectAll();
    // The filter drops the letter, so "1a2" is stored as "12".
    type(tab->txtchrsize, QStringLiteral("1a2"));
    EXPECT_EQ(setting(1, 9), QStringLiteral("12"));

    // The box starts ticked, and unticking stores "0".
    EXPECT_TRUE(tab->Check2->isChecked());
    QTest::mouseClick(tab->Check2, Qt::LeftButton);
    EXPECT_EQ(setting(1, 6), QStringLiteral("0"));

    const QString dir = testsupport::binaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(w.grab().save(dir + QStringLiteral("/advance.png")));

    // A Text field takes no typed count: the box locks before the key lands.
    clickItem(tab->List2, QStringLiteral(" Text UserID"));
    tab->Txtsize->setFocus();
    tab->Txtsize->selectAll();
    type(tab->Txtsize, QStringLiteral("5"));
    EXPECT_EQ(tab->Txtsize->text(), QStringLiteral("1"));
    EXPECT_EQ(setting(0, 1), QStringLiteral("1"));
}

TEST_F(FieldEditors, SourceTablePickerFillsTheFieldPickerAndDeleteClearsIt)
{
    connectDirect();
    frmMain& w = *window;
    clickItem(w.tableSelect->lstTables, QStringLiteral("members"));
    switchTab(2);
    makeSelectField(*this, w);
    AdvanceTab* tab = w.advance;
    // option3 of 0 selects the database as the options' source, which offers the table picker.
    ASSERT_EQ(state().option3, 0) << "DataBase";

    clickCell(tab->MSHFGrid2, 1, 1);
    EXPECT_TRUE(covers(tab->CboTable, tab->MSHFGrid2, 1, 1));
    // The table picker accepts no typed text; only a chosen entry counts.
    type(tab->CboTable, QStringLiteral("x"));
    EXPECT_EQ(tab->CboTable->currentText(), QString()) << "typing is discarded";
    choose(tab->CboTable, QStringLiteral("order"));
    EXPECT_EQ(state().MSHFGrid2.text(1, 1), QStringLiteral("order"));
    EXPECT_EQ(setting(1, 2), QStringLiteral("order"));
    EXPECT_TRUE(f.ui.messages.empty());

    clickCell(tab->MSHFGrid2, 1, 2);
    EXPECT_TRUE(covers(tab->Cbofiled, tab->MSHFGrid2, 1, 2));
    // The field picker is filled from the chosen table and offers three entries.
    EXPECT_EQ(tab->Cbofiled->count(), 3);
    type(tab->Cbofiled, QStringLiteral("z"));
    EXPECT_FALSE(tab->Cbofiled->currentText().contains(QLatin1Char('z')));
    choose(tab->Cbofiled, QStringLiteral("Item"));
    EXPECT_EQ(state().MSHFGrid2.text(1, 2), QStringLiteral("Item"));
    EXPECT_EQ(setting(1, 3), QStringLiteral("Item"));

    clickCell(tab->MSHFGrid2, 1, 1);
    ASSERT_TRUE(tab->CboTable->hasFocus());
    // Delete in the table picker clears both the grid cell and the stored setting.
    QTest::keyClick(tab->CboTable, Qt::Key_Delete);
    EXPECT_EQ(state().MSHFGrid2.text(1, 1), QString());
    EXPECT_EQ(setting(1, 2), QString());
}

} // namespace
