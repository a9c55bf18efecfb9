#include "common/dataset/tests/dataset_fixture.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace dataset;
using namespace dataset::test;

namespace {

// Bytes the process holds on its heap now (the sanitizer's own count when it replaces
// the allocator, whose figures the C library's would not see).
std::size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The text written at step i: lengths from 8 to 40 bytes, and now and then a Null.
QVariant valueAt(int i)
{
    if (i % 11 == 0)
        return QVariant();
    return QStringLiteral("v%1-").arg(i) + QString(i % 29, QLatin1Char('x'));
}

}  // namespace

TEST_F(DataSetTest, OneCellChangedAHundredThousandTimesInAnEditSessionKeepsTheHeapFlat)
{
    addRows(3);
    upd.setTransaction(&tru);
    upd.setAutoCommit(true);
    Query q(conn);
    openFixture(q);
    // The first row's text lies at the start of its column's bytes, the last one's at the
    // end: both reuse their room.
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "last row" : "first row");
        if (last)
            q.last();
        else
            q.first();
        q.edit();
        Field name = q.field(QStringLiteral("NAME"));
        for (int i = 1; i <= 1000; ++i)
            name.setValue(valueAt(i));
        const std::size_t before = heapInUse();
        for (int i = 1; i <= 100000; ++i)
            name.setValue(valueAt(i));
        const std::size_t after = heapInUse();
        // Every value kept would be more than 2 MB.
        EXPECT_LT(after, before + 64 * 1024) << "grew by " << (after - before) << " bytes";
        name.setValue(QStringLiteral("final"));
        q.post();
    }
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 1")).toString(), QStringLiteral("final"));
    EXPECT_EQ(committed(QStringLiteral("select NAME from T_FIXTURE where ID = 3")).toString(), QStringLiteral("final"));
    q.first();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("final"));
    q.next();
    EXPECT_EQ(q.field(QStringLiteral("NAME")).asString(), QStringLiteral("name2"));
}
