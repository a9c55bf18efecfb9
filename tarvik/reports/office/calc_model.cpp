#include "tarvik/reports/office/calc_model.h"
#include "tarvik/reports/office/uno_bridge.h"

#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/CellDeleteMode.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/FillDateMode.hpp>
#include <com/sun/star/sheet/FillDirection.hpp>
#include <com/sun/star/sheet/FillMode.hpp>
#include <com/sun/star/sheet/XArrayFormulaRange.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/TableSortField.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableCharts.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <com/sun/star/util/XReplaceDescriptor.hpp>
#include <com/sun/star/util/XSortable.hpp>

namespace tarvik::reports {

using namespace uno_bridge;
using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

QString ColumnLetters(int column)
{
    if (column < 26)
        return QString(QChar(u'A' + column));
    return QString(QChar(u'A' + column / 26 - 1)) + QChar(u'A' + column % 26);
}

QString CellReference(const TOpenRangeAddress& a)
{
    const QString start = ColumnLetters(a.StartColumn) + QString::number(a.StartRow + 1);
    if (a.StartColumn == a.EndColumn && a.StartRow == a.EndRow)
        return start;
    return start + QLatin1Char(':') + ColumnLetters(a.EndColumn) + QString::number(a.EndRow + 1);
}

namespace {

css::table::CellRangeAddress rangeAddress(const OORef& cell)
{
    OO_CALL(return as<css::sheet::XCellRangeAddressable>(cell)->getRangeAddress();)
    return {};
}

css::table::CellAddress cellAddress(int sheet, int col, int row)
{
    css::table::CellAddress a;
    a.Sheet = static_cast<sal_Int16>(sheet);
    a.Column = col;
    a.Row = row;
    return a;
}

void replaceIn(const OORef& target, const OORef& descriptorSource, const QString& search, const QString& replace,
               TOpenRP param)
{
    OO_CALL(
        const auto source = as<css::util::XReplaceable>(descriptorSource);
        const Reference<css::util::XReplaceDescriptor> d = source->createReplaceDescriptor();
        d->setSearchString(ou(search));
        d->setReplaceString(ou(replace));
        d->setPropertyValue(ou("SearchWords"), Any(bool(param & orpWholeWords)));
        d->setPropertyValue(ou("SearchCaseSensitive"), Any(bool(param & orpCaseSensitive)));
        as<css::util::XReplaceable>(target)->replaceAll(Reference<css::util::XSearchDescriptor>(d.get()));)
}

Sequence<Sequence<Any>> toRows(const QVariantList& rows)
{
    Sequence<Sequence<Any>> out(static_cast<sal_Int32>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantList row = rows[r].toList();
        Sequence<Any> line(static_cast<sal_Int32>(row.size()));
        for (int c = 0; c < row.size(); ++c)
            line.getArray()[c] = toAny(row[c]);
        out.getArray()[r] = line;
    }
    return out;
}

QVariantList fromRows(const Sequence<Sequence<Any>>& rows)
{
    QVariantList out;
    for (const Sequence<Any>& row : rows) {
        QVariantList line;
        for (const Any& a : row)
            line << fromAny(a);
        out << QVariant(line);
    }
    return out;
}

} // namespace

// ---- cells and ranges

void TOOBaseCell::ClearReferences()
{
    FCellObj.clear();
    FFont.ClearReferences();
    FPara.ClearReferences();
    FBorder.ClearReferences();
}

TOOCharProperties* TOOBaseCell::Font()
{
    FFont.FCharPropertiesObj = FCellObj;
    return &FFont;
}

TOOParaProperties* TOOBaseCell::Para()
{
    FPara.FParaPropertiesObj = FCellObj;
    return &FPara;
}

TOOBorder* TOOBaseCell::Border()
{
    FBorder.FBorderObj = FCellObj;
    return &FBorder;
}

void TOOCalcBaseCell::ClearReferences()
{
    TOOBaseCell::ClearReferences();
    FDocument.clear();
    FParentSheetObj.clear();
}

bool TOOCalcBaseCell::Merge() const
{
    OO_CALL(return as<css::util::XMergeable>(FCellObj)->getIsMerged();)
    return false;
}

void TOOCalcBaseCell::SetMerge(bool v)
{
    OO_CALL(as<css::util::XMergeable>(FCellObj)->merge(v);)
}

TOpenRangeAddress TOOCalcBaseCell::Address() const
{
    const css::table::CellRangeAddress a = rangeAddress(FCellObj);
    return {a.Sheet, a.StartColumn, a.StartRow, a.EndColumn, a.EndRow};
}

void TOOCalcBaseCell::SetCellName(const QString& name)
{
    const TOpenRangeAddress a = Address();
    OO_CALL(
        const Reference<css::sheet::XNamedRanges> ranges(getAny(FDocument, "NamedRanges"), UNO_QUERY_THROW);
        ranges->addNewByName(ou(name), ou(CellReference(a)), cellAddress(a.Sheet, a.StartColumn, a.StartRow), 0);)
}

void TOOCalcBaseCell::ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param)
{
    replaceIn(FCellObj, FParentSheetObj, searchString, replaceString, param);
}

void TOOCalcBaseCell::Copy(int toSheet, int toCol, int toRow)
{
    OO_CALL(as<css::sheet::XCellRangeMovement>(FParentSheetObj)
                ->copyRange(cellAddress(toSheet, toCol, toRow), rangeAddress(FCellObj));)
}

void TOOCalcBaseCell::Copy(int toSheet, int toCol, int toRow, TOpenIM mode)
{
    const css::table::CellRangeAddress own = rangeAddress(FCellObj);
    css::table::CellRangeAddress target;
    target.Sheet = static_cast<sal_Int16>(toSheet);
    target.StartColumn = toCol;
    target.StartRow = toRow;
    target.EndColumn = toCol + own.EndColumn - own.StartColumn;
    target.EndRow = toRow + own.EndRow - own.StartRow;
    OO_CALL(
        const auto move = as<css::sheet::XCellRangeMovement>(FParentSheetObj);
        move->insertCells(target, static_cast<css::sheet::CellInsertMode>(mode));
        move->copyRange(cellAddress(toSheet, toCol, toRow), rangeAddress(FCellObj));)
}

void TOOCalcBaseCell::Move(int toSheet, int toCol, int toRow)
{
    OO_CALL(as<css::sheet::XCellRangeMovement>(FParentSheetObj)
                ->moveRange(cellAddress(toSheet, toCol, toRow), rangeAddress(FCellObj));)
}

void TOOCalcBaseCell::Insert(TOpenIM mode)
{
    OO_CALL(as<css::sheet::XCellRangeMovement>(FParentSheetObj)
                ->insertCells(rangeAddress(FCellObj), static_cast<css::sheet::CellInsertMode>(mode));)
}

void TOOCalcBaseCell::Remove(TOpenDM mode)
{
    OO_CALL(as<css::sheet::XCellRangeMovement>(FParentSheetObj)
                ->removeRange(rangeAddress(FCellObj), static_cast<css::sheet::CellDeleteMode>(mode));)
}

TOpenDT TOOCalcCell::DataType() const
{
    OO_CALL(return static_cast<TOpenDT>(as<css::table::XCell>(FCellObj)->getType());)
    return odtEmpty;
}

QString TOOCalcCell::AsText() const
{
    OO_CALL(return qs(as<css::text::XText>(FCellObj)->getString());)
    return {};
}

void TOOCalcCell::SetAsText(const QString& v)
{
    OO_CALL(as<css::text::XText>(FCellObj)->setString(ou(v));)
}

double TOOCalcCell::AsNumber() const
{
    OO_CALL(return as<css::table::XCell>(FCellObj)->getValue();)
    return 0;
}

void TOOCalcCell::SetAsNumber(double v)
{
    OO_CALL(as<css::table::XCell>(FCellObj)->setValue(v);)
}

QString TOOCalcCell::AsFormula() const
{
    OO_CALL(return qs(as<css::table::XCell>(FCellObj)->getFormula());)
    return {};
}

void TOOCalcCell::SetAsFormula(const QString& v)
{
    OO_CALL(as<css::table::XCell>(FCellObj)->setFormula(ou(v));)
}

int TOOCalcCell::Left() const
{
    css::awt::Point p;
    getAny(FCellObj, "Position") >>= p;
    return p.X;
}

int TOOCalcCell::Top() const
{
    css::awt::Point p;
    getAny(FCellObj, "Position") >>= p;
    return p.Y;
}

int TOOCalcCell::Width() const
{
    css::awt::Size s;
    getAny(FCellObj, "Size") >>= s;
    return s.Width;
}

int TOOCalcCell::Height() const
{
    css::awt::Size s;
    getAny(FCellObj, "Size") >>= s;
    return s.Height;
}

void TOOCalcCellRange::ClearReferences()
{
    TOOCalcBaseCell::ClearReferences();
    FTableBorder.ClearReferences();
}

TOOTableBorder* TOOCalcCellRange::TableBorder()
{
    FTableBorder.FTableBorderObj = FCellObj;
    return &FTableBorder;
}

QVariantList TOOCalcCellRange::AsArray() const
{
    OO_CALL(return fromRows(as<css::sheet::XCellRangeData>(FCellObj)->getDataArray());)
    return {};
}

void TOOCalcCellRange::SetAsArray(const QVariantList& rows)
{
    OO_CALL(as<css::sheet::XCellRangeData>(FCellObj)->setDataArray(toRows(rows));)
}

QVariantList TOOCalcCellRange::AsFormulaArray() const
{
    OO_CALL(
        QVariantList out;
        for (const Sequence<rtl::OUString>& row : as<css::sheet::XCellRangeFormula>(FCellObj)->getFormulaArray()) {
            QVariantList line;
            for (const rtl::OUString& s : row)
                line << qs(s);
            out << QVariant(line);
        }
        return out;)
    return {};
}

void TOOCalcCellRange::SetAsFormulaArray(const QVariantList& rows)
{
    Sequence<Sequence<rtl::OUString>> out(static_cast<sal_Int32>(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QVariantList row = rows[r].toList();
        Sequence<rtl::OUString> line(static_cast<sal_Int32>(row.size()));
        for (int c = 0; c < row.size(); ++c)
            line.getArray()[c] = ou(row[c].toString());
        out.getArray()[r] = line;
    }
    OO_CALL(as<css::sheet::XCellRangeFormula>(FCellObj)->setFormulaArray(out);)
}

void TOOCalcCellRange::SetAsTitleColumns()
{
    OO_CALL(as<css::sheet::XPrintAreas>(FParentSheetObj)->setTitleColumns(rangeAddress(FCellObj));)
}

void TOOCalcCellRange::SetAsTitleRows()
{
    OO_CALL(as<css::sheet::XPrintAreas>(FParentSheetObj)->setTitleRows(rangeAddress(FCellObj));)
}

void TOOCalcCellRange::FillSeries(TOpenFD direction, TOpenFM mode, TOpenFDM dateMode, double step, double endValue)
{
    OO_CALL(as<css::sheet::XCellSeries>(FCellObj)->fillSeries(
                static_cast<css::sheet::FillDirection>(direction), static_cast<css::sheet::FillMode>(mode),
                static_cast<css::sheet::FillDateMode>(dateMode), step, endValue);)
}

int TOOCalcCellRange::MaxSortFieldsCount() const
{
    OO_CALL(
        for (const css::beans::PropertyValue& p : as<css::util::XSortable>(FCellObj)->createSortDescriptor())
            if (p.Name == "MaxFieldCount")
                return fromAny(p.Value).toInt();)
    return 0;
}

void TOOCalcCellRange::sort(bool sortColumns, bool bindFormats, bool containsHeader, bool copy, int sheet, int col,
                            int row, const TOpenSortFields& fields)
{
    if (fields.size() > static_cast<std::size_t>(MaxSortFieldsCount()))
        throw std::runtime_error("Too many values in FieldsArray.");
    if (fields.empty())
        throw std::runtime_error("No values in FieldsArray.");
    Sequence<css::table::TableSortField> list(static_cast<sal_Int32>(fields.size()));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        css::table::TableSortField& f = list.getArray()[i];
        f.Field = fields[i].FieldNum;
        f.IsAscending = fields[i].IsAscending;
        f.IsCaseSensitive = fields[i].IsCaseSensitive;
        f.FieldType = static_cast<css::table::TableSortFieldType>(fields[i].FieldType);
    }
    std::vector<css::beans::PropertyValue> d = {
        MakePropertyValue("IsSortColumns", Any(!sortColumns)), MakePropertyValue("BindFormatsToContent", Any(bindFormats)),
        MakePropertyValue("ContainsHeader", Any(containsHeader)), MakePropertyValue("CopyOutputData", Any(copy)),
        MakePropertyValue("IsUserListEnabled", Any(false)), MakePropertyValue("UserListIndex", Any(sal_Int32(0))),
        MakePropertyValue("SortFields", Any(list))};
    if (copy)
        d.push_back(MakePropertyValue("OutputPosition", Any(cellAddress(sheet, col, row))));
    OO_CALL(as<css::util::XSortable>(FCellObj)->sort(PropertyValues(d));)
}

void TOOCalcCellRange::Sort(bool sortColumns, bool containsHeader, const TOpenSortFields& fields)
{
    // The field list is checked before anything reaches the suite.
    if (fields.empty())
        throw std::runtime_error("No values in FieldsArray.");
    sort(sortColumns, false, containsHeader, false, 0, 0, 0, fields);
}

void TOOCalcCellRange::SortTo(int sheet, int col, int row, bool sortColumns, bool bindFormatsToContent,
                              bool containsHeader, const TOpenSortFields& fields)
{
    if (fields.empty())
        throw std::runtime_error("No values in FieldsArray.");
    sort(sortColumns, bindFormatsToContent, containsHeader, true, sheet, col, row, fields);
}

// ---- rows and columns

void TOOCalcColumns::ClearReferences()
{
    FColumn.ClearReferences();
    FParentSheetObj.clear();
}

void TOOCalcColumns::Insert(int index, int count)
{
    OO_CALL(as<css::table::XColumnRowRange>(FParentSheetObj)->getColumns()->insertByIndex(index, count);)
}

void TOOCalcColumns::Delete(int index, int count)
{
    OO_CALL(as<css::table::XColumnRowRange>(FParentSheetObj)->getColumns()->removeByIndex(index, count);)
}

TOOCalcColumn* TOOCalcColumns::ByIndex(int index)
{
    OO_CALL(FColumn.FRowColObj = wrapAny(as<css::table::XColumnRowRange>(FParentSheetObj)->getColumns()->getByIndex(index));)
    return &FColumn;
}

void TOOCalcRows::ClearReferences()
{
    FRow.ClearReferences();
    FParentSheetObj.clear();
}

void TOOCalcRows::Insert(int index, int count)
{
    OO_CALL(as<css::table::XColumnRowRange>(FParentSheetObj)->getRows()->insertByIndex(index, count);)
}

void TOOCalcRows::Delete(int index, int count)
{
    OO_CALL(as<css::table::XColumnRowRange>(FParentSheetObj)->getRows()->removeByIndex(index, count);)
}

TOOCalcRow* TOOCalcRows::ByIndex(int index)
{
    OO_CALL(FRow.FRowColObj = wrapAny(as<css::table::XColumnRowRange>(FParentSheetObj)->getRows()->getByIndex(index));)
    return &FRow;
}

// ---- a sheet

void TOOCalcSheet::ClearReferences()
{
    FSheetObj.clear();
    FDocument.clear();
    FColumns.ClearReferences();
    FRows.ClearReferences();
    FCell.ClearReferences();
    FCellRange.ClearReferences();
    FTextShapes.ClearReferences();
    FLineShapes.ClearReferences();
    FGraphicShapes.ClearReferences();
    FEllipseShapes.ClearReferences();
    FRectangleShapes.ClearReferences();
    FMeasureShapes.ClearReferences();
    FBarCharts.ClearReferences();
    FLineCharts.ClearReferences();
    FPieCharts.ClearReferences();
    FAreaCharts.ClearReferences();
}

QString TOOCalcSheet::Name() const
{
    OO_CALL(return qs(as<css::container::XNamed>(FSheetObj)->getName());)
    return {};
}

void TOOCalcSheet::SetName(const QString& v)
{
    OO_CALL(as<css::container::XNamed>(FSheetObj)->setName(ou(v));)
}

bool TOOCalcSheet::RepeatTitleColumns() const
{
    OO_CALL(return as<css::sheet::XPrintAreas>(FSheetObj)->getPrintTitleColumns();)
    return false;
}

void TOOCalcSheet::SetRepeatTitleColumns(bool v)
{
    OO_CALL(as<css::sheet::XPrintAreas>(FSheetObj)->setPrintTitleColumns(v);)
}

bool TOOCalcSheet::RepeatTitleRows() const
{
    OO_CALL(return as<css::sheet::XPrintAreas>(FSheetObj)->getPrintTitleRows();)
    return false;
}

void TOOCalcSheet::SetRepeatTitleRows(bool v)
{
    OO_CALL(as<css::sheet::XPrintAreas>(FSheetObj)->setPrintTitleRows(v);)
}

TOOCalcColumns* TOOCalcSheet::Columns()
{
    FColumns.FParentSheetObj = FSheetObj;
    return &FColumns;
}

TOOCalcRows* TOOCalcSheet::Rows()
{
    FRows.FParentSheetObj = FSheetObj;
    return &FRows;
}

TOOCalcCell* TOOCalcSheet::CellByPosition(int col, int row)
{
    OO_CALL(FCell.FCellObj = wrap(as<css::table::XCellRange>(FSheetObj)->getCellByPosition(col, row));)
    FCell.FParentSheetObj = FSheetObj;
    FCell.FDocument = FDocument;
    return &FCell;
}

TOOCalcCellRange* TOOCalcSheet::RangeByPosition(int left, int top, int right, int bottom)
{
    OO_CALL(FCellRange.FCellObj = wrap(as<css::table::XCellRange>(FSheetObj)->getCellRangeByPosition(left, top, right, bottom));)
    FCellRange.FParentSheetObj = FSheetObj;
    FCellRange.FDocument = FDocument;
    return &FCellRange;
}

int TOOCalcSheet::SheetIndex() const
{
    const QString name = Name();
    OO_CALL(
        const Reference<css::container::XIndexAccess> sheets(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                             UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
            const Reference<css::container::XNamed> s(sheets->getByIndex(i), UNO_QUERY_THROW);
            if (qs(s->getName()) == name)
                return i;
        })
    return -1;
}

TOpenRangeAddress TOOCalcSheet::UsedArea() const
{
    TOpenRangeAddress out;
    OO_CALL(
        const Reference<css::sheet::XSheetCellCursor> cursor = as<css::sheet::XSpreadsheet>(FSheetObj)->createCursor();
        const Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
        const Reference<css::sheet::XCellRangeAddressable> addr(cursor, UNO_QUERY_THROW);
        used->gotoStartOfUsedArea(false);
        css::table::CellRangeAddress a = addr->getRangeAddress();
        out.Sheet = a.Sheet;
        out.StartColumn = a.StartColumn;
        out.StartRow = a.StartRow;
        used->gotoEndOfUsedArea(false);
        a = addr->getRangeAddress();
        out.EndColumn = a.EndColumn;
        out.EndRow = a.EndRow;)
    return out;
}

template <class T>
T* TOOCalcSheet::shapes(T& owned)
{
    owned.FDocument = FDocument;
    // A sheet hands out its draw page through the older supplier only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    OO_CALL(owned.FDrawPageObj = wrap(as<css::drawing::XDrawPageSupplier>(FSheetObj)->getDrawPage());)
#pragma GCC diagnostic pop
    return &owned;
}

template <class T>
T* TOOCalcSheet::charts(T& owned)
{
    owned.FDocument = FDocument;
    owned.FSheetObj = FSheetObj;
    return &owned;
}

TOOTextShapes* TOOCalcSheet::TextShapes() { return shapes(FTextShapes); }
TOOLineShapes* TOOCalcSheet::LineShapes() { return shapes(FLineShapes); }
TOOGraphicShapes* TOOCalcSheet::GraphicShapes() { return shapes(FGraphicShapes); }
TOOEllipseShapes* TOOCalcSheet::EllipseShapes() { return shapes(FEllipseShapes); }
TOORectangleShapes* TOOCalcSheet::RectangleShapes() { return shapes(FRectangleShapes); }
TOOMeasureShapes* TOOCalcSheet::MeasureShapes() { return shapes(FMeasureShapes); }
TOOBarCharts* TOOCalcSheet::BarCharts() { return charts(FBarCharts); }
TOOLineCharts* TOOCalcSheet::LineCharts() { return charts(FLineCharts); }
TOOPieCharts* TOOCalcSheet::PieCharts() { return charts(FPieCharts); }
TOOAreaCharts* TOOCalcSheet::AreaCharts() { return charts(FAreaCharts); }

void TOOCalcSheet::ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param)
{
    replaceIn(FSheetObj, FSheetObj, searchString, replaceString, param);
}

void TOOCalcSheet::Copy(const QString& newSheetName, int index)
{
    OO_CALL(
        const Reference<css::sheet::XSpreadsheets> sheets = as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets();
        if (sheets->hasByName(ou(newSheetName)))
            throw std::runtime_error("Sheet with specified name already exist.");
        sheets->copyByName(ou(Name()), ou(newSheetName), static_cast<sal_Int16>(index));)
}

// ---- the sheet collection

void TOOCalcSheets::ClearReferences()
{
    FDocument.clear();
    FSheet.ClearReferences();
}

TOOCalcSheet* TOOCalcSheets::bind(const OORef& sheet)
{
    FSheet.FSheetObj = sheet;
    FSheet.FDocument = FDocument;
    return &FSheet;
}

int TOOCalcSheets::Count() const
{
    OO_CALL(
        const Reference<css::container::XIndexAccess> s(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                        UNO_QUERY_THROW);
        return s->getCount();)
    return 0;
}

TOOCalcSheet* TOOCalcSheets::SheetByIndex(int index)
{
    OO_CALL(
        const Reference<css::container::XIndexAccess> s(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                        UNO_QUERY_THROW);
        return bind(wrapAny(s->getByIndex(index)));)
    return nullptr;
}

namespace {

Reference<css::sheet::XSpreadsheetView> view(const OORef& document)
{
    return Reference<css::sheet::XSpreadsheetView>(as<css::frame::XModel>(document)->getCurrentController(),
                                                   UNO_QUERY_THROW);
}

} // namespace

TOOCalcSheet* TOOCalcSheets::Active()
{
    OO_CALL(return bind(wrap(view(FDocument)->getActiveSheet()));)
    return nullptr;
}

int TOOCalcSheets::ActiveByIndex() const
{
    OO_CALL(
        const Reference<css::container::XNamed> active(view(FDocument)->getActiveSheet(), UNO_QUERY_THROW);
        const rtl::OUString name = active->getName();
        const Reference<css::container::XIndexAccess> s(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                        UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < s->getCount(); ++i) {
            const Reference<css::container::XNamed> n(s->getByIndex(i), UNO_QUERY_THROW);
            if (n->getName() == name)
                return i;
        })
    return -1;
}

void TOOCalcSheets::SetActiveByIndex(int index)
{
    OO_CALL(
        const Reference<css::container::XIndexAccess> s(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                        UNO_QUERY_THROW);
        view(FDocument)->setActiveSheet(Reference<css::sheet::XSpreadsheet>(s->getByIndex(index), UNO_QUERY_THROW));)
}

QString TOOCalcSheets::ActiveByName() const
{
    OO_CALL(
        const Reference<css::container::XNamed> active(view(FDocument)->getActiveSheet(), UNO_QUERY_THROW);
        return qs(active->getName());)
    return {};
}

void TOOCalcSheets::SetActiveByName(const QString& name)
{
    OO_CALL(
        const Reference<css::sheet::XSpreadsheets> s = as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets();
        view(FDocument)->setActiveSheet(Reference<css::sheet::XSpreadsheet>(s->getByName(ou(name)), UNO_QUERY_THROW));)
}

void TOOCalcSheets::Insert(const QString& newSheetName, int newSheetIndex, bool setActive)
{
    OO_CALL(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()->insertNewByName(
                ou(newSheetName), static_cast<sal_Int16>(newSheetIndex));)
    if (setActive)
        SetActiveByIndex(newSheetIndex);
}

void TOOCalcSheets::DeleteByIndex(int index)
{
    OO_CALL(
        const Reference<css::container::XIndexAccess> s(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets(),
                                                        UNO_QUERY_THROW);
        const Reference<css::container::XNamed> n(s->getByIndex(index), UNO_QUERY_THROW);
        as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()->removeByName(n->getName());)
}

void TOOCalcSheets::DeleteByName(const QString& name)
{
    OO_CALL(as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()->removeByName(ou(name));)
}

bool TOOCalcSheets::IsExist(const QString& sheetName) const
{
    OO_CALL(return as<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()->hasByName(ou(sheetName));)
    return false;
}

}  // namespace tarvik::reports
