/*
 * Builds a tax declaration as windows-1251 XML, together with the name of its file, from a set of
 * header values and a list of goods lines. Both take the period from the HFILL date and share the
 * form letter chosen by formFJ. DeclarationFileBytes writes head, header fields, line table and
 * closing fields in a fixed order, with element and rowElement turning empty values into nil
 * elements instead of leaving them out. Text is assembled as a QString and encoded once at the
 * end.
 */
#include "tarvik/tax_ppd/tax_declaration.h"

#include "common/util/text.h"

namespace tarvik::tax {

namespace {

const QLatin1String kNl("\r\n");

// 1 gives J; any other number gives F.
QString letter(int formFJ)
{
    return formFJ == 1 ? QStringLiteral("J") : QStringLiteral("F");
}

// Fills with zeros on the left and never cuts: "7" at width 2 gives "07", while "123" stays "123".
// An empty value becomes all zeros.
QString padded(const QString& value, int width)
{
    return value.size() >= width ? value : QString(width - value.size(), QLatin1Char('0')) + value;
}

// The element of one header value: nil when the trimmed value is empty.
QString element(const QString& name, const QString& value)
{
    // The value is written as it stands apart from trimming, so text that may hold markup
    // characters has to be escaped by the caller.
    const QString v = value.trimmed();
    if (v.isEmpty())
        return QStringLiteral("    <%1 xsi:nil=\"true\"></%1>").arg(name) + kNl;
    // Both arguments go in at once, so a "%1" inside the value stays plain text.
    return QStringLiteral("    <%1>%2</%1>").arg(name, v) + kNl;
}

// A nil element still carries its ROWNUM, so an empty cell keeps its place in the table. For
// decimal columns "12,5" is written as "12.5"; in other columns a comma is left as it is.
QString rowElement(const QString& name, const QString& rowNum, const QString& value, bool decimal)
{
    QString v = value.trimmed();
    if (decimal)
        v.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString n = rowNum.trimmed();
    if (v.isEmpty())
        return QStringLiteral("    <%1 xsi:nil=\"true\" ROWNUM=\"%2\"></%1>").arg(name, n) + kNl;
    return QStringLiteral("    <%1 ROWNUM=\"%2\">%3</%1>").arg(name, n, v) + kNl;
}

// Relies on HFILL being day, month and year without separators: "05032024" gives "03" here and
// "2024" in periodYear. A value that is too short gives a short or empty part, not an error.
QString periodMonth(const TaxHeader& h)
{
    return h.value(QStringLiteral("HFILL")).mid(2, 2);
}

QString periodYear(const TaxHeader& h)
{
    return h.value(QStringLiteral("HFILL")).mid(4, 4);
}

} // namespace

const QStringList& TaxHeaderFields()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList fields{
        QStringLiteral("R01G1"),    QStringLiteral("R03G10S"),  QStringLiteral("HORIG1"),   QStringLiteral("HTYPR"),
        QStringLiteral("C_REG"),    QStringLiteral("C_RAJ"),    QStringLiteral("C_STI_ORIG"), QStringLiteral("C_DOC_CNT"),
        QStringLiteral("HFILL"),    QStringLiteral("HNUM"),     QStringLiteral("HNUM1"),    QStringLiteral("HNAMESEL"),
        QStringLiteral("HKSEL"),    QStringLiteral("HNUM2"),    QStringLiteral("HTINSEL"),  QStringLiteral("HKS"),
        QStringLiteral("HNAMEBUY"), QStringLiteral("HKBUY"),    QStringLiteral("HFBUY"),    QStringLiteral("HTINBUY"),
        QStringLiteral("HKB"),      QStringLiteral("R04G11"),   QStringLiteral("R03G11"),   QStringLiteral("R03G7"),
        QStringLiteral("R03G109"),  QStringLiteral("R03G14"),   QStringLiteral("R01G7"),    QStringLiteral("R01G109"),
        QStringLiteral("R01G14"),   QStringLiteral("R01G9"),    QStringLiteral("R01G8"),    QStringLiteral("R01G10"),
        QStringLiteral("R02G11"),   QStringLiteral("HBOS"),     QStringLiteral("HKBOS"),    QStringLiteral("R003G10S")};
    return fields;
}

const QStringList& TaxTotalFields()
{
    // These names also appear in TaxHeaderFields, so the totals are read from and written with the
    // other header values.
    static const QStringList fields{QStringLiteral("R04G11"), QStringLiteral("R03G11"), QStringLiteral("R03G7"),
                                    QStringLiteral("R01G7")};
    return fields;
}

QString EscapeXmlText(const QString& text)
{
    QString s = text;
    // The ampersand must come first, or it would escape the references made by the later steps:
    // "<" would end as "&#38;#60;" instead of "&#60;". For the same reason a text must pass
    // through here only once.
    s.replace(QLatin1Char('&'), QLatin1String("&#38;"));
    s.replace(QLatin1Char('"'), QLatin1String("&#34;"));
    s.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    s.replace(QLatin1Char('<'), QLatin1String("&#60;"));
    s.replace(QLatin1Char('>'), QLatin1String("&#62;"));
    return s;
}

QString MakeDeclarationFileName(const TaxHeader& h, int formFJ)
{
    // Joins the parts without separators, so the widths matter: C_REG "5" gives "05", C_DOC_CNT
    // "42" gives "0000042" and C_STI_ORIG "507" gives "0507". HKBOS goes in unpadded. The digits
    // 1201015 repeat the 12, 010 and 15 written as C_DOC, C_DOC_SUB and C_DOC_VER in the head, so
    // the two places must change together.
    return padded(h.value(QStringLiteral("C_REG")), 2) + padded(h.value(QStringLiteral("C_RAJ")), 2) +
           h.value(QStringLiteral("HKBOS")) + letter(formFJ) + QLatin1String("1201015") + QLatin1String("1") +
           QLatin1String("00") + padded(h.value(QStringLiteral("C_DOC_CNT")), 7) + QLatin1String("1") + periodMonth(h) +
           periodYear(h) + padded(h.value(QStringLiteral("C_STI_ORIG")), 4) + QLatin1String(".xml");
}

QByteArray DeclarationFileBytes(const TaxHeader& h, const QList<TaxDeclarationLine>& lines, int formFJ)
{
    const auto v = [&h](const char* name) { return h.value(QString::fromLatin1(name)); };
    QString out;
    out += QLatin1String("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") + kNl;
    out += QLatin1String("<DECLAR xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xsi:noNamespaceSchemaLocation=\"F1201010.XSD\">") +
           kNl;
    out += QLatin1String("  <DECLARHEAD>") + kNl;
    out += element(QStringLiteral("TIN"), v("HTINSEL"));
    out += element(QStringLiteral("C_DOC"), letter(formFJ) + QLatin1String("12"));
    out += element(QStringLiteral("C_DOC_SUB"), QStringLiteral("010"));
    out += element(QStringLiteral("C_DOC_VER"), QStringLiteral("15"));
    out += element(QStringLiteral("C_DOC_TYPE"), QStringLiteral("0"));
    out += element(QStringLiteral("C_DOC_CNT"), v("C_DOC_CNT"));
    out += element(QStringLiteral("C_REG"), v("C_REG"));
    out += element(QStringLiteral("C_RAJ"), v("C_RAJ"));
    out += element(QStringLiteral("PERIOD_MONTH"), periodMonth(h));
    out += element(QStringLiteral("PERIOD_TYPE"), QStringLiteral("1"));
    out += element(QStringLiteral("PERIOD_YEAR"), periodYear(h));
    out += element(QStringLiteral("C_STI_ORIG"), v("C_STI_ORIG"));
    out += element(QStringLiteral("C_DOC_STAN"), QStringLiteral("1"));
    // An empty string makes element write a nil entry, so the tag is present without a value.
    out += element(QStringLiteral("LINKED_DOCS"), QString());
    out += element(QStringLiteral("D_FILL"), v("HFILL"));
    out += element(QStringLiteral("SOFTWARE"), QStringLiteral("3.0.463.0"));
    out += QLatin1String("  </DECLARHEAD>") + kNl;
    out += QLatin1String("  <DECLARBODY>") + kNl;
    for (const char* name : {"HORIG1", "HTYPR", "HFILL", "HNUM", "HNUM1"})
        out += element(QString::fromLatin1(name), v(name));
    // Names often hold quotes or ampersands, so they are escaped before element inserts them.
    out += element(QStringLiteral("HNAMESEL"), EscapeXmlText(v("HNAMESEL")));
    out += element(QStringLiteral("HNAMEBUY"), EscapeXmlText(v("HNAMEBUY")));
    for (const char* name : {"HKSEL", "HTINSEL", "HKBUY"})
        out += element(QString::fromLatin1(name), v(name));
    // The two marks go out empty whatever the form shows.
    out += element(QStringLiteral("R01G1"), QString());
    out += element(QStringLiteral("R03G10S"), QString());
    for (const char* name : {"HNUM2", "HFBUY", "HTINBUY", "R003G10S", "HKS", "HKB", "R04G11", "R03G11", "R03G7",
                             "R03G109", "R03G14", "R01G7", "R01G109", "R01G14", "R01G9", "R01G8", "R01G10", "R02G11"})
        out += element(QString::fromLatin1(name), v(name));
    // The line table, column by column.
    struct Column {
        const char* name;
        // A pointer to member lets one loop read a different field of the line for each column.
        QString TaxDeclarationLine::*field;
        bool escaped;
        bool decimal;
    };
    // The order of this array is the order of the columns in the document.
    const Column columns[] = {
        {"RXXXXG3S", &TaxDeclarationLine::GOODS_NAME, true, false},
        {"RXXXXG4", &TaxDeclarationLine::RXXXXG4, false, false},
        {"RXXXXG32", &TaxDeclarationLine::RXXXXG32, false, false},
        {"RXXXXG33", &TaxDeclarationLine::RXXXXG33, false, false},
        {"RXXXXG4S", &TaxDeclarationLine::RXXXXG4S, true, false},
        {"RXXXXG105_2S", &TaxDeclarationLine::RXXXXG105_2S, false, false},
        {"RXXXXG5", &TaxDeclarationLine::RXXXXG5, false, true},
        {"RXXXXG6", &TaxDeclarationLine::RXXXXG6, false, true},
        {"RXXXXG008", &TaxDeclarationLine::RXXXXG008, false, false},
        {"RXXXXG009", &TaxDeclarationLine::RXXXXG009, false, false},
        {"RXXXXG010", &TaxDeclarationLine::RXXXXG010, false, true},
        {"RXXXXG11_10", &TaxDeclarationLine::RXXXXG11_10, false, true},
    };
    // Columns are the outer loop: two lines numbered 1 and 2 give RXXXXG3S for 1 and 2, then
    // RXXXXG4 for 1 and 2. The line's NN, written as ROWNUM, is what ties the cells of a row
    // together. An empty list writes no table elements at all.
    for (const Column& c : columns)
        for (const TaxDeclarationLine& line : lines) {
            const QString value = line.*c.field;
            out += rowElement(QString::fromLatin1(c.name), line.NN, c.escaped ? EscapeXmlText(value) : value,
                              c.decimal);
        }
    out += element(QStringLiteral("HBOS"), v("HBOS"));
    out += element(QStringLiteral("HKBOS"), v("HKBOS"));
    out += QLatin1String("  </DECLARBODY>") + kNl;
    out += QLatin1String("</DECLAR>") + kNl;
    // The XML declaration above names windows-1251, so this conversion and that text have to
    // agree.
    return ToCp1251(out);
}

} // namespace tarvik::tax
