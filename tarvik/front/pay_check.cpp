/*
 * Decides whether a cheque may go on to printing and payment. PayCheck runs a chain of checks
 * joined by &&, so the first refusal ends it and the later ones neither query nor ask anything.
 * Several of them read the cheque through one ChequeState, which fetches its row once on first
 * use. Shop cheques are done after the chain; the other kinds go on to the split of the unpaid
 * rest, the cash received, the credit and the bonuses, in that order. Each step writes trace lines
 * whose pauses are measured from one shared time.
 */
#include "tarvik/front/pay_check.h"

#include "common/logging/logs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/front_values.h"

#include <QElapsedTimer>

#include <cmath>

namespace tarvik {

using namespace front_values;

namespace {

// The time of the last written trace line, program-wide; invalid before the first one,
// which therefore shows the milliseconds since the epoch.
qint64& lastLineTime()
{
    // Handed out by reference so that LogPayCheckStep can both read and replace it.
    static qint64 t = 0;
    return t;
}

bool restaurantOrCallCentre(TPayCheckKind kind)
{
    return kind == TPayCheckKind::Restaurant || kind == TPayCheckKind::CallCenter;
}

// A step of the row: its start and finish lines around the check.
template <typename Check>
bool step(const char* name, int n, Check&& check)
{
    // The finish line is written for a refusal as well and bears the next number, for example 3000
    // and 3001 for CheckExcises. As the chain stops at a refusal, the last finished step in the
    // log is the one that refused.
    const QString s = QString::fromLatin1(name);
    LogPayCheckStep(s + QStringLiteral(" start"), n);
    const bool ok = check();
    LogPayCheckStep(s + QStringLiteral(" finish"), n + 1);
    return ok;
}

// Returns false whether or not a dialog service exists, so a check can refuse and tell the user in
// one return statement.
bool warn(const QString& key, const QString& detail = {})
{
    if (TUDBDialogs* dlg = MainDialogs())
        dlg->Warning(dlg->GetMessage(key), detail);
    return false;
}

bool checkAvailableGoods(bool fiscal, std::int64_t cheque)
{
    LogPayCheckStep(QStringLiteral("CheckAvaibleGoods start"), 2000);
    bool ok = true;
    // A missing value reads as 0 and so lets the goods check run; from 2 upwards it is skipped and
    // the step passes.
    if (SqlExecValue(QStringLiteral("select IS_CENTRAL_DB from GLOBAL_OPTIONS_GET")).toInt() < 2) {
        LogPayCheckStep(QStringLiteral("CheckAvaibleGoods continue"), 2001);
        // The device query runs only for a fiscal request. Its answer becomes the CHECK_FISCAL
        // argument below, so a fiscal request without a line on a fiscal device is checked with 0.
        const bool onDevice =
            fiscal && given(SqlExecValue(QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, "
                                                        ":WS_ID) where FISCAL_DEVICE_ID > 0"),
                                         {id(cheque), wsId()}));
        TParams names;
        SqlSelectColumn(QStringLiteral("select GOODS_NAME from FRONT_CHECK_AVAIBLE_GOODS(:ID, :CHECK_FISCAL)"),
                        {id(cheque), onDevice ? 1 : 0}, names);
        // Each returned name is a good that blocks the cheque; they are shown one to a line in a
        // single warning.
        if (!names.isEmpty()) {
            QStringList list;
            for (const QVariant& n : names)
                list << n.toString();
            ok = warn(QStringLiteral("minusnotallow"), list.join(QLatin1Char('\n')));
        }
    }
    LogPayCheckStep(QStringLiteral("CheckAvaibleGoods finish"), 2002);
    return ok;
}

bool expeditorPasses(std::int64_t cheque)
{
    // The option alone is enough; only without it is the call-centre document searched for a
    // shipping agent.
    if (WsOptionInt(QStringLiteral("CALLC_CAN_PRINT_CHECK_EX")) == 1)
        return true;
    if (given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CALL_CENTER CC, JOR_CHECKS JC where JC.ID = :ID and "
                                          "JC.CALL_CENTER_DOC_ID = CC.ID and CC.SHIPPING_AGENT_ID is not null"),
                           {id(cheque)})))
        return true;
    return warn(QStringLiteral("canprintcheckwex"));
}

std::int64_t defaultClient()
{
    // 0 stands for no default client. PayCheck also uses 0 for a cheque without a client, so such
    // a cheque needs no confirmation when no default is set.
    const QVariant v = SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET"));
    return given(v) ? v.toLongLong() : 0;
}

// The client is shown again: by card, or from the list when the card gives none.
bool confirmedClient(std::int64_t client)
{
    if (HasFrontRight(QStringLiteral("MANDATORY_CONFIRMATION_CLIENT")) || client == defaultClient())
        return true;
    const bool byCard = HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD"));
    std::int64_t confirmed = 0;
    if (byCard) {
        QString uid;
        devices::CheckClientCode(TMainServices(nullptr, {}).GetCode(false), uid);
        // An id below 1 counts as no client found and opens the way to the list, if the right to
        // it is there.
        confirmed = devices::GetClientIDByUID(uid);
    }
    if ((!byCard || confirmed < 1) && HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_LIST"))) {
        QVariant chosen;
        if (FrontUniversalSelectEx(chosen, QStringLiteral("select ID, CODE_NAME from Z$DIC_CLIENT_S_ORDER(:GRP_ID)"),
                                   {id(0)}, QStringLiteral("ID"), QStringLiteral("CLIENTS"), false, false,
                                   QStringLiteral("select ID, NAME from Z$DIC_CLIENT_GRP_S where ID <> 0"), nullptr,
                                   true) == 2)
            return false;
        // A list closed without a usable value gives -1, which fails the comparison below. With
        // neither right confirmed stays 0 and fails as well.
        confirmed = given(chosen) ? chosen.toLongLong() : -1;
    }
    // Finding some client is not enough: it must be the very one the cheque is checked for.
    return confirmed > 0 && confirmed == client;
}

// What the restaurant steps and the money checks read of the cheque, in one row fetched
// when the first of them needs it (FRONT_PAY_CHECK_STATE): none of the checks writes, and
// the cheque is held by this workstation while it is paid, so the row holds for the run.
class ChequeState {
public:
    explicit ChequeState(std::int64_t cheque) : m_cheque(cheque) {}
    // The cheque has lines that are not refused.
    bool liveLines() { return value(kRefused).toInt() < value(kLines).toInt(); }
    int preprints() { return value(kPreprints).toInt(); }
    bool zeroPriceLine() { return value(kZeroPrice).toInt() == 1; }
    int docState() { return value(kDocState).toInt(); }
    bool zeroFiscalLine() { return value(kZeroFiscal).toInt() == 1; }
    // The cheque sum less its rounding, and what its posted pay documents paid.
    Money sum() { return fiscal::moneyValue(value(kSum)); }
    Money paid() { return fiscal::moneyValue(value(kPaid)); }

private:
    // The order must match the select list in value(), since the enumerator is used as the index
    // into the row.
    enum Column { kLines, kRefused, kPreprints, kZeroPrice, kDocState, kZeroFiscal, kSum, kPaid };
    QVariant value(Column c)
    {
        if (!m_read) {
            SqlSelectRow(QStringLiteral("select LINES_CNT, REFUSED_CNT, PREPRINT_CNT, HAS_ZERO_PRICE, DOC_STATE, "
                                        "HAS_ZERO_FISCAL, CHEQUE_SUM, PAID_SUM from FRONT_PAY_CHECK_STATE(:ID)"),
                         {id(m_cheque)}, m_row);
            // Set only after the select has returned, so a query that throws leaves the row unread
            // and the next call tries again.
            m_read = true;
        }
        return m_row.value(c);
    }
    std::int64_t m_cheque;
    bool m_read = false;
    TParams m_row;
};

bool printWithoutPrecheck(ChequeState& cheque)
{
    const bool mayWithoutPrecheck = HasFrontRight(QStringLiteral("CAN_PRINT_WITHOUT_PRECHECK"));
    const bool mayZeroPrice = HasFrontRight(QStringLiteral("CAN_PRINT_WITH_ZERO_PRICE"));
    if (mayWithoutPrecheck && mayZeroPrice)
        return true;
    // A cheque with all its lines refused, say 3 of 3, has nothing live and passes both tests
    // below; with 1 of 3 refused they apply.
    const bool live = cheque.liveLines();
    if (!mayWithoutPrecheck && live && cheque.preprints() == 0)
        return warn(QStringLiteral("nooneprechecks"));
    if (!mayZeroPrice && live && cheque.zeroPriceLine()) {
        ShowErrorMessage(QStringLiteral("cntprintzero"));
        return false;
    }
    return true;
}

bool printCheckAllowed(ChequeState& cheque)
{
    // A cheque without a stored state reads as 0 and passes; any state above 0 refuses.
    return HasFrontRight(QStringLiteral("CAN_PRINT_CHEQUE")) && cheque.docState() <= 0;
}

bool printWithoutOrder(std::int64_t cheque)
{
    // The right is tested first, which saves the search for unordered lines.
    if (HasFrontRight(QStringLiteral("CAN_PRINT_WITHOUT_ORDER")) || !ChequeHasNotOrdered(cheque))
        return true;
    ShowErrorMessage(QStringLiteral("notorderedcheque"));
    return false;
}

// Fiscal lines discounted to zero need a yes. The order screen's line list names the
// price-list entry CODE and the sums ROW_SUM and ORIGIN_PRICE: here they are the lines'
// own FISCAL_CODE, SUM_ and ORIG_PRICE (FRONT_PAY_CHECK_STATE).
bool zeroLines(ChequeState& cheque)
{
    return !cheque.zeroFiscalLine() || ShowConfirmMessage(QStringLiteral("zerofiscdtincheck"));
}

bool askReceivedCash(const TPayParts& parts, Money& received)
{
    // Set before any question, so when no change is to be shown the customer counts as having
    // given the exact sum.
    received = parts.cash;
    if (parts.cash == Money() || WsOptionInt(QStringLiteral("FRONT_SHOW_CHANGE")) == 0)
        return true;
    double value = parts.cash.toDouble();
    if (!ShowFrontNumPad(value, false, true, QString(), 0, true))
        return false;
    received = Money::fromDouble(value);
    // With 87.50 due in cash, 100 entered passes and received becomes 100; 50 entered is refused.
    // received then still holds the 50, so it counts only when PayCheck returns true.
    if (received < parts.cash) {
        ShowErrorMessage(QStringLiteral("cashless"));
        return false;
    }
    return true;
}

bool clientCredit(Money rest, const TPayParts& parts, std::int64_t client)
{
    // What the pay types leave open goes on credit. A rest of 100 with parts of 70 leaves 30,
    // which a credit of 20 refuses and one of 30 allows. With nothing left open the credit is not
    // even looked up.
    const Money unpaid = rest - parts.total();
    if (unpaid > Money() && unpaid > GetClientAvailableCredit(client).Available) {
        ShowErrorMessage(QStringLiteral("creditexcess"));
        return false;
    }
    return true;
}

bool bonusEnough(std::int64_t client, Money bonusPart)
{
    const int kk = WsOptionInt(QStringLiteral("KK_USE"));
    if (bonusPart == Money() || kk == 2 || kk == 3)
        return true;
    // The balance stays zero when the uid has no bonus service or the service gives no answer; as
    // the bonus part is not zero here, the payment is then refused.
    Money balance;
    const QString uid = SqlExecValue(QStringLiteral("select UID from DIC_CLIENT where ID = :ID and IS_COOLCARD_CLIENT = 1"),
                                     {id(client)})
                            .toString();
    if (!uid.isEmpty()) {
        if (frontWindows().coolCardBonuses)
            if (const auto b = frontWindows().coolCardBonuses(uid))
                balance = *b;
    } else {
        balance = fiscal::moneyValue(
            SqlExecValue(QStringLiteral("select RESULT from GET_CLIENT_BONUS_SALDO(:CLIENT_ID)"), {id(client)}));
    }
    if (bonusPart <= balance)
        return true;
    ShowErrorMessage(QStringLiteral("notenaughbonus"));
    return false;
}

}  // namespace

QString PayCheckLogLine(qint64 millisSinceLast, const QString& text, int step)
{
    // A pause of 35 with step 3000 gives "000000035 Step=3000, CheckExcises start". The text goes
    // in last, so a percent mark in it is not taken for a placeholder.
    return QStringLiteral("%1 Step=%2, %3").arg(millisSinceLast, 9, 10, QLatin1Char('0')).arg(step).arg(text);
}

void LogPayCheckStep(const QString& text, int step)
{
    if (WsOptionInt(QStringLiteral("LOG_PAY_CHECK")) != 1)
        return;
    // The time is taken before the line is written and kept as the new reference, so the writing
    // itself counts in the next pause.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    WriteLogLine(PayCheckLogLine(now - lastLineTime(), text, step), QStringLiteral("checkpayment"));
    lastLineTime() = now;
}

bool PayCheck(TPayCheckKind kind, bool fiscal, Money& received, std::int64_t chequeId, std::int64_t clientId,
              const TPayCheckCallbacks& callbacks)
{
    LogPayCheckStep(QStringLiteral("Start pay check, id=") + QString::number(chequeId), 0);
    // Zero is a valid value for "no client" and is kept; only a negative one is looked up in the
    // cheque.
    if (clientId < 0) {
        const QVariant c = SqlExecValue(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {id(chequeId)});
        clientId = given(c) ? c.toLongLong() : 0;
    }
    const bool front = restaurantOrCallCentre(kind);
    ChequeState state(chequeId);
    // The busy test comes first, before any query or dialog. Steps meant for some kinds only still
    // run for the others and pass at once, so the trace shows the same row of steps for every
    // kind. A printing service without a havePrinter function passes its step.
    const bool passed =
        step("ExecCheckBusy", 1000, [&] { return !(callbacks.isBusy && callbacks.isBusy()); }) &&
        checkAvailableGoods(fiscal, chequeId) &&
        step("CheckExcises", 3000,
             [&] { return !fiscal || TfFRONT_EXCISES_EDITOR::CheckExcises(nullptr, chequeId); }) &&
        step("CheckIsExpeditor", 4000,
             [&] { return kind != TPayCheckKind::CallCenter || expeditorPasses(chequeId); }) &&
        step("CheckConfirmedClient", 5000, [&] { return !front || confirmedClient(clientId); }) &&
        step("CheckPrintWithoutPrecheck", 6000, [&] { return !front || printWithoutPrecheck(state); }) &&
        step("CheckPrintCheck", 7000, [&] { return !front || printCheckAllowed(state); }) &&
        step("CheckIsPrinter", 8000,
             [&] { return !documentPrinting().havePrinter || documentPrinting().havePrinter(0); }) &&
        step("CheckPriceZero", 9000, [] { return true; }) &&
        step("CheckPrintWithoutOrder", 10000, [&] { return !front || printWithoutOrder(chequeId); }) &&
        step("CheckForZeroDT", 11000, [&] { return !front || zeroLines(state); });
    if (!passed)
        return false;
    LogPayCheckStep(QStringLiteral("UGF.PayCheck start"), 12000);
    // A local whose destructor writes the closing line, so every return below leaves it, the early
    // ones included.
    struct LastLine {
        ~LastLine() { LogPayCheckStep(QStringLiteral("UGF.PayCheck start"), 12001); }
    } lastLine;
    if (!front)
        return true;
    // A rest of zero or less skips the split: the parts stay zero, and the cash, credit and bonus
    // checks then pass without a question. With something left to pay, a missing sums callback
    // refuses.
    const Money rest = state.sum() - state.paid();
    TPayParts parts;
    if (rest > Money() && !(callbacks.sums && callbacks.sums(rest, parts)))
        return false;
    // The cash question comes first, so received is filled before credit and bonuses are judged.
    return askReceivedCash(parts, received) && clientCredit(rest, parts, clientId) && bonusEnough(clientId, parts.bonus);
}

}  // namespace tarvik
