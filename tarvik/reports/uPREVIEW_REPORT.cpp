/*
 * Shows a report in a preview window and drives zooming, paging, searching, printing, saving and
 * export from its toolbar. The usual path is CreateWithName followed by RepPreview, which loads
 * the stored body, takes values and a dataset from the owner window, prepares the pages and hands
 * them to the Preview control. PrintCheck is a second path: it uses the window's own report as an
 * engine and opens a nested modal window for each document that has data. The is_front flag tells
 * valueHook which path is running and so who answers the names a report asks for.
 * InstallReportPreviewWindows at the end registers these windows as hooks for the rest of the
 * program.
 */
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/reports/uPRINT_EX.h"

#include "common/report/csv_export.h"
#include "common/report/page_output.h"
#include "common/report/report_body.h"
#include "common/report/text_export.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/report_hosts.h"
#include "tarvik/reports/report_owner.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/window_place.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

namespace {

// Letter case is ignored, so "ID", "Id" and "id" in a report all reach the same branch of
// valueHook.
bool sameName(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Without a main dialogs object the key itself is returned, so a caption then reads "rpprint"
// rather than being empty.
QString message(const char* key)
{
    TUDBDialogs* dlg = MainDialogs();
    const QString k = QString::fromLatin1(key);
    return dlg ? dlg->GetMessage(k) : k;
}

} // namespace

// The owner is kept in m_owner besides being the Qt parent, because the report's functions, values
// and dataset are asked from it later. The controls are built first, and the value hook captures
// this, which is possible because m_report belongs to the window.
TfPREVIEW_REPORT::TfPREVIEW_REPORT(QWidget* owner) : TfTemplate(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("fPREVIEW_REPORT"));
    // A window of its own, also when its owner is a dialog.
    setWindowFlag(Qt::Window);
    buildControls();
    PrepareMainReport(m_report);
    SetOwnerFunctionHook(m_report, m_owner);
    m_report.setValueHook([this](const QString& name, QVariant& value) { return valueHook(name, value); });
    resize(900, 650);
}

TfPREVIEW_REPORT::~TfPREVIEW_REPORT() = default;

// Returns a window that is placed but still empty; the caller has to call RepPreview to fill it.
// The window deletes itself on closing, so the pointer must not be kept beyond that.
TfPREVIEW_REPORT* TfPREVIEW_REPORT::CreateWithName(QWidget* owner, const QVariant& RepID, const QVariant& RepName)
{
    auto* w = new TfPREVIEW_REPORT(owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->ReportID = RepID.toLongLong();
    w->ReportName = RepName.toString();
    // Under a front window or the inventory editor it is a window of its own, otherwise
    // an MDI child of the main window when there is one.
    const bool ownWindow =
        owner && (owner->inherits("tarvik::TfFRONT_TEMPLATE") || owner->inherits("tarvik::TfINVENTORY_EDITOR"));
    // The tests run left to right: the host is tried only when the window need not stand alone and
    // a host is installed. A true result from the host means it took the window; in the other
    // cases it is shown here.
    if (ownWindow || !reportWindowHost() || !reportWindowHost()(w))
        w->show();
    PlaceOnMainWindow(w);
    return w;
}

// The action is also added to the window itself, so its shortcut works even when it sits on no
// toolbar or menu, as with acWheelDown and acWheelUp.
QAction* TfPREVIEW_REPORT::makeAction(const QString& name, const QString& text, const QString& category,
                                      const QKeySequence& key)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    a->setProperty("Category", category);
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    return a;
}

// The order matters: the actions come first because buttons, menus and connections refer to them,
// and Preview has to exist before the page actions are connected to it.
void TfPREVIEW_REPORT::buildControls()
{
    const QString files = QStringLiteral("Files"), zoom = QStringLiteral("Zoom"), rep = QStringLiteral("Report"),
                  pages = QStringLiteral("Pages"), exp = QStringLiteral("Export");
    acPrint = makeAction(QStringLiteral("acPrint"), message("rpprint"), files, QKeySequence(Qt::CTRL | Qt::Key_P));
    acLoadFromFile = makeAction(QStringLiteral("acLoadFromFile"), message("rpopen"), files);
    acSaveToFile = makeAction(QStringLiteral("acSaveToFile"), message("rpsave"), files);
    acFind = makeAction(QStringLiteral("acFind"), message("rpfind"), files, QKeySequence(Qt::CTRL | Qt::Key_F));
    acZoomIn = makeAction(QStringLiteral("acZoomIn"), QStringLiteral("+"), zoom);
    acZoomOut = makeAction(QStringLiteral("acZoomOut"), QStringLiteral("-"), zoom);
    acFullScreen = makeAction(QStringLiteral("acFullScreen"), message("rpwholepage"), zoom);
    acEdit = makeAction(QStringLiteral("acEdit"), message("rpedit"), rep);
    acEdit->setVisible(false);
    acReportOutline = makeAction(QStringLiteral("acReportOutline"), message("rpoutline"), rep);
    acThumbnails = makeAction(QStringLiteral("acThumbnails"), message("rpthumbnails"), rep);
    acPageSetup = makeAction(QStringLiteral("acPageSetup"), message("rppagesetup"), rep);
    acExit = makeAction(QStringLiteral("acExit"), message("rpclose"), rep, QKeySequence(Qt::Key_Escape));
    acShowAgain = makeAction(QStringLiteral("acShowAgain"), message("rpagain"), rep);
    acPreviosPage =
        makeAction(QStringLiteral("acPreviosPage"), QStringLiteral("<"), pages, QKeySequence(Qt::Key_PageUp));
    acNextPage = makeAction(QStringLiteral("acNextPage"), QStringLiteral(">"), pages, QKeySequence(Qt::Key_PageDown));
    acFirstPage = makeAction(QStringLiteral("acFirstPage"), QStringLiteral("|<"), pages, QKeySequence(Qt::Key_Home));
    acLastPage = makeAction(QStringLiteral("acLastPage"), QStringLiteral(">|"), pages, QKeySequence(Qt::Key_End));
    acWheelDown = makeAction(QStringLiteral("acWheelDown"), message("rpdown"), pages, QKeySequence(Qt::Key_Down));
    acWheelUp = makeAction(QStringLiteral("acWheelUp"), message("rpup"), pages, QKeySequence(Qt::Key_Up));
    acExport = makeAction(QStringLiteral("acExport"), message("rpexport"), exp);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setIconSize(QSize(22, 22)); // in buttons of 30 by 30
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The toolbar shows icons only, so each action listed here gets its text as a tooltip. The
    // zoom actions are left out and have no icon, so Qt draws their "+" and "-" text instead.
    const struct {
        QAction* action;
        QStyle::StandardPixmap icon;
    } icons[] = {{acLoadFromFile, QStyle::SP_DialogOpenButton},    {acSaveToFile, QStyle::SP_DialogSaveButton},
                 {acFind, QStyle::SP_FileDialogContentsView},      {acExport, QStyle::SP_DriveFDIcon},
                 {acReportOutline, QStyle::SP_FileDialogListView}, {acThumbnails, QStyle::SP_FileDialogDetailedView},
                 {acPageSetup, QStyle::SP_FileDialogInfoView},     {acFirstPage, QStyle::SP_MediaSkipBackward},
                 {acPreviosPage, QStyle::SP_MediaSeekBackward},    {acNextPage, QStyle::SP_MediaSeekForward},
                 {acLastPage, QStyle::SP_MediaSkipForward}};
    for (const auto& i : icons) {
        i.action->setIcon(style()->standardIcon(i.icon));
        i.action->setToolTip(i.action->text());
    }
    // The toolbar creates the button inside addAction, so the widget can be looked up and named
    // only after that call.
    auto button = [&](const char* name, QAction* a) {
        ToolBar->addAction(a);
        if (QWidget* w = ToolBar->widgetForAction(a))
            w->setObjectName(QString::fromLatin1(name));
    };
    button("tbLoadFromFile", acLoadFromFile);
    button("tbSaveToFile", acSaveToFile);
    button("tbFind", acFind);
    button("tbExport", acExport);
    ToolBar->addSeparator();
    button("tbZoomIn", acZoomIn);
    cbZoom = new TUComboBoxEx(ToolBar);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->setEditable(true);
    // The position of a line in this list is what cbZoomChange switches on, counted from 0, not
    // the number after the arrow: "200%" carries 4 but has index 3. A line inserted in the middle
    // would shift the later cases, and FormShow relies on index 2 being 100%.
    cbZoom->SetTextWithValues(QStringLiteral("25%->1\n50%->2\n100%->3\n200%->4\n") + message("rppagewidth") +
                              QStringLiteral("->5\n") + message("rpwholepage") + QStringLiteral("->6"));
    cbZoom->setMinimumWidth(110);
    // The filter sits on the inner line edit, since that is the widget receiving the keys in an
    // editable combo. cbZoom must be set by then, because eventFilter dereferences it for each
    // watched object.
    cbZoom->lineEdit()->installEventFilter(this);
    auto* pTBZoom = new QWidget(ToolBar);
    pTBZoom->setObjectName(QStringLiteral("pTBZoom"));
    pTBZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* zl = new QHBoxLayout(pTBZoom);
    zl->setContentsMargins(2, 0, 2, 0);
    zl->addWidget(cbZoom);
    ToolBar->addWidget(pTBZoom);
    button("tbZoomOut", acZoomOut);
    ToolBar->addSeparator();
    button("tbReportOutline", acReportOutline);
    button("tbThumbnails", acThumbnails);
    button("tbPageSetup", acPageSetup);
    button("tbEdit", acEdit);
    ToolBar->addSeparator();
    button("tbFirstPage", acFirstPage);
    button("tbPreviosPage", acPreviosPage);
    auto* pTBPageNum = new QWidget(ToolBar);
    pTBPageNum->setObjectName(QStringLiteral("pTBPageNum"));
    pTBPageNum->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* pl = new QHBoxLayout(pTBPageNum);
    pl->setContentsMargins(2, 0, 2, 0);
    edPageNum = new QLineEdit(QStringLiteral("1"), pTBPageNum);
    edPageNum->setObjectName(QStringLiteral("edPageNum"));
    edPageNum->setAlignment(Qt::AlignCenter);
    edPageNum->setFixedWidth(50);
    pl->addWidget(edPageNum);
    ToolBar->addWidget(pTBPageNum);
    button("tbNextPage", acNextPage);
    button("tbLastPage", acLastPage);
    ToolBar->addSeparator();
    auto* pTBExit = new QWidget(ToolBar);
    pTBExit->setObjectName(QStringLiteral("pTBExit"));
    pTBExit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* el = new QHBoxLayout(pTBExit);
    el->setContentsMargins(2, 0, 2, 0);
    // The button only triggers its action, so a click, the shortcut and the menu entry all run the
    // same handler.
    auto pushButton = [&](const char* name, QAction* a) {
        auto* b = new QPushButton(a->text(), pTBExit);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        el->addWidget(b);
        return b;
    };
    bClose = pushButton("bClose", acExit);
    bShowAgain = pushButton("bShowAgain", acShowAgain);
    btPrint = pushButton("btPrint", acPrint);
    ToolBar->addWidget(pTBExit);
    root->addWidget(ToolBar);

    Preview = new TReportPreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setContextMenuPolicy(Qt::CustomContextMenu);
    pmPreview = new QMenu(this);
    pmPreview->setObjectName(QStringLiteral("pmPreview"));
    pmPreview->addActions({acPrint, acFind, acExport, acZoomIn, acZoomOut, acFullScreen});
    connect(Preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { pmPreview->popup(Preview->mapToGlobal(pos)); });
    root->addWidget(Preview, 1);
    sbPreview = new QStatusBar(this);
    sbPreview->setObjectName(QStringLiteral("sbPreview"));
    sbPanel = new QLabel(sbPreview);
    sbPanel->setMinimumWidth(50);
    sbPreview->addWidget(sbPanel);
    root->addWidget(sbPreview);

    pmExport = new QMenu(this);
    pmExport->setObjectName(QStringLiteral("pmExport"));
    // The numbers 0 to 14 are cast straight to ExportKind, so this bound has to be kept in step
    // with that enumeration. The kind is captured by value because the lambda runs long after the
    // loop has ended.
    for (int i = 0; i < 15; ++i) {
        const auto kind = static_cast<ExportKind>(i);
        QAction* a = makeAction(QStringLiteral("ac") + exportName(kind) + QStringLiteral("Export"), exportName(kind), exp);
        // A format this build cannot write is not offered at all.
        a->setEnabled(exportAvailable(kind));
        a->setVisible(exportAvailable(kind));
        connect(a, &QAction::triggered, this, [this, kind] { exportFromMenu(kind); });
        pmExport->addAction(a);
    }

    connect(acExport, &QAction::triggered, this, [this] { pmExport->popup(QCursor::pos()); });
    connect(acZoomIn, &QAction::triggered, this, &TfPREVIEW_REPORT::acZoomInExecute);
    connect(acZoomOut, &QAction::triggered, this, &TfPREVIEW_REPORT::acZoomOutExecute);
    connect(acFullScreen, &QAction::triggered, this,
            [this] { Preview->setZoomMode(TReportPreview::ZoomMode::WholePage); });
    connect(acReportOutline, &QAction::triggered, this,
            [this] { Preview->setOutlineVisible(!Preview->outlineVisible()); });
    connect(acThumbnails, &QAction::triggered, this,
            [this] { Preview->setThumbnailsVisible(!Preview->thumbnailsVisible()); });
    connect(acPageSetup, &QAction::triggered, this, &TfPREVIEW_REPORT::acPageSetupExecute);
    connect(acExit, &QAction::triggered, this, &QWidget::close);
    connect(acShowAgain, &QAction::triggered, this, &TfPREVIEW_REPORT::acShowAgainExecute);
    connect(acPrint, &QAction::triggered, this, &TfPREVIEW_REPORT::acPrintExecute);
    connect(acFind, &QAction::triggered, this, &TfPREVIEW_REPORT::acFindExecute);
    connect(acLoadFromFile, &QAction::triggered, this, &TfPREVIEW_REPORT::acLoadFromFileExecute);
    connect(acSaveToFile, &QAction::triggered, this, &TfPREVIEW_REPORT::acSaveToFileExecute);
    connect(acFirstPage, &QAction::triggered, Preview, &TReportPreview::first);
    connect(acPreviosPage, &QAction::triggered, Preview, &TReportPreview::prior);
    connect(acNextPage, &QAction::triggered, Preview, &TReportPreview::next);
    connect(acLastPage, &QAction::triggered, Preview, &TReportPreview::last);
    connect(acWheelDown, &QAction::triggered, this, [this] { Preview->scrollBy(150); });
    connect(acWheelUp, &QAction::triggered, this, [this] { Preview->scrollBy(-150); });
    // While the user is typing a page number the field is left alone; otherwise the page change
    // caused by the first digit would overwrite the text being typed.
    connect(Preview, &TReportPreview::pageChanged, this, [this](int page) {
        if (!edPageNum->hasFocus())
            edPageNum->setText(QString::number(page));
    });
    connect(Preview, &TReportPreview::clicked, this, [this] { Preview->setFocus(); });
    // textEdited fires for typing only, not for setText, so the updates made from pageChanged do
    // not come back into edPageNumChange.
    connect(edPageNum, &QLineEdit::textEdited, this, &TfPREVIEW_REPORT::edPageNumChange);
    // The zoom factor is shown as a whole percentage, so 1.25 becomes "125%". As with the page
    // number, text being typed is not replaced.
    connect(Preview, &TReportPreview::zoomChanged, this, [this](double z) {
        if (!cbZoom->lineEdit()->hasFocus())
            cbZoom->lineEdit()->setText(QString::number(std::lround(z * 100)) + QLatin1Char('%'));
    });
    cbZoom->OnChange = [this] { cbZoomChange(); };
    // Qt sends activated also when the item already selected is picked again. That lets the user
    // return to 100% after the zoom buttons have moved the view away from it. Running the handler
    // twice for one choice just sets the same zoom again.
    connect(cbZoom, qOverload<int>(&QComboBox::activated), this, [this](int) { cbZoomChange(); });
}

// The window starts disabled and marked as preparing; RepPreview and ShowPrepared enable it again.
// The reset of is_front has to come before PrintCheck sets it to true, which is why PrintCheck
// calls ensureCreated first.
void TfPREVIEW_REPORT::FormCreate()
{
    TfTemplate::FormCreate();
    is_front = false;
    setPreparing(true);
}

// Index 2 is the "100%" line of the zoom list, and the view is set to the same factor directly, so
// combo and preview agree from the start.
void TfPREVIEW_REPORT::FormShow()
{
    TfTemplate::FormShow();
    cbZoom->setCurrentIndex(2);
    Preview->setZoom(1);
}

// The progress callback pumps events while a report is prepared, so clicks could arrive in the
// middle of the run. Disabling this window, and the owner when it is a TfPRINT_EX, keeps the user
// from starting something else from them meanwhile.
void TfPREVIEW_REPORT::setPreparing(bool on)
{
    sbPanel->setText(message(on ? "preparationreport" : "reportprepared"));
    setEnabled(!on);
    if (m_owner && m_owner->inherits("tarvik::TfPRINT_EX"))
        m_owner->setEnabled(!on);
}

// Returns false when there is no row for ReportID, the body is empty, the body is not accepted or
// loading throws; the user has been told in each case. On success the report carries its name and
// the employee, so FEmployee_id must be set before this runs.
bool TfPREVIEW_REPORT::LoadReport()
{
    std::unique_ptr<QBuffer> body = SqlSelectBlob(QStringLiteral("select BODY from REP_REPORTS where ID = :ID"),
                                                  {QVariant::fromValue<qint64>(ReportID)});
    const QByteArray bytes = body ? body->readAll() : QByteArray();
    try {
        if (bytes.isEmpty() || !m_report.loadFromBytes(bytes)) {
            ShowInfoMessage(QStringLiteral("emptyreport"));
            m_report.clear();
            return false;
        }
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
    m_report.setFileName(ReportName);
    m_report.setVariable(QStringLiteral(" New Category"), report::Report::quoted(QString()));
    m_report.setVariableValue(QStringLiteral("emp_id"), FEmployee_id);
    return true;
}

void TfPREVIEW_REPORT::LoadValues()
{
    LoadOwnerValues(m_report, m_owner);
}

// The body is loaded first because the owner's values and dataset are attached to the loaded
// report, and both must be in place before prepareAndShow runs it. When loading fails the window
// stays open and empty but is enabled again, so that it can be closed.
void TfPREVIEW_REPORT::RepPreview()
{
    ensureCreated();
    if (!LoadReport()) {
        setPreparing(false);
        return;
    }
    LoadValues();
    AddOwnerDataset(m_report, m_owner);
    setWindowTitle(ReportName);
    prepareAndShow();
    CommitMainTransaction();
}

void TfPREVIEW_REPORT::prepareAndShow()
{
    setPreparing(true);
    report::PrepareOptions options;
    // Letting events through keeps the window painted during a long run and allows a close request
    // to reach closeEvent, which terminates the report.
    options.progress = [](int) { QCoreApplication::processEvents(); };
    bool prepared = false;
    try {
        prepared = m_report.prepare(options);
    } catch (...) {
        preparationFinished();
        throw;
    }
    // When prepare returns false an empty page list is passed, so no pages from an earlier run
    // remain on view.
    Preview->setPages(prepared ? m_report.preparedPages() : std::vector<report::PreparedPage>{});
    preparationFinished();
}

// Called on both the normal and the throwing way out of prepareAndShow, so the main transaction is
// committed in either case.
void TfPREVIEW_REPORT::preparationFinished()
{
    setPreparing(false);
    raise();
    CommitMainTransaction();
}

// Takes over pages that another report has already prepared; nothing is loaded or run here. The
// file name becomes ReportName too, which later serves as the print job's name and the proposed
// file name when saving.
void TfPREVIEW_REPORT::ShowPrepared(const report::Report& rep)
{
    ensureCreated();
    ReportName = rep.fileName();
    setWindowTitle(ReportName);
    m_report.setFileName(rep.fileName());
    m_report.setPreparedPages(rep.preparedPages());
    Preview->setPages(rep.preparedPages());
    setPreparing(false);
}

// Returns true when value has been filled and false when the name is not known here. On the
// PrintCheck path three names are answered from the state of the current settings row, and other
// names are not passed on to the owner. Otherwise the owner window is asked.
bool TfPREVIEW_REPORT::valueHook(const QString& name, QVariant& value)
{
    if (is_front) {
        if (sameName(name, "id"))
            value = QVariant::fromValue<qint64>(fr_tmpl_id);
        else if (sameName(name, "grp_id"))
            value = QVariant::fromValue<qint64>(WsOption(QStringLiteral("def_path_checks")).toLongLong());
        else if (sameName(name, "PRINT_SUBDIVISION_ID"))
            value = QVariant::fromValue<qint64>(PrintSubdivision);
        else
            return false;
        return true;
    }
    return OwnerValue(m_owner, name, value);
}

// Returns true when the current settings row should be skipped for the check in fr_tmpl_id. It
// reads PrintSubdivision, so PrintCheck has to set that for the row beforehand. Type 4 is skipped
// in every case, while a type not listed here is never skipped.
bool TfPREVIEW_REPORT::nothingToPrint(fbsql::Transaction* tr, qint64 docType)
{
    const QVariant hd = QVariant::fromValue<qint64>(fr_tmpl_id);
    const QVariant sub = QVariant::fromValue<qint64>(PrintSubdivision);
    auto count = [&](const char* sql, const TParams& params) {
        return SqlExecValue(QString::fromLatin1(sql), params, tr).toLongLong();
    };
    switch (docType) {
    // Both types look for lines that were not refused. A check with three lines that all have a
    // REFUSE_TIME counts 0, so there is nothing to print.
    case 0:
    case 1:
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null", {hd}) ==
               0;
    case 2:
        // A settings row with a null SUBDIVISION_ID arrives here as 0 and takes the general query
        // below. With subdivision 7, only the lines of 7 that have no ORDER_TIME are counted, so
        // once all of them are ordered the document is skipped.
        if (PrintSubdivision > 0)
            return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = "
                         ":ID and ORDER_TIME is null",
                         {hd, sub}) == 0;
        return count("select count(*) as CNT from JOR_CHECKS_DT JCD where HD_ID = :HD_ID and JCD.ORDER_TIME is null "
                     "and not exists(select first 1 1 from JOR_CHECKS JC, DIC_SUBDIVISION S where S.ID = "
                     "JC.SUBDIVISION_ID and S.FRONT_SERVICE_ID = JCD.GOODS_ID)",
                     {hd}) == 0;
    // Unlike type 2, lines that already have an ORDER_TIME count here as well, so a document can
    // still be produced for a subdivision after its lines were ordered.
    case 3:
        return count("select count(*) as CNT from JOR_CHECKS_DT where HD_ID = :HD_ID and PRINT_SUBDIVISION_ID = :ID",
                     {hd, sub}) == 0;
    case 4:
        return true;
    default:
        return false;
    }
}

// Goes through the workstation's print settings for this document type in ID order and runs the
// report of each row for the check. A document that yields data is shown in a modal window, and
// the next row waits until that window is closed. An ID of 0 does nothing.
void TfPREVIEW_REPORT::PrintCheck(std::int64_t ID, quint8 DocType, bool WithPreview, const QVariant& EmployeeID,
                                  fbsql::Transaction* tr)
{
    Q_UNUSED(WithPreview)
    if (ID == 0)
        return;
    ensureCreated();
    is_front = true;
    fr_tmpl_id = ID;
    // The time is taken once before the loop, so all documents of one call carry the same
    // orderTime.
    const QDateTime now = GetServerDateTime();
    // The left join keeps a settings row even when its report is missing; BODY is then null and
    // the loop gets an empty byte array for it.
    std::unique_ptr<dataset::Query> q = SqlOpenQuery(
        QStringLiteral("select S.*, R.BODY from CFG_PRINT_SETTINGS S left join REP_REPORTS R on R.ID = S.REP_ID "
                       "where S.WS_ID = :IN_WS_ID and S.REP_TYPE = :DOC_TYPE order by S.ID"),
        {QVariant::fromValue<qint64>(CurrentSession().WSID()), static_cast<int>(DocType)}, tr);
    q->fetchAll();
    const int fSub = q->fieldIndex(QStringLiteral("SUBDIVISION_ID"));
    const int fBody = q->fieldIndex(QStringLiteral("BODY"));
    const int fType = q->fieldIndex(QStringLiteral("REP_TYPE"));
    // The needed cells are copied out and the query is released before the loop, so it does not
    // stay open while reports run and modal windows wait for the user.
    std::vector<QVariantList> rows;
    for (int r = 0; r < q->rowCount(); ++r)
        rows.push_back({q->cellValue(r, fSub), q->cellValue(r, fBody), q->cellValue(r, fType)});
    q.reset();
    bool flag = false;
    for (const QVariantList& row : rows) {
        // Set before anything else in the pass, because both nothingToPrint and valueHook read it
        // for the current row.
        PrintSubdivision = row.value(0).toLongLong();
        const bool loaded = m_report.loadFromBytes(row.value(1).toByteArray());
        m_report.setFileName(ReportName);
        // A row with nothing to print is passed over; the later rows (other kitchens)
        // still show theirs.
        if (nothingToPrint(tr, DocType))
            continue;
        flag = false;
        // The first letter of the word after "New" is the Cyrillic U+0421, not a Latin C. Typed
        // again with a Latin letter it would name a different variable.
        m_report.setVariable(QStringLiteral(" New \u0421ategory1"), report::Report::quoted(QString()));
        // The counter goes back to 0 before each run, and the report itself has to raise it. A
        // count left over from an earlier row can therefore not pass the test below, and a run
        // that leaves it at 0 opens no window.
        m_report.setVariableValue(QStringLiteral("data_cnt"), QVariant::fromValue<qint64>(0));
        m_report.setVariableValue(QStringLiteral("emp_id"), EmployeeID);
        m_report.setVariableValue(QStringLiteral("type_doc"), row.value(2));
        m_report.setVariableValue(QStringLiteral("orderTime"), now);
        if (loaded && m_report.prepare(true) && m_report.numberVariable(QStringLiteral("data_cnt")) > 0) {
            // CallCentreDebtAllows is asked for type 0 only. Its answer does not keep the window
            // from opening; it goes into flag, which is used for ending the transaction after the
            // loop.
            flag = DocType != 0 || CallCentreDebtAllows(ID, QVariant::fromValue<qint64>(CurrentSession().UserID()),
                                                        QVariant::fromValue<qint64>(CurrentSession().WSID()));
            // The nested window lives on the stack and receives finished pages, so it does not run
            // the report a second time. exec returns when the user closes it.
            TfPREVIEW_REPORT shown(parentWidget());
            shown.ShowPrepared(m_report);
            shown.exec();
        }
    }
    // If no row reached a shown document, flag is still false and the report's transaction is
    // rolled back. When nothing has started that transaction there is nothing to end.
    fbsql::Transaction& def = MainReportLink().defaultTransaction();
    if (def.isActive()) {
        if (flag)
            def.commit();
        else
            def.rollback();
    }
}

// The limit is tested before the step, so from 9.75 the zoom goes to 10 and then stops. From a
// typed 990% it goes to 10.15 first.
void TfPREVIEW_REPORT::acZoomInExecute()
{
    if (Preview->zoom() < 10)
        Preview->setZoom(Preview->zoom() + 0.25);
}

void TfPREVIEW_REPORT::acZoomOutExecute()
{
    Preview->setZoom(Preview->zoom() - 0.25);
}

// Works by list position, not by text. An index outside 0 to 5, such as -1 when no item is
// selected, leaves the zoom as it is.
void TfPREVIEW_REPORT::cbZoomChange()
{
    switch (cbZoom->currentIndex()) {
    case 0:
        Preview->setZoom(0.25);
        break;
    case 1:
        Preview->setZoom(0.5);
        break;
    case 2:
        Preview->setZoom(1);
        break;
    case 3:
        Preview->setZoom(2);
        break;
    case 4:
        Preview->setZoomMode(TReportPreview::ZoomMode::PageWidth);
        break;
    case 5:
        Preview->setZoomMode(TReportPreview::ZoomMode::WholePage);
        break;
    default:
        break;
    }
}

// Accepts a number with or without the percent sign: "125%" loses its last character and sets
// 1.25. Empty text, a caption such as the page width one, zero and negative numbers are ignored.
void TfPREVIEW_REPORT::cbZoomEnter()
{
    QString text = cbZoom->currentText().trimmed();
    if (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    bool ok = false;
    const double percent = text.toDouble(&ok);
    if (ok && percent > 0)
        Preview->setZoom(percent / 100);
}

bool TfPREVIEW_REPORT::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == cbZoom->lineEdit() && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Enter is handled and swallowed here, so it applies the typed zoom and does not travel on
        // to the line edit.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cbZoomEnter();
            return true;
        }
        // Only digits and Backspace reach the zoom text.
        const QString t = key->text();
        // The cursor keys, Delete, Home and End pass as well, since they yield no digit but are
        // needed for editing. Typed "%" and "." are dropped, so only whole percentages can be
        // entered by key; a "%" already in the field is removed by cbZoomEnter.
        const bool editing = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Left ||
                             key->key() == Qt::Key_Right || key->key() == Qt::Key_Delete ||
                             key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
        if (!editing && !(t.size() == 1 && t.at(0).isDigit()))
            return true;
    }
    return TfTemplate::eventFilter(watched, e);
}

// Runs on each keystroke. With 12 pages, typing 57 shows the last page and replaces the text by
// "12". Text that is not a number, including an empty field, leaves the page unchanged.
void TfPREVIEW_REPORT::edPageNumChange()
{
    bool ok = false;
    const int page = edPageNum->text().toInt(&ok);
    if (!ok)
        return;
    if (page > Preview->pageCount()) {
        Preview->last();
        edPageNum->setText(QString::number(Preview->pageCount()));
    } else {
        Preview->setPageNo(page);
    }
}

// Runs the same report again in a new window at the same position and closes this one. The new
// window gets m_owner as its owner, not this window, so it survives the closing. The employee is
// handed over before RepPreview because LoadReport copies it into the report.
void TfPREVIEW_REPORT::acShowAgainExecute()
{
    TfPREVIEW_REPORT* again = CreateWithName(m_owner, QVariant::fromValue<qint64>(ReportID), ReportName);
    again->move(pos());
    m_report.clear();
    again->setEmployee_id(FEmployee_id);
    again->RepPreview();
    close();
}

// Prints the pages held by Preview, so pages opened from a file print just like freshly prepared
// ones. Without pages not even the dialog appears.
void TfPREVIEW_REPORT::acPrintExecute()
{
    if (Preview->pages().empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ReportName);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (!report::printPages(Preview->pages(), printer, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

void TfPREVIEW_REPORT::acFindExecute()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, acFind->text(), acFind->text(), QLineEdit::Normal, {}, &ok);
    if (ok && !text.isEmpty())
        Preview->find(text);
}

void TfPREVIEW_REPORT::acPageSetupExecute()
{
    if (Preview->pages().empty())
        return;
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

// A file that cannot be opened is turned into an exception, so it ends in the same message box as
// one that cannot be parsed. Parsing comes before the pages are replaced; if it throws, the pages
// on view stay.
void TfPREVIEW_REPORT::acLoadFromFileExecute()
{
    const QString file = QFileDialog::getOpenFileName(this, acLoadFromFile->text(), {}, message("rpprepared"));
    if (file.isEmpty())
        return;
    QFile f(file);
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(f.errorString().toStdString());
        m_report.setPreparedPages(report::parsePrepared(f.readAll()));
        Preview->setPages(m_report.preparedPages());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Writes the pages on view in the form that acLoadFromFileExecute reads back. Opening for writing
// empties an existing file at once, before the new content is written.
void TfPREVIEW_REPORT::acSaveToFileExecute()
{
    QString file = QFileDialog::getSaveFileName(this, acSaveToFile->text(), ReportName + QStringLiteral(".tpr"),
                                                message("rpprepared"));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(report::writePrepared(Preview->pages())) < 0)
        QMessageBox::critical(this, windowTitle(), f.errorString());
}

void TfPREVIEW_REPORT::closeEvent(QCloseEvent* e)
{
    // Closing can happen in the middle of prepare, because its progress callback processes events;
    // the run is told to stop before the window goes.
    m_report.terminate();
    TfTemplate::closeEvent(e);
}

// Has to run before other code asks for a preview through these hooks. The document printing set
// is read, three of its entries are replaced and the whole is stored again, so the other entries
// keep their values.
void InstallReportPreviewWindows()
{
    // The window is shown before the run, disabled by FormCreate, so the user sees that work is
    // going on. ShowPrepared then enables it with the pages of the caller's report, and after a
    // failed run the view is emptied.
    setReportPreviewWindow([](report::Report& rep) {
        TfPREVIEW_REPORT w(QApplication::activeWindow());
        w.ensureCreated();
        w.setWindowTitle(rep.fileName());
        w.show();
        report::PrepareOptions options;
        options.progress = [](int) { QCoreApplication::processEvents(); };
        const bool prepared = rep.prepare(options);
        w.ShowPrepared(rep);
        if (!prepared)
            w.PreviewControl()->clear();
        w.exec();
    });
    // Here the report comes with its pages prepared, so they are only shown; the call returns when
    // the window is closed.
    setPreparedReportWindow([](report::Report& rep) {
        TfPREVIEW_REPORT w(QApplication::activeWindow());
        w.ShowPrepared(rep);
        w.exec();
    });
    DocumentPrinting printing = documentPrinting();
    printing.previewCheck = [](QWidget* owner, std::int64_t id, int docType, const QVariant& employeeId,
                               fbsql::Transaction* tr) {
        // This window is not shown itself; it only runs PrintCheck, which opens its own nested
        // windows, and is gone when the call returns.
        TfPREVIEW_REPORT w(owner);
        w.PrintCheck(id, static_cast<quint8>(docType), false, employeeId, tr);
    };
    printing.previewReport = [](QWidget* owner, std::int64_t reportId, const QString& name) {
        // The window is on the heap and deletes itself on closing, so no pointer needs to be kept.
        TfPREVIEW_REPORT::CreateWithName(owner, QVariant::fromValue<qint64>(reportId), name)->RepPreview();
    };
    printing.openPrintDialog = [](QWidget* owner) { TfPRINT_EX::Open(owner); };
    setDocumentPrinting(std::move(printing));
}

} // namespace tarvik
