// The early end of a client pack on the demo club's database: the refund of the unused
// share, the move to another pack and the money documents both leave behind.
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/fitness/pack_dialogs.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr qlonglong kWs = 9400, kReceptionist = 4, kEmployee = 3, kMember = 9400;

// Gives integer parameters one 64-bit type. A std::int64_t may be a long, for which QVariant's
// constructors are ambiguous, so such cheque numbers also go through here.
QVariant id(qlonglong v)
{
    return QVariant::fromValue(v);
}

// Runs the pack operations as a receptionist without administrator rights. The tests prepare rows
// in committed transactions of their own, hand the operation a separate write transaction and then
// read the tables back.
class PackOperations : public ::testing::Test {
protected:
    TempDatabase db;
    // Takes its parameters from db, so the two declarations must keep this order.
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kReceptionist);
        CurrentSession().setIsAdmin(false);
        // Refund cheques carry this employee, which the annulment test reads back from
        // EMPLOYEE_ID.
        CurrentSession().setEmployeeID(id(kEmployee));
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().dlg = &dlg;
        options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
        MainGridFrameSources().wsOptions = options.get();
    }
    void TearDown() override
    {
        // The globals point at options, conn and dlg, which are destroyed after TearDown, so they
        // are cleared while those objects still exist.
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        MainGridFrameSources().dlg = nullptr;
        setMainDialogs(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
    }
    QVariant value(const QString& sql, const TParams& params = {}) { return SqlExecValue(sql, params); }
    // Commits at once, so the operation under test, which runs in another transaction, can see the
    // rows. If the statement throws, the commit is not reached.
    void exec(const QString& sql, const TParams& params = {})
    {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(sql, params, tr.get());
        tr->commit();
    }
    // A pack of the member that started `started` days ago and stops in `stopsIn` days.
    qlonglong pack(double price, int days, int started, int stopsIn, int visitsUsed = 0)
    {
        // A number from the generator lets one test create several packs without a clash of keys.
        const qlonglong p = value(QStringLiteral("select gen_id(GEN_JOR_FT_CLIENT_PACK_ID, 1) from RDB$DATABASE"))
                                .toLongLong();
        // started and stopsIn normally add up to days: pack(900, 30, 10, 20, 3) began ten days
        // ago, ends in twenty and has used 3 of its 12 visits. VISIT_CNT holds the used visits,
        // ALL_VISIT_CNT the allowance.
        exec(QStringLiteral("insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, PRICE, "
                            "ALL_DAYS_CNT, ALL_VISIT_CNT, DATE_START, DATE_STOP) values (:ID, :C, 9400, 9400, :U, "
                            ":P, :D, 12, current_date - cast(:S as integer), current_date + cast(:E as integer))"),
             {id(p), id(kMember), visitsUsed, price, days, started, stopsIn});
        return p;
    }
    // Asked of the database because pack() dates its rows by current_date there; the two dates
    // then come from one clock.
    QDate today() { return value(QStringLiteral("select current_date from RDB$DATABASE")).toDate(); }
    double rest(qlonglong cheque)
    {
        return value(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {id(cheque)}).toDouble();
    }
    qlonglong count(const QString& sql, const TParams& params = {}) { return value(sql, params).toLongLong(); }
    // The next message window above the dialog: its text kept, closed.
    static void closeMessageAbove(QWidget* above, QString* text)
    {
        // Must be called before the step that opens the message, since that step blocks until the
        // message closes. The string has to outlive the handler. If the window has no such label,
        // the text stays as it was.
        onModalAbove(above, [text](QWidget* w) {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")))
                *text = l->text();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        });
    }
    // Looks the text up by its key, so the expectations hold whatever the wording in the chosen
    // language is.
    QString message(const char* key) { return dlg.GetMessage(QString::fromLatin1(key)); }
};

TEST_F(PackOperations, AnnulmentRefundsThePriceOfTheRemainingShareToTheKopeck)
{
    // The refund is price * stopsIn / days, rounded to the kopeck: 900 * 29 / 30 = 870, and 500 *
    // 1 / 7 = 71.428… becomes 71.43.
    struct Case {
        double price;
        int days, stopsIn;
        double refund;
    } cases[] = {{900, 30, 29, 870.00}, {1000, 30, 10, 333.33}, {1000, 30, 20, 666.67}, {500, 7, 1, 71.43},
                 {900, 30, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopsIn);
        // Each pack started yesterday, even where 10 of 30 days are left. The share therefore
        // rests on the stop date and the full number of days, not on the start date.
        const qlonglong p = pack(c.price, c.days, 1, c.stopsIn);
        // Read before the annulment, which moves the stop date that the remainder is counted from.
        const auto share = ReadPackRemainder(p);
        ASSERT_TRUE(share.has_value());
        EXPECT_DOUBLE_EQ(share->proposed, c.refund);
        const qlonglong cashBefore = count(QStringLiteral("select count(*) from JOR_CASH"));

        auto tr = CreateMainWriteTransaction();
        // Works inside the caller's transaction and leaves the commit to the caller.
        const qlonglong cheque = AnnulClientPack(*tr, p, today(), share->proposed);
        tr->commit();

        EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(p)}).toDate(),
                  today());
        // A pack on its last day has nothing to refund: its stop date is still written, but 0
        // comes back in place of a cheque number and neither a cheque nor a cash document appears.
        if (c.refund == 0) {
            EXPECT_EQ(cheque, 0);
            EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P"), {id(p)}), 0);
            EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_CASH")), cashBefore);
            continue;
        }
        TParams row;
        SqlSelectRow(QStringLiteral("select SUM_BASE, SUM_, DOC_STATE, CLIENT_ID, EMPLOYEE_ID, SUBDIVISION_ID, "
                                    "SHIFTS_ID from JOR_FT_CHECKS where ID = :ID and CLIENT_PACK_ID = :P"),
                     {id(cheque), id(p)}, row);
        // Stops here if no row was found, because the lines below index the columns directly.
        ASSERT_EQ(row.size(), 7);
        // The cheque holds the refund as a negative sum, -870 in the first case, while the cash
        // document below holds the same amount as a positive one.
        EXPECT_DOUBLE_EQ(row[0].toDouble(), -c.refund);
        EXPECT_DOUBLE_EQ(row[1].toDouble(), -c.refund);
        EXPECT_EQ(row[2].toInt(), 1);
        EXPECT_EQ(row[3].toLongLong(), kMember);
        EXPECT_EQ(row[4].toLongLong(), kEmployee);
        EXPECT_EQ(row[5].toLongLong(), 9400);
        EXPECT_EQ(row[6].toLongLong(), 9400);
        // The demo workstation pays in cash: one outgoing document of the client, spent
        // whole on the refund cheque, which then waits for nothing.
        TParams doc;
        SqlSelectRow(QStringLiteral("select H.DOC_TYPE_ID, H.CONTRAGENT_TYPE_ID, H.CONTRAGENT_ID, H.DOC_SUM, "
                                    "H.DOC_STATE, D.SUM_ROW from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID "
                                    "where D.DOC_TYPE = 3 and D.FT_CHECK_ID = :C"),
                     {id(cheque)}, doc);
        ASSERT_EQ(doc.size(), 6);
        EXPECT_EQ(doc[0].toInt(), 1);
        EXPECT_EQ(doc[1].toInt(), 2);
        EXPECT_EQ(doc[2].toLongLong(), kMember);
        EXPECT_DOUBLE_EQ(doc[3].toDouble(), c.refund);
        EXPECT_EQ(doc[4].toInt(), 1);
        EXPECT_DOUBLE_EQ(doc[5].toDouble(), c.refund);
        EXPECT_DOUBLE_EQ(rest(cheque), 0);
    }
}

TEST_F(PackOperations, APackThatEndedBeforeTodayHasNoRemainder)
{
    // A stop date of yesterday gives no remainder. A stop date of today still gives one, although
    // its proposed refund is 0 as in the last case above.
    EXPECT_FALSE(ReadPackRemainder(pack(900, 30, 31, -1)).has_value());
    EXPECT_TRUE(ReadPackRemainder(pack(900, 30, 30, 0)).has_value());
}

TEST_F(PackOperations, AFailedAnnulmentUndoesTheNewStopDate)
{
    const qlonglong p = pack(900, 30, 1, 29);
    const QDate stop = value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(p)}).toDate();
    // Closes the shift, which the refund cheque needs, and so makes the annulment fail.
    exec(QStringLiteral("update JOR_SHIFTS set DT_STOP = current_timestamp where SUBDIVISION_ID = 9400"));
    {
        auto tr = CreateMainWriteTransaction();
        EXPECT_ANY_THROW(AnnulClientPack(*tr, p, today(), 870));
        // Rolling back is the caller's part. The reads after this block run outside the
        // transaction and must find the old stop date and no documents.
        tr->rollback();
    }
    EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(p)}).toDate(), stop);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P"), {id(p)}), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_CASH_DT where DOC_TYPE = 3")), 0);
}

// The old pack ends the day before the new one starts. The credit for it becomes a negative
// cheque, the new pack gets a sale cheque linked to that credit, and a payment is written for the
// part the credit doesn't cover.
TEST_F(PackOperations, AdvanceMovesTheClientToTheNewPackAndInvoicesTheDifference)
{
    // A dearer variant: 30 days, 12 visits for 1200.
    exec(QStringLiteral("insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, "
                        "CLIENT_CNT) values (9479, 9400, 7941, 1, 1200, 12, 30, 1)"));
    struct Case {
        double credit;
        double variantPrice;
        bool paid;
    } cases[] = {{600, 1200, true}, {0, 1200, true}, {600, 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credit + c.variantPrice);
        // The variant is inserted once before the loop and each case just changes its price.
        exec(QStringLiteral("update DIC_FT_PACK_DT set PRICE = :P where ID = 9479"), {c.variantPrice});
        // Ten days used of thirty, three visits of twelve; twenty days left: share 2/3.
        const qlonglong old = pack(900, 30, 10, 20, 3);
        const auto rem = ReadPackRemainder(old);
        ASSERT_TRUE(rem.has_value());
        const QDate start = today().addDays(2);
        const double share = PackRemainingShare(rem->stop, start, rem->allDays);
        const double price = RoundToKopeck(c.variantPrice * share);

        auto tr = CreateMainWriteTransaction();
        const auto r = AdvanceClientPack(*tr, old, id(9479), start, c.credit, share);
        // Guards the dereferences of r below, as the result is empty when no move was made.
        ASSERT_TRUE(r.has_value());
        tr->commit();

        EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(old)}).toDate(),
                  start.addDays(-1));
        TParams np;
        SqlSelectRow(QStringLiteral("select CLIENT_ID, PACK_PRICE_ID, ALL_DAYS_CNT, ALL_VISIT_CNT, VISIT_CNT, "
                                    "DATE_START, DATE_STOP, PRICE from JOR_FT_CLIENT_PACK where ID = :ID"),
                     {id(r->newPackId)}, np);
        ASSERT_EQ(np.size(), 8);
        EXPECT_EQ(np[0].toLongLong(), kMember);
        EXPECT_EQ(np[1].toLongLong(), 9479);
        // 20 is 30 days less the ten used and 9 is 12 visits less the three used. Two thirds of 12
        // would be 8, so the visits do not follow the price share.
        EXPECT_EQ(np[2].toInt(), 20);
        EXPECT_EQ(np[3].toInt(), 9);
        EXPECT_EQ(np[4].toInt(), 0);
        EXPECT_EQ(np[5].toDate(), start);
        // The stop date is the start plus the number of days, the same way of counting that pack()
        // uses.
        EXPECT_EQ(np[6].toDate(), start.addDays(20));
        EXPECT_DOUBLE_EQ(np[7].toDouble(), price);

        TParams sale;
        SqlSelectRow(QStringLiteral("select SUM_BASE, SUM_, FT_CHECK_ID, PRINT_TIME from JOR_FT_CHECKS "
                                    "where ID = :ID and CLIENT_PACK_ID = :P"),
                     {id(r->saleChequeId), id(r->newPackId)}, sale);
        ASSERT_EQ(sale.size(), 4);
        EXPECT_DOUBLE_EQ(sale[1].toDouble(), price);
        // The print time is set by the operation itself; nothing is printed in this test.
        EXPECT_FALSE(sale[3].isNull());
        const qlonglong credits = count(
            QStringLiteral("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P and SUM_ = :S and DOC_STATE = 1"),
            {id(old), -c.credit});
        if (c.credit > 0) {
            EXPECT_EQ(credits, 1);
            // The sale cheque points at the credit cheque through FT_CHECK_ID; without a credit
            // the column stays null.
            EXPECT_EQ(sale[2].toLongLong(), r->creditChequeId);
        } else {
            EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P"), {id(old)}),
                      0);
            EXPECT_TRUE(sale[2].isNull());
        }
        const qlonglong lines = count(QStringLiteral("select count(*) from JOR_CASH_DT where FT_CHECK_ID = :C"),
                                      {id(r->saleChequeId)});
        if (c.paid) {
            EXPECT_EQ(lines, 1);
            EXPECT_EQ(value(QStringLiteral("select DOC_TYPE_ID from JOR_CASH where ID = :ID"), {id(r->payDocId)}).toInt(),
                      0);
            // The payment covers the price less the credit, so what stays open on the sale cheque
            // equals the credit, 600 or 0. The small tolerance absorbs the floating-point error of
            // that subtraction.
            EXPECT_NEAR(rest(r->saleChequeId), c.credit, 0.00001);
        } else {
            EXPECT_EQ(lines, 0);
            EXPECT_EQ(r->payDocId, 0);
        }
    }
}

TEST_F(PackOperations, AdvanceWithoutAVariantWritesNothingTheCallerKeeps)
{
    const qlonglong old = pack(900, 30, 10, 20);
    auto tr = CreateMainWriteTransaction();
    // 20.0 keeps the division in floating point; 20 / 30 in integers would be 0. The transaction
    // is left uncommitted, as a caller should leave it after an empty result.
    EXPECT_FALSE(AdvanceClientPack(*tr, old, QVariant(), today(), 600, 20.0 / 30).has_value());
}

TEST_F(PackOperations, APaymentNeverSpendsMoreThanTheDocumentOrTheChequeHolds)
{
    const qlonglong p = pack(900, 30, 1, 29);
    auto tr = CreateMainWriteTransaction();
    // The cheque, the document and the payments stay in one uncommitted transaction, so each later
    // statement has to be given tr to see them.
    const std::int64_t cheque = WriteFitnessCheque(*tr, kMember, p, 900, 900, 1);
    SqlExecValue(QStringLiteral("execute procedure Z$FT_PAYS_I (94501, 0, 0, 2, :C, 1000)"), {id(kMember)}, tr.get());
    const QString pay = QStringLiteral("execute procedure Z$FT_CHECK_PAY (0, 94501, :S, 0, :C)");
    // 950 fits the document of 1000 but exceeds the cheque of 900, and a payment of 0 is refused
    // too. A failed statement undoes its own work and leaves the transaction usable, so the
    // payment of 900 can follow.
    EXPECT_ANY_THROW(SqlExecValue(pay, {950.0, id(cheque)}, tr.get()));
    EXPECT_ANY_THROW(SqlExecValue(pay, {0.0, id(cheque)}, tr.get()));
    SqlExecValue(pay, {900.0, id(cheque)}, tr.get());
    EXPECT_DOUBLE_EQ(SqlExecValue(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {id(cheque)}, tr.get())
                         .toDouble(),
                     0);
    // Taking the payment back opens the whole sum of the cheque again.
    SqlExecValue(QStringLiteral("execute procedure Z$FT_CHECK_UNPAY (:C)"), {id(cheque)}, tr.get());
    EXPECT_DOUBLE_EQ(SqlExecValue(QStringLiteral("select REST_SUM from FT_CHECK_REST(:ID)"), {id(cheque)}, tr.get())
                         .toDouble(),
                     900);
}

TEST_F(PackOperations, APacksPriceIsTheClientsDiscountedSumToTheKopeck)
{
    const QString sql = QStringLiteral(
        "select RESULT from GET_FT_SUM_WITH_SALE(:CLIENT_ID, current_timestamp, :SUBDIVISION_ID, :SUM_BASE)");
    // The full price before any discount exists shows that the later drop comes from the rows
    // inserted below.
    EXPECT_DOUBLE_EQ(value(sql, {id(kMember), id(9400), 900.0}).toDouble(), 900);
    // A discount of 12.5 % for everybody, every day.
    exec(QStringLiteral("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID, DATE_START, DATE_STOP, IS_ACTIVE) "
                        "values (9479, 0, 'Club', 0, current_date - 1, current_date + 1, 1)"));
    exec(QStringLiteral("insert into DIC_SALES_DT (ID, HD_ID, NAME, DATE_FROM, DATE_TO, SALE_PERCENT) values (9479, "
                        "9479, 'Club', current_date - 1, current_date + 1, 12.5)"));
    // 900 * 0.875 = 787.50, and 333.33 * 0.875 = 291.66375 is cut to 291.66 by rounding. A null
    // sum gives null, not 0.
    EXPECT_DOUBLE_EQ(value(sql, {id(kMember), id(9400), 900.0}).toDouble(), 787.5);
    EXPECT_DOUBLE_EQ(value(sql, {id(kMember), id(9400), 333.33}).toDouble(), 291.66);
    EXPECT_TRUE(value(sql, {id(kMember), id(9400), QVariant()}).isNull());
}

TEST_F(PackOperations, TheAnnulmentDialogProposesTheShareOfItsDateAndRefusesADateAfterTheStop)
{
    const qlonglong p = pack(900, 30, 1, 29);
    const QDate stop = today().addDays(29);
    QString refused;
    onModalOf<TfFT_PACK_ANUL>([&](TfFT_PACK_ANUL* d) {
        EXPECT_EQ(d->edPrice->text(), QStringLiteral("870.00"));
        // Registered before the date is changed, because setDate returns after the refusal message
        // has been closed.
        closeMessageAbove(d, &refused);
        d->edDate->setDate(stop.addDays(1));
        // The refused date leaves the proposed sum alone. Nine days from now, 20 of the 30 days
        // remain, so the next date gives 900 * 20 / 30 = 600.
        EXPECT_EQ(d->edPrice->text(), QStringLiteral("870.00"));
        d->edDate->setDate(today().addDays(9));
        EXPECT_EQ(d->edPrice->text(), QStringLiteral("600.00"));
        EXPECT_TRUE(d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/pack_annulment.png")));
        QTest::mouseClick(d->btOk, Qt::LeftButton);
    });
    auto tr = CreateMainWriteTransaction();
    // Unlike AnnulClientPack, this call is followed by no commit here, yet the reads without tr
    // expect its result.
    EXPECT_TRUE(AnnulPackAsked(nullptr, *tr, p));
    EXPECT_EQ(refused, message("datestopsmallinputdate"));
    EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(p)}).toDate(),
              today().addDays(9));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CHECKS where CLIENT_PACK_ID = :P and SUM_ = -600 and "
                                   "DOC_STATE = 1"),
                    {id(p)}),
              1);

    // Without an open shift the refund cheque cannot be written: the database's words come
    // under "errorbyanulpack" and the stop date stays.
    exec(QStringLiteral("update JOR_SHIFTS set DT_STOP = current_timestamp where SUBDIVISION_ID = 9400"));
    // Has the same dates as the first pack, so stop serves as its expected stop date as well.
    const qlonglong q = pack(900, 30, 1, 29);
    QString failed;
    onModalOf<TfFT_PACK_ANUL>([&](TfFT_PACK_ANUL* d) {
        closeMessageAbove(nullptr, &failed);
        QTest::mouseClick(d->btOk, Qt::LeftButton);
    });
    auto tr2 = CreateMainWriteTransaction();
    EXPECT_FALSE(AnnulPackAsked(nullptr, *tr2, q));
    EXPECT_EQ(failed, message("errorbyanulpack"));
    EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(q)}).toDate(), stop);
}

TEST_F(PackOperations, TheAdvanceDialogCreditsTheOldPackAndShowsWhatRemainsToPay)
{
    exec(QStringLiteral("insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, "
                        "CLIENT_CNT) values (9479, 9400, 7941, 1, 1200, 12, 30, 1)"));
    const qlonglong old = pack(900, 30, 10, 20, 3);
    onModalOf<TfFT_PACK_ADVANCE>([&](TfFT_PACK_ADVANCE* d) {
        EXPECT_EQ(d->cbPack_ID_NTR->Value().toLongLong(), 9400);
        EXPECT_EQ(d->cbPackPrices_NTR->Value().toLongLong(), 9400);
        // The dialog starts with the old pack's own variant: two thirds of 900 is 600, which the
        // credit of 600 pays in full, so the rest is 0.
        EXPECT_EQ(d->edSumm->text(), QStringLiteral("600.00"));
        EXPECT_EQ(d->edRest->text(), QStringLiteral("0.00"));
        d->cbPackPrices_NTR->SetValue(QVariant::fromValue<qlonglong>(9479));
        // 1200 for two thirds of the days less the credit of 600.
        EXPECT_EQ(d->edRest->text(), QStringLiteral("200.00"));
        EXPECT_TRUE(d->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/pack_advance.png")));
        // The print of the sale cheque: the demo workstation has no print settings for it.
        onModalAbove(d, [](QWidget* w) {
            if (auto* m = qobject_cast<QDialog*>(w))
                m->reject();
        });
        QTest::mouseClick(d->btOk, Qt::LeftButton);
    });
    auto tr = CreateMainWriteTransaction();
    EXPECT_TRUE(AdvancePackAsked(nullptr, *tr, old));
    // The dialog's start date was left alone and is today, so the old pack ends yesterday.
    EXPECT_EQ(value(QStringLiteral("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = :ID"), {id(old)}).toDate(),
              today().addDays(-1));
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CLIENT_PACK where CLIENT_ID = :C and PACK_PRICE_ID = "
                                   "9479 and PRICE = 800 and ALL_DAYS_CNT = 20 and ALL_VISIT_CNT = 9"),
                    {id(kMember)}),
              1);
    // S is the sale cheque and C the credit cheque it points at. The print time is expected even
    // though the print itself was dismissed.
    EXPECT_EQ(count(QStringLiteral("select count(*) from JOR_FT_CHECKS S join JOR_FT_CHECKS C on C.ID = S.FT_CHECK_ID "
                                   "where C.CLIENT_PACK_ID = :P and C.SUM_ = -600 and S.SUM_ = 800 and "
                                   "S.PRINT_TIME is not null"),
                    {id(old)}),
              1);
}

} // namespace
