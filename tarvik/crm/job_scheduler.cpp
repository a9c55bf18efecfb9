/*
 * Shows the session employee's jobs as bars on a time chart, with arrows for the links between
 * them, and lets the user add, edit, move, link, start, finish and delete them. ReloadJobs reads
 * the rows with the current filters, and putJob spreads each over m_rows, m_links and the chart,
 * which must stay in step. Chart and menu actions work on CurEvent, where -1 means no job. Writes
 * of jobs go through the long-lived m_trUpd, which is also lent to the job editor. While
 * EventJustCreate is set, that transaction holds an uncommitted new job, so the update and refresh
 * paths must not commit it.
 */
#include "tarvik/crm/job_scheduler.h"

#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/default_node.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/crm/crm_sql.h"
#include "tarvik/crm/job_editor.h"
#include "tarvik/crm/jobs_filters.h"
#include "tarvik/crm/jobs_links.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

namespace {

// The image of a job the employee is working on now: a small clock.
QVector<QPixmap> inProgressImages()
{
    // The list has a single picture, so its index is 0; updateImages uses that number to mark a
    // bar.
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x20, 0x70, 0x30), 1.2));
    painter.setBrush(QColor(0x70, 0xD0, 0x70));
    painter.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    painter.drawLine(QPointF(6, 6), QPointF(6, 2.5));
    painter.drawLine(QPointF(6, 6), QPointF(8.5, 7.5));
    return {p};
}

// Used when SYS_SQL has no select for this form; its parameters are among the names selectParams
// supplies.
const QString kSelect = QStringLiteral("select * from Z$JOR_JOB_SCHEDULER_S(:ID, :_FILTER, 1)");

}  // namespace

// The links of the shown jobs, drawn over the chart as arrows from a job to the job it
// points to, and the line of a link being drawn.
class JobLinkLayer : public QWidget {
public:
    // The layer is a child of the chart and lies over it. It lets mouse events through, so bars
    // below it can still be clicked and dragged, and it paints no background that would hide them.
    explicit JobLinkLayer(TfJOR_JOB_SCHEDULER* form) : QWidget(form->Scheduler), m_form(form)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x30, 0x50, 0xA0), 1.5));
        for (auto it = m_form->m_links.cbegin(); it != m_form->m_links.cend(); ++it) {
            // A job without a rectangle on the chart cannot anchor an arrow, so a link is drawn
            // only when both of its ends have one.
            const QRect from = m_form->Scheduler->itemRect(it.key());
            if (from.isNull())
                continue;
            for (const JobLink& l : it.value()) {
                const QRect to = m_form->Scheduler->itemRect(l.linkId);
                if (to.isNull())
                    continue;
                // The relation picks the edge at each end. 0 runs from the source's right edge to
                // the target's left, 1 from left to left, 2 from right to right and 3 from left to
                // right.
                const bool fromStart = l.relation == 1 || l.relation == 3;
                const bool toStart = l.relation == 0 || l.relation == 1;
                const QPointF a(fromStart ? from.left() : from.right(), from.center().y());
                const QPointF b(toStart ? to.left() : to.right(), to.center().y());
                QPainterPath path(a);
                // The control points lie 20 pixels outside the bars, so the curve leaves and
                // enters horizontally. For a target's left edge that is -8 * 2.5 = -20.
                const double dx = toStart ? -8 : 8;
                path.cubicTo(a + QPointF(fromStart ? -20 : 20, 0), b + QPointF(dx * 2.5, 0), b);
                p.drawPath(path);
                // The sign turns the arrowhead. At a left edge s is 1, so the base lies 6 pixels
                // to the left of b and the tip points right into the bar; at a right edge it is
                // mirrored.
                const double s = toStart ? 1 : -1;
                p.setBrush(p.pen().color());
                p.drawPolygon(QPolygonF({b, b + QPointF(-6 * s, -4), b + QPointF(-6 * s, 4)}));
                // drawPath fills with the current brush, so a brush left set would fill the area
                // under the next curve.
                p.setBrush(Qt::NoBrush);
            }
        }
        // While a link is being drawn, a dashed line runs from the middle of the source bar to the
        // last mouse position.
        if (m_form->IsStartLink && m_form->StartLinkEvID >= 0) {
            const QRect from = m_form->Scheduler->itemRect(m_form->StartLinkEvID);
            p.setPen(QPen(QColor(0x30, 0x50, 0xA0), 1, Qt::DashLine));
            p.drawLine(from.center(), m_form->m_linkEnd);
        }
    }

private:
    TfJOR_JOB_SCHEDULER* m_form;
};

TfJOR_JOB_SCHEDULER::TfJOR_JOB_SCHEDULER(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fJOR_JOB_SCHEDULER"));
    setWindowTitle(QStringLiteral("fJOR_JOB_SCHEDULER"));
    resize(1100, 600);
    buildLayout();
}

TfJOR_JOB_SCHEDULER::~TfJOR_JOB_SCHEDULER() = default;

void TfJOR_JOB_SCHEDULER::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnControl"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto check = [&](const char* name) {
        auto* c = new QCheckBox(panel);
        c->setObjectName(QLatin1String(name));
        row->addWidget(c);
        return c;
    };
    chkEventStyle = check("chkEventStyle");
    chkViewGanttScales = check("chkViewGanttScales");
    chkShowResTime = check("chkShowResTime");
    chkShowNotComplete = check("chkShowNotComplete");
    auto* combo = new TUComboBoxEx(panel);
    combo->setObjectName(QStringLiteral("cbFilterChecked"));
    combo->setMinimumWidth(160);
    cbFilterChecked = combo;
    row->addWidget(combo);
    cbEmployeesFilter_NTR = new TUComboCheckListBox(panel);
    cbEmployeesFilter_NTR->setObjectName(QStringLiteral("cbEmployeesFilter_NTR"));
    cbEmployeesFilter_NTR->setMinimumWidth(220);
    row->addWidget(cbEmployeesFilter_NTR);
    row->addStretch(1);
    // The filter gives the chart the keyboard focus when the mouse enters this panel.
    panel->installEventFilter(this);
    root->addWidget(panel);

    Scheduler = new TimeGrid(this);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    Scheduler->setView(TimeGridView::Month);
    Scheduler->setColumnWidth(45);
    Scheduler->setResourcesPerPage(3);
    Scheduler->setWorkHours(QTime(9, 0), QTime(20, 0));
    Scheduler->setItemImages(inProgressImages());
    Scheduler->installEventFilter(this);
    root->addWidget(Scheduler, 1);
    // The layer belongs to no layout; eventFilter gives it the chart's size on each resize, and
    // layoutChanged repaints it when bars shift.
    m_linkLayer = new JobLinkLayer(this);
    connect(Scheduler, &TimeGrid::layoutChanged, m_linkLayer, qOverload<>(&QWidget::update));
    connect(Scheduler, &TimeGrid::itemChanged, this, [this](std::int64_t id, bool) { postModified(id); });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, &TfJOR_JOB_SCHEDULER::popup);
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t id) {
        CurEvent = id;
        acEditJobExecute();
    });
    // A double click on an empty cell clears CurEvent and starts a new job. The cell's own date is
    // not used here: acAddJobExecute takes the chart's selection.
    connect(Scheduler, &TimeGrid::cellDoubleClicked, this, [this](std::int64_t, const QDateTime&) {
        CurEvent = -1;
        CurResID = 1;
        acAddJobExecute();
    });
    connect(Scheduler, &TimeGrid::itemClicked, this, [this](std::int64_t id) { CurEvent = id; });
    Scheduler->setHintText([this](const TimeGridItem& it) { return HintText(it); });
    Scheduler->setItemPainter(
        [this](QPainter& p, const QRect& r, const TimeGridItem& it) { return paintBar(p, r, it); });
    Scheduler->setWheelHandler([this](Qt::KeyboardModifiers m, int d) { return wheel(m, d); });
    // Outside link drawing, the target resource is set back to the old one before the question, so
    // a drag can move a job in time but not to another resource.
    Scheduler->setMoveVeto([this](TimeGridChange& c) {
        if (IsStartLink)
            return true;
        c.newResourceId = c.oldResourceId;
        c.onResource = true;
        return MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askafterdragevent")));
    });
    Scheduler->setResizeVeto([](TimeGridChange&) {
        return MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askaftersizingevent")));
    });

    // Each action is also added to the form itself, so it belongs to the form as well as to a
    // popup menu.
    auto action = [this](const char* name, void (TfJOR_JOB_SCHEDULER::*slot)()) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
        return a;
    };
    acAddJob = action("acAddJob", &TfJOR_JOB_SCHEDULER::acAddJobExecute);
    acEditJob = action("acEditJob", &TfJOR_JOB_SCHEDULER::acEditJobExecute);
    acDelJob = action("acDelJob", &TfJOR_JOB_SCHEDULER::acDelJobExecute);
    acStartJob = action("acStartJob", &TfJOR_JOB_SCHEDULER::acStartJobExecute);
    acFinishJob = action("acFinishJob", &TfJOR_JOB_SCHEDULER::acFinishJobExecute);
    acRefresh = action("acRefresh", &TfJOR_JOB_SCHEDULER::ReloadJobs);
    acGoToToday = action("acGoToToday", &TfJOR_JOB_SCHEDULER::acGoToTodayExecute);
    pmEvent = new QMenu(this);
    pmEvent->setObjectName(QStringLiteral("pmEvent"));
    pmEvent->addActions({acEditJob, acDelJob, acStartJob, acFinishJob});
    pmBackground = new QMenu(this);
    pmBackground->setObjectName(QStringLiteral("pmBackground"));
    pmBackground->addActions({acAddJob, acRefresh, acGoToToday});

    // A repaint is enough here, because paintBar reads the check box each time it draws a bar.
    connect(chkEventStyle, &QCheckBox::toggled, Scheduler, qOverload<>(&QWidget::update));
    connect(chkViewGanttScales, &QCheckBox::toggled, this, &TfJOR_JOB_SCHEDULER::chkViewGanttScalesClick);
    connect(chkShowResTime, &QCheckBox::toggled, this, &TfJOR_JOB_SCHEDULER::chkShowResTimeClick);
    connect(chkShowNotComplete, &QCheckBox::toggled, this, &TfJOR_JOB_SCHEDULER::chkShowNotCompleteClick);
    cbEmployeesFilter_NTR->OnExit = [this] { cbEmployeesFilterExit(); };
}

// Prepares the statements, the write transaction, the filters and the chart's resource before the
// first load, since ReloadJobs uses the select, the filters and the resource.
void TfJOR_JOB_SCHEDULER::FormCreate()
{
    TfTemplateEx::FormCreate();
    EventJustCreate = false;
    EventJustCreateAndDelete = false;
    SessionEmployeeID = CurrentSession().EmployeeID().toLongLong();
    m_select = kSelect;
    const QHash<int, QString> stored = crm::StoredSql(QStringLiteral("fJOR_JOB_SCHEDULER"), QStringLiteral("qr"));
    // The SQL_TYPE numbers are used as 1 select, 2 insert, 3 update, 4 delete and 5 select of one
    // job. The fallbacks for 1 and 4 apply only when the type is absent; a stored empty text would
    // still be taken. Without type 5, refreshJob reloads the whole list.
    m_select = stored.value(1, m_select);
    m_insert = stored.value(2);
    m_update = stored.value(3);
    m_delete = stored.value(4, QStringLiteral("delete from JOR_JOB_SCHEDULER where ID = :OLD_ID"));
    m_refresh = stored.value(5);
    m_trUpd = CreateMainWriteTransaction();
    SHOW_COMPLETE = 0;
    FILTER_.clear();
    SHOW_CHECKED = 0;
    // The chart has one resource, the session's employee, and putJob places every job on it,
    // whoever its executors are.
    TimeGridResource res;
    res.id = SessionEmployeeID;
    res.name = SqlSelectString(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {id64(SessionEmployeeID)});
    Scheduler->setResources({res});
    ReloadJobs();
}

void TfJOR_JOB_SCHEDULER::FormShow()
{
    TfTemplateEx::FormShow();
    acGoToTodayExecute();
    auto* combo = static_cast<TUComboBoxEx*>(cbFilterChecked);
    // The handler is detached while the box is filled and set, so that preparing the form does not
    // reload the jobs; it is attached again once the value stands.
    combo->OnChange = nullptr;
    // The two choices are added just once, even if the form is shown again, whereas the employee
    // list below is rebuilt each time.
    if (combo->valueCount() == 0) {
        combo->AddValue(FormMessage(QStringLiteral("jobshowall")), 0);
        combo->AddValue(FormMessage(QStringLiteral("jobshownotchecked")), 1);
    }
    combo->SetValue(0);
    combo->OnChange = [this] { cbFilterCheckedChange(); };
    cbEmployeesFilter_NTR->clear();
    // The "all" entry sits at index 0 with an empty value and starts checked;
    // cbEmployeesFilterExit relies on the employees starting at index 1.
    cbEmployeesFilter_NTR->AddChecked(FormMessage(QStringLiteral("showalljob")), true, QString());
    TResults rows;
    SqlSelectRows(QStringLiteral("SELECT * FROM Z$JOR_JOB_SCHEDULER_RES_S(:ID)"), {id64(SessionEmployeeID)}, rows);
    for (const QVariantList& r : std::as_const(rows))
        cbEmployeesFilter_NTR->AddChecked(r.value(1).toString(), false, r.value(0));
}

// The filter is given under two names, so a select may use either :FILTER_ or :_FILTER. Binding
// goes by the names in the statement, so entries it does not mention do no harm.
QVariantMap TfJOR_JOB_SCHEDULER::selectParams() const
{
    return {{QStringLiteral("ID"), id64(SessionEmployeeID)},
            {QStringLiteral("FILTER_"), FILTER_},
            {QStringLiteral("_FILTER"), FILTER_},
            {QStringLiteral("SHOW_COMPLETE"), SHOW_COMPLETE},
            {QStringLiteral("SHOW_CHECKED"), SHOW_CHECKED}};
}

void TfJOR_JOB_SCHEDULER::ReloadJobs()
{
    // Reads in a transaction of its own, which sees only committed data: a change made in m_trUpd
    // must be committed before calling this for the reload to show it.
    auto tr = CreateMainReadTransaction();
    const QList<QVariantMap> rows = crm::SelectMaps(*tr, m_select, selectParams());
    tr->commit();
    Scheduler->beginUpdate();
    m_rows.clear();
    m_links.clear();
    // Clearing the chart together with both maps removes jobs that no longer pass the filter. It
    // also drops the old images, which updateImages then determines afresh.
    Scheduler->setItems({});
    for (const QVariantMap& r : rows)
        putJob(r);
    updateImages();
    Scheduler->endUpdate();
    m_linkLayer->update();
}

void TfJOR_JOB_SCHEDULER::putJob(const QVariantMap& row)
{
    const std::int64_t id = row.value(QStringLiteral("ID")).toLongLong();
    m_rows.insert(id, row);
    const QByteArray blob = row.value(QStringLiteral("TASK_LINKS")).toByteArray();
    // Links that cannot be decoded count as none, so the job is still shown, only without arrows.
    m_links.insert(id, DecodeTaskLinks(blob).value_or(std::vector<JobLink>{}));
    TimeGridItem it;
    it.id = id;
    it.resourceId = SessionEmployeeID;
    it.start = row.value(QStringLiteral("START_")).toDateTime();
    it.stop = row.value(QStringLiteral("FINISH")).toDateTime();
    // A missing finish, or one not after the start, would give a bar with no length, so one hour
    // is used: 10:00 to 10:00 is shown as 10:00 to 11:00. The stored row keeps its value until the
    // job is changed on the chart.
    if (!it.stop.isValid() || it.stop <= it.start)
        it.stop = it.start.addSecs(3600);
    it.caption = row.value(QStringLiteral("CAPTION")).toString();
    it.status = row.value(QStringLiteral("TASK_COMPLETE")).toInt();
    if (isSet(row.value(QStringLiteral("LABEL_COLOR"))))
        it.color = TimeGridColorFromBgr(row.value(QStringLiteral("LABEL_COLOR")).toLongLong());
    // The row does not say whether work is in progress, so the bar's current images are carried
    // over until updateImages checks them.
    if (const TimeGridItem* old = Scheduler->item(id))
        it.images = old->images;
    Scheduler->putItem(it);
}

// Reads one job again after a change, through the write transaction so that uncommitted changes
// are seen too. If the select returns nothing, the bar stays as it was.
void TfJOR_JOB_SCHEDULER::refreshJob(std::int64_t eventId)
{
    if (m_refresh.isEmpty())
        return ReloadJobs();
    const QList<QVariantMap> rows = crm::SelectMaps(*m_trUpd, m_refresh, {{QStringLiteral("ID"), id64(eventId)}});
    // Ends the transaction the select ran in, unless a new job is still waiting in it for its
    // editor: a commit then would make the job permanent before the user has accepted it.
    if (m_trUpd->isActive() && !EventJustCreate)
        m_trUpd->commit();
    if (!rows.isEmpty())
        putJob(rows.front());
    updateImages();
    m_linkLayer->update();
}

void TfJOR_JOB_SCHEDULER::updateImages()
{
    Scheduler->beginUpdate();
    for (TimeGridItem it : Scheduler->items()) {
        // Asks the database once for each bar, so the cost grows with the number of jobs shown.
        // Bars whose images have not changed are not put again.
        const QVector<int> images = HasOpenFact(*mainConnection(), it.id, SessionEmployeeID) ? QVector<int>{0} : QVector<int>{};
        if (images != it.images) {
            it.images = images;
            Scheduler->putItem(it);
        }
    }
    Scheduler->endUpdate();
}

// The pointer refers into m_rows and must not be kept across a reload or another change of that
// map. Null means the job is not loaded.
const QVariantMap* TfJOR_JOB_SCHEDULER::JobRow(std::int64_t eventId) const
{
    auto it = m_rows.constFind(eventId);
    return it == m_rows.cend() ? nullptr : &it.value();
}

std::vector<JobLink> TfJOR_JOB_SCHEDULER::TaskLinks(std::int64_t eventId) const
{
    return m_links.value(eventId);
}

// The creator's name is looked up each time a hint is built, while the caption and completion come
// from the loaded row. A job that is not loaded gives an empty hint.
QString TfJOR_JOB_SCHEDULER::HintText(const TimeGridItem& item) const
{
    const QVariantMap* row = JobRow(item.id);
    if (!row)
        return {};
    const QString creator = SqlSelectString(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"),
                                            {row->value(QStringLiteral("CREATER_ID"))});
    return QStringLiteral("<b>") + FormMessage(QStringLiteral("eventcreater")) + QStringLiteral("</b>: ") + creator +
           QStringLiteral("<p><b>") + FormMessage(QStringLiteral("eventjob")) + QStringLiteral("</b>: \"") +
           row->value(QStringLiteral("CAPTION")).toString() + QStringLiteral("\"<p><b>") +
           FormMessage(QStringLiteral("eventtaskcomplete")) + QStringLiteral("</b>: ") +
           QString::number(row->value(QStringLiteral("TASK_COMPLETE")).toInt()) + QStringLiteral("%");
}

bool TfJOR_JOB_SCHEDULER::paintBar(QPainter& p, const QRect& r, const TimeGridItem& item) const
{
    const QColor base = item.color.isValid() ? item.color : QColor(0xC8, 0xD8, 0xF0);
    p.fillRect(r, base);
    if (chkEventStyle->isChecked()) {
        // The completed share of the job, in the chart's progress colour.
        QRect done = r;
        // For a bar 90 pixels wide and 50 percent done, 90 * 50 / 100 gives a green part of 45
        // pixels. Clamping keeps a status such as 130 from painting past the bar's end.
        done.setWidth(int(std::lround(r.width() * std::clamp(item.status, 0, 100) / 100.0)));
        p.fillRect(done, QColor(0x32, 0xCD, 0x32));
    }
    return true;
}

bool TfJOR_JOB_SCHEDULER::wheel(Qt::KeyboardModifiers mods, int delta)
{
    if (!(mods & Qt::ShiftModifier))
        return false;
    if (delta == 0)
        return true;
    // Each Shift+wheel event changes the width by 5, but not below 10: from 45, seven steps down
    // reach 10 and further ones change nothing.
    Scheduler->setColumnWidth(std::max(10, Scheduler->columnWidth() + (delta > 0 ? 5 : -5)));
    return true;
}

void TfJOR_JOB_SCHEDULER::acGoToTodayExecute()
{
    // Starts the view three days before today, so recent jobs stay visible beside the current
    // ones.
    Scheduler->goToDate(QDate::currentDate().addDays(-3));
}

void TfJOR_JOB_SCHEDULER::chkViewGanttScalesClick()
{
    Scheduler->setView(chkViewGanttScales->isChecked() ? TimeGridView::Day : TimeGridView::Month);
    // Scrolls back to the days around today after the view has changed.
    acGoToTodayExecute();
}

void TfJOR_JOB_SCHEDULER::chkShowResTimeClick()
{
    if (chkShowResTime->isChecked())
        Scheduler->setWorkHours(QTime(0, 0), QTime(23, 59, 59, 999));
    else
        Scheduler->setWorkHours(QTime(9, 0), QTime(20, 0));
}

void TfJOR_JOB_SCHEDULER::chkShowNotCompleteClick()
{
    SHOW_COMPLETE = chkShowNotComplete->isChecked() ? 1 : 0;
    ReloadJobs();
}

void TfJOR_JOB_SCHEDULER::cbFilterCheckedChange()
{
    SHOW_CHECKED = static_cast<TUComboBoxEx*>(cbFilterChecked)->Value().toInt();
    ReloadJobs();
}

// Turns the checked entries into FILTER_ when the list is left, so ticking several employees costs
// one reload instead of one for each tick.
void TfJOR_JOB_SCHEDULER::cbEmployeesFilterExit()
{
    std::vector<CheckedItem> items;
    for (int i = 0; i < cbEmployeesFilter_NTR->count(); ++i)
        items.push_back({cbEmployeesFilter_NTR->GetValue(i), cbEmployeesFilter_NTR->IsChecked(i)});
    FILTER_ = JobEmployeeFilter(items);
    // Employees that are unchecked in items after the filter was built are unchecked in the box as
    // well, so the box agrees with the filter in force. Entry 0, the "all" choice, is left as the
    // user set it.
    for (int i = 1; i < int(items.size()); ++i)
        if (!items[std::size_t(i)].checked && cbEmployeesFilter_NTR->IsChecked(i))
            cbEmployeesFilter_NTR->SetCheck(i, false);
    ReloadJobs();
}

void TfJOR_JOB_SCHEDULER::HitTestCurrent(const QPoint& pos)
{
    const TimeGridHit hit = Scheduler->hitTest(pos);
    CurEvent = hit.kind == TimeGridHit::Item ? hit.itemId : -1;
    // CurResID serves here only as a flag: 1 over a place where a job may be added, -1 over
    // nothing or the time header. It is not the id of the chart's resource.
    CurResID = hit.kind == TimeGridHit::None || hit.kind == TimeGridHit::TimeHeader ? -1 : 1;
}

void TfJOR_JOB_SCHEDULER::popup(const TimeGridHit&, const QPoint& globalPos)
{
    // Sets CurEvent from the position of the click, so the menu's actions work on the job under
    // the pointer and not on one clicked earlier.
    HitTestCurrent(Scheduler->mapFromGlobal(globalPos));
    if (CurEvent >= 0) {
        const bool open = HasOpenFact(*mainConnection(), CurEvent, SessionEmployeeID);
        // Start and finish exclude each other: whichever fits the employee's open work on this job
        // is shown.
        acStartJob->setVisible(!open);
        acFinishJob->setVisible(open);
        pmEvent->popup(globalPos);
    } else {
        pmBackground->popup(globalPos);
    }
}

// Inserts the job first and then opens the usual editor on it, so creating and editing share one
// dialog. A default folder is required; without one nothing is created.
void TfJOR_JOB_SCHEDULER::acAddJobExecute()
{
    QVariant folder;
    GetDefaultNode(QStringLiteral("JOR_JOB_SCHEDULER"), true, folder);
    if (!isSet(folder))
        return;
    // Set before the insert, because from then on m_trUpd holds a job the user may still reject;
    // postModified and refreshJob check this flag before they commit.
    EventJustCreate = true;
    // Cleared however the creation ends, an error of the editor included.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{EventJustCreate};
    TimeGridSelection sel = Scheduler->selection();
    // With no range selected on the chart the job runs for 24 hours, from 9:00 today to 9:00
    // tomorrow.
    if (!sel.isValid()) {
        sel.start = QDateTime(QDate::currentDate(), QTime(9, 0));
        sel.stop = sel.start.addDays(1);
    }
    const std::int64_t id = GenID(QStringLiteral("GEN_JOR_JOB_SCHEDULER_ID"));
    // Parameters of the stored insert that are not listed here are bound as Null.
    const QVariantMap row = {{QStringLiteral("ID"), id64(id)},
                             {QStringLiteral("GRP_ID"), folder},
                             {QStringLiteral("CREATER_ID"), id64(SessionEmployeeID)},
                             {QStringLiteral("JOB_WEIGHT"), 0},
                             {QStringLiteral("IS_CHECKED"), 0},
                             {QStringLiteral("TYPE_ID"), 0},
                             {QStringLiteral("OPTIONS"), 0},
                             {QStringLiteral("STATE"), 0},
                             {QStringLiteral("TASK_COMPLETE"), 0},
                             {QStringLiteral("START_"), sel.start},
                             {QStringLiteral("FINISH"), sel.stop},
                             {QStringLiteral("LABEL_COLOR"),
                              id64(TimeGridColorToBgr(QApplication::palette().color(QPalette::Base)))}};
    // The new job stays uncommitted in the write transaction until its editor has closed.
    crm::ExecNamed(*m_trUpd, m_insert, row);
    const bool saved = TfJOR_JOB_SCHEDULER_EDITOR::EditEvent(this, m_trUpd.get(), id);
    // A saved job has been committed by the editor, so the separate read transaction of ReloadJobs
    // finds it.
    if (saved) {
        ReloadJobs();
    } else {
        // The flag skips the question about deleting, since the user has already turned the job
        // down in the editor. deleteJob then removes whatever is left of it in the link table, in
        // both maps and on the chart.
        EventJustCreateAndDelete = true;
        deleteJob(id);
        EventJustCreateAndDelete = false;
    }
}

void TfJOR_JOB_SCHEDULER::acEditJobExecute()
{
    if (CurEvent < 0)
        return;
    if (TfJOR_JOB_SCHEDULER_EDITOR::EditEvent(this, m_trUpd.get(), CurEvent))
        ReloadJobs();
}

void TfJOR_JOB_SCHEDULER::deleteJob(std::int64_t eventId)
{
    // The question is asked only for a deletion started by the user, and its answer is kept in
    // m_deleteAnswer, so further calls within the same deletion would not ask again.
    if (!EventJustCreateAndDelete && EventDeleteSelected) {
        if (!m_deleteAnswered) {
            m_deleteAnswer = MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askdeleteevent")));
            m_deleteAnswered = true;
        }
        if (!m_deleteAnswer)
            return;
    }
    SqlExecValue(QStringLiteral("delete from JOR_JOB_SCHEDULER_LINKS where EVENT_ID = :EVENT_ID"), {id64(eventId)});
    // Both names carry the same id: the built-in delete uses :OLD_ID, and a stored one may use :ID
    // instead.
    crm::ExecNamed(*m_trUpd, m_delete, {{QStringLiteral("OLD_ID"), id64(eventId)}, {QStringLiteral("ID"), id64(eventId)}});
    m_trUpd->commit();
    // The maps and the chart are changed only after the commit, so a database error that throws
    // leaves the job on screen.
    m_rows.remove(eventId);
    m_links.remove(eventId);
    Scheduler->removeItem(eventId);
    m_linkLayer->update();
}

void TfJOR_JOB_SCHEDULER::acDelJobExecute()
{
    if (CurEvent < 0)
        return;
    EventDeleteSelected = true;
    m_deleteAnswered = false;
    deleteJob(CurEvent);
    EventDeleteSelected = false;
    m_deleteAnswered = false;
    // The current job is forgotten even if the user answered no, so a second press of Delete does
    // nothing until a job is picked again.
    CurEvent = -1;
}

void TfJOR_JOB_SCHEDULER::acStartJobExecute()
{
    if (CurEvent < 0)
        return;
    fbsql::Connection& db = *mainConnection();
    // A job with an unfinished predecessor is refused before anything is written or asked.
    if (HasIncompletePredecessor(db, CurEvent)) {
        MainDialogsOrOwn().Warning(FormMessage(QStringLiteral("cannotstartjob")));
        return;
    }
    const OpenFact open = FirstOpenFact(db, SessionEmployeeID);
    // With no work open there is nothing to finish first, so the job starts at once. The last
    // argument of RecordJobFact is 0 to start and 1 to finish.
    if (open.id.isNull()) {
        RecordJobFact(db, CurEvent, SessionEmployeeID, 0);
        updateImages();
        return;
    }
    const QString caption =
        SqlSelectString(QStringLiteral("select CAPTION from JOR_JOB_SCHEDULER where ID = :ID"), {open.eventId});
    // Declining leaves the open work running and does not start the new job.
    if (!MainDialogsOrOwn().Confirm(FormMessage(QStringLiteral("askstartnewjob1")) + QLatin1Char('"') + caption +
                                    QLatin1Char('"') + FormMessage(QStringLiteral("askstartnewjob2"))))
        return;
    // The open work is finished before the new one starts, so the two do not overlap. Cancelling
    // the message dialog that follows only omits the text; the switch to the new job still goes
    // on.
    RecordJobFact(db, open.eventId.toLongLong(), SessionEmployeeID, 1);
    QString text;
    if (TfJOR_JOB_CHRONICS_EDITOR::AskMessage(this, FormMessage(QStringLiteral("eventtaskcomplete")) + QLatin1Char(':'),
                                              text)) {
        SetFactMessage(db, m_trUpd.get(), open.id, text);
        m_trUpd->commit();
    }
    RecordJobFact(db, CurEvent, SessionEmployeeID, 0);
    updateImages();
}

void TfJOR_JOB_SCHEDULER::acFinishJobExecute()
{
    if (CurEvent < 0)
        return;
    fbsql::Connection& db = *mainConnection();
    // The finish is recorded before the message is asked for, and the returned id tells
    // SetFactMessage which fact the text belongs to. Cancelling leaves the job finished without a
    // new message.
    const QVariant fact = RecordJobFact(db, CurEvent, SessionEmployeeID, 1);
    QString text;
    if (TfJOR_JOB_CHRONICS_EDITOR::AskMessage(this, FormMessage(QStringLiteral("eventtaskcomplete")) + QLatin1Char(':'),
                                              text)) {
        SetFactMessage(db, m_trUpd.get(), fact, text);
        m_trUpd->commit();
    }
    updateImages();
}

// Saves a job after its bar was moved or resized, or after a link was drawn from it. The times
// come from the chart and the links from m_links, so both must already hold the new state.
void TfJOR_JOB_SCHEDULER::postModified(std::int64_t eventId)
{
    const TimeGridItem* it = Scheduler->item(eventId);
    auto row = m_rows.find(eventId);
    if (!it || row == m_rows.end())
        return;
    row->insert(QStringLiteral("START_"), it->start);
    row->insert(QStringLiteral("FINISH"), it->stop);
    const std::vector<JobLink> links = m_links.value(eventId);
    const QByteArray blob = EncodeTaskLinks(links);
    // A job without links stores Null instead of an empty blob.
    row->insert(QStringLiteral("TASK_LINKS"), blob.isEmpty() ? QVariant() : QVariant(blob));
    // The whole loaded row is passed, because parameters missing from the map would be bound as
    // Null and could wipe columns the chart does not edit.
    QVariantMap params = *row;
    params.insert(QStringLiteral("OLD_ID"), id64(eventId));
    crm::ExecNamed(*m_trUpd, m_update, params);
    // The job is committed before its link rows are brought into line in a second step, which is
    // told which jobs are loaded. For a job still being created both are skipped, as they would
    // commit it too early.
    if (!EventJustCreate) {
        m_trUpd->commit();
        QSet<std::int64_t> loaded;
        for (auto i = m_rows.cbegin(); i != m_rows.cend(); ++i)
            loaded.insert(i.key());
        SyncEventLinks(*mainConnection(), m_trUpd.get(), eventId, links, loaded);
        m_trUpd->commit();
    }
    refreshJob(eventId);
}

void TfJOR_JOB_SCHEDULER::endLink(const QPoint& pos)
{
    const TimeGridHit hit = Scheduler->hitTest(pos);
    // Releasing the button away from any bar gives -1 as the target; AddDrawnLink decides whether
    // the pair makes a new link.
    FinishLinkEvID = hit.kind == TimeGridHit::Item ? hit.itemId : -1;
    IsStartLink = false;
    std::vector<JobLink> links = m_links.value(StartLinkEvID);
    if (AddDrawnLink(links, StartLinkEvID, FinishLinkEvID)) {
        // m_links must be updated first, since postModified encodes the links it finds there.
        m_links.insert(StartLinkEvID, links);
        postModified(StartLinkEvID);
    }
    StartLinkEvID = -1;
    m_linkLayer->update();
}

// Watches the chart's mouse events to draw links: Ctrl with the left button on a bar begins one,
// moving drags the dashed line, and releasing calls endLink. These events are consumed, so the
// chart does not also treat them as a drag or selection; others pass on.
bool TfJOR_JOB_SCHEDULER::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Scheduler) {
        switch (event->type()) {
        case QEvent::Resize:
            m_linkLayer->setGeometry(Scheduler->rect());
            break;
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            const QPoint pos = m->position().toPoint();
            const TimeGridHit hit = Scheduler->hitTest(pos);
            // The job under the pointer is remembered at each press, but only IsStartLink turns it
            // into a link, so an ordinary click draws nothing.
            StartLinkEvID = hit.kind == TimeGridHit::Item ? hit.itemId : -1;
            if (m->button() == Qt::LeftButton && (m->modifiers() & Qt::ControlModifier) && StartLinkEvID >= 0) {
                IsStartLink = true;
                m_linkEnd = pos;
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (IsStartLink) {
                m_linkEnd = static_cast<QMouseEvent*>(event)->position().toPoint();
                m_linkLayer->update();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (IsStartLink) {
                endLink(static_cast<QMouseEvent*>(event)->position().toPoint());
                return true;
            }
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Enter) {
        Scheduler->setFocus();
    }
    return TfTemplateEx::eventFilter(watched, event);
}

void TfJOR_JOB_SCHEDULER::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        acDelJobExecute();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter acts on what lies under the mouse pointer, not on the job clicked last: a bar is
        // edited, a free place gets a new job, and over the time header nothing happens. Delete,
        // by contrast, uses CurEvent as it stands.
        HitTestCurrent(Scheduler->mapFromGlobal(QCursor::pos()));
        if (CurEvent >= 0)
            acEditJobExecute();
        else if (CurResID >= 0)
            acAddJobExecute();
        return;
    }
    TfTemplateEx::keyPressEvent(event);
}

void RegisterJobSchedulerForms()
{
    // Ties the table's name to a factory, so the form can be created by that name; this has to run
    // before the form is first asked for.
    RegisterTableForm(QStringLiteral("JOR_JOB_SCHEDULER"), [](QWidget* o) { return new TfJOR_JOB_SCHEDULER(o); });
}

}  // namespace tarvik
