/*
 * Carries out the chart operations through the suite's UNO interfaces. Each accessor that returns
 * a child wrapper first points that owned wrapper at the current suite object, then returns its
 * address, so a repeated call rebinds the same wrapper. The collection works on the sheet's chart
 * container, where a chart is found by name, and unpacks the embedded object to reach the chart
 * document. From there the diagram is fetched anew whenever it is needed.
 */
#include "tarvik/reports/office/calc_model.h"
#include "tarvik/reports/office/charts.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/chart/XChartDocument.hpp>
#include <com/sun/star/chart/XDiagram.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/document/XEmbeddedObjectSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

// ---- chart objects

void TOOBaseChartObj::ClearReferences()
{
    // After Font() or Line() the sub-wrappers refer to the same object as FObj, so clearing FObj
    // alone would leave it referenced.
    FObj.clear();
    FFont.ClearReferences();
    FLine.ClearReferences();
}

TOpenPoint TOOBaseChartObj::Position() const
{
    // Coordinates are in hundredths of a millimetre: 2 cm from the left is X = 2000. The return
    // inside the macro leaves the method; the empty point below serves only when that return isn't
    // reached.
    OO_CALL(const css::awt::Point p = as<css::drawing::XShape>(FObj)->getPosition(); return TOpenPoint{p.X, p.Y};)
    return {};
}

void TOOBaseChartObj::SetPosition(const TOpenPoint& p)
{
    OO_CALL(as<css::drawing::XShape>(FObj)->setPosition(css::awt::Point(p.X, p.Y));)
}

TOOCharProperties* TOOBaseChartObj::Font()
{
    // Character properties sit on the title or legend object itself, so the font wrapper gets the
    // same reference. It is set on each call: after FObj changes, a font pointer kept from earlier
    // still addresses the old object until Font() is called again.
    FFont.FCharPropertiesObj = FObj;
    return &FFont;
}

TOOBaseShLine* TOOBaseChartObj::Line()
{
    FLine.FObj = FObj;
    return &FLine;
}

void TOOChartDataPoint::ClearReferences()
{
    FObj.clear();
    FFont.ClearReferences();
    FLine.ClearReferences();
    FFill.ClearReferences();
}

TOOCharProperties* TOOChartDataPoint::Font()
{
    FFont.FCharPropertiesObj = FObj;
    return &FFont;
}

TOOBaseShLine* TOOChartDataPoint::Line()
{
    FLine.FObj = FObj;
    return &FLine;
}

TOOShFill* TOOChartDataPoint::Fill()
{
    FFill.FObj = FObj;
    return &FFill;
}

void TOOChartDataRow::ClearReferences()
{
    FObj.clear();
    FDataPoint.ClearReferences();
}

TOOChartDataPoint* TOOChartDataRow::DataPoints()
{
    // Hands over the row's own property set, not that of a single point, so what is set through
    // the result applies to the whole series.
    FDataPoint.FObj = FObj;
    return &FDataPoint;
}

// ---- a chart

void TOOBaseChart::ClearReferences()
{
    FDocument.clear();
    FObj.clear();
    FMainTitle.ClearReferences();
    FSubTitle.ClearReferences();
    FLegend.ClearReferences();
    FDataRow.ClearReferences();
    FDataPoint.ClearReferences();
}

OORef TOOBaseChart::diagram() const
{
    // Fetched on each call rather than kept, because a chart's diagram can be replaced, as Append
    // does with setDiagram.
    OO_CALL(return wrap(as<css::chart::XChartDocument>(FObj)->getDiagram());)
    return {};
}

TOOChartTitle* TOOBaseChart::MainTitle()
{
    // Binding the title doesn't make it visible; that is the separate HasMainTitle property.
    OO_CALL(FMainTitle.FObj = wrap(as<css::chart::XChartDocument>(FObj)->getTitle());)
    return &FMainTitle;
}

TOOChartTitle* TOOBaseChart::SubTitle()
{
    OO_CALL(FSubTitle.FObj = wrap(as<css::chart::XChartDocument>(FObj)->getSubTitle());)
    return &FSubTitle;
}

TOOChartLegend* TOOBaseChart::Legend()
{
    OO_CALL(FLegend.FObj = wrap(as<css::chart::XChartDocument>(FObj)->getLegend());)
    return &FLegend;
}

QString TOOBaseChart::DiagramType() const
{
    // Gives a service name such as com.sun.star.chart.BarDiagram, the same form as FDType, which
    // is what lets Count compare the two.
    OO_CALL(return qs(as<css::chart::XDiagram>(diagram())->getDiagramType());)
    return {};
}

TOOChartDataRow* TOOBaseChart::DataRow(int index)
{
    // There is one FDataRow per chart: after DataRow(0) and then DataRow(1) both pointers are
    // equal and address row 1. Call DataPoints() again after switching rows, since that is where
    // the points are rebound.
    OO_CALL(FDataRow.FObj = wrap(as<css::chart::XDiagram>(diagram())->getDataRowProperties(index));)
    return &FDataRow;
}

// ---- the collections

void TOOBaseCharts::ClearReferences()
{
    FDocument.clear();
    FSheetObj.clear();
}

namespace {

Reference<css::table::XTableCharts> chartsOf(const OORef& sheet)
{
    // The container holds the sheet's charts of every kind, not only those of the collection's
    // FDType.
    return as<css::table::XTableChartsSupplier>(sheet)->getCharts();
}

} // namespace

void TOOBaseCharts::Append(const QString& chartName, const TOpenRect& rect, const TOpenRangeAddresses& rangeAddresses,
                           bool colHeaders, bool rowHeaders)
{
    // The name is checked before anything is created, against charts of any kind. The suite gives
    // a new chart a diagram of its own choosing, so the wanted kind is set afterwards. That
    // diagram has to be created by the chart document itself, which acts as the factory for it.
    OO_CALL(
        const Reference<css::table::XTableCharts> charts = chartsOf(FSheetObj);
        if (charts->hasByName(ou(chartName)))
            throw std::runtime_error("Chart with specified name already exist.");
        const css::awt::Rectangle r(rect.X, rect.Y, rect.Width, rect.Height);
        Sequence<css::table::CellRangeAddress> ranges(static_cast<sal_Int32>(rangeAddresses.size()));
        for (std::size_t i = 0; i < rangeAddresses.size(); ++i) {
            css::table::CellRangeAddress& a = ranges.getArray()[i];
            // The suite's address stores the sheet as a 16-bit number, while columns and rows are
            // 32-bit and need no cast.
            a.Sheet = static_cast<sal_Int16>(rangeAddresses[i].Sheet);
            a.StartColumn = rangeAddresses[i].StartColumn;
            a.StartRow = rangeAddresses[i].StartRow;
            a.EndColumn = rangeAddresses[i].EndColumn;
            a.EndRow = rangeAddresses[i].EndRow;
        }
        charts->addNewByName(ou(chartName), r, ranges, colHeaders, rowHeaders);
        const Reference<css::document::XEmbeddedObjectSupplier> chart(charts->getByName(ou(chartName)), UNO_QUERY_THROW);
        const Reference<css::chart::XChartDocument> doc(chart->getEmbeddedObject(), UNO_QUERY_THROW);
        const Reference<css::lang::XMultiServiceFactory> factory(doc, UNO_QUERY_THROW);
        doc->setDiagram(Reference<css::chart::XDiagram>(factory->createInstance(ou(FDType)), UNO_QUERY_THROW));)
}

void TOOBaseCharts::Delete(const QString& chartName)
{
    // Goes by name alone, so the chart is removed whatever its diagram kind.
    OO_CALL(chartsOf(FSheetObj)->removeByName(ou(chartName));)
}

bool TOOBaseCharts::IsExist(const QString& chartName) const
{
    OO_CALL(return chartsOf(FSheetObj)->hasByName(ou(chartName));)
    return false;
}

int TOOBaseCharts::Count() const
{
    // Counts only charts of this collection's kind: with two bar charts and one pie chart on the
    // sheet, the bar collection gives 2 and the pie collection 1.
    int n = 0;
    OO_CALL(
        const Reference<css::container::XIndexAccess> charts(chartsOf(FSheetObj), UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < charts->getCount(); ++i) {
            const Reference<css::document::XEmbeddedObjectSupplier> c(charts->getByIndex(i), UNO_QUERY_THROW);
            // Queried without throwing, unlike the line above: an embedded object that isn't a
            // chart document yields an empty reference and is passed over by the test below.
            const Reference<css::chart::XChartDocument> doc(c->getEmbeddedObject(), UNO_QUERY);
            if (doc.is() && doc->getDiagram().is() && qs(doc->getDiagram()->getDiagramType()) == FDType)
                ++n;
        })
    return n;
}

OORef TOOBaseCharts::chartDocument(const QString& name) const
{
    // Asking hasByName first turns an unknown name into an empty reference, which ByName tests
    // with isSet, instead of an exception from getByName.
    OO_CALL(
        const Reference<css::table::XTableCharts> charts = chartsOf(FSheetObj);
        if (!charts->hasByName(ou(name)))
            return {};
        const Reference<css::document::XEmbeddedObjectSupplier> c(charts->getByName(ou(name)), UNO_QUERY_THROW);
        return wrap(c->getEmbeddedObject());)
    return {};
}

}  // namespace tarvik::reports
