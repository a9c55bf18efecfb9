// Lines added by search, code and scanner, deleted, and shown on the customer display.
#include "tarvik/front/uFRONT.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/order_screen_shared.h"
#include "tarvik/front/sync_indicator.h"
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/devices/scales/scales.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace order_screen;

namespace {

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::wsId;
using front_values::userId;

}  // namespace

// --- lines ---

std::int64_t TfFRONT::AddCheckLine(const QString& code, const QString& goodsName, const QVariant& countStep,
                                   QVariant printSubdivision, QVariant subdivision, const QVariant& billiardRounding,
                                   const QVariant& billiardFlag, int divisible, int salesControl, double count,
                                   Money price, const QString& priceGroup, std::int64_t goodsId)
{
    // AddCheckLine goes through all checks and questions first, then writes the line with one
    // procedure and leaves display, modifiers and commit to finishAddedLine. It returns the id of
    // the new line, or -1 when a check, the user or the database stopped it.
    RestartAutoClose();
    bool created = false;
    // With no cheque open, the button for a new one is triggered and the cheque is looked up again
    // afterwards. If there is still none, the call gives up.
    if (!FrontCheck() || FrontCheck()->ID() <= 0) {
        btNew->trigger();
        created = true;
    }
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    if (cheque <= 0)
        return -1;
    fbsql::Transaction* tr = workTransaction();
    // What adding the line needs to know, in one look: whether the cheque may change, the
    // new line id, the print subdivision of the price-list row, the fitness pack the goods
    // is sold in, whether it is weighed or needs a modifier, whether the cheque has a timed
    // line already, and the display device of the price group.
    TParams look;
    // The result is read by position, 0 to 10, so a new column belongs at the end. Values are
    // bound in the order the names appear, which is why a value used twice has two names, such as
    // CODE and CODE2.
    SqlSelectRow(
        QStringLiteral(
            "select C.PREPRINT_TIME, C.PRINT_TIME, gen_id(GEN_JOR_CHECKS_DT_ID, 1), "
            "(select coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID) from DIC_PRICE_LIST PL left join "
            "DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID where PL.ID = :CODE), "
            "(select first 1 FPD.PACK_DURATION from DIC_FT_PACK FP, DIC_FT_PACK_DT FPD, DIC_FT_PACK_GOODS FPG where "
            "FP.IS_ACTIVE = 1 and FP.ID = FPD.HD_ID and FPD.GOODS_ID = :NEW_GOOD_ID and FPD.ID = FPG.HD_ID), "
            "(select first 1 1 from DIC_GOODS where ID = :GOODS_ID and IS_WEIGHT = 1), "
            "iif(exists(select 1 from DIC_PRICE_LIST_GRP where ID = :GRP_ID and MODIFIER_MUST_BE_SPEC = 1) or "
            "exists(select 1 from DIC_PRICE_LIST where ID = :CODE2 and MODIFIER_MUST_BE_SPEC = 1), 1, 0), "
            "(select first 1 1 from JOR_CHECKS_DT where HD_ID = C.ID and B_TB_ID is not null), "
            "M.FP_DEVICE_ID, G.FISCAL_GROUP, F.FISCAL_TYPE "
            "from JOR_CHECKS C left join DIC_PRICE_LIST_GRP G on G.ID = :GRP_ID2 "
            "left join CFG_WS_CENTER_RESP_MERCHANTS M on M.CENTER_RESP_ID = G.CENTER_RESPONSIBLE_ID and M.WS_ID = :WS_ID "
            "left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where C.ID = :ID"),
        {code.toLongLong(), id(goodsId), id(goodsId), priceGroup.toLongLong(), code.toLongLong(), priceGroup.toLongLong(),
         wsId(), id(cheque)},
        look, tr);
    // The subqueries and left joins yield nulls and do not drop the row, so an empty result means
    // that the cheque itself was not found.
    if (look.isEmpty())
        return -1;
    // Each stage has its own right: a preprinted cheque needs the first, a printed one the second,
    // and a cheque that went through both needs both.
    if ((given(look.value(0)) && !HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT"))) ||
        (given(look.value(1)) && !HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PRINT"))))
        return -1;
    // Goods sold by table time: the table is chosen, one line per table and cheque.
    QVariant table;
    // billiardFlag only has to be filled in for this branch. A dismissed table choice leaves table
    // null and ends the call before anything is written.
    if (given(billiardFlag)) {
        if (created && given(look.value(7)))
            return -1;
        table = FrontUniversalSelect(QVariant(), QStringLiteral("select * from FRONT_GET_BTABLES(:PRICE_LIST_ID, :WS_ID)"),
                                     {code.toLongLong(), wsId()}, QStringLiteral("ID"), QStringLiteral("TABLE_SELECT"));
        if (!given(table))
            return -1;
        // The query is skipped for a cheque opened by this call, since the check above has already
        // shown that it has no timed line.
        if (!created && given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where HD_ID = :HD_ID and "
                                                          "B_TB_ID = :TB_ID"),
                                           {id(cheque), table}, tr)))
            return -1;
    }
    // The id was drawn from the generator before the questions were asked. Firebird generators are
    // not rolled back, so a press given up later leaves a gap in the ids, and code must not count
    // on them being consecutive.
    const std::int64_t lineId = asId(look.value(2));
    double cnt = given(table) ? 1.0 : count;
    // A table line is never asked for a count. For other goods, cancelling the pad or entering
    // zero or less ends the call without a line.
    if (!given(table) && WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0) {
        if (!ShowFrontNumPad(cnt, false, true, {}, 3) || cnt <= 0)
            return -1;
        // Goods that are not divisible take whole counts only: 1.5 is refused because its floor is
        // 1, while 2 passes.
        if (divisible != 1 && std::floor(cnt) != cnt) {
            ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
            return -1;
        }
    }
    // The order matters: the print subdivision is filled from the price list first, because the
    // next step falls back on it when no subdivision was given.
    if (!given(printSubdivision))
        printSubdivision = look.value(3);
    if (!given(subdivision))
        subdivision = printSubdivision;
    // Goods under sales control are stored at zero. The price argument itself stays unchanged, as
    // the customer display is still given it at the end.
    Money origin = salesControl == 1 ? Money() : price;
    Money unit = salesControl == 1 ? Money() : price;
    int fromReserv = 0;
    // Prepaid services count only for a client of the cheque other than the anonymous one:
    // without one (most presses) nothing is read.
    const std::int64_t client = FrontCheck()->ClientID();
    if (client > 0 && HasFrontRight(QStringLiteral("SALE_FROM_CLIENT_REST"))) {
        // For a preliminary cheque or the default client the outer select returns no row. That
        // reads as 0, as does a client with no prepaid rest, and the sale stays an ordinary one.
        const double rest =
            SqlExecValue(QStringLiteral("select (select sum(S.CNT) from JOR_CLIENT_AVALIB_SERV S where S.CLIENT_ID = :CLIENT_ID "
                                        "and S.GOODS_ID = :GOODS_ID) from JOR_CHECKS C, GLOBAL_OPTIONS_GET O where C.ID = "
                                        ":ID and coalesce(C.IS_PRELIMINARY, 0) = 0 and :CLIENT_ID2 is distinct from O.DEF_CLIENT"),
                         {id(client), id(goodsId), id(cheque), id(client)}, tr)
                .toDouble();
        // The condition reads as (no right, or the answer was yes) ? 1 : 0. A waiter without the
        // right to make a new sale is not asked at all, and the prepaid rest is used.
        if (rest > 0)
            fromReserv = !HasFrontRight(QStringLiteral("NEW_SALE_FOR_CLIENT")) || AskSaleType(rest) ? 1 : 0;
    }
    // A service taken from the client's rest has been paid for, so the line carries no price.
    if (fromReserv == 1) {
        origin = Money();
        unit = Money();
    }
    // A table line is stored with count 0, which makes its row_sum 0 as well.
    if (given(table))
        cnt = 0;
    else if (given(countStep) && countStep.toDouble() > 0)
        cnt = countStep.toDouble();
    // A fitness pack's goods is priced per period of the pack.
    const int packDuration = look.value(4).toInt();
    // For example, a price of 300 with a pack duration of 3 is stored as 100. A null or zero
    // duration skips the step, which also keeps zero out of the division.
    if (packDuration > 0) {
        origin = Money::fromDouble(origin.toDouble() / packDuration);
        unit = Money::fromDouble(unit.toDouble() / packDuration);
    }
    try {
        SqlExecValue(QStringLiteral("execute procedure z$jor_checks_dt_i_F(:user_id,  :workstation_id, :id, :hd_id, "
                                    ":goods_id, :cnt, :origin_price, :price, :subdivision_id, :print_subdivision_id, "
                                    ":price_group_id, :code, :IS_FROM_RESERV, :row_sum, :add_emp_id,  :B_TB_ID, "
                                    ":B_ROUND_TO)"),
                     {userId(), wsId(), id(lineId), id(cheque), id(goodsId), cnt, fiscal::moneyParam(origin),
                      fiscal::moneyParam(unit), subdivision, printSubdivision, priceGroup.toLongLong(), code.toLongLong(),
                      fromReserv, fiscal::moneyParam(Money::fromDouble(unit.toDouble() * cnt)), employeeId(), table,
                      billiardRounding},
                     tr);
    } catch (const std::exception& e) {
        // The error is shown, the write undone and the list read again there; the caller only sees
        // -1.
        abandonLineWrite(e);
        return -1;
    }
    TAddedLine added;
    added.cheque = cheque;
    added.lineId = lineId;
    added.device = look.value(8);
    added.fiscalGroup = look.value(9).toInt();
    added.fiscalType = look.value(10).toInt();
    added.weighed = given(look.value(5));
    added.modifierMust = look.value(6).toInt() == 1;
    // The look was taken before the write, so value 7 knows only the earlier lines; a table chosen
    // just now has to be added to the test.
    added.tables = given(look.value(7)) || given(table);
    added.origin = origin;
    added.goodsName = goodsName;
    // count and price go to the customer display as they were passed in, not as the stored cnt and
    // unit.
    added.count = count;
    added.price = price;
    added.priceGroup = priceGroup.toLongLong();
    return finishAddedLine(added, tr);
}

// Shared by AddCheckLine and pressPlainGoods for a failed write. It has to be called from the
// catch block, while the exception it is given is still alive.
void TfFRONT::abandonLineWrite(const std::exception& e)
{
    // The database message is tried first; the general text is shown only when ShowRaisedDBError
    // did not take the error.
    if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
    // Only the screen's own active transaction is rolled back. With NoCommit set, ending the work
    // is left to others.
    if (!NoCommit && m_ownTr && m_ownTr->isActive())
        m_ownTr->rollback();
    // The reload comes after the rollback, so the list shows the cheque without the failed line.
    reloadLines(0);
}

// Expects the line to be written in tr but not yet committed. Modifiers and excises are settled
// first, then the screen is brought up to date, then the work is committed, and the second monitor
// comes last.
std::int64_t TfFRONT::finishAddedLine(const TAddedLine& a, fbsql::Transaction* tr)
{
    const std::int64_t cheque = a.cheque, lineId = a.lineId;
    showOnDisplay(a.device, a.fiscalGroup, a.fiscalType, a.goodsName, a.count, a.price);
    if (a.weighed)
        devices::scales::ScaleSetPrice(a.origin.toDouble());
    bool handedOn = false;
    if (a.modifierMust) {
        handedOn = true;
        ChooseModifiers(lineId, a.priceGroup);
        // The modifier choice may have worked on the database, so the work transaction is taken
        // afresh and used for everything below in place of the one passed in.
        tr = workTransaction();
        // The modifier is compulsory: if the choice was closed without one, no row is found and
        // the new line is deleted again.
        if (!given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT_MOD where DT_ID = :DT_ID"), {id(lineId)}, tr))) {
            ShowErrorMessage(QStringLiteral("needsetmodifier"));
            SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(lineId)}, tr);
        }
    }
    // The line is looked up once more because the modifier step may just have deleted it; the
    // excise editor must not open for a line that is gone.
    if (WsOptionInt(QStringLiteral("ASK_EXCISE_ADDING_GOOD")) != 0 &&
        given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where ID = :ID"), {id(lineId)}, tr))) {
        handedOn = true;
        TfFRONT_EXCISES_EDITOR::EditExcises(tr, lineId);
    }
    // The face and the new line are read in the transaction that wrote the line, so none
    // is left open for the next press to end; the other lines stay as they were unless
    // the modifier choice or the excise editor had the line in hand.
    // The new line becomes the current one inside the append; the sweep of finished
    // count-downs, which may reload the lines, runs once the append is over, and only for a
    // cheque with a table line (no count-down of another cheque ends by this press).
    bool appended = false;
    if (!handedOn) {
        {
            // The flag is cleared by the destructor, so a throwing appendLine cannot leave the
            // sweep held. The inner braces matter: they end the hold before StopDownTimer is
            // called.
            m_sweepHeld = true;
            struct Leave {
                bool& f;
                ~Leave() { f = false; }
            } leave{m_sweepHeld};
            appended = appendLine(lineId, tr);
        }
        if (appended && a.tables) {
            // An error in the sweep is only shown. If it got out, the commit below would be
            // skipped and the new line would stay unstored.
            try {
                StopDownTimer({}, {});
            } catch (const std::exception& e) {
                ShowCaughtError(e);
            }
        }
    }
    // Reached when the line was handed on or the append did not succeed; the lines themselves are
    // then reloaded after the commit.
    if (!appended)
        RefreshCheckButton(cheque, false);
    try {
        commitWork();
    } catch (...) {
        // Shown lines that were not stored would mislead: show what the database holds.
        if (!NoCommit && m_ownTr && m_ownTr->isActive())
            m_ownTr->rollback();
        reloadLines(0);
        // The caller gets the exception instead of a line id, and the second monitor is not
        // refreshed.
        throw;
    }
    if (!appended)
        reloadLines(lineId);
    // The customer display reads in a transaction of its own: it sees the line once stored.
    if (m_secondMonitor) {
        m_secondMonitor->RefreshCheck();
        // Moves to the last row, but only in an open query that has rows.
        if (m_secondMonitor->frCHECK_DT->qr()->isActive() && !m_secondMonitor->frCHECK_DT->qr()->isEmpty())
            m_secondMonitor->frCHECK_DT->qr()->last();
    }
    return lineId;
}

// Only the explicit answer counts as a sale from the rest. Closing the dialog in any other way
// means a new sale.
bool TfFRONT::AskSaleType(double available)
{
    TfASK_FOR_SALE_TYPE dlg(this);
    dlg.cnt = available;
    return dlg.exec() == TfASK_FOR_SALE_TYPE::mrFromRemainder;
}

// Mode 0 searches by barcode, any other value by name. On false nothing was found or the choice
// was dismissed, and only found.count has been set.
bool TfFRONT::FindGoods(const QString& codeIn, int mode, TFoundGoods& found)
{
    // A weight barcode carries a count as well as a code, so the search below uses the code taken
    // out of it and not the text that was read.
    const TWeightBarcode wb = ParseWeightBarcode(codeIn, WsOption(QStringLiteral("WEIGTH_BARCODE")).toString(),
                                                 WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString());
    found.count = wb.count;
    const QString code = wb.code;
    const QString proc = mode == 0 ? QStringLiteral("GET_FROM_PRICE_BY_BARCODE") : QStringLiteral("GET_FROM_PRICE_BY_NAME");
    const QString sql = QStringLiteral("select distinct * from ") + proc +
                        QStringLiteral("(:USER_ID, :WS_ID, :BARCODE, :ROOT_PRICE)\norder by GOODS_NAME");
    const TParams params{userId(), wsId(), code, id(asId(WsOption(QStringLiteral("PRICE_LIST_ID"))))};
    auto q = SqlOpenQuery(sql, params);
    // All rows are fetched first, because recordCount below has to tell one match from several.
    q->fetchAll();
    if (q->isEmpty()) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(mode == 0 ? QStringLiteral("goodsnotfound") : QStringLiteral("goodsnotfoundn"))
                             .replace(QLatin1String("%s"), code));
        return false;
    }
    q->first();
    if (q->recordCount() > 1) {
        // The chooser runs the same query with the same parameters, so the id it returns can be
        // looked for among the rows already fetched.
        const QVariant chosen = FrontUniversalSelect(QVariant(), sql, params, QStringLiteral("PRICE_LIST_ID"),
                                                     QStringLiteral("BY_BARCODE"));
        if (!given(chosen))
            return false;
        // The loop leaves the query standing on the chosen row, which the reads below rely on. If
        // the choice is not among the rows, it runs to the end and the search fails.
        for (q->first(); !q->eof(); q->next())
            if (asId(q->value(QStringLiteral("PRICE_LIST_ID"))) == chosen.toLongLong())
                break;
        if (q->eof())
            return false;
    }
    found.goodsId = asId(q->value(QStringLiteral("GOODS_ID")));
    found.code = q->value(QStringLiteral("PRICE_LIST_ID")).toString();
    found.goodsName = q->value(QStringLiteral("GOODS_NAME")).toString();
    found.priceGroup = q->value(QStringLiteral("PRICE_LIST_GROUP_ID")).toString();
    found.price = fiscal::moneyValue(q->value(QStringLiteral("PRICE")));
    return true;
}

// True says that the goods were found; whether the line was then added is not part of the answer,
// since the result of AddCheckLine is not passed on.
bool TfFRONT::FindAndAddGoods(const QString& code, int mode)
{
    TFoundGoods g;
    if (!FindGoods(code, mode, g))
        return false;
    TParams row;
    SqlSelectRow(QStringLiteral("select PLG.SUBDIVISION_ID, coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID), "
                                "PLG.IS_SALES_CONTROL from DIC_PRICE_LIST PL left join DIC_PRICE_LIST_GRP PLG on PLG.ID = "
                                "PL.GRP_ID where PL.ID = :ID"),
                 {g.code.toLongLong()}, row);
    // The subdivision is kept in the form's member as well as being passed on with the line.
    // Without a price-list row it becomes 0.
    subdivision_id = row.size() > 0 ? asId(row[0]) : 0;
    const QVariant print = row.size() > 1 ? row[1] : QVariant();
    // An empty flag becomes -1, which differs from 1, so AddCheckLine keeps the price.
    const int salesControl = row.size() > 2 && given(row[2]) ? row[2].toInt() : -1;
    TParams goods;
    SqlSelectRow(QStringLiteral("select IS_DIVISIBLE, ROUND_TO from DIC_GOODS where ID = :ID"), {id(g.goodsId)}, goods);
    // ROUND_TO goes in as the count step, and both billiard arguments are null, so goods found
    // this way never ask for a table. Missing goods data counts as not divisible.
    AddCheckLine(g.code, g.goodsName, goods.size() > 1 ? goods[1] : QVariant(), print,
                 row.size() > 0 ? row[0] : QVariant(), QVariant(), QVariant(), goods.size() > 0 ? goods[0].toInt() : 0,
                 salesControl, g.count, g.price, g.priceGroup, g.goodsId);
    return true;
}

void TfFRONT::OnScannerData(TBComPort& port, const QByteArray& bytes)
{
    QString code;
    // The bytes are fed in before any other check, and nothing more happens until feed reports a
    // code. A code that arrives while the cheque may not be changed is dropped.
    if (!sUID.feed(bytes, port.Tag, code))
        return;
    if (!CanChangeCheck())
        return;
    FindAndAddGoods(code, 0);
}

void TfFRONT::acFindEnterExecute()
{
    // The timer is stopped first so that it cannot empty the buffer while the code is being taken.
    tKeyBufferClear->stop();
    if (!CanChangeCheck()) {
        KeyBuff.clear();
        return;
    }
    // The code is copied and the buffer cleared before the search, which may open a window; the
    // next code then starts from an empty buffer.
    const QString code = KeyBuff;
    KeyBuff.clear();
    if (code.isEmpty())
        return;
    // A control barcode names a line whose price is read again.
    const QString mask = WsOption(QStringLiteral("CONTROL_BARCODE_MASK")).toString();
    // Without a mask, or when the code does not match it, the code is searched for as an ordinary
    // barcode.
    if (!mask.isEmpty()) {
        const QString line = RegExFirstMatch(code, mask);
        if (!line.isEmpty()) {
            RepriceByControlBarcode(line);
            return;
        }
    }
    FindAndAddGoods(code, 0);
}

// Collects printable keys for acFindEnterExecute, whether typed or sent by a scanner that acts as
// a keyboard. Other keys go on to the base class.
void TfFRONT::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        tKeyBufferClear->stop();
        // Keeps the last 29 characters and adds the new one, so the buffer holds 30 at most for
        // single-character keys; after that the oldest drops out.
        KeyBuff = KeyBuff.right(29) + text;
        // Stopping and starting makes the pause count from the latest key, so a code is not cut
        // while it is still coming in.
        tKeyBufferClear->start();
        return;
    }
    TfFRONT_TEMPLATE::keyPressEvent(event);
}

// Deletes the current line, or the whole cheque when it has no lines. The refusals are checked in
// order, and no transaction is taken until all have passed.
void TfFRONT::btDelExecute()
{
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (!m_lines || m_lines->isEmpty()) {
        // An empty cheque is itself put up for deletion, except in the call centre and hotel
        // modes, where the press does nothing.
        if (CallType != TCallType::ctCallCenter && CallType != TCallType::ctHotel)
            btDelCheck->trigger();
        return;
    }
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    // A line sent to the kitchen is no longer deleted: it is refused, and the waiter is
    // told where and whether he may.
    if (given(m_lines->value(QStringLiteral("ORDER_TIME")))) {
        ShowInfoMessage(HasFrontRight(QStringLiteral("CAN_PRINT_REFUSE")) ? QStringLiteral("orderedlinerefuse")
                                                                         : QStringLiteral("orderedlinenoright"));
        return;
    }
    // While the service button is hidden, the service line stays, and no message is shown.
    if (goods == FrontServiceGoodsID() && !btService->isVisible())
        return;
    if (!HasFrontRight(QStringLiteral("CAN_DEL_RECORD"))) {
        ShowInfoMessage(QStringLiteral("nodelrecordright"));
        return;
    }
    fbsql::Transaction* tr = workTransaction();
    try {
        // The service charge is removed from the cheque as a whole, with all its lines, and not
        // only the current one. The goods > 0 test keeps a line without goods from matching a
        // service id of 0.
        if (goods == FrontServiceGoodsID() && goods > 0)
            SqlExecValue(QStringLiteral("delete from JOR_CHECKS_DT where HD_ID = :HD and GOODS_ID = :GOODS_ID"),
                         {id(FrontCheck()->ID()), id(goods)}, tr);
        else
            SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(line)}, tr);
        commitWork();
    } catch (const std::exception& e) {
        // The rollback drops the failed deletion, and the reload below runs either way, so the
        // list matches the database again.
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        if (!NoCommit && m_ownTr && m_ownTr->isActive())
            m_ownTr->rollback();
    }
    reloadLines(0);
    RefreshCheckButton(FrontCheck()->ID());
}

// For callers that know only the price group. AddCheckLine has read the same three values along
// with its other checks and goes to showOnDisplay directly.
void TfFRONT::ShowGoodsOnDisplay(const QString& name, double count, Money price, std::int64_t priceGroupId)
{
    // The device of the group's centre on this workstation, its type and the group's tax
    // group in one row.
    TParams row;
    // The left joins keep the group's row when this workstation has no device for it; the device
    // is then null and showOnDisplay returns at once.
    SqlSelectRow(QStringLiteral("select M.FP_DEVICE_ID, PLG.FISCAL_GROUP, F.FISCAL_TYPE from DIC_PRICE_LIST_GRP PLG "
                                "left join CFG_WS_CENTER_RESP_MERCHANTS M on M.CENTER_RESP_ID = PLG.CENTER_RESPONSIBLE_ID "
                                "and M.WS_ID = :WS_ID left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where PLG.ID = :GRP_ID"),
                 {wsId(), id(priceGroupId)}, row);
    showOnDisplay(row.value(0), row.value(1).toInt(), row.value(2).toInt(), name, count, price);
}

// Shows one item together with the running total of the cheque, on the device given.
void TfFRONT::showOnDisplay(const QVariant& device, int fiscalGroup, int type, const QString& name, double count,
                            Money price)
{
    // Without a device, or with fiscal group 0, the display is left alone and the total is not
    // even queried.
    if (!given(device) || fiscalGroup == 0)
        return;
    // The sum is read in the work transaction because finishAddedLine calls this before its
    // commit: another transaction would miss the new line. Refused lines are left out, and a
    // cheque without lines gives 0.
    const double total =
        SqlExecValue(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null"),
                     {id(FrontCheck() ? FrontCheck()->ID() : 0)}, workTransaction())
            .toDouble();
    fiscal::FiscalIndicate(GoodsDisplayText(type, name, count, price.toDouble(), total, msg("checksum")), nullptr,
                           device.toLongLong());
}

}  // namespace tarvik
