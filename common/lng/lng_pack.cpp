/*
 * Converts between a list of named byte arrays and the packed container, and moves such lists from
 * and to disk. Packing reads the sources, builds the container in memory and then saves it;
 * unpacking decodes the whole container before it creates the first file. A reader with a running
 * position walks the container, and each step must finish before the next, since an entry does not
 * store its compressed length. Both directions apply the same rule for entry names, and failures
 * leave as LngPackError.
 */
#include "common/lng/lng_pack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace tarvik {

namespace {

// Entries larger than this are refused when reading: a language pack holds texts.
constexpr std::int64_t MaxEntrySize = 256 * 1024 * 1024;
// Counted in bytes of the pack, where one byte stands for one character.
constexpr std::int32_t MaxNameLength = 1024;

// The letters of the Cyrillic ANSI code page (windows-1251) beyond ASCII that file
// names of language packs may carry.
struct CodePoint {
    unsigned char byte;
    char16_t unicode;
};
// Searched in both directions, by unicode when packing and by byte when reading, so each pair must
// stay unique on both sides. The main alphabet is left out because its codes are computed.
constexpr CodePoint Cp1251Extra[] = {
    {0xA8, u'Ё'}, {0xB8, u'ё'}, {0xAA, u'Є'}, {0xBA, u'є'}, {0xB2, u'І'}, {0xB3, u'і'},
    {0xAF, u'Ї'}, {0xBF, u'ї'}, {0xA5, u'Ґ'}, {0xB4, u'ґ'}, {0xA1, u'Ў'}, {0xA2, u'ў'},
};

// Gives one byte per UTF-16 unit. A character outside the 16-bit range arrives as two surrogate
// units, neither of which is in the table, so it raises like any other letter the code page lacks.
QByteArray encodeName(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u > 0 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u >= 0x0410 && u <= 0x044F) {
            // The 64 letters from U+0410 to U+044F lie in the same order at 0xC0 to 0xFF. For
            // U+043C the offset is 0x2C, which gives the byte 0xEC.
            out += static_cast<char>(u - 0x0410 + 0xC0);
        } else {
            bool found = false;
            for (const CodePoint& p : Cp1251Extra)
                if (p.unicode == u) {
                    out += static_cast<char>(p.byte);
                    found = true;
                    break;
                }
            if (!found)
                throw LngPackError("language pack: the file name \"" + name.toStdString() +
                                   "\" cannot be written in the pack's code page");
        }
    }
    return out;
}

// The reverse of encodeName, but it does not raise: a byte without a known letter becomes U+FFFD,
// and checkEntryName then refuses the name.
QString decodeName(const QByteArray& bytes)
{
    QString out;
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += QChar(b);
        } else if (b >= 0xC0) {
            out += QChar(static_cast<char16_t>(b - 0xC0 + 0x0410));
        } else {
            bool found = false;
            for (const CodePoint& p : Cp1251Extra)
                if (p.byte == b) {
                    out += QChar(p.unicode);
                    found = true;
                    break;
                }
            if (!found)
                out += QChar(0xFFFD);
        }
    }
    return out;
}

// UnpackLngFile joins the name to its target folder, so a separator, ".." or a drive prefix such
// as "C:" could lead elsewhere. U+FFFD marks a byte that decodeName could not map. BuildLngPack
// applies the same test, so it does not produce a name that reading would refuse here.
void checkEntryName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0)) ||
        name.contains(QChar(0xFFFD)) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        throw LngPackError("language pack: refused entry name \"" + name.toStdString() +
                           "\" (an entry must be a plain file name)");
}

// Writes the low 32 bits, lowest byte first, whatever the byte order of the machine: 18 becomes 12
// 00 00 00 in hex.
void putInt32(QByteArray& out, std::int64_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    out.append(b, 4);
}

// Keeps a reference to the pack, which must therefore outlive the reader. The position stays
// between 0 and the size of the data, because each method tests what remains before it moves on.
class Reader {
public:
    explicit Reader(const QByteArray& data) : m_data(data) {}

    // The text in what goes into the error, to tell which field was cut off. The bytes FF FF FF FF
    // come back as -1, so callers must test for negative values themselves.
    std::int32_t int32(const char* what)
    {
        if (m_data.size() - m_pos < 4)
            throw LngPackError(std::string("language pack: truncated at the ") + what);
        std::uint32_t u = 0;
        for (int i = 3; i >= 0; --i)
            u = (u << 8) | static_cast<unsigned char>(m_data.at(m_pos + i));
        m_pos += 4;
        return static_cast<std::int32_t>(u);
    }

    // The caller must rule out a negative n first, as such a value would pass the length test.
    QByteArray bytes(qsizetype n)
    {
        if (m_data.size() - m_pos < n)
            throw LngPackError("language pack: truncated entry name");
        QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }

    // Inflates one zlib stream from the current position, which must yield exactly `size`
    // bytes; the position moves past the end of the stream.
    QByteArray inflateStream(std::int64_t size, const QString& name)
    {
        // The whole declared size is allocated before any data is decoded; the caller has already
        // limited it to MaxEntrySize.
        QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
        z_stream zs{};
        if (inflateInit(&zs) != Z_OK)
            throw LngPackError("language pack: cannot start decompression");
        // zlib declares its input pointer without const but only reads through it.
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m_data.constData() + m_pos));
        // All the rest of the pack is offered as input. inflate stops at the end of its own
        // stream, and total_in then tells where the next entry starts.
        zs.avail_in = static_cast<uInt>(m_data.size() - m_pos);
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = static_cast<uInt>(size);
        int rc = Z_OK;
        unsigned char spare = 0;
        // An entry of size 0 enters the branch for a full buffer on the first pass, because a
        // stream of nothing still has a header and a checksum to read.
        while (rc == Z_OK) {
            if (zs.avail_out == 0) {
                // Full: the stream must end now without producing more.
                zs.next_out = &spare;
                zs.avail_out = 1;
                rc = inflate(&zs, Z_NO_FLUSH);
                // The spare byte was filled, so the stream holds more than the declared size.
                if (zs.avail_out == 0)
                    rc = Z_DATA_ERROR;
                break;
            }
            rc = inflate(&zs, Z_NO_FLUSH);
            // With cut-off input inflate returns Z_OK while it still makes progress and
            // Z_BUF_ERROR on the next call, which ends the loop.
            if (rc == Z_BUF_ERROR && zs.avail_in == 0)
                rc = Z_DATA_ERROR;
        }
        const auto produced = static_cast<std::int64_t>(zs.total_out);
        const auto consumed = static_cast<qsizetype>(zs.total_in);
        inflateEnd(&zs);
        // Reaching the end of the stream is not enough: with a declared size of 19 and 18 bytes of
        // data the stream ends well, but produced differs and the entry is refused. The position
        // moves only after this test.
        if (rc != Z_STREAM_END || produced != size)
            throw LngPackError("language pack: the data of \"" + name.toStdString() +
                               "\" is damaged or does not match its size");
        m_pos += consumed;
        return out;
    }

    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    const QByteArray& m_data;
    qsizetype m_pos = 0;
};

} // namespace

// Entries keep their order, and duplicate names are accepted. Any entry that fails raises, and the
// partly built pack is dropped.
QByteArray BuildLngPack(const std::vector<LngEntry>& entries)
{
    QByteArray out;
    putInt32(out, static_cast<std::int64_t>(entries.size()));
    for (const LngEntry& e : entries) {
        checkEntryName(e.name);
        // The size field is a signed 32-bit number when read back.
        if (e.data.size() > INT32_MAX)
            throw LngPackError("language pack: \"" + e.name.toStdString() + "\" is too large");
        const QByteArray name = encodeName(e.name);
        putInt32(out, name.size());
        out += name;
        putInt32(out, e.data.size());
        // len goes in as the room available, an upper limit for the compressed size, and comes
        // back as the bytes really written. Only that many are appended below.
        uLongf len = compressBound(static_cast<uLong>(e.data.size()));
        QByteArray z(static_cast<qsizetype>(len), Qt::Uninitialized);
        if (compress2(reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(e.data.constData()),
                      static_cast<uLong>(e.data.size()), Z_BEST_COMPRESSION) != Z_OK)
            throw LngPackError("language pack: cannot compress \"" + e.name.toStdString() + "\"");
        out.append(z.constData(), static_cast<qsizetype>(len));
    }
    return out;
}

// The count is not used to reserve memory. One that is too large fails when the next name length
// is read past the end of the data.
std::vector<LngEntry> ReadLngPack(const QByteArray& pack)
{
    Reader r(pack);
    const std::int32_t count = r.int32("entry count");
    if (count < 0)
        throw LngPackError("language pack: negative entry count");
    std::vector<LngEntry> entries;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t nameLength = r.int32("name length");
        if (nameLength < 0 || nameLength > MaxNameLength)
            throw LngPackError("language pack: bad name length");
        LngEntry e;
        e.name = decodeName(r.bytes(nameLength));
        checkEntryName(e.name);
        const std::int32_t size = r.int32("entry size");
        if (size < 0 || size > MaxEntrySize)
            throw LngPackError("language pack: bad size of \"" + e.name.toStdString() + "\"");
        // Must come directly after the size field: the stream starts at the current position, and
        // reading it to its end is what finds the next entry.
        e.data = r.inflateStream(size, e.name);
        entries.push_back(std::move(e));
    }
    return entries;
}

// All sources are read and packed before the target is opened, so an unreadable source leaves an
// existing pack as it was. Files of the same name from different folders become separate entries,
// and on unpacking the later one replaces the earlier.
void PackLngFiles(const QStringList& paths, const QString& packFile)
{
    if (paths.isEmpty())
        return;
    std::vector<LngEntry> entries;
    for (const QString& path : paths) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw LngPackError("language pack: cannot read \"" + path.toStdString() +
                               "\": " + f.errorString().toStdString());
        entries.push_back({QFileInfo(path).fileName(), f.readAll()});
    }
    const QByteArray pack = BuildLngPack(entries);
    // QSaveFile writes to a temporary file and puts it in place at commit; without a commit the
    // old file stays.
    QSaveFile out(packFile);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(pack) != pack.size() || !out.commit())
        throw LngPackError("language pack: cannot write \"" + packFile.toStdString() +
                           "\": " + out.errorString().toStdString());
}

void UnpackLngFile(const QString& packFile, const QString& folder)
{
    QFile f(packFile);
    if (!f.open(QIODevice::ReadOnly))
        throw LngPackError("language pack: cannot read \"" + packFile.toStdString() +
                           "\": " + f.errorString().toStdString());
    const std::vector<LngEntry> entries = ReadLngPack(f.readAll());
    const QDir dir(folder);
    for (const LngEntry& e : entries) {
        // The folder must exist already, as it is not created here. If a write fails, the entries
        // before it have already been replaced.
        QSaveFile out(dir.filePath(e.name));
        // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || out.write(e.data) != e.data.size() || !out.commit())
            throw LngPackError("language pack: cannot write \"" + dir.filePath(e.name).toStdString() +
                               "\": " + out.errorString().toStdString());
    }
}

} // namespace tarvik
