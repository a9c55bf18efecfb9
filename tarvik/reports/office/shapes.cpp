/*
 * Converts between plain structs and the suite's UNO structs, and finds, adds and edits the shapes
 * on a draw page. A TOOBaseShape holds one suite shape and lends it to its line, text, shadow and
 * fill parts when they are asked for, so the parts are to be reached through the shape. Formatting
 * passes as named properties through getAny and setAny, while position, size and type use the
 * shape interfaces. TOOBaseShapes searches the page for shapes of the type in FSType and creates
 * new ones through the document's factory.
 */
#include "tarvik/reports/office/shapes.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/awt/Gradient.hpp>
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/drawing/HomogenMatrix3.hpp>
#include <com/sun/star/drawing/Hatch.hpp>
#include <com/sun/star/drawing/LineDash.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapeDescriptor.hpp>
#include <com/sun/star/graphic/XGraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

// The shape's type name comes through the suite's older descriptor interface, which its
// headers mark as superseded; the call is still the one the shapes answer.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

TOpenPoint GetOOPoint(const OORef& object, const char* name)
{
    // Extraction from an Any of another type leaves p as it was, so a property without a Point
    // reads as 0, 0.
    css::awt::Point p;
    getAny(object, name) >>= p;
    return {p.X, p.Y};
}

void SetOOPoint(const OORef& object, const char* name, const TOpenPoint& p)
{
    setAny(object, name, Any(css::awt::Point(p.X, p.Y)));
}

TOpenSize GetOOSize(const OORef& object, const char* name)
{
    // Starts as 0 by 0, which is also the result when the property holds no Size. Page styles read
    // their size through this function too.
    css::awt::Size s;
    getAny(object, name) >>= s;
    return {s.Width, s.Height};
}

void SetOOSize(const OORef& object, const char* name, const TOpenSize& s)
{
    setAny(object, name, Any(css::awt::Size(s.Width, s.Height)));
}

TOpenLineDash TOOBaseShLine::Dash() const
{
    css::drawing::LineDash d;
    getAny(FObj, "LineDash") >>= d;
    // The style is carried over by number, so TOpenSDS has to keep the order of the suite's
    // DashStyle. The values follow the field order of TOpenLineDash, which the braces fill by
    // position.
    return {static_cast<TOpenSDS>(d.Style), d.Dots, static_cast<int>(d.DotLen), d.Dashes, static_cast<int>(d.DashLen),
            static_cast<int>(d.Distance)};
}

void TOOBaseShLine::SetDash(const TOpenLineDash& v)
{
    css::drawing::LineDash d;
    d.Style = static_cast<css::drawing::DashStyle>(v.Style);
    // The suite stores the counts of dots and dashes in 16 bits, so they must not exceed 32767;
    // the lengths have 32 bits.
    d.Dots = static_cast<sal_Int16>(v.Dots);
    d.DotLen = v.DotLen;
    d.Dashes = static_cast<sal_Int16>(v.Dashes);
    d.DashLen = v.DashLen;
    d.Distance = v.Distance;
    setAny(FObj, "LineDash", Any(d));
}

// ---- text of a shape

void TOOShText::ClearReferences()
{
    FObj.clear();
    FCursor.ClearReferences();
    // Name and type are what Cursor compares, so they are forgotten along with the cursor they
    // describe.
    FOldName.clear();
    FOldSType.clear();
}

// Keeps one cursor for as long as the shape has the same name and type, so that its place in the
// text survives repeated calls. A change of either, or a cleared cursor, makes a new one.
TOOShapeCursor* TOOShText::Cursor()
{
    const QString name = GetOOString(FObj, "Name");
    QString type;
    OO_CALL(type = qs(as<css::drawing::XShapeDescriptor>(FObj)->getShapeType());)
    if (FCursor.FCursorObj.isSet() && name == FOldName && type == FOldSType)
        return &FCursor;
    OO_CALL(FCursor.FCursorObj = wrap(as<css::text::XText>(FObj)->createTextCursor());)
    FOldName = name;
    // Stored only after the new cursor is in place, so the pair describes the shape that the
    // cursor was made on.
    FOldSType = type;
    return &FCursor;
}

// ---- fill

namespace {

// Shared by the colour gradient and the transparence gradient, which the suite describes with the
// same struct. The braces fill TOpenGradient by position, so its fields must keep this order.
TOpenGradient gradientOf(const css::awt::Gradient& g)
{
    return {static_cast<TOpenSGS>(g.Style), static_cast<std::uint32_t>(g.StartColor), static_cast<std::uint32_t>(g.EndColor),
            g.Angle, g.Border, g.XOffset, g.YOffset, g.StartIntensity, g.EndIntensity, g.StepCount};
}

// The reverse of gradientOf; a field added to one has to be added to the other, or it is lost
// between reading and writing.
css::awt::Gradient suiteGradient(const TOpenGradient& v)
{
    css::awt::Gradient g;
    g.Style = static_cast<css::awt::GradientStyle>(v.Style);
    // The colour keeps its bits and only changes sign type: 0xFFFFFFFF becomes -1 here and turns
    // back into 0xFFFFFFFF in gradientOf.
    g.StartColor = static_cast<sal_Int32>(v.StartColor);
    g.EndColor = static_cast<sal_Int32>(v.EndColor);
    // From here on the fields are 16 bits wide in the suite, so values have to lie within -32768
    // to 32767.
    g.Angle = static_cast<sal_Int16>(v.Angle);
    g.Border = static_cast<sal_Int16>(v.Border);
    g.XOffset = static_cast<sal_Int16>(v.XOffset);
    g.YOffset = static_cast<sal_Int16>(v.YOffset);
    g.StartIntensity = static_cast<sal_Int16>(v.StartIntensity);
    g.EndIntensity = static_cast<sal_Int16>(v.EndIntensity);
    g.StepCount = static_cast<sal_Int16>(v.StepCount);
    return g;
}

} // namespace

TOpenGradient TOOShFill::TransparenceGradient() const
{
    // A default gradient is returned when the property holds none, so the result alone does not
    // show that one is set.
    css::awt::Gradient g;
    getAny(FObj, "FillTransparenceGradient") >>= g;
    return gradientOf(g);
}

void TOOShFill::SetTransparenceGradient(const TOpenGradient& v)
{
    setAny(FObj, "FillTransparenceGradient", Any(suiteGradient(v)));
}

TOpenGradient TOOShFill::Gradient() const
{
    css::awt::Gradient g;
    getAny(FObj, "FillGradient") >>= g;
    return gradientOf(g);
}

void TOOShFill::SetGradient(const TOpenGradient& v)
{
    setAny(FObj, "FillGradient", Any(suiteGradient(v)));
}

TOpenHatch TOOShFill::Hatch() const
{
    css::drawing::Hatch h;
    getAny(FObj, "FillHatch") >>= h;
    // Distance and angle pass unchanged; the style goes by number and needs TOpenSHS in the order
    // of the suite's HatchStyle.
    return {static_cast<TOpenSHS>(h.Style), static_cast<std::uint32_t>(h.Color), h.Distance, h.Angle};
}

void TOOShFill::SetHatch(const TOpenHatch& v)
{
    css::drawing::Hatch h;
    h.Style = static_cast<css::drawing::HatchStyle>(v.Style);
    h.Color = static_cast<sal_Int32>(v.Color);
    h.Distance = v.Distance;
    h.Angle = v.Angle;
    setAny(FObj, "FillHatch", Any(h));
}

// ---- shapes

void TOOBaseShape::ClearReferences()
{
    FShapeObj.clear();
    // Each part has its own reference to the shape and would hold on to it after FShapeObj is
    // cleared.
    FLine.ClearReferences();
    FText.ClearReferences();
    FShadow.ClearReferences();
    FFill.ClearReferences();
}

QString TOOBaseShape::ShapeType() const
{
    OO_CALL(return qs(as<css::drawing::XShapeDescriptor>(FShapeObj)->getShapeType());)
    return {};
}

TOpenPoint TOOBaseShape::Position() const
{
    // The suite gives positions and sizes of shapes in hundredths of a millimetre, so an X of 2500
    // is 25 mm.
    OO_CALL(const css::awt::Point p = as<css::drawing::XShape>(FShapeObj)->getPosition(); return TOpenPoint{p.X, p.Y};)
    return {};
}

void TOOBaseShape::SetPosition(const TOpenPoint& v)
{
    OO_CALL(as<css::drawing::XShape>(FShapeObj)->setPosition(css::awt::Point(v.X, v.Y));)
}

TOpenSize TOOBaseShape::Size() const
{
    OO_CALL(const css::awt::Size s = as<css::drawing::XShape>(FShapeObj)->getSize(); return TOpenSize{s.Width, s.Height};)
    return {};
}

void TOOBaseShape::SetSize(const TOpenSize& v)
{
    OO_CALL(as<css::drawing::XShape>(FShapeObj)->setSize(css::awt::Size(v.Width, v.Height));)
}

TOpenMatrix TOOBaseShape::Transformation() const
{
    // Starts with zeros in all nine cells, so a shape without this property yields a zero matrix,
    // not the identity.
    css::drawing::HomogenMatrix3 m;
    getAny(FShapeObj, "Transformation") >>= m;
    // Carries one row of three columns; the rows keep their order in both directions, so a matrix
    // that is read and set again is the same.
    auto line = [](const css::drawing::HomogenMatrixLine3& l) { return TOpenLine{l.Column1, l.Column2, l.Column3}; };
    return {line(m.Line1), line(m.Line2), line(m.Line3)};
}

void TOOBaseShape::SetTransformation(const TOpenMatrix& v)
{
    auto line = [](const TOpenLine& l) { return css::drawing::HomogenMatrixLine3(l.C1, l.C2, l.C3); };
    setAny(FShapeObj, "Transformation", Any(css::drawing::HomogenMatrix3(line(v.L1), line(v.L2), line(v.L3))));
}

TOOShLine* TOOBaseShape::line()
{
    // Bound at each call, so the part follows FShapeObj when this object is given another shape.
    // The three methods below do the same for their parts.
    FLine.FObj = FShapeObj;
    return &FLine;
}

TOOShText* TOOBaseShape::text()
{
    FText.FObj = FShapeObj;
    return &FText;
}

TOOShShadow* TOOBaseShape::shadow()
{
    FShadow.FObj = FShapeObj;
    return &FShadow;
}

TOOShFill* TOOBaseShape::fill()
{
    FFill.FObj = FShapeObj;
    return &FFill;
}

void TOOGraphicShape::LoadFromFile(const QString& fileName)
{
    // The descriptor is asked for first, to learn whether the suite can read the file. The type
    // stays 0 when there is no descriptor or it names no graphic type, and the exception then
    // comes before the property is set, so the shape keeps its former picture.
    OO_CALL(
        const Reference<css::graphic::XGraphicProvider> provider(createService("com.sun.star.graphic.GraphicProvider"),
                                                                 UNO_QUERY_THROW);
        const auto args = PropertyValues({MakePropertyValue("URL", Any(ou(FileNameToURL(fileName))))});
        const Reference<css::beans::XPropertySet> descriptor = provider->queryGraphicDescriptor(args);
        sal_Int8 type = 0;
        if (descriptor.is())
            descriptor->getPropertyValue(ou("GraphicType")) >>= type;
        if (type == 0)
            throw std::runtime_error("File format not support.");
        setAny(FShapeObj, "Graphic", Any(provider->queryGraphic(args)));)
}

// ---- collections

void TOOBaseShapes::ClearReferences()
{
    FDocument.clear();
    FDrawPageObj.clear();
}

int TOOBaseShapes::Count() const
{
    int n = 0;
    OO_CALL(
        const auto page = as<css::drawing::XDrawPage>(FDrawPageObj);
        for (sal_Int32 i = 0; i < page->getCount(); ++i) {
            // Queried without throwing, so an object that does not offer a shape type is passed
            // over and does not end the count.
            const Reference<css::drawing::XShapeDescriptor> s(page->getByIndex(i), UNO_QUERY);
            // The type must match exactly. On a page with five shapes, two of them of the type
            // FSType, the result is 2.
            if (s.is() && qs(s->getShapeType()) == FSType)
                ++n;
        })
    return n;
}

// Returns the first match in page order, or an empty reference when there is none. Shapes of other
// types are skipped even when their name fits.
OORef TOOBaseShapes::find(const QString& name) const
{
    OO_CALL(
        const auto page = as<css::drawing::XDrawPage>(FDrawPageObj);
        for (sal_Int32 i = 0; i < page->getCount(); ++i) {
            const Reference<css::drawing::XShapeDescriptor> s(page->getByIndex(i), UNO_QUERY);
            if (!s.is() || qs(s->getShapeType()) != FSType)
                continue;
            // Wrapped because GetOOString takes an OORef; the same wrapper is then the result.
            const OORef r = wrap(s);
            if (GetOOString(r, "Name") == name)
                return r;
        })
    return {};
}

bool TOOBaseShapes::IsExist(const QString& shapeName) const
{
    return find(shapeName).isSet();
}

void TOOBaseShapes::Append(int x, int y, int width, int height, const QString& shapeName)
{
    // The name is compared with shapes of every type on the page, not only FSType, so a name can
    // be refused although IsExist returns false for it. That check runs before the shape is
    // created, so a refused call leaves the page as it was. Position, size and name are set before
    // the shape joins the page.
    OO_CALL(
        const auto page = as<css::drawing::XDrawPage>(FDrawPageObj);
        for (sal_Int32 i = 0; i < page->getCount(); ++i) {
            const Reference<css::beans::XPropertySet> s(page->getByIndex(i), UNO_QUERY);
            rtl::OUString n;
            if (s.is() && (s->getPropertyValue(ou("Name")) >>= n) && qs(n) == shapeName)
                throw std::runtime_error("Shape with specified name already exist.");
        }
        const Reference<css::drawing::XShape> shape(
            as<css::lang::XMultiServiceFactory>(FDocument)->createInstance(ou(FSType)), UNO_QUERY_THROW);
        shape->setPosition(css::awt::Point(x, y));
        shape->setSize(css::awt::Size(width, height));
        Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW)->setPropertyValue(ou("Name"), Any(ou(shapeName)));
        page->add(shape);
        // The name again once the shape is on the page, where the suite keeps it.
        Reference<css::beans::XPropertySet>(shape, UNO_QUERY_THROW)->setPropertyValue(ou("Name"), Any(ou(shapeName)));)
}

}  // namespace tarvik::reports
