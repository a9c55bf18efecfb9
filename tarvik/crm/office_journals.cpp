/*
 * Builds the timesheet and task journals with their row editors and filter dialogs, and registers
 * both journals by table name. Each journal hands its frames small factories, so a dialog is made
 * only when one is called. The timesheet also keeps a period per user in INT_FILTER: SetJorDate
 * writes the two bounds from the date editors, and GetJorDate reads them back, shows them and
 * turns them into the list's condition through TimesheetRangeCondition. The row editors bind their
 * controls to dataset fields by name, so these names must match the columns.
 */
#include "tarvik/crm/office_journals.h"

#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/kept_reads.h"

#include <QSignalBlocker>
#include <QToolButton>

#include <tuple>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// A plain function, because lookup and lookupFilter are given the address of the dictionary form's
// maker.
TfDicEx* newDicTask()
{
    return new TfDIC_TASK(nullptr);
}

TUDateTimeEditor* filterDateTime(QWidget* parent, const char* name, int x, int y)
{
    TUDateTimeEditor* e = NewFilterDateEdit(parent, QLatin1String(name), 170);
    e->SetKind(TdtKind::dtDateTime);
    e->move(x, y);
    return e;
}

} // namespace

// ---------------------------------------------------------------- timesheet

QString TimesheetRangeCondition(const QDate& from, const QDate& to)
{
    // The condition is an overlap test: a row is listed when the stay touches any part of the days
    // from..to, both included, and a row with no exit time counts as still going on. An invalid
    // date stands for today.
    const QDate f = from.isValid() ? from : QDate::currentDate();
    // With the to-date on the 5th the bound becomes the 6th at midnight, so someone who came in at
    // 18:00 on the 5th is still listed. Comparing with the 5th itself would drop that whole day.
    const QDate t = to.isValid() ? to : QDate::currentDate();
    // "Began on or before the to-date" is "began before the day after it": the list's
    // check reads only columns, literals and operators.
    return QStringLiteral("(ENTER_TIME < '%1') and ((EXIT_TIME >= '%2') or (EXIT_TIME is null))")
        .arg(t.addDays(1).toString(QStringLiteral("dd.MM.yyyy")), f.toString(QStringLiteral("dd.MM.yyyy")));
}

TfJOR_TIMESHEET::TfJOR_TIMESHEET(QWidget* owner) : TfJorEx(owner)
{
    setObjectName(QStringLiteral("fJOR_TIMESHEET"));
    setWindowTitle(QStringLiteral("Timesheet"));
    // The form deletes itself when closed, so it must be created with new, and a pointer kept past
    // the close would dangle.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    // Called here and not left to the base constructor: virtual calls reach this class's overrides
    // only once its own constructor is running.
    ensureCreated();
}

void TfJOR_TIMESHEET::FormCreate()
{
    TfJorEx::FormCreate();
    // The factories are only stored here. Each makes a new dialog per call, owned by the widget
    // passed in.
    frTree->Editor = [](QWidget* o) -> QDialog* { return new TfBASE_GRP_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_TIMESHEET_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_TIMESHEET_FILTER_EDITOR(o); };
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_TIMESHEET_EDITOR(o); };
}

void TfJOR_TIMESHEET::frMasterAfterInsert(dataset::Query& q)
{
    // The base goes first, so the entry time set below wins over any value the base may give the
    // field.
    TfJorEx::frMasterAfterInsert(q);
    // The workstation's own clock: the employee comes in at this computer.
    q.setValue(QStringLiteral("ENTER_TIME"), QDateTime::currentDateTime());
}

QString TfJOR_TIMESHEET::GetJorDate()
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return {};
    // Today is the default for both ends, and a bound with no stored row keeps it.
    QDate from = QDate::currentDate();
    QDate to = from;
    TResults rows;
    DBSelectRows(*db, QStringLiteral("select PARAM_NAME, PARAM_VALUE from Z$INT_FILTER_S(:USER_ID, :GRP_ID, :DIC)"),
                 {id64(CurrentSession().UserID()), -1, FormNameToDic()}, rows);
    for (const auto& r : rows) {
        const QString name = r.value(0).toString();
        // A stored value is a timestamp; anything that does not read as one is today.
        QDate d = isSet(r.value(1)) ? r.value(1).toDateTime().date() : QDate();
        if (!d.isValid())
            d = QDate::currentDate();
        // Matches on part of the name, since the stored names carry the field too: SetJorDate
        // writes FROM_EXIT_TIME and TO_ENTER_TIME. The time of day was already dropped above, so
        // the bounds are whole days.
        if (name.contains(QLatin1String("FROM_")))
            from = d;
        else if (name.contains(QLatin1String("TO_")))
            to = d;
    }
    {
        // Showing the range is no change of it.
        const QSignalBlocker blockFrom(dtFROM_DATE_TIME);
        // Both editors are blocked before either is set, and both blocks end with this brace
        // scope, so later changes by the user signal again.
        const QSignalBlocker blockTo(dtTO_DATE_TIME);
        dtFROM_DATE_TIME->setDate(from);
        dtTO_DATE_TIME->setDate(to);
    }
    return TimesheetRangeCondition(from, to);
}

void TfJOR_TIMESHEET::SetJorDate()
{
    fbsql::Connection* db = frMaster->DataBase();
    if (!db)
        return;
    auto tr = CreateWriteTransaction(*db);
    // The matching list is the key of a stored bound: saving the same bound again overwrites its
    // row instead of adding another. The group is fixed at -1, the one GetJorDate asks for.
    const QString sql = QStringLiteral(
        "update or insert INTO INT_FILTER(USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE, PARAM_VALUE_STR) values "
        "(:USER_ID, -1, :DIC_NAME, :PARAM_NAME, :PARAM_VALUE, null) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)");
    // A zero UserID in the tree means the user of the current session.
    const QVariant user = id64(frTree->UserID ? frTree->UserID : CurrentSession().UserID());
    const QString dic = frTree->DicName();
    // An empty editor writes nothing, so the bound stored earlier stays as it was.
    if (const QVariant from = FilterDateValue(dtFROM_DATE_TIME); isSet(from))
        DBExecValue(*db, sql, {user, dic, QStringLiteral("FROM_EXIT_TIME"), from}, tr.get());
    if (const QVariant to = FilterDateValue(dtTO_DATE_TIME); isSet(to))
        DBExecValue(*db, sql, {user, dic, QStringLiteral("TO_ENTER_TIME"), to}, tr.get());
    // Both bounds share one transaction and become visible together. The notice below must follow
    // the commit, as a read made earlier in another transaction would still get the old period.
    tr->commit();
    StoredJournalPeriodWritten(dic);
}

TfJOR_TIMESHEET_EDITOR::TfJOR_TIMESHEET_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_TIMESHEET_EDITOR"));
    setWindowTitle(QStringLiteral("Timesheet row"));
    resize(440, 330);
    label(this, "lENTER_TIME", QStringLiteral("Entered"), 8, 8, 210);
    edENTER_TIME = control<TUDBDateTimeEditor>(this, "edENTER_TIME", "ENTER_TIME", QRect(8, 26, 210, 24));
    label(this, "lEXIT_TIME", QStringLiteral("Left"), 226, 8, 206);
    edEXIT_TIME = control<TUDBDateTimeEditor>(this, "edEXIT_TIME", "EXIT_TIME", QRect(226, 26, 206, 24));
    // One pass per time field; x is the left edge of that field's editor, so its buttons line up
    // under it.
    for (auto [e, field, x] : {std::tuple{edENTER_TIME, "ENTER_TIME", 8}, std::tuple{edEXIT_TIME, "EXIT_TIME", 226}}) {
        e->SetKind(TdtKind::dtDateTime);
        // Clear, now and today under each time.
        const QString f = QLatin1String(field);
        const struct {
            const char* suffix;
            const char* text;
            int width;
        } buttons[] = {{"_CLEAR", "x", 30}, {"_NOW", "Now", 84}, {"_TODAY", "Today", 84}};
        // Each button starts 4 pixels after the previous one ends: 8, 42 and 130 under the entry
        // time, 226, 260 and 348 under the exit time. The last ends at 432, the right edge of the
        // exit editor.
        int bx = x;
        for (const auto& b : buttons) {
            auto* button = new QToolButton(this);
            button->setObjectName(QStringLiteral("bt") + f + QLatin1String(b.suffix));
            button->setText(QLatin1String(b.text));
            button->setGeometry(bx, 52, b.width, 22);
            bx += b.width + 4;
            const QString suffix = QLatin1String(b.suffix);
            // The field name and suffix are captured by value, since the loop variables are gone
            // by the time of a click. The dataset is asked for at each click, as it may be absent.
            connect(button, &QToolButton::clicked, this, [this, f, suffix] {
                dataset::Query* q = DataSource();
                if (!q)
                    return;
                // Only a row being browsed has to be switched to editing; one already being
                // inserted or edited is left in its state.
                if (q->state() == dataset::State::Browse)
                    q->edit();
                // Clearing writes Null and not an empty date. For EXIT_TIME that is a meaningful
                // value: the period condition treats the row as not yet ended. "Today" writes
                // midnight of the current day.
                if (suffix == QLatin1String("_CLEAR"))
                    q->setValue(f, QVariant());
                else if (suffix == QLatin1String("_NOW"))
                    q->setValue(f, QDateTime::currentDateTime());
                else
                    q->setValue(f, QDateTime(QDate::currentDate(), QTime(0, 0)));
            });
        }
    }
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 84, 424);
    edEMPLOYEE_ID = lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"),
                           QStringLiteral("CODE_NAME"), &NewDicEmployee, QRect(8, 102, 424, 24));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 134, 424);
    edSUBDIVISION_ID = lookup(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"),
                              QStringLiteral("NAME"), &NewDicSubdivision, QRect(8, 152, 424, 24));
    label(this, "lDESCR", QStringLiteral("Description"), 8, 184, 424);
    edDESCR = control<TUDBMemo>(this, "edDESCR", "DESCR", QRect(8, 202, 424, 70));
    InstallAligner(this);
}

TfJOR_TIMESHEET_FILTER_EDITOR::TfJOR_TIMESHEET_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_TIMESHEET_FILTER_EDITOR"));
    resize(420, 250);
    label(this, "lEXIT", QStringLiteral("Left from"), 8, 62, 150);
    // One bound on each of two fields, the same crossed pair as in the timesheet's condition.
    // After the "ed" prefix the names are those under which SetJorDate stores the period.
    filterDateTime(this, "edFROM_EXIT_TIME", 160, 58);
    label(this, "lENTER", QStringLiteral("Entered to"), 8, 92, 150);
    filterDateTime(this, "edTO_ENTER_TIME", 160, 88);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 122, 150);
    lookupFilter(this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                 &NewDicSubdivision, QRect(160, 118, 250, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 152, 150);
    lookupFilter(this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"), &NewDicEmployee,
                 QRect(160, 148, 250, 24));
}

// ---------------------------------------------------------------- tasks

TfJOR_TASK::TfJOR_TASK(QWidget* owner) : TfJorDSEx(owner)
{
    setObjectName(QStringLiteral("fJOR_TASK"));
    setWindowTitle(QStringLiteral("Tasks"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    // Last in the constructor for the same reason as in the timesheet journal.
    ensureCreated();
}

void TfJOR_TASK::FormCreate()
{
    TfJorDSEx::FormCreate();
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_TASK_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_TASK_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_TASK_FILTER_EDITOR(o); };
}

void TfJOR_TASK::frMasterAfterInsert(dataset::Query& q)
{
    TfJorDSEx::frMasterAfterInsert(q);
    // The server's clock, unlike the timesheet's entry time, so tasks added at different
    // workstations are dated by one clock. The row editor shows only the date part.
    q.setValue(QStringLiteral("DATE_TIME"), GetServerDateTime());
}

TfJOR_TASK_EDITOR::TfJOR_TASK_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_TASK_EDITOR"));
    setWindowTitle(QStringLiteral("Task"));
    resize(440, 250);
    label(this, "lTASK_ID", QStringLiteral("Task"), 8, 8, 424);
    edTASK_ID = lookup(this, "edTASK_ID", "TASK_ID", QStringLiteral("DIC_TASK"), QStringLiteral("NAME"), &newDicTask,
                       QRect(8, 26, 424, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 58, 424);
    edEMPLOYEE_ID = lookup(this, "edEMPLOYEE_ID", "EMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"),
                           QStringLiteral("CODE_NAME"), &NewDicEmployee, QRect(8, 76, 424, 24));
    label(this, "lDATE_TIME", QStringLiteral("Date"), 8, 108, 424);
    // A date without a time.
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(8, 126, 200, 24));
    edDATE_TIME->SetKind(TdtKind::dtDate);
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 158, 424);
    edSUBDIVISION_ID = lookup(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"),
                              QStringLiteral("NAME"), &NewDicSubdivision, QRect(8, 176, 424, 24));
    InstallAligner(this);
}

TfJOR_TASK_FILTER_EDITOR::TfJOR_TASK_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_TASK_FILTER_EDITOR"));
    resize(420, 250);
    label(this, "lDate", QStringLiteral("Period"), 8, 62, 150);
    // Both ends of the period bear on the one DATE_TIME field, unlike the timesheet's filter,
    // which bounds two fields.
    NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 120)->move(160, 58);
    NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 120)->move(288, 58);
    label(this, "lTASK_ID", QStringLiteral("Task"), 8, 92, 150);
    lookupFilter(this, "edTASK_ID", QStringLiteral("DIC_TASK"), QStringLiteral("NAME"), &newDicTask,
                 QRect(160, 88, 250, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 122, 150);
    lookupFilter(this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"), &NewDicEmployee,
                 QRect(160, 118, 250, 24));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 152, 150);
    lookupFilter(this, "edSUBDIVISION_ID", QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"),
                 &NewDicSubdivision, QRect(160, 148, 250, 24));
}

void RegisterOfficeJournals()
{
    // Registering creates no form; the lambda makes a new one each time it is called. The table
    // name is the key, so it must stay unique.
    RegisterTableForm(QStringLiteral("JOR_TIMESHEET"), [](QWidget* o) { return new TfJOR_TIMESHEET(o); });
    RegisterTableForm(QStringLiteral("JOR_TASK"), [](QWidget* o) { return new TfJOR_TASK(o); });
}

} // namespace tarvik
