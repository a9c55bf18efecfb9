// The "Checks" page of the reservation line editor as the desk meets it from the
// reservation journal: the stay's outstanding services moved into the open hotel cheque,
// in part or whole, and back, while lines from another cheque stay.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/app/tests/reservation_journal_steps.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_form.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/hotel/hotel_pay_dialogs.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/hotel_sum_dialog.h"
#include "tarvik/hotel/reservation_line_editor.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/hotel/reservation_payment.h"
#include "test/emulators/fp81/fp81_emulator.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/emulators/smtp/smtp_emulator.h"
#include "test/support/cups_sink.h"
#include "test/support/mail_pdf.h"
#include "test/support/modal.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/front_manager/uPRINT.h"
#include "tarvik/hotel/reservation_line_prints.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QTableWidget>
#include <QPrintDialog>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, and QString belongs to the global
// namespace, so this overload has to stay outside the anonymous namespace below. With it a failed
// comparison prints the text in quotes and not a dump of its elements. toStdString() gives UTF-8,
// which keeps the Ukrainian captions readable in the log.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

using namespace tarvik;
using tarvik::test::attachedPdfText;
using tarvik::test::CupsSink;
using tarvik::test::ModalScript;
using tarvik::test::ProgramFixture;
using tarvik::test::shot;
using tarvik::test::UiScript;

namespace {

using Editor = TfJOR_HT_RESERVATION_DT_EDITOR;

// Makes the key a 64-bit value whatever literal is passed. It serves both as the argument of
// locate() and as an element of an expected QVariantList, where the type takes part in the
// comparison.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Gives a handler for ModalScript that adds the message's text to the list and presses the named
// button. The list is held by reference, so it has to outlive the script; one list can gather the
// messages of several dialogs in the order they came.
std::function<void(QWidget*)> answer(QStringList& texts, const char* button)
{
    return tarvik::test::answerMessageWith(texts, button);
}

// The common ground of the cases: one guest, one reservation with one line, one stay and one open
// cheque, all under the id 9990 in their own tables. The helpers rely on that number as their
// default, so a case that adds further rows picks other ids. HotelPayDocuments below builds on the
// same state.
class HotelChequePage : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the statements that follow add their rows on top of
        // the state it prepares.
        ProgramFixture::SetUp();
        // The cases below set the workstation's hotel cheque printing up themselves.
        sql(QStringLiteral("delete from CFG_PRINT_SETTINGS where ID = 9180"));
        // The client is written before the rows that name it in CLIENT_ID and PAYER_ID. No EMAIL
        // is given, and the mailing case depends on that in its first run.
        sql(QStringLiteral(
            "insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, CREDIT_LIMIT) values (9990, 0, "
            "'Бондар І.', 'Бондар', 'Ірина', 0)"));
        // One guest in room 102 from the 1st of March 14:00 to the 4th 12:00, with an open
        // cheque that already holds 10.00 from a restaurant cheque.
        sql(QStringLiteral(
            "insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (9990, 0, "
            "'Б-9990', current_timestamp, 2)"));
        sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                           "CNT_ADULT, EMPLOYEE_ID) values (9990, 9990, 1, 9990, 9990, 1, 1, 1)"));
        sql(QStringLiteral(
            "insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (9990, "
            "9990, 8461, '2026-03-01 14:00:00', '2026-03-04 12:00:00', 0)"));
        // Called after the accommodation row exists, since it is given that row's id. The cases do
        // not repeat the resulting price as a number: they read it from the database, so a change
        // of the demo's tariffs does not break them.
        sql(QStringLiteral("execute procedure HT_ACCOM_CALC_EX(9990)"));
        // DOC_STATE 0 is an open cheque and 1 a closed one. The payer is the pair PAYER_TYPE_ID 2
        // and the client's id, the same pair that the pay documents carry in CONTRAGENT_TYPE_ID
        // and CONTRAGENT_ID.
        sql(QStringLiteral("insert into JOR_HT_CHECKS (ID, HD_ID, NUM, DOC_STATE, PAYER_TYPE_ID, PAYER_ID) values "
                           "(9990, 9990, '9990', 0, 2, 9990)"));
        // The line names another cheque in CHECK_ID and leaves ACCOM_ID empty. That difference
        // tells it from the stay's own line, and the cases search by one column or the other to
        // pick the row they mean.
        sql(QStringLiteral("insert into JOR_HT_CHECKS_DT (ID, HD_ID, CHECK_ID, SERVICE_NAME, BASE_SUM, SUM_) values "
                           "(9990, 9990, 4242, 'Ресторан', 10, 10)"));
    }
    // The line editor of the page's stay (or another one) opened from the reservations journal.
    static void editLine(TfMain* m, const std::function<void(Editor*)>& step, qlonglong lineId = 9990,
                         qlonglong reservationId = 9990)
    {
        // Mind the order: this helper takes the line before the reservation, while
        // EditReservationLine takes the reservation first. The step gets the open editor and in
        // most cases closes it itself, with OK to keep the work or with reject() to show what was
        // committed without it.
        tarvik::test::EditReservationLine(m, reservationId, lineId, step);
    }
    // Expected messages are read from the program's own table, so the cases hold keys and not
    // wording. An unknown key gives an empty text, which then differs from the message shown. The
    // key passes through Latin-1, so one that contains a letter outside it needs a query of its
    // own.
    QString text(const char* key)
    {
        return sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                   {QString::fromLatin1(key)})
            .value(0)
            .toString();
    }
    // Puts two remainders into one text: what is still to pay on cheque 9990, then what is still
    // unspent on cash document 9990. "10.00 100.00" therefore means an unpaid cheque beside an
    // untouched document. PAY_TYPE_ID 0 is part of the condition because documents of other kinds
    // may carry the same id in their own tables. RDB$DATABASE is Firebird's one-row table, which
    // makes the outer query return a single row.
    QString rests()
    {
        const QVariantList r = sql(QStringLiteral(
            "select (select REST_SUM from Z$JOR_HT_CHECKS_FOR_PAY_S(9990, 'ID = 9990') where ID_ = 9990), "
            "(select REST_SUM from Z$HT_PAYS_S(9990, 'ID = 9990') where ID_ = 9990 and PAY_TYPE_ID = 0) "
            "from RDB$DATABASE"));
        return reservation_line::moneyText(reservation_line::moneyOf(r.value(0))) + u' ' +
               reservation_line::moneyText(reservation_line::moneyOf(r.value(1)));
    }
    // The sums of the list's rows as sorted "0.00" texts.
    static QStringList sums(uGeoGrid::TfrGrid* f)
    {
        QStringList out;
        dataset::Query* q = f->qr();
        // Fetches the rest of the rows before they are counted, so the list below is complete even
        // for a query that was read only in part.
        q->fetchAll();
        for (int r = 0; r < q->rowCount(); ++r)
            out << reservation_line::moneyText(
                reservation_line::moneyOf(q->cellValue(r, q->fieldIndex(QStringLiteral("SUM_")))));
        // This is the order of texts, not of numbers: "1234.56" comes before "15.00". Expected
        // lists have to be sorted or written the same way; in return the row order of the grid
        // plays no part in the comparison.
        out.sort();
        return out;
    }
};

TEST_F(HotelChequePage, APartOfTheStayGoesIntoTheOpenChequeComesBackAndTheWholeIsKeptOnOk)
{
    // The price of the stay is taken before the program starts, while nothing of it has been moved
    // into the cheque yet.
    const std::int64_t stay = reservation_line::moneyOf(
        sql(QStringLiteral("select SUM_ from Z$HT_OUTSTANDING_SERVICE_S(9990, 'ID = 9990')")).value(0));
    ASSERT_GT(stay, 0);
    // Sums are whole numbers with four decimals, so 10.00 is 100000. Dividing by two drops an odd
    // last unit, and for that reason the remainder is expected further down as stay - stay / 2 and
    // not as the half once more.
    const QString whole = reservation_line::moneyText(stay), half = reservation_line::moneyText(stay / 2);
    struct {
        QStringList outstandingAtFirst, linesAfterPart, outstandingAfterPart, linesAfterKeptBack, linesAfterAllBack,
            linesAfterAll, outstandingAfterAll;
        QString offered;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            HotelChequeLines* c = ed->chequeLines;
            seen.outstandingAtFirst = sums(c->frHT_OUTSTANDING_SERVICE);
            {
                // The block ends the script's life before the next presses. Those buttons are
                // pressed without a script, because no dialog is expected from them.
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                    ASSERT_TRUE(d);
                    seen.offered = d->edSum->text();
                    // The dialog comes up with the whole sum; the half replaces it here, so the
                    // service has to be split into a billed part and an outstanding one.
                    d->edSum->setText(half);
                    d->accept();
                });
                QTest::mouseClick(c->btAdd, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            seen.linesAfterPart = sums(c->frJOR_HT_CHECKS_DT);
            seen.outstandingAfterPart = sums(c->frHT_OUTSTANDING_SERVICE);
            shot(ed, QStringLiteral("hotel_cheque_page.png"));
            // The restaurant's line does not go back.
            ASSERT_TRUE(c->frJOR_HT_CHECKS_DT->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            // The current row is now the restaurant's line, and this button acts on the current
            // row. The list is read again afterwards to show that it still has both lines.
            QTest::mouseClick(c->btRemove, Qt::LeftButton);
            seen.linesAfterKeptBack = sums(c->frJOR_HT_CHECKS_DT);
            // Takes the stay's part back from the cheque and passes over the 10.00 that came from
            // elsewhere.
            QTest::mouseClick(c->btRemoveAll, Qt::LeftButton);
            seen.linesAfterAllBack = sums(c->frJOR_HT_CHECKS_DT);
            // In contrast to the single button, this one asks for no sum and moves the whole
            // outstanding stay.
            QTest::mouseClick(c->btAddAll, Qt::LeftButton);
            seen.linesAfterAll = sums(c->frJOR_HT_CHECKS_DT);
            seen.outstandingAfterAll = sums(c->frHT_OUTSTANDING_SERVICE);
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.outstandingAtFirst, QStringList{whole});
    EXPECT_EQ(seen.offered, whole);
    // Sorts the expected texts as sums() does. Where the half stands relative to "10.00" depends
    // on the price, so the order cannot be written down by hand.
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(seen.linesAfterPart, sorted({QStringLiteral("10.00"), half}));
    // What was not billed is still outstanding; together with the half it gives the whole again,
    // also when the sum is odd.
    EXPECT_EQ(seen.outstandingAfterPart, QStringList{reservation_line::moneyText(stay - stay / 2)});
    EXPECT_EQ(seen.linesAfterKeptBack, sorted({QStringLiteral("10.00"), half}));
    EXPECT_EQ(seen.linesAfterAllBack, QStringList{QStringLiteral("10.00")});
    EXPECT_EQ(seen.linesAfterAll, sorted({QStringLiteral("10.00"), whole}));
    EXPECT_TRUE(seen.outstandingAfterAll.isEmpty());
    // OK keeps what the page did: the cheque holds the restaurant's line and the whole stay.
    EXPECT_EQ(reservation_line::moneyOf(sql(QStringLiteral("select SUMM from JOR_HT_CHECKS where ID = 9990")).value(0)),
              stay + 100000);
    // The stay went in by half, came back and went in whole. A single row shows that the returned
    // half left nothing behind in the table.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_CHECKS_DT where HD_ID = 9990 and ACCOM_ID = 9990"))
                  .value(0)
                  .toInt(),
              1);
}

// The cheque of 10.00 is paid from the guest's own cash document after the amount is
// confirmed; a document of another payer asks first and, declined, pays nothing; the
// payment of a fiscally registered cheque stays, of an unregistered one it is cancelled.
TEST_F(HotelChequePage, AChequeIsPaidFromItsPayersDocumentAndUnpaidOnlyWhileNotFiscal)
{
    // A second client, needed as the owner of a document that does not belong to the cheque's
    // payer.
    sql(QStringLiteral("insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME) values (9991, 0, 'Інший', 'Інший')"));
    sql(QStringLiteral("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9990, 'К-1', 0, 0, 100, 2, 9990)"));
    sql(QStringLiteral("insert into JOR_BANK (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9991, 'Б-1', 0, 0, 100, 2, 9991)"));
    // The reservation line now names the other client as its payer while the cheque still names
    // 9990. The pay list then shows the documents of both, as the two locate() calls below
    // confirm, and a document can be chosen whose owner is not the payer of the cheque.
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set PAYER_ID = 9991 where ID = 9990"));
    // Fixes the starting point: 10.00 to pay and 100.00 to pay with. If the rows above did not
    // produce it, the later figures would mean nothing.
    ASSERT_EQ(rests(), QStringLiteral("10.00 100.00"));
    struct {
        QStringList asked, warned;
        QString offered, restsInEditor;
        bool payOn = false;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            ReservationPayments* p = ed->payments;
            ASSERT_TRUE(p->frJOR_HT_CHECKS_FOR_PAY->hasRows());
            // Selects the other client's bank document, as btPay takes the current row of the pay
            // list. The script knows just one answer, "No", so a sum dialog after the refusal
            // would not be expected here.
            ASSERT_TRUE(ed->frHT_PAYS->qr()->locate(QStringLiteral("ID"), {id(9991)}));
            {
                ModalScript modal;
                modal.then(answer(seen.asked, "No"));
                QTest::mouseClick(p->btPay, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            // The same button with the guest's own cash document: now no question about the payer
            // comes and the sum dialog is the first window.
            ASSERT_TRUE(ed->frHT_PAYS->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            seen.payOn = p->btPay->isEnabled();
            {
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                    ASSERT_TRUE(d);
                    // The document holds 100.00 but the cheque lacks 10.00, and the smaller amount
                    // is what the dialog proposes.
                    seen.offered = d->edSum->text();
                    d->accept();
                });
                QTest::mouseClick(p->btPay, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            // Read from the list while the editor is still open, which shows that the row was
            // refreshed by the payment and not first by reopening the editor.
            seen.restsInEditor = p->frJOR_HT_CHECKS_FOR_PAY->qr()->value(QStringLiteral("REST_SUM")).toString();
            shot(ed, QStringLiteral("hotel_pay_page.png"));
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.asked, QStringList{text("payernotmach")});
    EXPECT_TRUE(seen.payOn);
    EXPECT_EQ(seen.offered, QStringLiteral("10.00"));
    EXPECT_EQ(reservation_line::moneyOf(seen.restsInEditor), 0);
    // The payment took 10.00 from both sides: 10.00 - 10.00 on the cheque and 100.00 - 10.00 on
    // the document.
    EXPECT_EQ(rests(), QStringLiteral("0.00 90.00"));
    // The refused attempt must not have left a payment row on the bank document.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_BANK_DT where HD_ID = 9991")).value(0).toInt(), 0);

    sql(QStringLiteral("update JOR_HT_CHECKS set IS_FISCAL = 1 where ID = 9990"));
    // The order of the passes matters. The fiscal pass comes first and must leave the payment
    // alone, so that the second pass, with the mark taken off, still has a payment to cancel.
    for (bool fiscal : {true, false}) {
        SCOPED_TRACE(fiscal);
        if (!fiscal)
            sql(QStringLiteral("update JOR_HT_CHECKS set IS_FISCAL = 0 where ID = 9990"));
        UiScript again;
        atBackOffice(again, [&](TfMain* m) {
            editLine(m, [&](Editor* ed) {
                ed->pcReserv->setCurrentWidget(ed->tsPay);
                // In the second pass the script stays without a step, because an unregistered
                // cheque is expected to lose its payment without a message. done() is therefore
                // checked in the fiscal pass alone.
                ModalScript modal;
                if (fiscal)
                    modal.then(answer(seen.warned, "OK"));
                QTest::mouseClick(ed->payments->btUnPay, Qt::LeftButton);
                if (fiscal) {
                    EXPECT_TRUE(modal.done());
                }
                QTest::mouseClick(ed->btOk, Qt::LeftButton);
            });
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(again.done());
        // Unchanged figures after the refusal; after the cancellation both remainders are back at
        // their starting values.
        EXPECT_EQ(rests(), fiscal ? QStringLiteral("0.00 90.00") : QStringLiteral("10.00 100.00"));
    }
    EXPECT_EQ(seen.warned, QStringList{text("htwasfpprintunpay")});
}

// Auto-pay on a workstation that prints hotel cheques: with the operator's yes, the stay
// becomes a closed cheque with one line, paid by a cash document of the guest, and all of
// it is committed even when the editor is then cancelled. A step that fails (a pay kind
// no journal has) leaves neither the closed cheque nor a document.
TEST_F(HotelChequePage, AutoPayMakesAClosedPaidChequeInOnePressAndAFailedStepLeavesNothingHalfDone)
{
    // The workstation and the shift inserted next share subdivision 5101, so the automatic payment
    // finds a shift for the place it works in.
    sql(QStringLiteral("update SEC_WORKSTATIONS set SUBDIVISION_ID = 5101 where ID = 1"));
    sql(QStringLiteral("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (9990, 5101, current_timestamp)"));
    sql(QStringLiteral("insert into REP_REPORTS (ID, NAME) values (9990, 'Рахунок готелю')"));
    // The common setup removed the demo's print setting, so one is written here for workstation 1.
    // REP_TYPE 4 is the kind that the cheque printing case also has to add before its cheque can
    // be closed.
    sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID) values (9990, 1, 4, 9990)"));
    wsOption(QStringLiteral("HT_FULLCONTROL"), QStringLiteral("1"));
    // Read before the first press: once the automatic payment succeeds, the procedure returns no
    // outstanding service for this stay, as the end of the case checks.
    const std::int64_t stay = reservation_line::moneyOf(
        sql(QStringLiteral("select SUM_ from Z$HT_OUTSTANDING_SERVICE_S(9990, 'ID = 9990')")).value(0));
    // One complete run of the program for one press of the button. The messages are collected in
    // the caller's list, and the error is expected as a second message only when the caller says
    // so. The run closes the editor by reject(), so whatever the database holds afterwards was
    // committed by the payment itself.
    auto press = [&](QStringList& texts, bool expectError) {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            editLine(m, [&](Editor* ed) {
                ASSERT_TRUE(ed->btAutoPay->isVisibleTo(ed));
                ASSERT_TRUE(ed->btAutoPay->isEnabled());
                ModalScript modal;
                // The pay step lets events run between the question and the error, when the
                // editor itself is the modal window for a moment.
                modal.ignore(ed);
                modal.then(answer(texts, "Yes"));
                if (expectError)
                    modal.then(answer(texts, "OK"));
                QTest::mouseClick(ed->btAutoPay, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
                ed->reject();
            });
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    };

    // The table may already hold documents of the demo, so the number before the failing run is
    // kept and compared, not assumed to be zero.
    const int bonusDocuments = sql(QStringLiteral("select count(*) from JOR_BONUS")).value(0).toInt();
    wsOption(QStringLiteral("DEF_PAY_TYPE"), QStringLiteral("7"));
    QStringList failed;
    press(failed, true);
    // The question and the error. The wording of the error is left open; its presence is what
    // counts. The size is asserted first because the list is indexed on the next line.
    ASSERT_EQ(failed.size(), 2);
    EXPECT_EQ(failed[0], text("htconfirmsaveafterautopay"));
    // The one cheque left is the fixture's own. A second one would be the closed cheque of the
    // step that failed.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_CHECKS where HD_ID = 9990")).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_BONUS")).value(0).toInt(), bonusDocuments);

    // Kind 0 is cash, and the resulting document is looked for in JOR_CASH below. The failing run
    // before it also shows that it did not block a later payment.
    wsOption(QStringLiteral("DEF_PAY_TYPE"), QStringLiteral("0"));
    QStringList asked;
    press(asked, false);
    EXPECT_EQ(asked, QStringList{text("htconfirmsaveafterautopay")});
    // The fixture's cheque is left out by its id, so the row that comes back is the one just made.
    // The five values are its id, state, sum, number of lines and remainder to pay.
    const QVariantList cheque = sql(QStringLiteral(
        "select C.ID, C.DOC_STATE, C.SUMM, (select count(*) from JOR_HT_CHECKS_DT D where D.HD_ID = C.ID), "
        "(select REST_SUM from Z$JOR_HT_CHECKS_FOR_PAY_S(9990, 'ID = 9990') where ID_ = C.ID) from JOR_HT_CHECKS C "
        "where C.HD_ID = 9990 and C.ID <> 9990"));
    ASSERT_EQ(cheque.size(), 5);
    EXPECT_EQ(cheque[1].toInt(), 1);
    EXPECT_EQ(reservation_line::moneyOf(cheque[2]), stay);
    EXPECT_EQ(cheque[3].toInt(), 1);
    EXPECT_EQ(reservation_line::moneyOf(cheque[4]), 0);
    // The expected sums are cast in the database to numeric(18, 4) before they are compared. They
    // then arrive through the same driver and in the same form as the columns, and the variants
    // can be compared directly without converting the whole row.
    EXPECT_EQ(sql(QStringLiteral("select H.DOC_SUM, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, D.SUM_ROW from JOR_CASH H "
                                 "join JOR_CASH_DT D on D.HD_ID = H.ID where D.HT_CHECK_ID = :C"),
                  {cheque[0]}),
              (QVariantList{sql(QStringLiteral("select cast(:S as numeric(18, 4)) from RDB$DATABASE"),
                                {reservation_line::moneyText(stay)})
                                .value(0),
                            2, id(9990),
                            sql(QStringLiteral("select cast(:S as numeric(18, 4)) from RDB$DATABASE"),
                                {reservation_line::moneyText(stay)})
                                .value(0)}));
    // The whole stay was billed, so the list of outstanding services is empty, and not a row with
    // the sum 0.
    EXPECT_TRUE(sql(QStringLiteral("select ACCOM_ID from Z$HT_OUTSTANDING_SERVICE_S(9990, 'ID = 9990')")).isEmpty());
}

// The paid cheque is registered on the workstation's hotel device after one question:
// one receipt, IS_FISCAL 1 and committed. A second press says "nothtfpprint" and sends
// the device nothing.
TEST_F(HotelChequePage, APaidChequeIsRegisteredOnceOnTheHotelDevice)
{
    // The emulator comes first because it supplies the path of the device that the program has to
    // open.
    tarvik::test::Fp81Emulator fp;
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // The path differs from run to run, so it is written into the settings file here. COM3 has
        // to match COM_NUM 3 in the device row below. The block closes the file, and so flushes
        // it, before the program reads it.
        f.write("[ComPorts]\nCOM3=" + QByteArray::fromStdString(fp.devicePath()) + "\n");
    }
    sql(QStringLiteral(
        "insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (9990, 'Готель', 8, "
        "3, 0)"));
    // Links the device to workstation 1 and marks it for accommodation. The row in CFG_FISCALS
    // describes the device; this one says who uses it and for what.
    sql(QStringLiteral("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, FP_DEVICE_ID, IS_ACCOMMODATION) values "
                       "(next value for GEN_CFG_WS_CR_RESP_MERCH, 1, 9990, 1)"));
    wsOption(QStringLiteral("HT_TAX_GROUP"), QStringLiteral("100"));
    wsOption(QStringLiteral("HT_TT_TAX_GROUP"), QStringLiteral("2"));
    wsOption(QStringLiteral("ACCOMODATION_ID"), QStringLiteral("5"));
    wsOption(QStringLiteral("ACCOMODATION_TT_ID"), QStringLiteral("6"));
    sql(QStringLiteral("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9990, 'К-1', 0, 0, 10, 2, 9990)"));
    // Pays the cheque in the database without the editor. Judging by the calls in these cases, the
    // first argument is the kind, 0 for cash and 1 for card, the second the document and the last
    // the cheque; both amounts are the full 10.00.
    sql(QStringLiteral("execute procedure Z$HT_CHECK_PAY(0, 9990, 10, 10, 9990)"));
    struct {
        QStringList asked, warned;
        // The two flags start with the opposite of what is expected, so a step that did not run
        // cannot satisfy the checks.
        bool enabledBefore = false, enabledAfter = true;
        std::size_t receiptsAfterFirst = 0, linesAfterFirst = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            ReservationPayments* p = ed->payments;
            ASSERT_TRUE(p->frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            // The buttons follow the selected cheque. The call brings them up to date at once
            // after locate(), before the state is read.
            p->UpdatePayButtons();
            seen.enabledBefore = p->btPrintFiscal->isEnabled();
            {
                ModalScript modal;
                modal.then(answer(seen.asked, "Yes"));
                QTest::mouseClick(p->btPrintFiscal, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            // Both counts are taken between the presses. After the second press they are compared
            // again, so even a status query to the device would be noticed, not merely a second
            // receipt.
            seen.receiptsAfterFirst = fp.closedReceipts().size();
            seen.linesAfterFirst = fp.transcript().size();
            seen.enabledAfter = p->btPrintFiscal->isEnabled();
            {
                ModalScript modal;
                modal.then(answer(seen.warned, "OK"));
                // After the first press the button is disabled, and a disabled button receives no
                // click. Enabling it by hand lets the second press reach the action, which has to
                // refuse on its own.
                p->btPrintFiscal->setEnabled(true);
                QTest::mouseClick(p->btPrintFiscal, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.enabledBefore);
    EXPECT_EQ(seen.asked, QStringList{text("htconfirmsave")});
    EXPECT_EQ(seen.receiptsAfterFirst, 1u);
    EXPECT_FALSE(seen.enabledAfter);
    EXPECT_EQ(seen.warned, QStringList{text("nothtfpprint")});
    EXPECT_EQ(fp.transcript().size(), seen.linesAfterFirst) << "no device traffic the second time";
    EXPECT_EQ(fp.closedReceipts().size(), 1u);
    // No step pressed OK in the editor, yet the mark is in the table after the program has ended.
    // That shows the registration was committed at once.
    EXPECT_EQ(sql(QStringLiteral("select IS_FISCAL from JOR_HT_CHECKS where ID = 9990")).value(0).toInt(), 1);
}

// Printing the cheque without a print setting of the workstation says so and leaves it
// open; with two settings it asks once, closes the cheque and commits.
TEST_F(HotelChequePage, PrintingTheChequeNeedsAPrintSettingAndClosesAndCommitsAfterOneQuestion)
{
    struct {
        QStringList without, with;
    } seen;
    // Runs the program once, triggers the print action on the cheques page and answers one
    // message. Because the editor is then rejected, the state read afterwards is what the action
    // itself committed.
    auto print = [&](QStringList& texts, const char* button) {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            editLine(m, [&](Editor* ed) {
                ed->pcReserv->setCurrentWidget(ed->tsChecks);
                ModalScript modal;
                modal.then(answer(texts, button));
                ed->chequeLines->acPrint->trigger();
                EXPECT_TRUE(modal.done());
                ed->reject();
            });
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    };
    print(seen.without, "OK");
    EXPECT_EQ(seen.without, QStringList{text("rephtcheckisnull")});
    // Without a setting nothing was printed, and the cheque must not be closed either.
    EXPECT_EQ(sql(QStringLiteral("select DOC_STATE from JOR_HT_CHECKS where ID = 9990")).value(0).toInt(), 0);

    sql(QStringLiteral("insert into REP_REPORTS (ID, NAME) values (9990, 'Рахунок готелю')"));
    sql(QStringLiteral("insert into REP_REPORTS (ID, NAME) values (9991, 'Рахунок готелю, копія')"));
    sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID) values (9990, 1, 4, 9990)"));
    // A second setting of the same kind makes two documents to print. A single message is still
    // expected, so the question belongs to the action and not to the single document.
    sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID) values (9991, 1, 4, 9991)"));
    print(seen.with, "Yes");
    EXPECT_EQ(seen.with, QStringList{text("htconfirmsave")});
    EXPECT_EQ(sql(QStringLiteral("select DOC_STATE from JOR_HT_CHECKS where ID = 9990")).value(0).toInt(), 1)
        << "closed and committed, though the editor was cancelled";
}

// A card-paid cheque returned on a workstation without a hotel device: no receipt, the
// return document with WAS_FP 0 and PAY_TYPE 1, and the return cannot be made twice.
TEST_F(HotelChequePage, ACardPaidChequeIsReturnedOnceWithoutAFiscalDevice)
{
    sql(QStringLiteral("insert into JOR_CARD (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9990, 'Кр-1', 0, 0, 10, 2, 9990)"));
    // Kind 1 books the payment against the card document written just above.
    sql(QStringLiteral("execute procedure Z$HT_CHECK_PAY(1, 9990, 10, 10, 9990)"));
    struct {
        bool enabledBefore = false, enabledAfter = true;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            ReservationPayments* p = ed->payments;
            ASSERT_TRUE(p->frJOR_HT_CHECKS_FOR_PAY->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            p->UpdatePayButtons();
            seen.enabledBefore = p->btPrintReturn->isEnabled();
            // No script is armed here: on a workstation without a device the return is expected to
            // go through without a dialog.
            QTest::mouseClick(p->btPrintReturn, Qt::LeftButton);
            // The button going dark right after the press is what keeps the desk from returning
            // the cheque again; the row itself is checked below.
            seen.enabledAfter = p->btPrintReturn->isEnabled();
            ed->reject();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.enabledBefore);
    EXPECT_FALSE(seen.enabledAfter);
    // The whole row is compared at once. An empty result, when no return was written, differs from
    // the expected pair as well.
    EXPECT_EQ(sql(QStringLiteral("select WAS_FP, PAY_TYPE from JOR_HT_CHECKS_RETURN where HT_CHECK_ID = 9990")),
              (QVariantList{0, 1}));
    EXPECT_EQ(sql(QStringLiteral("select IS_RETURN from Z$JOR_HT_CHECKS_FOR_PAY_S(9990, 'ID = 9990') where ID_ = 9990"))
                  .value(0)
                  .toInt(),
              1);
    // The payment had DOC_TYPE_ID 0, incoming. The return appears as one new outgoing card
    // document of the same client, DOC_TYPE_ID 1.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CARD where DOC_TYPE_ID = 1 and CONTRAGENT_ID = 9990"))
                  .value(0)
                  .toInt(),
              1);
}

// A card amount goes to the bank terminal; declined, it leaves the cheque unpaid and the
// card document unspent, and the operator is asked before anything is taken as paid.
TEST_F(HotelChequePage, ADeclinedCardPaymentWritesNothing)
{
    tarvik::emulators::JsonTerminalEmulator emu;
    wsOption(QStringLiteral("PAY_TERMINAL_TYPE"), QStringLiteral("4"));
    wsOption(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("127.0.0.1"));
    // The emulator chooses its port itself, so the setting is filled in from it after it has
    // started.
    wsOption(QStringLiteral("PAY_TERMINAL_PORT"), QString::number(emu.port()));
    wsOption(QStringLiteral("PRIVATE_READ_TIMEOUT"), QStringLiteral("5"));
    sql(QStringLiteral("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, MERCHANT_ID, IS_USE_BANK_TERMINAL, "
                       "FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, 1, 1, 1, 1)"));
    sql(QStringLiteral("insert into JOR_CARD (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9990, 'Кр-1', 0, 0, 10, 2, 9990)"));
    // Prepares the refusal: the terminal answers the purchase request with error set to true. The
    // payment thus fails after the request was sent and not while connecting.
    emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"error":true,"errorDescription":"Card declined"})");
    QStringList shown;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            ReservationPayments* p = ed->payments;
            ASSERT_TRUE(ed->frHT_PAYS->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            // A timer takes the place of a ModalScript because the number of messages after a
            // refusal is left open. It ticks on inside the nested event loops of the dialogs: the
            // sum dialog is accepted, and any other window gets a "No".
            QTimer answering;
            answering.setInterval(5);
            QObject::connect(&answering, &QTimer::timeout, [&] {
                // The line editor is modal as well, so it has to be told apart from the dialogs
                // above it; otherwise the timer would try to answer the editor itself.
                QWidget* w = QApplication::activeModalWidget();
                if (!w || w == ed)
                    return;
                if (auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w)) {
                    d->accept();
                    return;
                }
                // answer() returns a handler, which is called here at once with the window that
                // was found.
                answer(shown, "No")(w);
            });
            answering.start();
            QTest::mouseClick(p->btPay, Qt::LeftButton);
            // Stopped before the editor is closed, so no further tick can act on a window that has
            // nothing to do with the payment.
            answering.stop();
            ed->reject();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Exactly one request: the refusal must not lead to a second attempt to charge the card.
    EXPECT_EQ(emu.requests().filter(QStringLiteral("Purchase")).size(), 1) << emu.requests().join(u'\n').toStdString();
    // From the terminal's side too, no money was taken.
    EXPECT_TRUE(emu.charges().isEmpty());
    EXPECT_FALSE(shown.isEmpty()) << "the decline is shown";
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CARD_DT where HD_ID = 9990")).value(0).toInt(), 0);
    // The cheque still lacks its full 10.00, written as 100000 in units of four decimals.
    EXPECT_EQ(
        reservation_line::moneyOf(
            sql(QStringLiteral("select REST_SUM from Z$JOR_HT_CHECKS_FOR_PAY_S(9990, 'ID = 9990') where ID_ = 9990"))
                .value(0)),
        100000);
}

} // namespace

namespace {

// The lines of the cheque as sorted "0.00" texts, read in the database.
QStringList chequeLinesOf(const std::function<QVariantList(const QString&)>& rows)
{
    QStringList out;
    // LIST is Firebird's aggregate that joins the column of the selected rows into one text, so a
    // single value carries the whole cheque. For a cheque without lines the value is null, which
    // turns into an empty text and, with SkipEmptyParts, into an empty list. The query comes in as
    // a function because sql() is a member of the fixture and this helper stands outside it.
    for (const QString& v : rows(QStringLiteral("select list(SUM_, '|') from JOR_HT_CHECKS_DT where HD_ID = 9990"))
             .value(0)
             .toString()
             .split(u'|', Qt::SkipEmptyParts))
        out << reservation_line::moneyText(reservation_line::moneyOf(v));
    out.sort();
    return out;
}

} // namespace

// A dinner closed to the room and billed on the stay's cheque is due with the stay: the
// line's unpaid sum grows by it, so that paying the bill whole leaves nothing unpaid.
TEST_F(HotelChequePage, ADinnerOnTheBillIsDueWithTheStayInTheLinesUnpaidSum)
{
    // The dinner is written open, then gets its line, and is closed by an update at the end.
    // Whatever the database does on closing therefore finds the 300.00 already there.
    // JOR_HT_RESERV_DT_ID ties the dinner to the guest's reservation line.
    sql(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, CLIENT_ID, JOR_HT_RESERV_DT_ID) "
                       "values (9995, '9995', current_timestamp, 0, 9990, 9990)"));
    sql(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (9995, 9995, 5101, "
                       "1, 300, 300)"));
    sql(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = 9995"));
    QString before, after;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            // The label is read on its own page after a short wait, so the page has had time to
            // show its sums. The same is done after the billing, which makes the two readings
            // comparable.
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            QTest::qWait(20);
            before = ed->lNotPayedSum_NTR->text();
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            QTest::qWait(20);
            ModalScript modal;
            modal.then([](QWidget* w) {
                auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                ASSERT_TRUE(d);
                // Accepts the proposed sum as it stands, so the dinner is billed whole.
                d->accept();
            });
            QTest::mouseClick(ed->chequeLines->btAllAddOther, Qt::LeftButton);
            EXPECT_TRUE(modal.done());
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            QTest::qWait(20);
            after = ed->lNotPayedSum_NTR->text();
            // Cancel is enough here. The label had to grow within the open editor, so nothing
            // needs to be saved for the comparison.
            QTest::mouseClick(ed->btCancel, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    auto value = [](const QString& t) { return QString(t).remove(QLatin1Char(' ')).toDouble(); };
    // Only the growth is checked, since the price of the stay is part of both readings. The small
    // tolerance covers the rounding of doubles.
    EXPECT_NEAR(value(after) - value(before), 300.0, 0.001) << before.toStdString() << " then " << after.toStdString();
}

// The guest's dinners closed to the room (300.00 and 500.00) go into the open cheque with
// ">>" and the amount 600.00 as 300.00 and 300.00; "<" under them leaves the stay's own
// line, takes one dinner line back, "<<" the rest (the earlier restaurant line too), and
// ">>" with 0 makes no line.
TEST_F(HotelChequePage, OtherUnpaidChequesAreSpreadOverByTheAmountAndComeBackWithoutTheStaysLine)
{
    for (const auto& [cheque, sum] : {std::pair{9993, 300}, std::pair{9994, 500}}) {
        sql(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, CLIENT_ID, JOR_HT_RESERV_DT_ID) "
                           "values (:ID, :NUM, current_timestamp, 0, 9990, 9990)"),
            {cheque, QString::number(cheque)});
        // Values are bound by position, not by name: a parameter that occurs twice in the
        // statement is given twice, hence the list of four.
        sql(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) values (:ID, :ID, 5101, "
                           "1, :S, :S)"),
            {cheque, cheque, sum, sum});
        sql(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID"), {cheque});
    }
    auto rows = [this](const QString& q) { return sql(q); };
    struct {
        QString offered;
        QStringList afterSpread, afterStayKept, afterOneBack, afterAllBack, afterZero;
    } seen;
    // Builds a handler that types an amount and accepts. With a pointer it first stores what the
    // dialog proposed; null means the caller does not want it. The amount is kept by value, so the
    // handler may outlive the call that made it.
    auto amount = [](QString* offered, const QString& typed) {
        return [offered, typed](QWidget* w) {
            auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
            ASSERT_TRUE(d);
            if (offered)
                *offered = d->edSum->text();
            d->edSum->setText(typed);
            d->accept();
        };
    };
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            HotelChequeLines* c = ed->chequeLines;
            auto lines = [&] { return sums(c->frJOR_HT_CHECKS_DT); };
            {
                ModalScript modal;
                modal.then(amount(&seen.offered, QStringLiteral("600")));
                QTest::mouseClick(c->btAllAddOther, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            // The 600.00 covers the dinner of 300.00 completely and 300.00 of the one for 500.00,
            // so 200.00 of the second stays outstanding. The proposal before it was the sum of
            // both, 800.00.
            seen.afterSpread = lines();
            shot(ed, QStringLiteral("hotel_cheque_other_spread.png"));
            QTest::mouseClick(c->btAddAll, Qt::LeftButton);
            // With the stay's own line as the current row, the button for other cheques must leave
            // it, and the list is read to prove it.
            ASSERT_TRUE(c->frJOR_HT_CHECKS_DT->qr()->locate(QStringLiteral("ACCOM_ID"), {id(9990)}));
            QTest::mouseClick(c->btRemoveOther, Qt::LeftButton);
            seen.afterStayKept = lines();
            // The line is picked by the dinner it came from. The two dinner lines have the same
            // sum, so the sum could not tell them apart.
            ASSERT_TRUE(c->frJOR_HT_CHECKS_DT->qr()->locate(QStringLiteral("CHECK_ID"), {id(9994)}));
            QTest::mouseClick(c->btRemoveOther, Qt::LeftButton);
            seen.afterOneBack = lines();
            // Takes back whatever came from another cheque. That includes the 10.00 of the
            // fixture, which btRemoveAll leaves in place; the stay's line is what remains.
            QTest::mouseClick(c->btAllRemoveOther, Qt::LeftButton);
            seen.afterAllBack = lines();
            {
                ModalScript modal;
                // Zero accepted in the dialog must add no line at all, not one of 0.00; the list
                // is expected to stay at the single line of the stay.
                modal.then(amount(nullptr, QStringLiteral("0")));
                QTest::mouseClick(c->btAllAddOther, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            seen.afterZero = lines();
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Taken from the accommodation row, because the stay is billed by now and no longer among the
    // outstanding services.
    const QString stay = reservation_line::moneyText(reservation_line::moneyOf(
        sql(QStringLiteral("select SUMM from JOR_HT_ACCOM where ID = 9990")).value(0)));
    auto sorted = [](QStringList l) {
        l.sort();
        return l;
    };
    EXPECT_EQ(seen.offered, QStringLiteral("800.00"));
    EXPECT_EQ(seen.afterSpread, sorted({QStringLiteral("10.00"), QStringLiteral("300.00"), QStringLiteral("300.00")}));
    EXPECT_EQ(seen.afterStayKept,
              sorted({QStringLiteral("10.00"), QStringLiteral("300.00"), QStringLiteral("300.00"), stay}));
    EXPECT_EQ(seen.afterOneBack, sorted({QStringLiteral("10.00"), QStringLiteral("300.00"), stay}));
    EXPECT_EQ(seen.afterAllBack, QStringList{stay});
    EXPECT_EQ(seen.afterZero, QStringList{stay});
    // The same result once more from the table, after OK: what the grid showed is what was saved.
    EXPECT_EQ(chequeLinesOf(rows), QStringList{stay});
}

// A line in Preparation made a Reservation offers the prepayment cheque on a workstation
// that asks for one: 30 % of a stay of 1000.00 with the line's 10 % sale is one line of
// base 300.00 and sum 270.00 on a cheque marked as the reservation's, and the caption
// says so.
TEST_F(HotelChequePage, TheReservationChequeTakesThePrepaymentPercentLessTheDiscount)
{
    wsOption(QStringLiteral("AUTO_CREATE_RESERVATION_CHECK"), QStringLiteral("1"));
    sql(QStringLiteral("update CFG_GLOBAL_OPTIONS set PERCENT_RESERVATION_PAY = 30 where ID = 1"));
    // The validity runs from yesterday to tomorrow, so the sale is in force on whatever day the
    // case is run.
    sql(QStringLiteral("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
                       "(9995, 0, 'Готель 10', 0, current_date - 1, current_date + 1, 1)"));
    sql(QStringLiteral("insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, TYPE_ID, SALE_PERCENT) values (9995, "
                       "9995, 'p', 1, 0, 10)"));
    sql(QStringLiteral(
        "insert into JOR_HT_RESERVATION (ID, GRP_ID, NUM, DATE_TIME, PAYER_TYPE_ID) values (9995, 0, "
        "'Б-9995', current_timestamp, 2)"));
    // STATUS 0 is the state the line starts from; the click on the second status button below
    // moves it on. SALE_ID brings in the 10 %.
    sql(QStringLiteral("insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, PAYER_ID, TYPE_PRICE_ID, "
                       "CNT_ADULT, EMPLOYEE_ID, SALE_ID) values (9995, 9995, 0, 9990, 9990, 1, 1, 1, 9995)"));
    sql(QStringLiteral("insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (9995, "
                       "9995, 8461, '2026-04-01 14:00:00', '2026-04-03 12:00:00', 0)"));
    // Sets the price of the stay by hand to 1000, which frees the figures below from the tariffs:
    // 30 % of 1000.00 is the base of 300.00, and 10 % less makes 270.00.
    sql(QStringLiteral("execute procedure HT_HAND_CHANGE_ACCOM_SUMM(9995, 1000, 1)"));
    QStringList texts;
    QString caption;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(
            m,
            [&](Editor* ed) {
                ModalScript modal;
                // Two questions follow one click: first the change of status, then the offer to
                // make the cheque. Both are confirmed, and their order is checked below.
                modal.then(answer(texts, "Yes"));
                modal.then(answer(texts, "Yes"));
                // The click goes to the round indicator at the left edge. A radio button can be
                // much wider than its label, and Qt ignores a click on the empty part, where the
                // middle may well lie.
                QTest::mouseClick(ed->rbStatusItems[1], Qt::LeftButton, {},
                                  QPoint(6, ed->rbStatusItems[1]->height() / 2));
                EXPECT_TRUE(modal.done());
                caption = ed->windowTitle();
                QTest::mouseClick(ed->btOk, Qt::LeftButton);
            },
            9995, 9995);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(texts, (QStringList{text("armconfirm"), text("createreservcheck")}));
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" R"))) << caption.toStdString();
    // The aggregates always give one row. The count of 1 has to be checked first, for it makes the
    // maxima the values of one and the same cheque line.
    const QVariantList made = sql(QStringLiteral(
        "select count(*), max(C.IS_RESERVATION_HID), max(C.PAYER_TYPE_ID), max(C.PAYER_ID), max(D.BASE_SUM), "
        "max(D.SUM_), max(D.ACCOM_ID) from JOR_HT_CHECKS C join JOR_HT_CHECKS_DT D on D.HD_ID = C.ID where "
        "C.HD_ID = 9995"));
    EXPECT_EQ(made.value(0).toInt(), 1);
    EXPECT_EQ(made.value(1).toInt(), 1);
    EXPECT_EQ(made.value(2).toInt(), 2);
    EXPECT_EQ(made.value(3).toLongLong(), 9990);
    EXPECT_EQ(reservation_line::moneyText(reservation_line::moneyOf(made.value(4))), QStringLiteral("300.00"));
    EXPECT_EQ(reservation_line::moneyText(reservation_line::moneyOf(made.value(5))), QStringLiteral("270.00"));
    EXPECT_EQ(made.value(6).toLongLong(), 9995);
}

// A cheque whose payer has no address says "mailisnull" and sends nothing; with an address
// the workstation's cheque report goes to him as a PDF with the cheque's number and payer.
TEST_F(HotelChequePage, AChequeIsMailedToItsPayerAsAReadablePdfOnlyWithAnAddress)
{
    // The server speaks without encryption and the workstation is set to USE_SSL 0; the two must
    // agree, or no message would arrive.
    tarvik::emulators::SmtpEmulator smtp(tarvik::emulators::SmtpEmulator::Security::Plain);
    wsOption(QStringLiteral("SMTP_HOST"), QStringLiteral("127.0.0.1"));
    wsOption(QStringLiteral("SMTP_PORT"), QString::number(smtp.port()));
    wsOption(QStringLiteral("USE_SSL"), QStringLiteral("0"));
    wsOption(QStringLiteral("SMTP_FROM_MAIL"), QStringLiteral("desk@tarvik.test"));
    QStringList texts;
    // One run of the program that triggers the mailing once. It serves for both parts of the case,
    // and the difference between them lies in the database alone.
    auto mail = [&] {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            editLine(m, [&](Editor* ed) {
                ed->pcReserv->setCurrentWidget(ed->tsChecks);
                ASSERT_TRUE(ed->frJOR_HT_CHECKS->pm->actions().contains(ed->chequeLines->acSendCheckOnMail));
                ModalScript modal;
                // The step is there for the warning. With an address no message comes and the step
                // stays unused, so done() is deliberately not asserted here.
                modal.then(answer(texts, "OK"));
                modal.ignore(ed);
                ed->chequeLines->acSendCheckOnMail->trigger();
                QTest::qWait(50);
                // The mail may still be under way when trigger() returns. The loop waits up to
                // 1200 times 25 ms, about 30 seconds, and ends as soon as a letter or a message
                // has arrived.
                for (int i = 0; i < 1200 && smtp.messages().empty() && texts.isEmpty(); ++i)
                    QTest::qWait(25);
                ed->reject();
            });
        });
        EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
        EXPECT_TRUE(script.done());
    };
    mail();
    EXPECT_EQ(texts, QStringList{text("mailisnull")});
    EXPECT_TRUE(smtp.messages().empty());

    // Emptied between the runs, so that the second one is judged by its own messages.
    texts.clear();
    sql(QStringLiteral("update DIC_CLIENT set EMAIL = 'iryna@tarvik.test' where ID = 9990"));
    mail();
    EXPECT_TRUE(texts.isEmpty()) << texts.join(u'|').toStdString();
    ASSERT_EQ(smtp.messages().size(), 1u);
    const auto m = smtp.messages().front();
    EXPECT_EQ(m.recipients.value(0), QByteArray("iryna@tarvik.test"));
    // The text is taken out of the attached PDF, so the checks that follow see what the guest can
    // read and not just that a file was attached.
    const QString pdf = attachedPdfText(m.data);
    EXPECT_TRUE(pdf.contains(QStringLiteral("РАХУНОК ГОТЕЛЮ № 9990"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Бондар І."))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("10.00"))) << pdf.toStdString();
}

// A new cheque from the list takes the line's defaults and opens in its header, whose
// payers are the stay's; Cancel leaves no cheque, OK keeps it with its number, line,
// subdivision, shift and maker, and it can be deleted while open.
TEST_F(HotelChequePage, ANewChequeOpensInItsHeaderWithTheStaysPayersAndTheLinesDefaults)
{
    // Closes the fixture's cheque. It can then show that a closed cheque offers no deletion, and
    // it leaves the new cheque as the single open one, which the second run depends on.
    sql(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = 9990"));
    struct {
        QStringList payers;
        int afterCancel = -1, afterOk = -1, afterDelete = -1;
        bool closedDeletable = true;
    } seen;
    // Gives the handler for the header editor, which either confirms or cancels. The flag is
    // copied into the handler, while the results go to the shared record.
    auto header = [&](bool ok) {
        return [&seen, ok](QWidget* w) {
            auto* h = qobject_cast<TfJOR_HT_CHECKS_EDITOR*>(w);
            ASSERT_TRUE(h);
            QTest::qWait(20);
            // The handler is used twice, and without this the payers would be listed twice.
            seen.payers.clear();
            for (int i = 0; i < h->cbPayer->count(); ++i)
                seen.payers << h->cbPayer->itemText(i);
            if (ok) {
                shot(h, QStringLiteral("hotel_cheque_header.png"));
                QTest::mouseClick(h->btOk, Qt::LeftButton);
            } else {
                h->reject();
            }
        };
    };
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            uGeoGrid::TfrGrid* cheques = ed->frJOR_HT_CHECKS;
            seen.closedDeletable = cheques->acDel->isEnabled();
            // The cancelled cheque comes first: the list has to stay at one row, and then the
            // confirmed cheque brings it to two. In the other order a cheque left over by Cancel
            // would be harder to tell apart.
            for (bool ok : {false, true}) {
                ModalScript modal;
                modal.then(header(ok));
                cheques->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(modal.done());
                (ok ? seen.afterOk : seen.afterCancel) = cheques->RecordCount();
            }
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(seen.closedDeletable);
    EXPECT_EQ(seen.afterCancel, 1);
    EXPECT_EQ(seen.afterOk, 2);
    EXPECT_TRUE(seen.payers.contains(QStringLiteral("Бондар І."))) << seen.payers.join(u'|').toStdString();
    // The workstation's row is joined in so that the subdivisions can be subtracted: a difference
    // of 0 means the cheque took over the workstation's own. The fixture's cheque is excluded, so
    // the maxima describe the new one, provided the count is 1.
    const QVariantList made = sql(QStringLiteral(
        "select count(*), max(C.NUM), max(C.DOC_STATE), max(C.PAYER_TYPE_ID), max(C.PAYER_ID), max(C.SHIFTS_ID), "
        "max(C.CREATER_EMPL_ID), max(C.SUBDIVISION_ID) - max(W.SUBDIVISION_ID) from JOR_HT_CHECKS C, "
        "SEC_WORKSTATIONS W where C.HD_ID = 9990 and C.ID <> 9990 and W.ID = 1"));
    EXPECT_EQ(made.value(0).toInt(), 1);
    EXPECT_FALSE(made.value(1).toString().isEmpty());
    EXPECT_EQ(made.value(2).toInt(), 0);
    EXPECT_EQ(made.value(3).toInt(), 2);
    EXPECT_EQ(made.value(4).toLongLong(), 9990);
    EXPECT_GT(made.value(5).toLongLong(), 0);
    EXPECT_GT(made.value(6).toLongLong(), 0);
    EXPECT_EQ(made.value(7).toInt(), 0);

    // The open cheque is deleted from the list, the closed one cannot be.
    UiScript again;
    atBackOffice(again, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            uGeoGrid::TfrGrid* cheques = ed->frJOR_HT_CHECKS;
            cheques->qr()->fetchAll();
            // The new cheque got its id from the program, so it is found by its state; the other
            // cheque of the reservation is closed.
            ASSERT_TRUE(cheques->qr()->locate(QStringLiteral("DOC_STATE"), {0}));
            ModalScript modal;
            // Confirms the question with the Return key, that is, with the button that is the
            // default one.
            modal.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
            cheques->ExecuteGridAction(eacDel);
            seen.afterDelete = cheques->RecordCount();
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(again.done());
    EXPECT_EQ(seen.afterDelete, 1);
    // Checked in the table after OK: the closed cheque is the one that remained.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_CHECKS where HD_ID = 9990")).value(0).toInt(), 1);
}

// A new pay document of the stay opens in its editor on the workstation's pay kind, the
// stay's payer and what the cheque still needs; -50 typed with "Out" becomes 0, "Out"
// chosen after -50 with "In" makes it 50; OK makes a cash document of the guest that pays
// the cheque. The sum dialog confirmed with the same sum changes nothing; a cheque line
// shows its base less its sum.
TEST_F(HotelChequePage, TheDeskTakesThePaymentInThePayEditorAndPaysTheChequeWithIt)
{
    struct {
        QStringList payers;
        QString payer, payType, offered, outNegative, outAfter, rest;
        QStringList foreign;
        int direction = -1;
        bool sameSum = true, changedSum = false;
        std::int64_t changed = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            ReservationPayments* p = ed->payments;
            {
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* e = qobject_cast<TfHT_PAYS_EDITOR*>(w);
                    ASSERT_TRUE(e);
                    QTest::qWait(20);
                    // The list of payers is read before anything is changed, just as the proposed
                    // payer, kind and sum below: they are the editor's own defaults.
                    for (int i = 0; i < e->cbPayer->count(); ++i)
                        seen.payers << e->cbPayer->itemText(i);
                    seen.payer = e->cbPayer->currentText();
                    seen.payType = e->cbPayType->currentText();
                    seen.offered = e->edSum->text();
                    seen.direction = e->rgDocType->ItemIndex();
                    // Finds a direction by its position in the group, 0 for "In" and 1 for "Out".
                    // The position is enough because the captions depend on the language.
                    auto radio = [e](int i) { return e->rgDocType->findChildren<QRadioButton*>().value(i); };
                    // Switches to "Out" before the negative sum is entered; as in the status
                    // buttons, the click aims at the indicator on the left.
                    QTest::mouseClick(radio(1), Qt::LeftButton, {}, QPoint(6, radio(1)->height() / 2));
                    e->edSum->setText(QStringLiteral("-50"));
                    seen.outNegative = e->edSum->text();
                    QTest::mouseClick(radio(0), Qt::LeftButton, {}, QPoint(6, radio(0)->height() / 2));
                    // The sign is accepted under "In" and resolved when the direction changes: -50
                    // becomes 50.00 with "Out". Typed under "Out" a moment ago, the same text gave
                    // 0.00.
                    e->edSum->setText(QStringLiteral("-50"));
                    QTest::mouseClick(radio(1), Qt::LeftButton, {}, QPoint(6, radio(1)->height() / 2));
                    seen.outAfter = e->edSum->text();
                    // Back to an incoming 10.00, because this document is to pay the cheque and
                    // the attempts before it must not leak into it.
                    QTest::mouseClick(radio(0), Qt::LeftButton, {}, QPoint(6, radio(0)->height() / 2));
                    e->edSum->setText(QStringLiteral("10.00"));
                    seen.foreign << tarvik::test::ForeignTexts(e);
                    shot(e, QStringLiteral("hotel_pay_editor.png"));
                    QTest::mouseClick(e->btOk, Qt::LeftButton);
                });
                ed->frHT_PAYS->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(modal.done());
            }
            ASSERT_TRUE(ed->frHT_PAYS->hasRows());
            {
                ModalScript modal;
                modal.then([](QWidget* w) { qobject_cast<TfJOR_HT_VAR_PAY*>(w)->accept(); });
                QTest::mouseClick(p->btPay, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
            }
            {
                ModalScript modal;
                modal.then([](QWidget* w) { qobject_cast<TfJOR_HT_VAR_PAY*>(w)->accept(); });
                std::int64_t sum = 100000;
                // The dialog is accepted unchanged and yet the result is false: the return value
                // tells whether the sum became another one, not whether OK was pressed. A caller
                // can skip its work on that.
                seen.sameSum = TfJOR_HT_VAR_PAY::GetSum(sum, true, 0, ed);
            }
            {
                ModalScript modal;
                modal.then([](QWidget* w) {
                    auto* d = qobject_cast<TfJOR_HT_VAR_PAY*>(w);
                    QTest::mouseClick(d->btClear, Qt::LeftButton);
                    d->accept();
                });
                seen.changed = 100000;
                // The third argument is the amount that btClear puts into the field. Here 100000,
                // or 10.00, turns into 150000, or 15.00, and since that differs from the start the
                // call returns true and writes the new sum back.
                seen.changedSum = TfJOR_HT_VAR_PAY::GetSum(seen.changed, true, 150000, ed);
            }
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            {
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* l = qobject_cast<TfJOR_HT_CHECKS_DT_EDITOR*>(w);
                    ASSERT_TRUE(l);
                    seen.foreign << tarvik::test::ForeignTexts(l);
                    shot(l, QStringLiteral("hotel_cheque_line_editor.png"));
                    // The rest is base less sum, 1250 - 10, shown as "1 240.00" with the thousands
                    // set apart. The editor is rejected afterwards, so these trial figures do not
                    // reach the cheque.
                    l->edBaseSum->setText(QStringLiteral("1250"));
                    l->edSum->setText(QStringLiteral("10"));
                    seen.rest = l->edRest->text();
                    l->reject();
                });
                ed->chequeLines->frJOR_HT_CHECKS_DT->ExecuteGridAction(eacEdit);
                EXPECT_TRUE(modal.done());
            }
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.payers.contains(QStringLiteral("Бондар І."))) << seen.payers.join(u'|').toStdString();
    EXPECT_EQ(seen.payer, QStringLiteral("Бондар І."));
    EXPECT_EQ(seen.payType, text("htpaycash"));
    EXPECT_EQ(seen.offered, QStringLiteral("10.00"));
    EXPECT_EQ(seen.direction, 0);
    EXPECT_EQ(seen.outNegative, QStringLiteral("0.00"));
    EXPECT_EQ(seen.outAfter, QStringLiteral("50.00"));
    EXPECT_FALSE(seen.sameSum);
    EXPECT_TRUE(seen.changedSum);
    EXPECT_EQ(seen.changed, 150000);
    EXPECT_EQ(seen.rest, QStringLiteral("1 240.00"));
    EXPECT_TRUE(seen.foreign.isEmpty()) << seen.foreign.join(u'|').toStdString();
    // Filtered by the guest, since the document's id was given by the program. The comparison uses
    // the first four columns: one incoming document with the payer's type and id.
    EXPECT_EQ(sql(QStringLiteral("select count(*), max(DOC_TYPE_ID), max(CONTRAGENT_TYPE_ID), max(CONTRAGENT_ID), "
                                 "max(DOC_SUM) from JOR_CASH where CONTRAGENT_ID = 9990 and CONTRAGENT_TYPE_ID = 2"))
                  .mid(0, 4),
              (QVariantList{1, 0, 2, 9990}));
    // Only the first figure is used. The second one asks for cash document 9990, and the document
    // made here has another id.
    EXPECT_EQ(rests().left(4), QStringLiteral("0.00"));
}

namespace {

// Stands directly on the program's fixture, so none of the rows of HotelChequePage are present and
// the case meets the demo data as they are.
class HotelDeskRoad : public ProgramFixture {};

} // namespace

// As a new user would: the demo's staying guest settles the stay at the desk. From the
// room chessboard the stay opens; a new cheque takes the stay, is printed on the demo's
// printer (a PDF file in the run folder, as the run command sets it), a cash document of
// the guest pays it, and the chessboard no longer shows the stay owing.
TEST_F(HotelDeskRoad, TheDemosStayingGuestPaysTheStayInCashAndTheChessboardShowsItPaid)
{
    // The folder is removed when this object goes, so it is declared before the run and stays
    // until the PDF has been read at the end.
    QTemporaryDir run;
    wsOption(QStringLiteral("PRINT_TO_PDF_FOLDER"), run.path());
    // The message has a label, a colon and then a sum. The part before the colon is enough to
    // recognise it in a hint whatever the sum may be.
    const QString owing = sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = "
                                             "'ftnotpayinfo'"))
                              .value(0)
                              .toString()
                              .section(u':', 0, 0);
    // An empty text is contained in any string, so the checks of the hints would lose their
    // meaning without this one.
    ASSERT_FALSE(owing.isEmpty());
    struct {
        QString hintBefore, hintAfter, offered, paidWith, paidShown, unpaidBefore, unpaidShown;
        QStringList asked;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        m->action(QStringLiteral("acCHECKBOARD"))->trigger();
        QTest::qWait(50);
        auto* board = m->findChild<TfCHECKBOARD*>();
        ASSERT_TRUE(board);
        const TimeGridItem* stay = board->Scheduler->item(8460);
        ASSERT_TRUE(stay);
        seen.hintBefore = board->SchedulerGetEventHintText(*stay);
        // The place of the stay's bar is noted first; the double click further down goes to its
        // centre.
        const QRect bar = board->Scheduler->itemRect(8460);
        ModalScript modal;
        // This handler holds the whole visit to the desk. It is armed now and runs when the double
        // click opens the line editor, and the dialogs opened within it get scripts of their own.
        modal.then([&](QWidget* w) {
            auto* ed = qobject_cast<Editor*>(w);
            ASSERT_TRUE(ed);
            QTest::qWait(20);
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            {
                ModalScript header;
                // The header is confirmed untouched, as a new user would do, so its defaults have
                // to make a usable cheque.
                header.then([](QWidget* h) { QTest::mouseClick(qobject_cast<TfEditor*>(h)->btOk, Qt::LeftButton); });
                ed->frJOR_HT_CHECKS->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(header.done());
            }
            {
                ModalScript whole;
                whole.then([&](QWidget* d) {
                    // The proposed sum is kept as the price of the stay. The later checks of the
                    // paid sum, the unpaid sum and the printed bill compare with it, so no price
                    // stands in the case.
                    seen.offered = qobject_cast<TfJOR_HT_VAR_PAY*>(d)->edSum->text();
                    qobject_cast<QDialog*>(d)->accept();
                });
                QTest::mouseClick(ed->chequeLines->btAdd, Qt::LeftButton);
                EXPECT_TRUE(whole.done());
            }
            {
                ModalScript print;
                // Events run between the two messages, and for a moment the editor is the topmost
                // modal window; the script has to pass over it and wait for the next message.
                print.ignore(ed);
                print.then(answer(seen.asked, "Yes"));
                print.then(answer(seen.asked, "OK"));
                ed->chequeLines->acPrint->trigger();
                EXPECT_TRUE(print.done());
            }
            // The unpaid sum is noted after the bill is made and before any money is taken, so the
            // later difference is due to the payment alone.
            seen.unpaidBefore = ed->lNotPayedSum_NTR->text();
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            {
                ModalScript cash;
                cash.then([&](QWidget* e) {
                    auto* pay = qobject_cast<TfHT_PAYS_EDITOR*>(e);
                    ASSERT_TRUE(pay);
                    seen.paidWith = pay->cbPayType->currentText();
                    // Confirmed without typing a sum or a kind: the proposals themselves must be
                    // enough to settle the cheque.
                    QTest::mouseClick(pay->btOk, Qt::LeftButton);
                });
                ed->frHT_PAYS->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(cash.done());
            }
            {
                ModalScript pay;
                pay.then([](QWidget* d) { qobject_cast<QDialog*>(d)->accept(); });
                QTest::mouseClick(ed->payments->btPay, Qt::LeftButton);
                EXPECT_TRUE(pay.done());
            }
            // Back on the general page, its sums show the payment.
            ed->pcReserv->setCurrentWidget(ed->tsGeneral);
            QTest::qWait(20);
            seen.paidShown = ed->lPayedSum_NTR->text();
            seen.unpaidShown = ed->lNotPayedSum_NTR->text();
            shot(ed, QStringLiteral("hotel_desk_paid.png"));
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
        // The call returns after the editor it opened has been closed, so done() can be checked at
        // once.
        QTest::mouseDClick(board->Scheduler, Qt::LeftButton, Qt::NoModifier, bar.center());
        EXPECT_TRUE(modal.done());
        QTest::qWait(30);
        // The item is looked up again, because the board may have rebuilt its items after the edit
        // and the earlier pointer could then be stale.
        if (const TimeGridItem* again = board->Scheduler->item(8460))
            seen.hintAfter = board->SchedulerGetEventHintText(*again);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.hintBefore.contains(owing)) << seen.hintBefore.toStdString();
    // Without this check an absent item would pass as a paid one, since an empty hint does not
    // contain the label either.
    EXPECT_FALSE(seen.hintAfter.isEmpty());
    EXPECT_FALSE(seen.hintAfter.contains(owing)) << seen.hintAfter.toStdString();
    EXPECT_GT(reservation_line::moneyOf(seen.offered), 0) << seen.offered.toStdString();
    EXPECT_EQ(reservation_line::moneyOf(seen.paidShown), reservation_line::moneyOf(seen.offered))
        << seen.paidShown.toStdString();
    // The demo's guest may have had other sums open, so the drop is compared with what was paid
    // and zero is not demanded.
    EXPECT_EQ(reservation_line::moneyOf(seen.unpaidBefore) - reservation_line::moneyOf(seen.unpaidShown),
              reservation_line::moneyOf(seen.offered))
        << seen.unpaidBefore.toStdString() << " -> " << seen.unpaidShown.toStdString();
    EXPECT_EQ(seen.paidWith, sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = "
                                                "'htpaycash'"))
                                 .value(0)
                                 .toString());
    EXPECT_EQ(seen.asked.value(0), sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and "
                                                      "MSG_ID = 'htconfirmsave'"))
                                       .value(0)
                                       .toString());
    // The stay's cheque is closed and nothing is left to pay on it.
    const QVariantList cheque = sql(QStringLiteral(
        "select count(*), max(C.DOC_STATE), sum((select REST_SUM from Z$JOR_HT_CHECKS_FOR_PAY_S(8460, 'ID = 8460') "
        "where ID_ = C.ID)) from JOR_HT_CHECKS C where C.HD_ID = 8460"));
    EXPECT_EQ(cheque.value(0).toInt(), 1);
    EXPECT_EQ(cheque.value(1).toInt(), 1);
    EXPECT_EQ(reservation_line::moneyOf(cheque.value(2)), 0);
    // The receipt is a PDF file in the run folder that reads as the hotel's bill.
    const QStringList pdfs = QDir(run.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    // One document and no more; the size is also the condition for taking the first name from the
    // list.
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(u' ').toStdString();
    const QString text = tarvik::test::pdfFileText(QDir(run.path()).filePath(pdfs.front()));
    EXPECT_TRUE(text.contains(QStringLiteral("РАХУНОК ГОТЕЛЮ"))) << text.toStdString();
    EXPECT_TRUE(text.contains(reservation_line::moneyText(reservation_line::moneyOf(seen.offered))))
        << text.toStdString();
}

// With AUTO_PAY_EX the automatic payment asks how and how much: "Payment" offers the
// workstation's pay kind and the whole service to six decimals. Cancelled, no cheque is
// made; 100 by bank makes a closed cheque with one line of 100.00 (its base scaled alike)
// paid by a bank document of 100.00.
TEST_F(HotelChequePage, AutoPayAsksTheKindAndSumFirstAndPaysThePartChosen)
{
    sql(QStringLiteral("update SEC_WORKSTATIONS set SUBDIVISION_ID = 5101 where ID = 1"));
    sql(QStringLiteral("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (9990, 5101, current_timestamp)"));
    sql(QStringLiteral("insert into REP_REPORTS (ID, NAME) values (9990, 'Рахунок готелю')"));
    sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID) values (9990, 1, 4, 9990)"));
    wsOption(QStringLiteral("HT_FULLCONTROL"), QStringLiteral("1"));
    wsOption(QStringLiteral("AUTO_PAY_EX"), QStringLiteral("1"));
    wsOption(QStringLiteral("DEF_PAY_TYPE"), QStringLiteral("0"));
    const QVariantList service =
        sql(QStringLiteral("select SUM_, BASE_SUM from Z$HT_OUTSTANDING_SERVICE_S(9990, 'ID = 9990')"));
    const std::int64_t stay = reservation_line::moneyOf(service.value(0)),
                       base = reservation_line::moneyOf(service.value(1));
    // The case pays 100.00 of the stay, 1000000 in units of four decimals. The stay has to cost
    // more, or the payment would not be a part.
    ASSERT_GT(stay, 1000000);
    struct {
        QString caption, offered;
        QStringList kinds, foreign, asked;
        int kind = -1;
        bool sumEditable = false;
    } seen;
    // One run with the chosen user. The question comes first and the payment dialog after it; the
    // flag decides whether the dialog is cancelled or filled in. What the dialog proposes is
    // recorded in both cases.
    auto press = [&](bool ok, const char* user = "admin") {
        UiScript script;
        atBackOffice(script, [&](TfMain* m) {
            editLine(m, [&](Editor* ed) {
                ModalScript modal;
                modal.ignore(ed);
                modal.then(answer(seen.asked, "Yes"));
                modal.then([&, ok](QWidget* w) {
                    auto* d = qobject_cast<TfHT_AUTOPAY_EDITOR*>(w);
                    ASSERT_TRUE(d);
                    seen.caption = d->windowTitle();
                    seen.offered = d->edSum->text();
                    seen.kind = d->cbPayType->currentIndex();
                    // The lambda runs several times over the same record, so the kinds are
                    // collected afresh for each dialog.
                    seen.kinds.clear();
                    for (int i = 0; i < d->cbPayType->count(); ++i)
                        seen.kinds << d->cbPayType->itemText(i);
                    seen.sumEditable = !d->edSum->isReadOnly();
                    seen.foreign = tarvik::test::ForeignTexts(d);
                    if (!ok) {
                        d->reject();
                        return;
                    }
                    shot(d, QStringLiteral("hotel_autopay_editor.png"));
                    // Index 2 is the bank transfer in the order of kinds checked below. It differs
                    // on purpose from DEF_PAY_TYPE 0, so the choice in the dialog can be seen to
                    // win.
                    d->cbPayType->setCurrentIndex(2);
                    d->edSum->setText(QStringLiteral("100.000000"));
                    QTest::mouseClick(d->btOk, Qt::LeftButton);
                });
                QTest::mouseClick(ed->btAutoPay, Qt::LeftButton);
                EXPECT_TRUE(modal.done());
                ed->reject();
            });
        });
        EXPECT_EQ(runAs(QString::fromLatin1(user)), ExitNormal);
        EXPECT_TRUE(script.done());
    };
    // A cashier without the right to divide a payment may only take the whole.
    sql(QStringLiteral("delete from SEC_HOTEL_PRIVILEGES where GROUP_ID = 3"));
    // Makes the reservations journal visible for menu mode 2, so the cashier's run can open the
    // line editor by way of the journal.
    sql(QStringLiteral("insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (2, "
                       "'acJOR_HT_RESERVATION', 1)"));
    press(false, "cashier");
    EXPECT_FALSE(seen.sumEditable);
    // The whole number with four decimals is shown with six here: 30000000 would read
    // "3000.000000".
    EXPECT_EQ(seen.offered, QString::number(static_cast<double>(stay) / 10000, 'f', 6));
    // The cashier's question is dropped, so that the administrator's run is checked for asking
    // exactly once.
    seen.asked.clear();
    press(false);
    EXPECT_EQ(seen.asked, QStringList{text("htconfirmsaveafterautopay")});
    EXPECT_EQ(seen.caption, QStringLiteral("Оплата"));
    EXPECT_EQ(seen.offered, QString::number(static_cast<double>(stay) / 10000, 'f', 6));
    EXPECT_EQ(seen.kind, 0);
    EXPECT_EQ(seen.kinds, (QStringList{text("htpaycash"), text("htpaycard"), text("htpaybank"), text("htpaybonus")}));
    EXPECT_TRUE(seen.sumEditable) << "the administrator may divide a payment";
    EXPECT_TRUE(seen.foreign.isEmpty()) << seen.foreign.join(u'|').toStdString();
    // Two cancelled dialogs later the fixture's cheque is still the only one.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_HT_CHECKS where HD_ID = 9990")).value(0).toInt(), 1);

    press(true);
    // Grouped by id and state, the new cheque gives one row of five values, with the number of its
    // lines at the end.
    const QVariantList cheque = sql(QStringLiteral(
        "select C.ID, C.DOC_STATE, max(D.SUM_), max(D.BASE_SUM), count(D.ID) from JOR_HT_CHECKS C join "
        "JOR_HT_CHECKS_DT D on D.HD_ID = C.ID where C.HD_ID = 9990 and C.ID <> 9990 group by 1, 2"));
    ASSERT_EQ(cheque.size(), 5);
    EXPECT_EQ(cheque[1].toInt(), 1);
    EXPECT_EQ(reservation_line::moneyText(reservation_line::moneyOf(cheque[2])), QStringLiteral("100.00"));
    // The base in the same proportion, to the kopeck.
    const double scaledBase = std::round(static_cast<double>(base) * 1000000 / stay / 100) / 100;
    // An example with a base of 3000.00 and a stay of 2700.00: 30000000 * 1000000 / 27000000 / 100
    // is 11111.1, rounded to 11111 hundredths, or 111.11. The line of 100.00 keeps the discount of
    // the whole stay in this way.
    EXPECT_EQ(reservation_line::moneyText(reservation_line::moneyOf(cheque[3])),
              QString::number(scaledBase, 'f', 2));
    EXPECT_EQ(cheque[4].toInt(), 1);
    const QVariantList paid = sql(QStringLiteral(
        "select H.DOC_SUM, H.CONTRAGENT_ID, D.SUM_ROW from JOR_BANK H join JOR_BANK_DT D on D.HD_ID = H.ID where "
        "D.HT_CHECK_ID = :C"),
                                  {cheque[0]});
    ASSERT_EQ(paid.size(), 3);
    // Both the document and its row carry 100.00: the transfer is made for the chosen part and
    // fully used up by the cheque.
    EXPECT_EQ(reservation_line::moneyOf(paid[0]), 1000000);
    EXPECT_EQ(paid[1].toLongLong(), 9990);
    EXPECT_EQ(reservation_line::moneyOf(paid[2]), 1000000);
    // Cash is the workstation's usual kind, so it is checked that no cash document was written
    // next to the bank one.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CASH_DT D join JOR_HT_CHECKS C on C.ID = D.HT_CHECK_ID "
                                 "where C.HD_ID = 9990"))
                  .value(0)
                  .toInt(),
              0);
}

// The cheques' pop-up menu holds the discounts, then the cheque and the order for payment,
// then the reservation's invoice and confirmation. Without print settings the order and
// the invoice do nothing and the confirmation warns; with them each prints its document
// as a PDF after one question, and only the confirmation closes the cheque.
TEST_F(HotelChequePage, TheChequesDocumentsPrintByTheirSettingsAndOnlyTheConfirmationClosesIt)
{
    QTemporaryDir run;
    wsOption(QStringLiteral("PRINT_TO_PDF_FOLDER"), run.path());
    // The first half of the case needs a workstation without settings for the three documents,
    // whatever the demo brings along.
    sql(QStringLiteral("delete from CFG_PRINT_SETTINGS where WS_ID = 1 and REP_TYPE in (12, 13, 14)"));
    // Counts the files each time it is called; the growth from one print to the next tells which
    // action produced a document.
    auto pdfs = [&] { return QDir(run.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(); };
    struct {
        QStringList menu, captions, without, asked;
        int afterOrder = -1, stateAfterOrder = -1, afterInvoice = -1, stateAfterInvoice = -1;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            HotelChequeLines* c = ed->chequeLines;
            const QList<QAction*> items = ed->frJOR_HT_CHECKS->pm->actions();
            // The entries from the sixth to the fourteenth are compared, nine in number, with "-"
            // for a separator. The second condition keeps the loop inside a shorter menu, and the
            // comparison then fails instead of the access.
            for (int i = 5; i < items.size() && i < 14; ++i)
                seen.menu << (items[i]->isSeparator() ? QStringLiteral("-") : items[i]->objectName());
            for (QAction* a : {c->acDiscount, c->acClearDiscount, c->acPrintOrderPay, c->acPrintInvoiceReserv,
                               c->acPrintReserv})
                seen.captions << a->text();
            // One answer for three actions: the order and the invoice must stay silent, so the one
            // message collected belongs to the confirmation. A further message would appear in the
            // list or find no answer.
            ModalScript modal;
            modal.then(answer(seen.without, "OK"));
            c->acPrintOrderPay->trigger();
            c->acPrintInvoiceReserv->trigger();
            c->acPrintReserv->trigger();
            EXPECT_TRUE(modal.done());
            ed->reject();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.menu, (QStringList{QStringLiteral("acDiscount"), QStringLiteral("acClearDiscount"),
                                      QStringLiteral("-"), QStringLiteral("acPrint"), QStringLiteral("miPrintOrderPay"),
                                      QStringLiteral("-"), QStringLiteral("miPrintInvoiceReserv"),
                                      QStringLiteral("miPrintReserv"), QStringLiteral("-")}));
    EXPECT_EQ(seen.captions, (QStringList{QStringLiteral("Знижка"), QStringLiteral("Скасувати знижку"),
                                          QStringLiteral("Друк рахунку на оплату"),
                                          QStringLiteral("Друк рахунку бронювання"),
                                          QStringLiteral("Друк підтвердження бронювання")}));
    EXPECT_EQ(seen.without, QStringList{text("rephtbookingconfirmisnull")});
    EXPECT_EQ(pdfs(), 0);

    // The demo's documents, on a printer this computer lacks.
    for (int type : {12, 13, 14})
        sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER) "
                           "values (:ID, 1, :T, :R, 'Стійка', 0)"),
            {9970 + type, type, 9169 + type});
    // Reads the cheque from outside the program, so it shows what has been committed. Within the
    // open editor the state is read through the editor's transaction instead.
    auto state = [&] { return sql(QStringLiteral("select DOC_STATE from JOR_HT_CHECKS where ID = 9990")).value(0).toInt(); };
    UiScript again;
    atBackOffice(again, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            HotelChequeLines* c = ed->chequeLines;
            // Prints one document and answers its question. It is used for the second and third
            // documents, where the notice about the absent printer is not expected again.
            auto print = [&](QAction* a) {
                ModalScript modal;
                modal.ignore(ed);
                modal.then(answer(seen.asked, "Yes"));
                a->trigger();
                EXPECT_TRUE(modal.done());
            };
            {
                // The first document for a missing printer says where its PDF goes.
                QStringList told;
                ModalScript modal;
                modal.ignore(ed);
                modal.then(answer(seen.asked, "Yes"));
                modal.then(answer(told, "OK"));
                c->acPrintOrderPay->trigger();
                EXPECT_TRUE(modal.done());
                // The notice has to name the folder in which the PDF was put, so the desk can find
                // it.
                EXPECT_TRUE(told.value(0).contains(run.path())) << told.join(u'|').toStdString();
            }
            seen.afterOrder = static_cast<int>(pdfs());
            // Asked through the editor's own transaction: a change not yet committed is visible
            // there, so a cheque closed too early by the order would be caught.
            seen.stateAfterOrder = SqlExecValue(QStringLiteral("select DOC_STATE from JOR_HT_CHECKS where ID = 9990"),
                                                {}, ed->WorkTransaction())
                                       .toInt();
            print(c->acPrintInvoiceReserv);
            seen.afterInvoice = static_cast<int>(pdfs());
            seen.stateAfterInvoice = SqlExecValue(
                QStringLiteral("select DOC_STATE from JOR_HT_CHECKS where ID = 9990"), {}, ed->WorkTransaction())
                                         .toInt();
            print(c->acPrintReserv);
            ed->reject();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(again.done());
    // Three questions for three documents; the notice about the printer went into a list of its
    // own.
    EXPECT_EQ(seen.asked, (QStringList{text("htconfirmsave"), text("htconfirmsave"), text("htconfirmsave")}));
    EXPECT_EQ(seen.afterOrder, 1);
    EXPECT_EQ(seen.stateAfterOrder, 0);
    EXPECT_EQ(seen.afterInvoice, 2);
    EXPECT_EQ(seen.stateAfterInvoice, 0);
    EXPECT_EQ(pdfs(), 3);
    EXPECT_EQ(state(), 1) << "the confirmation closed the cheque and it was committed";
    QString printed;
    // The names of the files are not known to the case, so the texts of all three are put together
    // and searched as one.
    for (const QString& f : QDir(run.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        printed += tarvik::test::pdfFileText(QDir(run.path()).filePath(f));
    for (const char* title : {"РАХУНОК НА ОПЛАТУ № 9990", "РАХУНОК БРОНЮВАННЯ № 9990", "ПІДТВЕРДЖЕННЯ БРОНЮВАННЯ № 9990",
                              "Бондар І.", "10.00"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(title))) << title << '\n' << printed.toStdString();
}

// The line's 10 % sale comes off an open cheque's stay line after a question and goes on
// again after another; "No" changes nothing, and a closed cheque's sums stay as they are.
TEST_F(HotelChequePage, TheDiscountComesOffAndGoesOnAnOpenChequeAfterAQuestion)
{
    sql(QStringLiteral("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) values "
                       "(9995, 0, 'Готель 10', 0, current_date - 1, current_date + 1, 1)"));
    sql(QStringLiteral("insert into DIC_SALES_DT (ID, HD_ID, NAME, IS_ACTIVE, TYPE_ID, SALE_PERCENT) values (9995, "
                       "9995, 'p', 1, 0, 10)"));
    // The sale is attached after the stay was calculated in the common setup, so the case itself
    // has to bring it on and off the cheque.
    sql(QStringLiteral("update JOR_HT_RESERVATION_DT set SALE_ID = 9995 where ID = 9990"));
    struct {
        QStringList asked, warned;
        bool shown = false, enabled = false;
        std::int64_t base = 0, cleared = 0, declined = 0, applied = 0, closed = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsChecks);
            HotelChequeLines* c = ed->chequeLines;
            seen.shown = c->acDiscount->isVisible() && c->acClearDiscount->isVisible();
            seen.enabled = c->acDiscount->isEnabled() && c->acClearDiscount->isEnabled();
            QTest::mouseClick(c->btAddAll, Qt::LeftButton);
            // Searches for the stay's line anew before each reading, since an action may reload
            // the list and leave another row current.
            auto stayLine = [&] {
                EXPECT_TRUE(c->frJOR_HT_CHECKS_DT->qr()->locate(QStringLiteral("ACCOM_ID"), {id(9990)}));
                return reservation_line::moneyOf(c->frJOR_HT_CHECKS_DT->qr()->value(QStringLiteral("SUM_")));
            };
            // The undiscounted sum, read in the editor's transaction because the line was added
            // there a moment ago and is not committed.
            seen.base = reservation_line::moneyOf(
                SqlExecValue(QStringLiteral("select BASE_SUM from JOR_HT_CHECKS_DT where HD_ID = 9990 and ACCOM_ID = "
                                            "9990"),
                             {}, ed->WorkTransaction()));
            auto run = [&](QAction* a, const char* button) {
                ModalScript modal;
                modal.then(answer(seen.asked, button));
                a->trigger();
                EXPECT_TRUE(modal.done());
            };
            // The sequence is clear, decline, apply. After the first step the sum equals the base,
            // the "No" must leave it there, and the "Yes" takes the tenth off.
            run(c->acClearDiscount, "Yes");
            seen.cleared = stayLine();
            run(c->acDiscount, "No");
            seen.declined = stayLine();
            run(c->acDiscount, "Yes");
            seen.applied = stayLine();
            // The discount is taken off once more before the cheque is closed. If the closed
            // cheque then accepted the discount, its sum would fall below the base and the last
            // check would show it.
            run(c->acClearDiscount, "Yes");
            // Closed in the editor's own transaction, so the editor sees it at once and reject()
            // takes it back with the rest.
            SqlExecValue(QStringLiteral("update JOR_HT_CHECKS set DOC_STATE = 1 where ID = 9990"), {},
                         ed->WorkTransaction());
            // The list still holds the row as it was read before; the refresh gives it the new
            // state.
            ed->frJOR_HT_CHECKS->Refresh();
            {
                ModalScript modal;
                modal.then(answer(seen.warned, "OK"));
                c->acDiscount->trigger();
                EXPECT_TRUE(modal.done());
            }
            seen.closed = stayLine();
            ed->reject();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.shown) << "the administrator has both rights";
    EXPECT_TRUE(seen.enabled);
    // The key contains a Cyrillic letter, U+0441, where a Latin c would be expected. text() passes
    // keys through Latin-1, which cannot carry that letter, so the query is written out here.
    const QString clearing = sql(QStringLiteral("select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = :K"),
                                 {QStringLiteral("htdisc\u0441cancelconfirm")})
                                 .value(0)
                                 .toString();
    ASSERT_FALSE(clearing.isEmpty());
    EXPECT_EQ(seen.asked, (QStringList{clearing, text("htdiscapplyconfirm"), text("htdiscapplyconfirm"), clearing}));
    EXPECT_EQ(seen.cleared, seen.base);
    EXPECT_EQ(seen.declined, seen.base);
    // A tenth, rounded to two decimals within four-decimal units. For 1234.56 the value is
    // 12345600: a tenth is 1234560, plus 50 and divided by 100 gives 12346, and times 100 makes
    // 1234600, that is 123.46.
    const std::int64_t tenth = (seen.base / 10 + 50) / 100 * 100;
    EXPECT_EQ(seen.applied, seen.base - tenth);
    EXPECT_EQ(seen.warned, QStringList{text("htcheckclosed")});
    EXPECT_EQ(seen.closed, seen.base);
}

// A written pay document is changed in its editor, its kind fixed: the guest's unspent
// cash document becomes 120.00; one that already paid 10.00 of a cheque cannot drop
// below that, nor turn outgoing, and stays as it was.
TEST_F(HotelChequePage, AWrittenPayDocumentChangesInItsEditorButNeverBelowWhatItPaid)
{
    sql(QStringLiteral("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9990, 'К-1', 0, 0, 100, 2, 9990)"));
    sql(QStringLiteral("insert into JOR_CASH (ID, NUM, DOC_STATE, DOC_TYPE_ID, DOC_SUM, CONTRAGENT_TYPE_ID, "
                       "CONTRAGENT_ID) values (9991, 'К-2', 0, 0, 50, 2, 9990)"));
    // Spends 10.00 of the second document on the cheque, which leaves 40.00 of it free and makes
    // 10.00 the lowest sum it can have.
    sql(QStringLiteral("execute procedure Z$HT_CHECK_PAY(0, 9991, 10, 10, 9990)"));
    struct {
        bool kindFixed = false;
        QStringList errors;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            uGeoGrid::TfrGrid* docs = ed->frHT_PAYS;
            ASSERT_TRUE(docs->qr()->locate(QStringLiteral("ID"), {id(9990)}));
            {
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* e = qobject_cast<TfHT_PAYS_EDITOR*>(w);
                    ASSERT_TRUE(e);
                    // The kind decides in which table a document lives, so for a written one the
                    // choice is disabled.
                    seen.kindFixed = !e->cbPayType->isEnabled();
                    e->edSum->setText(QStringLiteral("120"));
                    QTest::mouseClick(e->btOk, Qt::LeftButton);
                });
                docs->ExecuteGridAction(eacEdit);
                EXPECT_TRUE(modal.done());
            }
            // Tries one change on the partly spent document and expects three windows in turn: the
            // editor with the change and OK, the message, and the editor once more. The row is
            // located anew on each call because the list may have been reloaded.
            auto refused = [&](const std::function<void(TfHT_PAYS_EDITOR*)>& change) {
                ASSERT_TRUE(docs->qr()->locate(QStringLiteral("ID"), {id(9991)}));
                ModalScript modal;
                modal.then([&](QWidget* w) {
                    auto* e = qobject_cast<TfHT_PAYS_EDITOR*>(w);
                    ASSERT_TRUE(e);
                    change(e);
                    QTest::mouseClick(e->btOk, Qt::LeftButton);
                });
                modal.then([&](QWidget* w) {
                    // The message with its detail, as the desk may open it.
                    auto* f = qobject_cast<TMessageForm*>(w);
                    ASSERT_TRUE(f);
                    // The text of the whole message is taken, including the part that is not
                    // visible at first, as the key of the refusal may stand there.
                    seen.errors << f->clipboardText();
                    QTest::keyClick(w, Qt::Key_Return);
                });
                modal.then([](QWidget* w) {
                    ASSERT_TRUE(qobject_cast<TfHT_PAYS_EDITOR*>(w)) << "the editor again with what was typed";
                    // The editor is left by reject(); pressing OK again would bring the same
                    // refusal and the script has no further step.
                    qobject_cast<QDialog*>(w)->reject();
                });
                docs->ExecuteGridAction(eacEdit);
                EXPECT_TRUE(modal.done());
            };
            // 5.00 is less than the 10.00 already spent.
            refused([](TfHT_PAYS_EDITOR* e) { e->edSum->setText(QStringLiteral("5")); });
            refused([](TfHT_PAYS_EDITOR* e) {
                // The second button is "Out". A document that has paid a cheque cannot become a
                // payment to the guest.
                QRadioButton* out = e->rgDocType->findChildren<QRadioButton*>().value(1);
                QTest::mouseClick(out, Qt::LeftButton, {}, QPoint(6, out->height() / 2));
            });
            QTest::mouseClick(ed->btOk, Qt::LeftButton);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(seen.kindFixed);
    ASSERT_EQ(seen.errors.size(), 2);
    EXPECT_TRUE(seen.errors[0].contains(text("htpaysumbelowspent"))) << seen.errors[0].toStdString();
    EXPECT_TRUE(seen.errors[1].contains(text("paydochaslines"))) << seen.errors[1].toStdString();
    // Puts direction and sum into one text, so "0 50.00" shows in one comparison that neither of
    // them was changed.
    auto document = [&](int docId) {
        const QVariantList r =
            sql(QStringLiteral("select DOC_TYPE_ID, DOC_SUM from JOR_CASH where ID = :ID"), {docId});
        return QString::number(r.value(0).toInt()) + u' ' +
               reservation_line::moneyText(reservation_line::moneyOf(r.value(1)));
    };
    EXPECT_EQ(document(9990), QStringLiteral("0 120.00"));
    EXPECT_EQ(document(9991), QStringLiteral("0 50.00"));
}

namespace {

// The ids among the test's own pay documents that the stay's pay list shows, in order.
QList<qlonglong> shownPays(uGeoGrid::TfrGrid* docs)
{
    QList<qlonglong> out;
    dataset::Query* q = docs->qr();
    q->fetchAll();
    for (int r = 0; r < q->rowCount(); ++r) {
        const qlonglong v = q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
        // Documents written by the program get other ids and are left out. The order of the grid
        // is kept on purpose, since the callers compare it too.
        if (v >= 9975 && v <= 9977)
            out << v;
    }
    return out;
}

// The text of a PDF as pdftotext reads it; the first page is kept as a picture beside the
// window pictures.
QString pdfText(const QByteArray& pdf, const QString& picture)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("job.pdf"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(pdf);
    // Closed before the external programs are started, so they find the complete file on disk.
    f.close();
    QString shots = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (shots.isEmpty())
        shots = QDir::tempPath();
    // The picture is for people to look at. The result of the call is not used, so a computer
    // without pdftoppm still gets the text and the verdict.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), path, QDir(shots).filePath(picture)});
    return tarvik::test::pdfFileText(path);
}

// Runs the action once on the first shown window of class T that is ready, modal to the
// window system or not (the report preview is parented to whichever window is active and
// is shown before its report is prepared).
template <class T>
void onVisible(
    std::function<void(T*)> action, std::function<bool(T*)> ready = [](T*) { return true; })
{
    // The function returns at once, and the action runs later out of the event loop. The timer
    // therefore lives on the heap and holds its own copies of both functions.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, ready] {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && ready(t)) {
                // Stopped before the action, because the action may open a dialog with its own
                // event loop, in which further ticks would run it a second time. deleteLater() is
                // used since the timer's own signal is being handled here.
                timer->stop();
                timer->deleteLater();
                action(t);
                // Leaves the loop at once: the action may have closed or destroyed windows, and
                // the pointers left in the list can no longer be relied on.
                return;
            }
    });
    timer->start();
}

} // namespace

// Adds three pay documents of the guest to the common state, dated relative to today. The
// reservation is always ten days old, so the default ranges of the page behave alike on any day.
class HotelPayDocuments : public HotelChequePage {
protected:
    // The reservation was made ten days ago; the guest paid in cash the day after, was paid
    // back on the evening of the third day and paid by card on the seventh.
    const QDate made = QDate::currentDate().addDays(-10);
    // Counts from the day of the reservation: day(0) is that day itself and day(10) is today.
    QDate day(int n) const { return made.addDays(n); }
    void SetUp() override
    {
        // The documents name the guest and the reservation of the common setup, so that has to be
        // there first.
        HotelChequePage::SetUp();
        sql(QStringLiteral("update JOR_HT_RESERVATION set DATE_TIME = :D where ID = 9990"),
            {QDateTime(made, QTime(9, 0))});
        // Direction 0 is money received and 1 money paid out. By date the order is 9975, 9977,
        // 9976, which is not the order of the ids; the expected lists can thus tell sorting by
        // date from sorting by id.
        const struct {
            const char* table;
            int id;
            const char* num;
            QDateTime at;
            int direction;
            const char* sum;
        } docs[] = {{"JOR_CASH", 9975, "КО-9975", QDateTime(day(1), QTime(10, 15)), 0, "1234.56"},
                    {"JOR_CASH", 9977, "ВО-9977", QDateTime(day(3), QTime(18, 30)), 1, "200.05"},
                    {"JOR_CARD", 9976, "КР-9976", QDateTime(day(7), QTime(12, 0)), 0, "300"}};
        // A table name cannot be bound as a parameter, so it is put into the text, while the
        // values are bound. The names come from the fixed list above.
        for (const auto& d : docs)
            sql(QStringLiteral("insert into %1 (ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, "
                               "CONTRAGENT_ID, DOC_SUM) values (:ID, :NUM, :AT, 0, :DIR, 2, 9990, :SUM)")
                    .arg(QLatin1String(d.table)),
                {d.id, QString::fromUtf8(d.num), d.at, d.direction, QString::fromLatin1(d.sum)});
    }
};

TEST_F(HotelPayDocuments, TheListNarrowsToTheChosenDirectionAndDaysAndItsRangeNeverEndsBeforeItStarts)
{
    // The guest left on the third day: the list starts on the reservation's day and ends then.
    sql(QStringLiteral("update JOR_HT_ACCOM set ACTUAL_START = :A, ACTUAL_STOP = :B where ID = 9990"),
        {QDateTime(made, QTime(14, 0)), QDateTime(day(3), QTime(11, 0))});
    // The list's statement takes the filter as typed values; a range that ends before it
    // starts, or a direction that is none of the two, is refused whoever asks.
    for (const auto& [bad, key] :
         {std::pair{"select count(*) from Z$HT_PAYS_S(9990, null, null, '2026-03-05', '2026-03-01')", "htpaydaterange"},
          std::pair{"select count(*) from Z$HT_PAYS_S(9990, null, 7, null, null)", "htwrongpaytype"}}) {
        QString error;
        try {
            // A refusal by the database arrives as an exception. If none is thrown, the text stays
            // empty and the check below fails.
            sql(QString::fromLatin1(bad));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_TRUE(error.contains(QLatin1String(key))) << bad << ": " << error.toStdString();
    }
    EXPECT_EQ(sql(QStringLiteral("select count(*) from Z$HT_PAYS_S(9990, 'ID = 9990') where ID_ between 9975 and 9977"))
                  .value(0)
                  .toInt(),
              3)
        << "a caller that names no filter sees every document";
    struct {
        QDate from, to;
        QList<QList<qlonglong>> lists;
        QList<QPair<QDate, QDate>> ranges;
        QStringList kinds, afterAdd;
        QDate toAfterAdd;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            QTest::qWait(20);
            ReservationPayments* p = ed->payments;
            // The range the page proposes by itself: from the day of the reservation to the day
            // the guest left. Both are noted before any step changes them.
            seen.from = p->dtPAY_FROM->date();
            seen.to = p->dtPAY_TO->date();
            for (int i = 0; i < p->cbPAY_DOC_TYPE->count(); ++i)
                seen.kinds << p->cbPAY_DOC_TYPE->itemText(i);
            // Keeps the list together with the range after a step. There are eight such notes, and
            // they are compared in this order with the two tables below.
            auto note = [&] {
                seen.lists << shownPays(ed->frHT_PAYS);
                seen.ranges << qMakePair(p->dtPAY_FROM->date(), p->dtPAY_TO->date());
            };
            note();
            // Moving the end to the ninth day brings in the card payment of the seventh.
            p->dtPAY_TO->setDate(day(9));
            note();
            // Index 1 leaves the two incoming documents and index 2 after it the single outgoing
            // one; the days do not change in between.
            p->cbPAY_DOC_TYPE->setCurrentIndex(1);
            note();
            p->cbPAY_DOC_TYPE->setCurrentIndex(2);
            note();
            shot(ed, QStringLiteral("hotel_pay_documents_outgoing.png"));
            p->cbPAY_DOC_TYPE->setCurrentIndex(0);
            // From the second day on, the payment of the first day drops out, while the direction
            // is open again.
            p->dtPAY_FROM->setDate(day(2));
            note();
            // The evening of the last day is still in the range.
            p->dtPAY_TO->setDate(day(3));
            // The document was written on the third day at 18:30, so the end of the range has to
            // mean the end of that day, not its midnight.
            note();
            shot(ed, QStringLiteral("hotel_pay_documents_days.png"));
            // A from-day after the to-day takes the to-day with it, and the other way round.
            p->dtPAY_FROM->setDate(day(7));
            // The start now lies on the seventh day, after the end on the third, so the end
            // follows. The card payment of that day is what remains.
            note();
            p->dtPAY_TO->setDate(day(0));
            // The end goes back to day 0 and draws the start with it. Nothing was paid on that
            // day, so the list is empty, and a new document would fall outside the range.
            note();
            // A document written now is shown: the range is raised to today.
            {
                ModalScript modal;
                modal.then([](QWidget* w) {
                    auto* e = qobject_cast<TfHT_PAYS_EDITOR*>(w);
                    ASSERT_TRUE(e);
                    e->edSum->setText(QStringLiteral("15.00"));
                    QTest::mouseClick(e->btOk, Qt::LeftButton);
                });
                ed->frHT_PAYS->ExecuteGridAction(eacAdd);
                EXPECT_TRUE(modal.done());
            }
            seen.toAfterAdd = p->dtPAY_TO->date();
            seen.afterAdd = sums(ed->frHT_PAYS);
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.from, made);
    EXPECT_EQ(seen.to, day(3));
    EXPECT_EQ(seen.kinds, (QStringList{QStringLiteral("Усі"), QStringLiteral("Прихід"), QStringLiteral("Видаток")}));
    // One entry for each note, in order. The fifth, for instance, runs from day 2 to day 9 and
    // holds 9977 and 9976.
    const QList<QList<qlonglong>> lists{
        {9975, 9977}, {9975, 9977, 9976}, {9975, 9976}, {9977}, {9977, 9976}, {9977}, {9976}, {}};
    EXPECT_EQ(seen.lists, lists);
    const QList<QPair<QDate, QDate>> ranges{{made, day(3)},   {made, day(9)},   {made, day(9)},   {made, day(9)},
                                            {day(2), day(9)}, {day(2), day(3)}, {day(7), day(7)}, {made, made}};
    EXPECT_EQ(seen.ranges, ranges);
    EXPECT_EQ(seen.toAfterAdd, QDate::currentDate());
    EXPECT_EQ(seen.afterAdd, (QStringList{QStringLiteral("1234.56"), QStringLiteral("15.00"), QStringLiteral("200.05"),
                                          QStringLiteral("300.00")}))
        << "from the reservation's day to today: the new document and the three before it";
}

TEST_F(HotelPayDocuments, ACashDocumentsOrderIsShownWithItsNumberDateAndSumAndPrintedOnThePrinterChosen)
{
    CupsSink sink({QStringLiteral("desk")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    // Copies the workstation's outgoing order, body included, under a new id and name. Two reports
    // then exist for outgoing documents, and the menu item has something to choose between.
    sql(QStringLiteral("insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) select 9979, "
                       "'Видатковий ордер, копія', null, GRP_ID, IS_SYSTEM, BODY from REP_REPORTS where ID = 9173"));
    sql(QStringLiteral("insert into REP_CUSTOM_REPORTS (ID, WS_ID, REP_TYPE_ID, REP_ID) values (9979, 1, 1, 9979)"));
    struct {
        int place = -1, items = 0;
        // The flags start with the opposite of what is expected, so none of the checks can be met
        // by a step that was skipped.
        bool cashEnabled = false, cardEnabled = true, outEnabled = false, cashSubMenu = true;
        QString caption;
        QStringList choices;
        int pages = 0;
    } seen;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcReserv->setCurrentWidget(ed->tsPay);
            QTest::qWait(20);
            ReservationPayments* p = ed->payments;
            // Paid by card on the seventh day: the range is widened to show it.
            p->dtPAY_TO->setDate(day(9));
            const QList<QAction*> items = ed->frHT_PAYS->pm->actions();
            seen.items = static_cast<int>(items.size());
            seen.place = static_cast<int>(items.indexOf(p->miPayPrint));
            seen.caption = p->miPayPrint->text();
            dataset::Query* q = ed->frHT_PAYS->qr();
            // The documents are visited in the order card, outgoing, incoming. The last one stays
            // current, and that is the one F4 prints.
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9976)}));
            seen.cardEnabled = p->miPayPrint->isEnabled();
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9977)}));
            seen.outEnabled = p->miPayPrint->isEnabled();
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9975)}));
            seen.cashEnabled = p->miPayPrint->isEnabled();
            seen.cashSubMenu = p->miPayPrint->menu() != nullptr;
            // The workstation's incoming order, shown first; the desk prints it from there.
            bool previewed = false;
            // Armed before the key is pressed: the preview is modal, so the key press does not
            // return until the preview has been closed. The condition waits for finished pages,
            // because the window is shown before the report is ready.
            onVisible<TfPREVIEW_REPORT>(
                [&](TfPREVIEW_REPORT* preview) {
                    previewed = true;
                    seen.pages = static_cast<int>(preview->Preview->pages().size());
                    preview->resize(1000, 700);
                    shot(preview, QStringLiteral("hotel_cash_order_preview.png"));
                    // The print dialog in turn has to be expected before acPrint opens it.
                    // Accepting it leaves the chosen printer as it is.
                    onVisible<QPrintDialog>([](QPrintDialog* d) { d->accept(); });
                    preview->acPrint->trigger();
                    preview->reject();
                },
                [](TfPREVIEW_REPORT* preview) { return preview->isModal() && !preview->Preview->pages().empty(); });
            // F4 in the pay documents' list.
            ed->activateWindow();
            // Key presses go to the widget with the focus, and without an active window there is
            // none; the case stops short of guessing and waits for it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(ed));
            QWidget* list = ed->frHT_PAYS->GridDB();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_F4);
            EXPECT_TRUE(previewed);
            // Two outgoing orders of the workstation: the item offers both, the last first.
            ASSERT_TRUE(q->locate(QStringLiteral("ID"), {id(9977)}));
            // With two reports for this document the item carries a submenu; its captions are read
            // in their order, the copy with the higher id first.
            if (QMenu* choices = p->miPayPrint->menu())
                for (QAction* a : choices->actions())
                    seen.choices << a->text();
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    // Counted from the end, so entries added at the top of the menu do not disturb the check.
    EXPECT_EQ(seen.place, seen.items - 3) << "third from the end";
    EXPECT_EQ(seen.caption, QStringLiteral("Друк касового ордера"));
    EXPECT_FALSE(seen.cardEnabled) << "a card document has no cash order";
    EXPECT_TRUE(seen.outEnabled);
    EXPECT_TRUE(seen.cashEnabled);
    EXPECT_FALSE(seen.cashSubMenu) << "one report of the workstation: the item prints it";
    EXPECT_EQ(seen.pages, 1);
    EXPECT_EQ(seen.choices,
              (QStringList{QStringLiteral("Видатковий ордер, копія"), QStringLiteral("Видатковий касовий ордер")}));
    // The job passes through the spooler, so it may arrive after the program has ended; the call
    // waits for it.
    const QList<QByteArray> jobs = sink.waitForJobs(QStringLiteral("desk"), 1);
    ASSERT_EQ(jobs.size(), 1) << sink.log().toStdString();
    const QString printed = pdfText(jobs.front(), QStringLiteral("hotel_cash_order"));
    // Number, date, payer and sum are looked for in the printed text, which ties the paper to
    // document 9975 and not merely to the right form.
    for (const QString& part : {QStringLiteral("ПРИБУТКОВИЙ КАСОВИЙ ОРДЕР № КО-9975"),
                                QStringLiteral("від ") + day(1).toString(QStringLiteral("dd.MM.yyyy")),
                                QStringLiteral("Бондар І."), QStringLiteral("1234.56")})
        EXPECT_TRUE(printed.contains(part)) << part.toStdString() << '\n' << printed.toStdString();
}

TEST_F(HotelChequePage, TheGuestCardPrintsTheGuestsDataAndPrintOpensTheLinesReportsForTheLine)
{
    CupsSink sink({QStringLiteral("desk")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    // Fills in the particulars that the card prints. The common setup gives the guest little more
    // than a name.
    sql(QStringLiteral("update DIC_CLIENT set SEC_NAME = 'Петрівна', BIRTHDAY = '1985-07-14', DOCUMENT = 'Паспорт', "
                       "SERIA = 'КМ', NUM_DOC = '482913', ADDRESS = 'Львів, вул. Зелена, 12' where ID = 9990"));
    // Without a guest card setting the button prints nothing and says nothing.
    sql(QStringLiteral("delete from CFG_PRINT_SETTINGS where WS_ID = 1 and REP_TYPE = 15"));
    struct {
        QString card, print, chooserTitle;
        QStringList reports;
        QVariant chooserId;
        int chooserOwnerMatches = 0;
    } seen;
    // Arms the script and then calls what opens the chooser, so the button and the key can share
    // the same checks. The window that opens is noted and closed again without printing.
    auto openChooser = [&](Editor* ed, const std::function<void()>& press) {
        ModalScript modal;
        modal.ignore(ed);
        modal.then([&](QWidget* w) {
            auto* chooser = qobject_cast<TfPRINT*>(w);
            ASSERT_TRUE(chooser) << w->metaObject()->className();
            seen.chooserTitle =
                chooser->windowTitle() + u'|' + chooser->findChild<QPushButton*>(QStringLiteral("btPreview"))->text();
            seen.chooserId = chooser->id;
            seen.reports.clear();
            for (int r = 0; r < chooser->dbgPrint->rowCount(); ++r)
                seen.reports << chooser->dbgPrint->item(r, 0)->text();
            // Adds one for each opening whose form name matches the editor, so 2 at the end stands
            // for both ways of opening it.
            seen.chooserOwnerMatches += chooser->FormName() == ed->objectName();
            shot(chooser, QStringLiteral("hotel_line_report_chooser.png"));
            chooser->reject();
        });
        press();
        EXPECT_TRUE(modal.done());
    };
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        editLine(m, [&](Editor* ed) {
            ed->pcGeneral->setCurrentWidget(ed->tsClient);
            ReservationLinePrints* prints = ed->linePrints;
            seen.card = prints->btPrintHotelClientCard->text();
            seen.print = prints->btPrint->text();
            // The first press, with the setting deleted. The single job counted at the end shows
            // that nothing was printed by it.
            QTest::mouseClick(prints->btPrintHotelClientCard, Qt::LeftButton);
            // Written while the program is running and the editor is open, so the next press works
            // only if the setting is looked up at that moment.
            sql(QStringLiteral("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, "
                               "USE_DEF_PRINTER) values (9974, 1, 15, 9174, 'desk', 0)"));
            QTest::mouseClick(prints->btPrintHotelClientCard, Qt::LeftButton);
            shot(ed, QStringLiteral("hotel_line_general_page.png"));
            openChooser(ed, [&] { QTest::mouseClick(prints->btPrint, Qt::LeftButton); });
            // F4 on the general page opens it too.
            openChooser(ed, [&] {
                ed->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(ed));
                // The key is sent from a text field of the page, which shows that F4 is not
                // swallowed by the field that has the focus.
                ed->edDESCR->setFocus();
                QTest::keyClick(ed->edDESCR, Qt::Key_F4);
            });
        });
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(seen.card, QStringLiteral("Картка гостя"));
    EXPECT_EQ(seen.print, QStringLiteral("Друк"));
    EXPECT_EQ(seen.chooserId.toLongLong(), 9990);
    EXPECT_EQ(seen.chooserTitle, QStringLiteral("Друк|Перегляд"));
    EXPECT_EQ(seen.chooserOwnerMatches, 2);
    EXPECT_TRUE(seen.reports.contains(QStringLiteral("Картка гостя"))) << seen.reports.join(u'|').toStdString();
    const QList<QByteArray> jobs = sink.waitForJobs(QStringLiteral("desk"), 1);
    // Two presses, one job. The size is asserted before the first job is taken from the list.
    ASSERT_EQ(jobs.size(), 1) << "only the press with a setting printed";
    const QString printed = pdfText(jobs.front(), QStringLiteral("hotel_guest_card"));
    // The parts show how the card puts its fields together: surname, name and patronymic in one
    // line, the date as day, month and year, and the document as kind, series and number. The last
    // text is the number of the reservation.
    for (const char* part : {"КАРТКА ГОСТЯ", "Бондар Ірина Петрівна", "14.07.1985", "Паспорт КМ 482913",
                             "Львів, вул. Зелена, 12", "Б-9990"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part << '\n' << printed.toStdString();
}
