// The report parameters of a mailing task (task kind 2): the chosen report's parameter list,
// one answer row per parameter under the editor's controls, and the answers stored with
// the task.
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>

namespace tarvik {

namespace {

// Turns the parameters of the chosen report into answer rows under the editor's controls and
// stores the answers by parameter name. Choosing a report reopens the grid, and each open, post,
// delete or refresh of the grid builds the rows again. The grid, the answer rows and the two
// transactions belong to the editor, and the grid has to go before the transactions. Panels are
// created and read through form services, which may be absent. A column missing from the query
// reads as empty text.
QString text(dataset::Query& q, int row, const char* field)
{
    const int f = q.fieldIndex(QLatin1String(field));
    return f < 0 ? QString() : q.cellValue(row, f).toString();
}

} // namespace

// Member transactions are destroyed right after this body, but child widgets only later, in the
// QWidget base. Left to Qt, the grid would outlive the transactions it points to. Deleting a child
// here also takes it off its parent, so it is not deleted twice.
TfJOR_SERVICE_SCHEDULER_EDITOR::~TfJOR_SERVICE_SCHEDULER_EDITOR()
{
    // The list goes before the transactions it reads and writes in.
    if (frReportsParams)
        frReportsParams->Close();
    qDeleteAll(m_paramPanels);
    delete frReportsParams;
    frReportsParams = nullptr;
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::createReportParams()
{
    // Grows the panel from 310 to 460, which leaves room for the grid from 296 to 452.
    ppMailOptions->resize(ppMailOptions->width(), ppMailOptions->height() + 150);
    frReportsParams = new uGeoGrid::TfrGrid(ppMailOptions);
    frReportsParams->setObjectName(QStringLiteral("frReportsParams"));
    frReportsParams->setGeometry(8, 296, ppMailOptions->width() - 16, 156);
    gbReportParams = new QGroupBox(this);
    gbReportParams->setObjectName(QStringLiteral("gbReportParams"));
    gbReportParams->setTitle(QStringLiteral("Report parameters"));
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg) {
        const QString caption = dlg->GetMessage(QStringLiteral("reportparams"));
        // An answer equal to the key is taken as a missing message, and the default title stays.
        if (!caption.isEmpty() && caption != QLatin1String("reportparams"))
            gbReportParams->setTitle(caption);
    }
    gbReportParams->hide();
    connect(cbMailReport, &QComboBox::currentIndexChanged, this, [this] { edReportIDValueChanged(); });
}

// Sets the grid up on the first call that has a database, then closes and reopens it for the
// current report. Without a database or a grid it does nothing.
void TfJOR_SERVICE_SCHEDULER_EDITOR::openReportParams()
{
    fbsql::Connection* db = MainGridFrameSources().DB;
    if (!db || !frReportsParams)
        return;
    // The read transaction doubles as the mark that the setup is done, so later calls only reopen
    // the list.
    if (!m_trParamsRead) {
        m_trParamsRead = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Read);
        m_trParamsWrite = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
        frReportsParams->setNewName(frReportsParams->objectName());
        frReportsParams->setDataBase(db);
        frReportsParams->setTr(m_trParamsRead.get());
        frReportsParams->setTru(m_trParamsWrite.get());
        // Each description is committed as it is stored.
        frReportsParams->setAutoCommit(true);
        frReportsParams->setCaptionVisible(false);
        // The list is narrow: copying and filtering a handful of rows are left out.
        frReportsParams->setBtnWidth(54);
        if (frReportsParams->tbCopy)
            frReportsParams->tbCopy->hide();
        if (QWidget* filter = frReportsParams->findChild<QWidget*>(QStringLiteral("tbExcFilter")))
            filter->hide();
        frReportsParams->setCanInsert(true);
        frReportsParams->setCanUpdate(true);
        frReportsParams->setCanDelete(true);
        frReportsParams->setGenerator(QStringLiteral("GEN_REP_REPORTS_PARAMS_ID"));
        frReportsParams->Editor = [](QWidget* owner) {
            return NewRecordEditor(QStringLiteral("fUSER_PARAM_EDITOR"), owner);
        };
        // With no editor registered under this name the grid gets none, in place of a factory that
        // has nothing to create.
        if (!RecordEditorRegistered(QStringLiteral("fUSER_PARAM_EDITOR")))
            frReportsParams->Editor = nullptr;
        // Runs at each opening and reads the combo and the task at that moment, so one query
        // serves whichever report is chosen. Without a task dataset TASK_ID is null.
        frReportsParams->BeforeOpen = [this](dataset::Query& q) {
            dataset::Query* task = DataSource();
            q.setParam(QStringLiteral("REPORT_ID"), cbMailReport->currentData());
            q.setParam(QStringLiteral("TASK_ID"), task ? task->value(QStringLiteral("ID")) : QVariant());
        };
        // Ties a new row to the chosen report; without this ID the row would not belong to the
        // list being edited.
        frReportsParams->AfterInsert = [this](dataset::Query& q) {
            q.setValue(QStringLiteral("REPORT_ID"), cbMailReport->currentData());
            q.setValue(QStringLiteral("PARAM_TYPE_ID"), 0);
        };
        // Each change to the list goes through the same rebuild, so the answer rows follow added,
        // renamed and deleted parameters.
        const auto rebuild = [this](dataset::Query&) { RebuildReportParams(); };
        frReportsParams->AfterOpen = rebuild;
        frReportsParams->AfterPost = rebuild;
        frReportsParams->AfterDelete = rebuild;
        frReportsParams->AfterRefresh = rebuild;
    }
    // Closed first so that the next opening takes the new report's ID. For the blank item it stays
    // closed, and the rebuild is called directly because no AfterOpen comes to remove the old
    // rows.
    frReportsParams->Close();
    if (cbMailReport->currentData().isValid() && !cbMailReport->currentData().isNull())
        frReportsParams->Open();
    else
        RebuildReportParams();
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::edReportIDValueChanged()
{
    // Called from a combo signal, and Qt does not support exceptions passing through signal
    // delivery, so database errors end here as a message.
    try {
        openReportParams();
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(QString::fromUtf8(e.what()));
    }
}

// Saves what was typed, drops the old rows, measures the visible controls, then creates one row
// per parameter and resizes the editor. Rows can be rebuilt at any time, as typed answers are
// carried over by parameter name, even to another report that has a parameter of the same name.
void TfJOR_SERVICE_SCHEDULER_EDITOR::RebuildReportParams()
{
    if (!gbReportParams)
        return;
    // What was answered already stays when the list is built again.
    QHash<QString, QString> typed;
    const auto answer = formServices().reportParamAnswer;
    for (QWidget* p : std::as_const(m_paramPanels)) {
        QString t;
        if (answer && answer(p, t))
            typed.insert(p->property("paramName").toString(), t);
    }
    qDeleteAll(m_paramPanels);
    m_paramPanels.clear();
    // The width is set before the rows are made, since each row takes its own width from the box;
    // the height is only provisional.
    gbReportParams->resize(width() - 16, 20);

    dataset::Query* q = frReportsParams ? frReportsParams->qr() : nullptr;
    // All rows must be loaded before rowCount is used, or the box could be sized for only part of
    // the list.
    if (q && q->isActive())
        q->fetchAll();
    const bool asked = cbTaskType->currentIndex() == 2 && q && q->isActive() && q->rowCount() > 0 &&
                       formServices().createReportParamPanel;
    int lowest = 0;
    // Finds the lower edge of the controls in use: a panel at 104 with height 460 gives 564. The
    // answer box is left out, or each rebuild would push it further down. isVisibleTo skips hidden
    // panels and also works before the editor itself is shown.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != gbReportParams && w != pDlg && w->isVisibleTo(this))
            lowest = std::max(lowest, w->geometry().bottom() + 1);
    const int buttons = pDlg ? pDlg->height() : 0;
    if (!asked) {
        gbReportParams->hide();
        // Never lower than 470: with 40 for the buttons, 564 gives 639, while 300 gives 375 and is
        // raised to 470.
        resize(width(), std::max(lowest + buttons + 35, 470));
        return;
    }
    for (int row = 0; row < q->rowCount(); ++row) {
        TReportParamAnswer param;
        param.type = text(*q, row, "PARAM_TYPE_ID").toInt();
        param.name = text(*q, row, "NAME");
        param.displayName = text(*q, row, "DISPLAY_NAME");
        param.dicId = text(*q, row, "DIC_ID");
        param.tableName = text(*q, row, "TABLE_NAME_HID");
        param.keyField = text(*q, row, "KEY_FIELD_HID");
        param.displayField = text(*q, row, "DISPLAY_FIELD_HID");
        param.list = text(*q, row, "LIST_HID");
        const int value = q->fieldIndex(QStringLiteral("PARAM_VALUE"));
        // A typed answer wins over the stored one; with neither, the value is left invalid.
        param.value = typed.contains(param.name) ? QVariant(typed.value(param.name))
                      : value >= 0               ? q->cellValue(row, value)
                                                 : QVariant();
        QWidget* p = formServices().createReportParamPanel(gbReportParams, param);
        p->setObjectName(QStringLiteral("pppp%1_NTR").arg(row));
        // The only link from a panel back to its parameter; both the next rebuild and
        // saveReportParams read it.
        p->setProperty("paramName", param.name);
        // Rows are 28 high below a 20-pixel title, so the third one, row 2, starts at 76.
        p->setGeometry(2, 20 + row * 28, gbReportParams->width() - 4, 28);
        p->show();
        m_paramPanels << p;
    }
    // With two parameters and a lower edge of 564, the box starts at 569 and is 20 + 56 + 6 = 82
    // high. It ends at 651, and 40 for the buttons plus 28 makes the editor 719 high.
    gbReportParams->setGeometry(8, lowest + 5, width() - 16, 20 + int(m_paramPanels.size()) * 28 + 6);
    gbReportParams->show();
    resize(width(), gbReportParams->geometry().bottom() + 1 + buttons + 28);
}

// Clears first, then writes one value per panel that gives an answer, so a panel without one adds
// no call. With no panels, only the clearing runs.
void TfJOR_SERVICE_SCHEDULER_EDITOR::saveReportParams(const QVariant& id)
{
    SqlExecValue(QStringLiteral("execute procedure SDL_MAIL_REP_PARAMS_CLEAR(:ID)"), {id});
    const auto answer = formServices().reportParamAnswer;
    if (!answer)
        return;
    for (QWidget* p : std::as_const(m_paramPanels)) {
        QString t;
        // An empty date or time stores nothing: the report sees no value.
        if (answer(p, t))
            SqlExecValue(QStringLiteral("execute procedure SDL_MAIL_REP_PARAM_SET(:ID, :PARAM_NAME, :PARAM_VALUE)"),
                         {id, p->property("paramName"), t});
    }
}

} // namespace tarvik
