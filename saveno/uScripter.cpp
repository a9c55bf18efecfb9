#include "saveno/uScripter.h"

#include "saveno/CustomSQL.h"
#include "saveno/all_options.h"
#include "saveno/replication_wire.h"
#include "saveno/uLogger.h"

#include <stdexcept>

namespace saveno {

namespace sql = SavenoSqlHelpers;

namespace {

[[noreturn]] void rethrowWithStep(const char* where, const QString& step, const std::exception& e)
{
    throw std::runtime_error(
        (QString::fromLatin1(where) + QLatin1Char('(') + step + QStringLiteral("): ") + QString::fromUtf8(e.what()))
            .toStdString());
}

QVariant cell(const fbsql::Statement& st, int i)
{
    return st.isNull(i) ? QVariant() : st.value(i);
}

}  // namespace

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
    if (FDB->isOpen())
        FDB->close();
    FDB->setParams(FAllOptions.WorkParams());
    FDB->open();
    return FDB->isOpen();
}

bool TScripter::DisconnectFromDB()
{
    if (FDB->isOpen())
        FDB->close();
    return !FDB->isOpen();
}

std::optional<TScriptsList> TScripter::GetChanges(std::int32_t peerOffset, const QString& peerName,
                                                  const KeepAlive& keepAlive, const StopTest& stopped)
{
    QString step = QStringLiteral("1");
    try {
        auto q = sql::OpenQuery(*FDB, QStringLiteral(
            "select first :CNT T.ID, T.TABLE_NAME, T.OPERATION from RPL_TABLES T where not exists(select first 1 1 "
            "from RPL_TABLES_SENDED_LOG L where L.TABLE_ID = T.ID and L.DB_OFFSET = :DB_OFFSET) order by T.ID"),
            {FAllOptions.FServiceOptions.ScriptSendCnt, peerOffset});
        step = QStringLiteral("2");
        TScriptsList batch;
        // Room in one frame for the scripts message around the scripts.
        std::size_t frameBytes = 1 + 4 + 4 + 4;
        int row = 0, lastKeepAlive = 0;
        const QString postfix = isCentral() ? LogPostfixFor(peerName) : QString();
        while (true) {
            step = QStringLiteral("3");
            if (!q->st->fetch())
                break;
            ++row;
            if (row / 10 > lastKeepAlive) {
                lastKeepAlive = row / 10;
                if (keepAlive)
                    keepAlive();
            }
            const std::int64_t id = q->st->value(0).toLongLong();
            const QString table = q->st->value(1).toString().trimmed();
            const QString op = q->st->value(2).toString().trimmed();
            TScript s = GetScript(op.isEmpty() ? QChar() : op.at(0), table, id);
            // A batch stays inside the frame cap of the receiver; the rest goes next time.
            const std::size_t size = wire::encodedSize(s);
            if (!batch.empty() && frameBytes + size > wire::kMaxFrameSize)
                break;
            frameBytes += size;
            m_log.AddToLog(QStringLiteral("Script id = \"%1\", script = \"%2\"").arg(id).arg(s.Script), lInfo, true,
                           postfix);
            batch.push_back(std::move(s));
            step = QStringLiteral("4");
            if (stopped && stopped())
                break;
        }
        q->tr->rollback();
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
        auto tr = sql::NewTransaction(*FDB);
        auto open = [&](const QString& text) {
            auto st = std::make_unique<fbsql::Statement>(*FDB, *tr, text);
            st->bindAll({QVariant::fromValue<qlonglong>(id)});
            st->execute();
            return st;
        };
        std::vector<TFieldValue> fields, keys;
        std::vector<TTimeValue> times;
        std::vector<TBlobValue> blobs;
        QString stored;
        std::int32_t storedFrom = 0;
        const bool iua = op == QLatin1Char('I') || op == QLatin1Char('U') || op == QLatin1Char('A');
        if (iua) {
            auto st = open(QStringLiteral(
                "select T.TABLE_NAME, T.OPERATION, F.FIELD_NAME, F.NEW_VALUE from RPL_TABLES T, RPL_FIELDS F "
                "where T.ID = :TABLE_ID and T.ID = F.LOG_TABLES_ID"));
            while (st->fetch())
                fields.push_back({st->value(2).toString().trimmed(), cell(*st, 3)});
        }
        step = QStringLiteral("2");
        if (op == QLatin1Char('A') || op == QLatin1Char('D') || op == QLatin1Char('U')) {
            auto st = open(QStringLiteral("select KEY_FIELD, KEY_VALUE from RPL_KEYS where LOG_TABLES_ID = :TABLE_ID"));
            while (st->fetch())
                keys.push_back({st->value(0).toString().trimmed(), cell(*st, 1)});
        }
        step = QStringLiteral("3");
        if (iua) {
            auto st = open(QStringLiteral(
                "select T.FIELD_NAME, T.VALUE_TIME, T.VALUE_DATE, T.VALUE_TIMESTAMP from RPL_TIMES T "
                "where T.LOG_TABLES_ID = :TABLE_ID"));
            while (st->fetch())
                times.push_back({st->value(0).toString().trimmed(), cell(*st, 1), cell(*st, 2), cell(*st, 3)});
            auto bl = open(QStringLiteral(
                "select B.FIELD_NAME, B.NEW_BLOB_VALUE from RPL_BLOB_FIELDS B where B.LOG_TABLES_ID = :TABLE_ID"));
            while (bl->fetch()) {
                TBlobValue b{bl->value(0).toString().trimmed(), std::nullopt};
                if (!bl->isNull(1)) {
                    const QVariant v = bl->value(1);
                    b.value = v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
                }
                blobs.push_back(std::move(b));
            }
        }
        step = QStringLiteral("4");
        if (op == QLatin1Char('Q') || op == QLatin1Char('S')) {
            auto st = open(QStringLiteral(
                "select S.SCRIPT, S.DB_OFFSET_FROM from RPL_RECEIVED_SCRIPTS S where S.TABLE_ID = :TABLE_ID"));
            if (st->fetch()) {
                stored = st->value(0).toString();
                storedFrom = st->value(1).toInt();
            }
        }
        step = QStringLiteral("5.1");
        TScript s;
        switch (op.unicode()) {
        case 'I': s = GetInsertScript(table, fields, times, blobs); break;
        case 'U': s = GetUpdateScript(table, fields, keys, times, blobs); break;
        case 'D': s = GetDeleteScript(table, keys); break;
        case 'A': s = GetAccummScript(table, fields, keys, times); break;
        case 'Q':
        case 'S': break;
        default: throw std::runtime_error(QStringLiteral("Unknown operation \"%1\"").arg(op).toStdString());
        }
        s.DBOffset = ownOffset();
        if (op == QLatin1Char('Q') || op == QLatin1Char('S')) {
            s.Script = stored;
            s.DBOffset = storedFrom;
        }
        if (!isCentral() && (op == QLatin1Char('A') || op == QLatin1Char('Q')))
            s.ScriptType = 1;
        step = QStringLiteral("6");
        s.ScriptID = id;
        tr->rollback();
        return s;
    } catch (const std::exception& e) {
        rethrowWithStep("TScripter.GetScript", step, e);
    }
}

void TScripter::ExecScript(const TScript& script, std::int32_t peerOffset)
{
    QString step = QStringLiteral("1");
    try {
        auto tr = sql::NewTransaction(*FDB);
        // Changes made here come from a peer: the change-log triggers leave them out.
        sql::ExecuteIn(*tr, QStringLiteral(
            "select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        if (script.ScriptType == 1) {
            step = QStringLiteral("2");
            const std::int64_t queued = sql::GeneratorValue(*FDB, QStringLiteral("GEN_RPL_TABLES_ID"));
            sql::ExecuteIn(*tr, QStringLiteral(
                "insert into RPL_TABLES (ID, TABLE_NAME, OPERATION, DATE_TIME) values (:ID, '', 'S', current_timestamp)"),
                {QVariant::fromValue<qlonglong>(queued)});
            step = QStringLiteral("3");
            sql::ExecuteIn(*tr, QStringLiteral(
                "insert into RPL_RECEIVED_SCRIPTS (TABLE_ID, SCRIPT, DB_OFFSET_FROM) values (:TABLE_ID, :SCRIPT, "
                ":DB_OFFSET_FROM)"),
                {QVariant::fromValue<qlonglong>(queued), script.Script, peerOffset});
            step = QStringLiteral("4");
        }
        if (ownOffset() != script.DBOffset) {
            step = QStringLiteral("5");
            fbsql::Statement st(*FDB, *tr, script.Script);
            for (std::size_t i = 0; i < script.BlobsList.size() && static_cast<int>(i) < st.paramCount(); ++i)
                st.bind(static_cast<int>(i), script.BlobsList[i]);
            st.execute();
        }
        step = QStringLiteral("6");
        sql::ExecuteIn(*tr, QStringLiteral(
            "update or insert into RPL_LAST_ID (LAST_TABLE_ID_RECEIVED, DB_OFFSET) values (:LAST_TABLE_ID_RECEIVED, "
            ":DB_OFFSET)"),
            {QVariant::fromValue<qlonglong>(script.ScriptID), peerOffset});
        step = QStringLiteral("7");
        tr->commit();
    } catch (const std::exception& e) {
        rethrowWithStep("TScripter.ExecScript", step, e);
    }
}

TIDs TScripter::GetLastID(std::int32_t peerOffset)
{
    TIDs ids{-1};
    // A remote database asks before it has heard the central's offset (0 then); its only
    // peer is the central, so every id it holds is the central's. Without them the first
    // ask after an interrupted exchange would get the executed scripts again.
    const bool anyPeer = peerOffset == 0 && !isCentral();
    auto q = anyPeer ? sql::OpenQuery(*FDB, QStringLiteral("select LAST_TABLE_ID_RECEIVED from RPL_LAST_ID order by 1"))
                     : sql::OpenQuery(*FDB, QStringLiteral(
                           "select LAST_TABLE_ID_RECEIVED from RPL_LAST_ID where DB_OFFSET = :DB_OFFSET order by 1"),
                           {peerOffset});
    while (q->st->fetch())
        ids.push_back(q->st->value(0).toLongLong());
    return ids;
}

void TScripter::DelLastReceivedIDs(std::int32_t peerOffset)
{
    sql::Execute(*FDB, QStringLiteral("delete from RPL_LAST_ID where DB_OFFSET = :DB_OFFSET"), {peerOffset});
}

void TScripter::DeleteScripts(const TIDs& ids, std::int32_t peerOffset)
{
    // One transaction for the whole list: acknowledging is repeatable, and one commit
    // per list instead of two per id keeps large batches from waiting on the disk.
    auto tr = sql::NewTransaction(*FDB);
    std::unique_ptr<fbsql::Statement> find, mark, remove;
    if (isCentral()) {
        find = std::make_unique<fbsql::Statement>(*FDB, *tr, QStringLiteral("select first 1 1 from RPL_TABLES where ID = :ID"));
        mark = std::make_unique<fbsql::Statement>(*FDB, *tr, QStringLiteral(
            "update or insert into RPL_TABLES_SENDED_LOG (TABLE_ID, DB_OFFSET) values (:TABLE_ID, :DB_OFFSET)"));
    } else {
        remove = std::make_unique<fbsql::Statement>(*FDB, *tr, QStringLiteral("delete from RPL_TABLES where ID = :ID"));
    }
    for (std::int64_t id : ids) {
        if (id <= 0)
            continue;
        const QVariant v = QVariant::fromValue<qlonglong>(id);
        if (isCentral()) {
            find->bindAll({v});
            find->execute();
            const bool present = find->fetch();
            find->closeCursor();
            if (present) {
                mark->bindAll({v, peerOffset});
                mark->execute();
            }
        } else {
            remove->bindAll({v});
            remove->execute();
        }
    }
    find.reset();
    mark.reset();
    remove.reset();
    tr->commit();
}

void TScripter::DeleteSendedScripts()
{
    sql::Execute(*FDB, QStringLiteral("execute procedure RPL_DEL_SENDED"));
}

void TScripter::SaveLocalResult(std::int32_t peerOffset, const QString& text)
{
    sql::Execute(*FDB, QStringLiteral(
        "update or insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_LOCAL) values (:DB_OFFSET, "
        "current_timestamp, :ERROR_LOCAL) matching (DB_OFFSET)"),
        {peerOffset, text});
}

void TScripter::SaveRemoteResult(std::int32_t peerOffset, const QString& text)
{
    sql::Execute(*FDB, QStringLiteral(
        "update or insert into RPL_LAST_ERROR (DB_OFFSET, DATE_TIME, ERROR_REMOTE) values (:DB_OFFSET, "
        "current_timestamp, :ERROR_REMOTE) matching (DB_OFFSET)"),
        {peerOffset, text});
}

}  // namespace saveno
