/*
 * Builds the jobs and contacts journals on the common journal base, together with their filter
 * dialogs. FormCreate names the tables, runs the base and then hands the frames the functions that
 * make editors and filter dialogs. After that the master query's hooks take over: they fill in new
 * rows and hide key columns, and for jobs also set the employee parameter before opening. Each
 * hook calls the base version first, so what is set here has the last word. The filter dialogs
 * keep their fixed choices as "text->value" items, and the jobs dialog turns its own into
 * bracketed markers.
 */
#include "tarvik/crm/crm_journals.h"

#include "common/dataset/query.h"
#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/crm/contact_editor.h"
#include "tarvik/crm/job_editor.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QDateTime>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// Builds a combo whose items have the form "text->value". The items go in before Loaded is called,
// and the first one is selected; in each list built here that is the null entry, so a new filter
// restricts nothing by these choices.
TUComboBoxEx* choice(QWidget* parent, const char* name, const QStringList& items, const QRect& bounds)
{
    auto* c = new TUComboBoxEx(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(bounds);
    c->addItems(items);
    c->Loaded();
    c->setCurrentIndex(0);
    return c;
}

// Translated items come with their values: they are read again, the first one chosen.
void reparse(TUComboBoxEx* c)
{
    // Only the first item is tested: an arrow there means the raw "text->value" texts are back in
    // the list. Without it the values read earlier are kept.
    if (c->count() > 0 && c->itemText(0).contains(QLatin1String("->")))
        c->ParseValues();
    c->setCurrentIndex(0);
}

// The key columns of a list stay out of sight.
void hideKeys(uGeoGrid::TfrGrid* frame, const QStringList& keys)
{
    // Field names are upper-cased before the comparison, so the keys must be passed in upper case.
    // A frame without a grid is left alone.
    TUDBGrid* grid = frame->GridDB();
    if (!grid)
        return;
    QList<GridColumn> columns = grid->columns();
    bool changed = false;
    for (GridColumn& c : columns)
        if (c.visible && keys.contains(c.fieldName.toUpper())) {
            c.visible = false;
            changed = true;
        }
    // The list edited above is a local copy, so the grid sees the change only through this call.
    // It is skipped when the keys are already hidden, which spares the grid a reset on repeated
    // opens.
    if (changed)
        grid->setColumns(columns);
}

}  // namespace

// ---- jobs ----------------------------------------------------------------------------

TfJOR_JOB_FILTER_EDITOR::TfJOR_JOB_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_JOB_FILTER_EDITOR"));
    resize(440, 220);
    label(this, "lEXECUTERS_LIST", QStringLiteral("Show by executer"), 8, 64, 150);
    tbEXECUTERS_LIST_NTR = new TUComboCheckListBox(this);
    tbEXECUTERS_LIST_NTR->setObjectName(QStringLiteral("tbEXECUTERS_LIST_NTR"));
    tbEXECUTERS_LIST_NTR->setGeometry(164, 60, 266, 24);
    label(this, "lTASK_COMPLETE", QStringLiteral("Show by complete"), 8, 94, 150);
    tbTASK_COMPLETE = choice(this, "tbTASK_COMPLETE",
                             {QStringLiteral("Show all->null"), QStringLiteral("Show complete->0"),
                              QStringLiteral("Show not complete->1")},
                             QRect(164, 90, 266, 24));
    label(this, "lIS_CHECKED", QStringLiteral("Show by checked"), 8, 124, 150);
    tbIS_CHECKED = choice(this, "tbIS_CHECKED",
                          {QStringLiteral("Show all->null"), QStringLiteral("Show checked->0"),
                           QStringLiteral("Show not checked->1")},
                          QRect(164, 120, 266, 24));
    label(this, "lSHOW_BY_WORKED", QStringLiteral("Show by worked"), 8, 154, 150);
    tbSHOW_BY_WORKED = choice(this, "tbSHOW_BY_WORKED",
                              {QStringLiteral("Show all->null"), QStringLiteral("Show worked->0"),
                               QStringLiteral("Show not worked->1")},
                              QRect(164, 150, 266, 24));
}

void TfJOR_JOB_FILTER_EDITOR::FormCreate()
{
    TfBASE_FILTER_EDITOR::FormCreate();
    // This comes after the base FormCreate, so that texts replaced by then are parsed before a
    // value is asked for.
    for (TUComboBoxEx* c : {tbTASK_COMPLETE, tbIS_CHECKED, tbSHOW_BY_WORKED})
        reparse(c);
    // The employees the session's employee may give jobs to, none checked.
    tbEXECUTERS_LIST_NTR->clear();
    // Column 0 of the result is the employee's id, kept as the item's value, and column 1 is the
    // text shown. The list was cleared first, so a second run does not double the names.
    TResults people;
    SqlSelectRows(QStringLiteral("SELECT * FROM Z$JOR_JOB_SCHEDULER_RES_S(:ID)"), {CurrentSession().EmployeeID()}, people);
    for (const QVariantList& p : std::as_const(people))
        tbEXECUTERS_LIST_NTR->AddChecked(p.value(1).toString(), false, p.value(0));
}

// Handles one control per call and adds its part to the text gathered so far. With executors 5 and
// 7 checked and "Show not complete" chosen, the text is "[TASK_COMPLETE = 1] [IDS = 5,7] "
// whichever control comes first, since the one part is appended and the other put in front.
void TfJOR_JOB_FILTER_EDITOR::GetFilterForForm(QObject* component, QString& resultString)
{
    if (component == tbEXECUTERS_LIST_NTR) {
        QStringList ids;
        for (int i = 0; i < tbEXECUTERS_LIST_NTR->count(); ++i)
            if (tbEXECUTERS_LIST_NTR->IsChecked(i))
                ids << QString::number(tbEXECUTERS_LIST_NTR->GetValue(i).toLongLong());
        // The marker is written even when nobody is checked, then as "[IDS = ] ".
        resultString += QStringLiteral("[IDS = ") + ids.join(QLatin1Char(',')) + QStringLiteral("] ");
        return;
    }
    const struct {
        TUComboBoxEx* control;
        const char* key;
    } markers[] = {{tbSHOW_BY_WORKED, "SHOW_BY_WORKED"}, {tbTASK_COMPLETE, "TASK_COMPLETE"}, {tbIS_CHECKED, "IS_CHECKED"}};
    for (const auto& m : markers)
        if (component == m.control) {
            // The isSet test has to precede toInt: a null value converts to 0 and would pass for
            // the choice with value 0.
            const QVariant v = m.control->Value();
            // Only the two choices pass; "show all" adds nothing.
            if (isSet(v) && (v.toInt() == 0 || v.toInt() == 1))
                resultString = QStringLiteral("[%1 = %2] ").arg(QLatin1String(m.key)).arg(v.toInt()) + resultString;
            // Returns even when nothing was added, so the base never handles these three controls
            // a second time.
            return;
        }
    TfBASE_FILTER_EDITOR::GetFilterForForm(component, resultString);
}

TfJOR_JOB::TfJOR_JOB(QWidget* owner) : TfJorEx(owner)
{
    setObjectName(QStringLiteral("fJOR_JOB"));
    setWindowTitle(QStringLiteral("Jobs"));
    // The window deletes itself when closed, so code that opened it must not keep using the
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 620);
    // Called from this constructor because virtual calls made here reach the overrides of
    // TfJOR_JOB; during the base constructor they would still stop at the base's versions.
    ensureCreated();
}

void TfJOR_JOB::FormCreate()
{
    // Both frames get their names before the base FormCreate runs; the editor and filter functions
    // follow after it.
    frTree->setDicName(QStringLiteral("JOR_JOB_SCHEDULER"));
    frMaster->setDicName(QStringLiteral("JOR_JOB_SCHEDULER"));
    frTree->setDataTableName(QStringLiteral("JOR_JOB_SCHEDULER"));
    TfJorEx::FormCreate();
    setEnableDateFilter(true);
    numerator = QStringLiteral("JOR_JOB_SCHEDULER");
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_JOB_SCHEDULER_EDITOR(o); };
    // Tree and master offer the same kind of filter, but each call makes a new dialog, so the two
    // share no control state.
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_JOB_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_JOB_FILTER_EDITOR(o); };
}

void TfJOR_JOB::frMasterqrBeforeOpen(dataset::Query& q)
{
    TfJorEx::frMasterqrBeforeOpen(q);
    // Set before each opening, so the select runs for the employee of the current session and not
    // for one remembered from an earlier opening.
    q.setParam(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
}

void TfJOR_JOB::frMasterAfterInsert(dataset::Query& q)
{
    TfJorEx::frMasterAfterInsert(q);
    // The server's time is read once and used for both ends, so a new job lasts exactly one hour:
    // 09:15 gives 10:15.
    const QDateTime now = GetServerDateTime();
    q.setValue(QStringLiteral("START_"), now);
    q.setValue(QStringLiteral("FINISH"), now.addSecs(3600));
    q.setValue(QStringLiteral("TASK_COMPLETE"), 0);
    q.setValue(QStringLiteral("JOB_WEIGHT"), 0);
    q.setValue(QStringLiteral("IS_CHECKED"), 0);
}

void TfJOR_JOB::frMasterAfterOpen(dataset::Query& q)
{
    TfJorEx::frMasterAfterOpen(q);
    hideKeys(frMaster, {QStringLiteral("ID"), QStringLiteral("GRP_ID"), QStringLiteral("ORG_ID"),
                        QStringLiteral("CREATER_ID"), QStringLiteral("LABEL_COLOR")});
}

// ---- contacts ------------------------------------------------------------------------

TfJOR_ORG_CHRONICS_FILTER_EDITOR::TfJOR_ORG_CHRONICS_FILTER_EDITOR(QWidget* owner) : TfBASE_FILTER_EDITOR(owner)
{
    setObjectName(QStringLiteral("fJOR_ORG_CHRONICS_FILTER_EDITOR"));
    resize(440, 220);
    label(this, "lORG_ID", QStringLiteral("Organisation"), 8, 64, 150);
    // The catalogue is passed as a function that makes it, not as a ready window. The same goes
    // for the employee lookup below.
    edORG_ID = lookupFilter(
        this, "edORG_ID", QStringLiteral("DIC_ORG"), QStringLiteral("NAME"), [] { return NewDicOrg(); },
        QRect(164, 60, 266, 24));
    label(this, "lEMPLOYEE_ID", QStringLiteral("Employee"), 8, 94, 150);
    edEMPLOYEE_ID = lookupFilter(
        this, "edEMPLOYEE_ID", QStringLiteral("DIC_EMPLOYEE"), QStringLiteral("CODE_NAME"),
        [] { return NewDicEmployee(); }, QRect(164, 90, 266, 24));
    label(this, "lDate", QStringLiteral("Period"), 8, 124, 150);
    dtFROM_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtFROM_DATE_TIME"), 130);
    dtFROM_DATE_TIME->move(164, 120);
    dtTO_DATE_TIME = NewFilterDateEdit(this, QStringLiteral("dtTO_DATE_TIME"), 130);
    dtTO_DATE_TIME->move(300, 120);
    label(this, "lPRIORITY_ID", QStringLiteral("Priority"), 8, 154, 150);
    cbPRIORITY_ID = choice(this, "cbPRIORITY_ID",
                           {QStringLiteral("None->null"), QStringLiteral("High->0"), QStringLiteral("Average->1"),
                            QStringLiteral("Low->2")},
                           QRect(164, 150, 266, 24));
}

// This dialog has no GetFilterForForm of its own: organisation, employee, period and priority all
// go through the base's version. Only the priority list needs parsing again.
void TfJOR_ORG_CHRONICS_FILTER_EDITOR::FormCreate()
{
    TfBASE_FILTER_EDITOR::FormCreate();
    reparse(cbPRIORITY_ID);
}

TfJOR_ORG_CHRONICS::TfJOR_ORG_CHRONICS(QWidget* owner) : TfJorEx(owner)
{
    setObjectName(QStringLiteral("fJOR_ORG_CHRONICS"));
    setWindowTitle(QStringLiteral("Contacts"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 620);
    ensureCreated();
}

void TfJOR_ORG_CHRONICS::FormCreate()
{
    frTree->setDataTableName(QStringLiteral("JOR_ORG_CHRONICS"));
    TfJorEx::FormCreate();
    numerator = QStringLiteral("JOR_ORG_CHRONICS");
    // The one-argument constructor gives the row editor, which fills the frame's current row and
    // leaves the commit to the frame. The constructor taking a transaction and a contact id is for
    // editing outside a list.
    frMaster->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_ORG_CHRONICS_SCHEDULER_EDITOR(o); };
    frTree->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_ORG_CHRONICS_FILTER_EDITOR(o); };
    frMaster->FilterEditor = [](QWidget* o) -> QDialog* { return new TfJOR_ORG_CHRONICS_FILTER_EDITOR(o); };
}

void TfJOR_ORG_CHRONICS::frMasterAfterInsert(dataset::Query& q)
{
    TfJorEx::frMasterAfterInsert(q);
    // The new contact belongs to the session's employee. State 0 is open; CloseContact sets 1 when
    // a follow-up is planned. Priority 1 is "Average" in the filter's list.
    q.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    q.setValue(QStringLiteral("STATE_ID"), 0);
    q.setValue(QStringLiteral("PRIORITY_ID"), 1);
    q.setValue(QStringLiteral("DATE_TIME"), QDateTime::currentDateTime());
}

void TfJOR_ORG_CHRONICS::frMasterAfterOpen(dataset::Query& q)
{
    TfJorEx::frMasterAfterOpen(q);
    // Only the grid columns are hidden. The fields remain in the query, so code working on the row
    // can still read and write them.
    hideKeys(frMaster, {QStringLiteral("ID"), QStringLiteral("GRP_ID"), QStringLiteral("ORG_ID"),
                        QStringLiteral("CONTACT_ID"), QStringLiteral("EMPLOYEE_ID"), QStringLiteral("FINISH_ID"),
                        QStringLiteral("PRIORITY_ID"), QStringLiteral("STATE_ID"), QStringLiteral("MESSAGE_ID")});
}

// Must run before either journal can be opened through the registry. The names are the keys for
// that lookup and need not match the data table: the jobs form is found as JOR_JOB, while its
// frames work on JOR_JOB_SCHEDULER.
void RegisterCrmJournals()
{
    RegisterTableForm(QStringLiteral("JOR_JOB"), [](QWidget* o) { return new TfJOR_JOB(o); });
    RegisterTableForm(QStringLiteral("JOR_ORG_CHRONICS"), [](QWidget* o) { return new TfJOR_ORG_CHRONICS(o); });
}

}  // namespace tarvik
