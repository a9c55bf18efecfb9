// The shop screen's goods entry: the search kinds, the barcode editor, weight labels, the
// goods searches with their selection window, the line rules (subdivision, shift, stock,
// count, divisibility), the serial scanners and client cards.
#include "common/logging/event_viewer.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/employee_def_params.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace tarvik {

namespace {

QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }
// In memory 0 or a negative id stands for none, while the database gets null for it: -1 becomes
// null and 40 stays 40.
QVariant idOrNull(const QVariant& v) { return v.isNull() || v.toLongLong() <= 0 ? QVariant() : v; }

// The tolerance absorbs floating-point noise: 2.0000000001 still counts as whole, 2.5 does not.
bool fractional(double count) { return std::fabs(count - std::round(count)) > 1e-9; }

int globalCentralDb() { return SqlExecValue(QStringLiteral("select IS_CENTRAL_DB from GLOBAL_OPTIONS_GET")).toInt(); }

} // namespace

// The expression decides whether the text is a weight label at all; the mask then says what each
// position holds. With the mask "--CCCCCWWWWW-" the text "2100123015007" gives the code "00123"
// and the weight "01500", that is a count of 1.5. An empty expression switches weight labels off.
std::optional<TShopWeightLabel> ParseShopWeightBarcode(const QString& text, const QString& expression,
                                                       const QString& mask)
{
    if (expression.isEmpty() || RegExMatchText(expression, text).isEmpty())
        return std::nullopt;
    const QString m = mask.toUpper();
    TShopWeightLabel label;
    QString weight;
    // Runs to the end of the shorter of the two, so a mask that does not fit the text reads
    // nothing out of range. Positions with other letters are skipped.
    for (qsizetype i = 0; i < std::min(m.size(), text.size()); ++i) {
        if (m.at(i) == u'C')
            label.code += text.at(i);
        else if (m.at(i) == u'W')
            weight += text.at(i);
    }
    bool ok = false;
    const qlonglong grams = weight.toLongLong(&ok);
    // A weight that is missing or not a number counts as 1000 grams, so the label still yields a
    // count of 1.
    label.count = (ok ? static_cast<double>(grams) : 1000.0) / 1000.0;
    return label;
}

// Gives one numbering for both kinds of workstation: 0 by name, 1 by barcode, 2 loyalty client.
// The search, the Enter key and the choice of warning all rely on it.
int TfSHOP_FRONT::findKind() const
{
    // The loyalty button may be null, because buildFindKinds() deletes it when the service is not
    // used.
    if (IsTouchScreen)
        return sbFindByBarcode->isChecked() ? 1 : btFindUployal && btFindUployal->isChecked() ? 2 : 0;
    const int index = rgFindKind->checkedId();
    // With one universal search the second keyboard item is the loyalty item.
    if (WsOptionInt(QStringLiteral("SHOP_FIND_TYPE")) == 0 && index == 1)
        return 2;
    // With nothing checked the group reports -1, which is taken as the search by name.
    return std::max(index, 0);
}

// Builds the radio buttons from the workstation's options and restores the employee's last kind. A
// button's id is its place in the list, so dropping an item shifts those after it; findKind() must
// undo the same shift.
void TfSHOP_FRONT::buildFindKinds()
{
    QVariant storedKind;
    GetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), storedKind, Employee_ID);
    // An employee without a stored kind reads as 0, the first item.
    const int stored = storedKind.toInt();
    QStringList items{FormMessage(QStringLiteral("fgood")), FormMessage(QStringLiteral("fbarcode")),
                      FormMessage(WsOptionInt(QStringLiteral("KK_USE")) == 3 ? QStringLiteral("udsgameclient")
                                                                              : QStringLiteral("fuployal"))};
    if (WsOptionInt(QStringLiteral("KK_USE")) <= 1) {
        items.removeLast();
        // The pointer is cleared with the button because other methods test it before use.
        delete btFindUployal;
        btFindUployal = nullptr;
    }
    if (WsOptionInt(QStringLiteral("SHOP_FIND_TYPE")) == 0 && !IsTouchScreen) {
        // The universal search covers names and barcodes, so the barcode item goes and a loyalty
        // item moves from index 2 to 1.
        items.removeAt(1);
        items[0] = FormMessage(QStringLiteral("findgood"));
    }
    // The cast is unchecked: the box must already have a horizontal layout.
    auto* layout = static_cast<QHBoxLayout*>(rgFindKindBox->layout());
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], rgFindKindBox);
        r->setObjectName(QStringLiteral("rgFindKind_%1").arg(i));
        r->setFocusPolicy(Qt::NoFocus);
        rgFindKind->addButton(r, i);
        layout->addWidget(r);
        // Made after the screen was shown: a child shows only when told to.
        r->show();
    }
    if (IsTouchScreen) {
        // The touch screen restores two states only: a stored 2 selects the barcode search just as
        // 1 does.
        sbFindByBarcode->setChecked(stored != 0);
        sbFindByName->setChecked(stored == 0);
    } else if (QAbstractButton* b = rgFindKind->button(std::min<int>(stored, static_cast<int>(items.size()) - 1))) {
        // A stored index past the end falls back to the last item: 2 with two items checks item 1.
        b->setChecked(true);
    }
    // Attached only now, so that restoring the stored kind does not store it again.
    connect(rgFindKind, &QButtonGroup::idClicked, this,
            [this](int index) { SetEmployeeDefParam(QStringLiteral("DEF_FIND_TYPE"), index, Employee_ID); });
    // The touch buttons are kept exclusive by hand, and the radio button of the same index follows
    // if there is one. The connections below copy this local function, since it is gone by the
    // time a click arrives.
    auto touchKind = [this](QPushButton* pressed, int index) {
        for (QPushButton* b : {sbFindByBarcode, sbFindByName, btFindUployal})
            if (b)
                b->setChecked(b == pressed);
        if (QAbstractButton* r = rgFindKind->button(index))
            r->setChecked(true);
    };
    connect(sbFindByBarcode, &QPushButton::clicked, this, [=, this] { touchKind(sbFindByBarcode, 1); });
    connect(sbFindByName, &QPushButton::clicked, this, [=, this] { touchKind(sbFindByName, 0); });
    if (btFindUployal)
        connect(btFindUployal, &QPushButton::clicked, this, [=, this] { touchKind(btFindUployal, 2); });
}

void TfSHOP_FRONT::edBarcodeEnter()
{
    if (findKind() == 2)
        acFindUployalClient->trigger();
    else
        acFindGoods->trigger();
}

void TfSHOP_FRONT::acFindGoodsExecute()
{
    // A search asked for while the screen is busy is dropped, and the typed text stays.
    if (IsBusy)
        return;
    weighingOff();
    try {
        // Without a price group there is nothing to search in, so the entry is refused before any
        // query.
        if (price_group_id < 0) {
            ShowErrorMessage(QStringLiteral("pricelisterror"));
            edBarcode->clear();
        } else {
            FindAndAddGoods();
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    finishStep();
}

// Runs after each AddGoods(), also when it added no line. That call may have rolled the work
// transaction back, so the commit needs an active one.
void TfSHOP_FRONT::afterGoodsAdded()
{
    // The sums are read again by RefreshChequeInfo(), which both callers run next.
    if (m_work->isActive())
        m_work->commit();
    // Both callers end the step with finishStep(), which opens the lines again at the
    // first one: reading them here as well would run the cheque's lines twice per scan.
    frSHOP->Close();
    // Comes after the commit, so the rounding meets a cheque that already has its new line.
    roundIfCashByDefault();
}

// Tries the entered text as goods first and as a client's code second, and warns when it is
// neither. The editor ends up empty and unmasked in each case that gets past the lock, ready for
// the next code.
void TfSHOP_FRONT::FindAndAddGoods()
{
    if (_locked)
        return;
    const QString text = edBarcode->text();
    TShopFoundGoods goods;
    bool cancelled = false;
    bool found = false;
    // Masked text is a client code, so it is not tried as goods.
    if (!text.isEmpty() && edBarcode->echoMode() == QLineEdit::Normal)
        found = GetGoodsByBarcode(text, goods, cancelled);
    // Closing the selection window means that goods were found but not wanted; the text must not
    // go on to the client search.
    if (cancelled) {
        edBarcode->clear();
        edBarcode->setEchoMode(QLineEdit::Normal);
        return;
    }
    if (found) {
        AddGoods(goods);
        afterGoodsAdded();
    } else if (!text.isEmpty()) {
        // Taken before the card is read, because the cases below compare the old client with the
        // new one.
        const std::int64_t before = Client_ID();
        bool client = false;
        if (HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD"))) {
            QString uid;
            devices::CheckClientCode(text, uid);
            const std::int64_t c = devices::GetClientIDByUID(uid);
            if (c > 0) {
                FClient_ID = c;
                client = true;
            }
        }
        if (client) {
            const std::int64_t after = Client_ID();
            // With default client 1: card 1 on client 1 changes nothing. Card 40 on client 40 puts
            // client 1 back if the correction option is on. Otherwise a client other than 1 stays
            // and may bring up the birthday message.
            if (!(after == before && after == DEF_CLIENT_ID)) {
                if (after == before && WsOptionInt(QStringLiteral("FRONT_AUTO_CORRECT_INDIVIDUAL")) == 1)
                    FClient_ID = DEF_CLIENT_ID;
                else if (after != DEF_CLIENT_ID && WsOptionInt(QStringLiteral("SHOW_BD_MSG")) == 1 &&
                         SqlExecValue(QStringLiteral("select RESULT from IS_CLIENT_BIRTHDAY_TODAY(:CLIENT_ID)"),
                                      {id(after)})
                                 .toInt() == 1)
                    ShowInfoMessage(QStringLiteral("currclientbirthday"));
                if (FCurrentCheck_ID > 0) {
                    // Client_ID() is asked again here, since the correction above may have put the
                    // default client back.
                    SqlExecValue(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CID where ID = :ID"),
                                 {idOrNull(id(Client_ID())), id(FCurrentCheck_ID)}, work());
                    if (m_work->isActive())
                        m_work->commit();
                    frSHOP->Refresh();
                    // No loyalty service has reported a bonus on this path; an amount of minus one
                    // unit is passed in its place.
                    ShowClientInfoIfAsked(Money::fromRaw(-Money::Scale));
                    roundIfCashByDefault();
                }
            }
        } else {
            const int kind = findKind();
            const QString key = kind == 0   ? QStringLiteral("goodsandclientnotfound3")
                                : kind == 1 ? QStringLiteral("goodsandclientnotfound2")
                                            : QStringLiteral("goodsandclientnotfound");
            // A code that was masked while typed is not spelled out in the warning either.
            const QString shown = edBarcode->echoMode() == QLineEdit::Normal ? text : QStringLiteral("*");
            if (TUDBDialogs* d = MainDialogs())
                d->Warning(d->GetMessage(key).replace(QStringLiteral("%s"), shown), QString(), kind == 1);
        }
    }
    edBarcode->clear();
    RefreshChequeInfo();
    edBarcode->setEchoMode(QLineEdit::Normal);
}

// Searches with the query that fits the workstation and the search kind, and lets the user choose
// when several rows come back. False with cancelled set means that he closed the window; false
// without it means that nothing was found.
bool TfSHOP_FRONT::GetGoodsByBarcode(const QString& text, TShopFoundGoods& goods, bool& cancelled)
{
    cancelled = false;
    goods.count = 1;
    QString code = text;
    if (const auto label = ParseShopWeightBarcode(text, WsOption(QStringLiteral("WEIGTH_BARCODE")).toString(),
                                                  WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString())) {
        // The weight from the label is kept, since the row reader below fills the other fields but
        // not the count. The code without the weight is what the barcode search needs.
        goods.count = label->count;
        code = label->code;
    }
    const QVariant ws = id(CurrentSession().WSID());
    const QVariant root = id(price_group_id);
    QString sql;
    TParams params;
    const int kind = findKind();
    // The same two conditions hide the barcode item in buildFindKinds(), so here one query has to
    // serve names and barcodes. It gets the whole text as well as the code cut from a label.
    if (!IsTouchScreen && WsOptionInt(QStringLiteral("SHOP_FIND_TYPE")) == 0) {
        bool number = false;
        // The text counts as a number only if all of it is one: "4601" does and "46a" does not.
        // More digits than 64 bits can hold do not either.
        text.toLongLong(&number);
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_UNIVERSAL(:WS_ID, :FILTER, :ROOT_PRICE, :N, :BC)");
        params = {ws, text, root, number ? 1 : 0, code};
    } else if (kind == 1) {
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_BY_BARCODE(:WS_ID, :FILTER, :BC, :ROOT_PRICE)");
        params = {ws, text, code, root};
    } else {
        sql = QStringLiteral("select distinct * from SHOP_FIND_GOOD_BY_NAME(:WS_ID, :FILTER, :ROOT_PRICE)");
        params = {ws, text, root};
    }
    TResults rows;
    SqlSelectRows(sql, params, rows, work());
    // Reads by position, so all three search procedures must return goods, price list line, name,
    // group and price in this order.
    auto take = [&goods](const TParams& r) {
        goods.goodsId = r.value(0).toLongLong();
        goods.priceListId = r.value(1).toLongLong();
        goods.goodsName = r.value(2).toString();
        goods.priceListGroupId = r.value(3).toLongLong();
        goods.price = r.value(4).toDouble();
    };
    if (rows.isEmpty())
        return false;
    if (rows.size() == 1) {
        take(rows.first());
        return true;
    }
    TfFRONT_UNIVERSAL_SELECT select(this);
    select.GridName = QStringLiteral("BY_BARCODE");
    select.BaseStatement = sql;
    select.FastFindField = QStringLiteral("GOODS_NAME");
    select.ensureCreated();
    // The window runs the same statement with the same parameters, so it offers the rows that were
    // found here.
    dataset::Query& q = select.OpenStatement(sql, params, nullptr);
    // The prices are money: two decimals, as the cheque's lines show them.
    select.dbgSelect->fieldDisplay(QStringLiteral("PRICE")).displayFormat = QStringLiteral("0.00");
    select.dbgSelect->applyColumns();
    if (select.exec() != TfFRONT_UNIVERSAL_SELECT::mrOk || q.currentRow() < 0) {
        cancelled = true;
        return false;
    }
    // The row number belongs to the window's own run of the query, whose order need not match. It
    // is a first pick only; the row with the chosen price list id then replaces it.
    take(rows.value(q.currentRow()));
    const QVariant chosen = select.ChosenKey(QStringLiteral("PRICE_LIST_ID"));
    for (const TParams& r : rows)
        if (r.value(1) == chosen)
            take(r);
    return true;
}

// Tells how much can still be sold: the larger balance of the two subdivisions less what the
// cheque already has. With balances 5 and 8 and 3 on the cheque that is 5. A line given as
// excluded is left out of the cheque's part, so that its own count does not stand against it.
double TfSHOP_FRONT::GetAvailableGoodsCount(const QVariant& subdivision1, const QVariant& subdivision2,
                                            const QVariant& excludedLine, std::int64_t goodsId)
{
    auto balance = [&](const QVariant& subdivision) {
        // A subdivision that is not set has no balance and needs no query.
        if (subdivision.isNull())
            return 0.0;
        return SqlExecValue(QStringLiteral("select sum(GOOD_CNT) from FRONT_GET_GOOD_BALANCE_CNT(:GOODS_ID, "
                                           ":SUBDIVISION_ID) "),
                            {id(goodsId), subdivision}, work())
            .toDouble();
    };
    // The larger balance and not the sum: the two subdivisions may be one and the same, and its
    // stock would count twice.
    const double n = std::max(balance(subdivision1), balance(subdivision2));
    QString sql = QStringLiteral("select sum(CNT) from JOR_CHECKS_DT where HD_ID = :HD_ID and GOODS_ID = :GOODS_ID ");
    TParams params{id(FCurrentCheck_ID), id(goodsId)};
    if (!excludedLine.isNull()) {
        // The line's id goes in as a parameter, never as text of the statement.
        sql += QStringLiteral(" and ID <> :ID");
        params << excludedLine;
    }
    // Read in the work transaction, so lines not yet committed are counted too.
    const double inCheque = SqlExecValue(sql, params, work()).toDouble();
    return std::max(0.0, n - inCheque);
}

// Takes its argument by value, because stock, scales and number pad may all change the count
// before the line is written. False means that no line was added, though a new cheque may have
// been opened by then.
bool TfSHOP_FRONT::AddGoods(TShopFoundGoods goods)
{
    // In a database with the value 2 both the stock and the exceptions from it are left out.
    const bool checks = globalCentralDb() != 2;
    TParams plg;
    SqlSelectRow(QStringLiteral("select PLG.SUBDIVISION_ID, coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID), "
                                "PLG.FISCAL_SUBDIVISION_ID, PLG.IS_SALES_CONTROL from DIC_PRICE_LIST PL left join "
                                "DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID where PL.ID = :ID"),
                 {id(goods.priceListId)}, plg, work());
    const QVariant subdivision = plg.value(0), printSubdivision = plg.value(1), fiscalSubdivision = plg.value(2);
    // The fiscal subdivision wins over the group's own. The shift, the permission to go below zero
    // and the new line all use this choice.
    const QVariant lineSubdivision = !fiscalSubdivision.isNull() ? fiscalSubdivision : subdivision;
    if (lineSubdivision.isNull()) {
        ShowErrorMessage(QStringLiteral("notwriteoffsubdiv"));
        return false;
    }
    // Null means that the subdivision has no shift without an end time, and nothing may be sold
    // from it.
    if (SqlExecValue(QStringLiteral("select first 1 ID from JOR_SHIFTS where DT_STOP is null and SUBDIVISION_ID = :ID "
                                    "order by DT_START desc"),
                     {lineSubdivision}, work())
            .isNull()) {
        const QString name =
            SqlExecValue(QStringLiteral("select NAME from DIC_SUBDIVISION where ID = :ID"), {lineSubdivision}).toString();
        if (TUDBDialogs* d = MainDialogs())
            d->Error(d->GetMessage(QStringLiteral("shiftnotopened")).replace(QStringLiteral("%s"), name));
        return false;
    }
    // Only now may a cheque be opened: the refusals above leave no empty one behind.
    if (EnsureCheque() < 1)
        return false;
    openLines();

    bool minusAllowed = false, uncountedService = false;
    double available = 0;
    const bool stockChecked = checks && WsOptionInt(QStringLiteral("SHOP_CHECK_GOODS_PAY")) == 0;
    if (checks) {
        minusAllowed = subdivision.toLongLong() > 0 &&
                       SqlExecValue(QStringLiteral("select SUBDIVISION_ID from CFG_SUBDIV_MINUS_ALLOW where "
                                                   "SUBDIVISION_ID = :ID"),
                                    {lineSubdivision}, work())
                               .toLongLong() > 0;
        // A service without a cost card gives 1 - 0 = 1 and needs no stock. A service with a card
        // gives 1 - 1 = 0 and ordinary goods give 0, so both are checked against the balance.
        uncountedService = SqlExecValue(QStringLiteral("select G.IS_SERVICE - coalesce((select first 1 1 from "
                                                       "DIC_COST_CARDS where GOODS_ID = :GOODS_ID_), 0) from DIC_GOODS G "
                                                       "where G.ID = :GOODS_ID"),
                                        {id(goods.goodsId), id(goods.goodsId)}, work())
                               .toInt() > 0;
        if (stockChecked) {
            // The new line has no id yet, so no line is excluded and all of the cheque's lines
            // count.
            available = GetAvailableGoodsCount(subdivision, fiscalSubdivision, QVariant(), goods.goodsId);
            if (!minusAllowed && !uncountedService) {
                // A count above the stock is cut without a message: 3 asked and 2 left gives 2.
                // With nothing left the goods are refused below.
                if (goods.count > available)
                    goods.count = available;
                if (available <= 0) {
                    ShowErrorMessage(QStringLiteral("goodsisnotacc"));
                    return false;
                }
            }
        }
    }

    if (WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0) {
        const bool weighed =
            SqlExecValue(QStringLiteral("select IS_WEIGHT from DIC_GOODS where ID = :ID"), {id(goods.goodsId)}).toInt() == 1;
        double count = goods.count;
        bool confirmed = true;
        if (weighed) {
            // A positive reading of the scale replaces the count so far; at zero or less the count
            // from the label or the default stays.
            const double w = devices::scales::ReadFrontScaleWeight();
            if (w > 0)
                count = w;
            // Without this right the weight is taken as it is and no pad appears.
            if (HasFrontRight(QStringLiteral("CAN_MODIFY_WEIGHT_CNT")))
                confirmed = TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true);
        } else {
            // The typed count is then brought to the goods' own step; goods without a step keep it
            // as typed.
            confirmed = TfSHOP_TYPICAL_NUM_PAD::GetCount(count, true);
            const QVariant step = SqlExecValue(QStringLiteral("select ROUND_TO from DIC_GOODS where ID = :ID"),
                                               {id(goods.goodsId)});
            if (confirmed && !step.isNull())
                count = RoundUpToStep(Money::fromDouble(count), Money::fromDouble(step.toDouble())).toDouble();
        }
        // Closing the pad or confirming zero adds no line and shows no error.
        if (!confirmed || count <= 0)
            return false;
        goods.count = count;
    }
    // Tested after the pad, because a weight label, the scale and the pad can each bring in a
    // fraction.
    if (fractional(goods.count) &&
        SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id(goods.goodsId)}).toInt() !=
            1) {
        ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
        return false;
    }
    // The stock is compared a second time because the pad may have raised the count again: with 2
    // available and 5 typed the line gets 2, this time with a message.
    if (stockChecked && !minusAllowed && !uncountedService && goods.count > available) {
        ShowErrorMessage(QStringLiteral("goodsisnotacc"));
        goods.count = available;
    }

    const bool salesControl = plg.value(3).toInt() == 1;
    // A group under sales control gets its line at price 0; the scale is still given the list
    // price at the end.
    const double price = salesControl ? 0 : goods.price;
    std::int64_t lineId = 0;
    try {
        // The id is drawn before the insert, so that the excise editor can be given the line
        // without looking it up.
        lineId = GenID(QStringLiteral("GEN_JOR_CHECKS_DT_ID"), 1);
        SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_DT_I_F"),
                         {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(lineId), id(FCurrentCheck_ID),
                          id(goods.goodsId), goods.count, price, price, lineSubdivision, idOrNull(printSubdivision),
                          id(goods.priceListGroupId), id(goods.priceListId), 0, QVariant(),
                          idOrNull(CurrentSession().EmployeeID()), QVariant(), QVariant()},
                         work());
    } catch (const std::exception&) {
        // A line the database refuses is simply not there.
        if (m_work->isActive())
            m_work->rollback();
        // The rollback takes back everything not yet committed in the work transaction, not the
        // refused line alone.
        return false;
    }
    // The stamps of the new line go into the work transaction with it.
    if (WsOptionInt(QStringLiteral("ASK_EXCISE_ADDING_GOOD")) == 1)
        TfFRONT_EXCISES_EDITOR::EditExcises(work(), lineId);
    devices::scales::ScaleSetPrice(goods.price);
    return true;
}

// Collects the bytes of a serial scanner until a whole code is there, then treats it much like
// typed text: goods first, then a client's card, then a warning. A code may arrive in several
// calls, so the rest is kept in sUID between them.
void TfSHOP_FRONT::ScannerDataReceived(TBComPort& port, const QByteArray& bytes)
{
    QString trace = QStringLiteral("received bytes = ");
    for (const char b : bytes) {
        // Without the cast a byte above 127 could be negative and become a wrong character.
        sUID += QChar(static_cast<uchar>(b));
        trace += QString::number(static_cast<uchar>(b)) + u' ';
    }
    ::SendToEventViewer(trace);
    ::SendToEventViewer(QStringLiteral("sUID=\"") + sUID + u'"');
    // port.Tag is the code length. With 13, a first call of 8 bytes waits; 5 more digits with a
    // line end make 15 and the code is taken.
    if (sUID.size() < port.Tag)
        return;
    // Line ends are removed after the length test, so they help to reach it: 12 digits and a
    // carriage return satisfy 13, and the code then has 12 characters.
    sUID.remove(u'\r');
    sUID.remove(u'\n');
    const QString code = sUID.left(port.Tag);
    ::SendToEventViewer(QStringLiteral("com port tag") + QString::number(port.Tag) + QStringLiteral(", findstr=\"") + code +
                      u'"');
    // Only the code just taken leaves the buffer; characters after it begin the next one.
    sUID.remove(0, code.size());
    if (code.isEmpty())
        return;
    weighingOff();
    TShopFoundGoods goods;
    bool cancelled = false;
    try {
        const bool found = GetGoodsByBarcode(code, goods, cancelled);
        if (cancelled) {
            // This way out skips the common ending, so it clears the editor and finishes the step
            // itself.
            edBarcode->clear();
            finishStep();
            return;
        }
        if (found) {
            AddGoods(goods);
            afterGoodsAdded();
        } else {
            bool client = false;
            // Unlike typed text, a scanned card changes the client only while a cheque is open.
            if (FCurrentCheck_ID > 0 && HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD"))) {
                const std::int64_t before = Client_ID();
                QString uid;
                devices::CheckClientCode(code, uid);
                const std::int64_t c = devices::GetClientIDByUID(uid);
                if (c > 0) {
                    client = true;
                    // A second scan of the same card takes the client off again: card 40 on client
                    // 40 puts the default client back, whatever the correction option says.
                    FClient_ID = c == before ? DEF_CLIENT_ID : c;
                    SqlExecValue(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CID where ID = :ID"),
                                 {idOrNull(id(Client_ID())), id(FCurrentCheck_ID)}, work());
                    // The client is committed before the rounding and the information window,
                    // which follow the change.
                    m_work->commit();
                    roundIfCashByDefault();
                    ShowClientInfoIfAsked(Money::fromRaw(-Money::Scale));
                }
            }
            if (!client) {
                const int kind = findKind();
                const QString key = kind == 0   ? QStringLiteral("goodsandclientnotfound3")
                                    : kind == 1 ? QStringLiteral("goodsandclientnotfound2")
                                                : QStringLiteral("goodsandclientnotfound");
                if (TUDBDialogs* d = MainDialogs())
                    d->Warning(d->GetMessage(key).replace(QStringLiteral("%s"), code));
            }
        }
    } catch (const std::exception& e) {
        showStepError(e);
    }
    // Reached after an error too, so the failed code does not stay in the editor and the sums are
    // read again.
    edBarcode->clear();
    RefreshChequeInfo();
    finishStep();
}

} // namespace tarvik
