#pragma once
// The filters of the organisations (the organisations an employee works for) and of the
// cash shifts (start and stop times, state, subdivision), for both their folder trees
// and their lists.
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

namespace uLookup {
class TUButtonEdit;
}

class TfDIC_ORG_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_ORG_FILTER_EDITOR(QWidget* owner = nullptr);
    uLookup::TUButtonEdit* edEMPLOYEE_ID = nullptr;
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

// The condition of the organisations the employee is linked to; empty for no employee.
QString OrgEmployeeCondition(const QVariant& employeeId);

class TfJOR_SHIFTS_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_SHIFTS_FILTER_EDITOR(QWidget* owner = nullptr);
    TUDateTimeEditor* dtFROM_DT_START = nullptr;
    TUDateTimeEditor* dtTO_DT_START = nullptr;
    TUDateTimeEditor* dtFROM_DT_STOP = nullptr;
    TUDateTimeEditor* dtTO_DT_STOP = nullptr;
    TUComboBoxEx* cbSTATE = nullptr;
    uLookup::TUButtonEdit* edSUBDIVISION_ID = nullptr;
    void FormCreate() override;
    // A From time keeps what starts at it, a To time is exclusive; the shown text is the
    // time compared, and no day is added to a To time.
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

// A stored period parameter of the shifts' folder tree ("FROM_DT_START" ...) as its
// condition; empty for no value.
QString ShiftsPeriodCondition(const QString& paramName, const QVariant& value);

} // namespace tarvik
