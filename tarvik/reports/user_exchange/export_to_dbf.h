#pragma once
// The main window's data exports: a stored select whose result goes into one DBF file,
// its parameters' defaults computed by script expressions at every run.
#include "tarvik/controls/UPanel.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QDateTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}
namespace tarvik {
class TUDBCheckBox;
class TUDBEdit;
class TUDBMemo;
namespace uGeoGrid {
class TfrGrid;
}
}  // namespace tarvik

namespace tarvik::reports {

// "[DATE]" becomes the date as "YYYY.MM.DD", "[TIME]" the time as "HH.mm.ss", found
// without regard to letter case.
QString ExpandExportFileName(const QString& fileName, const QDateTime& now = QDateTime::currentDateTime());
// Day and month of two digits and the year of four, without separator.
QString FormatDateDDMMYYYY(const QDate& date);
// The value of the expression; false after the compile error was shown (the answer stays empty).
bool EvaluateDefaultExpression(const QString& expression, QVariant& value);

// The customise window of the exports (left) and their parameters (right).
class TfEXPORT_CUSTOMIZE : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfEXPORT_CUSTOMIZE(QWidget* owner = nullptr);
    ~TfEXPORT_CUSTOMIZE() override;

    uGeoGrid::TfrGrid* frExports = nullptr;
    uGeoGrid::TfrGrid* frParams = nullptr;
    TUDBMemo* mSELECT_SQL = nullptr;
    TUDBEdit* edDEFAULT_FILE_NAME = nullptr;
    QPushButton* btBrowse = nullptr;
    TUDBCheckBox* cbASK_FILE_NAME = nullptr;
    QPushButton* btMakeParams = nullptr;
    fbsql::Transaction* transaction() const { return m_tr.get(); }

    void FormCreate() override;
    void FormShow() override;
    void BrowseClick();
    void MakeParamsClick();
    // The statement's parameters as rows of the current export, stale ones removed.
    void SynchroniseParams();
    // OK with an empty caption asks first: yes closes as cancelled, no stays.
    void accept() override;

private:
    std::unique_ptr<fbsql::Transaction> m_tr;
};

// Opens the customise window: after OK its changes are committed, else rolled back.
void ExecuteExportCustomize(QWidget* owner);

// The run dialog: the file name and one panel per parameter.
class TfEXPORT : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfEXPORT(QWidget* owner = nullptr);
    QLineEdit* edFileName = nullptr;
    QPushButton* btFile = nullptr;
    QWidget* pClient = nullptr;
    int visiblePanels = 0;
};

// One parameter's answer of a run.
class TParamPanel : public TUPanel {
    Q_OBJECT
public:
    explicit TParamPanel(QWidget* parent = nullptr) : TUPanel(parent) {}
    QVariant ParamValue;
    int ParamType = -1;
};

// Builds the panel of the parameter in the dialog and gives the SQL type it binds as
// (the codes of PARAM_TYPE; -1 for none).
int CreateExportParamPanel(TfEXPORT& dlg, std::int64_t exportId, const QString& paramName);

void ExecuteUserExportToDbf(std::int64_t exportId, QWidget* owner = nullptr);

// Writes the rows of the open query into the DBF file (its name through
// ExpandExportFileName; the extension must be ".DBF").
void CreateExportDbfTable(dataset::Query& q, const QString& fileName);

}  // namespace tarvik::reports
