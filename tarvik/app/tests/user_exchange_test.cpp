// The user exports, functions and data exports as an administrator runs them from the
// main window on the demo database.
#include "tarvik/app/tests/program_fixture.h"

#include "common/report/text_export.h"
#include "common/util/text.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/definition_editors.h"
#include "tarvik/reports/user_exchange/export_to_dbf.h"
#include "tarvik/reports/user_exchange/user_exports.h"
#include "tarvik/reports/user_exchange/user_functions.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/modal.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>

namespace tarvik::test {
namespace {

using reports::TfSOURCE_PANEL_EDIT;

// Runs the user exports, functions and data exports from their menus and then looks at what they
// left: files in the database's directory and rows in the definition tables. The fixture's helpers
// find a menu entry, answer the file dialog, type into a parameter panel and press OK. In the
// tests the modal answers are queued in a ModalScript before the action is triggered, as the
// windows come up while trigger() is running. The steps collect labels and messages in locals, and
// most comparisons wait until runAs has returned.
class UserExchangeRun : public ProgramFixture {
protected:
    QString file(const QString& name) const { return QDir(m_db.dir()).filePath(name); }
    // A file that cannot be opened gives a text with its name instead of empty bytes, so a failed
    // comparison shows which file was absent.
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing file ") + name.toUtf8();
    }
    // Compares the whole text of the entry and gives null if none matches, which the callers
    // assert before they trigger it.
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Queues an answer for the file dialog. accept() is protected in QFileDialog, so it is invoked
    // by name through the meta-object, directly, which closes the dialog before the step ends.
    static void chooseFile(ModalScript& ms, const QString& path)
    {
        ms.then([path](QWidget* w) {
            auto* fd = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(fd, nullptr) << w->metaObject()->className();
            fd->selectFile(path);
            QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
        });
    }
    // Works for panels whose editor is a line edit; another kind of editor fails the assertion and
    // nothing is typed.
    static void typeInto(TfSOURCE_PANEL_EDIT* p, const QString& text)
    {
        auto* e = qobject_cast<QLineEdit*>(p->Editor);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        typeText(e, text);
    }
    // Key presses carrying the characters (the test library's own only knows ASCII keys).
    static void typeText(QWidget* w, const QString& text)
    {
        // One press and one release for each character, with the character as the event's text and
        // an unknown key code, because Cyrillic letters have no ASCII key to name.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
    static void pressOk(QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton); }
};

// The demo export asks the part of the name, is saved under the chosen name with ".CSV",
// and writes every column name and value followed by the separator, values unquoted, lines
// ending in CR LF, in the Windows code page.
TEST_F(UserExchangeRun, TheDemoExportAsksItsParameterAndWritesTheCsvByteForByte)
{
    // Two goods that match the typed part of the name. The second carries the separator inside its
    // name, which shows that the value is written without quotes.
    sql(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (9001, 'Зебра-чай')"));
    sql(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (9002, 'Зебра; смугаста')"));
    UiScript script;
    QStringList labels;
    // A pointer kept outside the lambda, since the messages gathered during the run are read after
    // it. It stays null if the menu entry was not found, hence the assertion before its first use
    // below.
    ModalScript* ms = nullptr;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = entry(m->menuGroup(QStringLiteral("miUserExport")), QStringLiteral("Товари (CSV)"));
        ASSERT_NE(a, nullptr);
        ms = new ModalScript;
        ms->then([&](QWidget* w) {
            const auto panels = w->findChildren<TfSOURCE_PANEL_EDIT*>();
            for (auto* p : panels)
                labels << p->Label_->text();
            ASSERT_EQ(panels.size(), 1);
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            w->grab().save(dir + QStringLiteral("/user_export_run.png"));
            // Typed in lower case while the stored names begin with a capital, so finding both
            // rows needs a search that ignores case.
            typeInto(panels[0], QStringLiteral("зебра"));
            pressOk(w);
        });
        chooseFile(*ms, file(QStringLiteral("report.txt")));
        ms->okMessage();
        a->trigger();
        EXPECT_TRUE(ms->done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(labels, QStringList{QStringLiteral("Частина назви")});
    EXPECT_EQ(ms->messages.value(0), QStringLiteral("Експорт завершено"));
    delete ms;
    // The chosen extension is replaced, not added to: report.txt becomes report.CSV and no
    // report.txt is left behind.
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("report.txt"))));
    // Neither inserted row has a group, so GRP_NAME is empty and its separator follows the one
    // after the name: 9001;Зебра-чай;; and the line end.
    EXPECT_EQ(read(QStringLiteral("report.CSV")),
              ToCp1251(QStringLiteral("ID;NAME;GRP_NAME;\r\n9001;Зебра-чай;;\r\n9002;Зебра; смугаста;;\r\n")));
}

// An export of a catalogue's grid: asked parameters read in statement order, an unasked
// one whose name the grid has takes the grid's value over its default, and GRP_ID the
// selected group; the DBF file holds 50-character fields in the OEM code page and the
// spreadsheet the same cells for an outside reader.
TEST_F(UserExchangeRun, ACatalogueExportBindsTheGridAndWritesDbfAndSpreadsheet)
{
    // One column for each way a value can arrive: asked (:A and :B), taken from the grid (:NAME),
    // taken from the selected group (:GRP_ID), and a null to see how an empty cell is written.
    const QString select = QStringLiteral(
        "select cast(:A as varchar(10)) as FIRST_ASKED, cast(:B as varchar(60)) as SECOND_ASKED, "
        "cast(:NAME as varchar(60)) as FROM_GRID, cast(:GRP_ID as bigint) as GRP, cast(null as varchar(5)) as NOTHING "
        "from RDB$DATABASE");
    // The same statement is registered twice: kind 2 is run to a DBF file and kind 3 to a
    // spreadsheet.
    for (int kind : {2, 3}) {
        // The IDs are built from the kind so that the two rounds do not collide: kind 2 makes
        // export 102 with parameters 202, 302 and 402, kind 3 export 103 with 203, 303 and 403.
        sql(QStringLiteral("insert into USER_EXPORT_EX (ID, NAME, SQL, TYPE_ID, CODE_PAGE, FORM_NAME_ID) values (:ID, :N, :S, "
                           ":K, 1, 'fDIC_DEMOfrMaster')"),
            {100 + kind, QStringLiteral("kind %1").arg(kind), select, kind});
        // B first in the table: the panels follow the statement, A before B.
        sql(QStringLiteral("insert into USER_EXPORT_EX_PARAMS (ID, EXPORT_EX_ID, NAME, DISPLAY_NAME, PARAM_TYPE, "
                           "IS_ASK_USER) values (:ID, :E, 'b', 'Second', 0, 1)"),
            {200 + kind, 100 + kind});
        sql(QStringLiteral("insert into USER_EXPORT_EX_PARAMS (ID, EXPORT_EX_ID, NAME, DISPLAY_NAME, PARAM_TYPE, "
                           "IS_ASK_USER) values (:ID, :E, 'A', 'First', 0, 1)"),
            {300 + kind, 100 + kind});
        // Not asked, and given a default that must not appear: the grid has a NAME of its own, and
        // the files are compared with that one.
        sql(QStringLiteral("insert into USER_EXPORT_EX_PARAMS (ID, EXPORT_EX_ID, NAME, PARAM_TYPE, IS_ASK_USER, "
                           "DEFAULT_SOURCE) values (:ID, :E, 'NAME', 0, 0, 'default loses')"),
            {400 + kind, 100 + kind});
    }
    UiScript script;
    QStringList labels;
    QString gridName;
    qlonglong groupId = -1;
    // Counts the rounds that reach their end. A failed ASSERT in the lambda leaves the lambda
    // alone, so the 2 expected after the run shows that both exports were gone through.
    int done = 0;
    atBackOffice(script, [&](TfMain* m) {
        m->acDIC_DEMO->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        uGeoGrid::TfrGrid* fr = form->frMaster;
        // The grid has to stand on a row, because its NAME is what the export binds and what the
        // files are compared with.
        ASSERT_TRUE(fr->qr()->isActive() && fr->qr()->recordCount() > 0);
        gridName = fr->qr()->value(QStringLiteral("NAME")).toString();
        ASSERT_TRUE(fr->miUserExportsEx);
        for (int kind : {2, 3}) {
            QAction* a = entry(fr->miUserExportsEx, QStringLiteral("kind %1").arg(kind));
            ASSERT_NE(a, nullptr) << kind;
            ModalScript ms;
            ms.then([&](QWidget* w) {
                const auto panels = w->findChildren<TfSOURCE_PANEL_EDIT*>();
                QList<TfSOURCE_PANEL_EDIT*> sorted(panels.begin(), panels.end());
                // findChildren gives the panels in the order of the object tree; sorting by their
                // vertical place gives the order the user sees, which is the one under test.
                std::sort(sorted.begin(), sorted.end(), [](auto* x, auto* y) { return x->y() < y->y(); });
                labels.clear();
                for (auto* p : sorted)
                    labels << p->Label_->text();
                ASSERT_EQ(sorted.size(), 2);
                typeInto(sorted[0], QStringLiteral("перше"));
                // 57 characters, more than the 50 a DBF field holds: the DBF has to cut it and the
                // spreadsheet has to keep it whole.
                typeInto(sorted[1], QStringLiteral("Довгий текст, який явно перевищує п'ятдесят символів поля"));
                pressOk(w);
            });
            // As with the CSV, the extension typed here is not the one that ends up on disk: the
            // results are read below as grid.DBF and grid.ODS.
            chooseFile(ms, file(kind == 2 ? QStringLiteral("grid.dbf") : QStringLiteral("grid.odf")));
            ms.okMessage();
            a->trigger();
            EXPECT_TRUE(ms.done());
            ++done;
        }
        // The group the catalogue stands on: the group of the rows it shows.
        if (fr->qr()->hasField(QStringLiteral("GRP_ID")))
            groupId = fr->qr()->value(QStringLiteral("GRP_ID")).toLongLong();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(done, 2);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));

    const QString longText = QStringLiteral("Довгий текст, який явно перевищує п'ятдесят символів поля");
    const QByteArray dbf = read(QStringLiteral("grid.DBF"));
    // A DBF header is 32 bytes, then 32 for each field, then one closing byte. Five fields make
    // 193, and a file with a record has to be longer.
    ASSERT_GT(dbf.size(), 32 + 5 * 32 + 1);
    EXPECT_EQ(dbf[0], '\x03');
    EXPECT_EQ(static_cast<unsigned char>(dbf[29]), 0x26);
    // A field name has 11 bytes with its closing zero, so ten letters fit and FIRST_ASKED loses
    // its D.
    EXPECT_EQ(dbf.mid(32, 11), QByteArray("FIRST_ASKE") + '\0');
    EXPECT_EQ(dbf[32 + 11], 'C');
    // Within a field's 32 bytes, the type stands at offset 11 and the length at offset 16.
    EXPECT_EQ(static_cast<unsigned char>(dbf[32 + 16]), 50);
    const int headerLength = 32 + 5 * 32 + 1;
    // A record begins with one byte for the deletion mark, so the fields start at 1, 51, 101, 151
    // and 201. The one at 151 is the group, whose value is compared in the spreadsheet below.
    const QByteArray record = dbf.mid(headerLength, 1 + 5 * 50);
    EXPECT_EQ(record.mid(1, 50), report::toCp866(QStringLiteral("перше")).leftJustified(50, ' '));
    EXPECT_EQ(record.mid(51, 50), report::toCp866(longText).left(50));
    EXPECT_EQ(record.mid(101, 50), report::toCp866(gridName).left(50).leftJustified(50, ' '));
    // The null column is written as 50 blanks.
    EXPECT_EQ(record.mid(201, 50), QByteArray(50, ' '));
    // The byte that closes a DBF file after its last record.
    EXPECT_EQ(dbf.right(1), QByteArray("\x1A"));

    // The spreadsheet: the header row and the row of values, the long one whole.
    const char* reader =
        "import sys\nfrom odf.opendocument import load\nfrom odf.table import Table, TableRow, TableCell\n"
        "from odf import teletype\nt = load(sys.argv[1]).spreadsheet.getElementsByType(Table)[0]\n"
        "for r in t.getElementsByType(TableRow):\n    print('|'.join(teletype.extractText(c) for c in "
        "r.getElementsByType(TableCell)))\n";
    // A separate Python process with the odf library reads the file, so the check does not lean on
    // the program's own idea of the format. The path is passed as argv[1], after the script text.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(reader), file(QStringLiteral("grid.ODS"))});
    ASSERT_TRUE(p.waitForFinished(30000));
    // groupId is still -1 if the grid has no GRP_ID field, and an empty cell is expected then.
    const QString expectedGroup = groupId >= 0 ? QString::number(groupId) : QString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).toStdString(),
              (QStringLiteral("FIRST_ASKED|SECOND_ASKED|FROM_GRID|GRP|NOTHING\n") + QStringLiteral("перше|") + longText +
               QStringLiteral("|") + gridName + QStringLiteral("|") + expectedGroup + QStringLiteral("|\n"))
                  .toStdString())
        << p.readAllStandardError().toStdString();
}

// The demo function asks the new name and the group in statement order and changes the
// group in its own transaction; Cancel runs nothing; a statement the database refuses
// shows the database's text and leaves nothing changed.
TEST_F(UserExchangeRun, AUserFunctionRunsOnceInItsOwnTransaction)
{
    // Any existing group will do; its ID serves both the renaming and the refused function, so a
    // single look at its name in the end covers the two.
    const QVariantList group = sql(QStringLiteral("select first 1 ID, NAME from DIC_GOODS_GRP order by NAME"));
    ASSERT_FALSE(group.isEmpty());
    sql(QStringLiteral("insert into USER_FUNCTIONS (ID, NAME, SQL, FORM_NAME_ID) values (50, 'Refused', "
                       "'update DIC_GOODS_GRP set NAME = null where ID = :GRP_ID', 'fMain')"));
    // Not asked and with the group's ID as its default, so the refused statement does aim at an
    // existing row.
    sql(QStringLiteral("insert into USER_FUNCTIONS_PARAMETERS (ID, FUNC_ID, NAME, PARAM_TYPE, IS_ASK_USER, DEFAULT_SOURCE) "
                       "values (50, 50, 'GRP_ID', 0, 0, :G)"),
        {group.value(0)});
    UiScript script;
    QStringList labels;
    QStringList errors;
    atBackOffice(script, [&](TfMain* m) {
        QMenu* menu = m->menuGroup(QStringLiteral("miUserFunctions"));
        QAction* rename = entry(menu, QStringLiteral("Перейменувати групу товарів"));
        QAction* refused = entry(menu, QStringLiteral("Refused"));
        ASSERT_TRUE(rename && refused);
        {
            ModalScript ms;
            // The first round is left by Cancel, and the same entry is then triggered again for
            // the real run.
            ms.then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton); });
            rename->trigger();
            EXPECT_TRUE(ms.done());
        }
        {
            ModalScript ms;
            ms.then([&](QWidget* w) {
                // Sorted by height on the window, so that index 0 is the new name and index 1 the
                // group, in the labels as well as in the values filled in.
                QList<TfSOURCE_PANEL_EDIT*> panels = w->findChildren<TfSOURCE_PANEL_EDIT*>();
                std::sort(panels.begin(), panels.end(), [](auto* x, auto* y) { return x->y() < y->y(); });
                for (auto* p : panels)
                    labels << p->Label_->text();
                ASSERT_EQ(panels.size(), 2);
                auto* box = qobject_cast<TUComboBoxEx*>(panels[1]->Editor);
                ASSERT_NE(box, nullptr);
                // The combo is set by the value behind the item, the group's ID as text, not by
                // the name it shows.
                box->SetValue(group.value(0).toString());
                typeInto(panels[0], QStringLiteral("Перейменована"));
                pressOk(w);
            });
            rename->trigger();
            EXPECT_TRUE(ms.done());
        }
        {
            ModalScript ms;
            // The run window comes up even though this function asks nothing; its OK starts the
            // statement, and the window after it is the error.
            ms.then([](QWidget* w) { pressOk(w); });
            ms.then([&](QWidget* w) {
                for (QLabel* l : w->findChildren<QLabel*>())
                    errors << l->text();
                QTest::keyClick(w, Qt::Key_Escape);
            });
            refused->trigger();
            // Waits up to 20 seconds instead of checking at once, so an error window that appears
            // after trigger() has returned is still read and closed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return ms.done(); }, 20000));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Нова назва"), QStringLiteral("Група")}));
    // The refused function ran after the renaming on the same group, so finding the new name shows
    // both that the first was committed and that the second changed nothing.
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_GOODS_GRP where ID = :ID"), {group.value(0)}).value(0).toString(),
              QStringLiteral("Перейменована"));
    // The database's own refusal of the empty name, in the user's language.
    EXPECT_TRUE(errors.join(QLatin1Char(' ')).contains(QStringLiteral("DIC_GOODS_GRP"))) << errors.join(QLatin1Char('|')).toStdString();
}

// The data export of the main menu: the default of its parameter is computed, the file
// name's [DATE] expanded, numbers and texts typed as the result's columns; a run that
// finds no row writes no file and says 0.
TEST_F(UserExchangeRun, TheDataExportWritesTypedFieldsAndNothingForNoRows)
{
    const QDate today = QDate::currentDate();
    UiScript script;
    QStringList messages;
    atBackOffice(script, [&](TfMain* m) {
        QAction* a = nullptr;
        // Looked up by object name, since this menu's entries are told apart here by the
        // definition's number and not by their text.
        for (QAction* x : m->menuGroup(QStringLiteral("mgExportData"))->actions())
            if (x->objectName() == QLatin1String("urexp1"))
                a = x;
        ASSERT_NE(a, nullptr);
        // The empty string leaves the computed default in place; 999999999 is a lower bound above
        // the IDs in use, so that run finds no row.
        for (const char* from : {"", "999999999"}) {
            ModalScript ms;
            ms.then([&, from](QWidget* w) {
                auto* dlg = qobject_cast<reports::TfEXPORT*>(w);
                ASSERT_NE(dlg, nullptr);
                EXPECT_TRUE(dlg->windowTitle().endsWith(QStringLiteral(" - [Товари у DBF]"))) << dlg->windowTitle().toStdString();
                // Written with a small [date], so the placeholder has to be recognised in either
                // case.
                dlg->edFileName->setText(file(QStringLiteral("goods_[date].dbf")));
                auto* panel = dlg->pClient->findChild<reports::TParamPanel*>(QStringLiteral("FROM_ID"));
                ASSERT_NE(panel, nullptr);
                // Read before anything is typed, so the 0 is the computed default; the first run
                // uses it as it stands.
                EXPECT_EQ(panel->ParamValue.toDouble(), 0.0);
                dlg->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/data_export_run.png"));
                if (*from) {
                    auto* e = panel->findChild<QLineEdit*>();
                    // The default is selected first so that the typed digits replace it instead of
                    // being added to it.
                    e->selectAll();
                    typeText(e, QString::fromLatin1(from));
                }
                pressOk(w);
            });
            ms.then([&](QWidget* w) {
                messages << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
                QTest::keyClick(w, Qt::Key_Return);
            });
            a->trigger();
            EXPECT_TRUE(ms.done());
            // Both runs expand to the same file name on the same day. Moving the first result away
            // frees the name, so a file under it at the end could come only from the second run.
            if (!*from)
                QFile::rename(file(QStringLiteral("goods_") + today.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(".dbf")),
                              file(QStringLiteral("first.dbf")));
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // The same condition as the export's own statement, ID >= :FROM_ID, with the default of 0 put
    // in.
    const int goods = sql(QStringLiteral("select count(*) from DIC_GOODS where ID >= 0")).value(0).toInt();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Експортовано записів: %1 у файл ").arg(goods))) << messages[0].toStdString();
    // The message ends right after the words for the file: without rows there is no name to give.
    EXPECT_EQ(messages[1], QStringLiteral("Експортовано записів: 0 у файл "));
    const QByteArray dbf = read(QStringLiteral("first.dbf"));
    // Two fields: 32 + 2 * 32 + 1 = 97 bytes of header.
    ASSERT_GT(dbf.size(), 97);
    // The record count begins at byte 4, lowest byte first, so this one byte equals the whole
    // count as long as there are fewer than 256 goods.
    EXPECT_EQ(static_cast<unsigned char>(dbf[4]), goods);
    EXPECT_EQ(dbf.mid(32, 3), QByteArray("ID\0", 3));
    // The first field's description starts at byte 32 and the second's at 64. ID comes out as a
    // number 20 wide and NAME as text 250 wide, unlike the grid export, where the fields are
    // 50-character text.
    EXPECT_EQ(dbf[32 + 11], 'N');
    EXPECT_EQ(static_cast<unsigned char>(dbf[32 + 16]), 20);
    EXPECT_EQ(dbf[64 + 11], 'C');
    EXPECT_EQ(static_cast<unsigned char>(dbf[64 + 16]), 250);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("goods_") + today.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral(".dbf"))));
}

// The export list of the main window: a definition added in it exists only after OK; the
// import parameter of a spreadsheet import picks its column among A to IV.
TEST_F(UserExchangeRun, TheListsCommitOnOkOnlyAndTheImportColumnsRunToIv)
{
    UiScript script;
    int columnItems = 0;
    QString lastColumn;
    QVariant lastValue;
    atBackOffice(script, [&](TfMain* m) {
        // Both rounds press OK in the inner editor and differ only in how the list is closed, so
        // what becomes of the new row depends on the list's button alone.
        for (bool ok : {false, true}) {
            ModalScript ms;
            ms.then([&, ok](QWidget* w) {
                auto* list = qobject_cast<reports::TfUserDefinitionList*>(w);
                ASSERT_NE(list, nullptr);
                EXPECT_TRUE(list->frDetail->acAdd->isEnabled());
                const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
                QDir().mkpath(dir);
                list->grab().save(dir + QStringLiteral("/user_export_list.png"));
                // Registered from within the list's own step, just before acAdd, because the
                // editor opens on top of the list and must be answered before that trigger
                // returns.
                onNextModal([ok](QWidget* ed) {
                    auto* e = qobject_cast<reports::TfUSER_EXPORT_EX_EDITOR*>(ed);
                    ASSERT_NE(e, nullptr);
                    e->edNAME->setFocus();
                    typeText(e->edNAME, ok ? QStringLiteral("Kept") : QStringLiteral("Dropped"));
                    e->mSQL->setPlainText(QStringLiteral("select 1 from RDB$DATABASE"));
                    ed->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/user_export_editor.png"));
                    QTest::mouseClick(e->btOk, Qt::LeftButton);
                });
                list->frMaster->acAdd->trigger();
                QTest::mouseClick(ok ? list->btOk : list->btCancel, Qt::LeftButton);
            });
            m->action(QStringLiteral("acUserExportOptions"))->trigger();
            EXPECT_TRUE(ms.done());
        }
        // Makes the demo import a spreadsheet one before its list is opened; the parameter editor
        // then offers the combo of column letters and hides the plain edit.
        sql(QStringLiteral("update USER_IMPORT set IMPORT_TYPE = 3 where ID = 1001"));
        ModalScript ms;
        ms.then([&](QWidget* w) {
            auto* list = qobject_cast<reports::TfUserDefinitionList*>(w);
            ASSERT_NE(list, nullptr);
            onNextModal([&](QWidget* ed) {
                auto* e = qobject_cast<reports::TfUSER_IMPORT_PARAMS_EDITOR*>(ed);
                ASSERT_NE(e, nullptr);
                EXPECT_TRUE(e->cbCOLUMN->isVisible());
                EXPECT_FALSE(e->edCOLUMN->isVisible());
                // Read while the editor is open, and copied out because the editor is gone when
                // they are compared.
                columnItems = e->cbCOLUMN->count();
                lastColumn = e->cbCOLUMN->itemText(e->cbCOLUMN->count() - 1);
                lastValue = e->cbCOLUMN->GetValueOfIndex(e->cbCOLUMN->count() - 1);
                QTest::mouseClick(e->btCancel, Qt::LeftButton);
            });
            list->frDetail->acEdit->trigger();
            QTest::mouseClick(list->btCancel, Qt::LeftButton);
        });
        m->action(QStringLiteral("acUserImportOptions"))->trigger();
        EXPECT_TRUE(ms.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(sql(QStringLiteral("select count(*) from USER_EXPORT_EX where NAME = 'Dropped'")).value(0).toInt(), 0);
    // The test typed just the name and the statement, so the form, the type and the separator
    // found here are what a new definition starts with.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from USER_EXPORT_EX where NAME = 'Kept' and FORM_NAME_ID = 'fMain' and "
                                 "TYPE_ID = 1 and SEPARATOR = ';'"))
                  .value(0)
                  .toInt(),
              1);
    // A to Z are 26 columns and IV is 9 * 26 + 22 = 256. The combo holds one entry more than that,
    // so the last index and the value of IV are both 256.
    EXPECT_EQ(columnItems, 257);
    EXPECT_EQ(lastColumn, QStringLiteral("IV"));
    EXPECT_EQ(lastValue.toInt(), 256);
}

// The customise window lists the data exports; "Make Params" turns the statement's
// parameters into rows (new ones appended with their position, vanished ones removed, a
// repeated name kept once); Cancel keeps none of it.
TEST_F(UserExchangeRun, MakeParamsFollowsTheStatementAndCancelKeepsNothing)
{
    UiScript script;
    QStringList before, after;
    atBackOffice(script, [&](TfMain* m) {
        QAction* customise = m->action(QStringLiteral("acExportCustomize"));
        ASSERT_NE(customise, nullptr);
        EXPECT_TRUE(customise->isVisible() && customise->isEnabled());
        ModalScript ms;
        ms.then([&](QWidget* w) {
            auto* form = qobject_cast<reports::TfEXPORT_CUSTOMIZE*>(w);
            ASSERT_NE(form, nullptr);
            dataset::Query* params = form->frParams->qr();
            ASSERT_TRUE(params && params->isActive());
            // Gives each parameter as NAME@ORDER_IDX, so one list shows the names, their positions
            // and a doubled row at once. It moves the query's cursor and leaves it on the last
            // row.
            const auto names = [params] {
                QStringList out;
                params->fetchAll();
                for (int r = 0; r < params->recordCount(); ++r) {
                    params->moveTo(r);
                    out << params->value(QStringLiteral("NAME")).toString() + QLatin1Char('@') +
                               params->value(QStringLiteral("ORDER_IDX")).toString();
                }
                return out;
            };
            before = names();
            dataset::Query* exports = form->frExports->qr();
            // The export's row is put into edit before the memo is filled. The new statement and
            // the parameter rows made from it are then the changes Cancel has to drop.
            exports->edit();
            form->mSELECT_SQL->setPlainText(
                QStringLiteral("select ID from DIC_GOODS where NAME = :NAME and ID > :LOW and ID <> :LOW"));
            QTest::mouseClick(form->btMakeParams, Qt::LeftButton);
            // Read before Cancel, while the new rows are still in the window's query; the database
            // is asked separately after the run.
            after = names();
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            form->grab().save(dir + QStringLiteral("/export_customize.png"));
            QTest::mouseClick(form->btCancel, Qt::LeftButton);
        });
        customise->trigger();
        EXPECT_TRUE(ms.done());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(before, QStringList{QStringLiteral("FROM_ID@0")});
    // FROM_ID is gone because the new statement no longer has it, NAME takes position 0, and LOW,
    // though used twice, has a single row at position 1.
    EXPECT_EQ(after, (QStringList{QStringLiteral("NAME@0"), QStringLiteral("LOW@1")}));
    // list() joins the names of all matching rows with commas, so the bare FROM_ID means that the
    // one old row is back and no new one was kept.
    EXPECT_EQ(sql(QStringLiteral("select list(NAME) from USER_EXPORT_PARAMS where EXPORT_ID = 1")).value(0).toString(),
              QStringLiteral("FROM_ID"));
    EXPECT_EQ(sql(QStringLiteral("select SELECT_SQL from USER_EXPORT where ID = 1")).value(0).toString(),
              QStringLiteral("select ID, NAME from DIC_GOODS where ID >= :FROM_ID order by ID"));
}

}  // namespace
}  // namespace tarvik::test
