/*
 * Lists the reports available to the user for the form that opened the window, and previews,
 * prints, designs or saves the selected one. openList fills m_rows and the grid in step, and
 * current() turns the grid's row back into an entry of m_rows. Preview, print and save go through
 * LoadSelectedReport, which loads the shared Report object; the action clears it when done. While
 * a report runs, the two hooks set in the constructor answer its values and functions from the
 * opening form.
 */
#include "tarvik/front_manager/uPRINT.h"

#include "common/report/data_source.h"
#include "common/report/page_output.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "tarvik/reports/uPRINT_NEW.h"

#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Names written in reports are matched without regard to case, so "ID" and "id" are the same.
bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The value of a field in the current row of a data set; false when it has none.
bool currentField(dataset::Query* q, const QString& field, QVariant& out)
{
    if (!q || !q->isActive() || q->currentRow() < 0)
        return false;
    const int f = q->fieldIndex(field);
    if (f < 0)
        return false;
    // The output is written only on success; on false the caller's value is left as it was.
    out = q->cellValue(q->currentRow(), f);
    return true;
}

// Gives null when the owner is not a dictionary form or has no master frame, so callers have to
// test the result.
dataset::Query* masterQuery(QWidget* owner)
{
    auto* dic = qobject_cast<TfDicEx*>(owner);
    return dic && dic->frMaster ? dic->frMaster->qr() : nullptr;
}

}  // namespace

TfPRINT::TfPRINT(QWidget* owner) : TfTemplate(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("fPRINT"));
    setWindowTitle(QStringLiteral("Print"));
    resize(520, 420);
    auto* root = new QVBoxLayout(this);
    dbgPrint = new QTableWidget(0, 1, this);
    dbgPrint->setObjectName(QStringLiteral("dbgPrint"));
    dbgPrint->horizontalHeader()->setStretchLastSection(true);
    dbgPrint->horizontalHeader()->hide();
    dbgPrint->verticalHeader()->hide();
    dbgPrint->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPrint->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPrint->setContextMenuPolicy(Qt::ActionsContextMenu);
    root->addWidget(dbgPrint);
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    acSelect = action("acSelect", tr("&Select"));
    acPreview = action("acPreview", tr("P&review"));
    acPrint = action("acPrint", tr("&Print"));
    acDesign = action("acDesign", tr("&Design"));
    acSaveToFile = action("acSaveToFile", tr("Save as..."));
    dbgPrint->addAction(acSaveToFile);
    auto* buttons = new QHBoxLayout;
    for (QAction* a : {acSelect, acPreview, acPrint, acDesign}) {
        auto* b = new QPushButton(a->text(), this);
        // The first two letters of the action's name are replaced: "acSelect" gives "btSelect".
        b->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        // A QPushButton does not follow a QAction by itself, so the enabled state set in
        // updateActions() is copied over here.
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        buttons->addWidget(b);
    }
    btCancel = new QPushButton(tr("&Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(btCancel);
    root->addLayout(buttons);
    connect(acSelect, &QAction::triggered, this, &TfPRINT::acSelectExecute);
    connect(acPreview, &QAction::triggered, this, &TfPRINT::acPreviewExecute);
    connect(acPrint, &QAction::triggered, this, &TfPRINT::acPrintExecute);
    connect(acDesign, &QAction::triggered, this, &TfPRINT::acDesignExecute);
    connect(acSaveToFile, &QAction::triggered, this, [this] { acSaveToFileExecute(); });
    connect(dbgPrint, &QTableWidget::currentCellChanged, this, [this] { updateActions(); });
    connect(dbgPrint, &QTableWidget::cellDoubleClicked, this, [this] { acPreviewExecute(); });
    PrepareMainReport(Report);
    // A report asks these hooks for names; a false result tells it that this window has no answer.
    Report.setValueHook([this](const QString& name, QVariant& value) { return ReportGetValue(name, value); });
    Report.setFunctionHook([this](const QString& name, const QVariantList& args, QVariant& result) {
        return ReportUserFunction(name, args, result);
    });
}

TfPRINT::~TfPRINT() = default;

// This name is the key by which the reports of a form are looked up, so renaming a form's object
// changes which reports it gets.
QString TfPRINT::FormName() const
{
    return m_owner ? m_owner->objectName() : QStringLiteral("fMain");
}

void TfPRINT::FormCreate()
{
    TfTemplate::FormCreate();
    openList();
}

// With no reports to show, the selection window is offered straight away.
void TfPRINT::FormShow()
{
    TfTemplate::FormShow();
    if (m_rows.empty())
        acSelect->trigger();
}

// Row i of the grid must stay entry i of m_rows, because current() relies on it. Refilling m_rows
// also invalidates any Row pointer obtained before.
void TfPRINT::openList()
{
    m_rows.clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from GET_AVALIBLE_REPORTS(:user_id, :form_name)"),
                  {QVariant::fromValue<qlonglong>(CurrentSession().UserID()), FormName()}, rows);
    // The columns are taken by position: identifier, name, body. The procedure has to keep
    // returning them in that order.
    for (const TParams& r : rows)
        m_rows.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toByteArray()});
    dbgPrint->setRowCount(static_cast<int>(m_rows.size()));
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        dbgPrint->setItem(i, 0, new QTableWidgetItem(m_rows[i].name));
    if (!m_rows.empty())
        dbgPrint->setCurrentCell(0, 0);
    // Called explicitly because an empty list may not cause a change of the current cell.
    updateActions();
}

void TfPRINT::updateActions()
{
    const bool rows = !m_rows.empty();
    acPrint->setEnabled(rows);
    acPreview->setEnabled(rows);
    acDesign->setEnabled(rows && CurrentSession().IsAdmin());
}

// The pointer leads into m_rows and must not be used after openList(). It is null when no row is
// selected.
const TfPRINT::Row* TfPRINT::current() const
{
    const int r = dbgPrint->currentRow();
    return r >= 0 && r < static_cast<int>(m_rows.size()) ? &m_rows[r] : nullptr;
}

// Fills Report from the stored body and returns false if there is no selection or the body is
// empty or cannot be loaded. After a true result the caller has to clear Report when it has
// finished.
bool TfPRINT::LoadSelectedReport()
{
    const Row* r = current();
    if (!r)
        return false;
    if (r->body.isEmpty() || !Report.loadFromBytes(r->body)) {
        ShowInfoMessage(QStringLiteral("emptyreport"));
        Report.clear();
        return false;
    }
    Report.setFileName(r->name);
    // The rows of the opening form, as the reports' "CurrentDataset".
    if (dataset::Query* q = masterQuery(m_owner); q && q->isActive()) {
        // The values are copied, so the report works on the rows the form's query holds at this
        // moment. If that query is closed, no "CurrentDataset" is added.
        QStringList fields;
        for (int f = 0; f < q->fieldCount(); ++f)
            fields << q->fieldDef(f).name;
        std::vector<QVariantList> rows;
        for (int row = 0; row < q->rowCount(); ++row) {
            QVariantList values;
            for (int f = 0; f < q->fieldCount(); ++f)
                values << q->cellValue(row, f);
            rows.push_back(values);
        }
        Report.addDataSource(QStringLiteral("CurrentDataset"),
                             std::make_shared<report::RowsDataSource>(fields, std::move(rows)));
    }
    return true;
}

void TfPRINT::acPreviewExecute()
{
    if (!LoadSelectedReport())
        return;
    // A report can ask to be shown again by setting show_again to 1. The variable is reset before
    // each showing, otherwise one such request would repeat without end.
    do {
        Report.setVariableValue(QStringLiteral("show_again"), QVariant::fromValue<qint64>(0));
        ShowReportModal(Report);
    } while (Report.numberVariable(QStringLiteral("show_again")) == 1);
    CommitMainTransaction();
    Report.clear();
}

void TfPRINT::acPrintExecute()
{
    if (!LoadSelectedReport())
        return;
    // If preparing fails or the print dialog is cancelled, nothing is printed, but the commit and
    // the clearing below still take place.
    if (Report.prepare(true)) {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            report::printPages(Report.preparedPages(), printer);
    }
    CommitMainTransaction();
    Report.clear();
}

void TfPRINT::acDesignExecute()
{
    const Row* r = current();
    if (!r || !CurrentSession().IsAdmin())
        return;
    // Remembered as a number because openList() moves the selection to the first row.
    const int row = dbgPrint->currentRow();
    {
        // rep_id counts only when there is no owner: with the selected row's id 7 and rep_id 42,
        // an owned window designs 7 and one without an owner designs 42. A rep_id of zero or less
        // falls back to 7.
        const QVariant reportId = QVariant::fromValue<qint64>(m_owner ? r->id : (rep_id > 0 ? rep_id : r->id));
        TdmPRINT_NEW dm(m_owner, r->body, reportId, r->name);
        dm.DesignReport();
    }
    CommitMainTransaction();
    // Rereads the bodies, so that a changed report is used from now on; r is not valid after this.
    openList();
    // The list may have become shorter, in which case the first row stays selected.
    if (row >= 0 && row < dbgPrint->rowCount())
        dbgPrint->setCurrentCell(row, 0);
    Report.clear();
}

// Does nothing when no selection window is installed. The list is reloaded only if that window
// returns true. Exceptions are stopped here because this runs as a slot and they must not pass
// through Qt's event loop.
void TfPRINT::acSelectExecute()
{
    if (!reportSelectionWindow())
        return;
    try {
        if (reportSelectionWindow()(this, FormName()))
            openList();
    } catch (const std::exception&) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("unknownerror"));
    }
}

// An empty name asks the user for a file, and cancelling that dialog leaves without writing.
void TfPRINT::acSaveToFileExecute(const QString& fileName)
{
    const Row* r = current();
    if (!r)
        return;
    const QString file = fileName.isEmpty()
                             ? QFileDialog::getSaveFileName(this, windowTitle(), r->name + QStringLiteral(".xml"),
                                                            tr("Report (*.xml)"))
                             : fileName;
    if (file.isEmpty())
        return;
    QByteArray bytes = r->body;
    // A report that loads is written in the form Report saves it; one that does not load is
    // written as its stored bytes. An empty body skips the load, and with it the "emptyreport"
    // message.
    if (!bytes.isEmpty() && LoadSelectedReport())
        bytes = Report.saveToBytes();
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
    Report.clear();
}

// A preset id wins over the current row of the master list. "grp_id" comes from the tree of a
// dictionary form, and other names are looked up as columns of the master's current row.
bool TfPRINT::ReportGetValue(const QString& name, QVariant& value)
{
    if (sameName(name, "id")) {
        if (id.isValid() && !id.isNull()) {
            value = id;
            return true;
        }
        return currentField(masterQuery(m_owner), QStringLiteral("ID"), value);
    }
    auto* dic = qobject_cast<TfDicEx*>(m_owner);
    if (sameName(name, "grp_id"))
        return dic && dic->frTree && currentField(dic->frTree->qr(), QStringLiteral("ID"), value);
    return currentField(masterQuery(m_owner), name, value);
}

bool TfPRINT::ReportUserFunction(const QString& name, const QVariantList& args, QVariant& result)
{
    // The common report functions come first, so the journal's period is consulted only for names
    // they do not handle.
    if (CallReportFunction(name, args, result))
        return true;
    auto* journal = qobject_cast<TfJorEx*>(m_owner);
    if (!journal)
        return false;
    if (sameName(name, "DATEFROM") && journal->dtFROM_DATE_TIME) {
        result = journal->dtFROM_DATE_TIME->dateTime();
        return true;
    }
    if (sameName(name, "DATETO") && journal->dtTO_DATE_TIME) {
        result = journal->dtTO_DATE_TIME->dateTime();
        return true;
    }
    return false;
}

}  // namespace tarvik
