#pragma once
// The cheques the fronts write and the cash shifts they open, as the back office sees
// them: the cheques by folder, period, pay type and shift, with their lines, unblocking
// and counting on cost; the shifts with fixing and reopening, copying, and the cheques of
// one shift.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;
class TUDBEdit;

// The pay-type filter of the cheques journal travels at the front of the filter text.
QString PayTypeMarker(const QVariant& payType);
// The filter text of the cheques with the shift condition joined to it.
QString ChequesFilterWithShift(const QString& filter, qint64 shiftsId);

class TfJOR_CHECKS : public TfJorDSDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_CHECKS(QWidget* owner = nullptr);
    QAction* acOnTheCost = nullptr;
    QAction* acEnableCheck = nullptr;
    // The one shift the journal shows; -1 none.
    qint64 ShiftsID = -1;

    void FormCreate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void acEnableCheckExecute();
    void acOnTheCostExecute();
};

class TfJOR_CHECKS_FILTER_EDITOR : public TfBASE_STATE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_CHECKS_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboBoxEx* cbPAY_TYPE = nullptr;
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

class TfJOR_CHECKS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CHECKS_EDITOR(QWidget* owner = nullptr);
};

// A cheque line: its sum follows count and price, and a goods chosen takes a price of
// the price lists (of the cheque's subdivision first).
class TfJOR_CHECKS_DET_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_CHECKS_DET_EDITOR(QWidget* owner = nullptr);
    TUDBCalcEdit* edCNT = nullptr;
    TUDBCalcEdit* edPRICE = nullptr;
    QVariant SubdivisionId;
    void FormShow() override;
    void Recalc();
    void GoodsChanged(const QVariant& goodsId);

private:
    bool m_busy = false;
};

class TfJOR_SHIFTS : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJOR_SHIFTS(QWidget* owner = nullptr);
    QAction* acShowChecks = nullptr;

    void FormCreate() override;
    void InitDocStateField() override;
    void ChangeDocState(int docState) override;
    void SetJorDate() override;
    void acShowChecksExecute();
    void CopyShift();
};

class TfJOR_SHIFTS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_SHIFTS_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDT_START = nullptr;
    TUDBDateTimeEditor* edDT_STOP = nullptr;

protected:
    void done(int r) override;
};

void RegisterJournalForms();

} // namespace tarvik
