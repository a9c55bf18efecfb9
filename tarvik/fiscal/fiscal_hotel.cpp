// Hotel cheques: the payment split a device can print, the cheque's receipt driven line
// by line on the MINI-FP81 family and the Maria, and the return receipt.
#include "tarvik/fiscal/FiscalHotelFitness.h"

#include "common/fbexception/fbexception.h"
#include "common/fiscal_link/iks_automation.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/Fiscal.h"
#include "common/fiscal_link/datecs3141_automation.h"
#include "tarvik/fiscal/automation/Exellio.h"
#include "tarvik/fiscal/automation/FiscalMINIFP6.h"
#include "tarvik/fiscal/automation/Maria301mtm.h"
#include "tarvik/fiscal/automation/uArtSoftUniversalDriver.h"
#include "tarvik/fiscal/automation/uExellioNew.h"
#include "tarvik/fiscal/automation/maria_lines.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"
#include "tarvik/fiscal/fiscal_hotel_fitness_support.h"
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"
#include "tarvik/fiscal/http/uMG_787TL_JSON.h"
#include "common/util/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tarvik::fiscal {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// FiscalReturnHotelCheck turns such an exception into a message and false, but
// FiscalPrepareHotelCheck and FiscalPrintHotelCheck have no catch, so their callers must be ready
// for it.
[[noreturn]] void raise(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QString amountText(Money m)
{
    // QString::number ignores the user's locale, so 12.5 reads "12.50" with a point everywhere.
    return QString::number(m.toDouble(), 'f', 2);
}

// A message key's text with the values in its places ("%s" or "%1".."%n"); values
// without a place follow the text, so that the operator still sees them.
QString formatted(const QString& key, const QStringList& values)
{
    QString text = fiscalMessage(key);
    QStringList rest;
    // Each value first looks for its own number and then for the next free "%s". For a text "Port
    // %s" the values "COM1" and "busy" give "Port COM1 busy": the first takes the place, the
    // second is appended.
    for (int i = 0; i < values.size(); ++i) {
        const QString numbered = QStringLiteral("%") + QString::number(i + 1);
        const qsizetype s = text.indexOf(QStringLiteral("%s"));
        if (text.contains(numbered))
            text.replace(numbered, values[i]);
        else if (s >= 0)
            text.replace(s, 2, values[i]);
        else
            rest << values[i];
    }
    if (!rest.isEmpty())
        text += QStringLiteral(" ") + rest.join(QStringLiteral(", "));
    return text;
}

QString field(dataset::Query& q, const char* name)
{
    // A column the query does not have and a null value both give an empty string, so callers need
    // no check of their own.
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

int intField(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    // A missing or null column reads as 0. For IS_TT that means the line is treated as a stay, and
    // for CODE that the Datecs and the old Exellio leave it out.
    return f && !f->isNull() ? f->asInt() : 0;
}

// The tax group of the current hotel line: HT_TAX_GROUP for a stay, HT_TT_TAX_GROUP for a
// service; 0 (not printed) when unset.
int hotelTaxGroup(dataset::Query& lines)
{
    return fiscalOptionInt(intField(lines, "IS_TT") == 1 ? QStringLiteral("HT_TT_TAX_GROUP")
                                                         : QStringLiteral("HT_TAX_GROUP"));
}

// The printed name: the service and, for a stay, the room category.
QString hotelLineName(dataset::Query& lines)
{
    const QString service = field(lines, "SERVICE_NAME");
    // The name is also part of what GetFiscalCode receives, along with the tax group and the
    // price, so a change of its format affects the article lookup as well as the printed text.
    return intField(lines, "IS_TT") == 0 ? service + QStringLiteral(" ") + field(lines, "CATEGORY_NAME") : service;
}

Money absMoney(Money m)
{
    return m < Money() ? -m : m;
}

void rollbackIfActive(fbsql::Transaction& tr)
{
    if (tr.isActive())
        tr.rollback();
}

// Prints the cheque as one receipt and ends the caller's transaction itself: WorkTr is committed
// or rolled back inside finish, so the caller must not count on it being open afterwards. The
// early exit on an unknown credit form is the exception and leaves WorkTr alone.
bool printOnMiniFP81(const TFiscalParams& device, dataset::Query& lines, fbsql::Transaction* WorkTr,
                     fbsql::Transaction& own, double cash, double card, double bank, double credit)
{
    // The payment loop below skips amounts of zero or less, so a refund of -150 in cash would
    // never be paid without dropping the sign. The direction of the receipt is given by
    // OpenRecepient instead.
    cash = std::fabs(cash);
    card = std::fabs(card);
    bank = std::fabs(bank);
    credit = std::fabs(credit);
    int creditNumber = 0;
    if (credit > 0 && !GetCreditPayNumber(device.fiscalType, creditNumber))
        return false;
    // The driver's model number is the fiscal type less 8, so renumbering the type constants would
    // change which model the driver works with.
    auto fp = TMiniFP81::GetFP(device.comNum, static_cast<std::uint8_t>(device.fiscalType - 8), device.deviceId);
    bool payFailed = false;
    // Called once on the normal path and once from the catch block. The device's last result
    // decides the fate of WorkTr, and any voiding has to come before ClosePort. After a refused
    // payment the receipt is not voided here, which is what payFailed records.
    const auto finish = [&] {
        if (fp->lastResult()) {
            if (WorkTr && WorkTr->isActive())
                WorkTr->commit();
        } else {
            if (WorkTr)
                rollbackIfActive(*WorkTr);
            if (!payFailed)
                fp->VoidCheck();
        }
        fp->ClosePort();
    };
    try {
        if (!fp->OpenPort())
            raise(formatted(QStringLiteral("cantopencomport"), {fp->ErrorMsg()}));
        if (!fp->AddCashier())
            raise(formatted(QStringLiteral("cantaddcashier"), {fp->ErrorMsg()}));
        lines.first();
        // The sign of the first line sets the direction of the whole receipt: a BASE_SUM of 500
        // opens it with 0, -500 with 1. Lines of both signs therefore do not get receipts of their
        // own.
        if (!fp->OpenRecepient(fieldMoney(lines, QStringLiteral("BASE_SUM")) > Money() ? 0 : 1))
            raise(formatted(QStringLiteral("cantinscheck"), {fp->ErrorMsg()}));
        int printed = 0, skipped = 0;
        for (; !lines.eof(); lines.next()) {
            int tg = hotelTaxGroup(lines);
            if (tg <= 0) {
                // The count matters later: a single skipped line changes how the payments are
                // sent.
                ++skipped;
                continue;
            }
            // Since 0 or less already means "do not print", a device group of 0 has to be
            // configured as 100 and is translated here, after the skip test.
            if (tg == 100)
                tg = 0;
            const QString name = hotelLineName(lines);
            const Money base = absMoney(fieldMoney(lines, QStringLiteral("BASE_SUM")));
            const double price = base.toDouble();
            const double discount = fieldMoney(lines, QStringLiteral("DISC_SUM")).toDouble();
            const int article = GetFiscalCode(name, static_cast<std::uint8_t>(tg), base, device.deviceId);
            // The article has to be known to the device before it is sold; if AddGood is refused,
            // Sale is not attempted. The quantity is 1, so the price is the sum of the whole line.
            if (!fp->AddGood(article, price, name, tg, 0) || !fp->Sale(article, 1, price)) {
                rollbackIfActive(own);
                raise(formatted(QStringLiteral("salefailed"),
                                {fiscalOptionString(QStringLiteral("ACCOMODATION_ID")), name, QStringLiteral("1"),
                                 QString::number(price, 'f', 2)}) +
                      QStringLiteral("\r\n\r\n") + fp->ErrorMsg());
            }
            if (discount != 0)
                fp->DiscountMarkUp(discount, QString(), false);
            ++printed;
        }
        if (printed > 0) {
            // With a line left out the device's total differs from the split: each part
            // then goes as "the rest" (0).
            const bool all = skipped == 0;
            // With lines of 300 and 200 paid by 500 in cash and the second line skipped, the
            // device holds 300, so Pay gets 0 and not 500. With both lines printed it gets 500.
            const struct {
                double amount;
                int form;
            } parts[] = {{card, 2}, {bank, 1}, {cash, 0}, {credit, creditNumber}};
            for (const auto& p : parts) {
                if (p.amount <= 0)
                    continue;
                if (!fp->Pay(static_cast<std::uint8_t>(p.form), 2, all ? p.amount : 0, nullptr)) {
                    // Must be set before raising, because the catch block calls finish, which
                    // reads it.
                    payFailed = true;
                    raise(fp->ErrorMsg());
                }
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return fp->lastResult();
}

// One receipt per printed line, each paid with the cheque's amounts.
bool printOnMiniFP6(const TFiscalParams& device, dataset::Query& lines, fbsql::Transaction& own, double cash,
                    double card, double bank, double credit)
{
    TMiniFP6 fp(device);
    // Does not return: it rolls back the own transaction and raises, and the catch block around
    // the loop voids the receipt before passing the error on.
    const auto saleFailed = [&](const QString& name, double price) {
        if (own.isActive())
            own.rollback();
        raise(formatted(QStringLiteral("salefailed"), {fiscalOptionString(QStringLiteral("ACCOMODATION_ID")), name,
                                                       QStringLiteral("1"), QString::number(price, 'f', 2)}) +
              QStringLiteral("\r\n\r\n") + fp.ErrorMsg());
    };
    try {
        for (lines.first(); !lines.eof(); lines.next()) {
            const int tg = hotelTaxGroup(lines);
            if (tg <= 0)
                continue;
            const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
            const Money disc = fieldMoney(lines, QStringLiteral("DISC_SUM"));
            // DISC_SUM carries its sign, so a base of 500 with a discount of -50 leaves 450 due.
            // The article and the sale use the full price, and the discount is sent as a separate
            // step.
            const double due = (base + disc).toDouble();
            const double price = absMoney(base).toDouble();
            const QString name = field(lines, "SERVICE_NAME");
            const QString article =
                QString::number(GetFiscalCode(name, static_cast<std::uint8_t>(tg), absMoney(base), device.deviceId));
            // The sign is checked for each line, so a cheque can mix sales and refunds here: a
            // base of -500 is disbursed at 500, and its comment gets the return text added.
            if (base < Money()) {
                if (!fp.Disburse(article, name, 1, price, tg, true))
                    saleFailed(name, price);
                fp.Comment(field(lines, "DESCR") + QStringLiteral(" ") + fiscalMessage(QStringLiteral("returnchek")));
            } else {
                if (!fp.Sale(article, name, 1, price, tg, true))
                    saleFailed(name, price);
                fp.Comment(field(lines, "DESCR"));
            }
            fp.DiscountMarkUp(disc.toDouble(), QString(), false);
            // Shared by the payments of this line through the lambda below; what it holds after
            // the other kinds enters the cash amount.
            double rest = 0;
            const auto pay = [&](double sum, int kind) {
                if (!fp.Pay(sum, kind, rest))
                    raise(fp.ErrorMsg());
            };
            if (card != 0)
                pay(card, 0);
            if (credit != 0)
                pay(credit, 1);
            if (bank != 0)
                pay(bank, 2);
            // Cash has to come last, because its amount depends on what the earlier payments left
            // in rest.
            rest = std::fabs(rest);
            // The cash argument only tells whether cash is used at all; the amount comes from this
            // line. With 450 due and a rest of 0 the device gets 450, with a rest of 480 it gets
            // 480.
            if (cash != 0)
                pay(std::max(due, rest), 3);
            if (cash != 0)
                fp.OpenBox();
            // The own transaction is committed after the line's payments have gone through. If the
            // commit fails the receipt is voided, and the loop still goes on to the next line.
            if (own.isActive()) {
                try {
                    own.commit();
                } catch (const std::exception&) {
                    fp.VoidCheck();
                }
            }
        }
    } catch (...) {
        fp.VoidCheck();
        throw;
    }
    fp.VoidCheck();
    return true;
}

qint64 kopecksOf(double units)
{
    // Rounding is needed because the product may fall just below the whole number: 19.99 * 100 is
    // 1998.9999999999998 in a double, which a bare cast would cut to 1998 instead of 1999.
    return static_cast<qint64>(std::nearbyint(units * 100));
}

// One receipt per printed line in one session on the port, each paid with the cheque's
// amounts; false when the port does not open.
bool printOnIKS(const TFiscalParams& device, dataset::Query& lines, double cash, double card, double bank,
                double credit)
{
    const int baud = fiscalOptionInt(QStringLiteral("F_BR"));
    auto fp = CreateICS_EP_01();
    // A failed connection is reported to the operator here and answered with false, not raised, so
    // the caller should not show a second message.
    if (!fp->FPInit(device.comNum, static_cast<unsigned>(baud), 100, 100)) {
        fiscalOperator().errorText(QStringLiteral("Не удалось подключиться к IKS-483LT через порт COM%1 на скорости %2")
                                       .arg(device.comNum)
                                       .arg(baud),
                                   QString());
        return false;
    }
    // Closes the port on every way out after a successful FPInit, including an exception in the
    // loop. It is declared after fp so that it is destroyed first, while the object it refers to
    // still exists.
    struct Closer {
        IICS_EP_01& fp;
        ~Closer() { fp.FPClose(); }
    } closer{*fp};
    // Header and footer are set once, before the first receipt, and serve the whole session; the
    // flag is false for the header and true for the footer.
    fp->FPSetString(false, fiscalOptionString(QStringLiteral("F_HEADER")));
    fp->FPSetString(true, fiscalOptionString(QStringLiteral("F_FOOTER")));
    for (lines.first(); !lines.eof(); lines.next()) {
        const int tg = hotelTaxGroup(lines);
        if (tg <= 0)
            continue;
        const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
        const double sum = base.toDouble();
        const double discount = fieldMoney(lines, QStringLiteral("DISC_SUM")).toDouble();
        const QString name = field(lines, "SERVICE_NAME");
        const int article = GetFiscalCode(name, static_cast<std::uint8_t>(tg), base, device.deviceId);
        // The device call takes a positive amount, so the sign picks the method: -150.25 goes to
        // FPPayMoney as 15025, 150.25 to FPSale as 15025. Tax groups are counted from 1 in the
        // options and from 0 in these calls, so group 2 is sent as 1.
        if (sum < 0)
            fp->FPPayMoney(1000, 3, kopecksOf(-sum), tg - 1, name, article);
        else
            fp->FPSale(1000, 3, kopecksOf(sum), tg - 1, name, article);
        fp->FPComment(field(lines, "DESCR"), false);
        // Again the amount goes unsigned and the flag carries the sign: -10 becomes 1000 with
        // true, 10 becomes 1000 with false. A zero discount sends nothing.
        if (discount < 0)
            fp->FPDiscount(3, 0, kopecksOf(-discount), true, QString());
        else if (discount > 0)
            fp->FPDiscount(3, 0, kopecksOf(discount), false, QString());
        bool paid = false;
        // The order of payment is card, credit, bank, cash, each under its own kind number. A
        // cheque paid with 500 in cash makes one call, with kind 3 and 50000.
        for (const auto& [kind, amount] : {std::pair{0, card}, std::pair{1, credit}, std::pair{2, bank}, std::pair{3, cash}})
            if (amount > 0) {
                fp->FPPayment(kind, kopecksOf(amount), false, true, QString());
                paid = true;
            }
        // A receipt no part paid is closed with a zero cash payment.
        if (!paid)
            fp->FPPayment(3, 0, false, true, QString());
        if (cash > 0)
            fp->FPOpenBox();
    }
    return true;
}

// One receipt per printed line that has goods, each paid with the cheque's amounts (the
// bank part is not passed); the line's comment is printed under its item.
bool printOnDatecs(const TFiscalParams& device, dataset::Query& lines, fbsql::Transaction& own, double cash,
                   double card, double credit)
{
    auto fp = fp3141t::CreateCoDatecs();
    const int speed = fiscalOptionInt(QStringLiteral("F_BR"));
    for (lines.first(); !lines.eof(); lines.next()) {
        const int tg = hotelTaxGroup(lines);
        // The port is not yet open at this point, so a line that is left out costs no exchange
        // with the device.
        if (tg <= 0 || intField(lines, "CODE") == 0)
            continue;
        const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
        const double sum = base.toDouble();
        const double discount = fieldMoney(lines, QStringLiteral("DISC_SUM")).toDouble();
        const QString name = field(lines, "SERVICE_NAME");
        fp->OpenPort(device.comNum, speed);
        // The last argument marks a refund: a sum of -300 opens the receipt with 1, and the item
        // is then registered at 300 because the direction is already set.
        fp->OpenFiscalReceipt(1, 1, sum < 0 ? 1 : 0);
        const int article = GetFiscalCode(name, static_cast<std::uint8_t>(tg), base, device.deviceId);
        // The article is described to the device first, since RegistrItem names it by number only.
        fp->SetArticle(article, name, tg, 1, 1, QStringLiteral("0"));
        fp->RegistrItem(article, 1, std::fabs(sum));
        fp->PrintFiscalText(field(lines, "DESCR"));
        if (discount != 0)
            fp->AbsDiscSubTotal(discount);
        fp->SubTotal();
        // The payment kinds of this device are 0 for cash, 3 for credit and 1 for card, a
        // different numbering from that of the other drivers here. Amounts of zero or less are not
        // sent.
        if (cash > 0)
            fp->Total(0, cash);
        if (credit > 0)
            fp->Total(3, credit);
        if (card > 0)
            fp->Total(1, card);
        fp->CloseFiscalReceipt();
        fp->ClosePort();
        try {
            if (own.isActive())
                own.commit();
        } catch (const std::exception&) {
            // The receipt is printed; the operator is not stopped by the own transaction.
        }
    }
    return true;
}

// The old Exellio: as the Datecs, one receipt per printed line that has goods, each paid
// with the cheque's amounts; a refund line is a return receipt. Its object has no fiscal
// text line: the line's comment is not printed.
bool printOnExellio(const TFiscalParams& device, dataset::Query& lines, fbsql::Transaction& own, double cash,
                    double card, double credit)
{
    const int speed = fiscalOptionInt(QStringLiteral("F_BR"));
    for (lines.first(); !lines.eof(); lines.next()) {
        const int tg = hotelTaxGroup(lines);
        if (tg <= 0 || intField(lines, "CODE") == 0)
            continue;
        const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
        const QString name = field(lines, "SERVICE_NAME");
        const int article = GetFiscalCode(name, static_cast<std::uint8_t>(tg), base, device.deviceId);
        // The signed base is passed on, unlike in the Datecs branch, because the callee has no
        // other argument from which to tell a refund from a sale. The port and speed go with each
        // call, as no connection is kept between lines.
        ExellioPrintHotelLine(static_cast<std::uint8_t>(device.comNum), speed, article, tg, name, base.toDouble(),
                              fieldMoney(lines, QStringLiteral("DISC_SUM")).toDouble(), cash, card, credit);
        try {
            if (own.isActive())
                own.commit();
        } catch (const std::exception&) {
            // The receipt is printed; the operator is not stopped by the own transaction.
        }
    }
    return true;
}

// The whole cheque as one document to the registrar: a sale, or a return when the first
// sent line is a refund.
bool printOnMg(const TFiscalParams& device, dataset::Query& lines, double cash, double card, double bank,
               double credit)
{
    QString elements;
    // Stays null until a line is accepted, and so serves both as the document kind and as the sign
    // that there is something to send.
    const char* member = nullptr;
    const auto element = [&elements](const char* kind, const QString& body) {
        // Both values go into one arg() call, which fills the places together; a "%1" inside a
        // service name in the body is therefore not taken for a place. Each element ends with a
        // comma, and the last one is cut off before sending.
        elements += QStringLiteral("{\"%1\":{%2}},").arg(QLatin1String(kind), body);
    };
    for (lines.first(); !lines.eof(); lines.next()) {
        int tg = hotelTaxGroup(lines);
        const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
        // Zero lines are left out, which also guarantees that the first accepted line has a sign
        // to choose the document kind by.
        if (tg <= 0 || base == Money())
            continue;
        if (tg == 100)
            tg = 0;
        if (!member)
            member = base > Money() ? "F" : "R";
        const QString name = hotelLineName(lines);
        const Money price = absMoney(base);
        const int code = GetFiscalCode(name, static_cast<std::uint8_t>(tg), price, device.deviceId);
        element("S", QStringLiteral("\"code\":%1,\"price\":%2,\"name\":%3,\"qty\":1,\"tax\":%4")
                         .arg(EscapeJSONText(QString::number(code)), MgMoneyText(price), EscapeJSONText(name))
                         .arg(tg));
        const Money disc = fieldMoney(lines, QStringLiteral("DISC_SUM"));
        // The discount must directly follow the item it was given on, and it keeps its sign.
        if (disc != Money())
            element("D", QStringLiteral("\"sum\":") + MgMoneyText(disc));
    }
    // A cheque without a printable line counts as done and no request is made.
    if (!member)
        return true;
    // This device numbers cash 1, card 4, credit 3 and bank 2. The numbers are part of the request
    // and cannot be shared with the other drivers.
    for (const auto& [no, amount] : {std::pair{1, cash}, std::pair{4, card}, std::pair{3, credit}, std::pair{2, bank}})
        if (amount > 0)
            element("P", QStringLiteral("\"no\":%1,\"sum\":%2").arg(no).arg(MgMoneyText(Money::fromDouble(amount))));
    // There is at least one item element by now, so the character removed is the comma after the
    // last element.
    elements.chop(1);
    TMG_787TL_JSON mg(device.deviceId);
    QString reply;
    // A sale of one line paid in cash is sent as {"F":[{"S":{...}},{"P":{"no":1,"sum":...}}]},
    // with "R" in place of "F" for a return.
    return mg.SendRequest(QStringLiteral("{\"%1\":[%2]}").arg(QLatin1String(member), elements), 1, reply,
                          QStringLiteral("/cgi/chk"));
}

bool printOnMaria(const TFiscalParams& device, dataset::Query& lines, fbsql::Transaction* WorkTr,
                  fbsql::Transaction& own, double cash, double card, double credit)
{
    const QString head = fiscalOptionString(QStringLiteral("F_HEADER"));
    const QString foot = fiscalOptionString(QStringLiteral("F_FOOTER"));
    TMaria301mtm maria(device.comNum, static_cast<std::uint8_t>(device.useTcp), device.ip);
    IMariaAutomation& m = maria.m();
    const auto n = [](qint64 v) { return QString::number(v); };
    try {
        // The receipt is opened at the first printable line. A cheque without one does not lock
        // the printer or open a receipt, and the function still returns true.
        bool opened = false;
        for (lines.first(); !lines.eof(); lines.next()) {
            int tg = hotelTaxGroup(lines);
            const Money base = fieldMoney(lines, QStringLiteral("BASE_SUM"));
            if (tg <= 0 || base == Money())
                continue;
            if (tg == 100)
                tg = 0;
            if (!opened) {
                // The text defaults to a single space and is replaced by the subdivision's name if
                // the option asks for it. The name is read in WorkTr, so a cheque the caller has
                // not committed yet can be found.
                QString receiptText = QStringLiteral(" ");
                if (fiscalOptionInt(QStringLiteral("FISCAL_PRINT_NOTE")) == 1) {
                    const QVariant s = SqlExecValue(
                        QStringLiteral("select S.NAME from DIC_SUBDIVISION S, JOR_HT_CHECKS C where C.SUBDIVISION_ID "
                                       "= S.ID and C.ID = :ID"),
                        {field(lines, "HD_ID")},
                        WorkTr);
                    if (!s.isNull())
                        receiptText = s.toString();
                }
                // The order is fixed: connect, lock the printer, set up the texts and modes, then
                // open the receipt. An error in any of these steps reaches the catch block, which
                // calls Finish.
                if (!maria.Init())
                    raise(QStringLiteral("Не удолось подключиться к OLE-серверу M301Manager"));
                if (m.number(QStringLiteral("LockPrinter"), {QStringLiteral("3000")}) != 1)
                    raise(QStringLiteral("Принтер занят другим приложением. Попоробуйте позже"));
                if (!head.isEmpty())
                    m.call(QStringLiteral("SetCheckHeadLine"), {head});
                if (!foot.isEmpty())
                    m.call(QStringLiteral("SetCheckBottomLine"), {foot});
                m.call(QStringLiteral("SetTaxesCalcMode"), {QStringLiteral("1")});
                m.call(QStringLiteral("SetTableMode"), {QStringLiteral("1")});
                for (int i = 0; i <= 8; ++i)
                    m.call(QStringLiteral("SetCheckBottomLineEx"),
                           {n(i), QStringLiteral("0"), QStringLiteral("0"), QString()});
                // The first printable line decides between sale and return for the whole receipt;
                // skipped lines before it have no say.
                const QString open = base > Money() ? QStringLiteral("OpenCheck") : QStringLiteral("OpenReturnCheck");
                if (m.number(open, {receiptText}) == 0)
                    raise(QStringLiteral("Не удается открыть чек"));
                opened = true;
            }
            QString name = hotelLineName(lines);
            name.replace(QLatin1Char('i'), QChar(0x0456)).replace(QLatin1Char('I'), QChar(0x0406));
            const Money disc = fieldMoney(lines, QStringLiteral("DISC_SUM"));
            const qint64 price = std::llabs(MariaKopecks(base));
            const qint64 discount = std::llabs(MariaKopecks(disc));
            const qint64 discRounded = MariaKopecks(disc);
            // The device gets the discount as an unsigned amount plus this sign: -20.00 gives 2000
            // with 0, 20.00 gives 2000 with 1, and no discount gives 0 with -1. The sign is taken
            // from the kopecks, so it agrees with the amount sent.
            const qint64 kind = discRounded > 0 ? 1 : discRounded < 0 ? 0 : -1;
            const int article = GetFiscalCode(name, static_cast<std::uint8_t>(tg), absMoney(base), device.deviceId);
            const bool registered =
                m.call(QStringLiteral("FiscalLineEx"), {name, QStringLiteral("1"), n(price), QStringLiteral("0"),
                                                        n(tg), QStringLiteral("0"), n(article), n(kind), QString(),
                                                        n(discount)})
                    .toDouble() != 0;
            // A zero answer means the line was refused. The own transaction is rolled back and the
            // open receipt aborted before the error is raised.
            if (!registered) {
                rollbackIfActive(own);
                try {
                    m.call(QStringLiteral("AbortCheck"), {});
                } catch (const std::exception&) {
                    // The refused line is what the operator is told.
                }
                raise(MariaSaleFailed(field(lines, "CODE"), name, QStringLiteral("1"), base.toPlainString()));
            }
        }
        if (opened) {
            const qint64 total = m.number(QStringLiteral("CheckSumm"));
            qint64 kCash = MariaKopecks(cash), kCard = MariaKopecks(card), kCredit = MariaKopecks(credit);
            // Skipped lines can leave the device's total below the cheque's payments, and one part
            // is then cut down. With a total of 30000 and a card payment of 50000 the card part
            // becomes 30000; with 10000 in cash and 40000 on credit, the credit becomes 20000.
            // Payments below the total are not raised.
            if (total < kCash + kCard + kCredit) {
                if (kCredit != 0)
                    kCredit = total - kCash - kCard;
                else if (kCard != 0)
                    kCard = total - kCash;
                else
                    kCash = total;
            }
            // A sale closes with 1, a return with its total: 0 is the refusal.
            if (m.call(QStringLiteral("CloseCheckEx"), {n(kCash), n(kCard), n(kCredit), QStringLiteral("0")})
                    .toDouble() == 0) {
                try {
                    m.call(QStringLiteral("AbortCheck"), {});
                } catch (const std::exception&) {
                }
                raise(fiscalMessage(QStringLiteral("cantclosecheck")));
            }
            // The receipt is closed by now, so a failure to unlock or to commit must not turn a
            // printed receipt into an error.
            try {
                m.call(QStringLiteral("UnlockPrinter"), {});
            } catch (const std::exception&) {
            }
            maria.OpenCashBox();
            try {
                if (own.isActive())
                    own.commit();
            } catch (const std::exception&) {
            }
        }
    } catch (...) {
        // Finish is called on both ways out, here and after the block, so an early return added
        // inside the block would need its own call.
        maria.Finish();
        throw;
    }
    maria.Finish();
    return true;
}

} // namespace

// The kinds asked for in this code are 0 cash, 1 card, 2 bank and 3 bonus. Passing the caller's
// transaction lets the sums include payments it has not committed yet.
Money GetHotelPaySum(int payKind, std::int64_t hotelChequeId, fbsql::Transaction* tr)
{
    return moneyValue(SqlExecValue(QStringLiteral("select PAY_SUM from HOTEL_PAYS_GET(:TYPE_, :ID)"),
                                   {payKind, id(hotelChequeId)}, tr));
}

// Works out the split and checks that the device can print it. False means there is no usable
// hotel device; a cheque that cannot be printed raises with a text for the operator. Returning
// true says nothing was found against printing, but prints nothing.
bool FiscalPrepareHotelCheck(double& cash, double& card, double& bank, std::int64_t hotelChequeId, double& credit,
                             fbsql::Transaction* WorkTr)
{
    // Cleared first, so a caller that gets false finds zeros and not old amounts.
    cash = card = bank = credit = 0;
    const std::int64_t deviceId = GetHotelFiscalDeviceID();
    if (deviceId <= 0)
        return false;
    const QVariant type =
        SqlExecValue(QStringLiteral("select FISCAL_TYPE from CFG_FISCALS where ID = :ID"), {id(deviceId)});
    if (type.isNull())
        return false;
    const QVariant cheque = id(hotelChequeId);
    const int lineCount =
        SqlExecValue(QStringLiteral("select count(1) from Z$JOR_HT_CHECKS_DT_S_F_A(:ID)"), {cheque}, WorkTr).toInt();
    const Money accommodation = moneyValue(SqlExecValue(
        QStringLiteral("select sum(JCD.PRICE) from JOR_HT_CHECKS_DT JCD where JCD.HD_ID = :ID and JCD.ACCOM_ID is not "
                       "null"),
        {cheque}, WorkTr));
    TResults kinds;
    SqlSelectRows(QStringLiteral("select IS_TT from Z$JOR_HT_CHECKS_DT_S_F_A(:ID)"), {cheque}, kinds, WorkTr);
    bool hasStay = false, hasService = false;
    for (const TParams& row : kinds) {
        const int tt = row.value(0).toInt();
        hasStay = hasStay || tt == 0;
        hasService = hasService || tt == 1;
    }
    const Money mCash = GetHotelPaySum(0, hotelChequeId, WorkTr);
    const Money mCard = GetHotelPaySum(1, hotelChequeId, WorkTr);
    const Money mBank = GetHotelPaySum(2, hotelChequeId, WorkTr);
    const Money mBonus = GetHotelPaySum(3, hotelChequeId, WorkTr);
    int payKinds = 0;
    for (const Money& m : {mCash, mCard, mBank, mBonus})
        payKinds += m != Money() ? 1 : 0;
    // Credit is the unpaid part of the stay only: services are paid on the spot.
    Money mCredit = accommodation - mCash - mCard - mBank - mBonus;
    // With a stay of 1000 and nothing paid, the credit is 1000 and is the only kind. With 400 paid
    // by card it is 600, which makes two kinds. With 1200 in cash for the stay and 200 of services
    // the difference is -200 and is cut to 0.
    if (mCredit < Money())
        mCredit = Money();
    if (mCredit > Money())
        ++payKinds;
    cash = mCash.toDouble();
    card = mCard.toDouble();
    bank = mBank.toDouble();
    credit = mCredit.toDouble();

    const int t = type.toInt();
    const QString head = fiscalMessage(QStringLiteral("cantprintfp")) + QStringLiteral("\r\n");
    const auto part = [](const char* key, Money m) {
        return fiscalMessage(QLatin1String(key)) + QStringLiteral("=") + amountText(m);
    };
    // Bank payment passes for three device types, while any bonus stops the print whatever the
    // device. The message shows both amounts because either one can be the cause.
    if ((mBank > Money() && t != ftMiniFP6 && t != ftIKS && t != ftCheckBox) || mBonus > Money())
        raise(head + part("bank", mBank) + QStringLiteral(",") + part("bonus", mBonus));
    // Exactly one kind of payment is accepted. A cheque of 1000 with 400 by card has a second
    // kind, the credit of 600, and is refused; so is a cheque with no payment and no credit.
    if (payKinds != 1 || lineCount == 0)
        raise(head + part("cash", mCash) + QStringLiteral(",") + part("card", mCard) + QStringLiteral(",") +
              part("bank", mBank) + QStringLiteral(",") + part("credit", mCredit));
    // The settings are required by what the cheque contains: a stay needs HT_TAX_GROUP and
    // ACCOMODATION_ID, a service the two TT options.
    if ((hasStay && !fiscalOptionSet(QStringLiteral("HT_TAX_GROUP"))) ||
        (hasService && !fiscalOptionSet(QStringLiteral("HT_TT_TAX_GROUP"))) ||
        (hasStay && fiscalOptionInt(QStringLiteral("ACCOMODATION_ID")) <= 0) ||
        (hasService && fiscalOptionInt(QStringLiteral("ACCOMODATION_TT_ID")) <= 0))
        raise(fiscalMessage(QStringLiteral("notsetaccomid")));
    return true;
}

// Chooses the print routine by device type. Among the branches, the MINI-FP81 family also ends
// WorkTr and the Maria reads through it; the others are not given it. Errors raised by a routine
// pass through to the caller.
bool FiscalPrintHotelCheck(dataset::Query& lines, fbsql::Transaction* WorkTr, double cash, double card, double bank,
                           double credit, std::int64_t hotelChequeId)
{
    Q_UNUSED(hotelChequeId);
    // Owned by this function and lent to the device routines, which commit or roll it back around
    // their own work. It must outlive the call, so it is created before the dispatch.
    auto own = CreateMainWriteTransaction();
    if (!fiscalOptionSet(QStringLiteral("ACCOMODATION_ID")) || fiscalOptionInt(QStringLiteral("ACCOMODATION_ID")) <= 0) {
        fiscalOperator().error(QStringLiteral("notsetaccomid"), QString());
        return false;
    }
    const std::int64_t deviceId = GetHotelFiscalDeviceID();
    if (deviceId <= 0) {
        fiscalOperator().error(QStringLiteral("emptyhotelfiscaldevice"), QString());
        return false;
    }
    TFiscalParams device = GetFiscalParams(deviceId);
    device.row.reset();
    switch (device.fiscalType) {
    case 0:
    case ftMiniFP01:
    case ftMini500:
        return false;
    case ftMiniFP6:
        return printOnMiniFP6(device, lines, *own, cash, card, bank, credit);
    case ftMaria:
        // No bank amount is passed to the Maria, the Datecs or the old Exellio.
        // FiscalPrepareHotelCheck raises on a bank payment for these types, so a split it approved
        // loses nothing here.
        return printOnMaria(device, lines, WorkTr, *own, cash, card, credit);
    case ftIKS:
        return printOnIKS(device, lines, cash, card, bank, credit);
    case ftDatecs:
        return printOnDatecs(device, lines, *own, cash, card, credit);
    case ftExellio:
        return printOnExellio(device, lines, *own, cash, card, credit);
    case ftMG787TL:
        return printOnMg(device, lines, cash, card, bank, credit);
    case ftExellioNew:
        ExellioNewPrintHotelCheck(device.comNum, fiscalOptionString(QStringLiteral("ACCOMODATION_ID")), lines, cash, card,
                                  bank, credit, own.get(), device.deviceId);
        return true;
    case ftUniversal:
    case ftCheckBox:
        // Two device types share this driver, and the comparison with ftCheckBox tells it which of
        // them is meant.
        return TArtSoftUniversalFiscalDriver::PrintHTCheck(fiscalOptionString(QStringLiteral("ACCOMODATION_ID")), lines,
                                                           cash, card, bank, credit, own.get(),
                                                           device.fiscalType == ftCheckBox, device.deviceId);
    case ftMiniFP81:
    case ftMiniFP54:
    case ftVikingP10:
    case ftVikingP20:
        return printOnMiniFP81(device, lines, WorkTr, *own, cash, card, bank, credit);
    case ftEmarTempo3:
    case ftPosnetXL2:
    case ftFiscalService:
        // No hotel receipt is defined for these devices.
        return true;
    default:
        // Any other model number has no hotel receipt: the operation is refused.
        refuseOperation(device);
        return false;
    }
}

// Returns true for a completed return and for a cheque without lines. Unlike the print, it catches
// standard exceptions, shows them and answers false.
bool FiscalReturnHotelCheck(std::uint8_t payType, fbsql::Transaction* WorkTr, std::int64_t hotelChequeId,
                            std::int64_t documentId)
{
    try {
        const std::int64_t deviceId = GetHotelFiscalDeviceID();
        if (deviceId <= 0) {
            fiscalOperator().error(QStringLiteral("emptyhotelfiscaldevice"), QString());
            return false;
        }
        // The bonus is looked up by documentId, the lines by hotelChequeId; the two parameters are
        // not interchangeable.
        if (!SqlExecValue(QStringLiteral("select first 1 1 from JOR_BONUS_DT where DOC_TYPE = 1 and HT_CHECK_ID = "
                                         ":DOC_ID"),
                          {id(documentId)}, WorkTr)
                 .isNull() &&
            !fiscalOperator().confirm(QStringLiteral("samepartpaybneedrer")))
            return false;
        auto lines = SqlOpenQuery(QStringLiteral("select * from GET_HT_CHECK_F_GOODS(:CHECK_ID)"), {id(hotelChequeId)},
                                  WorkTr);
        lines->fetchAll();
        // The settings for the whole cheque are checked before the device is used, so one line
        // with missing options stops the return with nothing printed. An IS_TT other than 0 or 1
        // is refused too.
        for (lines->first(); !lines->eof(); lines->next()) {
            const int tt = intField(*lines, "IS_TT");
            const bool ok = tt == 0   ? fiscalOptionInt(QStringLiteral("ACCOMODATION_ID")) > 0 &&
                                          fiscalOptionSet(QStringLiteral("HT_TAX_GROUP"))
                            : tt == 1 ? fiscalOptionInt(QStringLiteral("ACCOMODATION_TT_ID")) > 0 &&
                                          fiscalOptionSet(QStringLiteral("HT_TT_TAX_GROUP"))
                                      : false;
            if (!ok) {
                fiscalOperator().warning(QStringLiteral("notsetaccomid"));
                return false;
            }
        }
        if (lines->isEmpty())
            return true;
        // The flags true and false are the reverse of those in the fitness return, and no terminal
        // transaction is passed. Both kinds of cheque otherwise share the same return routine.
        return returnOrVoidOnMaria(deviceId, [&] {
            return ReturnChequeOnDevice(*lines, payType, WorkTr, Money(), hotelChequeId, deviceId, true, false,
                                        nullptr);
        });
    } catch (const std::exception& e) {
        showReturnException(e);
        return false;
    }
}

} // namespace tarvik::fiscal
