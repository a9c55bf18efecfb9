/*
 * Loads report bodies stored in the database, readies them and shows or prints them over the main
 * connection. The printing functions follow one path: fetch the body, load it into a local report,
 * let PrepareMainReport attach functions, link and dialog pages, set the caller's values, then run
 * the preview or the printer. They share one database link, whose default transaction is exchanged
 * for the length of a call and put back by a scope object. InstallReportLayer belongs at program
 * start, since it hands these functions to document printing and installs the preview windows.
 */
#include "tarvik/reports/report_hosts.h"

#include "common/fbsql/error.h"
#include "common/report/page_output.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/report_language.h"
#include "tarvik/core/session.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/report_dialog_page.h"
#include "tarvik/reports/report_functions.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace tarvik {

namespace {

// Built on first use by MainReportLink, which compares the connection's address with the one kept
// beside it to notice that the main connection has been replaced.
std::unique_ptr<report::DatabaseLink> g_link;
fbsql::Connection* g_linkConnection = nullptr;
ReportPreviewWindow g_preview;
ReportPreviewWindow g_preparedPreview;
QString g_programFolder;
QByteArray g_interfaceTexts;

} // namespace

report::DatabaseLink& MainReportLink()
{
    fbsql::Connection* db = mainConnection();
    if (!db)
        fbsql::raise(fbsql::Error::client(QStringLiteral("The main connection is not set")));
    // A changed connection destroys the old link, so a reference returned earlier must not be kept
    // across such a change; a default transaction set on the old link is not carried over.
    if (!g_link || g_linkConnection != db) {
        g_link = std::make_unique<report::DatabaseLink>(*db);
        g_linkConnection = db;
    }
    return *g_link;
}

// The link's own transaction is remembered as a flag, because it is selected again by passing null
// and not by its address. Scopes can nest: with T1 outside and T2 inside, leaving the inner one
// restores T1 and leaving the outer one restores the link's own.
MainDefaultTransaction::MainDefaultTransaction(fbsql::Transaction* tr)
{
    report::DatabaseLink& link = MainReportLink();
    m_wasOwn = link.usesOwnTransaction();
    m_previous = m_wasOwn ? nullptr : &link.defaultTransaction();
    link.setDefaultTransaction(tr);
}

MainDefaultTransaction::~MainDefaultTransaction()
{
    // The link is used directly here, because MainReportLink could build a new one or raise an
    // error inside a destructor.
    if (g_link)
        g_link->setDefaultTransaction(m_wasOwn ? nullptr : m_previous);
}

void CommitMainTransaction()
{
    // While a caller's transaction is the default nothing is committed; ending that one is left to
    // its owner.
    if (!g_link || !g_link->usesOwnTransaction())
        return;
    try {
        fbsql::Transaction& tr = g_link->defaultTransaction();
        if (tr.isActive())
            tr.commit();
    } catch (const std::exception&) {
        // a failed commit of the preview's own changes is not the caller's concern
    }
}

// Registering makes this the report that the program's functions work on, so a report prepared
// later takes that place from an earlier one.
void PrepareMainReport(report::Report& rep)
{
    RegisterReportFunctions(rep);
    rep.setFunctionHook(ReportFunctionHook());
    rep.setDatabase(&MainReportLink());
    rep.setDialogHook(&ShowReportDialogPage);
}

void setReportPreviewWindow(ReportPreviewWindow window)
{
    g_preview = std::move(window);
}

void ShowReportModal(report::Report& rep)
{
    if (g_preview)
        g_preview(rep);
    else
        rep.prepare(true);
}

void setPreparedReportWindow(ReportPreviewWindow window)
{
    g_preparedPreview = std::move(window);
}

void ShowPreparedReportModal(report::Report& rep)
{
    if (g_preparedPreview)
        g_preparedPreview(rep);
}

namespace {

// Gives the variant the type qint64 on every platform; std::int64_t is a different type (long) on
// some of them.
QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qint64>(v);
}

// The report read from the body the statement gives; false when there is none.
bool loadStoredReport(report::Report& rep, const QString& sql, const TParams& params)
{
    // False covers both a missing body and one that cannot be loaded, so callers cannot tell the
    // two apart.
    const auto body = SqlSelectBlob(sql, params);
    if (!body)
        return false;
    return rep.loadFromBytes(body->readAll());
}

// The preview again while the report sets show_again to 1 (a value that cannot be read
// counts as 0).
void previewWhileAsked(report::Report& rep)
{
    // Without a window the report runs once and show_again is not looked at, so nothing can repeat
    // unseen.
    if (!g_preview) {
        rep.prepare(true);
        return;
    }
    do {
        // Cleared before each showing, so a 1 from the last round does not count again. A report
        // that sets 1 only in its first showing is shown twice.
        rep.setVariableValue(QStringLiteral("show_again"), QVariant::fromValue<qint64>(0));
        ShowReportModal(rep);
    } while (rep.numberVariable(QStringLiteral("show_again")) == 1);
}

} // namespace

// The body is fetched here and not through loadStoredReport, so that a missing report and an
// unloadable one give different messages. It is also read before the caller's transaction becomes
// the default.
bool PrintReportByName(const QString& name, const QString& params, fbsql::Transaction* tr)
{
    const auto body =
        SqlSelectBlob(QStringLiteral("select BODY from REP_REPORTS where upper(NAME) = upper(:NAME)"), {name});
    if (!body) {
        ShowErrorMessage(QStringLiteral("repnotfnd"));
        return false;
    }
    report::Report rep;
    if (!rep.loadFromBytes(body->readAll())) {
        ShowErrorMessage(QStringLiteral("emptyreport"));
        return false;
    }
    rep.setFileName(name);
    // Declared after the report and therefore destroyed before it: the former default transaction
    // is back when the report goes.
    std::unique_ptr<MainDefaultTransaction> asDefault;
    if (tr)
        asDefault = std::make_unique<MainDefaultTransaction>(tr);
    PrepareMainReport(rep);
    rep.setVariable(QStringLiteral("params"), report::Report::quoted(params));
    previewWhileAsked(rep);
    return true;
}

bool PrintReportForWorkstation(const QStringList& names, const QVariantList& values, fbsql::Transaction* tr,
                               const QString& printerName, std::int64_t repId)
{
    // The caller's transaction is the default one for the whole run, the body's read too.
    std::unique_ptr<MainDefaultTransaction> asDefault;
    if (tr)
        asDefault = std::make_unique<MainDefaultTransaction>(tr);
    report::Report rep;
    if (!loadStoredReport(rep, QStringLiteral("select REP_BODY from GET_REPORT(:USER_ID, :WS_ID, :REP_ID)"),
                          {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()), id64(repId)}))
        return false;
    PrepareMainReport(rep);
    // The shorter list decides: three names with two values set the first two variables and leave
    // the third as the report has it.
    const qsizetype pairs = std::min(names.size(), values.size());
    for (qsizetype i = 0; i < pairs; ++i)
        rep.setVariableValue(names[i], values[i]);
    // This showing happens once; show_again is not consulted on this path.
    if (printerName.isEmpty()) {
        ShowReportModal(rep);
        return true;
    }
    // Checked before the report is prepared, so an unknown printer does not cost a full run.
    // Without main dialogs the result is false with no message.
    if (!report::printerNames().contains(printerName)) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(PrinterNotFoundText(printerName));
        return false;
    }
    // The pages handed to the printer exist only after this run, so a failed one ends the call
    // before printing.
    if (!rep.prepare(true))
        return false;
    rep.setFileName(QString());
    QString error;
    if (!report::printPages(rep.preparedPages(), printerName, QString(), &error)) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(error);
        return false;
    }
    return true;
}

bool PrintReportByID(const QVariant& docId, fbsql::Transaction* tr, std::int64_t repId)
{
    std::unique_ptr<MainDefaultTransaction> asDefault;
    if (tr)
        asDefault = std::make_unique<MainDefaultTransaction>(tr);
    report::Report rep;
    if (!loadStoredReport(rep, QStringLiteral("select REP_BODY from GET_REPORT(null, null, :REP_ID)"), {id64(repId)}))
        return false;
    PrepareMainReport(rep);
    // The id is captured by value, so the hook does not depend on the caller's variant. Names
    // other than "id" are declined by returning false.
    rep.setValueHook([docId](const QString& name, QVariant& value) {
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
            return false;
        value = docId;
        return true;
    });
    previewWhileAsked(rep);
    return true;
}

// Until the language sink is called, ReportInterfaceTexts gives an empty array.
void InstallReportLayer(const QString& programFolder)
{
    g_programFolder = programFolder;
    setReportLanguageSink([](const QByteArray& texts) { g_interfaceTexts = texts; });
    DocumentPrinting printing;
    printing.printCheck = [](std::int64_t id, int docType, fbsql::Transaction* tr, bool email) {
        // The cast keeps the low eight bits, so document types must lie within 0 to 255; 256 would
        // arrive as 0.
        return TUCustomRepExec::___PrintCheck(id, static_cast<quint8>(docType), tr, email);
    };
    printing.printCustomRep = [](std::int64_t repId, std::int64_t id, fbsql::Transaction* tr) {
        return TUCustomRepExec::___PrintCustomRep(repId, id, tr);
    };
    printing.havePrinter = [](int docType) { return TUCustomRepExec::___HavePrinter(static_cast<quint8>(docType)); };
    printing.printReportWithValues = [](const QStringList& names, const QVariantList& values, fbsql::Transaction* tr,
                                        const QString& printerName, std::int64_t repId) {
        return PrintReportForWorkstation(names, values, tr, printerName, repId);
    };
    setDocumentPrinting(std::move(printing));
    InstallReportPreviewWindows();
}

const QString& ReportProgramFolder()
{
    // When no folder was installed, the working directory of the first call is stored, and later
    // changes of directory do not move the help pages.
    if (g_programFolder.isEmpty())
        g_programFolder = QDir::currentPath();
    return g_programFolder;
}

QByteArray ReportInterfaceTexts()
{
    return g_interfaceTexts;
}

bool ShowReportHelp(const QString& reportFileName)
{
    // One window serves all calls. The guarded pointer turns null if the window is destroyed, and
    // the next call then builds a new one.
    static QPointer<QTextBrowser> help;
    const QDir folder(ReportProgramFolder());
    const QString page = folder.filePath(QStringLiteral("HELP/Reports/") + reportFileName + QStringLiteral(".html"));
    const QString error = folder.filePath(QStringLiteral("HELP/error.html"));
    const bool found = QFileInfo::exists(page);
    // With neither the page nor the error page present, no window is created and one already open
    // keeps its content.
    if (!found && !QFileInfo::exists(error))
        return false;
    if (!help) {
        help = new QTextBrowser;
        help->setObjectName(QStringLiteral("fHELP"));
        // Closing only hides the window, so it can be filled and shown again.
        help->setAttribute(Qt::WA_DeleteOnClose, false);
        help->resize(800, 600);
    }
    help->setSource(QUrl::fromLocalFile(found ? page : error));
    // Read after the source is set, because the title comes from the page just loaded; a page
    // without one shows the report's name.
    help->setWindowTitle(help->documentTitle().isEmpty() ? reportFileName : help->documentTitle());
    help->show();
    help->raise();
    return found;
}

} // namespace tarvik
