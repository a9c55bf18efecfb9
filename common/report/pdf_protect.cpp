/*
 * Rewrites a finished PDF held in memory so that its strings and streams are encrypted with
 * 128-bit RC4 under the standard security handler, revision 3. protectPdf finds the objects
 * through the plain cross-reference table, derives the keys from passwords, permissions and a
 * random id, and writes each object again under a key of its own. It then adds the encryption
 * dictionary, a new table and a new trailer. Structure it cannot follow ends in fail, which
 * throws, so a caller gets a whole document or an exception.
 */
#include "common/report/pdf_protect.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <array>
#include <map>
#include <stdexcept>

namespace report {

namespace {

// Fills short passwords and goes into the /U value. Readers use the same bytes, so a changed byte
// would make the passwords fail.
const unsigned char Padding[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                   0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                   0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(std::string("Not a PDF file that can be protected: ") + what);
}

// Encrypts and decrypts alike, and the output is as long as the input. The state is built anew on
// each call. The key must not be empty, as its size is a divisor here.
QByteArray rc4(const QByteArray& key, const QByteArray& data)
{
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[static_cast<std::size_t>(i)] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)]);
    }
    QByteArray out(data.size(), '\0');
    int i = 0, j = 0;
    for (qsizetype n = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[static_cast<std::size_t>(i)]) & 0xFF;
        std::swap(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)]);
        out[n] = static_cast<char>(data[n] ^ s[(s[static_cast<std::size_t>(i)] + s[static_cast<std::size_t>(j)]) & 0xFF]);
    }
    return out;
}

QByteArray md5(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5);
}

// Always 32 bytes: a longer password is cut, "abc" gets 29 bytes of Padding, and an empty one
// becomes the whole Padding.
QByteArray padded(const QString& password)
{
    QByteArray p = password.toLatin1().left(32);
    p.append(reinterpret_cast<const char*>(Padding), 32 - p.size());
    return p;
}

// RC4 with the key and then 19 more times with the key's bytes XORed with the round.
QByteArray rc4Rounds(const QByteArray& key, QByteArray data)
{
    data = rc4(key, data);
    for (int r = 1; r <= 19; ++r) {
        // Each round starts from the original key, not from the key of the round before.
        QByteArray k = key;
        for (char& c : k)
            c = static_cast<char>(c ^ r);
        data = rc4(k, data);
    }
    return data;
}

// Lowest byte first: 258 in three bytes is 02 01 00.
QByteArray littleEndian(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// The bytes of a literal string's body (between its parentheses).
QByteArray literalBytes(const QByteArray& s)
{
    QByteArray out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c != '\\') {
            out.append(c);
            continue;
        }
        // A backslash with nothing after it is dropped.
        if (++i >= s.size())
            break;
        const char e = s[i];
        switch (e) {
        case 'n': out.append('\n'); break;
        case 'r': out.append('\r'); break;
        case 't': out.append('\t'); break;
        case 'b': out.append('\b'); break;
        case 'f': out.append('\f'); break;
        // A backslash before a line end continues the string, so neither is part of the value; CR
        // LF counts as one line end.
        case '\r':
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            break;
        case '\n': break;
        default:
            if (e >= '0' && e <= '7') {
                int v = 0, n = 0;
                // Takes at most three octal digits: \053 is byte 43, while \0053 is byte 5
                // followed by the character 3.
                while (n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7') {
                    v = v * 8 + (s[i] - '0');
                    ++i;
                    ++n;
                }
                // The inner loop stopped one past the last digit, and the outer loop steps on
                // again.
                --i;
                out.append(static_cast<char>(v & 0xFF));
            } else {
                // Covers escaped parentheses and backslashes; for an unknown escape just the
                // backslash goes.
                out.append(e);
            }
        }
    }
    return out;
}

// An object's text (outside its stream) with every string replaced by its encrypted
// form, written as a hexadecimal string.
QByteArray encryptStrings(const QByteArray& text, const QByteArray& key)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '(') {
            // Balanced parentheses may stand unescaped inside a string, so the end is where the
            // depth returns to 0. Escaped characters are skipped and do not count.
            int depth = 1;
            qsizetype j = i + 1;
            for (; j < text.size() && depth > 0; ++j) {
                if (text[j] == '\\')
                    ++j;
                else if (text[j] == '(')
                    ++depth;
                else if (text[j] == ')')
                    --depth;
            }
            if (depth != 0)
                fail("an unterminated string");
            // j is one past the closing parenthesis: "(ab)" has i = 0 and j = 4, so the body is 2
            // bytes. Hexadecimal output needs no escaping, whatever bytes the encryption yields.
            out += '<' + rc4(key, literalBytes(text.mid(i + 1, j - i - 2))).toHex() + '>';
            i = j;
        } else if (c == '<' && (i + 1 >= text.size() || text[i + 1] != '<')) {
            const qsizetype j = text.indexOf('>', i);
            if (j < 0)
                fail("an unterminated hexadecimal string");
            QByteArray hex = text.mid(i + 1, j - i - 1).simplified().replace(' ', QByteArray());
            // A missing last digit counts as 0: <ABC> means the bytes AB C0.
            if (hex.size() % 2)
                hex.append('0');
            out += '<' + rc4(key, QByteArray::fromHex(hex)).toHex() + '>';
            i = j + 1;
        } else if (c == '<') {
            // Copies both characters of a dictionary's opening at once; otherwise the second would
            // be read as the start of a hexadecimal string.
            out += "<<";
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

struct Object {
    int number = 0;
    QByteArray body; // between "obj" and "endobj"
};

} // namespace

QByteArray protectPdf(const QByteArray& pdf, const PdfProtection& protection)
{
    // The cross-reference table: where each object starts.
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (!pdf.startsWith("%PDF-") || sx < 0)
        fail("no cross-reference table");
    // Reads the number on the line after the nine letters of "startxref". The offset has to lead
    // to the word "xref", so a cross-reference stream is refused below.
    const qsizetype xref = pdf.mid(sx + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong();
    if (xref <= 0 || xref >= pdf.size() || !pdf.mid(xref).startsWith("xref"))
        fail("no cross-reference table");
    const qsizetype trailerAt = pdf.indexOf("trailer", xref);
    if (trailerAt < 0)
        fail("no trailer");
    // Ordered by number, so the objects collected from it ascend and the last has the highest
    // number.
    std::map<int, qsizetype> offsets;
    {
        const QList<QByteArray> lines = pdf.mid(xref, trailerAt - xref).split('\n');
        int next = 0;
        for (qsizetype l = 1; l < lines.size(); ++l) {
            // Two fields open a subsection and set its first number; three describe one object.
            // After "0 6" the entries are objects 0 to 5. Free entries are not stored but still
            // advance the count.
            const QList<QByteArray> f = lines[l].simplified().split(' ');
            if (f.size() == 2) {
                next = f[0].toInt();
            } else if (f.size() == 3) {
                if (f[2] == "n")
                    offsets[next] = f[0].toLongLong();
                ++next;
            }
        }
    }
    const QByteArray trailer = pdf.mid(trailerAt, sx - trailerAt);
    static const QRegularExpression ref(QStringLiteral("/(Root|Info)\\s+(\\d+)\\s+0\\s+R"));
    QByteArray rootRef, infoRef;
    for (auto it = ref.globalMatch(QString::fromLatin1(trailer)); it.hasNext();) {
        const auto m = it.next();
        (m.captured(1) == QLatin1String("Root") ? rootRef : infoRef) = m.captured(2).toLatin1() + " 0 R";
    }
    if (rootRef.isEmpty())
        fail("no document root");

    std::vector<Object> objects;
    for (const auto& [number, at] : offsets) {
        // The offset leads to "7 0 obj", and the body starts right after that word.
        const qsizetype start = pdf.indexOf("obj", at);
        const qsizetype end = pdf.indexOf("endobj", start);
        if (start < 0 || end < 0)
            fail("an object without its end");
        objects.push_back({number, pdf.mid(start + 3, end - start - 3)});
    }
    // A stream's length may be a reference such as "12 0 R"; object 12 then holds just the number.
    auto plainValue = [&](int number) {
        for (const Object& o : objects)
            if (o.number == number)
                return o.body.trimmed().toLongLong();
        fail("a stream length that is not there");
    };

    // The keys of the standard handler, revision 3.
    QByteArray id(16, '\0');
    // The id goes into the key and the trailer, so protecting the same file twice gives different
    // keys.
    QRandomGenerator::system()->generate(id.begin(), id.end());
    QString ownerPassword = protection.ownerPassword;
    // Without an owner password a random one is used and then forgotten, leaving no fixed value
    // that grants owner rights.
    if (ownerPassword.isEmpty()) {
        QByteArray r(16, '\0');
        QRandomGenerator::system()->generate(r.begin(), r.end());
        ownerPassword = QString::fromLatin1(r.toHex());
    }
    QByteArray ownerKey = md5(padded(ownerPassword));
    for (int i = 0; i < 50; ++i)
        ownerKey = md5(ownerKey);
    // The user password encrypted under the owner's key. It has to exist before the file key,
    // which is hashed from it.
    const QByteArray O = rc4Rounds(ownerKey, padded(protection.userPassword));
    // All permission bits start clear and the reserved upper ones set. Printing alone gives
    // 0xFFFFF8C4, written as the signed number -1852.
    quint32 p = 0xFFFFF0C0u;
    if (protection.print)
        p |= 4u | 2048u;
    if (protection.modify)
        p |= 8u | 1024u;
    if (protection.copy)
        p |= 16u | 512u;
    if (protection.annotate)
        p |= 32u | 256u;
    // A reader repeats this hash from the file's own entries, so the order of the parts and the 50
    // extra rounds are fixed. Permissions are part of it: editing /P alone yields a wrong key.
    QByteArray key = md5(padded(protection.userPassword) + O + littleEndian(p, 4) + id);
    for (int i = 0; i < 50; ++i)
        key = md5(key);
    // Lets a reader check the user password; the 16 bytes appended next only bring the entry to
    // its 32 bytes.
    QByteArray U = rc4Rounds(key, md5(QByteArray(reinterpret_cast<const char*>(Padding), 32) + id));
    U.append(QByteArray(16, '\0'));

    QByteArray out = pdf.left(pdf.indexOf('\n') + 1);
    out += "%\xE2\xE3\xCF\xD3\n";
    // New offsets: strings grow when written as hexadecimal, so the old ones no longer hold.
    std::map<int, qsizetype> written;
    static const QRegularExpression lengthRe(QStringLiteral("/Length\\s+(\\d+)(\\s+0\\s+R)?"));
    for (const Object& o : objects) {
        // The object's number and generation 0 are part of its key, so the object must be written
        // below under the same two numbers.
        const QByteArray objKey =
            md5(key + littleEndian(static_cast<quint32>(o.number), 3) + littleEndian(0, 2)).left(16);
        QByteArray body = o.body;
        const qsizetype st = body.indexOf("stream");
        QByteArray result;
        if (st >= 0 && body.lastIndexOf(">>", st) >= 0) {
            const QByteArray dict = body.left(st);
            const auto m = lengthRe.match(QString::fromLatin1(dict));
            if (!m.hasMatch())
                fail("a stream without its length");
            const qsizetype len = m.captured(2).isEmpty() ? m.captured(1).toLongLong() : plainValue(m.captured(1).toInt());
            // The data starts after the six letters of "stream" and one line end, which is not
            // counted in the length.
            qsizetype data = st + 6;
            if (body.mid(data, 2) == "\r\n")
                data += 2;
            else if (body.mid(data, 1) == "\n")
                ++data;
            if (data + len > body.size())
                fail("a stream longer than its object");
            // RC4 keeps the size, so the /Length in the dictionary, or in the object it refers to,
            // stays true.
            result = encryptStrings(dict, objKey) + "stream\n" + rc4(objKey, body.mid(data, len)) + "\nendstream\n";
        } else {
            result = encryptStrings(body, objKey);
        }
        written[o.number] = out.size();
        out += QByteArray::number(o.number) + " 0 obj" + result + "\nendobj\n";
    }
    // The encryption dictionary gets the next free number and is added after the loop, so its own
    // strings stay unencrypted: a reader needs them to find the key.
    const int encryptNo = (objects.empty() ? 0 : objects.back().number) + 1;
    written[encryptNo] = out.size();
    out += QByteArray::number(encryptNo) + " 0 obj\n<< /Filter /Standard /V 2 /R 3 /Length 128 /O <" + O.toHex() +
           "> /U <" + U.toHex() + "> /P " + QByteArray::number(static_cast<qint32>(p)) + " >>\nendobj\n";
    const qsizetype xrefAt = out.size();
    out += "xref\n0 " + QByteArray::number(encryptNo + 1) + "\n0000000000 65535 f \n";
    // Each entry is exactly 20 bytes, as readers compute its place: offset 1234 becomes
    // "0000001234 00000 n ", then a newline. Numbers without an object are marked free.
    for (int n = 1; n <= encryptNo; ++n) {
        const auto it = written.find(n);
        out += it == written.end() ? QByteArray("0000000000 65535 f \n")
                                   : QByteArray::number(it->second).rightJustified(10, '0') + " 00000 n \n";
    }
    // The first /ID string must be the id hashed into the key. Objects kept their numbers, so the
    // old root and info references still apply.
    out += "trailer\n<< /Size " + QByteArray::number(encryptNo + 1) + " /Root " + rootRef +
           (infoRef.isEmpty() ? QByteArray() : " /Info " + infoRef) + " /Encrypt " + QByteArray::number(encryptNo) +
           " 0 R /ID [<" + id.toHex() + "> <" + id.toHex() + ">] >>\nstartxref\n" + QByteArray::number(xrefAt) +
           "\n%%EOF\n";
    return out;
}

} // namespace report
