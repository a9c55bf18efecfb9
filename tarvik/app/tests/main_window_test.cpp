/*
 * Drives the whole program through its windows against a temporary database, then checks what it
 * showed, stored and returned. A typical test prepares rows and workstation options, queues steps
 * in a UiScript, and calls runAs or run, which holds the test until the program ends while the
 * steps act on it. The step given to atBackOffice receives the main window and fills local
 * variables, which are compared after the exit. Answers to modal windows must be queued before the
 * call that opens them, since that call waits for the window to close. Two parameterised suites
 * repeat one flow over tables of cases, and the ScriptRunner tests call the SQL splitter directly.
 */
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/demo_editors.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/front/password_dlg.h"
#include "test/support/modal.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/app/help_windows.h"
#include "tarvik/app/replica.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/forms/uDicEditor.h"
#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/app/self_update.h"
#include "tarvik/core/script_runner.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_preview_control.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <QTextBrowser>
#include <QPointer>

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace tarvik;
using tarvik::test::ProgramFixture;
using tarvik::test::UiScript;
using tarvik::test::TempDatabase;

namespace {

class MainWindow : public ProgramFixture {};

}  // namespace

// The goods card of the demo catalogue, opened as a user does (menu, then the list's edit):
// every control shows the record's value, and what the user changes reaches the database
// with the record when the card is confirmed.
TEST_F(MainWindow, TheDemoGoodsCardShowsAndWritesEveryFieldOfTheRecord)
{
    // Filled inside the card's handler before anything is changed, and compared after the program
    // has ended.
    QStringList shown;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1000, 700);
        m->action(QStringLiteral("acDIC_DEMO"))->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        form->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/demo_catalogue.png"));
        // The edit works on the grid's current record, so the grid is first moved to record 3, the
        // same one that is read back from the database at the end.
        ASSERT_TRUE(form->frMaster->qr()->locate(QStringLiteral("ID"), {3}));
        // Queued before ExecuteGridAction below, because that call returns only once the card has
        // been closed by this handler.
        tarvik::test::onNextModal([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_DEMO_EDITOR*>(w);
            // An unexpected window is rejected before the failure is recorded. Left open, it would
            // keep ExecuteGridAction from returning and the test would hang instead of failing.
            if (!card) {
                static_cast<QDialog*>(w)->reject();
                ADD_FAILURE() << w->metaObject()->className();
                return;
            }
            QTest::qWait(20);
            card->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/demo_goods_card.png"));
            QStringList marks;
            // Each mark becomes its caption followed by + when checked and - otherwise. For record
            // 3 the first two marks end in - and the third in +, which is the joined text expected
            // below.
            for (int i = 0; i < card->clMARKS->count(); ++i)
                marks << card->clMARKS->item(i)->text() + (card->clMARKS->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QStringLiteral("-"));
            // Twelve values are read in the order of the expected list further down; a control
            // added here needs its value at the same place there. The check box is compared as the
            // number of its Qt::CheckState, not as 0 or 1.
            shown << card->edGRP_ID->Text() << QString::number(card->rgKIND->ItemIndex())
                  << card->cbTAX_GROUP->currentText() << card->cbPRICE_KIND->currentText()
                  << QString::number(card->cbIS_ACTIVE->checkState()) << QString::number(card->edSHELF_DAYS->value())
                  << card->edSALE_FROM->time().toString(QStringLiteral("HH:mm")) << card->edOFFER_TILL->text()
                  << QString::number(card->edBTN_COLOR->Selected()) << marks.join(QLatin1Char(','))
                  << card->lMARKS->text() << card->findChild<QRadioButton*>(QStringLiteral("rbKIND2"))->text();

            // The user's changes, control by control.
            card->clMARKS->item(1)->setCheckState(Qt::Checked);  // spicy
            // Looks for the one group whose user data is 1. The search is recursive because groups
            // may lie below other groups; without that flag only the top level would be compared.
            const QModelIndexList drinks = card->edGRP_ID->Editor()->model()->match(
                card->edGRP_ID->Editor()->model()->index(0, 0), Qt::UserRole, 1, 1, Qt::MatchExactly | Qt::MatchRecursive);
            if (drinks.size() == 1) {
                card->edGRP_ID->Editor()->tree()->setCurrentIndex(drinks.first());
                // Setting the current index moves the tree's selection only, so the signal that
                // reports a choice is emitted by hand, as is done for the tax group below.
                emit card->edGRP_ID->Editor()->activated(0);
            }
            card->findChild<QRadioButton*>(QStringLiteral("rbKIND2"))->click();
            card->cbTAX_GROUP->setCurrentIndex(2);
            // Qt sends activated for a user's choice and not for setCurrentIndex called from code.
            // Without this line whatever listens to that signal would not hear of the new tax
            // group.
            emit card->cbTAX_GROUP->activated(2);
            card->cbPRICE_KIND->SetValue(QStringLiteral("1"));
            card->cbIS_ACTIVE->click();
            card->edSHELF_DAYS->setValue(5);
            // The card showed a dash here, so this also checks going from no date to a date.
            // Midnight in UTC is set and the plain date must come back from the column.
            card->edOFFER_TILL->setDateTime(QDateTime(QDate(2026, 9, 1), QTime(0, 0), Qt::UTC));
            static_cast<QDialog*>(w)->accept();
        });
        EXPECT_TRUE(form->frMaster->ExecuteGridAction(eacEdit));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Гарячі страви"), QStringLiteral("1"), QStringLiteral("А — ПДВ 20%"),
                                  QStringLiteral("Фіксована"), QString::number(Qt::Checked), QStringLiteral("2"),
                                  QStringLiteral("11:00"), QStringLiteral("—"), QStringLiteral("3381759"),
                                  QStringLiteral("Вегетаріанське-,Гостре-,Новинка+"), QStringLiteral("Позначки"),
                                  QStringLiteral("Послуга")}));
    // The inner select sorts the marks before list() joins them into one string, so the result can
    // be compared as text. It must read 2,3: the mark the record already had and the one checked
    // in the card.
    const QVariantList row = sql(QStringLiteral("select GRP_ID, KIND, TAX_GROUP, PRICE_KIND, IS_ACTIVE, SHELF_DAYS, "
                                                "OFFER_TILL, (select list(MARK_ID) from (select MARK_ID from "
                                                "DIC_DEMO_MARK_LINKS where DEMO_ID = 3 order by MARK_ID)) "
                                                "from DIC_DEMO where ID = 3"));
    ASSERT_EQ(row.size(), 8);
    EXPECT_EQ(row[0].toInt(), 1);
    EXPECT_EQ(row[1].toInt(), 2);
    EXPECT_EQ(row[2].toInt(), 2);
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(row[4].toInt(), 0);
    EXPECT_EQ(row[5].toInt(), 5);
    EXPECT_EQ(row[6].toDate(), QDate(2026, 9, 1));
    EXPECT_EQ(row[7].toString(), QStringLiteral("2,3"));
}

TEST_F(MainWindow, ATableOpenedTwiceShowsOneWindowRefreshedAndUnknownTablesAreRefused)
{
    // The counts start at -1, a value no real count has, so a step that was not reached cannot
    // look like an empty grid.
    int rowsFirst = -1, rowsSecond = -1;
    QStringList messages;
    QVariant picked, cancelledPick;
    qsizetype windowsLeft = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1000, 700);
        m->action(QStringLiteral("acDIC_DEMO"))->trigger();
        auto* form = m->findChild<TfDIC_DEMO*>();
        ASSERT_NE(form, nullptr);
        QTest::qWait(50);
        rowsFirst = form->frMaster->GridDB()->model()->rowCount();
        // The row is inserted behind the open window's back. It takes its group from an existing
        // row, and the grid must show exactly one row more after the second press.
        sql(QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) select 900, GRP_ID, 'Сік', 20 from DIC_DEMO "
                           "where NAME = 'Чай'"));
        // The button of the open window is down; the second press refreshes that window.
        EXPECT_TRUE(m->toolButton(QStringLiteral("tbDIC_DEMO"))->isChecked());
        m->action(QStringLiteral("acDIC_DEMO"))->trigger();
        QTest::qWait(50);
        EXPECT_EQ(m->findChildren<TfDIC_DEMO*>().size(), 1);
        rowsSecond = m->findChild<TfDIC_DEMO*>()->frMaster->GridDB()->model()->rowCount();
        // The registry finds a name in any case; a table without a window is refused.
        EXPECT_TRUE(bool(FindTableFormClass(QStringLiteral("dic_demo"))));
        EXPECT_THROW(FindTableFormClass(QStringLiteral("NO_SUCH_TABLE")), ETableFormNotFound);
        // The handler answers the message that GetRecord brings up for DIC_TABLES. It has to be
        // waiting before the call, which then gives 0 as its result.
        tarvik::test::onNextModal([&](QWidget* w) {
            messages << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            static_cast<QDialog*>(w)->accept();
        });
        picked = m->GetRecord(QStringLiteral("DIC_TABLES"));
        // A cancelled pick on a catalogue with a window leaves no window behind (the demo
        // catalogue stands in for the goods catalogue, whose window registers itself later).
        RegisterTableForm(QStringLiteral("DIC_GOODS"), [](QWidget* owner) { return new TfDIC_DEMO(UserLngID, owner); });
        // Taken while the first catalogue window is still open, so the difference computed below
        // counts only what the cancelled pick leaves behind.
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        tarvik::test::onNextModal([](QWidget* w) { w->close(); });
        cancelledPick = m->GetRecord(QStringLiteral("DIC_GOODS"));
        // Windows released with deleteLater still exist until their deferred delete event is
        // handled. Sending those events now keeps such windows out of the count.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windowsLeft = QApplication::topLevelWidgets().size() - windowsBefore;
        // The catalogue form sits inside another widget in the main window, so it is that
        // enclosing window which is closed; the toolbar button must then come up again.
        m->findChild<TfDIC_DEMO*>()->parentWidget()->close();
        QTest::qWait(20);
        EXPECT_FALSE(m->toolButton(QStringLiteral("tbDIC_DEMO"))->isChecked());
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_GT(rowsFirst, 0);
    EXPECT_EQ(rowsSecond, rowsFirst + 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Запис не знайдено"))) << messages[0].toStdString();
    EXPECT_EQ(picked, QVariant(0));
    EXPECT_EQ(cancelledPick, QVariant(0));
    EXPECT_EQ(windowsLeft, 0);
}

TEST_F(MainWindow, AReportScriptsPickIsMadeOnTheOneFormOfTheTableAndFreesIt)
{
    int made = 0;
    QVariant record, node, cancelledNode, plain;
    bool plainFreed = false;
    QList<int> madePerPick;
    qsizetype windowsLeft = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain*) {
        // The demo catalogue stands in for the goods catalogue; the shifts get a window
        // that is no catalogue.
        RegisterTableForm(QStringLiteral("DIC_GOODS"), [&made](QWidget* owner) {
            // Counts the forms made through the registry. A pick that built one form to look at
            // and another to show would be seen as 2.
            ++made;
            return new TfDIC_DEMO(UserLngID, owner);
        });
        RegisterTableForm(QStringLiteral("JOR_SHIFTS"), [&made, &plainFreed](QWidget* owner) {
            ++made;
            auto* w = new QDialog(owner);
            // The destroyed signal is what proves that the dialog was freed, and not merely closed
            // or hidden. The flag lives in the test's scope and so outlives the dialog.
            QObject::connect(w, &QObject::destroyed, [&plainFreed] { plainFreed = true; });
            return w;
        });
        const auto windowsBefore = QApplication::topLevelWidgets().size();
        // Runs one pick as a report script would, by function name and table name. The counter is
        // reset first, and deferred deletes are handled before returning, so each entry of
        // madePerPick and the final window count stand for finished picks.
        const auto pick = [&](const char* function, const char* table) {
            made = 0;
            QVariant r;
            EXPECT_TRUE(CallReportFunction(QString::fromLatin1(function), {QString::fromLatin1(table)}, r));
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            madePerPick << made;
            return r;
        };
        // A row: its group in the tree, the row in the grid, OK.
        tarvik::test::onNextModal([](QWidget* w) {
            auto* form = qobject_cast<TfDIC_DEMO*>(w);
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(form->frTree->SelectNode(1));
            // Gives the event loop a turn between choosing the group in the tree and looking for
            // record 2 in the grid.
            QTest::qWait(20);
            ASSERT_TRUE(form->frMaster->qr()->locate(QStringLiteral("ID"), {2}));
            form->accept();
        });
        record = pick("GetRecord", "DIC_GOODS");
        tarvik::test::onNextModal([](QWidget* w) {
            auto* form = qobject_cast<TfDIC_DEMO*>(w);
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(form->frTree->SelectNode(3));
            form->accept();
        });
        node = pick("GetNode", "DIC_GOODS");
        // A cancelled node pick must give -1, whereas the record pick on the plain dialog below
        // gives 0, so a caller has to test for the value that belongs to its function.
        tarvik::test::onNextModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        cancelledNode = pick("GetNode", "DIC_GOODS");
        // A window that is no catalogue picks nothing and is freed unshown.
        plain = pick("GetRecord", "JOR_SHIFTS");
        // By now all four picks are over and their deferred deletes are done; any surplus here
        // would be a window that a pick forgot to free.
        windowsLeft = QApplication::topLevelWidgets().size() - windowsBefore;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(record.toLongLong(), 2);
    EXPECT_EQ(node.toLongLong(), 3);
    EXPECT_EQ(cancelledNode.toLongLong(), -1);
    EXPECT_EQ(plain.toLongLong(), 0);
    EXPECT_TRUE(plainFreed);
    // One form per pick: the pick is made on the window getForm made.
    EXPECT_EQ(madePerPick, (QList<int>{1, 1, 1, 1}));
    EXPECT_EQ(windowsLeft, 0);
}

TEST_F(MainWindow, HelpShowsItsPagesTheErrorPageForAMissingOneAndEditsTheLastRealPage)
{
    // The help pages are placed beside the database file, in a HELP folder the test makes itself,
    // so their texts are known.
    const QDir dir(m_db.dir());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("HELP")));
    // An ASSERT inside a lambda leaves only the lambda. A file that cannot be opened is recorded
    // as a failure, and the test itself goes on.
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("HELP/fMain.html"), "<html><body><h1>Tarvik</h1><p>Start page</p></body></html>");
    write(QStringLiteral("HELP/error.html"), "<html><body><h1>No help for this window yet</h1></body></html>");
    // The workstation's HTML editor: records the file it was asked to open.
    const QString editorLog = dir.filePath(QStringLiteral("editor.log"));
    // The script appends its first argument as one line, so two calls leave two lines in the order
    // they were made. That order is compared at the end.
    write(QStringLiteral("editor.sh"), "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + editorLog.toUtf8() + "\"\n");
    // A newly written file is not executable, and the program must be able to start this one as a
    // command.
    QFile::setPermissions(dir.filePath(QStringLiteral("editor.sh")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    wsOption(QStringLiteral("HTML_EDITOR"), dir.filePath(QStringLiteral("editor.sh")));
    const QString start = dir.filePath(QStringLiteral("HELP/fMain.html"));
    const QString missing = dir.filePath(QStringLiteral("HELP/fDIC_DEMO.html"));
    // The editor is a process of its own and may write its line late, so the log is read again
    // until it holds the wanted number of lines. After ten seconds whatever is there is returned,
    // and the comparison fails instead of the test hanging.
    const auto editorLines = [&](int count) {
        QStringList lines;
        (void)QTest::qWaitFor(
            [&] {
                QFile f(editorLog);
                lines = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                                    : QStringList();
                return lines.size() >= count;
            },
            10000);
        return lines;
    };
    QString shown, afterError, missingShown;
    QStringList menuItems, edited;
    bool newWindowAfterClose = false, missingCreated = false;
    QRect placed, restored;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->action(QStringLiteral("acHelp"))->trigger();
        TfHELP* help = TfHELP::Shared();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        shown = help->WebBrowser->toPlainText();
        help->grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots/help_window.png"));
        // The page's menu is the window's own.
        QTimer::singleShot(50, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                for (QAction* a : popup->actions())
                    menuItems << (a->isSeparator() ? QStringLiteral("-") : a->text());
                popup->close();
            }
        });
        Q_EMIT help->WebBrowser->customContextMenuRequested(QPoint(20, 20));
        // A link to the error page: the editor still opens the page shown before it.
        help->WebBrowser->setSource(QUrl::fromLocalFile(dir.filePath(QStringLiteral("HELP/error.html"))));
        afterError = help->WebBrowser->toPlainText();
        // The error page is on show at this moment, yet the line expected in the log is the path
        // of the start page.
        help->acOpenInEditorExecute();
        edited = editorLines(1);
        // A window without its page shows the error page and edits a new page of its name.
        ASSERT_TRUE(TfHELP::ShowPage(missing));
        missingShown = TfHELP::Shared()->WebBrowser->toPlainText();
        TfHELP::Shared()->acOpenInEditorExecute();
        edited = editorLines(2);
        // The script set as editor writes nothing but its log, so a file found at this path was
        // created by the program.
        missingCreated = QFileInfo::exists(missing);
        // Closed, the window goes; the next request makes a new one where the last one was.
        TfHELP::Shared()->setGeometry(140, 120, 600, 430);
        // Read back instead of reusing the numbers above, because the window system may adjust a
        // requested geometry.
        placed = TfHELP::Shared()->geometry();
        // A QPointer becomes null when its object is destroyed, which tells a window that was
        // deleted from one that was only hidden. The deferred delete has to be handled before that
        // can be seen.
        const QPointer<TfHELP> first = TfHELP::Shared();
        first->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(TfHELP::Shared(), nullptr);
        m->action(QStringLiteral("acHelp"))->trigger();
        newWindowAfterClose = TfHELP::Shared() != nullptr && TfHELP::Shared() != first.data();
        if (TfHELP::Shared()) {
            restored = TfHELP::Shared()->geometry();
            TfHELP::Shared()->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // No help pages: nothing is shown.
        QDir(dir.filePath(QStringLiteral("HELP"))).removeRecursively();
        // With the whole folder removed not even error.html is left to fall back on, so the
        // command must not create a window at all.
        m->action(QStringLiteral("acHelp"))->trigger();
        EXPECT_EQ(TfHELP::Shared(), nullptr);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(shown.contains(QStringLiteral("Start page"))) << shown.toStdString();
    EXPECT_EQ(menuItems, (QStringList{QStringLiteral("&Back"), QStringLiteral("&Forward"), QStringLiteral("-"),
                                      QStringLiteral("Open in editor")}));
    EXPECT_TRUE(afterError.contains(QStringLiteral("No help"))) << afterError.toStdString();
    EXPECT_TRUE(missingShown.contains(QStringLiteral("No help"))) << missingShown.toStdString();
    EXPECT_EQ(edited, (QStringList{start, missing}));
    EXPECT_TRUE(missingCreated);
    EXPECT_TRUE(newWindowAfterClose);
    EXPECT_EQ(restored, placed);
}

TEST_F(MainWindow, AddShowsTheEditorAgainWithTheUsersInputAfterAFailedSaveAndEditSavesTheCurrentRecord)
{
    QStringList messages;
    QString parentShownAgain;
    bool added = false, cancelledAdd = true, emptyEdit = true, edited = false, editorOnEmpty = false;
    int editorsFreed = 0, rowsAfterCancel = -1, rowsBefore = -1;
    bool sourceCleared = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        ASSERT_TRUE(bool(formServices().editRecord));
        // One write transaction serves the four editor calls below. It is committed only at the
        // end of the step, after which the fixture's queries can check the rows.
        fbsql::Transaction tr(m->DB, fbsql::TransactionSet::Write);
        dataset::UpdateSql upd;
        // The new ID is the highest one plus 1, and coalesce makes it 1 in an empty table. The
        // editor therefore supplies only the parent and the name.
        upd.setInsertSql(QStringLiteral("insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME) select coalesce(max(ID), 0) + 1, "
                                        ":PARENT_ID, :NAME from DIC_DEMO_GRP"));
        upd.setModifySql(QStringLiteral("update DIC_DEMO_GRP set NAME = :NAME where ID = :OLD_ID"));
        dataset::Query q(m->DB);
        q.setTransaction(&tr);
        q.setUpdateObject(&upd);
        q.setSql(QStringLiteral("select ID, PARENT_ID, NAME from DIC_DEMO_GRP where ID between 1 and 3 order by ID"));
        q.open();
        q.fetchAll();
        rowsBefore = q.recordCount();
        // Builds an editor with one edit per field, named "ed" plus the field so that the steps
        // can find it. The editor has no parent and is not deleted here: editRecord takes it over,
        // and the counter must reach 4, one for each call.
        const auto editor = [&] {
            auto* f = new TfDicEditor;
            for (const char* field : {"PARENT_ID", "NAME"}) {
                auto* ed = new TUDBEdit(f->p);
                ed->setObjectName(QStringLiteral("ed") + QString::fromLatin1(field));
                ed->SetDataField(QString::fromLatin1(field));
            }
            QObject::connect(f, &QObject::destroyed, [&editorsFreed] { ++editorsFreed; });
            return f;
        };
        // The old text is selected first, so the typed text replaces it. In the second round of
        // the add this turns the parent 999 into 1 instead of appending to it.
        const auto type = [](QWidget* w, const char* name, const QString& text) {
            auto* ed = w->findChild<QLineEdit*>(QString::fromLatin1(name));
            ed->selectAll();
            QTest::keyClicks(ed, text);
        };
        const auto ok = [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton); };
        {
            // A group under one that does not exist: refused, shown again as typed.
            tarvik::test::ModalScript s;
            s.then([&](QWidget* w) {
                type(w, "edNAME", QStringLiteral("Sauces"));
                type(w, "edPARENT_ID", QStringLiteral("999"));
                ok(w);
            });
            s.then([&](QWidget* w) {
                messages << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
                static_cast<QDialog*>(w)->accept();
            });
            s.then([&](QWidget* w) {
                // The input is read before it is corrected, to show that the failed save kept what
                // the user had typed.
                parentShownAgain = w->findChild<QLineEdit*>(QStringLiteral("edPARENT_ID"))->text();
                type(w, "edPARENT_ID", QStringLiteral("1"));
                ok(w);
            });
            // The last argument chooses the mode: true adds a record, false edits the current one.
            // The call returns only when the user has saved or cancelled, so both rounds of the
            // editor happen inside it.
            added = formServices().editRecord(editor(), &q, true);
            EXPECT_TRUE(s.done());
        }
        // The data source offered to the edit controls must be taken back when the call ends;
        // otherwise controls made later could still find the finished record.
        sourceCleared = EditDataSource() == nullptr;
        {
            tarvik::test::ModalScript s;
            s.then([&](QWidget* w) {
                type(w, "edNAME", QStringLiteral("Draft"));
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
            });
            cancelledAdd = formServices().editRecord(editor(), &q, true);
            // The cancelled record must also leave the query's buffer, so the count may be higher
            // by the one group saved before and not by two.
            rowsAfterCancel = q.recordCount();
        }
        {
            tarvik::test::ModalScript s;
            // This step is not meant to run. It is queued so that an editor opened by mistake is
            // noted and closed instead of blocking the test.
            s.then([&](QWidget* w) {
                editorOnEmpty = true;
                static_cast<QDialog*>(w)->reject();
            });
            dataset::Query none(m->DB);
            none.setTransaction(&tr);
            none.setUpdateObject(&upd);
            // The condition is false for each row, which gives a query that is open and has its
            // fields but holds no record to edit.
            none.setSql(QStringLiteral("select ID, PARENT_ID, NAME from DIC_DEMO_GRP where 1 = 0"));
            none.open();
            emptyEdit = formServices().editRecord(editor(), &none, false);
            // Time for a window that might come up late to reach the step above before the script
            // goes out of scope.
            QTest::qWait(50);
        }
        {
            // The call edits the current record, so the query is moved off the group added before.
            // The update statement then finds the row by its OLD_ID.
            ASSERT_TRUE(q.locate(QStringLiteral("ID"), {2}));
            tarvik::test::ModalScript s;
            s.then([&](QWidget* w) {
                type(w, "edNAME", QStringLiteral("Dishes of the day"));
                ok(w);
            });
            edited = formServices().editRecord(editor(), &q, false);
        }
        tr.commit();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(added);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(parentShownAgain, QStringLiteral("999"));
    EXPECT_TRUE(sourceCleared);
    EXPECT_FALSE(cancelledAdd);
    EXPECT_EQ(rowsAfterCancel, rowsBefore + 1);  // the saved one only
    EXPECT_FALSE(emptyEdit);
    EXPECT_FALSE(editorOnEmpty);
    EXPECT_TRUE(edited);
    // One editor for each call, including the one over the empty query, where it was handed over
    // but not shown.
    EXPECT_EQ(editorsFreed, 4);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_DEMO_GRP where NAME = 'Sauces' and PARENT_ID = 1")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from DIC_DEMO_GRP where NAME = 'Draft'")).value(0).toInt(), 0);
    EXPECT_EQ(sql(QStringLiteral("select NAME from DIC_DEMO_GRP where ID = 2")).value(0).toString(), QStringLiteral("Dishes of the day"));
}

namespace {

// One run of the service threads. The fields up to travelOptions prepare the database and the
// hooks; the flags after them say what must be found while the main window is open.
struct ThreadCase {
    const char* name;
    const char* kkUse;   // the loyalty service of the demo workstation
    int servicesWs;      // the workstation the services run on
    bool travelOptions;  // the channel manager has options of its own
    // The first three flags say which thread runs. The last says whether the action acUployalLog
    // exists, which does not follow from the thread itself: a case below expects the action
    // without the thread.
    bool loyal, online, travel, loyaltyLogShown;
};

// GoogleTest calls this to print a parameter, so a failing case is reported by its name and not as
// raw bytes.
void PrintTo(const ThreadCase& c, std::ostream* os) { *os << c.name; }

class OutsideThreads : public ProgramFixture, public ::testing::WithParamInterface<ThreadCase> {};

}  // namespace

TEST_P(OutsideThreads, RunOnTheirWorkstationFromTheStartUntilTheWindowGoes)
{
    const ThreadCase c = GetParam();
    wsOption(QStringLiteral("KK_USE"), QString::fromLatin1(c.kkUse));
    wsOption(QStringLiteral("UPLOYAL_LOG_THREAD"), QStringLiteral("1"));
    // The three services get the same workstation, and two of them are switched on in all cases.
    // The cases therefore differ only in that workstation, the loyalty setting and the channel
    // manager's options.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set UPLOYAL_WS_ID = :W, USE_TRAVEL_LINE = 1, TRAVEL_LINE_WS_ID = :W, "
                       "ZIDIDU_IS_ACTIVE = 1, ZIDIDU_WS_ID = :W"),
        {c.servicesWs, c.servicesWs, c.servicesWs});
    // The counters are written in the service threads and read in the test's thread, hence atomic.
    // The plain onlineWs is read only after the program has ended.
    std::atomic<int> loyalRuns{0}, onlineRuns{0}, travelRuns{0}, ended{0};
    std::atomic<bool> loyalLog{false};
    QVariant onlineWs;
    // Keeps a thread at work until it is asked to stop, so that it can be seen running. The ended
    // counter rises only when the thread leaves by that request.
    const auto until = [&ended](TServiceThread& t) {
        while (!t.stopRequested())
            QThread::msleep(5);
        ++ended;
    };
    // The real work of the threads is replaced through global hooks. They must be in place before
    // runAs, because the threads start with the program.
    outsideThreadWork().loyalChequeSender = [&](TServiceThread& t) {
        ++loyalRuns;
        loyalLog = t.FLog;
        until(t);
    };
    outsideThreadWork().onlineOrders = [&](TServiceThread& t, const QVariantMap& settings) {
        ++onlineRuns;
        onlineWs = settings.value(QStringLiteral("ZIDIDU_WS_ID"));
        until(t);
    };
    outsideThreadWork().travelLine = [&](TServiceThread& t) {
        ++travelRuns;
        until(t);
    };
    if (c.travelOptions)
        outsideThreadWork().travelLineOptionsPresent = [] { return true; };
    bool loyal = false, online = false, travel = false, logShown = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // Started threads need a moment to reach their hooks before they are looked at.
        QTest::qWait(30);
        loyal = m->loyalThread() && m->loyalThread()->isRunning();
        online = TZididuThread::Running() && TZididuThread::Running()->isRunning();
        travel = m->travelLineThread() && m->travelLineThread()->isRunning();
        logShown = m->action(QStringLiteral("acUployalLog")) != nullptr;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    const auto started = [](bool b) { return b ? 1 : 0; };
    // The hooks hold references to locals of this test and are global, so they are reset before
    // the function can be left. This also gives the next case the default work again.
    outsideThreadWork() = OutsideThreadWork{};
    EXPECT_TRUE(script.done());
    EXPECT_EQ(loyal, c.loyal);
    EXPECT_EQ(online, c.online);
    EXPECT_EQ(travel, c.travel);
    EXPECT_EQ(logShown, c.loyaltyLogShown);
    // Compares counts and not just flags, so a thread started twice fails here as well as one that
    // was not started.
    EXPECT_EQ(loyalRuns.load(), started(c.loyal));
    EXPECT_EQ(onlineRuns.load(), started(c.online));
    EXPECT_EQ(travelRuns.load(), started(c.travel));
    // The log flag was switched on through a workstation option and can be seen only where the
    // loyalty thread ran.
    if (c.loyal) {
        EXPECT_TRUE(loyalLog.load());
    }
    if (c.online) {
        EXPECT_EQ(onlineWs.toLongLong(), 1);
    }
    // Whatever ran was asked to stop and ended with the window.
    EXPECT_EQ(ended.load(), started(c.loyal) + started(c.online) + started(c.travel));
    EXPECT_EQ(TZididuThread::Running(), nullptr);
}

// The program runs as workstation 1. With the services on 1 and the loyalty setting 2 or 3 the
// loyalty thread runs; with 0 it does not, and its log action is gone too. With the services on 2
// nothing runs here, but the log action stays, since the setting alone decides it. Without its
// options only the channel manager's thread is missing.
INSTANTIATE_TEST_SUITE_P(
    Workstations, OutsideThreads,
    ::testing::Values(ThreadCase{"AllHere", "2", 1, true, true, true, true, true},
                      ThreadCase{"ChannelManagerWithoutItsOptions", "3", 1, false, true, true, false, true},
                      ThreadCase{"OnAnotherWorkstation", "3", 2, true, false, false, false, true},
                      ThreadCase{"NoOutsideLoyalty", "0", 1, true, false, true, true, false}),
    [](const ::testing::TestParamInfo<ThreadCase>& i) { return std::string(i.param.name); });

TEST_F(MainWindow, AUserWithOneMenuModeGetsItAndSeesOnlyItsItems)
{
    // The cashier last used a mode he no longer has: his one mode is taken.
    sql(QStringLiteral("update SEC_USERS set LAST_MENU_MODE_ID = 1 where ID = 3"));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // The stored mode 1 is not offered to this user, so the start must take mode 2 and not
        // keep the stale number.
        EXPECT_EQ(m->CurrentMenuMode, 2);
        EXPECT_EQ(m->sbText(3), QStringLiteral("Каса"));
        EXPECT_TRUE(m->action(QStringLiteral("acJOR_DEMO"))->isVisible());
        // No row in SEC_MENU_ITEMS: hidden, groups included.
        EXPECT_FALSE(m->action(QStringLiteral("acDIC_DEMO"))->isVisible());
        EXPECT_FALSE(m->menuGroup(QStringLiteral("mgDictionaries"))->menuAction()->isVisible());
        EXPECT_TRUE(m->menuGroup(QStringLiteral("mgDocuments"))->menuAction()->isVisible());
        EXPECT_FALSE(m->action(QStringLiteral("acBackUp"))->isVisible());
        // The mode's popup: the one mode, then logout ... exit.
        QStringList popup;
        // Mode entries are listed by their caption and the fixed commands by their object name, so
        // the expected list reads as the one mode, a separator and then the commands in their
        // order.
        for (QAction* a : m->pmMenuModes->actions())
            popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName().startsWith(QLatin1String("mmItem")) ? a->text() : a->objectName());
        EXPECT_EQ(popup, (QStringList{QStringLiteral("Каса"), QStringLiteral("-"), QStringLiteral("acLogout"), QStringLiteral("acGoToRest"),
                                      QStringLiteral("acGoToFitness"), QStringLiteral("acGoToShop"), QStringLiteral("acExit")}));
        EXPECT_EQ(m->pmMenuModes->defaultAction()->text(), QStringLiteral("Каса"));
        // F11 brings the mode's popup up.
        m->activateWindow();
        // Qt delivers a key to shortcuts only in the active window, so the window is made active
        // before F11 is sent.
        QApplication::setActiveWindow(m);
        QTest::keyClick(m, Qt::Key_F11);
        EXPECT_TRUE(m->pmMenuModes->isVisible()) << "F11 chooses the menu mode";
        // Hidden again so that no open popup stands over the main window when the step ends.
        m->pmMenuModes->hide();
    });
    EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(MainWindow, AReportItemOfTheModeOpensItsPreview)
{
    // A smallest possible report is stored as XML: one dataset that selects a single goods row,
    // and one data band that prints its name. The preview must then contain that name as text.
    sql(QStringLiteral(
        "insert into REP_REPORTS (ID, NAME, GRP_ID, IS_SYSTEM, BODY) values (50, 'Goods list', 1, 0, "
        "'<?xml version=\"1.0\" encoding=\"UTF-8\"?><report name=\"Goods list\">"
        "<dataset name=\"goods\"><sql>select NAME from DIC_GOODS where ID = 5101</sql></dataset>"
        "<page width=\"80\" height=\"0\" left=\"4\" top=\"2\" right=\"4\" bottom=\"4\">"
        "<band kind=\"data\" dataset=\"goods\" height=\"5\"><text x=\"0\" y=\"0\" width=\"72\" height=\"5\">"
        "[goods.NAME]</text></band></page></report>')"));
    // Listing the report under mode 1 is what gives it a menu item. The column really is spelled
    // MEMU_MODE_ID in this table.
    sql(QStringLiteral("insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (50, 1)"));
    const QString goods = sql(QStringLiteral("select NAME from DIC_GOODS where ID = 5101")).value(0).toString();
    QString title;
    QStringList texts;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // The item's object name is built from the report's ID, here 50, between "urpmi" and
        // "_NTR".
        QAction* item = m->findChild<QAction*>(QStringLiteral("urpmi50_NTR"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        // The trigger does not hand back the window it opens, so the preview is searched for among
        // the main window's children by its class name. The text lines of all its pages are
        // gathered.
        for (QWidget* w : m->findChildren<QWidget*>())
            if (w->inherits("tarvik::TfPREVIEW_REPORT")) {
                title = w->windowTitle();
                if (auto* preview = w->findChild<TReportPreview*>(QStringLiteral("Preview")))
                    for (const auto& page : preview->pages())
                        for (const auto& o : page.objects)
                            texts << o.lines;
            }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(title, QStringLiteral("Goods list"));
    // Guards the next check: an empty name could match any blank line of the report.
    EXPECT_FALSE(goods.isEmpty());
    EXPECT_TRUE(texts.contains(goods)) << texts.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindow, SwitchingModesTwiceLeavesOneSetOfReportItemsAndToolbarCaptionsShowFromSixty)
{
    // Each of two modes gets a report of its own, so an item left over from the other mode can be
    // told apart after switching.
    sql(QStringLiteral("insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (1, 1)"));
    sql(QStringLiteral("insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (2, 2)"));
    // The first mobile back end's command, which the demo lists, is taken out of the mode.
    sql(QStringLiteral("delete from SEC_MENU_ITEMS where MENU_MODE_ID = 1 and ACTION_NAME = 'acAndroidService'"));
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // The demo's buttons are wider than the window: the scroll bar stands below them
        // and covers none of them.
        auto* row = m->findChild<QScrollArea*>(QStringLiteral("psMain"));
        ASSERT_TRUE(row);
        // Lets the pending layout work run; before that the sizes and the scroll bar's visibility
        // would be those of an unfinished layout.
        QCoreApplication::processEvents();
        EXPECT_TRUE(row->horizontalScrollBar()->isVisible());
        // The room for the buttons must not shrink because of the scroll bar, so the area has to
        // be as high as the toolbar and the bar together.
        EXPECT_GE(row->viewport()->height(), m->ToolBar->height());
        EXPECT_EQ(row->height(), m->ToolBar->height() + row->horizontalScrollBar()->height());
        EXPECT_EQ(m->CurrentMenuMode, 1);
        // Going to mode 2 and back makes the report items be built again. If the old ones were not
        // removed first, urpmi2_NTR or a second separator would show up in the list below.
        m->SetMenuMode(2);
        m->SetMenuMode(1);
        QMenu* reports = m->menuGroup(QStringLiteral("mgReports"));
        QStringList names;
        for (QAction* a : reports->actions())
            names << a->objectName();
        EXPECT_EQ(names, (QStringList{QStringLiteral("urpmi1_NTR"), QStringLiteral("urpmiSEP"), QStringLiteral("acREP_REPORTS")}));
        EXPECT_TRUE(m->action(QStringLiteral("acDIC_DEMO"))->isVisible());
        EXPECT_TRUE(m->action(QStringLiteral("acSEC_GROUPS"))->isVisible());
        // A command the mode does not list stays hidden.
        EXPECT_FALSE(m->action(QStringLiteral("acAndroidService"))->isVisible());
        // Mode 0 changes nothing.
        m->SetMenuMode(0);
        EXPECT_EQ(m->CurrentMenuMode, 1);

        struct Height {
            int height;
            Qt::ToolButtonStyle style;
        };
        // The heights 59 and 60 stand on either side of the limit at which captions appear, while
        // 24 and 72 check that the style holds further away from it.
        for (const Height h : {Height{24, Qt::ToolButtonIconOnly}, Height{59, Qt::ToolButtonIconOnly},
                               Height{60, Qt::ToolButtonTextUnderIcon}, Height{72, Qt::ToolButtonTextUnderIcon}}) {
            m->ArrangeToolButtons(80, h.height);
            QToolButton* b = m->toolButton(QStringLiteral("tbDIC_DEMO"));
            EXPECT_FALSE(b->isHidden());
            EXPECT_EQ(b->toolButtonStyle(), h.style) << h.height;
            EXPECT_EQ(b->height(), h.height);
            QCoreApplication::processEvents();
            // Making the buttons higher must also make the scroll area higher, or their lower edge
            // would be cut off.
            EXPECT_GE(row->viewport()->height(), h.height) << h.height;
        }
        // The visible buttons in a row, one divider between the two runs, none before
        // the first or after the last.
        QStringList shown;
        int x = 0;
        for (QToolButton* b : m->ToolBar->findChildren<QToolButton*>()) {
            // Hidden buttons take no room in the row, so they are left out of both the order and
            // the positions computed below.
            if (b->isHidden())
                continue;
            shown << (b->property("divider").toBool() ? QStringLiteral("|") : b->objectName());
        }
        // The demo mode's buttons, whatever catalogues it lists: runs of buttons side by side,
        // 80 pixels each, one divider of 8 pixels between two runs, none at either end.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_NE(shown.first(), QStringLiteral("|"));
        EXPECT_NE(shown.last(), QStringLiteral("|"));
        for (int i = 1; i < shown.size(); ++i)
            EXPECT_FALSE(shown[i] == QStringLiteral("|") && shown[i - 1] == QStringLiteral("|")) << i;
        for (const char* name : {"tbDIC_GOODS", "tbDIC_DEMO", "tbJOR_DEMO", "tbSEC_USERS"})
            EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
        // Follows the row from the left and predicts each position. Two buttons stand at 0 and 80;
        // a divider after them moves the next button from 160 to 168. A gap left by a hidden
        // button would shift all that follow.
        for (const QString& n : shown) {
            if (n == QStringLiteral("|")) {
                x += 8;
                continue;
            }
            EXPECT_EQ(m->toolButton(n)->x(), x) << n.toStdString();
            x += 80;
        }
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->resize(900, 500);
        m->grab().save(dir + QStringLiteral("/main_window_mode.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
}

TEST_F(MainWindow, TwoWorkstationMessagesGiveTwoNoticesAndAreMarkedRead)
{
    // The two options switch on the check for messages; the notices then come by themselves,
    // without any action of the user.
    wsOption(QStringLiteral("CHECK_JOR_MESSAGES"), QStringLiteral("1"));
    wsOption(QStringLiteral("CHECK_JOR_MESS_TIMEOUT"), QStringLiteral("1"));
    // Of the three unread messages one is for this workstation, one names no workstation and one
    // is for another. The first two must be shown and marked as read, and the third must stay
    // untouched.
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (11, 1, 'Перше', 0)"));
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (12, null, 'Друге', 0)"));
    sql(QStringLiteral("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (13, 99, 'Чуже', 0)"));
    QStringList captions, keys;
    UiScript script;
    // The last argument leaves the main window open after this step, since the next step has to
    // wait for the notices and closes the window itself.
    atBackOffice(script, [](TfMain*) {}, false);
    script.then([&] {
        // Returning false keeps the step waiting. It goes on only when both notices are up, so the
        // captions are not read from a half-filled list.
        const QList<TfTrayMessage*> shown = TfTrayMessage::Shown();
        if (shown.size() < 2)
            return false;
        for (TfTrayMessage* t : shown) {
            captions << t->caption();
            keys << t->key();
        }
        // The close is posted so that the step can first report that it is finished.
        QTimer::singleShot(0, fMain, [] { fMain->close(); });
        return true;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Перше"), QStringLiteral("Друге")}));
    // A notice's key is the message's ID followed by a fixed word, which keeps the notices of two
    // messages apart.
    EXPECT_EQ(keys, (QStringList{QStringLiteral("11jormessages"), QStringLiteral("12jormessages")}));
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_MESSAGES where IS_READ = 1")).value(0).toInt(), 2);
    EXPECT_EQ(sql(QStringLiteral("select IS_READ from JOR_MESSAGES where ID = 13")).value(0).toInt(), 0);
}

// The screen the login timer chooses, by the workstation's IS_RESTAURANT_FRONT, the
// user's front rights and employee; a screen closed with OK leads to the back office,
// any other close to a logout and a new login.
struct ScreenCase {
    const char* name;
    const char* user;
    // In the cases below 1 leads to Front or FrontAdmin, 3 to Fitness, 4 to Shop, 5 to Cook, and 0
    // to no screen at all.
    int restaurantFront;
    int operatorRight, adminRight, backRight;  // of the user's group
    int screenResult;                          // what the screen ends with
    const char* ran;                           // the screen that ran, "" for none
    bool backOffice;                           // else logged out and asked again
};

class ScreenChoice : public ProgramFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenChoice, ChoosesTheScreenAndFollowsHowItCloses)
{
    const ScreenCase c = GetParam();
    // Rights belong to groups, so the user's name is turned into the ID of its group: 1 for admin,
    // 3 for cashier, and 2 for the one other user of the table, the waiter.
    const int group = QString::fromLatin1(c.user) == QLatin1String("admin") ? 1 : QString::fromLatin1(c.user) == QLatin1String("cashier") ? 3 : 2;
    sql(QStringLiteral("update SEC_FRONT_PRIVILEGES set IS_FRONT_OPERATOR = :O, IS_FRONT_ADMIN = :A, IS_BACK_ALLOW = :B "
                       "where GROUP_ID = :G"),
        {c.operatorRight, c.adminRight, c.backRight, group});
    wsOption(QStringLiteral("IS_RESTAURANT_FRONT"), QString::number(c.restaurantFront));
    // The screens need an employee: the demo's administrator is its manager.
    QStringList ran;
    const std::pair<TScreen, const char*> screens[] = {{TScreen::Front, "Front"}, {TScreen::FrontAdmin, "FrontAdmin"},
                                                       {TScreen::Shop, "Shop"}, {TScreen::Cook, "Cook"},
                                                       {TScreen::Fitness, "Fitness"}};
    // All five screens are replaced, not just the expected one, so a wrong choice shows up in the
    // list as the wrong name. Name and result are copied into the handler, while the list is
    // shared by reference.
    for (auto [screen, name] : screens)
        setScreenWindow(screen, [&ran, name = QString::fromLatin1(name), result = c.screenResult](QWidget* owner) {
            ran << name;
            // A real modal window, closed the way the case says.
            QDialog d(owner);
            d.setObjectName(QStringLiteral("f") + name);
            // The timer fires once the dialog's own event loop is running, and done() gives exec()
            // the result that the case asks for.
            QTimer::singleShot(20, &d, [&d, result] { d.done(result); });
            // The main window must stay out of sight for as long as one of these screens is on
            // show.
            EXPECT_FALSE(owner->isVisible());
            return d.exec();
        });
    QStringList messages;
    bool askedAgain = false;
    UiScript script;
    // The two endings need different answers queued: either the main window appears, or the login
    // is shown again, after a message if the group may not enter the back office.
    if (c.backOffice) {
        atBackOffice(script, [](TfMain*) {});
    } else {
        if (!c.backRight)
            answerMessage(script, messages);  // "nobackallow"
        // Refusing the second login ends the program, which is why these cases expect
        // ExitLoginRefused.
        script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
            askedAgain = true;
            d->reject();
        });
    }
    const int code = runAs(QString::fromLatin1(c.user));
    // The handlers refer to the local list and are kept globally, so they are removed before the
    // list goes out of scope.
    for (auto [screen, name] : screens)
        setScreenWindow(screen, {});
    EXPECT_TRUE(script.done());
    EXPECT_EQ(ran.join(QLatin1Char(',')), QString::fromLatin1(c.ran));
    if (c.backOffice) {
        EXPECT_EQ(code, ExitNormal);
    } else {
        EXPECT_TRUE(askedAgain);
        EXPECT_EQ(code, ExitLoginRefused);
    }
}

// With both front rights the administrator gets FrontAdmin and not Front. Closing with OK leads to
// the back office from FrontAdmin, Shop and Fitness, but not from Front, and not for a group
// without the back-office right. A user without any front right skips the screen even where the
// workstation is set to have one.
INSTANTIATE_TEST_SUITE_P(
    Workstations, ScreenChoice,
    ::testing::Values(
        ScreenCase{"AdministratorPanelClosedWithOkOpensTheBackOffice", "admin", 1, 1, 1, 1, QDialog::Accepted, "FrontAdmin", true},
        ScreenCase{"AdministratorPanelCancelledLogsOut", "admin", 1, 1, 1, 1, QDialog::Rejected, "FrontAdmin", false},
        ScreenCase{"OperatorOrderScreenAlwaysLogsOut", "cashier", 1, 1, 0, 1, QDialog::Accepted, "Front", false},
        ScreenCase{"NoFrontRightGoesToTheBackOffice", "cashier", 1, 0, 0, 1, QDialog::Accepted, "", true},
        ScreenCase{"ShopClosedWithOkOpensTheBackOffice", "cashier", 4, 1, 0, 1, QDialog::Accepted, "Shop", true},
        ScreenCase{"KitchenCancelledLogsOut", "cashier", 5, 1, 0, 1, QDialog::Rejected, "Cook", false},
        ScreenCase{"FitnessClosedWithOkOpensTheBackOffice", "cashier", 3, 1, 0, 1, QDialog::Accepted, "Fitness", true},
        ScreenCase{"BackOfficeWithoutTheRightLogsOut", "waiter", 0, 1, 0, 0, QDialog::Accepted, "", false},
        ScreenCase{"ShopClosedWithOkWithoutBackOfficeLogsOut", "waiter", 4, 1, 0, 0, QDialog::Accepted, "Shop", false}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

namespace {

// Answers an account dialog by setting its fields and accepting it, without any key or click.
// setText also works on a field the user may not edit, so this serves the replication dialog with
// its fixed user name too.
void fillAccount(QWidget* w, const QString& user, const QString& password)
{
    w->findChild<QLineEdit*>(QStringLiteral("edUser"))->setText(user);
    w->findChild<QLineEdit*>(QStringLiteral("edPass"))->setText(password);
    static_cast<QDialog*>(w)->accept();
}

}  // namespace

TEST_F(MainWindow, TheFirstBackupAsksAndStoresTheAccountThenTheFileAndTheBackupRestores)
{
    // Points the settings at the server's database instead of the file, because only there does
    // the backup need an account and a password.
    writeIni(m_db.serverDatabase());
    const QString backup = QDir(m_db.dir()).filePath(QStringLiteral("demo backup.fbk"));
    // The answers to the first backup are queued in order: a wrong account, its message, the right
    // account, the file, the final message. The script is declared out here so that its messages
    // can be compared after the program has ended.
    tarvik::test::ModalScript first;
    first.then([](QWidget* w) { fillAccount(w, QStringLiteral("SYSDBA"), QStringLiteral("not the password")); });
    first.okMessage();  // "wronglogpass"
    first.then([](QWidget* w) { fillAccount(w, QStringLiteral("SYSDBA"), TempDatabase::sysdbaPassword()); });
    first.then([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), QStringLiteral("sdBU"));
        d->selectFile(backup);
        // QFileDialog keeps its accept slot protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(d, "accept");
    });
    first.okMessage();  // "bufinish"
    QStringList secondMessages;
    QString wrong, finished, adminOnly;
    bool tableHidden = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        wrong = msg("wronglogpass");
        finished = msg("bufinish");
        m->action(QStringLiteral("acBackUp"))->trigger();
        // The second backup asks nothing.
        tarvik::test::ModalScript second;
        // Only the final message is expected this time. An account or file dialog would meet a
        // step meant for a message, and the recorded texts would not match.
        second.okMessage();
        m->action(QStringLiteral("acBackUp"))->trigger();
        secondMessages = second.messages;
        // No account reads the table itself, not even an administrator's session.
        try {
            // Uses the program's own connection, so it is the logged-in session that must be
            // refused. The flag is set only when the statement throws.
            fbsql::Transaction tr(m->DB, fbsql::TransactionSet::Read);
            fbsql::Statement st(m->DB, tr, QStringLiteral("select SDL_PASS from SDL_SERVICE_OPTIONS"));
            st.execute();
        } catch (const std::exception&) {
            tableHidden = true;
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(first.done());
    EXPECT_EQ(first.messages, (QStringList{wrong, finished}));
    EXPECT_EQ(secondMessages, QStringList{finished});
    EXPECT_TRUE(tableHidden);
    // The fixture's query can read the table the program's session was refused, so the stored
    // account and path are checked from here.
    const QVariantList stored = sql(QStringLiteral("select SDL_USER, SDL_PASS, BU_PATH from SDL_SERVICE_OPTIONS where ID = 1"));
    EXPECT_EQ(stored.value(0).toString(), QStringLiteral("SYSDBA"));
    EXPECT_EQ(stored.value(1).toString(), TempDatabase::sysdbaPassword());
    EXPECT_EQ(stored.value(2).toString(), backup);
    EXPECT_EQ((QFile::permissions(backup) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                             QFileDevice::WriteOther))
                  .toInt(),
              0)
        << "the backup is readable by its user only, also when written over";

    // The backup restores into a database with the demo's users.
    QTemporaryDir secret;
    // The password is handed to gbak in a file and not as an argument. The file is closed before
    // gbak starts, so its content has been written out.
    QFile pass(secret.filePath(QStringLiteral("p")));
    ASSERT_TRUE(pass.open(QIODevice::WriteOnly));
    pass.write(TempDatabase::sysdbaPassword().toUtf8());
    pass.close();
    const QString restored = QDir(m_db.dir()).filePath(QStringLiteral("restored.fdb"));
    QProcess gbak;
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    // The target names the server, so the server creates the restored file, and the connection
    // below has to open it by the same name.
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-fetch_password"), pass.fileName(), backup,
                                        TempDatabase::server() + QLatin1Char(':') + restored});
    ASSERT_TRUE(gbak.waitForFinished(300000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();
    // Takes over the account and settings of the working connection and changes nothing but the
    // database.
    fbsql::ConnectParams p = m_db.serverParams();
    p.database = TempDatabase::server() + QLatin1Char(':') + restored;
    fbsql::Connection db(p);
    db.open();
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr, QStringLiteral("select count(*) from SEC_USERS"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    // Every user of the demo came back.
    EXPECT_EQ(st.value(0).toInt(), sql(QStringLiteral("select count(*) from SEC_USERS")).value(0).toInt());
}

TEST_F(MainWindow, TheBackupOfTheEmbeddedDemoAsksForNoPasswordAndRestores)
{
    // The settings file of the fixture opens the database file itself, as the README's
    // demo does: SYSDBA needs no password there.
    const QString backup = QDir(m_db.dir()).filePath(QStringLiteral("embedded.fbk"));
    // No step for an account dialog is queued. If one appeared, it would meet the file dialog's
    // step and fail the cast there.
    tarvik::test::ModalScript dialogs;
    dialogs.then([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        d->selectFile(backup);
        QMetaObject::invokeMethod(d, "accept");
    });
    dialogs.okMessage();
    QString finished;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        finished = msg("bufinish");
        m->action(QStringLiteral("acBackUp"))->trigger();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(dialogs.messages, QStringList{finished});

    const QString restored = QDir(m_db.dir()).filePath(QStringLiteral("restored.fdb"));
    QProcess gbak;
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    // Both paths are plain files without a server name, and no password option is given, so the
    // restore also goes through the embedded engine.
    gbak.start(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), backup,
                                        restored});
    ASSERT_TRUE(gbak.waitForFinished(300000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();
    fbsql::ConnectParams p = m_db.embeddedParams();
    p.database = restored;
    fbsql::Connection db(p);
    db.open();
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    fbsql::Statement st(db, tr, QStringLiteral("select count(*) from SEC_USERS"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    // Every user of the demo came back.
    EXPECT_EQ(st.value(0).toInt(), sql(QStringLiteral("select count(*) from SEC_USERS")).value(0).toInt());
}

TEST_F(MainWindow, AFailingBackupShowsTheToolsOutputAndThePasswordNeverStandsInItsArguments)
{
    const QString password = QStringLiteral("s3cret pass");
    // With the account and the path stored beforehand the backup asks nothing and goes straight to
    // running the tool.
    sql(QStringLiteral("update SDL_SERVICE_OPTIONS set SDL_USER = 'SYSDBA', SDL_PASS = :P, BU_PATH = :F where ID = 1"),
        {password, QDir(m_db.dir()).filePath(QStringLiteral("x.fbk"))});
    // A backup tool that fails, recording its arguments and the password it was given.
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("record"));
    {
        QFile tool(bin.filePath(QStringLiteral("gbak")));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        // The script writes its arguments one per line, then walks through them and copies the
        // file named after -fetch_password into a second record. It ends with an error line and
        // exit code 1, so the program sees a failed backup.
        tool.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + record.toUtf8() +
                   "'\nwhile [ $# -gt 0 ]; do [ \"$1\" = -fetch_password ] && cat \"$2\" >> '" + record.toUtf8() +
                   ".pass'; shift; done\necho 'gbak: ERROR: the disk is full'\nexit 1\n");
        tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The folder of the script is put in front, so the program finds it before the real gbak. The
    // old value is kept because the environment belongs to the whole test process, where other
    // tests need the real tool.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ':' + oldPath);
    QStringList texts;
    QString detail, failed;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        failed = msg("bufailed");
        tarvik::test::onNextModal([&](QWidget* w) {
            auto* f = qobject_cast<TMessageForm*>(w);
            texts << f->findChild<QLabel*>(QStringLiteral("Message"))->text();
            // The message itself is the general one; what the tool printed stands in the detail
            // part.
            detail = f->detailMemo()->toPlainText();
            f->accept();
        });
        m->action(QStringLiteral("acBackUp"))->trigger();
    });
    // The exit code is held back so that PATH is restored before any check can leave the function.
    const int code = runAs(QStringLiteral("admin"));
    qputenv("PATH", oldPath);
    EXPECT_EQ(code, ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, QStringList{failed});
    EXPECT_TRUE(detail.contains(QStringLiteral("the disk is full"))) << detail.toStdString();
    QFile args(record);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QString argText = QString::fromUtf8(args.readAll());
    // The order of the leading arguments is fixed here, one per line as the script recorded them.
    // The account's name may stand among them, but the password may not.
    EXPECT_TRUE(argText.startsWith(QStringLiteral("-b\n-g\n-user\nSYSDBA\n-fetch_password\n"))) << argText.toStdString();
    EXPECT_FALSE(argText.contains(QStringLiteral("s3cret")));
    QFile given(record + QStringLiteral(".pass"));
    ASSERT_TRUE(given.open(QIODevice::ReadOnly));
    // The whole content is compared, so the file must hold the password exactly, with its space
    // and without a line break added.
    EXPECT_EQ(QString::fromUtf8(given.readAll()), password);
}

// The database's version decides: one that differs past its third dot is the same
// program; another takes the update, which trusts only files signed for the releases,
// and the login checked meanwhile leaves nothing behind.
TEST_F(MainWindow, TheVersionCheckStartsOnlyOnASameVersionAndAnUnsignedUpdateWritesNothing)
{
    sql(QStringLiteral("update SYS_DB_VERSION set VERSION = '3.0.463.9'"));
    {
        UiScript script;
        atBackOffice(script, [](TfMain*) {});
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    }
    // Now the third part differs, 464 against 463, which stops the start and leads to the update.
    sql(QStringLiteral("update SYS_DB_VERSION set VERSION = '3.0.464.0'"));
    sql(QStringLiteral("insert into SYS_FILES (UID, BODY) values ('exe', 'not a signed program')"));
    // A signature row is present, so the refusal must come from checking it and not from its
    // absence.
    sql(QStringLiteral("insert into SYS_FILES (UID, BODY) values ('exe.sig', :S)"), {QByteArray(64, 'x')});
    QStringList texts;
    UiScript script;
    // Two messages are expected: first the two versions, then the refusal that names the file in
    // question.
    answerMessage(script, texts);
    answerMessage(script, texts);
    const int code = run({QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(script.done());
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("DB version is 3.0.464.0\r\nProgram version is 3.0.463.0"));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("\"exe\""))) << texts[1].toStdString();
    EXPECT_EQ(code, ExitStartFailed);
    // The command-line login was checked before the version was known: what it wrote in
    // the start's transaction (the session token) is undone.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from SYS_SESSION_TOKENS")).value(0).toInt(), 0);
    const QString program = QCoreApplication::applicationFilePath();
    // These are the two names beside the program that must not appear: its own path with a 1
    // added, and the script.
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("1")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(program).absoluteDir().filePath(QStringLiteral("$$tmp.sh"))));
}

// The back office as a new user meets it: every enabled entry of the administrator's mode
// opens its window (catalogues and journals with their stored statements and rows) or its
// dialog, and closes again, without a single error message.
TEST_F(MainWindow, EveryEnabledEntryOfTheAdministratorsModeOpensAndClosesWithoutAnError)
{
    QStringList walked, dialogs, errors, emptyForms, foreign;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1000, 700);
        QList<QAction*> entries;
        // Goes down through the submenus, which is why it needs a name it can call. A hidden
        // submenu is skipped with all it contains, and an entry counts only if it is visible,
        // enabled and named.
        std::function<void(QMenu*)> collect = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    if (a->isVisible())
                        collect(a->menu());
                    continue;
                }
                if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->objectName().isEmpty())
                    entries << a;
            }
        };
        for (QAction* g : m->menuBar()->actions())
            if (g->menu() && g->isVisible())
                collect(g->menu());
        // Every window or dialog an entry opens is looked at and closed; a message is an error.
        QTimer closer;
        closer.setInterval(10);
        // The timer also fires inside the event loop of a modal dialog, and that is what lets
        // a->trigger() return. If closing one window brings up another, a later tick takes care of
        // it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w)
                return;
            // Messages are told apart from other dialogs by their class. Their text goes into the
            // list of errors, which must stay empty.
            if (auto* f = qobject_cast<TMessageForm*>(w)) {
                errors << f->findChild<QLabel*>(QStringLiteral("Message"))->text();
                static_cast<QDialog*>(f)->reject();
                return;
            }
            dialogs << w->objectName();
            for (const QString& t : test::ForeignTexts(w))
                foreign << QStringLiteral("[%1] %2").arg(w->objectName(), t);
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        });
        closer.start();
        // The entries were collected before the walk, so it does not depend on menus that change
        // meanwhile. Exit and logout are left out because they would end the session in the middle
        // of it.
        for (QAction* a : entries) {
            if (a->objectName() == QLatin1String("acExit") || a->objectName() == QLatin1String("acLogout"))
                continue;
            // The PPD exchanges always end in a message of their outcome (their own tests
            // answer it); their import-date journal is walked like any window.
            if (a->objectName().startsWith(QLatin1String("acPPR_SERVER_")) ||
                a->objectName() == QLatin1String("acPPD_Server_SendGreenList"))
                continue;
            walked << a->objectName();
            a->trigger();
            // Time for the window to fill and for the closing timer to deal with what the entry
            // opened.
            QTest::qWait(30);
            for (QMdiSubWindow* sub : m->mdi->subWindowList())
                for (const QString& t : test::ForeignTexts(sub))
                    foreign << QStringLiteral("[%1] %2").arg(sub->widget()->objectName(), t);
            // A catalogue window passes only if it has a master grid with a statement that is not
            // blank and at least one row. One that opens empty would raise no error message and so
            // needs this check.
            for (QMdiSubWindow* sub : m->mdi->subWindowList())
                if (auto* dic = qobject_cast<TfDicEx*>(sub->widget()))
                    if (!dic->frMaster || dic->frMaster->qr()->sql().trimmed().isEmpty() || !dic->frMaster->hasRows())
                        emptyForms << dic->objectName();
            // Closed after each entry, so that the next round does not look at windows left by an
            // earlier one.
            m->CloseAllWindows();
            QTest::qWait(10);
        }
        closer.stop();
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/main_window_admin.png"));
    });
    EXPECT_EQ(run({QStringLiteral("-DEBUG"), QStringLiteral("-user=admin"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)}),
              ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(emptyForms.isEmpty()) << emptyForms.join(QLatin1Char(' ')).toStdString();
    foreign.removeDuplicates();
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
    // The mode's catalogue, journal and service dialogs were all reached.
    for (const char* name : {"acDIC_DEMO", "acJOR_DEMO", "acDIC_TABLES", "acDIC_GOODS", "acDIC_PRICE_LIST", "acScalesExport", "acClosePeriod", "acDocsUpAllByPeriod", "acBackUp", "acAbout", "acJOR_BILL_OUT", "acJOR_GOODS_MOVE", "acJOR_WRITE_OFF", "acCHECKBOARD", "acJOR_CALL_CENTER", "acDIC_ROOMS", "acJOR_SUPPLIER_REQUEST", "acDIC_FT_PACK",
                             "acJOR_CLEANING", "acJOR_TIMESHEET", "acJOR_TASK", "acTS_SCHEDULER", "acJOR_TS_SCHEDULER"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
    // An entry that is missing or disabled is never collected and so would cause no error above.
    // Naming entries here is what makes their absence fail.
    for (const char* name : {"acJOR_HT_CHECKS", "acJOR_COMPL_CERT"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
    for (const char* name : {"acJOR_FT_SCHEDULER", "acJOR_FT_CHECKS"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(walked.contains(QStringLiteral("acDIC_TARIFF_PLAN")));
    EXPECT_TRUE(walked.contains(QStringLiteral("acDIC_CLEANING")));
    EXPECT_TRUE(walked.contains(QStringLiteral("acJOR_INVENTORY_ACT")));
    EXPECT_TRUE(walked.contains(QStringLiteral("acJOR_PROD")));
    EXPECT_TRUE(walked.contains(QStringLiteral("acJOR_PROCESSING")));
    // A dialog gets into this list only if it really stood open as the active modal window, which
    // proves more than that its entry was triggered.
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fInputDateTime")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fDATE_FROM_TO")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("AboutBox")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("sdBU")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fOMNITEC_ACT")));
    // The exchange with the accounting program asks its period or its groups first.
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fExportDateFromTo1C")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fImportGoodsFrom1C")));
    EXPECT_TRUE(dialogs.contains(QStringLiteral("fImportContragentsFrom1C")));
}

// The waiter's mode: only what a waiter may use.
TEST_F(MainWindow, TheWaitersModeShowsOnlyTheHelp)
{
    // Without this right the waiter would get a message and the login again, and no main window
    // would appear.
    sql(QStringLiteral("update SEC_FRONT_PRIVILEGES set IS_BACK_ALLOW = 1 where GROUP_ID = 2"));
    QStringList groups;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        EXPECT_EQ(m->CurrentMenuMode, 3);
        for (QAction* g : m->menuBar()->actions())
            if (g->isVisible())
                groups << g->objectName();
        EXPECT_FALSE(m->action(QStringLiteral("acDIC_DEMO"))->isVisible());
        EXPECT_FALSE(m->action(QStringLiteral("acBackUp"))->isVisible());
        EXPECT_TRUE(m->action(QStringLiteral("acAbout"))->isVisible());
    });
    EXPECT_EQ(runAs(QStringLiteral("waiter")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(groups, QStringList{QStringLiteral("mgHelp")});
}

namespace {

// Acts once on the first modal window of this class, from a timer of its own (so a
// window it opens in turn is answered by the next one).
void whenModal(const char* className, std::function<void(QWidget*)> action)
{
    // The timer has no parent, so it looks after itself: it runs until the awaited window appears
    // and is then released. There is no time limit on the waiting.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, className, action] {
        QWidget* w = QApplication::activeModalWidget();
        // The class name must match exactly, so a derived class is not accepted. Any other modal
        // window is left alone and the timer goes on waiting.
        if (!w || qstrcmp(w->metaObject()->className(), className) != 0)
            return;
        // Stopped before the action runs, because the action may open another event loop in which
        // this timer would fire again. It is released with deleteLater because this code runs from
        // the timer's own signal.
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

}  // namespace

// The replica of a workstation group: the archive's data.sql loads into a fresh database
// and makes it the group's remote database; no password travels with it.
TEST_F(MainWindow, TheReplicaArchiveOfAGroupLoadsIntoAFreshDatabaseAsItsRemote)
{
    // In a database already marked as central the replica starts with its dialog; the test after
    // this one covers the steps that come before it otherwise.
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 1"));
    // Two remote groups with offsets of their own. Offset 7 must come back as DB_OFFSET in the
    // database that loads the archive of group 5.
    sql(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (5, 'Філія', 1, 7)"));
    sql(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (6, 'Склад', 1, 8)"));
    // The send type decides what travels: the tables with 1 and 3 are sent, and JOR_DEMO with 0
    // must not appear in the script. The last table does not exist and is there to make the first
    // run fail.
    sql(QStringLiteral("insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_DEMO_GRP', 1)"));
    sql(QStringLiteral("insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('DIC_DEMO', 3)"));
    sql(QStringLiteral("insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('JOR_DEMO', 0)"));
    sql(QStringLiteral("insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('NO_SUCH_TABLE', 1)"));
    // A row the group's database made before: its generator must pass it.
    sql(QStringLiteral("insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE) select 41007, GRP_ID, 'Сік ''яблучний''', 20.5 from DIC_DEMO "
                       "where NAME = 'Чай'"));
    const QString folder = QDir(m_db.dir()).filePath(QStringLiteral("replicas"));
    QDir().mkpath(folder);
    QStringList messages, failures;
    QString generated, withErrors;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        generated = msg("dbgenerated");
        withErrors = msg("dbgeneratederrors");
        for (const auto& [id, name, sink] : {std::tuple{6, QStringLiteral("Склад"), &failures},
                                             std::tuple{5, QStringLiteral("Філія"), &messages}}) {
            // The first run meets a replicated table the database does not have; the
            // second finds the list mended.
            if (id == 5)
                sql(QStringLiteral("delete from RPL_REPLICATION_TABLES where TABLE_NAME = 'NO_SUCH_TABLE'"));
            // The dialog, the administrator's password, then the outcome, each once it is up.
            QStringList* out = sink;
            // Each answer registers the next one before it does what opens the next window. The
            // handlers hold the list's pointer by value, since the variables of this scope are not
            // theirs to rely on later, and a structured binding cannot be captured in C++17.
            whenModal("tarvik::TfGenReplDB", [&, out](QWidget* w) {
                w->findChild<QLineEdit*>(QStringLiteral("edPath"))->setText(folder);
                whenModal("QDialog", [out](QWidget* p) {
                    whenModal("tarvik::TMessageForm", [out](QWidget* f) {
                        *out << f->findChild<QLabel*>(QStringLiteral("Message"))->text();
                        static_cast<QDialog*>(f)->accept();
                    });
                    fillAccount(p, QStringLiteral("SYSDBA"), TempDatabase::sysdbaPassword());
                });
                // Pressed once this answer has returned.
                QTimer::singleShot(0, w, [w] { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton); });
            });
            // The chain of answers must be waiting before this call, which brings up the dialog.
            CreateReplicaDatabase(m, id, name);
        }
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(messages, QStringList{generated});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].startsWith(withErrors)) << failures[0].toStdString();
    EXPECT_FALSE(failures[0].startsWith(generated));

    // The failing run keeps its error log in its archive.
    QTemporaryDir out;
    // The archive is named after its group, and inside it the files stand in a folder of the same
    // name.
    ASSERT_TRUE(ExtractZip(QDir(folder).filePath(QStringLiteral("Склад.zip")), out.path()));
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("Склад/Error.log"))));
    ASSERT_TRUE(ExtractZip(QDir(folder).filePath(QStringLiteral("Філія.zip")), out.path()));
    EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("Філія/Error.log"))));
    QFile data(out.filePath(QStringLiteral("Філія/data.sql")));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(data.readAll());
    EXPECT_FALSE(text.contains(TempDatabase::sysdbaPassword()));
    EXPECT_FALSE(text.contains(QStringLiteral(TARVIK_TEST_LOGIN_PASSWORD)));
    EXPECT_FALSE(text.contains(QStringLiteral("\"JOR_DEMO\"")));  // not sent to replicas

    // A fresh database (built from db/) takes it as the group's remote.
    // As the remote site runs it: without the program's error windows.
    const fbsql::ErrorHook hook = fbsql::errorHook();
    // The hook is global to the process, so the old one was saved above and is put back as soon as
    // the script has run.
    fbsql::setErrorHook({});
    TempDatabase fresh;
    // Emptied of the demo's rows of the tables the script fills, as a database made
    // without the demo is (children first, a few passes for the trees).
    QStringList filled;
    // With the multiline option the anchor matches at the start of each line, so the table name is
    // taken from both plain inserts and those written as "update or insert".
    static const QRegularExpression into(QStringLiteral("^(?:update or )?insert into \"([A-Z0-9_$]+)\""), QRegularExpression::MultilineOption);
    // Each new table is put in front, which gives the reverse of the order of filling. A script
    // that fills groups and then goods yields goods before groups, so rows that refer to others
    // are deleted first.
    for (auto it = into.globalMatch(text); it.hasNext();) {
        const QString t = it.next().captured(1);
        if (!filled.contains(t))
            filled.prepend(t);
    }
    // These two are not in the script, since JOR_DEMO is not sent, but their rows may refer to
    // tables that are emptied. After both lines JOR_DEMO_DT stands first, so the detail rows go
    // before their documents.
    filled.prepend(QStringLiteral("JOR_DEMO"));
    filled.prepend(QStringLiteral("JOR_DEMO_DT"));
    // A delete may be refused while other rows still refer to the table. The refusal is ignored
    // and tried again in the next pass, when those rows may be gone.
    for (int pass = 0; pass < 4; ++pass)
        for (const QString& t : filled) {
            try {
                fresh.firstRow(QStringLiteral("delete from \"") + t + QStringLiteral("\""));
            } catch (const std::exception&) {
            }
        }
    fbsql::Connection db(fresh.embeddedParams());
    db.open();
    // The result is the text of the errors, so an empty string means that the whole script was
    // taken.
    const QString loaded = RunScriptText(db, text);
    fbsql::setErrorHook(hook);
    EXPECT_EQ(loaded, QString()) << loaded.toStdString();
    fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
    // Gives the first column of the first row. Without a row it gives an invalid QVariant, which
    // turns into 0 or an empty text in the comparisons below.
    const auto one = [&](const QString& q) {
        fbsql::Statement st(db, tr, q);
        st.execute();
        return st.fetch() ? st.value(0) : QVariant();
    };
    // The value 2 marks a remote database. The next test shows 0 for one that is not central yet
    // and 1 for one made central.
    EXPECT_EQ(one(QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS")).toInt(), 2);
    EXPECT_EQ(one(QStringLiteral("select DB_OFFSET from CFG_GLOBAL_OPTIONS")).toInt(), 7);
    // The name holds apostrophes, so it comes back whole only if the generated script doubled them
    // in its literals.
    EXPECT_EQ(one(QStringLiteral("select NAME from DIC_DEMO where ID = 41007")).toString(), QStringLiteral("Сік 'яблучний'"));
    // gen_id with a step of 0 reads the generator without moving it.
    EXPECT_GE(one(QStringLiteral("select gen_id(GEN_DIC_DEMO_ID, 0) from RDB$DATABASE")).toLongLong(), 43) << text.right(400).toStdString();
    EXPECT_EQ(one(QStringLiteral("select count(*) from RPL_LAST_ID")).toInt(), 0);
    EXPECT_EQ(one(QStringLiteral("select count(*) from RPL_TABLES")).toInt(), 0);
}

// The replica of a database that is not central yet: it is made central with the
// replication account first, and the program follows the renumbered ids.
TEST_F(MainWindow, AReplicaOfADatabaseNotCentralMakesItCentralWithTheReplicationAccountFirst)
{
    // The replication account needs a password check, so the settings must point at the server and
    // not at the database file.
    writeIni(m_db.serverDatabase());
    sql(QStringLiteral("insert into SEC_WORKSTATIONS_GRP (ID, NAME, IS_REMOTE, REMOTE_OFFSET) values (5, 'Філія', 1, 7)"));
    const auto press = [](const char* button) {
        return [button](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton); };
    };
    // Builds a step that notes a message's text and confirms it. The step refers to the given
    // list, which therefore has to outlive the script.
    const auto record = [](QStringList& into) {
        return [&into](QWidget* w) {
            into << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
            static_cast<QDialog*>(w)->accept();
        };
    };
    QStringList refusedQuestion, wrongTwice, switched;
    QString userShown;
    bool userEditable = true;
    QList<qint64> dialogIds;
    int centralAfterRefusals = -1;
    qint64 userAfter = 0, modeAfter = 0, wsAfter = 0;
    bool timersBack = false, menuAfter = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        // Remembers whether the message timer was running, so that its state after the switch can
        // be compared with the one before, whichever it was.
        const bool messagesOn = m->tMessages->isActive();
        const auto dialog = [&](QWidget* w) {
            auto* d = qobject_cast<TfGenReplDB*>(w);
            ASSERT_NE(d, nullptr);
            dialogIds << d->WorkstationsGrpID;
            d->reject();
        };
        {
            // No: nothing changes and no dialog opens.
            tarvik::test::ModalScript s;
            s.then([&](QWidget* w) {
                refusedQuestion << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
                press("No")(w);
            });
            // A single answer is queued, so a password question or the replica dialog after the No
            // would find no step waiting for it.
            CreateReplicaDatabase(m, 5, QStringLiteral("Філія"));
            EXPECT_TRUE(s.done());
        }
        {
            // Two wrong passwords end the action.
            tarvik::test::ModalScript s;
            s.then(press("Yes"));
            s.then([&](QWidget* w) {
                // The dialog must come up with the replication account filled in and its field
                // closed to the user, whether read-only or disabled.
                userShown = w->findChild<QLineEdit*>(QStringLiteral("edUser"))->text();
                userEditable = !w->findChild<QLineEdit*>(QStringLiteral("edUser"))->isReadOnly() &&
                               w->findChild<QLineEdit*>(QStringLiteral("edUser"))->isEnabled();
                fillAccount(w, userShown, QStringLiteral("not the password"));
            });
            s.then(record(wrongTwice));
            s.then([](QWidget* w) { fillAccount(w, QStringLiteral("U_REPL"), QStringLiteral("still wrong")); });
            s.then(record(wrongTwice));
            // The action must end by itself after the second wrong password. No third attempt and
            // no replica dialog is provided for.
            CreateReplicaDatabase(m, 5, QStringLiteral("Філія"));
            EXPECT_TRUE(s.done());
        }
        // Read through the program's connection, to show that neither the No nor the wrong
        // passwords changed the database.
        centralAfterRefusals = DBExecValue(m->DB, QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS")).toInt();
        {
            // A wrong one, then the right one: the database becomes central, the dialog
            // gets the group's renumbered id.
            tarvik::test::ModalScript s;
            s.then(press("Yes"));
            s.then([](QWidget* w) { fillAccount(w, QStringLiteral("U_REPL"), QStringLiteral("not the password")); });
            s.then(record(wrongTwice));
            s.then([](QWidget* w) { fillAccount(w, QStringLiteral("U_REPL"), QStringLiteral(TARVIK_TEST_REPL_PASSWORD)); });
            s.then(record(switched));
            s.then(dialog);
            // The call still names the group by its old ID 5, but the dialog must receive 5000,
            // because the renumbering happens in between and multiplies the ID by 1000.
            CreateReplicaDatabase(m, 5, QStringLiteral("Філія"));
            EXPECT_TRUE(s.done());
        }
        // The IDs the program keeps in memory were read before the renumbering. Left as they were,
        // they would no longer match any row.
        userAfter = m->CurrentUserID();
        modeAfter = m->CurrentMenuMode;
        wsAfter = m->CurrentWorkstationID();
        {
            // Central now: straight to the dialog with the id as given.
            tarvik::test::ModalScript s;
            s.then(dialog);
            CreateReplicaDatabase(m, 5000, QStringLiteral("Філія"));
            EXPECT_TRUE(s.done());
        }
        timersBack = m->tMessages->isActive() == messagesOn;
        // Applying the current mode again reads its rights from the database by the new ID. The
        // entry stays visible only if the program and the renumbered rows agree.
        m->SetMenuMode(m->CurrentMenuMode);
        menuAfter = m->action(QStringLiteral("acDIC_DEMO"))->isVisible();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(refusedQuestion.size(), 1);
    EXPECT_EQ(userShown, QStringLiteral("U_REPL"));
    EXPECT_FALSE(userEditable);
    // Two refusals come from the attempt that was given up, and one from the attempt that then
    // succeeded.
    EXPECT_EQ(wrongTwice.size(), 3);
    EXPECT_EQ(centralAfterRefusals, 0);
    EXPECT_EQ(switched.size(), 1);
    EXPECT_EQ(dialogIds, (QList<qint64>{5000, 5000}));
    // The database renumbered its ids; the program took its own along.
    EXPECT_EQ(userAfter, 1000);
    EXPECT_EQ(modeAfter, 1000);
    EXPECT_EQ(wsAfter, 1000);
    EXPECT_TRUE(timersBack);
    EXPECT_TRUE(menuAfter);
    EXPECT_EQ(sql(QStringLiteral("select IS_CENTRAL_DB from CFG_GLOBAL_OPTIONS")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select NAME from SEC_WORKSTATIONS_GRP where ID = 5000")).value(0).toString(), QStringLiteral("Філія"));
}

namespace {

// The date dialogs of the service actions (one date with its prompt, or a period with
// its two labelled dates): their dates set (or only read) and a button pressed.
void answerDates(QWidget* w, QDate* from, QDate* to, const char* button, QDate* proposed = nullptr,
                 QString* prompt = nullptr, QStringList* labels = nullptr)
{
    // The dialog with one date is recognised by its edDateTime editor; without it the dialog is
    // taken for the one with a period, and its first date is used.
    auto* single = w->findChild<TUDateTimeEditor*>(QStringLiteral("edDateTime"));
    auto* first = single ? single : w->findChild<TUDateTimeEditor*>(QStringLiteral("edDATETIME_FROM"));
    ASSERT_NE(first, nullptr) << w->objectName().toStdString();
    // A null pointer leaves out its part. The proposed value is read before any date is set,
    // otherwise the caller would get back its own date.
    if (proposed)
        *proposed = first->Value().toDate();
    if (prompt)
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("lLabel"))) {
            *prompt = l->text();
            const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            w->grab().save(dir + QStringLiteral("/date_dialog.png"));
        }
    if (labels) {
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        w->grab().save(dir + QStringLiteral("/period_dialog.png"));
    }
    if (labels)
        for (const char* name : {"lDATETIME_FROM", "lDATE_TIME_TO"})
            if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name)); l && l->isVisible())
                *labels << l->text();
    if (from)
        first->SetValue(from->startOfDay());
    // May be given only for the period dialog, since the one with a single date has no second
    // editor to set.
    if (to)
        w->findChild<TUDateTimeEditor*>(QStringLiteral("edDATETIME_TO"))->SetValue(to->startOfDay());
    // The word OK selects the confirming button, and any other text means Cancel.
    const QString name = QString::fromLatin1(button) == QLatin1String("OK") ? QStringLiteral("btOk") : QStringLiteral("btCancel");
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
}

}  // namespace

TEST_F(MainWindow, ThePeriodClosesAtTheChosenDateAndPostingByPeriodStopsAtIt)
{
    const QDate today = QDate::currentDate();
    // Three unposted documents at noon 10, 5 and 1 days ago. Closing the period 7 days ago puts
    // the first one inside it and leaves the other two outside.
    for (const auto& [id, days] : {std::pair{901, 10}, std::pair{902, 5}, std::pair{903, 1}})
        sql(QStringLiteral("insert into JOR_DEMO (ID, NUM, DATE_TIME, DOC_STATE) values (:ID, :NUM, :DT, 0)"),
            {id, QString::number(id), QDateTime(today.addDays(-days), QTime(12, 0))});
    // The states come in the order of 901, 902 and 903, so 0, 1, 0 means that only the middle
    // document is posted.
    const auto states = [&] {
        QList<int> r;
        for (int id : {901, 902, 903})
            r << sql(QStringLiteral("select DOC_STATE from JOR_DEMO where ID = :ID"), {id}).value(0).toInt();
        return r;
    };
    QDate proposedFirst, proposedSecond, closeAt = today.addDays(-7);
    QString promptFirst, promptSecond, closedText, prompt2Head;
    QStringList infos, errors, rangeLabels;
    QDate proposedRange;
    QList<int> afterPosting, afterRefusedPosting, afterDeclinedUnposting;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        const auto record = [](QStringList& into) {
            return [&into](QWidget* w) {
                into << w->findChild<QLabel*>(QStringLiteral("Message"))->text();
                static_cast<QDialog*>(w)->accept();
            };
        };
        {
            // Never closed: yesterday is proposed; closed on the chosen date.
            tarvik::test::ModalScript s;
            s.then([&](QWidget* w) { answerDates(w, &closeAt, nullptr, "OK", &proposedFirst, &promptFirst); });
            s.then(record(infos));
            m->action(QStringLiteral("acClosePeriod"))->trigger();
            EXPECT_TRUE(s.done());
        }
        {
            // Posting the days after it posts what lies in the range only.
            QDate from = today.addDays(-6), to = today.addDays(-2);
            tarvik::test::ModalScript s;
            // The range from 6 to 2 days ago holds only the document that is 5 days old. The one
            // from yesterday lies after its end, which gives 0, 1, 0.
            s.then([&](QWidget* w) { answerDates(w, &from, &to, "OK", &proposedRange, nullptr, &rangeLabels); });
            s.then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Yes")), Qt::LeftButton); });
            s.then(record(infos));
            m->action(QStringLiteral("acDocsUpAllByPeriod"))->trigger();
            EXPECT_TRUE(s.done());
            afterPosting = states();
        }
        {
            // A range reaching into the closed period is refused by the database as a whole.
            QDate from = today.addDays(-12), to = today;
            tarvik::test::ModalScript s;
            // The range starts 12 days ago and so takes in the document of the closed period.
            // Yesterday's document lies in the open part, and its state staying 0 shows that the
            // refusal undid the whole action.
            s.then([&](QWidget* w) { answerDates(w, &from, &to, "OK"); });
            s.then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Yes")), Qt::LeftButton); });
            // The database's refusal reaches the program's exception boundary.
            try {
                m->action(QStringLiteral("acDocsUpAllByPeriod"))->trigger();
            } catch (const std::exception& e) {
                errors << QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(s.done());
            afterRefusedPosting = states();
        }
        {
            // Declined at the question: nothing is unposted.
            QDate from = today.addDays(-6), to = today;
            tarvik::test::ModalScript s;
            // The range contains the posted document, so its state would drop to 0 if the action
            // went on in spite of the No.
            s.then([&](QWidget* w) { answerDates(w, &from, &to, "OK"); });
            s.then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("No")), Qt::LeftButton); });
            m->action(QStringLiteral("acDocsDownAllByPeriod"))->trigger();
            EXPECT_TRUE(s.done());
            afterDeclinedUnposting = states();
        }
        {
            // Closed before: the closed date is proposed and named; Cancel keeps it.
            tarvik::test::ModalScript s;
            // With no dates given, the dialog is only read and then cancelled, so the proposed
            // date is the one stored by the first closing.
            s.then([&](QWidget* w) { answerDates(w, nullptr, nullptr, "Cancel", &proposedSecond, &promptSecond); });
            m->action(QStringLiteral("acClosePeriod"))->trigger();
            EXPECT_TRUE(s.done());
        }
        closedText = msg("periodclosedsuccess");
        prompt2Head = msg("periodclosed");
        // The prompt is compared here, where the program's texts can be looked up. A matching
        // prompt is replaced by a marker, and any other is kept so that a failure shows it.
        promptFirst = promptFirst == msg("askcloseperiod") ? QStringLiteral("ask") : promptFirst;
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(proposedFirst, today.addDays(-1));
    EXPECT_EQ(proposedRange, today) << "the period starts at today on the server";
    EXPECT_EQ(rangeLabels, (QStringList{QStringLiteral("Дата з"), QStringLiteral("Дата по")}))
        << "both dates are labelled in the user's language";
    EXPECT_EQ(promptFirst, QStringLiteral("ask"));
    // The closing and the first posting report success. The refused, the declined and the
    // cancelled action add no message to this list.
    ASSERT_EQ(infos.size(), 2);
    EXPECT_TRUE(infos[0].startsWith(closedText + QLatin1Char(' '))) << infos[0].toStdString();
    EXPECT_EQ(sql(QStringLiteral("select CLOSE_DATE from CFG_GLOBAL_OPTIONS")).value(0).toDate(), closeAt);
    EXPECT_EQ(afterPosting, (QList<int>{0, 1, 0}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(closeAt.toString(Qt::ISODate))) << errors[0].toStdString();
    EXPECT_EQ(afterRefusedPosting, (QList<int>{0, 1, 0}));
    EXPECT_EQ(afterDeclinedUnposting, (QList<int>{0, 1, 0}));
    EXPECT_EQ(proposedSecond, closeAt);
    EXPECT_TRUE(promptSecond.startsWith(prompt2Head + QLatin1Char(' '))) << promptSecond.toStdString();
    EXPECT_EQ(states(), (QList<int>{0, 1, 0}));
}

TEST_F(MainWindow, OnlyAnAdministratorClosesThePeriod)
{
    // With no front screen set for the workstation the cashier comes straight to the back office.
    wsOption(QStringLiteral("IS_RESTAURANT_FRONT"), QStringLiteral("0"));
    QStringList warnings;
    QString expected;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        expected = msg("usercloseperioderror");
        tarvik::test::ModalScript s;
        s.okMessage();
        // Called directly and not through the menu, so the refusal must come from the method
        // itself and does not depend on the entry being hidden.
        m->acClosePeriodExecute();
        warnings = s.messages;
    });
    EXPECT_EQ(runAs(QStringLiteral("cashier")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(warnings, QStringList{expected});
    // The closing date is still null, so the warning came instead of the change and not after it.
    EXPECT_TRUE(sql(QStringLiteral("select CLOSE_DATE from CFG_GLOBAL_OPTIONS")).value(0).isNull());
}

TEST(ScriptRunner, StatementsSplitOnTheirTerminatorOutsideQuotesAndComments)
{
    // A semicolon in a literal, a quoted name or either kind of comment must not end a statement.
    // "set term" changes the terminator to ^ and back and is not returned itself, so the semicolon
    // after exit stays inside the procedure.
    EXPECT_EQ(SplitSqlScript(QStringLiteral("insert into T values ('a;b'); -- c;\n/* d; */ select \"x;\" from R;\n\n"
                                            "set term ^ ;\ncreate procedure P as begin exit; end^\nset term ; ^\ncommit work;")),
              (QStringList{QStringLiteral("insert into T values ('a;b')"), QStringLiteral("select \"x;\" from R"),
                           QStringLiteral("create procedure P as begin exit; end"), QStringLiteral("commit work")}));
    // A doubled apostrophe does not close the literal, so the semicolon after it still belongs to
    // the text.
    EXPECT_EQ(SplitSqlScript(QStringLiteral("select 'it''s; ok' from R")), QStringList{QStringLiteral("select 'it''s; ok' from R")});
    EXPECT_TRUE(SplitSqlScript(QStringLiteral(" ;; -- only a comment")).isEmpty());
}

// The splitter's fuzz corpus, and each file cut at every length: never an empty
// statement, and splitting the statements joined again gives them back.
TEST(ScriptRunner, TheCorpusAndItsCutsSplitIntoStatementsThatSplitAgainTheSame)
{
    const QDir corpus(tarvik::test::sourcePath(QStringLiteral("tarvik/core/fuzz/script_corpus")));
    const QStringList files = corpus.entryList({QStringLiteral("*.sql")}, QDir::Files);
    // Without this check a folder that is missing or empty would let the test pass without having
    // split anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(corpus.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Cutting at each length also leaves literals, comments and terminator changes half
        // finished, and the splitter must cope with such ends. The loop includes the empty text
        // and the complete one.
        for (int cut = 0; cut <= text.size(); ++cut) {
            const QStringList parts = SplitSqlScript(text.left(cut));
            for (const QString& p : parts)
                EXPECT_FALSE(p.trimmed().isEmpty()) << name.toStdString() << " at " << cut;
            // Statements without a terminator change of their own split the same again.
            if (!text.left(cut).contains(QLatin1String("set term"), Qt::CaseInsensitive) &&
                !text.left(cut).contains(QLatin1String("/*")) && !text.left(cut).contains(QLatin1String("--"))) {
                // Comments are excluded because one cut short or moved next to a joined semicolon
                // could swallow it, and the statements would then be divided differently.
                EXPECT_EQ(SplitSqlScript(parts.join(QStringLiteral(";\n"))), parts) << name.toStdString() << " at " << cut;
            }
        }
    }
}

// Birthdays of today: more than five clients give one notice with the count, fewer a line
// each; the organisations' notice stands beside it; with the option off there is none.
TEST_F(MainWindow, BirthdaysOfTodayGiveOneNoticeOfClientsAndOneOfOrganisations)
{
    wsOption(QStringLiteral("SHOW_CLIENT_BIRTHDAY"), QStringLiteral("1"));
    // Six clients are one more than the limit of five, so the notice must give the number and not
    // the names.
    for (int i = 0; i < 6; ++i)
        sql(QStringLiteral("insert into DIC_CLIENT (ID, NAME, SURNAME, SEC_NAME, BIRTHDAY) values (:ID, :N, 'Бондар', 'Іванович', "
                           "dateadd(-30 year to current_date))"),
            {900 + i, QStringLiteral("Ім'я %1").arg(i)});
    // This birthday is tomorrow. If the day were ignored, the count in the notice would be 7
    // instead of 6.
    sql(QStringLiteral("insert into DIC_CLIENT (ID, NAME, SURNAME, BIRTHDAY) values (990, 'Завтра', 'Ні', dateadd(1 day to current_date))"));
    for (int i = 0; i < 2; ++i)
        sql(QStringLiteral("insert into DIC_ORG (ID, NAME, FULL_NAME, BIRTHDAY) values (:ID, :N, :F, dateadd(-5 year to current_date))"),
            {900 + i, QStringLiteral("Орг %1").arg(i), QStringLiteral("ТОВ Орг %1").arg(i)});
    QMap<QString, QString> notices;
    QString clientsWord;
    // Runs the program once from start to exit and gathers its notices by key. The map is cleared
    // first, so a notice of the first run cannot pass for one of the second.
    const auto runOnce = [&] {
        notices.clear();
        UiScript script;
        atBackOffice(script, [&](TfMain*) {
            QTest::qWait(50);
            clientsWord = msg("clients");
            for (TfTrayMessage* t : TfTrayMessage::Shown())
                notices.insert(t->key(), t->text());
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    };
    runOnce();
    EXPECT_EQ(notices.value(QStringLiteral("clientbirthday")), QStringLiteral("6 ") + clientsWord);
    // Two organisations are below the limit and are listed one per line by their full names, with
    // a line feed and then a carriage return between them.
    EXPECT_EQ(notices.value(QStringLiteral("orgbirthday")), QStringLiteral("ТОВ Орг 0\n\rТОВ Орг 1"));
    wsOption(QStringLiteral("SHOW_CLIENT_BIRTHDAY"), QStringLiteral("0"));
    // The option is named after the clients, but switching it off must silence the organisations'
    // notice as well.
    runOnce();
    EXPECT_FALSE(notices.contains(QStringLiteral("clientbirthday")));
    EXPECT_FALSE(notices.contains(QStringLiteral("orgbirthday")));
}

// Qt's own texts and the formats of dates follow the language of the user who logs in.
TEST_F(MainWindow, QtsOwnTextsAndTheDateFormatsAreInTheUsersLanguage)
{
    struct Case {
        int language;
        const char* cancel;
        const char* date;
    };
    // The day 27 cannot be a month, so the two expected texts show plainly which of day and month
    // comes first in each language.
    for (const Case& c : {Case{1, "Скасувати", "27.12.26"}, Case{2, "Cancel", "12/27/26"}}) {
        // Works whether or not the user already has a row of options: matching by USER_ID updates
        // the row if there is one and inserts it if not.
        sql(QStringLiteral("update or insert into CFG_USER_OPTIONS (USER_ID, LNG_ID) values (1, :L) matching (USER_ID)"),
            {c.language});
        QString cancel, date;
        UiScript script;
        atBackOffice(script, [&](TfMain*) {
            // The button box is made while the program runs, since it is the login that brings in
            // the language of Qt's own texts. The date below uses the default QLocale for the same
            // reason.
            QDialogButtonBox buttons(QDialogButtonBox::Cancel);
            cancel = buttons.button(QDialogButtonBox::Cancel)->text();
            date = QLocale().toString(QDate(2026, 12, 27), QLocale::ShortFormat);
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(cancel, QString::fromUtf8(c.cancel)) << c.language;
        EXPECT_EQ(date, QString::fromUtf8(c.date)) << c.language;
    }
}

// Window → Cascade lays the open windows one over the other, each keeping its size.
TEST_F(MainWindow, CascadeKeepsEachWindowsSizeAndShiftsEachByATitleBar)
{
    QList<QRect> before, after;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1200, 900);
        for (const char* name : {"acDIC_DEMO", "acJOR_DEMO"}) {
            QAction* a = m->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(a, nullptr) << name;
            a->trigger();
            QApplication::processEvents();
        }
        // The creation order is asked for explicitly, so that the first entry is the window opened
        // first and does not depend on which one is active.
        const QList<QMdiSubWindow*> subs = m->mdi->subWindowList(QMdiArea::CreationOrder);
        ASSERT_EQ(subs.size(), 2);
        // The windows get different sizes and scattered places, so the checks below cannot pass
        // merely because a window was left where it stood.
        subs[0]->setGeometry(300, 200, 520, 380);
        subs[1]->setGeometry(10, 10, 460, 300);
        for (QMdiSubWindow* sub : subs)
            before << sub->geometry();
        m->findChild<QAction*>(QStringLiteral("acCascade"))->trigger();
        QApplication::processEvents();
        // The same pointers are read in the same order as before, so each size is compared with
        // that of its own window.
        for (QMdiSubWindow* sub : subs)
            after << sub->geometry();
        m->CloseAllWindows();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].size(), before[0].size());
    EXPECT_EQ(after[1].size(), before[1].size());
    // The window opened first goes to the corner, and the second is placed relative to it with the
    // same step in both directions.
    EXPECT_EQ(after[0].topLeft(), QPoint(0, 0));
    EXPECT_GT(after[1].x(), 0);
    EXPECT_EQ(after[1].x(), after[1].y()) << "one step down and to the right";
    EXPECT_GE(after[1].y(), 16) << "the first window's title bar stays in sight";
}
