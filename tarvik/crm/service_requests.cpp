/*
 * Keeps a journal of service requests and writes a chronicle row beside a change of responsible or
 * status, or a work note. Changes come in two ways: the row editor posts through the master grid,
 * whose BeforePost and AfterPost handlers compare old and new values, while AssignEmployee and
 * ChangeStatus run their own update in a write transaction they open. Both ways end in
 * WriteRequestChronicle, which takes the caller's transaction, so it must be called before that
 * transaction is committed. The row editor rebuilds its contact and contract lists from the chosen
 * organisation. A saved filter level and one chosen in the filter dialog are both checked by
 * RequestStatusCondition before they become SQL text.
 */
#include "tarvik/crm/service_requests.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QPlainTextEdit>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// Without a dialogs object the key itself is shown, so a caption such as "createnew" is still
// readable and not blank.
QString message(const char* key)
{
    TUDBDialogs* d = MainGridFrameSources().dlg;
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

// Two unset values count as equal and a set one never equals an unset one. Set values are compared
// as integers, so the text "7" and the number 7 are the same id and cause no chronicle row.
bool sameId(const QVariant& a, const QVariant& b)
{
    if (!isSet(a) || !isSet(b))
        return isSet(a) == isSet(b);
    return a.toLongLong() == b.toLongLong();
}

// Value() can throw std::out_of_range. Turning that into an empty QVariant lets callers such as
// StatusID and FormShow of the filter test the result with isSet alone.
QVariant comboValue(const TUComboBoxEx* c)
{
    try {
        return c->Value();
    } catch (const std::out_of_range&) {
        return {};
    }
}

// An empty item, the statuses in their order.
void fillStatuses(TUComboBoxEx* combo)
{
    // The first item carries an unset value, so a combo can show that no status is chosen.
    // ChangeStatus treats that choice as a reason to do nothing.
    combo->AddValue(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_REQUEST_STATUSES ORDER BY ID"), {}, rows);
    for (const TParams& r : rows)
        combo->AddValue(r.value(1).toString(), r.value(0));
}

} // namespace

bool WriteRequestChronicle(RequestChronicle kind, qint64 request, const QVariant& oldValue, const QVariant& newValue,
                           const QString& note, fbsql::Transaction& tr)
{
    QString memo;
    // Names are read through the same transaction as the insert and stored as text, so a later
    // renaming of a status or employee leaves old chronicle rows as they were. An unset id gives
    // an empty name.
    auto nameOf = [&tr](const char* sql, const QVariant& id) {
        return isSet(id) ? SqlExecValue(QLatin1String(sql), {id}, &tr).toString() : QString();
    };
    switch (kind) {
    case RequestChronicle::Responsible:
        if (sameId(oldValue, newValue))
            return false;
        // Both names go into one arg() call, which fills the markers in a single pass. With two
        // chained calls, a name containing "%2" would be taken for a marker.
        memo = QStringLiteral("Изменение отвественного из %1 на %2")
                   .arg(nameOf("select CODE_NAME from DIC_EMPLOYEE where ID = :ID", oldValue),
                        nameOf("select CODE_NAME from DIC_EMPLOYEE where ID = :ID", newValue));
        break;
    case RequestChronicle::Status:
        if (sameId(oldValue, newValue))
            return false;
        memo = QStringLiteral("Изменение статуса из %1 на %2")
                   .arg(nameOf("select NAME from DIC_REQUEST_STATUSES where ID = :ID", oldValue),
                        nameOf("select NAME from DIC_REQUEST_STATUSES where ID = :ID", newValue));
        break;
    case RequestChronicle::Note:
        // Trimming serves only the test for emptiness; a note with text is stored exactly as
        // typed, outer blanks included.
        if (note.trimmed().isEmpty())
            return false;
        memo = note;
        break;
    }
    // EMPLOYEE_ID here is the employee of the current session, the one who made the change, and
    // not the responsible of the request.
    SqlExecValue(QStringLiteral("insert into JOR_REQUESTS_CHRONICLE (HD_ID, EMPLOYEE_ID, MEMO) values (:HD_ID, "
                                ":EMPLOYEE_ID, :MEMO)"),
                 {id64(request), CurrentSession().EmployeeID(), memo}, &tr);
    return true;
}

// Only a value that parses completely as an integer gets into the SQL text, and it is printed
// again from the number. So " 30 " gives " (STATUS_ID <= 30) and ", while "30 or 1" gives an empty
// string. The trailing "and" lets callers append further conditions, so whoever completes the
// filter has to deal with the last one.
QString RequestStatusCondition(const QVariant& level)
{
    if (!isSet(level))
        return {};
    bool number = false;
    const qlonglong v = level.toString().trimmed().toLongLong(&number);
    if (!number)
        return {};
    return QStringLiteral(" (STATUS_ID <= %1) and ").arg(v);
}

// ---------------------------------------------------------------- journal

TfJOR_REQUESTS::TfJOR_REQUESTS(QWidget* owner) : TfJorDetailEx(owner)
{
    setObjectName(QStringLiteral("fJOR_REQUESTS"));
    setWindowTitle(QStringLiteral("Service requests"));
    // The form deletes itself when closed, so it has to be created with new, as
    // RegisterServiceRequests does, and a pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);
    ensureCreated();
}

// The base FormCreate runs first because the code below works on the frames and wraps the
// GridOnAction handler already present on frMaster. The handlers installed here carry the old
// values of an edit from BeforePost to AfterPost.
void TfJOR_REQUESTS::FormCreate()
{
    TfJorDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_REQUESTS_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_REQUESTS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_REQUESTS_FILTER_EDITOR(o); };
    // The chronicle is written by the changes themselves.
    frDetail->setCanInsert(false);
    frDetail->setCanUpdate(false);
    frDetail->setCanDelete(false);
    miAssignEmployee = AddGridMenuItem(frMaster->pm, QStringLiteral("miAssignEmployee"), [this] { AssignEmployee(); });
    miAssignEmployee->setText(message("miAssignEmployee"));
    miChangeStatus = AddGridMenuItem(frMaster->pm, QStringLiteral("miChangeStatus"), [this] { ChangeStatus(); });
    miChangeStatus->setText(message("miChangeStatus"));
    // A saved status level is a whole number or nothing; it never reaches the base rule.
    frTree->OnGetGrpFilter = [](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        // Parameters of other fields leave allowOwn and the result untouched, so this handler
        // decides for the status level alone.
        if (!q.value(QStringLiteral("PARAM_NAME")).toString().contains(QLatin1String("STATUS_ID")))
            return;
        // Cleared before the value is examined, so a level that turns out to be unusable adds no
        // condition.
        allowOwn = false;
        QVariant v = q.value(QStringLiteral("PARAM_VALUE"));
        // The string column is a fallback, read only when PARAM_VALUE is unset and the query has
        // that column.
        if (!isSet(v) && q.hasField(QStringLiteral("PARAM_VALUE_STR")))
            v = q.value(QStringLiteral("PARAM_VALUE_STR"));
        result += RequestStatusCondition(v);
    };
    // The chronicle of an edit is written with the row, in its transaction: a post that
    // fails leaves none, and one that is committed carries its rows.
    frMaster->BeforePost = [this](dataset::Query& q) {
        // The old values must be taken before the post, since AfterPost reads only the row's new
        // ones. A field absent from the query gives index -1 and is kept as an unset value.
        const int e = q.fieldIndex(QStringLiteral("EMPLOYEE_ID"));
        const int s = q.fieldIndex(QStringLiteral("STATUS_ID"));
        m_oldEmployee = e >= 0 ? q.oldValue(e) : QVariant();
        m_oldStatus = s >= 0 ? q.oldValue(s) : QVariant();
        m_posting = true;
    };
    // The chronicle below shows the rows an edit committed.
    const TAfterActionExecutedEvent afterAction = frMaster->GridOnAction;
    // The earlier handler was copied before being replaced and is called first, so its behaviour
    // is kept. The detail is refreshed here and not in AfterPost, where the chronicle rows are
    // still being written.
    frMaster->GridOnAction = [this, afterAction](QObject* sender, TEditAction action) {
        if (afterAction)
            afterAction(sender, action);
        if (action == eacAdd || action == eacCopy || action == eacEdit)
            frDetail->Refresh();
    };
    frMaster->AfterPost = [this](dataset::Query& q) {
        if (!m_posting)
            return;
        // The flag is lowered before the transaction is looked up, so one BeforePost leads to at
        // most one round of chronicle writing, even when the method returns early.
        m_posting = false;
        fbsql::Transaction* tr = frMaster->tru();
        if (!tr)
            return;
        const qint64 request = q.value(QStringLiteral("ID")).toLongLong();
        // Both calls are made for each post, and each decides for itself whether there is
        // something to write. An edit of the text alone leaves no chronicle row; one that changes
        // responsible and status leaves two.
        WriteRequestChronicle(RequestChronicle::Responsible, request, m_oldEmployee,
                              q.value(QStringLiteral("EMPLOYEE_ID")), {}, *tr);
        WriteRequestChronicle(RequestChronicle::Status, request, m_oldStatus, q.value(QStringLiteral("STATUS_ID")), {},
                              *tr);
    };
}

// A new request starts at status 10, the lowest level offered by the filter dialog, so "STATUS_ID
// <= level" holds for it at each of the levels listed there.
void TfJOR_REQUESTS::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDetailEx::frMasterAfterInsert(q);
    if (q.hasField(QStringLiteral("STATUS_ID")))
        q.setValue(QStringLiteral("STATUS_ID"), 10);
}

// Lets the user pick an employee and stores the choice at once, without opening the row editor.
// The transaction is created only after the picking, so none stays open while the user is
// choosing.
void TfJOR_REQUESTS::AssignEmployee()
{
    dataset::Query* q = frMaster->qr();
    fbsql::Connection* db = frMaster->DataBase();
    if (!q || !db || !frMaster->hasRows())
        return;
    const qint64 request = frMaster->ID();
    const QVariant current = q->value(QStringLiteral("EMPLOYEE_ID"));
    const QVariant picked = GetRecordEx(current, &NewDicEmployee, nullptr, QString(), false, nullptr, this, false);
    // An unset pick ends the method, so the responsible cannot be cleared from here; ChangeStatus
    // does pass on an empty employee. Picking the present responsible again writes nothing.
    if (!isSet(picked) || sameId(picked, current))
        return;
    auto tr = CreateWriteTransaction(*db);
    try {
        SqlExecValue(QStringLiteral("update JOR_REQUESTS set EMPLOYEE_ID = :EMPLOYEE_ID where ID = :ID"),
                     {picked, id64(request)}, tr.get());
        WriteRequestChronicle(RequestChronicle::Responsible, request, current, picked, {}, *tr);
        tr->commit();
    } catch (...) {
        // The failure may come from the commit itself, after which the transaction need not be
        // active any more, so rollback is called only on an active one.
        if (tr->isActive())
            tr->rollback();
        frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return;
    }
    // The update went past the grid's own dataset, so the current row has to be read again, and
    // the chronicle with it.
    q->refreshRecord();
    frDetail->Refresh();
}

// Changes status and responsible and adds a note in one step. For example, going from status 10 to
// 20 with the same employee and the note "called back" updates the request and adds two chronicle
// rows, first the status, then the note.
void TfJOR_REQUESTS::ChangeStatus()
{
    dataset::Query* q = frMaster->qr();
    fbsql::Connection* db = frMaster->DataBase();
    if (!q || !db || !frMaster->hasRows())
        return;
    const qint64 request = frMaster->ID();
    // Read before the dialog opens: these values fill it and later serve as the old side of the
    // chronicle rows.
    const QVariant oldEmployee = q->value(QStringLiteral("EMPLOYEE_ID"));
    const QVariant oldStatus = q->value(QStringLiteral("STATUS_ID"));
    TfJOR_REQUESTS_WORK_EDITOR editor(this);
    editor.setEmployeeID(oldEmployee);
    editor.setStatusID(oldStatus);
    if (editor.exec() != QDialog::Accepted)
        return;
    const QVariant status = editor.StatusID();
    // With no status chosen the whole action is dropped, including a changed employee and a typed
    // note.
    if (!isSet(status))
        return;
    const QVariant employee = editor.EmployeeID();
    // The change and its chronicle are one transaction: all of it or nothing.
    auto tr = CreateWriteTransaction(*db);
    try {
        // Both columns are written even if just one was changed; the comparison inside
        // WriteRequestChronicle keeps the unchanged one out of the chronicle. An empty employee is
        // allowed and clears the responsible.
        SqlExecValue(
            QStringLiteral("update JOR_REQUESTS set STATUS_ID = :STATUS_ID, EMPLOYEE_ID = :EMPLOYEE_ID where ID = :ID"),
            {status, employee, id64(request)}, tr.get());
        WriteRequestChronicle(RequestChronicle::Status, request, oldStatus, status, {}, *tr);
        WriteRequestChronicle(RequestChronicle::Responsible, request, oldEmployee, employee, {}, *tr);
        WriteRequestChronicle(RequestChronicle::Note, request, {}, {}, editor.Memo(), *tr);
        tr->commit();
    } catch (...) {
        if (tr->isActive())
            tr->rollback();
        frMaster->showError(QStringLiteral("cantinsertdata"), std::current_exception());
        return;
    }
    q->refreshRecord();
    frDetail->Refresh();
}

// ---------------------------------------------------------------- row editor

TfJOR_REQUESTS_EDITOR::TfJOR_REQUESTS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_REQUESTS_EDITOR"));
    setWindowTitle(QStringLiteral("Service request"));
    resize(520, 400);
    label(this, "lNUM", QStringLiteral("Number"), 8, 8, 200);
    edNUM = control<TUDBEdit>(this, "edNUM", "NUM", QRect(8, 26, 200, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date"), 216, 8, 296);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(216, 26, 296, 24));
    edDATE_TIME->SetKind(TdtKind::dtDateTime);
    label(this, "lORG_ID", QStringLiteral("Organisation"), 8, 56, 504);
    edORG_ID = lookup(this, "edORG_ID", "ORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), &NewDicOrg,
                      QRect(8, 74, 504, 24));
    label(this, "lORG_EMPLOYEE_ID", QStringLiteral("Contact person"), 8, 104, 248);
    edORG_EMPLOYEE_ID = control<TUDBComboBoxEx>(this, "edORG_EMPLOYEE_ID", "ORG_EMPLOYEE_ID", QRect(8, 122, 248, 24));
    label(this, "lSLA_ID", QStringLiteral("SLA contract"), 264, 104, 248);
    edSLA_ID = control<TUDBComboBoxEx>(this, "edSLA_ID", "SLA_ID", QRect(264, 122, 248, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Responsible"), 8, 152, 248);
    edEMPLOYEE_ID = lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"),
                           QStringLiteral("CODE_NAME"), &NewDicEmployee, QRect(8, 170, 248, 24));
    label(this, "lSTATUS_ID", QStringLiteral("Status"), 264, 152, 248);
    edSTATUS_ID = control<TUDBComboBoxEx>(this, "edSTATUS_ID", "STATUS_ID", QRect(264, 170, 248, 24));
    fillStatuses(edSTATUS_ID);
    label(this, "lMEMO", QStringLiteral("Text"), 8, 200, 504);
    edMEMO = control<TUDBMemo>(this, "edMEMO", "MEMO", QRect(8, 218, 504, 120));
    // Reacting to the text covers each way the organisation's shown name can change. It may also
    // fire when the organisation is still the same, which organisationChanged filters out through
    // m_shownOrg.
    connect(edORG_ID, &QLineEdit::textChanged, this, [this] { organisationChanged(); });
    // The choice is written to the row first; "createnew" (0) then makes the person.
    connect(
        edORG_EMPLOYEE_ID, qOverload<int>(&QComboBox::activated), this,
        [this](int) {
            dataset::Query* q = DataSource();
            const QVariant v = q ? q->value(QStringLiteral("ORG_EMPLOYEE_ID")) : QVariant();
            // 0 is the value of the "createnew" item and no employee's id. An unset value is the
            // empty item and must not start the creation.
            if (isSet(v) && v.toLongLong() == 0)
                createContactPerson();
        },
        Qt::QueuedConnection);
    InstallAligner(this);
}

// The lists are filled here too, so that they do not depend on a text change having arrived while
// the dataset was active.
void TfJOR_REQUESTS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    organisationChanged();
}

// Rebuilds the contact and contract lists for the row's organisation and then selects the row's
// own values again. m_shownOrg holds the organisation the lists were last built for; an invalid
// value there forces a rebuild.
void TfJOR_REQUESTS_EDITOR::organisationChanged()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    const QVariant org = q->value(QStringLiteral("ORG_ID"));
    if (m_shownOrg.isValid() && sameId(org, m_shownOrg))
        return;
    m_shownOrg = isSet(org) ? org : QVariant(0);
    // Both values are read before the combos are emptied, because they are selected again once the
    // lists are refilled.
    const QVariant person = q->value(QStringLiteral("ORG_EMPLOYEE_ID"));
    const QVariant sla = q->value(QStringLiteral("SLA_ID"));
    for (TUDBComboBoxEx* c : {edORG_EMPLOYEE_ID, edSLA_ID}) {
        c->Clear();
        c->AddValue(QString(), QVariant());
    }
    if (isSet(org)) {
        TResults rows;
        SqlSelectRows(
            QStringLiteral("select E.ID, E.CODE_NAME from DIC_EMPLOYEE E, DIC_ORG_EMPLOYEE OE where OE.ORG_ID = "
                           ":ORG_ID and OE.EMPLOYEE_ID = E.ID"),
            {org}, rows);
        for (const TParams& r : rows)
            edORG_EMPLOYEE_ID->AddValue(r.value(1).toString(), r.value(0));
        // A new contact person is made from here.
        edORG_EMPLOYEE_ID->AddValue(message("createnew"), 0);
        // SqlSelectRows gets the same container for the contracts, so the persons are removed from
        // it first.
        rows.clear();
        // The posted contracts of the organisation still valid on the request's day.
        SqlSelectRows(
            QStringLiteral("select distinct DS.ID, DS.NAME from JOR_SLA JS, DIC_SLA DS where JS.SLA_ID = DS.ID "
                           "and ORG_ID = :ORG_ID and DATE_TO + 1 > :DT and DOC_STATE > 0"),
            {org, q->value(QStringLiteral("DATE_TIME"))}, rows);
        for (const TParams& r : rows)
            edSLA_ID->AddValue(r.value(1).toString(), r.value(0));
    }
    edORG_EMPLOYEE_ID->SetValue(person);
    edSLA_ID->SetValue(sla);
}

// Replaces the placeholder 0 in the row by a real employee or by nothing. Without an organisation
// or a folder no card is opened, and the contact person simply becomes empty.
void TfJOR_REQUESTS_EDITOR::createContactPerson()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    const QVariant org = q->value(QStringLiteral("ORG_ID"));
    QVariant person;
    QVariant folder;
    if (isSet(org))
        GetDefaultNode(QStringLiteral("DIC_EMPLOYEE"), true, folder);
    if (isSet(folder)) {
        // The employees' catalogue, never shown: its add action shows the employee's card.
        std::unique_ptr<TfDicEx> employees(NewDicEmployee());
        // The unique_ptr owns the form, so deletion on close is switched off; otherwise closing it
        // would lead to a second delete.
        employees->setAttribute(Qt::WA_DeleteOnClose, false);
        employees->ModalMode = true;
        // No employees need to be listed for adding one, so the filter asks for an id that is not
        // expected to exist.
        employees->setModalFilter(QStringLiteral("ID = -1"));
        employees->OpenData();
        // Set before the add action, so that the new employee gets the found folder as its GRP_ID.
        employees->frMaster->AddPreValue(QStringLiteral("GRP_ID"), folder);
        if (employees->frMaster->ExecuteGridAction(eacAdd)) {
            person = employees->frMaster->qr()->value(QStringLiteral("ID"));
            SqlExecValue(
                QStringLiteral("insert into DIC_ORG_EMPLOYEE (ORG_ID, EMPLOYEE_ID) values (:ORG_ID, :EMPLOYEE_ID)"),
                {org, person});
        }
    }
    // A dataset that is only browsing is put into edit state before the field is set; one already
    // in edit or insert is left as it is.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QStringLiteral("ORG_EMPLOYEE_ID"), isSet(person) ? person : QVariant());
    // The organisation has not changed, so without this reset organisationChanged would return
    // early and the new person would be missing from the list.
    m_shownOrg = QVariant();
    organisationChanged();
}

// ---------------------------------------------------------------- work editor

TfJOR_REQUESTS_WORK_EDITOR::TfJOR_REQUESTS_WORK_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_REQUESTS_WORK_EDITOR"));
    setWindowTitle(QStringLiteral("Work on the request"));
    resize(460, 300);
    label(this, "lEMPLOYEE_ID", QStringLiteral("Responsible"), 8, 8, 444);
    // These controls are not tied to fields of the request. ChangeStatus passes the values in and
    // reads them back after acceptance, so cancelling the dialog changes nothing.
    edEMPLOYEE_ID = lookupFilter(this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
                                 &NewDicEmployee, QRect(8, 26, 444, 24));
    label(this, "lSTATUS_ID", QStringLiteral("Status"), 8, 58, 444);
    edSTATUS_ID = new TUComboBoxEx(this);
    edSTATUS_ID->setObjectName(QStringLiteral("edSTATUS_ID"));
    edSTATUS_ID->setGeometry(8, 76, 444, 24);
    fillStatuses(edSTATUS_ID);
    label(this, "lMEMO", QStringLiteral("Note"), 8, 108, 444);
    edMEMO = new QPlainTextEdit(this);
    edMEMO->setObjectName(QStringLiteral("edMEMO"));
    edMEMO->setGeometry(8, 126, 444, 120);
    InstallAligner(this);
}

QVariant TfJOR_REQUESTS_WORK_EDITOR::EmployeeID() const
{
    return edEMPLOYEE_ID->Value();
}

void TfJOR_REQUESTS_WORK_EDITOR::setEmployeeID(const QVariant& v)
{
    edEMPLOYEE_ID->setValue(v);
}

QVariant TfJOR_REQUESTS_WORK_EDITOR::StatusID() const
{
    return comboValue(edSTATUS_ID);
}

void TfJOR_REQUESTS_WORK_EDITOR::setStatusID(const QVariant& v)
{
    edSTATUS_ID->SetValue(v);
}

QString TfJOR_REQUESTS_WORK_EDITOR::Memo() const
{
    return edMEMO->toPlainText();
}

// ---------------------------------------------------------------- filter

TfJOR_REQUESTS_FILTER_EDITOR::TfJOR_REQUESTS_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_REQUESTS_FILTER_EDITOR"));
    resize(420, 220);
    label(this, "lDate", QStringLiteral("Period"), 8, 62, 150);
    NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 120)->move(160, 58);
    NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 120)->move(288, 58);
    label(this, "lEMPLOYEE_ID", QStringLiteral("Responsible"), 8, 92, 150);
    lookupFilter(this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"), &NewDicEmployee,
                 QRect(160, 88, 250, 24));
    label(this, "lSTATUS_ID", QStringLiteral("Status up to"), 8, 122, 150);
    cbSTATUS_ID = new TUComboBoxEx(this);
    cbSTATUS_ID->setObjectName(QStringLiteral("cbSTATUS_ID"));
    cbSTATUS_ID->setGeometry(160, 118, 250, 24);
    cbSTATUS_ID->addItems({QStringLiteral("10->10"), QStringLiteral("20->20"), QStringLiteral("30->30"),
                           QStringLiteral("40->40"), QStringLiteral("50->50"), QStringLiteral("60->60")});
    cbSTATUS_ID->Loaded();
    // Empty until a stored level is loaded; an empty one becomes 60 when shown.
    cbSTATUS_ID->setCurrentIndex(-1);
}

// Only an empty choice is replaced: a level such as 30 stays, while an empty one becomes 60, the
// highest in the list.
void TfJOR_REQUESTS_FILTER_EDITOR::FormShow()
{
    TfBASE_FILTER_EDITOR::FormShow();
    if (!isSet(comboValue(cbSTATUS_ID)))
        cbSTATUS_ID->SetValue(60);
}

// Handles the status combo itself and leaves other components to the base class.
// RequestStatusCondition serves here as the test for a usable level; the text added for 30 is
// "(STATUS_ID<=30) and ".
void TfJOR_REQUESTS_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    if (component == cbSTATUS_ID) {
        const QString c = RequestStatusCondition(comboValue(cbSTATUS_ID));
        if (!c.isEmpty())
            resultString += QStringLiteral("(STATUS_ID<=%1) and ").arg(comboValue(cbSTATUS_ID).toLongLong());
        // Returning also when nothing was added keeps the base class from building a condition of
        // its own for this combo.
        return;
    }
    TfBASE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

// Must run before the journal is requested by its table name, since this call ties JOR_REQUESTS to
// the form.
void RegisterServiceRequests()
{
    RegisterTableForm(QStringLiteral("JOR_REQUESTS"), [](QWidget* o) { return new TfJOR_REQUESTS(o); });
}

} // namespace tarvik
