/*
 * Turns one report record into packet bytes and back, and moves those bytes to and from disk.
 * Saving picks the XML or binary form by the file name, while loading looks at the first bytes, so
 * a renamed file still opens. The binary writer and reader must agree on field order, byte order
 * and version, since that form carries no field names. Failures found here leave through bad() as
 * ReportFileError.
 */
#include "tarvik/reports/report_file.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace tarvik {

namespace {

// Widths count QString's 16-bit units, not bytes, and are applied before the UTF-8 encoding. A
// name of 127 Cyrillic letters is therefore allowed and takes 254 bytes in the binary form.
constexpr int NameWidth = 127;
constexpr int MarkWidth = 64;
// The binary packet: a signature, a version, then the three fields in order, each as a
// 32-bit big-endian length and its bytes (texts in UTF-8).
constexpr char BinarySignature[] = "TRPK";
// readBinary accepts exactly this number, so a change of the layout needs a new number and a
// reader that knows both.
constexpr quint32 BinaryVersion = 1;
// A body above this is no report of ours (and would not fit a blob read at once).
constexpr quint32 MaxFieldBytes = 256u * 1024u * 1024u;

QString cut(const QString& s, int width) { return s.left(width); }

// Being noreturn, it lets callers go on without an else: the decoded body, for example, is used
// only when decoding succeeded.
[[noreturn]] void bad(const QString& what) { throw ReportFileError(what.toStdString()); }

// Walks the start tags once and notes which parts of a packet it met; whether they suffice is
// judged after the loop. Only the first ROW is taken.
ReportFile readXml(const QByteArray& data)
{
    QXmlStreamReader xml(data);
    ReportFile file;
    bool packet = false, row = false, fields = false;
    QStringList names;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto n = xml.name();
        if (n == QLatin1String("DATAPACKET")) {
            packet = true;
        } else if (n == QLatin1String("FIELD")) {
            names << xml.attributes().value(QLatin1String("attrname")).toString();
            fields = true;
        } else if (n == QLatin1String("ROW") && !row) {
            row = true;
            const auto a = xml.attributes();
            file.name = a.value(QLatin1String("rep_name")).toString();
            file.systemMark = a.value(QLatin1String("system_mark")).toString();
            const QByteArray b64 = a.value(QLatin1String("rep_body")).toLatin1();
            // Decoding is strict: a foreign character fails the whole body instead of being
            // skipped, which would yield a different body.
            auto decoded = QByteArray::fromBase64Encoding(b64, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                bad(QStringLiteral("The body of the report file is not Base64"));
            file.body = *decoded;
        }
    }
    // A parse error also ends the loop, so it must be checked before the missing parts. Otherwise
    // a file cut off early would be reported as no packet.
    if (xml.hasError())
        bad(QStringLiteral("The report file is not well-formed XML: %1").arg(xml.errorString()));
    if (!packet || !fields || !row)
        bad(QStringLiteral("The file is not a report packet"));
    // A missing attribute and an empty body look the same in the row, so the declared fields
    // decide whether the packet has a body at all.
    if (!names.contains(QLatin1String("rep_body")))
        bad(QStringLiteral("The report packet has no rep_body field"));
    return file;
}

QByteArray readField(QDataStream& in)
{
    quint32 size = 0;
    in >> size;
    // The length is checked before memory is taken, because a damaged one could ask for almost 4
    // GB. The field "abc" is stored as 00 00 00 03 61 62 63.
    if (in.status() != QDataStream::Ok || size > MaxFieldBytes)
        bad(QStringLiteral("The binary report packet is damaged"));
    // The buffer may start uninitialized: either the read fills all of it or the function throws.
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size && in.readRawData(bytes.data(), static_cast<int>(size)) != static_cast<int>(size))
        bad(QStringLiteral("The binary report packet is cut short"));
    return bytes;
}

ReportFile readBinary(const QByteArray& data)
{
    QDataStream in(data);
    in.setByteOrder(QDataStream::BigEndian);
    char sig[4];
    // Exactly four bytes are compared, since the array also holds a terminating zero that is not
    // in the packet.
    if (in.readRawData(sig, 4) != 4 || QByteArray(sig, 4) != QByteArray(BinarySignature, 4))
        bad(QStringLiteral("The file is not a report packet"));
    quint32 version = 0;
    in >> version;
    // Data that ends right after the signature leaves the version at 0 and is refused here too.
    if (version != BinaryVersion)
        bad(QStringLiteral("The report packet has an unknown version %1").arg(version));
    ReportFile file;
    // The three reads must stay in this order, because a field is known only by its position.
    file.name = cut(QString::fromUtf8(readField(in)), NameWidth);
    file.systemMark = cut(QString::fromUtf8(readField(in)), MarkWidth);
    file.body = readField(in);
    return file;
}

} // namespace

bool IsXmlReportFileName(const QString& fileName)
{
    return fileName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
}

QByteArray ReportPacketXml(const ReportFile& file)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    // Attributes belong to the element written last, so they must follow writeEmptyElement
    // directly. A width of 0 marks the binary field, which gets a SUBTYPE instead of a WIDTH.
    const auto field = [&](const char* name, const char* type, int width) {
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), QLatin1String(name));
        w.writeAttribute(QStringLiteral("fieldtype"), QLatin1String(type));
        if (width > 0)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(width));
        else
            w.writeAttribute(QStringLiteral("SUBTYPE"), QStringLiteral("Binary"));
    };
    field("rep_name", "string", NameWidth);
    field("system_mark", "string", MarkWidth);
    field("rep_body", "bin.hex", 0);
    w.writeEndElement();
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    w.writeEmptyElement(QStringLiteral("ROW"));
    w.writeAttribute(QStringLiteral("rep_name"), cut(file.name, NameWidth));
    w.writeAttribute(QStringLiteral("system_mark"), cut(file.systemMark, MarkWidth));
    // An XML attribute cannot hold arbitrary bytes, so the body goes in as Base64, which readXml
    // decodes.
    w.writeAttribute(QStringLiteral("rep_body"), QString::fromLatin1(file.body.toBase64()));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray ReportPacketBinary(const ReportFile& file)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s.writeRawData(BinarySignature, 4);
    s << BinaryVersion;
    // Lengths are taken after the encoding, in bytes. Name "A", an empty mark and a 3-byte body
    // make 24 bytes: 8 for signature and version, then 5, 4 and 7.
    for (const QByteArray& f : {cut(file.name, NameWidth).toUtf8(), cut(file.systemMark, MarkWidth).toUtf8(), file.body}) {
        s << static_cast<quint32>(f.size());
        s.writeRawData(f.constData(), static_cast<int>(f.size()));
    }
    return out;
}

ReportFile ReadReportPacket(const QByteArray& data)
{
    // An XML text cannot begin with the signature, so the two forms do not clash. Anything else,
    // empty data included, goes to the XML reader and is refused there.
    if (data.startsWith(BinarySignature))
        return readBinary(data);
    return readXml(data);
}

void SaveReportFile(const QString& fileName, const ReportFile& file)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a throw
    // before that leaves an existing file as it was.
    QSaveFile f(fileName);
    // Unbuffered: a write the disk refuses fails at once; buffered, the commit kept a cut file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        bad(QStringLiteral("The file %1 cannot be written: %2").arg(fileName, f.errorString()));
    const QByteArray bytes = IsXmlReportFileName(fileName) ? ReportPacketXml(file) : ReportPacketBinary(file);
    // After a short write the commit is not reached.
    if (f.write(bytes) != bytes.size() || !f.commit())
        bad(QStringLiteral("The file %1 cannot be written: %2").arg(fileName, f.errorString()));
}

ReportFile LoadReportFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        bad(QStringLiteral("The file %1 cannot be read: %2").arg(fileName, f.errorString()));
    // Twice the field limit leaves room for Base64, which adds a third: a 256 MB body takes about
    // 342 MB of the 512 MB allowed.
    if (f.size() > static_cast<qint64>(MaxFieldBytes) * 2)
        bad(QStringLiteral("The file %1 is too large for a report").arg(fileName));
    return ReadReportPacket(f.readAll());
}

} // namespace tarvik
