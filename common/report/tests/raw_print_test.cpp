/*
 * Sends raw bytes to the queues of a CUPS test server and compares what arrives with what was
 * sent. Both tests start a sink with named queues, and the first reads jobs back by queue, so a
 * job's index depends on what was submitted to that queue before. A refused buffer gives false,
 * while a missing file throws.
 */
#include "common/report/raw_print.h"

#include "test/support/cups_sink.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using report::PrintBufferRaw;
using report::PrintFileRaw;
using tarvik::test::CupsSink;

TEST(RawPrint, TheBytesReachTheQueueUnchanged)
{
    CupsSink sink({QStringLiteral("matrix"), QStringLiteral("receipt")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();

    // Printer commands, a code-page byte range, NUL, CR LF and a form feed: nothing is
    // translated on the way.
    QByteArray bytes("\x1b@\x1bt\x11");
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    // The length 7 is explicit because the NUL would otherwise end the data: 3 control bytes, the
    // NUL and 3 letters. The literal is split so that the e of end is not read as another hex
    // digit of the NUL escape.
    bytes += QByteArray("\r\n\x0c"
                        "\x00"
                        "end",
                        7);
    ASSERT_TRUE(PrintBufferRaw(QStringLiteral("matrix"), bytes, bytes.size()));
    QList<QByteArray> jobs = sink.waitForJobs(QStringLiteral("matrix"), 1);
    ASSERT_EQ(jobs.size(), 1) << sink.log().toStdString();
    EXPECT_EQ(jobs[0], bytes);

    // Only the given count goes, and a large buffer goes whole.
    ASSERT_TRUE(PrintBufferRaw(QStringLiteral("matrix"), bytes, 3));
    QByteArray large(3 * 1024 * 1024 + 17, 'x');
    // Stamps every 4096th byte with its block number modulo 256, so a lost block or two swapped
    // neighbours would show in the comparison.
    for (int i = 0; i < large.size(); i += 4096)
        large[i] = static_cast<char>(i / 4096);
    ASSERT_TRUE(PrintBufferRaw(QStringLiteral("receipt"), large));
    // Waits for 2 because the full buffer is already job 0 on this queue; the 3-byte one is job 1.
    jobs = sink.waitForJobs(QStringLiteral("matrix"), 2);
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_EQ(jobs[1], QByteArray("\x1b@\x1b"));
    const QList<QByteArray> receipt = sink.waitForJobs(QStringLiteral("receipt"), 1);
    ASSERT_EQ(receipt.size(), 1);
    EXPECT_EQ(receipt[0], large);

    // A file goes the same way; a missing file raises.
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("cheque.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\x8f\xa5\xe0\xe8\xa8\xa9 \xe0\xef\xa4\xae\xaa\r\n");
    // Closing flushes the bytes before PrintFileRaw opens the file by name.
    f.close();
    PrintFileRaw(QStringLiteral("receipt"), f.fileName());
    const QList<QByteArray> both = sink.waitForJobs(QStringLiteral("receipt"), 2);
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(both[1], QByteArray("\x8f\xa5\xe0\xe8\xa8\xa9 \xe0\xef\xa4\xae\xaa\r\n"));
    EXPECT_THROW(PrintFileRaw(QStringLiteral("receipt"), dir.filePath(QStringLiteral("missing.txt"))),
                 std::runtime_error);
}

TEST(RawPrint, AnUnknownPrinterGetsNothing)
{
    CupsSink sink({QStringLiteral("matrix")});
    ASSERT_TRUE(sink.running()) << sink.log().toStdString();
    const QByteArray bytes("text\r\n");
    EXPECT_FALSE(PrintBufferRaw(QStringLiteral("Kitchen Epson"), bytes));
    // An empty name is refused too and does not fall back to the one existing queue.
    EXPECT_FALSE(PrintBufferRaw(QString(), bytes));
    EXPECT_FALSE(PrintBufferRaw(QStringLiteral("matrix"), bytes, bytes.size() + 1)); // more than the buffer holds
    EXPECT_TRUE(sink.jobQueues().isEmpty());
}
