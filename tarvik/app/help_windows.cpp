/*
 * Shows help pages in one shared window and builds the about box. ShowPage is the way in: it
 * settles on the page or error.html, creates the window if there is none, and navigates it.
 * help_file follows the page on view, through clicked links too, and is what "Open in editor"
 * opens; after a missing page it holds the path that was asked for, so that page can be started
 * from the editor.
 */
#include "tarvik/app/help_windows.h"

#include "common/options/option_manager.h"
#include "tarvik/app/uMain.h"
#include "tarvik/app/version.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/uTemplate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvik {

namespace {
// The window deletes itself on close, and QPointer then turns null, so the next ShowPage makes a
// new window instead of using a dangling pointer.
QPointer<TfHELP> g_help;

// Without a program folder the HELP folder is sought under the current directory.
QString helpFolder() { return QDir(ProgramFolder.isEmpty() ? QDir::currentPath() : ProgramFolder).filePath(QStringLiteral("HELP")); }
}  // namespace

TfHELP::TfHELP() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("fHELP"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    resize(572, 495);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("sToolBar"));
    WebBrowser = new QTextBrowser(this);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setOpenLinks(true);
    // Links to outside addresses are not handed to the desktop's browser.
    WebBrowser->setOpenExternalLinks(false);
    auto* acBack = bar->addAction(QStringLiteral("&Back"), WebBrowser, &QTextBrowser::backward);
    acBack->setObjectName(QStringLiteral("acBack"));
    auto* acForward = bar->addAction(QStringLiteral("&Forward"), WebBrowser, &QTextBrowser::forward);
    acForward->setObjectName(QStringLiteral("acForward"));
    auto* acHome = bar->addAction(QStringLiteral("Home"), this, &TfHELP::acHomeExecute);
    acHome->setObjectName(QStringLiteral("acHome"));
    auto* acOpen = new QAction(QStringLiteral("Open in editor"), this);
    acOpen->setObjectName(QStringLiteral("acOpenInEditor"));
    connect(acOpen, &QAction::triggered, this, &TfHELP::acOpenInEditorExecute);
    auto* acClose = new QAction(QStringLiteral("Close"), this);
    acClose->setObjectName(QStringLiteral("acClose"));
    acClose->setShortcut(Qt::Key_Escape);
    connect(acClose, &QAction::triggered, this, &QWidget::close);
    // acClose is on no bar or menu; adding it to the window is what makes its Escape shortcut
    // work.
    addAction(acClose);
    // The page's own menu: back, forward, open in editor.
    WebBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(WebBrowser, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& p) {
        QMenu pp(this);
        pp.setObjectName(QStringLiteral("pp"));
        pp.addAction(acBack);
        pp.addAction(acForward);
        pp.addSeparator();
        pp.addAction(acOpen);
        pp.exec(WebBrowser->mapToGlobal(p));
    });
    // The last real page is the one edited, never the error page.
    connect(WebBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // Runs on each page change, so help_file keeps up with links, back and forward. The error
        // page is skipped, leaving the earlier path in place.
        if (!url.toString().contains(QLatin1String("/error.html"), Qt::CaseInsensitive))
            help_file = url.toLocalFile();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(WebBrowser);
}

TfHELP::~TfHELP() = default;

// Null while no help window is open.
TfHELP* TfHELP::Shared() { return g_help; }

void TfHELP::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    LoadFormPlacement(this);
}

void TfHELP::closeEvent(QCloseEvent* e)
{
    // Saved before the base class handles the close, while the window still has its place on the
    // screen; showEvent restores it.
    SaveFormPlacement(this);
    QWidget::closeEvent(e);
}

void TfHELP::navigate(const QString& file)
{
    help_file = file;
    WebBrowser->setSource(QUrl::fromLocalFile(file));
}

bool TfHELP::ShowPage(const QString& file)
{
    QString page = file;
    if (!QFileInfo::exists(page))
        page = QDir(helpFolder()).filePath(QStringLiteral("error.html"));
    if (!QFileInfo::exists(page))
        return false;
    if (!g_help)
        g_help = new TfHELP;
    g_help->navigate(page);
    // Must follow navigate, which has just set help_file to the error page's path.
    if (page != file)
        g_help->help_file = file;
    g_help->show();
    g_help->raise();
    return true;
}

void TfHELP::acHomeExecute() { ShowPage(QDir(helpFolder()).filePath(QStringLiteral("fMain.html"))); }

void TfHELP::acOpenInEditorExecute()
{
    if (help_file.isEmpty())
        return;
    // A missing page is created empty so that the editor has a file to open. Opening for writing
    // empties a file, hence the check that it doesn't exist. The QFile closes at the end of this
    // block, before the editor starts.
    if (!QFileInfo::exists(help_file)) {
        QFile f(help_file);
        (void)f.open(QIODevice::WriteOnly);
    }
    const TopValue* editor = WsOptions ? WsOptions->GetOption(QStringLiteral("HTML_EDITOR")) : nullptr;
    // The option's whole text is the program to run, so arguments can't be added to it. The editor
    // runs detached and outlives this program; without the option nothing is started.
    if (editor && !editor->AsString().isEmpty())
        QProcess::startDetached(editor->AsString(), {help_file});
}

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("AboutBox"));
    // Texts of the user's language (a key without a text shows as itself).
    auto text = [](const char* key) {
        // The main window and its dialogs may not exist yet; the key itself is shown then.
        return fMain && fMain->dlg ? fMain->dlg->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
    };
    setWindowTitle(text("abouttitle"));
    // The qualified name is needed: inside the class, plain ProductName is the label member.
    ProductName = new QLabel(QString::fromLatin1(tarvik::ProductName), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont big = ProductName->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    ProductName->setFont(big);
    Version = new QLabel(text("aboutversion") + QLatin1Char(' ') + QString::fromLatin1(ProgramVersion), this);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(text("aboutdescription"), this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    // qVersion gives the Qt library in use at run time, which can differ from the one compiled
    // against.
    Comments = new QLabel(QStringLiteral("Qt %1, Firebird").arg(QString::fromLatin1(qVersion())), this);
    Comments->setObjectName(QStringLiteral("Comments"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(ProductName), static_cast<QWidget*>(Version), static_cast<QWidget*>(Copyright),
                       static_cast<QWidget*>(Comments)})
        layout->addWidget(w);
    layout->addStretch();
    layout->addWidget(buttons);
    setMinimumSize(360, 200);
}

}  // namespace tarvik
