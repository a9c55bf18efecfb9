/*
 * Carries out card payments, refunds and reports by splitting a sum into parts per centre and
 * merchant, sending each part to the driver chosen by the PAY_TERMINAL_TYPE option and recording
 * the outcome in the database. Pay and Return loop over the parts and ask the user when one fails;
 * the ByMerchant methods hold the choice of driver. Type 4 payments also leave a pending mark
 * before the request, which RecordPay removes together with writing the payment. Pay therefore
 * calls Reconcile first, to settle a mark left behind before charging anything new. The last error
 * text and the logger are shared by the whole program.
 */
#include "tarvik/devices/terminals/bank_terminal.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/private_terminal_json.h"
#include "tarvik/devices/terminals/terminal_drivers.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace tarvik::terminals {

namespace {

// Cleared when Pay, Return or a report starts and then set from each part in turn, so after
// several parts it holds the text of the last one tried. Reconcile does not write it.
QString g_errorText;

// Gives each id the same QVariant type, since std::int64_t is a different type from qlonglong on
// some platforms.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}
// Read from the options on each call rather than kept, so the callers that test it several times
// rely on the option staying the same during an operation.
int terminalType()
{
    return fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_TYPE"));
}
QString tf(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}
void log(const QString& line)
{
    TBankTerminal::Logger().Log(line);
}
// The function captures nothing and looks the logger up on each call, so a driver may keep it
// without depending on a local of the caller.
TLogProcedure logProc()
{
    return [](const QString& line) { TBankTerminal::Logger().Log(line); };
}
QString msg(const char* key)
{
    return fiscal::fiscalMessage(QString::fromLatin1(key));
}
// Asks for the current user on the current workstation. A missing or null option converts to 0 and
// counts as no right.
bool canSetHandResult()
{
    const QVariant v = SqlExecValue(
        QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), QStringLiteral("CAN_SET_HAND_RESULT_TERMINAL")});
    return v.toInt() == 1;
}

// A failed part: without the right to confirm by hand the error is shown and the
// operation stops; with it the user decides whether the part counts as done.
bool HandResult(const QString& name, const QString& failKey, const QString& askKey, const QString& errorText,
                std::uint8_t errorType)
{
    if (!canSetHandResult()) {
        terminalOperator().error(errorType == erConnect ? QStringLiteral("cantconnecttoterminal") : failKey, errorText);
        return false;
    }
    log(name + QStringLiteral(".AskHandResult"));
    const bool yes = terminalOperator().confirm(askKey, errorText, true);
    log(name + QStringLiteral(".AskHandResult=") + tf(yes));
    return yes;
}

// Filled by column position, so each select in Parts has to keep the order merchant, centre,
// terminal flag, sum, sum in rate.
struct Part {
    QString merchant;
    std::int64_t centre = 0;
    int useTerminal = 0;
    Money need;
    Money needInRate;
};

// The parts of a payment or refund: per centre and merchant for a restaurant cheque,
// the workstation's fitness rows (each carrying the whole sum) otherwise.
std::vector<Part> Parts(bool pay, std::int64_t checkId, Money sum, TTerminalCheckType checkType)
{
    // The payment query returns the terminal flag and leaves it to Pay to skip parts with 0; the
    // refund query filters on it and returns a constant 1, which is why Return does not test it.
    QString sql;
    TParams params;
    if (checkType == trRestoran) {
        sql = pay ? QStringLiteral("  select MERCHANT_ID, CENTER_RESP_ID, IS_USE_BANK_TERMINAL, sum(ORIGIN_SUM - "
                                   "coalesce(DISCOUNT_SUMM, 0)) as CR_SUM_NEED_TO_PAY, sum(SUM_IN_RATE) as "
                                   "CR_SUM_IN_RATE_NEED_TO_PAY from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) "
                                   "where IS_PAYED = 0 and MERCHANT_ID is not null and char_length(trim(MERCHANT_ID)) "
                                   "> 0 group by 1, 2, 3")
                  : QStringLiteral("  select MERCHANT_ID, CENTER_RESP_ID, 1, sum(ORIGIN_SUM - DISCOUNT_SUMM) as "
                                   "CR_SUM_NEED_TO_PAY, sum(SUM_IN_RATE) as CR_SUM_IN_RATE_NEED_TO_PAY from "
                                   "GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where IS_USE_BANK_TERMINAL = 1 "
                                   "and MERCHANT_ID is not null and char_length(trim(MERCHANT_ID)) > 0 group by 1, 2");
        // Parameters are matched by position, in the order their names first appear in the
        // statement.
        params = {id(checkId), id(CurrentSession().WSID())};
    } else {
        // The sum is a parameter, not text in the statement.
        sql = QStringLiteral("  select M.MERCHANT_ID, M.CENTER_RESP_ID, ") +
              (pay ? QStringLiteral("M.IS_USE_BANK_TERMINAL, ") : QStringLiteral("1, ")) +
              QStringLiteral("cast(:SUM_ as numeric(18, 4)) as CR_SUM_NEED_TO_PAY, null "
                             "from CFG_WS_CENTER_RESP_MERCHANTS M where M.WS_ID = :WS_ID and M.FITNESS = 1 "
                             "and not exists(select first 1 1 from JOR_CHECKS_BANK_TERMINAL T where T.FT_CHECK_ID = "
                             ":CHECK_ID)");
        params = {fiscal::moneyParam(sum), id(CurrentSession().WSID()), id(checkId)};
    }
    TResults rows;
    SqlSelectRows(sql, params, rows);
    std::vector<Part> parts;
    for (const QVariantList& r : rows) {
        Part p;
        p.merchant = r.value(0).toString().trimmed();
        p.centre = r.value(1).toLongLong();
        p.useTerminal = r.value(2).toInt();
        p.need = fiscal::moneyValue(r.value(3));
        p.needInRate = fiscal::moneyValue(r.value(4));
        parts.push_back(p);
    }
    return parts;
}

// Type 4 result into the facade's record, error type and text.
bool TakeJsonResult(const TPrivateTerminalTransaction& r, bool needRrn, TTerminalTransaction* record,
                    QString& errorText, std::uint8_t& errorType)
{
    errorType = r.ErrorCode;
    // An answer without an error is not enough for a payment or refund: a blank RRN makes it a
    // failure too, with error type 0. Reports pass needRrn as false because they have no RRN.
    const bool ok = r.ErrorCode == 0 && (!needRrn || !r.RRN.trimmed().isEmpty());
    // The record is filled only on success, so after a failure it is still empty, and that is what
    // gets stored if the user confirms by hand. Refunds and reports pass nullptr.
    if (ok && record) {
        record->RRN = r.RRN;
        record->IssuerName = r.IssuerName;
        record->Bankaquirer = r.Bankaquirer;
        record->TerminalId = r.TerminalId;
        record->Method = r.Method;
        record->Pan = r.Pan;
        record->ApprovalCode = r.ApprovalCode;
        record->Commission = r.Commission;
    } else if (!ok)
        errorText = r.ErrorStr;
    log(QStringLiteral("PrivateTerminal.Result=") + tf(ok));
    return ok;
}

// The pending mark of this workstation's charge, committed before the request goes out.
void WritePending(const TBankTerminal::Charge& charge, const QString& lastRrn, bool known)
{
    // PREV_RRN and RECEIPT_KNOWN together tell two cases apart: the terminal had no earlier
    // receipt (known 1, empty RRN) and the terminal could not say (known 0, null). Reconcile may
    // compare receipts only in the first case or with a real RRN.
    SqlExecValue(QStringLiteral("insert into JOR_BANK_TERMINAL_PENDING (WS_ID, CHECK_ID, CR_ID, MERCHANT_ID, SUM_, "
                                "REAL_PAY_SUM, CHECK_TYPE, PREV_RRN, RECEIPT_KNOWN) values (:WS_ID, :CHECK_ID, :CR_ID, "
                                ":MERCHANT_ID, :SUM_, :REAL_PAY_SUM, :CHECK_TYPE, :PREV_RRN, :RECEIPT_KNOWN)"),
                 {id(CurrentSession().WSID()), id(charge.cheque), id(charge.centre), charge.merchant,
                  fiscal::moneyParam(charge.base), fiscal::moneyParam(charge.amount), int(charge.checkType),
                  known ? QVariant(lastRrn.trimmed()) : QVariant(), known ? 1 : 0});
    log(QStringLiteral("TBankTerminal.Pay.Pending, lastRrn=") + (known ? lastRrn : QStringLiteral("<none>")));
}

// Deletes by workstation, not by cheque, so it clears whatever mark the workstation has. With a
// transaction the delete takes effect only when the caller commits.
void DropPending(fbsql::Transaction* tr = nullptr)
{
    SqlExecValue(QStringLiteral("delete from JOR_BANK_TERMINAL_PENDING where WS_ID = :WS_ID"),
                 {id(CurrentSession().WSID())}, tr);
}

// With connection type 0 and port number 3 the result is "COM3"; with any other type it is the
// address option as it stands, without a port.
QString Address()
{
    return fiscal::fiscalOptionInt(QStringLiteral("PAYTERMINAL_CON_TYPE")) == 0
               ? QStringLiteral("COM") + QString::number(fiscal::fiscalOptionInt(QStringLiteral("PAYTERMINAL_COM")))
               : fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP"));
}

// Fills both the COM and the TCP fields whatever the type; connectType tells the driver which of
// them apply.
AutomationConnection Automation()
{
    AutomationConnection c;
    c.connectType = std::uint8_t(fiscal::fiscalOptionInt(QStringLiteral("PAYTERMINAL_CON_TYPE")));
    c.host = fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP"));
    c.port = fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT"));
    c.comPort = fiscal::fiscalOptionInt(QStringLiteral("PAYTERMINAL_COM"));
    c.baudRate = fiscal::fiscalOptionInt(QStringLiteral("TERMINAL_BAUDRATE"));
    return c;
}

} // namespace

// Created at first use and kept until the program ends; C++ makes this creation thread-safe, which
// matters as drivers get a log function that calls it.
TDefaultLogger& TBankTerminal::Logger()
{
    static TDefaultLogger logger;
    return logger;
}

QString TBankTerminal::LastErrorText()
{
    return g_errorText;
}

// Starts a log file named by the time of the operation, down to the second. Called at the start of
// an operation, before its first log line, since otherwise that line would land in the previous
// operation's file.
void TBankTerminal::SetLogFile()
{
    const QDir dir(logWorkingFolder());
    dir.mkpath(QStringLiteral("PrivateLog"));
    Logger().setLogFileName(dir.filePath(QStringLiteral("PrivateLog/") +
                                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) +
                                         QStringLiteral(".log")));
}

bool TBankTerminal::Pay(std::int64_t CheckID, Money Sum, TTerminalCheckType CheckType, bool ShowResultMessage,
                        const QString&)
{
    g_errorText.clear();
    const bool rate = fiscal::fiscalGlobalOptions().useCurrencyRate == 1;
    SetLogFile();
    log(QStringLiteral("PaySum=") + Sum.toPlainString());
    // Nothing to pay or no terminal configured counts as success: no part is read, charged or
    // recorded.
    if (Sum.raw() == 0 || terminalType() == 0)
        return true;
    // A charge an earlier run left unrecorded is settled first, so that it is neither
    // charged again nor forgotten.
    std::vector<std::int64_t> charged;
    // False means an earlier charge is still undecided, and then no new one may start: its mark
    // and receipt comparison would mix with those of the old one.
    if (terminalType() == 4 && !Reconcile(CheckID, CheckType, charged))
        return false;
    const std::vector<Part> parts = Parts(true, CheckID, Sum, CheckType);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& p = parts[i];
        // A single part takes the sum the caller passed, not the one from the query: with Sum 100
        // and a queried 95, 100 goes to the terminal. With two parts of 60 and 40 each uses its
        // own figure.
        const Money base = parts.size() == 1 ? Sum : p.need;
        // With the currency rate on, a restaurant part is charged by its sum in rate, while base
        // still holds the ordinary sum. Both are recorded, as SUM_ and REAL_PAY_SUM.
        const Money amount = CheckType == trRestoran && rate ? p.needInRate : base;
        const QString head = QStringLiteral("TBankTerminal.Pay, CR=") + QString::number(p.centre) +
                             QStringLiteral(" , merchant=") + p.merchant + QStringLiteral(" ,sum=") +
                             amount.toPlainString();
        if (p.useTerminal == 0) {
            log(head + QStringLiteral(" not use, continue"));
            continue;
        }
        if (std::find(charged.begin(), charged.end(), p.centre) != charged.end()) {
            log(head + QStringLiteral(" charged before, recorded from the terminal's last receipt, continue"));
            continue;
        }
        log(head);
        log(QStringLiteral("TBankTerminal.Pay.Before"));
        const Charge charge{CheckID, p.centre, p.merchant, base, amount, CheckType};
        TTerminalTransaction record;
        QString errorText;
        std::uint8_t errorType = 0;
        const bool ok = PayByMerchant(charge, record, errorText, errorType);
        log(QStringLiteral("TBankTerminal.Pay.After"));
        g_errorText = errorText;
        // If the user declines, the part is not recorded. For a type 4 charge with an unknown
        // outcome the pending mark then stays, and the next Pay or ReconcilePendingCharges settles
        // it; if the user accepts, RecordPay removes it.
        if (!ok && !HandResult(QStringLiteral("TBankTerminal.Pay"), QStringLiteral("cantpayterminalcard"),
                               QStringLiteral("errorterminalpaysettrue"), errorText, errorType))
            return false;
        log(QStringLiteral("TBankTerminal.Pay.UpdateInfo"));
        RecordPay(charge, record);
        log(QStringLiteral("TBankTerminal.Pay.EndUpdateInfo"));
        if (ShowResultMessage && terminalType() > 0)
            terminalOperator().information(QStringLiteral("payterminalcardsucces"));
        log(QStringLiteral("TBankTerminal.Pay.PaymentClosed"));
        // Refusing the next part returns false, although the parts before it are charged and
        // recorded. False therefore does not mean that no money was taken.
        if (i + 1 < parts.size() && !terminalOperator().confirm(QStringLiteral("executenextbankpay"), {}, false))
            return false;
    }
    return true;
}

// Stores one part as paid, from the terminal's answer or, after a confirmation by hand, from a
// record that may be empty.
void TBankTerminal::RecordPay(const Charge& charge, const TTerminalTransaction& record)
{
    {
        auto tr = CreateMainWriteTransaction();
        // The payment row and the removal of the pending mark stand or fall together. If the
        // procedure throws, the rollback keeps the mark, so a charge already made is found again
        // by Reconcile; if the mark were deleted separately, a stop between the two could lose the
        // charge or record it twice.
        tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
        SqlExecValue(QStringLiteral("execute procedure BANK_TERMINAL_CREATE_PAY(:CHECK_ID, :CR_ID, :SUM_, "
                                    ":MERCHANT_ID, 0, :ACODE, :RRN, :ISSUERNAME, :BANKAQUIRER, :TERMINALID, :PAN, "
                                    ":COMMISSION, :CHECK_TYPE, :REAL_PAY_SUM)"),
                     {id(charge.cheque), id(charge.centre), fiscal::moneyParam(charge.base), charge.merchant,
                      record.ApprovalCode, record.RRN, record.IssuerName, record.Bankaquirer, record.TerminalId,
                      record.Pan, record.Commission, int(charge.checkType), fiscal::moneyParam(charge.amount)},
                     tr.get());
        DropPending(tr.get());
        tr->commit();
    }
    // Runs after the commit and outside that transaction, so a failure here does not undo the
    // recorded payment. Cards of this centre that hold lines of the cheque go from state 0 to 1;
    // cards in other states are left alone.
    if (charge.checkType == trRestoran) {
        TResults docs;
        SqlSelectRows(QStringLiteral("select distinct JC.ID from JOR_CARD_DT JCD left join JOR_CARD JC on JC.ID = "
                                     "JCD.HD_ID where JCD.DOC_ID = :CHECK_ID and JCD.DOC_TYPE = 0 and "
                                     "JC.DOC_STATE = 0 and JC.CENTER_RESPONSIBLE_ID = :CR_ID"),
                      {id(charge.cheque), id(charge.centre)}, docs);
        for (const QVariantList& d : docs)
            SqlExecValue(QStringLiteral("update JOR_CARD set DOC_STATE = 1 where ID = :ID"), {d.value(0)});
    }
}

// Settles a leftover mark outside a payment. The cheque id 0 and the list of charged centres serve
// only Pay's skipping of parts, so the list is dropped here. For types other than 4 there are no
// marks and the answer is true.
bool TBankTerminal::ReconcilePendingCharges()
{
    if (terminalType() != 4)
        return true;
    std::vector<std::int64_t> charged;
    return Reconcile(0, trRestoran, charged);
}

// Decides the fate of this workstation's mark by comparing the terminal's last receipt with the
// one noted before the charge. Returns false only when the question stays open; true means the
// mark is gone or there was none. Centres recorded here for the caller's own cheque are added to
// charged, so that Pay does not charge them again.
bool TBankTerminal::Reconcile(std::int64_t checkId, TTerminalCheckType checkType, std::vector<std::int64_t>& charged)
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select CHECK_ID, CR_ID, MERCHANT_ID, SUM_, REAL_PAY_SUM, CHECK_TYPE, PREV_RRN, "
                                    "RECEIPT_KNOWN, CREATE_TIME from JOR_BANK_TERMINAL_PENDING where WS_ID = :WS_ID"),
                     {id(CurrentSession().WSID())}, row) == 0)
        return true;
    Charge charge;
    charge.cheque = row.value(0).toLongLong();
    charge.centre = row.value(1).toLongLong();
    charge.merchant = row.value(2).toString();
    charge.base = fiscal::moneyValue(row.value(3));
    charge.amount = fiscal::moneyValue(row.value(4));
    charge.checkType = TTerminalCheckType(row.value(5).toInt());
    const QString lastRrn = row.value(6).toString().trimmed();
    const bool known = row.value(7).toInt() == 1;
    const QString what = QStringLiteral("CHECK_ID=") + QString::number(charge.cheque) + QStringLiteral(", CR=") +
                         QString::number(charge.centre) + QStringLiteral(", sum=") + charge.amount.toPlainString() +
                         QStringLiteral(", ") +
                         row.value(8).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    log(QStringLiteral("TBankTerminal.Reconcile, ") + what + QStringLiteral(", lastRrn=") +
        (known ? lastRrn : QStringLiteral("<none>")));
    // The terminal is asked for its last receipt only, so this step makes no charge.
    terminalOperator().waitBegin(msg("terminalconn"));
    const TPrivateTerminalTransaction r =
        TPrivateTerminalJSON::LastReceipt(0, fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP")),
                                          fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT")),
                                          fiscal::fiscalOptionInt(QStringLiteral("PRIVATE_READ_TIMEOUT")), logProc());
    terminalOperator().waitEnd();
    const QString rrn = r.RRN.trimmed();
    // The comparison needs both sides: an answer from the terminal now and a known receipt from
    // before the charge. If either is missing, the decision goes to the user below.
    const bool told = r.ErrorCode == 0 && known;
    // The same RRN means no newer receipt exists. This also covers a terminal that had none before
    // and has none now, as both are then empty.
    if (told && rrn == lastRrn) {
        log(QStringLiteral("TBankTerminal.Reconcile: not charged, the last receipt is the one from before"));
        DropPending();
        return true;
    }
    // A new RRN counts as our charge only if the amount agrees, or if the terminal gives no
    // amount. Say the mark holds RRN 100 and sum 50: receipt 100 drops the mark, receipt 101 for
    // 50 is recorded, and receipt 101 for 70 is left to the user, since it may belong to another
    // payment.
    if (told && !rrn.isEmpty() && (r.Amount.isEmpty() || text::SameAmount(r.Amount, charge.amount))) {
        TTerminalTransaction record;
        record.RRN = r.RRN;
        record.IssuerName = r.IssuerName;
        record.Bankaquirer = r.Bankaquirer;
        record.TerminalId = r.TerminalId;
        record.Method = r.Method;
        record.Pan = r.Pan;
        record.ApprovalCode = r.ApprovalCode;
        record.Commission = r.Commission;
        RecordPay(charge, record);
        log(QStringLiteral("TBankTerminal.Reconcile: charged, recorded with RRN=") + rrn);
        // A recovered charge of another cheque is recorded too, but it must not make Pay skip a
        // part of the present one.
        if (charge.cheque == checkId && charge.checkType == checkType)
            charged.push_back(charge.centre);
        terminalOperator().informationText(msg("terminalchargerecovered") + QStringLiteral("\r\n") + what +
                                           QStringLiteral(", RRN=") + rrn);
        return true;
    }
    // The terminal cannot tell now: a user with the right decides, anyone else waits for
    // the terminal and makes no card payment meanwhile.
    const QString detail = what + (r.ErrorStr.isEmpty() ? QString() : QStringLiteral("\r\n") + r.ErrorStr);
    // The mark is kept here, so the same question comes up at the next attempt.
    if (!canSetHandResult()) {
        log(QStringLiteral("TBankTerminal.Reconcile: unknown"));
        terminalOperator().error(QStringLiteral("terminalchargepending"), detail);
        return false;
    }
    log(QStringLiteral("TBankTerminal.Reconcile.AskHandResult"));
    const bool yes = terminalOperator().confirm(QStringLiteral("errorterminalpaysettrue"), detail, true);
    log(QStringLiteral("TBankTerminal.Reconcile.AskHandResult=") + tf(yes));
    // Yes records the charge without any card data, as the terminal gave none that could be
    // matched. No deletes the mark, after which the part can be charged again.
    if (yes) {
        RecordPay(charge, TTerminalTransaction{});
        if (charge.cheque == checkId && charge.checkType == checkType)
            charged.push_back(charge.centre);
    } else {
        DropPending();
    }
    return true;
}

// Sends one part to the configured driver and returns whether it was paid. Recording is left to
// the caller, so that a confirmation by hand takes the same path as a confirmed charge.
bool TBankTerminal::PayByMerchant(const Charge& charge, TTerminalTransaction& record, QString& errorText,
                                  std::uint8_t& errorType)
{
    const QString& merchant = charge.merchant;
    const Money amount = charge.amount;
    switch (terminalType()) {
    case 0:
        return true;
    case 1:
        // This driver gets neither errorText nor the merchant, so after a failure only errorType
        // can say more.
        return TInpasBankTerminal::PayByTerminal(amount, fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT")),
                                                 record, errorType, false, msg("terminalconn"), msg("terminalpay"),
                                                 QString());
    case 2:
        return TPrivateTerminal::PayCheck(record, errorText, errorType, amount, Money{}, merchant, false,
                                          msg("terminalconn"), msg("terminalpay"));
    case 3:
        return TAvalThread::Pay(Address(), trPay, amount, record, errorText, errorType, merchant, false,
                                msg("terminalconn"), msg("terminalpay"));
    case 4: {
        terminalOperator().waitBegin(msg("terminalpay"));
        log(QStringLiteral("PrivateTerminal.Start"));
        // The charge is marked pending before its request goes out: a program that stops
        // before recording it finds the mark at its next start.
        QString pendingError;
        bool marked = false;
        // Called by the driver with the RRN of the last receipt, or with known as false. A
        // database error is caught here and answered with false, and its text is kept for the
        // message below. The function refers to locals of this case, so it must not be called
        // after PayCheck has returned.
        const TBeforeCharge mark = [&](const QString& lastRrn, bool known) {
            try {
                WritePending(charge, lastRrn, known);
                marked = true;
                return true;
            } catch (const std::exception& e) {
                pendingError = QString::fromUtf8(e.what());
                log(QStringLiteral("TBankTerminal.Pay.Pending error=") + pendingError);
                return false;
            }
        };
        const TPrivateTerminalTransaction r = TPrivateTerminalJSON::PayCheck(
            0, fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP")),
            fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT")), amount, Money{}, merchant,
            fiscal::fiscalOptionInt(QStringLiteral("PRIVATE_READ_TIMEOUT")), logProc(), mark);
        // On success the mark is left in place on purpose: RecordPay deletes it in the transaction
        // that stores the payment. Dropping it here would leave a gap in which a stop of the
        // program loses the charge.
        const bool ok = TakeJsonResult(r, true, &record, errorText, errorType);
        // An unknown outcome keeps its mark until the terminal tells; any other failure
        // charged nothing.
        if (marked && !ok && r.ErrorCode != kOutcomeUnknown)
            DropPending();
        // The database error comes first, since it explains why the charge did not go ahead; the
        // texts for an unknown outcome and for no charge replace the driver's own text.
        if (!pendingError.isEmpty())
            errorText = pendingError;
        else if (!ok && r.ErrorCode == kOutcomeUnknown)
            errorText = msg("terminalchargeunknown");
        else if (!ok && r.ErrorCode == kNotCharged)
            errorText = msg("terminalchargenotmade");
        terminalOperator().waitEnd();
        return ok;
    }
    case 5:
        return TUkrGasBankTerminal::Pay(Automation(), trPay, amount, record, errorText, errorType, merchant, false,
                                        msg("terminalconn"), msg("terminalpay"), logProc());
    // An unknown type fails with an empty text and error type 0, so HandResult shows the general
    // payment message.
    default:
        return false;
    }
}

// An aggregate query without grouping gives one row even when nothing matches; both values are
// then null and come back as empty strings.
void TBankTerminal::GetLastApproval(std::int64_t checkId, std::int64_t centre, QString& approvalCode, QString& rrn)
{
    TParams row;
    SqlSelectRow(QStringLiteral("select max(ACODE) as ACODE, max(RRN) as RRN from JOR_CHECKS_BANK_TERMINAL where "
                                "CHECK_ID = :ID and CENTER_RESPONSIBLE_ID = :FOP"),
                 {id(checkId), id(centre)}, row);
    approvalCode = row.value(0).toString();
    rrn = row.value(1).toString();
}

// Refunds the parts one after another without asking between them. A failure that is not confirmed
// by hand stops the loop, and the parts refunded before it stay recorded. No pending mark is
// written for a refund, so an unknown outcome is settled by the user through HandResult.
bool TBankTerminal::Return(std::int64_t CheckID, std::int64_t, Money Sum, TTerminalCheckType CheckType,
                           fbsql::Transaction*)
{
    g_errorText.clear();
    const bool rate = fiscal::fiscalGlobalOptions().useCurrencyRate == 1;
    SetLogFile();
    if (Sum.raw() == 0 || terminalType() == 0)
        return true;
    const std::vector<Part> parts = Parts(false, CheckID, Sum, CheckType);
    for (const Part& p : parts) {
        const Money base = parts.size() == 1 ? Sum : p.need;
        const Money amount = CheckType == trRestoran && rate ? p.needInRate : base;
        log(QStringLiteral("TBankTerminal.Return, CR=") + QString::number(p.centre) + QStringLiteral(" , merchant=") +
            p.merchant + QStringLiteral(" ,sum=") + amount.toPlainString());
        QString approvalCode, rrn;
        GetLastApproval(CheckID, p.centre, approvalCode, rrn);
        log(QStringLiteral("TBankTerminal.Return.Before"));
        QString errorText;
        std::uint8_t errorType = 0;
        const bool ok = ReturnByMerchant(p.merchant, approvalCode, amount, rrn, errorText, errorType);
        log(QStringLiteral("TBankTerminal.Return.After"));
        g_errorText = errorText;
        if (!ok && !HandResult(QStringLiteral("TBankTerminal.Return"), QStringLiteral("cantretterminalcard"),
                               QStringLiteral("errorterminalreturnsettrue"), errorText, errorType))
            return false;
        // The same procedure as for a payment, with 1 in place of 0 and nulls for the seven card
        // fields, because a refund does not return card data to this method.
        SqlExecValue(QStringLiteral("execute procedure BANK_TERMINAL_CREATE_PAY(:CHECK_ID, :CR_ID, :SUM_, "
                                    ":MERCHANT_ID, 1, null, null, null, null, null, null, null, :CHECK_TYPE, "
                                    ":REAL_PAY_SUM)"),
                     {id(CheckID), id(p.centre), fiscal::moneyParam(base), p.merchant, int(CheckType),
                      fiscal::moneyParam(amount)});
        if (terminalType() > 0)
            terminalOperator().information(QStringLiteral("returnterminalcardsucces"));
    }
    return true;
}

bool TBankTerminal::ReturnByMerchant(const QString& merchant, const QString& approvalCode, Money amount,
                                     const QString& rrn, QString& errorText, std::uint8_t& errorType)
{
    TTerminalTransaction record;
    // Carries the RRN into the type 5 driver, which takes it from the record. Types 1, 2 and 4 get
    // it as an argument, and type 3 clears it in its own copy.
    record.RRN = rrn;
    switch (terminalType()) {
    case 0:
        return true;
    case 1:
        // The only driver here that uses the approval code.
        return TInpasBankTerminal::ReturnByTerminal(amount,
                                                    fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT")),
                                                    approvalCode, rrn, errorType, false, msg("terminalconn"),
                                                    msg("terminalreturn"), QString());
    case 2:
        return TPrivateTerminal::ReturnCheck(rrn, errorText, errorType, amount, Money{}, merchant, false,
                                             msg("terminalconn"), msg("terminalpay"));
    case 3:
        return TAvalThread::Pay(Address(), trReturn, amount, record, errorText, errorType, merchant, false,
                                msg("terminalpay"), msg("terminalconn"));
    case 4: {
        terminalOperator().waitBegin(msg("terminalpay"));
        log(QStringLiteral("PrivateTerminal.Start"));
        const TPrivateTerminalTransaction r = TPrivateTerminalJSON::ReturnCheck(
            0, fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP")),
            fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT")), rrn, amount, Money{}, merchant,
            fiscal::fiscalOptionInt(QStringLiteral("PRIVATE_READ_TIMEOUT")), logProc());
        const bool ok = TakeJsonResult(r, true, nullptr, errorText, errorType);
        // Replaces the driver's text so the user can tell a refund that may have gone through from
        // one that was not made, which matters when HandResult then asks whether to count it as
        // done.
        if (!ok && r.ErrorCode == kOutcomeUnknown)
            errorText = msg("terminalrefundunknown");
        else if (!ok && r.ErrorCode == kNotCharged)
            errorText = msg("terminalrefundnotmade");
        terminalOperator().waitEnd();
        return ok;
    }
    case 5:
        return TUkrGasBankTerminal::Pay(Automation(), trReturn, amount, record, errorText, errorType, merchant, false,
                                        msg("terminalconn"), msg("terminalpay"), logProc());
    default:
        return false;
    }
}

// Types 3, 4 and 5 can print reports. Types 1 and 2 have no case and end in the default, so a
// report on them fails with an empty text.
bool TBankTerminal::ReportByMerchant(bool z, const QString& merchant, QString& errorText, std::uint8_t& errorType)
{
    const QString caption = z ? msg("terminalzreport") : msg("terminalxreport");
    TTerminalTransaction record;
    switch (terminalType()) {
    case 0:
        return true;
    case 3:
        // The zero sum is only a filler, as the driver sets an amount just for purchases and
        // returns. The record is needed for the call and is thrown away.
        return TAvalThread::Pay(Address(), z ? trZReport : trXReport, Money{}, record, errorText, errorType, merchant,
                                false, caption, msg("terminalconn"));
    case 4: {
        terminalOperator().waitBegin(caption);
        log(QStringLiteral("PrivateTerminal.Start"));
        const QString ip = fiscal::fiscalOptionString(QStringLiteral("PAY_TERMINAL_IP"));
        const int port = fiscal::fiscalOptionInt(QStringLiteral("PAY_TERMINAL_PORT"));
        const int timeout = fiscal::fiscalOptionInt(QStringLiteral("PRIVATE_READ_TIMEOUT"));
        const TPrivateTerminalTransaction r =
            z ? TPrivateTerminalJSON::PrintZReport(0, ip, port, merchant, timeout, logProc())
              : TPrivateTerminalJSON::PrintXReport(0, ip, port, merchant, timeout, logProc());
        const bool ok = TakeJsonResult(r, false, nullptr, errorText, errorType);
        terminalOperator().waitEnd();
        return ok;
    }
    case 5:
        return TUkrGasBankTerminal::Pay(Automation(), z ? trZReport : trXReport, Money{}, record, errorText, errorType,
                                        merchant, false, caption, msg("terminalconn"), logProc());
    default:
        return false;
    }
}

// Common path of both reports. Unlike a payment, a failed report cannot be confirmed by hand and
// nothing is stored: the error is shown and false returned. FopName goes only into the log.
bool TBankTerminal::RunReport(bool z, const QString& Merchant, const QString& FopName)
{
    g_errorText.clear();
    SetLogFile();
    if (terminalType() == 0)
        return true;
    const QString name = z ? QStringLiteral("TBankTerminal.ReportZ") : QStringLiteral("TBankTerminal.XReport");
    log(name + QStringLiteral(", CR=") + FopName + QStringLiteral(" , merchant=") + Merchant);
    QString errorText;
    std::uint8_t errorType = 0;
    const bool ok = ReportByMerchant(z, Merchant, errorText, errorType);
    log(name + QStringLiteral(".After"));
    g_errorText = errorText;
    if (!ok)
        terminalOperator().error(errorType == erConnect ? QStringLiteral("cantconnecttoterminal")
                                 : z                    ? QStringLiteral("cantprintzreport")
                                                        : QStringLiteral("cantprintxreport"),
                                 errorText);
    log(name + QStringLiteral(".Closed"));
    return ok;
}

bool TBankTerminal::ReportX(const QString& Merchant, const QString& FopName)
{
    return RunReport(false, Merchant, FopName);
}

bool TBankTerminal::ReportZ(const QString& Merchant, const QString& FopName)
{
    return RunReport(true, Merchant, FopName);
}

// Takes the type, address, port and timeout from its arguments instead of the stored options the
// other operations read. Other types return without a message.
void TBankTerminal::ShowMerchantsList(int TerminalType, const QString& TerminalIp, int TerminalPortInteger,
                                      int TimeOut)
{
    if (TerminalType != 4)
        return;
    terminalOperator().waitBegin(msg("connecting"));
    SetLogFile();
    log(QStringLiteral("PrivateTerminal.Start"));
    const TStringListEx list =
        TPrivateTerminalExV2Thread::GetmerchantList(TerminalIp, TerminalPortInteger, TimeOut, logProc());
    terminalOperator().waitEnd();
    // Any error text wins over the list, so merchants received together with an error are not
    // shown.
    if (!list.ErrorStr.isEmpty())
        terminalOperator().errorText(list.ErrorStr);
    else
        terminalOperator().informationText(list.join(QStringLiteral("\r\n")));
}

} // namespace tarvik::terminals
