/*
 * Wraps spreadsheet objects of the office suite in small C++ classes, each holding an OORef to the
 * object it speaks for. Access runs downwards from the sheets collection to a sheet, then to its
 * cells, ranges, rows, columns, shapes and charts, and the child wrappers are members held by
 * value. Properties are read and written by name through the held reference, so a wrapper has to
 * be bound before its properties mean anything. ClearReferences is virtual along the way because
 * derived levels add references of their own.
 */
#pragma once
// The sheets, cells, ranges, rows and columns of a spreadsheet document.
#include "tarvik/reports/office/charts.h"
#include "tarvik/reports/office/shapes.h"
#include "tarvik/reports/office/text_format.h"

#include <QVariantList>

#include <vector>

namespace tarvik::reports {

// Indexes are 0-based and both ends are inclusive, as in the suite's CellRangeAddress: A1:C10 on
// the first sheet is Sheet 0, columns 0 to 2, rows 0 to 9. A default-constructed address is
// therefore the single cell A1, not an empty range.
struct TOpenRangeAddress {
    int Sheet = 0;
    int StartColumn = 0;
    int StartRow = 0;
    int EndColumn = 0;
    int EndRow = 0;
    // Compares the five fields as they stand, so the same area given with its corners swapped
    // counts as different.
    bool operator==(const TOpenRangeAddress&) const = default;
};
// The order matches the suite's CellContentType, 0 to 3; keep it when adding values.
enum TOpenDT { odtEmpty, odtNumber, odtText, odtFormula };
// SetHoriAlignment and SetVertAlignment pass these two enums on as plain integers, so the
// declaration order is what reaches the suite: ohaRight writes 3. Reordering would silently change
// the alignment.
enum TOpenHA { ohaDefault, ohaLeft, ohaCenter, ohaRight };
enum TOpenVA { ovaDefault, ovaTop, ovaCenter, ovaBottom };
// Says which way existing cells give way on insertion; TOpenDM is the counterpart for closing the
// gap, with up and left in place of down and right.
enum TOpenIM { oimNone, oimDown, oimRight, oimRows, oimColumns };
enum TOpenDM { odmNone, odmUp, odmLeft, odmRows, odmColumns };
enum TOpenFD { ofdToBottom, ofdToRight, ofdToTop, ofdToLeft };
enum TOpenFM { ofmSimple, ofmLinear, ofmGrowth, ofmDate, ofmAuto };
// The unit in which a date series advances; the suite's fillSeries heeds it only in date mode,
// ofmDate.
enum TOpenFDM { ofdmDay, ofdmWeekday, ofdmMonth, ofdmYear };
enum TOpenSR { osrAuto, osrNumeric, osrAlphaNumeric };
// An entry with only FieldNum set sorts ascending, ignores case and leaves the field type to
// osrAuto.
struct TOpenSortField {
    int FieldNum = 0;
    bool IsAscending = true;
    bool IsCaseSensitive = false;
    TOpenSR FieldType = osrAuto;
};
using TOpenSortFields = std::vector<TOpenSortField>;

// The reference text of a cell or range as a named range holds it: "AB1", "A1:AZ10".
QString CellReference(const TOpenRangeAddress& address);
// The letters of a 0-based column: A-Z, then AA-ZZ (to column 701).
QString ColumnLetters(int column);

// FCellObj is the reference that the properties here go through, for a single cell and a range
// alike. The angle given to SetRotate is passed on unscaled, and the suite counts it in hundredths
// of a degree, so 45 degrees is 4500.
class TOOBaseCell {
public:
    virtual ~TOOBaseCell() = default;
    virtual void ClearReferences();
    virtual TOOCharProperties* Font();
    virtual TOOParaProperties* Para();
    TOOBorder* Border();
    // The suite's NumberFormat is a key into the number formats of one document, not a format
    // string, so a key taken from one document can't be carried over to another.
    OO_PROP_INT(Format, "NumberFormat", FCellObj)
    OO_PROP_COLOR(BackColor, "CellBackColor", FCellObj)
    OO_PROP_BOOL(BackColorTransparent, "IsCellBackgroundTransparent", FCellObj)
    void SetRotate(int v) { SetOOInt(FCellObj, "RotateAngle", v); }
    void SetHoriAlignment(TOpenHA v) { SetOOInt(FCellObj, "HoriJustify", v); }
    void SetVertAlignment(TOpenVA v) { SetOOInt(FCellObj, "VertJustify", v); }
    void SetTextWrap(bool v) { SetOOBool(FCellObj, "IsTextWrapped", v); }
    void NotifyChange() {}

    TOOCharProperties FFont;
    TOOParaProperties FPara;
    TOOBorder FBorder;
    OORef FCellObj;
};

// Adds what a cell needs beyond its own properties: the document and the parent sheet. These are
// two more references to drop, hence the ClearReferences override.
class TOOCalcBaseCell : public TOOBaseCell {
public:
    void ClearReferences() override;
    bool Merge() const;
    void SetMerge(bool v);
    TOpenRangeAddress Address() const;
    // Registers a named range of the document for this cell or range.
    void SetCellName(const QString& name);
    void ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param);
    void Copy(int toSheet, int toCol, int toRow);
    void Copy(int toSheet, int toCol, int toRow, TOpenIM mode);
    void Move(int toSheet, int toCol, int toRow);
    void Insert(TOpenIM mode);
    void Remove(TOpenDM mode);

    OORef FDocument;
    OORef FParentSheetObj;
};

class TOOCalcCell : public TOOCalcBaseCell {
public:
    TOpenDT DataType() const;
    QString AsText() const;
    void SetAsText(const QString& v);
    double AsNumber() const;
    void SetAsNumber(double v);
    // Days since 30 December 1899, the time of day as the fraction.
    double AsDate() const { return AsNumber(); }
    // Stores a plain number: 2.25 is 1 January 1900, 06:00. No date format is chosen here; how the
    // cell shows the value depends on its Format property.
    void SetAsDate(double v) { SetAsNumber(v); }
    QString AsFormula() const;
    void SetAsFormula(const QString& v);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
};

class TOOCalcCellRange : public TOOCalcBaseCell {
public:
    void ClearReferences() override;
    TOOTableBorder* TableBorder();
    QVariantList AsArray() const;
    void SetAsArray(const QVariantList& rows);
    QVariantList AsFormulaArray() const;
    void SetAsFormulaArray(const QVariantList& rows);
    void SetAsTitleColumns();
    void SetAsTitleRows();
    void FillSeries(TOpenFD direction, TOpenFM mode, TOpenFDM dateMode, double step, double endValue);
    int MaxSortFieldsCount() const;
    void Sort(bool sortColumns, bool containsHeader, const TOpenSortFields& fields);
    void SortTo(int sheet, int col, int row, bool sortColumns, bool bindFormatsToContent, bool containsHeader,
                const TOpenSortFields& fields);

    TOOTableBorder FTableBorder;

private:
    // Takes the options of Sort and SortTo together, plus a copy flag. Sort has no target cell or
    // format binding among its own parameters.
    void sort(bool sortColumns, bool bindFormats, bool containsHeader, bool copy, int sheet, int col, int row,
              const TOpenSortFields& fields);
};

class TOOCalcRowCol {
public:
    virtual ~TOOCalcRowCol() = default;
    virtual void ClearReferences() { FRowColObj.clear(); }
    void NotifyChange() {}
    OO_PROP_BOOL(IsVisible, "IsVisible", FRowColObj)
    OO_PROP_BOOL(IsStartOfNewPage, "IsStartOfNewPage", FRowColObj)
    OORef FRowColObj;
};
// Width is in hundredths of a millimetre, so 2.5 cm is 2500; the same unit holds for the Height of
// a row.
class TOOCalcColumn : public TOOCalcRowCol {
public:
    OO_PROP_INT(Width, "Width", FRowColObj)
    OO_PROP_BOOL(OptimalWidth, "OptimalWidth", FRowColObj)
};
class TOOCalcRow : public TOOCalcRowCol {
public:
    OO_PROP_INT(Height, "Height", FRowColObj)
    OO_PROP_BOOL(OptimalHeight, "OptimalHeight", FRowColObj)
};

class TOOCalcColumns {
public:
    virtual ~TOOCalcColumns() = default;
    virtual void ClearReferences();
    void Insert(int index, int count);
    void Delete(int index, int count);
    // The column at the 0-based index.
    TOOCalcColumn* ByIndex(int index);
    TOOCalcColumn FColumn;
    OORef FParentSheetObj;
};
class TOOCalcRows {
public:
    virtual ~TOOCalcRows() = default;
    virtual void ClearReferences();
    void Insert(int index, int count);
    void Delete(int index, int count);
    TOOCalcRow* ByIndex(int index);
    TOOCalcRow FRow;
    OORef FParentSheetObj;
};

class TOOCalcSheet {
public:
    virtual ~TOOCalcSheet() = default;
    virtual void ClearReferences();
    void NotifyChange() {}
    QString Name() const;
    void SetName(const QString& v);
    OO_PROP_STRING(PageStyle, "PageStyle", FSheetObj)
    bool RepeatTitleColumns() const;
    void SetRepeatTitleColumns(bool v);
    bool RepeatTitleRows() const;
    void SetRepeatTitleRows(bool v);
    OO_PROP_BOOL(Visible, "IsVisible", FSheetObj)
    TOOCalcColumns* Columns();
    TOOCalcRows* Rows();
    // The column comes first and both are 0-based: C5 is CellByPosition(2, 4).
    TOOCalcCell* CellByPosition(int col, int row);
    // The range of the two corners (0-based, inclusive).
    TOOCalcCellRange* RangeByPosition(int left, int top, int right, int bottom);
    int SheetIndex() const;
    TOpenRangeAddress UsedArea() const;
    TOOTextShapes* TextShapes();
    TOOLineShapes* LineShapes();
    TOOGraphicShapes* GraphicShapes();
    TOOEllipseShapes* EllipseShapes();
    TOORectangleShapes* RectangleShapes();
    TOOMeasureShapes* MeasureShapes();
    TOOBarCharts* BarCharts();
    TOOLineCharts* LineCharts();
    TOOPieCharts* PieCharts();
    TOOAreaCharts* AreaCharts();
    void ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param);
    void Copy(const QString& newSheetName, int index);

    TOOCalcColumns FColumns;
    TOOCalcRows FRows;
    TOOCalcCell FCell;
    TOOCalcCellRange FCellRange;
    TOOTextShapes FTextShapes;
    TOOLineShapes FLineShapes;
    TOOGraphicShapes FGraphicShapes;
    TOOEllipseShapes FEllipseShapes;
    TOORectangleShapes FRectangleShapes;
    TOOMeasureShapes FMeasureShapes;
    TOOBarCharts FBarCharts;
    TOOLineCharts FLineCharts;
    TOOPieCharts FPieCharts;
    TOOAreaCharts FAreaCharts;
    OORef FSheetObj;
    OORef FDocument;

private:
    // T is deduced from the member passed in, so the result keeps the concrete collection type and
    // needs no cast.
    template <class T> T* shapes(T& owned);
    template <class T> T* charts(T& owned);
};

class TOOCalcSheets {
public:
    virtual ~TOOCalcSheets() = default;
    virtual void ClearReferences();
    int Count() const;
    TOOCalcSheet* SheetByIndex(int index);
    TOOCalcSheet* Active();
    int ActiveByIndex() const;
    void SetActiveByIndex(int index);
    QString ActiveByName() const;
    void SetActiveByName(const QString& name);
    void Insert(const QString& newSheetName, int newSheetIndex, bool setActive);
    void DeleteByIndex(int index);
    void DeleteByName(const QString& name);
    bool IsExist(const QString& sheetName) const;

    // The collection holds a single sheet wrapper, so finish with one sheet before looking up
    // another rather than keeping several sheet pointers side by side.
    TOOCalcSheet FSheet;
    OORef FDocument;

private:
    TOOCalcSheet* bind(const OORef& sheet);
};

} // namespace tarvik::reports
