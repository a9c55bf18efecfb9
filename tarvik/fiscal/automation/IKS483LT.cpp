/*
 * Prints receipts, returns, reports and cash movements on a register, opening the port anew for
 * each operation. Short commands run through onPort; sales and returns run through receipt(),
 * which resets the order when a command fails and closes the port either way. Money goes to the
 * register as whole kopecks and quantities as whole thousandths, converted by the small helpers at
 * the top. A return also writes subdivisions to the database and commits them only after the
 * register has taken the whole receipt.
 */
#include "tarvik/fiscal/automation/IKS483LT.h"

#include "common/fbsql/transaction.h"
#include "common/fiscal_link/iks_automation.h"
#include "common/logging/event_viewer.h"
#include "common/logging/logs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <cmath>
#include <memory>

namespace tarvik::fiscal {

namespace {

// Set by the cheque print from LOG_IKS_483_LT; only the cheque print writes the log.
bool g_log = false;

// The flag keeps the value set by the last IKSPrintCheck, so lines that connect and receipt write
// during other operations follow it too.
void IKSLog(const QString& text)
{
    if (g_log)
        WriteLogLine(text, QStringLiteral("IKS483LT"));
}

// Rounds instead of cutting, because 0.29 * 100 is slightly below 29 in binary and a plain cast
// would give 28.
qint64 hundredths(double v)
{
    return static_cast<qint64>(std::nearbyint(v * 100));
}

// Works on the integer inside Money, with ties going to the even neighbour: 1.5 gives 1500 and
// 1.2345 gives 1234.
qint64 thousandths(Money m)
{
    return divRoundHalfEven(m.raw(), Money::Scale / 1000);
}

// 12.34 gives 1234; a tie such as 12.345 also gives 1234, the even neighbour.
qint64 kopecks(Money m)
{
    return divRoundHalfEven(m.raw(), Money::Scale / 100);
}

// An absent or NULL column gives an empty string, which the number conversions below read as 0.
QString text(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

// The object on the port, or nothing after telling the operator that it does not open.
std::unique_ptr<IICS_EP_01> connect(int port, unsigned baud)
{
    auto fp = CreateICS_EP_01();
    if (!fp->FPInit(port, baud, 100, 100)) {
        IKSLog(QStringLiteral("IKS.FPInit=false"));
        fiscalOperator().errorText(
            QStringLiteral("Не удалось подключиться к IKS-483LT через порт COM%1 на скорости %2").arg(port).arg(baud),
            QString());
        return nullptr;
    }
    return fp;
}

// The work runs before this returns, so callers may capture their arguments by reference. An
// exception from it goes straight to the caller, and the object is released by its unique_ptr.
bool onPort(int port, unsigned baud, const std::function<void(IICS_EP_01&)>& work)
{
    auto fp = connect(port, baud);
    if (!fp)
        return false;
    work(*fp);
    fp->FPClose();
    return true;
}

template <class F> void swallowing(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // The failure before it is the one the operator is told.
    }
}

// The receipt's commands on the register. A failure resets the order, so that no half
// receipt is left; a payment whose answer was lost may have closed the receipt, which
// the register cannot be asked, so the operator decides from the tape. What follows the
// payments (the drawer, the port's close) cannot undo a printed receipt.
template <class F, class After> void receipt(IICS_EP_01& fp, F&& commands, After&& after)
{
    try {
        commands();
    } catch (const IksCallError& e) {
        // Reset and close are guarded separately, so the port is still closed when the reset
        // fails.
        swallowing([&] { fp.FPResetOrder(); });
        swallowing([&] { fp.FPClose(); });
        // Only a payment can have closed the receipt; a lost answer to a sale or a discount is
        // passed on as the plain error. The test relies on the error text beginning with the
        // command's name.
        if (e.answerUnknown() && QString::fromUtf8(e.what()).startsWith(QLatin1String("FPPayment")))
            throw ReceiptOutcomeUnknown(QString());
        throw;
    } catch (...) {
        // Reached by failures that are not register calls, such as a database error during a
        // return. The receipt is dropped in the same way.
        swallowing([&] { fp.FPResetOrder(); });
        swallowing([&] { fp.FPClose(); });
        throw;
    }
    swallowing([&] { after(); });
    IKSLog(QStringLiteral("IKS.FPClose"));
    swallowing([&] { fp.FPClose(); });
}

} // namespace

bool IKSPrintCheck(int PortNumber, unsigned BaudRate, dataset::Query& lines, const TaxGroupFunction& taxGroup,
                   double cash, double card, double bank, double credit, double discount, const QString& header,
                   const QString& footer, bool note, std::int64_t, Money& ChangeSum)
{
    // Has to come before the first IKSLog and before connect, which logs a failed opening.
    g_log = fiscalOptionInt(QStringLiteral("LOG_IKS_483_LT")) == 1;
    IKSLog(QStringLiteral("IKS.FPInit(%1,%2, 100, 100)").arg(PortNumber).arg(BaudRate));
    auto fp = connect(PortNumber, BaudRate);
    if (!fp)
        return false;
    if (note) {
        if (!header.isEmpty()) {
            IKSLog(QStringLiteral("IKS.FPSetString(False,") + header + QStringLiteral(")"));
            fp->FPSetString(false, header);
        }
        if (!footer.isEmpty()) {
            IKSLog(QStringLiteral("IKS.FPSetString(True,") + footer + QStringLiteral(")"));
            fp->FPSetString(true, footer);
        }
    }
    receipt(*fp, [&] {
    for (lines.first(); !lines.eof(); lines.next()) {
        IKSLog(QStringLiteral("GT"));
        QVariant subdivision;
        int additional = 0;
        // The two output arguments are not used in a sale; the return below needs the subdivision.
        int g = taxGroup(lines, subdivision, additional);
        const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
        const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
        if (g <= 0 || cnt <= Money() || price <= Money())
            continue;
        IKSLog(QStringLiteral("tg>0"));
        // Done after the check above, which would otherwise drop group 9 as a row without a group.
        if (g == 9)
            g = 0;
        // The register numbers its groups from 0: group 9, sent as 0, wraps round to 255.
        const int nalog = static_cast<std::uint8_t>(g - 1);
        const QString name = text(lines, "GOODS_NAME");
        const qint64 code = text(lines, "CODE").toLongLong();
        // The log shows the group before the cast, so group 9 appears as -1 here while the
        // register receives 255.
        IKSLog(QStringLiteral("IKS.FPSale(%1, 3,%2,%3,%4,%5)")
                   .arg(thousandths(cnt))
                   .arg(kopecks(price))
                   .arg(g - 1)
                   .arg(name)
                   .arg(code));
        // For example 1.5 pieces at 12.34 in group 2 are sent as quantity 1500, price 1234 and
        // group 1.
        fp->FPSale(thousandths(cnt), 3, kopecks(price), nalog, name, code);
    }
    // The amount sent is positive in both branches and the flag carries the sign: -5.25 goes as
    // 525 with true, 5.25 as 525 with false.
    if (discount < 0) {
        IKSLog(QStringLiteral("IKS.FPDiscount(3, 0,%1, True, '')").arg(hundredths(-discount)));
        fp->FPDiscount(3, 0, hundredths(-discount), true, QString());
    } else if (discount > 0) {
        IKSLog(QStringLiteral("IKS.FPDiscount(3, 0,%1, False, '')").arg(hundredths(discount)));
        fp->FPDiscount(3, 0, hundredths(discount), false, QString());
    }
    const auto pay = [&](int status, qint64 sum) {
        IKSLog(QStringLiteral("IKS.FPPayment(%1,%2, False, True, '')").arg(status).arg(sum));
        fp->FPPayment(status, sum, false, true, QString());
    };
    if (card > 0)
        pay(0, hundredths(card));
    if (credit > 0)
        pay(1, hundredths(credit));
    if (bank > 0)
        pay(2, hundredths(bank));
    if (cash > 0) {
        // The register gets the money handed over, change included: cash 47.50 with change 2.50 is
        // sent as 5000.
        pay(3, hundredths(cash + ChangeSum.toDouble()));
        // Cleared only once the payment has gone through, so after a failure the caller still has
        // its change. Zero also tells the step below to leave the drawer alone.
        ChangeSum = Money();
    }
    }, [&] {
        // Change without a cash part: the drawer opens for it.
        if (ChangeSum != Money()) {
            IKSLog(QStringLiteral("IKS.FPOpenBox"));
            fp->FPOpenBox();
        }
    });
    return true;
}

bool IKSReturnCheck(int PortNumber, unsigned BaudRate, dataset::Query& lines, const TaxGroupFunction& taxGroup,
                    bool HotelCheck, fbsql::Transaction* tr, const QString& header, const QString& footer,
                    std::int64_t deviceId, double BonusDiscCsum)
{
    // Without a transaction from the caller the function starts its own, and `own` keeps it alive
    // until the end while the code below uses `tr` for both cases.
    std::unique_ptr<fbsql::Transaction> own;
    if (!tr) {
        own = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Write);
        own->start();
        tr = own.get();
    }
    auto fp = connect(PortNumber, BaudRate);
    if (!fp)
        return false;
    // Kept in kopecks outside the commands, because the drawer step after the receipt reads it
    // too.
    qint64 total = 0;
    receipt(*fp, [&] {
    fp->FPSetString(false, header);
    fp->FPSetString(true, footer);
    for (lines.first(); !lines.eof(); lines.next()) {
        QVariant subdivision;
        int additional = 0;
        // Hotel rows carry their group in TG. For others the function works it out and may also
        // name a subdivision, which is stored below.
        int g = HotelCheck ? text(lines, "TG").toInt() : taxGroup(lines, subdivision, additional);
        const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
        if (g < 1 || cnt <= Money())
            continue;
        // Keeps the real group for GetFiscalCode; below, 9 becomes 0 only for the number sent to
        // the register.
        const int fiscalGroup = g;
        if (g == 9)
            g = 0;
        const QVariant lineId = QVariant::fromValue<qlonglong>(text(lines, "ID").toLongLong());
        if (!HotelCheck && !subdivision.isNull()) {
            // The subdivision is written between setting CAN_EDIT to 1 and back to 0, all in one
            // transaction, so the row ends with 0 whatever it held before.
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 1 where ID = :ID"), {lineId}, tr);
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set SUBDIVISION_ID = :FSI where ID = :ID"),
                         {subdivision, lineId}, tr);
            SqlExecValue(QStringLiteral("update JOR_CHECKS_DT set CAN_EDIT = 0 where ID = :ID"), {lineId}, tr);
        }
        const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
        const QString name = text(lines, "GOODS_NAME");
        const int code = GetFiscalCode(name, static_cast<std::uint8_t>(fiscalGroup), price, deviceId);
        fp->FPPayMoney(thousandths(cnt), 3, kopecks(price), static_cast<std::uint8_t>(g - 1), name, code);
        // Each line is rounded to a whole kopeck: 0.333 x 1234 = 410.922 adds 411.
        total += static_cast<qint64>(std::nearbyint(cnt.toDouble() * static_cast<double>(kopecks(price))));
    }
    // The running total follows the discount sent to the register, since the payment below is made
    // from it: 2000 with -5.25 becomes 1475.
    if (BonusDiscCsum < 0) {
        fp->FPDiscount(3, 0, hundredths(-BonusDiscCsum), true, QString());
        total -= hundredths(-BonusDiscCsum);
    } else if (BonusDiscCsum > 0) {
        fp->FPDiscount(3, 0, hundredths(BonusDiscCsum), false, QString());
        total += hundredths(BonusDiscCsum);
    }
    // A total of 0 still sends its payment, while the drawer opens only for a total other than 0.
    if (total >= 0)
        fp->FPPayment(3, total, false, true, QString());
    }, [&] {
        if (total != 0)
            fp->FPOpenBox();
    });
    // A failed receipt throws before this point, so its subdivision changes are not committed
    // here. A transaction passed in by the caller is committed as well, so the caller must not
    // count on rolling it back afterwards.
    if (tr->isActive())
        tr->commit();
    return true;
}

bool IKSIndicate(int PortNumber, unsigned BaudRate, const QString& text)
{
    onPort(PortNumber, BaudRate, [&](IICS_EP_01& fp) { fp.FPSendCustomer(true, text); });
    return true;
}

bool IKSNullCheck(int PortNumber, unsigned BaudRate, const QString& comment)
{
    // A comment followed by a payment of 0 with the cash status, without any sale.
    onPort(PortNumber, BaudRate, [&](IICS_EP_01& fp) {
        fp.FPComment(comment, false);
        fp.FPPayment(3, 0, false, true, QString());
    });
    return true;
}

void IKSXReport(int PortNumber, unsigned BaudRate)
{
    // The numbers mark progress in the event viewer: 1 before the object is created, 2 once it
    // exists, 3 when the port does not open, 4 when the report is done and the port closed.
    SendToEventViewer(QStringLiteral("1"));
    auto fp = CreateICS_EP_01();
    SendToEventViewer(QStringLiteral("2"));
    if (!fp->FPInit(PortNumber, BaudRate, 100, 100)) {
        SendToEventViewer(QStringLiteral("3"));
        fiscalOperator().errorText(QStringLiteral("Не удалось подключиться к IKS-483LT через порт COM%1 на скорости %2")
                                       .arg(PortNumber)
                                       .arg(BaudRate),
                                   QString());
        return;
    }
    fp->FPDayReport(0);
    fp->FPClose();
    SendToEventViewer(QStringLiteral("4"));
}

void IKSZReport(int PortNumber, unsigned BaudRate)
{
    // The result of onPort is dropped because connect has already told the operator about a port
    // that does not open.
    onPort(PortNumber, BaudRate, [](IICS_EP_01& fp) { fp.FPDayClrReport(0); });
}

void IKSArtReport(int PortNumber, unsigned BaudRate)
{
    onPort(PortNumber, BaudRate, [](IICS_EP_01& fp) { fp.FPArtReport(0); });
}

void IKSPeriodicReport(int PortNumber, unsigned BaudRate, const QDate& from, const QDate& to)
{
    onPort(PortNumber, BaudRate, [&](IICS_EP_01& fp) { fp.FPPeriodicReport(0, from, to); });
}

void IKSPeriodicReportShort(int PortNumber, unsigned BaudRate, const QDate& from, const QDate& to)
{
    onPort(PortNumber, BaudRate, [&](IICS_EP_01& fp) { fp.FPPeriodicReportShort(0, from, to); });
}

bool IKSCashInOut(int PortNumber, unsigned BaudRate, double sum)
{
    // The sign picks the command and the amount goes out positive: 100.50 becomes FPAvans(10050),
    // -20 becomes FPGive(2000). With 0 the port is opened and closed and nothing is sent.
    onPort(PortNumber, BaudRate, [&](IICS_EP_01& fp) {
        if (sum > 0)
            fp.FPAvans(hundredths(sum));
        else if (sum < 0)
            fp.FPGive(hundredths(-sum));
    });
    return true;
}

void IKSVoidCheck(int PortNumber, unsigned BaudRate)
{
    // The same reset that receipt() performs after a failure, here on a newly opened port.
    onPort(PortNumber, BaudRate, [](IICS_EP_01& fp) { fp.FPResetOrder(); });
}

void IKSCopyCheck(int PortNumber, unsigned BaudRate)
{
    onPort(PortNumber, BaudRate, [](IICS_EP_01& fp) { fp.FPPrintCopy(); });
}

} // namespace tarvik::fiscal
