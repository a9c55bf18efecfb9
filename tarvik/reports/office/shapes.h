/*
 * Wraps drawing shapes of the office suite as C++ objects whose properties go to the suite's own
 * object by name. A collection takes its type name from its shape class; ByName puts the reference
 * it finds into the one shape object the collection owns and returns a pointer to that. From there
 * callers reach line, text, shadow or fill, which hold their own reference to the object they
 * write to. As the shape object is reused, a pointer from ByName speaks for the last shape found,
 * so finish with one before asking for the next.
 */
#pragma once
// Drawing shapes on the draw page of a sheet: per kind a collection that counts, finds
// and appends shapes of its kind, and the shape with its geometry, text, line, shadow
// and fill.
#include "tarvik/reports/office/open_office.h"
#include "tarvik/reports/office/text_format.h"

namespace tarvik::reports {

// The enumerators here and in the enums below stand in the order of the suite's own enums, counted
// from zero: oslsDash is 2, as DASH is in com.sun.star.drawing.LineStyle. A value inserted in the
// middle would shift those after it away from the suite's numbers.
enum TOpenSLS { oslsNone, oslsSolid, oslsDash };
enum TOpenSDS { osdsRect, osdsRound, osdsRectRelative, osdsRoundRelative };
enum TOpenSLJ { osljNone, osljMiddle, osljBevel, osljMiter, osljRound };
enum TOpenSTF { ostfNone, ostfProportional, ostfAllLines, ostfResizeAttr };
enum TOpenSHA { oshaLeft, oshaCenter, oshaRight, oshaBlock };
enum TOpenSVA { osvaTop, osvaCenter, osvaBottom, osvaBlock };
enum TOpenSAD { osadLeft, osadRight, osadUp, osadDown };
enum TOpenSAK { osakNone, osakBlink, osakScroll, osakAlternate, osakSlide };
enum TOpenSFS { osfsNone, osfsSolid, osfsGradient, osfsHatch, osfsBitmap };
enum TOpenSGS { osgsLinear, osgsAxial, osgsRadial, osgsElliptical, osgsSquare, osgsRect };
enum TOpenSHS { oshsSingle, oshsDouble, oshsTriple };
enum TOpenSCK { osckFull, osckSection, osckCut, osckArc };
enum TOpenSMK { osmkStandard, osmkRadius };
enum TOpenSMH { osmhAuto, osmhLeftOutside, osmhInside, osmhRightOutside };
enum TOpenSMV { osmvAuto, osmvEast, osmvBreakedLine, osmvWest, osmvCentered };
enum TOpenCR { ocrStandard, ocrGreys, ocrMono, ocrWatermark };

// Hundredths of a millimetre, the unit of the suite's draw page: an X of 5000 is 5 cm.
struct TOpenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TOpenPoint&) const = default;
};
// Callers fill it by position, so the member order matters: {osdsRound, 2, 100, 1, 300, 150} is
// two dots 100 long, one dash 300 long and gaps of 150.
struct TOpenLineDash {
    TOpenSDS Style = osdsRect;
    int Dots = 0, DotLen = 0, Dashes = 0, DashLen = 0, Distance = 0;
    bool operator==(const TOpenLineDash&) const = default;
};
// Angle is in tenths of a degree, 450 for 45 degrees. The intensities are percentages and start at
// 100, since 0 would turn the colours black. A StepCount of 0 leaves the number of steps to the
// suite.
struct TOpenGradient {
    TOpenSGS Style = osgsLinear;
    std::uint32_t StartColor = 0, EndColor = 0;
    int Angle = 0, Border = 0, XOffset = 0, YOffset = 0, StartIntensity = 100, EndIntensity = 100, StepCount = 0;
    bool operator==(const TOpenGradient&) const = default;
};
// Angle is in tenths of a degree here too: 300 tilts the lines by 30 degrees.
struct TOpenHatch {
    TOpenSHS Style = oshsSingle;
    std::uint32_t Color = 0;
    int Distance = 0, Angle = 0;
    bool operator==(const TOpenHatch&) const = default;
};
struct TOpenLine {
    double C1 = 0, C2 = 0, C3 = 0;
    bool operator==(const TOpenLine&) const = default;
};
// Rows L1 to L3, columns C1 to C3. For an unrotated rectangle L1.C1 is the width, L2.C2 the
// height, and L1.C3 and L2.C3 the position. A default matrix is all zeros, not the identity, so
// start from Transformation() and change what is needed.
struct TOpenMatrix {
    TOpenLine L1, L2, L3;
    bool operator==(const TOpenMatrix&) const = default;
};

// The getters return a copy, so changing a field of the result leaves the object as it was. To
// move one coordinate, read the struct, change it and write it back whole.
TOpenPoint GetOOPoint(const OORef& object, const char* name);
void SetOOPoint(const OORef& object, const char* name, const TOpenPoint& p);
TOpenSize GetOOSize(const OORef& object, const char* name);
void SetOOSize(const OORef& object, const char* name, const TOpenSize& s);

class TOOBaseShLine {
public:
    virtual ~TOOBaseShLine() = default;
    virtual void ClearReferences() { FObj.clear(); }
    // Empty and not virtual: a derived class that declares its own hides this one, but code
    // written in this class still calls the empty one.
    void NotifyChange() {}
    OO_PROP_COLOR(Color, "LineColor", FObj)
    OO_PROP_INT(Width, "LineWidth", FObj)
    OO_PROP_INT(Transparence, "LineTransparence", FObj)
    OO_PROP_ENUM(Style, TOpenSLS, "LineStyle", FObj)
    TOpenLineDash Dash() const;
    void SetDash(const TOpenLineDash& v);
    OO_PROP_STRING(DashName, "LineDashName", FObj)
    OO_PROP_ENUM(Joint, TOpenSLJ, "LineJoint", FObj)
    OORef FObj;
};

// Adds the two ends of a line to the plain stroke of the base: which arrowhead by name, how wide,
// and whether it is centred on the end point.
class TOOShLine : public TOOBaseShLine {
public:
    OO_PROP_STRING(StartName, "LineStartName", FObj)
    OO_PROP_STRING(EndName, "LineEndName", FObj)
    OO_PROP_BOOL(StartCenter, "LineStartCenter", FObj)
    OO_PROP_BOOL(EndCenter, "LineEndCenter", FObj)
    OO_PROP_INT(StartWidth, "LineStartWidth", FObj)
    OO_PROP_INT(EndWidth, "LineEndWidth", FObj)
};

class TOOShText {
public:
    virtual ~TOOShText() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    OO_PROP_BOOL(AutoGrowWidth, "TextAutoGrowWidth", FObj)
    OO_PROP_BOOL(AutoGrowHeight, "TextAutoGrowHeight", FObj)
    OO_PROP_BOOL(ContourFrame, "TextContourFrame", FObj)
    OO_PROP_ENUM(FitToSize, TOpenSTF, "TextFitToSize", FObj)
    OO_PROP_ENUM(HoriAlignment, TOpenSHA, "TextHorizontalAdjust", FObj)
    OO_PROP_ENUM(VertAlignment, TOpenSVA, "TextVerticalAdjust", FObj)
    OO_PROP_INT(LeftDistance, "TextLeftDistance", FObj)
    OO_PROP_INT(RightDistance, "TextRightDistance", FObj)
    OO_PROP_INT(UpperDistance, "TextUpperDistance", FObj)
    OO_PROP_INT(LowerDistance, "TextLowerDistance", FObj)
    OO_PROP_INT(MinimumFrameWidth, "TextMinimumFrameWidth", FObj)
    OO_PROP_INT(MinimumFrameHeight, "TextMinimumFrameHeight", FObj)
    OO_PROP_INT(MaximumFrameWidth, "TextMaximumFrameWidth", FObj)
    OO_PROP_INT(MaximumFrameHeight, "TextMaximumFrameHeight", FObj)
    OO_PROP_INT(AnimationAmount, "TextAnimationAmount", FObj)
    OO_PROP_INT(AnimationCount, "TextAnimationCount", FObj)
    OO_PROP_INT(AnimationDelay, "TextAnimationDelay", FObj)
    OO_PROP_ENUM(AnimationDirection, TOpenSAD, "TextAnimationDirection", FObj)
    OO_PROP_ENUM(AnimationKind, TOpenSAK, "TextAnimationKind", FObj)
    OO_PROP_BOOL(AnimationStartInside, "TextAnimationStartInside", FObj)
    OO_PROP_BOOL(AnimationStopInside, "TextAnimationStopInside", FObj)
    // A cursor on the shape's text; asked again for the same shape, the same cursor where
    // the last caller left it.
    TOOShapeCursor* Cursor();

    OORef FObj;
    // Held by value, so Cursor() can hand out the same address again, and the pointer is good as
    // long as this text part lives.
    TOOShapeCursor FCursor;
    QString FOldName;
    QString FOldSType;
};

class TOOShShadow {
public:
    virtual ~TOOShShadow() = default;
    virtual void ClearReferences() { FObj.clear(); }
    void NotifyChange() {}
    // A switch apart from the values below it: a caller who wants a visible shadow sets this as
    // well as the colour and distances.
    OO_PROP_BOOL(Enable, "Shadow", FObj)
    OO_PROP_COLOR(Color, "ShadowColor", FObj)
    OO_PROP_INT(Transparence, "ShadowTransparence", FObj)
    OO_PROP_INT(XDistance, "ShadowXDistance", FObj)
    OO_PROP_INT(YDistance, "ShadowYDistance", FObj)
    OORef FObj;
};

class TOOShFill {
public:
    virtual ~TOOShFill() = default;
    virtual void ClearReferences() { FObj.clear(); }
    void NotifyChange() {}
    // Chooses what is drawn: Color for osfsSolid, Gradient() for osfsGradient, Hatch() for
    // osfsHatch. Callers set it along with the matching value.
    OO_PROP_ENUM(Style, TOpenSFS, "FillStyle", FObj)
    OO_PROP_COLOR(Color, "FillColor", FObj)
    TOpenGradient TransparenceGradient() const;
    void SetTransparenceGradient(const TOpenGradient& v);
    TOpenGradient Gradient() const;
    void SetGradient(const TOpenGradient& v);
    TOpenHatch Hatch() const;
    void SetHatch(const TOpenHatch& v);
    OORef FObj;
};

class TOOBaseShape {
public:
    explicit TOOBaseShape(const char* type = "None") : FSType(QString::fromLatin1(type)) {}
    virtual ~TOOBaseShape() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    QString ShapeType() const;
    OO_PROP_STRING(Name, "Name", FShapeObj)
    TOpenPoint Position() const;
    void SetPosition(const TOpenPoint& v);
    OO_PROP_BOOL(PositionProtect, "MoveProtect", FShapeObj)
    TOpenSize Size() const;
    void SetSize(const TOpenSize& v);
    OO_PROP_BOOL(SizeProtect, "SizeProtect", FShapeObj)
    OO_PROP_BOOL(Printable, "Printable", FShapeObj)
    TOpenMatrix Transformation() const;
    // Replaces size and place together, so Position() follows: with L1.C3 changed from 1000 to
    // 3000 an unrotated rectangle then reports an X of 3000.
    void SetTransformation(const TOpenMatrix& m);

    // The suite's service name of the kind. TOOShapes reads it from a fresh shape, so the string
    // in a shape's constructor also decides which kind its collection handles.
    QString FSType;
    // The one reference ByName replaces. The parts below keep an FObj each, so reach them through
    // the accessors after each ByName instead of keeping a part's pointer.
    OORef FShapeObj;
    TOOShLine FLine;
    TOOShText FText;
    TOOShShadow FShadow;
    TOOShFill FFill;

protected:
    // Protected so that a derived shape publishes just the parts its kind offers: a line or
    // measure shape has no Fill(), a picture neither Line() nor Fill().
    TOOShLine* line();
    TOOShText* text();
    TOOShShadow* shadow();
    TOOShFill* fill();
};

class TOOTextShape : public TOOBaseShape {
public:
    TOOTextShape() : TOOBaseShape("com.sun.star.drawing.TextShape") {}
    TOOShLine* Line() { return line(); }
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
    TOOShFill* Fill() { return fill(); }
    OO_PROP_INT(CornerRadius, "CornerRadius", FShapeObj)
};
class TOOLineShape : public TOOBaseShape {
public:
    TOOLineShape() : TOOBaseShape("com.sun.star.drawing.LineShape") {}
    TOOShLine* Line() { return line(); }
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
};
class TOOGraphicShape : public TOOBaseShape {
public:
    TOOGraphicShape() : TOOBaseShape("com.sun.star.drawing.GraphicObjectShape") {}
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
    OO_PROP_INT(Transparence, "Transparency", FShapeObj)
    OO_PROP_INT(AdjustLuminance, "AdjustLuminance", FShapeObj)
    OO_PROP_INT(AdjustContrast, "AdjustContrast", FShapeObj)
    OO_PROP_INT(AdjustRed, "AdjustRed", FShapeObj)
    OO_PROP_INT(AdjustGreen, "AdjustGreen", FShapeObj)
    OO_PROP_INT(AdjustBlue, "AdjustBlue", FShapeObj)
    OO_PROP_DOUBLE(Gamma, "Gamma", FShapeObj)
    OO_PROP_ENUM(ColorMode, TOpenCR, "ColorMode", FShapeObj)
    // The picture of a file; "File format not support." for a file that is none.
    void LoadFromFile(const QString& fileName);
};
class TOOEllipseShape : public TOOBaseShape {
public:
    TOOEllipseShape() : TOOBaseShape("com.sun.star.drawing.EllipseShape") {}
    TOOShLine* Line() { return line(); }
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
    TOOShFill* Fill() { return fill(); }
    // The two angles below matter for a section, cut or arc, not for osckFull. They are in
    // hundredths of a degree: 9000 is a quarter turn.
    OO_PROP_ENUM(Kind, TOpenSCK, "CircleKind", FShapeObj)
    OO_PROP_INT(StartAngle, "CircleStartAngle", FShapeObj)
    OO_PROP_INT(EndAngle, "CircleEndAngle", FShapeObj)
};
class TOORectangleShape : public TOOBaseShape {
public:
    TOORectangleShape() : TOOBaseShape("com.sun.star.drawing.RectangleShape") {}
    TOOShLine* Line() { return line(); }
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
    TOOShFill* Fill() { return fill(); }
    OO_PROP_INT(CornerRadius, "CornerRadius", FShapeObj)
};
class TOOMeasureShape : public TOOBaseShape {
public:
    TOOMeasureShape() : TOOBaseShape("com.sun.star.drawing.MeasureShape") {}
    TOOShLine* Line() { return line(); }
    TOOShText* Text() { return text(); }
    TOOShShadow* Shadow() { return shadow(); }
    // The two measured points are properties of their own, beside the box of Position() and Size()
    // that the base class offers.
    TOpenPoint StartPosition() const { return GetOOPoint(FShapeObj, "StartPosition"); }
    void SetStartPosition(const TOpenPoint& v) { SetOOPoint(FShapeObj, "StartPosition", v); }
    TOpenPoint EndPosition() const { return GetOOPoint(FShapeObj, "EndPosition"); }
    void SetEndPosition(const TOpenPoint& v) { SetOOPoint(FShapeObj, "EndPosition", v); }
    OO_PROP_INT(HelpLine1Length, "MeasureHelpLine1Length", FShapeObj)
    OO_PROP_INT(HelpLine2Length, "MeasureHelpLine2Length", FShapeObj)
    OO_PROP_ENUM(Kind, TOpenSMK, "MeasureKind", FShapeObj)
    OO_PROP_ENUM(TextHorizontalPosition, TOpenSMH, "MeasureTextHorizontalPosition", FShapeObj)
    OO_PROP_ENUM(TextVerticalPosition, TOpenSMV, "MeasureTextVerticalPosition", FShapeObj)
    OO_PROP_BOOL(TextRotate90, "MeasureTextRotate90", FShapeObj)
};

class TOOBaseShapes {
public:
    // The type text is copied into FSType, so the caller's buffer need not outlive the call.
    explicit TOOBaseShapes(const char* type = "None") : FSType(QString::fromLatin1(type)) {}
    virtual ~TOOBaseShapes() = default;
    virtual void ClearReferences();
    // Shapes of this kind on the draw page.
    int Count() const;
    bool IsExist(const QString& shapeName) const;
    // A new shape of this kind; "Shape with specified name already exist." when any shape
    // of the page has the name.
    void Append(int x, int y, int width, int height, const QString& shapeName);

    QString FSType;
    // The constructor gives neither this nor FDrawPageObj; both start unset and have to be bound
    // before the page can be searched.
    OORef FDocument;
    OORef FDrawPageObj;

protected:
    // The shape of this kind with the name, bound into the owned item; nullptr when none.
    OORef find(const QString& name) const;
};

// Shape must be default constructible and offer FSType, FShapeObj and ClearReferences(), as the
// classes derived from TOOBaseShape do.
template <class Shape> class TOOShapes : public TOOBaseShapes {
public:
    // The temporary shape and its Latin-1 bytes live until the base constructor returns, which is
    // long enough because that constructor copies them. FShape can't be asked instead, as members
    // are built after the base.
    TOOShapes() : TOOBaseShapes(Shape().FSType.toLatin1().constData()) {}
    // The base knows nothing of FShape, so without this override the owned shape would hold on to
    // its suite object after the collection let go.
    void ClearReferences() override
    {
        TOOBaseShapes::ClearReferences();
        FShape.ClearReferences();
    }
    // The shape of this kind with the name; nullptr when the page has none.
    Shape* ByName(const QString& name)
    {
        const OORef s = find(name);
        // A miss returns before FShape is touched: a pointer from an earlier hit still speaks for
        // the earlier shape.
        if (!s.isSet())
            return nullptr;
        // Only the shape is rebound: its text cursor stays where its last caller left it
        // when the same shape is asked for again.
        FShape.FShapeObj = s;
        return &FShape;
    }
    // Shared by every ByName call on this collection. After ByName("a") and then ByName("b") both
    // results are the same pointer and both now mean "b".
    Shape FShape;
};

using TOOTextShapes = TOOShapes<TOOTextShape>;
using TOOLineShapes = TOOShapes<TOOLineShape>;
using TOOGraphicShapes = TOOShapes<TOOGraphicShape>;
using TOOEllipseShapes = TOOShapes<TOOEllipseShape>;
using TOORectangleShapes = TOOShapes<TOORectangleShape>;
using TOOMeasureShapes = TOOShapes<TOOMeasureShape>;

} // namespace tarvik::reports
