#pragma once
// The office-suite spreadsheet as the exports reach it. No office suite is driven on this
// system: the spreadsheet wrapper writes the OpenDocument file itself, so it "connects"
// always, and the office program of the other spreadsheet kind is not available.
#include "common/ods/ods_writer.h"

#include <QString>

#include <memory>

namespace tarvik::reports {

// Whether the automation class is available on this workstation: only the office
// suite's service manager, which our own spreadsheet writer stands for.
bool IsProgIDRegistered(const QString& progId);

class TOOCalcCell {
public:
    TOOCalcCell(ods::Spreadsheet* doc, int sheet, int column, int row)
        : m_doc(doc), m_sheet(sheet), m_column(column), m_row(row) {}
    void SetAsText(const QString& text) { m_doc->setText(m_sheet, m_column, m_row, text); }

private:
    ods::Spreadsheet* m_doc;
    int m_sheet, m_column, m_row;
};

class TOOCalcSheet {
public:
    TOOCalcSheet(ods::Spreadsheet* doc, int index) : m_doc(doc), m_index(index) {}
    TOOCalcCell CellByPosition(int column, int row) const { return TOOCalcCell(m_doc, m_index, column, row); }

private:
    ods::Spreadsheet* m_doc;
    int m_index;
};

class TOOCalcSheets {
public:
    explicit TOOCalcSheets(ods::Spreadsheet* doc) : m_doc(doc) {}
    int Count() const { return m_doc->sheetCount(); }
    // Raises std::out_of_range for an index past the sheets.
    TOOCalcSheet SheetByIndex(int index) const;

private:
    ods::Spreadsheet* m_doc;
};

class TOpenOffice {
public:
    virtual ~TOpenOffice() = default;
    void SetConnect(bool on) { m_connected = on; }
    bool GetConnect() const { return m_connected; }
    // A new document of the wrapper's kind (the name empty) in a hidden frame; a document
    // from a file is not read here.
    void OpenDocument(const QString& fileName, bool hidden, bool asTemplate, bool readOnly, int macroMode);
    void CloseDocument();

protected:
    std::unique_ptr<ods::Spreadsheet> m_doc;
    bool m_connected = false;
};

class TOOCalc : public TOpenOffice {
public:
    static QString NewDocumentUrl() { return QStringLiteral("private:factory/scalc"); }
    TOOCalcSheets GetSheets() const;
    // The file type empty (the suite's spreadsheet format, extension ".ods") or "Excel97"
    // (refused: that format is not written here). A name with another extension gets the
    // format's one appended. Raises std::runtime_error when the file cannot be written.
    void SaveDocument(const QString& fileName, const QString& fileType = QString());
    // The file name SaveDocument writes to.
    static QString SavedFileName(const QString& fileName);
};

}  // namespace tarvik::reports
