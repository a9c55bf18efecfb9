/*
 * Shows contacts twice, as items of a day calendar and as rows of a table, and keeps both in step
 * with JOR_ORG_CHRONICS. FormCreate prepares the session employee, the stored list query and the
 * write transaction before the first refresh uses them, and FormShow later fills the employee
 * check list. Mouse handlers put the clicked contact into CurContactID, and the edit and delete
 * actions work on that id. Writes go through the one transaction m_trUpd, while each refresh opens
 * a short read transaction of its own. A change made in the calendar itself only needs the table
 * to be read again.
 */
#include "tarvik/crm/contact_chronicle.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/crm/contact_editor.h"
#include "tarvik/crm/contact_rules.h"
#include "tarvik/crm/crm_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// No date is passed, so a click in the date navigator only moves the calendar and does not need
// this query again.
const QString kContacts = QStringLiteral("select * from Z$JOR_ORG_CHRONICS_SCHEDULER_SS(:EMPLOYEE_IDS, :EMPLOYEE_ID)");
const QString kContact = QStringLiteral("select * from Z$JOR_ORG_CHRONICS_SCHEDULER_SR(:ID, :EMPLOYEE_ID)");

// The images of the priorities: high, average, low.
QVector<QPixmap> priorityImages()
{
    // The position in the vector is the PRIORITY_ID that putContact uses as the image index: 0 is
    // red, 1 yellow and 2 green. Reordering the colours would change the mark shown for contacts
    // already stored.
    QVector<QPixmap> images;
    for (const QColor& c : {QColor(0xD0, 0x30, 0x30), QColor(0xE0, 0xB0, 0x20), QColor(0x40, 0xA0, 0x40)}) {
        QPixmap p(10, 10);
        // A new pixmap has undefined contents, so it is cleared before the dot is drawn.
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(c);
        painter.setPen(c.darker(140));
        painter.drawEllipse(1, 1, 8, 8);
        images << p;
    }
    return images;
}

}  // namespace

// Builds the widgets and wires the handlers but reads no data: the session, the transaction and
// the queries come only in FormCreate.
TfJOR_ORG_CHRONICS_SCHEDULER::TfJOR_ORG_CHRONICS_SCHEDULER(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fJOR_ORG_CHRONICS_SCHEDULER"));
    setWindowTitle(QStringLiteral("fJOR_ORG_CHRONICS_SCHEDULER"));
    resize(1100, 640);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    ccEmployees_ntr = new TUComboCheckListBox(this);
    ccEmployees_ntr->setObjectName(QStringLiteral("ccEmployees_ntr"));
    ccEmployees_ntr->setMinimumWidth(260);
    auto* top = new QHBoxLayout;
    top->addWidget(ccEmployees_ntr);
    top->addStretch(1);
    root->addLayout(top);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("Splitter"));
    auto* upper = new QWidget(split);
    auto* upperRow = new QHBoxLayout(upper);
    upperRow->setContentsMargins(0, 0, 0, 0);
    DateNavigator = new TimeGridNavigator(upper);
    DateNavigator->setObjectName(QStringLiteral("DateNavigator"));
    upperRow->addWidget(DateNavigator);
    Scheduler = new TimeGrid(upper);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    Scheduler->setView(TimeGridView::Day);
    Scheduler->setSlotMinutes(30);
    Scheduler->setColumnWidth(40);
    Scheduler->setWorkHours(QTime(8, 0), QTime(20, 0));
    // One column per page is enough, since FormCreate sets a single resource.
    Scheduler->setResourcesPerPage(1);
    Scheduler->setItemImages(priorityImages());
    upperRow->addWidget(Scheduler, 1);
    frMaster = new QTableWidget(split);
    frMaster->setObjectName(QStringLiteral("frMaster"));
    frMaster->setColumnCount(5);
    frMaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frMaster->setSelectionBehavior(QAbstractItemView::SelectRows);
    frMaster->setSelectionMode(QAbstractItemView::SingleSelection);
    frMaster->horizontalHeader()->setStretchLastSection(true);
    frMaster->verticalHeader()->hide();
    split->addWidget(upper);
    split->addWidget(frMaster);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    root->addWidget(split, 1);

    // Wraps a method without arguments in an action; acRefresh is built separately below because
    // RefreshScheduler needs an argument.
    auto action = [this](const char* name, void (TfJOR_ORG_CHRONICS_SCHEDULER::*slot)()) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    acAddContact = action("acAddContact", &TfJOR_ORG_CHRONICS_SCHEDULER::acAddContactExecute);
    acEditContact = action("acEditContact", &TfJOR_ORG_CHRONICS_SCHEDULER::acEditContactExecute);
    acDelContact = action("acDelContact", &TfJOR_ORG_CHRONICS_SCHEDULER::acDelContactExecute);
    acRefresh = new QAction(this);
    acRefresh->setObjectName(QStringLiteral("acRefresh"));
    connect(acRefresh, &QAction::triggered, this, [this] { RefreshScheduler(-1); });
    pmContact = new QMenu(this);
    pmContact->setObjectName(QStringLiteral("pmContact"));
    pmContact->addActions({acEditContact, acDelContact});
    pmBackground = new QMenu(this);
    pmBackground->setObjectName(QStringLiteral("pmBackground"));
    pmBackground->addActions({acAddContact, acRefresh});

    Scheduler->setWheelHandler([this](Qt::KeyboardModifiers m, int d) { return wheel(m, d); });
    // The resource is put back to the old one before the question is asked, so a drag can change
    // the time of a contact but not its column. The operator's answer is the verdict on the move.
    Scheduler->setMoveVeto([](TimeGridChange& c) {
        c.newResourceId = c.oldResourceId;
        c.onResource = true;
        return MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askafterdragcontact")));
    });
    Scheduler->setResizeVeto([](TimeGridChange&) {
        return MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askaftersizingcontact")));
    });
    connect(Scheduler, &TimeGrid::itemChanged, this, [this](std::int64_t id, bool) { modified(id); });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, &TfJOR_ORG_CHRONICS_SCHEDULER::popup);
    // A double click does not pass through popup, so the current contact is set here before the
    // action reads it.
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t id) {
        CurContactID = id;
        acEditContactExecute();
    });
    // The earlier choice is dropped. The time of the new contact comes from the grid's selection,
    // not from the cell passed here.
    connect(Scheduler, &TimeGrid::cellDoubleClicked, this, [this](std::int64_t, const QDateTime&) {
        CurContactID = -1;
        acAddContactExecute();
    });
    // Both ends get the same day, so the table lists a single day. The employee filter has not
    // changed, so the calendar is moved without a reload.
    connect(DateNavigator, &TimeGridNavigator::dateClicked, this, [this](const QDate& d) {
        DateStart = DateFinish = d;
        Scheduler->goToDate(d);
        RefreshfrMaster(-1);
    });
    // The contact id sits in the user data of column 0, where RefreshfrMaster stores it, so a
    // double click in another column has to look there too.
    connect(frMaster, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (QTableWidgetItem* it = frMaster->item(row, 0)) {
            CurContactID = it->data(Qt::UserRole).toLongLong();
            acEditContactExecute();
        }
    });
    ccEmployees_ntr->OnCheckClick = [this] { GetEmployeeIDS(); };
}

// Defined here and not in the header because the unique_ptr member can only delete a complete
// fbsql::Transaction, which the header merely declares.
TfJOR_ORG_CHRONICS_SCHEDULER::~TfJOR_ORG_CHRONICS_SCHEDULER() = default;

// The order matters: the session employee is both the first filter and the id of the calendar
// column, and RefreshfrMaster needs m_listSelect, EmployeeIDS and both dates before it runs.
void TfJOR_ORG_CHRONICS_SCHEDULER::FormCreate()
{
    TfTemplateEx::FormCreate();
    SessionEmployeeID = CurrentSession().EmployeeID().toLongLong();
    FilterVisible = CanCrmEmployeeFilter(*mainConnection(), CurrentSession().UserID(), CurrentSession().WSID());
    EmployeeIDS = QString::number(SessionEmployeeID);
    m_listSelect = crm::StoredSql(QStringLiteral("fJOR_ORG_CHRONICS_SCHEDULER"), QStringLiteral("frMaster")).value(1);
    m_trUpd = CreateMainWriteTransaction();
    DateStart = DateFinish = QDate::currentDate();
    // The calendar has one resource, the session employee, and putContact hangs the contacts of
    // all chosen employees on it.
    TimeGridResource res;
    res.id = SessionEmployeeID;
    res.name = SqlSelectString(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {id64(SessionEmployeeID)});
    Scheduler->setResources({res});
    QStringList titles;
    for (const char* key : {"contacttime", "contactorg", "contactperson", "contactemployee", "contactmessage"})
        titles << FormMessage(QLatin1String(key));
    frMaster->setHorizontalHeaderLabels(titles);
    RefreshfrMaster(-1);
    RefreshScheduler(-1);
    ccEmployees_ntr->setVisible(FilterVisible);
}

void TfJOR_ORG_CHRONICS_SCHEDULER::FormShow()
{
    TfTemplateEx::FormShow();
    Scheduler->goToDate(QDate::currentDate());
    DateNavigator->setDate(QDate::currentDate());
    // The list is filled only once: a later show finds entries in it and leaves them and the
    // operator's checks as they are.
    if (!FilterVisible || ccEmployees_ntr->count() > 0)
        return;
    // The entry for all contacts carries a null value instead of an employee id. The operator's
    // own entry starts checked, which matches the EmployeeIDS set in FormCreate.
    ccEmployees_ntr->AddChecked(FormMessage(QStringLiteral("showallcontacts")), false, QVariant());
    ccEmployees_ntr->AddChecked(FormMessage(QStringLiteral("mycontacts")), true, id64(SessionEmployeeID));
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from Z$JOR_ORG_CHRONICS_SCHED_EMP_S"), {}, rows);
    for (const QVariantList& r : std::as_const(rows))
        ccEmployees_ntr->AddChecked(r.value(1).toString(), false, r.value(0));
}

// Hands the values and check marks to ContactEmployeeFilter, then reloads both views, because both
// queries take the resulting EmployeeIDS.
void TfJOR_ORG_CHRONICS_SCHEDULER::GetEmployeeIDS()
{
    std::vector<CheckedItem> items;
    for (int i = 0; i < ccEmployees_ntr->count(); ++i)
        items.push_back({ccEmployees_ntr->GetValue(i), ccEmployees_ntr->IsChecked(i)});
    EmployeeIDS = ContactEmployeeFilter(FilterVisible, SessionEmployeeID, items);
    RefreshfrMaster(-1);
    RefreshScheduler(-1);
}

// Places one query row in the calendar. The row brings the start as DATE_TIME and the end as
// FINISH_; colour and priority are optional, and a null leaves what a new TimeGridItem has.
void TfJOR_ORG_CHRONICS_SCHEDULER::putContact(const QVariantMap& row)
{
    const std::int64_t id = row.value(QStringLiteral("ID")).toLongLong();
    m_rows.insert(id, row);
    TimeGridItem it;
    it.id = id;
    it.resourceId = SessionEmployeeID;
    it.start = row.value(QStringLiteral("DATE_TIME")).toDateTime();
    it.stop = row.value(QStringLiteral("FINISH_")).toDateTime();
    it.caption = row.value(QStringLiteral("CAPTION")).toString();
    it.hint = it.caption;
    if (isSet(row.value(QStringLiteral("LABEL_COLOR"))))
        it.color = TimeGridColorFromBgr(row.value(QStringLiteral("LABEL_COLOR")).toLongLong());
    if (isSet(row.value(QStringLiteral("PRIORITY_ID"))))
        it.images = {row.value(QStringLiteral("PRIORITY_ID")).toInt()};
    Scheduler->putItem(it);
}

// A positive id refreshes that item alone, while 0 or less rebuilds the whole calendar. So
// acRefresh passes -1, and an edit that ends with id 0 reloads everything as well.
void TfJOR_ORG_CHRONICS_SCHEDULER::RefreshScheduler(std::int64_t contactId)
{
    // One map serves both queries: the full one names the two employee parameters, the single one
    // names ID and EMPLOYEE_ID.
    const QVariantMap params = {{QStringLiteral("EMPLOYEE_IDS"), EmployeeIDS},
                                {QStringLiteral("EMPLOYEE_ID"), id64(SessionEmployeeID)},
                                {QStringLiteral("ID"), id64(contactId)}};
    auto tr = CreateMainReadTransaction();
    Scheduler->beginUpdate();
    if (contactId > 0) {
        const QList<QVariantMap> rows = crm::SelectMaps(*tr, kContact, params);
        // When the query no longer returns the contact, its item is taken off the calendar too.
        if (rows.isEmpty()) {
            m_rows.remove(contactId);
            Scheduler->removeItem(contactId);
        } else {
            putContact(rows.front());
        }
    } else {
        m_rows.clear();
        Scheduler->setItems({});
        for (const QVariantMap& r : crm::SelectMaps(*tr, kContacts, params))
            putContact(r);
    }
    Scheduler->endUpdate();
    tr->commit();
}

// Rereads the whole list whatever the id is; the id only picks the row to select afterwards, and
// callers pass -1 where none has to be selected.
void TfJOR_ORG_CHRONICS_SCHEDULER::RefreshfrMaster(std::int64_t contactId)
{
    auto tr = CreateMainReadTransaction();
    const QList<QVariantMap> rows = crm::SelectMaps(*tr, m_listSelect,
                                                    {{QStringLiteral("EMPLOYEE_IDS"), EmployeeIDS},
                                                     {QStringLiteral("IN_DATE_START"), DateStart},
                                                     {QStringLiteral("IN_DATE_FINISH"), DateFinish}});
    tr->commit();
    frMaster->setRowCount(int(rows.size()));
    int r = 0;
    int current = -1;
    for (const QVariantMap& row : rows) {
        auto* when = new QTableWidgetItem(
            row.value(QStringLiteral("DATE_TIME")).toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        when->setData(Qt::UserRole, row.value(QStringLiteral("ID")));
        frMaster->setItem(r, 0, when);
        frMaster->setItem(r, 1, new QTableWidgetItem(row.value(QStringLiteral("ORG_NAME")).toString()));
        frMaster->setItem(r, 2, new QTableWidgetItem(row.value(QStringLiteral("CONTACT_NAME")).toString()));
        frMaster->setItem(r, 3, new QTableWidgetItem(row.value(QStringLiteral("EMPLOYEE_NAME")).toString()));
        // Line breaks and runs of spaces in the message become single spaces, so that it fits one
        // table line.
        frMaster->setItem(r, 4, new QTableWidgetItem(row.value(QStringLiteral("MESSAGE_ID")).toString().simplified()));
        if (row.value(QStringLiteral("ID")).toLongLong() == contactId)
            current = r;
        ++r;
    }
    if (current >= 0)
        frMaster->selectRow(current);
    frMaster->resizeColumnsToContents();
}

// Shift with the wheel changes the slot length, with NextSlotMinutes giving the next value from
// the current one and the delta. Without Shift it returns false and changes nothing.
bool TfJOR_ORG_CHRONICS_SCHEDULER::wheel(Qt::KeyboardModifiers mods, int delta)
{
    if (!(mods & Qt::ShiftModifier))
        return false;
    Scheduler->setSlotMinutes(NextSlotMinutes(Scheduler->slotMinutes(), delta));
    return true;
}

// Anything but an item under the mouse gives -1, so that an earlier choice does not linger.
void TfJOR_ORG_CHRONICS_SCHEDULER::GetSchedulerCurContact(const QPoint& pos)
{
    const TimeGridHit hit = Scheduler->hitTest(pos);
    CurContactID = hit.kind == TimeGridHit::Item ? hit.itemId : -1;
}

// The hit passed in is not used: the position is tested again to set CurContactID, which then
// picks the menu. This has to come before the menu opens, as its edit and delete actions read the
// id.
void TfJOR_ORG_CHRONICS_SCHEDULER::popup(const TimeGridHit&, const QPoint& globalPos)
{
    GetSchedulerCurContact(Scheduler->mapFromGlobal(globalPos));
    (CurContactID > 0 ? pmContact : pmBackground)->popup(globalPos);
}

// Inserts the contact first and edits it afterwards, because the editor loads its data by id
// through the same transaction. Nothing is inserted while grp_id is unset.
void TfJOR_ORG_CHRONICS_SCHEDULER::acAddContactExecute()
{
    GetDefaultNode(QStringLiteral("JOR_ORG_CHRONICS"), true, grp_id);
    if (!isSet(grp_id))
        return;
    // Without a valid selection the contact starts on the day of the date navigator at the current
    // time and lasts 30 minutes: at 14:10 it becomes 14:10 to 14:40.
    TimeGridSelection sel = Scheduler->selection();
    if (!sel.isValid()) {
        sel.start = QDateTime(DateStart, QTime::currentTime());
        sel.stop = sel.start.addSecs(30 * 60);
    }
    std::int64_t id = GenID(QStringLiteral("GEN_JOR_ORG_CHRONICS_ID"));
    // The new contact stays uncommitted in the write transaction until its editor has closed.
    crm::ExecNamed(*m_trUpd,
                   QStringLiteral("insert into JOR_ORG_CHRONICS (ID, GRP_ID, CONTACT_ID, EMPLOYEE_ID, DATE_TIME, "
                                  "DATE_TIME_TO, STATE, PRIORITY_ID) values(:ID, :GRP_ID, :CONTACT_ID, :EMPLOYEE_ID, "
                                  ":DATE_TIME, :FINISH_, :STATE_ID, :PRIORITY_ID)"),
                   {{QStringLiteral("ID"), id64(id)},
                    {QStringLiteral("GRP_ID"), grp_id},
                    {QStringLiteral("EMPLOYEE_ID"), id64(SessionEmployeeID)},
                    {QStringLiteral("DATE_TIME"), sel.start},
                    {QStringLiteral("FINISH_"), sel.stop},
                    {QStringLiteral("STATE_ID"), 0},
                    {QStringLiteral("PRIORITY_ID"), 1}});
    if (TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::EditContact(id, this, m_trUpd.get()))
        RefreshfrMaster(-1);
    // Runs whatever the editor returned, and 0 reloads all items; the table above is reread only
    // after a successful edit.
    RefreshScheduler(0);
}

void TfJOR_ORG_CHRONICS_SCHEDULER::acEditContactExecute()
{
    if (CurContactID <= 0)
        return;
    // A copy is passed because EditContact takes the id by reference and may set it to 0 when
    // another contact was planned. RefreshScheduler then reloads the whole calendar instead of one
    // item, and CurContactID keeps its value.
    std::int64_t id = CurContactID;
    if (!TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR::EditContact(id, this, m_trUpd.get()))
        return;
    RefreshfrMaster(-1);
    RefreshScheduler(id);
}

// Deletes and commits at once, then takes the item off the calendar without a query. CurContactID
// goes back to -1, so a second call does nothing.
void TfJOR_ORG_CHRONICS_SCHEDULER::acDelContactExecute()
{
    if (CurContactID <= 0)
        return;
    crm::ExecNamed(*m_trUpd, QStringLiteral("delete from JOR_ORG_CHRONICS where ID = :ID"),
                   {{QStringLiteral("ID"), id64(CurContactID)}});
    m_trUpd->commit();
    m_rows.remove(CurContactID);
    Scheduler->removeItem(CurContactID);
    CurContactID = -1;
    RefreshfrMaster(-1);
}

// Takes the new start and end from the grid item and commits them at once; an id the grid does not
// know is ignored. The calendar already shows the change, so only the table is reread, and the
// contact's row is selected if the listed day contains it.
void TfJOR_ORG_CHRONICS_SCHEDULER::modified(std::int64_t id)
{
    const TimeGridItem* it = Scheduler->item(id);
    if (!it)
        return;
    crm::ExecNamed(*m_trUpd,
                   QStringLiteral("update jor_org_chronics set DATE_TIME = :DATE_TIME, DATE_TIME_TO = :FINISH_ where ID = :ID"),
                   {{QStringLiteral("DATE_TIME"), it->start}, {QStringLiteral("FINISH_"), it->stop},
                    {QStringLiteral("ID"), id64(id)}});
    m_trUpd->commit();
    RefreshfrMaster(id);
}

// The key under which the form is registered is its object name without the leading f.
void RegisterContactChronicleForms()
{
    RegisterTableForm(QStringLiteral("JOR_ORG_CHRONICS_SCHEDULER"),
                      [](QWidget* o) { return new TfJOR_ORG_CHRONICS_SCHEDULER(o); });
}

}  // namespace tarvik
