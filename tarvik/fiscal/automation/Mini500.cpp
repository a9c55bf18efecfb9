/*
 * Prints sales, returns, cash movements and reports on a fiscal register through IEQLProcedure,
 * with one connection for each operation. The public operations hand their work to session, which
 * takes port, register number, user and password from the shared settings slots, so those must be
 * filled first; Mini500PrintChequeLines loads them itself. A sale or return begins the shift and
 * cheque at its first sellable row, registers rows at list price, evens out the difference to the
 * charged price, sends the payment and closes. A failure on the way voids the cheque, but an
 * unknown outcome of the close is passed up without voiding. Row updates go through the caller's
 * transaction, which is committed after the register has finished.
 */
#include "tarvik/fiscal/automation/Mini500.h"

#include "common/dataset/open_query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <cmath>

namespace tarvik::fiscal {

namespace {

// A function-local static, so the replacement is shared by the whole process and exists before its
// first use. While it is empty, session falls back to CreateEQLProcedure.
std::function<std::unique_ptr<IEQLProcedure>()>& factory()
{
    static std::function<std::unique_ptr<IEQLProcedure>()> f;
    return f;
}

QString slot(int i)
{
    // Trimming makes a slot of blanks count as empty. Slot 0 is the port, 1 the register number, 2
    // the user and 3 the password.
    return Mini500Settings()[static_cast<std::size_t>(i)].trimmed();
}

// A port or cash register number of 0 is none: no register answers there.
bool missing(const QString& v)
{
    return v.isEmpty() || v == QLatin1String("0");
}

// Reads 64 bits because row IDs pass through here as well as small codes. Missing or null gives 0,
// which makes a row without TAX_GROUP unsellable.
std::int64_t number(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asInt64() : 0;
}

QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

// Rounds to hundredths with halves away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double round2(double v)
{
    return std::round(v * 100) / 100;
}

// The connection step; the session ends with Connect := false however the work ends.
void session(const std::function<void(IEQLProcedure&)>& work)
{
    // The settings are read before the procedure object is made, so a missing port, register
    // number or user stops the operation without a connection attempt.
    const QString port = Mini500GetComPort();
    const QString cash = Mini500GetCashNumber();
    const int user = Mini500GetUser();
    const int password = Mini500GetPassword();
    auto fp = factory() ? factory()() : CreateEQLProcedure();
    // Port and register number travel as one string: port 3 and register 12 give "3;12".
    fp->setNumber(port + QLatin1Char(';') + cash);
    fp->setUser(user);
    fp->setPassword(password);
    fp->setConnect(true);
    if (!fp->Connect())
        RaiseFBError(fp->errDescr());
    try {
        work(*fp);
    } catch (...) {
        fp->setConnect(false);
        throw;
    }
    fp->setConnect(false);
}

// EndChk whose lost answer is settled by closing once more: the register either closes
// the cheque still open, or answers that none is open, the first close having printed it.
void endSettled(IEQLProcedure& fp)
{
    try {
        fp.EndChk();
        return;
    } catch (const Mini500Error& e) {
        // A definite refusal goes up at once, so the caller can void the cheque. Only a lost
        // answer leads to the second close.
        if (!e.answerUnknown())
            throw;
    }
    try {
        fp.EndChk();
    } catch (const Mini500Error& e) {
        // Two lost answers leave it open whether the cheque was printed. The distinct exception
        // type keeps the callers from voiding it.
        if (e.answerUnknown())
            throw ReceiptOutcomeUnknown(QString());
        // The "none open" answer is swallowed, because after a lost first answer it means that the
        // first close worked.
        if (e.code() != kMini500NoChequeOpen)
            throw;
    }
}

// Besides the values passed in, each call sets IS_NONAME to 1. The update runs in the caller's
// transaction.
void postRow(fbsql::Transaction& tr, std::int64_t id, int fiscalGroup, int canEdit, const QVariant& subdivision)
{
    SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set FISCAL_GROUP = :FISCAL_GROUP, CAN_EDIT = :CAN_EDIT,"
                                "SUBDIVISION_ID = :SUBDIVISION_ID, IS_NONAME = 1 where ID = :OLD_ID"),
                 {fiscalGroup, canEdit, subdivision, QVariant::fromValue<qlonglong>(id)}, &tr);
}

// Sells the current row; any failure is told with the row's data and the cause.
void sell(IEQLProcedure& fp, dataset::Query& q, std::int64_t deviceId, double& listTotal, double& chargedTotal)
{
    try {
        int tg = static_cast<int>(number(q, QStringLiteral("TAX_GROUP")));
        const Money price = fieldMoney(q, QStringLiteral("ORIGIN_PRICE"));
        const int code =
            GetFiscalCode(text(q, QStringLiteral("GOODS_NAME")), static_cast<std::uint8_t>(tg), price, deviceId);
        const double cnt = fieldMoney(q, QStringLiteral("CNT")).toDouble();
        // The register gets the original price; the charged price shows up only in the totals
        // below, which grow after the row was accepted. Two pieces at 10.00 charged at 9.00 add 20
        // to listTotal and 18 to chargedTotal.
        fp.FullProd(QString::number(code), price.toDouble(), cnt, 1, 1, tg, text(q, QStringLiteral("GOODS_NAME")));
        listTotal += round2(cnt * price.toDouble());
        chargedTotal += round2(cnt * fieldMoney(q, QStringLiteral("PRICE")).toDouble());
    } catch (const std::exception& e) {
        throw Mini500Error(QStringLiteral("Не удалось продать фискальный товар %1 %2 %3 %4\r\n%5")
                               .arg(text(q, QStringLiteral("CODE")), text(q, QStringLiteral("GOODS_NAME")),
                                    text(q, QStringLiteral("CNT")), text(q, QStringLiteral("ORIGIN_PRICE")),
                                    QString::fromUtf8(e.what()))
                               .toStdString());
    }
}

// Brings the cheque from list prices to charged ones in a single step: totals of 20 and 18 send
// kind 4 with 2, and 18 and 20 send kind 5 with 2. Rounding the difference removes binary residue,
// so equal totals send nothing.
void discountOrMarkup(IEQLProcedure& fp, double listTotal, double chargedTotal)
{
    const double diff = round2(listTotal - chargedTotal);
    if (diff > 0)
        fp.NacSkd(4, diff, 0);
    else if (diff < 0)
        fp.NacSkd(5, -diff, 0);
}

// Sale and return share this filter, so a row needs a positive tax group, quantity and original
// price to reach the register.
bool sellable(dataset::Query& q)
{
    return number(q, QStringLiteral("TAX_GROUP")) > 0 && fieldMoney(q, QStringLiteral("CNT")) > Money() &&
           fieldMoney(q, QStringLiteral("ORIGIN_PRICE")) > Money();
}

} // namespace

// The index must be an existing slot; this unit reads 0 to 3. The value is stored as given and
// trimmed on reading.
void Mini500SetParam(int i, const QString& value)
{
    Mini500Settings()[static_cast<std::size_t>(i)] = value;
}

QString Mini500GetComPort()
{
    if (missing(slot(0)))
        RaiseFBError(QStringLiteral("Com port 0!"));
    return slot(0);
}

QString Mini500GetCashNumber()
{
    if (missing(slot(1)))
        RaiseFBError(QStringLiteral("Cash num 0!"));
    return slot(1);
}

// Unlike the port, a user of "0" is accepted and only an empty slot is refused. Text that is not a
// number reads as 0.
int Mini500GetUser()
{
    if (slot(2).isEmpty())
        RaiseFBError(QStringLiteral("User not defined!"));
    return slot(2).toInt();
}

// An empty password is no error and reads as 0.
int Mini500GetPassword()
{
    return slot(3).toInt();
}

// Passing an empty function brings back the default procedure.
void setMini500Factory(std::function<std::unique_ptr<IEQLProcedure>()> f)
{
    factory() = std::move(f);
}

// Sells the usable rows and closes the cheque with the given payments. ChangeSum goes both ways:
// it is added to the cash payment and then zeroed, but stays as it was when no cash amount is
// sent.
void Mini500PrintCheck(dataset::Query& Lines, fbsql::Transaction& tr, Money& ChangeSum, double Cash, double Card,
                       double Credit, std::int64_t DeviceID)
{
    session([&](IEQLProcedure& fp) {
        bool open = false;
        try {
            int counted = 0, rows = 0;
            double listTotal = 0, chargedTotal = 0;
            for (Lines.first(); !Lines.eof(); Lines.next()) {
                // Counts all rows, while counted takes the sellable ones; comparing the two later
                // decides whether real payment amounts are sent.
                ++rows;
                if (!sellable(Lines))
                    continue;
                if (counted == 0) {
                    // Stands before the flag is set, so a failure to begin the shift does not lead
                    // to voiding a cheque that was not begun.
                    fp.SmenBegin();
                    // A lost answer may have opened it: from here a failure voids it.
                    open = true;
                    fp.BegChk();
                }
                ++counted;
                const QVariant fiscalSubdiv = Lines.value(QStringLiteral("FISCAL_SUBDIVISION_ID"));
                if (fiscalSubdiv.isValid() && !fiscalSubdiv.isNull()) {
                    const std::int64_t id = number(Lines, QStringLiteral("ID"));
                    const int canEdit = static_cast<int>(number(Lines, QStringLiteral("CAN_EDIT")));
                    const int tg = static_cast<int>(number(Lines, QStringLiteral("TAX_GROUP")));
                    const QVariant subdiv = Lines.value(QStringLiteral("SUBDIVISION_ID"));
                    // A row with CAN_EDIT 0 is first set to 1 with its old subdivision, then given
                    // the fiscal one, then set back to 0. The subdivision thus changes while
                    // CAN_EDIT is 1, and the row ends with the flag it had.
                    if (canEdit == 0)
                        postRow(tr, id, tg, 1, subdiv);
                    postRow(tr, id, tg, 1, fiscalSubdiv);
                    if (canEdit == 0)
                        postRow(tr, id, tg, 0, fiscalSubdiv);
                }
                sell(fp, Lines, DeviceID, listTotal, chargedTotal);
            }
            if (counted > 0) {
                discountOrMarkup(fp, listTotal, chargedTotal);
                // Real amounts are sent when no row was skipped. Otherwise the kinds used are sent
                // with amount 0, as the payments may include rows the register has not seen.
                if (counted == rows) {
                    if (Cash > 0) {
                        // raw() counts ten-thousandths, so the sum is formed on that scale: cash
                        // of 20 and a raw change of 5000 give 205000 / 10000 = 20.5.
                        fp.Oplata(0, (Cash * 10000 + static_cast<double>(ChangeSum.raw())) / 10000, 0);
                        ChangeSum = Money();
                    }
                    if (Card > 0)
                        fp.Oplata(3, Card, 0);
                    if (Credit > 0)
                        fp.Oplata(2, Credit, 0);
                    // With no payment at all, a zero payment of kind 0 is still sent before the
                    // close.
                    if (Cash == 0 && Card == 0 && Credit == 0)
                        fp.Oplata(0, 0, 0);
                } else {
                    if (Cash > 0)
                        fp.Oplata(0, 0, 0);
                    if (Card > 0)
                        fp.Oplata(3, 0, 0);
                    if (Credit > 0)
                        fp.Oplata(2, 0, 0);
                }
                // The flag is cleared after the close is settled, so a refused close still gets
                // the cheque voided.
                endSettled(fp);
                open = false;
            }
        } catch (const ReceiptOutcomeUnknown&) {
            // This handler must come before the catch-all: the cheque may already be printed, so
            // it is not voided.
            throw;
        } catch (...) {
            if (open) {
                try {
                    fp.VoidChk();
                } catch (const std::exception&) {
                    // The sale's failure is the one to report.
                }
            }
            throw;
        }
    });
}

// Follows the sale's sequence, with BegReturn straight after BegChk turning the cheque into a
// return. It takes no payment amounts.
void Mini500ReturnCheck(dataset::Query& Lines, fbsql::Transaction& tr, std::int64_t DeviceID)
{
    session([&](IEQLProcedure& fp) {
        bool open = false;
        try {
            int counted = 0;
            double listTotal = 0, chargedTotal = 0;
            for (Lines.first(); !Lines.eof(); Lines.next()) {
                if (!sellable(Lines))
                    continue;
                if (counted == 0) {
                    fp.SmenBegin();
                    open = true;
                    fp.BegChk();
                    fp.BegReturn();
                }
                ++counted;
                // The return keeps the line's fiscal subdivision as the sale does.
                const QVariant fiscalSubdiv = Lines.value(QStringLiteral("FISCAL_SUBDIVISION_ID"));
                if (fiscalSubdiv.isValid() && !fiscalSubdiv.isNull())
                    SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set SUBDIVISION_ID = :S where ID = :ID"),
                                 {fiscalSubdiv, QVariant::fromValue<qlonglong>(number(Lines, QStringLiteral("ID")))},
                                 &tr);
                sell(fp, Lines, DeviceID, listTotal, chargedTotal);
            }
            if (counted > 0) {
                discountOrMarkup(fp, listTotal, chargedTotal);
                // Whatever the original sale was paid with, the return sends one payment of kind 0
                // with amount 0.
                fp.Oplata(0, 0, 0);
                endSettled(fp);
                open = false;
            }
        } catch (const ReceiptOutcomeUnknown&) {
            throw;
        } catch (...) {
            if (open) {
                try {
                    fp.VoidChk();
                } catch (const std::exception&) {
                    // The return's failure is the one to report.
                }
            }
            throw;
        }
    });
}

// The three reports differ only in the number given to PrintReport; no cheque is begun for them.
void Mini500XReport()
{
    session([](IEQLProcedure& fp) { fp.PrintReport(10); });
}

void Mini500ZReport()
{
    session([](IEQLProcedure& fp) { fp.PrintReport(0); });
}

void Mini500ArtReport()
{
    session([](IEQLProcedure& fp) { fp.PrintReport(20); });
}

// Failure comes as an exception, so the result is true whenever the call returns.
bool Mini500CashIn(double Sum)
{
    session([&](IEQLProcedure& fp) {
        fp.SmenBegin();
        fp.BegChk();
        fp.InOut(0, Sum);
        fp.EndChk();
    });
    return true;
}

bool Mini500CashOut(double Sum)
{
    session([&](IEQLProcedure& fp) {
        fp.SmenBegin();
        fp.BegChk();
        // Money out is the same operation with the sign turned, so Sum is passed as a positive
        // figure: 100 goes out as -100.
        fp.InOut(0, -Sum);
        fp.EndChk();
    });
    return true;
}

void Mini500VoidCheck()
{
    // Here a refusal reaches the caller, unlike the void after a failed sale, where it is
    // swallowed in favour of the first error.
    session([](IEQLProcedure& fp) { fp.VoidChk(); });
}

void Mini500CopyCheck()
{
    session([](IEQLProcedure& fp) { fp.CopyChk(); });
}

void Mini500ZeroCheck()
{
    session([](IEQLProcedure& fp) {
        fp.SmenBegin();
        fp.BegChk();
        // The cheque holds a comment line in place of goods and payments.
        fp.TextComment(QStringLiteral("Нулевой чек"));
        fp.EndChk();
    });
}

// Loads the cheque's rows, prints them as a sale or return, and commits the row updates once the
// register is done. An exception from printing leaves before the commit. ChangeSum and the
// payments matter to a sale alone.
bool Mini500PrintChequeLines(bool isReturn, Money& ChangeSum, std::int64_t CheckID, double Cash, double Card,
                             double Credit, std::int64_t DeviceID)
{
    fbsql::Transaction tr(*mainConnection(), fbsql::TransactionSet::Write);
    tr.start();
    // Refused rows are left out. The left joins keep rows without a price group; their TAX_GROUP
    // is null, so they are skipped on the register yet still count as rows.
    auto lines = DBOpenQuery(
        *mainConnection(),
        QStringLiteral("select DT.ID, DT.CAN_EDIT, DT.FISCAL_CODE as CODE, DT.CNT, DT.PRICE, DT.ORIG_PRICE as "
                       "ORIGIN_PRICE, DT.SUBDIVISION_ID,G.NAME AS GOODS_NAME, PLG.FISCAL_GROUP as TAX_GROUP, "
                       "PLG.FISCAL_SUBDIVISION_ID from JOR_CHECKS_DT DT left join DIC_GOODS G on G.ID = DT.GOODS_ID "
                       "left join DIC_PRICE_LIST_GRP PLG on PLG.ID = DT.PRICE_GROUP_ID where DT.HD_ID = :ID and "
                       "DT.REFUSE_TIME is null"),
        {QVariant::fromValue<qlonglong>(CheckID)}, &tr);
    // All rows are read up front, because printing updates JOR_CHECKS_DT, the table this query
    // reads, in the same transaction.
    lines->fetchAll();
    // Must come before printing, since session takes the connection data from these settings.
    LoadMini500Settings(DeviceID);
    if (isReturn)
        Mini500ReturnCheck(*lines, tr, DeviceID);
    else
        Mini500PrintCheck(*lines, tr, ChangeSum, Cash, Card, Credit, DeviceID);
    // The query belongs to the transaction, so it is let go before the commit.
    lines.reset();
    if (tr.isActive())
        tr.commit();
    return true;
}

} // namespace tarvik::fiscal
