#pragma once
// The user-defined imports: an import definition's statement run once per row of an
// outside file (a spreadsheet, CSV text or a DBF table), each parameter taking a column
// of the file, a field of the calling grid's row or a default text, all rows in one
// transaction.
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QFileDialog;
class QLineEdit;
class QScrollArea;

namespace dbf {
class Reader;
}
namespace fbsql {
class Transaction;
}

namespace tarvik::reports {

class TOOCalcSheet;

// Runs the import of the USER_IMPORT row; true only when every row ran, the transaction
// was committed and the operator confirmed the dialog.
bool ExecuteUserImport(QWidget* gridFrame, std::int64_t importId);

// The column editor of a spreadsheet: an empty entry (Null), then "A" to "IV" (1 to 256).
class TfListEditor : public TUComboBoxEx {
    Q_OBJECT
public:
    explicit TfListEditor(QWidget* parent = nullptr);
};

// The column editor of CSV and DBF files: a plain column number (0 = none).
class TfNumberEditor : public TUSpinEdit {
    Q_OBJECT
public:
    explicit TfNumberEditor(QWidget* parent = nullptr);
};

// One line of CSV text split by the delimiter alone (spaces do not split); a field that
// starts with the quote character runs to its closing quote, a doubled quote inside
// standing for one.
QStringList SplitCsvLine(const QString& line, QChar delimiter, QChar quote);
// A spreadsheet cell's shown text as the import passes it: trimmed; for a number cell
// the first "," becomes "." and every "/" becomes ".".
QString SpreadsheetImportText(const QString& shown, bool numberCell);

class TfASK_USER_IMPORT_PARAMETERS : public TfEditor {
    Q_OBJECT
public:
    explicit TfASK_USER_IMPORT_PARAMETERS(QWidget* owner = nullptr);
    ~TfASK_USER_IMPORT_PARAMETERS() override;

    QFileDialog* OpenDialog = nullptr;
    QScrollArea* ScrollBox = nullptr;
    TUPanel *pnlSTART_ROW = nullptr, *pnlFINISH_ROW = nullptr, *pnlSEPARATOR = nullptr, *pnlQUOTECHAR = nullptr;
    TUSpinEdit *edSTART_ROW = nullptr, *edFINISH_ROW = nullptr;
    QLineEdit *edSEPARATOR = nullptr, *edQUOTECHAR = nullptr;
    std::unique_ptr<dataset::Query> qrSQL;
    std::unique_ptr<dataset::Query> qrParam;
    std::unique_ptr<dataset::Query> qrExec;
    std::unique_ptr<fbsql::Transaction> temp_tr;
    QList<TfSOURCE_PANEL_EDIT*> Panels;

    // Each runs the whole dialog and import for one file kind.
    void ImportFromXLS2003(UfrGrid::TfrGrid* owner);
    void ImportFromCSV(UfrGrid::TfrGrid* owner);
    void ImportFromDBF(UfrGrid::TfrGrid* owner);
    void ImportFromOpenOffice(UfrGrid::TfrGrid* owner);
    // 0: letter columns; 1 or 2: number columns.
    void CreatePanels(int impType);
    // The row loop: sheet for the spreadsheet kinds, csv for CSV text, table for DBF.
    void RunExecQR(int impType, TOOCalcSheet* sheet, const QStringList* csv, const dbf::Reader* table,
                   UfrGrid::TfrGrid* owner);

    QString ReadFromCSV(const QStringList& record, int fieldNumber, const QString& defaultSource) const;
    QString ReadFromDBF(const dbf::Reader& table, int record, int fieldNumber, const QString& defaultSource) const;
    QVariant ReadFromSheet(int impType, int rowNumber, TOOCalcSheet& sheet, const QVariant& fieldNumber,
                           const QString& defaultSource) const;

    // The file's code page: CODE_PAGE of the definition in qrSQL.
    int CodePage() const;
    void SetCaption(const QString& caption);
    void FormShow() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    struct ParamRow {
        QString NAME, DISPLAY_NAME;
        QVariant COLUMN_NUM;
        QString DEFAULT_SOURCE;
    };
    void readParamRows();
    const ParamRow* paramRow(const QString& name, Qt::CaseSensitivity cs) const;
    TfSOURCE_PANEL_EDIT* panelOf(const QString& name) const;
    QVariant columnOf(const TfSOURCE_PANEL_EDIT* panel) const;
    // Chooses the file; empty when the operator cancelled.
    QString chooseFile(const QString& filter);
    void fitHeight(int base);
    void importSpreadsheet(int impType, UfrGrid::TfrGrid* owner);
    std::vector<ParamRow> m_params;
    QString m_caption;
    QWidget* m_panelsHost = nullptr;
};

} // namespace tarvik::reports
