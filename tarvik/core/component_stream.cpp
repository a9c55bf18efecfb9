#include "tarvik/core/component_stream.h"

#include <cmath>
#include <cstring>

namespace tarvik {

namespace {

enum ValueType : unsigned char {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// Nesting beyond this is refused: real components never come close.
constexpr int MaxDepth = 64;

class Reader {
public:
    explicit Reader(const QByteArray& d) : m_d(d) {}

    void need(qsizetype n) const
    {
        if (n < 0 || m_d.size() - m_pos < n)
            throw ComponentStreamError("component stream: truncated");
    }
    unsigned char byte()
    {
        need(1);
        return static_cast<unsigned char>(m_d.at(m_pos++));
    }
    unsigned char peek() const
    {
        need(1);
        return static_cast<unsigned char>(m_d.at(m_pos));
    }
    std::uint64_t uint(int bytes)
    {
        need(bytes);
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(m_d.at(m_pos + i));
        m_pos += bytes;
        return v;
    }
    QByteArray raw(qsizetype n)
    {
        need(n);
        QByteArray b = m_d.mid(m_pos, n);
        m_pos += n;
        return b;
    }
    QByteArray shortString() { return raw(byte()); }

    std::int64_t integer()
    {
        const unsigned char t = byte();
        switch (t) {
        case vaInt8:
            return static_cast<std::int8_t>(uint(1));
        case vaInt16:
            return static_cast<std::int16_t>(uint(2));
        case vaInt32:
            return static_cast<std::int32_t>(uint(4));
        case vaInt64:
            return static_cast<std::int64_t>(uint(8));
        default:
            throw ComponentStreamError("component stream: integer expected");
        }
    }

    TStreamValue value(int depth)
    {
        if (depth > MaxDepth)
            throw ComponentStreamError("component stream: nested too deeply");
        TStreamValue v;
        const unsigned char t = byte();
        switch (t) {
        case vaNull:
            v.type = TStreamValue::Type::Null;
            break;
        case vaList:
            v.type = TStreamValue::Type::List;
            while (peek() != vaNull)
                v.list.push_back(value(depth + 1));
            byte();
            break;
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64:
            --m_pos;
            v.type = t == vaInt64 ? TStreamValue::Type::Int64 : TStreamValue::Type::Int;
            v.integer = integer();
            break;
        case vaExtended: {
            const std::uint64_t mantissa = uint(8);
            const auto se = static_cast<std::uint16_t>(uint(2));
            const int exponent = se & 0x7FFF;
            const double m = static_cast<double>(mantissa);
            v.real = (exponent == 0 && mantissa == 0) ? 0.0 : std::ldexp(m, exponent - 16383 - 63);
            if (se & 0x8000)
                v.real = -v.real;
            v.type = TStreamValue::Type::Extended;
            break;
        }
        case vaDouble:
        case vaDate: {
            const std::uint64_t bits = uint(8);
            std::memcpy(&v.real, &bits, sizeof v.real);
            v.type = t == vaDate ? TStreamValue::Type::Date : TStreamValue::Type::Extended;
            break;
        }
        case vaSingle: {
            const auto bits = static_cast<std::uint32_t>(uint(4));
            float f;
            std::memcpy(&f, &bits, sizeof f);
            v.real = f;
            v.type = TStreamValue::Type::Single;
            break;
        }
        case vaCurrency:
            v.integer = static_cast<std::int64_t>(uint(8));
            v.type = TStreamValue::Type::Currency;
            break;
        case vaString:
            v.text = QString::fromLatin1(shortString());
            v.type = TStreamValue::Type::String;
            break;
        case vaLString:
            v.text = QString::fromLatin1(raw(static_cast<qsizetype>(uint(4))));
            v.type = TStreamValue::Type::String;
            break;
        case vaWString: {
            const auto chars = static_cast<qsizetype>(uint(4));
            if (chars > m_d.size())
                throw ComponentStreamError("component stream: truncated");
            const QByteArray b = raw(chars * 2);
            v.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), chars);
            v.type = TStreamValue::Type::String;
            break;
        }
        case vaUTF8String:
            v.text = QString::fromUtf8(raw(static_cast<qsizetype>(uint(4))));
            v.type = TStreamValue::Type::String;
            break;
        case vaIdent:
            v.text = QString::fromLatin1(shortString());
            v.type = TStreamValue::Type::Ident;
            break;
        case vaFalse:
            v.type = TStreamValue::Type::False;
            break;
        case vaTrue:
            v.type = TStreamValue::Type::True;
            break;
        case vaNil:
            v.type = TStreamValue::Type::Nil;
            break;
        case vaBinary:
            v.binary = raw(static_cast<qsizetype>(uint(4)));
            v.type = TStreamValue::Type::Binary;
            break;
        case vaSet:
            v.type = TStreamValue::Type::Set;
            for (QByteArray item = shortString(); !item.isEmpty(); item = shortString())
                v.items << QString::fromLatin1(item);
            break;
        case vaCollection:
            // Items of a collection: an optional order value, then a property list.
            v.type = TStreamValue::Type::Collection;
            while (peek() != vaNull) {
                if (peek() != vaList)
                    integer();
                if (byte() != vaList)
                    throw ComponentStreamError("component stream: bad collection item");
                while (peek() != vaNull) {
                    shortString();
                    value(depth + 1);
                }
                byte();
            }
            byte();
            break;
        default:
            throw ComponentStreamError("component stream: unknown value type");
        }
        return v;
    }

    TStreamedComponent component(int depth)
    {
        if (depth > MaxDepth)
            throw ComponentStreamError("component stream: nested too deeply");
        TStreamedComponent c;
        if ((peek() & 0xF0) == 0xF0) {
            const unsigned char flags = byte();
            if (flags & 0x02) // child position
                integer();
        }
        c.className = shortString();
        c.name = shortString();
        while (peek() != vaNull) {
            TStreamedProperty p;
            p.name = shortString();
            if (p.name.isEmpty())
                throw ComponentStreamError("component stream: empty property name");
            p.value = value(depth);
            c.properties.push_back(std::move(p));
        }
        byte();
        while (peek() != vaNull)
            c.children.push_back(component(depth + 1));
        byte();
        return c;
    }

private:
    const QByteArray& m_d;
    qsizetype m_pos = 0;
};

void putUint(QByteArray& out, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putShortString(QByteArray& out, const QByteArray& s)
{
    if (s.size() > 255)
        throw ComponentStreamError("component stream: name longer than 255 bytes");
    out += static_cast<char>(s.size());
    out += s;
}

void putInteger(QByteArray& out, std::int64_t v)
{
    if (v >= INT8_MIN && v <= INT8_MAX) {
        out += static_cast<char>(vaInt8);
        putUint(out, static_cast<std::uint64_t>(v), 1);
    } else if (v >= INT16_MIN && v <= INT16_MAX) {
        out += static_cast<char>(vaInt16);
        putUint(out, static_cast<std::uint64_t>(v), 2);
    } else if (v >= INT32_MIN && v <= INT32_MAX) {
        out += static_cast<char>(vaInt32);
        putUint(out, static_cast<std::uint64_t>(v), 4);
    } else {
        out += static_cast<char>(vaInt64);
        putUint(out, static_cast<std::uint64_t>(v), 8);
    }
}

void putValue(QByteArray& out, const TStreamValue& v)
{
    using T = TStreamValue::Type;
    switch (v.type) {
    case T::Int:
    case T::Int64:
        putInteger(out, v.integer);
        break;
    case T::String: {
        bool latin = true;
        for (const QChar c : v.text)
            latin = latin && c.unicode() < 0x80;
        if (latin && v.text.size() <= 255) {
            out += static_cast<char>(vaString);
            putShortString(out, v.text.toLatin1());
        } else {
            out += static_cast<char>(vaWString);
            putUint(out, static_cast<std::uint64_t>(v.text.size()), 4);
            out.append(reinterpret_cast<const char*>(v.text.utf16()), v.text.size() * 2);
        }
        break;
    }
    case T::Ident:
        out += static_cast<char>(vaIdent);
        putShortString(out, v.text.toLatin1());
        break;
    case T::Set:
        out += static_cast<char>(vaSet);
        for (const QString& item : v.items)
            putShortString(out, item.toLatin1());
        out += '\0';
        break;
    case T::Binary:
        out += static_cast<char>(vaBinary);
        putUint(out, static_cast<std::uint64_t>(v.binary.size()), 4);
        out += v.binary;
        break;
    case T::False:
        out += static_cast<char>(vaFalse);
        break;
    case T::True:
        out += static_cast<char>(vaTrue);
        break;
    case T::Nil:
        out += static_cast<char>(vaNil);
        break;
    case T::Null:
        out += static_cast<char>(vaNull);
        break;
    case T::List:
        out += static_cast<char>(vaList);
        for (const TStreamValue& item : v.list)
            putValue(out, item);
        out += '\0';
        break;
    default:
        throw ComponentStreamError("component stream: value type not written");
    }
}

void putComponent(QByteArray& out, const TStreamedComponent& c)
{
    putShortString(out, c.className);
    putShortString(out, c.name);
    for (const TStreamedProperty& p : c.properties) {
        putShortString(out, p.name);
        putValue(out, p.value);
    }
    out += '\0';
    for (const TStreamedComponent& child : c.children)
        putComponent(out, child);
    out += '\0';
}

} // namespace

TStreamValue TStreamValue::ofInt(std::int64_t v)
{
    TStreamValue s;
    s.type = Type::Int;
    s.integer = v;
    return s;
}

TStreamValue TStreamValue::ofString(const QString& v)
{
    TStreamValue s;
    s.type = Type::String;
    s.text = v;
    return s;
}

TStreamValue TStreamValue::ofIdent(const QString& v)
{
    TStreamValue s;
    s.type = Type::Ident;
    s.text = v;
    return s;
}

TStreamValue TStreamValue::ofSet(const QStringList& v)
{
    TStreamValue s;
    s.type = Type::Set;
    s.items = v;
    return s;
}

TStreamValue TStreamValue::ofBinary(const QByteArray& v)
{
    TStreamValue s;
    s.type = Type::Binary;
    s.binary = v;
    return s;
}

const TStreamValue* TStreamedComponent::property(const QByteArray& propertyName) const
{
    for (const TStreamedProperty& p : properties)
        if (p.name.compare(propertyName, Qt::CaseInsensitive) == 0)
            return &p.value;
    return nullptr;
}

TStreamedComponent ReadComponentStream(const QByteArray& data)
{
    if (!data.startsWith("TPF0"))
        throw ComponentStreamError("component stream: the signature TPF0 is missing");
    const QByteArray body = data.mid(4);
    Reader r(body);
    return r.component(0);
}

QByteArray WriteComponentStream(const TStreamedComponent& component)
{
    QByteArray out("TPF0");
    putComponent(out, component);
    return out;
}

} // namespace tarvik
