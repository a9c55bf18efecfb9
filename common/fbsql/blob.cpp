/*
 * Moves whole blobs between a QByteArray and the database in pieces of at most 32768 bytes. The
 * library calls run inside guarded, so a Firebird failure in them leaves as fbsql::Error.
 */
#include "common/fbsql/blob.h"

#include "common/fbsql/client.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"

namespace fbsql::blob {

QByteArray read(Transaction& tr, const ISC_QUAD& id)
{
    QByteArray out;
    auto* att = tr.connection().handle();
    auto* tra = tr.handle();
    guarded([&] {
        Status st;
        ISC_QUAD quad = id;
        Firebird::IBlob* b = att->openBlob(st.get(), tra, &quad, 0, nullptr);
        try {
            char buf[32768];
            for (;;) {
                unsigned len = 0;
                const int rc = b->getSegment(st.get(), sizeof buf, buf, &len);
                // Only the end of the blob stops the loop; a segment longer than buf arrives in
                // parts, each appended in turn.
                if (rc == Firebird::IStatus::RESULT_NO_DATA)
                    break;
                out.append(buf, static_cast<qsizetype>(len));
            }
            b->close(st.get());
        } catch (...) {
            // A close that succeeds gives up the interface itself, so release belongs to the
            // failure path alone.
            b->release();
            throw;
        }
    });
    return out;
}

ISC_QUAD write(Transaction& tr, const QByteArray& bytes)
{
    ISC_QUAD quad{};
    auto* att = tr.connection().handle();
    auto* tra = tr.handle();
    guarded([&] {
        Status st;
        Firebird::IBlob* b = att->createBlob(st.get(), tra, &quad, 0, nullptr);
        try {
            const char* p = bytes.constData();
            qsizetype left = bytes.size();
            // 70000 bytes go out as 32768, 32768 and 4464. An empty array writes no segment but
            // still yields the id of a new, empty blob.
            while (left > 0) {
                const unsigned chunk = static_cast<unsigned>(std::min<qsizetype>(left, 32768));
                b->putSegment(st.get(), chunk, p);
                p += chunk;
                left -= chunk;
            }
            b->close(st.get());
        } catch (...) {
            b->release();
            throw;
        }
    });
    return quad;
}

}  // namespace fbsql::blob
