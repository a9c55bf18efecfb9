#pragma once
#include "common/fbsql/transaction.h"
#include "common/report/pdf_protect.h"
#include "common/report/report.h"
#include "tarvik/forms/uTemplate.h"

#include <QPointer>
#include <QVariant>

#include <cstdint>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace tarvik {

class TReportPreview;
class TUComboBoxEx;

// The window in which a stored report is prepared and shown, with its tool bar for
// pages, zoom, search, printing and export; it also shows the reports of a document's
// print settings instead of printing them (PrintCheck), and the prepared reports of the
// other report hosts.
class TfPREVIEW_REPORT : public TfTemplate {
    Q_OBJECT
public:
    explicit TfPREVIEW_REPORT(QWidget* owner = nullptr);
    ~TfPREVIEW_REPORT() override;
    // A window for the stored report RepID named RepName: an MDI child of the main
    // window, or a window of its own under a front window or without a main window.
    static TfPREVIEW_REPORT* CreateWithName(QWidget* owner, const QVariant& RepID, const QVariant& RepName);

    // Loads the report, sets the owner's selection and shows the report here.
    void RepPreview();
    bool LoadReport();
    void LoadValues();
    // Shows the reports of the workstation's print settings of the type for a document,
    // each prepared one modally.
    void PrintCheck(std::int64_t ID, quint8 DocType, bool WithPreview, const QVariant& EmployeeID,
                    fbsql::Transaction* tr);
    // Shows a report prepared elsewhere in this window.
    void ShowPrepared(const report::Report& rep);

    QVariant Employee_id() const { return FEmployee_id; }
    void setEmployee_id(const QVariant& id) { FEmployee_id = id; }
    report::Report& Report() { return m_report; }
    TReportPreview* PreviewControl() const { return Preview; }
    std::int64_t ReportID = 0;
    QString ReportName;
    bool is_front = false;
    std::int64_t PrintSubdivision = 0;

    // The exports of the export menu, in its order; the ones built write the file and
    // give true (false with the reason otherwise).
    enum class ExportKind { PDF, HTML, GIF, Mail, ODS, XLS, XML, RTF, BMP, JPG, TIF, TXT, CSV, ODT, DBF };
    static QString exportName(ExportKind kind);
    bool exportAvailable(ExportKind kind) const;
    bool exportTo(ExportKind kind, const QString& path, QString* error = nullptr);
    // The permissions of the next PDF export; the PDF export of the menu asks them first.
    report::PdfProtection PdfProtection;
    bool askPdfProtection();
    // The mail export: the report as a PDF attachment through the mail server given.
    struct MailExport {
        QString host;
        int port = 25;
        int timeout = 60; // seconds
        QString from, user, password, address, subject, body;
    };
    bool mailReport(const MailExport& mail, QString* error = nullptr);
    // Asks the mail's server, addresses and text (the kept ones offered again) and sends.
    void mailFromMenu();
    // Where the mail export keeps its settings (an ini file); empty: the user's settings folder.
    QString MailSettingsFile;
    QString mailSettingsFile() const;

    // Components, named as the translation and layout keys know them.
    TReportPreview* Preview = nullptr;
    QToolBar* ToolBar = nullptr;
    TUComboBoxEx* cbZoom = nullptr;
    QLineEdit* edPageNum = nullptr;
    QPushButton* bClose = nullptr;
    QPushButton* bShowAgain = nullptr;
    QPushButton* btPrint = nullptr;
    QStatusBar* sbPreview = nullptr;
    QLabel* sbPanel = nullptr;
    QMenu* pmExport = nullptr;
    QMenu* pmPreview = nullptr;
    QAction *acPrint, *acLoadFromFile, *acSaveToFile, *acFind, *acZoomIn, *acZoomOut, *acFullScreen, *acEdit,
        *acReportOutline, *acThumbnails, *acPageSetup, *acExit, *acShowAgain, *acPreviosPage, *acNextPage, *acFirstPage,
        *acLastPage, *acWheelDown, *acWheelUp, *acExport;

    void FormCreate() override;
    void FormShow() override;

    // The tool bar's handlers.
    void acZoomInExecute();
    void acZoomOutExecute();
    void cbZoomChange();
    // Enter in the zoom list: the typed percentage.
    void cbZoomEnter();
    void edPageNumChange();
    void acShowAgainExecute();
    void acPrintExecute();
    void acFindExecute();
    void acPageSetupExecute();
    void acLoadFromFileExecute();
    void acSaveToFileExecute();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QAction* makeAction(const QString& name, const QString& text, const QString& category,
                        const QKeySequence& key = {});
    void buildControls();
    void prepareAndShow();
    void preparationFinished();
    void setPreparing(bool on);
    bool valueHook(const QString& name, QVariant& value);
    bool nothingToPrint(fbsql::Transaction* tr, qint64 docType);
    void exportFromMenu(ExportKind kind);

    report::Report m_report;
    QVariant FEmployee_id;
    std::int64_t fr_tmpl_id = 0;
    QPointer<QWidget> m_owner;
};

// The preview windows of the report layer: the modal preview of a loaded report (it
// prepares it) and of a prepared one; installed by InstallReportLayer.
void InstallReportPreviewWindows();

} // namespace tarvik
