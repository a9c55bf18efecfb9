#pragma once
// The bare client path of the benchmarks: the client library's own calls on a statement
// prepared once, values left in the form the server sent them.
#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/fb_api.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tarvik::bench {

inline Firebird::ITransaction* rawReadTransaction(Firebird::IAttachment* att, Firebird::ThrowStatusWrapper* st)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait,
                                        isc_tpb_read};
    return att->startTransaction(st, sizeof tpb, tpb);
}

// A transaction that may write, as the program's own (fbsql TransactionSet::Write).
inline Firebird::ITransaction* rawWriteTransaction(Firebird::IAttachment* att, Firebird::ThrowStatusWrapper* st)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
    return att->startTransaction(st, sizeof tpb, tpb);
}

// One select prepared once, with its messages as the server describes them.
class RawSelect {
public:
    RawSelect(fbsql::Connection& conn, const QString& sql) : m_att(conn.handle())
    {
        fbsql::Status st;
        Firebird::ITransaction* tr = rawReadTransaction(m_att, st.get());
        const QByteArray text = sql.toUtf8();
        m_stmt = m_att->prepare(st.get(), tr, 0, text.constData(), SQL_DIALECT_V6, 0);
        tr->commit(st.get());
        m_in = m_stmt->getInputMetadata(st.get());
        m_out = m_stmt->getOutputMetadata(st.get());
        m_inBuf.assign(m_in->getMessageLength(st.get()), 0);
        m_outBuf.assign(m_out->getMessageLength(st.get()), 0);
        for (unsigned i = 0; i < m_out->getCount(st.get()); ++i) {
            m_offsets.push_back(m_out->getOffset(st.get(), i));
            m_nullOffsets.push_back(m_out->getNullOffset(st.get(), i));
            m_types.push_back(m_out->getType(st.get(), i) & ~1u);
            m_scales.push_back(m_out->getScale(st.get(), i));
        }
        for (unsigned i = 0; i < m_in->getCount(st.get()); ++i) {
            m_inOffsets.push_back(m_in->getOffset(st.get(), i));
            m_inNullOffsets.push_back(m_in->getNullOffset(st.get(), i));
        }
    }
    ~RawSelect()
    {
        fbsql::Status st;
        m_stmt->free(st.get());
        m_in->release();
        m_out->release();
    }
    RawSelect(const RawSelect&) = delete;
    RawSelect& operator=(const RawSelect&) = delete;

    Firebird::IAttachment* attachment() const { return m_att; }

    // Binds a whole number to parameter i (declared as an integer type).
    void bindInt64(unsigned i, std::int64_t v)
    {
        std::memset(&m_inBuf[m_inNullOffsets[i]], 0, sizeof(short));
        std::memcpy(&m_inBuf[m_inOffsets[i]], &v, sizeof v);
    }

    // Opens the cursor in the transaction and passes every row to f.
    template <class F>
    int each(Firebird::ITransaction* tr, Firebird::ThrowStatusWrapper* st, F f)
    {
        Firebird::IResultSet* rs = m_stmt->openCursor(st, tr, m_in, m_inBuf.empty() ? nullptr : m_inBuf.data(), m_out, 0);
        int rows = 0;
        while (rs->fetchNext(st, m_outBuf.data()) == Firebird::IStatus::RESULT_OK) {
            f(m_outBuf.data());
            ++rows;
        }
        rs->close(st);
        return rows;
    }

    // Opens the cursor in the transaction, passes its first row to f and closes it, as a
    // reader of one row by its key does; false when there is no row.
    template <class F>
    bool first(Firebird::ITransaction* tr, Firebird::ThrowStatusWrapper* st, F f)
    {
        Firebird::IResultSet* rs = m_stmt->openCursor(st, tr, m_in, m_inBuf.empty() ? nullptr : m_inBuf.data(), m_out, 0);
        const bool found = rs->fetchNext(st, m_outBuf.data()) == Firebird::IStatus::RESULT_OK;
        if (found)
            f(m_outBuf.data());
        rs->close(st);
        return found;
    }

    // The cursor of `each` opened and read in slices: open, then `more` until it gives
    // fewer rows than asked for (the cursor is closed then).
    void open(Firebird::ITransaction* tr, Firebird::ThrowStatusWrapper* st)
    {
        m_rs = m_stmt->openCursor(st, tr, m_in, m_inBuf.empty() ? nullptr : m_inBuf.data(), m_out, 0);
    }
    template <class F>
    int more(Firebird::ThrowStatusWrapper* st, int rows, F f)
    {
        int n = 0;
        while (n < rows && m_rs) {
            if (m_rs->fetchNext(st, m_outBuf.data()) != Firebird::IStatus::RESULT_OK) {
                m_rs->close(st);
                m_rs = nullptr;
                break;
            }
            f(m_outBuf.data());
            ++n;
        }
        return n;
    }

    // Reads the whole of every blob of the row that is not null, as a reader that keeps
    // its text must; the bytes read.
    std::size_t readBlobs(const unsigned char* row, Firebird::ITransaction* tr, Firebird::ThrowStatusWrapper* st)
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < m_types.size(); ++i) {
            short null = 0;
            std::memcpy(&null, row + m_nullOffsets[i], sizeof null);
            if (m_types[i] != SQL_BLOB || null)
                continue;
            ISC_QUAD id;
            std::memcpy(&id, row + m_offsets[i], sizeof id);
            Firebird::IBlob* blob = m_att->openBlob(st, tr, &id, 0, nullptr);
            unsigned got = 0;
            for (;;) {
                const int r = blob->getSegment(st, sizeof m_segment, m_segment, &got);
                if (r != Firebird::IStatus::RESULT_OK && r != Firebird::IStatus::RESULT_SEGMENT)
                    break;
                n += got;
            }
            blob->close(st);
        }
        return n;
    }

    // The bytes of the current row as the server sent them: fixed columns at their size,
    // a VARYING at its actual length plus its length word.
    std::size_t wireBytes(const unsigned char* row) const
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < m_types.size(); ++i) {
            switch (m_types[i]) {
            case SQL_VARYING: {
                std::uint16_t len;
                std::memcpy(&len, row + m_offsets[i], sizeof len);
                n += sizeof len + len;
                break;
            }
            case SQL_SHORT: n += 2; break;
            case SQL_LONG: case SQL_FLOAT: case SQL_TYPE_DATE: case SQL_TYPE_TIME: n += 4; break;
            default: n += 8; break;
            }
        }
        return n;
    }

    // Touches every column of the row without converting it.
    std::uint64_t touch(const unsigned char* row) const
    {
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < m_types.size(); ++i) {
            std::uint64_t x = 0;
            std::memcpy(&x, row + m_offsets[i], m_types[i] == SQL_VARYING ? 2 : sizeof x);
            sum += x;
        }
        return sum;
    }

    // Column i of the row as a grid shows it: a number, a text, a date and time; a scaled
    // number as its text with its decimals. Null for null.
    QVariant display(const unsigned char* row, std::size_t i) const
    {
        short null = 0;
        std::memcpy(&null, row + m_nullOffsets[i], sizeof null);
        if (null)
            return {};
        const unsigned char* p = row + m_offsets[i];
        auto scaled = [&](std::int64_t v) -> QVariant {
            if (m_scales[i] == 0)
                return QVariant::fromValue<qlonglong>(v);
            const int digits = -m_scales[i];
            std::int64_t unit = 1;
            for (int d = 0; d < digits; ++d)
                unit *= 10;
            const std::int64_t whole = v / unit, part = v < 0 ? -(v % unit) : v % unit;
            return QStringLiteral("%1%2.%3")
                .arg(v < 0 && whole == 0 ? QStringLiteral("-") : QString())
                .arg(whole)
                .arg(part, digits, 10, QLatin1Char('0'));
        };
        switch (m_types[i]) {
        case SQL_VARYING: {
            std::uint16_t len = 0;
            std::memcpy(&len, p, sizeof len);
            return QString::fromUtf8(reinterpret_cast<const char*>(p + sizeof len), len);
        }
        case SQL_SHORT: {
            std::int16_t v = 0;
            std::memcpy(&v, p, sizeof v);
            return scaled(v);
        }
        case SQL_LONG: {
            std::int32_t v = 0;
            std::memcpy(&v, p, sizeof v);
            return scaled(v);
        }
        case SQL_INT64: {
            std::int64_t v = 0;
            std::memcpy(&v, p, sizeof v);
            return scaled(v);
        }
        case SQL_TIMESTAMP: {
            std::int32_t days = 0;
            std::uint32_t fractions = 0;
            std::memcpy(&days, p, sizeof days);
            std::memcpy(&fractions, p + sizeof days, sizeof fractions);
            // Day 0 is 1858-11-17 (Julian day 2400001); a tenth of a millisecond a unit.
            return QDateTime(QDate::fromJulianDay(days + 2400001),
                             QTime::fromMSecsSinceStartOfDay(static_cast<int>(fractions / 10)), Qt::UTC);
        }
        default:
            return QVariant::fromValue<qulonglong>(touch(row));
        }
    }

private:
    Firebird::IAttachment* m_att;
    Firebird::IStatement* m_stmt = nullptr;
    Firebird::IResultSet* m_rs = nullptr;
    Firebird::IMessageMetadata* m_in = nullptr;
    Firebird::IMessageMetadata* m_out = nullptr;
    std::vector<unsigned char> m_inBuf, m_outBuf;
    std::vector<unsigned> m_offsets, m_nullOffsets, m_types, m_inOffsets, m_inNullOffsets;
    std::vector<int> m_scales;
    unsigned char m_segment[32768];
};

// The whole select in a read-only transaction of its own; the rows read.
inline int rawFetch(RawSelect& sel, std::size_t* wireBytes = nullptr)
{
    fbsql::Status st;
    Firebird::ITransaction* tr = rawReadTransaction(sel.attachment(), st.get());
    std::size_t bytes = 0;
    const int rows = sel.each(tr, st.get(), [&](const unsigned char* row) {
        benchmark::DoNotOptimize(sel.touch(row));
        if (wireBytes)
            bytes += sel.wireBytes(row);
    });
    tr->commit(st.get());
    if (wireBytes)
        *wireBytes = bytes;
    return rows;
}

}  // namespace tarvik::bench
