/*
 * Lists the reports the database offers for one form and runs the chosen one. OpenList fills
 * m_rows and the table together, row for row, so that current() can turn the table's current row
 * into a stored id, name and body. Buttons, the context menu and a double click end in the same
 * handlers as the actions; these hand the row to TdmPRINT_NEW for printing and design, and to
 * TfPREVIEW_REPORT for preview and saving. The list is read on creation, and again after a design
 * or an accepted selection.
 */
#include "tarvik/reports/uPRINT_EX.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/reports/uPRINT_NEW.h"
#include "tarvik/reports/window_place.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace tarvik {

namespace {

QString message(const char* key)
{
    return ReportWindowText(key);
}

} // namespace

TfPRINT_EX::TfPRINT_EX(QWidget* owner) : TfTemplate(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("fPRINT_EX"));
    setWindowFlag(Qt::Window);
    setWindowTitle(message("rpprint"));
    resize(520, 420);
    auto action = [this](const char* name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        addAction(a);
        return a;
    };
    acPrintReport = action("acPrintReport", message("rpprint"));
    acPreviewReport = action("acPreviewReport", message("rppreview"));
    acSelectReport = action("acSelectReport", message("rpselect"));
    acDesignReport = action("acDesignReport", message("rpdesign"));
    acSaveToFileReport = action("acSaveToFileReport", message("rpsaveas"));

    auto* root = new QVBoxLayout(this);
    dbgPrint = new QTableWidget(0, 1, this);
    dbgPrint->setObjectName(QStringLiteral("dbgPrint"));
    dbgPrint->setHorizontalHeaderLabels({message("rpreport")});
    dbgPrint->horizontalHeader()->setStretchLastSection(true);
    dbgPrint->verticalHeader()->hide();
    dbgPrint->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPrint->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPrint->setContextMenuPolicy(Qt::CustomContextMenu);
    pmPrint = new QMenu(this);
    pmPrint->setObjectName(QStringLiteral("pmPrint"));
    QAction* miSaveAs = pmPrint->addAction(acSaveToFileReport->text());
    miSaveAs->setObjectName(QStringLiteral("miSaveAs"));
    connect(miSaveAs, &QAction::triggered, this, [this] { acSaveToFileReportExecute(); });
    // The table reports the position in the coordinates of its viewport, not of the whole widget,
    // so it is mapped through the viewport; mapping through dbgPrint would shift the menu by the
    // header's height.
    connect(dbgPrint, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmPrint->popup(dbgPrint->viewport()->mapToGlobal(p)); });
    root->addWidget(dbgPrint, 1);
    auto* buttons = new QHBoxLayout;
    // Makes a button that triggers its action, or the cancel button for a null action. The link
    // covers clicks only: the enabled state does not follow the action by itself and is copied in
    // updateActions().
    auto button = [&](const char* name, QAction* a) {
        auto* b = new QPushButton(a ? a->text() : message("rpcancel"), this);
        b->setObjectName(QString::fromLatin1(name));
        if (a)
            connect(b, &QPushButton::clicked, a, &QAction::trigger);
        buttons->addWidget(b);
        return b;
    };
    btPrint = button("btPrint", acPrintReport);
    btPreview = button("btPreview", acPreviewReport);
    btSelect = button("btSelect", acSelectReport);
    btDesign = button("btDesign", acDesignReport);
    buttons->addStretch();
    btCancel = button("btCancel", nullptr);
    btCancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btCancel, &QPushButton::clicked, this, &QWidget::close);
    root->addLayout(buttons);

    connect(acPrintReport, &QAction::triggered, this, &TfPRINT_EX::acPrintReportExecute);
    connect(acPreviewReport, &QAction::triggered, this, &TfPRINT_EX::acPreviewReportExecute);
    connect(acSelectReport, &QAction::triggered, this, &TfPRINT_EX::acSelectReportExecute);
    connect(acDesignReport, &QAction::triggered, this, &TfPRINT_EX::acDesignReportExecute);
    // A lambda is needed because triggered carries a bool, which cannot be passed as the handler's
    // file name; called this way the name is empty and the dialog asks for it.
    connect(acSaveToFileReport, &QAction::triggered, this, [this] { acSaveToFileReportExecute(); });
    connect(dbgPrint, &QTableWidget::currentCellChanged, this, [this] { updateActions(); });
    connect(dbgPrint, &QTableWidget::cellDoubleClicked, this, [this] { acPreviewReportExecute(); });
}

TfPRINT_EX* TfPRINT_EX::Open(QWidget* owner)
{
    auto* w = new TfPRINT_EX(owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->ensureCreated();
    // The class is tested by its meta-object name, namespace included, which spares the editor's
    // header here; the string has to follow if that class is renamed or moved.
    const bool ownWindow = owner && owner->inherits("tarvik::TfINVENTORY_EDITOR");
    // The host is called only for a window that is not to stand alone, and a true result means it
    // has taken the window over. With no host, or one that declines, the window is shown directly.
    if (ownWindow || !reportWindowHost() || !reportWindowHost()(w))
        w->show();
    PlaceOnMainWindow(w);
    return w;
}

// The calling form's object name is the key under which its reports are offered, so renaming a
// form changes its list.
QString TfPRINT_EX::FormName() const
{
    return m_owner ? m_owner->objectName() : QStringLiteral("fMain");
}

void TfPRINT_EX::OpenList()
{
    TResults rows;
    auto tr = CreateMainReadTransaction();
    // The columns are read by position below (0 id, 1 name, 2 body), so the order of the
    // procedure's output fields matters.
    SqlSelectRows(QStringLiteral("select * from GET_AVALIBLE_REPORTS(:user_id, :form_name)"),
                  {QVariant::fromValue<qint64>(CurrentSession().UserID()), FormName()}, rows, tr.get());
    tr->commit();
    // Table row i must show m_rows[i], hence both are emptied and filled in step. m_rows goes
    // first, so a signal from the shrinking table already finds no rows.
    m_rows.clear();
    dbgPrint->setRowCount(0);
    for (const QVariantList& r : rows) {
        m_rows.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toByteArray()});
        const int row = dbgPrint->rowCount();
        dbgPrint->insertRow(row);
        dbgPrint->setItem(row, 0, new QTableWidgetItem(m_rows.back().name));
    }
    if (!m_rows.empty())
        dbgPrint->setCurrentCell(0, 0);
    // Called outright because an empty list may change no current cell, and then the signal that
    // normally leads here would not come.
    updateActions();
}

// Enables by the presence of rows, not by a current one, which is why the handlers still test
// current() for null. Design also needs an administrator.
void TfPRINT_EX::updateActions()
{
    const bool rows = !m_rows.empty();
    acPrintReport->setEnabled(rows);
    acPreviewReport->setEnabled(rows);
    acDesignReport->setEnabled(rows && CurrentSession().IsAdmin());
    acSaveToFileReport->setEnabled(rows);
    // Select opens the per-form report selection window, which is not always there.
    acSelectReport->setEnabled(static_cast<bool>(reportSelectionWindow()));
    btSelect->setEnabled(acSelectReport->isEnabled());
    btPrint->setEnabled(acPrintReport->isEnabled());
    btPreview->setEnabled(acPreviewReport->isEnabled());
    btDesign->setEnabled(acDesignReport->isEnabled());
}

// Null when no row is current (the table then gives -1). The pointer goes into m_rows, so it is
// valid only until the next OpenList().
const TfPRINT_EX::Row* TfPRINT_EX::current() const
{
    const int row = dbgPrint->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(row)];
}

void TfPRINT_EX::FormCreate()
{
    TfTemplate::FormCreate();
    OpenList();
}

// With nothing to choose from, the selection window is opened at once, where one is registered.
void TfPRINT_EX::FormShow()
{
    TfTemplate::FormShow();
    if (m_rows.empty())
        acSelectReportExecute();
}

void TfPRINT_EX::acPrintReportExecute()
{
    const Row* r = current();
    if (!r)
        return;
    rep_name = r->name;
    TdmPRINT_NEW dm(m_owner, r->body, QVariant::fromValue<qint64>(r->id), r->name);
    dm.PrintReport();
}

void TfPRINT_EX::acPreviewReportExecute()
{
    const Row* r = current();
    if (!r)
        return;
    ID = QVariant::fromValue<qint64>(r->id);
    rep_name = r->name;
    TfPREVIEW_REPORT::CreateWithName(m_owner, ID, rep_name)->RepPreview();
}

void TfPRINT_EX::acDesignReportExecute()
{
    const Row* r = current();
    if (!r || !CurrentSession().IsAdmin())
        return;
    {
        // The block ends the report object before the list is read again. The reread brings in the
        // newly stored body and invalidates r, which must not be used after it.
        TdmPRINT_NEW dm(m_owner, r->body, QVariant::fromValue<qint64>(r->id), r->name);
        dm.DesignReport();
    }
    OpenList();
}

void TfPRINT_EX::acSelectReportExecute()
{
    // The per-form report selection window is a registration point of its own; without
    // it the list stays as the database offers it.
    if (!reportSelectionWindow())
        return;
    try {
        // A true result means the selection was changed or accepted, so only then is the list read
        // again.
        if (reportSelectionWindow()(this, FormName()))
            OpenList();
    } catch (const std::exception&) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("unknownerror"));
    }
}

// A report named Stock gives "Stock.fr3"; without a current row the proposal is empty.
QString TfPRINT_EX::proposedFileName() const
{
    const Row* r = current();
    return r ? r->name + QStringLiteral(".fr3") : QString();
}

void TfPRINT_EX::acSaveToFileReportExecute(const QString& fileName)
{
    const Row* r = current();
    if (!r)
        return;
    ID = QVariant::fromValue<qint64>(r->id);
    rep_name = r->name;
    QString file = fileName;
    if (file.isEmpty()) {
        QFileDialog dialog(this, acSaveToFileReport->text(), QString(), message("rpreportfile"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("fr3"));
        dialog.selectFile(proposedFileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = dialog.selectedFiles().first();
    }
    // This preview window is never shown and serves only as a loader: it reads the report by its
    // id instead of using the body kept in the row. When loading fails, no file is written.
    TfPREVIEW_REPORT loader(m_owner);
    loader.ReportID = r->id;
    loader.ReportName = r->name;
    if (!loader.LoadReport())
        return;
    try {
        loader.Report().saveToFile(file);
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

} // namespace tarvik
