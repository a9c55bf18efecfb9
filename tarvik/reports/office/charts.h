/*
 * Ties each chart class to one diagram service name, which its constructor fixes in FDType. The
 * collection template reads that name from its chart class, and the shared base uses it to create
 * and count charts. ByName then binds a found chart document to the collection's one chart object.
 * From the chart, titles and legend are reached through the document, while most plotting settings
 * go through the diagram. The collection needs FSheetObj set before any of its operations.
 */
#pragma once
// Charts embedded in a sheet: per diagram kind a collection that appends, deletes, counts
// and finds the sheet's charts, and the chart with its titles, legend, data rows, data
// points and diagram settings.
#include "tarvik/reports/office/shapes.h"

#include <vector>

namespace tarvik::reports {

// Declared only, because calc_model.h, which defines it, includes this header. Code that fills or
// reads the vector must include calc_model.h first.
struct TOpenRangeAddress;
using TOpenRangeAddresses = std::vector<TOpenRangeAddress>;

// Position and size in hundredths of a millimetre, not two corners: X 1000 with Width 8000 ends at
// 9000.
struct TOpenRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};
// The order follows the suite's own legend positions; reordering would shift the meaning of values
// read and written.
enum TOpenCLP { olpNone, olpLeft, olpTop, olpRight, olpBottom };
enum TOpenCDS { ocdsRows, ocdsColumns };
// The positions equal the suite's DataLabelPlacement constants, from odlpAvoidOverlap at 0 to
// odlpNearOrigin at 12, so a new value can't be put in between.
enum TOpenDLP {
    odlpAvoidOverlap,
    odlpCenter,
    odlpTop,
    odlpTopLeft,
    odlpLeft,
    odlpBottomLeft,
    odlpBottom,
    odlpBottomRight,
    odlpRight,
    odlpTopRight,
    odlpInside,
    odlpOutside,
    odlpNearOrigin
};
enum TOpenCST { ocstRectangularSolid, ocstCylinder, ocstCone, ocstPyramid };
// SetSplineType writes these as integers and SplineType casts them back unchecked: 0 for straight
// lines, 1 for cubic, 2 for B-splines.
enum TOpenSPT { osptNone, osptCubic, osptBSpline };

// Common part of titles and legend: something with a place on the chart, text and an outline. FObj
// is set by the owning chart's accessors, and Font() and Line() work on that same object.
class TOOBaseChartObj {
public:
    virtual ~TOOBaseChartObj() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    TOpenPoint Position() const;
    void SetPosition(const TOpenPoint& p);
    TOOCharProperties* Font();
    TOOBaseShLine* Line();
    OORef FObj;
    TOOCharProperties FFont;
    TOOBaseShLine FLine;
};

class TOOChartTitle : public TOOBaseChartObj {
public:
    // Rotation is in hundredths of a degree, so a title turned by 90 degrees has 9000.
    OO_PROP_STRING(Text, "String", FObj)
    OO_PROP_INT(Rotation, "TextRotation", FObj)
};

class TOOChartLegend : public TOOBaseChartObj {
public:
    OO_PROP_ENUM(Alignment, TOpenCLP, "Alignment", FObj)
};

// Formatting of data points or, when reached through a data row, of the whole series. Some
// settings make sense for one kind of chart only, such as SegmentOffset for pies or Bar3DType for
// 3D bars.
class TOOChartDataPoint {
public:
    virtual ~TOOChartDataPoint() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    TOOCharProperties* Font();
    TOOBaseShLine* Line();
    TOOShFill* Fill();
    // DataCaption is a sum of the suite's ChartDataCaption flags: VALUE is 1 and TEXT is 4, so 5
    // shows both.
    OO_PROP_INT(DataCaption, "DataCaption", FObj)
    OO_PROP_STRING(LabelSeparator, "LabelSeparator", FObj)
    OO_PROP_INT(NumberFormat, "NumberFormat", FObj)
    OO_PROP_INT(PercentNumberFormat, "PercentageNumberFormat", FObj)
    OO_PROP_ENUM(LabelPlacement, TOpenDLP, "LabelPlacement", FObj)
    OO_PROP_INT(LabelRotation, "TextRotation", FObj)
    OO_PROP_INT(SymbolType, "SymbolType", FObj)
    OO_PROP_INT(SegmentOffset, "SegmentOffset", FObj)
    OO_PROP_ENUM(Bar3DType, TOpenCST, "SolidType", FObj)
    OORef FObj;
    TOOCharProperties FFont;
    TOOBaseShLine FLine;
    TOOShFill FFill;
};

class TOOChartDataRow {
public:
    virtual ~TOOChartDataRow() = default;
    virtual void ClearReferences();
    TOOChartDataPoint* DataPoints();
    OORef FObj;
    // Holds a reference of its own, which DataPoints() sets from the row; rebinding the row alone
    // doesn't move it.
    TOOChartDataPoint FDataPoint;
};

class TOOBaseChart {
public:
    explicit TOOBaseChart(const char* type = "") : FDType(QString::fromLatin1(type)) {}
    virtual ~TOOBaseChart() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    OO_PROP_BOOL(HasMainTitle, "HasMainTitle", FObj)
    OO_PROP_BOOL(HasSubTitle, "HasSubTitle", FObj)
    OO_PROP_BOOL(HasLegend, "HasLegend", FObj)
    TOOChartTitle* MainTitle();
    TOOChartTitle* SubTitle();
    TOOChartLegend* Legend();
    QString DiagramType() const;
    // Captions for the whole diagram; the property of the same name on a data point covers a
    // single series.
    int DataCaption() const { return GetOOInt(diagram(), "DataCaption"); }
    void SetDataCaption(int v) { SetOOInt(diagram(), "DataCaption", v); }
    // Decides what forms a series. For a block of 3 columns and 10 rows without headers,
    // ocdsColumns gives 3 series of 10 values and ocdsRows gives 10 series of 3.
    TOpenCDS DataSource() const { return static_cast<TOpenCDS>(GetOOInt(diagram(), "DataRowSource")); }
    void SetDataSource(TOpenCDS v) { SetOOInt(diagram(), "DataRowSource", v); }
    // The data row (series) of the 0-based index, with its data points.
    TOOChartDataRow* DataRow(int index);

    // The kind this class stands for, fixed at construction; DiagramType() instead asks the bound
    // chart what it really has.
    QString FDType;
    OORef FDocument;
    // The chart document, not the diagram; settings that belong to the diagram must go through
    // diagram().
    OORef FObj;
    TOOChartTitle FMainTitle;
    TOOChartTitle FSubTitle;
    TOOChartLegend FLegend;
    TOOChartDataRow FDataRow;
    TOOChartDataPoint FDataPoint;

protected:
    OORef diagram() const;
};

// Generates a getter and a setter that fetch the diagram on every call: OO_DIAGRAM_BOOL(Deep,
// "Deep") gives Deep() and SetDeep(bool). It relies on diagram(), so it works only inside classes
// derived from TOOBaseChart.
#define OO_DIAGRAM_BOOL(Name, Suite)                                                                                   \
    bool Name() const                                                                                                  \
    {                                                                                                                  \
        return GetOOBool(diagram(), Suite);                                                                            \
    }                                                                                                                  \
    void Set##Name(bool v)                                                                                             \
    {                                                                                                                  \
        SetOOBool(diagram(), Suite, v);                                                                                \
    }
#define OO_DIAGRAM_INT(Name, Suite)                                                                                    \
    int Name() const                                                                                                   \
    {                                                                                                                  \
        return GetOOInt(diagram(), Suite);                                                                             \
    }                                                                                                                  \
    void Set##Name(int v)                                                                                              \
    {                                                                                                                  \
        SetOOInt(diagram(), Suite, v);                                                                                 \
    }

class TOOBarChart : public TOOBaseChart {
public:
    TOOBarChart() : TOOBaseChart("com.sun.star.chart.BarDiagram") {}
    OO_DIAGRAM_BOOL(Dim3D, "Dim3D")
    OO_DIAGRAM_INT(Perspective, "Perspective")
    OO_DIAGRAM_INT(RotationHorizontal, "RotationHorizontal")
    OO_DIAGRAM_INT(RotationVertical, "RotationVertical")
    OO_DIAGRAM_BOOL(Percent, "Percent")
    OO_DIAGRAM_BOOL(Stacked, "Stacked")
    // The suite's Vertical means bars lying; this one means bars standing.
    bool Vertical() const { return !GetOOBool(diagram(), "Vertical"); }
    // Inverts just as the getter does, so a value reads back as set: SetVertical(true) stores
    // false, and Vertical() returns true again. Change both or neither.
    void SetVertical(bool v) { SetOOBool(diagram(), "Vertical", !v); }
    OO_DIAGRAM_BOOL(Deep, "Deep")
};
class TOOLineChart : public TOOBaseChart {
public:
    TOOLineChart() : TOOBaseChart("com.sun.star.chart.LineDiagram") {}
    OO_DIAGRAM_BOOL(Dim3D, "Dim3D")
    OO_DIAGRAM_INT(Perspective, "Perspective")
    OO_DIAGRAM_INT(RotationHorizontal, "RotationHorizontal")
    OO_DIAGRAM_INT(RotationVertical, "RotationVertical")
    OO_DIAGRAM_BOOL(Percent, "Percent")
    OO_DIAGRAM_BOOL(Stacked, "Stacked")
    OO_DIAGRAM_INT(SymbolType, "SymbolType")
    TOpenSize SymbolSize() const { return GetOOSize(diagram(), "SymbolSize"); }
    // Width and height of the point symbols, in hundredths of a millimetre.
    void SetSymbolSize(const TOpenSize& v) { SetOOSize(diagram(), "SymbolSize", v); }
    OO_DIAGRAM_BOOL(ShowLines, "Lines")
    TOpenSPT SplineType() const { return static_cast<TOpenSPT>(GetOOInt(diagram(), "SplineType")); }
    void SetSplineType(TOpenSPT v) { SetOOInt(diagram(), "SplineType", v); }
    OO_DIAGRAM_INT(SplineOrder, "SplineOrder")
    OO_DIAGRAM_INT(SplineResolution, "SplineResolution")
};
class TOOPieChart : public TOOBaseChart {
public:
    TOOPieChart() : TOOBaseChart("com.sun.star.chart.PieDiagram") {}
    OO_DIAGRAM_BOOL(Dim3D, "Dim3D")
    OO_DIAGRAM_INT(RotationHorizontal, "RotationHorizontal")
    OO_DIAGRAM_INT(RotationVertical, "RotationVertical")
    OO_DIAGRAM_BOOL(Stacked, "Stacked")
};
class TOOAreaChart : public TOOBaseChart {
public:
    TOOAreaChart() : TOOBaseChart("com.sun.star.chart.AreaDiagram") {}
    OO_DIAGRAM_BOOL(Dim3D, "Dim3D")
    OO_DIAGRAM_INT(Perspective, "Perspective")
    OO_DIAGRAM_INT(RotationHorizontal, "RotationHorizontal")
    OO_DIAGRAM_INT(RotationVertical, "RotationVertical")
    OO_DIAGRAM_BOOL(Percent, "Percent")
    OO_DIAGRAM_BOOL(Stacked, "Stacked")
    bool Vertical() const { return !GetOOBool(diagram(), "Vertical"); }
    // Stores the inverse of v, matched by the inversion in Vertical(), as in the bar chart.
    void SetVertical(bool v) { SetOOBool(diagram(), "Vertical", !v); }
    OO_DIAGRAM_BOOL(Deep, "Deep")
};

// Everything that doesn't depend on the chart class lives here, so the template below adds only
// the typed lookup and the UNO calls stay in the source file.
class TOOBaseCharts {
public:
    explicit TOOBaseCharts(const char* type = "") : FDType(QString::fromLatin1(type)) {}
    virtual ~TOOBaseCharts() = default;
    virtual void ClearReferences();
    // A new chart over the ranges; "Chart with specified name already exist." when the
    // sheet has one of that name.
    void Append(const QString& chartName, const TOpenRect& rect, const TOpenRangeAddresses& rangeAddresses,
                bool colHeaders, bool rowHeaders);
    void Delete(const QString& chartName);
    bool IsExist(const QString& chartName) const;
    // Counts charts of kind FDType only, whereas IsExist looks at names of any kind; a name can
    // exist while the count is 0.
    int Count() const;

    QString FDType;
    OORef FDocument;
    OORef FSheetObj;

protected:
    // The chart document of the sheet's chart of that name (empty when none).
    OORef chartDocument(const QString& name) const;
};

template <class Chart> class TOOCharts : public TOOBaseCharts {
public:
    // Uses a temporary Chart because the base is constructed before FChart exists. The Latin-1
    // bytes live until the base constructor has finished, and by then it has copied them into its
    // own FDType.
    TOOCharts() : TOOBaseCharts(Chart().FDType.toLatin1().constData()) {}
    void ClearReferences() override
    {
        TOOBaseCharts::ClearReferences();
        FChart.ClearReferences();
    }
    // The sheet's chart of that name bound into the owned chart; nullptr when none.
    Chart* ByName(const QString& name)
    {
        // Looked up before anything is cleared, so an unknown name leaves the chart bound earlier
        // as it was.
        const OORef c = chartDocument(name);
        if (!c.isSet())
            return nullptr;
        // Drops the titles, legend and data row of the previous chart; otherwise these
        // sub-wrappers would still address it after FObj has moved on.
        FChart.ClearReferences();
        FChart.FDocument = FDocument;
        FChart.FObj = c;
        return &FChart;
    }
    // The one chart object of the collection, owned by it: after ByName("A") and ByName("B") both
    // pointers are equal and address B. Finish with one chart before looking up the next, and
    // don't keep the pointer beyond the collection's life.
    Chart FChart;
};

using TOOBarCharts = TOOCharts<TOOBarChart>;
using TOOLineCharts = TOOCharts<TOOLineChart>;
using TOOPieCharts = TOOCharts<TOOPieChart>;
using TOOAreaCharts = TOOCharts<TOOAreaChart>;

} // namespace tarvik::reports
