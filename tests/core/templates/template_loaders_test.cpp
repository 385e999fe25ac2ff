// The loaders of the template catalogue over small template files.
#include "common/ostrafel_error.h"
#include "common/user_interface.h"
#include "template_fixture.h"

#include <QDir>
#include <functional>

namespace {

// Turns UTF-8 literals into the plain lines that TemplateFolder::write encodes.
QStringList L(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

TEST(CheckLibrary, CountedListKeepsAnEmptyLastEntry) {
    TemplateFolder dir;
    // Layout: the check count, one comment line, then for each check a [starttext] block of label,
    // attribute and code lines; text between blocks is skipped, and the form check and field check
    // blocks follow.
    const QString file = dir.write(QStringLiteral("javas.tjs"), L({"2",
                                                                   "comment",
                                                                   "[starttext]",
                                                                   "Num",
                                                                   "onkeypress=\"Num()\"",
                                                                   "function Num() {",
                                                                   "}",
                                                                   "[stoptext]",
                                                                   "between",
                                                                   "[starttext]",
                                                                   "Mail",
                                                                   "onblur=\"Mail()\"",
                                                                   "[stoptext]",
                                                                   "[startcheck]",
                                                                   "onsubmit=\"return f(this)\"",
                                                                   "function f(form) {",
                                                                   "{checkdetail}}",
                                                                   "[stopcheck]",
                                                                   "[startcheckdetail]",
                                                                   "t(\"{fieldcheck}\");",
                                                                   "[stopcheckdetail]"}));
    TemplateStore s;
    const QStringList labels = LoadCheckLibrary(s, file);
    // Labels come back in file order, one per declared check.
    EXPECT_EQ(labels, L({"Num", "Mail"}));
    // Two declared checks give three entries, the extra one at the end.
    ASSERT_EQ(s.checkChoices.size(), 3u);
    EXPECT_EQ(s.checkChoices[0].attribute, QStringLiteral("onkeypress=\"Num()\""));
    // Code lines are joined with a CR LF after each line, the last one included.
    EXPECT_EQ(s.checkChoices[0].code, QStringLiteral("function Num() {\r\n}\r\n"));
    // Mail's block ends right after its attribute, so its code stays empty.
    EXPECT_EQ(s.checkChoices[1].code, QString());
    EXPECT_TRUE(s.checkChoices[2].label.isEmpty() && s.checkChoices[2].attribute.isEmpty() &&
                s.checkChoices[2].code.isEmpty());
    EXPECT_EQ(s.formCheckAttribute, QStringLiteral("onsubmit=\"return f(this)\""));
    // The script keeps {checkdetail} unreplaced, and each of its lines gets CR LF.
    EXPECT_EQ(s.formCheckScript, QStringLiteral("function f(form) {\r\n{checkdetail}}\r\n"));
    EXPECT_EQ(s.fieldCheckLine, QStringLiteral("t(\"{fieldcheck}\");\r\n"));
}

TEST(CheckLibrary, MalformedFilesFailWithTheirNumbers) {
    // Each file is paired with the error number LoadCheckLibrary must throw.
    const std::pair<QStringList, long> cases[] = {
        {L({"two", "c"}), 13}, // count not a number
        {L({"0", "c", "[starttext]", "a", "b", "[stoptext]", "[starttext]", "c", "d",
            "[stoptext]"}),
         9},                                                  // too many checks
        {L({"1", "c", "[starttext]", "a", "b", "code"}), 62}, // no [stoptext]
        {L({"1", "c", "[startcheck]", "x"}), 62},             // no [stopcheck]
        {L({"1"}), 62},                                       // no comment line
    };
    // Each case gets its own folder and store, so one failure leaves no state for the next.
    for (const auto& [lines, number] : cases) {
        TemplateFolder dir;
        const QString file = dir.write(QStringLiteral("javas.tjs"), lines);
        TemplateStore s;
        EXPECT_EQ(errorNumberOf([&] { (void)LoadCheckLibrary(s, file); }), number)
            << lines.join(QLatin1Char('|')).toStdString();
    }
}

// A table.tphp in the order the loader reads it: head, form row, form foot, foot, one separator
// line, then the view block whose head and data markers sit inside its body.
const QStringList kTableLayout = L({"[TABLEHEAD]",
                                    "<table>",
                                    "[TABLEFORM]",
                                    "[TABLEDETAILFORM]",
                                    "<tr>{headtable}{fieldtable}</tr>",
                                    "[TABLEFOOTFORM]",
                                    "<tr>buttons</tr>",
                                    "[TABLEFOOT]",
                                    "</table>",
                                    "separator",
                                    "[TABLEVIEW]",
                                    "[TABLEDETAILVIEW]",
                                    "A",
                                    "  [TABLEDETAILVIEWHEAD] ",
                                    "<th>{headtable}</th>",
                                    "B",
                                    "[TABLEDETAILVIEWDATA]",
                                    "<td>{fieldtable}</td>",
                                    "[TABLEFOOTVIEW]",
                                    "view foot",
                                    "[FOOTVIEW]"});

TEST(TableLayout, ReadsTheFixedLayoutAndEmbeddedViewPairs) {
    TemplateFolder dir;
    TemplateStore s;
    LoadTableLayout(s, dir.write(QStringLiteral("table.tphp"), kTableLayout));
    EXPECT_EQ(s.tableHead, QStringLiteral("<table>\r\n"));
    EXPECT_EQ(s.formRow, QStringLiteral("<tr>{headtable}{fieldtable}</tr>\r\n"));
    EXPECT_EQ(s.formFoot, QStringLiteral("<tr>buttons</tr>\r\n"));
    EXPECT_EQ(s.tableFoot, QStringLiteral("</table>\r\n"));
    // Each embedded marker is trimmed and written into the body as {NAME}, and the line after it
    // becomes the head or data cell, without a line end.
    EXPECT_EQ(s.viewBody, QStringLiteral("A\r\n{TABLEDETAILVIEWHEAD}B\r\n{TABLEDETAILVIEWDATA}"));
    EXPECT_EQ(s.viewHeadCell, QStringLiteral("<th>{headtable}</th>"));
    EXPECT_EQ(s.viewDataCell, QStringLiteral("<td>{fieldtable}</td>"));
    EXPECT_EQ(s.viewFoot, QStringLiteral("view foot\r\n"));

    // It appends: a second run doubles the blocks.
    LoadTableLayout(s, dir.path(QStringLiteral("table.tphp")));
    EXPECT_EQ(s.formRow, QStringLiteral("<tr>{headtable}{fieldtable}</tr>\r\n").repeated(2));
    // Unlike the form row, the head holds a single copy after the second run.
    EXPECT_EQ(s.tableHead, QStringLiteral("<table>\r\n"));
}

TEST(TableLayout, EndingMidCycleIsInputPastEnd) {
    // Cut after the foot line, after the separator, and inside the view block.
    for (qsizetype keep : {qsizetype(9), qsizetype(10), qsizetype(14), qsizetype(19)}) {
        TemplateFolder dir;
        TemplateStore s;
        const QString file = dir.write(QStringLiteral("table.tphp"), kTableLayout.first(keep));
        EXPECT_EQ(errorNumberOf([&] { LoadTableLayout(s, file); }), 62) << keep;
    }
    // A file that stops before "[TABLEVIEW]" ends where a cycle starts only after the
    // line that follows the separator.
    TemplateFolder dir;
    TemplateStore s;
    const QString file =
        dir.write(QStringLiteral("table.tphp"), kTableLayout.first(10) + L({"no view"}));
    EXPECT_EQ(errorNumberOf([&] { LoadTableLayout(s, file); }), 0);
    EXPECT_EQ(s.viewBody, QString());
}

TEST(UtilityTemplates, CrLfWordBecomesALineBreakInTheTableOnly) {
    TemplateFolder dir;
    // One file feeds both the named fragments and the utility table.
    const QString file = dir.write(QStringLiteral("utility.tphp"),
                                   L({"[UPLOAD]", "move vbCrLf done", "[UPLOADCHECK]", "check",
                                      "[SELECT]", "{sql}vbCrLf{query}"}));
    TemplateStore s;
    loadUtilityFragments(s, file);
    LoadUtilityTable(s, file);
    EXPECT_EQ(s.uploadCode, QStringLiteral("move vbCrLf done"));
    EXPECT_EQ(s.uploadCheck, QStringLiteral("check"));
    ASSERT_EQ(s.utilityTable.size(), 3u);
    // Only the word vbCrLf is replaced with CR LF; the spaces around it stay.
    EXPECT_EQ(s.utilityTable[0].value, QStringLiteral("move \r\n done"));
    EXPECT_EQ(s.utilityTable[2].value, QStringLiteral("{sql}\r\n{query}"));

    // A reload starts the table empty.
    LoadUtilityTable(s, dir.write(QStringLiteral("utility.tphp"), L({"[X]", "y"})));
    ASSERT_EQ(s.utilityTable.size(), 1u);
    EXPECT_EQ(s.uploadCode, QStringLiteral("move vbCrLf done"));
}

TEST(PageTemplates, SkeletonStatementsAndTagsFollowTheReloadRules) {
    TemplateFolder dir;
    TemplateStore s;
    s.vQUERY = QStringLiteral("sql");
    // Each skeleton line gets CR LF, the empty one too, and {sql} stays as written.
    LoadPageSkeleton(s, dir.write(QStringLiteral("_insert.php"), L({"<?php", "", "{sql}"})));
    EXPECT_EQ(s.pageSkeleton, QStringLiteral("<?php\r\n\r\n{sql}\r\n"));
    // A second load replaces the skeleton rather than appending to it.
    LoadPageSkeleton(s, dir.write(QStringLiteral("_insert.php"), L({"x"})));
    EXPECT_EQ(s.pageSkeleton, QStringLiteral("x\r\n"));

    // {vquery} inside statements is replaced with the vQUERY member set above.
    LoadStatements(s, dir.write(QStringLiteral("query.tphp"),
                                L({"[INSERT]", "${vquery} = \"INSERT {vquery}\";", "[UPDATE]", "u",
                                   "[SELECT]", "s"})));
    EXPECT_EQ(s.insertStatement, QStringLiteral("$sql = \"INSERT sql\";"));
    // A section the file no longer holds keeps its value.
    LoadStatements(s, dir.write(QStringLiteral("query.tphp"), L({"[UPDATE]", "u2"})));
    EXPECT_EQ(s.insertStatement, QStringLiteral("$sql = \"INSERT sql\";"));
    EXPECT_EQ(s.updateStatement, QStringLiteral("u2"));
    EXPECT_EQ(s.selectStatement, QStringLiteral("s"));

    // Sections may come in any order; each lands in the tag field of its name.
    LoadInputTags(s,
                  dir.write(QStringLiteral("input.tphp"), L({"[OPTIONSELECT]", "o", "[SELECT]", "s",
                                                             "[TEXTAREA]", "t", "[INPUT]", "i"})));
    EXPECT_EQ(s.inputTag + s.textareaTag + s.selectTag + s.optionTag, QStringLiteral("itso"));
}

TEST(VariableTemplates, TableAndNamedVariablesComeFromOneFile) {
    TemplateFolder dir;
    // The table keeps all three sections, vEXTRA too, while only names that are store members are
    // set from the file.
    const QString file = dir.write(QStringLiteral("variablephp.tphp"),
                                   L({"[vQUERY]", "sql", "[vRECORDSET]", "rs", "[vEXTRA]", "e"}));
    TemplateStore s;
    s.vCONNECT = QStringLiteral("kept");
    LoadVariableTable(s, file);
    loadNamedVariables(s, file);
    EXPECT_EQ(s.variableTable.size(), 3u);
    EXPECT_EQ(s.vQUERY, QStringLiteral("sql"));
    EXPECT_EQ(s.vRECORDSET, QStringLiteral("rs"));
    // vCONNECT is absent from the file, so it keeps the value set before loading.
    EXPECT_EQ(s.vCONNECT, QStringLiteral("kept"));
}

TEST(TemplateLoaders, MissingFileIsFileNotFoundNamingTheFile) {
    TemplateFolder dir;
    const QString missing = dir.path(QStringLiteral("nothing.tphp"));
    TemplateStore s;
    // The loaders that throw; LoadCommTable reports through the user interface instead and is
    // tested on its own.
    const std::function<void()> loaders[] = {
        [&] { LoadVariableTable(s, missing); }, [&] { loadNamedVariables(s, missing); },
        [&] { LoadTableLayout(s, missing); },   [&] { (void)LoadCheckLibrary(s, missing); },
        [&] { LoadPageSkeleton(s, missing); },  [&] { loadUtilityFragments(s, missing); },
        [&] { LoadStatements(s, missing); },    [&] { LoadInputTags(s, missing); },
        [&] { LoadUtilityTable(s, missing); }};
    for (const auto& load : loaders) {
        try {
            load();
            // Reached only when the loader returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const OstrafelError& e) {
            // 53 is the file-not-found number, and the description names the missing file.
            EXPECT_EQ(e.number(), 53);
            EXPECT_TRUE(e.description().contains(QLatin1String("nothing.tphp")));
        }
    }
}

TEST(TemplateLoaders, CodeOutOfRangeFailsTheLoad) {
    TemplateFolder dir;
    const QString file =
        dir.writeRaw(QStringLiteral("query.tphp"), QStringLiteral("91 73 93\r\n256\r\n"));
    TemplateStore s;
    // The second line holds 256, beyond the code page, so decoding throws 5 and the load stops.
    EXPECT_EQ(errorNumberOf([&] { LoadStatements(s, file); }), 5);
}

// Counts the open file descriptors of this process.
int openFiles() {
    // Reads /proc/self/fd, so this works only on Linux; the test compares two counts, so entries
    // that are always present cancel out.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).count());
}

TEST(TemplateLoaders, FilesAreClosedAlsoWhenALoadFails) {
    TemplateFolder dir;
    // Three lines and then the end of the file, so both loaders below fail on this file.
    const QString bad =
        dir.writeRaw(QStringLiteral("bad"),
                     QStringLiteral("1\r\nc\r\n91 115 116 97 114 116 116 101 120 116 93\r\n"));
    TemplateStore s;
    RecordingUserInterface ui;
    const int before = openFiles();
    // Five rounds, so a file left open by any loader raises the count.
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(errorNumberOf([&] { (void)LoadCheckLibrary(s, bad); }), 0);
        EXPECT_NE(errorNumberOf([&] { LoadTableLayout(s, bad); }), 0);
        // A single out-of-range code; this loader reports the failure instead of throwing, and its
        // file must be closed as well.
        LoadCommTable(s, NamedTable(5), ui,
                      dir.writeRaw(QStringLiteral("c"), QStringLiteral("999\r\n")));
    }
    EXPECT_EQ(openFiles(), before);
}

} // namespace
