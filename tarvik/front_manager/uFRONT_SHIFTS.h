#pragma once
// The work shifts of the subdivisions a front sells for: one touch row per subdivision
// with its open shift's start and starter and a button that opens or closes it. Around
// the database's own opening and closing the fiscal devices that the workstation binds to
// the subdivision open their shift or print their Z report; a hard device that fails
// undoes the change.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QList>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace tarvik {

class TfFRONT_SHIFTS : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_SHIFTS(QWidget* owner = nullptr);
    ~TfFRONT_SHIFTS() override;

    // A window of its own for one call (the shop front and the fitness desk): the cheque
    // is made current, the front's subdivision becomes the workstation's, and the window
    // is shown modally. Always true.
    static bool CallShiftsWindow(std::int64_t chequeId);

    void FormShow() override;

    // One subdivision's row.
    struct Row {
        std::int64_t subdivisionId = 0;
        QString name;
        QWidget* panel = nullptr;
        QLabel* SubdivLabel = nullptr;
        QPushButton* button = nullptr;
    };
    const QList<Row>& rows() const { return m_rows; }
    // The press of a row's button: opens the shift when the row shows none, else closes it.
    void RowButtonClick(std::int64_t subdivisionId);
    void OpenShift(std::int64_t subdivisionId);
    void CloseShift(std::int64_t subdivisionId);
    // Opening (false) or closing (true) on every device bound to the subdivision for its
    // shifts; false when a hard device failed.
    bool FiscalAutoShift(std::int64_t subdivisionId, bool closing);
    // The check list allows the change (opening false, closing true).
    bool CheckListAllows(std::int64_t subdivisionId, bool closing);
    void acCheckListExecute();

    QScrollArea* sbParent = nullptr;
    QPushButton* btUp = nullptr;
    QPushButton* btDown = nullptr;
    QPushButton* btCheckList = nullptr;
    QPushButton* btExit = nullptr;
    QAction* acCheckList = nullptr;

private:
    void buildRows();
    void readShiftLabel(Row& row);
    Row* rowOf(std::int64_t subdivisionId);
    void scrollBy(int delta);
    void updateScrollButtons();

    QWidget* m_box = nullptr;
    QList<Row> m_rows;
};

// Registers the shifts window with the windows that open it.
void InstallFrontShifts();

} // namespace tarvik
