#include "saveno/uScripter.h"

#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/replication_wire.h"
#include "saveno/script_params.h"
#include "saveno/uLogger.h"

#include "common/fbsql/client.h"

#include <QRegularExpression>

#include <algorithm>
#include <future>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace saveno {

namespace sql = SavenoSqlHelpers;

namespace {

// A failure that leaves the open chunk's transaction in an unknown state.
class ChunkLost : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void rethrowWithStep(const char* where, const QString& step, const std::exception& e)
{
    throw std::runtime_error(
        (QString::fromLatin1(where) + QLatin1Char('(') + step + QStringLiteral("): ") + QString::fromUtf8(e.what()))
            .toStdString());
}

// A block's ":NAME"s are its own variables, not parameters to bind, and "?" cannot
// stand inside it: a block runs as it was received.
bool isExecuteBlock(const QString& script)
{
    static const QRegularExpression re(QStringLiteral("^\\s*execute\\s+block\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(script).hasMatch();
}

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

TScripter::TScripter(const TAllOptions& options, TLogger& logger)
    : FAllOptions(options), m_log(logger), FDB(std::make_unique<fbsql::Connection>(options.WorkParams()))
{
}

TScripter::~TScripter() = default;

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

void TScripter::SetBuildPartners(std::vector<TScripter*> partners)
{
    m_partners = std::move(partners);
}

namespace {

// What building a batch reads: the list of pending rows, then each detail table once over
// the id range of a part of it (see buildPart). A listed row's marks are looked up by
// the index on the offset and the run's end alone (TABLE_ID + 0 keeps the key index out):
// with the key index as well, the server gathers for every listed row the marks of all
// offsets below it as soon as this offset has a mark above it (after rows delivered out
// of order), over a hundred times the cost at 50,000 marks.
const char* const kListSql = "select first :CNT T.ID, T.TABLE_NAME, T.OPERATION, T.LAYOUT_ID from RPL_TABLES T "
                             "where not exists(select first 1 1 "
                             "from RPL_TABLES_SENDED_LOG L where L.DB_OFFSET = :DB_OFFSET "
                             "and L.TABLE_ID_TO >= T.ID and L.TABLE_ID + 0 <= T.ID) and T.ID > :AFTER_ID "
                             "order by T.ID";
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
const char* const kLayoutOfSql = "select T.LAYOUT_ID from RPL_TABLES T where T.ID = :ID";
const char* const kLastIdsSql = "select LAST_TABLE_ID_RECEIVED, LAST_TABLE_ID_TO from RPL_LAST_ID "
                                "where DB_OFFSET = :DB_OFFSET or :ANY_PEER = 1";
const char* const kMarkSentSql = "execute procedure RPL_MARK_SENT(:FIRST_ID, :LAST_ID, :DB_OFFSET, :SESSION_KEY)";
const char* const kDropSentSql = "execute procedure RPL_DROP_SENT(:FIRST_ID, :LAST_ID, :SESSION_KEY)";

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

void TScripter::completeInsert(const ListRow& row, Details& d) const
{
    if (row.op != QLatin1Char('I') || row.layout == 0)
        return;
    if (const auto it = m_layouts.find(row.layout); it != m_layouts.end())
        CompleteInsertRows(it->second, d.fields, d.times, d.blobs);
}

void TScripter::ConnectAhead()
{
    if (!m_connecting.valid() && !FDB->isOpen())
        m_connecting = std::async(std::launch::async, [this] {
            ConnectToDB();
            // The first ask's list and the first build's layouts are read right after
            // an exchange begins: preparing them then keeps the peer waiting.
            prepareCached(readTransaction(),
                          {kListSql, kFieldsSql, kKeysSql, kTimesSql, kBlobsSql, kStoredSql, kLayoutSql, kLastIdsSql});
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
                          std::size_t begin, std::size_t end, std::vector<std::pair<TScript, std::size_t>>& out) const
{
    std::unordered_map<std::int64_t, Details> details;
    details.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i)
        details[list[i].id];
    const QVariantList range{QVariant::fromValue<qlonglong>(list[begin].id),
                             QVariant::fromValue<qlonglong>(list[end - 1].id)};
    auto each = [&](const char* text, const std::function<void(const fbsql::Statement&, Details&)>& take) {
        fbsql::Statement st(conn, tr, QString::fromLatin1(text), fbsql::Statement::Prepare::Cached);
        st.bindAll(range);
        st.execute();
        while (st.fetch()) {
            auto it = details.find(st.value(0).toLongLong());
            if (it != details.end())
                take(st, it->second);
        }
        st.closeCursor();
    };
    // A detail table is read only when a row of the part uses it (inserts use no keys).
    bool fields = false, keys = false, stored = false;
    for (std::size_t i = begin; i < end; ++i) {
        fields = fields || readsFields(list[i].op);
        keys = keys || readsKeys(list[i].op);
        stored = stored || readsStored(list[i].op);
    }
    if (fields) {
        each(kFieldsSql, [](const fbsql::Statement& st, Details& d) {
            d.fields.push_back({st.value(1).toString().trimmed(), fieldValue(st, 2)});
        });
        each(kTimesSql, [](const fbsql::Statement& st, Details& d) {
            d.times.push_back({st.value(1).toString().trimmed(), cell(st, 2), cell(st, 3), cell(st, 4)});
        });
        each(kBlobsSql, [](const fbsql::Statement& st, Details& d) { d.blobs.push_back(blobRow(st, 1, 2)); });
    }
    if (keys)
        each(kKeysSql, [](const fbsql::Statement& st, Details& d) {
            d.keys.push_back({st.value(1).toString().trimmed(), cell(st, 2)});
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
        completeInsert(r, d);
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
        {
            fbsql::Statement q(*FDB, tr, QString::fromLatin1(kListSql), fbsql::Statement::Prepare::Cached);
            q.bindAll({FAllOptions.FServiceOptions.ScriptSendCnt, peerOffset, QVariant::fromValue<qlonglong>(afterId)});
            q.execute();
            while (q.fetch()) {
                const QString op = q.value(2).toString().trimmed();
                list.push_back({q.value(0).toLongLong(), q.value(1).toString().trimmed(),
                                op.isEmpty() ? QChar() : op.at(0).toUpper(), q.isNull(3) ? 0 : q.value(3).toInt()});
                // The partner of part k opens its connection while the rest of the list
                // is read, as soon as the list is long enough for that part.
                if (list.size() % kMinPart == 0 && list.size() >= 2 * kMinPart) {
                    const std::size_t partner = list.size() / kMinPart - 2;
                    if (partner < m_partners.size())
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
        // Before the parts start: they read the layouts without a lock.
        loadLayouts(tr, list);
        step = QStringLiteral("3");
        // Parts of at least kMinPart rows, one per connection at most.
        const std::size_t parts = std::clamp<std::size_t>(list.size() / kMinPart, 1, m_partners.size() + 1);
        std::vector<std::vector<std::pair<TScript, std::size_t>>> built(parts);
        auto bounds = [&](std::size_t p) { return std::pair{list.size() * p / parts, list.size() * (p + 1) / parts}; };
        std::vector<std::future<void>> others;
        for (std::size_t p = 1; p < parts; ++p) {
            TScripter* partner = m_partners[p - 1];
            // Named, not bound: a lambda may not capture a structured binding in clang 14.
            const auto range = bounds(p);
            const std::size_t b = range.first, e = range.second;
            others.push_back(std::async(std::launch::async, [this, partner, &list, &built, p, b, e] {
                partner->AwaitConnected();
                try {
                    buildPart(partner->Database(), partner->readTransaction(), list, b, e, built[p]);
                } catch (...) {
                    partner->endReadTransaction();
                    throw;
                }
            }));
        }
        {
            // Every part is waited for, also when this one fails.
            struct Join {
                std::vector<std::future<void>>& f;
                ~Join()
                {
                    for (auto& x : f)
                        if (x.valid())
                            x.wait();
                }
            } join{others};
            const auto [b, e] = bounds(0);
            buildPart(*FDB, tr, list, b, e, built[0]);
            for (auto& x : others)
                x.get();
        }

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
        ListRow row{id, table, op};
        if (op == QLatin1Char('I')) {
            fbsql::Statement st(*FDB, tr, QString::fromLatin1(kLayoutOfSql));
            st.bindAll({QVariant::fromValue<qlonglong>(id)});
            st.execute();
            if (st.fetch() && !st.isNull(0))
                row.layout = st.value(0).toInt();
            st.closeCursor();
            loadLayouts(tr, {row});
        }
        completeInsert(row, d);
        TScript s = buildScript(op, table, id, d);
        step = QStringLiteral("6");
        tr.rollback();
        return s;
    } catch (const std::exception& e) {
        rethrowWithStep("TScripter.GetScript", step, e);
    }
}

// The receiving half's transaction and the statements it prepares once: the bookkeeping,
// the savepoint of a script of several statements, and one statement per shape of the
// received scripts (ParameterizeScript).
struct TScripter::Receiving {
    static constexpr std::size_t kMaxShapes = 256;

    explicit Receiving(fbsql::Connection& db) : tr(db, fbsql::TransactionSet::Write), db(db)
    {
        tr.start();
        applying = prepare(
            QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        markApplying();
    }
    std::unique_ptr<fbsql::Statement> prepare(const QString& text, bool paramCheck = true)
    {
        return std::make_unique<fbsql::Statement>(db, tr, text, paramCheck);
    }
    fbsql::Statement& get(std::unique_ptr<fbsql::Statement>& slot, const char* text)
    {
        if (!slot)
            slot = prepare(QString::fromLatin1(text));
        return *slot;
    }
    // Changes made here come from a peer: the change-log triggers leave them out. The
    // context lives as long as the transaction, so it is set again after each commit.
    void markApplying()
    {
        applying->execute();
        applying->fetch(); // the context is set when the row is read
        applying->closeCursor();
    }
    void commit()
    {
        tr.commitRetaining();
        markApplying();
    }

    fbsql::Transaction tr;
    fbsql::Connection& db;
    std::unique_ptr<fbsql::Statement> applying, clearIds, recordIds, lastIds, queueScript, savepoint, release, undo;
    std::unordered_map<QString, std::unique_ptr<fbsql::Statement>> shapes;
    std::unordered_set<QString> unpreparable;
    // Blocks of several same-shape inserts (see execGroup), and shapes the server would
    // not take into one.
    std::unordered_map<QString, std::unique_ptr<fbsql::Statement>> blocks;
    std::unordered_set<QString> noBlock;
    // The shape of the last group (see groupAt), counted, and the block it ran in last.
    std::optional<ShapeMatcher> lastShape;
    std::uint64_t shapeCount = 0;
    struct LastBlock {
        std::uint64_t shape = 0;
        std::size_t rows = 0;
        std::vector<int> steps;
        fbsql::Statement* statement = nullptr; // one of blocks
    } lastBlock;
    // Per shape of grouped inserts, the declaration of each parameter in a block.
    std::unordered_map<QString, std::vector<QString>> declarations;
};

TScripter::Receiving& TScripter::receiving()
{
    if (!m_recv)
        m_recv = std::make_unique<Receiving>(*FDB);
    return *m_recv;
}

void TScripter::EndReceiving()
{
    m_recv.reset();
}

namespace {
const char* const kRecordRuns = "execute procedure RPL_SET_LAST_IDS(:FIRST_ID, :LAST_ID, :DB_OFFSET, :SESSION_KEY)";
} // namespace

void TScripter::recordRuns(Receiving& r, const std::vector<std::int64_t>& ids, std::int32_t peerOffset)
{
    fbsql::Statement& st = r.get(r.recordIds, kRecordRuns);
    for (const auto& [first, last] : IdRuns(ids)) {
        st.bindAll({QVariant::fromValue<qlonglong>(first), QVariant::fromValue<qlonglong>(last), peerOffset, m_key});
        st.execute();
    }
}

void TScripter::execOne(Receiving& r, const TScript& script, std::int32_t peerOffset, const ParameterizedScript* parsed)
{
    QString step = QStringLiteral("1");
    // A script of one statement is undone by the server alone when it fails; a queued
    // script is three, undone together by a savepoint.
    const bool several = script.ScriptType == 1;
    try {
        if (several)
            r.get(r.savepoint, "savepoint RPL_SCRIPT").execute();
        if (script.ScriptType == 1) {
            // The change-log row and its stored statement, in one call.
            step = QStringLiteral("2");
            fbsql::Statement& queue =
                r.get(r.queueScript, "execute procedure RPL_QUEUE_SCRIPT(:SCRIPT, :DB_OFFSET_FROM, :SESSION_KEY)");
            queue.bindAll({script.Script, peerOffset, m_key});
            queue.execute();
            step = QStringLiteral("4");
        }
        if (ownOffset() != script.DBOffset) {
            step = QStringLiteral("5");
            const bool block = isExecuteBlock(script.Script);
            const ParameterizedScript p =
                block ? ParameterizedScript{} : (parsed ? *parsed : ParameterizeScript(script.Script));
            fbsql::Statement* st = nullptr;
            std::unique_ptr<fbsql::Statement> single;
            if (p.changed && !r.unpreparable.count(p.shape)) {
                auto it = r.shapes.find(p.shape);
                if (it == r.shapes.end()) {
                    try {
                        if (r.shapes.size() >= Receiving::kMaxShapes)
                            r.shapes.clear();
                        it = r.shapes.emplace(p.shape, r.prepare(p.shape)).first;
                    } catch (const std::exception&) {
                        // The server could not type a parameter where the literal stood:
                        // this shape is prepared with its values from now on.
                        r.unpreparable.insert(p.shape);
                    }
                }
                if (it != r.shapes.end())
                    st = it->second.get();
            }
            std::size_t blob = 0;
            if (st) {
                st->clearParams();
                for (std::size_t i = 0; i < p.params.size() && static_cast<int>(i) < st->paramCount(); ++i) {
                    if (p.params[i].blob) {
                        if (blob < script.BlobsList.size())
                            st->bind(static_cast<int>(i), script.BlobsList[blob]);
                        ++blob;
                    } else {
                        st->bind(static_cast<int>(i), p.params[i].value);
                    }
                }
            } else {
                single = r.prepare(script.Script, !block);
                st = single.get();
                for (std::size_t i = 0; i < script.BlobsList.size() && static_cast<int>(i) < st->paramCount(); ++i)
                    st->bind(static_cast<int>(i), script.BlobsList[i]);
            }
            st->execute();
            if (st->isSelect())
                st->closeCursor();
        }
        step = QStringLiteral("6");
        if (several)
            r.get(r.release, "release savepoint RPL_SCRIPT only").execute();
    } catch (const std::exception& e) {
        // The next script's savepoint of the same name replaces this one. When the undo
        // itself fails, the whole chunk must be rolled back, not committed.
        if (several) {
            try {
                r.get(r.undo, "rollback to savepoint RPL_SCRIPT").execute();
            } catch (const std::exception& undo) {
                throw ChunkLost(QStringLiteral("TScripter.ExecScript(%1): %2; undo: %3")
                                    .arg(step, QString::fromUtf8(e.what()), QString::fromUtf8(undo.what()))
                                    .toStdString());
            }
        }
        rethrowWithStep("TScripter.ExecScript", step, e);
    }
}

namespace {

// Same-shape inserts of a batch run as one execute block of up to this many rows: one
// call into the server instead of one per row. Beyond eight rows a call saves no more
// (the rows' own work is the same), while each size a batch needs is prepared once
// and preparing grows with the rows.
constexpr std::size_t kGroupRows = 8;
// A block's input message and text stay well inside the server's 64 KB limits.
constexpr std::size_t kGroupMessageBytes = 48000;
constexpr std::size_t kGroupTextChars = 30000;
// Declared lengths (characters) of a block's text parameters: the longest value of a
// position in the group, counted in UTF-8 bytes (never fewer than its characters) and
// rounded up to one of these so that groups share prepared blocks.
constexpr int kLengthSteps[] = {16, 64, 256, 1024, 8191};

int lengthStep(qsizetype bytes)
{
    for (int step : kLengthSteps)
        if (bytes <= step)
            return step;
    return 0;
}

// An insert whose values are all literals and whose text a block reads as it stands:
// no blob parameter, no quoted name, comment, statement end or returning clause.
bool groupable(const ParameterizedScript& p)
{
    static const QRegularExpression insert(QStringLiteral("^insert\\s+into\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!p.changed || p.params.empty() || !insert.match(p.shape).hasMatch())
        return false;
    for (const ParameterizedScript::Slot& slot : p.params)
        if (slot.blob)
            return false;
    for (const char* refused : {"\"", ";", ":", "--", "/*"})
        if (p.shape.contains(QLatin1String(refused)))
            return false;
    return !p.shape.contains(QLatin1String("returning"), Qt::CaseInsensitive) &&
           static_cast<std::size_t>(p.shape.count(QLatin1Char('?'))) == p.params.size();
}

// Whether id lies in one of the runs (ascending, as IdRuns gives them).
bool inRuns(const std::vector<std::pair<std::int64_t, std::int64_t>>& runs, std::int64_t id)
{
    auto it = std::upper_bound(runs.begin(), runs.end(), id,
                               [](std::int64_t v, const std::pair<std::int64_t, std::int64_t>& r) { return v < r.first; });
    return it != runs.begin() && std::prev(it)->second >= id;
}

// How a block declares a parameter that goes to a column of this type: as the column
// is stored, so that the server converts the text once, as it converts a literal for
// that column; empty for text (and anything else), which stays text of a length step.
QString typedDeclaration(const fbsql::Column& c)
{
    const bool scaled = c.scale < 0;
    switch (c.type & ~1u) {
    case SQL_SHORT:
        return scaled ? QStringLiteral("numeric(4,%1)").arg(-c.scale) : QStringLiteral("smallint");
    case SQL_LONG:
        return scaled ? QStringLiteral("numeric(9,%1)").arg(-c.scale) : QStringLiteral("integer");
    case SQL_INT64:
        return scaled ? QStringLiteral("numeric(18,%1)").arg(-c.scale) : QStringLiteral("bigint");
    case SQL_FLOAT:
        return QStringLiteral("float");
    case SQL_DOUBLE:
        return QStringLiteral("double precision");
    case SQL_TYPE_DATE:
        return QStringLiteral("date");
    case SQL_TYPE_TIME:
        return QStringLiteral("time");
    case SQL_TIMESTAMP:
        return QStringLiteral("timestamp");
    case SQL_BOOLEAN:
        return QStringLiteral("boolean");
    default:
        return {};
    }
}

} // namespace

// A run of same-shape inserts: the first one parsed, and the literal values of its rows
// (UTF-8, row after row) with the length step of each parameter position.
struct TScripter::Group {
    // The first one scanned when its shape is a new one (parsed); the shape's matcher.
    ParameterizedScript head;
    bool parsed = false;
    const ShapeMatcher* matcher = nullptr;
    const std::vector<QString>* declared = nullptr; // blockDeclarations of the shape
    LiteralTexts texts;
    std::vector<int> steps;
    std::size_t rows = 0;
};

const std::vector<QString>* TScripter::blockDeclarations(Receiving& r, const QString& shape)
{
    if (const auto it = r.declarations.find(shape); it != r.declarations.end())
        return &it->second;
    // The shape's own statement: the server types each "?" as the column it goes to. A
    // replayed script runs on it too.
    auto it = r.shapes.find(shape);
    if (it == r.shapes.end()) {
        if (r.unpreparable.count(shape))
            return nullptr;
        try {
            if (r.shapes.size() >= Receiving::kMaxShapes)
                r.shapes.clear();
            it = r.shapes.emplace(shape, r.prepare(shape)).first;
        } catch (const std::exception&) {
            r.unpreparable.insert(shape);
            return nullptr;
        }
    }
    const fbsql::Statement& st = *it->second;
    std::vector<QString> decl(static_cast<std::size_t>(st.paramCount()));
    for (int i = 0; i < st.paramCount(); ++i)
        decl[static_cast<std::size_t>(i)] = typedDeclaration(st.parameter(i));
    if (r.declarations.size() >= Receiving::kMaxShapes)
        r.declarations.clear();
    return &r.declarations.emplace(shape, std::move(decl)).first->second;
}

std::size_t TScripter::groupAt(Receiving& r, const TScriptsList& scripts, std::size_t first, std::size_t most,
                               const std::vector<std::pair<std::int64_t, std::int64_t>>& recorded, Group& g)
{
    g.parsed = false;
    g.matcher = nullptr;
    g.declared = nullptr;
    g.texts.clear();
    g.rows = 0;
    const std::size_t limit = std::min({most, kGroupRows, scripts.size() - first});
    // Only plain statements of another database: a queued script has its own savepoint
    // and bookkeeping, one of this database is not executed at all.
    auto plain = [&](const TScript& s) {
        return s.ScriptType != 1 && s.DBOffset != ownOffset() && s.BlobsList.empty() && !inRuns(recorded, s.ScriptID);
    };
    if (limit == 0 || !plain(scripts[first]))
        return 0;
    // A run of one shape mostly goes on after a group: its first script is matched, not
    // scanned.
    if (r.lastShape && r.lastShape->matches(scripts[first].Script, g.texts)) {
        if (limit < 2 || (!r.noBlock.empty() && r.noBlock.count(r.lastShape->shape())))
            return 0;
    } else {
        g.head = ParameterizeScript(scripts[first].Script);
        g.parsed = true;
        if (limit < 2 || !groupable(g.head) || r.noBlock.count(g.head.shape))
            return 0;
        r.lastShape.emplace(g.head.shape);
        ++r.shapeCount;
        for (const ParameterizedScript::Slot& slot : g.head.params)
            g.texts.append(slot.value);
    }
    g.matcher = &*r.lastShape;
    const std::size_t m = g.matcher->params();
    const std::size_t shapeChars = static_cast<std::size_t>(g.matcher->shape().size());
    g.steps.assign(m, 0);
    // Takes in the values of the row just appended, unless one is too long or the block
    // would outgrow its limits with them.
    auto takeRow = [&](std::size_t row) {
        const auto* spans = g.texts.spans.data() + row * m;
        // UTF-8 takes up to four bytes a character, plus the length and the null flag.
        std::size_t rowBytes = 0;
        for (std::size_t j = 0; j < m; ++j) {
            const int step = lengthStep(spans[j].second);
            if (step == 0)
                return false;
            rowBytes += 4 * static_cast<std::size_t>(std::max(step, g.steps[j])) + 4;
        }
        const std::size_t rows = row + 1;
        if (rowBytes * rows > kGroupMessageBytes || rows * (shapeChars + 60 * m) > kGroupTextChars)
            return false;
        for (std::size_t j = 0; j < m; ++j)
            g.steps[j] = std::max(g.steps[j], lengthStep(spans[j].second));
        return true;
    };
    if (!takeRow(0))
        return 0;
    g.rows = 1;
    for (std::size_t k = first + 1; k < first + limit && plain(scripts[k]); ++k) {
        const qsizetype bytes = g.texts.bytes.size();
        if (!g.matcher->matches(scripts[k].Script, g.texts))
            break;
        if (!takeRow(g.rows)) {
            g.texts.bytes.truncate(bytes);
            g.texts.spans.resize(g.rows * m);
            break;
        }
        ++g.rows;
    }
    if (g.rows < 2 || !(g.declared = blockDeclarations(r, g.matcher->shape())))
        return 0;
    // Groups of 2, 4, ... rows, so that a few prepared blocks serve a whole batch.
    std::size_t n = 1;
    while (n * 2 <= g.rows)
        n *= 2;
    return n;
}

bool TScripter::execGroup(Receiving& r, const Group& g, std::size_t n)
{
    const QString& shape = g.matcher->shape();
    const std::size_t m = g.matcher->params();
    const std::vector<QString>* declared = g.declared;
    if (!declared)
        return false;
    const bool typed = declared->size() == m;
    // Text positions are declared as long as the longest value of the n rows needs.
    std::vector<int> steps(m, 0);
    for (std::size_t row = 0; row < n; ++row)
        for (std::size_t j = 0; j < m; ++j)
            if (!typed || (*declared)[j].isEmpty())
                steps[j] = std::max(steps[j], lengthStep(g.texts.spans[row * m + j].second));
    // Mostly the block of the group before.
    Receiving::LastBlock& last = r.lastBlock;
    if (!last.statement || last.shape != r.shapeCount || last.rows != n || last.steps != steps) {
        QString key = shape + QLatin1Char('\n') + QString::number(n);
        for (int step : steps)
            key += QLatin1Char(',') + QString::number(step);
        last.statement = prepareBlock(r, g, n, steps, key);
        if (!last.statement)
            return false;
        last.shape = r.shapeCount;
        last.rows = n;
        last.steps = std::move(steps);
    }
    try {
        // A failing block is one failing statement: the server undoes all of it.
        last.statement->executeTexts(g.texts.bytes.constData(), g.texts.spans.data(), n * m);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

fbsql::Statement* TScripter::prepareBlock(Receiving& r, const Group& g, std::size_t n, const std::vector<int>& steps,
                                          const QString& key)
{
    const QString& shape = g.matcher->shape();
    const std::size_t m = g.matcher->params();
    const std::vector<QString>* declared = g.declared;
    auto it = r.blocks.find(key);
    if (it == r.blocks.end()) {
        // The values travel as text: the server converts each to its parameter's type as
        // it would convert the literal.
        QString text = QStringLiteral("execute block (");
        for (std::size_t row = 0; row < n; ++row)
            for (std::size_t j = 0; j < m; ++j) {
                text += QStringLiteral("%1P%2 ").arg(row || j ? QStringLiteral(", ") : QString()).arg(row * m + j);
                if (steps[j] > 0)
                    text += QStringLiteral("varchar(%1) character set UTF8").arg(steps[j]);
                else
                    text += (*declared)[j];
                text += QStringLiteral(" = ?");
            }
        text += QStringLiteral(") as begin\n");
        for (std::size_t row = 0; row < n; ++row) {
            std::size_t j = 0;
            for (QChar c : shape) {
                if (c == QLatin1Char('?'))
                    text += QStringLiteral(":P%1").arg(row * m + j++);
                else
                    text += c;
            }
            text += QStringLiteral(";\n");
        }
        text += QStringLiteral("end");
        try {
            if (r.blocks.size() >= Receiving::kMaxShapes) {
                r.blocks.clear();
                r.lastBlock.statement = nullptr;
            }
            it = r.blocks.emplace(key, r.prepare(text, false)).first;
        } catch (const std::exception&) {
            // Its scripts run one by one from now on.
            r.noBlock.insert(shape);
            return nullptr;
        }
    }
    return it->second.get();
}

namespace {
constexpr const char* kClearRecords =
    "execute procedure RPL_CLEAR_LAST_IDS(:DB_OFFSET, :FIRST_ID, :LAST_ID, :SESSION_KEY)";
// The results of an exchange (SaveLocalResult, SaveRemoteResult).
constexpr const char* kSaveBothResults =
    "execute procedure RPL_SAVE_RESULT(:DB_OFFSET, 1, :ERROR_LOCAL, 1, :ERROR_REMOTE, :SESSION_KEY)";
constexpr const char* kSaveLocalResult =
    "execute procedure RPL_SAVE_RESULT(:DB_OFFSET, 1, :ERROR_LOCAL, 0, null, :SESSION_KEY)";
constexpr const char* kSaveRemoteResult =
    "execute procedure RPL_SAVE_RESULT(:DB_OFFSET, 0, null, 1, :ERROR_REMOTE, :SESSION_KEY)";

void executeCached(fbsql::Transaction& tr, const char* text, const QVariantList& params)
{
    fbsql::Statement st(tr.connection(), tr, QString::fromLatin1(text), fbsql::Statement::Prepare::Cached);
    st.bindAll(params);
    st.execute();
}
} // namespace

bool TScripter::clearRecords(fbsql::Statement& del, const TIDs& ids, std::int32_t peerOffset, const QString& key)
{
    // A record's run was carried whole in an ask (GetLastID), so its first id stands for it.
    const auto runs = IdRuns(ids);
    for (const auto& [first, last] : runs) {
        del.bindAll({peerOffset, QVariant::fromValue<qlonglong>(first), QVariant::fromValue<qlonglong>(last), key});
        del.execute();
    }
    return !runs.empty();
}

void TScripter::PrepareReceiving()
{
    try {
        Receiving& r = receiving();
        r.get(r.clearIds, kClearRecords);
        r.get(r.recordIds, kRecordRuns);
        r.get(r.lastIds, kLastIdsSql);
        // The results are stored when the exchange ends, and the peer waits for that.
        for (const char* text : {kSaveBothResults, kSaveLocalResult, kSaveRemoteResult, kClearRecords})
            fbsql::Statement(*FDB, r.tr, QString::fromLatin1(text), fbsql::Statement::Prepare::Cached);
    } catch (const std::exception&) {
        EndReceiving();
    }
}

TScripter::BatchResult TScripter::ExecBatch(const TScriptsList& scripts, std::int32_t peerOffset,
                                            const BeforeScript& before, const StopTest& stopped, const TIDs& onRecord,
                                            const TIDs& acknowledged)
{
    // A chunk is committed with its recorded ids; a kill loses only the open chunk, whose
    // scripts the peer sends again.
    constexpr std::size_t kChunk = 1000;
    BatchResult result;
    Receiving& r = receiving();
    std::vector<std::int64_t> done;
    done.reserve(std::min(scripts.size(), kChunk));
    const auto recorded = IdRuns(onRecord);
    std::size_t skipped = 0;
    try {
        bool written = clearRecords(r.get(r.clearIds, kClearRecords), acknowledged, peerOffset, m_key);
        auto flush = [&] {
            result.executed += skipped;
            skipped = 0;
            if (done.empty() && !written)
                return;
            recordRuns(r, done, peerOffset);
            r.commit();
            result.executed += done.size();
            done.clear();
            written = false;
        };
        // Scripts up to here ran in a block that the server refused: they run one by
        // one, so that the failing one stops the batch exactly there.
        std::size_t oneByOneUntil = 0;
        Group group;
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            if (stopped && stopped())
                break;
            const ParameterizedScript* known = nullptr;
            if (i >= oneByOneUntil) {
                if (const std::size_t n = groupAt(r, scripts, i, kChunk - done.size(), recorded, group)) {
                    if (execGroup(r, group, n)) {
                        for (std::size_t k = i; k < i + n; ++k) {
                            if (before)
                                before(k);
                            done.push_back(scripts[k].ScriptID);
                        }
                        i += n - 1;
                        if (done.size() >= kChunk)
                            flush();
                        continue;
                    }
                    oneByOneUntil = i + n;
                } else if (group.parsed) {
                    known = &group.head;
                }
            }
            if (before)
                before(i);
            if (inRuns(recorded, scripts[i].ScriptID)) {
                ++skipped;
                continue;
            }
            try {
                execOne(r, scripts[i], peerOffset, known);
            } catch (const ChunkLost&) {
                throw;
            } catch (const std::exception& e) {
                flush();
                result.error = QString::fromUtf8(e.what());
                return result;
            }
            done.push_back(scripts[i].ScriptID);
            if (done.size() >= kChunk)
                flush();
        }
        flush();
        return result;
    } catch (...) {
        // The open chunk is lost as a whole; its scripts stay unacknowledged.
        EndReceiving();
        throw;
    }
}

void TScripter::ExecScript(const TScript& script, std::int32_t peerOffset)
{
    Receiving& r = receiving();
    try {
        execOne(r, script, peerOffset);
        recordRuns(r, {script.ScriptID}, peerOffset);
        r.commit();
    } catch (const std::exception& e) {
        EndReceiving();
        const QString text = QString::fromUtf8(e.what());
        if (text.startsWith(QLatin1String("TScripter.ExecScript(")))
            throw;
        rethrowWithStep("TScripter.ExecScript", QStringLiteral("7"), e);
    }
}

TIDs TScripter::GetLastID(std::int32_t peerOffset)
{
    // A remote database asks before it has heard the central's offset (0 then); its only
    // peer is the central, so every id it holds is the central's. Without them the first
    // ask after an interrupted exchange would get the executed scripts again.
    const bool anyPeer = peerOffset == 0 && !isCentral();
    // A row stands for the run of ids from LAST_TABLE_ID_RECEIVED to LAST_TABLE_ID_TO.
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    auto take = [&](const fbsql::Statement& st) {
        const std::int64_t first = st.value(0).toLongLong();
        const std::int64_t last = st.isNull(1) ? first : std::max<std::int64_t>(first, st.value(1).toLongLong());
        runs.emplace_back(first, last);
    };
    const QVariantList params = anyPeer ? QVariantList{-1, 1} : QVariantList{peerOffset, 0};
    if (m_recv) {
        // Inside the receiving half the open transaction sees what it has just committed.
        fbsql::Statement& st = m_recv->get(m_recv->lastIds, kLastIdsSql);
        st.bindAll(params);
        st.execute();
        while (st.fetch())
            take(st);
        st.closeCursor();
    } else {
        try {
            fbsql::Statement st(*FDB, readTransaction(), QString::fromLatin1(kLastIdsSql),
                                fbsql::Statement::Prepare::Cached);
            st.bindAll(params);
            st.execute();
            while (st.fetch())
                take(st);
            st.closeCursor();
        } catch (...) {
            endReadTransaction();
            throw;
        }
    }
    // The runs in order, each id once (runs may overlap).
    std::sort(runs.begin(), runs.end());
    TIDs ids{-1};
    for (const auto& [first, last] : runs)
        for (std::int64_t id = std::max(first, ids.size() > 1 ? ids.back() + 1 : first); id <= last; ++id)
            ids.push_back(id);
    return ids;
}

void TScripter::DelLastReceivedIDs(std::int32_t peerOffset)
{
    sql::Execute(*FDB, QStringLiteral("execute procedure RPL_CLEAR_LAST_IDS(:DB_OFFSET, null, null, :SESSION_KEY)"),
                 {peerOffset, m_key});
}

void TScripter::DeleteScripts(const TIDs& ids, std::int32_t peerOffset)
{
    // One transaction for the whole list and one statement per run of consecutive ids:
    // acknowledging is repeatable, so a list cut short by a failure is simply sent again.
    const auto runs = IdRuns(ids);
    if (runs.empty())
        return;
    auto tr = takeWriteTransaction();
    // The central marks a run as one row of delivery marks; a remote drops its rows.
    fbsql::Statement st(*FDB, *tr, QString::fromLatin1(isCentral() ? kMarkSentSql : kDropSentSql),
                        fbsql::Statement::Prepare::Cached);
    for (const auto& [first, last] : runs) {
        if (isCentral())
            st.bindAll(
                {QVariant::fromValue<qlonglong>(first), QVariant::fromValue<qlonglong>(last), peerOffset, m_key});
        else
            st.bindAll({QVariant::fromValue<qlonglong>(first), QVariant::fromValue<qlonglong>(last), m_key});
        st.execute();
    }
    tr->commit();
}

void TScripter::DeleteSendedScripts()
{
    sql::Execute(*FDB, QStringLiteral("execute procedure RPL_DEL_SENDED"));
}

void TScripter::SaveLocalResult(std::int32_t peerOffset, const QString& text, const TIDs& acknowledged,
                                const std::optional<QString>& remoteResult)
{
    auto tr = takeWriteTransaction();
    if (!IdRuns(acknowledged).empty()) {
        fbsql::Statement del(*FDB, *tr, QString::fromLatin1(kClearRecords), fbsql::Statement::Prepare::Cached);
        clearRecords(del, acknowledged, peerOffset, m_key);
    }
    if (remoteResult)
        executeCached(*tr, kSaveBothResults, {peerOffset, text, *remoteResult, m_key});
    else
        executeCached(*tr, kSaveLocalResult, {peerOffset, text, m_key});
    tr->commit();
}

void TScripter::SaveRemoteResult(std::int32_t peerOffset, const QString& text)
{
    auto tr = takeWriteTransaction();
    executeCached(*tr, kSaveRemoteResult, {peerOffset, text, m_key});
    tr->commit();
}

std::vector<std::pair<std::int64_t, std::int64_t>> IdRuns(std::vector<std::int64_t> ids)
{
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<std::pair<std::int64_t, std::int64_t>> runs;
    for (std::int64_t id : ids) {
        if (id <= 0)
            continue;
        if (!runs.empty() && runs.back().second == id - 1)
            runs.back().second = id;
        else
            runs.emplace_back(id, id);
    }
    return runs;
}

} // namespace saveno
