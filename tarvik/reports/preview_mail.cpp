/*
 * Sends the previewed report as a PDF attachment. mailFromMenu shows the dialog, filled from an
 * INI file, stores the entries again and passes them on as one MailExport. mailReport writes the
 * PDF to a temporary directory, fills the mail options and sends, and can be called without the
 * dialog. The temporary file lasts as long as that call, so the send must be finished before it
 * returns.
 */
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include "common/mail/uUniversalMail.h"
#include "common/report/page_output.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/window_place.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tarvik {

namespace {

// The settings of the mail export that are kept between sends (never the password).
const char* const Kept[] = {"Host", "From", "User", "Address", "Subject"};

} // namespace

// A path set in MailSettingsFile takes precedence; otherwise the file lies in the user's
// configuration directory for the application.
QString TfPREVIEW_REPORT::mailSettingsFile() const
{
    if (!MailSettingsFile.isEmpty())
        return MailSettingsFile;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/mail_export.ini");
}

bool TfPREVIEW_REPORT::mailReport(const MailExport& mail, QString* error)
{
    const std::vector<report::PreparedPage>& pages = Preview->pages();
    // The directory and the PDF in it are deleted when this object goes out of scope, on the
    // failure returns as well.
    QTemporaryDir dir;
    // The attachment is named by the report; characters a file name cannot hold are left out.
    QString name = ReportName.isEmpty() ? QStringLiteral("report") : ReportName;
    // Each of these characters becomes an underscore, so a report named Sales 1/2 is attached as
    // Sales 1_2.pdf. Without this the slash would be taken as a directory.
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    // The directory is tested first, so no export is tried without a place to write to.
    if (!dir.isValid() || !report::exportPdf(pages, file, ReportName, PdfProtection, error))
        return false;
    TuEMailOptions options;
    options.Host = mail.host;
    options.Port = mail.port;
    options.TimeOut = mail.timeout;
    options.MailFrom = mail.from;
    options.User = mail.user;
    options.Password = mail.password;
    options.MailSubject = mail.subject;
    // The sender is given the address of the options, so they are declared before it and outlive
    // it.
    TuEMail sender(&options);
    // The body is handed over as a list of lines: a text with one line break gives two entries.
    sender.MailMessage().Body = mail.body.split(QLatin1Char('\n'));
    sender.MailMessage().Attachments = {file};
    if (!sender.SendEmail(mail.address)) {
        if (error)
            *error = sender.LastError();
        return false;
    }
    return true;
}

void TfPREVIEW_REPORT::mailFromMenu()
{
    QSettings kept(mailSettingsFile(), QSettings::IniFormat);
    kept.beginGroup(QStringLiteral("MailExport"));
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("fMAIL_EXPORT"));
    dlg.setWindowTitle(exportName(ExportKind::Mail));
    auto* form = new QFormLayout(&dlg);
    QLineEdit* edits[5];
    // Runs parallel to Kept: the same index gives the label, the stored value and the edit field.
    // A change in order must be made in both lists and in the uses of edits by number below.
    const char* const keys[] = {"mailhost", "mailfrom", "mailuser", "mailaddress", "mailsubject"};
    for (int i = 0; i < 5; ++i) {
        edits[i] = new QLineEdit(kept.value(QLatin1String(Kept[i])).toString(), &dlg);
        edits[i]->setObjectName(QStringLiteral("ed") + QLatin1String(Kept[i]));
        form->addRow(ReportWindowText(keys[i]), edits[i]);
    }
    // Index 4 is the subject. A kept subject wins; the report name fills in when there is none.
    if (edits[4]->text().isEmpty())
        edits[4]->setText(ReportName);
    auto* port = new QSpinBox(&dlg);
    port->setObjectName(QStringLiteral("edPort"));
    port->setRange(1, 65535);
    // Without a stored value the port starts at 25.
    port->setValue(kept.value(QStringLiteral("Port"), 25).toInt());
    // The row numbers count from 0 and depend on the order of the two inserts. Port goes in after
    // Host, which moves the rest down, so that row 4 then lies between User and Address, where the
    // password belongs.
    form->insertRow(1, ReportWindowText("mailport"), port);
    auto* password = new QLineEdit(&dlg);
    password->setObjectName(QStringLiteral("edPassword"));
    password->setEchoMode(QLineEdit::Password);
    form->insertRow(4, ReportWindowText("mailpassword"), password);
    auto* body = new QPlainTextEdit(&dlg);
    body->setObjectName(QStringLiteral("edBody"));
    form->addRow(ReportWindowText("mailbody"), body);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Ok)->setText(ReportWindowText("mailsend"));
    buttons->button(QDialogButtonBox::Cancel)->setText(ReportWindowText("rpcancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The entries are stored before the send, so they need not be typed again if it fails. Cancel
    // has already returned and stores nothing.
    for (int i = 0; i < 5; ++i)
        kept.setValue(QLatin1String(Kept[i]), edits[i]->text());
    kept.setValue(QStringLiteral("Port"), port->value());
    kept.sync();
    // The values are matched by position, so their order must follow the fields of MailExport; 60
    // is the timeout.
    MailExport mail{edits[0]->text(), port->value(), 60,          edits[1]->text(), edits[2]->text(),
                    password->text(), edits[3]->text(), edits[4]->text(), body->toPlainText()};
    QString error;
    if (!mailReport(mail, &error))
        QMessageBox::warning(this, windowTitle(), error);
    else
        QMessageBox::information(this, windowTitle(), ReportWindowText("mailsent"));
}

} // namespace tarvik
