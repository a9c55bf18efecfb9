#pragma once
// The spreadsheet document of the office suite.
#include "tarvik/reports/office/calc_model.h"
#include "tarvik/reports/office/open_office.h"
#include "tarvik/reports/office/page_styles.h"

namespace tarvik::reports {

class TOOCalc : public TOpenOffice {
public:
    TOOCalc();
    ~TOOCalc() override;

    void ClearReferences() override;
    // The filter by type ("Excel97", "Calc") or extension (".xls", ".ods"); the chosen
    // format's extension is appended to a name without it.
    void SaveDocument(const QString& fileName, const QString& fileType = QString()) override;

    bool ScreenUpdating() const { return FScreenUpdating; }
    void SetScreenUpdating(bool value);
    TOOCalcSheets* Sheets();
    TOOCalcPageStyles* PageStyles();
    TOOCalcPrinter* Printer();
    void ReplaceAll(const QString& searchString, const QString& replaceString, TOpenRP param);
    void FreezeAtCurrentSheet(int cols, int rows);
    bool ExpandReferences() const;
    void SetExpandReferences(bool v);
    bool ExtendFormat() const;
    void SetExtendFormat(bool v);

    TOOCalcCell* FCell;
    TOOCalcSheets* FSheets;
    bool FScreenUpdating = true;
    TOOCalcPageStyles* FPageStyles;
    TOOCalcPrinter* FPrinter;
};

// Whether the automation class of the ProgID can be created on this workstation: the
// office suite's service manager when the suite is installed; nothing else is.
bool IsProgIDRegistered(const QString& progId);

} // namespace tarvik::reports
