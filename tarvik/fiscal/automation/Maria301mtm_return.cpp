// The Maria-301's return and account top-up document: the lines as a return cheque (or
// the top-up as a quantity at price 1.00), closed with the registered total in the place
// of the pay kind; a refused close is told by what the server's last error says.
#include "tarvik/fiscal/automation/Maria301mtm.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/automation/maria_lines.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <stdexcept>

namespace tarvik::fiscal {

namespace {

// A missing column and a null both come back as empty text, so callers need not tell the two
// apart.
QString text(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asString() : QString();
}

// Unlike text, this keeps absence visible as a null QVariant, which the BARCODE test in
// MariaReturnCheck relies on. A missing ID turns into 0 through toLongLong.
QVariant value(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? QVariant(f->asString()) : QVariant();
}

// Absence reads as 0, and both uses lean on that: a line without TG is skipped, and one without
// ADD_TG gets no doubled tax mode.
int number(dataset::Query& q, const char* name)
{
    const auto f = q.findField(QLatin1String(name));
    return f && !f->isNull() ? f->asInt() : 0;
}

// The explicit qlonglong matters where std::int64_t is long, a type QVariant has no unambiguous
// constructor for.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QString n(qint64 v)
{
    return QString::number(v);
}

// Being noreturn, it can end closeWithTotal, whose last path has no return statement.
[[noreturn]] void raise(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

void abortSwallowing(IMariaAutomation& m)
{
    try {
        m.call(QStringLiteral("AbortCheck"), {});
    } catch (const std::exception&) {
        // The refusal before it is what the operator is told.
    }
}

// Opens the return (or sale) cheque after a successful Init; false when Init failed.
bool openCheque(TMaria301mtm& maria, MariaReceipt& receipt, bool isReturn, const QString& subdivision)
{
    // The modes below are set on an initialised server and before the cheque is opened, so they
    // apply to its first line too.
    if (!maria.Init())
        return false;
    IMariaAutomation& m = maria.m();
    m.call(QStringLiteral("SetTaxesCalcMode"), {QStringLiteral("1")});
    m.call(QStringLiteral("SetTableMode"), {QStringLiteral("1")});
    if (!receipt.open(isReturn, subdivision))
        raise(isReturn ? QStringLiteral("Не удается открыть возвратный чек")
                       : QStringLiteral("Не удается открыть чек"));
    return true;
}

// CloseCheckEx with the total in the place of the pay kind; another kind closes nothing.
// True for a positive answer, false for a negative one; 0 raises the text of the error.
bool closeWithTotal(TMaria301mtm& maria, MariaReceipt& receipt, int payKind, Money total)
{
    if (payKind != 0 && payKind != 1) {
        // Nothing closes the cheque: it is not left open for the next receipt.
        receipt.abort();
        return true;
    }
    IMariaAutomation& m = maria.m();
    const QString sum = total.toPlainString();
    // The total's position tells the pay kind: kind 0 puts it first, kind 1 puts it second, and
    // the remaining positions are "0".
    const QStringList args = payKind == 0
                                 ? QStringList{sum, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}
                                 : QStringList{QStringLiteral("0"), sum, QStringLiteral("0"), QStringLiteral("0")};
    // An answer that is not a number also reads as 0 and so takes the error path below.
    const double answer = receipt.close(args, sum).toDouble();
    if (answer > 0)
        return true;
    if (answer < 0)
        return false;
    // The code is read before the abort, because AbortCheck is itself a call on the same server
    // and could change the last error.
    const QString e = m.call(QStringLiteral("LastErrorCode"), {});
    abortSwallowing(m);
    raise(fiscalMessage(MariaCloseErrorKey(e)));
}

// The answer of FiscalLineEx read as the registered amount.
Money registered(IMariaAutomation& m, const QStringList& args)
{
    // Text that is not a number gives zero, which both callers treat as a failed registration.
    return Money::fromDouble(m.call(QStringLiteral("FiscalLineEx"), args).toDouble());
}

// Runs the cheque work and ends the session on each path. Success and ordinary failure release the
// receipt, open the cash box and finish. With an unknown outcome the receipt is not released and
// the box stays shut, since the cheque may or may not have been printed. That handler has to stand
// before the catch-all, which would otherwise take the exception.
template <class F> bool endingWithBox(TMaria301mtm& maria, MariaReceipt& receipt, F&& work)
{
    try {
        const bool r = work();
        receipt.release();
        maria.OpenCashBox();
        maria.Finish();
        return r;
    } catch (const ReceiptOutcomeUnknown&) {
        maria.Finish();
        throw;
    } catch (...) {
        receipt.release();
        maria.OpenCashBox();
        maria.Finish();
        throw;
    }
}

} // namespace

// Walks the lines once, registering each usable one as one or more fiscal lines and summing what
// the server says it registered. That sum, not one computed from the rows, is what closes the
// cheque. False means a negative answer to the close; other failures arrive as exceptions.
bool MariaReturnCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip, dataset::Query& lines, std::uint8_t PayType,
                      std::int64_t deviceId, bool HotelCheck, bool FitnessCheck, fbsql::Transaction* tr)
{
    TMaria301mtm maria(ComNum, UseTcp, Ip);
    IMariaAutomation& m = maria.m();
    MariaReceipt receipt(m);
    return endingWithBox(maria, receipt, [&] {
        bool any = false;
        Money total;
        for (lines.first(); !lines.eof(); lines.next()) {
            int tg = number(lines, "TG");
            const int addTg = number(lines, "ADD_TG");
            const Money cnt = fieldMoney(lines, QStringLiteral("CNT"));
            const Money price = fieldMoney(lines, QStringLiteral("ORIGIN_PRICE"));
            if (tg <= 0 || cnt <= Money() || price <= Money())
                continue;
            // The replacement comes after the filter on purpose: done earlier, group 100 would
            // become 0 and the line would be skipped.
            if (tg == 100)
                tg = 0;
            // The cheque is opened at the first usable line, so a list without one opens nothing.
            // For a hotel cheque the subdivision name is taken from that same line.
            if (!any)
                openCheque(maria, receipt, true, HotelCheck ? text(lines, "SUBDIV_NAME") : QString());
            any = true;
            const qint64 d = MariaKopecks(fieldMoney(lines, QStringLiteral("DISCOUNT_SUMM")));
            // The sign goes into the kind and the size is sent separately: d = 250 gives kind 1
            // with 250, d = -250 gives kind 0 with 250, and d = 0 gives -1 with 0.
            const qint64 kind = d == 0 ? -1 : d > 0 ? 1 : 0;
            const QString name = text(lines, "GOODS_NAME");
            const int code = GetFiscalCode(MariaLookupName(name), static_cast<std::uint8_t>(tg), price, deviceId);
            // The quantity goes out in whole thousandths, and MariaPieces may split it, so one row
            // can become several fiscal lines.
            const std::vector<qint64> pieces = MariaPieces(MariaThousandths(cnt));
            Money last;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // Set again before each piece, ahead of its FiscalLineEx. A hotel line that was
                // split into several pieces goes without it.
                if (addTg > 0 && !(HotelCheck && pieces.size() > 1))
                    m.call(QStringLiteral("SetDoubledTaxCalcMode"), {n(addTg), n(tg)});
                if (!HotelCheck && !FitnessCheck) {
                    auto excises = SqlOpenQuery(QStringLiteral("select EXCISE_BARCODE from GET_FISCAL_EXCISES(:ID)"),
                                                {id(value(lines, "ID").toLongLong())}, tr);
                    // Stamps are handed over before the FiscalLineEx they belong to; hotel and
                    // fitness cheques skip the lookup.
                    for (excises->first(); !excises->eof(); excises->next())
                        m.call(QStringLiteral("AddExciseStamp"),
                               {excises->value(QStringLiteral("EXCISE_BARCODE")).toString()});
                }
                // The arguments are positional, so their order and the empty one after the kind
                // must be kept.
                QStringList args{
                    name,    n(pieces[i]), n(MariaKopecks(price)), QStringLiteral("1"), n(tg), n(addTg), n(code),
                    n(kind), QString(),    n(d < 0 ? -d : d)};
                // The barcode is an optional argument at the end, left out altogether when the
                // option is off or the row has none.
                if (fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")) && !value(lines, "BARCODE").isNull())
                    args << text(lines, "BARCODE");
                last = registered(m, args);
                total = total + last;
            }
            // Zero here also covers a quantity that produced no pieces. The receipt is aborted
            // before the error is raised, and the message names the row's code, name, quantity and
            // price.
            if (last == Money()) {
                receipt.abort();
                raise(MariaSaleFailed(text(lines, "CODE"), name, cnt.toPlainString(), price.toPlainString()));
            }
        }
        // No cheque was opened, so there is nothing to close, and this counts as success.
        if (!any)
            return true;
        for (int line = 0; line <= 8; ++line)
            m.call(QStringLiteral("SetCheckBottomLineEx"),
                   {n(line), QStringLiteral("0"), QStringLiteral("0"), QString()});
        return closeWithTotal(maria, receipt, PayType, total);
    });
}

// Prints one top-up document as a quantity of a single article. A positive amount opens a sale
// cheque and a negative one a return. Names, barcode and fiscal code are looked up before the
// server object is created, so a failed lookup ends the call with no cheque begun.
bool MariaPrintCashDocument(int ComNum, std::uint8_t UseTcp, const QString& Ip, int payKind, std::int64_t documentId,
                            Money amount, std::int64_t deviceId)
{
    if (amount == Money())
        return true;
    const QString table = payKind == 0 ? QStringLiteral("JOR_CASH") : QStringLiteral("JOR_CARD");
    // The spliced table name is one of two literals, while the document id is bound as a
    // parameter.
    const QString subdivision = SqlExecValue(QStringLiteral("select S.NAME from DIC_SUBDIVISION S, ") + table +
                                                 QStringLiteral(" C where C.SUBDIVISION_ID = S.ID and C.ID = :ID"),
                                             {id(documentId)})
                                    .toString();
    const QVariant goods =
        fiscalOptionSet(QStringLiteral("CASH_PRINT_GOOD"))
            ? QVariant::fromValue<qlonglong>(fiscalOptionString(QStringLiteral("CASH_PRINT_GOOD")).toLongLong())
            : QVariant();
    QString name = QStringLiteral("Поповнення рахунку");
    QVariant barcode;
    // Without a configured article, or when its id is not found, the default name above stays. Of
    // several barcodes the one with the highest ID is taken.
    if (!goods.isNull()) {
        const QVariant found = SqlExecValue(QStringLiteral("select NAME from DIC_GOODS where ID = :ID"), {goods});
        if (!found.isNull())
            name = found.toString();
        barcode = SqlExecValue(QStringLiteral("select first 1 B.BARCODE from DIC_GOODS_BARCODES B where B.GOODS_ID = "
                                              ":GOODS_ID order by B.ID desc"),
                               {goods});
    }
    // Converted once, so the code lookup and the fiscal line use the same name.
    name = MariaLookupName(name);
    int tg = fiscalOptionInt(QStringLiteral("CASH_PRINT_FP_TG"));
    if (tg == 100)
        tg = 0;
    // The code is requested for a price of one unit, which must agree with the fixed price "100"
    // in the line below.
    const int code = GetFiscalCode(name, static_cast<std::uint8_t>(tg), Money::fromUnits(1), deviceId);
    TMaria301mtm maria(ComNum, UseTcp, Ip);
    IMariaAutomation& m = maria.m();
    MariaReceipt receipt(m);
    return endingWithBox(maria, receipt, [&] {
        openCheque(maria, receipt, amount < Money(), subdivision);
        // With the price fixed at 1.00 the amount is itself the quantity: 50.00 becomes 50000
        // thousandths. MariaPieces is given the magnitude, so -50000 goes in as 50000.
        const qint64 thousandths = MariaThousandths(amount);
        const qint64 sign = thousandths < 0 ? -1 : 1;
        Money total, last;
        for (const qint64 q : MariaPieces(sign * thousandths)) {
            QStringList args{name,
                             n(sign * q),
                             QStringLiteral("100"),
                             QStringLiteral("1"),
                             n(tg),
                             QStringLiteral("0"),
                             n(code),
                             QStringLiteral("-1"),
                             QString(),
                             QStringLiteral("0")};
            if (fiscalOptionBool(QStringLiteral("FP_PRINT_BARCODE")) && !barcode.isNull())
                args << barcode.toString();
            last = registered(m, args);
            total = total + last;
        }
        // As in the return cheque, nothing registered means the receipt is aborted and the failure
        // raised.
        if (last == Money()) {
            receipt.abort();
            raise(MariaSaleFailed(goods.toString(), name, QString::number(amount.units()), QStringLiteral("1")));
        }
        return closeWithTotal(maria, receipt, payKind, total);
    });
}

} // namespace tarvik::fiscal
