#include "common/fbsql/statement.h"

#include "common/fbsql/blob.h"
#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/sql_params.h"
#include "common/fbsql/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <cstring>

namespace fbsql {

namespace {

constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;

ISC_DATE encodeDate(const QDate& d)
{
    return Client::instance().util()->encodeDate(static_cast<unsigned>(d.year()), static_cast<unsigned>(d.month()),
                                                 static_cast<unsigned>(d.day()));
}

ISC_TIME encodeTime(const QTime& t)
{
    return Client::instance().util()->encodeTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                                                 static_cast<unsigned>(t.second()),
                                                 static_cast<unsigned>(t.msec() * 10));
}

QDate decodeDate(ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    Client::instance().util()->decodeDate(d, &y, &m, &day);
    return QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(day));
}

QTime decodeTime(ISC_TIME t)
{
    unsigned h = 0, m = 0, s = 0, frac = 0;
    Client::instance().util()->decodeTime(t, &h, &m, &s, &frac);
    return QTime(static_cast<int>(h), static_cast<int>(m), static_cast<int>(s), static_cast<int>(frac / 10));
}

}  // namespace

std::int64_t pow10(int n)
{
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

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

Statement::Statement(Connection& connection, Transaction& tr, const QString& sql, bool paramCheck)
    : m_connection(&connection), m_tr(&tr)
{
    QString text = sql;
    if (paramCheck) {
        ParsedSql parsed = parseParameters(sql);
        text = parsed.sql;
        m_paramNames = parsed.names;
    }
    auto* att = connection.handle();
    auto* tra = tr.handle();
    const QByteArray utf8 = text.toUtf8();
    guarded([&] {
        Status st;
        m_stmt = att->prepare(st.get(), tra, 0, utf8.constData(), SQL_DIALECT_V6,
                              Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_type = m_stmt->getType(st.get());
        m_inMeta = m_stmt->getInputMetadata(st.get());
        m_outMeta = m_stmt->getOutputMetadata(st.get());

        const unsigned nIn = m_inMeta->getCount(st.get());
        if (!paramCheck) {
            for (unsigned i = 0; i < nIn; ++i)
                m_paramNames << QString();
        }
        m_params.resize(nIn);

        const unsigned nOut = m_outMeta->getCount(st.get());
        m_columns.resize(nOut);
        m_offsets.resize(nOut);
        m_nullOffsets.resize(nOut);
        for (unsigned i = 0; i < nOut; ++i) {
            Column& c = m_columns[i];
            c.alias = QString::fromUtf8(m_outMeta->getAlias(st.get(), i));
            c.field = QString::fromUtf8(m_outMeta->getField(st.get(), i));
            c.relation = QString::fromUtf8(m_outMeta->getRelation(st.get(), i));
            c.type = m_outMeta->getType(st.get(), i);
            c.subType = m_outMeta->getSubType(st.get(), i);
            c.scale = m_outMeta->getScale(st.get(), i);
            c.length = m_outMeta->getLength(st.get(), i);
            c.charSet = m_outMeta->getCharSet(st.get(), i);
            c.nullable = m_outMeta->isNullable(st.get(), i);
            m_offsets[i] = m_outMeta->getOffset(st.get(), i);
            m_nullOffsets[i] = m_outMeta->getNullOffset(st.get(), i);
        }
        m_outBuf.assign(m_outMeta->getMessageLength(st.get()), 0);
    });
}

Statement::~Statement()
{
    try {
        Status st;
        if (m_cursor) {
            m_cursor->close(st.get());
            m_cursor = nullptr;
        }
    } catch (...) {
    }
    if (m_cursor)
        m_cursor->release();
    if (m_inMeta)
        m_inMeta->release();
    if (m_outMeta)
        m_outMeta->release();
    try {
        Status st;
        if (m_stmt) {
            m_stmt->free(st.get());
            m_stmt = nullptr;
        }
    } catch (...) {
    }
    if (m_stmt)
        m_stmt->release();
}

void Statement::bind(int index, const QVariant& value)
{
    if (index < 0 || index >= paramCount())
        raise(Error::client(QStringLiteral("Parameter index %1 out of range").arg(index)));
    m_params[static_cast<std::size_t>(index)].value = value;
}

void Statement::bindAll(const QVariantList& values)
{
    const int n = std::min(paramCount(), static_cast<int>(values.size()));
    for (int i = 0; i < n; ++i)
        m_params[static_cast<std::size_t>(i)].value = values[i];
}

bool Statement::bindByName(const QString& name, const QVariant& value)
{
    bool found = false;
    for (int i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_params[static_cast<std::size_t>(i)].value = value;
            found = true;
        }
    }
    return found;
}

void Statement::clearParams()
{
    for (auto& p : m_params)
        p.value = QVariant();
}

bool Statement::isSelect() const
{
    return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
}

bool Statement::isExecProcedure() const
{
    return m_type == isc_info_sql_stmt_exec_procedure;
}

void Statement::buildInput(std::vector<unsigned char>& buf, Firebird::IMessageMetadata*& meta)
{
    Status st;
    const unsigned n = static_cast<unsigned>(m_params.size());
    Firebird::IMetadataBuilder* b = m_inMeta->getBuilder(st.get());
    // Blob ids that values for blob parameters were written to.
    std::vector<ISC_QUAD> blobs(n);
    std::vector<QByteArray> bytes(n);
    try {
        for (unsigned i = 0; i < n; ++i) {
            const QVariant& v = m_params[i].value;
            const unsigned declared = m_inMeta->getType(st.get(), i) & ~1u;
            if (!v.isValid() || v.isNull()) {
                if (declared == SQL_NULL) {
                    b->setType(st.get(), i, SQL_LONG + 1);
                    b->setLength(st.get(), i, sizeof(ISC_LONG));
                }
                continue;
            }
            b->setScale(st.get(), i, 0);
            if (declared == SQL_BLOB && v.typeId() != QMetaType::QDateTime) {
                bytes[i] = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
                blobs[i] = blob::write(*m_tr, bytes[i]);
                b->setType(st.get(), i, SQL_BLOB + 1);
                b->setSubType(st.get(), i, m_inMeta->getSubType(st.get(), i));
                b->setLength(st.get(), i, sizeof(ISC_QUAD));
                continue;
            }
            if (isWholeNumberType(v.typeId())) {
                b->setType(st.get(), i, SQL_INT64 + 1);
                b->setLength(st.get(), i, sizeof(ISC_INT64));
                continue;
            }
            switch (v.typeId()) {
            case QMetaType::Bool:
                if (declared == SQL_BOOLEAN) {
                    b->setType(st.get(), i, SQL_BOOLEAN + 1);
                    b->setLength(st.get(), i, 1);
                } else {
                    b->setType(st.get(), i, SQL_INT64 + 1);
                    b->setLength(st.get(), i, sizeof(ISC_INT64));
                }
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                b->setType(st.get(), i, SQL_DOUBLE + 1);
                b->setLength(st.get(), i, sizeof(double));
                break;
            case QMetaType::QDate:
                b->setType(st.get(), i, SQL_TYPE_DATE + 1);
                b->setLength(st.get(), i, sizeof(ISC_DATE));
                break;
            case QMetaType::QTime:
                b->setType(st.get(), i, SQL_TYPE_TIME + 1);
                b->setLength(st.get(), i, sizeof(ISC_TIME));
                break;
            case QMetaType::QDateTime:
                b->setType(st.get(), i, SQL_TIMESTAMP + 1);
                b->setLength(st.get(), i, sizeof(ISC_TIMESTAMP));
                break;
            case QMetaType::QByteArray: {
                bytes[i] = v.toByteArray();
                b->setType(st.get(), i, SQL_VARYING + 1);
                const unsigned cs = m_inMeta->getCharSet(st.get(), i);
                b->setCharSet(st.get(), i, declared == SQL_TEXT || declared == SQL_VARYING ? cs : kCharsetOctets);
                b->setLength(st.get(), i, static_cast<unsigned>(std::max<qsizetype>(bytes[i].size(), 1)));
                break;
            }
            default:
                bytes[i] = v.toString().toUtf8();
                b->setType(st.get(), i, SQL_VARYING + 1);
                b->setCharSet(st.get(), i, kCharsetUtf8);
                b->setLength(st.get(), i, static_cast<unsigned>(std::max<qsizetype>(bytes[i].size(), 1)));
                break;
            }
        }
        meta = b->getMetadata(st.get());
    } catch (...) {
        b->release();
        throw;
    }
    b->release();

    buf.assign(meta->getMessageLength(st.get()), 0);
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = m_params[i].value;
        auto* nullFlag = reinterpret_cast<short*>(&buf[meta->getNullOffset(st.get(), i)]);
        unsigned char* p = &buf[meta->getOffset(st.get(), i)];
        if (!v.isValid() || v.isNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        const unsigned type = meta->getType(st.get(), i) & ~1u;
        switch (type) {
        case SQL_BLOB:
            std::memcpy(p, &blobs[i], sizeof(ISC_QUAD));
            break;
        case SQL_BOOLEAN:
            *p = v.toBool() ? 1 : 0;
            break;
        case SQL_INT64: {
            const ISC_INT64 x = v.typeId() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toLongLong();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_DOUBLE: {
            const double x = v.toDouble();
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_DATE: {
            const ISC_DATE x = encodeDate(v.toDate());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            const ISC_TIME x = encodeTime(v.toTime());
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP x{encodeDate(dt.date()), encodeTime(dt.time())};
            std::memcpy(p, &x, sizeof x);
            break;
        }
        case SQL_VARYING: {
            const auto len = static_cast<unsigned short>(bytes[i].size());
            std::memcpy(p, &len, sizeof len);
            std::memcpy(p + sizeof len, bytes[i].constData(), len);
            break;
        }
        default:
            break;
        }
    }
}

void Statement::execute()
{
    closeCursor();
    m_haveRow = false;
    m_singletonPending = false;
    auto* tra = m_tr->handle();
    guarded([&] {
        Status st;
        std::vector<unsigned char> inBuf;
        Firebird::IMessageMetadata* inMeta = nullptr;
        buildInput(inBuf, inMeta);
        try {
            if (isSelect()) {
                m_cursor = m_stmt->openCursor(st.get(), tra, inMeta, inBuf.data(), m_outMeta, 0);
            } else if (!m_columns.empty()) {
                m_stmt->execute(st.get(), tra, inMeta, inBuf.data(), m_outMeta, m_outBuf.data());
                m_singletonPending = true;
            } else {
                m_stmt->execute(st.get(), tra, inMeta, inBuf.data(), nullptr, nullptr);
            }
        } catch (...) {
            inMeta->release();
            throw;
        }
        inMeta->release();
    });
}

bool Statement::fetch()
{
    if (m_singletonPending) {
        m_singletonPending = false;
        m_haveRow = true;
        return true;
    }
    if (!m_cursor) {
        m_haveRow = false;
        return false;
    }
    const int rc = guarded([&] {
        Status st;
        return m_cursor->fetchNext(st.get(), m_outBuf.data());
    });
    m_haveRow = rc == Firebird::IStatus::RESULT_OK;
    if (!m_haveRow)
        closeCursor();
    return m_haveRow;
}

void Statement::closeCursor()
{
    if (!m_cursor)
        return;
    Firebird::IResultSet* c = m_cursor;
    m_cursor = nullptr;
    try {
        Status st;
        c->close(st.get());
    } catch (...) {
        c->release();
    }
}

std::int64_t Statement::affectedRows() const
{
    return guarded([&] {
        Status st;
        return static_cast<std::int64_t>(m_stmt->getAffectedRecords(st.get()));
    });
}

int Statement::columnIndex(const QString& alias) const
{
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].alias.compare(alias, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool Statement::isNull(int i) const
{
    if (!m_haveRow)
        return true;
    const auto k = static_cast<std::size_t>(i);
    short flag = 0;
    std::memcpy(&flag, &m_outBuf[m_nullOffsets.at(k)], sizeof flag);
    return flag != 0;
}

std::optional<Decimal> Statement::decimal(int i) const
{
    if (isNull(i))
        return std::nullopt;
    const auto k = static_cast<std::size_t>(i);
    const Column& c = m_columns[k];
    const unsigned char* p = &m_outBuf[m_offsets[k]];
    Decimal d{0, c.scale};
    switch (c.type & ~1u) {
    case SQL_SHORT: {
        std::int16_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    case SQL_LONG: {
        std::int32_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    case SQL_INT64: {
        std::int64_t x;
        std::memcpy(&x, p, sizeof x);
        d.raw = x;
        return d;
    }
    default:
        return std::nullopt;
    }
}

std::optional<ISC_QUAD> Statement::blobId(int i) const
{
    if (isNull(i) || (m_columns[static_cast<std::size_t>(i)].type & ~1u) != SQL_BLOB)
        return std::nullopt;
    ISC_QUAD q;
    std::memcpy(&q, &m_outBuf[m_offsets[static_cast<std::size_t>(i)]], sizeof q);
    return q;
}

QVariant Statement::value(int i) const
{
    if (i < 0 || i >= columnCount())
        raise(Error::client(QStringLiteral("Column index %1 out of range").arg(i)));
    if (isNull(i))
        return {};
    const auto k = static_cast<std::size_t>(i);
    const Column& c = m_columns[k];
    const unsigned char* p = &m_outBuf[m_offsets[k]];
    switch (c.type & ~1u) {
    case SQL_TEXT: {
        const char* s = reinterpret_cast<const char*>(p);
        if (c.charSet == kCharsetOctets)
            return QByteArray(s, c.length);
        unsigned len = c.length;
        while (len > 0 && s[len - 1] == ' ')
            --len;
        return QString::fromUtf8(s, len);
    }
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, p, sizeof len);
        const char* s = reinterpret_cast<const char*>(p + sizeof len);
        if (c.charSet == kCharsetOctets)
            return QByteArray(s, len);
        return QString::fromUtf8(s, len);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const Decimal d = *decimal(i);
        if (d.scale == 0) {
            if ((c.type & ~1u) == SQL_INT64)
                return QVariant::fromValue<qlonglong>(d.raw);
            return QVariant::fromValue<int>(static_cast<int>(d.raw));
        }
        return static_cast<double>(d.raw) / static_cast<double>(pow10(-d.scale));
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, sizeof x);
        return static_cast<double>(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return x;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, sizeof x);
        return QDateTime(decodeDate(x.timestamp_date), decodeTime(x.timestamp_time));
    }
    case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, p, sizeof x);
        return decodeDate(x);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, p, sizeof x);
        return decodeTime(x);
    }
    case SQL_BOOLEAN:
        return *p != 0;
    case SQL_BLOB: {
        const QByteArray bytes = blob::read(*m_tr, *blobId(i));
        if (c.subType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    default:
        return {};
    }
}

QVariant Statement::value(const QString& alias) const
{
    const int i = columnIndex(alias);
    if (i < 0)
        raise(Error::client(QStringLiteral("Field '%1' not found").arg(alias)));
    return value(i);
}

QVariantList Statement::row() const
{
    QVariantList r;
    r.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i)
        r << value(i);
    return r;
}

}  // namespace fbsql
