#pragma once
#include "common/fbsql/fb_api.h"
#include "common/fbsql/statement.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

namespace fbsql {

// The character sets a statement meets: bytes, and the texts of the attachment.
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

// The type an input value travels in; the input message is built again only when the
// values' types change.
struct InputSlot {
    unsigned type = 0;  // SQL_* with the null bit, 0 for a Null value
    int subType = 0;
    unsigned charSet = 0;
    unsigned length = 0;
    bool operator==(const InputSlot&) const = default;
};

// What preparing one statement text gives: the server's statement with its descriptions,
// the output buffer and the input message last built for it. A statement prepared on an
// attachment can run in any transaction of that attachment.
struct Prepared {
    Prepared() = default;
    ~Prepared();
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    QString key;
    std::uint64_t generation = 0;  // of the attachment it was prepared on
    Firebird::IStatement* stmt = nullptr;
    unsigned type = 0;
    Firebird::IMessageMetadata* inMeta = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    QStringList paramNames;  // one per parameter the server takes ("" for "?" ones)
    QStringList textNames;   // the text's own ":NAME"s
    std::vector<unsigned> declaredTypes;  // of the parameters, without the null bit
    std::vector<unsigned> declaredCharSets;
    std::vector<int> declaredSubTypes;
    std::vector<int> declaredScales;
    std::vector<unsigned> declaredLengths;
    std::vector<Column> columns;
    std::vector<unsigned> offsets;
    std::vector<unsigned> nullOffsets;
    std::vector<unsigned char> outBuf;

    std::vector<InputSlot> boundSlots;
    Firebird::IMessageMetadata* boundMeta = nullptr;
    std::vector<unsigned> boundOffsets;
    std::vector<unsigned> boundNullOffsets;
    unsigned boundLength = 0;
    std::vector<unsigned char> inBuf;
    // Scratch of each execute, kept to spare the allocations.
    std::vector<InputSlot> wantedSlots;
    std::vector<QByteArray> inBytes;
    // The room of the values of its user's parameters, handed on from user to user.
    std::vector<QVariant> paramValues;

    // Learnt on a run: a select that needs a read-write transaction.
    bool writes = false;
    // What a user derives from the description, kept with it (a data set's field list).
    std::shared_ptr<const void> derived;
    // When it was last given back to the cache.
    std::chrono::steady_clock::time_point lastUsed;
};

// The time a kept statement may stay unused before it is freed, for caches made from now
// on (a kept statement holds its procedures and tables in use: no other attachment can
// alter them, and a table's new columns stay unseen).
void setStatementIdleTime(std::chrono::milliseconds idle);
std::chrono::milliseconds statementIdleTime();
inline constexpr std::chrono::seconds kDefaultStatementIdleTime{30};

// True for a text the cache does not keep: a select of every column ("*" or "t.*"),
// whose column list the server fixes when it prepares it.
bool selectsEveryColumn(const QString& sql);

// Prepared statements of one attachment by their text, the least recently used dropped
// first when it is full, and any that has not run for the idle time freed: by the next
// use of the cache, and, on a thread with an event loop, by a timer while nothing runs.
// A statement in use is taken out and put back when its user is done, so two users never
// share one cursor.
class StatementCache : public std::enable_shared_from_this<StatementCache> {
public:
    using Clock = std::chrono::steady_clock;

    explicit StatementCache(std::size_t capacity = 128);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    std::unique_ptr<Prepared> take(const QString& key);
    void put(std::unique_ptr<Prepared> p);
    // Puts back a statement prepared on the attachment it serves now; frees it otherwise.
    void giveBack(std::unique_ptr<Prepared> p);
    // Frees every statement kept (the attachment must still be there).
    void clear();
    // Gives up every statement kept, the most recently used first.
    std::vector<std::unique_ptr<Prepared>> takeAll();
    std::size_t size() const;
    // The attachment it serves: statements are taken back only from the attachment that
    // is open now.
    void attached(std::uint64_t generation, Firebird::IAttachment* attachment = nullptr);
    void detached();
    std::size_t capacity() const { return m_capacity; }

    void setIdleTime(std::chrono::milliseconds idle);
    std::chrono::milliseconds idleTime() const;
    // Frees what has not run since now - the idle time; the number freed.
    std::size_t releaseIdle(Clock::time_point now = Clock::now());

private:
    using List = std::list<std::unique_ptr<Prepared>>;
    void keep(std::unique_lock<std::mutex>& lock, std::unique_ptr<Prepared>& p, List& dropped);
    // Moves the statements idle at now into out (freed by the caller, unlocked).
    void takeIdle(Clock::time_point now, List& out);
    void armTimer();
    void onTimer();

    mutable std::mutex m_mutex;
    std::size_t m_capacity;
    std::chrono::milliseconds m_idle;
    std::uint64_t m_generation = 0;
    bool m_open = false;
    Firebird::IAttachment* m_attachment = nullptr;
    // Made on the first put from a thread with an event loop; it fires on that thread.
    QTimer* m_timer = nullptr;
    bool m_timerArmed = false;
    List m_lru;  // most recently used first
    // Nodes of statements taken out, kept empty for their return: a statement opened
    // over and over moves between the two lists without an allocation.
    List m_spare;
    QHash<QString, List::iterator> m_index;
};

}  // namespace fbsql
