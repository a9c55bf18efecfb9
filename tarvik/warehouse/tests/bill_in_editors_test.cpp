// The incoming-bill journal and its editors on a real database, offscreen: the line
// editor's arithmetic as typed, a serial scanner on a pseudo-terminal, scanning goods into
// the journal, posting, payment and the header's due date.
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/warehouse/auto_out_prices.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/tests/bill_in_fixture.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include "common/options/option_manager.h"
#include "common/util/text.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/devices/serial/device_services.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scale_devices.h"
#include "test/support/scanner_pty.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Saves a picture of a widget as a PNG under the directory named by TARVIK_BINARY_DIR. The results
// of mkpath and save are not checked, so a picture that can't be written does not fail a test. An
// existing file of the same name is replaced, so two tests that pass the same name leave just the
// later picture.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// Fixture of the journal tests: on top of the base fixture's database it sets up the weight-label
// options and the workstation's option manager. Tests open the journal with openOn, queue their
// answers to modal windows in a ModalScript, trigger an action and then read the result back with
// SQL.
class BillInJournal : public BillInTest {
protected:
    // The base goes first, because run and m_conn are used right after it. The option rows are
    // written before the option manager is built, and a test that changes an option later builds a
    // new manager in the same order.
    void SetUp() override
    {
        BillInTest::SetUp();
        // A barcode that starts with 22 is taken as a weight label, and the mask tells how to cut
        // it: two prefix characters, five of the goods code, five of the weight, one check
        // character. With 2205601002504 that gives 22, 05601, 00250 and 4, that is goods code
        // 05601 and 0.250 kg.
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                           "'WEIGTH_BARCODE', '^22') matching (WS_ID, PARAM_NAME)"));
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                           "'WEIGTH_BARCODE_MASK', 'PPCCCCCWWWWWK') matching (WS_ID, PARAM_NAME)"));
        // The five-character code cut from a weight label is looked up as a barcode of its own, so
        // goods 5601 needs the row '05601' beside its ordinary barcode.
        run(QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (8701, 5601, '05601')"));
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        // The form sources are shared by the whole process and get a raw pointer, while the
        // fixture keeps the ownership.
        MainGridFrameSources().wsOptions = m_options.get();
    }
    // The pointer is cleared here because m_options dies with the fixture object, after TearDown.
    // Left in place, it would dangle into the next test.
    void TearDown() override
    {
        BillInTest::TearDown();
        MainGridFrameSources().wsOptions = nullptr;
    }
    // The journal on the bill.
    TfJOR_BILL_IN* openOn(qlonglong bill)
    {
        // Opens the journal for 2026 on folder 8701 and, for a positive id, puts the bill list on
        // that bill. Pass 0 for a test that starts without a bill. A bill outside folder 8701 or
        // outside the year would not be found by locate. The checks are EXPECT, since ASSERT can't
        // be used in a function that returns a value.
        TfJOR_BILL_IN* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(8701));
        // qWait runs the event loop, so work queued by the folder change is done before the bill
        // is looked for. The second wait below does the same for the move to the bill.
        QTest::qWait(10);
        if (bill > 0) {
            EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(bill)}));
        }
        QTest::qWait(10);
        return f;
    }
    // Replaces the text of an edit by key events, so the edit's own key handling runs, which
    // setText would bypass. selectAll makes the first key overwrite the old text instead of adding
    // to it.
    static void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Owned here and pointed to by MainGridFrameSources().wsOptions. Assigning a new manager
    // destroys the old one, so the shared pointer has to be set again straight after.
    std::unique_ptr<TOptionManager> m_options;
};

// Adds a line through the editor and follows the sums from the edits to the line's row, the bill's
// header and the journal's list. A price of 12 with 20 % tax inside is 12 / 1.2 = 10 without it,
// so a count of 3 gives 36 with tax, 30 without and 6 of tax.
TEST_F(BillInJournal, TheLineEditorKeepsTheSumsOfTaxTwentyPercentPriceTwelveCountThree)
{
    makeBill(875, {});
    TfJOR_BILL_IN* f = openOn(875);
    QStringList shown;
    ModalScript script;
    // The step is queued before the action that opens the editor, because ExecuteGridAction
    // returns after the editor has closed. An ASSERT in here leaves the lambda, not the test,
    // which is why script.done() and the collected values are checked outside as well.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        EXPECT_TRUE(ed->IsTax);
        type(ed->edBarcode, QStringLiteral("4820000000011"));
        // Enter in the barcode edit looks the goods up and must not reach the OK button: the
        // editor is still open afterwards and the dataset already holds goods 5601.
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        EXPECT_TRUE(ed->isVisible());
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("GOODS_ID")).toLongLong(), 5601);
        type(ed->edTax, QStringLiteral("20"));
        type(ed->edWithTax, QStringLiteral("12"));
        type(ed->edCnt, QStringLiteral("3"));
        // Moving the focus away makes edCnt lose it, so the sums are read after the count has been
        // left and not while it is still being typed.
        ed->edBarcode->setFocus();
        for (QLineEdit* e : {static_cast<QLineEdit*>(ed->edSumWithTax), static_cast<QLineEdit*>(ed->edSUM),
                             static_cast<QLineEdit*>(ed->edPrice), static_cast<QLineEdit*>(ed->edSumTax),
                             static_cast<QLineEdit*>(ed->edOriginPrice), static_cast<QLineEdit*>(ed->edSumBase),
                             static_cast<QLineEdit*>(ed->edSumDisc)})
            shown << e->text();
        shot(ed, QStringLiteral("fJOR_BILL_IN_DET_EDITOR.png"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // The order follows the loop above: sum with tax, sum without tax, price without tax, tax,
    // original price, base sum, discount. With no discount the original price equals the price
    // with tax, 12, and the base sum equals the sum with tax, 36.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("36.00"), QStringLiteral("30.00"), QStringLiteral("10.00"),
                                  QStringLiteral("6.00"), QStringLiteral("12.00"), QStringLiteral("36.00"),
                                  QStringLiteral("0")}));
    // Stored as typed and computed, in ten-thousandths.
    EXPECT_EQ(other(QStringLiteral("select CNT || ' ' || PRICE_WITH_TAX || ' ' || PRICE || ' ' || SUM_WITH_TAX || ' ' || "
                                   "ROW_SUM || ' ' || SUM_TAX || ' ' || UNIT_ID from JOR_BILL_IN_DT where HD_ID = 875"))
                  .toString(),
              QStringLiteral("3.0000 12.000000 10.000000 36.0000 30.0000 6.0000 5600"));
    // The header's sums come from its lines: one line of 36 with 6 of tax. The next check reads
    // the same sum from the journal's list, which has to be up to date without a refresh by the
    // test.
    EXPECT_EQ(other(QStringLiteral("select DOC_SUM || ' ' || SUM_TAX from JOR_BILL_IN where ID = 875")).toString(),
              QStringLiteral("36.0000 6.0000"));
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(), 36.0);
    shot(f, QStringLiteral("fJOR_BILL_IN.png"));
}

// Covers a bill with IS_TAX_IN 0 and the two ways a new line is not stored: the editor is
// cancelled, or OK is refused for a count of 0. The bill is inserted by hand because it needs that
// flag from the start.
TEST_F(BillInJournal, ABillWithoutTaxLeavesOnlyTheMoneyFieldsOfThePriceWithTaxAndACancelLeavesNoLine)
{
    run(QStringLiteral("insert into JOR_BILL_IN (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, IS_TAX_IN) values (876, "
                       "8701, '876', '2026-03-01', 5600, 0)"));
    TfJOR_BILL_IN* f = openOn(876);
    QStringList enabled;
    QString zeroRefused;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // Collects the calculation edits a user could really type into: enabled, not read-only and
        // not hidden inside the editor. The list is sorted before it is compared, so the order in
        // which the editor creates its children does not matter.
        for (auto* e : ed->findChildren<TUDBCalcEdit*>())
            if (e->isEnabled() && !e->ReadOnly() && e->isVisibleTo(ed))
                enabled << e->objectName();
        type(ed->edBarcode, QStringLiteral("4820000000028"));
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        type(ed->edWithTax, QStringLiteral("7.5"));
        type(ed->edCnt, QStringLiteral("2"));
        ed->edBarcode->setFocus();
        // Without tax the price with tax is also the price without it: 7.5 stays 7.5, two pieces
        // make 15 and the tax is 0.
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("PRICE")).toDouble(), 7.5);
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("SUM_WITH_TAX")).toDouble(), 15.0);
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("SUM_TAX")).toDouble(), 0.0);
        ed->reject();
    });
    // A rejected editor makes the action return false. Neither the line nor a goods batch of the
    // bill may be left behind, which the two counts below check.
    EXPECT_FALSE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    enabled.sort();
    EXPECT_EQ(enabled, (QStringList{QStringLiteral("edCnt"), QStringLiteral("edOriginPrice"), QStringLiteral("edSUM"),
                                    QStringLiteral("edWithTax")}));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN_DT where HD_ID = 876")).toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from REG_GOODS_BATCHES where DOC_ID = 876")).toInt(), 0);

    // OK with a count of 0 is refused and the editor stays.
    ModalScript zero;
    zero.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The zero is put straight into the dataset, so the refusal is tested at OK and does not
        // depend on what the count edit accepts.
        ed->DataSource()->setValue(QStringLiteral("CNT"), 0.0);
        // OK from the event loop: the refusal's message is a window of its own.
        QTimer::singleShot(0, ed, [ed] { ed->accept(); });
    });
    // The windows come in this order: the editor, the message of the refusal, then the same editor
    // again because it stayed open. The last step rejects it, and without that step the action
    // would not return.
    zero.okMessage();
    zero.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(zero.done());
    ASSERT_EQ(zero.messages.size(), 1);
    EXPECT_EQ(zero.messages.first(), m_dlg.GetMessage(QStringLiteral("billincntzero")));
}

// Reads a barcode through a pseudo-terminal set up as the workstation's scanner. The 16 characters
// are the 13 digits, CR, LF and '#'. They arrive in two writes of eight, so the editor has to
// gather a frame from several reads and strip what follows the digits.
TEST_F(BillInJournal, SixteenCharactersFromASerialScannerGiveAThirteenCharacterBarcode)
{
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    // tarvik.ini is written by a relative name, so the current directory is moved to a temporary
    // one for this test. It is set back after the editor has closed and before the temporary
    // directory is removed at the end of the scope.
    QDir::setCurrent(work.path());
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        // The inner block closes the file, and so writes it out, before the editor looks for the
        // port. The entry leads COM7 to the slave end of the terminal, and the hardware row below
        // names the same port by COM_PORT_NUM 7.
        QFile ini(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[ComPorts]\nCOM7=" + pty.slave + "\n").toUtf8());
    }
    run(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, "
                       "COM_PORT_SPEED, SCAN_CODE_LENGTH) values (8701, 1, 1, 0, 0, 7, 8, 12)"));
    makeBill(877, {});
    TfJOR_BILL_IN* f = openOn(877);
    QString barcode, rest;
    QVariant goods;
    bool open = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // One hardware row for the workstation gives one port. The size is asserted first because
        // the next line indexes the list.
        ASSERT_EQ(ed->BComList.size(), 1u);
        open = ed->BComList[0]->isOpen();
        pty.write("48200000");
        pty.write("00028\r\n#");
        // The bytes arrive through the event loop, so the test polls for the text instead of
        // checking it at once.
        EXPECT_TRUE(waitUntil([&] { return !ed->edBarcode->text().isEmpty(); })) << "the scanned barcode";
        // The start of the next frame waits for the rest of it.
        pty.write("48");
        // A buffer of exactly two characters shows that the CR, LF and '#' of the first frame are
        // gone and that the new start was not taken as a barcode. The values are copied out
        // because the editor is gone by the time they are compared.
        EXPECT_TRUE(waitUntil([&] { return ed->ScanBuffer().size() == 2; })) << "the next frame's start";
        barcode = ed->edBarcode->text();
        rest = ed->ScanBuffer();
        goods = ed->DataSource()->value(QStringLiteral("GOODS_ID"));
        ed->reject();
    });
    f->frDetail->ExecuteGridAction(eacAdd);
    QDir::setCurrent(old);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(open);
    EXPECT_EQ(barcode, QStringLiteral("4820000000028"));
    EXPECT_EQ(rest, QStringLiteral("48"));
    EXPECT_EQ(goods.toLongLong(), 5602);
}

// Scans into the journal itself, with no editor: the keys go to the bill list and Enter ends a
// code. Goods already on the bill get a larger count instead of a second line.
TEST_F(BillInJournal, F10AndThreeScansGiveCountThreeAndAWeightLabelAddsItsWeight)
{
    makeBill(878, {});
    // A line of 1 of the goods whose weight label comes later.
    makeBill(879, {{5601, 1, 10}});
    TfJOR_BILL_IN* f = openOn(878);
    QTest::keyClick(f->frMaster, Qt::Key_F10);
    ASSERT_EQ(f->ScanMode(), TScanMode::smIncrement);
    EXPECT_TRUE(f->pScanner->isVisible());
    // Three scans of one barcode have to end as one line with a count of 3, which the query checks
    // as "1 3.0000": the number of lines, then the sum of counts.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClicks(f->frMaster, QStringLiteral("4820000000011"));
        QTest::keyClick(f->frMaster, Qt::Key_Return);
    }
    EXPECT_EQ(other(QStringLiteral("select count(*) || ' ' || sum(CNT) from JOR_BILL_IN_DT where HD_ID = 878"))
                  .toString(),
              QStringLiteral("1 3.0000"));
    shot(f, QStringLiteral("fJOR_BILL_IN_scanning.png"));
    // A label of 0.25 kg of the goods on the line of 1.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(879)}));
    QTest::qWait(10);
    // The label splits into 22, goods code 05601, weight 00250 and check digit 4. The line of 1
    // becomes 1 + 0.25 = 1.25.
    QTest::keyClicks(f->frMaster, QStringLiteral("2205601002504"));
    {
        ModalScript unexpected;
        // The queued answer closes a message if one comes up, so that it can't block the test.
        // done() then turns true, and the check for false fails with the message's text.
        unexpected.okMessage();
        QTest::keyClick(f->frMaster, Qt::Key_Return);
        EXPECT_FALSE(unexpected.done()) << unexpected.messages.join(u' ').toStdString();
    }
    EXPECT_EQ(other(QStringLiteral("select count(*) || ' ' || sum(CNT) from JOR_BILL_IN_DT where HD_ID = 879"))
                  .toString(),
              QStringLiteral("1 1.2500"));
    // F9 while adding turns scanning off.
    QTest::keyClick(f->frMaster, Qt::Key_F9);
    // Turning scanning off also hides the scanner panel that F10 brought up.
    EXPECT_EQ(f->ScanMode(), TScanMode::smOff);
    EXPECT_FALSE(f->pScanner->isVisible());
}

// Follows DOC_STATE through three cases: a bill with nothing depending on it is posted without a
// question, a bill dated before a sale of the same goods is posted with one, and a bill whose
// batch was sold from can't be unposted.
TEST_F(BillInJournal, PostingWithDependentDocumentsAsksToRepostThem)
{
    makeBill(880, {{5601, 2, 10}});
    TfJOR_BILL_IN* f = openOn(880);
    {
        // An empty script queues no answer. The wait gives a late window time to appear, and no
        // active modal window then means that nothing was asked.
        ModalScript none;
        f->acStateUp->trigger();
        QTest::qWait(50);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_BILL_IN where ID = 880")).toInt(), 1);
    // The posted bill keeps its lines on show, no longer to be changed.
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_STATE")).toInt(), 1);
    EXPECT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("HD_ID")).toLongLong(), 880);
    EXPECT_FALSE(f->frDetail->CanUpdate());
    // A second bill of the same goods, open, dated before a sale from the first one.
    run(QStringLiteral("insert into REG_GOODS_BATCHES_OUT (ID, BATCH_ID, FOR_DOC_TYPE, CNT, DATE_TIME) values (2, "
                       "8801, 0, 1, '2026-03-05 10:00:00')"));
    makeBill(881, {{5601, 1, 10}});
    // Bill 881 was written after the list was loaded, so the list is read again before the bill is
    // looked for.
    f->frMaster->Refresh();
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(881)}));
    QStringList asked;
    ModalScript script;
    // The question is answered with No, which declines the reposting but not the posting: bill 881
    // still has to end with DOC_STATE 1.
    script.then([&](QWidget* w) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
        asked << (label ? label->text() : QString());
        auto* no = w->findChild<QPushButton*>(QStringLiteral("No"));
        ASSERT_TRUE(no);
        no->click();
    });
    f->acStateUp->trigger();
    // Polled, because the question need not have been answered yet when trigger returns.
    EXPECT_TRUE(waitUntil([&] { return script.done(); })) << "the re-posting question";
    EXPECT_EQ(asked, QStringList{m_dlg.GetMessage(QStringLiteral("reupallassigneddocs"))});
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_BILL_IN where ID = 881")).toInt(), 1);

    // Unposting the first bill, whose batch was sold from, is refused; the lines on show are
    // those of the bill the list stands on.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(880)}));
    QStringList errors;
    ModalScript refused;
    // The refusal's text may sit in a label or in a text box, so all labels and every widget with
    // a plainText property are gathered. It is enough that "billinbatchused" occurs somewhere
    // among them.
    refused.then([&](QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>())
            errors << l->text();
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->property("plainText").isValid())
                errors << c->property("plainText").toString();
        QTest::keyClick(w, Qt::Key_Return);
    });
    f->acStateDown->trigger();
    EXPECT_TRUE(waitUntil([&] { return refused.done(); })) << "the refusal";
    EXPECT_TRUE(errors.join(u'|').contains(QStringLiteral("billinbatchused"))) << errors.join(u'|').toStdString();
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_BILL_IN where ID = 880")).toInt(), 1);
    ASSERT_TRUE(f->frDetail->hasRows());
    // After the refusal the two grids must still agree: the HD_ID of the shown line is compared
    // with the bill the list stands on, not with a fixed number.
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("HD_ID")).toLongLong(), f->frMaster->ID());
}

// Pays a bill through the bank journal's editor and checks both ends: the payment's line refers to
// the bill by BILL_IN_ID, and the bill's rest drops to 0. Three pieces at 12.5 make 37.5, which is
// the sum the payment editor has to offer.
TEST_F(BillInJournal, ABankPaymentWritesALineOfKindTwoAndTheBillBecomesPaid)
{
    // The bank journal needs a folder to put the new payment in, so the user's default node is set
    // to 0 and a folder with that id is made to exist.
    run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BANK', 0) "
                       "matching (USER_ID, DIC_ID)"));
    run(QStringLiteral("update or insert into JOR_BANK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Bank') matching (ID)"));
    makeBill(882, {{5601, 3, 12.5}});
    TfJOR_BILL_IN* f = openOn(882);
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), 37.5);
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("PAY_TYPE")).toInt(), 0);
    QVariant offered;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed);
        offered = ed->DataSource()->value(QStringLiteral("DOC_SUM"));
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 8701);
        ed->accept();
    });
    // The second window is a question, answered with No. The payment then stays in DOC_STATE 0,
    // the last value of the query below, and the bill counts as paid all the same.
    script.then([](QWidget* w) {
        auto* no = w->findChild<QPushButton*>(QStringLiteral("No"));
        ASSERT_TRUE(no);
        no->click();
    });
    f->acPayBank->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(offered.toDouble(), 37.5);
    EXPECT_EQ(other(QStringLiteral("select D.DOC_TYPE || ' ' || D.SUM_ROW || ' ' || H.DOC_SUM || ' ' || H.DOC_STATE from "
                                   "JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID where D.BILL_IN_ID = 882"))
                  .toString(),
              QStringLiteral("2 37.5000 37.5000 0"));
    // PAY_TYPE goes from 0 to 2 and the rest from 37.5 to 0 in the journal's list, with no refresh
    // by the test.
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("PAY_TYPE")).toInt(), 2);
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), 0.0);
    // Paid in full: the pay actions do nothing.
    {
        ModalScript none;
        f->acPayCash->trigger();
        QTest::qWait(30);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // A bill made by an inventory act is not paid.
    makeBill(883, {{5601, 1, 12}});
    run(QStringLiteral("update JOR_BILL_IN set INVENTORY_ACT_ID = 1 where ID = 883"));
    f->frMaster->Refresh();
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(883)}));
    ModalScript inventory;
    inventory.okMessage();
    f->acPayBank->trigger();
    EXPECT_TRUE(inventory.done());
    ASSERT_EQ(inventory.messages.size(), 1);
    EXPECT_EQ(inventory.messages.first(), m_dlg.GetMessage(QStringLiteral("billinisinventory")));
}

// The due date follows from the bill's date and the counterparty. The supplier has 14 days: 1
// March gives 15 March, and moving the date to 5 March gives 19 March. An employee has no grace
// period, so the due date falls back to the bill's date.
TEST_F(BillInJournal, TheSuppliersGracePeriodSetsTheDueDateAndTheDateMovesIt)
{
    TfJOR_BILL_IN* f = openOn(0);
    QDate due, moved, employeeDue;
    QVariant tax, counterparty;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        q->setValue(QStringLiteral("DATE_TIME"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        q->setValue(QStringLiteral("SUBDIVISION_ID"), id(5600));
        q->setValue(QStringLiteral("CONTRAGENT_ID"), id(8701));
        // The supplier's id is put in through the dataset and not by the edit, so the test calls
        // the edit's change handler itself. The due date is read after that.
        ed->edCONTRAGENT_IDValueChanged();
        due = q->value(QStringLiteral("POSTPONEMENT")).toDate();
        tax = q->value(QStringLiteral("IS_TAX_IN"));
        // The date is changed in the edit this time, with the focus in it, and the due date in the
        // dataset has to follow without a handler being called by the test.
        ed->edDateTime->setFocus();
        ed->edDateTime->setDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        moved = q->value(QStringLiteral("POSTPONEMENT")).toDate();
        shot(ed, QStringLiteral("fJOR_BILL_IN_EDITOR.png"));
        // Index 1 is the employee counterparty. The change clears the chosen supplier, moves the
        // due date to the bill's date and empties the cbOrgAdd list. The handler is called
        // directly after the index is set.
        ed->edContragentType->setCurrentIndex(1);
        ed->edContragentTypeChange(true);
        employeeDue = q->value(QStringLiteral("POSTPONEMENT")).toDate();
        counterparty = q->value(QStringLiteral("CONTRAGENT_ID"));
        EXPECT_EQ(ed->cbOrgAdd->count(), 0);
        ed->reject();
    });
    f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(due, QDate(2026, 3, 15));
    EXPECT_EQ(tax.toInt(), 1);
    EXPECT_EQ(moved, QDate(2026, 3, 19));
    EXPECT_EQ(employeeDue, QDate(2026, 3, 5));
    EXPECT_TRUE(counterparty.isNull() || !counterparty.isValid());
}

// Runs the price calculation from a bill and checks which sale prices it writes. With a markup of
// 25 %, 30 becomes 37.50 and 400 becomes 500. Three goods are listed but two prices are added:
// goods 5602 gets none.
TEST_F(BillInJournal, TheAutomaticOutPriceRunWritesThePricesChosenInItsDialog)
{
    run(QStringLiteral("update DIC_PRICE_LIST_GRP set INC_PERCENT = 25 where ID = 5601"));
    makeBill(886, {{5601, 10, 30}, {5602, 10, 20}, {5603, 2, 400}});
    // Counted before the run, because the price list already holds rows and the test is about how
    // many are added.
    const int pricesBefore = other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt();
    TfJOR_BILL_IN* f = openOn(886);
    ASSERT_TRUE(f->acAutoCalcOutPrices->isEnabled());
    QStringList goods;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* dlg = qobject_cast<TfAUTO_CALC_OUT_PRICES*>(w);
        // If some other window comes up first, the test fails with that window's class and text
        // and closes it. Otherwise the blocked dialog would hide the reason.
        if (!dlg) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            auto* detail = w->findChild<QWidget*>(QStringLiteral("Detail"));
            ADD_FAILURE() << w->metaObject()->className() << " " << (label ? label->text().toStdString() : "")
                          << (detail ? detail->property("plainText").toString().toStdString() : "");
            qobject_cast<QDialog*>(w)->reject();
            return;
        }
        dataset::Query* q = dlg->frGrid->qr();
        q->fetchAll();
        for (q->first(); !q->eof(); q->next())
            goods << q->value(QStringLiteral("GOODS_NAME")).toString();
        // The milk may go below its current price: a click on its flag.
        ASSERT_TRUE(q->locate(QStringLiteral("PRICE_LIST_GRP_ID"), {id(5601)}));
        // The click below goes to row 0 of the grid, so the dataset is put on its first row as
        // well. The list has to start with price list group 5601 for the flag to be set on the
        // right goods.
        q->first();
        TUDBGrid* grid = dlg->frGrid->GridDB();
        // The column is found by its field name, so the test does not depend on the order of the
        // columns.
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->fieldNameOfColumn(c) == QLatin1String("IS_CAN_OVERPRICE"))
                column = c;
        ASSERT_GE(column, 0);
        const QModelIndex cell = grid->model()->index(0, column);
        // visualRect gives a point inside the viewport just for a cell that is in view, so the
        // cell is scrolled to before its centre is clicked.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::qWait(10);
        EXPECT_EQ(q->value(QStringLiteral("IS_CAN_OVERPRICE")).toInt(), 1);
        shot(dlg, QStringLiteral("fAUTO_CALC_OUT_PRICES.png"));
        // accept opens the question for the date. It is queued so that this step returns first and
        // the next step can answer that window; called directly, it would block inside this one.
        QTimer::singleShot(0, dlg, [dlg] { dlg->accept(); });
    });
    script.then([&](QWidget* w) {
        auto* date = qobject_cast<TfInputDateTime*>(w);
        ASSERT_TRUE(date);
        // The date entered here becomes DATE_FROM of the new prices, and the query below finds
        // them by it.
        date->edDateTime->SetValue(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
        QTimer::singleShot(0, date, [date] { date->accept(); });
    });
    f->acAutoCalcOutPrices->trigger();
    EXPECT_TRUE(waitUntil([&] { return script.done(); })) << "the dialog and the date";
    EXPECT_EQ(goods.size(), 3);
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PRICE_LIST_DT")).toInt(), pricesBefore + 2);
    EXPECT_EQ(other(QStringLiteral("select list(HD_ID || ':' || PRICE, ',') from (select HD_ID, PRICE from "
                                   "DIC_PRICE_LIST_DT where DATE_FROM = '2026-03-02 08:00:00' order by HD_ID)"))
                  .toString(),
              QStringLiteral("5601:37.500000,5603:500.000000"));
    // The bill also keeps the time of the run.
    EXPECT_FALSE(other(QStringLiteral("select AUTOCALC_DATE_TIME from JOR_BILL_IN where ID = 886")).isNull());
}

// Copies a posted bill with its lines, once cancelled and once confirmed. The copy takes the
// folder, supplier, subdivision, description, due date and lines, but starts open, with its own
// number and today's date.
TEST_F(BillInJournal, ACopyWithLinesIsANewOpenBillOfTheSameFolderAndSupplierWithTheSameLines)
{
    makeBill(8761, {{5601, 3, 12}, {5602, 1.5, 7.5}}, 1);
    run(QStringLiteral("update JOR_BILL_IN set DESCR = 'Morning milk', POSTPONEMENT = '2026-03-15' where ID = 8761"));
    // The row ids are left out, since they differ between the two bills. The inner select sorts by
    // id so that list() joins the lines in a fixed order and the two texts can be compared
    // directly.
    const QString lines = QStringLiteral(
        "select list(GOODS_ID || ':' || CNT || ':' || PRICE_WITH_TAX || ':' || SUM_WITH_TAX || ':' || TAX, ' ') from "
        "(select * from JOR_BILL_IN_DT where HD_ID = ? order by ID)");
    TfJOR_BILL_IN* f = openOn(8761);
    ASSERT_TRUE(f->acCopyWithDetail->isEnabled());
    // Cancelled in the header editor: no bill and no line.
    ModalScript cancel;
    cancel.then([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<TfJOR_BILL_IN_EDITOR*>(w));
        qobject_cast<QDialog*>(w)->reject();
    });
    f->acCopyWithDetail->trigger();
    EXPECT_TRUE(cancel.done());
    // Bill 8761 is the supplier's one bill before the copy, so a count of 1 means that the
    // cancelled copy left nothing. The same fact lets the query further down find the copy as the
    // supplier's other bill.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN where CONTRAGENT_ID = 8701")).toInt(), 1);

    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8761)}));
    QStringList shown;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_EDITOR*>(w);
        ASSERT_TRUE(ed);
        shown << ed->edCONTRAGENT_ID->text() << ed->edPOSTPONEMENT->date().toString(Qt::ISODate);
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    f->acCopyWithDetail->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Supplier"), QStringLiteral("2026-03-15")}));
    const qlonglong copy =
        other(QStringLiteral("select ID from JOR_BILL_IN where CONTRAGENT_ID = 8701 and ID <> 8761")).toLongLong();
    // A missing copy reads as 0, and the test stops here instead of comparing empty rows.
    ASSERT_GT(copy, 0);
    // trim is needed because iif over two literals of different length pads the shorter one with
    // blanks. When the date is not today's, the query gives the date itself, so a failure shows
    // what was stored.
    EXPECT_EQ(other(QStringLiteral("select GRP_ID || ' ' || DOC_STATE || ' ' || SUBDIVISION_ID || ' ' || IS_TAX_IN || "
                                   "' ' || DESCR || ' ' || trim(iif(NUM = '8761', 'same number', 'own number')) || ' ' || "
                                   "iif(cast(DATE_TIME as date) = current_date, 'today', DATE_TIME) from JOR_BILL_IN "
                                   "where ID = ?"),
                    {id(copy)})
                  .toString(),
              QStringLiteral("8701 0 5600 1 Morning milk own number today"));
    EXPECT_EQ(other(lines, {id(copy)}).toString(), other(lines, {id(8761)}).toString());
    EXPECT_EQ(other(lines, {id(copy)}).toString(),
              QStringLiteral("5601:3.0000:12.000000:36.0000:20.0000 5602:1.5000:7.500000:11.2500:20.0000"));
    // 3 x 12 = 36 and 1.5 x 7.5 = 11.25 make 47.25.
    EXPECT_EQ(other(QStringLiteral("select DOC_SUM from JOR_BILL_IN where ID = ?"), {id(copy)}).toDouble(), 47.25);
}

// Applies a discount by hand, as a percent or as a sum, and reads the lines back. An open bill
// takes it, while a posted bill keeps its lines and shows one message.
TEST_F(BillInJournal, AManualDiscountTakesItsPercentOrExactlyItsSumOffTheLinesOfAnOpenBillOnly)
{
    // 10 % off 36 leaves 32.40 with 3.60 of discount, and 32.40 / 1.2 = 27 without tax. A sum of
    // 10 over three lines of 10 takes 3.33, 3.33 and 3.34, so the discounts add up to exactly 10.
    // The last line is 6.66 with tax and 5.55 without.
    const struct {
        qlonglong bill;
        int kind; // 0 percent, 1 sum
        const char* value;
        int state;
        const char* sums; // each line's sum with tax, sum without tax and discount
        bool refused;
    } cases[] = {
        {8762, 0, "10", 0, "32.4000/27.0000/3.6000 13.5000/11.2500/1.5000", false},
        // Shared by the base sums; the last line takes the rounding.
        {8763, 1, "10", 0, "6.6700/5.5600/3.3300 6.6700/5.5600/3.3300 6.6600/5.5500/3.3400", false},
        {8764, 0, "10", 1, "36.0000/30.0000/0.0000 15.0000/12.5000/0.0000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        // Three lines of equal sum, two of them of the same goods, are what makes the division
        // leave a remainder. A discount goes by line and not by goods.
        if (c.bill == 8763)
            makeBill(c.bill, {{5601, 1, 10}, {5602, 1, 10}, {5601, 2, 5}}, c.state);
        else
            makeBill(c.bill, {{5601, 3, 12}, {5602, 1.5, 10}}, c.state);
        TfJOR_BILL_IN* f = openOn(c.bill);
        QStringList errors;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfAskHandSale*>(w);
            ASSERT_TRUE(d);
            d->cbSaleType->SetValue(c.kind);
            d->edSaleValue->setFocus();
            QTest::keyClicks(d->edSaleValue, QLatin1String(c.value));
            QTest::keyClick(d->edSaleValue, Qt::Key_Return);
            // Enter in the value edit may or may not close the dialog by itself. accept is called
            // only if it is still open.
            if (d->isVisible())
                d->accept();
        });
        // The message comes after the dialog has closed, so its answer is queued as the second
        // step and just for the case that expects it.
        if (c.refused)
            script.then(answerMessageWith(errors, "OK"));
        f->acMakeHandSale->trigger();
        EXPECT_TRUE(waitUntil([&] { return script.done(); }));
        EXPECT_EQ(other(QStringLiteral("select list(SUM_WITH_TAX || '/' || ROW_SUM || '/' || SUM_DISC, ' ') from "
                                       "(select * from JOR_BILL_IN_DT where HD_ID = ? order by ID)"),
                        {id(c.bill)})
                      .toString(),
                  QLatin1String(c.sums));
        if (c.refused) {
            // The database refuses it, and the user is told.
            EXPECT_EQ(errors.size(), 1);
        } else {
            // The journal shows the bill's new sum.
            EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(),
                      other(QStringLiteral("select DOC_SUM from JOR_BILL_IN where ID = ?"), {id(c.bill)}).toDouble());
        }
    }
}

// Types counts straight into the line grid. The first key on the cell opens the edCntCell edit
// with that character in it, Enter or Down stores the count, and the line's sums and the bill's
// sum are worked out anew.
TEST_F(BillInJournal, ACountTypedIntoTheLineGridIsPostedWithItsSumsAndOnlyANumberOfAnOpenBillIsTaken)
{
    makeBill(8765, {{5601, 3, 12}});
    makeBill(8766, {{5601, 3, 12}}, 1);
    TfJOR_BILL_IN* f = openOn(8765);
    TUDBGrid* g = f->frDetail->GridDB();
    dataset::Query* q = f->frDetail->qr();
    // The position of the field in the dataset serves as the column of the grid's model, so the
    // cell is set by model index, always in the first row.
    int cntColumn = -1;
    for (int i = 0; i < q->fieldCount(); ++i)
        if (q->fieldDef(i).name.compare(QLatin1String("CNT"), Qt::CaseInsensitive) == 0)
            cntColumn = i;
    ASSERT_GE(cntColumn, 0);
    auto onCount = [&] {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, cntColumn));
    };
    const QString stored = QStringLiteral(
        "select CNT || ' ' || ROW_SUM || ' ' || SUM_WITH_TAX || ' ' || SUM_BASE || ' ' || SUM_TAX || ' ' || SUM_DISC "
        "from JOR_BILL_IN_DT where HD_ID = ?");

    // "," is the decimal point and "-" is swallowed.
    onCount();
    QTest::keyClick(g, Qt::Key_2);
    ASSERT_TRUE(f->edCntCell->isVisible());
    QTest::keyClicks(f->edCntCell, QStringLiteral(",-5"));
    EXPECT_EQ(f->edCntCell->text(), QStringLiteral("2.5"));
    QTest::keyClick(f->edCntCell, Qt::Key_Return);
    EXPECT_FALSE(f->edCntCell->isVisible());
    // The values are count, sum without tax, sum with tax, base sum, tax and discount. At 10
    // without tax and 12 with it, 2.5 pieces make 25, 30, 30, 5 and 0.
    EXPECT_EQ(other(stored, {id(8765)}).toString(), QStringLiteral("2.5000 25.0000 30.0000 30.0000 5.0000 0.0000"));
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(), 30.0);

    // A pasted text that is no number is swallowed; a negative number comes without its sign.
    onCount();
    // The key 1 opens the cell, "ten" adds nothing and "-4" adds 4 at the cursor, so the text is
    // 14. Down then stores it like Enter: 14 x 10 = 140, 14 x 12 = 168 and 28 of tax.
    QTest::keyClick(g, Qt::Key_1);
    QApplication::clipboard()->setText(QStringLiteral("ten"));
    QTest::keyClick(f->edCntCell, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("-4"));
    QTest::keyClick(f->edCntCell, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->edCntCell->text(), QStringLiteral("14"));
    QTest::keyClick(f->edCntCell, Qt::Key_Down);
    EXPECT_EQ(other(stored, {id(8765)}).toString(),
              QStringLiteral("14.0000 140.0000 168.0000 168.0000 28.0000 0.0000"));

    // Not a number: "errorcnt", and the line keeps its count.
    onCount();
    QTest::keyClick(g, Qt::Key_1);
    // The edit does let the second point through, so 1.2.3 is caught when Enter tries to store it.
    // Of the stored values just the first, the count, is compared.
    QTest::keyClicks(f->edCntCell, QStringLiteral(".2.3"));
    QStringList errors;
    ModalScript script;
    script.then(answerMessageWith(errors, "OK"));
    QTest::keyClick(f->edCntCell, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return script.done(); }));
    EXPECT_EQ(errors, QStringList{m_dlg.GetMessage(QStringLiteral("errorcnt"))});
    EXPECT_EQ(other(stored, {id(8765)}).toString().section(u' ', 0, 0), QStringLiteral("14.0000"));

    // A posted bill's count is not typed into.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8766)}));
    QTest::qWait(10);
    onCount();
    // On the posted bill the key must not open the edit at all, so there is nothing to cancel
    // afterwards.
    QTest::keyClick(g, Qt::Key_7);
    EXPECT_FALSE(f->edCntCell->isVisible());
    EXPECT_EQ(other(stored, {id(8766)}).toString().section(u' ', 0, 0), QStringLiteral("3.0000"));
}

// Types a description into the bill list the same way counts are typed into the lines. Enter
// stores it, Esc drops it, and a posted bill or another column opens no edit. Unlike in the count
// cell, commas and minus signs are kept.
TEST_F(BillInJournal, ADescriptionTypedIntoTheBillGridIsStoredOnEnterOfAnOpenBillOnlyAndEscDropsIt)
{
    makeBill(8767, {{5601, 1, 12}});
    makeBill(8768, {{5601, 1, 12}}, 1);
    TfJOR_BILL_IN* f = openOn(8767);
    TUDBGrid* g = f->frMaster->GridDB();
    dataset::Query* q = f->frMaster->qr();
    int descrColumn = -1;
    for (int i = 0; i < q->fieldCount(); ++i)
        if (q->fieldDef(i).name.compare(QLatin1String("DESCR"), Qt::CaseInsensitive) == 0)
            descrColumn = i;
    ASSERT_GE(descrColumn, 0);
    // Moves to the bill first and then takes the row from the dataset, because the place of a bill
    // in the list is not fixed.
    auto onDescr = [&](qlonglong bill) {
        ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(bill)}));
        g->setFocus();
        g->setCurrentIndex(g->model()->index(q->currentRow(), descrColumn));
    };
    // A missing description is read as the text <null>, so it can't be mistaken for an empty one.
    const QString stored = QStringLiteral("select coalesce(DESCR, '<null>') from JOR_BILL_IN where ID = ?");

    // The first key typed opens the cell with it; Enter posts the bill's row.
    onDescr(8767);
    // The key that opens the cell is also its first character: P and "aid by card, 3-5" make the
    // whole text.
    QTest::keyClicks(g, QStringLiteral("P"));
    ASSERT_TRUE(f->edDescrCell->isVisible());
    QTest::keyClicks(f->edDescrCell, QStringLiteral("aid by card, 3-5"));
    QTest::keyClick(f->edDescrCell, Qt::Key_Return);
    EXPECT_FALSE(f->edDescrCell->isVisible());
    EXPECT_EQ(other(stored, {id(8767)}).toString(), QStringLiteral("Paid by card, 3-5"));
    EXPECT_EQ(q->value(QStringLiteral("DESCR")).toString(), QStringLiteral("Paid by card, 3-5"));

    // Esc drops what was typed.
    onDescr(8767);
    QTest::keyClicks(g, QStringLiteral("x"));
    ASSERT_TRUE(f->edDescrCell->isVisible());
    QTest::keyClicks(f->edDescrCell, QStringLiteral("yz"));
    QTest::keyClick(f->edDescrCell, Qt::Key_Escape);
    EXPECT_FALSE(f->edDescrCell->isVisible());
    EXPECT_EQ(other(stored, {id(8767)}).toString(), QStringLiteral("Paid by card, 3-5"));

    // A posted bill is not changed in the journal: its description is not typed into.
    onDescr(8768);
    QTest::keyClicks(g, QStringLiteral("c"));
    EXPECT_FALSE(f->edDescrCell->isVisible());
    EXPECT_EQ(other(stored, {id(8768)}).toString(), QStringLiteral("<null>"));

    // Only the description is typed into: a key on another column of an open bill opens no cell.
    onDescr(8767);
    // Picks a neighbouring column that is certainly not the description: column 0, or 1 if the
    // description is itself in column 0.
    g->setCurrentIndex(g->model()->index(q->currentRow(), descrColumn == 0 ? 1 : 0));
    QTest::keyClicks(g, QStringLiteral("q"));
    EXPECT_FALSE(f->edDescrCell->isVisible());
    EXPECT_EQ(other(stored, {id(8767)}).toString(), QStringLiteral("Paid by card, 3-5"));
}

// Has two parts: how the count edit cuts typed decimals by a global option, and how automatic
// weighing fills the count from two emulated scales. Cancelled editors in the first part leave the
// bill empty for the second.
TEST_F(BillInJournal, TheCountHasTheGlobalDecimalsAndAWeighedGoodsTakesTheWeightOfTheOneScaleShowingOne)
{
    makeBill(8767, {});
    // The global options and the device services are shared by the process. The destructor puts
    // them back on every way out, also when an ASSERT ends the test early.
    struct Restore {
        ~Restore()
        {
            MainGridFrameSources().globalOptions = nullptr;
            devices::setDeviceServices({});
        }
    } restore;
    // What the count edit keeps of a typed count, by the global count decimals.
    const struct {
        QVariant decimals;
        const char* typed;
        const char* kept;
    } cases[] = {{3, "1.23456", "1.234"}, {0, "1.23456789", "1.234567"}, {QVariant(), "2.5", "2.5"}};
    TfJOR_BILL_IN* f = openOn(8767);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QVariant decimals = c.decimals;
        // The function is kept in a shared place and called later by the editor, so it holds its
        // own copy of the setting.
        MainGridFrameSources().globalOptions = [decimals] {
            return QVariantMap{{QStringLiteral("CNT_ROUND_TO"), decimals}};
        };
        QString kept;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            type(ed->edBarcode, QStringLiteral("4820000000011"));
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            type(ed->edCnt, QLatin1String(c.typed));
            kept = ed->edCnt->text();
            ed->reject();
        });
        f->frDetail->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(script.done());
        EXPECT_EQ(kept, QLatin1String(c.kept));
    }

    // Two scales of the workstation; the front scale is the first, and weighing is automatic.
    EmulatedScale first(ScaleProtocol::Vta60, 0.4567);
    EmulatedScale second(ScaleProtocol::MkTb21, 0);
    PortMap map;
    map.map(2, first.dev.devicePath());
    map.map(3, second.dev.devicePath());
    run(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (8761, 'counter', 1, 2, 2)"));
    run(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (8762, 'floor', 1, 16, 3)"));
    // Each text is split at '=' into the option's name and value. 8761 is the id of the first
    // scale's row.
    for (const char* o : {"IS_AUTO_WEIGHT=1", "FRONT_SCALES_ID=8761"})
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, ?, ?) "
                           "matching (WS_ID, PARAM_NAME)"),
            {QString::fromLatin1(o).section(u'=', 0, 0), QString::fromLatin1(o).section(u'=', 1)});
    run(QStringLiteral("update DIC_GOODS set IS_WEIGHT = 1 where ID = 5601"));
    // The manager is built again after the options were written. The old one is destroyed by the
    // assignment, so the shared pointer is set anew in the next line.
    m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
    MainGridFrameSources().wsOptions = m_options.get();
    QStringList deviceErrors;
    devices::DeviceServices services;
    // Reads m_options at the time of the call, so it follows a replaced manager. An option that is
    // missing or null comes back as an empty value.
    services.option = [this](const QString& name) {
        const TopValue* v = m_options->GetOption(name);
        return v && !v->IsNull() ? v->Value() : QVariant();
    };
    services.error = [&deviceErrors](const QString& key) { deviceErrors << key; };
    devices::setDeviceServices(services);
    // Drops the decimals left by the last case, so they have no part in the weighing.
    MainGridFrameSources().globalOptions = nullptr;

    QStringList counts;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        EXPECT_TRUE(ed->AutoWeight);
        // Weighing needs goods sold by weight: the timer rests while no goods are chosen and
        // starts once the barcode has brought in goods 5601, which was marked IS_WEIGHT above.
        EXPECT_FALSE(ed->tAutoWeghting->isActive()) << "no goods yet";
        type(ed->edBarcode, QStringLiteral("4820000000011"));
        QTest::keyClick(ed->edBarcode, Qt::Key_Return);
        EXPECT_TRUE(ed->tAutoWeghting->isActive());
        auto count = [ed] { return ed->DataSource()->value(QStringLiteral("CNT")).toDouble(); };
        // The scale's 0.4567 arrives in the count rounded to three decimals, 0.457. This differs
        // from typed counts, whose surplus decimals are cut.
        EXPECT_TRUE(waitUntil([&] { return count() == 0.457; })) << count();
        counts << QString::number(count());
        first.state->weight = 1.2;
        EXPECT_TRUE(waitUntil([&] { return count() == 1.2; })) << count();
        counts << QString::number(count());
        // Two scales with a weight: the message on each reading, the count as it was.
        second.state->weight = 0.8;
        // Waiting for two errors shows that the conflict is reported again on later readings, and
        // gives a wrong weight time to reach the count. The count must still be 1.2.
        EXPECT_TRUE(waitUntil([&] { return deviceErrors.size() >= 2; }));
        counts << QString::number(count());
        // With the second scale empty again a single weight is left, and the count follows the
        // first scale once more without the editor being reopened.
        second.state->weight = 0;
        first.state->weight = 0.75;
        EXPECT_TRUE(waitUntil([&] { return count() == 0.75; })) << count();
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(counts, (QStringList{QStringLiteral("0.457"), QStringLiteral("1.2"), QStringLiteral("1.2")}));
    // How many times the error came depends on timing, so the keys are compared as a set: one kind
    // of error and no other.
    EXPECT_EQ(QSet<QString>(deviceErrors.begin(), deviceErrors.end()), QSet<QString>{QStringLiteral("toomanyactivescales")});
    EXPECT_EQ(other(QStringLiteral("select CNT from JOR_BILL_IN_DT where HD_ID = 8767")).toDouble(), 0.75);
}

// Types into the two editable columns of the price dialog, where each value works out the other
// from the bill's price of 30. An out price of 40.5 is a markup of 35 %, and a markup of 50 % is a
// price of 45. The current markup and price must not change with them.
TEST_F(BillInJournal, TheProposedMarkupAndPriceAreTypedInPlaceAndTheCurrentColumnsKeepTheValuesBeforeTheEdit)
{
    run(QStringLiteral("update DIC_PRICE_LIST_GRP set INC_PERCENT = 25 where ID = 5601"));
    makeBill(8768, {{5601, 10, 30}});
    TfJOR_BILL_IN* f = openOn(8768);
    QStringList seen;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* dlg = qobject_cast<TfAUTO_CALC_OUT_PRICES*>(w);
        ASSERT_TRUE(dlg);
        dataset::Query* q = dlg->frGrid->qr();
        ASSERT_TRUE(q->locate(QStringLiteral("PRICE_LIST_GRP_ID"), {id(5601)}));
        TUDBGrid* grid = dlg->frGrid->GridDB();
        auto column = [grid](const char* name) {
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->fieldNameOfColumn(c) == QLatin1String(name))
                    return c;
            return -1;
        };
        // recNo counts from 1 and the rows of the grid's model from 0.
        const int row = q->recNo() - 1;
        // Joins the current markup and the current price as the dialog shows them. It is taken
        // before the edits and again after each one, to be compared as one text.
        auto current = [&] {
            return dlg->CurrentText(q->value(QStringLiteral("ID")), true) + u' ' +
                   dlg->CurrentText(q->value(QStringLiteral("ID")), false);
        };
        const QString before = current();
        // Types one value and leaves two entries in seen: the text of the edit before Enter, and
        // then the new markup and price with the current ones. The first key goes to the grid,
        // which opens the edit, and the rest go to the edit.
        auto typeInto = [&](const char* field, const QString& keys) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(row, column(field)));
            QTest::keyClicks(grid, keys.left(1));
            EXPECT_TRUE(dlg->edCell->isVisible()) << field;
            QTest::keyClicks(dlg->edCell, keys.mid(1));
            seen << dlg->edCell->text();
            QTest::keyClick(dlg->edCell, Qt::Key_Return);
            seen << QString::number(q->value(QStringLiteral("NEW_PERCENT")).toDouble()) + u'/' +
                        QString::number(q->value(QStringLiteral("OUT_PRICE_NEW")).toDouble()) + u' ' + current();
        };
        // A key on any other column types nothing in.
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column("CURR_OUT_PRICE")));
        QTest::keyClicks(grid, QStringLiteral("7"));
        EXPECT_FALSE(dlg->edCell->isVisible());
        // One value is typed with a comma and the other with a point. Both have to show up as the
        // decimal separator in use, which is why the expected texts below are built with
        // GetDecimalSeparator.
        typeInto("OUT_PRICE_NEW", QStringLiteral("40,5"));
        typeInto("NEW_PERCENT", QStringLiteral("50.0"));
        seen << before;
        // A row unknown to the kept values shows zero.
        EXPECT_EQ(dlg->CurrentText(QVariant(), true), QStringLiteral("0.00"));
        grid->scrollTo(grid->model()->index(row, 0));
        shot(dlg, QStringLiteral("fAUTO_CALC_OUT_PRICES_typed.png"));
        QTimer::singleShot(0, dlg, [dlg] { dlg->reject(); });
    });
    // Inserted before the action is triggered, so the dialog opens with 1234.5 as the current
    // price.
    run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (8768, 5601, "
                       "'2026-01-01', 1234.5)"));
    f->acAutoCalcOutPrices->trigger();
    EXPECT_TRUE(waitUntil([&] { return script.done(); }));
    const QString sep = QString(GetDecimalSeparator());
    // Two typed values leave four entries and the text from before the edits is the fifth. The
    // size is asserted because the entries are then read by index.
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[0], QStringLiteral("40") + sep + QStringLiteral("5"));
    EXPECT_EQ(seen[1], QStringLiteral("35/40.5 ") + seen[4]);
    EXPECT_EQ(seen[2], QStringLiteral("50") + sep + QStringLiteral("0"));
    EXPECT_EQ(seen[3], QStringLiteral("50/45 ") + seen[4]);
    // Against the bill's price of 30 the current price is 1234.5 / 30 = 41.15 times as much, a
    // markup of 4015 %.
    EXPECT_EQ(seen[4], QStringLiteral("4 015.00 1 234.50"));
}

} // namespace

// Moves the prices of a bill by a percent, by a sum or by both, the percent first. Unlike a
// discount, the result becomes the base price as well. A posted bill is refused, and a cancelled
// dialog leaves the lines alone.
TEST_F(BillInJournal, ThePriceCalculationMovesEveryPriceOfAnOpenBillByItsPercentAndItsSum)
{
    // An included percent divides: 12 / 0.8 = 15. Bill 8794 halves 36 and 15 to 18 and 7.50, then
    // shares 1 by these sums: 18 / 25.5 gives 0.71 and the last line takes the other 0.29, so
    // 18.71 and 7.79. For 8793, 25 over three equal lines is 8.33, 8.33 and 8.34.
    const struct {
        qlonglong bill;
        const char* percent;
        bool included;
        const char* sum;
        int state;
        const char* sums; // each line's sum with tax and sum without tax
        bool refused;
    } cases[] = {
        // 12 and 10 up by 10 %: 13.20 and 11.00.
        {8791, "10", false, "", 0, "39.6000/33.0000 16.5000/13.7500", false},
        // A percent included in the new price: 12 and 10 become 15 and 12.50.
        {8792, "20", true, "", 0, "45.0000/37.5000 18.7500/15.6300", false},
        // 5 off a bill of 30, shared by the lines' sums; the last line takes the rounding.
        {8793, "", false, "-5", 0, "8.3300/6.9400 8.3300/6.9400 8.3400/6.9500", false},
        // Down by 50 % and then up by a sum.
        {8794, "-50", false, "1", 0, "18.7100/15.5900 7.7900/6.4900", false},
        {8795, "10", false, "", 1, "36.0000/30.0000 15.0000/12.5000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        if (c.bill == 8793)
            makeBill(c.bill, {{5601, 1, 10}, {5602, 1, 10}, {5601, 2, 5}}, c.state);
        else
            makeBill(c.bill, {{5601, 3, 12}, {5602, 1.5, 10}}, c.state);
        TfJOR_BILL_IN* f = openOn(c.bill);
        QStringList errors;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* d = qobject_cast<TfAPPLY_DISCOUNT*>(w);
            ASSERT_TRUE(d);
            if (c.bill == 8791)
                shot(d, QStringLiteral("apply_discount.png"));
            // Both edits are filled for every case, and an empty text types nothing, so the edit
            // keeps what the dialog opened with.
            d->edPercent->setFocus();
            QTest::keyClicks(d->edPercent, QLatin1String(c.percent));
            d->edSum->setFocus();
            QTest::keyClicks(d->edSum, QLatin1String(c.sum));
            // The click goes near the left edge, at half height, where the box of the check mark
            // is. The centre of a wide check box may lie beyond its text and miss.
            if (c.included)
                QTest::mouseClick(d->chbIncludedPercent, Qt::LeftButton, {},
                                  QPoint(8, d->chbIncludedPercent->height() / 2));
            if (d->btOk)
                d->btOk->click();
            else
                d->accept();
        });
        if (c.refused)
            script.then(answerMessageWith(errors, "OK"));
        f->acCalcPrices->trigger();
        EXPECT_TRUE(waitUntil([&] { return script.done(); }));
        EXPECT_EQ(other(QStringLiteral("select list(SUM_WITH_TAX || '/' || ROW_SUM, ' ') from "
                                       "(select * from JOR_BILL_IN_DT where HD_ID = ? order by ID)"),
                        {id(c.bill)})
                      .toString(),
                  QLatin1String(c.sums));
        if (c.refused) {
            // A posted bill gives one message and keeps its lines, so the checks of the new base
            // price and sum are skipped.
            EXPECT_EQ(errors.size(), 1);
            continue;
        }
        // The new price with tax is the base price too, with no discount; the bill's grid shows its new sum.
        EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN_DT where HD_ID = ? and (SUM_DISC <> 0 or "
                                       "abs(PRICE_BASE - PRICE_WITH_TAX) >= 0.0001)"),
                        {id(c.bill)})
                      .toInt(),
                  0);
        // The list has to stay on the same bill after the calculation, otherwise the sum in the
        // next check would be another bill's.
        EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("ID")).toLongLong(), c.bill);
        EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(),
                  other(QStringLiteral("select DOC_SUM from JOR_BILL_IN where ID = ?"), {id(c.bill)}).toDouble());
    }
    // Cancel changes nothing.
    TfJOR_BILL_IN* f = openOn(8791);
    ModalScript cancel;
    cancel.then([](QWidget* w) {
        auto* d = qobject_cast<TfAPPLY_DISCOUNT*>(w);
        ASSERT_TRUE(d);
        QTest::keyClicks(d->edPercent, QStringLiteral("50"));
        d->reject();
    });
    f->acCalcPrices->trigger();
    EXPECT_TRUE(waitUntil([&] { return cancel.done(); }));
    EXPECT_EQ(other(QStringLiteral("select sum(SUM_WITH_TAX) from JOR_BILL_IN_DT where HD_ID = 8791")).toDouble(), 56.1);
}

// A folder with IS_FILTER holds a saved condition instead of bills of its own. The four bills
// cross two due dates with two folders, so a list that still went by folder would show up at once.
TEST_F(BillInJournal, AFilterFolderOfAPayStateOrADueDateListsTheBillsOfEveryFolderThatMatch)
{
    run(QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (8796, 0, 'Due', 1)"));
    run(QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (8797, 0, 'Unpaid', 1)"));
    run(QStringLiteral("insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (8798, 0, 'Other')"));
    // Stores one condition of a filter folder for user 1. Saving again for the same folder and
    // parameter replaces the value, which the end of the test uses.
    auto saved = [this](qlonglong node, const char* param, const QString& value) {
        run(QStringLiteral("update or insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE_STR) "
                           "values (1, ?, 'JOR_BILL_IN', ?, ?) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)"),
            {id(node), QLatin1String(param), value});
    };
    saved(8796, "POSTPONEMENT", QStringLiteral("2026-03-15"));
    saved(8797, "PAY_TYPE", QStringLiteral("0"));
    for (qlonglong bill : {8781, 8782, 8783, 8784})
        makeBill(bill, {{5601, 1, 10}});
    // After these updates 8781 and 8783 are due on 15 March and 8782 and 8784 on 20 March, while
    // 8783 and 8784 lie in folder 8798 and the other two in 8701.
    run(QStringLiteral("update JOR_BILL_IN set POSTPONEMENT = '2026-03-15' where ID in (8781, 8783)"));
    run(QStringLiteral("update JOR_BILL_IN set POSTPONEMENT = '2026-03-20' where ID in (8782, 8784)"));
    run(QStringLiteral("update JOR_BILL_IN set GRP_ID = 8798 where ID in (8783, 8784)"));
    run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BANK', 0) "
                       "matching (USER_ID, DIC_ID)"));
    run(QStringLiteral("update or insert into JOR_BANK_GRP (ID, PARENT_ID, NAME) values (0, null, 'Bank') matching (ID)"));
    TfJOR_BILL_IN* f = openOn(0);
    // The bills of this test the folder shows.
    auto listed = [&](qlonglong node) {
        EXPECT_TRUE(f->frTree->SelectNode(node));
        QTest::qWait(10);
        QStringList ids;
        dataset::Query* q = f->frMaster->qr();
        for (q->first(); !q->eof(); q->next())
            if (const qlonglong bill = q->value(QStringLiteral("ID")).toLongLong(); bill >= 8781 && bill <= 8784)
                ids << QString::number(bill);
        ids.sort();
        return ids.join(u' ');
    };
    EXPECT_EQ(listed(8796), QStringLiteral("8781 8783"));
    EXPECT_EQ(listed(8797), QStringLiteral("8781 8782 8783 8784"));
    // A bill paid in full leaves the unpaid folder.
    EXPECT_EQ(listed(8701), QStringLiteral("8781 8782"));
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8782)}));
    ModalScript pay;
    // The payment editor is accepted as offered, for the whole rest, and the question after it is
    // answered with No.
    pay.then([](QWidget* w) {
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed);
        ed->accept();
    });
    pay.then([](QWidget* w) {
        auto* no = w->findChild<QPushButton*>(QStringLiteral("No"));
        ASSERT_TRUE(no);
        no->click();
    });
    f->acPayBank->trigger();
    EXPECT_TRUE(pay.done());
    EXPECT_EQ(listed(8797), QStringLiteral("8781 8783 8784"));
    // A stored value that is no date or pay state gives no condition.
    saved(8796, "POSTPONEMENT", QStringLiteral("15th' or '1'='1"));
    saved(8797, "PAY_TYPE", QStringLiteral("0] or [1"));
    // With no condition left both folders list all four bills, the paid 8782 among them.
    EXPECT_EQ(listed(8796), QStringLiteral("8781 8782 8783 8784"));
    EXPECT_EQ(listed(8797), QStringLiteral("8781 8782 8783 8784"));
}

// With the touch option on, a click on a line's count opens a number pad and a click on IS_EDITED
// turns the mark over. On a posted bill both clicks do nothing.
TEST_F(BillInJournal, OnATouchWorkstationTheCountIsAskedOnTheNumberPadAndTheCheckMarkTurnsOver)
{
    run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                       "'SHOP_SCREEN_TYPE', '1') matching (WS_ID, PARAM_NAME)"));
    // The option is written and the manager replaced before the journal is opened, and the check
    // of IsTouch below makes sure the form has seen it.
    m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
    MainGridFrameSources().wsOptions = m_options.get();
    makeBill(8785, {{5601, 3, 12}});
    makeBill(8786, {{5601, 3, 12}}, 1);
    TfJOR_BILL_IN* f = openOn(8785);
    ASSERT_TRUE(f->IsTouch);
    TUDBGrid* grid = f->frDetail->GridDB();
    // Clicks a cell of the line grid by field name, as a user would, and lets the event loop run.
    // It takes the current row, or row 0 when the grid has no current cell and the index gives -1.
    auto click = [&](const char* field) {
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->fieldNameOfColumn(c).compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                column = c;
        ASSERT_GE(column, 0);
        const QModelIndex cell = grid->model()->index(qMax(0, grid->currentIndex().row()), column);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::qWait(20);
    };
    const QString stored = QStringLiteral(
        "select CNT || ' ' || ROW_SUM || ' ' || SUM_WITH_TAX || ' ' || IS_EDITED from JOR_BILL_IN_DT where HD_ID = ?");
    // Queued before the first click, so if a click on the goods name opened a window, the step
    // would run and done() would turn true too early.
    ModalScript script;
    script.then([](QWidget* w) {
        auto* pad = qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w);
        ASSERT_TRUE(pad);
        pad->edNum->setFocus();
        pad->edNum->selectAll();
        QTest::keyClicks(pad->edNum, QStringLiteral("7"));
        QTest::keyClick(pad->edNum, Qt::Key_Return);
    });
    // Another column asks nothing; the count does, and its sums follow.
    click("GOODS_NAME");
    EXPECT_FALSE(script.done());
    click("CNT");
    EXPECT_TRUE(waitUntil([&] { return script.done(); }));
    // 7 pieces at 10 without tax and 12 with it make 70 and 84. The last value is the mark, still
    // 0 because the count alone does not set it.
    EXPECT_EQ(other(stored, {id(8785)}).toString(), QStringLiteral("7.0000 70.0000 84.0000 0"));
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_SUM")).toDouble(), 84.0);
    click("IS_EDITED");
    EXPECT_EQ(other(stored, {id(8785)}).toString(), QStringLiteral("7.0000 70.0000 84.0000 1"));
    click("IS_EDITED");
    EXPECT_EQ(other(stored, {id(8785)}).toString(), QStringLiteral("7.0000 70.0000 84.0000 0"));
    // A posted bill: the pad never opens and the mark stays.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(8786)}));
    QTest::qWait(20);
    bool opened = false;
    ModalScript posted;
    posted.then([&](QWidget* w) {
        // The step records that a window opened and closes it, so a failure is reported by the
        // check on opened and does not leave the test hanging.
        opened = true;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
    click("CNT");
    click("IS_EDITED");
    EXPECT_FALSE(opened);
    EXPECT_EQ(other(stored, {id(8786)}).toString(), QStringLiteral("3.0000 30.0000 36.0000 0"));
}

// Checks the filter editor by passing the text it builds to the list procedure, without opening
// the journal, and then checks that the header editor shows the name of the bill's feature.
TEST_F(BillInJournal, TheFilterListsTheBillsOfEveryChosenFieldAndTheHeaderShowsTheAdditionalFeature)
{
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES_GRP (ID, NAME, MARK) values (8701, 'Bills', 'JOR_DOC')"));
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (8701, 8701, 'Fresh produce')"));
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (8701, 'Olena Storekeeper')"));
    for (qlonglong bill : {8771, 8772, 8773, 8774, 8775})
        makeBill(bill, {{5601, 1, 10}});
    // Four bills get every value the filter asks for, and three of them then lose one: 8772 the
    // tax flag, 8773 the due date, 8774 by being a return. 8775 gets none of the values. So 8771
    // alone may pass, and a condition left out of the filter lets in one of the others.
    run(QStringLiteral("update JOR_BILL_IN set AF1_ID = 8701, SUPPLIER_NUM = 'S-1', POSTPONEMENT = '2026-03-15', "
                       "RECV_EMPLOYEE_ID = 8701 where ID in (8771, 8772, 8773, 8774)"));
    run(QStringLiteral("update JOR_BILL_IN set IS_TAX_IN = 0 where ID = 8772"));
    run(QStringLiteral("update JOR_BILL_IN set POSTPONEMENT = '2026-03-16' where ID = 8773"));
    run(QStringLiteral("update JOR_BILL_IN set IS_RETURN = 1 where ID = 8774"));
    TfJOR_BILL_IN_FILTER_EDITOR filter;
    // The filter editor is not shown as a dialog here, so its controls are created by hand before
    // they are looked up by name.
    filter.ensureCreated();
    auto* num = filter.findChild<QLineEdit*>(QStringLiteral("edSUPPLIER_NUM"));
    auto* feature = filter.findChild<uLookup::TUButtonEdit*>(QStringLiteral("edAF1_ID"));
    auto* receiver = filter.findChild<uLookup::TUButtonEdit*>(QStringLiteral("edRECV_EMPLOYEE_ID"));
    ASSERT_TRUE(num && feature && receiver);
    num->setText(QStringLiteral("S-1"));
    feature->SetValue(id(8701));
    receiver->SetValue(id(8701));
    filter.edIS_TAX_IN->SetValue(1);
    filter.edIS_RETURN->SetValue(0);
    SetFilterDateValue(static_cast<TUDateTimeEditor*>(filter.edPOSTPONEMENT), QDate(2026, 3, 15));
    filter.edCONTRAGENT_TYPE->SetValue(0);
    static_cast<uLookup::TUButtonEdit*>(filter.edORG_ID)->SetValue(id(8701));
    // Runs the procedure for folder 8701 with the current filter text and gives the ids, then " |
    // " and the text. The checks cut off the part before the bar.
    auto listed = [&] {
        const QString text = filter.GetFilter();
        TParams rows;
        DBSelectColumn(*m_other, QStringLiteral("select R_ID from Z$JOR_BILL_IN_S(8701, ?) where R_ID between 8771 and 8775"),
                       {text}, rows);
        QStringList ids;
        for (const QVariant& r : rows)
            ids << r.toString();
        return ids.join(u' ') + QStringLiteral(" | ") + text;
    };
    EXPECT_EQ(listed().section(QStringLiteral(" | "), 0, 0), QStringLiteral("8771"));
    // An employee counterparty: the organisation is cleared and no bill of an organisation is left.
    filter.edCONTRAGENT_TYPE->SetValue(1);
    EXPECT_FALSE(filter.edORG_ID->isEnabled());
    EXPECT_TRUE(filter.edEMPLOYEE_ID->isEnabled());
    EXPECT_TRUE(static_cast<uLookup::TUButtonEdit*>(filter.edORG_ID)->Value().isNull());
    EXPECT_EQ(listed().section(QStringLiteral(" | "), 0, 0), QString());
    shot(&filter, QStringLiteral("fJOR_BILL_IN_FILTER_EDITOR.png"));

    // The header editor shows the bill's feature.
    TfJOR_BILL_IN* f = openOn(8771);
    QString shown;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The feature's control may be a line edit itself or hold one inside, and both forms are
        // read.
        auto* edit = qobject_cast<QLineEdit*>(ed->edAF1_ID);
        shown = edit ? edit->text() : ed->edAF1_ID->findChild<QLineEdit*>()->text();
        shot(ed, QStringLiteral("fJOR_BILL_IN_EDITOR.png"));
        ed->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(shown, QStringLiteral("Fresh produce"));
}

// Pastes into the count of the line editor. A minus sign is dropped, a comma becomes the decimal
// point, and a text that is no number leaves the edit empty.
TEST_F(BillInJournal, TheLineEditorsCountTakesAPastedNegativeNumberWithoutItsSignAndNoText)
{
    makeBill(8776, {{5601, 3, 12}});
    TfJOR_BILL_IN* f = openOn(8776);
    QStringList counts;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BILL_IN_DET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        const struct {
            const char* clipboard;
            const char* shown;
        } cases[] = {{"-4", "4"}, {"-2,5", "2.5"}, {"six", ""}, {"7", "7"}};
        for (const auto& c : cases) {
            ed->edCnt->setFocus();
            ed->edCnt->selectAll();
            // The edit is emptied before every paste, so a refused text shows as an empty edit and
            // not as the count of the case before.
            QTest::keyClick(ed->edCnt, Qt::Key_Delete);
            QApplication::clipboard()->setText(QLatin1String(c.clipboard));
            QTest::keyClick(ed->edCnt, Qt::Key_V, Qt::ControlModifier);
            // Blanks are removed because the edit may group digits with them. Inside the loop just
            // the whole part is compared; the full texts are checked after the editor has closed.
            counts << ed->edCnt->text().remove(u' ');
            EXPECT_EQ(ed->edCnt->text().remove(u' ').section(u'.', 0, 0),
                      QString::fromLatin1(c.shown).section(u'.', 0, 0))
                << c.clipboard;
        }
        // The last count stands, with the sums of a count of 7.
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    EXPECT_TRUE(f->frDetail->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(counts.value(0), QStringLiteral("4"));
    EXPECT_EQ(counts.value(1), QStringLiteral("2.5"));
    EXPECT_EQ(counts.value(2), QString());
    // The last pasted count, 7, is stored with OK, and at 12 with tax it makes 84.
    EXPECT_EQ(other(QStringLiteral("select CNT || ' ' || SUM_WITH_TAX from JOR_BILL_IN_DT where HD_ID = 8776")).toString(),
              QStringLiteral("7.0000 84.0000"));
}

// Opens the journal as a dialog for choosing a bill. There Enter ends a scanned code and would
// also press a default OK button, so OK gives up being the default while scanning is on and gets
// it back afterwards.
TEST_F(BillInJournal, AsAPickerTheJournalScansOnEnterWhileScanningAndIsClosedByOkOnlyAfter)
{
    makeBill(8777, {});
    TfJOR_BILL_IN picker;
    picker.ensureCreated();
    picker.dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
    picker.dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
    // Both flags start with the value that fails the test, so a step that stops early can't pass
    // for a success.
    bool openAfterScans = false;
    bool defaultWhileScanning = true;
    ModalScript script;
    script.then([&](QWidget* w) {
        // The modal window is the picker itself and not a window opened from it, so the step can
        // use the local object directly.
        ASSERT_EQ(w, &picker);
        ASSERT_TRUE(picker.frMaster->qr()->locate(QStringLiteral("ID"), {id(8777)}));
        picker.acScanModeIncrement->trigger();
        ASSERT_EQ(picker.ScanMode(), TScanMode::smIncrement);
        EXPECT_TRUE(picker.imgScanModeIncement->isVisible());
        EXPECT_FALSE(picker.imgScanModePosition->isVisible());
        shot(&picker, QStringLiteral("fJOR_BILL_IN_picker_scanning.png"));
        defaultWhileScanning = picker.btOk->isDefault();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClicks(picker.frMaster, QStringLiteral("4820000000011"));
            QTest::keyClick(picker.frMaster, Qt::Key_Return);
        }
        // Neither Enter nor OK closes the picker while scanning.
        picker.btOk->click();
        QTest::qWait(10);
        openAfterScans = picker.isVisible();
        // The same action that turned scanning on turns it off again. Only then does a click on OK
        // close the picker and return the bill.
        picker.acScanModeIncrement->trigger();
        ASSERT_EQ(picker.ScanMode(), TScanMode::smOff);
        EXPECT_TRUE(picker.btOk->isDefault());
        picker.btOk->click();
    });
    // Returns after the picker has closed, with the id of the chosen bill. The two scans made
    // meanwhile are stored as one line with a count of 2.
    const QVariant picked = GetRecordExOn(picker, id(8777), nullptr, QString(), false, nullptr, false);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(openAfterScans);
    EXPECT_FALSE(defaultWhileScanning);
    EXPECT_EQ(picked.toLongLong(), 8777);
    EXPECT_EQ(other(QStringLiteral("select count(*) || ' ' || sum(CNT) from JOR_BILL_IN_DT where HD_ID = 8777")).toString(),
              QStringLiteral("1 2.0000"));
}
