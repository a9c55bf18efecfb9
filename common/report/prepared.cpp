/*
 * Turns laid-out report pages into XML and back, and flattens charts into plain text objects for
 * exports that cannot draw them. writePrepared and parsePrepared mirror each other: both go
 * through the same two name tables, so an object kind or alignment becomes a word in the file and
 * the same enum value again on reading. The parser walks page by page and object by object, and
 * problems it detects leave through one helper as a BodyError carrying the line number.
 */
#include "common/report/prepared.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace report {

namespace {

// The position in each table is the enum's numeric value, cast in both directions, so the order
// here must follow ObjectKind and Align. The words are also element names and attribute values in
// saved files: renaming one makes older files with that kind unreadable.
const char* const KindNames[] = {"text", "memo", "line", "barcode", "picture", "crosstab", "chart"};
const char* const AlignNames[] = {"left", "center", "right"};

QString num(double d)
{
    return QString::number(d, 'g', 12);
}

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& what)
{
    throw BodyError(QStringLiteral("Prepared report, line %1: %2").arg(xml.lineNumber()).arg(what).toStdString());
}

double number(QXmlStreamReader& xml, const char* name)
{
    bool ok = false;
    const double d = xml.attributes().value(QLatin1String(name)).toDouble(&ok);
    if (!ok || d < -100000 || d > 100000)
        fail(xml, QStringLiteral("the attribute %1 is not a number").arg(QLatin1String(name)));
    return d;
}

// N is deduced from the table, so a longer table needs no change here. The match is exact and
// case-sensitive; -1 means not found, and callers must test for it before casting to an enum.
template <std::size_t N> int indexOf(const char* const (&names)[N], QStringView v)
{
    for (std::size_t i = 0; i < N; ++i)
        if (v == QLatin1String(names[i]))
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Copies the page and replaces each chart, in place in the object order, with left-aligned labels
// and right-aligned values. A chart at x 20 and 80 wide gives labels in 20 to 60 and values in 60
// to 100.
PreparedPage textView(const PreparedPage& page)
{
    PreparedPage out;
    out.width = page.width;
    out.height = page.height;
    for (const PreparedObject& o : page.objects) {
        if (o.kind != ObjectKind::Chart) {
            out.objects.push_back(o);
            continue;
        }
        const double lh = lineHeightMm(o.fontSize);
        auto text = [&](double x, double y, double w, const QString& t, Align align) {
            PreparedObject c;
            c.name = o.name;
            c.x = x;
            c.y = y;
            c.width = w;
            c.height = lh;
            c.fontSize = o.fontSize;
            c.align = align;
            c.lines = {t};
            out.objects.push_back(std::move(c));
        };
        // value(0) yields an empty string when the chart has no lines, where indexing would be out
        // of range.
        if (!o.lines.value(0).isEmpty())
            text(o.x, o.y, o.width, o.lines.value(0), Align::Left);
        for (std::size_t i = 0; i < o.points.size(); ++i) {
            // Row i sits i + 1 line heights below the chart's top, so the first row leaves the
            // title's line free even when there is no title. The rows follow the number of points,
            // not the chart's height.
            const double y = o.y + lh * static_cast<double>(i + 1);
            text(o.x, y, o.width / 2, o.points[i].label, Align::Left);
            text(o.x + o.width / 2, y, o.width / 2, o.points[i].text, Align::Right);
        }
    }
    return out;
}

QByteArray writePrepared(const std::vector<PreparedPage>& pages)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("prepared-report"));
    for (const PreparedPage& p : pages) {
        w.writeStartElement(QStringLiteral("page"));
        w.writeAttribute(QStringLiteral("width"), num(p.width));
        w.writeAttribute(QStringLiteral("height"), num(p.height));
        for (const PreparedObject& o : p.objects) {
            w.writeStartElement(QLatin1String(KindNames[static_cast<int>(o.kind)]));
            if (!o.name.isEmpty())
                w.writeAttribute(QStringLiteral("name"), o.name);
            // Position, size and font size are written for every object because the parser insists
            // on them; empty names and types are left out and read back as empty.
            w.writeAttribute(QStringLiteral("x"), num(o.x));
            w.writeAttribute(QStringLiteral("y"), num(o.y));
            w.writeAttribute(QStringLiteral("width"), num(o.width));
            w.writeAttribute(QStringLiteral("height"), num(o.height));
            w.writeAttribute(QStringLiteral("align"), QLatin1String(AlignNames[static_cast<int>(o.align)]));
            w.writeAttribute(QStringLiteral("font-size"), num(o.fontSize));
            w.writeAttribute(QStringLiteral("bold"), o.bold ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("italic"), o.italic ? QStringLiteral("1") : QStringLiteral("0"));
            w.writeAttribute(QStringLiteral("frame"), o.frame ? QStringLiteral("1") : QStringLiteral("0"));
            if (!o.barcodeType.isEmpty())
                w.writeAttribute(QStringLiteral("type"), o.barcodeType);
            if (!o.chartType.isEmpty())
                w.writeAttribute(QStringLiteral("chart"), o.chartType);
            for (const ChartPoint& pt : o.points) {
                w.writeStartElement(QStringLiteral("point"));
                w.writeAttribute(QStringLiteral("label"), pt.label);
                w.writeAttribute(QStringLiteral("value"), num(pt.value));
                w.writeAttribute(QStringLiteral("text"), pt.text);
                w.writeEndElement();
            }
            // The image bytes travel as Base64 text directly inside the element, since raw binary
            // cannot stand in XML.
            if (o.kind == ObjectKind::Picture)
                w.writeCharacters(QString::fromLatin1(o.picture.toBase64()));
            // One element per line keeps line boundaries and empty lines, so the list comes back
            // with the same number of entries.
            for (const QString& l : o.lines)
                w.writeTextElement(QStringLiteral("l"), l);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

std::vector<PreparedPage> parsePrepared(const QByteArray& bytes)
{
    QXmlStreamReader xml(bytes);
    std::vector<PreparedPage> pages;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("prepared-report"))
        fail(xml, QStringLiteral("not a prepared report"));
    // readNextStartElement returns false at the parent's end tag and also on an XML error, so each
    // pass must consume its child completely, and errors are only told apart after the loop.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("page"))
            fail(xml, QStringLiteral("unknown element <%1>").arg(xml.name().toString()));
        PreparedPage p;
        p.width = number(xml, "width");
        p.height = number(xml, "height");
        while (xml.readNextStartElement()) {
            PreparedObject o;
            const int kind = indexOf(KindNames, xml.name());
            if (kind < 0)
                fail(xml, QStringLiteral("unknown object <%1>").arg(xml.name().toString()));
            o.kind = static_cast<ObjectKind>(kind);
            const auto a = xml.attributes();
            o.name = a.value(QLatin1String("name")).toString();
            o.x = number(xml, "x");
            o.y = number(xml, "y");
            o.width = number(xml, "width");
            o.height = number(xml, "height");
            o.fontSize = number(xml, "font-size");
            // Zero is refused, 200 is still accepted.
            if (o.fontSize <= 0 || o.fontSize > 200)
                fail(xml, QStringLiteral("a font size must lie between 0 and 200"));
            // An absent or unknown alignment falls back to left instead of rejecting the file,
            // unlike an unknown object kind.
            const int align = indexOf(AlignNames, a.value(QLatin1String("align")));
            o.align = align < 0 ? Align::Left : static_cast<Align>(align);
            o.bold = a.value(QLatin1String("bold")) == QLatin1String("1");
            o.italic = a.value(QLatin1String("italic")) == QLatin1String("1");
            o.frame = a.value(QLatin1String("frame")) == QLatin1String("1");
            o.barcodeType = a.value(QLatin1String("type")).toString();
            o.chartType = a.value(QLatin1String("chart")).toString();
            QString pictureText;
            // An object mixes character data with child elements, so it is read token by token.
            // The child branches consume their own end tags, which means the first end tag seen
            // here is the object's own and ends the loop.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    pictureText += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("l"))
                    o.lines << xml.readElementText();
                else if (xml.isStartElement() && xml.name() == QLatin1String("point")) {
                    // Only the value is required; a missing label or text becomes empty. The value
                    // skips the range check used for coordinates, as a sum may well exceed 100000.
                    ChartPoint pt;
                    pt.label = xml.attributes().value(QLatin1String("label")).toString();
                    bool ok = false;
                    pt.value = xml.attributes().value(QLatin1String("value")).toDouble(&ok);
                    if (!ok)
                        fail(xml, QStringLiteral("a chart point has no value"));
                    pt.text = xml.attributes().value(QLatin1String("text")).toString();
                    o.points.push_back(std::move(pt));
                    // Moves past the point's end tag. Without it that tag would reach the
                    // isEndElement branch and cut the object short after its first point.
                    xml.skipCurrentElement();
                } else if (xml.isStartElement())
                    fail(xml, QStringLiteral("unknown element <%1>").arg(xml.name().toString()));
                else if (xml.isEndElement())
                    break;
            }
            // The collected text also holds the indentation that auto-formatting puts between
            // elements, hence the trim. For other kinds it is simply dropped.
            if (o.kind == ObjectKind::Picture)
                o.picture = QByteArray::fromBase64(pictureText.trimmed().toLatin1());
            p.objects.push_back(std::move(o));
        }
        pages.push_back(std::move(p));
    }
    // Malformed or truncated XML makes the loops above stop quietly; this check turns that into an
    // error instead of returning a partial list of pages.
    if (xml.hasError())
        fail(xml, xml.errorString());
    return pages;
}

} // namespace report
