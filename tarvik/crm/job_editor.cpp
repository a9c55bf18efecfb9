/*
 * Shows one job in a dialog and writes it back in a transaction owned by the caller. The job comes
 * either from a stored select by its id or from the current row of a list's query, and IsGrid
 * tells the two apart in loading and in saving. FormCreate loads the values into m_row, FormShow
 * copies them to the widgets, and SaveJob lays the widget values over m_row again. FormCreate
 * therefore has to run before the other two. The facts table reads and writes through the same
 * transaction, and a second small dialog edits one message text.
 */
#include "tarvik/crm/job_editor.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/check_lists.h"
#include "tarvik/controls/time_grid.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/crm/crm_dialogs.h"
#include "tarvik/crm/crm_sql.h"
#include "tarvik/crm/jobs_filters.h"
#include "tarvik/crm/jobs_links.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik {

using crm::addOkCancel;
using crm::namedLabel;

TfJOR_JOB_SCHEDULER_EDITOR::TfJOR_JOB_SCHEDULER_EDITOR(QWidget* owner, fbsql::Transaction* trUpd, std::int64_t eventId)
    : TfTemplateEx(owner), Event_ID(eventId), m_tr(trUpd)
{
    setObjectName(QStringLiteral("fJOR_JOB_SCHEDULER_EDITOR"));
    setWindowTitle(QString());
    resize(620, 520);
    buildLayout();
}

// Delegates with no transaction and id 0 first, then takes the query, the write transaction and
// the job's id from the owning frame. The id is read once here, so a later move of the query to
// another row does not change Event_ID.
TfJOR_JOB_SCHEDULER_EDITOR::TfJOR_JOB_SCHEDULER_EDITOR(QWidget* owner) : TfJOR_JOB_SCHEDULER_EDITOR(owner, nullptr, 0)
{
    if (auto* frame = qobject_cast<TfrData*>(owner); frame && frame->qr()) {
        IsGrid = true;
        m_gridRow = frame->qr();
        m_tr = frame->tru();
        Event_ID = m_gridRow->value(QStringLiteral("ID")).toLongLong();
    }
}

void TfJOR_JOB_SCHEDULER_EDITOR::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    pcPages = new QTabWidget(this);
    pcPages->setObjectName(QStringLiteral("pcPages"));
    auto* job = new QWidget(pcPages);
    job->setObjectName(QStringLiteral("tsJob"));
    auto* form = new QFormLayout(job);
    edCAPTION = new QLineEdit(job);
    edCAPTION->setObjectName(QStringLiteral("edCAPTION"));
    form->addRow(namedLabel(job, "lCAPTION"), edCAPTION);
    auto dateEdit = [job](const char* name) {
        auto* e = new QDateTimeEdit(job);
        e->setObjectName(QLatin1String(name));
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        return e;
    };
    edSTART_ = dateEdit("edSTART_");
    form->addRow(namedLabel(job, "lSTART_"), edSTART_);
    edFINISH = dateEdit("edFINISH");
    form->addRow(namedLabel(job, "lFINISH"), edFINISH);
    auto spin = [job](const char* name) {
        auto* s = new QSpinBox(job);
        s->setObjectName(QLatin1String(name));
        // QSpinBox clamps to its range, so a stored 130 is shown as 100 and would be written back
        // as 100.
        s->setRange(0, 100);
        s->setSingleStep(5);
        return s;
    };
    edTASK_COMPLETE = spin("edTASK_COMPLETE");
    form->addRow(namedLabel(job, "lTASK_COMPLETE"), edTASK_COMPLETE);
    edJOB_WEIGHT = spin("edJOB_WEIGHT");
    form->addRow(namedLabel(job, "lJOB_WEIGHT"), edJOB_WEIGHT);
    edORG_ID = new TUComboBoxEx(job);
    edORG_ID->setObjectName(QStringLiteral("edORG_ID"));
    form->addRow(namedLabel(job, "lORG_ID"), edORG_ID);
    edEMPLOYEES_NTR = new TUComboCheckListBox(job);
    edEMPLOYEES_NTR->setObjectName(QStringLiteral("edEMPLOYEES_NTR"));
    form->addRow(namedLabel(job, "lEMPLOYEES"), edEMPLOYEES_NTR);
    edLABEL_COLOR = new QPushButton(job);
    edLABEL_COLOR->setObjectName(QStringLiteral("edLABEL_COLOR"));
    edLABEL_COLOR->setFixedWidth(60);
    form->addRow(namedLabel(job, "lLABEL_COLOR"), edLABEL_COLOR);
    // The choice goes only to LabelColor and the button; the database sees it when SaveJob runs. A
    // cancelled colour dialog returns an invalid colour and leaves the old value, which may be
    // Null for a job without a colour.
    connect(edLABEL_COLOR, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(isSet(LabelColor) ? TimeGridColorFromBgr(LabelColor.toLongLong()) : Qt::white,
                                                this);
        if (!c.isValid())
            return;
        LabelColor = QVariant::fromValue<qlonglong>(TimeGridColorToBgr(c));
        showColor();
    });
    edIS_CHECKED = new QCheckBox(job);
    edIS_CHECKED->setObjectName(QStringLiteral("edIS_CHECKED"));
    form->addRow(QString(), edIS_CHECKED);
    edMESSAGE_ = new QPlainTextEdit(job);
    edMESSAGE_->setObjectName(QStringLiteral("edMESSAGE_"));
    form->addRow(namedLabel(job, "lMESSAGE_"), edMESSAGE_);
    pcPages->addTab(job, QString());

    auto* facts = new QWidget(pcPages);
    facts->setObjectName(QStringLiteral("tsChronics"));
    auto* factsLayout = new QVBoxLayout(facts);
    frChronics = new QTableWidget(facts);
    frChronics->setObjectName(QStringLiteral("frChronics"));
    frChronics->setColumnCount(4);
    frChronics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frChronics->setSelectionBehavior(QAbstractItemView::SelectRows);
    frChronics->horizontalHeader()->setStretchLastSection(true);
    frChronics->verticalHeader()->hide();
    factsLayout->addWidget(frChronics);
    pcPages->addTab(facts, QString());
    root->addWidget(pcPages, 1);
    addOkCancel(this, root);

    // The window title follows the caption as it is typed.
    connect(edCAPTION, &QLineEdit::textChanged, this, &QWidget::setWindowTitle);
    // Edits the message of the double-clicked fact. Column 0 carries the fact's ID in its user
    // data and column 3 the message, so this handler depends on the layout that RefreshChronics
    // builds.
    connect(frChronics, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        QTableWidgetItem* it = frChronics->item(row, 0);
        if (!it)
            return;
        QString text = frChronics->item(row, 3)->text();
        auto ed = std::make_unique<TfJOR_JOB_CHRONICS_EDITOR>(this);
        ed->edMESSAGE_->setPlainText(text);
        if (ed->exec() != QDialog::Accepted)
            return;
        // Written through m_tr without a commit, so the text shares the fate of the job's other
        // changes. RefreshChronics reads through the same transaction and therefore already shows
        // it.
        SetFactMessage(*mainConnection(), m_tr, it->data(Qt::UserRole), ed->edMESSAGE_->toPlainText());
        RefreshChronics();
    });
}

void TfJOR_JOB_SCHEDULER_EDITOR::FormCreate()
{
    TfTemplateEx::FormCreate();
    if (IsGrid) {
        // Field names are upper-cased to match the keys SelectMaps produces, so FormShow and
        // SaveJob can treat both sources alike.
        for (int i = 0; i < m_gridRow->fieldCount(); ++i)
            m_row.insert(m_gridRow->fieldDef(i).name.toUpper(), m_gridRow->field(i).asVariant());
    } else {
        // The editor uses the statements stored for the scheduler's query: type 3 is run as the
        // update and type 5 as the select of one job by ID.
        const QHash<int, QString> stored = crm::StoredSql(QStringLiteral("fJOR_JOB_SCHEDULER"), QStringLiteral("qr"));
        m_update = stored.value(3);
        m_refresh = stored.value(5);
        const QList<QVariantMap> rows = crm::SelectMaps(*m_tr, m_refresh, {{QStringLiteral("ID"), id64(Event_ID)}});
        // If the select finds nothing, value(0) yields an empty map and the widgets are later
        // filled from empty variants.
        m_row = rows.value(0);
    }
    frChronics->setHorizontalHeaderLabels({FormMessage(QStringLiteral("contactemployee")),
                                           FormMessage(QStringLiteral("factstart")),
                                           FormMessage(QStringLiteral("factfinish")),
                                           FormMessage(QStringLiteral("contactmessage"))});
    setWindowTitle(m_row.value(QStringLiteral("CAPTION")).toString());
    TResults orgs;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_ORG order by NAME, ID"), {}, orgs);
    // The first entry has an empty caption and a Null value, so a job can be left without an
    // organisation.
    edORG_ID->AddValue(QString(), QVariant());
    for (const QVariantList& o : std::as_const(orgs))
        edORG_ID->AddValue(o.value(1).toString(), o.value(0));
}

// Fills the widgets from m_row, then reads the organisation default, the people and the facts from
// the database. Showing the form again would replace unsaved widget values with those loaded in
// FormCreate.
void TfJOR_JOB_SCHEDULER_EDITOR::FormShow()
{
    TfTemplateEx::FormShow();
    edCAPTION->setText(m_row.value(QStringLiteral("CAPTION")).toString());
    edSTART_->setDateTime(m_row.value(QStringLiteral("START_")).toDateTime());
    edFINISH->setDateTime(m_row.value(QStringLiteral("FINISH")).toDateTime());
    edTASK_COMPLETE->setValue(m_row.value(QStringLiteral("TASK_COMPLETE")).toInt());
    edJOB_WEIGHT->setValue(m_row.value(QStringLiteral("JOB_WEIGHT")).toInt());
    edIS_CHECKED->setChecked(m_row.value(QStringLiteral("IS_CHECKED")).toInt() == 1);
    edMESSAGE_->setPlainText(m_row.value(QStringLiteral("MESSAGE_")).toString());
    LabelColor = m_row.value(QStringLiteral("LABEL_COLOR"));
    showColor();
    QVariant org = m_row.value(QStringLiteral("ORG_ID"));
    // A job without an organisation is offered the one from the global options. That is more than
    // a display default: SaveJob writes whatever the box holds, so pressing OK stores it in the
    // job.
    if (!isSet(org))
        org = SqlExecValue(QStringLiteral("select first 1 OUR_ORG from CFG_GLOBAL_OPTIONS"));
    edORG_ID->SetValue(isSet(org) ? QVariant(org.toLongLong()) : QVariant());
    // The employees the session's employee may give jobs to; the job's executors checked.
    edEMPLOYEES_NTR->clear();
    TResults people;
    SqlSelectRows(QStringLiteral("select * from Z$JOR_JOB_SCHEDULER_RES_S(:ID)"), {CurrentSession().EmployeeID()}, people);
    // The executors are read in the write transaction, which lets a job that is inserted but not
    // yet committed be handled like any other.
    TResults executors;
    SqlSelectRows(QStringLiteral("select EMPLOYEE_ID from JOR_JOB_EMPLOYEE where EVENT_ID = :EVENT_ID"), {id64(Event_ID)},
                  executors, m_tr);
    // Ids are compared as 64-bit integers, so the numeric type each query returns them in does not
    // matter.
    QSet<qlonglong> checked;
    for (const QVariantList& e : std::as_const(executors))
        checked.insert(e.value(0).toLongLong());
    for (const QVariantList& p : std::as_const(people))
        edEMPLOYEES_NTR->AddChecked(p.value(1).toString(), checked.contains(p.value(0).toLongLong()), p.value(0));
    RefreshChronics();
}

// Without a colour the button is white, but LabelColor stays Null, so saving does not turn the
// missing colour into white.
void TfJOR_JOB_SCHEDULER_EDITOR::showColor()
{
    const QColor c = isSet(LabelColor) ? TimeGridColorFromBgr(LabelColor.toLongLong()) : QColor(Qt::white);
    edLABEL_COLOR->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

void TfJOR_JOB_SCHEDULER_EDITOR::RefreshChronics()
{
    TResults rows;
    // The left join keeps a fact in the list even when its employee has no row in DIC_EMPLOYEE;
    // ordering by ID after the start time gives facts with equal times a stable order.
    SqlSelectRows(QStringLiteral("select F.ID, E.CODE_NAME, F.START_, F.FINISH, F.MESSAGE_ from JOR_JOB_CHRONICS_FACT F "
                                 "left join DIC_EMPLOYEE E on E.ID = F.EMPLOYEE_ID where F.EVENT_ID = :IN_EVENT_ID "
                                 "order by F.START_, F.ID"),
                  {id64(Event_ID)}, rows, m_tr);
    // The row count is set before the items because QTableWidget ignores an item placed outside
    // its current size. On a repeated call, setItem deletes the item it replaces.
    frChronics->setRowCount(int(rows.size()));
    int r = 0;
    for (const QVariantList& row : std::as_const(rows)) {
        auto* who = new QTableWidgetItem(row.value(1).toString());
        // The fact's ID travels with the first cell, where the double-click handler picks it up.
        who->setData(Qt::UserRole, row.value(0));
        frChronics->setItem(r, 0, who);
        frChronics->setItem(r, 1, new QTableWidgetItem(row.value(2).toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
        frChronics->setItem(r, 2, new QTableWidgetItem(row.value(3).toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
        frChronics->setItem(r, 3, new QTableWidgetItem(row.value(4).toString()));
        ++r;
    }
}

// Starts from the loaded row and overwrites only what the dialog edits, so columns without a
// widget keep their values when the update statement names them.
void TfJOR_JOB_SCHEDULER_EDITOR::SaveJob()
{
    QVariantMap params = m_row;
    // OLD_ID and ID hold the same number: the editor never changes a job's key, and a stored
    // update can use either name.
    params.insert(QStringLiteral("OLD_ID"), id64(Event_ID));
    params.insert(QStringLiteral("ID"), id64(Event_ID));
    params.insert(QStringLiteral("CAPTION"), edCAPTION->text());
    params.insert(QStringLiteral("START_"), edSTART_->dateTime());
    params.insert(QStringLiteral("FINISH"), edFINISH->dateTime());
    params.insert(QStringLiteral("TASK_COMPLETE"), edTASK_COMPLETE->value());
    params.insert(QStringLiteral("JOB_WEIGHT"), edJOB_WEIGHT->value());
    params.insert(QStringLiteral("IS_CHECKED"), edIS_CHECKED->isChecked() ? 1 : 0);
    params.insert(QStringLiteral("MESSAGE_"), edMESSAGE_->toPlainText());
    params.insert(QStringLiteral("ORG_ID"), edORG_ID->Value());
    params.insert(QStringLiteral("LABEL_COLOR"), LabelColor);
    if (IsGrid) {
        const bool inserting = m_gridRow->state() == dataset::State::Insert;
        // A row being inserted in the list gets the session's employee as its creator; an existing
        // row keeps the creator it was loaded with.
        if (inserting)
            params.insert(QStringLiteral("CREATER_ID"), CurrentSession().EmployeeID());
        // Only a row already in the Edit or Insert state is written and posted; in another state
        // the field values are not saved. Keys with no matching field, such as parameters meant
        // just for the SQL update, are skipped, and so is ID, to leave the key untouched.
        if (m_gridRow->state() == dataset::State::Edit || inserting) {
            for (auto it = params.cbegin(); it != params.cend(); ++it)
                if (it.key() != QLatin1String("ID") && m_gridRow->hasField(it.key()))
                    m_gridRow->setValue(it.key(), it.value());
            m_gridRow->post();
        }
    } else {
        crm::ExecNamed(*m_tr, m_update, params);
    }
    // Collects the values of the checked entries and hands them over as the job's executors. This
    // comes after the job itself has been written, in the same transaction, for both kinds of
    // owner.
    std::vector<std::int64_t> executors;
    for (int i = 0; i < edEMPLOYEES_NTR->count(); ++i)
        if (edEMPLOYEES_NTR->IsChecked(i))
            executors.push_back(edEMPLOYEES_NTR->GetValue(i).toLongLong());
    SaveJobExecutors(*mainConnection(), m_tr, Event_ID, executors);
}

// Saving comes before the base class closes the dialog, so an exception thrown by SaveJob leaves
// the base accept uncalled.
void TfJOR_JOB_SCHEDULER_EDITOR::accept()
{
    // The list's row is written here; the scheduler writes its job after the dialog.
    if (IsGrid)
        SaveJob();
    TfTemplateEx::accept();
}

bool TfJOR_JOB_SCHEDULER_EDITOR::EditEvent(QWidget* owner, fbsql::Transaction* trUpd, std::int64_t eventId)
{
    auto ed = std::make_unique<TfJOR_JOB_SCHEDULER_EDITOR>(owner, trUpd, eventId);
    ed->ensureCreated();
    // The callback reads the widgets, which is possible because the dialog object lives until this
    // function returns, even after its window has closed.
    return crm::ExecInTransaction(*ed, trUpd, [&] { ed->SaveJob(); });
}

TfJOR_JOB_CHRONICS_EDITOR::TfJOR_JOB_CHRONICS_EDITOR(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fJOR_JOB_CHRONICS_EDITOR"));
    resize(420, 260);
    auto* root = new QVBoxLayout(this);
    edMESSAGE_ = new QPlainTextEdit(this);
    edMESSAGE_->setObjectName(QStringLiteral("edMESSAGE_"));
    root->addWidget(edMESSAGE_, 1);
    addOkCancel(this, root);
}

// On Cancel the caller's text is left unchanged and false is returned; an accepted empty memo
// returns true with an empty string, so callers must test the result and not the text.
bool TfJOR_JOB_CHRONICS_EDITOR::AskMessage(QWidget* owner, const QString& caption, QString& text)
{
    auto ed = std::make_unique<TfJOR_JOB_CHRONICS_EDITOR>(owner);
    ed->ensureCreated();
    ed->setWindowTitle(caption);
    if (ed->exec() != QDialog::Accepted)
        return false;
    text = ed->edMESSAGE_->toPlainText();
    return true;
}

}  // namespace tarvik
