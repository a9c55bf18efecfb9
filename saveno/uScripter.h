#pragma once
#include "saveno/script_params.h"
#include "saveno/script_text.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace saveno {

class TAllOptions;
class TLogger;

// Turns change-log rows into statements for a peer, executes the statements a peer
// sends, and keeps the bookkeeping that makes an exchange resumable. One thread at a
// time uses a scripter and its own connection.
class TScripter {
public:
    // A batch of at least twice this many rows is built in parts of at least this many.
    static constexpr std::size_t kMinPart = 150;

    TScripter(const TAllOptions& options, TLogger& logger);
    ~TScripter();

    bool ConnectToDB();
    bool DisconnectFromDB();

    // Called before the 10th, 20th, ... row of a batch; keeps the peer waiting.
    using KeepAlive = std::function<void()>;
    using StopTest = std::function<bool()>;
    // The next batch for the peer, or none when nothing is pending; with afterId only the
    // rows after it (the batch that follows one still on its way).
    std::optional<TScriptsList> GetChanges(std::int32_t peerOffset, const QString& peerName, const KeepAlive& keepAlive,
                                           const StopTest& stopped,
                                           std::int64_t afterId = std::numeric_limits<std::int64_t>::min());
    TScript GetScript(QChar operation, const QString& table, std::int64_t id);
    // Executes one received statement with its bookkeeping in one transaction; raises
    // and leaves nothing behind when it fails.
    void ExecScript(const TScript& script, std::int32_t peerOffset);

    // What ExecBatch did: how many scripts from the front are committed and recorded,
    // and the error of the one after them when it failed (it left nothing behind).
    struct BatchResult {
        std::size_t executed = 0;
        std::optional<QString> error;
        // Scripts skipped as executed before (on record when the ask went): the sender
        // lost their acknowledgement. They are recorded again and counted in executed.
        TIDs again;
    };
    // Called before each script of a batch with its index.
    using BeforeScript = std::function<void(std::size_t)>;
    // Executes a received batch in order: chunks of scripts in one transaction each, with
    // the executed ids recorded in that transaction. Stops at the first failing script or
    // when stopped. onRecord holds the ids the ask of this batch carried: they are on
    // record as executed, so a script among them is skipped (a sender that lost its
    // acknowledgement sends it again) and recorded again. acknowledged holds the ids of
    // the ask before: the sender has taken them in by now, so their records go with the
    // first chunk, except those this batch brings again.
    BatchResult ExecBatch(const TScriptsList& scripts, std::int32_t peerOffset, const BeforeScript& before,
                          const StopTest& stopped, const TIDs& onRecord = {}, const TIDs& acknowledged = {});
    // Starts the receiving transaction and prepares its bookkeeping now, while the peer
    // builds its first batch (a failure is left for ExecBatch to meet and report).
    void PrepareReceiving();
    // Drops the receiving transaction and its prepared statements (end of an exchange half).
    void EndReceiving();

    TIDs GetLastID(std::int32_t peerOffset);
    void DelLastReceivedIDs(std::int32_t peerOffset);
    void DeleteScripts(const TIDs& ids, std::int32_t peerOffset);
    void DeleteSendedScripts();
    // Stores the result of a receiving half, with the peer's result of the half before
    // when given; the records of acknowledged ids go in the same transaction (see
    // ExecBatch).
    void SaveLocalResult(std::int32_t peerOffset, const QString& text, const TIDs& acknowledged = {},
                         const std::optional<QString>& remoteResult = std::nullopt);
    void SaveRemoteResult(std::int32_t peerOffset, const QString& text);

    fbsql::Connection& Database() { return *FDB; }

    // Scripters on connections of their own that read and build parts of a large batch
    // at the same time as this one (opened when first needed). None of them may be
    // building for another scripter meanwhile. With free, the last partner is lent: its
    // owner uses it until free is ready (then waits for its peer, and for this build
    // before it uses the partner again), so a part on it waits for free first.
    void SetBuildPartners(std::vector<TScripter*> partners, std::shared_future<void> free = {});

    // Scripts left out of the last batch because one alone is larger than a frame.
    const std::vector<std::int64_t>& OversizedScripts() const { return m_oversized; }

    // Opens the connection in the background and prepares there the statements that
    // building a batch reads with, so that a build finds them ready (see AwaitConnected).
    void ConnectAhead();
    // Waits for a connection opened ahead, or opens it now (also when opening it ahead
    // failed; a failure of that raises).
    void AwaitConnected();
    // False when the connection, open or being opened, no longer reaches its server.
    bool Usable();
    // Prepares the statements of an acknowledgement and of an ask list on this
    // connection, so that neither waits for the server to prepare it on the way.
    void PrepareExchangeStatements();
    // Starts now, while the peer works, the transaction in which the next
    // acknowledgement or result is written (DeleteScripts, SaveLocalResult,
    // SaveRemoteResult): starting a transaction that may write writes the database
    // header, which forced writes make a wait for the disk. A failure is left for the
    // writer to meet.
    void StartWriteAhead();
    // Ends one started ahead that no writer took (end of an exchange).
    void DropWriteAhead();

private:
    struct Receiving;
    struct Details;
    struct ListRow {
        std::int64_t id;
        QString table;
        QChar op;
        int layout = 0; // the insert's RPL_INSERT_LAYOUTS row, 0 when none
        // The insert's values packed in its log row (RPL_TABLES.INSERT_VALUES), as UTF-8.
        std::optional<QByteArray> packed;
    };
    // Reads the layouts of the rows that are not known yet (they never change).
    void loadLayouts(fbsql::Transaction& tr, const std::vector<ListRow>& rows);
    using Layouts = std::unordered_map<int, TInsertLayout>;
    // The rows of an insert logged under a layout, completed (CompleteInsertRows).
    static void completeInsert(const ListRow& row, const Layouts& layouts, Details& d);
    TScript buildScript(QChar op, const QString& table, std::int64_t id, const Details& d) const;
    // Scripts built, each with its encoded size.
    using Part = std::vector<std::pair<TScript, std::size_t>>;
    void buildPart(fbsql::Connection& conn, fbsql::Transaction& tr, const std::vector<ListRow>& list, std::size_t begin,
                   std::size_t end, const Layouts& layouts, Part& out) const;
    Receiving& receiving();
    // The read-only transaction kept open on the connection for the reads of exchanges
    // (ask lists, change lists and details), started when first needed. It reads
    // committed data, so each statement sees what is committed when it runs, as in a new
    // transaction; but starting one writes the database header, which forced writes make
    // a wait for the disk. A read-only one of that kind holds back no garbage collection.
    fbsql::Transaction& readTransaction();
    // Ends it (a failed read, or the connection closing).
    void endReadTransaction();
    // The transaction started ahead, or a new one.
    std::unique_ptr<fbsql::Transaction> takeWriteTransaction();
    // parsed: the script's ParameterizeScript when the caller has it already. False when
    // the script is an insert whose row this database holds already (heldAlready).
    bool execOne(Receiving& r, const TScript& script, std::int32_t peerOffset,
                 const ParameterizedScript* parsed = nullptr);
    // Whether a plain insert that the table's key refused stands in the table already
    // with the same values: a script executed before whose record is gone.
    bool heldAlready(Receiving& r, const TScript& script, const ParameterizedScript& p);
    struct Group;
    // How many scripts from first on (at least two) run together as one block, or 0.
    std::size_t groupAt(Receiving& r, const TScriptsList& scripts, std::size_t first, std::size_t most,
                        const std::vector<std::pair<std::int64_t, std::int64_t>>& recorded, Group& g);
    // Runs the first n rows of the group as one block; false when the server refused it,
    // which leaves nothing of it behind.
    bool execGroup(Receiving& r, const Group& g, std::size_t n);
    // The block of n rows of the group's shape with these declared text lengths, prepared
    // when first needed (key names it); null when the server refused it.
    fbsql::Statement* prepareBlock(Receiving& r, const Group& g, std::size_t n, const std::vector<int>& steps,
                                   const QString& key);
    // How a block declares each parameter of the shape (see groupAt); empty when the
    // shape's statement cannot be prepared.
    const std::vector<QString>* blockDeclarations(Receiving& r, const QString& shape);
    void recordRuns(Receiving& r, const std::vector<std::int64_t>& ids, std::int32_t peerOffset);
    // Deletes the records whose run starts at one of the ids; true when there was one.
    static bool clearRecords(fbsql::Statement& del, const TIDs& ids, std::int32_t peerOffset, const QString& key);
    // Asks the database for this attachment's key of the bookkeeping procedures.
    void openSession();

    bool isCentral() const;
    std::int32_t ownOffset() const;
    // Whether partner i is the lent one (see SetBuildPartners).
    bool isLent(std::size_t partner) const;
    // Whether partner i may start a part now: it is not lent, or its owner is done with it.
    bool partnerFree(std::size_t partner) const;

    const TAllOptions& FAllOptions;
    TLogger& m_log;
    std::unique_ptr<fbsql::Connection> FDB;
    // The attachment's key (RPL_SESSION_OPEN), which every bookkeeping call passes: the
    // peer's statements run on the same attachment and role, but never learn it.
    QString m_key;
    std::unique_ptr<fbsql::Transaction> m_read;
    std::unique_ptr<fbsql::Transaction> m_writeAhead;
    std::unique_ptr<Receiving> m_recv;
    std::vector<std::int64_t> m_oversized;
    std::vector<TScripter*> m_partners;
    std::shared_future<void> m_partnersFree;
    // Insert layouts read so far on this connection.
    Layouts m_layouts;
    // A connection being opened in the background (ConnectAhead); last, so that it is
    // waited for before the connection goes.
    std::future<void> m_connecting;
};

// Runs of consecutive ids (first, last), ascending; ids below 1 are left out.
std::vector<std::pair<std::int64_t, std::int64_t>> IdRuns(std::vector<std::int64_t> ids);

} // namespace saveno
