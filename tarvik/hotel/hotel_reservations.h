#pragma once
// The journal of hotel reservations: the reservation headers (who applied, who pays,
// through which agent) over the folders of the journal and the guest stays of the current
// reservation below them; its header editor and its filter editor with the stay dates.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

class QCheckBox;

namespace tarvik {

class TUDBComboBoxEx;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBDateTimeEditor;
class TUDateTimeEditor;

class TfJOR_HT_RESERVATION : public TfJorDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESERVATION(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterAfterOpen(dataset::Query& q) override;

private:
    // The stays can be added or edited only below a reservation.
    void linesFollowHeaders();
};

class TfJOR_HT_RESERVATION_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESERVATION_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBEdit* edNum = nullptr;
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBEdit* edDESCR = nullptr;
    TUDBComboBoxEx* edPayerType = nullptr;
    TUDBLookupCombo* edPayerID = nullptr;
    TUDBComboBoxEx* edAgentType = nullptr;
    TUDBLookupCombo* edAgentID = nullptr;

private:
    // Points the id's lookup at the catalogue of the kind; a kind the user picked also
    // clears the id.
    void kindChanged(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField, bool byUser);
};

class TfJOR_HT_RESERVATION_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESERVATION_FILTER_EDITOR(QWidget* owner = nullptr);
    TUDateTimeEditor* dtFROM_DATE_TIME = nullptr;
    TUDateTimeEditor* dtTO_DATE_TIME = nullptr;
    TUDateTimeEditor* edFROM_DATE_START = nullptr;
    TUDateTimeEditor* edTO_DATE_START = nullptr;
    TUDateTimeEditor* edFROM_DATE_STOP = nullptr;
    TUDateTimeEditor* edTO_DATE_STOP = nullptr;
    QCheckBox* cbSHOW_TODAY_START = nullptr;
    QCheckBox* cbSHOW_TODAY_STOP = nullptr;
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

// The condition of one stay-date editor: " (A.DATE_START >= '<date>') AND " for a FROM_
// editor, " (A.DATE_START < '<date + 1 day>') AND " for a TO_ editor; empty without a date.
QString HotelStayDateCondition(const QString& editorName, const QDate& date);

// The condition of one parameter of a saved filter node; empty when the parameter is
// left to the framework's own rule.
QString HotelSavedFilterCondition(const QString& paramName, const QVariant& value, bool isDate);

void RegisterHotelReservationForms();

} // namespace tarvik
