/*
 * Turns replication messages into payload bytes and back. The encode functions put fields one
 * after another through Writer, and decode takes them in the same order through Reader, so a
 * change to one side needs the same change on the other. Payloads carry no field names or tags
 * beyond the leading kind byte. Reader checks the bytes left before it takes any, which makes a
 * short payload end in a FormatError. The size prefix is separate: frame adds it, and decode
 * expects a payload without it.
 */
#include "saveno/replication_wire.h"

#include <cstring>

namespace saveno::wire {

namespace {

// Writes into a buffer grown ahead (reserve), a field at a time: a batch carries
// thousands of texts, and appending byte by byte cost more than building them.
class Writer {
public:
    void reserve(std::size_t n) { m_out.reserve(static_cast<qsizetype>(n)); }
    void u8(std::uint8_t v) { m_out.append(static_cast<char>(v)); }
    void i32(std::int32_t v) { le(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)), 4); }
    void i64(std::int64_t v) { le(static_cast<std::uint64_t>(v), 8); }
    void text(const QString& s)
    {
        // The length counts UTF-16 code units, not bytes, so twice as many bytes follow; a
        // character outside the basic plane counts as two.
        i32(static_cast<std::int32_t>(s.size()));
        char* p = grow(static_cast<std::size_t>(s.size()) * 2);
        for (QChar c : s) {
            const char16_t u = c.unicode();
            *p++ = static_cast<char>(u & 0xFF);
            *p++ = static_cast<char>(u >> 8);
        }
    }
    void bytes(const QByteArray& b) { m_out.append(b); }
    QByteArray take() { return std::move(m_out); }

private:
    // Lowest byte first, whatever the byte order of the host: 258 in four bytes becomes 02 01 00
    // 00.
    void le(std::uint64_t v, int n)
    {
        char* p = grow(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    // n more bytes at the end, to be written by the caller.
    char* grow(std::size_t n)
    {
        // The returned pointer holds only until the next write, as growing the buffer may move it.
        const qsizetype at = m_out.size();
        m_out.resize(at + static_cast<qsizetype>(n));
        return m_out.data() + at;
    }
    QByteArray m_out;
};

// Takes fields off the front of a payload, with m_pos as the place of the next one. It keeps a
// reference, not a copy, so the payload must outlive the reader.
class Reader {
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}
    std::uint8_t u8() { return static_cast<std::uint8_t>(le(1)); }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(le(4))); }
    std::int64_t i64() { return static_cast<std::int64_t>(le(8)); }
    QString text()
    {
        const std::int32_t n = i32();
        if (n < 0)
            throw FormatError("negative text length");
        // Checked before the string is made, so that a false length cannot cause a large
        // allocation; the loop below then indexes without further checks.
        need(static_cast<std::size_t>(n) * 2);
        QString s(n, Qt::Uninitialized);
        QChar* out = s.data();
        const auto* in = reinterpret_cast<const unsigned char*>(m_data.constData()) + m_pos;
        for (std::int32_t i = 0; i < n; ++i)
            out[i] = QChar(static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8)));
        m_pos += static_cast<std::size_t>(n) * 2;
        return s;
    }
    QByteArray bytes(std::int64_t n)
    {
        if (n < 0)
            throw FormatError("negative blob size");
        need(static_cast<std::size_t>(n));
        QByteArray b = m_data.mid(static_cast<qsizetype>(m_pos), static_cast<qsizetype>(n));
        m_pos += static_cast<std::size_t>(n);
        return b;
    }
    // A count of items each taking at least minSize bytes must fit in what is left.
    std::int32_t count(std::size_t minSize)
    {
        const std::int32_t n = i32();
        if (n < 0)
            throw FormatError("negative count");
        // Lets callers reserve room for n items without trusting the number blindly: a count of 3
        // with minSize 8 needs 24 bytes still unread. Items may be larger than minSize, so each
        // read checks again.
        need(static_cast<std::size_t>(n) * minSize);
        return n;
    }

private:
    void need(std::size_t n) const
    {
        // m_pos never passes the size, so the subtraction cannot wrap, whereas m_pos + n could for
        // a huge n.
        if (n > static_cast<std::size_t>(m_data.size()) - m_pos)
            throw FormatError("truncated message");
    }
    std::uint64_t le(int n)
    {
        need(static_cast<std::size_t>(n));
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_data[static_cast<qsizetype>(m_pos + i)]))
                 << (8 * i);
        m_pos += static_cast<std::size_t>(n);
        return v;
    }
    const QByteArray& m_data;
    std::size_t m_pos = 0;
};

// kind, offset, count ... trailer: the smallest script is id, type, offset, length, blob count.
constexpr std::size_t kMinScriptSize = 8 + 1 + 4 + 4 + 4;

} // namespace

QByteArray encodeAsk(std::int32_t senderOffset, const TIDs& ids)
{
    Writer w;
    w.u8(kAsk);
    w.i32(senderOffset);
    w.i32(static_cast<std::int32_t>(ids.size()));
    for (std::int64_t id : ids)
        w.i64(id);
    // The closing four bytes; decode takes them off again without looking at their value, but
    // throws when they are absent.
    w.i32(0);
    return w.take();
}

QByteArray encodeScripts(std::int32_t senderOffset, const TScriptsList& scripts)
{
    Writer w;
    // Kind, sender offset, script count and trailer: 13 bytes around the scripts. With encodedSize
    // for each script this is the exact payload length, so the buffer need not grow while it is
    // written.
    std::size_t size = 1 + 4 + 4 + 4;
    for (const TScript& s : scripts)
        size += encodedSize(s);
    w.reserve(size);
    w.u8(kScripts);
    w.i32(senderOffset);
    w.i32(static_cast<std::int32_t>(scripts.size()));
    for (const TScript& s : scripts) {
        w.i64(s.ScriptID);
        w.u8(s.ScriptType);
        w.i32(s.DBOffset);
        w.text(s.Script);
        w.i32(static_cast<std::int32_t>(s.BlobsList.size()));
        for (const QByteArray& b : s.BlobsList) {
            // Blob sizes take eight bytes, unlike the four-byte counts and text lengths;
            // encodedSize and decode rely on that width.
            w.i64(b.size());
            w.bytes(b);
        }
    }
    w.i32(0);
    return w.take();
}

QByteArray encodeResult(std::int32_t senderOffset, std::uint8_t errorFlag, const QString& text)
{
    Writer w;
    w.u8(kResult);
    w.i32(senderOffset);
    w.u8(errorFlag);
    w.text(text);
    w.i32(0);
    return w.take();
}

QByteArray encodeKeepAlive()
{
    Writer w;
    w.u8(kKeepAlive);
    w.i32(0);
    return w.take();
}

std::size_t encodedSize(const TScript& script)
{
    // Must follow the layout encodeScripts writes. A script of 3 code units with one blob of 5
    // bytes takes 21 + 6 + 8 + 5 = 40 bytes.
    std::size_t n = kMinScriptSize + static_cast<std::size_t>(script.Script.size()) * 2;
    for (const QByteArray& b : script.BlobsList)
        n += 8 + static_cast<std::size_t>(b.size());
    return n;
}

QByteArray frame(const QByteArray& payload)
{
    // The prefix counts the payload only, not its own four bytes, and goes highest byte first,
    // unlike the integers inside: 258 becomes 00 00 01 02.
    const auto n = static_cast<std::uint32_t>(payload.size());
    QByteArray out;
    out.reserve(payload.size() + 4);
    out.append(static_cast<char>((n >> 24) & 0xFF));
    out.append(static_cast<char>((n >> 16) & 0xFF));
    out.append(static_cast<char>((n >> 8) & 0xFF));
    out.append(static_cast<char>(n & 0xFF));
    out.append(payload);
    return out;
}

// Reads the kind, then the fields that belong to it; the other members of the message keep their
// defaults. An error part way throws, so a caller never gets a half-filled message.
Message decode(const QByteArray& payload)
{
    Reader r(payload);
    Message m;
    m.kind = r.u8();
    switch (m.kind) {
    case kAsk: {
        m.senderOffset = r.i32();
        const std::int32_t n = r.count(8);
        m.ids.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            m.ids.push_back(r.i64());
        r.i32();
        break;
    }
    case kScripts: {
        m.senderOffset = r.i32();
        const std::int32_t n = r.count(kMinScriptSize);
        if (n == 0)
            break; // nothing further is read after a count of 0
        m.scripts.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            TScript s;
            s.ScriptID = r.i64();
            s.ScriptType = r.u8();
            s.DBOffset = r.i32();
            s.Script = r.text();
            // A blob takes at least the 8 bytes of its size, even when it is empty.
            const std::int32_t blobs = r.count(8);
            s.BlobsList.reserve(static_cast<std::size_t>(blobs));
            for (std::int32_t b = 0; b < blobs; ++b)
                s.BlobsList.push_back(r.bytes(r.i64()));
            m.scripts.push_back(std::move(s));
        }
        r.i32();
        break;
    }
    case kResult:
        m.senderOffset = r.i32();
        m.errorFlag = r.u8();
        m.text = r.text();
        r.i32();
        break;
    case kKeepAlive:
        r.i32();
        break;
    // Not an error here: the caller sees the unfamiliar kind and decides.
    default:
        break;
    }
    return m;
}

} // namespace saveno::wire
