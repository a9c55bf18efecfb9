// The receiving half of the scripter: executing received scripts one by one or grouped
// into blocks, and the bookkeeping of what was received and sent.
#include "saveno/scripter_receiving.h"
#include "saveno/uScripter.h"

#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/replication_wire.h"
#include "saveno/script_params.h"
#include "saveno/scripter_shared.h"
#include "saveno/uLogger.h"

#include "common/fbsql/client.h"
#include "common/fbsql/error.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace saveno {

namespace sql = SavenoSqlHelpers;
using namespace scripter;

// Made and destroyed here, where the receiving state is a complete type.
TScripter::TScripter(const TAllOptions& options, TLogger& logger)
    : FAllOptions(options), m_log(logger), FDB(std::make_unique<fbsql::Connection>(options.WorkParams()))
{
}

TScripter::~TScripter() = default;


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

namespace {

// The server's refusals of a second row with the same primary or unique key.
constexpr unsigned kUniqueKeyViolation = 335544665;
constexpr unsigned kDuplicateInIndex = 335544349;

bool keyRefused(const std::exception& e)
{
    const auto* f = dynamic_cast<const fbsql::Error*>(&e);
    if (!f)
        return false;
    for (unsigned code : f->engineCodes())
        if (code == kUniqueKeyViolation || code == kDuplicateInIndex)
            return true;
    return false;
}

// The items of a comma-separated list without brackets or quotes inside, trimmed.
QStringList listItems(const QString& list)
{
    QStringList out;
    for (const QString& item : list.split(QLatin1Char(',')))
        out << item.trimmed();
    return out;
}

} // namespace

bool TScripter::heldAlready(Receiving& r, const TScript& script, const ParameterizedScript& p)
{
    // "insert into T(C1,C2) values (?,null)" as the change-log builder writes it, its
    // quoted values taken out: the names are plain ones, the values "?", null or a blob.
    static const QRegularExpression insert(
        QStringLiteral("^\\s*insert\\s+into\\s+([A-Za-z][A-Za-z0-9_$]*)\\s*\\(([A-Za-z0-9_$,\\s]*)\\)\\s*values\\s*"
                       "\\(([^()'\"]*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (script.ScriptType == 1 || !p.changed)
        return false;
    const QRegularExpressionMatch m = insert.match(p.shape);
    if (!m.hasMatch())
        return false;
    const QStringList columns = listItems(m.captured(2));
    const QStringList values = listItems(m.captured(3));
    if (columns.size() != values.size())
        return false;
    QString where;
    QVariantList bound;
    std::size_t slot = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
        if (!name.match(columns[i]).hasMatch())
            return false;
        const QString& v = values[i];
        QString test;
        if (v == QLatin1String("?")) {
            if (slot >= p.params.size() || p.params[slot].blob)
                return false;
            test = columns[i] + QStringLiteral(" = ?");
            bound << p.params[slot++].value;
        } else if (v.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
            test = columns[i] + QStringLiteral(" is null");
        } else if (v.startsWith(QLatin1Char(':'))) {
            // A blob value is not compared; the other columns tell the row.
            if (slot < p.params.size() && p.params[slot].blob)
                ++slot;
            continue;
        } else {
            return false;
        }
        where += (where.isEmpty() ? QString() : QStringLiteral(" and ")) + test;
    }
    if (where.isEmpty())
        return false;
    try {
        auto st = r.prepare(QStringLiteral("select first 1 1 from ") + m.captured(1) + QStringLiteral(" where ") + where,
                            false);
        st->bindAll(bound);
        st->execute();
        const bool found = st->fetch();
        st->closeCursor();
        return found;
    } catch (const std::exception&) {
        return false;
    }
}

bool TScripter::execOne(Receiving& r, const TScript& script, std::int32_t peerOffset, const ParameterizedScript* parsed)
{
    QString step = QStringLiteral("1");
    // A script of one statement is undone by the server alone when it fails; a queued
    // script is three, undone together by a savepoint.
    const bool several = script.ScriptType == 1;
    ParameterizedScript p;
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
            p = block ? ParameterizedScript{} : (parsed ? *parsed : ParameterizeScript(script.Script));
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
        // An insert executed before, its record lost with an acknowledgement: the row
        // stands as it would, and the script counts as executed (the server undid only
        // the refused statement).
        if (!several && keyRefused(e) && heldAlready(r, script, p))
            return false;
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
    return true;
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
    // A record goes when its whole run lies in the acknowledged ids (RPL_CLEAR_LAST_IDS).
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
    // A script sent again while on record shows that the sender has not taken in the ask
    // that carried it: its record stays, whatever ask it came with.
    TIDs cleared;
    {
        std::unordered_set<std::int64_t> inBatch;
        for (const TScript& s : scripts)
            if (inRuns(recorded, s.ScriptID))
                inBatch.insert(s.ScriptID);
        for (std::int64_t id : acknowledged)
            if (!inBatch.count(id))
                cleared.push_back(id);
    }
    try {
        bool written = clearRecords(r.get(r.clearIds, kClearRecords), cleared, peerOffset, m_key);
        auto flush = [&] {
            if (done.empty() && !written)
                return;
            // Skipped scripts are recorded again with the executed ones: a record cleared
            // above may have held them.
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
                // Executed before: recorded again, and acknowledged with the next ask.
                result.again.push_back(scripts[i].ScriptID);
                done.push_back(scripts[i].ScriptID);
                if (done.size() >= kChunk)
                    flush();
                continue;
            }
            try {
                if (!execOne(r, scripts[i], peerOffset, known))
                    result.again.push_back(scripts[i].ScriptID);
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
    // The ids go to the peer as taken in, and it drops or marks their changes: only
    // records that are committed with their scripts may be listed. So they are read in
    // the read transaction, which sees each committed record and nothing else, never in
    // the receiving one, which would list records of its own not committed yet.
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

namespace {

// The server's refusals of a change that waits for another transaction's lock.
bool lockRefused(const std::exception& e)
{
    const auto* f = dynamic_cast<const fbsql::Error*>(&e);
    if (!f)
        return false;
    constexpr unsigned kDeadlock = 335544336, kLockConflict = 335544345, kUpdateConflict = 335544451,
                       kConcurrentTransaction = 335544878;
    for (unsigned code : f->engineCodes())
        if (code == kDeadlock || code == kLockConflict || code == kUpdateConflict || code == kConcurrentTransaction)
            return true;
    return false;
}

// Runs a bookkeeping write in transactions of its own until it commits. Its rows may be
// locked for a moment by another transaction: the clean-up, or the work of a service
// killed in the middle of an exchange, which stays until the server has seen it gone.
// Such a write is tried again for a few seconds before it fails.
template <typename Write>
void writeWaitingForLocks(Write&& write)
{
    constexpr auto kStep = std::chrono::milliseconds(100);
    constexpr int kTries = 50;
    for (int attempt = 1;; ++attempt) {
        try {
            write();
            return;
        } catch (const std::exception& e) {
            if (attempt >= kTries || !lockRefused(e))
                throw;
        }
        std::this_thread::sleep_for(kStep);
    }
}

} // namespace

void TScripter::DeleteScripts(const TIDs& ids, std::int32_t peerOffset)
{
    // One transaction for the whole list and one statement per run of consecutive ids:
    // acknowledging is repeatable, so a list cut short by a failure is simply sent again.
    const auto runs = IdRuns(ids);
    if (runs.empty())
        return;
    writeWaitingForLocks([&] {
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
    });
}

void TScripter::DeleteSendedScripts()
{
    writeWaitingForLocks([&] { sql::Execute(*FDB, QStringLiteral("execute procedure RPL_DEL_SENDED")); });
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
