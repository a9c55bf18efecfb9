// The user imports as an administrator runs them from the main window and from a
// catalogue on the demo database: files of every kind, one transaction, errors by line.
#include "tarvik/app/tests/program_fixture.h"

#include "common/dbf/dbf_writer.h"
#include "common/report/text_export.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/office/oo_calc.h"
#include "tarvik/reports/user_exchange/user_imports.h"
#include "test/support/modal.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace tarvik::test {
namespace {

using reports::TfASK_USER_IMPORT_PARAMETERS;

// Gives each test the pieces of one import run: data files beside the database, rows that define
// an import, and window steps queued before a menu entry is triggered. A test first writes its
// file and definition, then hands atBackOffice a lambda that works the menu, then calls runAs;
// results are read back through sql after the program has ended. Checks inside a lambda leave only
// that lambda when they fail, so the tests also check that each script is done.
class UserImportRun : public ProgramFixture {
protected:
    // Joins the name to the database's directory without checking that the file exists, so it
    // serves both files to be read and files still to be written.
    QString file(const QString& name) const { return QDir(m_db.dir()).filePath(name); }
    // Bytes go out as given, with no text conversion, so the caller's literal or converter decides
    // the encoding and the definition's code page has to agree with it. An existing file of that
    // name is replaced.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // A definition of the main window (or of a form key) with its parameter rows.
    void define(int id, const QString& name, int kind, const QString& statement, int start, int finish,
                const QVariant& separator, int codePage, const QList<QVariantList>& params,
                const QString& form = QStringLiteral("fMain"))
    {
        // The quote character is fixed in the statement as a double quote, so a test cannot vary
        // it through the arguments. In these tests kind 0 goes with an .xls workbook, 1 with CSV,
        // 2 with DBF and 3 with an .ods sheet.
        sql(QStringLiteral("insert into USER_IMPORT (ID, NAME, SQL, IMPORT_TYPE, START_ROW, FINISH_ROW, SEPARATOR, "
                           "QUOTECHAR, CODE_PAGE, FORM_NAME_ID) values (:ID, :N, :S, :K, :A, :B, :SEP, '\"', :CP, :F)"),
            {id, name, statement, kind, start, finish, separator, codePage, form});
        // Parameter keys are derived from the import's key: import 9601 gets 96011, 96012, 96013.
        // Neighbouring imports stay apart for up to ten parameters; an eleventh would take the
        // first key of the next import.
        int pid = id * 10;
        for (const QVariantList& p : params)
            sql(QStringLiteral("insert into USER_IMPORT_PARAMS (ID, IMPORT_ID, NAME, DISPLAY_NAME, COLUMN_NUM, "
                               "DEFAULT_SOURCE) values (:ID, :I, :N, :D, :C, :DS)"),
                {++pid, id, p.value(0), p.value(1), p.value(2), p.value(3)});
    }
    // Matches the whole caption and returns the first hit, or nullptr when no entry has it.
    // Captions must therefore equal the NAME given to define, or the one in the demo data.
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    static void chooseFile(ModalScript& ms, const QString& path)
    {
        // The step runs later, when the window opens, so the path is captured by value; callers
        // pass temporaries.
        ms.then([path](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr) << w->metaObject()->className();
            fd->selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            // The direct connection makes it finish before the step returns.
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        });
    }
    // A plain static function, so that it can be queued as a step by its address or called at the
    // end of a longer step that has checked the window first.
    static void pressOk(QWidget* w)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    }
    // The error window: its text and detail recorded, then closed.
    static void takeError(ModalScript& ms, QString& text, QString& detail)
    {
        // Text and detail are captured by reference and filled only when the window appears, so
        // the caller's strings must outlive the script.
        ms.then([&text, &detail](QWidget* w) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            // The question mark tells a window without the expected label from one whose label is
            // empty; either way the comparison in the test fails with a readable value.
            text = label ? label->text() : QStringLiteral("?");
            auto* memo = w->findChild<QPlainTextEdit*>();
            detail = memo ? memo->toPlainText() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
    }
    // Keeps a picture of the window under the build directory, creating the folder first. No test
    // compares the picture.
    static void screenshot(QWidget* w, const char* name)
    {
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        w->grab().save(dir + QLatin1Char('/') + QLatin1String(name));
    }
    // Runs the main window's import entry with the script's windows.
    void runMain(const QString& name, const std::function<void(ModalScript&)>& windows)
    {
        // The order matters: the lambda is registered with the script before runAs starts the
        // program, and the window steps are queued before trigger, since trigger does not come
        // back until the import's modal windows are closed.
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            QAction* a = entry(m->menuGroup(QStringLiteral("miUserImport")), name);
            ASSERT_NE(a, nullptr) << name.toStdString();
            ModalScript ms;
            windows(ms);
            a->trigger();
            // Fails when a queued window never appeared, for example when the import ended before
            // its closing message.
            EXPECT_TRUE(ms.done());
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    }
    // Both bounds are included: from 96001 to 96010 can give at most 10. Each test counts in the
    // ID range its own file uses, away from the demo rows.
    int demoRows(int from, int to)
    {
        return sql(QStringLiteral("select count(*) from DIC_DEMO where ID between :A and :B"), {from, to})
            .value(0)
            .toInt();
    }
};

// Shared by the tests that import plain values. The names after the colons must be the NAME of a
// parameter row, as that is how a column of the file reaches the statement.
const QString kInsert = QStringLiteral("insert into DIC_DEMO (ID, NAME, PRICE) values (:ID, :NAME, :PRICE)");

// Ten lines and a range to ten million: ten statements in one transaction, then the
// message; a name that looks like SQL is stored as it stands.
TEST_F(UserImportRun, ACsvFileRunsOneStatementPerLineAndBindsItsValues)
{
    // The separator is stored with spaces around it while the file has a bare semicolon, so the
    // run passes only if the spaces are ignored. PRICE has column 0, meaning no column of the
    // file, and so takes its default 7.25 on every line.
    define(9601, QStringLiteral("CSV десять"), 1, kInsert, 1, 10000000, QStringLiteral(" ; "), 2,
           {{QStringLiteral("ID"), QStringLiteral("Код"), 1, QString()},
            {QStringLiteral("NAME"), QStringLiteral("Назва"), 2, QString()},
            {QStringLiteral("PRICE"), QStringLiteral("Ціна"), 0, QStringLiteral("7.25")}});
    QByteArray csv;
    for (int i = 1; i <= 9; ++i)
        csv += QByteArray::number(96000 + i) + ";\"Рядок " + QByteArray::number(i) + "; з роздільником\"\r\n";
    // If the value were pasted into the statement text, its quote and bracket would close the
    // insert and the rest would run as a delete.
    csv += "96010;\"x'); delete from DIC_DEMO; --\"\r\n";
    write(QStringLiteral("ten.csv"), csv);
    QStringList labels;
    runMain(QStringLiteral("CSV десять"), [&](ModalScript& ms) {
        chooseFile(ms, file(QStringLiteral("ten.csv")));
        ms.then([&](QWidget* w) {
            auto* dlg = qobject_cast<TfASK_USER_IMPORT_PARAMETERS*>(w);
            ASSERT_NE(dlg, nullptr);
            // One panel is expected per parameter row; the captions are collected here and
            // compared after the run, in the order of the definition.
            for (auto* p : dlg->Panels)
                labels << p->Label_->text();
            // The range is offered as defined, far past the ten lines; the count below shows that
            // the run ends with the file.
            EXPECT_EQ(dlg->edFINISH_ROW->value(), 10000000);
            // Stops the step before first() is called on an empty list.
            ASSERT_FALSE(dlg->Panels.isEmpty());
            // Focus is checked three ways: the panel's own flag, the form's active control and
            // Qt's focus widget must all point at the first editor.
            EXPECT_TRUE(dlg->Panels.first()->focus);
            EXPECT_EQ(dlg->ActiveControl(), dlg->Panels.first()->Editor);
            EXPECT_EQ(dlg->focusWidget(), dlg->Panels.first()->Editor);
            screenshot(w, "user_import_run.png");
            pressOk(w);
        });
        ms.okMessage();
    });
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Код"), QStringLiteral("Назва"), QStringLiteral("Ціна")}));
    EXPECT_EQ(demoRows(96001, 96010), 10);
    // The expected price is cast by the server to the column's own domain, so both sides have the
    // same type and scale and no floating-point value is compared.
    EXPECT_EQ(sql(QStringLiteral("select NAME, PRICE from DIC_DEMO where ID = 96003")),
              (QVariantList{QStringLiteral("Рядок 3; з роздільником"),
                            sql(QStringLiteral("select cast(7.25 as D_MONEY) from RDB$DATABASE")).value(0)}));
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_DEMO where ID = 96010")).value(0).toString().toStdString(),
              "x'); delete from DIC_DEMO; --");
    // The demo rows below 96000 are still there, which shows that the delete inside the name was
    // never executed.
    EXPECT_GT(sql(QStringLiteral("select count(*) from DIC_DEMO where ID < 96000")).value(0).toInt(), 0);
}

// Line 7 breaks the key: the error names the line with the server's words, and lines 1
// to 6 go with it; an empty separator is an error at line 1 before anything runs.
TEST_F(UserImportRun, AFailingLineIsNamedAndNothingIsStored)
{
    const QList<QVariantList> params = {{QStringLiteral("ID"), QStringLiteral("Код"), 1, QString()},
                                        {QStringLiteral("NAME"), QStringLiteral("Назва"), 2, QString()},
                                        {QStringLiteral("PRICE"), QStringLiteral("Ціна"), 3, QString()}};
    define(9602, QStringLiteral("CSV з помилкою"), 1, kInsert, 1, 100, QStringLiteral(";"), 2, params);
    define(9603, QStringLiteral("CSV без роздільника"), 1, kInsert, 1, 100, QString(), 2, params);
    QByteArray csv;
    for (int i = 1; i <= 9; ++i)
        csv += QByteArray::number(i == 7 ? 96002 : 96000 + i) + ";Назва " + QByteArray::number(i) + ";1\n";
    write(QStringLiteral("bad.csv"), csv);
    QString text, detail, text2, detail2;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        for (const char* name : {"CSV з помилкою", "CSV без роздільника"}) {
            // Both sides are the same UTF-8 bytes read as Latin-1, which is enough for an equality
            // test. The menu lookup below needs the real caption and so converts with fromUtf8.
            const bool first = QLatin1String(name) == QLatin1String("CSV з помилкою");
            ModalScript ms;
            chooseFile(ms, file(QStringLiteral("bad.csv")));
            ms.then(&pressOk);
            // The conditionals yield the variables themselves, not copies, so each pass fills its
            // own pair of strings.
            takeError(ms, first ? text : text2, first ? detail : detail2);
            entry(m->menuGroup(QStringLiteral("miUserImport")), QString::fromUtf8(name))->trigger();
            EXPECT_TRUE(ms.done()) << name;
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(text, QStringLiteral("Помилка імпорту в рядку 7!"));
    // The server's message carries the name of the violated constraint; finding it in the detail
    // shows that the original error reached the operator.
    EXPECT_TRUE(detail.contains(QStringLiteral("PK_DIC_DEMO"))) << detail.toStdString();
    EXPECT_EQ(text2, QStringLiteral("Помилка імпорту в рядку 1!"));
    // Covers both runs at once. The CSV test above fills the same range, so the zero also relies
    // on its rows not being present here.
    EXPECT_EQ(demoRows(96000, 96099), 0);
}

// From a catalogue: a statement parameter that is no import parameter takes the grid
// row's field, GRP_ID (which this grid does not show) the group the catalogue stands on;
// cancelling the file choice runs nothing.
TEST_F(UserImportRun, ACatalogueImportTakesTheGridRowAndTheGroup)
{
    // Replaces the grid's query with one that leaves out GRP_ID, so the import cannot take the
    // group from the grid row. It has to happen before the program opens the catalogue.
    sql(QStringLiteral("update SYS_SQL set SQL_TEXT = 'select R_ID as ID, NAME, PRICE from Z$DIC_DEMO_S(:ID, :FILTER_) "
                       "order by NAME' where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1"));
    // NAME and GRP_ID stand in the statement but have no parameter row, which is what sends the
    // import to the grid and the group. The form key is the form name and the grid's name joined:
    // fDIC_DEMO and frMaster. The casts give the parameters inside the concatenation a definite
    // type.
    define(9604, QStringLiteral("З довідника"), 1,
           QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) values (:ID, :GRP_ID, "
                          "cast(:NAME as varchar(60)) || ' / ' || cast(:SUFFIX as varchar(20)), 1)"),
           1, 5, QStringLiteral(";"), 2,
           {{QStringLiteral("ID"), QStringLiteral("Код"), 1, QString()},
            {QStringLiteral("SUFFIX"), QStringLiteral("Суфікс"), 2, QStringLiteral("типово")}},
           QStringLiteral("fDIC_DEMOfrMaster"));
    // The second line has no second field, so SUFFIX must fall back to its default.
    write(QStringLiteral("grid.csv"), "96101;перший\n96102\n");
    QString gridName;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->acDIC_DEMO->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        // The operator picks the group in the tree.
        ASSERT_NE(form->frTree, nullptr);
        ASSERT_TRUE(form->frTree->SelectNode(3));
        // Lets the event loop run so that the grid can follow the new group before its current row
        // is read.
        QTest::qWait(50);
        uGeoGrid::TfrGrid* fr = form->frMaster;
        ASSERT_TRUE(fr->qr()->isActive() && fr->qr()->recordCount() > 0);
        // Confirms that the replaced query is in use; with GRP_ID in the grid the test would no
        // longer show where the group comes from.
        ASSERT_FALSE(fr->qr()->hasField(QStringLiteral("GRP_ID")));
        // Kept for after the run, when the form is gone and the stored names are compared with it.
        gridName = fr->qr()->value(QStringLiteral("NAME")).toString();
        ASSERT_TRUE(fr->miUserImports);
        QAction* a = entry(fr->miUserImports, QStringLiteral("З довідника"));
        ASSERT_NE(a, nullptr);
        {
            // Only the file choice is scripted. The block ends the cancelling script before the
            // next one is set up for the same menu entry.
            ModalScript cancel;
            cancel.then([](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::DirectConnection); });
            a->trigger();
            EXPECT_TRUE(cancel.done());
        }
        ModalScript ms;
        chooseFile(ms, file(QStringLiteral("grid.csv")));
        ms.then(&pressOk);
        ms.okMessage();
        a->trigger();
        EXPECT_TRUE(ms.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_FALSE(gridName.isEmpty());
    // The row the grid stood on belongs to the group picked.
    const QVariant group = sql(QStringLiteral("select GRP_ID from DIC_DEMO where NAME = :N"), {gridName}).value(0);
    // Ties the row the grid stood on to node 3; without this the comparison of groups below could
    // pass with a wrong group.
    ASSERT_EQ(group.toString(), QStringLiteral("3"));
    const QVariantList row = sql(QStringLiteral("select NAME, GRP_ID from DIC_DEMO where ID = 96101"));
    EXPECT_EQ(row.value(0).toString(), gridName + QStringLiteral(" / перший"));
    EXPECT_EQ(row.value(1).toString(), group.toString());
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_DEMO where ID = 96102")).value(0),
              gridName + QStringLiteral(" / типово"));
}

// A DBF table in the OEM code page, written here, is read from its second record.
TEST_F(UserImportRun, ADbfTableInTheOemCodePageIsRead)
{
    // Start row 2 passes over the first record. Parameters are tied to fields by position, not
    // name: ID reads column 1, which the table calls CODE.
    define(9605, QStringLiteral("DBF"), 2, kInsert, 2, 100, QString(), 1,
           {{QStringLiteral("ID"), QStringLiteral("Код"), 1, QString()},
            {QStringLiteral("NAME"), QStringLiteral("Назва"), 2, QString()},
            {QStringLiteral("PRICE"), QStringLiteral("Ціна"), 3, QString()}});
    dbf::Writer w({{"CODE", dbf::FieldType::Character, 10, 0},
                   {"NAME", dbf::FieldType::Character, 40, 0},
                   {"PRICE", dbf::FieldType::Numeric, 10, 2}},
                  dbf::kLanguageOem);
    // Its first field is not a number, so reading this record as data would break the insert into
    // ID.
    w.append({"header", "skipped", dbf::Writer::number(0, 2)});
    // The text is converted to code page 866 by hand, to match the table's language mark and the
    // code page in the definition.
    w.append({"96201", report::toCp866(QStringLiteral("Привет мир")), dbf::Writer::number(12.5, 2)});
    w.append({"96202", report::toCp866(QStringLiteral("Чай зелёный")), dbf::Writer::number(3, 2)});
    write(QStringLiteral("goods.dbf"), w.bytes());
    runMain(QStringLiteral("DBF"), [&](ModalScript& ms) {
        chooseFile(ms, file(QStringLiteral("goods.dbf")));
        ms.then([](QWidget* w) {
            auto* dlg = qobject_cast<TfASK_USER_IMPORT_PARAMETERS*>(w);
            ASSERT_NE(dlg, nullptr);
            // A table has fields of its own, so the operator is not asked for a separator.
            EXPECT_FALSE(dlg->pnlSEPARATOR->isVisible());
            pressOk(w);
        });
        ms.okMessage();
    });
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_DEMO where ID = 96201")).value(0), QStringLiteral("Привет мир"));
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_DEMO where ID = 96202")).value(0),
              QStringLiteral("Чай зелёный"));
    // Three records were written and two are stored: the first lies outside the range.
    EXPECT_EQ(demoRows(96200, 96299), 2);
}

// An office spreadsheet: a number shown "1,5" arrives as 1.5, a date shown 31/12/2023 as
// 31.12.2023, a text "a,b" as it stands; rows past the filled ones still run (empty).
TEST_F(UserImportRun, AnOfficeSpreadsheetPassesShownTextsByCellKind)
{
    // The suite formats in the workstation's locale: a decimal comma.
    qputenv("LC_ALL", "uk_UA.UTF-8");
    // PRICE and SHOWN both read column 2, so one cell is tested as a number for the money column
    // and as text inside NAME.
    define(9606, QStringLiteral("Таблиця"), 3,
           QStringLiteral("insert into DIC_DEMO (ID, NAME, PRICE) values (:ID, cast(:TEXT as varchar(40)) || '|' || "
                          "cast(:DAY as varchar(40)) || '|' || cast(:SHOWN as varchar(20)), :PRICE)"),
           1, 1, QString(), 2,
           {{QStringLiteral("ID"), QStringLiteral("Код"), 1, QString()},
            {QStringLiteral("PRICE"), QStringLiteral("Ціна"), 2, QString()},
            {QStringLiteral("DAY"), QStringLiteral("Дата"), 3, QString()},
            {QStringLiteral("TEXT"), QStringLiteral("Текст"), 4, QString()},
            {QStringLiteral("SHOWN"), QStringLiteral("Ціна як текст"), 2, QString()}});
    {
        // The block closes the document and drops the connection object before the import opens
        // the file itself.
        reports::TOOCalc calc;
        calc.SetConnect(true);
        ASSERT_TRUE(calc.Connect());
        calc.OpenDocument(QString(), reports::oomHidden, reports::ommNever);
        reports::TOOCalcSheet* s = calc.Sheets()->SheetByIndex(0);
        // Cell positions count from 0, column first, while the definition's columns count from 1:
        // position (2, 0) is column 3 of row 1.
        s->CellByPosition(0, 0)->SetAsNumber(96301);
        s->CellByPosition(1, 0)->SetAsNumber(1.5);
        const int dateFormat = calc.NumberFormats()->Add(QStringLiteral("DD/MM/YYYY"));
        reports::TOOCalcCell* day = s->CellByPosition(2, 0);
        day->SetAsNumber(45291); // 31 December 2023
        day->SetFormat(dateFormat);
        s->CellByPosition(3, 0)->SetAsText(QStringLiteral("a,b"));
        // Checks the starting point: if the suite did not show a comma and slashes, the result
        // below would say nothing about the conversion.
        ASSERT_EQ(s->CellByPosition(1, 0)->AsText(), QStringLiteral("1,5"));
        ASSERT_EQ(s->CellByPosition(2, 0)->AsText(), QStringLiteral("31/12/2023"));
        calc.SaveDocument(file(QStringLiteral("prices.ods")));
        calc.CloseDocument();
    }
    runMain(QStringLiteral("Таблиця"), [&](ModalScript& ms) {
        chooseFile(ms, file(QStringLiteral("prices.ods")));
        ms.then(&pressOk);
        ms.okMessage();
    });
    // NAME is built as TEXT|DAY|SHOWN, so the text keeps its comma, the date has points, and the
    // number shown as 1,5 has become 1.5.
    EXPECT_EQ(sql(QStringLiteral("select NAME, PRICE from DIC_DEMO where ID = 96301")),
              (QVariantList{QStringLiteral("a,b|31.12.2023|1.5"),
                            sql(QStringLiteral("select cast(1.5 as D_MONEY) from RDB$DATABASE")).value(0)}));
}

// A workbook of the spreadsheet program (a stored definition of that kind) is read through
// the office suite: the shown texts with their first comma made a point, and every row of
// the range runs, the rows past the filled ones with empty texts.
TEST_F(UserImportRun, AWorkbookRunsEveryRowOfItsRange)
{
    // The statement makes its own key, so rows with empty cells can be stored too: with none in
    // the range it takes 96400 + 1, then one more each time. An aggregate without grouping returns
    // one row even when nothing matches, so the first insert also works.
    define(9608, QStringLiteral("Книга"), 0,
           QStringLiteral(
               "insert into DIC_DEMO (ID, NAME, PRICE) select coalesce(max(ID), 96400) + 1, 'xls ' || "
               "(coalesce(max(ID), 96400) + 1) || '|' || cast(:A as varchar(40)) || '|' || cast(:B as varchar(40)), 0 "
               "from DIC_DEMO where ID between 96401 and 96499"),
           1, 5, QString(), 2,
           {{QStringLiteral("A"), QStringLiteral("Перша"), 1, QString()},
            {QStringLiteral("B"), QStringLiteral("Друга"), 2, QString()}});
    {
        reports::TOOCalc calc;
        calc.SetConnect(true);
        ASSERT_TRUE(calc.Connect());
        calc.OpenDocument(QString(), reports::oomHidden, reports::ommNever);
        reports::TOOCalcSheet* s = calc.Sheets()->SheetByIndex(0);
        s->CellByPosition(0, 0)->SetAsText(QStringLiteral("1,25"));
        // Two commas show that only the first is replaced: the stored text is 1.234,5.
        s->CellByPosition(1, 0)->SetAsText(QStringLiteral("1,234,5"));
        // The surrounding spaces are expected to be gone after the import, leaving x.
        s->CellByPosition(0, 1)->SetAsText(QStringLiteral(" x "));
        s->CellByPosition(1, 1)->SetAsText(QStringLiteral("y"));
        calc.SaveDocument(file(QStringLiteral("book.xls")));
        calc.CloseDocument();
    }
    runMain(QStringLiteral("Книга"), [&](ModalScript& ms) {
        chooseFile(ms, file(QStringLiteral("book.xls")));
        ms.then(&pressOk);
        ms.okMessage();
    });
    QStringList names;
    // Goes one ID past the five rows of the range. For 96406 no row exists and value(0) gives an
    // empty string, which shows that the run stopped at row 5.
    for (int id = 96401; id <= 96406; ++id)
        names << sql(QStringLiteral("select NAME from DIC_DEMO where ID = :ID"), {id}).value(0).toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("xls 96401|1.25|1.234,5"), QStringLiteral("xls 96402|x|y"),
                                  QStringLiteral("xls 96403||"), QStringLiteral("xls 96404||"),
                                  QStringLiteral("xls 96405||"), QString()}));
}

// The demo's price-list imports, as a new administrator finds them in the main menu: the
// current prices of two rows come from a CSV file, then from an office spreadsheet.
TEST_F(UserImportRun, TheDemoPriceListIsImportedFromCsvAndFromASpreadsheet)
{
    // Each file starts with a row of headings. The definitions come from the demo data, so this
    // test inserts none.
    write(QStringLiteral("prices.csv"), "Рядок;Ціна\r\n2401;99.50\r\n2402;101\r\n");
    {
        reports::TOOCalc calc;
        calc.SetConnect(true);
        ASSERT_TRUE(calc.Connect());
        calc.OpenDocument(QString(), reports::oomHidden, reports::ommNever);
        reports::TOOCalcSheet* s = calc.Sheets()->SheetByIndex(0);
        s->CellByPosition(0, 0)->SetAsText(QStringLiteral("Рядок"));
        s->CellByPosition(1, 0)->SetAsText(QStringLiteral("Ціна"));
        // Row 2403 is only in the spreadsheet and 2401 and 2402 only in the CSV file, so each
        // price below shows which import stored it.
        s->CellByPosition(0, 1)->SetAsNumber(2403);
        s->CellByPosition(1, 1)->SetAsNumber(120.25);
        calc.SaveDocument(file(QStringLiteral("prices.ods")));
        calc.CloseDocument();
    }
    QStringList messages;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        const std::pair<const char*, const char*> runs[] = {{"Ціни прайс-листа з CSV", "prices.csv"},
                                                            {"Ціни прайс-листа з таблиці", "prices.ods"}};
        // Both imports run in one session of the program, the second after the first has reported
        // its end.
        for (const auto& [name, path] : runs) {
            QAction* a = entry(m->menuGroup(QStringLiteral("miUserImport")), QString::fromUtf8(name));
            ASSERT_NE(a, nullptr) << name;
            ModalScript ms;
            chooseFile(ms, file(QString::fromLatin1(path)));
            ms.then(&pressOk);
            ms.okMessage();
            a->trigger();
            EXPECT_TRUE(ms.done()) << name;
            messages << ms.messages;
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Імпорт завершено"), QStringLiteral("Імпорт завершено")}));
    // Reads the current price in hundredths as an integer, so that 99.50 is compared exactly as
    // 9950 and 120.25 as 12025.
    auto price = [this](int row) {
        return sql(QStringLiteral("select cast(PRICE * 100 as integer) from DIC_PRICE_LIST_DT where HD_ID = :H and "
                                  "IS_CURRENT = 1"),
                   {row})
            .value(0)
            .toInt();
    };
    EXPECT_EQ(price(2401), 9950);
    EXPECT_EQ(price(2402), 10100);
    EXPECT_EQ(price(2403), 12025);
}

// Without the office suite a spreadsheet export writes nothing and says so, and a
// spreadsheet import warns that the suite is missing and stores nothing.
TEST_F(UserImportRun, WithoutTheOfficeSuiteNothingIsWrittenAndTheOperatorIsTold)
{
    // An empty directory that must exist until runAs returns, since the program looks for the
    // suite there.
    QTemporaryDir noSuite;
    ASSERT_TRUE(noSuite.isValid());
    qputenv("UNO_PATH", noSuite.path().toLocal8Bit());
    sql(QStringLiteral("insert into USER_EXPORT_EX (ID, NAME, SQL, TYPE_ID, CODE_PAGE, FORM_NAME_ID) values (9607, "
                       "'Таблиця назв', 'select NAME from DIC_DEMO', 3, 1, 'fMain')"));
    QStringList exportMessages, importMessages;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        QAction* e = entry(m->menuGroup(QStringLiteral("miUserExport")), QStringLiteral("Таблиця назв"));
        ASSERT_NE(e, nullptr);
        ModalScript ms;
        // An export asks for its parameters first and the file second, the reverse of an import.
        ms.then(&pressOk);
        chooseFile(ms, file(QStringLiteral("names.ods")));
        ms.okMessage();
        e->trigger();
        EXPECT_TRUE(ms.done());
        // The script is local to the lambda, so its messages are copied out for the checks after
        // the run.
        exportMessages = ms.messages;
        QAction* i = entry(m->menuGroup(QStringLiteral("miUserImport")), QStringLiteral("Ціни прайс-листа з таблиці"));
        ASSERT_NE(i, nullptr);
        ModalScript mi;
        // The only step is the warning: it comes before any file is chosen.
        mi.okMessage();
        i->trigger();
        EXPECT_TRUE(mi.done());
        importMessages = mi.messages;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    // Done straight after the run, so that later tests in this process do not look for the suite
    // in a directory that is about to be deleted.
    qunsetenv("UNO_PATH");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(exportMessages,
              QStringList{QStringLiteral("Офісний пакет на цьому робочому місці не запускається: файл не записано")});
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("names.ODS"))));
    EXPECT_EQ(importMessages,
              QStringList{QStringLiteral("Офісний пакет на цьому робочому місці недоступний: вибрано CSV")});
}

} // namespace
} // namespace tarvik::test
