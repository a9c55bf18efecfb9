#pragma once
// The XML data packet of a client data set: the field list with its types, then one ROW
// element per record whose attributes are the record's values. A Null value has no
// attribute; blob bytes are written in base64.
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <stdexcept>
#include <vector>

namespace tarvik::datapacket {

// A packet that cannot be read or written: not XML, no packet, an unknown or nested
// field, a value that does not parse as its field's type.
class DataPacketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FieldKind { String, Integer, Blob };

struct Field {
    QString name;
    QString type;     // the packet's type name: "string", "i4", "i8", "bin.hex", ...
    int width = 0;    // of a string field
    QString subtype;  // "Binary" for a binary blob
    FieldKind kind() const;
};

// Values by field position: QString, qlonglong or QByteArray; an invalid QVariant is Null.
using Record = std::vector<QVariant>;

struct Packet {
    std::vector<Field> fields;
    std::vector<Record> rows;
    // -1 when the packet has no field of that name (case-insensitive).
    int fieldIndex(const QString& name) const;
};

// The packet as UTF-8 XML text.
QByteArray WritePacket(const Packet& packet);
// Reads a packet; attributes of a ROW that name no field are ignored, a missing one is
// Null. Refuses document type declarations.
Packet ReadPacket(const QByteArray& xml);

}  // namespace tarvik::datapacket
