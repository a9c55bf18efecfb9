// Bills built from a supplier request, offscreen on a fresh database: which bill a request
// of each kind builds, the new bill linked to the request, the quantities a carry-over takes
// or proposes, and a cancelled window that leaves nothing behind.
#include "tarvik/warehouse/supplier_request_builders.h"
#include "tarvik/warehouse/supplier_request_journal.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "tarvik/catalogues/input_dialogs.h"

#include <QLabel>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Checks the path from a supplier request to a bill or goods move by driving the real journal
// window. Each test writes a request with SQL, opens the journal on it and triggers an action.
// That action opens a modal window, so a ModalScript holding the window's steps is set up before
// the trigger. The steps store what they see in locals, and the checks on those locals run after
// the window has closed. What was saved is read back with other(), and what is still on screen
// with rows().
class SupplierRequestBills : public GoodsOutTest<TfJOR_SUPPLIER_REQUEST> {
protected:
    // The three CFG_DEFAULT_NODES rows give user 1 the group 9101 for new incoming bills, outgoing
    // bills and goods moves. The tests later find this value as GRP_ID of the saved bill and move.
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Orders')"));
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME) values (9101, 'Ivanna Client')"));
        run(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BILL_IN', 9101)"));
        run(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BILL_OUT', 9101)"));
        run(QStringLiteral("insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_GOODS_MOVE', 9101)"));
    }
    // A request of a kind with a line of each of the two goods (10 flour at 3, 2.5 wine at 8).
    void request(qlonglong req, int kind, int contragentType = 0, qlonglong contragent = 9050)
    {
        // The header goes in before its lines, which point to it through HD_ID. SUPPLIER_NUM '17'
        // differs from NUM on purpose of the checks: it is the value that turns up as NUM_EX in a
        // built document.
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST (ID, GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, DOC_TYPE_ID, "
                           "CONTRAGENT_TYPE_ID, CONTRAGENT_ID, SUBDIVISION_ID, DOC_STATE) values (?, 9101, ?, '17', "
                           "'2026-03-02 10:00:00', ?, ?, ?, 5600, 0)"),
            {id(req), QString::number(req), kind, contragentType, id(contragent)});
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_) "
                           "values (?, ?, 9101, 5600, 10, 3, 30)"),
            {id(req * 10 + 1), id(req)});
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_) "
                           "values (?, ?, 9102, 5600, 2.5, 8, 20)"),
            {id(req * 10 + 2), id(req)});
    }
    // Brings the journal to the state the actions need: a period that covers the request's date of
    // 2 March 2026, its group 9101 selected, and the request as the current record. The short
    // waits let the event loop run after each selection. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    TfJOR_SUPPLIER_REQUEST* openOn(qlonglong request)
    {
        TfJOR_SUPPLIER_REQUEST* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(request)}));
        QTest::qWait(10);
        return f;
    }
    // The rows of a grid frame as "goods:count/carried" (request lines) or "goods:count".
    static QString rows(uGeoGrid::TfrGrid* frame)
    {
        // An inactive query gives "closed", which keeps it apart from an open one without rows,
        // which gives an empty string. The loop leaves the cursor past the last row, so a test
        // that needs a current line has to locate it again.
        QStringList out;
        dataset::Query* q = frame->qr();
        if (!q || !q->isActive())
            return QStringLiteral("closed");
        for (q->first(); !q->eof(); q->next()) {
            QString r = q->value(QStringLiteral("GOODS_ID")).toString() + u':' +
                        QString::number(q->value(QStringLiteral("CNT")).toDouble());
            // CNT_BILL exists on request lines but not on bill lines, so one helper serves both
            // grids. A wine line of 2.5 with 2 carried reads "9102:2.5/2", while the bill line for
            // the rest reads "9102:0.5".
            if (q->hasField(QStringLiteral("CNT_BILL")))
                r += u'/' + QString::number(q->value(QStringLiteral("CNT_BILL")).toDouble());
            out << r;
        }
        return out.join(u',');
    }
    // Joins every non-empty label found at any depth below the window, so a message can be looked
    // for without knowing which label holds it.
    static QString texts(QWidget* w)
    {
        QStringList out;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty())
                out << l->text();
        return out.join(u' ');
    }
    // A missing button is reported by name and ends this helper alone; the calling step goes on
    // with its next statement.
    static void click(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// Kind 0 is the in request and kind 1 the out request. The test moves from one to the other in the
// same window, so it also covers the actions being switched when the current record changes.
TEST_F(SupplierRequestBills, AnInRequestBuildsOnlyOutgoingBillsAnOutRequestOnlyIncomingOnes)
{
    request(9201, 0);
    request(9202, 1);
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    // One digit per action, in the order create in, edit in, create out, edit out. "0011"
    // therefore means that just the two outgoing actions are enabled.
    const auto enabled = [&] {
        return QStringLiteral("%1%2%3%4")
            .arg(int(f->acCreateBillIn->isEnabled()))
            .arg(int(f->acEditBillIn->isEnabled()))
            .arg(int(f->acCreateBillOut->isEnabled()))
            .arg(int(f->acEditBillOut->isEnabled()));
    };
    EXPECT_EQ(enabled(), QStringLiteral("0011"));
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9202)}));
    QTest::qWait(10);
    EXPECT_EQ(enabled(), QStringLiteral("1100"));
    // Going on with the bills of a request from which none was built says so.
    QString told;
    // The trigger returns once the message is closed, so the answer has to be prepared first.
    // Escape closes the message after its text has been copied.
    ModalScript script;
    script.then([&](QWidget* w) {
        told = texts(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    f->acEditBillIn->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(told.contains(QStringLiteral("No document has been built from this request yet."))) << told.toStdString();
}

// Covers both ways of carrying lines over: a single current line, which asks for a count, and
// several marked lines, which do not ask.
TEST_F(SupplierRequestBills, ANewOutgoingBillIsLinkedToTheRequestAndTakesTheOpenRestOfEachMarkedLine)
{
    request(9201, 0);
    // An earlier bill took 2 of the 2.5 wine: 0.5 is still open.
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, SUPPLIER_REQUEST_ID) "
                       "values (9301, 9101, 'B1', '2026-03-02 11:00:00', 5600, 9201)"));
    // SUPPLIER_REQUEST_DT_ID 92012 is what ties this row to the wine line of the request; the
    // carried count is summed over such rows.
    run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, "
                       "SUPPLIER_REQUEST_DT_ID) values (9301, 9301, 9102, 5600, 2, 8, 16, 92012)"));
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    // Starts at -1 so that a question that never opened cannot pass for a proposed 0.
    double proposed = -1;
    QString afterSingle, afterMarked, requestAfter, seenOutside;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* b = qobject_cast<TfCreateBillInOut*>(w);
        ASSERT_TRUE(b);
        // One line, the wine: its open 0.5 is below one, so 0 is proposed; Cancel adds nothing.
        ASSERT_TRUE(b->frSupplierRequest->qr()->locate(QStringLiteral("GOODS_ID"), {id(9102)}));
        // Set up before bAdd is clicked, because the click does not return until the question
        // above the window is answered.
        onModalAbove(w, [&](QWidget* ask) {
            if (auto* a = qobject_cast<TfAskCntOrWeight*>(ask))
                proposed = a->Count();
            QTest::keyClick(ask, Qt::Key_Escape);
        });
        click(w, "bAdd");
        afterSingle = rows(b->frBillDT);
        // Both lines marked: each gives what is still open, without a question.
        b->frSupplierRequest->SelectAll();
        click(w, "bAdd");
        afterMarked = rows(b->frBillDT);
        requestAfter = rows(b->frSupplierRequest);
        // Read while the window is still open. The 1 expected below is the earlier bill 9301
        // alone.
        seenOutside = other(QStringLiteral("select count(*) from JOR_BILL_OUT where SUPPLIER_REQUEST_ID = 9201")).toString();
        click(w, "btOk");
    });
    f->acCreateBillOut->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_DOUBLE_EQ(proposed, 0);
    EXPECT_EQ(afterSingle, QString());
    EXPECT_EQ(afterMarked, QStringLiteral("9101:10,9102:0.5"));
    EXPECT_EQ(requestAfter, QStringLiteral("9101:10/10,9102:2.5/2.5"));
    // Until OK the new bill was the window's own.
    EXPECT_EQ(seenOutside, QStringLiteral("1"));
    // The header is filled from the request: group from the default node, NUM_EX from
    // SUPPLIER_NUM, stock and counterparty unchanged. The sum comes from the carried lines: 10 * 3
    // + 0.5 * 8 = 34. Bill 9301 is left out by its id.
    EXPECT_EQ(other(QStringLiteral("select GRP_ID || ' ' || NUM_EX || ' ' || SUBDIVISION_ID || ' ' || DOC_STATE || ' ' "
                                   "|| CONTRAGENT_ID || ' ' || DOC_SUM from JOR_BILL_OUT where SUPPLIER_REQUEST_ID = "
                                   "9201 and ID <> 9301"))
                  .toString(),
              QStringLiteral("9101 17 5600 0 9050 34.0000"));
    // Each new line keeps the id of the request line it came from, and an outgoing line has no
    // batch yet. BATCH_ID goes through coalesce because joining a null with || would make the
    // whole text null.
    EXPECT_EQ(other(QStringLiteral("select list(D.SUPPLIER_REQUEST_DT_ID || ':' || cast(D.CNT as double precision) || "
                                   "':' || coalesce(D.BATCH_ID, 'none'), ',') from JOR_BILL_OUT_DT D join JOR_BILL_OUT H "
                                   "on H.ID = D.HD_ID where H.SUPPLIER_REQUEST_ID = 9201 and H.ID <> 9301"))
                  .toString(),
              QStringLiteral("92011:10.00000000000000:none,92012:0.5000000000000000:none"));
    // The journal's lines show what the bills took.
    f->frDetail->Refresh();
    // For the wine this adds up two bills: 2 from bill 9301 and 0.5 from the new one.
    EXPECT_EQ(rows(f->frDetail), QStringLiteral("9101:10/10,9102:2.5/2.5"));
}

// Two rules share one window: the header's counterparty is read as soon as it opens, then a line
// is added and everything is cancelled.
TEST_F(SupplierRequestBills, ACancelledIncomingBillLeavesNothingAndAClientsRequestIsBilledToTheBusinessItself)
{
    // OUR_ORG has to be set before the window is built, since the new bill's counterparty is taken
    // from it when the request comes from a client.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set OUR_ORG = 9050"));
    // Counterparty kind 2 with id 9101 is the client added in SetUp.
    request(9202, 1, 2, 9101);
    TfJOR_SUPPLIER_REQUEST* f = openOn(9202);
    double proposed = -1;
    QString lines, carried, contragent;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* b = qobject_cast<TfCreateBillInOut*>(w);
        ASSERT_TRUE(b);
        contragent = b->Header()->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toString() + u' ' +
                     b->Header()->value(QStringLiteral("CONTRAGENT_ID")).toString();
        ASSERT_TRUE(b->frSupplierRequest->qr()->locate(QStringLiteral("GOODS_ID"), {id(9101)}));
        onModalAbove(w, [&](QWidget* ask) {
            auto* a = qobject_cast<TfAskCntOrWeight*>(ask);
            ASSERT_TRUE(a);
            proposed = a->Count();
            // Takes less than the proposed 10, so the checks can tell the typed count from the
            // proposal.
            a->SetCount(4);
            click(ask, "btOk");
        });
        click(w, "bAdd");
        lines = rows(b->frBillDT);
        carried = rows(b->frSupplierRequest);
        // Cancelling with a line added asks for confirmation, so a second answer is prepared
        // before btCancel is clicked.
        onModalAbove(w, [](QWidget* confirm) { click(confirm, "Yes"); });
        click(w, "btCancel");
    });
    f->acCreateBillIn->trigger();
    ASSERT_TRUE(script.done());
    // Kind 0 is an organisation and 9050 is OUR_ORG; the request itself holds "2 9101".
    EXPECT_EQ(contragent, QStringLiteral("0 9050"));
    EXPECT_DOUBLE_EQ(proposed, 10);
    EXPECT_EQ(lines, QStringLiteral("9101:4"));
    // The window counts its own unsaved line at once: 4 of the 10 flour are shown as carried
    // before anything is confirmed.
    EXPECT_EQ(carried, QStringLiteral("9101:10/4,9102:2.5/0"));
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN where SUPPLIER_REQUEST_ID = 9202")).toInt(), 0);
    // Looks for the lines by request line id and not through a header, so a line left without its
    // bill would be found too.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_IN_DT where SUPPLIER_REQUEST_DT_ID in (92021, 92022)"))
                  .toInt(),
              0);
    // The journal's own grid must be back at zero carried, in contrast to the 4 seen inside the
    // window.
    EXPECT_EQ(rows(f->frDetail), QStringLiteral("9101:10/0,9102:2.5/0"));
}

// With exactly one bill built from the request there is nothing to choose, so the list of bills
// stays hidden and that bill is loaded directly.
TEST_F(SupplierRequestBills, GoingOnWithTheOnlyBuiltBillLoadsItAndAddsTheCarriedLinesToIt)
{
    request(9201, 0);
    // The bill has no lines, so whatever is found in it afterwards was added by the window.
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, SUPPLIER_REQUEST_ID) "
                       "values (9301, 9101, 'B1', '2026-03-02 11:00:00', 5600, 9201)"));
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    // Starts as true, the opposite of the expected value, so the check fails if the steps never
    // reach the assignment.
    bool listShown = true;
    QVariant loaded;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* b = qobject_cast<TfCreateBillInOut*>(w);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->frBill);
        listShown = b->frBill->isVisible();
        loaded = b->Header()->value(QStringLiteral("ID"));
        ASSERT_TRUE(b->frSupplierRequest->qr()->locate(QStringLiteral("GOODS_ID"), {id(9101)}));
        // Accepts the proposed count unchanged. Nothing was carried before, so that is the full
        // 10.
        onModalAbove(w, [](QWidget* ask) { click(ask, "btOk"); });
        click(w, "bAdd");
        click(w, "btOk");
    });
    f->acEditBillOut->trigger();
    ASSERT_TRUE(script.done());
    EXPECT_FALSE(listShown);
    EXPECT_EQ(loaded.toLongLong(), 9301);
    // Still one bill: the line went into 9301 and no second document was made.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_BILL_OUT where SUPPLIER_REQUEST_ID = 9201")).toInt(), 1);
    EXPECT_EQ(other(QStringLiteral("select list(cast(CNT as integer) || ':' || SUPPLIER_REQUEST_DT_ID) from "
                                   "JOR_BILL_OUT_DT where HD_ID = 9301"))
                  .toString(),
              QStringLiteral("10:92011"));
}

// Unlike a bill, a goods move needs two stocks. The target is the request's own stock, 5600, and
// the source is the one where the goods lie, here 9050.
TEST_F(SupplierRequestBills, AGoodsMoveIsBuiltFromTheStockHoldingTheGoodsToTheRequestsStock)
{
    // The flour waits at the second stock.
    buy(9191, 9101, 20, 3, QStringLiteral("2026-03-01 09:00:00"), 9050);
    request(9201, 0);
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    QString stocks, asked;
    double proposed = -1;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* b = qobject_cast<TfCreateGoodsMoveBySupplierReq*>(w);
        ASSERT_TRUE(b);
        stocks = b->Header()->value(QStringLiteral("SUBDIVISION_FROM_ID")).toString() + u'>' +
                 b->Header()->value(QStringLiteral("SUBDIVISION_TO_ID")).toString();
        ASSERT_TRUE(b->frSupplierRequest->qr()->locate(QStringLiteral("GOODS_ID"), {id(9101)}));
        onModalAbove(w, [&](QWidget* ask) {
            auto* a = qobject_cast<TfAskCntOrWeightForMove*>(ask);
            ASSERT_TRUE(a);
            proposed = a->Count();
            // The question shows how much of the goods each stock holds; the source comes first in
            // this text.
            asked = a->lSubdivFromCnt_NTR->text() + u'/' + a->lSubdivToCnt_NTR->text();
            a->SetCount(6);
            click(ask, "btOk");
        });
        click(w, "bAdd");
        click(w, "btOk");
    });
    f->acCreateGoodsMove->trigger();
    ASSERT_TRUE(script.done());
    // Source before target. 5600 is SUBDIVISION_ID of the request and 9050 the stock that received
    // the flour.
    EXPECT_EQ(stocks, QStringLiteral("9050>5600"));
    EXPECT_DOUBLE_EQ(proposed, 10);
    // The start of the text is enough to show the 20 bought into the source stock; what follows
    // the number is left open.
    EXPECT_TRUE(asked.startsWith(QStringLiteral("20"))) << asked.toStdString();
    // NUM_EX, group, count and request line in one row. The join yields a row per line, so this
    // also relies on the move having the single line that was added.
    EXPECT_EQ(other(QStringLiteral("select H.NUM_EX || ' ' || H.GRP_ID || ' ' || cast(D.CNT as integer) || ' ' || "
                                   "D.SUPPLIER_REQUEST_DT_ID from JOR_GOODS_MOVE H join JOR_GOODS_MOVE_DT D on D.HD_ID = "
                                   "H.ID where H.SUPPLIER_REQUEST_ID = 9201"))
                  .toString(),
              QStringLiteral("17 9101 6 92011"));
    f->frDetail->Refresh();
    // A move counts as carried in the same way as a bill does: 6 of 10 flour, and none of the
    // wine.
    EXPECT_EQ(rows(f->frDetail), QStringLiteral("9101:10/6,9102:2.5/0"));
}

} // namespace
