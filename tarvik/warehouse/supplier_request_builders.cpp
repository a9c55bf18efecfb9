/*
 * Builds and fills the window that turns a supplier request into an incoming bill, an outgoing
 * bill or a goods move, as BillType 0, 1 or 2. The constructor lays out the request on the left
 * and the document's header and lines on the right; FormCreate then starts one write transaction,
 * gives it to the grids and the header query, and binds the fields to that query. With ShowList
 * the header goes with a list of documents already linked to the request; without it a new header
 * is inserted, linked and left in edit. Teardown runs backwards: grids, header, transaction.
 */
#include "tarvik/warehouse/supplier_request_builders.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/input_dialogs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/warehouse/goods_line_editors.h"
#include "tarvik/warehouse/goods_out_editors.h"
#include "tarvik/warehouse/supplier_request_journal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// The result can be null, so FormCreate tests it before asking for a message text.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// The builders name organisations and employees only.
constexpr int kBuilderKinds = 2;

// A grid whose rows change only through the window's own buttons.
void lockRows(uGeoGrid::TfrGrid* f)
{
    for (QAction* a : {f->acAdd, f->acCopy, f->acEdit, f->acDel}) {
        if (!a)
            continue;
        a->setVisible(false);
        a->setEnabled(false);
    }
    // Actions, the grid's own insert and delete, and the editor are separate ways to alter a row,
    // so each of them is closed.
    f->setCanInsert(false);
    f->setCanDelete(false);
    f->Editor = nullptr;
}

// A null query counts as not editing, so callers can pass Header() without a test of their own.
bool editing(dataset::Query* q)
{
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

} // namespace

// A billType outside 0 to 2 is clamped, so 5 would act as 2, the goods move. The widgets are made
// here, but their texts and statements are filled in by FormCreate.
TfCreateBillInOut::TfCreateBillInOut(TfJOR_SUPPLIER_REQUEST* owner, bool showList, int billType)
    : TfEditor(owner), BillType(qBound(0, billType, 2)), ShowList(showList), m_journal(owner)
{
    const bool move = BillType == 2;
    setObjectName(move ? QStringLiteral("fCreateGoodsMoveBySupplierReq") : QStringLiteral("fCreateBillInOut"));
    setWindowTitle(move            ? QStringLiteral("Goods move by the request")
                   : BillType == 0 ? QStringLiteral("Incoming bill by the request")
                                   : QStringLiteral("Outgoing bill by the request"));
    resize(1300, 680);
    // The journal's name is the stem of the other names: the table, the Z$ procedure of the list,
    // the generators and the form name looked up in SYS_SQL. For BillType 0 that gives
    // GEN_JOR_BILL_IN_ID, GEN_JOR_BILL_IN_DT_ID and fJOR_BILL_IN, so a changed name here changes
    // which statements and generators are used.
    jorName = move ? QStringLiteral("JOR_GOODS_MOVE") : BillType == 0 ? QStringLiteral("JOR_BILL_IN") : QStringLiteral("JOR_BILL_OUT");

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pBody"));
    SetAlign(body, TAlign::alClient);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(4, 4, 4, 4);

    // The request: its header as texts and its lines with what is still open.
    auto* left = new QWidget(body);
    auto* leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    auto* request = new QGroupBox(left);
    request->setObjectName(QStringLiteral("gbSupplierRequest"));
    request->setTitle(QStringLiteral("Request"));
    auto* requestGrid = new QGridLayout(request);
    requestGrid->setContentsMargins(6, 2, 6, 2);
    requestGrid->setVerticalSpacing(1);
    // Each field name serves both as the tail of the object names and as the request field to
    // read, so a further row needs nothing else unless its value must be formatted in its own way,
    // as CONTRAGENT_TYPE is.
    const struct {
        const char* field;
        const char* caption;
    } texts[] = {{"NUM", "Number"},
                 {"SUPPLIER_NUM", "Supplier number"},
                 {"DATE_TIME", "Date"},
                 {"DELIVERY_DATE_TIME", "Delivery date"},
                 {"SUBDIVISION_NAME", "Stock"},
                 {"CENTER_RESPONSIBLE_NAME", "Center Responsible"},
                 {"CONTRAGENT_TYPE", "Contragent kind"},
                 {"CONTRAGENT_NAME", "Contragent"},
                 {"DESCR", "Description"}};
    int r = 0;
    for (const auto& t : texts) {
        auto* caption = new QLabel(QLatin1String(t.caption), request);
        caption->setObjectName(QStringLiteral("lReq") + QLatin1String(t.field));
        auto* value = new QLabel(request);
        value->setObjectName(QStringLiteral("lReqValue") + QLatin1String(t.field));
        // FormCreate finds the labels to fill by this property; captions do not carry it and keep
        // their text.
        value->setProperty("RequestField", QLatin1String(t.field));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        requestGrid->addWidget(caption, r, 0);
        requestGrid->addWidget(value, r, 1);
        ++r;
    }
    requestGrid->setColumnStretch(1, 1);
    leftColumn->addWidget(request);
    frSupplierRequest = new uGeoGrid::TfrGrid(left);
    frSupplierRequest->setObjectName(QStringLiteral("frSupplierRequest"));
    leftColumn->addWidget(frSupplierRequest, 1);
    row->addWidget(left, 4);

    // The carry-over buttons.
    auto* middle = new QWidget(body);
    auto* buttons = new QVBoxLayout(middle);
    buttons->addStretch(1);
    bAdd = new QPushButton(QStringLiteral(">>"), middle);
    bAdd->setObjectName(QStringLiteral("bAdd"));
    bRemove = new QPushButton(QStringLiteral("<<"), middle);
    bRemove->setObjectName(QStringLiteral("bRemove"));
    for (QPushButton* b : {bAdd, bRemove}) {
        b->setFixedSize(48, 40);
        // In a dialog an auto-default button can be pressed by Enter; with this off, Enter in a
        // field does not carry lines over.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addWidget(middle);

    // The bill: the list of bills already built (list mode), the header and its lines.
    auto* right = new QWidget(body);
    auto* rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    // Outside list mode there is no frBill, so code that goes over the grids has to test it for
    // null.
    if (ShowList) {
        frBill = new uGeoGrid::TfrGrid(right);
        frBill->setObjectName(move ? QStringLiteral("frGoodsMove")
                              : BillType == 0 ? QStringLiteral("frBillIn") : QStringLiteral("frBillOut"));
        frBill->setMinimumHeight(110);
        frBill->setMaximumHeight(150);
        rightColumn->addWidget(frBill);
    }
    gbBillInOutEdit = new QGroupBox(right);
    gbBillInOutEdit->setObjectName(move ? QStringLiteral("gbGoodsMoveEdit") : QStringLiteral("gbBillInOutEdit"));
    gbBillInOutEdit->setTitle(move            ? QStringLiteral("Goods move")
                              : BillType == 0 ? QStringLiteral("Incoming bill")
                                              : QStringLiteral("Outgoing bill"));
    gbBillInOutEdit->setMinimumSize(680, 236);
    QWidget* g = gbBillInOutEdit;
    if (move)
        buildMoveFields(g);
    else
        buildBillFields(g);
    rightColumn->addWidget(gbBillInOutEdit);
    frBillDT = new uGeoGrid::TfrGrid(right);
    frBillDT->setObjectName(move            ? QStringLiteral("frGoodsMoveDT")
                            : BillType == 0 ? QStringLiteral("frBillInDT")
                                            : QStringLiteral("frBillOutDT"));
    rightColumn->addWidget(frBillDT, 1);
    row->addWidget(right, 6);

    acMoveRight = new QAction(QStringLiteral("Carry over"), this);
    acMoveRight->setObjectName(QStringLiteral("acMoveRight"));
    acMoveRight->setShortcut(QKeySequence(Qt::Key_Insert));
    // The window context lets Insert work whichever child has the focus. FormShow takes the same
    // key off the grids' add actions.
    acMoveRight->setShortcutContext(Qt::WindowShortcut);
    addAction(acMoveRight);
    connect(acMoveRight, &QAction::triggered, this, [this] { acMoveRightExecute(); });
    // The button goes through the action, so a click and the Insert key run the same code.
    connect(bAdd, &QPushButton::clicked, acMoveRight, &QAction::trigger);
    connect(bRemove, &QPushButton::clicked, this, [this] { bRemoveClick(); });
    // A goods move has no contragent controls, so the box is null there. QComboBox::activated
    // comes only from the user's choice, not from setCurrentIndex, so FormShow can set the box
    // without clearing the stored contragent.
    if (edContragentType)
        connect(edContragentType, &QComboBox::activated, this, [this] { edContragentTypeChange(true); });
    InstallAligner(this);
    ensureCreated();
}

// The third argument of control and lookup is the field of the header query; the values appear
// once FormCreate has set the data source. The positions are fixed and must stay within the group
// box's least size of 680 by 236: edDescr, for example, ends at 670 by 226.
void TfCreateBillInOut::buildMoveFields(QWidget* g)
{
    label(g, "lDateTime", QStringLiteral("Date"), 8, 18, 150);
    control<TUDBDateTimeEditor>(g, "edDateTime", "DATE_TIME", QRect(8, 36, 150, 24))->SetKind(TdtKind::dtDateTime);
    label(g, "lNum", QStringLiteral("Number"), 166, 18, 110);
    // createMoveHeader takes the number from GET_NUMBER, so it is shown but cannot be typed.
    control<TUDBEdit>(g, "edNum", "NUM", QRect(166, 36, 110, 24))->setEnabled(false);
    label(g, "lNumEx", QStringLiteral("External number"), 284, 18, 130);
    control<TUDBEdit>(g, "edNumEx", "NUM_EX", QRect(284, 36, 130, 24));
    label(g, "lSum", QStringLiteral("Sum"), 422, 18, 110);
    control<TUDBCalcEdit>(g, "edDOC_SUM", "DOC_SUM", QRect(422, 36, 110, 24))->SetReadOnly(true);
    label(g, "lSUBDIVISION_FROM_ID", QStringLiteral("From the stock"), 8, 64, 260);
    lookup(
        g, "edSUBDIVISION_FROM_ID", "SUBDIVISION_FROM_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 82, 260, 24));
    label(g, "lSUBDIVISION_TO_ID", QStringLiteral("To the stock"), 276, 64, 256);
    lookup(
        g, "edSUBDIVISION_TO_ID", "SUBDIVISION_TO_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(276, 82, 256, 24));
    label(g, "lEMPLOYEE_FROM_ID", QStringLiteral("Handed over by"), 8, 110, 260);
    lookup(
        g, "edEMPLOYEE_FROM_ID", "EMPLOYEE_FROM_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(8, 128, 260, 24));
    label(g, "lEMPLOYEE_TO_ID", QStringLiteral("Taken over by"), 276, 110, 256);
    lookup(
        g, "edEMPLOYEE_TO_ID", "EMPLOYEE_TO_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(276, 128, 256, 24));
    label(g, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 8, 156, 260);
    lookup(
        g, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(8, 174, 260, 24));
    label(g, "lOUT_PRICE_FROM_ID", QStringLiteral("Sale prices of"), 276, 156, 256);
    auto* prices = control<TUDBComboBoxEx>(g, "cbOUT_PRICE_FROM_ID", "OUT_PRICE_FROM_ID", QRect(276, 174, 256, 24));
    // The part after the arrow is the value that belongs to the caption. Since translation
    // replaces the texts, FormCreate parses the items a second time when the arrow shows up in
    // them again.
    prices->addItems({QStringLiteral("SubdivFrom->0"), QStringLiteral("SubdivTo->1")});
    prices->Loaded();
    label(g, "lDescr", QStringLiteral("Description"), 8, 200, 100);
    control<TUDBEdit>(g, "edDescr", "DESCR", QRect(110, 202, 560, 24));
}

// Serves both kinds of bill. The same two controls are bound to different fields: edNumEx to
// SUPPLIER_NUM or NUM_EX, edEmployee to RECV_EMPLOYEE_ID or SHIPPED_EMPLOYEE_ID, for an incoming
// or an outgoing bill. The tax and payment controls exist for the incoming bill only, so code that
// touches their fields checks BillType first.
void TfCreateBillInOut::buildBillFields(QWidget* g)
{
    label(g, "lDateTime", QStringLiteral("Date"), 8, 18, 150);
    control<TUDBDateTimeEditor>(g, "edDateTime", "DATE_TIME", QRect(8, 36, 150, 24))->SetKind(TdtKind::dtDateTime);
    label(g, "lNum", QStringLiteral("Number"), 166, 18, 110);
    control<TUDBEdit>(g, "edNum", "NUM", QRect(166, 36, 110, 24))->setEnabled(false);
    label(g, "lNumEx", BillType == 0 ? QStringLiteral("Supplier number") : QStringLiteral("External number"), 284, 18,
          130);
    control<TUDBEdit>(g, "edNumEx", BillType == 0 ? "SUPPLIER_NUM" : "NUM_EX", QRect(284, 36, 130, 24));
    label(g, "lSum", QStringLiteral("Sum"), 422, 18, 110);
    control<TUDBCalcEdit>(g, "edDOC_SUM", "DOC_SUM", QRect(422, 36, 110, 24))->SetReadOnly(true);
    label(g, "lContragent", QStringLiteral("Contragent"), 8, 64, 140);
    edContragentType = new QComboBox(g);
    edContragentType->setObjectName(QStringLiteral("edContragentType"));
    // The position in the box is the value stored in CONTRAGENT_TYPE_ID, so the items must stay in
    // the order of CounterpartyKind, starting at 0.
    for (int i = 0; i < kBuilderKinds; ++i)
        edContragentType->addItem(QLatin1String(CounterpartyKind(i).text));
    edContragentType->setGeometry(8, 82, 140, 24);
    edCONTRAGENT_ID = control<TUDBLookupCombo>(g, "edCONTRAGENT_ID", "CONTRAGENT_ID", QRect(156, 82, 376, 24));
    edCONTRAGENT_ID->OnBtnClick = [this](QObject*) {
        dataset::Query* q = Header();
        if (!q || !q->isActive())
            return;
        // The picker depends on the kind chosen now. With nothing selected the index is -1, which
        // is clamped to 0, the organisations.
        const TCounterpartyKind& k = CounterpartyKind(qBound(0, edContragentType->currentIndex(), kBuilderKinds - 1));
        const QVariant current = q->value(QStringLiteral("CONTRAGENT_ID"));
        const QVariant picked =
            GetRecordEx(current, TDicClass(k.picker), nullptr, QString(), false, nullptr, edCONTRAGENT_ID, false);
        // No choice, or the same record again, leaves before headerEdit, so the header is not put
        // into edit and its tax and payment values stay as they are.
        if (!isSet(picked) || picked == current)
            return;
        headerEdit();
        q->setValue(QStringLiteral("CONTRAGENT_ID"), picked);
        // The field was written in code, so the shown name is looked up again here, and the tax
        // and payment values that hang on the contragent are then worked out by a direct call.
        edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
        edCONTRAGENT_IDValueChanged();
    };
    label(g, "lSubdivision", QStringLiteral("Stock"), 8, 110, 260);
    lookup(
        g, "edSubdivision", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
        [] { return NewDicSubdivision(); }, QRect(8, 128, 260, 24));
    label(g, "lCENTER_RESPONSIBLE_ID", QStringLiteral("Center Responsible"), 276, 110, 256);
    lookup(
        g, "edCENTER_RESPONSIBLE_ID", "CENTER_RESPONSIBLE_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
        [] { return NewDicOrg(); }, QRect(276, 128, 256, 24));
    label(g, "lEmployee", BillType == 0 ? QStringLiteral("Received by") : QStringLiteral("Shipped by"), 8, 156, 260);
    lookup(
        g, "edEmployee", BillType == 0 ? "RECV_EMPLOYEE_ID" : "SHIPPED_EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"),
        QStringLiteral("CODE_NAME"), [] { return NewDicEmployee(); }, QRect(8, 174, 260, 24));
    control<TUDBCheckBox>(g, "chbIS_RETURN", "IS_RETURN", QRect(276, 174, 120, 24))->setText(QStringLiteral("Return"));
    if (BillType == 0) {
        control<TUDBCheckBox>(g, "chbIS_TAX_IN", "IS_TAX_IN", QRect(400, 174, 132, 24))
            ->setText(QStringLiteral("Tax included"));
        label(g, "lPOSTPONEMENT", QStringLiteral("Pay till"), 540, 18, 130);
        control<TUDBDateTimeEditor>(g, "edPOSTPONEMENT", "POSTPONEMENT", QRect(540, 36, 130, 24))
            ->SetKind(TdtKind::dtDate);
        label(g, "lSUM_TAX", QStringLiteral("Tax"), 540, 64, 130);
        control<TUDBCalcEdit>(g, "edSUM_TAX", "SUM_TAX", QRect(540, 82, 130, 24))->SetReadOnly(true);
        label(g, "lSUM_WITHOUT_TAX", QStringLiteral("Sum without tax"), 540, 110, 130);
        control<TUDBCalcEdit>(g, "edSUM_WITHOUT_TAX", "SUM_WITHOUT_TAX", QRect(540, 128, 130, 24))->SetReadOnly(true);
    }
    auto* feature = new uLookup::TUDBButtonEdit(g);
    feature->setObjectName(QStringLiteral("edAF1_ID"));
    feature->setDataField(QStringLiteral("AF1_ID"));
    feature->setLookupKind(lkAddFeat);
    feature->AF_MARK = QStringLiteral("JOR_DOC");
    feature->AF_SUB_MARK = QStringLiteral("AF1");
    feature->setGeometry(540, 174, 130, 24);
    label(g, "lAF1_ID", QStringLiteral("Additional Feature 1"), 540, 156, 130);
    label(g, "lDescr", QStringLiteral("Description"), 8, 200, 100);
    control<TUDBEdit>(g, "edDescr", "DESCR", QRect(110, 202, 560, 24));
}

TfCreateBillInOut::~TfCreateBillInOut()
{
    // The frames read through the window's transaction and the header: they go first.
    delete frBillDT;
    // Without list mode this pointer is null, and deleting null does nothing.
    delete frBill;
    delete frSupplierRequest;
    frBillDT = frBill = frSupplierRequest = nullptr;
    m_header.reset();
    // Whatever was not committed by now is undone, including a header inserted by createHeader and
    // its lines. The transaction does not exist when FormCreate left early, hence the test.
    if (m_tr && m_tr->isActive())
        m_tr->rollback();
}

// The request is the row on which the journal's document grid stands. Null without a journal or
// without that grid.
dataset::Query* TfCreateBillInOut::request() const
{
    return m_journal && m_journal->frMaster ? m_journal->frMaster->qr() : nullptr;
}

// Reads the journal's live query, so the answer belongs to the row that is current at the moment
// of the call. A closed query or an unknown field gives an empty QVariant instead of an error, and
// callers pass it on as Null.
QVariant TfCreateBillInOut::requestValue(const char* field) const
{
    dataset::Query* q = request();
    return q && q->isActive() && q->hasField(QLatin1String(field)) ? q->value(QLatin1String(field)) : QVariant();
}

void TfCreateBillInOut::BindMasterSource(QObject*)
{
    // Only the lines frame follows the header; it is bound by hand.
}

// Leaves early when no group is found for a new document or when there is no database connection.
// The transaction and the header query are then never made, which is why other methods test the
// header before using it.
void TfCreateBillInOut::FormCreate()
{
    TfEditor::FormCreate();
    // The translated items carry their values again.
    if (auto* prices = findChild<TUDBComboBoxEx*>(QStringLiteral("cbOUT_PRICE_FROM_ID")))
        if (prices->count() > 0 && prices->itemText(0).contains(QLatin1String("->"))) {
            prices->ParseValues();
            prices->setCurrentIndex(0);
        }
    if (!ShowList) {
        // A new document must belong to a group, and createHeader writes grp_id into it. Without
        // one the window is marked as closed at once and no transaction is started. In list mode
        // the documents exist already, so no group is asked for.
        GetDefaultNode(jorName, true, grp_id);
        if (!isSet(grp_id)) {
            m_closedAtOnce = true;
            return;
        }
    }
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db)
        return;
    m_tr = CreateWriteTransaction(*db);

    // The request's lines.
    frSupplierRequest->setNewName(QStringLiteral("frSupplierRequest"));
    lockRows(frSupplierRequest);
    frSupplierRequest->setToolBarVisible(false);
    // The lines change by the carry-over buttons and the lines' pop-up menu.
    frBillDT->setToolBarVisible(false);
    // The parameters are set at each opening, so the lines are read for the request that is
    // current then.
    frSupplierRequest->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("IN_HD_ID"), requestValue("ID"));
        q.setParam(QStringLiteral("SHOW_BILL"), 1);
    };
    // The bill's lines, by the bill journal's own statements.
    frBillDT->setDicName(jorName);
    frBillDT->setNewName(QStringLiteral("frDetail"));
    frBillDT->setGenerator(QStringLiteral("GEN_") + jorName + QStringLiteral("_DT_ID"));
    // The lines belong to the header through HD_ID, which is matched to the header's ID.
    frBillDT->MasterFieldName = QStringLiteral("ID");
    frBillDT->DetailFieldName = QStringLiteral("HD_ID");
    // The line editor gets the header query as its Master when it is made, so it works with the
    // document shown at that time. Each document kind has its own editor class; BillType 1 is what
    // remains after the two tests.
    frBillDT->Editor = [this](QWidget* o) -> QDialog* {
        if (BillType == 2) {
            auto* e = new TfJOR_GOODS_MOVE_DET_EDITOR(o);
            e->Master = Header();
            return e;
        }
        if (BillType == 0) {
            auto* e = new TfJOR_BILL_IN_DET_EDITOR(o);
            e->Master = Header();
            return e;
        }
        auto* e = new TfJOR_BILL_OUT_DET_EDITOR(o);
        e->Master = Header();
        return e;
    };
    // A change of the lines affects both sides: an open header is posted and read again first, and
    // then the request's lines are refreshed, so that what is still open there is shown anew.
    frBillDT->GridOnAction = [this](QObject*, TEditAction) {
        if (Header() && Header()->isActive()) {
            postAndReread();
        }
        frSupplierRequest->Refresh();
    };
    // Reading and writing share the one transaction with automatic commit off. The lines grid
    // therefore sees a header that is not committed yet, and a rollback takes back header and
    // lines together.
    for (uGeoGrid::TfrGrid* f : {frSupplierRequest, frBill, frBillDT}) {
        if (!f)
            continue;
        f->setTr(m_tr.get());
        f->setTru(m_tr.get());
        f->setAutoCommit(false);
    }
    // This creates m_header, so it has to run before the fields and the lines grid are bound to
    // it.
    buildHeaderQuery();
    setDataSource(m_header.get());
    frBillDT->setMasterSource(m_header.get());

    // The request's header as texts.
    for (QLabel* l : findChildren<QLabel*>()) {
        const QString field = l->property("RequestField").toString();
        if (field.isEmpty())
            continue;
        const QVariant v = requestValue(field.toLatin1().constData());
        // The request holds the kind as a number, which picks a message key: 1 gives
        // contragentkindemployee. An unset value or one outside 0 to 2 leaves the text empty.
        if (field == QLatin1String("CONTRAGENT_TYPE")) {
            static const char* const names[] = {"contragentkindorg", "contragentkindemployee", "contragentkindclient"};
            const int k = v.toInt();
            l->setText(isSet(v) && k >= 0 && k <= 2 && dialogs() ? dialogs()->GetMessage(QLatin1String(names[k]))
                                                                 : QString());
        } else if (v.typeId() == QMetaType::QDateTime) {
            l->setText(v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        } else {
            l->setText(v.toString());
        }
    }
    frSupplierRequest->Open();

    if (ShowList) {
        lockRows(frBill);
        frBill->setToolBarVisible(false);
        frBill->setCaptionVisible(false);
        // The procedure takes its filter as a text literal, so the ID is built into the string,
        // and toLongLong makes sure that only a number gets there. For incoming bills of request
        // 15 the call is Z$JOR_BILL_IN_S(0, 'SUPPLIER_REQUEST_ID = 15'). An unset ID becomes 0.
        frBill->qr()->setSql(QStringLiteral("select H.ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.DOC_SUM, H.DESCR from Z$") +
                             jorName + QStringLiteral("_S(0, 'SUPPLIER_REQUEST_ID = ") +
                             QString::number(requestValue("ID").toLongLong()) + QStringLiteral("') L join ") + jorName +
                             QStringLiteral(" H on H.ID = L.R_ID order by H.DATE_TIME, H.ID"));
        // Runs while the list still stands on the old row. Pending header changes are posted
        // unless DOC_STATE is 1; the header is then closed in either case, so it does not go on
        // showing the document being left.
        frBill->BeforeScroll = [this](dataset::Query&) {
            dataset::Query* h = Header();
            if (!h)
                return;
            if (editing(h) && h->value(QStringLiteral("DOC_STATE")).toInt() != 1)
                h->post();
            h->close();
        };
        frBill->AfterScroll = [this](dataset::Query&) { listScrolled(); };
        // The list reads the stored table, so pending header changes are posted before a refresh
        // to appear in it; the header then goes back into edit and the user can carry on.
        frBill->GridOnBeforAction = [this](QObject*, TEditAction action, bool&) {
            if (action == eacRefresh && editing(Header())) {
                Header()->post();
                Header()->edit();
            }
        };
        frBill->Open();
        // RecordCount is compared below, so all rows are fetched first; a partly fetched list
        // could look like a single document.
        frBill->qr()->fetchAll();
        // With one document there is nothing to choose, so the list is only hidden: it stays open
        // and its row still determines the header.
        if (frBill->RecordCount() == 1)
            frBill->setVisible(false);
        // Called by hand so that the header matches the row on which the list stands after
        // opening.
        listScrolled();
    } else {
        // The header comes first, because the lines are opened for its ID.
        createHeader();
        frBillDT->Open();
    }
}

// The header is saved by the statements SYS_SQL holds for the journal's form and its frMaster
// query. SQL_TYPE 2, 3 and 4 are insert, modify and delete; 5 is the select, used both to open the
// header and to refresh its row. Other types are passed over.
void TfCreateBillInOut::buildHeaderQuery()
{
    m_header = std::make_unique<dataset::Query>(*MainGridFrameSources().DB);
    m_header->setTransaction(m_tr.get());
    m_headerUpd.setTransaction(m_tr.get());
    m_headerUpd.setAutoCommit(false);
    TResults rows;
    SqlSelectRows(QStringLiteral("select SQL_TYPE, SQL_TEXT from SYS_SQL where FORM_NAME = :FORM_NAME and QUERY_NAME = "
                                 ":QUERY_NAME"),
                  {QStringLiteral("f") + jorName, QStringLiteral("frMaster")}, rows, m_tr.get());
    for (const auto& r : rows) {
        const QString text = r.value(1).toString();
        switch (r.value(0).toInt()) {
        case 2:
            m_headerUpd.setInsertSql(text);
            break;
        case 3:
            m_headerUpd.setModifySql(text);
            break;
        case 4:
            m_headerUpd.setDeleteSql(text);
            break;
        case 5:
            m_header->setSql(text);
            m_headerUpd.setRefreshSql(text);
            break;
        default:
            break;
        }
    }
    m_header->setUpdateObject(&m_headerUpd);
}

// Holds one document at a time: the query is closed first so that the new ID takes effect when it
// opens again.
void TfCreateBillInOut::openHeader(const QVariant& id)
{
    m_header->close();
    m_header->setParam(QStringLiteral("ID"), id);
    m_header->open();
}

// Can be called before any write to the header: it acts only on an open, non-empty query in
// Browse, and leaves one that is already in Edit or Insert alone.
void TfCreateBillInOut::headerEdit()
{
    if (m_header && m_header->state() == dataset::State::Browse && !m_header->isEmpty())
        m_header->edit();
}

// Copies the request into a new header, posts it, links it to the request and opens it again in
// edit. The steps depend on each other: the link is an update of the stored row, so it cannot come
// before the post.
void TfCreateBillInOut::createHeader()
{
    if (BillType == 2) {
        createMoveHeader();
        return;
    }
    // The ID -1 is used to open the query without an existing document, only to have its fields
    // ready for the append.
    openHeader(id64(-1));
    m_header->append();
    // The ID is drawn before the post, because the same value is needed afterwards for the link
    // and for reopening the header.
    const qlonglong id = GenID(QStringLiteral("GEN_") + jorName + QStringLiteral("_ID"), 1);
    auto set = [this](const char* f, const QVariant& v) { m_header->setValue(QLatin1String(f), v); };
    set("ID", id64(id));
    set("GRP_ID", grp_id);
    set("SUBDIVISION_ID", requestValue("SUBDIVISION_ID"));
    set("DATE_TIME", requestValue("DATE_TIME"));
    // When the procedure gives no number, the document gets "0".
    const QVariant number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER, :WS, :JOR)"),
                                         {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), jorName});
    set("NUM", isSet(number) ? number : QVariant(QStringLiteral("0")));
    set("DOC_STATE", 0);
    set("IS_RETURN", 0);
    set("CENTER_RESPONSIBLE_ID", requestValue("CENTER_RESPONSIBLE_ID"));
    set("DESCR", requestValue("DESCR"));
    // The request's supplier number goes into the field that edNumEx shows for this kind of bill.
    // The payment date starts as the request's own date; the organisation's grace period is added
    // only when a contragent is picked in the window.
    if (BillType == 0) {
        set("IS_TAX_IN", 0);
        set("POSTPONEMENT", requestValue("DATE_TIME").toDate());
        set("SUPPLIER_NUM", requestValue("SUPPLIER_NUM"));
    } else {
        set("NUM_EX", requestValue("SUPPLIER_NUM"));
    }
    // A client's request is billed to the business's own organisation.
    if (requestValue("CONTRAGENT_TYPE_ID").toInt() == 2) {
        set("CONTRAGENT_TYPE_ID", 0);
        set("CONTRAGENT_ID", SqlExecValue(QStringLiteral("select OUR_ORG from GLOBAL_OPTIONS_GET"), {}, m_tr.get()));
    } else {
        set("CONTRAGENT_TYPE_ID", requestValue("CONTRAGENT_TYPE_ID"));
        set("CONTRAGENT_ID", requestValue("CONTRAGENT_ID"));
    }
    // The kind is read back from the header and not from the request, since a client's request,
    // kind 2, has become kind 0 above. An employee keeps the 0 set earlier, and so does an
    // organisation whose flag is unset.
    if (BillType == 0 && m_header->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() == 0) {
        const QVariant taxPayer = SqlExecValue(QStringLiteral("select IS_TAX_PAYER from DIC_ORG where ID = :ID"),
                                               {m_header->value(QStringLiteral("CONTRAGENT_ID"))}, m_tr.get());
        set("IS_TAX_IN", isSet(taxPayer) ? taxPayer.toInt() : 0);
    }
    m_header->post();
    // Uses the window's transaction, in which the row just posted is visible although it is not
    // committed.
    SqlExecValue(QStringLiteral("update ") + jorName + QStringLiteral(" set SUPPLIER_REQUEST_ID = :SR_ID where ID = :ID"),
                 {requestValue("ID"), id64(id)}, m_tr.get());
    // Reads the row back as it is stored now, by its own ID instead of -1, before editing goes on.
    openHeader(id64(id));
    m_header->edit();
}

// The counterpart of createHeader for a goods move, with the same order of post, link and reopen.
// It has two stocks in place of a contragent: the request's stock is the one that receives, and
// the one that gives is asked from GET_SUBDIV_FROM_FOR_CERT.
void TfCreateBillInOut::createMoveHeader()
{
    const QVariant number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER, :WS, :JOR)"),
                                         {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), jorName});
    openHeader(id64(-1));
    m_header->append();
    const qlonglong id = GenID(QStringLiteral("GEN_JOR_GOODS_MOVE_ID"), 1);
    auto set = [this](const char* f, const QVariant& v) { m_header->setValue(QLatin1String(f), v); };
    set("ID", id64(id));
    set("GRP_ID", grp_id);
    set("NUM", isSet(number) ? number : QVariant(QStringLiteral("0")));
    set("SUBDIVISION_FROM_ID",
        SqlExecValue(QStringLiteral("select ID from GET_SUBDIV_FROM_FOR_CERT(:ID, :SUPP_SUBDIV_ID)"),
                     {requestValue("ID"), requestValue("SUBDIVISION_ID")}, m_tr.get()));
    set("SUBDIVISION_TO_ID", requestValue("SUBDIVISION_ID"));
    set("DATE_TIME", requestValue("DATE_TIME"));
    set("NUM_EX", requestValue("SUPPLIER_NUM"));
    set("DOC_STATE", 0);
    set("OUT_PRICE_FROM_ID", 0);
    set("CENTER_RESPONSIBLE_ID", requestValue("CENTER_RESPONSIBLE_ID"));
    set("DESCR", requestValue("DESCR"));
    m_header->post();
    SqlExecValue(QStringLiteral("update JOR_GOODS_MOVE set SUPPLIER_REQUEST_ID = :SR_ID where ID = :ID"),
                 {requestValue("ID"), id64(id)}, m_tr.get());
    openHeader(id64(id));
    m_header->edit();
}

// In Qt a key that belongs to two active shortcuts is ambiguous and triggers neither action, so
// the add actions must give up Insert for the carry-over to get it. The contragent box is then set
// from the header.
void TfCreateBillInOut::FormShow()
{
    TfEditor::FormShow();
    // Insert carries request lines over, in every grid of the window and of the journal.
    for (uGeoGrid::TfrGrid* f : {frSupplierRequest, frBill, frBillDT})
        if (f && f->acAdd)
            f->acAdd->setShortcut(QKeySequence());
    if (m_journal && m_journal->frMaster && m_journal->frMaster->acAdd)
        m_journal->frMaster->acAdd->setShortcut(QKeySequence());
    if (!edContragentType)
        return;
    if (m_header && m_header->isActive()) {
        QSignalBlocker block(edContragentType);
        // The box has two entries, so a stored kind above 1 is shown as 1.
        edContragentType->setCurrentIndex(qBound(0, m_header->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 1));
    }
    // With false only the lookup is prepared for the stored kind; the contragent in the header is
    // kept.
    edContragentTypeChange(false);
}

// Points the contragent field at the table of the chosen kind. When the user made the change, the
// stored contragent is cleared too, because an ID is only meaningful within its own table: 7 among
// the organisations is not employee 7.
void TfCreateBillInOut::edContragentTypeChange(bool byUser)
{
    if (!edContragentType)
        return;
    const int kind = qBound(0, edContragentType->currentIndex(), 1);
    dataset::Query* q = Header();
    if (byUser && q && q->isActive()) {
        headerEdit();
        q->setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), kind);
        q->setValue(QStringLiteral("CONTRAGENT_ID"), QVariant());
    }
    // The old name is removed before the table is switched, and the name is looked up again only
    // when both the table and the result field are the new ones.
    edCONTRAGENT_ID->setText(QString());
    edCONTRAGENT_ID->LookupTable = QLatin1String(CounterpartyKind(kind).table);
    edCONTRAGENT_ID->LookupResultField = QLatin1String(CounterpartyKind(kind).shown);
    edCONTRAGENT_ID->setText(edCONTRAGENT_ID->LookupResult());
    // For an incoming bill being edited in the visible window, the payment date falls back to the
    // document's date, dropping any grace period of the former contragent.
    if (BillType == 0 && isVisible() && editing(q)) {
        if (auto* date = findChild<TUDBDateTimeEditor*>(QStringLiteral("edDateTime")))
            q->setValue(QStringLiteral("POSTPONEMENT"), date->Value().toDate());
    }
}

// Works out the values of an incoming bill that follow from its contragent. It does nothing for
// the other document kinds, before the window is visible, or while the header is not in edit, so
// callers have to put it into edit first.
void TfCreateBillInOut::edCONTRAGENT_IDValueChanged()
{
    dataset::Query* q = Header();
    if (BillType != 0 || !isVisible() || !editing(q))
        return;
    // An employee has no taxpayer flag or grace period to look up. The payment date needs no
    // change here, as the switch of the kind has already set it.
    if (q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() == 1) {
        q->setValue(QStringLiteral("IS_TAX_IN"), 0);
        return;
    }
    const QVariant org = q->value(QStringLiteral("CONTRAGENT_ID"));
    // An unset flag counts as not a taxpayer and gives 0.
    const QVariant taxPayer = SqlExecValue(QStringLiteral("select IS_TAX_PAYER from DIC_ORG where ID = :ID"), {org}, m_tr.get());
    q->setValue(QStringLiteral("IS_TAX_IN"), isSet(taxPayer) ? taxPayer.toInt() : 0);
    // The grace period is in days from the document's date: 10 March with 14 days gives 24 March.
    // When it is unset, 0 days are added and payment is due on the document's own date.
    const QVariant grace = SqlExecValue(QStringLiteral("select GRACE_PERIOD from DIC_ORG where ID = :ID"), {org}, m_tr.get());
    q->setValue(QStringLiteral("POSTPONEMENT"),
                q->value(QStringLiteral("DATE_TIME")).toDateTime().date().addDays(isSet(grace) ? grace.toInt() : 0));
}

} // namespace tarvik
