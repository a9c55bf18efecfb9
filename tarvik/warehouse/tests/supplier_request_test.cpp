// The supplier-request journal offscreen on a fresh database: a new request and its
// defaults, the counterparty kind of the header editor, the price a chosen goods takes by
// the request's kind, how much of each line the built documents took, and the journals that
// list only the documents built from a request.
#include "tarvik/warehouse/goods_out_forms.h"
#include "tarvik/warehouse/supplier_request_journal.h"
#include "tarvik/warehouse/tests/goods_out_fixture.h"

#include "common/options/option_manager.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives the supplier-request journal and its editors through the real windows and compares the
// screen with what was saved. Most tests write requests and built documents with SQL, then open
// the journal with openOn(), which also selects the period and the group. Editors and the number
// pad are modal, so their steps are handed to a ModalScript before the action that opens them.
// Saved values are read back with other() or m_other. The touch-screen test also puts workstation
// options into a shared pointer, which has to be set before the form opens and is cleared in
// TearDown.
class SupplierRequests : public GoodsOutTest<TfJOR_SUPPLIER_REQUEST> {
protected:
    void SetUp() override
    {
        GoodsOutTest::SetUp();
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_GRP (ID, PARENT_ID, NAME) values (9101, 0, 'Orders')"));
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME) values (9101, 'Ivanna Client')"));
    }
    // A request of a kind with a line of each of the two goods (10 flour, 2.5 wine).
    void request(qlonglong req, int kind, int contragentType = 0, qlonglong contragent = 9050)
    {
        // The header comes before the lines that refer to it. NUM is the id as text, and DOC_STATE
        // 0 leaves the request open.
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST (ID, GRP_ID, NUM, DATE_TIME, DOC_TYPE_ID, "
                           "CONTRAGENT_TYPE_ID, CONTRAGENT_ID, SUBDIVISION_ID, DOC_STATE) values (?, 9101, ?, "
                           "'2026-03-02 10:00:00', ?, ?, ?, 5600, 0)"),
            {id(req), QString::number(req), kind, contragentType, id(contragent)});
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_) "
                           "values (?, ?, 9101, 5600, 10, 3, 30)"),
            {id(req * 10 + 1), id(req)});
        run(QStringLiteral("insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_) "
                           "values (?, ?, 9102, 5600, 2.5, 8, 20)"),
            {id(req * 10 + 2), id(req)});
    }
    // Passing 0 opens the journal on the group without looking for a request, for tests that start
    // from an empty list. The period must cover 2 March 2026, the date of every request made here.
    TfJOR_SUPPLIER_REQUEST* openOn(qlonglong request)
    {
        TfJOR_SUPPLIER_REQUEST* f = openForm(1000, 620);
        f->dtFROM_DATE_TIME->SetValue(QDate(2026, 1, 1));
        f->dtTO_DATE_TIME->SetValue(QDate(2026, 12, 31));
        EXPECT_TRUE(f->frTree->SelectNode(9101));
        QTest::qWait(10);
        if (request) {
            EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(request)}));
        }
        return f;
    }
    // MainGridFrameSources() outlives a single test, while the options object belongs to this
    // fixture. Without the reset the next test would find a pointer to a destroyed object.
    void TearDown() override
    {
        GoodsOutTest::TearDown();
        MainGridFrameSources().wsOptions = nullptr;
    }
    // Call it before openOn(): the form is expected to report IsTouch right after it opens.
    // "update or insert ... matching" replaces an existing row for the same workstation and
    // parameter, so no duplicate arises.
    void touchScreen()
    {
        run(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, "
                           "'SHOP_SCREEN_TYPE', '1') matching (WS_ID, PARAM_NAME)"));
        // Created after the row is written, so the option is already in the table whenever the
        // manager reads it.
        m_options = std::make_unique<TOptionManager>(*m_conn, 1, 1);
        MainGridFrameSources().wsOptions = m_options.get();
    }
    // A click on a column of the line of a goods.
    void clickLine(TfJOR_SUPPLIER_REQUEST* f, qlonglong goods, const char* field)
    {
        // Making the line current is what gives the row: the cell is later built from the grid's
        // current index.
        ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("GOODS_ID"), {id(goods)}));
        TUDBGrid* grid = f->frDetail->GridDB();
        // Columns are looked up by field name because their order in the grid is not fixed here.
        // If the field is missing, -1 remains and the check below ends the helper before a cell is
        // clicked.
        int column = -1;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->fieldNameOfColumn(c) == QLatin1String(field))
                column = c;
        ASSERT_GE(column, 0);
        const QModelIndex cell = grid->model()->index(grid->currentIndex().row(), column);
        // visualRect() gives a usable position only for a cell inside the viewport, so the cell is
        // scrolled into view before the click.
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        QTest::qWait(20);
    }
    // Owns the options that touchScreen() publishes as a raw pointer; it must live as long as a
    // form may read them.
    std::unique_ptr<TOptionManager> m_options;
    // The line of a goods: "count/carried".
    QString line(TfJOR_SUPPLIER_REQUEST* f, qlonglong goods)
    {
        // Moves the cursor of the lines grid to the goods asked for. A goods without a line gives
        // "none", which cannot be mistaken for a count such as "10/4".
        dataset::Query* q = f->frDetail->qr();
        if (!q->locate(QStringLiteral("GOODS_ID"), {id(goods)}))
            return QStringLiteral("none");
        return QString::number(q->value(QStringLiteral("CNT")).toDouble()) + u'/' +
               QString::number(q->value(QStringLiteral("CNT_BILL")).toDouble());
    }
};

// The editor is confirmed without typing anything, so both the controls and the saved row show
// pure defaults.
TEST_F(SupplierRequests, ANewRequestIsAnOpenInRequestOfAnOrganisationNumberedByTheJournal)
{
    TfJOR_SUPPLIER_REQUEST* f = openOn(0);
    // With no request there are no documents of one to show.
    EXPECT_EQ(f->ShowBuiltDocuments(1), nullptr);
    // -1 is also what a control without a selection reports, so neither a skipped script nor an
    // empty control can pass as kind 0.
    int kind = -1;
    int contragentKind = -1;
    QString shownKinds;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_SUPPLIER_REQUEST_EDITOR*>(w);
        ASSERT_TRUE(ed);
        kind = ed->rgDOC_TYPE_ID->ItemIndex();
        contragentKind = ed->edContragentType->currentIndex();
        for (int i = 0; i < ed->edContragentType->count(); ++i)
            shownKinds += ed->edContragentType->itemText(i) + u' ';
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(contragentKind, 0);
    // The position in this list is the stored CONTRAGENT_TYPE_ID: 0 organisation, 1 employee, 2
    // client. Reordering the items would change the meaning of saved requests. The trailing space
    // comes from the loop, which adds one after each item.
    EXPECT_EQ(shownKinds, QStringLiteral("Org Employee Client "));
    // trim is needed because Firebird pads the shorter of the two literals in iif to the length of
    // the longer one. The number itself is not checked, just that there is one.
    EXPECT_EQ(other(QStringLiteral("select DOC_TYPE_ID || ' ' || CONTRAGENT_TYPE_ID || ' ' || DOC_STATE || ' ' || "
                                   "trim(iif(NUM is null, 'no number', 'numbered')) from JOR_SUPPLIER_REQUEST where "
                                   "GRP_ID = 9101"))
                  .toString(),
              QStringLiteral("0 0 0 numbered"));
}

// Changing the kind must drop the old counterparty, since id 9101 of a client would mean something
// else in the organisations' table. Loading a record sets the kind as well, and that must not
// clear anything.
TEST_F(SupplierRequests, TheCounterpartyKindPointsTheLookupAtItsTableAndAChangeByHandClearsTheCounterparty)
{
    request(9201, 1, 2, 9101);
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    QString shown;
    // A non-null start value, so the later isNull() check holds only if the field was really read
    // as null.
    QVariant afterChange = QStringLiteral("unchanged");
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_SUPPLIER_REQUEST_EDITOR*>(w);
        ASSERT_TRUE(ed);
        shown = ed->edCONTRAGENT_ID->text();
        // Opening a client's request clears nothing.
        EXPECT_EQ(ed->DataSource()->value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 9101);
        ed->edContragentType->setCurrentIndex(0);
        // Qt sends activated() for a choice made by the user and not for setCurrentIndex(), so the
        // signal is sent by hand to act as that choice.
        emit ed->edContragentType->activated(0);
        afterChange = ed->DataSource()->value(QStringLiteral("CONTRAGENT_ID"));
        EXPECT_EQ(ed->edCONTRAGENT_ID->LookupTable, QStringLiteral("DIC_ORG"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(shown, QStringLiteral("Ivanna Client"));
    EXPECT_TRUE(afterChange.isNull());
    // Confirms that the cleared counterparty is saved, not just emptied on screen. coalesce keeps
    // the text from becoming null as a whole.
    EXPECT_EQ(other(QStringLiteral("select CONTRAGENT_TYPE_ID || ' ' || coalesce(CONTRAGENT_ID, 'null') from "
                                   "JOR_SUPPLIER_REQUEST where ID = 9201"))
                  .toString(),
              QStringLiteral("0 null"));
}

// A goods chosen by its barcode in a new line of a request of the kind: price and sum shown.
TEST_F(SupplierRequests, AChosenGoodsTakesTheSalePriceForInAndTheBoughtPriceForOutOrZero)
{
    // Sold at 25 by the price list; bought at 10 (posted) and later at 12 (open: no price).
    run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (9101, 5601, 9101)"));
    // The price list is the source for an in request: 25, valid from the start of 2026 and so in
    // force on the request's date.
    run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (9101, 9101, "
                       "'2026-01-01', 25)"));
    buy(9191, 9101, 5, 10, QStringLiteral("2026-03-01 09:00:00"));
    request(9201, 0);
    request(9202, 1);
    // The new line's price and sum as saved: "price sum".
    const auto priced = [&](qlonglong req, const char* barcode, qlonglong goods) {
        // Opens a fresh journal, adds one line by barcode and returns what was saved. It can run
        // several times in a test because it closes the form itself.
        TfJOR_SUPPLIER_REQUEST* f = openOn(req);
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_SUPPLIER_REQUEST_DT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            ed->edBarcode->setFocus();
            QTest::keyClicks(ed->edBarcode, QLatin1String(barcode));
            // Return ends the barcode as a scanner would, and the editor then looks up the goods
            // and fills in its price. OK is clicked after that, so the saved line already holds
            // the price.
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        f->frDetail->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(script.done());
        // The form is closed before the row is read and before the next call opens another one.
        m_form.reset();
        TResults rows;
        // Each request already has a line of the same goods, so the two prepared ids are excluded
        // to leave the new line alone.
        DBSelectRows(*m_other,
                     QStringLiteral("select PRICE, SUM_, CNT from JOR_SUPPLIER_REQUEST_DT where HD_ID = ? and "
                                    "GOODS_ID = ? and ID not in (?, ?)"),
                     {id(req), id(goods), id(req * 10 + 1), id(req * 10 + 2)}, rows);
        // Zero or several new lines come back as text such as "0 lines", which shows up in the
        // failed comparison instead of reading a row that does not exist.
        if (rows.size() != 1)
            return QStringLiteral("%1 lines").arg(rows.size());
        return QStringLiteral("%1 %2 %3")
            .arg(rows[0][0].toDouble())
            .arg(rows[0][1].toDouble())
            .arg(rows[0][2].toDouble());
    };
    // In request: 25 from the price list times the default count of 1. The next check has the same
    // goods at its purchase price of 10 in an out request.
    EXPECT_EQ(priced(9201, "9101", 9101), QStringLiteral("25 25 1"));
    EXPECT_EQ(priced(9202, "9101", 9101), QStringLiteral("10 10 1"));
    // The wine has no purchase to take a price from, so price and sum are 0 and the line is saved
    // all the same.
    EXPECT_EQ(priced(9202, "9102", 9102), QStringLiteral("0 0 1"));
}

// Carried amounts are added up per request line over both kinds of document, first with a bill
// alone and then with a move on top.
TEST_F(SupplierRequests, EachLineShowsHowMuchTheBillsAndMovesBuiltFromItTook)
{
    request(9201, 0);
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, SUPPLIER_REQUEST_ID) "
                       "values (9301, 9101, 'B1', '2026-03-02 11:00:00', 5600, 9201)"));
    // Takes 4 of the 10 flour. The link is SUPPLIER_REQUEST_DT_ID 92011; the wine line has no such
    // row and must show 0.
    run(QStringLiteral("insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, "
                       "SUPPLIER_REQUEST_DT_ID) values (9301, 9301, 9101, 5600, 4, 3, 12, 92011)"));
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    EXPECT_EQ(line(f, 9101), QStringLiteral("10/4"));
    EXPECT_EQ(line(f, 9102), QStringLiteral("2.5/0"));
    // A goods move takes more of the flour and half of the wine.
    run(QStringLiteral("insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, "
                       "SUBDIVISION_TO_ID, SUPPLIER_REQUEST_ID) values (9302, 9101, 'M1', '2026-03-02 12:00:00', "
                       "9050, 5600, 9201)"));
    run(QStringLiteral("insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, SUPPLIER_REQUEST_DT_ID) "
                       "values (9302, 9302, 9101, 5600, 1.5, 92011)"));
    run(QStringLiteral("insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, SUPPLIER_REQUEST_DT_ID) "
                       "values (9303, 9302, 9102, 5600, 0.5, 92012)"));
    // The move was inserted behind the open form's back, so the lines have to be read again. The
    // flour is then 4 + 1.5 = 5.5 and the wine 0.5.
    f->frDetail->Refresh();
    EXPECT_EQ(line(f, 9101), QStringLiteral("10/5.5"));
    EXPECT_EQ(line(f, 9102), QStringLiteral("2.5/0.5"));
    // The documents' state column of the requests is hidden.
    for (const GridColumn& c : f->frMaster->GridDB()->columns()) {
        if (c.fieldName == QLatin1String("DOC_STATE")) {
            EXPECT_FALSE(c.visible);
        }
    }
}

// The data holds a bill of this request, one of another request and one with no request, so a
// journal that fails to filter would list too many.
TEST_F(SupplierRequests, EveryShowActionOpensAJournalOfItsOwnListingOnlyTheRequestsDocuments)
{
    request(9201, 0);
    request(9202, 0);
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, SUPPLIER_REQUEST_ID) "
                       "values (9301, 9101, 'B1', '2026-03-02 11:00:00', 5600, 9201)"));
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, SUPPLIER_REQUEST_ID) "
                       "values (9302, 9101, 'B2', '2026-03-02 11:00:00', 5600, 9202)"));
    // B3 has no SUPPLIER_REQUEST_ID and must not appear in any of the lists below.
    run(QStringLiteral("insert into JOR_BILL_OUT (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID) "
                       "values (9303, 9101, 'B3', '2026-03-02 11:00:00', 5600)"));
    run(QStringLiteral("insert into JOR_GOODS_MOVE (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, "
                       "SUBDIVISION_TO_ID, SUPPLIER_REQUEST_ID) values (9304, 9101, 'M1', '2026-03-02 12:00:00', "
                       "9050, 5600, 9201)"));
    RegisterGoodsOutForms();
    RegisterWarehouseForms();
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    // The actions sit in the "documents of the request" submenu of the requests' grid.
    auto* menu = f->frMaster->pm->findChild<QMenu*>(QStringLiteral("miShowBill"));
    ASSERT_TRUE(menu);
    // Compares the order of the actions too, not just their presence.
    EXPECT_EQ(menu->actions(), (QList<QAction*>{f->acShowBillIn, f->acShowBillOut, f->acShowGoodsMove}));
    // Waits until the journal's query is active before reading it. "not open" keeps a journal that
    // never loaded apart from one that loaded with no rows, which gives an empty string.
    const auto listed = [](QWidget* w) {
        auto* journal = qobject_cast<TfDicEx*>(w);
        QStringList nums;
        if (!journal || !waitUntil([&] { return journal->frMaster->qr() && journal->frMaster->qr()->isActive(); }))
            return QStringLiteral("not open");
        dataset::Query* q = journal->frMaster->qr();
        for (q->first(); !q->eof(); q->next())
            nums << q->value(QStringLiteral("NUM")).toString();
        return nums.join(u',');
    };
    // The argument picks the documents: 0 incoming bills, 1 outgoing bills, 2 goods moves. The
    // caller owns the returned window, hence the unique_ptr.
    std::unique_ptr<QWidget> bills(f->ShowBuiltDocuments(1));
    std::unique_ptr<QWidget> again(f->ShowBuiltDocuments(1));
    std::unique_ptr<QWidget> moves(f->ShowBuiltDocuments(2));
    std::unique_ptr<QWidget> incoming(f->ShowBuiltDocuments(0));
    // A second call for the same request and kind must give a window of its own, not the one
    // already open.
    EXPECT_NE(bills.get(), again.get());
    EXPECT_EQ(listed(bills.get()), QStringLiteral("B1"));
    EXPECT_EQ(listed(again.get()), QStringLiteral("B1"));
    EXPECT_EQ(listed(moves.get()), QStringLiteral("M1"));
    // No incoming bill was built, so the journal opens and lists nothing.
    EXPECT_EQ(listed(incoming.get()), QString());
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9202)}));
    // The request is taken from the current record at the time of the call. From here on the local
    // name hides the fixture's other() function.
    std::unique_ptr<QWidget> other(f->ShowBuiltDocuments(1));
    EXPECT_EQ(listed(other.get()), QStringLiteral("B2"));
}

// The same click on the count is tried on an open and on a posted request, which shows that the
// document's state decides.
TEST_F(SupplierRequests, OnATouchScreenACountOfAnOpenRequestIsTypedOnThePadAndAPostedOneIsNotTouched)
{
    touchScreen();
    request(9201, 0);
    request(9202, 0);
    run(QStringLiteral("update JOR_SUPPLIER_REQUEST set DOC_STATE = 1 where ID = 9202"));
    TfJOR_SUPPLIER_REQUEST* f = openOn(9201);
    ASSERT_TRUE(f->IsTouch);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* pad = qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w);
        ASSERT_TRUE(pad);
        pad->edNum->setFocus();
        // Selecting the old number first makes the typed 7 replace it; otherwise the digit would
        // be added to what is there.
        pad->edNum->selectAll();
        QTest::keyClicks(pad->edNum, QStringLiteral("7"));
        QTest::keyClick(pad->edNum, Qt::Key_Return);
    });
    // Another column asks nothing; the count does.
    clickLine(f, 9101, "GOODS_NAME");
    // The script is still waiting, so the click on the name opened no window. The same script then
    // serves the click on the count.
    EXPECT_FALSE(script.done());
    clickLine(f, 9101, "CNT");
    EXPECT_TRUE(script.done());
    // The new count is in the database as soon as the pad closes, with no further confirmation in
    // the journal.
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select CNT from JOR_SUPPLIER_REQUEST_DT where ID = 92011")).toDouble(), 7);
    // A posted request: the pad never opens.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(9202)}));
    // Gives the lines grid time to follow the newly chosen request before a line in it is clicked.
    QTest::qWait(20);
    bool opened = false;
    // Expected to stay unused. If the pad did open, the script would note it and close it, so the
    // test would fail instead of hanging in a modal window.
    ModalScript posted;
    posted.then([&](QWidget* w) {
        opened = true;
        QTest::keyClick(w, Qt::Key_Escape);
    });
    clickLine(f, 9101, "CNT");
    EXPECT_FALSE(opened);
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select CNT from JOR_SUPPLIER_REQUEST_DT where ID = 92021")).toDouble(), 10);
}

} // namespace
