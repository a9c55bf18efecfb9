#pragma once
// The report cubes of a grid's form key: their list and editor, the run that asks the
// parameters, and the cube window with its pivot grid, chart and source rows; the user's
// pivot layout is stored back into the cube on every close.
#include "tarvik/reports/user_exchange/cube_pivot.h"
#include "tarvik/reports/user_exchange/definition_editors.h"

#include <QBuffer>
#include <QDialog>

#include <cstdint>

class QBoxLayout;
class QChartView;
class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace dataset {
class Query;
}

namespace tarvik {
class TUComboBoxEx;
}

namespace tarvik::reports {

// The cube list of the grid's form key; true when it was closed with OK.
bool OpenFastCubeList(QWidget* gridFrame);
// Asks the cube's parameters and shows it; false when the parameters were cancelled.
bool ExecuteFastCube(QWidget* gridFrame, std::int64_t id);

class TfFAST_CUBE_EDITOR : public TfDefinitionEditorBase {
    Q_OBJECT
public:
    explicit TfFAST_CUBE_EDITOR(QWidget* owner = nullptr);
    QPushButton* btClearScheme = nullptr;
    // The next run starts with an empty pivot.
    void btClearSchemeClick();
};

class TfCUBE : public QDialog {
    Q_OBJECT
public:
    // qrPrm: the definition row; my_qr: the bound data statement (both stay the caller's).
    static TfCUBE* CreateWithQr(QWidget* owner, dataset::Query* qrPrm, dataset::Query* my_qr);
    ~TfCUBE() override;

    dataset::Query* my_qr = nullptr;
    dataset::Query* qrPrm = nullptr;
    QBuffer RepTempl, RepTemplChart, FastScheme;

    QTabWidget* pcMain = nullptr;
    QListWidget *lbFields, *lbRows, *lbColumns, *lbMeasures;
    QPushButton *btToRows, *btToColumns, *btToMeasures, *btCount, *btRemove, *btDesign;
    QTableWidget* MDGrid = nullptr;
    QChartView* fcChart1 = nullptr;
    QCheckBox* cbUseChartEvent = nullptr;
    QTableWidget* SourceGrid = nullptr;
    // "Preview in FastReport" of the grid and of the chart tab, and the menus they open.
    QPushButton* btGridPreview = nullptr;
    QPushButton* btChartPreview = nullptr;
    QMenu* pmGridPrint = nullptr;
    QMenu* pmChartPrint = nullptr;
    // The slice options: the order of the field list and where the used fields stand.
    TUComboBoxEx* cbFieldListOrder = nullptr;
    TUComboBoxEx* cbSplitFields = nullptr;

    const CubeScheme& scheme() const { return m_scheme; }
    void setScheme(const CubeScheme& s);
    const CubePivot& pivot() const { return m_pivot; }
    // The source tab shows only the rows of one pivot cell (the drill-down); -1 shows all.
    void DrillDown(int row, int column);
    // The report designer on the cube's template, stored back when it made one.
    void acDesignExecute();
    // The pivot grid in a print preview of its own.
    void PrintGridOnly();
    // A template of the cube (RepTempl or RepTemplChart) in the report preview; the
    // cube's description variables are answered with their own names, any other with an
    // empty text.
    void PreviewTemplate(const QBuffer& templ);

protected:
    void done(int r) override;

private:
    TfCUBE(QWidget* owner, dataset::Query* qrPrm, dataset::Query* my_qr);
    // Defined with the printing.
    void createPrintMenus(QBoxLayout* gridRow, QBoxLayout* chartRow);
    // Defined with the slice options.
    void createSliceOptions(QBoxLayout* side);
    void showSliceOptions();
    void FormCreate();
    void storeScheme();
    void refresh();
    void fillSource(const std::vector<int>& rows);
    void addTo(QListWidget* list, CubeAggregate aggregate = CubeAggregate::Sum);
    void removeSelected();
    std::int64_t cubeId() const;

    CubeData m_data;
    CubeScheme m_scheme;
    CubePivot m_pivot;
    bool m_stored = false;
};

} // namespace tarvik::reports
