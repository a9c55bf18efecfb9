#pragma once
// The journal of service requests of client organisations: each request has an
// organisation, its contact person, an SLA contract, a responsible employee, a status and
// a text; every change of the responsible or the status and every work note is a row of
// the request's chronicle, shown below the requests.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

class QPlainTextEdit;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboBoxEx;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBMemo;

namespace uLookup {
class TUButtonEdit;
}

// The kinds of chronicle row.
enum class RequestChronicle { Responsible, Status, Note };

// Writes one chronicle row of the request in the transaction: a change only when old and
// new differ (with their names), a note only when its text is not empty. True when a row
// was written.
bool WriteRequestChronicle(RequestChronicle kind, qint64 request, const QVariant& oldValue, const QVariant& newValue,
                           const QString& note, fbsql::Transaction& tr);

// The condition of the status level of a filter: empty for a value that is no whole
// number.
QString RequestStatusCondition(const QVariant& level);

class TfJOR_REQUESTS : public TfJorDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_REQUESTS(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;

    QAction* miAssignEmployee = nullptr;
    QAction* miChangeStatus = nullptr;
    void AssignEmployee();
    void ChangeStatus();

private:
    // The responsible and status of the row as it was before the edit being posted.
    QVariant m_oldEmployee, m_oldStatus;
    bool m_posting = false;
};

class TfJOR_REQUESTS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_REQUESTS_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBEdit* edNUM = nullptr;
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBLookupCombo* edORG_ID = nullptr;
    TUDBComboBoxEx* edORG_EMPLOYEE_ID = nullptr;
    TUDBComboBoxEx* edSLA_ID = nullptr;
    TUDBLookupCombo* edEMPLOYEE_ID = nullptr;
    TUDBComboBoxEx* edSTATUS_ID = nullptr;
    TUDBMemo* edMEMO = nullptr;

private:
    // The contact persons and the contracts valid on the request's day of the chosen
    // organisation.
    void organisationChanged();
    // "createnew" as contact person: a new employee in a folder of the employees, linked to
    // the organisation, becomes the request's contact person (none when cancelled).
    void createContactPerson();
    QVariant m_shownOrg;
};

class TfJOR_REQUESTS_WORK_EDITOR : public TfEditor {
    Q_OBJECT
    Q_PROPERTY(QVariant EMPLOYEE_ID READ EmployeeID WRITE setEmployeeID)
    Q_PROPERTY(QVariant STATUS_ID READ StatusID WRITE setStatusID)
public:
    explicit TfJOR_REQUESTS_WORK_EDITOR(QWidget* owner = nullptr);
    QVariant EmployeeID() const;
    void setEmployeeID(const QVariant& v);
    QVariant StatusID() const;
    void setStatusID(const QVariant& v);
    QString Memo() const;

    uLookup::TUButtonEdit* edEMPLOYEE_ID = nullptr;
    TUComboBoxEx* edSTATUS_ID = nullptr;
    QPlainTextEdit* edMEMO = nullptr;
};

class TfJOR_REQUESTS_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_REQUESTS_FILTER_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    void GetFilterForForm(QObject* component, QString& resultString) override;
    TUComboBoxEx* cbSTATUS_ID = nullptr;
};

void RegisterServiceRequests();

} // namespace tarvik
