// Same-shape inserts of a received batch executed as one block: finding the run of
// them at a script, declaring and preparing the block, and running it.
#include "saveno/scripter_receiving.h"

#include "saveno/script_params.h"

#include "common/fbsql/statement.h"

#include <QRegularExpression>

#include <algorithm>

namespace saveno {

using namespace scripter;

namespace {

// Same-shape inserts of a batch run as one execute block of up to this many rows: one
// call into the server instead of one per row. On an attachment of the same process a
// block of more than eight rows saves little more (the rows' own work is the same), but
// over a network each call is a round trip: a batch of 1000 rows in blocks of 64 takes
// 6-10% less time in its blocks than in blocks of 32, while blocks of 128 save nothing
// more and cost more to prepare. Each size a batch needs (2, 4, ... 64) is prepared once
// per shape.
constexpr std::size_t kGroupRows = 64;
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

} // namespace saveno
