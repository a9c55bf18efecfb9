// Reading the documents of a register's journal and its sales reports into headers,
// lines and payments.
#include "tarvik/tax_ppd/ppd_progress.h"
#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include "common/logging/event_viewer.h"
#include "common/util/text.h"

#include <charconv>
#include <stdexcept>

namespace tarvik::ppd {

namespace {

// The message is stored as UTF-8, matching the fromUtf8 with which the exchange reads e.what() for
// its log.
[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// A number attribute: a decimal integer, nothing else.
double Number(const PPDNode& n, const QString& key)
{
    // Empty text is an error here, not 0, so an optional attribute has to be tested for presence
    // before it is read.
    const QString v = n.attribute(key);
    bool ok = false;
    const qlonglong x = v.toLongLong(&ok);
    if (!ok)
        Fail(QStringLiteral("'%1' is not a valid integer value (attribute %2 of %3)").arg(v, key, n.name));
    return static_cast<double>(x);
}

// Raises instead of letting an infinity or a NaN become a price. A null node stands for a discount
// in the message.
double Divide(double a, double b, const PPDNode* where)
{
    if (b == 0)
        Fail(QStringLiteral("Division by zero (%1)").arg(where ? where->name : QStringLiteral("discount")));
    return a / b;
}

// The attributes a sold and a cancelled position share; the price "PRC" goes to the
// member the caller names (the list price of a sale, the price of a cancellation).
void ReadPositionAttributes(const PPDNode& p, TCheckDT& l, double TCheckDT::*price)
{
    // Walks the attributes that are present, so a missing one leaves the value the caller set
    // before. Money arrives in hundredths and quantities in thousandths: SM 2550 becomes 25.5 and
    // Q 1500 becomes 1.5.
    for (const auto& a : p.attributes) {
        const QString& k = a.first;
        if (k == QLatin1String("N"))
            l.n = a.second;
        else if (k == QLatin1String("C"))
            l.GoodsArticle = a.second;
        else if (k == QLatin1String("CD"))
            l.GoodBarcode = a.second;
        else if (k == QLatin1String("SM"))
            l.Sum = Number(p, k) / 100;
        else if (k == QLatin1String("Q"))
            l.Cnt = Number(p, k) / 1000;
        else if (k == QLatin1String("PRC"))
            l.*price = Number(p, k) / 100;
        else if (k == QLatin1String("NM"))
            l.GoodName = a.second;
    }
}

// Price is worked out from sum and quantity, while PRC goes to PriceBase: SM 2550 with Q 1500
// gives 25.5 / 1.5 = 17. The refuse time is the text "null" for a sold line, which
// ReadCancelledPosition later looks for, or the document's quoted time for a refused one.
void ReadPosition(const PPDNode& p, QList<TCheckDT>& lines, const QString& refuseTime)
{
    TCheckDT l;
    l.RefuseTime = refuseTime;
    ReadPositionAttributes(p, l, &TCheckDT::PriceBase);
    l.Price = Divide(l.Sum, l.Cnt, &p);
    lines.append(l);
}

// A cancelled position is booked as a refused line and takes its quantity off the
// position it cancels: the latest earlier sold line of the same goods. Lowering every
// line of the barcode (an empty one matching all lines without) would cancel more than
// the register did.
void ReadCancelledPosition(const PPDNode& p, QList<TCheckDT>& lines, const QString& documentTime)
{
    // These defaults hold where the attributes are missing: a cancellation without Q takes one
    // unit off.
    TCheckDT l;
    l.Cnt = 1;
    l.Price = 1;
    l.PriceBase = 0;
    l.RefuseTime = documentTime;
    ReadPositionAttributes(p, l, &TCheckDT::Price);
    // Searches from the end and stops at the first match. With sold lines A 2, B 1, A 3,
    // cancelling one A leaves 2, 1, 2. Refused lines are passed over, and where both barcodes are
    // empty the article has to agree as well.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        TCheckDT& e = lines[i];
        if (e.RefuseTime != QLatin1String("null") || e.GoodBarcode != l.GoodBarcode)
            continue;
        if (l.GoodBarcode.isEmpty() && e.GoodsArticle != l.GoodsArticle)
            continue;
        e.Cnt -= l.Cnt;
        break;
    }
    // The refused line is booked even when no sold line matched.
    lines.append(l);
}

// A VD without children names one position in its own NI; with children the numbers come from them
// and its own NI is not read.
void ReadVoidedPositions(const PPDNode& vd, QStringList& voided)
{
    if (vd.children.empty()) {
        voided << vd.attribute(QStringLiteral("NI"));
        return;
    }
    for (const auto& c : vd.children)
        voided << c->attribute(QStringLiteral("NI"));
}

// The numbers are compared as text, so "1" and "01" are different positions.
bool IsNotVoided(const QString& n, const QStringList& voided)
{
    return !voided.contains(n);
}

void ReadPayment(const PPDNode& m, QList<TPayment>& payments)
{
    TPayment p;
    for (const auto& a : m.attributes) {
        if (a.first == QLatin1String("T"))
            p.PayType = a.second;
        else if (a.first == QLatin1String("SM"))
            p.SumRow = Number(m, a.first) / 100;
        else if (a.first == QLatin1String("RM"))
            p.ChangeSum = Number(m, a.first) / 100;
    }
    // Done after the loop because the attributes may come in either order. The change is taken
    // off, so SM 10000 with RM 1550 is booked as 84.5.
    p.SumRow -= p.ChangeSum;
    payments.append(p);
}

// A missing SM counts as 0 here, where Number alone would raise.
void ReadCashPayment(const PPDNode& io, TPayment& payment)
{
    payment.PayType = io.attribute(QStringLiteral("T"));
    payment.SumRow = io.hasAttribute(QStringLiteral("SM")) ? Number(io, QStringLiteral("SM")) / 100 : 0;
}

// VD "1" on the end element empties the cheque's lines. This counts on the element coming after
// the positions, since lines read later would stay.
void ReadCheckEnd(const PPDNode& e, QList<TCheckDT>& lines)
{
    if (e.attribute(QStringLiteral("VD")) == QLatin1String("1"))
        lines.clear();
}

void ReadDiscount(const PPDNode& d, QList<TCheckDT>& lines)
{
    TSale s;
    s.SaleType = d.name;
    if (d.hasAttribute(QStringLiteral("NI")))
        s.n = d.attribute(QStringLiteral("NI"));
    s.SaleSum = d.attribute(QStringLiteral("SM"));
    // Called for its check alone: a bad sum fails here with the attribute and element in the
    // message, before ApplyDiscount would report it with less detail.
    Number(d, QStringLiteral("SM"));
    QStringList positions;
    for (const auto& c : d.children)
        if (c->name == QLatin1String("NI"))
            positions << c->attribute(QStringLiteral("NI"));
    // Having children is what makes the discount a listed one. If none of them is an NI, the list
    // is empty but not null, and ApplyDiscount changes nothing.
    ApplyDiscount(lines, s, d.children.empty() ? nullptr : &positions);
}

// Reads one half of a report item. The caller runs it twice over the same node, with the sale keys
// and then the return keys; barcode and price are common to both.
void ReadReportPart(const PPDNode& item, QList<TCheckDT>& lines, const char* sumKey, const char* qntKey)
{
    TCheckDT l;
    for (const auto& a : item.attributes) {
        const QString& k = a.first;
        if (k == QLatin1String("barcode"))
            l.GoodBarcode = a.second;
        else if (k == QLatin1String(sumKey))
            l.Sum = Number(item, k) / 100;
        else if (k == QLatin1String(qntKey))
            l.Cnt = Number(item, k) / 1000;
        else if (k == QLatin1String("price"))
            l.PriceBase = Number(item, k) / 100;
    }
    // An item without a quantity in this half gives no line, which also keeps the division from a
    // zero. A sum of 5000 with a quantity of 2500 gives 50 / 2.5 = 20.
    if (l.Cnt > 0) {
        l.Price = l.Sum / l.Cnt;
        lines.append(l);
    }
}

// The first line wins if a number occurs twice. The pointer goes into the list, so it holds only
// until lines are added or removed.
TCheckDT* FirstWithN(QList<TCheckDT>& lines, const QString& n)
{
    for (TCheckDT& l : lines)
        if (l.n == n)
            return &l;
    return nullptr;
}

} // namespace

QString PPDNumber(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
}

// Lowers line sums by a discount, or raises them for type "S", and recomputes the prices. A given
// position list picks the lines; without one, sale.n names a single line, and "-1" means the whole
// cheque.
void ApplyDiscount(QList<TCheckDT>& lines, const TSale& sale, const QStringList* positions)
{
    bool ok = false;
    double a = static_cast<double>(sale.SaleSum.toLongLong(&ok)) / 100;
    if (!ok)
        Fail(QStringLiteral("'%1' is not a valid integer value (discount sum)").arg(sale.SaleSum));
    // From here on a is what is taken off, so a negative value adds to the sums.
    if (sale.SaleType == QLatin1String("S"))
        a = -a;
    // Every line but the last of the group loses its share, rounded to hundredths; the
    // last takes what is left, so the group adds up to its new total.
    const auto spread = [&](QList<TCheckDT*> group) {
        double t = 0;
        for (TCheckDT* l : group)
            t += l->Sum;
        // r is what the lines not yet handled must still add up to. Three lines of 10 less 10: t
        // is 30 and r is 20; the first two become 6.67 each and the last gets 6.66.
        double r = t - a;
        if (group.isEmpty() || t == 0)
            Fail(QStringLiteral("Division by zero (a discount over lines whose total is 0)"));
        for (qsizetype i = 0; i + 1 < group.size(); ++i) {
            TCheckDT* l = group[i];
            double s = static_cast<double>(RoundToDecimals(2, l->Sum - l->Sum / t * a));
            // Rounding up can use the remainder early. Five lines of 0.01 less 0.02 leave 0.03:
            // three lines round to 0.01 each, and the fourth is cut down to the nothing that is
            // left.
            if (s > r)
                s = r;
            r -= s;
            if (s < 0)
                s = 0;
            l->Sum = s;
            l->Price = Divide(l->Sum, l->Cnt, nullptr);
        }
        TCheckDT* last = group.back();
        last->Sum = r;
        last->Price = Divide(last->Sum, last->Cnt, nullptr);
    };
    if (positions) {
        QList<TCheckDT*> group;
        for (const QString& n : *positions)
            if (TCheckDT* l = FirstWithN(lines, n))
                group << l;
        // A listed number without a line: its share stays with the others.
        if (group.isEmpty())
            return;
        spread(group);
        return;
    }
    // One named line takes the whole amount: a sum of 50 for 2 units less 5 becomes 45 at 22.5. An
    // unknown number changes nothing.
    if (sale.n != QLatin1String("-1")) {
        if (TCheckDT* l = FirstWithN(lines, sale.n)) {
            l->Sum -= a;
            l->Price = Divide(l->Sum, l->Cnt, nullptr);
        }
        return;
    }
    QList<TCheckDT*> all;
    for (TCheckDT& l : lines)
        all << &l;
    // With no lines read yet this raises, unlike a position list that finds no line.
    spread(all);
}

// Turns "20240315142530" into "2024.03.15 14:25:30". The offsets already count the marks inserted
// before them, so their order must stay ascending. Shorter text gets only the marks its length
// reaches: "20240315" becomes "2024.03.15 " with a space at the end, which ParsePPDTimestamp does
// not accept.
QString FormatPPDTimestamp(const QString& text)
{
    QString t = text;
    // Positions 5, 8, 11, 14 and 17 counted from 1, after each insertion.
    const QList<QPair<int, QChar>> marks{{4, QLatin1Char('.')},
                                         {7, QLatin1Char('.')},
                                         {10, QLatin1Char(' ')},
                                         {13, QLatin1Char(':')},
                                         {16, QLatin1Char(':')}};
    for (const auto& m : marks)
        if (t.size() >= m.first)
            t.insert(m.first, m.second);
    return t;
}

// Text that does not fit the pattern gives an invalid QDateTime, not an exception; readHeader
// makes the check.
QDateTime ParsePPDTimestamp(const QString& formatted)
{
    return QDateTime::fromString(formatted, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

// Fills the header and returns the verdict of CheckDate; on false the callers drop the document
// before reading its lines. A time that cannot be parsed raises instead. Num stays empty until a
// cheque's end element supplies it.
bool XML_Reader::readHeader(const QString& timeText, const TPPDOptions& options, TLogDates& dates, TCheckHD& hd)
{
    hd.EmployeeID = m_context.employeeId;
    hd.SubdivID = options.CASS_SUBDIVISION_ID.isNull() ? 0 : options.CASS_SUBDIVISION_ID.toLongLong();
    hd.ClientID = m_context.clientId;
    hd.Num.clear();
    const QDateTime dt = ParsePPDTimestamp(FormatPPDTimestamp(timeText));
    if (!dt.isValid())
        Fail(QStringLiteral("'%1' is not a valid date and time").arg(timeText));
    // The quotes are part of the value. The same text serves as the refuse time of refused lines,
    // where sold lines carry an unquoted null.
    hd.DateTime = QLatin1Char('\'') + dt.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) + QLatin1Char('\'');
    return dates.CheckDate(dt);
}

namespace {

QString RecordTime(const PPDNode& record)
{
    const PPDNode* ts = record.child(QStringLiteral("TS"));
    if (!ts)
        Fail(QStringLiteral("The document has no time (TS)"));
    return ts->text.trimmed();
}

// Collected in a pass of its own before the positions are read, because a VD can stand after the
// position it voids.
QStringList Voided(const PPDNode& c)
{
    QStringList voided;
    for (const auto& x : c.children)
        if (x->name == QLatin1String("VD"))
            ReadVoidedPositions(*x, voided);
    return voided;
}

} // namespace

// Sends a record to its reader by the kind in C's attribute T. ok starts as false, so a record
// without C fails just as a kind that is no number does, while other numbers are skipped silently.
void XML_Reader::ReadRecord(const PPDNode& record, const TPPDOptions& options, TLogDates& dates)
{
    const PPDNode* c = record.child(QStringLiteral("C"));
    bool ok = false;
    const int kind = c ? c->attribute(QStringLiteral("T")).toInt(&ok) : 0;
    if (!ok)
        Fail(QStringLiteral("'%1' is not a valid integer value (document kind T)")
                 .arg(c ? c->attribute(QStringLiteral("T")) : QString()));
    switch (kind) {
    case 0:
        ReadSaleCheck(record, options, dates);
        break;
    case 1:
        ReadReturnCheck(record, options, dates);
        break;
    case 2:
        ReadCashDocument(record, options, dates);
        break;
    default:
        break;
    }
}

void XML_Reader::ReadSaleCheck(const PPDNode& record, const TPPDOptions& options, TLogDates& dates)
{
    const PPDNode* cheque = record.child(QStringLiteral("C"));
    if (!cheque)
        return;
    const PPDNode& c = *cheque;
    TCheckHD hd;
    if (!readHeader(RecordTime(record), options, dates, hd))
        return;
    const QStringList voided = Voided(c);
    QList<TCheckDT> lines;
    QList<TCheckDT> refused;
    QList<TPayment> payments;
    // The elements are applied in document order: a discount or a cancellation acts only on the
    // lines read before it.
    for (const auto& xp : c.children) {
        const PPDNode& x = *xp;
        const QString n = x.attribute(QStringLiteral("N"));
        if (IsNotVoided(n, voided)) {
            if (x.name == QLatin1String("P"))
                ReadPosition(x, lines, QStringLiteral("null"));
            else if (x.name == QLatin1String("CP"))
                ReadCancelledPosition(x, lines, hd.DateTime);
            else if (x.name == QLatin1String("D") || x.name == QLatin1String("S"))
                ReadDiscount(x, lines);
            else if (x.name == QLatin1String("M"))
                ReadPayment(x, payments);
            else if (x.name == QLatin1String("E")) {
                hd.Num = x.attribute(QStringLiteral("NO"));
                ReadCheckEnd(x, lines);
            }
        } else if (x.name == QLatin1String("P")) {
            // A voided position is still handed to the script, as a refused line with the
            // document's time. Other voided elements are dropped.
            ReadPosition(x, refused, hd.DateTime);
        }
    }
    QString script;
    BuildCheckScript(hd, lines, script, options, payments, refused);
    if (!script.isEmpty())
        Scripts << script;
}

// Works like the sale cheque, but payments are not read and voided positions are left out
// altogether instead of being booked as refused.
void XML_Reader::ReadReturnCheck(const PPDNode& record, const TPPDOptions& options, TLogDates& dates)
{
    const PPDNode* cheque = record.child(QStringLiteral("C"));
    if (!cheque)
        return;
    const PPDNode& c = *cheque;
    TCheckHD hd;
    if (!readHeader(RecordTime(record), options, dates, hd))
        return;
    const QStringList voided = Voided(c);
    QList<TCheckDT> lines;
    for (const auto& xp : c.children) {
        const PPDNode& x = *xp;
        if (!IsNotVoided(x.attribute(QStringLiteral("N")), voided))
            continue;
        if (x.name == QLatin1String("P"))
            ReadPosition(x, lines, QStringLiteral("null"));
        else if (x.name == QLatin1String("CP"))
            ReadCancelledPosition(x, lines, hd.DateTime);
        else if (x.name == QLatin1String("D") || x.name == QLatin1String("S"))
            ReadDiscount(x, lines);
        else if (x.name == QLatin1String("E")) {
            hd.Num = x.attribute(QStringLiteral("NO"));
            ReadCheckEnd(x, lines);
        }
    }
    QString script;
    BuildReturnScript(hd, lines, script, options);
    if (!script.isEmpty())
        Scripts << script;
}

void XML_Reader::ReadCashDocument(const PPDNode& record, const TPPDOptions& options, TLogDates& dates)
{
    const PPDNode* cheque = record.child(QStringLiteral("C"));
    if (!cheque)
        return;
    const PPDNode& c = *cheque;
    TCheckHD hd;
    if (!readHeader(RecordTime(record), options, dates, hd))
        return;
    const QStringList voided = Voided(c);
    TPayment payment;
    QString kind;
    for (const auto& xp : c.children) {
        const PPDNode& x = *xp;
        if (!IsNotVoided(x.attribute(QStringLiteral("N")), voided))
            continue;
        // If several such elements occur, the last one sets both the amount and the kind: "0" for
        // I, "1" for O.
        if (x.name == QLatin1String("I") || x.name == QLatin1String("O")) {
            ReadCashPayment(x, payment);
            kind = x.name == QLatin1String("I") ? QStringLiteral("0") : QStringLiteral("1");
        }
    }
    // A cash document that says neither deposit nor withdrawal books nothing; its
    // statement would fail the whole import.
    if (kind.isEmpty()) {
        LogPPDError(PPDMessage(QStringLiteral("ppdcashdocnokind")) + options.CassName + QLatin1Char(' ') + hd.DateTime);
        return;
    }
    QString script;
    BuildCashScript(kind, hd, script, options, payment);
    Scripts << script;
}

// Takes the time from the report's devdt attribute, not from a TS element. An item with both
// quantities gives a line in sales and another in returns, and one script is built from the two
// lists.
void XML_Reader::ReadSalesReport(const PPDNode& report, TLogDates& dates, const TPPDOptions& options)
{
    TCheckHD hd;
    if (!readHeader(report.attribute(QStringLiteral("devdt")), options, dates, hd))
        return;
    PPDGauge(2).reset(static_cast<int>(report.children.size()));
    QList<TCheckDT> sales;
    QList<TCheckDT> returns;
    int number = 0;
    for (const auto& x : report.children) {
        if (x->name == QLatin1String("item")) {
            SendToEventViewer(QStringLiteral("формирование записи в скрипте ") + QString::number(number++));
            PPDGauge(1).step();
            ReadReportPart(*x, sales, "sale_sum", "sale_qnt");
            ReadReportPart(*x, returns, "ret_sum", "ret_qnt");
        }
        // Stepped for children that are not items too, since the gauge was reset to the count of
        // all children.
        PPDGauge(2).step();
    }
    QString script;
    BuildReportScript(hd, sales, script, options, returns);
    if (!script.isEmpty())
        Scripts << script;
}

} // namespace tarvik::ppd
