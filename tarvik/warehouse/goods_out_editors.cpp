/*
 * Drives the editors of lines that take goods out of a stock. A change of goods or unit in a
 * visible editor posts the line, re-reads what the server made of it and returns it to edit, after
 * which the rest is queried again and compared with the count. The derived editors steer this
 * through virtual methods that name the stock and the batch code, and add their own prices.
 * Queries for the rest run in the line grid's transaction, and the Sending flag keeps a post from
 * starting another one through the change events it causes.
 */
#include "tarvik/warehouse/goods_out_editors.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace tarvik {

using namespace catalogue_controls;

namespace {

constexpr double kMaxSum = 1e12;

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

QString message(const QString& key)
{
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(key) : key;
}

// A null query counts as not being edited, so callers can pass DataSource() unchecked.
bool editing(const dataset::Query* q)
{
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

// Makes a calculator edit bound to a field, with kMaxSum as its upper limit.
TUDBCalcEdit* calc(QWidget* parent, const char* name, const char* field, const QRect& bounds)
{
    auto* e = control<TUDBCalcEdit>(parent, name, field, bounds);
    e->SetMaxValue(kMaxSum);
    return e;
}

// A plain edit without a field behind it: its text stays as it is until code sets it again, so
// whatever changes the rest must also rewrite it.
QLineEdit* restEdit(QWidget* parent, const char* name, const QRect& bounds)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setGeometry(bounds);
    return e;
}

} // namespace

// ---- the outgoing base --------------------------------------------------------------

TfJOR_BASE_GOODS_OUT_EDITOR::TfJOR_BASE_GOODS_OUT_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BASE_GOODS_OUT_EDITOR"));
    // The server prices an outgoing line from its batches.
    edPrice->SetReadOnly(true);
    edSUM->SetReadOnly(true);
    label(this, "lFromCnt", QStringLiteral("Rest"), 336, 56, 130);
    edFromCnt = restEdit(this, "edFromCnt", QRect(336, 74, 130, 24));
    btBatches = new QPushButton(QStringLiteral("Batches"), this);
    btBatches->setObjectName(QStringLiteral("btBatches"));
    btBatches->setGeometry(474, 74, 78, 24);
    // Qt does not support exceptions that leave a slot, so everything thrown by the click is
    // caught here.
    connect(btBatches, &QPushButton::clicked, this, [this] {
        try {
            btBatchesClick();
        } catch (...) {
            // Errors of the explicit post and of the choice reach the user.
            for (QObject* o = parent(); o; o = o->parent())
                if (auto* grid = qobject_cast<uGeoGrid::TfrGrid*>(o)) {
                    // The nearest grid among the parents shows the error. current_exception() has
                    // to be taken inside the catch block, while the exception is still being
                    // handled.
                    grid->showError(QStringLiteral("cantupdatedata"), std::current_exception());
                    break;
                }
        }
    });
}

// Climbs the parent chain and decides at the first grid it meets: its transaction if that is
// active, otherwise null. Reading the rest in this transaction matters, because Firebird shows
// uncommitted changes only to the transaction that made them.
fbsql::Transaction* TfJOR_BASE_GOODS_OUT_EDITOR::workTransaction() const
{
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* grid = qobject_cast<uGeoGrid::TfrGrid*>(o))
            return grid->tru() && grid->tru()->isActive() ? grid->tru() : nullptr;
    return nullptr;
}

// The edit named as changed counts by its own value even when it is not flagged as modified. With
// 5 in the field and 7 typed, the result is 7; for an untouched edit it is 5. Pass null when no
// edit is the sender.
double TfJOR_BASE_GOODS_OUT_EDITOR::shown(TUDBCalcEdit* e, const char* field, QObject* changed) const
{
    return e == changed || e->isModified() ? e->value() : fieldValue(field);
}

// Gives 0 without a header. The rest and the batch choice both get their stock through this
// method, so a document with another stock column only needs to override it.
std::int64_t TfJOR_BASE_GOODS_OUT_EDITOR::GetSubdivisionID()
{
    return Master ? Master->value(QStringLiteral("SUBDIVISION_ID")).toLongLong() : 0;
}

std::int64_t TfJOR_BASE_GOODS_OUT_EDITOR::GetLineID()
{
    return DataSource() ? DataSource()->value(QStringLiteral("ID")).toLongLong() : 0;
}

QDateTime TfJOR_BASE_GOODS_OUT_EDITOR::GetDocDate()
{
    return Master ? Master->value(QStringLiteral("DATE_TIME")).toDateTime() : QDateTime();
}

void TfJOR_BASE_GOODS_OUT_EDITOR::FormShow()
{
    TfJOR_BASE_GOODS_EDITOR::FormShow();
    CheckRest();
}

// Without both goods and unit nothing is posted and the query's state stays as it was. An
// exception from the post leaves the query to the caller: PostLineQuietly puts it back into edit,
// the batch button reports the error.
void TfJOR_BASE_GOODS_OUT_EDITOR::SendToServer()
{
    dataset::Query* q = DataSource();
    if (!q || !isSet(q->value(QStringLiteral("UNIT_ID"))) || !isSet(q->value(QStringLiteral("GOODS_ID"))))
        return;
    Sending = true;
    // The destructor resets the flag on every way out, including an exception. It runs after the
    // final edit() call, so events raised by that call still find Sending true.
    struct Done {
        TfJOR_BASE_GOODS_OUT_EDITOR* e;
        ~Done() { e->Sending = false; }
    } done{this};
    if (editing(q)) {
        q->post();
        // Reads back the values the server worked out while storing the line, such as price and
        // sum.
        q->refreshRecord();
    }
    q->edit();
}

// Called from change handlers, which the post itself can trigger again by re-reading the fields;
// the Sending test ends that circle.
void TfJOR_BASE_GOODS_OUT_EDITOR::PostLineQuietly()
{
    if (Sending)
        return;
    try {
        SendToServer();
    } catch (...) {
        // A line the server refuses now is shown again at OK.
        if (dataset::Query* q = DataSource(); q && !editing(q))
            q->edit();
    }
    // Runs after a refused post as well, so the rest and the colour match the goods now chosen.
    CheckRest();
}

// Adds up the leavings of the goods and multiplies them by the factor for the unit: leavings of 3
// and 2 with a factor of 12 give 60. With no leavings the sum is null and becomes 0.
double TfJOR_BASE_GOODS_OUT_EDITOR::restAt(const QVariant& stock)
{
    dataset::Query* q = DataSource();
    if (!q)
        return 0;
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    // The values are bound in the order of the markers in the text, which is why the goods stand
    // twice in the list. A change to the query has to keep both in step.
    return SqlExecValue(QStringLiteral("select cast(sum(A.CNTT) as double precision)  * cast((select RESULT from "
                                       "GET_BASE_OUT_CNT(:GOODS_ID, :UNIT_ID, 1)) as double precision) from "
                                       "RP_GET_GOOD_LEAVS(:DATE_TIME, :GOODS_ID, :SUBDIVISION_ID) A"),
                        {goods, q->value(QStringLiteral("UNIT_ID")), GetDocDate(), goods, stock}, workTransaction())
        .toDouble();
}

void TfJOR_BASE_GOODS_OUT_EDITOR::LoadRest()
{
    Ostatok = restAt(QVariant::fromValue<qlonglong>(GetSubdivisionID()));
    edFromCnt->setText(QString::number(*Ostatok));
}

void TfJOR_BASE_GOODS_OUT_EDITOR::CheckRest()
{
    LoadRest();
    // The typed count is used if the edit was modified, so the warning does not wait for the line
    // to be posted.
    const double cnt = shown(edCnt, "CNT", nullptr);
    QPalette p = edCnt->palette();
    if (cnt > Ostatok.value_or(0)) {
        p.setColor(QPalette::Text, QColor(255, 0, 0));
        // The hint is the rest minus the count and so carries a minus sign: 12 wanted with 10 left
        // shows -2. A count equal to the rest is not marked.
        edCnt->setToolTip(QString::number(Ostatok.value_or(0) - cnt));
    } else {
        // Colour and hint are reset explicitly, since a former shortage would otherwise stay on
        // display.
        p.setColor(QPalette::Text, palette().color(QPalette::WindowText));
        edCnt->setToolTip(QString());
    }
    edCnt->setPalette(p);
}

// The line is posted before the base reacts, so the base works on the re-read record. While the
// editor is not yet visible, values being loaded must not cause a post.
void TfJOR_BASE_GOODS_OUT_EDITOR::ChangingGood()
{
    dataset::Query* q = DataSource();
    if (isVisible() && q && isSet(q->value(QStringLiteral("GOODS_ID"))))
        PostLineQuietly();
    TfJOR_BASE_GOODS_EDITOR::ChangingGood();
}

void TfJOR_BASE_GOODS_OUT_EDITOR::ChangingUnit()
{
    dataset::Query* q = DataSource();
    // An incomplete line stops here, before the base's handling of the unit, because without goods
    // and unit there is nothing to convert or count.
    if (!q || !isSet(q->value(QStringLiteral("UNIT_ID"))) || !isSet(q->value(QStringLiteral("GOODS_ID"))))
        return;
    if (isVisible())
        PostLineQuietly();
    TfJOR_BASE_GOODS_EDITOR::ChangingUnit();
}

void TfJOR_BASE_GOODS_OUT_EDITOR::ChangingCntPrices(QObject* sender)
{
    TfJOR_BASE_GOODS_EDITOR::ChangingCntPrices(sender);
    // The base has handled the new count by now. Prices do not affect the rest, so only the count
    // leads to a new query.
    if (sender == edCnt)
        CheckRest();
}

void TfJOR_BASE_GOODS_OUT_EDITOR::btBatchesClick()
{
    dataset::Query* q = DataSource();
    if (!q || !isSet(q->value(QStringLiteral("ID"))))
        return;
    // The batch choice works on the stored line, so pending input has to reach the database first.
    SendToServer();
    if (!isSet(q->value(QStringLiteral("GOODS_ID")))) {
        if (TUDBDialogs* d = dialogs())
            d->Information(message(QStringLiteral("goodidnull")));
        return;
    }
    TMainServices services(nullptr, {});
    services.GetGoodsBatches(GetDocDate(), q->value(QStringLiteral("GOODS_ID")), q->value(QStringLiteral("UNIT_ID")),
                             QVariant::fromValue<qlonglong>(GetSubdivisionID()), GetBatchDocType(),
                             q->value(QStringLiteral("HD_ID")), QVariant::fromValue<qlonglong>(GetLineID()), this,
                             workTransaction());
    // The choice changed the line's count and sums in the database.
    if (editing(q))
        q->cancel();
    // The edit buffer still holds the values from before the choice; posting it would write them
    // back. It is therefore dropped, the record re-read and edit opened again, and only then is
    // the count checked against the rest.
    q->refreshRecord();
    q->edit();
    CheckRest();
}

// ---- the outgoing-bill line ---------------------------------------------------------

TfJOR_BILL_OUT_DET_EDITOR::TfJOR_BILL_OUT_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_OUT_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_BILL_OUT_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Outgoing bill line"));
    resize(560, 250);
    // The sale price and sum are typed here.
    edPrice->SetReadOnly(false);
    // This runs after the base constructor, so it undoes the read-only state set there.
    edSUM->SetReadOnly(false);
    label(this, "lPriceBase", QStringLiteral("Base Price"), 336, 104, 104);
    edPriceBase = calc(this, "edPriceBase", "PRICE_BASE", QRect(336, 122, 104, 24));
    label(this, "lSumBase", QStringLiteral("Base Sum"), 448, 104, 104);
    edSumBase = calc(this, "edSumBase", "SUM_BASE", QRect(448, 122, 104, 24));
    edSumBase->SetReadOnly(true);
    label(this, "lCostPrice", QStringLiteral("Cost Price"), 8, 152, 160);
    edCostPrice = calc(this, "edCostPrice", "COST_PRICE", QRect(8, 170, 160, 24));
    edCostPrice->SetReadOnly(true);
    label(this, "lCostSum", QStringLiteral("Cost Sum"), 176, 152, 150);
    edCostSum = calc(this, "edCostSum", "COST_SUM", QRect(176, 170, 150, 24));
    edCostSum->SetReadOnly(true);
    edCnt->AddLink(edPriceBase, edSUM);
    edCnt->AddLink(edCostPrice, edSUM);
}

void TfJOR_BILL_OUT_DET_EDITOR::SetEditorsEvent()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::SetEditorsEvent();
    // Wires the extra edit like those of the base, so that typing a base price arrives in
    // ChangingCntPrices with edPriceBase as the sender.
    wireCalc(edPriceBase);
    m_eventsOn = true;
}

void TfJOR_BILL_OUT_DET_EDITOR::ClearEditorsEvent()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::ClearEditorsEvent();
}

void TfJOR_BILL_OUT_DET_EDITOR::ChangingGood()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::ChangingGood();
    dataset::Query* q = DataSource();
    if (q && Master && goodsChosen()) {
        try {
            const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
            const QVariant stock = Master->value(QStringLiteral("SUBDIVISION_ID"));
            QVariant typePrice;
            // Only a counterparty of type 0 is looked up in DIC_ORG. For other types the price
            // type stays null and is passed on as such.
            if (Master->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt() == 0)
                typePrice = SqlExecValue(QStringLiteral("select TYPE_PRICE_ID from DIC_ORG where ID = :ID"),
                                         {Master->value(QStringLiteral("CONTRAGENT_ID"))});
            QVariant p;
            // A return is priced from the batches at the stock. Any other bill asks GET_OUT_PRICE
            // for the document's date and the counterparty's price type, and turns to the price
            // list only when that gives nothing.
            if (Master->value(QStringLiteral("IS_RETURN")).toInt() != 0) {
                p = SqlExecValue(QStringLiteral("select first 1 PRICE from GET_BATCHES_PRICE(:GOODS_ID, 1, "
                                                ":SUBDIVISION_ID, 0, null, null, current_timestamp)"),
                                 {goods, stock});
            } else {
                p = SqlExecValue(
                    QStringLiteral("select PRICE from GET_OUT_PRICE(null, :GID, :DTF, :TYPE_PRICE, :SUBID)"),
                    {goods, Master->value(QStringLiteral("DATE_TIME")), typePrice,
                     QVariant::fromValue<qlonglong>(GetSubdivisionID())});
                if (!isSet(p))
                    p = SqlExecValue(
                        QStringLiteral("select first 1 PLD.PRICE from DIC_PRICE_LIST PL, DIC_PRICE_LIST_DT "
                                       "PLD where PL.GOODS_ID = :GOODS_ID and PL.ID = PLD.HD_ID"),
                        {goods});
            }
            // When no source knows a price, the null turns into 0.
            const double price = p.toDouble();
            for (const char* f : {"PRICE_BASE", "SUM_BASE", "ROW_SUM", "PRICE"})
                setField(f, price);
        } catch (...) {
            // The prices keep what they had.
        }
    }
    // OK can be pressed only while goods are chosen, whatever became of the price search.
    if (QPushButton* ok = findChild<QPushButton*>(QStringLiteral("btOk")))
        ok->setEnabled(goodsChosen());
}

void TfJOR_BILL_OUT_DET_EDITOR::ChangingCntPrices(QObject* sender)
{
    TfJOR_BASE_GOODS_OUT_EDITOR::ChangingCntPrices(sender);
    const double cnt = shown(edCnt, "CNT", sender);
    // A base price of 12.5 with a count of 4 gives a base sum of 50.
    if (sender == edPriceBase)
        setField("SUM_BASE", R2(edPriceBase->value() * cnt));
    // A new count changes both sums while the unit prices stay: with a cost price of 9, a count of
    // 4 gives a cost sum of 36.
    if (sender == edCnt) {
        setField("COST_SUM", R2(cnt * fieldValue("COST_PRICE")));
        setField("SUM_BASE", R2(cnt * shown(edPriceBase, "PRICE_BASE", sender)));
    }
}

// Accepting ends in done(), so the check sits here. Returning without calling the base keeps the
// dialog open; cancelling passes through untouched.
void TfJOR_BILL_OUT_DET_EDITOR::done(int r)
{
    if (r == QDialog::Accepted && edCnt->value() == 0 && fieldValue("CNT") == 0) {
        if (TUDBDialogs* d = dialogs())
            d->Error(message(QStringLiteral("billoutcntzero")));
        return;
    }
    TfJOR_BASE_GOODS_OUT_EDITOR::done(r);
}

// ---- the goods-move line ------------------------------------------------------------

TfJOR_GOODS_MOVE_DET_EDITOR::TfJOR_GOODS_MOVE_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_OUT_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_GOODS_MOVE_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Goods move line"));
    resize(560, 250);
    label(this, "lToCnt", QStringLiteral("Rest at the target"), 336, 104, 216);
    edToCnt = restEdit(this, "edToCnt", QRect(336, 122, 130, 24));
    lOutPrice = label(this, "lOutPrice", QStringLiteral("New out price"), 8, 152, 160);
    edOUT_PRICE = calc(this, "edOUT_PRICE", "NEW_OUT_PRICE", QRect(8, 170, 160, 24));
}

// A move has two stocks and goods leave the first, so the base's rest, red marking and batch
// choice all refer to the source.
std::int64_t TfJOR_GOODS_MOVE_DET_EDITOR::GetSubdivisionID()
{
    return Master ? Master->value(QStringLiteral("SUBDIVISION_FROM_ID")).toLongLong() : 0;
}

void TfJOR_GOODS_MOVE_DET_EDITOR::FormShow()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::FormShow();
    const bool may =
        SqlExecValue(QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                      QVariant::fromValue<qlonglong>(CurrentSession().WSID()), QStringLiteral("CAN_CALC_OUT_PRICES")})
            .toInt() == 1;
    edOUT_PRICE->SetReadOnly(!may);
    const QString shownOption = WsOption(QStringLiteral("GOODS_MOVE_DT_OUT_PRICE")).toString();
    // The option is compared as text: "1" and "true" in any letter case show the price, everything
    // else hides it.
    const bool visible =
        shownOption == QLatin1String("1") || shownOption.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    edOUT_PRICE->setVisible(visible);
    lOutPrice->setVisible(visible);
    // A price the user cannot see must not remain in the line, so it is set to 0. Outside edit or
    // insert the field is left alone.
    if (!visible && editing(DataSource()))
        setField("NEW_OUT_PRICE", 0.0);
    // The target's rest needs goods and unit; until both are chosen the edit keeps its text.
    if (dataset::Query* q = DataSource(); q && goodsChosen() && isSet(q->value(QStringLiteral("UNIT_ID"))))
        edToCnt->setText(
            QString::number(restAt(Master ? Master->value(QStringLiteral("SUBDIVISION_TO_ID")) : QVariant())));
}

void TfJOR_GOODS_MOVE_DET_EDITOR::ChangingUnit()
{
    TfJOR_BASE_GOODS_OUT_EDITOR::ChangingUnit();
    dataset::Query* q = DataSource();
    if (!q || !goodsChosen() || !isSet(q->value(QStringLiteral("UNIT_ID"))))
        return;
    // The base may just have posted and re-read the line, so the target's rest and the new price
    // are fetched afterwards, for the values now in the record.
    edToCnt->setText(QString::number(restAt(Master ? Master->value(QStringLiteral("SUBDIVISION_TO_ID")) : QVariant())));
    LoadNewOutPrice();
}

void TfJOR_GOODS_MOVE_DET_EDITOR::LoadNewOutPrice()
{
    // Asks whether the edit itself was hidden, not whether it is on screen now: isVisibleTo(this)
    // is already true before the editor is shown, where isVisible() would be false.
    if (!edOUT_PRICE->isVisibleTo(this))
        return;
    dataset::Query* q = DataSource();
    if (!q || !Master || !goodsChosen() || !isSet(q->value(QStringLiteral("UNIT_ID")))) {
        setField("NEW_OUT_PRICE", 0.0);
        return;
    }
    const QVariant from = Master->value(QStringLiteral("SUBDIVISION_FROM_ID"));
    const QVariant to = Master->value(QStringLiteral("SUBDIVISION_TO_ID"));
    const bool toFirst = Master->value(QStringLiteral("OUT_PRICE_FROM_ID")).toInt() == 1;
    // The order of the two stocks sets which one is asked first. With a move from 3 to 7, source 1
    // passes 7 and then 3, while 0 or null passes 3 and then 7. The price is asked for the
    // server's present time, not the document's date, and a missing price becomes 0.
    setField("NEW_OUT_PRICE",
             SqlExecValue(
                 QStringLiteral("select OUT_PRICE from Z$JOR_GET_OUT_PRICE(:GOODS_ID, :DATE_TIME, "
                                ":FIRST_SUBDIV_ID, :SECOND_SUBDIV_ID)"),
                 {q->value(QStringLiteral("GOODS_ID")), GetServerDateTime(), toFirst ? to : from, toFirst ? from : to})
                 .toDouble());
}

// ---- the write-off line -------------------------------------------------------------

TfJOR_WRITE_OFF_DET_EDITOR::TfJOR_WRITE_OFF_DET_EDITOR(QWidget* owner) : TfJOR_BASE_GOODS_OUT_EDITOR(owner)
{
    // Stock, rest and batches come from the base unchanged, so the header must supply
    // SUBDIVISION_ID and DATE_TIME.
    setObjectName(QStringLiteral("fJOR_WRITE_OFF_DET_EDITOR"));
    setWindowTitle(QStringLiteral("Write-off line"));
}

} // namespace tarvik
