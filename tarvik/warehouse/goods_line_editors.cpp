/*
 * Turns input from the keyboard, catalogue, barcode scanner and scales into field values of one
 * goods line and keeps its count, prices and sums in step. Input is stored with setField and then
 * passes through ChangeGood, ChangeUnit or ChangeCntPrices, which switch the edits' events off,
 * run the matching virtual Changing method and switch the events on again. The base line derives
 * only the row sum or the price; the incoming-bill line loads prices for the goods and unit and
 * hands the whole line to RecalcBillInLine. The data set row is the shared state, but an edit
 * being typed in can be ahead of it, so calculations look at both. Master has to be set before
 * FormCreate, because the tax mode is read from it there.
 */
#include "tarvik/warehouse/goods_line_editors.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/barcode_lookup.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// The upper limit calc() gives to the edits it builds, counts and percents as well as sums.
constexpr double kMaxSum = 1e12;

TUDBCalcEdit* calc(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* e = control<TUDBCalcEdit>(parent, name, field, bounds);
    e->SetMaxValue(kMaxSum);
    return e;
}

// May be null, so callers test the result before they show anything.
TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Without the dialogs service the key itself comes back, so there is still some text.
QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// A null query counts as not being edited. Used where a line must not be put into edit just by
// being opened; setField, in contrast, starts the edit itself.
bool editing(const dataset::Query* q)
{
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

} // namespace

// ---- the goods-line base ------------------------------------------------------------

TfJOR_BASE_GOODS_EDITOR::TfJOR_BASE_GOODS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_BASE_GOODS_EDITOR"));
    setWindowTitle(QStringLiteral("Goods line"));
    resize(560, 190);
    label(this, "lBarcode", QStringLiteral("Barcode"), 8, 8, 160);
    edBarcode = new QLineEdit(this);
    edBarcode->setObjectName(QStringLiteral("edBarcode"));
    edBarcode->setGeometry(8, 26, 160, 24);
    // The filter lets eventFilter take Enter before the dialog can treat it as a press of its
    // default button.
    edBarcode->installEventFilter(this);
    label(this, "lGOODS_ID", QStringLiteral("Goods"), 176, 8, 300);
    edGOODS_ID = lookup(this, "edGOODS_ID", "GOODS_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
                        [] { return NewDicGoods(); }, QRect(176, 26, 376, 24));
    // A goods picked in the catalogue is a change of the goods.
    const auto pick = edGOODS_ID->OnBtnClick;
    // Wraps the handler that lookup() installed. The goods is compared before and after the pick,
    // so closing the catalogue without a new choice keeps the line's count, unit and prices.
    edGOODS_ID->OnBtnClick = [this, pick](QObject* s) {
        const QVariant before = DataSource() ? DataSource()->value(QStringLiteral("GOODS_ID")) : QVariant();
        if (pick)
            pick(s);
        if (DataSource() && DataSource()->value(QStringLiteral("GOODS_ID")) != before && m_eventsOn)
            ChangeGood();
    };
    label(this, "lUNIT_ID", QStringLiteral("Unit"), 8, 56, 160);
    edUNIT_ID = control<TUDBUnitComboBox>(this, "edUNIT_ID", "UNIT_ID", QRect(8, 74, 160, 24));
    // QComboBox emits activated for a user's choice and not for a change made in code, so the unit
    // set by ChangingGood does not come back through here.
    connect(edUNIT_ID, &QComboBox::activated, this, [this] {
        if (m_eventsOn)
            ChangeUnit();
    });
    label(this, "lCnt", QStringLiteral("Count"), 176, 56, 150);
    edCnt = calc(this, "edCnt", "CNT", QRect(176, 74, 120, 24));
    btGetWeight = new QPushButton(QStringLiteral("..."), this);
    btGetWeight->setObjectName(QStringLiteral("btGetWeight"));
    btGetWeight->setGeometry(298, 74, 28, 24);
    btGetWeight->hide();
    connect(btGetWeight, &QPushButton::clicked, this, [this] { btGetWeightClick(); });
    tAutoWeghting = new QTimer(this);
    tAutoWeghting->setObjectName(QStringLiteral("tAutoWeghting"));
    tAutoWeghting->setInterval(1000);
    connect(tAutoWeghting, &QTimer::timeout, this, [this] { tAutoWeghtingTimer(); });
    label(this, "lPrice", QStringLiteral("Price"), 8, 104, 150);
    edPrice = calc(this, "edPrice", "PRICE", QRect(8, 122, 160, 24));
    label(this, "lSUM", QStringLiteral("Sum"), 176, 104, 150);
    edSUM = calc(this, "edSUM", "ROW_SUM", QRect(176, 122, 150, 24));
    edCnt->AddLink(edPrice, edSUM);
    edPrice->AddLink(edCnt, edSUM);
    // eventFilter needs the count's FocusOut to replace a count of 0.
    edCnt->installEventFilter(this);
}

// The scanner callback holds a pointer to this form, so the scanners are closed before they are
// freed and before the form is gone.
TfJOR_BASE_GOODS_EDITOR::~TfJOR_BASE_GOODS_EDITOR()
{
    CloseScanners(BComList);
    FreeScanners(BComList);
}

void TfJOR_BASE_GOODS_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // The scale is asked for only when the workstation option is 1.
    AutoWeight = WsOption(QStringLiteral("IS_AUTO_WEIGHT")).toInt() == 1 && devices::scales::IsFrontScaleSet();
    if (AutoWeight)
        devices::scales::LoadWorkstationScales(CurrentSession().WSID());
    BComList = CreateScanners(QVariant(0), false, [this](TBComPort&, const QByteArray& bytes) {
        ScannerDataReceived(bytes);
    });
    OpenScanners(BComList);
    // The count takes the decimals of the global options; none set leaves six.
    const QVariantMap global =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    // A missing option reads as 0, and 0 or less gives 6 decimals; a setting of 3 gives 3.
    const int decimals = global.value(QStringLiteral("CNT_ROUND_TO")).toInt();
    edCnt->SetDecimalPlaces(decimals > 0 ? decimals : 6);
}

// The unit list is filled straight from the stored goods, not through ChangeGood, which would
// reset the count to 1 and take the first unit. The events come on after that, so the base form
// changes no field while it opens.
void TfJOR_BASE_GOODS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (dataset::Query* q = DataSource())
        edUNIT_ID->SetGoodsID(q->value(QStringLiteral("GOODS_ID")));
    ApplyWeightRule();
    SetEditorsEvent();
    UpdateAutoWeighing();
    edBarcode->setFocus();
}

// Called on show and after a change of goods. It does not ask whether the goods is a weighed one;
// the timer's handler checks that on each tick.
void TfJOR_BASE_GOODS_EDITOR::UpdateAutoWeighing()
{
    if (goodsChosen() && AutoWeight)
        tAutoWeghting->start();
    else
        tAutoWeghting->stop();
}

// Walks up the parents to the nearest grid with an active transaction and reads the goods within
// it. A grid without an active one is passed over; if none is found, the query gets a null
// transaction.
bool TfJOR_BASE_GOODS_EDITOR::IsWeightGoods() const
{
    if (!goodsChosen())
        return false;
    fbsql::Transaction* work = nullptr;
    for (QObject* o = parent(); o && !work; o = o->parent())
        if (auto* grid = qobject_cast<uGeoGrid::TfrGrid*>(o))
            work = grid->tru() && grid->tru()->isActive() ? grid->tru() : nullptr;
    return SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"),
                        {DataSource()->value(QStringLiteral("GOODS_ID"))}, work)
               .toInt() == 1;
}

// Puts the weight on the scales into the count. For goods that are not weighed it returns with the
// timer still running, so a later change of goods is noticed at the next tick.
void TfJOR_BASE_GOODS_EDITOR::tAutoWeghtingTimer()
{
    if (!goodsChosen() || !IsWeightGoods())
        return;
    // Stopped while the scales are read and the line is recalculated, so no tick can start a
    // second reading; the full interval begins again afterwards.
    tAutoWeghting->stop();
    double w = 0;
    try {
        w = devices::scales::ReadActiveScalesWeight();
    } catch (...) {
        // A scale that fails weighs nothing.
        w = 0;
    }
    // A weight of 0 or less leaves the count as it was. Others are rounded to three decimals:
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    if (w > 0) {
        setField("CNT", std::round(w * 1000) / 1000);
        ChangeCntPrices(edCnt);
    }
    tAutoWeghting->start();
}

bool TfJOR_BASE_GOODS_EDITOR::goodsChosen() const
{
    return DataSource() && isSet(DataSource()->value(QStringLiteral("GOODS_ID")));
}

// Null reads as 0 here, and so does a line without a data set; a caller that must tell null from 0
// has to look at the field itself.
double TfJOR_BASE_GOODS_EDITOR::fieldValue(const char* name) const
{
    return DataSource() ? DataSource()->value(QLatin1String(name)).toDouble() : 0;
}

// Writes a field of the current row, starting an edit if the row is only being browsed. The edit
// starts before the values are compared, so even an equal value leaves the row in edit. Without a
// data set nothing happens.
void TfJOR_BASE_GOODS_EDITOR::setField(const char* name, const QVariant& v)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    if (q->value(QLatin1String(name)) != v)
        q->setValue(QLatin1String(name), v);
}

// textEdited comes from typing and not from setText, so values written by code do not start a
// recalculation. The connection is kept in m_wired, which is how ClearEditorsEvent finds it.
void TfJOR_BASE_GOODS_EDITOR::wireCalc(TUDBCalcEdit* e)
{
    m_wired << connect(e, &QLineEdit::textEdited, this, [this, e] { ChangeCntPrices(e); });
}

void TfJOR_BASE_GOODS_EDITOR::SetEditorsEvent()
{
    // Clearing first makes a repeated call harmless; otherwise an edit would be wired twice and
    // recalculate twice for one keystroke.
    ClearEditorsEvent();
    for (TUDBCalcEdit* e : {edCnt, edPrice, edSUM})
        wireCalc(e);
    m_eventsOn = true;
}

// Drops the connections in m_wired, including those a derived form added, and lowers m_eventsOn,
// which the goods and unit handlers test because they stay connected.
void TfJOR_BASE_GOODS_EDITOR::ClearEditorsEvent()
{
    for (const QMetaObject::Connection& c : std::as_const(m_wired))
        disconnect(c);
    m_wired.clear();
    m_eventsOn = false;
}

// The switching is not counted: a nested call turns the events on when it ends, even if the outer
// change is still running. A nested call therefore belongs at the end of the outer change, as in
// the bill line's ChangingUnit.
void TfJOR_BASE_GOODS_EDITOR::withEditorsEventOff(const std::function<void()>& change)
{
    ClearEditorsEvent();
    try {
        change();
    } catch (...) {
        SetEditorsEvent();
        throw;
    }
    SetEditorsEvent();
}

// The entry point for a changed count, price or sum. The sender tells the calculation which value
// was given and must be kept, and which ones follow from it.
void TfJOR_BASE_GOODS_EDITOR::ChangeCntPrices(QObject* sender)
{
    withEditorsEventOff([this, sender] { ChangingCntPrices(sender); });
}

void TfJOR_BASE_GOODS_EDITOR::ChangeUnit()
{
    withEditorsEventOff([this] { ChangingUnit(); });
}

void TfJOR_BASE_GOODS_EDITOR::ChangeGood()
{
    withEditorsEventOff([this] { ChangingGood(); });
}

// Starts the line afresh for a new goods. The unit list must be loaded for that goods before its
// first unit is taken, and the unit must be stored before ChangingUnit, since a derived form looks
// up prices by goods and unit. A goods without units gets a null unit.
void TfJOR_BASE_GOODS_EDITOR::ChangingGood()
{
    setField("CNT", 1.0);
    const QVariant goods = DataSource() ? DataSource()->value(QStringLiteral("GOODS_ID")) : QVariant();
    edUNIT_ID->SetGoodsID(goods);
    setField("UNIT_ID", edUNIT_ID->count() > 0 ? edUNIT_ID->GetValueOfIndex(0) : QVariant());
    ChangingUnit();
    UpdateAutoWeighing();
}

void TfJOR_BASE_GOODS_EDITOR::ChangingUnit()
{
    ApplyWeightRule();
}

// With a count of 4, a typed price of 2.5 gives a row sum of 10, and a typed sum of 30 gives a
// price of 7.5. A new count keeps the price and changes the sum.
void TfJOR_BASE_GOODS_EDITOR::ChangingCntPrices(QObject* sender)
{
    if (!goodsChosen())
        return;
    // A count typed but not yet stored is newer than the field, so the edit's value wins while it
    // is modified.
    const double cnt = sender == edCnt || edCnt->isModified() ? edCnt->value() : fieldValue("CNT");
    // A count of 0 leaves price and sum untouched and keeps the division below from dividing by
    // zero.
    if (cnt == 0)
        return;
    if (sender == edCnt || sender == edPrice) {
        const double price = sender == edPrice ? edPrice->value() : fieldValue("PRICE");
        setField("ROW_SUM", R6(price * cnt));
    } else if (sender == edSUM) {
        setField("PRICE", R6(edSUM->value() / cnt));
    }
}

// Shows the weighing button for a weighed goods when there is a front scale, and makes room for
// it. Without the privilege the count of such a goods can then come only from the scale or a
// label; for other goods the edit is made writable again.
void TfJOR_BASE_GOODS_EDITOR::ApplyWeightRule()
{
    bool weighed = false;
    if (goodsChosen() && devices::scales::IsFrontScaleSet())
        weighed = SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"),
                               {DataSource()->value(QStringLiteral("GOODS_ID"))})
                      .toInt() == 1;
    btGetWeight->setVisible(weighed);
    QRect r = edCnt->geometry();
    // Measured from the button and not from the edit's present width, so repeated calls do not
    // shrink it. The button spans 298 to 325: the edit ends at 296 beside it, or at 325 when it is
    // hidden.
    r.setRight(weighed ? btGetWeight->geometry().left() - 2 : btGetWeight->geometry().right());
    edCnt->setGeometry(r);
    edCnt->setReadOnly(weighed && !GetGeneralPrivilege(QStringLiteral("CAN_CHANGE_CNT_WEIGHT")));
}

void TfJOR_BASE_GOODS_EDITOR::btGetWeightClick()
{
    const double w = devices::scales::ReadFrontScaleWeight();
    // A reading of 0 or less keeps the present count. Unlike the timer's handler, this one stores
    // the weight without rounding it.
    if (w > 0) {
        setField("CNT", w);
        ChangeCntPrices(edCnt);
    }
}

// Serves both Enter in the barcode field and the serial scanner. Focus moves to the count first,
// even when the text is empty.
void TfJOR_BASE_GOODS_EDITOR::ProcessBarcode()
{
    const QString text = edBarcode->text().trimmed();
    edCnt->setFocus();
    if (text.isEmpty())
        return;
    QString code;
    double weight = 1;
    const bool label = ParseWeightBarcode(text, code, weight);
    // A weight label is ignored unless the row is already being edited; a plain barcode goes on,
    // and setField starts the edit if needed.
    if (label && !editing(DataSource()))
        return;
    const std::int64_t id = FindGoodsByBarcode(label ? code : text, false);
    // A negative result leaves the line as it is, while 0 goes on and clears the goods to null.
    if (id < 0)
        return;
    const QVariant goods = id == 0 ? QVariant() : QVariant::fromValue<qlonglong>(id);
    // Scanning the goods the line already has skips ChangeGood, so its count, unit and prices
    // stay.
    if (DataSource() && DataSource()->value(QStringLiteral("GOODS_ID")) != goods) {
        setField("GOODS_ID", goods);
        ChangeGood();
    }
    // The weight must follow ChangeGood, which sets the count to 1: a label of 0.75 on a new goods
    // takes the count to 1 and then to 0.75.
    if (label && id > 0) {
        setField("CNT", weight);
        ChangeCntPrices(edCnt);
    }
    // With the count selected, the next typed digits replace it.
    edCnt->selectAll();
}

// Data may arrive in pieces, so it is collected across calls. After 20 characters, the first 13
// are processed as a barcode, 3 are dropped and 4 stay in the buffer; 32 characters give two
// barcodes, taken in order.
void TfJOR_BASE_GOODS_EDITOR::ScannerDataReceived(const QByteArray& bytes)
{
    for (const char b : bytes)
        m_scanBuffer.append(QChar::fromLatin1(b));
    // Every 16 characters are one frame whose first 13 are the barcode; what follows a
    // frame waits for the next one.
    while (m_scanBuffer.size() >= 16) {
        const QString code = m_scanBuffer.left(13);
        m_scanBuffer.remove(0, 16);
        edBarcode->setText(code);
        ProcessBarcode();
    }
}

void TfJOR_BASE_GOODS_EDITOR::FormCloseQuery(bool& canClose)
{
    TfEditor::FormCloseQuery(canClose);
}

// Accepting is refused only when both the edit and the field hold 0, so a count typed but not yet
// stored is enough. A refusal returns before the base call, which leaves the dialog open with its
// events and timer still working. Rejecting skips the count check and the writing of edits.
void TfJOR_BASE_GOODS_EDITOR::done(int r)
{
    if (r == QDialog::Accepted) {
        if (edCnt->value() == 0 && fieldValue("CNT") == 0) {
            if (TUDBDialogs* d = dialogs())
                d->Error(message(QStringLiteral("billincntzero")));
            return;
        }
        // The edit left last still holds what was typed in it.
        for (auto* e : findChildren<TUDBCalcEdit*>())
            if (e->dataLink().editing())
                e->UpdateData();
    }
    // Past this point the line is closing: neither typing nor a weighing tick may change it while
    // the base finishes.
    ClearEditorsEvent();
    tAutoWeghting->stop();
    TfEditor::done(r);
}

bool TfJOR_BASE_GOODS_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter in the barcode field takes the barcode and never closes the editor.
        if (watched == edBarcode && enter) {
            ProcessBarcode();
            // Consumes the key, so the dialog never sees it.
            return true;
        }
    }
    // Leaving the count at 0 with a goods chosen makes it 1 and recalculates the sums. Both the
    // field and the edit must be 0, so a typed count that is not stored yet is not overwritten.
    // The event still goes on to the base.
    if (watched == edCnt && event->type() == QEvent::FocusOut && goodsChosen() && fieldValue("CNT") == 0 &&
        edCnt->value() == 0) {
        setField("CNT", 1.0);
        ChangeCntPrices(edCnt);
    }
    return TfEditor::eventFilter(watched, event);
}

// ---- the incoming-bill line ---------------------------------------------------------

TfJOR_BILL_IN_DET_EDITOR::TfJOR_BILL_IN_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_IN_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Incoming bill line"));
    resize(560, 372);
    // Prices.
    label(this, "lWithTax", QStringLiteral("Price with tax"), 336, 56, 150);
    edWithTax = calc(this, "edWithTax", "PRICE_WITH_TAX", QRect(336, 74, 104, 24));
    label(this, "lTax", QStringLiteral("Tax %"), 448, 56, 100);
    edTax = calc(this, "edTax", "TAX", QRect(448, 74, 104, 24));
    label(this, "lOriginPrice", QStringLiteral("Base"), 336, 104, 100);
    edOriginPrice = calc(this, "edOriginPrice", "PRICE_BASE", QRect(336, 122, 104, 24));
    // The filter reports FocusIn, when eventFilter notes whether the price with tax was empty.
    edOriginPrice->installEventFilter(this);
    // Sums.
    label(this, "lSumWithTax", QStringLiteral("Sum with tax"), 8, 152, 150);
    edSumWithTax = calc(this, "edSumWithTax", "SUM_WITH_TAX", QRect(8, 170, 160, 24));
    label(this, "lSumTax", QStringLiteral("Tax sum"), 176, 152, 150);
    edSumTax = calc(this, "edSumTax", "SUM_TAX", QRect(176, 170, 150, 24));
    label(this, "lSumBase", QStringLiteral("Base sum"), 336, 152, 100);
    edSumBase = calc(this, "edSumBase", "SUM_BASE", QRect(336, 170, 104, 24));
    // A result, not an input: ChangingCntPrices has no kind of change for the base sum, the
    // discount sum or the recommended price.
    edSumBase->SetReadOnly(true);
    label(this, "lSumDisc", QStringLiteral("Discount sum"), 448, 152, 104);
    edSumDisc = calc(this, "edSumDisc", "SUM_DISC", QRect(448, 170, 104, 24));
    edSumDisc->SetReadOnly(true);
    // The future sale price.
    gpOutPrice = new QGroupBox(QStringLiteral("Out Price"), this);
    gpOutPrice->setObjectName(QStringLiteral("gpOutPrice"));
    // The edits inside are children of the box, placed relative to it, so hiding the box hides
    // them together.
    gpOutPrice->setGeometry(8, 204, 544, 70);
    label(gpOutPrice, "lOutPrice", QStringLiteral("Out Price"), 8, 18, 120);
    edOutPrice = calc(gpOutPrice, "edOutPrice", "OUT_PRICE", QRect(8, 36, 124, 24));
    label(gpOutPrice, "lPercent", QStringLiteral("Markup %"), 140, 18, 120);
    edPercent = calc(gpOutPrice, "edPercent", "PERCENT", QRect(140, 36, 124, 24));
    label(gpOutPrice, "lRecommPerc", QStringLiteral("Recommended %"), 272, 18, 130);
    edRecommPerc = calc(gpOutPrice, "edRecommPerc", "RECOMM_PERCENT", QRect(272, 36, 124, 24));
    edRecommPerc->SetReadOnly(true);
    label(gpOutPrice, "lRecomPrice", QStringLiteral("Recommended price"), 404, 18, 136);
    edRecomPrice = calc(gpOutPrice, "edRecomPrice", "RECOMM_OUT_PRICE", QRect(404, 36, 132, 24));
    edRecomPrice->SetReadOnly(true);
    edCnt->AddLink(edWithTax, edSumWithTax);
    edCnt->AddLink(edOriginPrice, edSumBase);
}

void TfJOR_BILL_IN_DET_EDITOR::FormCreate()
{
    TfJOR_BASE_GOODS_EDITOR::FormCreate();
    // Without a Master row the line counts as untaxed.
    IsTax = Master && Master->value(QStringLiteral("IS_TAX_IN")).toInt() == 1;
    if (!IsTax) {
        // The tax fields are zeroed only in a row already being edited; setField would otherwise
        // start an edit on a line that was merely opened.
        if (dataset::Query* q = DataSource(); editing(q)) {
            setField("SUM_TAX", 0.0);
            setField("TAX", 0.0);
        }
        // In an untaxed bill the price with tax and the base price remain open for typing.
        for (TUDBCalcEdit* e : {edSumTax, edTax, edPrice, edSumWithTax}) {
            e->setEnabled(false);
            e->SetReadOnly(true);
        }
    }
    // The form shrinks by the height of the hidden box, 70, so a height of 372 becomes 302.
    if (WsOption(QStringLiteral("BILL_IN_DT_OUT_PRICE")).toInt() != 1) {
        gpOutPrice->hide();
        resize(width(), height() - gpOutPrice->height());
    }
}

void TfJOR_BILL_IN_DET_EDITOR::FormShow()
{
    TfJOR_BASE_GOODS_EDITOR::FormShow();
    LoadRecommendedPercent();
}

void TfJOR_BILL_IN_DET_EDITOR::SetEditorsEvent()
{
    // Has to run first: it clears m_wired, and connections made before it would be lost.
    TfJOR_BASE_GOODS_EDITOR::SetEditorsEvent();
    for (TUDBCalcEdit* e : {edRecommPerc, edOutPrice, edRecomPrice, edPercent, edTax, edWithTax, edSumWithTax, edSumTax,
                            edOriginPrice, edSumBase, edSumDisc})
        wireCalc(e);
    m_eventsOn = true;
}

// m_wired holds the connections of this form's own edits too, so the base clears them along with
// the rest.
void TfJOR_BILL_IN_DET_EDITOR::ClearEditorsEvent()
{
    TfJOR_BASE_GOODS_EDITOR::ClearEditorsEvent();
}

// Reloads what depends on goods and unit. The incoming price comes first, because the recommended
// price and the markup are both worked out from PRICE_WITH_TAX.
void TfJOR_BILL_IN_DET_EDITOR::ChangingUnit()
{
    TfJOR_BASE_GOODS_EDITOR::ChangingUnit();
    LoadIncomingPrice();
    LoadRecommendedPercent();
    LoadOutPrice();
    // Two passes: the first treats the price with tax as the value given, the second the count.
    // The second goes through ChangeCntPrices, which turns the events on again, so it stays last.
    ChangingCntPrices(edWithTax);
    ChangeCntPrices(edCnt);
}

// A return takes the outgoing price at the document's date and stock; another bill takes the
// incoming price for the goods, unit and stock. A query without a value gives 0. Without a line or
// a Master row the prices stay as they are.
void TfJOR_BILL_IN_DET_EDITOR::LoadIncomingPrice()
{
    dataset::Query* q = DataSource();
    if (!q || !Master)
        return;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    QVariant p;
    if (Master->value(QStringLiteral("IS_RETURN")).toInt() == 1)
        p = SqlExecValue(QStringLiteral("select PRICE from GET_OUT_PRICE(null, :GID, :DTF, null, :SUBID)"),
                         {goods, Master->value(QStringLiteral("DATE_TIME")),
                          Master->value(QStringLiteral("SUBDIVISION_ID"))});
    else
        p = SqlExecValue(QStringLiteral("select * from GET_INCOM_PRICE_FOR_UNIT(:GOODS_ID, :UNIT_ID, :SUBDIV_ID)"),
                         {goods, q->value(QStringLiteral("UNIT_ID")), Master->value(QStringLiteral("SUBDIVISION_ID"))});
    const double price = p.toDouble();
    // The three prices start out equal; ChangingUnit then recalculates the line from
    // PRICE_WITH_TAX.
    setField("PRICE_WITH_TAX", price);
    setField("PRICE", price);
    setField("PRICE_BASE", price);
}

// Also runs when the form is shown, hence the demand that the row is already being edited: viewing
// a line must not change it.
void TfJOR_BILL_IN_DET_EDITOR::LoadRecommendedPercent()
{
    dataset::Query* q = DataSource();
    if (!q || !Master || !goodsChosen() || !isSet(q->value(QStringLiteral("UNIT_ID"))) || !editing(q))
        return;
    const double perc = static_cast<double>(RoundToDecimals(
        4, SqlExecValue(QStringLiteral("select PERCENT from GET_BILL_IN_DET_RECCOM_PERC(:GOODS_ID, :SUBDIV_ID)"),
                        {q->value(QStringLiteral("GOODS_ID")), Master->value(QStringLiteral("SUBDIVISION_ID"))})
               .toDouble()));
    setField("RECOMM_PERCENT", perc);
    // A recommended 25 percent on a price with tax of 80 gives 125 * 80 / 100 = 100.
    setField("RECOMM_OUT_PRICE", R2((perc + 100) * fieldValue("PRICE_WITH_TAX") / 100));
}

void TfJOR_BILL_IN_DET_EDITOR::LoadOutPrice()
{
    dataset::Query* q = DataSource();
    if (!q || !Master || !goodsChosen())
        return;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    const QVariant stock = Master->value(QStringLiteral("SUBDIVISION_ID"));
    // True when the goods' group is on the price list of the document's stock.
    const bool onList =
        SqlExecValue(QStringLiteral("select first 1 1 from DIC_PRICE_LIST_GRP PLG, DIC_GOODS G where G.GRP_ID = "
                                    "PLG.GOODS_GRP_ID and G.ID = :GOODS_ID and PLG.SUBDIVISION_ID = :SUBDIVISION_ID"),
                     {goods, stock})
            .toInt() == 1;
    // The privilege is queried only for goods on the list. Both conditions are needed before the
    // sale price and markup can be typed; the values below are loaded either way.
    const bool may = onList &&
                     SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(null, null, "
                                                 "'CAN_CALC_OUT_PRICES')"))
                             .toInt() == 1;
    edOutPrice->setEnabled(may);
    edPercent->setEnabled(may);
    const double out =
        SqlExecValue(QStringLiteral("select * from GET_OUT_PRICE_EX(:SUBDIV_ID, :GOODS_ID, :UNIT_ID)"),
                     {stock, goods, q->value(QStringLiteral("UNIT_ID"))})
            .toDouble();
    setField("OUT_PRICE", out);
    const double pwt = fieldValue("PRICE_WITH_TAX");
    // A sale price of 150 over a price with tax of 120 is 150 * 100 / 120 - 100 = 25 percent. At a
    // price of 0 there is no markup to work out, and PERCENT keeps its value.
    if (pwt != 0)
        setField("PERCENT", out * 100 / pwt - 100);
}

// Takes the line as the user sees it: the changed edit and others with unsaved typing give their
// text, the rest give their stored field.
BillInLine TfJOR_BILL_IN_DET_EDITOR::readLine(QObject* changed) const
{
    BillInLine l;
    const struct {
        double* value;
        const char* field;
        TUDBCalcEdit* edit;
    } map[] = {{&l.CNT, "CNT", edCnt},
               {&l.PRICE_WITH_TAX, "PRICE_WITH_TAX", edWithTax},
               {&l.PRICE, "PRICE", edPrice},
               {&l.TAX, "TAX", edTax},
               {&l.PRICE_BASE, "PRICE_BASE", edOriginPrice},
               {&l.ROW_SUM, "ROW_SUM", edSUM},
               {&l.SUM_WITH_TAX, "SUM_WITH_TAX", edSumWithTax},
               {&l.SUM_TAX, "SUM_TAX", edSumTax},
               {&l.SUM_BASE, "SUM_BASE", edSumBase},
               {&l.SUM_DISC, "SUM_DISC", edSumDisc},
               {&l.OUT_PRICE, "OUT_PRICE", edOutPrice},
               {&l.PERCENT, "PERCENT", edPercent},
               {&l.RECOMM_PERCENT, "RECOMM_PERCENT", edRecommPerc},
               {&l.RECOMM_OUT_PRICE, "RECOMM_OUT_PRICE", edRecomPrice}};
    // An edit typed in and not yet left holds its value in its text (modified since the
    // field last wrote it).
    for (const auto& m : map)
        *m.value = m.edit == changed || m.edit->isModified() ? m.edit->value() : fieldValue(m.field);
    return l;
}

void TfJOR_BILL_IN_DET_EDITOR::writeLine(const BillInLine& l, QObject* changed)
{
    // Pairs the same fields and edits as the table in readLine; a value added to one table needs
    // its row in the other, or it is read and never stored, or stored without being read.
    const struct {
        double value;
        const char* field;
        TUDBCalcEdit* edit;
    } map[] = {{l.CNT, "CNT", edCnt},
               {l.PRICE_WITH_TAX, "PRICE_WITH_TAX", edWithTax},
               {l.PRICE, "PRICE", edPrice},
               {l.TAX, "TAX", edTax},
               {l.PRICE_BASE, "PRICE_BASE", edOriginPrice},
               {l.ROW_SUM, "ROW_SUM", edSUM},
               {l.SUM_WITH_TAX, "SUM_WITH_TAX", edSumWithTax},
               {l.SUM_TAX, "SUM_TAX", edSumTax},
               {l.SUM_BASE, "SUM_BASE", edSumBase},
               {l.SUM_DISC, "SUM_DISC", edSumDisc},
               {l.OUT_PRICE, "OUT_PRICE", edOutPrice},
               {l.PERCENT, "PERCENT", edPercent},
               {l.RECOMM_PERCENT, "RECOMM_PERCENT", edRecommPerc},
               {l.RECOMM_OUT_PRICE, "RECOMM_OUT_PRICE", edRecomPrice}};
    // The edit being typed in keeps its text; its value reaches the field when it is left.
    for (const auto& m : map)
        if (m.edit != changed && (fieldValue(m.field) != m.value || m.edit->isModified() ||
                                  (DataSource() && DataSource()->value(QLatin1String(m.field)).isNull())))
            setField(m.field, m.value);
}

// Replaces the base calculation instead of extending it. Typing a tax percent, for example, finds
// kind TaxPercent, reads the line, lets RecalcBillInLine change it in place and writes the results
// to the fields of the other edits.
void TfJOR_BILL_IN_DET_EDITOR::ChangingCntPrices(QObject* sender)
{
    if (!goodsChosen())
        return;
    static const std::pair<const char*, BillInChanged> kinds[] = {
        {"edCnt", BillInChanged::Count},
        {"edWithTax", BillInChanged::PriceWithTax},
        {"edPrice", BillInChanged::Price},
        {"edTax", BillInChanged::TaxPercent},
        {"edSUM", BillInChanged::LineSum},
        {"edSumWithTax", BillInChanged::SumWithTax},
        {"edSumTax", BillInChanged::TaxSum},
        {"edOriginPrice", BillInChanged::BasePrice},
        {"edRecommPerc", BillInChanged::RecommendedPercent},
        {"edPercent", BillInChanged::MarkupPercent},
        {"edOutPrice", BillInChanged::OutPrice}};
    // Edits are matched by object name, so renaming one in the constructor without changing the
    // table above stops its recalculation without any error. A null or unlisted sender changes
    // nothing.
    const QString name = sender ? sender->objectName() : QString();
    for (const auto& [n, kind] : kinds) {
        if (name != QLatin1String(n))
            continue;
        BillInLine l = readLine(sender);
        BillInRecalcOptions o;
        // isVisibleTo asks whether the box would show along with the form, so the answer is right
        // even while the form itself is not on screen.
        o.outPriceShown = gpOutPrice->isVisibleTo(this);
        o.priceWasEmpty = m_priceWasEmpty;
        RecalcBillInLine(l, kind, o);
        writeLine(l, sender);
        return;
    }
}

bool TfJOR_BILL_IN_DET_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // Noted once on entering the base price, since recalculation during typing may fill the price
    // with tax; each keystroke then sees the state from before the typing.
    if (watched == edOriginPrice && event->type() == QEvent::FocusIn)
        m_priceWasEmpty = fieldValue("PRICE_WITH_TAX") == 0;
    // A count is pasted without its sign; a text that is no number is not pasted.
    if (watched == edCnt && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        // The edit does the pasting itself, so the sign is removed in the clipboard: "-1 234,5" is
        // read as -1234.5 and the clipboard then holds "1234.5". A positive number is only
        // checked, and its text stays as copied.
        QClipboard* clip = QApplication::clipboard();
        QString text = clip->text().trimmed();
        text.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return true;
        if (v < 0)
            clip->setText(QString::number(-v, 'g', 15));
    }
    // The base still has to see the event for Enter in the barcode field and for a count left at
    // 0.
    return TfJOR_BASE_GOODS_EDITOR::eventFilter(watched, event);
}

} // namespace tarvik
