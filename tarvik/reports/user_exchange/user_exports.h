#pragma once
// User-defined exports of a grid or of the main window: a stored select with asked
// parameters written into one spreadsheet, CSV or DBF file.
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/reports/user_exchange/definition_list.h"
#include "tarvik/reports/user_exchange/user_parameters.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFileDialog;

namespace dataset {
class Query;
}

namespace tarvik::reports {

// The export list of a form key: exports above, their parameters below.
class TfUSER_EXPORT_EX : public TfUserDefinitionList {
public:
    explicit TfUSER_EXPORT_EX(const QString& formKey, QWidget* owner = nullptr);
};

// The export list of the grid's form key; true when it was closed with OK.
bool OpenUserExportList(QWidget* gridFrame);
// Runs one export; true once the user confirmed the parameters and chose a file.
bool ExecuteUserExport(QWidget* gridFrame, std::int64_t id);

// A result column's name as the header shows it: under UNICODE_FSS a name that arrives
// as the bytes of its UTF-8 form is decoded; a name read as proper text stays as it is.
QString DecodeExportColumnName(const QString& name, const QString& charset);
// The chosen file name with its extension replaced ("report.txt" and ".CSV" give "report.CSV").
QString ReplaceFileExtension(const QString& fileName, const QString& extension);

// The run dialog of an export (and, through its panels, of a cube).
class TfUSER_EXECUTE_EXPORT_EX : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfUSER_EXECUTE_EXPORT_EX(QWidget* owner = nullptr);
    ~TfUSER_EXECUTE_EXPORT_EX() override;

    std::unique_ptr<fbsql::Transaction> trExec;
    std::unique_ptr<dataset::Query> qrExec;
    std::vector<UserParameterDefinition> qrParam;
    QString Separator = QStringLiteral(";");
    int CodePage = 1;

    void CreatePanels(UfrGrid::TfrGrid* owner);
    void ReadParameters(UfrGrid::TfrGrid* owner);
    const QList<TfSOURCE_PANEL_EDIT*>& panels() const { return m_panelList; }

    // The writers: the rows of the open result from its current position to the end.
    bool WriteIntoXLS(const QString& fileName);
    bool WriteIntoCSV(const QString& fileName);
    bool WriteIntoDBF(const QString& fileName);
    bool WriteIntoOpenOffice(const QString& fileName);

private:
    QStringList headerNames();
    ExportParameterPanels m_panels;
    QList<TfSOURCE_PANEL_EDIT*> m_panelList;
};

// The save dialog of a run (a test answers it through the window system).
QString ChooseExportFile(QWidget* owner, const QString& filter, const QString& name = QString());

// A field's text as the files hold it: "" for Null.
QString ExportFieldText(dataset::Query& q, int field);

}  // namespace tarvik::reports
