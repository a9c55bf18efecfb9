// The front manager's cash documents window on a database built from db/: documents made
// by kind through the touch dialogue, the cash balance beside them, descriptions that
// grow line by line, and deletion only of the front's own documents; windows offscreen,
// answered as a manager would.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/tests/modal_of.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/front_manager/uFRONT_CASH.h"
#include "tarvik/front_manager/uPRINT.h"
#include "tarvik/reports/report_hosts.h"
#include "test/emulators/automation_fp/maria_emulator.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// kChequePay is the cash document SetUp makes for a cheque's payment, the one the window must
// count in the balance but refuse to delete.
constexpr std::int64_t kSubdivision = 5, kManager = 77, kOrg = 40, kChequePay = 9001;

// A click as the window system delivers it, to the widget's own top-level window.
void clickAt(QWidget* widget, QPoint pos)
{
    // The click goes to the native window at the widget's mapped position, so Qt finds the
    // receiver by place as for a real one. The top window must have been shown, or it has no
    // window handle yet.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, pos));
    QApplication::processEvents();
}

// A button of the window on top.
void click(QPushButton* button)
{
    // A hidden button fails the test and is not clicked, since click() alone would work on it
    // where a user could not.
    ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
    button->click();
    QApplication::processEvents();
}

// Registers the typing and returns at once; the keys are pressed when the pad appears. It
// therefore has to be called before the action that opens the pad. "12.5" becomes 1, 2, btComma, 5
// and then OK.
void typeOnPad(const QString& keys)
{
    onModalOf<TfNUM_PAD>([keys](TfNUM_PAD* pad) {
        for (const QChar c : keys) {
            if (c == QLatin1Char('.'))
                click(pad->btComma);
            else
                click(pad->btDigits[c.digitValue()]);
        }
        click(pad->btOk);
    });
}

// Prepares a hall with one employee, one organisation and one cash document of 50, and runs the
// cash window as a modal dialog around the steps of a test. The balances in the tests are reckoned
// from that 50.
class FrontCash : public FrontFixture {
protected:
    TUDBDialogs dlg;

    void SetUp() override
    {
        // The base comes first, because the inserts below need its database connection.
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        // The provider holds this fixture's pointer, so TearDown has to take it away before the
        // fixture goes.
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(id(kManager));
        FrontSubdivisionID() = kSubdivision;
        // The row's ID is this connection's own number, which ties the connection to the
        // workstation kWs used by the documents below.
        exec("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (:ID, 1, :WS)",
             {QVariant::fromValue<qlonglong>(conn.connectionId()), id(kWs)});
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (:ID, 'Olena')", {id(kManager)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (:ID, 'hall')", {id(kSubdivision)});
        // The demo's documents that name its organisations go first.
        for (const char* table : {"JOR_INVOICES_DT", "JOR_INVOICES", "JOR_CONTRACTS_DT", "JOR_CONTRACTS", "JOR_SLA",
                                  "JOR_REQUESTS"})
            exec(QStringLiteral("delete from %1").arg(QLatin1String(table)).toUtf8().constData());
        exec("delete from DIC_ORG");
        exec("delete from JOR_CASH_DT");
        exec("delete from JOR_CASH");
        exec("delete from JOR_CARD");
        // With the table emptied before, this is the sole organisation, and create() counts on
        // that: it prepares no answer for a list of organisations.
        exec("insert into DIC_ORG (ID, NAME) values (:ID, 'Supplier')", {id(kOrg)});
        // A cheque's cash payment of this workstation: counted in the balance, not the
        // front's to delete.
        exec("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR, WS_ID) values (:ID, 'P1', 1, 0, 50, "
             "'cheque 7', :WS)",
             {id(kChequePay), id(kWs)});
        // The detail row carries the same 50 as its header, so the document is complete like a
        // real payment.
        exec("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (1, :HD, 0, 7, 50)", {id(kChequePay)});
        InstallFrontCash();
    }
    void TearDown() override
    {
        // The window goes first, while the dialogs, the message texts and the database are still
        // there, and the fixture's own teardown comes last.
        TfFRONT_CASH::FreeFrontCash();
        frontWindows().showFrontCash = nullptr;
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    // The window as the administrator panel opens it; the steps run while it is up.
    void withWindow(const std::function<void(TfFRONT_CASH*)>& steps)
    {
        // Shows that the window came up at all: if it never did, the steps would be skipped
        // silently and the test would pass for nothing.
        bool ran = false;
        onModalOf<TfFRONT_CASH>([&](TfFRONT_CASH* w) {
            steps(w);
            ran = true;
            // Exit is pressed even when an ASSERT inside the steps has failed, because that
            // returns just from the steps; without it the modal window would stay open.
            click(w->btExit);
        });
        frontWindows().showFrontCash();
        EXPECT_TRUE(ran);
    }
    // A new document through Create and the operation menu; the item list is skipped and
    // the only organisation is taken without a list.
    static void create(TfFRONT_CASH* w, const char* operation, const QString& amount)
    {
        // Stands in for the touch on the operation menu: it answers with the action of the given
        // object name, so no menu has to be shown.
        w->popupMenu = [operation](QMenu* menu) { return menu->findChild<QAction*>(QString::fromLatin1(operation)); };
        // The answers to the item list and the number pad are both registered before Create is
        // clicked, because the windows open one after another inside that click.
        onModalOf<TfFRONT_UNIVERSAL_SELECT>([](TfFRONT_UNIVERSAL_SELECT* list) {
            EXPECT_EQ(list->GridName, QStringLiteral("IO_ITEMS"));
            click(list->btSkip);
        });
        typeOnPad(amount);
        click(w->btCreate);
    }
    // Looks in the list as the window last read it and answers -1 when no row has this number.
    static int rowOf(TfFRONT_CASH* w, const char* num)
    {
        dataset::Query& q = w->query();
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.cellValue(r, q.fieldIndex(QStringLiteral("NUM"))).toString() == QLatin1String(num))
                return r;
        return -1;
    }
    // For documents made through the window, whose number the test does not know; the ID is taken
    // from the database instead.
    static int rowOfId(TfFRONT_CASH* w, std::int64_t docId)
    {
        dataset::Query& q = w->query();
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.cellValue(r, q.fieldIndex(QStringLiteral("ID"))).toLongLong() == docId)
                return r;
        return -1;
    }
    // A touch on a cell of the list.
    static void touchCell(TfFRONT_CASH* w, int row, const char* field)
    {
        // A column that is missing fails here with the field's name, before an index is made from
        // -1.
        int column = -1;
        for (int c = 0; c < w->frCash->model()->columnCount(); ++c)
            if (w->frCash->fieldNameOfColumn(c) == QLatin1String(field))
                column = c;
        ASSERT_GE(column, 0) << field;
        const QModelIndex index = w->frCash->model()->index(row, column);
        // The cell is brought into view first, so its rectangle lies inside the viewport that
        // receives the click.
        w->frCash->scrollTo(index);
        clickAt(w->frCash->viewport(), w->frCash->visualRect(index).center());
    }
};

TEST_F(FrontCash, DocumentsAreMadeByKindBesideTheCashBalanceAndOnlyTheFrontsOwnGo)
{
    withWindow([&](TfFRONT_CASH* w) {
        EXPECT_TRUE(w->rgOPERATION_TYPE->isVisible()) << "the card rights are held";
        EXPECT_TRUE(w->rbCash->isChecked());
        EXPECT_EQ(w->lDBSALDO_END->text(), QStringLiteral("50.00"));
        EXPECT_EQ(w->query().rowCount(), 1);

        // Card takings: 20 in, then 25 out is more than they hold.
        w->rbCard->click();
        create(w, "miIncomFromOrg", QStringLiteral("20"));
        EXPECT_EQ(value("select count(*) from JOR_CARD where DOC_SUM = 20 and DOC_TYPE_ID = 0 and CONTRAGENT_ID = :O "
                        "and WS_ID = :WS",
                        {id(kOrg), id(kWs)})
                      .toInt(),
                  1);
        // Card and cash documents share one list: the cheque's payment and the new card document
        // make two rows.
        EXPECT_EQ(w->query().rowCount(), 2);
        EXPECT_EQ(w->lDBSALDO_END->text(), QStringLiteral("50.00")) << "the balance is always the cash's";
        QString told;
        // The answer has to be waiting before create(), since the refusal comes up inside it.
        okNextMessage(told);
        create(w, "miOutcomToOrg", QStringLiteral("25"));
        EXPECT_EQ(told, GetMessageText(QStringLiteral("notenoughmoney")));
        // 25 is more than the 20 taken by card, though less than the 50 in cash, so the refusal
        // shows that the two sums are kept apart. No second card document was written.
        EXPECT_EQ(value("select count(*) from JOR_CARD").toInt(), 1);

        // Cash: 30 out of the 50 the cheque brought.
        w->rbCash->click();
        // 50 less 30 leaves the 20.00 checked below.
        create(w, "miOutcomToOrg", QStringLiteral("30"));
        EXPECT_EQ(w->lDBSUM_OUTCOM->text(), QStringLiteral("30.00"));
        EXPECT_EQ(w->lDBSALDO_END->text(), QStringLiteral("20.00"));
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_cash.png"));

        // The cheque's payment stays; the front's own card document goes.
        touchCell(w, rowOf(w, "P1"), "NUM");
        // Emptied so that the earlier refusal's text cannot pass for the new one.
        told.clear();
        okNextMessage(told);
        click(w->btDelete);
        EXPECT_EQ(told, GetMessageText(QStringLiteral("candelfrontcash")));
        EXPECT_EQ(value("select count(*) from JOR_CASH where ID = :ID", {id(kChequePay)}).toInt(), 1);
        // One card document is left in the table, so the query needs no condition to find it.
        const std::int64_t card = value("select ID from JOR_CARD").toLongLong();
        touchCell(w, rowOfId(w, card), "NUM");
        okNextMessage(told);  // "delconfirm": yes
        click(w->btDelete);
        EXPECT_EQ(value("select count(*) from JOR_CARD").toInt(), 0);
        // The list held three documents, and without the card one the cheque's payment and the 30
        // paid out remain.
        EXPECT_EQ(w->query().rowCount(), 2);
    });
    // The database keeps to the same rule whoever calls it.
    EXPECT_THROW(exec("execute procedure Z$FRONT_CASH_D(1, :WS, :ID, 0)", {id(kWs), id(kChequePay)}), std::exception);
    EXPECT_EQ(value("select count(*) from JOR_CASH where ID = :ID", {id(kChequePay)}).toInt(), 1);
}

TEST_F(FrontCash, ADescriptionGrowsByALineAndIsNeverReplaced)
{
    withWindow([&](TfFRONT_CASH* w) {
        // Registers the typing and then touches the description cell that opens the memo. All the
        // text in the memo is selected and overwritten, so a description that still keeps its old
        // lines got them from the saving and not from the memo.
        const auto describe = [w](const QString& text) {
            onModalOf<TfFRONT_MEMO>([text](TfFRONT_MEMO* memo) {
                memo->memo->selectAll();
                QTest::keyClicks(memo->memo, text);
                click(memo->btOk);
            });
            touchCell(w, rowOf(w, "P1"), "DESCR");
        };
        // A touch elsewhere in the row asks nothing.
        touchCell(w, rowOf(w, "P1"), "DOC_SUM");
        describe(QStringLiteral("counted twice"));
        describe(QStringLiteral("ok"));
        // Two notes give two added lines, each joined with a carriage return and a line feed,
        // after the text the document began with.
        EXPECT_EQ(value("select DESCR from JOR_CASH where ID = :ID", {id(kChequePay)}).toString(),
                  QStringLiteral("cheque 7\r\ncounted twice\r\nok"));
        EXPECT_TRUE(value("select PROCEDURE_ID from JOR_CASH where ID = :ID", {id(kChequePay)}).isNull());
        const dataset::Query& q = w->query();
        EXPECT_EQ(q.cellValue(rowOf(w, "P1"), q.fieldIndex(QStringLiteral("DESCR"))).toString(),
                  QStringLiteral("cheque 7\r\ncounted twice\r\nok"))
            << "the list shows the row read again";
    });
}

// Service money on the workstation's fiscal device: money in is a sale of its amount,
// money out the same amount as a return (a negative sum), each under its document.
TEST_F(FrontCash, MoneyOutGoesToTheFiscalDeviceAsANegativeSum)
{
    // The emulator plays the fiscal device and keeps the receipts it has closed, which are
    // compared after the window is gone.
    MariaEmulator fp;
    QTemporaryDir settings;
    const QString oldDir = QDir::currentPath();
    // The settings file is written to a temporary folder made the current one, so the test changes
    // no real settings; the old folder is restored below.
    QDir::setCurrent(settings.path());
    QFile ini(QDir(settings.path()).filePath(QStringLiteral("tarvik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Maps COM7 to the emulator's device. The 7 must agree with COM_NUM in the row inserted next,
    // or the device would not be reached.
    ini.write(("[ComPorts]\nCOM7=" + fp.devicePath() + "\n").c_str());
    ini.close();
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (57, 'FP', :T, 7, 0)",
         {int(fiscal::ftMaria)});
    // Assigns device 57, inserted just above, to this workstation.
    exec("insert into CFG_FISCALS_WORKSTATIONS (ID, WS_ID, FISCAL_DEVICE_ID) values (1, :WS, 57)", {id(kWs)});
    option("F_MODEL", 1);
    option("CASH_PRINT_FP", 1);
    option("CASH_PRINT_FP_DEF", 1);
    // The options have to be in place before the window opens, as its tick box is checked right
    // after. The pointer is taken back below, once the window is closed.
    fiscal::setFiscalOptions(options.get());
    withWindow([&](TfFRONT_CASH* w) {
        ASSERT_TRUE(w->cbPrintCashToFp->isVisible());
        EXPECT_TRUE(w->cbPrintCashToFp->isChecked()) << "ticked by default";
        create(w, "miIncomFromOrg", QStringLiteral("12.5"));
        create(w, "miOutcomToOrg", QStringLiteral("7"));
    });
    fiscal::setFiscalOptions(nullptr);
    QDir::setCurrent(oldDir);
    const auto closed = fp.closed();
    // One receipt for each document, in the order they were made: 12.5 in, then 7 out.
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_FALSE(closed[0].isReturn);
    EXPECT_TRUE(closed[1].isReturn) << "money out is printed as a negative sum";
    // The minus belongs to the receipt alone: the document keeps the positive sum 7 and tells the
    // direction by its type 1.
    EXPECT_EQ(value("select count(*) from JOR_CASH where DOC_TYPE_ID = 1 and DOC_SUM = 7").toInt(), 1);
}

}  // namespace

namespace {

TEST_F(FrontCash, PrintGivesTheDocumentToItsReportHostedByAReportChooser)
{
    // Borrows the body of report 1 and lists it under the form name fFRONT_CASH, so the window has
    // exactly one report to offer.
    exec("insert into REP_REPORTS (ID, NAME, FORM_NAME, BODY) select 903, 'Cash slip', 'fFRONT_CASH', BODY from "
         "REP_REPORTS where ID = 1");
    QVariant idSeen, typeSeen;
    // -1 means that the preview was never reached, which stays distinct from 0, a preview whose
    // report no hidden chooser holds.
    int hosts = -1;
    // Takes the place of the preview window: it notes the report's variables and counts the hidden
    // choosers whose own Report object is the very one passed in, compared by address.
    setReportPreviewWindow([&](report::Report& rep) {
        idSeen = rep.variable(QStringLiteral("ID"));
        typeSeen = rep.variable(QStringLiteral("TYPE_ID"));
        hosts = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* chooser = qobject_cast<TfPRINT*>(w); chooser && &chooser->Report == &rep && !chooser->isVisible())
                ++hosts;
    });
    withWindow([&](TfFRONT_CASH* w) {
        ASSERT_EQ(w->pmReports->actions().size(), 1);
        const int row = rowOf(w, "P1");
        ASSERT_GE(row, 0);
        touchCell(w, row, "NUM");
        // Read from the same row before printing, so the report's type is checked against what the
        // list showed.
        const QVariant type = w->query().cellValue(row, w->query().fieldIndex(QStringLiteral("OPERATION_TYPE_ID")));
        click(w->btPrint);
        EXPECT_EQ(hosts, 1) << "one unshown report chooser holds the report";
        EXPECT_EQ(idSeen.toLongLong(), kChequePay);
        EXPECT_EQ(typeSeen.toString(), type.toString());
    });
    // The preview function refers to locals of this test, so it is removed before they go.
    setReportPreviewWindow({});
}

}  // namespace
