/*
 * Turns a report body into XML and back. parseBody hands the bytes to a Reader, which moves one
 * stream forward through the document: run() dispatches on the children of the root, page()
 * descends into band(), and band() into object(). Content that breaks the format raises BodyError.
 * writeBody walks the same structures and leaves out many settings that hold their default,
 * counting on the reader to put the default back, so a change to an attribute or a default has to
 * be made on both sides.
 */
#include "common/report/report_body.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace report {

namespace {

struct Names {
    BandKind kind;
    const char* name;
};
// Searched by name when reading and by kind when writing. A new BandKind needs a row here; without
// it the writer would emit a band with no kind attribute, which the reader refuses.
constexpr Names BandNames[] = {
    {BandKind::Title, "title"},           {BandKind::PageHeader, "pageheader"},
    {BandKind::Header, "header"},         {BandKind::Data, "data"},
    {BandKind::Footer, "footer"},         {BandKind::Summary, "summary"},
    {BandKind::PageFooter, "pagefooter"},
};

struct ObjectNames {
    ObjectKind kind;
    const char* name;
};
// The element name itself carries the kind of an object. A kind without a row would get no start
// element in writeBody, and the later writeEndElement would close the band instead.
constexpr ObjectNames ObjectElementNames[] = {
    {ObjectKind::Text, "text"},       {ObjectKind::Memo, "memo"},       {ObjectKind::Line, "line"},
    {ObjectKind::Barcode, "barcode"}, {ObjectKind::Picture, "picture"}, {ObjectKind::CrossTab, "crosstab"},
    {ObjectKind::Chart, "chart"},
};

// Both kinds share the dataset, rows and values attributes, so reader and writer branch on this
// test.
bool isTable(ObjectKind k)
{
    return k == ObjectKind::CrossTab || k == ObjectKind::Chart;
}

// dataset(), page(), band() and object() are entered with the stream on their start tag and leave
// it on the matching end tag; the readNextStartElement loops depend on that to find the next
// sibling.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_xml(bytes) {}

    ReportBody run()
    {
        ReportBody body;
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("report"))
            fail(QStringLiteral("the body does not start with a report element"));
        body.name = m_xml.attributes().value(QLatin1String("name")).toString();
        body.description = m_xml.attributes().value(QLatin1String("description")).toString();
        while (m_xml.readNextStartElement()) {
            const auto n = m_xml.name();
            if (n == QLatin1String("variable")) {
                VariableDef v;
                // The attribute has to be taken before the text: readElementText moves the stream
                // on to the end tag, where the attributes are gone.
                v.name = requiredAttribute("name");
                v.expression = m_xml.readElementText();
                body.variables.push_back(v);
            } else if (n == QLatin1String("dataset")) {
                body.datasets.push_back(dataset());
            } else if (n == QLatin1String("script")) {
                body.script = m_xml.readElementText();
            } else if (n == QLatin1String("dialog")) {
                // The dialog is read from this same stream, which has to stand on the dialog's end
                // tag afterwards for the loop to go on.
                body.dialogs.push_back(readDialogPage(m_xml));
            } else if (n == QLatin1String("page")) {
                body.pages.push_back(page());
            } else {
                fail(QStringLiteral("unknown element <%1>").arg(n.toString()));
            }
        }
        // readNextStartElement returns false both at an end tag and on malformed XML, so the loops
        // here and in the nested methods simply end on an error. Without this check a truncated
        // document would come back as a shorter body.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return body;
    }

private:
    [[noreturn]] void fail(const QString& what)
    {
        throw BodyError(QStringLiteral("Report body, line %1: %2").arg(m_xml.lineNumber()).arg(what).toStdString());
    }

    // Tests that the attribute is present, not that it has content: an empty name passes and gives
    // an empty string.
    QString requiredAttribute(const char* name)
    {
        const auto a = m_xml.attributes();
        if (!a.hasAttribute(QLatin1String(name)))
            fail(QStringLiteral("<%1> needs the attribute %2").arg(m_xml.name().toString(), QLatin1String(name)));
        return a.value(QLatin1String(name)).toString();
    }

    // An absent attribute gives def, but one that is present and does not parse is an error, so a
    // typing mistake does not silently become the default. Parsing ignores the locale: 12.5 is
    // read, 12,5 is refused.
    double number(const char* name, double def)
    {
        const auto a = m_xml.attributes();
        if (!a.hasAttribute(QLatin1String(name)))
            return def;
        bool ok = false;
        const double d = a.value(QLatin1String(name)).toDouble(&ok);
        if (!ok || d < -100000 || d > 100000)
            fail(QStringLiteral("the attribute %1 is not a number").arg(QLatin1String(name)));
        return d;
    }

    // Case counts: "1" and "true" switch the flag on, while "True", "yes" or no attribute leave it
    // off.
    bool flag(const char* name)
    {
        const auto v = m_xml.attributes().value(QLatin1String(name));
        return v == QLatin1String("1") || v == QLatin1String("true");
    }

    DatasetDef dataset()
    {
        DatasetDef d;
        d.name = requiredAttribute("name");
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("sql")) {
                d.sql = m_xml.readElementText();
            } else if (m_xml.name() == QLatin1String("param")) {
                DatasetParam p;
                p.name = requiredAttribute("name");
                p.expression = m_xml.readElementText();
                d.params.push_back(p);
            } else {
                fail(QStringLiteral("unknown element <%1> in a dataset").arg(m_xml.name().toString()));
            }
        }
        return d;
    }

    PageTemplate page()
    {
        PageTemplate p;
        p.width = number("width", p.width);
        p.height = number("height", p.height);
        p.left = number("left", p.left);
        p.top = number("top", p.top);
        p.right = number("right", p.right);
        p.bottom = number("bottom", p.bottom);
        // With the default page the usable width is 210 - 10 - 10 = 190. Margins that add up to
        // exactly the width are refused too. A height of 0 has no fixed end, so the vertical
        // margins are not held against it.
        if (p.width <= p.left + p.right || (p.height > 0 && p.height <= p.top + p.bottom) || p.height < 0)
            fail(QStringLiteral("the page leaves no room inside its margins"));
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("band"))
                fail(QStringLiteral("unknown element <%1> in a page").arg(m_xml.name().toString()));
            p.bands.push_back(band());
        }
        return p;
    }

    Band band()
    {
        Band b;
        const QString kind = requiredAttribute("kind");
        bool known = false;
        for (const Names& n : BandNames)
            if (kind == QLatin1String(n.name)) {
                b.kind = n.kind;
                known = true;
            }
        // Band has a default kind, but it is not used for a missing or misspelled one; otherwise
        // such a band would quietly become a data band.
        if (!known)
            fail(QStringLiteral("unknown band kind '%1'").arg(kind));
        b.name = m_xml.attributes().value(QLatin1String("name")).toString();
        b.height = number("height", b.height);
        if (b.height < 0)
            fail(QStringLiteral("a band height is negative"));
        b.dataset = m_xml.attributes().value(QLatin1String("dataset")).toString();
        b.visible = m_xml.attributes().value(QLatin1String("visible")).toString();
        // Any child element is taken for an object; object() itself refuses names it does not
        // know.
        while (m_xml.readNextStartElement())
            b.objects.push_back(object());
        return b;
    }

    ReportObject object()
    {
        ReportObject o;
        bool known = false;
        for (const ObjectNames& n : ObjectElementNames)
            if (m_xml.name() == QLatin1String(n.name)) {
                o.kind = n.kind;
                known = true;
            }
        if (!known)
            fail(QStringLiteral("unknown object <%1>").arg(m_xml.name().toString()));
        // All attributes are read before readElementText below leaves the start tag. This copy
        // serves the plain texts, while number(), flag() and requiredAttribute() ask the stream
        // again.
        const auto a = m_xml.attributes();
        o.name = a.value(QLatin1String("name")).toString();
        o.x = number("x", 0);
        o.y = number("y", 0);
        o.width = number("width", 0);
        o.height = number("height", 0);
        o.fontSize = number("font-size", o.fontSize);
        if (o.fontSize <= 0 || o.fontSize > 200)
            fail(QStringLiteral("a font size must lie between 0 and 200"));
        o.bold = flag("bold");
        o.italic = flag("italic");
        o.frame = flag("frame");
        o.stretch = flag("stretch");
        // The cast cuts off the fraction, so 2.7 becomes 2. An absent attribute gives -1, which is
        // why writeBody omits negative values.
        o.decimals = static_cast<int>(number("decimals", -1));
        const auto align = a.value(QLatin1String("align"));
        if (align == QLatin1String("center"))
            o.align = Align::Center;
        else if (align == QLatin1String("right"))
            o.align = Align::Right;
        // The type attribute has two uses, for barcodes and for charts. It is read as a barcode
        // type first and cleared below for tables, so a chart does not carry "pie" as its barcode
        // type.
        o.barcodeType = a.value(QLatin1String("type")).toString().toLower();
        if (o.kind == ObjectKind::Barcode && o.barcodeType.isEmpty())
            o.barcodeType = QStringLiteral("ean13");
        if (isTable(o.kind)) {
            o.barcodeType.clear();
            o.dataset = requiredAttribute("dataset");
            o.rows = requiredAttribute("rows");
            o.values = requiredAttribute("values");
            if (o.kind == ObjectKind::CrossTab)
                o.columns = requiredAttribute("columns");
            o.total = a.value(QLatin1String("total")).toString();
            if (o.kind == ObjectKind::Chart) {
                o.chartType = a.value(QLatin1String("type")).toString().toLower();
                if (o.chartType.isEmpty())
                    o.chartType = QStringLiteral("bar");
                // The comparison is exact, but the type was lower-cased above, so "Pie" is
                // accepted.
                if (o.chartType != QLatin1String("bar") && o.chartType != QLatin1String("line") &&
                    o.chartType != QLatin1String("pie"))
                    fail(QStringLiteral("unknown chart type '%1'").arg(o.chartType));
            }
        }
        // Comes last because it ends the element. A child element inside the text is a stream
        // error, which run() picks up after its loop.
        const QString content = m_xml.readElementText();
        if (o.kind == ObjectKind::Picture)
            o.picture = QByteArray::fromBase64(content.trimmed().toLatin1());
        else
            o.text = content;
        return o;
    }

    QXmlStreamReader m_xml;
};

// Ten significant digits keep the text short: 12.5 stays 12.5 and a third becomes 0.3333333333.
// The decimal point does not depend on the locale, as number() needs to read it back.
QString num(double d)
{
    return QString::number(d, 'g', 10);
}

} // namespace

ReportBody parseBody(const QByteArray& bytes)
{
    return Reader(bytes).run();
}

// Children of the root are written grouped by kind in a fixed order, whatever order they were read
// in. Values are not checked here; the limits are enforced when parseBody reads the text.
QByteArray writeBody(const ReportBody& body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("report"));
    w.writeAttribute(QStringLiteral("name"), body.name);
    if (!body.description.isEmpty())
        w.writeAttribute(QStringLiteral("description"), body.description);
    for (const VariableDef& v : body.variables) {
        w.writeStartElement(QStringLiteral("variable"));
        w.writeAttribute(QStringLiteral("name"), v.name);
        w.writeCharacters(v.expression);
        w.writeEndElement();
    }
    for (const DatasetDef& d : body.datasets) {
        w.writeStartElement(QStringLiteral("dataset"));
        w.writeAttribute(QStringLiteral("name"), d.name);
        w.writeTextElement(QStringLiteral("sql"), d.sql);
        for (const DatasetParam& p : d.params) {
            w.writeStartElement(QStringLiteral("param"));
            w.writeAttribute(QStringLiteral("name"), p.name);
            w.writeCharacters(p.expression);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    if (!body.script.isEmpty())
        w.writeTextElement(QStringLiteral("script"), body.script);
    for (const DialogPage& d : body.dialogs)
        writeDialogPage(w, d);
    for (const PageTemplate& p : body.pages) {
        w.writeStartElement(QStringLiteral("page"));
        w.writeAttribute(QStringLiteral("width"), num(p.width));
        w.writeAttribute(QStringLiteral("height"), num(p.height));
        w.writeAttribute(QStringLiteral("left"), num(p.left));
        w.writeAttribute(QStringLiteral("top"), num(p.top));
        w.writeAttribute(QStringLiteral("right"), num(p.right));
        w.writeAttribute(QStringLiteral("bottom"), num(p.bottom));
        for (const Band& b : p.bands) {
            w.writeStartElement(QStringLiteral("band"));
            for (const Names& n : BandNames)
                if (n.kind == b.kind)
                    w.writeAttribute(QStringLiteral("kind"), QLatin1String(n.name));
            if (!b.name.isEmpty())
                w.writeAttribute(QStringLiteral("name"), b.name);
            w.writeAttribute(QStringLiteral("height"), num(b.height));
            if (!b.dataset.isEmpty())
                w.writeAttribute(QStringLiteral("dataset"), b.dataset);
            if (!b.visible.isEmpty())
                w.writeAttribute(QStringLiteral("visible"), b.visible);
            for (const ReportObject& o : b.objects) {
                for (const ObjectNames& n : ObjectElementNames)
                    if (n.kind == o.kind)
                        w.writeStartElement(QLatin1String(n.name));
                if (!o.name.isEmpty())
                    w.writeAttribute(QStringLiteral("name"), o.name);
                // From here to writeCharacters only attributes may be written, because character
                // data closes the start tag.
                w.writeAttribute(QStringLiteral("x"), num(o.x));
                w.writeAttribute(QStringLiteral("y"), num(o.y));
                w.writeAttribute(QStringLiteral("width"), num(o.width));
                w.writeAttribute(QStringLiteral("height"), num(o.height));
                if (isTable(o.kind)) {
                    // Written even when empty, because the reader requires these attributes to be
                    // present on a table.
                    w.writeAttribute(QStringLiteral("dataset"), o.dataset);
                    w.writeAttribute(QStringLiteral("rows"), o.rows);
                    if (o.kind == ObjectKind::CrossTab)
                        w.writeAttribute(QStringLiteral("columns"), o.columns);
                    w.writeAttribute(QStringLiteral("values"), o.values);
                    if (!o.total.isEmpty())
                        w.writeAttribute(QStringLiteral("total"), o.total);
                    if (o.kind == ObjectKind::Chart)
                        w.writeAttribute(QStringLiteral("type"), o.chartType);
                }
                // Lines, barcodes and pictures do not get these settings stored, so they read back
                // with the defaults.
                if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo || isTable(o.kind)) {
                    w.writeAttribute(QStringLiteral("font-size"), num(o.fontSize));
                    if (o.align != Align::Left)
                        w.writeAttribute(QStringLiteral("align"),
                                         o.align == Align::Center ? QStringLiteral("center") : QStringLiteral("right"));
                    if (o.bold)
                        w.writeAttribute(QStringLiteral("bold"), QStringLiteral("1"));
                    if (o.italic)
                        w.writeAttribute(QStringLiteral("italic"), QStringLiteral("1"));
                    if (o.stretch)
                        w.writeAttribute(QStringLiteral("stretch"), QStringLiteral("1"));
                    if (o.decimals >= 0)
                        w.writeAttribute(QStringLiteral("decimals"), QString::number(o.decimals));
                }
                if (o.frame)
                    w.writeAttribute(QStringLiteral("frame"), QStringLiteral("1"));
                // A chart has written its own type above; an object is never both, so the
                // attribute appears once.
                if (o.kind == ObjectKind::Barcode)
                    w.writeAttribute(QStringLiteral("type"), o.barcodeType);
                // Base64 is plain ASCII, so the Latin-1 conversion loses nothing and object()
                // recovers the same bytes.
                if (o.kind == ObjectKind::Picture)
                    w.writeCharacters(QString::fromLatin1(o.picture.toBase64()));
                else
                    w.writeCharacters(o.text);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace report
