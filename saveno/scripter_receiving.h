#pragma once
// The receiving half of the scripter, shared by its two files: the receiving transaction
// with the statements it prepares, and a run of same-shape inserts executed as one block.
#include "saveno/script_params.h"
#include "saveno/uScripter.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace saveno {

// The receiving half's transaction and the statements it prepares once: the bookkeeping,
// the savepoint of a script of several statements, and one statement per shape of the
// received scripts (ParameterizeScript).
struct TScripter::Receiving {
    static constexpr std::size_t kMaxShapes = 256;

    explicit Receiving(fbsql::Connection& db) : tr(db, fbsql::TransactionSet::Write), db(db)
    {
        tr.start();
        // Changes made here come from a peer: the change-log triggers leave them out. The
        // context lives as long as the transaction, and a retaining commit keeps both for
        // the next chunk.
        fbsql::Statement applying(
            db, tr, QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'RPL_APPLYING', '1') from RDB$DATABASE"));
        applying.execute();
        applying.fetch(); // the context is set when the row is read
        applying.closeCursor();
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
    void commit() { tr.commitRetaining(); }

    fbsql::Transaction tr;
    fbsql::Connection& db;
    std::unique_ptr<fbsql::Statement> clearIds, recordIds, queueScript, savepoint, release, undo;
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

namespace scripter {

// Whether id lies in one of the runs (ascending, as IdRuns gives them).
inline bool inRuns(const std::vector<std::pair<std::int64_t, std::int64_t>>& runs, std::int64_t id)
{
    auto it =
        std::upper_bound(runs.begin(), runs.end(), id,
                         [](std::int64_t v, const std::pair<std::int64_t, std::int64_t>& r) { return v < r.first; });
    return it != runs.begin() && std::prev(it)->second >= id;
}

} // namespace scripter

} // namespace saveno
