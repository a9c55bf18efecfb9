#include "saveno/uScripter.h"

#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/replication_wire.h"
#include "saveno/script_params.h"
#include "saveno/scripter_shared.h"
#include "saveno/uLogger.h"

#include "common/fbsql/client.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <future>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace saveno {

namespace sql = SavenoSqlHelpers;
using namespace scripter;

namespace {

QVariant cell(const fbsql::Statement& st, int i)
{
    return st.isNull(i) ? QVariant() : st.value(i);
}

// A logged value: NEW_VALUE in column i, or NEW_VALUE_LONG after it when it is long.
QVariant fieldValue(const fbsql::Statement& st, int i)
{
    return st.isNull(i) ? cell(st, i + 1) : st.value(i);
}

} // namespace

bool TScripter::isCentral() const
{
    return FAllOptions.FServiceOptions.IsCentral;
}

std::int32_t TScripter::ownOffset() const
{
    return FAllOptions.FServiceOptions.DBOffset;
}

bool TScripter::ConnectToDB()
{
    EndReceiving();
    DropWriteAhead();
    endReadTransaction();
    if (FDB->isOpen())
        FDB->close();
    // Another database may stand behind the same settings now.
    m_layouts.clear();
    FDB->setParams(FAllOptions.WorkParams());
    FDB->open();
    openSession();
    return FDB->isOpen();
}

void TScripter::openSession()
{
    // Before any statement of a peer runs on this attachment (see RPL_SESSION_OPEN).
    m_key.clear();
    fbsql::Transaction tr(*FDB, fbsql::TransactionSet::Write);
    tr.start();
    fbsql::Statement st(*FDB, tr, QStringLiteral("execute procedure RPL_SESSION_OPEN"));
    st.execute();
    if (st.fetch())
        m_key = st.value(0).toString();
    st.closeCursor();
    tr.commit();
}

bool TScripter::DisconnectFromDB()
{
    // A connection being opened ahead is waited for, so that it is the one closed.
    if (m_connecting.valid()) {
        try {
            m_connecting.get();
        } catch (const std::exception&) {
            // Nothing open to close.
        }
    }
    EndReceiving();
    DropWriteAhead();
    endReadTransaction();
    if (FDB->isOpen())
        FDB->close();
    return !FDB->isOpen();
}

struct TScripter::Details {
    std::vector<TFieldValue> fields, keys;
    std::vector<TTimeValue> times;
    std::vector<TBlobValue> blobs;
    QString stored;
    std::int32_t storedFrom = 0;
};

namespace {

bool readsFields(QChar op)
{
    return op == QLatin1Char('I') || op == QLatin1Char('U') || op == QLatin1Char('A');
}
bool readsKeys(QChar op)
{
    return op == QLatin1Char('A') || op == QLatin1Char('D') || op == QLatin1Char('U');
}
bool readsStored(QChar op)
{
    return op == QLatin1Char('Q') || op == QLatin1Char('S');
}

// The detail rows of a batch read from the bytes the server sent: thousands of rows of a
// few columns each, most of them texts, and the same few field names again and again.
class DetailReader {
public:
    // The change-log id of the row (column 0).
    static std::int64_t id(const fbsql::Statement& st)
    {
        const fbsql::Column& c = st.column(0);
        if (c.type == SQL_INT64 && c.scale == 0) {
            if (const unsigned char* p = st.data(0)) {
                std::int64_t v;
                std::memcpy(&v, p, sizeof v);
                return v;
            }
        }
        return st.value(0).toLongLong();
    }
    // A text column as value() gives it, without the way through a variant's conversion.
    static QVariant text(const fbsql::Statement& st, int i)
    {
        if (const auto bytes = sent(st, i))
            return QString::fromUtf8(*bytes);
        return cell(st, i);
    }
    // A text column's bytes as UTF-8, none for null.
    static std::optional<QByteArray> utf8(const fbsql::Statement& st, int i)
    {
        if (const auto bytes = sent(st, i))
            return bytes->toByteArray();
        if (st.isNull(i))
            return std::nullopt;
        return st.value(i).toString().toUtf8();
    }
    // A name column, trimmed; a name met before is given again, not made again.
    const QString& name(const fbsql::Statement& st, int i)
    {
        const auto bytes = sent(st, i);
        if (!bytes) {
            m_other = st.value(i).toString().trimmed();
            return m_other;
        }
        for (const auto& [raw, text] : m_names)
            if (raw == *bytes)
                return text;
        if (m_names.size() >= kNames)
            m_names.erase(m_names.begin());
        m_names.emplace_back(bytes->toByteArray(), QString::fromUtf8(*bytes).trimmed());
        return m_names.back().second;
    }

private:
    // The bytes of a text column as the server sent them (UTF-8): a varchar that is not
    // binary and not null; none otherwise.
    static std::optional<QByteArrayView> sent(const fbsql::Statement& st, int i)
    {
        const fbsql::Column& c = st.column(i);
        const unsigned char* p = st.data(i);
        if (!p || c.type != SQL_VARYING || c.charSet == kOctets)
            return std::nullopt;
        std::uint16_t len;
        std::memcpy(&len, p, sizeof len);
        return QByteArrayView(p + sizeof len, len);
    }

    static constexpr unsigned kOctets = 1; // the character set of binary text
    static constexpr std::size_t kNames = 64;
    std::vector<std::pair<QByteArray, QString>> m_names;
    QString m_other;
};

TBlobValue blobRow(const fbsql::Statement& st, int nameCol, int valueCol)
{
    TBlobValue b{st.value(nameCol).toString().trimmed(), std::nullopt};
    if (!st.isNull(valueCol)) {
        const QVariant v = st.value(valueCol);
        b.value = v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
    }
    return b;
}

} // namespace

TScript TScripter::buildScript(QChar op, const QString& table, std::int64_t id, const Details& d) const
{
    TScript s;
    switch (op.unicode()) {
    case 'I':
        s = GetInsertScript(table, d.fields, d.times, d.blobs);
        break;
    case 'U':
        s = GetUpdateScript(table, d.fields, d.keys, d.times, d.blobs);
        break;
    case 'D':
        s = GetDeleteScript(table, d.keys);
        break;
    case 'A':
        s = GetAccummScript(table, d.fields, d.keys, d.times);
        break;
    case 'Q':
    case 'S':
        break;
    default:
        throw std::runtime_error(QStringLiteral("Unknown operation \"%1\"").arg(op).toStdString());
    }
    s.DBOffset = ownOffset();
    if (readsStored(op)) {
        s.Script = d.stored;
        s.DBOffset = d.storedFrom;
    }
    if (!isCentral() && (op == QLatin1Char('A') || op == QLatin1Char('Q')))
        s.ScriptType = 1;
    s.ScriptID = id;
    return s;
}

void TScripter::SetBuildPartners(std::vector<TScripter*> partners, std::shared_future<void> free)
{
    m_partners = std::move(partners);
    m_partnersFree = std::move(free);
}

bool TScripter::isLent(std::size_t partner) const
{
    return m_partnersFree.valid() && partner + 1 == m_partners.size();
}

bool TScripter::partnerFree(std::size_t partner) const
{
    return partner >= m_partners.size() || !isLent(partner) ||
           m_partnersFree.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

namespace {

// What building a batch reads: the list of pending rows, then each detail table once over
// the id range of a part of it (see buildPart). A listed row's marks are looked up by
// the index on the offset and the run's end alone (TABLE_ID + 0 keeps the key index out):
// with the key index as well, the server gathers for every listed row the marks of all
// offsets below it as soon as this offset has a mark above it (after rows delivered out
// of order), over a hundred times the cost at 50,000 marks.
const char* const kListSql = "select first :CNT T.ID, T.TABLE_NAME, T.OPERATION, T.LAYOUT_ID, T.INSERT_VALUES "
                             "from RPL_TABLES T "
                             "where not exists(select first 1 1 "
                             "from RPL_TABLES_SENDED_LOG L where L.DB_OFFSET = :DB_OFFSET "
                             "and L.TABLE_ID_TO >= T.ID and L.TABLE_ID + 0 <= T.ID) and T.ID > :AFTER_ID "
                             "order by T.ID";
// No run of the peer's marks holds a row after AFTER_ID when none ends after it (a run
// that held a row there would end at it or later): the list is then the rows after it,
// without a look at the marks for each. So it is for every batch built ahead of the last
// one sent, and for every batch of a peer served in order.
const char* const kMarksAfterSql = "select first 1 1 from RPL_TABLES_SENDED_LOG L "
                                   "where L.DB_OFFSET = :DB_OFFSET and L.TABLE_ID_TO > :AFTER_ID";
const char* const kPlainListSql = "select first :CNT T.ID, T.TABLE_NAME, T.OPERATION, T.LAYOUT_ID, T.INSERT_VALUES "
                                  "from RPL_TABLES T "
                                  "where T.ID > :AFTER_ID order by T.ID";
const char* const kFieldsSql = "select F.LOG_TABLES_ID, F.FIELD_NAME, F.NEW_VALUE, F.NEW_VALUE_LONG from RPL_FIELDS F "
                               "where F.LOG_TABLES_ID between :FIRST_ID and :LAST_ID";
const char* const kKeysSql = "select K.LOG_TABLES_ID, K.KEY_FIELD, K.KEY_VALUE from RPL_KEYS K "
                             "where K.LOG_TABLES_ID between :FIRST_ID and :LAST_ID";
const char* const kTimesSql = "select T.LOG_TABLES_ID, T.FIELD_NAME, T.VALUE_TIME, T.VALUE_DATE, T.VALUE_TIMESTAMP "
                              "from RPL_TIMES T where T.LOG_TABLES_ID between :FIRST_ID and :LAST_ID";
const char* const kBlobsSql = "select B.LOG_TABLES_ID, B.FIELD_NAME, B.NEW_BLOB_VALUE from RPL_BLOB_FIELDS B "
                              "where B.LOG_TABLES_ID between :FIRST_ID and :LAST_ID";
const char* const kStoredSql = "select S.TABLE_ID, S.SCRIPT, S.DB_OFFSET_FROM from RPL_RECEIVED_SCRIPTS S "
                               "where S.TABLE_ID between :FIRST_ID and :LAST_ID";
const char* const kLayoutSql = "select L.VALUE_FIELDS, L.TIME_FIELDS, L.BLOB_FIELDS from RPL_INSERT_LAYOUTS L "
                               "where L.ID = :ID";
const char* const kLayoutOfSql = "select T.LAYOUT_ID, T.INSERT_VALUES from RPL_TABLES T where T.ID = :ID";

// Prepares the statements on the connection; they wait in its cache.
void prepareCached(fbsql::Transaction& tr, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        fbsql::Statement st(tr.connection(), tr, QString::fromLatin1(text), fbsql::Statement::Prepare::Cached);
}

} // namespace

fbsql::Transaction& TScripter::readTransaction()
{
    if (!m_read)
        m_read = std::make_unique<fbsql::Transaction>(*FDB, fbsql::TransactionSet::Read);
    if (!m_read->isActive())
        m_read->start();
    return *m_read;
}

void TScripter::endReadTransaction()
{
    m_read.reset();
}

void TScripter::StartWriteAhead()
{
    if (m_writeAhead && m_writeAhead->isActive())
        return;
    try {
        auto tr = sql::NewTransaction(*FDB);
        tr->start();
        m_writeAhead = std::move(tr);
    } catch (const std::exception&) {
        m_writeAhead.reset();
    }
}

void TScripter::DropWriteAhead()
{
    m_writeAhead.reset();
}

std::unique_ptr<fbsql::Transaction> TScripter::takeWriteTransaction()
{
    std::unique_ptr<fbsql::Transaction> tr = std::move(m_writeAhead);
    if (tr && tr->isActive())
        return tr;
    return sql::NewTransaction(*FDB);
}

void TScripter::loadLayouts(fbsql::Transaction& tr, const std::vector<ListRow>& rows)
{
    std::unique_ptr<fbsql::Statement> st;
    for (const ListRow& r : rows) {
        if (r.layout == 0 || m_layouts.count(r.layout))
            continue;
        if (!st)
            st = std::make_unique<fbsql::Statement>(*FDB, tr, QString::fromLatin1(kLayoutSql),
                                                    fbsql::Statement::Prepare::Cached);
        st->bindAll({r.layout});
        st->execute();
        TInsertLayout layout;
        // A layout that is gone leaves the rows as they were logged.
        if (st->fetch()) {
            auto names = [&](int i) {
                std::vector<QString> out;
                for (const QString& n : st->value(i).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
                    out.push_back(n.trimmed());
                return out;
            };
            layout = {names(0), names(1), names(2)};
        }
        st->closeCursor();
        m_layouts.emplace(r.layout, std::move(layout));
    }
}

void TScripter::completeInsert(const ListRow& row, const Layouts& layouts, Details& d)
{
    if (row.op != QLatin1Char('I'))
        return;
    const auto it = row.layout == 0 ? layouts.end() : layouts.find(row.layout);
    if (row.packed) {
        // A packed insert has no value rows of its own; any found for it come after the packed.
        std::vector<TFieldValue> values =
            UnpackInsertValues(*row.packed, it == layouts.end() ? std::vector<QString>{} : it->second.values);
        values.insert(values.end(), std::make_move_iterator(d.fields.begin()), std::make_move_iterator(d.fields.end()));
        d.fields = std::move(values);
    }
    if (it != layouts.end())
        CompleteInsertRows(it->second, d.fields, d.times, d.blobs);
}

void TScripter::ConnectAhead()
{
    if (!m_connecting.valid() && !FDB->isOpen())
        m_connecting = std::async(std::launch::async, [this] {
            ConnectToDB();
            // The first ask's list and the first build's layouts are read right after
            // an exchange begins: preparing them then keeps the peer waiting.
            prepareCached(readTransaction(), {kListSql, kMarksAfterSql, kPlainListSql, kFieldsSql, kKeysSql, kTimesSql,
                                              kBlobsSql, kStoredSql, kLayoutSql, kLastIdsSql});
        });
}

void TScripter::AwaitConnected()
{
    if (m_connecting.valid()) {
        try {
            m_connecting.get();
        } catch (const std::exception&) {
            // Opened ahead some time ago, maybe before the database could be reached:
            // one more try now, whose failure is the one that counts.
            ConnectToDB();
        }
    }
    if (!FDB->isOpen())
        ConnectToDB();
}

bool TScripter::Usable()
{
    try {
        if (m_connecting.valid()) {
            // Still connecting: AwaitConnected answers for it.
            if (m_connecting.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return true;
            m_connecting.get();
        }
        // The attachment's own round trip to its server, without a transaction: a
        // transaction that may write waits at its end for the disk.
        if (FDB->isOpen())
            fbsql::guarded([&] {
                fbsql::Status st;
                FDB->handle()->ping(st.get());
            });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TScripter::PrepareExchangeStatements()
{
    prepareCached(readTransaction(), {isCentral() ? kMarkSentSql : kDropSentSql, kLastIdsSql});
}

// Reads the detail rows of list[begin, end) over their id range in tr, and builds their
// scripts into out (each with its encoded size). Rows of the range that are not in the
// list (already delivered to this peer) are skipped; without an order the server reads
// each table in storage order, which keeps the rows of one change in the order they
// were written.
void TScripter::buildPart(fbsql::Connection& conn, fbsql::Transaction& tr, const std::vector<ListRow>& list,
                          std::size_t begin, std::size_t end, const Layouts& layouts, Part& out) const
{
    if (begin >= end)
        return;
    std::unordered_map<std::int64_t, Details> details;
    details.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        details[list[i].id];
    const QVariantList range{QVariant::fromValue<qlonglong>(list[begin].id),
                             QVariant::fromValue<qlonglong>(list[end - 1].id)};
    DetailReader read;
    auto each = [&](const char* text, const std::function<void(const fbsql::Statement&, Details&)>& take) {
        fbsql::Statement st(conn, tr, QString::fromLatin1(text), fbsql::Statement::Prepare::Cached);
        st.bindAll(range);
        st.execute();
        while (st.fetch()) {
            auto it = details.find(DetailReader::id(st));
            if (it != details.end())
                take(st, it->second);
        }
        st.closeCursor();
    };
    // A detail table is read only when a row of the part uses it (inserts use no keys; an
    // insert with its values packed uses the date and blob tables only when its layout
    // has such columns).
    bool fields = false, times = false, blobs = false, keys = false, stored = false;
    for (std::size_t i = begin; i < end; ++i) {
        const ListRow& r = list[i];
        if (readsFields(r.op)) {
            const auto layout = r.packed ? layouts.find(r.layout) : layouts.end();
            const bool whole = layout == layouts.end();
            fields = fields || whole;
            times = times || whole || !layout->second.times.empty();
            blobs = blobs || whole || !layout->second.blobs.empty();
        }
        keys = keys || readsKeys(r.op);
        stored = stored || readsStored(r.op);
    }
    if (fields)
        each(kFieldsSql, [&read](const fbsql::Statement& st, Details& d) {
            // NEW_VALUE, or NEW_VALUE_LONG after it when the value is long.
            d.fields.push_back({read.name(st, 1), st.isNull(2) ? cell(st, 3) : DetailReader::text(st, 2)});
        });
    if (times)
        each(kTimesSql, [](const fbsql::Statement& st, Details& d) {
            d.times.push_back({st.value(1).toString().trimmed(), cell(st, 2), cell(st, 3), cell(st, 4)});
        });
    if (blobs)
        each(kBlobsSql, [](const fbsql::Statement& st, Details& d) { d.blobs.push_back(blobRow(st, 1, 2)); });
    if (keys)
        each(kKeysSql, [&read](const fbsql::Statement& st, Details& d) {
            d.keys.push_back({read.name(st, 1), DetailReader::text(st, 2)});
        });
    if (stored)
        each(kStoredSql, [](const fbsql::Statement& st, Details& d) {
            d.stored = st.value(1).toString();
            d.storedFrom = st.value(2).toInt();
        });
    out.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const ListRow& r = list[i];
        Details& d = details[r.id];
        if (!readsFields(r.op)) {
            d.fields.clear();
            d.times.clear();
            d.blobs.clear();
        }
        if (!readsKeys(r.op))
            d.keys.clear();
        completeInsert(r, layouts, d);
        TScript sc = buildScript(r.op, r.table, r.id, d);
        details.erase(r.id);
        const std::size_t size = wire::encodedSize(sc);
        out.emplace_back(std::move(sc), size);
    }
}

std::optional<TScriptsList> TScripter::GetChanges(std::int32_t peerOffset, const QString& peerName,
                                                  const KeepAlive& keepAlive, const StopTest& stopped,
                                                  std::int64_t afterId)
{
    QString step = QStringLiteral("1");
    m_oversized.clear();
    try {
        // The list is read in one read-only transaction, then every detail table once
        // over the id range of the list. A large batch is cut into parts whose details
        // the partner connections read and build at the same time, each in a read-only
        // transaction of its own: the detail rows of a listed change were committed with
        // it, so every part finds them. They are the connections' kept transactions.
        struct EndOnFailure {
            TScripter& s;
            bool failed = true;
            ~EndOnFailure()
            {
                if (failed)
                    s.endReadTransaction();
            }
        } endOnFailure{*this};
        fbsql::Transaction& tr = readTransaction();
        std::vector<ListRow> list;
        // A part on partner i: its rows and the layouts its own, so that the list may go on
        // growing meanwhile (every part's layouts are loaded before it starts).
        auto onPartner = [this](std::size_t i, std::vector<ListRow> rows) {
            TScripter* partner = m_partners[i];
            const std::shared_future<void> free = isLent(i) ? m_partnersFree : std::shared_future<void>();
            return std::async(std::launch::async, [this, partner, free, rows = std::move(rows), layouts = m_layouts] {
                if (free.valid())
                    free.get();
                partner->AwaitConnected();
                Part out;
                try {
                    buildPart(partner->Database(), partner->readTransaction(), rows, 0, rows.size(), layouts, out);
                } catch (...) {
                    partner->endReadTransaction();
                    throw;
                }
                return out;
            });
        };
        // The first partner takes the first rows of a large batch as soon as they are
        // listed, and reads and builds them while this connection reads the rest of the
        // list and builds the rest: listing a row costs about a third of building it, so
        // the two end about together. A lent partner whose owner still uses it starts
        // later, after about as long as listing takes: it takes fewer rows, so that the
        // two still end together. Waited for (the future's own wait) on any failure.
        const auto wanted = static_cast<std::size_t>(std::max(0, FAllOptions.FServiceOptions.ScriptSendCnt));
        const std::size_t earlyShare = partnerFree(0) ? 4 : 3;
        const std::size_t earlyRows = !m_partners.empty() && wanted >= 2 * kMinPart ? wanted * earlyShare / 7 : 0;
        std::vector<std::future<Part>> early;
        {
            const QVariant after = QVariant::fromValue<qlonglong>(afterId);
            bool marksAfter = true;
            {
                fbsql::Statement m(*FDB, tr, QString::fromLatin1(kMarksAfterSql), fbsql::Statement::Prepare::Cached);
                m.bindAll({peerOffset, after});
                m.execute();
                marksAfter = m.fetch();
                m.closeCursor();
            }
            fbsql::Statement q(*FDB, tr, QString::fromLatin1(marksAfter ? kListSql : kPlainListSql),
                               fbsql::Statement::Prepare::Cached);
            if (marksAfter)
                q.bindAll({FAllOptions.FServiceOptions.ScriptSendCnt, peerOffset, after});
            else
                q.bindAll({FAllOptions.FServiceOptions.ScriptSendCnt, after});
            q.execute();
            DetailReader read; // the same few table names again and again
            while (q.fetch()) {
                const QString op = q.value(2).toString().trimmed();
                const QChar letter = op.isEmpty() ? QChar() : op.at(0).toUpper();
                list.push_back({DetailReader::id(q), read.name(q, 1), letter, q.isNull(3) ? 0 : q.value(3).toInt(),
                                letter == QLatin1Char('I') ? DetailReader::utf8(q, 4) : std::nullopt});
                if (list.size() == earlyRows) {
                    loadLayouts(tr, list);
                    early.push_back(onPartner(0, list));
                }
                // The partner of part k opens its connection while the rest of the list
                // is read, as soon as the list is long enough for that part.
                if (list.size() % kMinPart == 0 && list.size() >= 2 * kMinPart) {
                    const std::size_t partner = list.size() / kMinPart - 2;
                    // A lent partner is open, and not touched before it is free.
                    if (partner < m_partners.size() && !isLent(partner))
                        m_partners[partner]->ConnectAhead();
                }
            }
            q.closeCursor();
        }
        step = QStringLiteral("2");
        if (list.empty()) {
            endOnFailure.failed = false;
            return std::nullopt;
        }
        // Before the parts start: they take copies of the layouts.
        loadLayouts(tr, list);
        step = QStringLiteral("3");
        // The rest in parts of at least kMinPart rows, on this connection and the partners
        // left, one part each at most.
        const std::size_t from = early.empty() ? 0 : earlyRows;
        const std::size_t rest = list.size() - from;
        const std::size_t parts =
            rest == 0 ? 0 : std::clamp<std::size_t>(rest / kMinPart, 1, m_partners.size() - early.size() + 1);
        auto bounds = [&](std::size_t p) { return std::pair{from + rest * p / parts, from + rest * (p + 1) / parts}; };
        std::vector<std::future<Part>> others;
        for (std::size_t p = 1; p < parts; ++p) {
            const auto [b, e] = bounds(p);
            others.push_back(
                onPartner(early.size() + p - 1, std::vector<ListRow>(list.begin() + static_cast<std::ptrdiff_t>(b),
                                                                     list.begin() + static_cast<std::ptrdiff_t>(e))));
        }
        Part own;
        if (parts > 0) {
            const auto [b, e] = bounds(0);
            buildPart(*FDB, tr, list, b, e, m_layouts, own);
        }
        // In the order of their rows.
        std::vector<Part> built;
        for (auto& f : early)
            built.push_back(f.get());
        built.push_back(std::move(own));
        for (auto& f : others)
            built.push_back(f.get());

        TScriptsList batch;
        batch.reserve(list.size());
        // Room in one frame for the scripts message around the scripts.
        const std::size_t frameRoom = FAllOptions.FServiceOptions.FrameLimit - (1 + 4 + 4 + 4);
        std::size_t frameBytes = 0;
        int row = 0, lastKeepAlive = 0;
        const QString postfix = isCentral() ? LogPostfixFor(peerName) : QString();
        bool full = false;
        for (auto& part : built) {
            for (auto& [s, size] : part) {
                step = QStringLiteral("3");
                ++row;
                if (row / 10 > lastKeepAlive) {
                    lastKeepAlive = row / 10;
                    if (keepAlive)
                        keepAlive();
                }
                // One script alone over the frame cap would be refused by every peer: it
                // is left out (and reported) so that it does not hold back the direction.
                if (size > frameRoom) {
                    m_oversized.push_back(s.ScriptID);
                    m_log.AddToLog(
                        QStringLiteral("Script id = \"%1\" of %2 bytes is larger than a frame and is not sent")
                            .arg(s.ScriptID)
                            .arg(size),
                        lError, true, postfix);
                    continue;
                }
                // A batch stays inside the frame cap of the receiver; the rest goes next time.
                if (frameBytes + size > frameRoom) {
                    full = true;
                    break;
                }
                frameBytes += size;
                if (m_log.NeedLog())
                    m_log.AddToLog(QStringLiteral("Script id = \"%1\", script = \"%2\"").arg(s.ScriptID).arg(s.Script),
                                   lInfo, true, postfix);
                batch.push_back(std::move(s));
                step = QStringLiteral("4");
                if (stopped && stopped()) {
                    full = true;
                    break;
                }
            }
            if (full)
                break;
        }
        endOnFailure.failed = false;
        if (batch.empty())
            return std::nullopt;
        return batch;
    } catch (const std::exception& e) {
        rethrowWithStep("TScripter.GetChanges", step, e);
    }
}

TScript TScripter::GetScript(QChar operation, const QString& table, std::int64_t id)
{
    const QChar op = operation.toUpper();
    QString step = QStringLiteral("1");
    try {
        fbsql::Transaction tr(*FDB, fbsql::TransactionSet::Read);
        auto open = [&](const QString& text) {
            auto st = std::make_unique<fbsql::Statement>(*FDB, tr, text);
            st->bindAll({QVariant::fromValue<qlonglong>(id)});
            st->execute();
            return st;
        };
        Details d;
        if (readsFields(op)) {
            auto st = open(QStringLiteral("select T.TABLE_NAME, T.OPERATION, F.FIELD_NAME, F.NEW_VALUE, "
                                          "F.NEW_VALUE_LONG from RPL_TABLES T, RPL_FIELDS F "
                                          "where T.ID = :TABLE_ID and T.ID = F.LOG_TABLES_ID"));
            while (st->fetch())
                d.fields.push_back({st->value(2).toString().trimmed(), fieldValue(*st, 3)});
        }
        step = QStringLiteral("2");
        if (readsKeys(op)) {
            auto st = open(QStringLiteral("select KEY_FIELD, KEY_VALUE from RPL_KEYS where LOG_TABLES_ID = :TABLE_ID"));
            while (st->fetch())
                d.keys.push_back({st->value(0).toString().trimmed(), cell(*st, 1)});
        }
        step = QStringLiteral("3");
        if (readsFields(op)) {
            auto st = open(
                QStringLiteral("select T.FIELD_NAME, T.VALUE_TIME, T.VALUE_DATE, T.VALUE_TIMESTAMP from RPL_TIMES T "
                               "where T.LOG_TABLES_ID = :TABLE_ID"));
            while (st->fetch())
                d.times.push_back({st->value(0).toString().trimmed(), cell(*st, 1), cell(*st, 2), cell(*st, 3)});
            auto bl = open(QStringLiteral(
                "select B.FIELD_NAME, B.NEW_BLOB_VALUE from RPL_BLOB_FIELDS B where B.LOG_TABLES_ID = :TABLE_ID"));
            while (bl->fetch())
                d.blobs.push_back(blobRow(*bl, 0, 1));
        }
        step = QStringLiteral("4");
        if (readsStored(op)) {
            auto st = open(QStringLiteral(
                "select S.SCRIPT, S.DB_OFFSET_FROM from RPL_RECEIVED_SCRIPTS S where S.TABLE_ID = :TABLE_ID"));
            if (st->fetch()) {
                d.stored = st->value(0).toString();
                d.storedFrom = st->value(1).toInt();
            }
        }
        step = QStringLiteral("5.1");
        ListRow row{id, table, op, 0, std::nullopt};
        if (op == QLatin1Char('I')) {
            fbsql::Statement st(*FDB, tr, QString::fromLatin1(kLayoutOfSql));
            st.bindAll({QVariant::fromValue<qlonglong>(id)});
            st.execute();
            if (st.fetch()) {
                if (!st.isNull(0))
                    row.layout = st.value(0).toInt();
                row.packed = DetailReader::utf8(st, 1);
            }
            st.closeCursor();
            loadLayouts(tr, {row});
        }
        completeInsert(row, m_layouts, d);
        TScript s = buildScript(op, table, id, d);
        step = QStringLiteral("6");
        tr.rollback();
        return s;
    } catch (const std::exception& e) {
        rethrowWithStep("TScripter.GetScript", step, e);
    }
}

} // namespace saveno
