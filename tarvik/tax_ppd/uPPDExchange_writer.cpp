/*
 * Builds the XML requests of the exchange and checks goods lists before they are sent. Each
 * builder replaces the tree in m_xml, points m_operation at the element that takes further
 * children, and turns the tree into the bytes of m_request. AddDev and AddDevWithParams extend the
 * tree an earlier call began, so they must come after a builder. The device and goods lists read
 * or write the database over a connection opened for that one call. Failures there are caught and
 * logged, not passed on to the caller.
 */
#include "tarvik/tax_ppd/uPPDExchange_writer.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/core/main_sql.h"

#include <QCoreApplication>

namespace tarvik::ppd {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The attribute names whose values are sent as 12-digit dates.
bool IsDateName(const QString& n)
{
    return n == QLatin1String("from") || n == QLatin1String("to") || n == QLatin1String("dt");
}

// A date under one of those names is sent as digits: "from" with 5 March 2024, 14:07 becomes
// 202403051407. A null date, and a value under any other name, goes through the plain text
// conversion.
QString AttributeValue(const QString& name, const QVariant& v)
{
    if (IsDateName(name) && v.canConvert<QDateTime>() && !v.isNull())
        return PPDDate12(v.toDateTime());
    return v.toString();
}

void KeepWindowsAlive()
{
    // Does nothing when there is no Qt application object. Otherwise processEvents runs waiting
    // event handlers right here, in the middle of a builder's loop, so those handlers can see a
    // document that is only half built.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString Quoted(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// The limits of a register model and firmware; -1 is no limit.
struct ModelLimits {
    // LimitsOf fills these fields by position, so their order must match its lists: article,
    // barcode length, row count, then the flag.
    qint64 article = -1;
    int barcode = -1;
    int rows = -1;
    bool zeroArticleFails = false;
};

// Chooses limits by model and, for some models, by firmware. Model 3 with firmware 0 allows
// articles up to 3999, barcodes of 13 characters and 3999 rows; with firmware 2 it is 2999, 18 and
// 2999. A pair that is not listed returns the defaults, so CheckGoodsList then tests only the
// prices.
ModelLimits LimitsOf(int model, int firmware)
{
    switch (model) {
    case 0:
        if (firmware >= 0 && firmware <= 2)
            return {999999, 19, 5120};
        if (firmware == 3 || firmware == 4)
            return {999999, 19, 8192};
        // Other firmware of this model keeps the article and barcode limits but has no row limit.
        return {999999, 19, -1};
    case 1:
        return {999999, 19, 5120};
    case 2:
        // No upper limit for the article here, but the article "0" is refused.
        return {-1, 18, 5000, true};
    case 3:
        if (firmware == 0)
            return {3999, 13, 3999};
        if (firmware >= 1 && firmware <= 3)
            return {2999, 18, 2999};
        return {};
    case 4:
        return {3999, 13, 3999};
    case 5:
        if (firmware == 0)
            return {9999, 13, 9999};
        if (firmware == 1)
            return {6999, 13, 6999};
        return {};
    case 6:
        return {8999, 13, 8999};
    case 7:
        return {4999, 13, 4999};
    case 9:
    case 10:
        return {999999, 19, 12288};
    default:
        return {};
    }
}

} // namespace

QString PPDDate12(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyyMMddHHmm"));
}

QString PPDDate14(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyyMMddHHmmss"));
}

std::unique_ptr<fbsql::Connection> OpenPPDConnection(const TConnData& data)
{
    fbsql::ConnectParams p;
    p.database = data.DBName;
    p.user = data.UserName;
    p.password = data.Password;
    p.role = data.Role;
    // The parameter object's own default character set stays in force unless the settings name
    // one.
    if (!data.CharSet.isEmpty())
        p.charset = data.CharSet;
    auto c = std::make_unique<fbsql::Connection>(p);
    c->open();
    return c;
}

TStringArray SplitText(const QString& text, const QString& delimiter)
{
    // Qt would split at every character for an empty delimiter, so the text is returned whole.
    // With "," the text "a,,b" gives three pieces, the middle one empty, which keeps the positions
    // of names and values in step.
    if (delimiter.isEmpty())
        return {text};
    return text.split(delimiter);
}

void XML_Writer::serialize()
{
    // Request is a snapshot of the tree. Whoever changes the tree has to call this again, or the
    // old bytes are posted. Without a tree the request is empty.
    m_request = m_xml ? WritePPDXml(*m_xml) : QByteArray();
}

void XML_Writer::saveCopy()
{
    // Writes the tree afresh instead of using m_request, because the list builders save their copy
    // before they serialize.
    if (m_xml)
        SavePPDFile(QStringLiteral("send.xml"), WritePPDXml(*m_xml));
}

void XML_Writer::CreateWithParams(const QString& operation, const TParamArray& names, const TParamArray& values)
{
    // Assigning the new root destroys the old tree together with the element m_operation pointed
    // to, so m_operation is set again straight away.
    m_xml = std::make_unique<PPDNode>(QStringLiteral("srv_req"));
    m_operation = m_xml->add(operation);
    // Names and values are paired by position up to the shorter list; anything left over is
    // ignored.
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i) {
        const QString n = names[i].toString();
        m_operation->setAttribute(n, AttributeValue(n, values[i]));
    }
    serialize();
}

void XML_Writer::AddDev(const QString& serialNumber, const QString& fiscalNumber, const QString& values,
                        const QString& names)
{
    TParamArray v;
    TStringArray n;
    // Without names the values are ignored and the element gets only its serial number. Otherwise
    // names "a,b" with values "1,2" give a="1" and b="2"; a comma inside a value would shift the
    // ones after it.
    if (!names.isEmpty()) {
        n = SplitText(names, QStringLiteral(","));
        for (const QString& s : SplitText(values, QStringLiteral(",")))
            v << s;
    }
    AddDevWithParams(serialNumber, fiscalNumber, v, n);
}

void XML_Writer::AddDevWithParams(const QString& serialNumber, const QString& fiscalNumber, const TParamArray& values,
                                  const TStringArray& names)
{
    // Without an operation there is nothing to attach the device to, so the call does nothing.
    if (!m_operation)
        return;
    PPDNode* dev = m_operation->add(QStringLiteral("dev"));
    dev->setAttribute(QStringLiteral("sn"), serialNumber);
    dev->text = fiscalNumber;
    // The names decide the number of attributes. QList::value returns an empty variant past the
    // end, so a name without a value becomes an empty attribute, and surplus values are dropped.
    for (qsizetype i = 0; i < names.size(); ++i)
        dev->setAttribute(names[i], values.value(i).toString());
    serialize();
}

void XML_Writer::CreateDeviceList(const TConnData& connection, const QList<TDevice>& devices)
{
    m_xml = std::make_unique<PPDNode>(QStringLiteral("srv_req"));
    // The old tree is gone, so the pointer must not stay on it. If the connection fails, it
    // remains null, AddDevWithParams does nothing, and the request is a bare srv_req element.
    m_operation = nullptr;
    std::unique_ptr<fbsql::Connection> db;
    // Declared after the connection so that it is destroyed before it; a transaction must not
    // outlive its connection.
    std::unique_ptr<fbsql::Transaction> tr;
    try {
        db = OpenPPDConnection(connection);
        // The marks stay whatever happens next: the transaction commits when it ends.
        tr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write,
                                                  fbsql::Transaction::EndAction::Commit);
        m_operation = m_xml->add(QStringLiteral("greenlist"));
        m_operation->setAttribute(QStringLiteral("dt"), PPDDate12(QDateTime::currentDateTime()));
        const std::int64_t id = GenID(QStringLiteral("GEN_GREENLIST_ID"));
        // The attribute carries the low 32 bits of the generator value as a signed number:
        // 4294967297 is sent as 1, and 3000000000 as -1294967296.
        m_operation->setAttribute(QStringLiteral("id"), QString::number(static_cast<std::int32_t>(id & 0xffffffff)));
        // All marks are cleared first, then the chosen devices are marked in the same transaction,
        // so other connections do not see the state in between.
        fbsql::Statement(*db, *tr, QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = 0")).execute();
        // An empty list would leave "where" without a condition, so the second update is skipped
        // and no device stays marked.
        if (!devices.isEmpty()) {
            QStringList cond;
            // One numbered parameter for each device: two devices give "ID = :ID0 or ID = :ID1".
            // The values are bound by position below, so both loops must run in the same order.
            for (qsizetype i = 0; i < devices.size(); ++i)
                cond << QStringLiteral("ID = :ID%1").arg(i);
            fbsql::Statement st(*db, *tr,
                                QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = 1 where ") +
                                    cond.join(QLatin1String(" or ")));
            for (qsizetype i = 0; i < devices.size(); ++i)
                st.bind(static_cast<int>(i), QVariant::fromValue<qlonglong>(devices[i].ID));
            st.execute();
        }
        for (const TDevice& d : devices) {
            PPDNode* dev = m_operation->add(QStringLiteral("dev"));
            dev->setAttribute(QStringLiteral("sn"), d.SN);
            dev->setAttribute(QStringLiteral("st"), QString::number(d.ST));
            if (!d.COND.isEmpty())
                dev->setAttribute(QStringLiteral("cond"), d.COND);
            dev->text = d.FN;
            KeepWindowsAlive();
        }
        saveCopy();
    } catch (const std::exception& e) {
        LogPPDError(&e, {});
    }
    // Runs after an error as well, so Request then holds as much of the document as was built.
    serialize();
    try {
        // Ends the transaction, which commits the marks, while the connection is still open.
        tr.reset();
    } catch (const std::exception& e) {
        LogPPDError(&e, {});
    }
}

bool XML_Writer::CreateGoodsList(const TConnData& connection, const QList<TDevice>& devices, const QDateTime& since)
{
    // Cleared first and filled only just before the method returns true, so after any false result
    // no older request is left to be posted.
    m_request.clear();
    try {
        auto db = OpenPPDConnection(connection);
        fbsql::Transaction tr(*db, fbsql::TransactionSet::Read);
        m_xml = std::make_unique<PPDNode>(QStringLiteral("IMPORT"));
        m_operation = m_xml.get();
        m_xml->setAttribute(QStringLiteral("since"), PPDDate14(since));
        int counted = 0;
        for (const TDevice& d : devices) {
            // Finds the largest number of rows that one GOODS_ID has in this register's list. If
            // goods 7 comes twice the answer is 2, and the whole document is refused. A register
            // with no goods gives null, which passes here and is skipped further down.
            const QVariant most = SqlExecValue(
                QStringLiteral("select max(GOODS.GOOD_COUNT) from (select count(PROC.GOODS_ID) as GOOD_COUNT from "
                               "Z$PPD_SELECT_GOODS(:PPD_ID) PROC group by PROC.GOODS_ID) GOODS"),
                {QVariant::fromValue<qlonglong>(d.ID)});
            if (!most.isNull() && most.toLongLong() > 1) {
                // New messages are put in front of the text already collected, so the latest is
                // read first.
                PPDResultText() = PPDMessage(QStringLiteral("ppdsamegoods")) + d.name + kCrLf + PPDResultText();
                return false;
            }
            QList<PPDGoodsRow> goods;
            fbsql::Statement st(*db, tr, QStringLiteral("select * from Z$PPD_SELECT_GOODS(:PPD_ID) order by BARCODE"));
            st.bind(0, QVariant::fromValue<qlonglong>(d.ID));
            st.execute();
            while (st.fetch()) {
                goods.append({st.value(QStringLiteral("GOODS_ID")), st.value(QStringLiteral("ARTICLE")),
                              st.value(QStringLiteral("GOODS_NAME")), st.value(QStringLiteral("PRICE")),
                              st.value(QStringLiteral("FISCAL_GROUP")), st.value(QStringLiteral("QUANTITY")),
                              st.value(QStringLiteral("BARCODE")), st.value(QStringLiteral("DEPARTAMENT")),
                              st.value(QStringLiteral("IS_DIVISIBLE")), st.value(QStringLiteral("IS_ACTIVE"))});
                KeepWindowsAlive();
            }
            // Tested before the LIST element is added, so a register without goods does not appear
            // in the document.
            if (goods.isEmpty())
                continue;
            PPDNode* list = m_xml->add(QStringLiteral("LIST"));
            list->add(QStringLiteral("DEVICES"))
                ->add(QStringLiteral("DEVICE"))
                ->setAttribute(QStringLiteral("id"), d.SN);
            PPDNode* items = list->add(QStringLiteral("ITEMS"));
            items->setAttribute(QStringLiteral("clear"), QStringLiteral("1"));
            const TPPDOptions options(d.SN);
            // One register with a broken rule stops the document for all of them; its reasons have
            // been logged by the check.
            if (CheckGoodsList(goods, options) == 0)
                return false;
            for (const PPDGoodsRow& g : goods) {
                PPDNode* item = items->add(QStringLiteral("ITEM"));
                bool isInt = false;
                // The code is sent as the parsed number, not as the stored text: " 042 " goes out
                // as 42.
                const qlonglong article = g.ARTICLE.toString().trimmed().toLongLong(&isInt);
                if (!isInt || article == 0)
                    continue;
                item->text = g.GOODS_NAME.toString();
                item->setAttribute(QStringLiteral("code"), QString::number(article));
                item->setAttribute(QStringLiteral("price"), QString::number(g.PRICE.toLongLong()));
                item->setAttribute(QStringLiteral("tax"), g.FISCAL_GROUP.toString());
                item->setAttribute(QStringLiteral("single_sale"), QStringLiteral("0"));
                item->setAttribute(QStringLiteral("quantity"), g.QUANTITY.toString());
                item->setAttribute(QStringLiteral("barcode"), g.BARCODE.toString());
                item->setAttribute(QStringLiteral("department"), g.DEPARTAMENT.toString());
                item->setAttribute(QStringLiteral("divisibility"), g.IS_DIVISIBLE.toString());
                item->setAttribute(QStringLiteral("ctrl_qnt"), QStringLiteral("0"));
                item->setAttribute(QStringLiteral("sale_perm"), g.IS_ACTIVE.toString());
                item->setAttribute(QStringLiteral("delete"), QStringLiteral("0"));
                ++counted;
            }
        }
        // Saved before the count is tested, so a copy is written even when the document turns out
        // to hold no goods to send.
        saveCopy();
        if (counted == 0) {
            PPDResultText() = PPDMessage(QStringLiteral("ppdsendzerogoods")) + kCrLf + PPDResultText();
            return false;
        }
        serialize();
        return true;
    } catch (const std::exception& e) {
        LogPPDError(&e, {});
        return false;
    }
}

// Goes through the whole list without stopping at the first broken rule, so one run logs
// everything that has to be corrected. A single row can log several messages.
int XML_Writer::CheckGoodsList(const QList<PPDGoodsRow>& goods, const TPPDOptions& options)
{
    const ModelLimits lim = LimitsOf(options.FCASS_TYPE, options.FPO_NUM);
    const QString cass = options.CassName;
    const auto m = [](const char* key) { return PPDMessage(QString::fromLatin1(key)); };
    const QString stop = QStringLiteral(".") + kCrLf;
    int result = 1;
    for (const PPDGoodsRow& g : goods) {
        const QString name = g.GOODS_NAME.toString();
        const QString articleText = g.ARTICLE.toString();
        bool isInt = false;
        qlonglong a = articleText.trimmed().toLongLong(&isInt);
        // An article that is not a whole number is treated as 999999. It breaks any lower limit,
        // such as 3999, but passes a limit of 999999 because only larger values fail.
        if (!isInt)
            a = 999999;
        const qsizetype len = g.BARCODE.toString().size();
        // A missing price and a price of zero are both refused, each with its own message. The
        // null test comes first because a null variant would also convert to 0.
        if (g.PRICE.isNull()) {
            LogPPDError(m("ppdemptyprice1") + Quoted(name) + m("ppdemptyprice2") + Quoted(cass) + stop);
            result = 0;
        } else if (g.PRICE.toLongLong() == 0) {
            LogPPDError(m("ppdzeroprice1") + Quoted(cass) + stop + m("ppdgood") + Quoted(name) + stop);
            result = 0;
        }
        // Compares the text itself, so only exactly "0" matches.
        if (lim.zeroArticleFails && articleText == QLatin1String("0")) {
            LogPPDError(m("ppdmaxbarcodeval1") + Quoted(cass) + stop + m("ppdmaxbarcodeval2") + stop + m("ppdgood") +
                        name + stop);
            result = 0;
        }
        if (lim.article >= 0 && a > lim.article) {
            LogPPDError(m("ppdmaxarticle1") + Quoted(cass) + stop + m("ppdmaxarticle2") + QString::number(lim.article) +
                        stop + m("ppdgood") + Quoted(name) + stop);
            result = 0;
        }
        // Counts the characters of the barcode; with a limit of 13, a barcode of 13 passes and one
        // of 14 fails.
        if (lim.barcode >= 0 && len > lim.barcode) {
            LogPPDError(m("ppdmaxbarcodelen1") + Quoted(cass) + stop + m("ppdmaxbarcodelen2") +
                        QString::number(lim.barcode) + stop + m("ppdgood") + Quoted(name) + stop);
            result = 0;
        }
    }
    // Checked once for the list and not for each row: with a limit of 5120, 5120 rows pass and
    // 5121 fail.
    if (lim.rows >= 0 && goods.size() > lim.rows) {
        LogPPDError(m("ppdmaxgoodscnt1") + Quoted(cass) + stop + m("ppdmaxgoodscnt2") + QString::number(lim.rows) +
                    stop);
        result = 0;
    }
    return result;
}

void XML_Writer::GetChecks(const QVariant& dateFrom, const QVariant& dateTo, bool greenList)
{
    TParamArray names;
    TParamArray values;
    // A null or invalid date leaves its attribute out, so the request has no bound on that side.
    // Name and value are always added together, since CreateWithParams pairs them by position.
    if (!dateFrom.isNull() && dateFrom.isValid()) {
        names << QStringLiteral("from");
        values << dateFrom;
    }
    if (!dateTo.isNull() && dateTo.isValid()) {
        names << QStringLiteral("to");
        values << dateTo;
    }
    names << QStringLiteral("greenlist");
    values << (greenList ? QStringLiteral("1") : QStringLiteral("0"));
    CreateWithParams(QStringLiteral("select"), names, values);
    saveCopy();
}

void XML_Writer::GetChecksFromDevices(const QVariant& dateFrom, const QVariant& dateTo, const QList<TDevice>& devices)
{
    // Has to come first, as it creates the operation element that the devices are added to. The
    // green list flag is 0 because the devices are named one by one.
    GetChecks(dateFrom, dateTo, false);
    for (const TDevice& d : devices)
        AddDevWithParams(d.SN, d.FN, {}, {});
    // GetChecks already saved a copy, but without the devices, so the finished document is saved
    // again.
    saveCopy();
}

} // namespace tarvik::ppd
