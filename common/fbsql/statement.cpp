/*
 * Prepares SQL text, sends parameter values in a message shaped after them, runs the statement and
 * steps through its rows. Server handles, descriptions and buffers live in a Prepared, which a
 * Statement owns while it exists and may hand to the connection's cache when it ends. A run goes
 * from bound values through buildInput (or from raw texts through executeTexts) to run, and fetch
 * then fills the one output buffer row by row. A transaction must be set before a run, and a new
 * run or another transaction closes the open cursor.
 */
#include "common/fbsql/statement.h"

#include "common/fbsql/blob.h"
#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/prepared.h"
#include "common/fbsql/sql_time.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fbsql {

namespace {

// The input length a text value is given: rounded up, so that texts of other lengths
// reuse the message built for the first.
constexpr unsigned kMaxVarying = 32765;

unsigned textSlotLength(qsizetype bytes)
{
    // Doubles from 32 up to the cap: 20 bytes get 32, 100 get 128, and 20000 get 32765, since
    // 32768 is over the cap. A text beyond the cap gets its own length.
    unsigned n = 32;
    while (n < bytes && n < kMaxVarying)
        n *= 2;
    if (n > kMaxVarying)
        n = kMaxVarying;
    return bytes > n ? static_cast<unsigned>(bytes) : n;
}

// Decides what the destructor may give back to the cache. DDL and the other kinds not listed are
// freed after use.
bool cacheableType(unsigned type)
{
    switch (type) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd:
    case isc_info_sql_stmt_insert:
    case isc_info_sql_stmt_update:
    case isc_info_sql_stmt_delete:
    case isc_info_sql_stmt_exec_procedure:
        return true;
    default:
        return false;
    }
}

// Describes the input message anew for the slots wanted (a slot of type 0 keeps the
// statement's own description) and sizes the message buffer to it.
void describeInput(Prepared& p, const std::vector<InputSlot>& wanted)
{
    const auto n = static_cast<unsigned>(wanted.size());
    Status st;
    Firebird::IMetadataBuilder* b = p.inMeta->getBuilder(st.get());
    Firebird::IMessageMetadata* meta = nullptr;
    try {
        for (unsigned i = 0; i < n; ++i) {
            const InputSlot& s = wanted[i];
            if (s.type == 0)
                continue;
            // Values are sent unscaled. With a declared scale of -2 left in place, the whole
            // number 5 would be read as 0.05.
            b->setScale(st.get(), i, 0);
            // The low bit of a type code marks the slot as nullable, which is why the slots and
            // the tests below use "+ 1".
            b->setType(st.get(), i, s.type);
            if (s.type == SQL_BLOB + 1)
                b->setSubType(st.get(), i, s.subType);
            if (s.type == SQL_VARYING + 1)
                b->setCharSet(st.get(), i, s.charSet);
            b->setLength(st.get(), i, s.length);
        }
        meta = b->getMetadata(st.get());
    } catch (...) {
        b->release();
        throw;
    }
    b->release();
    // The old description goes only after the new one has been built, so a failure above leaves
    // the former one in place.
    if (p.boundMeta)
        p.boundMeta->release();
    p.boundMeta = meta;
    p.boundSlots = wanted;
    p.boundOffsets.resize(n);
    p.boundNullOffsets.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        // Offsets depend on the types and lengths of the slots before them, so each new
        // description needs them read again.
        p.boundOffsets[i] = meta->getOffset(st.get(), i);
        p.boundNullOffsets[i] = meta->getNullOffset(st.get(), i);
    }
    p.boundLength = meta->getMessageLength(st.get());
    p.inBuf.assign(p.boundLength, 0);
}

}  // namespace

std::int64_t pow10(int n)
{
    // Gives 1 for zero or a negative n. The largest n that fits is 18, as 10^19 is beyond a signed
    // 64-bit integer.
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

namespace {
// A whole-number or Boolean value as a 64-bit integer; the common types are read in place.
ISC_INT64 wholeNumberOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(v.constData());
    case QMetaType::Bool:
        return *static_cast<const bool*>(v.constData()) ? 1 : 0;
    default:
        return v.toLongLong();
    }
}
}  // namespace

// Bool is left out on purpose: buildInput sends it as a BOOLEAN or as 0 and 1, depending on the
// parameter.
bool isWholeNumberType(int metaTypeId)
{
    switch (metaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

// Prepared ------------------------------------------------------------------------------

Prepared::~Prepared()
{
    for (auto* m : {inMeta, outMeta, boundMeta}) {
        if (m)
            m->release();
    }
    if (!stmt)
        return;
    try {
        Status st;
        stmt->free(st.get());
        // A successful free also gives up the interface, so the pointer is cleared to keep the
        // release below from doing it twice. That release is for a free that threw.
        stmt = nullptr;
    } catch (...) {
        // The attachment may be gone: the server dropped the statement with it.
    }
    if (stmt)
        stmt->release();
}

// Statement -----------------------------------------------------------------------------

Statement::Statement(Connection& connection, Transaction& tr, const QString& sql, bool paramCheck)
    : m_connection(&connection), m_tr(&tr)
{
    // This constructor bypasses the cache both ways: nothing is taken from it, and the destructor
    // gives nothing back.
    init(sql, paramCheck, false);
}

Statement::Statement(Connection& connection, Transaction& tr, const QString& sql, Prepare how)
    : m_connection(&connection), m_tr(&tr)
{
    init(sql, true, how == Prepare::Cached);
}

// Wraps a statement already prepared. It has no transaction yet, so setTransaction must come
// before a run; until then requireTransaction raises an error.
Statement::Statement(Connection& connection, std::unique_ptr<Prepared> kept)
    : m_connection(&connection), m_tr(nullptr), m_prep(std::move(kept)), m_cached(true),
      m_cache(connection.statementCacheHandle())
{
    // Takes over the emptied vector that the destructor left in the Prepared, so its storage is
    // used again; the next line sets each value to null.
    m_params.swap(m_prep->paramValues);
    m_params.assign(m_prep->paramNames.size(), QVariant());
}

std::unique_ptr<Statement> Statement::takeKept(Connection& connection, const QString& sql)
{
    std::unique_ptr<Prepared> p = connection.statementCache().take(sql);
    // A statement prepared under another generation of the connection is not usable on this one.
    // It is destroyed here, and the caller gets null, as for a text that was not kept.
    if (!p || p->generation != connection.generation())
        return nullptr;
    return std::unique_ptr<Statement>(new Statement(connection, std::move(p)));
}

void Statement::init(const QString& sql, bool paramCheck, bool cached)
{
    m_cached = cached;
    if (cached) {
        m_cache = m_connection->statementCacheHandle();
        m_prep = m_connection->statementCache().take(sql);
        // Dropping a stale entry makes the code below prepare the text as if nothing had been
        // kept.
        if (m_prep && m_prep->generation != m_connection->generation())
            m_prep.reset();
        // The server fixes the columns of "*" when it prepares: a kept one would miss a
        // column added since.
        if (!m_prep && selectsEveryColumn(sql))
            m_cached = false;
    }
    if (!m_prep)
        prepare(sql, paramCheck);
    m_params.swap(m_prep->paramValues);
    m_params.assign(m_prep->paramNames.size(), QVariant());
}

void Statement::prepare(const QString& sql, bool paramCheck)
{
    // Everything is collected in a local object and moved to m_prep at the very end, so an error
    // on the way leaves no half-described statement behind.
    auto p = std::make_unique<Prepared>();
    p->key = sql;
    QString text = sql;
    if (paramCheck) {
        ParsedSql parsed = parsedParameters(sql);
        text = parsed.sql;
        p->paramNames = parsed.names;
        // textNames stays as the text has it, while paramNames may be padded below to the server's
        // count.
        p->textNames = std::move(parsed.names);
    }
    auto* att = m_connection->handle();
    auto* tra = m_tr->handle();
    const QByteArray utf8 = text.toUtf8();
    guarded([&] {
        Status st;
        p->stmt = att->prepare(st.get(), tra, 0, utf8.constData(), SQL_DIALECT_V6,
                               Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        p->type = p->stmt->getType(st.get());
        p->inMeta = p->stmt->getInputMetadata(st.get());
        p->outMeta = p->stmt->getOutputMetadata(st.get());

        const unsigned nIn = p->inMeta->getCount(st.get());
        if (!paramCheck) {
            for (unsigned i = 0; i < nIn; ++i)
                p->paramNames << QString();
        }
        // The server may report more parameters than the text names, for instance from a plain
        // "?". Those get empty names, so that each server position has an entry.
        while (static_cast<unsigned>(p->paramNames.size()) < nIn)
            p->paramNames << QString();
        for (unsigned i = 0; i < nIn; ++i) {
            // The nullable bit is cleared here so that buildInput can compare with the plain codes
            // such as SQL_BLOB and SQL_TEXT.
            p->declaredTypes.push_back(p->inMeta->getType(st.get(), i) & ~1u);
            p->declaredCharSets.push_back(p->inMeta->getCharSet(st.get(), i));
            p->declaredSubTypes.push_back(p->inMeta->getSubType(st.get(), i));
            p->declaredScales.push_back(p->inMeta->getScale(st.get(), i));
            p->declaredLengths.push_back(p->inMeta->getLength(st.get(), i));
        }

        const unsigned nOut = p->outMeta->getCount(st.get());
        p->columns.resize(nOut);
        p->offsets.resize(nOut);
        p->nullOffsets.resize(nOut);
        for (unsigned i = 0; i < nOut; ++i) {
            Column& c = p->columns[i];
            c.alias = QString::fromUtf8(p->outMeta->getAlias(st.get(), i));
            c.field = QString::fromUtf8(p->outMeta->getField(st.get(), i));
            c.relation = QString::fromUtf8(p->outMeta->getRelation(st.get(), i));
            c.type = p->outMeta->getType(st.get(), i);
            c.subType = p->outMeta->getSubType(st.get(), i);
            c.scale = p->outMeta->getScale(st.get(), i);
            c.length = p->outMeta->getLength(st.get(), i);
            c.charSet = p->outMeta->getCharSet(st.get(), i);
            c.nullable = p->outMeta->isNullable(st.get(), i);
            p->offsets[i] = p->outMeta->getOffset(st.get(), i);
            p->nullOffsets[i] = p->outMeta->getNullOffset(st.get(), i);
        }
        // One buffer serves the whole life of the statement: each fetched row overwrites the one
        // before.
        p->outBuf.assign(p->outMeta->getMessageLength(st.get()), 0);
    });
    if (paramCheck && !p->paramNames.isEmpty() && p->type == isc_info_sql_stmt_ddl) {
        // DDL takes no parameters: a ":NAME" in it is a variable of a routine's body, so
        // the text is prepared as it was written.
        p.reset();
        // The second call has paramCheck off, so it cannot come back to this branch.
        prepare(sql, false);
        return;
    }
    // Fewer names than server parameters were padded above, so only a surplus is left to refuse.
    // Later code indexes the declared types by parameter position and relies on this.
    if (static_cast<std::size_t>(p->paramNames.size()) > p->declaredTypes.size())
        throw Error::client(QStringLiteral("The statement names %1 parameters, the server takes %2")
                                .arg(p->paramNames.size())
                                .arg(p->declaredTypes.size()));
    // The stamp that init and takeKept compare when the statement is taken out of the cache later.
    p->generation = m_connection->generation();
    m_connection->notePrepared();
    registerTimeTypes();
    m_prep = std::move(p);
}

Statement::~Statement()
{
    // The cursor has to go before the statement is handed to the cache, or its next user would
    // find it still open. No exception may leave a destructor, so an error is swallowed and the
    // cursor released instead.
    try {
        if (m_cursor) {
            m_cursor->close(status());
            m_cursor = nullptr;
        }
    } catch (...) {
    }
    if (m_cursor)
        m_cursor->release();
    // The connection itself may be gone by now (a query kept longer than it): only its
    // cache is asked, through a handle that knows.
    if (m_cached && !m_failed && m_prep && cacheableType(m_prep->type)) {
        // When the connection is gone the lock fails, and m_prep is destroyed with this object.
        if (const auto cache = m_cache.lock()) {
            // Cleared before the swap so that large values are not held in the cache; the vector's
            // storage stays with the Prepared.
            m_params.clear();
            m_prep->paramValues.swap(m_params);
            cache->giveBack(std::move(m_prep));
        }
    }
}

void Statement::requireTransaction() const
{
    if (!m_tr)
        raise(Error::client(QStringLiteral("The statement has no transaction to run in")));
}

void Statement::setTransaction(Transaction& tr)
{
    // An open cursor and a row waiting for fetch belong to the former transaction, so both are
    // dropped before the switch. Bound values stay.
    closeCursor();
    m_singletonPending = false;
    m_haveRow = false;
    m_tr = &tr;
}

const QStringList& Statement::paramNames() const
{
    return m_prep->paramNames;
}

const QStringList& Statement::textParamNames() const
{
    // Holds only names found in the text, without padding. It is empty when the text was prepared
    // without parameter parsing, as DDL with ":NAME" in it is.
    return m_prep->textNames;
}

int Statement::columnCount() const
{
    return static_cast<int>(m_prep->columns.size());
}

const Column& Statement::column(int i) const
{
    return m_prep->columns.at(static_cast<std::size_t>(i));
}

void Statement::bind(int index, const QVariant& value)
{
    if (index < 0 || index >= paramCount())
        raise(Error::client(QStringLiteral("Parameter index %1 out of range").arg(index)));
    m_params[static_cast<std::size_t>(index)] = value;
}

void Statement::bindAll(const QVariantList& values)
{
    // Surplus values are ignored, and parameters beyond the end of a shorter list keep what they
    // had: two values for three parameters leave the third as it was.
    const int n = std::min(paramCount(), static_cast<int>(values.size()));
    for (int i = 0; i < n; ++i)
        m_params[static_cast<std::size_t>(i)] = values[i];
}

bool Statement::bindByName(const QString& name, const QVariant& value)
{
    bool found = false;
    const QStringList& names = m_prep->paramNames;
    // The loop does not stop at the first match, since a name used twice in the text has two
    // positions and both need the value.
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_params[static_cast<std::size_t>(i)] = value;
            found = true;
        }
    }
    return found;
}

void Statement::clearParams()
{
    for (auto& p : m_params)
        p = QVariant();
}

Column Statement::parameter(int i) const
{
    if (i < 0 || i >= paramCount())
        raise(Error::client(QStringLiteral("Parameter index %1 out of range").arg(i)));
    const Prepared& p = *m_prep;
    const auto k = static_cast<std::size_t>(i);
    // Describes what the server declared, not the slot last built for a value. The type comes
    // without the nullable bit, and the names stay empty.
    Column c;
    c.type = p.declaredTypes[k];
    c.subType = p.declaredSubTypes[k];
    c.scale = p.declaredScales[k];
    c.length = p.declaredLengths[k];
    c.charSet = p.declaredCharSets[k];
    return c;
}

bool Statement::isSelect() const
{
    return m_prep->type == isc_info_sql_stmt_select || m_prep->type == isc_info_sql_stmt_select_for_upd;
}

bool Statement::isExecProcedure() const
{
    return m_prep->type == isc_info_sql_stmt_exec_procedure;
}

bool Statement::isDdl() const
{
    return m_prep->type == isc_info_sql_stmt_ddl;
}

bool Statement::knownToWrite() const
{
    // The mark is stored in the Prepared, so it goes into the cache with the statement and is
    // still known when the text is used again.
    return m_prep->writes;
}

void Statement::setKnownToWrite()
{
    m_prep->writes = true;
}

// Works in two passes. The first picks a slot for each value by its own type and leaves conversion
// to the declared type to the server; the second writes the values at the offsets of the message.
// In between, the message is described anew only if the slots changed.
void Statement::buildInput()
{
    Prepared& p = *m_prep;
    const unsigned n = static_cast<unsigned>(m_params.size());
    const int timeType = qMetaTypeId<SqlTime>();
    const int timestampType = qMetaTypeId<SqlTimestamp>();
    std::vector<InputSlot>& wanted = p.wantedSlots;
    std::vector<QByteArray>& bytes = p.inBytes;
    wanted.assign(n, InputSlot{});
    bytes.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = m_params[i];
        const unsigned declared = p.declaredTypes[i];
        InputSlot& s = wanted[i];
        if (!v.isValid() || v.isNull()) {
            // SQL_NULL stands for a parameter without a data type, as in "? IS NULL". It is given
            // a nullable integer slot, since the null flag is all that counts.
            if (declared == SQL_NULL) {
                s.type = SQL_LONG + 1;
                s.length = sizeof(ISC_LONG);
            }
            continue;
        }
        const int t = v.typeId();
        // Whatever is bound to a blob is sent as bytes, so the number 42 becomes the text "42".
        // Date-times are the exception: they go on as timestamps.
        if (declared == SQL_BLOB && t != QMetaType::QDateTime && t != timestampType) {
            bytes[i] = t == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            s = {SQL_BLOB + 1, p.declaredSubTypes[i], 0, sizeof(ISC_QUAD)};
            continue;
        }
        // Every integer width travels as 64 bits with scale 0, so binding an int and then a long
        // long to the same parameter needs no new message.
        if (isWholeNumberType(t)) {
            s = {SQL_INT64 + 1, 0, 0, sizeof(ISC_INT64)};
            continue;
        }
        if (t == timeType) {
            s = {SQL_TYPE_TIME + 1, 0, 0, sizeof(ISC_TIME)};
            continue;
        }
        if (t == timestampType) {
            s = {SQL_TIMESTAMP + 1, 0, 0, sizeof(ISC_TIMESTAMP)};
            continue;
        }
        switch (t) {
        case QMetaType::Bool:
            if (declared == SQL_BOOLEAN)
                s = {SQL_BOOLEAN + 1, 0, 0, 1};
            else
                s = {SQL_INT64 + 1, 0, 0, sizeof(ISC_INT64)};
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            s = {SQL_DOUBLE + 1, 0, 0, sizeof(double)};
            break;
        case QMetaType::QDate:
            s = {SQL_TYPE_DATE + 1, 0, 0, sizeof(ISC_DATE)};
            break;
        case QMetaType::QTime:
            s = {SQL_TYPE_TIME + 1, 0, 0, sizeof(ISC_TIME)};
            break;
        case QMetaType::QDateTime:
            s = {SQL_TIMESTAMP + 1, 0, 0, sizeof(ISC_TIMESTAMP)};
            break;
        case QMetaType::QByteArray: {
            bytes[i] = v.toByteArray();
            const unsigned cs = p.declaredCharSets[i];
            // Raw bytes for a text parameter are labelled with that parameter's character set, so
            // they are taken as already encoded in it. For other parameters they are marked as
            // plain octets.
            s = {SQL_VARYING + 1, 0, declared == SQL_TEXT || declared == SQL_VARYING ? cs : kCharsetOctets,
                 textSlotLength(bytes[i].size())};
            break;
        }
        // Strings and types without a case of their own go as UTF-8 text, whatever the parameter's
        // type.
        default:
            bytes[i] = v.toString().toUtf8();
            s = {SQL_VARYING + 1, 0, kCharsetUtf8, textSlotLength(bytes[i].size())};
            break;
        }
    }

    // Texts of 3 and then 20 bytes both want 32 and reuse the message; one of 40 wants 64 and has
    // it rebuilt. A null after a value also changes the slot, back to type 0.
    if (!p.boundMeta || wanted != p.boundSlots)
        describeInput(p, wanted);

    // Read after describeInput, which may have moved the buffer.
    unsigned char* buf = p.inBuf.data();
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = m_params[i];
        auto* nullFlag = reinterpret_cast<short*>(buf + p.boundNullOffsets[i]);
        unsigned char* out = buf + p.boundOffsets[i];
        if (!v.isValid() || v.isNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        switch (wanted[i].type & ~1u) {
        case SQL_BLOB: {
            // The blob is created in the current transaction and only its id goes into the
            // message, which is why the transaction must be known before the input is built.
            const ISC_QUAD q = blob::write(*m_tr, bytes[i]);
            std::memcpy(out, &q, sizeof q);
            break;
        }
        case SQL_BOOLEAN:
            *out = v.toBool() ? 1 : 0;
            break;
        case SQL_INT64: {
            const ISC_INT64 x = wholeNumberOf(v);
            std::memcpy(out, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE: {
            const double x = v.toDouble();
            std::memcpy(out, &x, sizeof x);
            break;
        }
        case SQL_TYPE_DATE: {
            const ISC_DATE x = dateToDays(v.toDate());
            std::memcpy(out, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            std::uint32_t ticks = 0;
            timeTicksOf(v, ticks);
            const ISC_TIME x = ticks;
            std::memcpy(out, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            std::int32_t date = 0;
            std::uint32_t ticks = 0;
            timestampOf(v, date, ticks);
            const ISC_TIMESTAMP x{date, ticks};
            std::memcpy(out, &x, sizeof x);
            break;
        }
        // A varying is a two-byte length followed by the bytes. What an earlier, longer text left
        // behind them is outside the length and not read.
        case SQL_VARYING: {
            const auto len = static_cast<unsigned short>(bytes[i].size());
            std::memcpy(out, &len, sizeof len);
            std::memcpy(out + sizeof len, bytes[i].constData(), len);
            break;
        }
        // Reached by no value: a slot of type 0 is left only for nulls, and those were skipped
        // above.
        default:
            break;
        }
    }
}

void Statement::execute()
{
    // Comes first because buildInput may already write blobs through the transaction.
    requireTransaction();
    guarded([&] { buildInput(); });
    run();
}

// Runs the statement with texts lying in one block of memory, without making a QVariant for each.
// A span is an offset into bytes and a length; a negative length means null, while 0 is an empty
// text.
void Statement::executeTexts(const char* bytes, const std::pair<qsizetype, qsizetype>* spans, std::size_t count)
{
    requireTransaction();
    Prepared& p = *m_prep;
    const unsigned n = static_cast<unsigned>(m_params.size());
    // Checked before the loops below, which read one span for each parameter.
    if (count != n)
        raise(Error::client(QStringLiteral("%1 texts for %2 parameters").arg(count).arg(n)));
    guarded([&] {
        // Each text travels as a UTF-8 varying of a length that only grows, so that the
        // message described for the first run serves the next ones.
        bool rebuild = !p.boundMeta || p.boundSlots.size() != n;
        std::vector<InputSlot>& wanted = p.wantedSlots;
        wanted.resize(n);
        for (unsigned i = 0; i < n; ++i) {
            // A null is sized like an empty text, so its slot is a varying too and can take a text
            // on the next run.
            const qsizetype len = std::max<qsizetype>(spans[i].second, 0);
            if (len > static_cast<qsizetype>(kMaxVarying))
                raise(Error::client(QStringLiteral("A text of %1 bytes is longer than a parameter takes").arg(len)));
            const InputSlot* had = rebuild ? nullptr : &p.boundSlots[i];
            // A UTF-8 slot that is long enough is kept: one of 64 bytes, made for a text of 40,
            // takes a text of 10 as it stands.
            if (had && had->type == SQL_VARYING + 1 && had->charSet == kCharsetUtf8 &&
                had->length >= static_cast<unsigned>(len)) {
                wanted[i] = *had;
                continue;
            }
            rebuild = true;
            // A text that outgrows its slot moves up in size: with 32 bytes there and 40 needed,
            // it gets 64.
            wanted[i] = {SQL_VARYING + 1, 0, kCharsetUtf8, std::max(textSlotLength(len), had ? had->length : 0u)};
        }
        if (rebuild)
            describeInput(p, wanted);
        unsigned char* buf = p.inBuf.data();
        for (unsigned i = 0; i < n; ++i) {
            auto* nullFlag = reinterpret_cast<short*>(buf + p.boundNullOffsets[i]);
            if (spans[i].second < 0) {
                *nullFlag = -1;
                continue;
            }
            *nullFlag = 0;
            const auto len = static_cast<unsigned short>(spans[i].second);
            unsigned char* out = buf + p.boundOffsets[i];
            std::memcpy(out, &len, sizeof len);
            std::memcpy(out + sizeof len, bytes + spans[i].first, len);
        }
    });
    // The values given here are not the bound ones: an execute() after this binds anew.
    clearParams();
    run();
}

void Statement::run()
{
    m_connection->noteExecuted();
    // A statement can have one open cursor at a time, so the former one is closed before the next
    // run.
    closeCursor();
    m_haveRow = false;
    m_singletonPending = false;
    // Kept statements were prepared against definitions this one may change, so the cache is
    // emptied before it runs.
    if (isDdl())
        m_connection->statementCache().clear();
    auto* tra = m_tr->handle();
    // Set before the call and reset after it, so that an exception leaves it true and the
    // destructor does not give the statement back to the cache.
    Prepared& p = *m_prep;
    // A statement the server refused may be one that changed under it: it is prepared
    // afresh next time.
    m_failed = true;
    guarded([&] {
        Firebird::ThrowStatusWrapper* st = status();
        Firebird::IMessageMetadata* inMeta = p.boundMeta;
        void* in = p.inBuf.empty() ? nullptr : p.inBuf.data();
        // A select opens a cursor that fetch reads from. Another statement with columns, such as a
        // procedure call that returns values, yields one row straight into outBuf, and the flag
        // makes fetch report it. Without columns there is no output to pass.
        if (isSelect()) {
            m_cursor = p.stmt->openCursor(st, tra, inMeta, in, p.outMeta, 0);
        } else if (!p.columns.empty()) {
            p.stmt->execute(st, tra, inMeta, in, p.outMeta, p.outBuf.data());
            m_singletonPending = true;
        } else {
            p.stmt->execute(st, tra, inMeta, in, nullptr, nullptr);
        }
    });
    m_failed = false;
}

bool Statement::fetch()
{
    // The single row is already in the buffer, so the first call only reports it. The second finds
    // no cursor and returns false.
    if (m_singletonPending) {
        m_singletonPending = false;
        m_haveRow = true;
        return true;
    }
    if (!m_cursor) {
        m_haveRow = false;
        return false;
    }
    const int rc = guarded([&] { return m_cursor->fetchNext(status(), m_prep->outBuf.data()); });
    m_haveRow = rc == Firebird::IStatus::RESULT_OK;
    // Closed as soon as the rows end, so further calls return false without asking the server.
    if (!m_haveRow)
        closeCursor();
    return m_haveRow;
}

void Statement::closeCursor()
{
    if (!m_cursor)
        return;
    Firebird::IResultSet* c = m_cursor;
    // Cleared before the close, so that the member never points at a cursor that is already gone.
    // A successful close gives up the interface; only when it throws is the release needed. The
    // error itself is dropped.
    m_cursor = nullptr;
    try {
        c->close(status());
    } catch (...) {
        c->release();
    }
}

Firebird::ThrowStatusWrapper* Statement::status()
{
    // Created on first use and then kept, so that fetching many rows does not build a status
    // object for each.
    if (!m_status)
        m_status.emplace();
    return m_status->get();
}

std::int64_t Statement::affectedRows() const
{
    return guarded([&] {
        // Uses a status of its own, because this method is const and status() may have to create
        // the shared one.
        Status st;
        return static_cast<std::int64_t>(m_prep->stmt->getAffectedRecords(st.get()));
    });
}

}  // namespace fbsql
