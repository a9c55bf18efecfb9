/*
 * Builds the invoice and contract journals with their header and line editors, and turns a
 * contract into an invoice. Each journal opens a header editor from its master grid and a line
 * editor from its detail grid, and an action on the lines re-reads the header row. The line
 * editors tie count, price and sum together, but in opposite ways: an invoice line recomputes its
 * sums when the count changes, a contract line keeps the sums and recomputes its prices. Prices
 * for new goods come from the database through one shared lookup. The line editors change their
 * records through setField, which opens a browsed record for editing first.
 */
#include "tarvik/warehouse/invoices_contracts.h"

#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <memory>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// Can be null, so callers test the pointer before use.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without a dialogs object the key itself is returned, so the caller still has a text to show.
QString message(const char* key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

TUDBCalcEdit* calc(QWidget* parent, const char* name, const char* field, const QRect& r)
{
    return control<TUDBCalcEdit>(parent, name, field, r);
}

// Makes an edit bound to no field: whoever creates it has to fill it, and a value typed into it
// reaches the record only if code writes it there.
TUDBCalcEdit* freeCalc(QWidget* parent, const char* name, const QRect& r, bool readOnly)
{
    auto* e = new TUDBCalcEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(r);
    e->setReadOnly(readOnly);
    return e;
}

// setText does not raise textEdited in Qt, so showing a value this way does not start the
// recalculation that typing starts.
void showValue(TUDBCalcEdit* e, double v)
{
    e->setText(CalcEditDisplayText(v));
}

} // namespace

// Tries the sources in order: the sale price procedure, then the price list, then 0. The date and
// the subdivision matter to the procedure alone; the price list query goes by goods and takes the
// row with the latest DATE_FROM.
double InvoiceGoodsPrice(const QVariant& goodsId, const QVariant& dateTime, const QVariant& subdivisionId)
{
    QVariant p;
    // The sale price procedure comes with the goods-out documents; a database without it
    // prices invoices from the price lists alone.
    if (SqlExecValue(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'GET_OUT_PRICE'"))
            .toInt() > 0)
        p = SqlExecValue(QStringLiteral("select PRICE from GET_OUT_PRICE(null, :GID, :DTF, null, :SUBID)"),
                         {goodsId, dateTime, subdivisionId});
    // Unset covers two cases, a database without the procedure and a procedure that gave no price.
    // A price of 0 from the procedure counts as set and does not reach the price list.
    if (!isSet(p))
        p = SqlExecValue(QStringLiteral("select first 1 DPLD.PRICE from DIC_PRICE_LIST DPL, DIC_PRICE_LIST_DT DPLD where "
                                        "DPL.GOODS_ID = :GOODS_ID and DPL.ID = DPLD.HD_ID order by DPLD.DATE_FROM desc"),
                         {goodsId});
    return isSet(p) ? p.toDouble() : 0.0;
}

// Takes a long double because callers widen one factor before they multiply or divide. Where the
// platform has a wider long double, the product is then rounded once, to two decimals, and not
// first to double.
double InvoiceRound2(long double x)
{
    return static_cast<double>(RoundToDecimals(2, x));
}

// Rounds with nearbyint, which in the default floating-point mode sends exact halves to the even
// neighbour: 0.125 becomes 12.5, then 12, so 0.12, while 0.375 becomes 37.5, then 38, so 0.38.
// Contract lines use this and invoice lines use InvoiceRound2, so swapping the two can change
// stored prices by a cent.
double ContractR2(double x)
{
    const double scaled = x * 100;
    return std::nearbyint(scaled) / 100;
}

// ---- the invoices journal ------------------------------------------------------------

TfJOR_INVOICES::TfJOR_INVOICES(QWidget* owner) : TfJOR_GOODS_OPERATIONS_BASE(owner)
{
    setObjectName(QStringLiteral("fJOR_INVOICES"));
    setWindowTitle(QStringLiteral("Invoices"));
    // The journal deletes itself when closed. Code that owns one on its own, as
    // acMakeInvoiceExecute does, must switch this off first.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_INVOICES");
    // Scanned invoice lines have no unit.
    UnitIdFieldName.clear();
    ensureCreated();
}

void TfJOR_INVOICES::FormCreate()
{
    TfJOR_GOODS_OPERATIONS_BASE::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_INVOICES_EDITOR(o); };
    // The header query is fetched when the editor opens, not when the form is created. The line
    // editor needs it to price goods by the invoice's date and subdivision.
    frDetail->Editor = [this](QWidget* o) -> QDialog* {
        auto* e = new TfJOR_INVOICES_DT_EDITOR(o);
        e->Invoice = frMaster->qr();
        return e;
    };
    // Keeps the handler that is already installed and runs it first, so the zeros below are
    // written over whatever it put in those three fields. Assigning a new handler without this
    // call would drop the earlier one.
    const TDataSetNotify lineBase = frDetail->AfterInsert;
    frDetail->AfterInsert = [lineBase](dataset::Query& q) {
        if (lineBase)
            lineBase(q);
        q.setValue(QStringLiteral("CNT"), 0);
        q.setValue(QStringLiteral("PRICE"), 0);
        q.setValue(QStringLiteral("SUM_OUT"), 0);
    };
    // Lines and header are separate records, so the master row is read again after an action on
    // the lines. Without a current master row there is nothing to refresh.
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
    };
}

// Runs the inherited step first, then adds the prices to the current line. Base price and price
// get the same value, so a scanned line starts with no discount: 4 pieces at 2.50 give 10 in both
// sums. Both grids must have a query here.
void TfJOR_INVOICES::SetScannedGoods(double count, std::int64_t goodsId)
{
    TfJOR_GOODS_OPERATIONS_BASE::SetScannedGoods(count, goodsId);
    dataset::Query* invoice = frMaster->qr();
    dataset::Query* line = frDetail->qr();
    const double price = InvoiceGoodsPrice(id64(goodsId), invoice->value(QStringLiteral("DATE_TIME")),
                                           invoice->value(QStringLiteral("SUBDIVISION_ID")));
    line->setValue(QStringLiteral("PRICE"), price);
    line->setValue(QStringLiteral("PRICE_BASE"), price);
    line->setValue(QStringLiteral("SUM_BASE"), price * count);
    line->setValue(QStringLiteral("SUM_OUT"), price * count);
}

// ---- the header editors ----------------------------------------------------------------

TfJOR_INVOICES_EDITOR::TfJOR_INVOICES_EDITOR(QWidget* owner, const char* name) : TfEditor(owner)
{
    // One constructor serves two forms. The name passed in is both the object name and the switch
    // between the invoice layout and the contract layout below.
    setObjectName(QLatin1String(name));
    setWindowTitle(QStringLiteral("Invoice"));
    resize(620, 380);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 140);
    control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 140, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date"), 156, 8, 170);
    control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(156, 26, 170, 24));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 334, 8, 278);
    lookup(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
           [] { return NewDicSubdivision(); }, QRect(334, 26, 278, 24));
    label(this, "lORG_ID", QStringLiteral("Buyer"), 8, 56, 300);
    edORG_ID = lookup(this, "edORG_ID", "ORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
                      [] { return NewDicOrg(); }, QRect(8, 74, 300, 24));
    // The lookup's own button handler is saved and called from the new one. Comparing the buyer
    // before and after means that a cancelled pick, or picking the same buyer again, leaves the
    // payer list and its selection alone.
    const auto pick = edORG_ID->OnBtnClick;
    edORG_ID->OnBtnClick = [this, pick](QObject* s) {
        const QVariant before = DataSource() ? DataSource()->value(QStringLiteral("ORG_ID")) : QVariant();
        if (pick)
            pick(s);
        if (DataSource() && DataSource()->value(QStringLiteral("ORG_ID")) != before)
            LoadPayers();
    };
    edORG_ID->OnClearBtnClick = [this] { LoadPayers(); };
    label(this, "lPAYER_ID", QStringLiteral("Payer"), 316, 56, 296);
    cbPayer = new QComboBox(this);
    cbPayer->setObjectName(QStringLiteral("cbPayer"));
    cbPayer->setGeometry(316, 74, 296, 24);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // list in LoadPayers never writes PAYER_ID. The blank first item carries an empty variant, so
    // choosing it clears the field.
    connect(cbPayer, &QComboBox::activated, this, [this] {
        if (dataset::Query* q = DataSource()) {
            if (q->state() == dataset::State::Browse)
                q->edit();
            q->setValue(QStringLiteral("PAYER_ID"), cbPayer->currentData());
        }
    });
    // The two tables spell the responsible centre column differently, CENTER_RESPONSIBLE_ID for
    // invoices and CENTER_RESPONCIBLE_ID for contracts. Both spellings are live field names, so
    // making them alike here would unbind one of the forms.
    const bool invoice = QLatin1String(name) == QLatin1String("fJOR_INVOICES_EDITOR");
    const char* centre = invoice ? "CENTER_RESPONSIBLE_ID" : "CENTER_RESPONCIBLE_ID";
    label(this, "lCENTER", QStringLiteral("Center Responsible"), 8, 104, 300);
    lookup(this, "edCENTER", centre, QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
           QRect(8, 122, 300, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 316, 104, 296);
    lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
           [] { return NewDicEmployee(); }, QRect(316, 122, 296, 24));
    if (invoice) {
        label(this, "lSUPPLIER_ID", QStringLiteral("Supplier"), 8, 152, 300);
        lookup(this, "edSUPPLIER_ID", "SUPPLIER_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"),
               [] { return NewDicOrg(); }, QRect(8, 170, 300, 24));
    } else {
        label(this, "lDATE_FROM", QStringLiteral("Valid from"), 8, 152, 150);
        control<TUDBDateTimeEditor>(this, "edDATE_FROM", "DATE_FROM", QRect(8, 170, 150, 24));
        label(this, "lDATE_TO", QStringLiteral("Valid to"), 166, 152, 150);
        control<TUDBDateTimeEditor>(this, "edDATE_TO", "DATE_TO", QRect(166, 170, 150, 24));
    }
    label(this, "lSUM_BASE", QStringLiteral("Base sum"), 8, 200, 150);
    // Both header sums are for display; the user changes them through the lines.
    calc(this, "edSUM_BASE", "SUM_BASE", QRect(8, 218, 150, 24))->SetReadOnly(true);
    label(this, "lSUM_OUT", QStringLiteral("Sum"), 166, 200, 150);
    calc(this, "edSUM_OUT", "SUM_OUT", QRect(166, 218, 150, 24))->SetReadOnly(true);
    label(this, "lSumDisc", QStringLiteral("Discount"), 324, 200, 150);
    edSumDisc = freeCalc(this, "edSumDisc", QRect(324, 218, 150, 24), true);
    label(this, "lDESCR", QStringLiteral("Description"), 8, 248, 300);
    control<TUDBMemo>(this, "edDESCR", "DESCR", QRect(8, 266, 604, 60));
    ensureCreated();
}

void TfJOR_INVOICES_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The discount has no field of its own. It is the base sum less the sum, so 100 and 90 show
    // 10.
    if (dataset::Query* q = DataSource())
        showValue(edSumDisc, q->value(QStringLiteral("SUM_BASE")).toDouble() - q->value(QStringLiteral("SUM_OUT")).toDouble());
    if (m_loadOnShow)
        LoadPayers();
}

// Rebuilds the payer list for the current buyer. The old items go first, so without a buyer the
// box ends up empty rather than offering the previous buyer's payers.
void TfJOR_INVOICES_EDITOR::LoadPayers()
{
    cbPayer->clear();
    dataset::Query* q = DataSource();
    if (!q || !isSet(q->value(QStringLiteral("ORG_ID"))))
        return;
    cbPayer->addItem(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from Z$DIC_ORG_ORG_S(:IN_ORG_ID)"), {q->value(QStringLiteral("ORG_ID"))},
                  rows);
    for (const auto& r : rows)
        cbPayer->addItem(r.value(1).toString(), r.value(0));
    // findData gives -1 when the stored payer is not among the buyer's payers, and qMax turns that
    // into 0, the blank item. The selection alone changes here; PAYER_ID keeps its value until the
    // user picks an item.
    cbPayer->setCurrentIndex(qMax(0, cbPayer->findData(q->value(QStringLiteral("PAYER_ID")))));
}

// The name given to the base constructor is not the invoice editor's, which selects the validity
// dates in place of the supplier and the contract spelling of the centre column.
TfJOR_CONTRACTS_EDITOR::TfJOR_CONTRACTS_EDITOR(QWidget* owner) : TfJOR_INVOICES_EDITOR(owner, "fJOR_CONTRACTS_EDITOR")
{
    setWindowTitle(QStringLiteral("Contract"));
    // The contract's card builds its payer list only when the buyer changes.
    m_loadOnShow = false;
    // Finds the date edit by the object name the base constructor gave it, and uses the result
    // unchecked. Renaming that control there means renaming it here too.
    findChild<TUDBDateTimeEditor*>(QStringLiteral("edDATE_TIME"))->SetKind(TdtKind::dtDate);
}

// ---- the invoice line ----------------------------------------------------------------

TfJOR_INVOICES_DT_EDITOR::TfJOR_INVOICES_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_INVOICES_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Invoice line"));
    resize(560, 260);
    label(this, "lBarcode", QStringLiteral("Barcode"), 8, 8, 160);
    edBarcode = new QLineEdit(this);
    edBarcode->setObjectName(QStringLiteral("edBarcode"));
    edBarcode->setGeometry(8, 26, 160, 24);
    // The filter lets Enter in this box look up goods, see eventFilter.
    edBarcode->installEventFilter(this);
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 176, 8, 376);
    edGOODS_ID = lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(176, 26, 376, 24));
    // Works like the buyer lookup in the header editor: prices and count are reset only if the
    // goods really changed, so reopening the catalogue and picking the same goods keeps what was
    // typed.
    const auto pick = edGOODS_ID->OnBtnClick;
    edGOODS_ID->OnBtnClick = [this, pick](QObject* s) {
        const QVariant before = DataSource() ? DataSource()->value(QStringLiteral("GOODS_ID")) : QVariant();
        if (pick)
            pick(s);
        if (DataSource() && DataSource()->value(QStringLiteral("GOODS_ID")) != before)
            GoodsChange();
    };
    edGOODS_ID->OnClearBtnClick = [this] { GoodsChange(); };
    label(this, "lCNT", QStringLiteral("Count"), 8, 56, 130);
    edCNT = calc(this, "edCNT", "CNT", QRect(8, 74, 130, 24));
    label(this, "lPRICE_BASE", QStringLiteral("Base price"), 146, 56, 130);
    edPRICE_BASE = calc(this, "edPRICE_BASE", "PRICE_BASE", QRect(146, 74, 130, 24));
    label(this, "lPRICE", QStringLiteral("Price"), 284, 56, 130);
    edPRICE = calc(this, "edPRICE", "PRICE", QRect(284, 74, 130, 24));
    label(this, "lSUM_BASE", QStringLiteral("Base sum"), 146, 104, 130);
    edSUM_BASE = calc(this, "edSUM_BASE", "SUM_BASE", QRect(146, 122, 130, 24));
    label(this, "lSUM_OUT", QStringLiteral("Sum"), 284, 104, 130);
    edSUM_OUT = calc(this, "edSUM_OUT", "SUM_OUT", QRect(284, 122, 130, 24));
    label(this, "lSumDisc", QStringLiteral("Discount"), 422, 104, 130);
    edSumDisc = freeCalc(this, "edSumDisc", QRect(422, 122, 130, 24), true);
    label(this, "lDESCR", QStringLiteral("Description"), 8, 152, 300);
    control<TUDBMemo>(this, "edDESCR", "DESCR", QRect(8, 170, 544, 44));
    // Recalculates on every keystroke in the five linked edits. m_quiet is set while setField
    // writes, so a value placed by code does not come back here as if it had been typed.
    for (TUDBCalcEdit* e : {edCNT, edPRICE_BASE, edPRICE, edSUM_BASE, edSUM_OUT})
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (!m_quiet)
                ValueChange(e);
        });
    edCNT->installEventFilter(this);
    ensureCreated();
}

void TfJOR_INVOICES_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    updateDiscount();
}

// Writes one field and does nothing without a dataset. m_quiet is a plain flag and not a counter,
// so a nested call would clear it too early.
void TfJOR_INVOICES_DT_EDITOR::setField(const char* name, const QVariant& v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    // The partner edit shows the value without running its own handler.
    m_quiet = true;
    q->setValue(QLatin1String(name), v);
    m_quiet = false;
}

// Reads the two sum edits and not the record, so it has to run after they show their new values.
void TfJOR_INVOICES_DT_EDITOR::updateDiscount()
{
    showValue(edSumDisc, edSUM_BASE->value() - edSUM_OUT->value());
}

// The edit that was typed in decides which partner is recomputed, and the typed value itself is
// left alone. With count 3, a price of 33.33 sets the sum to 99.99; typing 100 as the sum sets the
// price to 33.33 and leaves the sum at 100.
void TfJOR_INVOICES_DT_EDITOR::ValueChange(QObject* sender)
{
    const double cnt = edCNT->value();
    if (sender == edCNT) {
        // While the count is being retyped it may be empty or zero for a moment. The sums then
        // stay as they are until a positive count is typed or the focus leaves the edit.
        if (cnt > 0) {
            setField("SUM_BASE", InvoiceRound2(static_cast<long double>(cnt) * edPRICE_BASE->value()));
            setField("SUM_OUT", InvoiceRound2(static_cast<long double>(cnt) * edPRICE->value()));
        }
    } else if (sender == edPRICE_BASE) {
        setField("SUM_BASE", InvoiceRound2(static_cast<long double>(cnt) * edPRICE_BASE->value()));
    } else if (sender == edPRICE) {
        setField("SUM_OUT", InvoiceRound2(static_cast<long double>(cnt) * edPRICE->value()));
    } else if (sender == edSUM_BASE) {
        // A zero count would divide by zero, so the price becomes 0 instead. The same holds for
        // the other sum below.
        setField("PRICE_BASE", cnt == 0 ? 0.0 : InvoiceRound2(static_cast<long double>(edSUM_BASE->value()) / cnt));
    } else if (sender == edSUM_OUT) {
        setField("PRICE", cnt == 0 ? 0.0 : InvoiceRound2(static_cast<long double>(edSUM_OUT->value()) / cnt));
    }
    updateDiscount();
}

// Resets the line after GOODS_ID has changed, so the field must be written before this is called.
// Cleared goods zero the count and both prices; new goods start at count 1 with the same value in
// both prices, hence no discount.
void TfJOR_INVOICES_DT_EDITOR::GoodsChange()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    if (!isSet(goods)) {
        setField("CNT", 0);
        setField("PRICE", 0);
        setField("PRICE_BASE", 0);
    } else {
        // Without a header query there is no date or subdivision to price by, and the price is 0.
        const double price = Invoice ? InvoiceGoodsPrice(goods, Invoice->value(QStringLiteral("DATE_TIME")),
                                                         Invoice->value(QStringLiteral("SUBDIVISION_ID")))
                                     : 0.0;
        setField("CNT", 1);
        setField("PRICE", price);
        setField("PRICE_BASE", price);
    }
    // The sums follow the new count and prices, so the line never shows a sum of another goods.
    ValueChange(edCNT);
    // These two calls matter when the goods were cleared. The count is then 0 and the call for the
    // count leaves the sums untouched, while the price branches have no such test and write 0 to
    // both.
    ValueChange(edPRICE_BASE);
    ValueChange(edPRICE);
}

void TfJOR_INVOICES_DT_EDITOR::BarcodeEnter()
{
    dataset::Query* q = DataSource();
    // The focus moves first, which gives the OK button its default role back through eventFilter,
    // and the count is ready for typing when its text is selected at the end.
    edCNT->setFocus();
    const QString text = edBarcode->text().trimmed();
    QString code;
    double weight = 0;
    // The weight form is tried first because its goods code is only a part of the scanned text.
    // The weight becomes the count, so a label for 1.25 puts 1.25 in CNT, and the call to
    // ValueChange brings the sums along.
    if (ParseWeightBarcode(text, code, weight)) {
        // This branch works only on a record already being edited or inserted; a browsed one is
        // left alone, although setField could open it.
        if (q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert)) {
            const std::int64_t goods = FindGoodsByBarcode(code, false);
            if (goods > 0 && q->value(QStringLiteral("GOODS_ID")).toLongLong() != goods)
                setField("GOODS_ID", id64(goods));
            setField("CNT", weight);
            ValueChange(edCNT);
        }
    } else {
        const std::int64_t goods = FindGoodsByBarcode(text, false);
        // A result of zero or less is taken as not found. Scanning the goods already on the line
        // changes nothing, so a count typed earlier is not reset to 1.
        if (goods > 0 && q && q->value(QStringLiteral("GOODS_ID")).toLongLong() != goods) {
            setField("GOODS_ID", id64(goods));
            GoodsChange();
        }
    }
    edCNT->selectAll();
}

bool TfJOR_INVOICES_DT_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edBarcode) {
        // While the barcode has the focus, Enter reads it instead of closing the editor.
        if (event->type() == QEvent::FocusIn && btOk)
            btOk->setDefault(false);
        else if (event->type() == QEvent::FocusOut && btOk)
            btOk->setDefault(true);
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Qt reports the main Enter key and the keypad's as different keys, so both are
            // tested. Returning true ends the event here, so it does not go on to the edit or the
            // dialog.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                BarcodeEnter();
                return true;
            }
        }
    } else if (watched == edCNT && event->type() == QEvent::FocusOut) {
        // Leaving the count always brings the sums in line with it.
        const double cnt = edCNT->value();
        // Unlike ValueChange, this has no test for a positive count, so leaving the edit at 0 sets
        // both sums to 0. It also replaces a sum typed by hand: 100 over 3 pieces gave a price of
        // 33.33, and leaving the count makes the sum 99.99.
        setField("SUM_BASE", InvoiceRound2(static_cast<long double>(cnt) * edPRICE_BASE->value()));
        setField("SUM_OUT", InvoiceRound2(static_cast<long double>(cnt) * edPRICE->value()));
        updateDiscount();
    }
    return TfEditor::eventFilter(watched, event);
}

// ---- the contracts journal -----------------------------------------------------------

TfJOR_CONTRACTS::TfJOR_CONTRACTS(QWidget* owner) : TfJorDSDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_CONTRACTS"));
    setWindowTitle(QStringLiteral("Contracts"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    numerator = QStringLiteral("JOR_CONTRACTS");
    acMakeInvoice = addFormAction(QStringLiteral("acMakeInvoice"));
    acMakeInvoice->setText(QStringLiteral("Make Invoice"));
    connect(acMakeInvoice, &QAction::triggered, this, [this] { acMakeInvoiceExecute(); });
    ensureCreated();
}

void TfJOR_CONTRACTS::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CONTRACTS_EDITOR(o); };
    frDetail->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_CONTRACTS_DT_EDITOR(o); };
    frDetail->GridOnAction = [this](QObject*, TEditAction) {
        if (frMaster->qr() && frMaster->hasRows())
            frMaster->qr()->refreshRecord();
    };
    // Puts the new action, with a separator before it, in front of the last two menu items: with 6
    // items it goes before index 4. For a menu of one item qMax keeps the index at 0, and for an
    // empty one value() gives a null action, which Qt treats as append.
    const QList<QAction*> items = frMaster->pm->actions();
    QAction* before = items.value(qMax(0, items.size() - 2));
    frMaster->pm->insertSeparator(before);
    frMaster->pm->insertAction(before, acMakeInvoice);
}

// Opens an invoice journal in code, lets the user fill in a new header preset from the contract,
// then has the database make the lines. The steps depend on each other: the procedure needs the ID
// of an invoice that has been added.
void TfJOR_CONTRACTS::acMakeInvoiceExecute()
{
    if (!frMaster->hasRows())
        return;
    dataset::Query* contract = frMaster->qr();
    auto invoices = std::make_unique<TfJOR_INVOICES>(this);
    QVariant folder;
    GetDefaultNode(QStringLiteral("JOR_INVOICES"), true, folder);
    // The unique_ptr owns this journal. If it also deleted itself on close, it would be destroyed
    // twice.
    invoices->setAttribute(Qt::WA_DeleteOnClose, false);
    invoices->ModalMode = true;
    // The filter is set before OpenData, so the data opens on ID = -1 and not on the whole list of
    // invoices.
    invoices->setModalFilter(QStringLiteral("ID = -1"));
    invoices->OpenData();
    uGeoGrid::TfrGrid* grid = invoices->frMaster;
    // The preset values have to be registered before the add action starts, since the new row is
    // made inside that action.
    grid->AddPreValue(QStringLiteral("GRP_ID"), folder);
    grid->AddPreValue(QStringLiteral("DATE_TIME"), GetServerDateTime());
    grid->AddPreValue(QStringLiteral("SUBDIVISION_ID"), contract->value(QStringLiteral("SUBDIVISION_ID")));
    // The target and source names differ by one letter because the two tables spell the column
    // differently.
    grid->AddPreValue(QStringLiteral("CENTER_RESPONSIBLE_ID"), contract->value(QStringLiteral("CENTER_RESPONCIBLE_ID")));
    grid->AddPreValue(QStringLiteral("PAYER_ID"), contract->value(QStringLiteral("PAYER_ID")));
    grid->AddPreValue(QStringLiteral("ORG_ID"), contract->value(QStringLiteral("ORG_ID")));
    grid->AddPreValue(QStringLiteral("EMPLOYEE_ID"), contract->value(QStringLiteral("EMPLOYEE_ID")));
    // If the add does not succeed, the method ends before either procedure runs, and the local
    // journal is released on return.
    if (!grid->ExecuteGridAction(eacAdd))
        return;
    const QVariant invoice = grid->qr()->value(QStringLiteral("ID"));
    // The contract's ID goes first and the invoice's second. Here frMaster is the contract grid of
    // this form, while grid belongs to the temporary invoice journal.
    SqlExecProcedure(QStringLiteral("MAKE_INVOICE_BY_CONTRACT"), {id64(frMaster->ID()), invoice});
    // Posting is optional: without a dialogs object, or if the user declines, the invoice stays as
    // created with its lines.
    TUDBDialogs* d = dialogs();
    // Posted through the state procedure, so the posting right is checked.
    if (d && d->Confirm(message("doccrtdfixconf")))
        SqlExecValue(QStringLiteral("execute procedure SET_DOC_STATE(:JOR, :ID, 1)"),
                     {QStringLiteral("JOR_INVOICES"), invoice});
}

// ---- the contract line -----------------------------------------------------------------

TfJOR_CONTRACTS_DT_EDITOR::TfJOR_CONTRACTS_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CONTRACTS_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Contract line"));
    resize(560, 230);
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 8, 8, 544);
    edGOODS_ID = lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(8, 26, 544, 24));
    label(this, "lCNT", QStringLiteral("Count"), 8, 56, 130);
    edCNT = calc(this, "edCNT", "CNT", QRect(8, 74, 130, 24));
    label(this, "lPRICE_BASE", QStringLiteral("Base price"), 146, 56, 130);
    edPRICE_BASE = calc(this, "edPRICE_BASE", "PRICE_BASE", QRect(146, 74, 130, 24));
    label(this, "lPRICE", QStringLiteral("Price"), 284, 56, 130);
    edPrice = calc(this, "edPrice", "PRICE", QRect(284, 74, 130, 24));
    label(this, "lSUM_BASE", QStringLiteral("Base sum"), 146, 104, 130);
    // The two sums are free edits, not bound to SUM_BASE and SUM_OUT. A typed sum therefore
    // reaches the record through the price worked out from it in EditExit.
    edSumBase = freeCalc(this, "edSumBase", QRect(146, 122, 130, 24), false);
    label(this, "lSUM_OUT", QStringLiteral("Sum"), 284, 104, 130);
    edSum = freeCalc(this, "edSum", QRect(284, 122, 130, 24), false);
    label(this, "lSumDisc", QStringLiteral("Discount"), 422, 104, 130);
    edSumDisc = freeCalc(this, "edSumDisc", QRect(422, 122, 130, 24), true);
    label(this, "lDESCR", QStringLiteral("Description"), 8, 152, 300);
    control<TUDBMemo>(this, "edDESCR", "DESCR", QRect(8, 170, 544, 30));
    // Prices and sums are recomputed when an edit loses the focus, not on each keystroke as in the
    // invoice line. While a sum is being typed, only the discount follows it.
    for (TUDBCalcEdit* e : {edCNT, edPRICE_BASE, edPrice, edSumBase, edSum})
        e->installEventFilter(this);
    for (TUDBCalcEdit* e : {edSumBase, edSum})
        connect(e, &QLineEdit::textEdited, this, [this] { showValue(edSumDisc, edSumBase->value() - edSum->value()); });
    ensureCreated();
}

void TfJOR_CONTRACTS_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The free sum edits have no binding to fill them, so they are loaded from the record here,
    // before the discount is worked out from them.
    if (dataset::Query* q = DataSource()) {
        showValue(edSumBase, q->value(QStringLiteral("SUM_BASE")).toDouble());
        showValue(edSum, q->value(QStringLiteral("SUM_OUT")).toDouble());
    }
    showValue(edSumDisc, edSumBase->value() - edSum->value());
}

// Needs no quiet flag like the invoice line's, because recalculation here starts from a lost focus
// and not from a change of text.
void TfJOR_CONTRACTS_DT_EDITOR::setField(const char* name, double v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(name), v);
}

// Leaving the count keeps the sums and derives the prices: a sum of 100 over 3 pieces gives 33.33.
// Leaving a price then works the other way and sets the sum to 99.99. On a new line with sums at
// 0, leaving a count of 5 gives price 0, and entering a price of 10 afterwards brings the sum to
// 50.
void TfJOR_CONTRACTS_DT_EDITOR::EditExit(QObject* sender)
{
    const double cnt = edCNT->value();
    if (sender == edCNT && cnt > 0) {
        setField("PRICE_BASE", ContractR2(edSumBase->value() / cnt));
        setField("PRICE", ContractR2(edSum->value() / cnt));
    } else if (sender == edPRICE_BASE) {
        showValue(edSumBase, ContractR2(edPRICE_BASE->value() * cnt));
    } else if (sender == edPrice) {
        showValue(edSum, ContractR2(edPrice->value() * cnt));
    } else if (sender == edSumBase && cnt > 0) {
        // The test for a positive count prevents a division by zero; with no count the price stays
        // as it was, where the invoice line would set it to 0.
        setField("PRICE_BASE", ContractR2(edSumBase->value() / cnt));
    } else if (sender == edSum && cnt > 0) {
        setField("PRICE", ContractR2(edSum->value() / cnt));
    }
    showValue(edSumDisc, edSumBase->value() - edSum->value());
}

bool TfJOR_CONTRACTS_DT_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut &&
        (watched == edCNT || watched == edPRICE_BASE || watched == edPrice || watched == edSumBase || watched == edSum)) {
        // The inherited filter runs first and its answer is returned unchanged, so the
        // recalculation does not swallow the focus event.
        const bool r = TfEditor::eventFilter(watched, event);
        EditExit(watched);
        return r;
    }
    return TfEditor::eventFilter(watched, event);
}

// Must run before either journal is looked up by its table name. The forms are created on request,
// one new journal for each call of the function registered here.
void RegisterInvoiceForms()
{
    RegisterTableForm(QStringLiteral("JOR_INVOICES"), [](QWidget* o) { return new TfJOR_INVOICES(o); });
    RegisterTableForm(QStringLiteral("JOR_CONTRACTS"), [](QWidget* o) { return new TfJOR_CONTRACTS(o); });
}

} // namespace tarvik
