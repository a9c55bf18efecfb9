/*
 * Runs the supplier-request journal: a master grid of requests with their lines below, menu
 * actions that build, continue or show the bills and goods moves of the current request, and the
 * two editors behind the grids. The request's DOC_TYPE_ID steers much of it: it enables the
 * incoming or the outgoing bill actions and picks the price source of a line. Building goes
 * through modal builder windows, after which both grids are read again. The line editor gets the
 * master query from the journal, so it can see the kind of request it works for.
 */
#include "tarvik/warehouse/supplier_request_journal.h"

#include "tarvik/warehouse/supplier_request_builders.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// The dialogs shared by the grid frames; may be null, so callers test it before use.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString message(const QString& key)
{
    // Without dialogs the key itself comes back, which text() below takes as a sign that no
    // message was found.
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// A message of the language store, the given text while the store has none.
QString text(const char* key, const char* fallback)
{
    // An empty message and one equal to its key both count as absent: if "miShowBill" comes back
    // as "miShowBill", the caller gets its fallback, "Documents of the request".
    const QString k = QLatin1String(key);
    const QString m = message(k);
    return m.isEmpty() || m == k ? QLatin1String(fallback) : m;
}

// Indexed by the document kind that the show actions carry: 0 incoming bill, 1 outgoing bill, 2
// goods move. The order must stay in step with those numbers.
const char* const kBuiltJournals[] = {"JOR_BILL_IN", "JOR_BILL_OUT", "JOR_GOODS_MOVE"};

// The MDI area of the program's main window, none when it runs without one.
QMdiArea* mainMdiArea()
{
    // Takes the first top-level main window whose central widget is an MDI area; other main
    // windows are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w))
            if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget()))
                return area;
    return nullptr;
}

} // namespace

// ---- the journal -------------------------------------------------------------------

TfJOR_SUPPLIER_REQUEST::TfJOR_SUPPLIER_REQUEST(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_SUPPLIER_REQUEST"));
    setWindowTitle(QStringLiteral("Supplier requests"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_SUPPLIER_REQUEST");
    // Read once here, so a change of the option takes effect in journals opened later. It decides
    // whether a click on a line's count opens the number pad.
    IsTouch = WsOption(QStringLiteral("SHOP_SCREEN_TYPE")).toInt() == 1;
    const struct {
        QAction** action;
        const char* name;
        const char* text;
        int kind;
    } shows[] = {{&acShowBillIn, "acShowBillIn", "Incoming bills", 0},
                 {&acShowBillOut, "acShowBillOut", "Outgoing bills", 1},
                 {&acShowGoodsMove, "acShowGoodsMove", "Goods moves", 2}};
    for (const auto& s : shows) {
        *s.action = addFormAction(QLatin1String(s.name));
        (*s.action)->setText(QLatin1String(s.text));
        (*s.action)->setData(s.kind);
        // Copied into a local and captured by value, because the table row is gone once the
        // constructor ends while the action can fire long after.
        const int kind = s.kind;
        connect(*s.action, &QAction::triggered, this, [this, kind] { ShowBuiltDocuments(kind); });
    }
    // The create flag picks the handler: true starts a new bill, false goes on with bills already
    // built. Goods moves are wired apart from this table because they open a builder class of
    // their own.
    const struct {
        QAction** action;
        const char* name;
        const char* text;
        int kind;
        bool create;
    } bills[] = {{&acCreateBillIn, "acCreateBillIn", "Incoming bill", 0, true},
                 {&acCreateBillOut, "acCreateBillOut", "Outgoing bill", 1, true},
                 {&acEditBillIn, "acEditBillIn", "Incoming bills", 0, false},
                 {&acEditBillOut, "acEditBillOut", "Outgoing bills", 1, false}};
    acCreateGoodsMove = addFormAction(QStringLiteral("acCreateGoodsMove"));
    acCreateGoodsMove->setText(QStringLiteral("Goods move"));
    connect(acCreateGoodsMove, &QAction::triggered, this, [this] { acCreateGoodsMoveExecute(); });
    acEditGoodsMove = addFormAction(QStringLiteral("acEditGoodsMove"));
    acEditGoodsMove->setText(QStringLiteral("Goods moves"));
    connect(acEditGoodsMove, &QAction::triggered, this, [this] { acEditGoodsMoveExecute(); });
    for (const auto& b : bills) {
        *b.action = addFormAction(QLatin1String(b.name));
        (*b.action)->setText(QLatin1String(b.text));
        (*b.action)->setData(b.kind);
        const int kind = b.kind;
        if (b.create)
            connect(*b.action, &QAction::triggered, this, [this, kind] { CreateBillInOut(kind); });
        else
            connect(*b.action, &QAction::triggered, this, [this, kind] { EditBillInOut(kind); });
    }
    // Stays last: FormCreate puts the actions made above into the menus, so they have to exist by
    // then.
    ensureCreated();
}

void TfJOR_SUPPLIER_REQUEST::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_SUPPLIER_REQUEST_EDITOR(o); };
    // The line editor is handed the master query because its price lookup depends on the
    // DOC_TYPE_ID of the request.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_SUPPLIER_REQUEST_DT_EDITOR(o);
        e->Master = frMaster->qr();
        return e;
    };
    frDetail->GridCellClick = [this](int column) { frDetailGridCellClick(column); };
    const QList<QAction*> items = frMaster->pm->actions();
    // The new entries go above the last two menu items: with 8 actions the index is 6. With fewer
    // than two it is held at 0, and an empty menu gives null, for which Qt appends at the end.
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    auto* miShowBill = new QMenu(QStringLiteral("Documents of the request"), frMaster->pm);
    miShowBill->setObjectName(QStringLiteral("miShowBill"));
    miShowBill->setTitle(text("miShowBill", "Documents of the request"));
    miShowBill->addActions({acShowBillIn, acShowBillOut, acShowGoodsMove});
    auto* miCreateBill = new QMenu(QStringLiteral("Create by the request"), frMaster->pm);
    miCreateBill->setObjectName(QStringLiteral("miCreateBill"));
    miCreateBill->setTitle(text("miCreateBill", "Create by the request"));
    miCreateBill->addActions({acCreateBillIn, acCreateBillOut, acCreateGoodsMove});
    auto* miEditBill = new QMenu(QStringLiteral("Go on with the documents"), frMaster->pm);
    miEditBill->setObjectName(QStringLiteral("miEditBill"));
    miEditBill->setTitle(text("miEditBill", "Go on with the documents"));
    miEditBill->addActions({acEditBillIn, acEditBillOut, acEditGoodsMove});
    // Each insert lands directly above the same item, so the order of these calls is the order on
    // screen: create, show, go on.
    frMaster->pm->insertMenu(before, miCreateBill);
    frMaster->pm->insertMenu(before, miShowBill);
    frMaster->pm->insertMenu(before, miEditBill);
    // The handler set earlier is kept and runs first, so this hook adds to it instead of replacing
    // it. The actions are set again afterwards because an edit can change DOC_TYPE_ID without the
    // cursor leaving the row.
    const TAfterActionExecutedEvent inherited = frMaster->GridOnAction;
    frMaster->GridOnAction = [this, inherited](QObject* sender, TEditAction action) {
        if (inherited)
            inherited(sender, action);
        ShowAction();
    };
    ShowAction();
}

void TfJOR_SUPPLIER_REQUEST::frMasterAfterScroll(dataset::Query& q)
{
    TfJorDSDetailEx::frMasterAfterScroll(q);
    ShowAction();
}

// Matches the bill actions to the current request: DOC_TYPE_ID 1 enables creating and editing
// incoming bills, 0 does so for outgoing ones. The goods-move and show actions are not touched.
// With no rows the actions keep their last state, and the handlers test for a row themselves.
void TfJOR_SUPPLIER_REQUEST::ShowAction()
{
    if (!frMaster || !frMaster->hasRows())
        return;
    const int kind = frMaster->qr()->value(QStringLiteral("DOC_TYPE_ID")).toInt();
    acCreateBillIn->setEnabled(kind == 1);
    acEditBillIn->setEnabled(kind == 1);
    acCreateBillOut->setEnabled(kind == 0);
    acEditBillOut->setEnabled(kind == 0);
}

// Builds a new bill of the given kind from the current request in a modal window. An exception
// from building or running the window is shown in the master grid, and both grids are refreshed in
// either case.
void TfJOR_SUPPLIER_REQUEST::CreateBillInOut(int kind)
{
    if (!frMaster->hasRows())
        return;
    try {
        // Owned inside the try block, so the window and the transaction it holds are destroyed
        // before the grids below read again.
        auto builder = std::make_unique<TfCreateBillInOut>(this, false, kind);
        if (!builder->ClosedAtOnce())
            builder->exec();
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->Refresh();
    frDetail->Refresh();
}

void TfJOR_SUPPLIER_REQUEST::acCreateGoodsMoveExecute()
{
    if (!frMaster->hasRows())
        return;
    try {
        // Same course as CreateBillInOut; the goods-move builder fixes its own document kind, so
        // none is passed.
        auto builder = std::make_unique<TfCreateGoodsMoveBySupplierReq>(this, false);
        if (!builder->ClosedAtOnce())
            builder->exec();
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->Refresh();
    frDetail->Refresh();
}

void TfJOR_SUPPLIER_REQUEST::acEditGoodsMoveExecute()
{
    if (!frMaster->hasRows())
        return;
    // Asks only whether one goods move of this request exists; the builder's list mode works on
    // documents already built, so without one the user gets a message and no window opens.
    if (!isSet(SqlExecValue(QStringLiteral("select first 1 1 from JOR_GOODS_MOVE where SUPPLIER_REQUEST_ID = :ID"),
                            {QVariant::fromValue<qlonglong>(frMaster->ID())}))) {
        if (TUDBDialogs* d = dialogs())
            d->Information(d->GetMessage(QStringLiteral("nocreatedbill")));
        return;
    }
    try {
        auto builder = std::make_unique<TfCreateGoodsMoveBySupplierReq>(this, true);
        builder->exec();
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->Refresh();
    frDetail->Refresh();
}

// Opens the builder in list mode over the bills already made from the request. Kind 0 means
// incoming bills and any other value outgoing ones. ClosedAtOnce is not asked here, since it
// concerns create mode alone.
void TfJOR_SUPPLIER_REQUEST::EditBillInOut(int kind)
{
    if (!frMaster->hasRows())
        return;
    const QString table = QLatin1String(kind == 0 ? "JOR_BILL_IN" : "JOR_BILL_OUT");
    // A table name cannot be a query parameter, so it is joined into the text, chosen from the two
    // literals above; the request ID is bound.
    const QVariant built = SqlExecValue(QStringLiteral("select first 1 1 from ") + table +
                                            QStringLiteral(" where SUPPLIER_REQUEST_ID = :ID"),
                                        {QVariant::fromValue<qlonglong>(frMaster->ID())});
    if (!isSet(built)) {
        if (TUDBDialogs* d = dialogs())
            d->Information(d->GetMessage(QStringLiteral("nocreatedbill")));
        return;
    }
    try {
        auto builder = std::make_unique<TfCreateBillInOut>(this, true, kind);
        builder->exec();
    } catch (...) {
        frMaster->showError(QStringLiteral("cantupdatedata"), std::current_exception());
    }
    frMaster->Refresh();
    frDetail->Refresh();
}

void TfJOR_SUPPLIER_REQUEST::frMasterAfterInsert(dataset::Query& q)
{
    // The base runs first, so the two values set below are the ones that stand. Type 0 means a new
    // request starts out with the outgoing bill actions.
    TfJorDSDetailEx::frMasterAfterInsert(q);
    q.setValue(QStringLiteral("DOC_TYPE_ID"), 0);
    q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 0);
}

void TfJOR_SUPPLIER_REQUEST::frMasterAfterOpen(dataset::Query& q)
{
    TfJorDSDetailEx::frMasterAfterOpen(q);
    // Only the grid column is hidden; the field stays in the query, where the cell click handler
    // still reads it. The columns are written back only if one was visible, so a reopen with it
    // already hidden leaves the grid alone.
    if (TUDBGrid* grid = frMaster->GridDB()) {
        QList<GridColumn> columns = grid->columns();
        bool changed = false;
        for (GridColumn& c : columns)
            if (c.fieldName == QLatin1String("DOC_STATE") && c.visible) {
                c.visible = false;
                changed = true;
            }
        if (changed)
            grid->setColumns(columns);
    }
}

// Opens the journal of the given kind, limited to the documents of the current request, and
// returns its window. Returns null with no current row, a kind outside 0 to 2, a table without a
// registered form, or a form that is not a TfDicEx.
QWidget* TfJOR_SUPPLIER_REQUEST::ShowBuiltDocuments(int kind)
{
    if (!frMaster->hasRows() || kind < 0 || kind > 2)
        return nullptr;
    const QString table = QLatin1String(kBuiltJournals[kind]);
    if (!TableFormRegistered(table))
        return nullptr;
    const qlonglong request = frMaster->ID();
    auto* journal = qobject_cast<TfDicEx*>(FindTableFormClass(table)(nullptr));
    if (!journal)
        return nullptr;
    // A second window of a journal already open is a window of its own.
    journal->setObjectName(journal->objectName() + QStringLiteral("_") + QString::number(request));
    // Mode and filter are set before OpenData so that the first read is already limited: request
    // 57 gives "SUPPLIER_REQUEST_ID = 57". The mode is switched off again once the window is
    // shown.
    journal->ModalMode = true;
    journal->setModalFilter(QStringLiteral("SUPPLIER_REQUEST_ID = ") + QString::number(request));
    journal->OpenData();
    if (QMdiArea* area = mainMdiArea()) {
        // The subwindow becomes the parent of the journal, so deleting it on close deletes the
        // journal too.
        QMdiSubWindow* sub = area->addSubWindow(journal);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(journal->size());
        journal->show();
        area->setActiveSubWindow(sub);
    } else {
        journal->show();
    }
    journal->ModalMode = false;
    journal->LocateInTree(QVariant::fromValue<qlonglong>(0));
    return journal;
}

// On touch screens, a click on the CNT cell of a line asks for a new count on the number pad and
// saves it at once, without the line editor.
void TfJOR_SUPPLIER_REQUEST::frDetailGridCellClick(int column)
{
    if (!IsTouch || !frDetail->hasRows() || !frMaster->hasRows())
        return;
    // Counts can be changed this way only while the DOC_STATE of the request is 0.
    if (frMaster->qr()->value(QStringLiteral("DOC_STATE")).toInt() != 0)
        return;
    TUDBGrid* grid = frDetail->GridDB();
    if (!grid || grid->fieldNameOfColumn(column) != QLatin1String("CNT"))
        return;
    dataset::Query* line = frDetail->qr();
    double count = line->value(QStringLiteral("CNT")).toDouble();
    // The pad starts from the current count and writes the new one into the same variable; when it
    // returns false the line is never put into edit.
    if (!TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true))
        return;
    line->edit();
    line->setValue(QStringLiteral("CNT"), count);
    line->post();
}

// ---- the header editor -------------------------------------------------------------

TfJOR_SUPPLIER_REQUEST_EDITOR::TfJOR_SUPPLIER_REQUEST_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_SUPPLIER_REQUEST_EDITOR"));
    setWindowTitle(QStringLiteral("Supplier request"));
    resize(620, 400);
    label(this, "lNum", QStringLiteral("Number"), 8, 8, 140);
    control<TUDBEdit>(this, "edNum", "NUM", QRect(8, 26, 140, 24))->setEnabled(false);
    label(this, "lSUPPLIER_NUM", QStringLiteral("Supplier number"), 156, 8, 150);
    control<TUDBEdit>(this, "edSUPPLIER_NUM", "SUPPLIER_NUM", QRect(156, 26, 150, 24));
    label(this, "lDateTime", QStringLiteral("Date"), 314, 8, 145);
    control<TUDBDateTimeEditor>(this, "edDateTime", "DATE_TIME", QRect(314, 26, 145, 24))->SetKind(TdtKind::dtDateTime);
    label(this, "lDELIVERY_DATE_TIME", QStringLiteral("Delivery date"), 467, 8, 145);
    control<TUDBDateTimeEditor>(this, "edDELIVERY_DATE_TIME", "DELIVERY_DATE_TIME", QRect(467, 26, 145, 24))
        ->SetKind(TdtKind::dtDateTime);
    rgDOC_TYPE_ID = control<TUDBRadioGroup>(this, "rgDOC_TYPE_ID", "DOC_TYPE_ID", QRect(8, 52, 604, 56));
    rgDOC_TYPE_ID->setTitle(QStringLiteral("Kind"));
    // The two kinds side by side.
    delete rgDOC_TYPE_ID->layout();
    // A widget holds one layout at a time, so this one is installed only because the former layout
    // was deleted first.
    auto* kinds = new QHBoxLayout(rgDOC_TYPE_ID);
    kinds->setContentsMargins(8, 2, 8, 2);
    rgDOC_TYPE_ID->SetItems({text("supplierrequestin", "In"), text("supplierrequestout", "Out")});
    label(this, "lContragent", QStringLiteral("Contragent"), 8, 110, 140);
    edContragentType = new QComboBox(this);
    edContragentType->setObjectName(QStringLiteral("edContragentType"));
    // Items are added in kind order, so the combo index is the kind number that is stored in
    // CONTRAGENT_TYPE_ID and passed to CounterpartyKind.
    for (int i = 0; i < kCounterpartyKindCount; ++i)
        edContragentType->addItem(QLatin1String(CounterpartyKind(i).text));
    edContragentType->setGeometry(8, 128, 140, 24);
    edCONTRAGENT_ID = control<TUDBLookupCombo>(this, "edCONTRAGENT_ID", "CONTRAGENT_ID", QRect(156, 128, 456, 24));
    edCONTRAGENT_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        // The kind is read at the moment of the click, so the picker opens the catalogue that
        // matches the current choice in the combo.
        const TCounterpartyKind& k = CounterpartyKind(edContragentType->currentIndex());
        const TDicClass cls = k.picker;
        const QVariant current = q->value(QStringLiteral("CONTRAGENT_ID"));
        const QVariant picked = GetRecordEx(current, cls, nullptr, QString(), false, nullptr, edCONTRAGENT_ID, false);
        // A cancelled pick or the same contragent again leaves the record out of edit.
        if (!isSet(picked) || picked == current)
            return;
        // Only a browsing query needs this; one already in insert or edit takes the value as it
        // is.
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("CONTRAGENT_ID"), picked);
        edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
    };
    label(this, "lSubdivision", QStringLiteral("Stock"), 8, 158, 300);
    lookup(
        this, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 176, 300, 24));
    label(this, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 316, 158, 296);
    lookup(
        this, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(316, 176, 296, 24));
    label(this, "lDescr", QStringLiteral("Description"), 8, 206, 300);
    control<TUDBMemo>(this, "edDescr", "DESCR", QRect(8, 224, 604, 110));
    // The activated signal comes from a choice by the user and not from setCurrentIndex, which is
    // why the handler can be told byUser here.
    connect(edContragentType, &QComboBox::activated, this, [this] { edContragentTypeChange(true); });
}

void TfJOR_SUPPLIER_REQUEST_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource()) {
        QSignalBlocker block(edContragentType);
        // A null type reads as 0, and values outside the range are pulled to its ends: 5 becomes
        // 2.
        edContragentType->setCurrentIndex(qBound(0, q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 2));
    }
    // With false the lookup is pointed at the right table and the stored contragent shown, but the
    // record is not changed by merely opening the editor.
    edContragentTypeChange(false);
}

// Switches the contragent lookup to the table of the chosen kind. When the user made the change,
// the new kind is also written to the record.
void TfJOR_SUPPLIER_REQUEST_EDITOR::edContragentTypeChange(bool byUser)
{
    const int kind = qBound(0, edContragentType->currentIndex(), 2);
    dataset::Query* q = DataSource();
    if (byUser && q) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), kind);
        // The old ID belongs to the table of the former kind and could match an unrelated row in
        // the new one, so it is cleared.
        q->setValue(QStringLiteral("CONTRAGENT_ID"), QVariant());
    }
    edCONTRAGENT_ID->setText(QString());
    edCONTRAGENT_ID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    // Asked only after both table and shown field are set, since the text is looked up through
    // them.
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
}

// ---- the line editor ---------------------------------------------------------------

TfJOR_SUPPLIER_REQUEST_DT_EDITOR::TfJOR_SUPPLIER_REQUEST_DT_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_SUPPLIER_REQUEST_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Supplier request line"));
    resize(560, 300);
    edSUM->SetDataField(QStringLiteral("SUM_"));
    label(this, "lDescr", QStringLiteral("Description"), 8, 152, 300);
    control<TUDBMemo>(this, "edDescr", "DESCR", QRect(8, 170, 544, 80));
}

// Fills in the price when goods are chosen. For request type 0, or without a master query, it
// comes from GET_OUT_PRICE for this workstation; for other types from JOR_GOODS_PRICES. No price
// found gives 0.
void TfJOR_SUPPLIER_REQUEST_DT_EDITOR::ChangingGood()
{
    TfJOR_BASE_GOODS_EDITOR::ChangingGood();
    if (!goodsChosen())
        return;
    try {
        const QVariant goods = DataSource()->value(QStringLiteral("GOODS_ID"));
        const int kind = Master ? Master->value(QStringLiteral("DOC_TYPE_ID")).toInt() : 0;
        const QVariant price =
            kind == 0
                ? SqlExecValue(QStringLiteral("select PRICE from GET_OUT_PRICE(:WS_ID, :GOOD_ID)"),
                               {QVariant::fromValue<qlonglong>(CurrentSession().WSID()), goods})
                : SqlExecValue(QStringLiteral("select PRICE from JOR_GOODS_PRICES where GOODS_ID = :GOOD_ID"), {goods});
        const double value = isSet(price) ? price.toDouble() : 0.0;
        setField("PRICE", value);
        setField("SUM_", value);
    } catch (const std::exception&) {
        // The edits keep what they had.
    }
}

// Keeps count, price and sum in step: a new count or price recalculates the sum, a new sum
// recalculates the price. With count 3, a price of 10.5 gives the sum 31.5, and a sum of 10 gives
// the price 3.333333.
void TfJOR_SUPPLIER_REQUEST_DT_EDITOR::ChangingCntPrices(QObject* sender)
{
    if (!goodsChosen())
        return;
    // A count typed but not yet stored in the record wins over the field, so a price or sum change
    // right after it uses the number on screen.
    const double cnt = sender == edCnt || edCnt->isModified() ? edCnt->value() : fieldValue("CNT");
    // Leaves price and sum as they are, and keeps the division below from meeting a zero.
    if (cnt == 0)
        return;
    // Rounds to six decimals, halves away from zero.
    const auto r6 = [](double v) { return std::round(v * 1e6) / 1e6; };
    if (sender == edCnt || sender == edPrice) {
        const double price = sender == edPrice ? edPrice->value() : fieldValue("PRICE");
        setField("SUM_", r6(price * cnt));
    } else if (sender == edSUM) {
        setField("PRICE", r6(edSUM->value() / cnt));
    }
}

// Ties the journal to its table name; it has to run before the form is looked up by that name.
void RegisterSupplierRequestForms()
{
    RegisterTableForm(QStringLiteral("JOR_SUPPLIER_REQUEST"), [](QWidget* o) { return new TfJOR_SUPPLIER_REQUEST(o); });
}

} // namespace tarvik
