/*
 * Turns a Packet into XML text and back. Both directions take a field's kind from its type name,
 * and that kind decides how a value is converted: text is escaped, whole numbers are printed in
 * decimal, blobs go through base64. The writer emits the field list before the rows, and the
 * reader relies on that order because it sizes and types each record by the fields read so far.
 * Bad input in either direction ends in DataPacketError, so a caller gets a whole packet or none.
 */
#include "common/datapacket/data_packet.h"

#include <QXmlStreamReader>

namespace tarvik::datapacket {

namespace {

bool isIntegerType(const QString& t)
{
    static const char* const names[] = {"i1", "i2", "i4", "i8", "ui1", "ui2", "ui4", "ui8"};
    for (const char* n : names)
        if (t == QLatin1String(n))
            return true;
    return false;
}

// Also serves as the validity check for a type name: it throws for a name outside the supported
// set. The comparison is case-sensitive, so "I4" is refused.
FieldKind kindOf(const QString& type)
{
    if (type == QLatin1String("string") || type == QLatin1String("string.uni"))
        return FieldKind::String;
    if (isIntegerType(type))
        return FieldKind::Integer;
    if (type == QLatin1String("bin.hex"))
        return FieldKind::Blob;
    throw DataPacketError("unsupported field type: " + type.toStdString());
}

// Text fit for an attribute value; characters XML 1.0 cannot carry are refused rather than
// written into a file no reader accepts.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    QString plain;
    // Ordinary characters are gathered and converted as a run, since a character beyond U+FFFF
    // takes two QChars and converting each half alone would not give valid UTF-8.
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const char* entity = nullptr;
        switch (u) {
        case u'&': entity = "&amp;"; break;
        case u'<': entity = "&lt;"; break;
        case u'>': entity = "&gt;"; break;
        case u'"': entity = "&quot;"; break;
        // A parser turns a literal tab or line break inside an attribute into a space. Written as
        // character references, they survive the round trip.
        case u'\t': entity = "&#9;"; break;
        case u'\n': entity = "&#10;"; break;
        case u'\r': entity = "&#13;"; break;
        default:
            if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
                throw DataPacketError("a character XML cannot hold");
        }
        if (entity) {
            flush();
            out += entity;
        } else {
            plain += c;
        }
    }
    flush();
    return out;
}

QVariant parseValue(const Field& f, const QString& text)
{
    switch (f.kind()) {
    case FieldKind::String:
        return text;
    case FieldKind::Integer: {
        bool ok = false;
        // Surrounding blanks are accepted, so " 7" reads as 7, but "1x" and an empty text are
        // refused. The signed 64-bit range applies to every integer type, the unsigned ones
        // included.
        const qlonglong v = text.trimmed().toLongLong(&ok);
        if (!ok)
            throw DataPacketError("not a whole number in field " + f.name.toStdString());
        return v;
    }
    case FieldKind::Blob: {
        // Without the abort option the decoder would skip illegal characters and return wrong
        // bytes instead of reporting damage.
        const auto decoded =
            QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            throw DataPacketError("damaged blob in field " + f.name.toStdString());
        return *decoded;
    }
    }
    return {};
}

}  // namespace

FieldKind Field::kind() const { return kindOf(type); }

int Packet::fieldIndex(const QString& name) const
{
    // The first match wins. ReadPacket refuses names that differ only in case, so in a packet it
    // has read there is at most one match.
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QByteArray WritePacket(const Packet& packet)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  "
                     "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (const Field& f : packet.fields) {
        // Called only for its exception: an unsupported type stops the write before its FIELD
        // element is added.
        kindOf(f.type);
        out += "<FIELD attrname=\"" + escaped(f.name) + "\" fieldtype=\"" + escaped(f.type) + '"';
        if (f.kind() == FieldKind::String)
            out += " WIDTH=\"" + QByteArray::number(f.width) + '"';
        if (!f.subtype.isEmpty())
            out += " SUBTYPE=\"" + escaped(f.subtype) + '"';
        out += "/>";
    }
    out += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const Record& r : packet.rows) {
        out += "<ROW";
        // A record shorter than the field list leaves its last fields Null, and values beyond the
        // field list are not written.
        for (std::size_t i = 0; i < packet.fields.size() && i < r.size(); ++i) {
            const QVariant& v = r[i];
            // Null is expressed by leaving the attribute out, which keeps it apart from an empty
            // text or blob, written as an attribute with an empty value.
            if (!v.isValid() || v.isNull())
                continue;
            const Field& f = packet.fields[i];
            QByteArray text;
            switch (f.kind()) {
            case FieldKind::String: text = escaped(v.toString()); break;
            case FieldKind::Integer: text = QByteArray::number(v.toLongLong()); break;
            case FieldKind::Blob: text = v.toByteArray().toBase64(); break;
            }
            out += ' ' + escaped(f.name) + "=\"" + text + '"';
        }
        out += "/>";
    }
    out += "</ROWDATA></DATAPACKET>";
    return out;
}

Packet ReadPacket(const QByteArray& xml)
{
    QXmlStreamReader rd(xml);
    Packet p;
    // The current container, used together with the depth. An element counts only at its exact
    // level inside the right parent, so a FIELD somewhere below PARAMS is passed over.
    enum class Where { Outside, Packet, Metadata, Fields, RowData };
    Where at = Where::Outside;
    bool seenPacket = false;
    int depth = 0;
    while (!rd.atEnd()) {
        const auto token = rd.readNext();
        // Refusing the DTD token means a document cannot define entities of its own that expand
        // into large or foreign content.
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            throw DataPacketError("document type declarations are not read");
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = rd.name();
            if (depth == 1) {
                if (name != QLatin1String("DATAPACKET"))
                    throw DataPacketError("not a data packet");
                seenPacket = true;
                at = Where::Packet;
            } else if (depth == 2 && at == Where::Packet && name == QLatin1String("METADATA")) {
                at = Where::Metadata;
            } else if (depth == 2 && at == Where::Packet && name == QLatin1String("ROWDATA")) {
                at = Where::RowData;
            } else if (depth == 3 && at == Where::Metadata && name == QLatin1String("FIELDS")) {
                at = Where::Fields;
            } else if (depth == 4 && at == Where::Fields && name == QLatin1String("FIELD")) {
                const auto a = rd.attributes();
                Field f;
                f.name = a.value(QLatin1String("attrname")).toString();
                f.type = a.value(QLatin1String("fieldtype")).toString();
                f.width = a.value(QLatin1String("WIDTH")).toInt();
                f.subtype = a.value(QLatin1String("SUBTYPE")).toString();
                // The lookup ignores case, so "a" after "A" is a duplicate. Accepting it would
                // leave the second field unreachable by name.
                if (f.name.isEmpty() || p.fieldIndex(f.name) >= 0)
                    throw DataPacketError("a field without a name or named twice");
                kindOf(f.type);
                p.fields.push_back(f);
            } else if (depth == 3 && at == Where::RowData && name == QLatin1String("ROW")) {
                // One invalid QVariant per known field: whatever the attributes below do not fill
                // stays Null.
                Record r(p.fields.size());
                for (const QXmlStreamAttribute& a : rd.attributes()) {
                    const int i = p.fieldIndex(a.name().toString());
                    // Other writers add attributes of their own, such as RowState, which match no
                    // field and are skipped.
                    if (i >= 0)
                        r[static_cast<std::size_t>(i)] = parseValue(p.fields[static_cast<std::size_t>(i)],
                                                                    a.value().toString());
                }
                p.rows.push_back(std::move(r));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // The depth is now that of the parent. Closing METADATA or ROWDATA leaves 1 and
            // returns to Packet; closing FIELDS leaves 2 and returns to Metadata; closing a FIELD
            // or ROW changes no state.
            --depth;
            if (depth == 1)
                at = Where::Packet;
            else if (depth == 2 && at == Where::Fields)
                at = Where::Metadata;
        }
    }
    // The loop also ends on a parse error, for instance when the text breaks off after a complete
    // ROW. Rows gathered up to then are dropped with the exception.
    if (rd.hasError())
        throw DataPacketError("damaged XML: " + rd.errorString().toStdString());
    if (!seenPacket)
        throw DataPacketError("not a data packet");
    return p;
}

}  // namespace tarvik::datapacket
