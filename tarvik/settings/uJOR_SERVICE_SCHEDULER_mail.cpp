// The report-mailing panel of the scheduler's task editor (task kind 2).
#include "tarvik/core/main_sql.h"
#include "tarvik/settings/scheduler_panel_rows.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace tarvik {

// Edits the mail settings of one scheduler task, including which report is sent, and hands the
// report's parameters to the methods that keep the answer rows. Building comes first, then
// loading, then saving, all on the same controls. The chosen report drives the parameter list, so
// loading sets the report before it opens that list, and saving stores the answers along with the
// mail row.
void TfJOR_SERVICE_SCHEDULER_EDITOR::createMailPanel()
{
    auto* p = new QGroupBox(QStringLiteral("Report by mail"), this);
    ppMailOptions = p;
    p->setObjectName(QStringLiteral("ppMailOptions"));
    p->setGeometry(330, 104, 300, 310);
    p->hide();
    SchedulerPanelRows rows(p);
    edMailTheme = rows.edit("edMailTheme", QStringLiteral("Subject"));
    cbMailReport = new QComboBox;
    rows.row("cbMailReport", QStringLiteral("Report"), cbMailReport);
    edMailFrom = rows.edit("edMailFrom", QStringLiteral("From"));
    edMailTo = rows.edit("edMailTo", QStringLiteral("To"));
    edMailSmtpHost = rows.edit("edMailSmtpHost", QStringLiteral("SMTP host"));
    ceMailSmtpPort = new QSpinBox;
    ceMailSmtpPort->setRange(0, 65535);
    rows.row("ceMailSmtpPort", QStringLiteral("SMTP port"), ceMailSmtpPort, 80);
    edMailSmtpLogin = rows.edit("edMailSmtpLogin", QStringLiteral("Login"));
    edMailSmtpPassword = rows.edit("edMailSmtpPassword", QStringLiteral("Password"));
    edMailSmtpPassword->setEchoMode(QLineEdit::Password);
    cbMailSsl = new QComboBox;
    cbMailSsl->addItems({QStringLiteral("No"), QStringLiteral("SSL"), QStringLiteral("TLS")});
    rows.row("cbMailSsl", QStringLiteral("Encryption"), cbMailSsl, 80);
    // Comes last because it makes the finished panel taller for the parameter grid and connects to
    // the report combo created above.
    createReportParams();
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::loadMail(const QVariant& id)
{
    TResults reports;
    SqlSelectRows(QStringLiteral("select ID, NAME from REP_REPORTS order by NAME"), {}, reports);
    // The parameter list is opened once, below, not for every item added.
    const QSignalBlocker quiet(cbMailReport);
    cbMailReport->clear();
    // The blank first item carries no ID and stands for no report chosen; the parameter list then
    // stays closed.
    cbMailReport->addItem(QString(), QVariant());
    for (const QVariantList& r : reports)
        cbMailReport->addItem(r.value(1).toString(), r.value(0));
    TParams m;
    SqlSelectRow(QStringLiteral("select MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, "
                                "USE_SSL from SDL_MAIL_REPORT_GET(:ID)"),
                 {id}, m);
    // A task without a row starts from empty controls and no encryption.
    edMailTheme->setText(m.value(0).toString());
    // findData gives -1 for a report that is not in the list, which becomes 0, the blank item.
    cbMailReport->setCurrentIndex(std::max(0, cbMailReport->findData(m.value(1))));
    edMailFrom->setText(m.value(2).toString());
    edMailTo->setText(m.value(3).toString());
    edMailSmtpHost->setText(m.value(4).toString());
    ceMailSmtpPort->setValue(m.value(5).toInt());
    edMailSmtpLogin->setText(m.value(6).toString());
    // The index is the stored code, held to the three items: 7 would select TLS.
    cbMailSsl->setCurrentIndex(std::clamp(m.value(7).toInt(), 0, 2));
    edMailSmtpPassword->clear();
    // Needed here because the blocked combo did not announce the new report. An error reaches the
    // caller of loadMail, not the message box of edReportIDValueChanged.
    openReportParams();
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::saveMail(const QVariant& id)
{
    // An empty edit is passed as null, not as an empty string, to tell "unchanged" from a new
    // password.
    const QString password = edMailSmtpPassword->text();
    SqlExecValue(QStringLiteral("execute procedure SDL_MAIL_REPORT_SAVE(:ID, :MAIL_THEME, :REPORT_ID, :EMAIL_FROM, "
                                ":EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :SMTP_PASSWORD, :USE_SSL)"),
                 {id, edMailTheme->text(), cbMailReport->currentData(), edMailFrom->text(), edMailTo->text(),
                  edMailSmtpHost->text(), ceMailSmtpPort->value(), edMailSmtpLogin->text(),
                  password.isEmpty() ? QVariant() : QVariant(password), cbMailSsl->currentIndex()});
    // Uses the same task ID, so the answers belong to the row just saved.
    saveReportParams(id);
}

} // namespace tarvik
