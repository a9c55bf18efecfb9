#include "saveno/frame_socket.h"
#include "saveno/replication_wire.h"

#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

using namespace saveno;
using namespace std::chrono_literals;

namespace {

// Two connected ends, each a FrameSocket; the raw descriptor of the second end stays
// reachable for writing broken bytes.
struct SocketPair {
    std::unique_ptr<FrameSocket> a, b;
    int rawB = -1;
    explicit SocketPair(std::uint32_t cap = wire::kMaxFrameSize)
    {
        int fds[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
            throw std::runtime_error("socketpair");
        a = std::make_unique<FrameSocket>(fds[0], cap);
        rawB = fds[1];
        b = std::make_unique<FrameSocket>(fds[1], cap);
    }
    void writeRaw(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(rawB, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    }
};

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

wire::Message roundTrip(const QByteArray& payload)
{
    SocketPair p;
    p.b->sendFrame(payload);
    return wire::decode(p.a->readFrame(1s, {}));
}

}  // namespace

TEST(ReplicationWire, FirstAskHasOneIdMinusOne)
{
    const QByteArray payload = wire::encodeAsk(3, {-1});
    // kind 0, offset 3, n 1, id -1, trailer 0; all little-endian.
    EXPECT_EQ(payload, hex("00" "03000000" "01000000" "ffffffffffffffff" "00000000"));
    SocketPair p;
    p.b->sendFrame(payload);
    const wire::Message m = wire::decode(p.a->readFrame(1s, {}));
    EXPECT_EQ(m.kind, wire::kAsk);
    EXPECT_EQ(m.senderOffset, 3);
    EXPECT_EQ(m.ids, (TIDs{-1}));
}

TEST(ReplicationWire, FrameSizeIsBigEndian)
{
    EXPECT_EQ(wire::frame(wire::encodeKeepAlive()), hex("00000005" "03" "00000000"));
    EXPECT_EQ(wire::encodeKeepAlive().size(), 5);
}

TEST(ReplicationWire, ScriptsWithAnEmptyBlobLeaveTheRestReadable)
{
    TScript first;
    first.ScriptID = 0x0102030405LL;
    first.ScriptType = 1;
    first.DBOffset = 3;
    first.Script = QStringLiteral("update T set PIC = :PIC where ID = '1'");
    first.BlobsList = {QByteArray(), QByteArray("\x00\xff", 2)};
    TScript second;
    second.ScriptID = 7;
    second.DBOffset = 1;
    second.Script = QStringLiteral("insert into T(NAME) values ('Žluťoučký €')");
    const QByteArray payload = wire::encodeScripts(1, {first, second});
    const wire::Message m = roundTrip(payload);
    ASSERT_EQ(m.kind, wire::kScripts);
    EXPECT_EQ(m.senderOffset, 1);
    ASSERT_EQ(m.scripts.size(), 2u);
    EXPECT_EQ(m.scripts[0].ScriptID, first.ScriptID);
    EXPECT_EQ(m.scripts[0].ScriptType, 1);
    EXPECT_EQ(m.scripts[0].DBOffset, 3);
    EXPECT_EQ(m.scripts[0].Script, first.Script);
    ASSERT_EQ(m.scripts[0].BlobsList.size(), 2u);
    EXPECT_TRUE(m.scripts[0].BlobsList[0].isEmpty());
    EXPECT_EQ(m.scripts[0].BlobsList[1], QByteArray("\x00\xff", 2));
    EXPECT_EQ(m.scripts[1].Script, second.Script);
    EXPECT_EQ(m.scripts[1].ScriptID, 7);
    // Texts are UTF-16LE after their length in code units.
    EXPECT_TRUE(payload.contains(hex("75007000640061007400650020005400")));  // "update T"
    // The frame's size counts those UTF-16 bytes, two per code unit, not the UTF-8 ones.
    TScript wide;
    wide.ScriptID = 1;
    wide.Script = QStringLiteral("Їжак €𝄞");  // 1 + 1 + 1 + 1 + 1 + 1 + 2 code units
    TScript narrow = wide;
    narrow.Script = QStringLiteral("abcdefgh");  // 8 code units as well
    const QByteArray w = wire::frame(wire::encodeScripts(1, {wide}));
    const QByteArray n = wire::frame(wire::encodeScripts(1, {narrow}));
    EXPECT_EQ(w.size(), n.size());
    const auto bigEndian = [](const QByteArray& f) {
        return (quint32(quint8(f[0])) << 24) | (quint32(quint8(f[1])) << 16) | (quint32(quint8(f[2])) << 8) | quint8(f[3]);
    };
    EXPECT_EQ(bigEndian(w), quint32(w.size() - 4));
    EXPECT_EQ(roundTrip(wire::encodeScripts(1, {wide})).scripts.at(0).Script, wide.Script);
}

TEST(ReplicationWire, EmptyBatchAndResult)
{
    EXPECT_EQ(wire::encodeScripts(1, {}), hex("01" "01000000" "00000000" "00000000"));
    const wire::Message r = roundTrip(wire::encodeResult(3, 1, QStringLiteral("Script id=\"5")));
    EXPECT_EQ(r.kind, wire::kResult);
    EXPECT_EQ(r.senderOffset, 3);
    EXPECT_EQ(r.errorFlag, 1);
    EXPECT_EQ(r.text, QStringLiteral("Script id=\"5"));
    EXPECT_EQ(wire::decode(hex("07")).kind, 7);  // an unknown kind is handed on as such
}

TEST(ReplicationWire, TruncatedAndOversizedFramesAreRefused)
{
    {
        SocketPair p(1000);
        p.writeRaw(hex("000003e9"));  // 1001 bytes announced, over the cap
        try {
            p.a->readFrame(1s, {});
            FAIL() << "oversized frame accepted";
        } catch (const TransportError& e) {
            EXPECT_NE(std::string(e.what()).find("over the limit"), std::string::npos) << e.what();
        }
    }
    {
        SocketPair p;
        p.writeRaw(hex("00000010" "0003"));
        p.b->close();
        try {
            p.a->readFrame(1s, {});
            FAIL() << "truncated frame accepted";
        } catch (const TransportError& e) {
            EXPECT_NE(std::string(e.what()).find("truncated"), std::string::npos) << e.what();
        }
    }
    {
        SocketPair p;
        EXPECT_THROW(p.a->readFrame(200ms, {}), TransportError);  // time-out
    }
    // A payload that promises more than it holds.
    EXPECT_THROW(wire::decode(hex("00" "03000000" "02000000" "ffffffffffffffff")), wire::FormatError);
    EXPECT_THROW(wire::decode(hex("01" "03000000" "01000000" "0100000000000000" "00" "03000000" "ffffff7f")),
                 wire::FormatError);
    EXPECT_THROW(wire::decode(QByteArray()), wire::FormatError);
}

TEST(ReplicationWire, StopEndsAWaitingRead)
{
    SocketPair p;
    std::atomic<bool> stop{false};
    std::thread t([&] {
        std::this_thread::sleep_for(100ms);
        stop = true;
    });
    EXPECT_THROW(p.a->readFrame(std::nullopt, [&] { return stop.load(); }), TransportError);
    t.join();
}

// Keep-alives come a hundred to a batch. One after a quiet spell goes at once; the ones
// right behind a send wait and go as one before the next frame, before a read (the peer
// may be waiting for it) or once the oldest has waited its time. Frames that arrive
// together are read from the socket's own buffer, which a poll does not see.
TEST(ReplicationWire, KeepAlivesOfABurstGoTogetherInOrderAndNoneIsHeldPastItsTime)
{
    const QByteArray keepAlive = wire::encodeKeepAlive();
    const QByteArray ask = wire::encodeAsk(3, {-1});
    SocketPair p;
    auto kind = [&] { return static_cast<int>(wire::decode(p.a->readFrame(1s, {})).kind); };

    p.b->sendSoon(keepAlive, 10s);
    ASSERT_TRUE(p.a->waitForInput(1s));
    EXPECT_EQ(kind(), wire::kKeepAlive);

    // A burst behind a send: one keep-alive goes, with the next frame after it.
    for (int i = 0; i < 3; ++i)
        p.b->sendSoon(keepAlive, 10s);
    EXPECT_FALSE(p.a->waitForInput(50ms));
    p.b->sendFrame(ask);
    EXPECT_EQ(kind(), wire::kKeepAlive);
    EXPECT_TRUE(p.a->hasBufferedInput());
    EXPECT_TRUE(p.a->waitForInput(0ms));
    EXPECT_EQ(kind(), wire::kAsk);
    EXPECT_FALSE(p.a->hasBufferedInput());
    // Other frames queued between keep-alives keep their place, even one whose bytes end
    // as a keep-alive's frame does.
    const QByteArray other = wire::encodeResult(3, 0, QStringLiteral("OK") + QChar(0) + QChar(0x0305));
    ASSERT_TRUE(wire::frame(other).endsWith(wire::frame(keepAlive)));
    p.b->sendSoon(keepAlive, 10s);
    p.b->sendSoon(other, 10s);
    p.b->sendSoon(keepAlive, 10s);
    p.b->sendFrame(ask);
    EXPECT_EQ(kind(), wire::kKeepAlive);
    EXPECT_EQ(kind(), wire::kResult);
    EXPECT_EQ(kind(), wire::kKeepAlive);
    EXPECT_EQ(kind(), wire::kAsk);

    // The peer answers only what it has received.
    p.b->sendSoon(keepAlive, 10s);
    std::thread peer([&] {
        if (kind() == wire::kKeepAlive)
            p.a->sendFrame(ask);
    });
    EXPECT_EQ(wire::decode(p.b->readFrame(2s, {})).kind, wire::kAsk);
    peer.join();

    p.b->sendSoon(keepAlive, 100ms);
    EXPECT_FALSE(p.a->waitForInput(20ms));
    std::this_thread::sleep_for(150ms);
    p.b->sendSoon(keepAlive, 100ms);
    ASSERT_TRUE(p.a->waitForInput(1s));
    EXPECT_EQ(kind(), wire::kKeepAlive);
    EXPECT_FALSE(p.a->waitForInput(50ms));
}

// A peer that brings a byte now and then never lets a single wait expire; the frame as a
// whole still has to arrive within the time-out and its size allowance.
TEST(ReplicationWire, TricklingPeerCannotHoldAFrameOpen)
{
    SocketPair p;
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        p.writeRaw(hex("00000064"));  // 100 bytes announced
        for (int i = 0; i < 100 && !done; ++i) {
            p.writeRaw(hex("00"));
            std::this_thread::sleep_for(200ms);
        }
    });
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(p.a->readFrame(1s, {}), TransportError);
    EXPECT_LT(t.elapsed(), 10000);
    done = true;
    trickle.join();
}

// The corpus of the fuzz target, and deterministic mutations of it: every input either
// parses or is refused, through the decoder and through the frame reader.
TEST(ReplicationWire, CorpusAndMutationsNeverCrashTheParser)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("saveno/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    std::mt19937 rng(4242);
    int parsed = 0, refused = 0;
    auto feed = [&](const QByteArray& payload) {
        try {
            wire::decode(payload);
            ++parsed;
        } catch (const wire::FormatError&) {
            ++refused;
        }
        SocketPair p(4096);
        const QByteArray framed = wire::frame(payload);
        p.writeRaw(framed.left(static_cast<qsizetype>(rng() % (framed.size() + 1))));
        p.b->close();
        try {
            wire::decode(p.a->readFrame(1s, {}));
        } catch (const TransportError&) {
        } catch (const wire::FormatError&) {
        }
    };
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray seed = f.readAll();
        feed(seed);
        for (int i = 0; i < 300; ++i) {
            QByteArray m = seed;
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits && !m.isEmpty(); ++e) {
                const auto pos = static_cast<qsizetype>(rng() % static_cast<unsigned>(m.size()));
                switch (rng() % 3) {
                case 0: m[pos] = static_cast<char>(rng()); break;
                case 1: m.truncate(pos); break;
                default: m.insert(pos, static_cast<char>(rng())); break;
                }
            }
            feed(m);
        }
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(refused, 0);
}
