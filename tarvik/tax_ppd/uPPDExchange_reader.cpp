#include "tarvik/tax_ppd/uPPDExchange_reader.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/logging/event_viewer.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/tax_ppd/BTAES.h"
#include "tarvik/tax_ppd/ppd_progress.h"
#include "tarvik/tax_ppd/uPPDExchange_writer.h"

#include <QRegularExpression>

#include <stdexcept>

namespace tarvik::ppd {

namespace {

const QString kNl = QStringLiteral("\r\n");

QVariant Id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Documents of a register the database does not know would be booked without groups,
// subdivision or price list: the answer is refused before anything is read.
void RequireKnownDevice(const TPPDOptions& options)
{
    if (options.ID == 0)
        throw std::runtime_error(
            (PPDMessage(QStringLiteral("ppdunknowndevice")) + options.FSerialNumber).toStdString());
}

} // namespace

// ---- the date journal -------------------------------------------------------------

TLogDates::TLogDates(std::int32_t deviceId)
{
    tr = CreateMainWriteTransaction();
    tr->start();
    SetPPD(deviceId);
}

TLogDates::TLogDates(NoDatabase)
{
}

TLogDates::~TLogDates()
{
    Rollback();
}

void TLogDates::SetPPD(std::int32_t deviceId)
{
    FPPD_ID = deviceId;
    Cleare();
}

void TLogDates::Cleare()
{
    FMinDate = QVariant();
    FMaxDate = QVariant();
}

bool TLogDates::CheckDate(const QDateTime& dt)
{
    if (tr) {
        const QVariant seen = SqlExecValue(
            QStringLiteral("select first 1 1 from PPD_LOG_CHECKS_DATES where DEVICE_ID = :DEVICE_ID and DATE_FROM <= "
                           ":DATE_FROM and DATE_TO >= :DATE_TO"),
            {Id(FPPD_ID), dt, dt});
        if (!seen.isNull())
            return false;
    }
    SetMinMaxDate(dt);
    return true;
}

void TLogDates::SetMinMaxDate(const QDateTime& dt)
{
    if (FMinDate.isNull() || dt < FMinDate.toDateTime())
        FMinDate = dt;
    if (FMaxDate.isNull() || dt > FMaxDate.toDateTime())
        FMaxDate = dt;
}

void TLogDates::SaveDates(bool commit)
{
    if (!tr || FMinDate.isNull() || FMaxDate.isNull())
        return;
    SqlExecValue(QStringLiteral("insert into PPD_LOG_CHECKS_DATES (DEVICE_ID, DATE_FROM, DATE_TO) values (:DEVICE_ID, "
                                ":DATE_FROM, :DATE_TO)"),
                 {Id(FPPD_ID), FMinDate, FMaxDate}, tr.get());
    if (commit) {
        tr->commit();
        tr->start();
    }
}

void TLogDates::Commit()
{
    if (tr && tr->isActive())
        tr->commit();
}

void TLogDates::Rollback()
{
    try {
        if (tr && tr->isActive())
            tr->rollback();
    } catch (...) {
        // A lost connection has nothing left to roll back.
    }
}

// ---- the reader -------------------------------------------------------------------

PPDImportContext PPDImportContext::FromSession()
{
    PPDImportContext c;
    TSession& s = CurrentSession();
    const QVariant emp = s.EmployeeID();
    c.employeeId = emp.isNull() ? 0 : emp.toLongLong();
    c.sessionEmployeeId = c.employeeId;
    c.wsId = s.WSID();
    const QVariant client = SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET"));
    c.clientId = client.isNull() ? 0 : client.toLongLong();
    const QVariant wroff =
        SqlExecValue(QStringLiteral("select RESULT from WS_OPTION_GET('ONL_CHK_WROFF', :WS_ID)"), {Id(c.wsId)});
    c.onlineWriteOff = wroff.toString().trimmed() == QLatin1String("1");
    c.cassIn = PPDMessage(QStringLiteral("ppdcassin"));
    c.cassOut = PPDMessage(QStringLiteral("ppdcassout"));
    return c;
}

XML_Reader::XML_Reader(const QStringList& response, const TConnData& connection) : ConnectionData(connection)
{
    // The lines hold the document's bytes one character each.
    xml = ParsePPDXml(response.join(kNl).toLatin1());
    m_context = PPDImportContext::FromSession();
    fPPDCassIn = m_context.cassIn;
    fPPDCassOut = m_context.cassOut;
}

XML_Reader::XML_Reader(std::unique_ptr<PPDNode> document, const TConnData& connection, PPDImportContext context)
    : xml(std::move(document)), ConnectionData(connection), m_context(std::move(context))
{
    fPPDCassIn = m_context.cassIn;
    fPPDCassOut = m_context.cassOut;
}

XML_Reader::~XML_Reader() = default;

QString XML_Reader::ConnectionStatement(bool withPassword) const
{
    // The text stands inside a quoted literal of the script.
    const auto q = [](QString s) { return s.replace(QLatin1Char('\''), QLatin1String("''")); };
    return QStringLiteral("FBSrc  = ibec_CreateConnection(__ctFirebird,'DBName=") + q(ConnectionData.DBName) +
           QStringLiteral("; user=") + q(ConnectionData.UserName) +
           (withPassword ? QStringLiteral("; password=") + q(ConnectionData.Password) : QString()) +
           QStringLiteral("; names=UTF8; role=") + q(ConnectionData.Role) + QStringLiteral("; sqldialect=3');");
}

void XML_Reader::Parse()
{
    PPDGauge(1).reset(1);
    PPDGauge(2).reset(1);
    const PPDNode& root = *xml;
    const PPDNode* first = root.firstChild();
    if (!first)
        throw PPDFormatError("the answer's root element " + root.name.toStdString() + " has no child element");
    if (!first->children.empty() && first->children.front()->name == QLatin1String("greenlist")) {
        try {
            compareGreenList(*first->children.front());
        } catch (const std::exception& e) {
            LogPPDError(&e, {});
        }
        return;
    }
    if (root.name != QLatin1String("IMPORT") && root.name == QLatin1String("gw_srv_rsp") && root.children.size() == 1 &&
        first->name == QLatin1String("greenlist") && first->text.trimmed() == QLatin1String("OK")) {
        if (PPDResultText().isEmpty())
            PPDResultText() = QStringLiteral("OK");
        return;
    }
    if (first->name == QLatin1String("select")) {
        importJournals(*first);
        return;
    }
    PPDGauge(1).reset(1);
    PPDGauge(1).toMaximum();
    PPDGauge(2).reset(1);
    PPDGauge(2).toMaximum();
    if (PPDResultText().isEmpty() && root.text.trimmed() == QLatin1String("OK"))
        PPDResultText() = QStringLiteral("OK");
}

void XML_Reader::compareGreenList(const PPDNode& greenlist)
{
    auto db = OpenPPDConnection(ConnectionData);
    fbsql::Transaction tr(*db, fbsql::TransactionSet::Read);
    fbsql::Statement st(*db, tr, QStringLiteral("select SERIAL_NUMBER from CFG_PPD_DEVICES where GREEN_LIST = 1"));
    st.execute();
    QStringList serials;
    while (st.fetch())
        serials << st.value(0).toString();
    PPDGauge(1).reset(static_cast<int>(serials.size()));
    PPDGauge(2).reset(static_cast<int>(serials.size()));
    bool same = static_cast<qsizetype>(greenlist.children.size()) == serials.size();
    if (same)
        for (const auto& c : greenlist.children) {
            PPDGauge(1).step();
            PPDGauge(2).step();
            if (!serials.contains(c->attribute(QStringLiteral("sn")))) {
                same = false;
                break;
            }
        }
    PPDGauge(1).toMaximum();
    PPDGauge(2).toMaximum();
    if (PPDResultText().isEmpty())
        PPDResultText() = same ? QStringLiteral("simple") : QStringLiteral("notsimple");
}

void XML_Reader::importJournals(const PPDNode& select)
{
    std::unique_ptr<TLogDates> dates;
    try {
        const PPDNode* collection = select.firstChild();
        if (!collection)
            throw PPDFormatError("the journals answer has no collection under select");
        Scripts = QStringList{QStringLiteral("execute ibeblock"),
                              QStringLiteral("as"),
                              QStringLiteral("declare variable CHECK_ID ID;"),
                              QStringLiteral("declare variable SHIFT_ID ID;"),
                              QStringLiteral("declare variable CHECK_DT_ID ID;"),
                              QStringLiteral("declare variable GOODS_ID ID;"),
                              QStringLiteral("declare variable CASH_ID ID;"),
                              QStringLiteral("declare variable SUBDIV_ID ID;"),
                              QStringLiteral("declare variable BILL_IN_ID ID;"),
                              QStringLiteral("declare variable TMP_SUM SUM_2;"),
                              QStringLiteral("declare variable TEMP_NUM NUM;"),
                              QStringLiteral("declare variable PRICE_LIST_GRP_ID ID;"),
                              QStringLiteral("begin"),
                              ConnectionStatement(true),
                              QStringLiteral("ibec_UseConnection(FbSrc);"),
                              kNl,
                              QStringLiteral("delete from PPD_TMP_SHIFTS;"),
                              kNl};
        PPDGauge(1).reset(0);
        QList<const PPDNode*> journals;
        QList<const PPDNode*> reports;
        for (const auto& c : collection->children) {
            SendToEventViewer(QStringLiteral("формирование списка кас 1"));
            if (c->name == QLatin1String("EJ")) {
                journals << c.get();
                PPDGauge(1).addToMaximum(1);
                continue;
            }
            SendToEventViewer(QStringLiteral("формирование списка кас 2"));
            if (c->name == QLatin1String("slrep")) {
                reports << c.get();
                PPDGauge(1).addToMaximum(1);
            }
        }
        dates = std::make_unique<TLogDates>(-1);
        for (const PPDNode* j : journals) {
            const TPPDOptions options(j->attribute(QStringLiteral("ID")));
            RequireKnownDevice(options);
            dates->SetPPD(options.ID);
            SendToEventViewer(QStringLiteral("формирование списка чеков"));
            QList<const PPDNode*> documents;
            for (const auto& r : j->children)
                if (r->child(QStringLiteral("C")))
                    documents << r.get();
            PPDGauge(2).reset(static_cast<int>(documents.size()));
            for (qsizetype i = 0; i < documents.size(); ++i) {
                SendToEventViewer(QStringLiteral("формирование записи в скрипте ") + QString::number(i));
                try {
                    ReadRecord(*documents[i], options, *dates);
                } catch (const std::exception& e) {
                    LogPPDError(&e, QString::number(i));
                    Scripts.clear();
                    dates->Rollback();
                    return;
                }
                PPDGauge(2).step();
            }
            PPDGauge(2).toMaximum();
            dates->SaveDates(false);
            PPDGauge(1).step();
        }
        for (const PPDNode* r : reports) {
            const TPPDOptions options(r->attribute(QStringLiteral("devid")));
            RequireKnownDevice(options);
            dates->SetPPD(options.ID);
            ReadSalesReport(*r, *dates, options);
            dates->SaveDates(false);
            PPDGauge(1).step();
        }
        Scripts << QStringLiteral("execute procedure Z$PPD_CLOSE_OPENED_SHIFTS;") << kNl << QStringLiteral("commit;")
                << QStringLiteral("ibec_CloseConnection(FBSrc);") << QStringLiteral("end");
        QStringList copy = Scripts;
        copy.replace(copy.indexOf(ConnectionStatement(true)), ConnectionStatement(false));
        SavePPDFile(QStringLiteral("script.sql"), (copy.join(kNl) + kNl).toUtf8());
        SendToEventViewer(QStringLiteral("выполнение скрипта"));
        PPDScriptError().clear();
        if (ExecScripts()) {
            dates->Commit();
            SendToEventViewer(QStringLiteral("выход"));
            if (PPDResultText().isEmpty())
                PPDResultText() = QStringLiteral("OK");
        } else {
            dates->Rollback();
        }
    } catch (const std::exception& e) {
        LogPPDError(&e, {});
        Scripts.clear();
        if (dates)
            dates->Rollback();
    }
}

// ---- an answer as it arrives --------------------------------------------------------

void ReadPPDAnswer(const QString& keyText, const QString& body, const TConnData& connection)
{
    if (body.size() > kMaxPPDAnswerBytes * 2)
        throw PPDFormatError("the answer is larger than " + std::to_string(kMaxPPDAnswerBytes) + " bytes");
    bool ok = true;
    const QByteArray cipher = DecodePPDBase64(body, &ok);
    if (!ok)
        throw PPDFormatError("the answer's body is not Base64 text");
    if (cipher.isEmpty())
        throw PPDFormatError("the answer is empty");
    if (cipher.size() % 16 != 0)
        throw PPDFormatError("the answer's cipher text of " + std::to_string(cipher.size()) +
                             " bytes is no whole number of 16-byte blocks");
    QString text = DecryptPPDText(keyText, body);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    SavePPDFile(QStringLiteral("x_file.xml"), text.toLatin1());
    XML_Reader reader(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))), connection);
    reader.Parse();
}

} // namespace tarvik::ppd

namespace tarvik::ppd {

namespace {
class OfflineDates : public TLogDates {
public:
    OfflineDates() : TLogDates(NoDatabase{}) {}
};
} // namespace

QStringList ReadPPDJournalsOffline(const QByteArray& answer)
{
    XML_Reader reader(ParsePPDXml(answer), {},
                      PPDImportContext{1, 1, 1, 1, false, QStringLiteral("in"), QStringLiteral("out")});
    const PPDNode* select = reader.document().firstChild();
    if (!select || select->name != QLatin1String("select") || !select->firstChild())
        return {};
    TPPDOptions options;
    options.ID = 1;
    options.CassName = QStringLiteral("offline");
    for (QVariant* v :
         {&options.CASS_SUBDIVISION_ID, &options.DEF_CHECK_GRP_ID, &options.DEF_CASH_GRP_ID, &options.DEF_BANK_GRP_ID,
          &options.DEF_CARD_GRP_ID, &options.DEF_BONUS_GRP_ID, &options.DEF_BILL_IN_GRP_ID, &options.PRICE_LIST_GRP_ID})
        *v = QVariant::fromValue<qlonglong>(1);
    OfflineDates dates;
    for (const auto& c : select->firstChild()->children) {
        if (c->name == QLatin1String("EJ")) {
            for (const auto& r : c->children)
                if (r->child(QStringLiteral("C")))
                    reader.ReadRecord(*r, options, dates);
        } else if (c->name == QLatin1String("slrep")) {
            reader.ReadSalesReport(*c, dates, options);
        }
    }
    return reader.Scripts;
}

} // namespace tarvik::ppd
