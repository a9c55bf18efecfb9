// The protocol import of a mobile POS station: each new protocol becomes, in one
// transaction, shifts, cheques, return bills and their pay documents, and is marked as
// imported on the station before that transaction commits.
#include "common/fbexception/fbexception.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/progress_windows.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/integrations/uPosClient.h"
#include "tarvik/integrations/umPOSexim.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QProgressBar>

#include <cmath>
#include <optional>

namespace tarvik::integrations {

QString MposText(const QString& key);
void PlaceProgress(QWidget* dialog, QWidget* progress);

namespace {

// std::int64_t may be a plain long, for which QVariant's constructors are ambiguous; naming
// qlonglong settles the type that is bound to the SQL parameter.
QVariant v64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The station program writes times as the system does ("dd.MM.yyyy hh:mm:ss"); an ISO
// text is read too. An empty or unreadable text is no time.
QDateTime parseTime(const QVariant& v)
{
    // A text with a date alone gives midnight of that day. The result can be invalid, so callers
    // test isValid() before they use it.
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return {};
    for (const char* f : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy"}) {
        const QDateTime t = QDateTime::fromString(s, QString::fromLatin1(f));
        if (t.isValid())
            return t;
    }
    return QDateTime::fromString(s, Qt::ISODate);
}

// Writes the first form that parseTime tries, so a text made here reads back to the same second.
QString timeText(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Money exact to 1/10000.
double money(const QVariant& v)
{
    // Reads the text with a decimal point; a text that is not a number counts as 0. For example
    // 12.34567 becomes 123456.7, rounds to 123457 and comes back as 12.3457.
    return std::round(v.toString().toDouble() * 10000.0) / 10000.0;
}

// The document being built, a cheque or a return bill: ch_id is its row id in the table that
// m_hdIsReturn names, and dts counts the goods lines written under it. closeDocument keeps the
// document only when dts is above zero.
struct THd {
    std::int64_t ch_id = 0;
    int dts = 0;
    QString num;
};
// A payment read from the protocol and held until the document closes. The sum keeps the sign it
// has in the protocol; a pay_type below zero marks a payment that gets no pay document.
struct TPay {
    int pay_type;
    double pay_sum;
};
// The shift in use for a subdivision. The list holds a subdivision once, since goodsLine looks for
// it before it asks for another shift.
struct ShiftEntry {
    std::int64_t shift;
    std::int64_t subdivision;
};
// A stopped shift whose stop time was cleared for the import, with the time that closeShifts has
// to put back.
struct Reopened {
    std::int64_t shift;
    QVariant dtStop;
};

// Turns the records of a protocol into documents as a small state machine: payments and the client
// are collected first, the first goods line creates the document, and a closing record completes
// it. One object serves the protocols of a station in turn, and run resets the state of shifts and
// documents. It keeps references to the station, the transaction and the options, so these must
// outlive it. It neither commits nor rolls back; that is left to the caller.
class ProtocolImport {
public:
    ProtocolImport(const TmPOS& station, fbsql::Transaction& tr, TOptionManager& options, QString stationName)
        : m_station(station), m_tr(tr), m_opt(options), m_name(std::move(stationName))
    {
    }

    // Chooses how lookupShift and closeShifts work: true creates new shifts for the protocol,
    // false uses shifts that exist already. It has to be set before run.
    bool autoShift = false;
    // The client from the last card record. A new cheque takes it when its row is inserted, while
    // a return bill passes it on with its pay documents at closing.
    QVariant clientId;

    // Expects the recordset to stand on its first record, and start not to be later than end. An
    // exception leaves the work half done in the transaction, so the caller has to roll back,
    // which also brings back the stop times of reopened shifts.
    void run(IRecordset& records, const QDateTime& start, const QDateTime& end, const QDateTime& created,
             std::optional<std::int64_t> logId, QProgressBar* gauge)
    {
        m_start = start;
        m_end = end;
        // The span of the automatic shift starts as the single moment of creation and is widened
        // by closed documents. Created at 08:00 with documents closed at 09:15 and 17:40, it ends
        // as 08:00 to 17:40.
        m_min = m_max = created;
        // Until a record brings a valid time, documents are dated with the start of the protocol.
        m_now = start;
        m_shifts.clear();
        m_reopened.clear();
        // This must come after m_start and m_end are set, because lookupShift reads them, and
        // before the first record, because newDocument takes m_shifts.front() as the shift of the
        // station's own subdivision.
        lookupShift(m_opt.SUBDIVISION_ID(), true);
        m_hd.reset();
        m_pays.clear();
        m_return = false;
        int previous = 0;
        if (gauge) {
            gauge->setMaximum(records.RecordCount());
            gauge->setValue(0);
        }
        const int n = records.RecordCount();
        for (int i = 0; i < n; ++i) {
            m_line = i;
            const int type = GetRecordField(records, QStringLiteral("RecordType")).toInt();
            // The log row is written in the import's transaction, so a rollback of the protocol
            // removes it too.
            if (logId)
                logRecord(records, *logId);
            const QDateTime t = parseTime(GetRecordField(records, QStringLiteral("DateTime")));
            // A record without a readable time keeps the time of the record before it. m_now is
            // set before act, so a document that the record opens or closes already gets this
            // time.
            if (t.isValid())
                m_now = t;
            act(type, previous, records);
            // A record of type 8 takes back what came before it, so it must not become the
            // previous one itself. In the sequence 10, 10, 8, 8 both 8s still see 10, and both
            // payments are removed.
            if (type != 8)
                previous = type;
            records.MoveNext();
            if (gauge)
                gauge->setValue(gauge->value() + 1);
            // The loop runs in the window's own thread; without this the progress bars would not
            // repaint until the protocol is done.
            QCoreApplication::processEvents();
        }
        // Comes after the last record, when m_min and m_max have their final values and no more
        // lines need an open shift.
        closeShifts();
    }
    int line() const { return m_line; }

private:
    // Runs a statement in the import's transaction, so that it sees the rows written earlier in
    // the protocol and is undone together with them.
    QVariant sql(const char* text, const TParams& p = {}) { return SqlExecValue(QString::fromUtf8(text), p, &m_tr); }
    // An option as a record id; Null when it is not set (0 is a valid folder).
    QVariant optId(const char* name) const
    {
        const TopValue* v = m_opt.GetOption(QString::fromLatin1(name));
        // A missing option, a Null value and a blank text are treated alike, so the SQL gets NULL
        // and not a folder 0 that nobody chose.
        if (!v || v->Value().isNull() || v->AsString().trimmed().isEmpty())
            return QVariant();
        return v64(v->AsTFBID());
    }

    void logRecord(IRecordset& r, std::int64_t logId)
    {
        // The values are bound by position: the protocol id first, then the sixteen fields in the
        // order of this list. It has to match the column list below, and a new field must be added
        // at the same place in both.
        TParams p{v64(logId)};
        for (const char* f :
             {"RecordType", "LocalCode", "Count", "Price", "Sum", "DiscountSum", "DateTime", "Percent", "CheckNumber",
              "PaymentData", "CurrentCheck", "LoginId", "PortType", "Refund", "CardGroup", "CardId"}) {
            const QString s = GetRecordField(r, QString::fromLatin1(f)).toString();
            // An empty text is stored as NULL, so a field the station left out does not reach a
            // numeric or time column as an empty string.
            p << (s.isEmpty() ? QVariant() : QVariant(s));
        }
        try {
            sql("insert into MPOS_LOG (PROTOCOL_ID, RECORD_TYPE, LOCAL_CODE, count_, PRICE, sum_, DISCOUNTSUM, "
                "DATE_TIME, PERCENT, CHECK_NUMBER, PAYMENT_DATA, CURRENT_CHECK, LOGIN_ID, PORT_TYPE, REFUND, "
                "CARD_GROUP, CARD_ID) values (:PROTOCOL_ID, :RECORD_TYPE, :LOCAL_CODE, :CNT, :PRICE, :SUM_, "
                ":DISCOUNTSUM, :DATE_TIME, :PERCENT, :CHECK_NUMBER, :PAYMENT_DATA, :CURRENT_CHECK, :LOGIN_ID, "
                ":PORT_TYPE, :REFUND, :CARD_GROUP, :CARD_ID)",
                p);
        } catch (const std::exception&) {
            // The copy is for reading back only; the import goes on without it.
        }
    }

    // Handles one record by its type; types without a case change nothing. The previous type
    // matters to type 8 alone, which needs to know what it takes back.
    void act(int type, int previous, IRecordset& r)
    {
        switch (type) {
        case 8:
            // After a payment the last one collected is dropped; after a card record the client is
            // forgotten. After other types an 8 has no effect.
            if (previous >= 10 && previous <= 14) {
                if (!m_pays.empty())
                    m_pays.pop_back();
            } else if (previous == 16) {
                clientId = QVariant();
            }
            break;
        // Drops the document in progress. Its row may already be in the database, since goodsLine
        // writes at once, so it is deleted there before the state is cleared; clearing first would
        // lose the id.
        case 9:
            clientId = QVariant();
            if (m_hd)
                deleteDocument();
            clearDocument();
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14: {
            // Maps record types 10 to 14 to the pay types of the pay documents: 11 gives 2 and 12
            // gives 1, so the order is not a plain offset. Type 13 gives -1, which closeDocument
            // skips; it is still collected, so that a following 8 removes this payment and not the
            // one before it.
            static const int kinds[] = {0, 2, 1, -1, 3};
            const double sum = money(GetRecordField(r, QStringLiteral("Sum")));
            m_pays.push_back({kinds[type - 10], sum});
            // A negative payment makes the next document a return bill. newDocument reads the flag
            // at the first goods line, so a payment that comes later no longer changes the kind of
            // an open document.
            if (sum < 0)
                m_return = true;
            break;
        }
        case 16: {
            QVariant found;
            QString uid;
            devices::CheckClientCodeForWS(GetRecordField(r, QStringLiteral("CardId")).toString(), found, uid,
                                          m_station.ID);
            // The new card replaces the earlier client even when the lookup leaves the value Null.
            clientId = found;
            break;
        }
        case 33:
            if (m_hd)
                closeDocument(parseTime(GetRecordField(r, QStringLiteral("DateTime"))));
            break;
        case 34:
            goodsLine(r);
            break;
        default:
            break;
        }
    }

    // Forgets the document in memory without touching the database; deleteDocument or the updates
    // of closeDocument must have run before, as they need the id.
    void clearDocument()
    {
        m_hd.reset();
        m_pays.clear();
        m_return = false;
    }
    // Needs an open document. The flag must choose the table: bills and cheques take their ids
    // from separate generators, so the same number can exist in both.
    void deleteDocument()
    {
        if (m_hdIsReturn)
            sql("delete from JOR_BILL_IN where ID = :ID", {v64(m_hd->ch_id)});
        else
            sql("delete from JOR_CHECKS where ID = :ID", {v64(m_hd->ch_id)});
    }

    // Adds a shift of the subdivision to m_shifts or raises an error; it does not return without
    // one. stationsOwn affects the error text only: the station's own subdivision is reported with
    // the full time, another one with the date.
    void lookupShift(std::int64_t subdivision, bool stationsOwn)
    {
        std::int64_t shift = 0;
        if (autoShift) {
            shift = GenID(QStringLiteral("GEN_JOR_SHIFTS_ID"));
            // The placeholders become a control character before the names go in, so a "%s" inside
            // the station's name is not taken for the second placeholder. The first gets the
            // station's name, the second, if the text has one, the end time.
            const QString descr =
                MposText(QStringLiteral("shiftsdesctmPOS")).replace(QStringLiteral("%s"), QStringLiteral("\x01"));
            QString filled = descr;
            filled.replace(filled.indexOf(QChar(1)), 1, m_name);
            const int second = int(filled.indexOf(QChar(1)));
            if (second >= 0)
                filled.replace(second, 1, timeText(m_end));
            // The new shift has no stop time yet; closeShifts sets both its start and its stop
            // from the times of the documents.
            sql("insert into JOR_SHIFTS(ID, GRP_ID, DT_START, DT_STOP, SUBDIVISION_ID, STARTER_ID, STOPPER_ID, DESCR) "
                "values (:ID, :GRP_ID, :DT_START, :DT_STOP, :SUBDIVISION_ID, :STARTER_ID, :STOPPER_ID, :DESCR)",
                {v64(shift), (optId("DEF_PATH_SHIFTS")), m_start, QVariant(), v64(subdivision),
                 (optId("MPOS_EMPLOYEE_ID")), (optId("MPOS_EMPLOYEE_ID")), filled});
        } else {
            // Takes the latest shift with STATE 0 that began no later than the protocol. If
            // nothing is found, value(0) of the row is a Null and the error below follows.
            TParams row;
            SqlSelectRow(QStringLiteral("select first 1 ID, DT_STOP from JOR_SHIFTS where SUBDIVISION_ID = :ID and "
                                        "DT_START <= :DT_START and STATE = 0 order by DT_START desc"),
                         {v64(subdivision), m_start}, row, &m_tr);
            if (!row.value(0).isNull()) {
                const QVariant stop = row.value(1);
                // An open shift is used as it is. With a protocol start of 10:00, a shift stopped
                // at 12:00 covers it and is reopened, with 12:00 kept for closeShifts; one stopped
                // at 09:00 had ended before, so shift stays 0 and the import stops with the error.
                if (stop.isNull()) {
                    shift = row.value(0).toLongLong();
                } else if (stop.toDateTime() >= m_start) {
                    shift = row.value(0).toLongLong();
                    m_reopened.push_back({shift, stop});
                    sql("update JOR_SHIFTS set DT_STOP = null where ID = :ID", {v64(shift)});
                }
            }
            if (!shift) {
                const QString when = stationsOwn ? timeText(m_start) : m_start.toString(QStringLiteral("dd.MM.yyyy"));
                const QString name =
                    sql("select NAME from DIC_SUBDIVISION where ID = :ID", {v64(subdivision)}).toString();
                RaiseFBError(MposText(QStringLiteral("mposshiftdtnotfind1")) + QLatin1Char(' ') + when +
                             QLatin1Char(' ') + MposText(QStringLiteral("mposshiftdtnotfind2")) + QLatin1Char(' ') +
                             name + QLatin1Char(' ') + MposText(QStringLiteral("mposshiftdtnotfind3")));
            }
        }
        m_shifts.push_back({shift, subdivision});
    }

    // Writes a goods line into the open document and creates the document first if there is none.
    // The subdivision comes from the station's department, then from its goods list, and last from
    // the station's option.
    void goodsLine(IRecordset& r)
    {
        const QString localCode = GetRecordField(r, QStringLiteral("LocalCode")).toString().trimmed();
        QVariant subdiv = sql("select first 1 MD.SUBDIVISION_ID from MPOS_DEPARTMENTS MD where MD.MPOS_ID = :WS_ID "
                              "and MD.DEPARTMENT = :DERAPTAMENT",
                              {v64(m_station.ID), GetRecordField(r, QStringLiteral("Infotype")).toString().toInt()});
        if (subdiv.isNull())
            subdiv =
                sql("select G.SUBDIVISION_ID from MPOS_GOODS G where G.MPOS_ID = :WS_ID and G.GOODS_ID = :GOODS_ID",
                    {v64(m_station.ID), localCode.toLongLong()});
        const std::int64_t lineSubdiv = subdiv.isNull() ? m_opt.SUBDIVISION_ID() : subdiv.toLongLong();
        if (!m_hd)
            newDocument();
        bool known = false;
        for (const ShiftEntry& s : m_shifts)
            known = known || s.subdivision == lineSubdiv;
        // A line can belong to a subdivision other than the station's. That one needs a shift as
        // well, found or created at its first line; a protocol with lines of two subdivisions ends
        // with two entries in m_shifts.
        if (!known)
            lookupShift(lineSubdiv, false);
        const double cnt = GetRecordField(r, QStringLiteral("Count")).toString().toDouble();
        const double price = money(GetRecordField(r, QStringLiteral("Price")));
        const double sum = money(GetRecordField(r, QStringLiteral("Sum")));
        bool ok = false;
        const qlonglong goods = localCode.toLongLong(&ok);
        // The code is used as the goods id, so a text that is no number stops the import here
        // instead of being written as goods 0.
        if (!ok)
            RaiseFBError(QStringLiteral("The goods code of a protocol line is not a number: ") + localCode);
        // A return carries negative numbers in the protocol, while the bill stores them positive:
        // count -2, price 50 and sum -100 become 2, 50 and 100.
        if (m_hdIsReturn) {
            sql("insert into JOR_BILL_IN_DT(HD_ID, GOODS_ID, CNT, PRICE_BASE, ROW_SUM, MAIN_VALUE) values(:HD_ID, "
                ":GOODS_ID, :CNT, :ORIG_PRICE, :ROW_SUM, 1)",
                {v64(m_hd->ch_id), goods, -cnt, price, -sum});
        } else {
            if (SqlExecValue(QStringLiteral("select first 1 1 from DIC_GOODS where ID = :ID"), {goods}).isNull()) {
                // Its own transaction, committed at once: the goods stay even when the
                // protocol fails later.
                auto own = CreateMainWriteTransaction();
                // Unknown goods are entered with the protocol's code as their id and also as their
                // name, in the folder from the options and with the first unit found.
                SqlExecValue(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (:ID, :GRP_ID, "
                                            ":NAME, :UNIT_ID)"),
                             {goods, (optId("MPOS_NEW_GOOD_GRP")), QString::number(goods),
                              SqlExecValue(QStringLiteral("select first 1 ID from DIC_UNIT"), {}, own.get())},
                             own.get());
                own->commit();
            }
            // The price is worked out from the sum, so a discount shows as the gap to the original
            // price: count 2, price 50 and sum 90 give ORIG_PRICE 50 and PRICE 45. A count of 0
            // would divide by zero, so that branch writes price 0 and keeps the sum.
            if (cnt != 0)
                sql("insert into jor_checks_dt(hd_id, goods_id, cnt, orig_price, price, subdivision_id, sum_, IS_UPOS) "
                    "values(:hd_id, :goods_id, :cnt, :orig_price, :price, :subdivision_id, :sum_, 1)",
                    {v64(m_hd->ch_id), goods, cnt, price, sum / cnt, v64(lineSubdiv), sum});
            else
                sql("insert into JOR_CHECKS_DT(HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, SUBDIVISION_ID, SUM_, IS_UPOS) "
                    "values(:HD_ID, :GOODS_ID, :CNT, :ORIG_PRICE, :PRICE, :SUBDIVISION_ID, :SUM_, 1)",
                    {v64(m_hd->ch_id), goods, 0, price, 0, v64(lineSubdiv), sum});
        }
        // Counted after the insert, so the number stands for lines that were really written.
        m_hd->dts += 1;
    }

    // Opens a return bill or a cheque, depending on the payments seen so far. The kind is copied
    // to m_hdIsReturn and stays fixed for the document, because later statements choose their
    // tables by it.
    void newDocument()
    {
        m_hd = THd();
        m_hdIsReturn = m_return;
        const std::int64_t subdiv = m_opt.SUBDIVISION_ID();
        if (m_return) {
            m_hd->ch_id = GenID(QStringLiteral("GEN_JOR_BILL_IN_ID"));
            m_hd->num = sql("select NUMBER from GET_NUMBER(null, null, 'JOR_BILL_IN')").toString();
            sql("insert into JOR_BILL_IN(ID, NUM, GRP_ID, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE, ORG_ID, "
                "IS_RETURN, DESCR) values(:id, :num, :grp_id, :date_time, :subdivision_id, 0, :org_id, 1, :desct)",
                {v64(m_hd->ch_id), m_hd->num, (optId("DEF_PATH_BILL_IN")), m_now, v64(subdiv),
                 sql("select our_org from cfg_global_options where id = 1"), MposText(QStringLiteral("return"))});
        } else {
            // A cheque belongs to the shift of the station's own subdivision, even when its lines
            // are for others; those carry their own SUBDIVISION_ID.
            m_hd->ch_id = GenID(QStringLiteral("GEN_JOR_CHECKS_ID"));
            m_hd->num = sql("select NUMBER from GET_NUMBER(null, null, 'JOR_CHECKS')").toString();
            sql("insert into jor_checks(id, num, grp_id, date_time, shifts_id, employee_id, subdivision_id, client_id) "
                "values(:id, :num, :grp_id, :date_time, :shifts_id, :employee_id, :subdivision_id, :client_id)",
                {v64(m_hd->ch_id), m_hd->num, (optId("DEF_PATH_CHECKS")), m_now, v64(m_shifts.front().shift),
                 (optId("MPOS_EMPLOYEE_ID")), v64(subdiv), clientId});
        }
    }

    // Completes the open document: dates it, sets its state, writes its pay documents and clears
    // the state for the next one. It needs m_hd to be set, which the caller checks.
    void closeDocument(const QDateTime& at)
    {
        if (m_hd->dts > 0) {
            // A closing record without a valid time leaves the shift's span as it is; comparing an
            // invalid time would spoil m_min.
            if (at.isValid()) {
                if (at > m_max)
                    m_max = at;
                if (at < m_min)
                    m_min = at;
            }
            if (m_hdIsReturn) {
                sql("update JOR_BILL_IN set DATE_TIME = :DT, DOC_STATE = 1 where ID = :ID", {m_now, v64(m_hd->ch_id)});
            } else {
                sql("update JOR_CHECKS_DT set ADD_TIME = :DT where HD_ID = :ID", {m_now, v64(m_hd->ch_id)});
                sql("update JOR_CHECKS set DATE_TIME = :DT, DOC_STATE = 1 where ID = :ID", {m_now, v64(m_hd->ch_id)});
            }
            for (const TPay& p : m_pays) {
                if (p.pay_type < 0)
                    continue;
                // The procedure takes its arguments by position. The sum goes in without its sign;
                // the sign is passed on separately in the tenth argument.
                TParams args{v64(CurrentSession().UserID()),
                             v64(m_station.ID),
                             p.pay_type,
                             p.pay_sum < 0 ? -p.pay_sum : p.pay_sum,
                             QVariant(),
                             v64(m_hd->ch_id),
                             QVariant(),
                             m_now,
                             1};
                // A plain payment of a cheque ends after nine arguments. A return bill adds the
                // tenth even for a positive sum, because the five that follow must stand at their
                // places: -100 gives sum 100 and 1, while 20 gives sum 20 and 0.
                if (p.pay_sum < 0 || m_hdIsReturn)
                    args << (p.pay_sum < 0 ? 1 : 0);
                // A return bill's pay documents name it as an incoming bill (kind 2), so
                // that they never point at a cheque that shares its id.
                if (m_hdIsReturn)
                    args << QVariant() << QVariant() << clientId << QVariant() << 2;
                SqlExecProcedure(QStringLiteral("FRONT_PAYS_I_FOPS"), args, &m_tr);
            }
        } else {
            deleteDocument();
        }
        clearDocument();
    }

    // Ends the shifts used by the protocol. New shifts get the span of the documents; reopened
    // ones get back exactly the stop time they had, even if documents were added to them.
    void closeShifts()
    {
        if (autoShift) {
            for (const ShiftEntry& s : m_shifts) {
                try {
                    sql("update JOR_SHIFTS set DT_START = :DT_START, DT_STOP = :DT_STOP where ID = :ID",
                        {m_min, m_max, v64(s.shift)});
                } catch (const UFBException& e) {
                    // The subdivision's name is added to the message, since several shifts may be
                    // updated here and the error alone would not tell which one failed.
                    const QString name = sql("select DS.NAME from DIC_SUBDIVISION DS, JOR_SHIFTS JS where JS.ID = :ID "
                                             "and JS.SUBDIVISION_ID = DS.ID",
                                             {v64(s.shift)})
                                             .toString();
                    throw UFBException(e.Code, e.NativMessage,
                                       e.message() + QStringLiteral(" (") + name + QLatin1Char(')'), true);
                }
            }
        } else {
            for (const Reopened& r : m_reopened)
                sql("update JOR_SHIFTS set DT_STOP = :DT_STOP where ID = :ID", {r.dtStop, v64(r.shift)});
        }
    }

    const TmPOS& m_station;
    fbsql::Transaction& m_tr;
    TOptionManager& m_opt;
    QString m_name;
    // m_start and m_end bound the protocol, m_min and m_max collect the span of closed documents,
    // and m_now is the time of the last record that had one.
    QDateTime m_start, m_end, m_min, m_max, m_now;
    std::vector<ShiftEntry> m_shifts;
    std::vector<Reopened> m_reopened;
    std::optional<THd> m_hd;
    bool m_hdIsReturn = false;
    std::vector<TPay> m_pays;
    // Says what the next document will be, whereas m_hdIsReturn says what the open one is.
    bool m_return = false;
    int m_line = 0;
};

} // namespace

// Imports the station's listed protocols one after another, with a commit after each. When one
// fails, those before it stay imported, its own work is rolled back, and the exception goes on to
// the caller.
void TfmPOSexim::ImportStationProtocols(const TmPOS& station)
{
    auto progress = std::make_unique<TfProgress>();
    PlaceProgress(this, progress.get());
    auto tr = CreateMainWriteTransaction();
    // The options are read for the station's id, not for the workstation where the dialog runs;
    // folders, employee and subdivision therefore come from the station's settings.
    TOptionManager options(*mainConnection(), station.ID, CurrentSession().UserID());
    const TopValue* autoOpt = options.GetOption(QStringLiteral("MPOS_AUTOMATICALY_CREATE_SHIFT"));
    const QString name =
        SqlExecValue(QStringLiteral("select NAME from SEC_WORKSTATIONS_LIST where ID = :ID"), {v64(station.ID)})
            .toString();
    ProtocolImport work(station, *tr, options, name);
    work.autoShift = autoOpt && autoOpt->AsBoolean();
    progress->setWindowTitle(MposText(QStringLiteral("protocolsimporting")));
    SetBusy(true);
    progress->show();
    std::unique_ptr<IConnection> pos = NewPosConnection();
    // Takes the dialog out of its busy state when the function is left by an exception from the
    // exchange below.
    struct Restore {
        TfmPOSexim* dialog;
        ~Restore() { dialog->SetBusy(false); }
    } restore{this};
    try {
        pos->Connect1(station.SECTION_NAME, station.PASS, station.Ip, quint16(station.Port), station.TimeOut);
        pos->ConnectNow();
        pos->GetProtocolsList(2, QStringLiteral("*"));
        pos->FinishTask();
        // The list keeps its own shared pointer, because the same connection is later asked for
        // the records of each protocol while this loop still walks the list.
        std::shared_ptr<IRecordset> list = pos->TaskRecordset();
        const TopValue* logOpt = options.GetOption(QStringLiteral("MPOS_LOGGING"));
        const bool log = logOpt && logOpt->AsBoolean();
        // These options are checked before the first protocol, so a missing one stops the import
        // before a document is written. The test is for an empty value, so a folder 0 passes.
        const auto need = [&](const char* option, const char* key) {
            const TopValue* v = options.GetOption(QString::fromLatin1(option));
            if (!v || v->Value().isNull() || v->AsString().trimmed().isEmpty())
                RaiseFBError(MposText(QString::fromLatin1(key)));
        };
        if (options.SUBDIVISION_ID() <= 0)
            RaiseFBError(MposText(QStringLiteral("subdivnotdef")));
        need("DEF_PATH_SHIFTS", "dpshnotdef");
        need("DEF_PATH_CHECKS", "dpchnotdef");
        need("DEF_PATH_BILL_IN", "dpchnotdef");
        need("MPOS_EMPLOYEE_ID", "emplnotdef");
        need("DEF_PATH_CASH", "cashnotdef");
        need("DEF_PATH_CARD", "cardnotdef");
        need("DEF_PATH_BANK", "banknotdef");
        need("DEF_PATH_BONUS", "bonusnotdef");
        progress->gFirstProgress->setMaximum(list->RecordCount());
        progress->gFirstProgress->setValue(0);
        const int protocols = list->RecordCount();
        for (int i = 0; i < protocols; ++i) {
            // The commit at the end of a round finishes the transaction, so the next protocol
            // needs it started again.
            if (!tr->isActive())
                tr->start();
            const QString pName = GetRecordField(*list, QStringLiteral("Name")).toString();
            const QString posName = GetRecordField(*list, QStringLiteral("PosName")).toString();
            const QVariant changedText = GetRecordField(*list, QStringLiteral("Changed"));
            const QVariant createdText = GetRecordField(*list, QStringLiteral("Created"));
            std::optional<std::int64_t> logId;
            if (log) {
                try {
                    const std::int64_t pid = GenID(QStringLiteral("GEN_MPOS_PROTOCOLS_ID"));
                    SqlExecValue(
                        QStringLiteral("insert into MPOS_PROTOCOLS(ID, NAME, POS_NAME, STATE, CHANGED, CREATED) "
                                       "values (:ID, :NAME, :POS_NAME, :STATE, :CHANGED, :CREATED)"),
                        {v64(pid), pName, posName, GetRecordField(*list, QStringLiteral("State")).toInt(), changedText,
                         createdText},
                        tr.get());
                    // Set only after the insert succeeded; without the protocol's row run gets no
                    // id and writes no log rows that would point to it.
                    logId = pid;
                } catch (const std::exception&) {
                    // The copy is for reading back only.
                }
            }
            const QDateTime changed = parseTime(changedText);
            const QDateTime created = parseTime(createdText);
            if (!changed.isValid() || !created.isValid())
                RaiseFBError(QStringLiteral("The protocol ") + pName + QStringLiteral(" has no valid times"));
            // The two times may come in either order; sorting them gives run a start that is not
            // after the end.
            const QDateTime start = std::min(changed, created);
            const QDateTime end = std::max(changed, created);
            pos->DownloadProtocol(pName, posName);
            pos->FinishTask();
            std::shared_ptr<IRecordset> records = pos->TaskRecordset();
            work.run(*records, start, end, created, logId, progress->gSecondProgress);
            // Stands before the commit on purpose: if the call throws, the catch block rolls the
            // documents back, and the protocol is not left imported here but unmarked on the
            // station.
            pos->ChangeProtocolState(4, pName, posName, false);
            tr->commit();
            list->MoveNext();
            progress->gFirstProgress->setValue(progress->gFirstProgress->value() + 1);
        }
        // With an empty list the loop never commits, so a transaction that is still open is ended
        // here.
        if (tr->isActive())
            tr->commit();
        pos->Disconnect();
    } catch (...) {
        if (tr->isActive())
            tr->rollback();
        pos->Disconnect();
        throw;
    }
    // The progress window and the busy state are ended before the message, which would otherwise
    // appear while the dialog is still locked. The second SetBusy(false) from the guard changes
    // nothing more.
    progress.reset();
    SetBusy(false);
    QApplication::setActiveWindow(this);
    if (TUDBDialogs* d = MainDialogs())
        d->Information(MposText(QStringLiteral("importfinished")));
}

} // namespace tarvik::integrations
