/*
 * Reads and writes the dialog element of a report body and passes a control's chosen value on to
 * the report's variables. readDialogPage and writeDialogPage share the ControlNames table and the
 * same attribute names, so a change to one needs the matching change in the other. Input that
 * breaks the format raises BodyError through fail, which adds the reader's line number.
 */
#include "common/report/dialog_page.h"

#include "common/report/report.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace report {

namespace {

struct KindName {
    ControlKind kind;
    const char* name;
};
// Used in both directions. A kind without an entry here would be written with no kind attribute,
// and the reader refuses such a control.
constexpr KindName ControlNames[] = {
    {ControlKind::Label, "label"},       {ControlKind::Edit, "edit"}, {ControlKind::Date, "date"},
    {ControlKind::DateTime, "datetime"}, {ControlKind::Time, "time"}, {ControlKind::CheckBox, "checkbox"},
    {ControlKind::Button, "button"},     {ControlKind::RadioButton, "radiobutton"},
    {ControlKind::HelpButton, "helpbutton"}, {ControlKind::Lookup, "lookup"},
    {ControlKind::LookupTree, "lookuptree"},
};

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& what)
{
    // The line number is filled in first, so a %1 inside what, which can carry text from the body,
    // is not taken for a marker.
    throw BodyError(QStringLiteral("Report body, line %1: %2").arg(xml.lineNumber()).arg(what).toStdString());
}

int pixels(const QXmlStreamReader& xml, const char* name, int def)
{
    const auto v = xml.attributes().value(QLatin1String(name));
    // A missing and an empty attribute both give the default. Otherwise only whole numbers from 0
    // to 10000 pass: 10000 is accepted, while -1, 12.5 and 10001 raise an error.
    if (v.isEmpty())
        return def;
    bool ok = false;
    const int n = v.toInt(&ok);
    if (!ok || n < 0 || n > 10000)
        fail(xml, QStringLiteral("the attribute %1 is not a size in pixels").arg(QLatin1String(name)));
    return n;
}

QString text(const QXmlStreamReader& xml, const char* name)
{
    return xml.attributes().value(QLatin1String(name)).toString();
}

void put(QXmlStreamWriter& w, const char* name, const QString& value)
{
    // Empty values are left out, and text() gives an empty string for a missing attribute, so they
    // read back the same.
    if (!value.isEmpty())
        w.writeAttribute(QLatin1String(name), value);
}

} // namespace

DialogPage readDialogPage(QXmlStreamReader& xml)
{
    DialogPage page;
    page.name = text(xml, "name");
    page.caption = text(xml, "caption");
    page.width = pixels(xml, "width", page.width);
    page.height = pixels(xml, "height", page.height);
    // Ends at the end tag of the dialog. Malformed XML ends it too, with the error left in the
    // reader.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("control"))
            fail(xml, QStringLiteral("unknown element <%1> in a dialog").arg(xml.name().toString()));
        DialogControl c;
        const QString kind = text(xml, "kind");
        bool known = false;
        for (const KindName& k : ControlNames)
            if (kind == QLatin1String(k.name)) {
                c.kind = k.kind;
                known = true;
            }
        // The kind is compulsory: a control without one has an empty kind, which matches no entry.
        if (!known)
            fail(xml, QStringLiteral("unknown control kind \"%1\"").arg(kind));
        c.name = text(xml, "name");
        c.x = pixels(xml, "x", 0);
        c.y = pixels(xml, "y", 0);
        c.width = pixels(xml, "width", c.width);
        c.height = pixels(xml, "height", c.height);
        c.textKey = text(xml, "text-key");
        c.caption = text(xml, "caption");
        c.variable = text(xml, "variable");
        c.textVariable = text(xml, "text-variable");
        c.paramName = text(xml, "param");
        // pixels also serves for plain numbers like this one, with the same limits.
        c.modalResult = pixels(xml, "modal-result", 0);
        c.lookupTable = text(xml, "table");
        c.lookupField = text(xml, "field");
        c.lookupKeyField = text(xml, "key-field");
        c.dicCode = text(xml, "dic");
        c.lookupKind = pixels(xml, "lookup-kind", 0);
        // pixels has already refused negative numbers, so 0 to 3 remain.
        if (c.lookupKind > 3)
            fail(xml, QStringLiteral("the lookup kind %1 is not known").arg(c.lookupKind));
        c.multiple = text(xml, "multi") == QLatin1String("1");
        // This must come after all the attributes are read, because it moves the reader on to the
        // control's end tag, where they are no longer available.
        c.value = xml.readElementText();
        page.controls.push_back(c);
    }
    return page;
}

void writeDialogPage(QXmlStreamWriter& w, const DialogPage& page)
{
    w.writeStartElement(QStringLiteral("dialog"));
    put(w, "name", page.name);
    put(w, "caption", page.caption);
    // Sizes are written even when they are 0 or equal to the default, since a missing width would
    // read back as the default and not as 0.
    w.writeAttribute(QStringLiteral("width"), QString::number(page.width));
    w.writeAttribute(QStringLiteral("height"), QString::number(page.height));
    for (const DialogControl& c : page.controls) {
        w.writeStartElement(QStringLiteral("control"));
        for (const KindName& k : ControlNames)
            if (k.kind == c.kind)
                w.writeAttribute(QStringLiteral("kind"), QLatin1String(k.name));
        put(w, "name", c.name);
        w.writeAttribute(QStringLiteral("x"), QString::number(c.x));
        w.writeAttribute(QStringLiteral("y"), QString::number(c.y));
        w.writeAttribute(QStringLiteral("width"), QString::number(c.width));
        w.writeAttribute(QStringLiteral("height"), QString::number(c.height));
        put(w, "text-key", c.textKey);
        put(w, "caption", c.caption);
        put(w, "variable", c.variable);
        put(w, "text-variable", c.textVariable);
        put(w, "param", c.paramName);
        // 0 is what the reader assumes for a missing attribute, so it need not be written.
        if (c.modalResult)
            w.writeAttribute(QStringLiteral("modal-result"), QString::number(c.modalResult));
        put(w, "table", c.lookupTable);
        put(w, "field", c.lookupField);
        put(w, "key-field", c.lookupKeyField);
        put(w, "dic", c.dicCode);
        if (c.lookupKind)
            w.writeAttribute(QStringLiteral("lookup-kind"), QString::number(c.lookupKind));
        if (c.multiple)
            w.writeAttribute(QStringLiteral("multi"), QStringLiteral("1"));
        w.writeCharacters(c.value);
        w.writeEndElement();
    }
    w.writeEndElement();
}

void setControlVariables(Report& rep, const DialogControl& c, const QVariant& value, const QString& text)
{
    // Either name may be empty, and that variable is then left as it was.
    if (!c.variable.isEmpty())
        rep.setVariableValue(c.variable, value);
    if (!c.textVariable.isEmpty())
        rep.setVariable(c.textVariable, Report::quoted(text));
}

} // namespace report
