// The report-mailing panel of the scheduler's task editor (task kind 2).
#include "tarvik/core/main_sql.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace tarvik {

void TfJOR_SERVICE_SCHEDULER_EDITOR::createMailPanel()
{
    auto* p = new QGroupBox(QStringLiteral("Report by mail"), this);
    ppMailOptions = p;
    p->setObjectName(QStringLiteral("ppMailOptions"));
    p->setGeometry(330, 104, 300, 310);
    p->hide();
    int y = 22;
    const auto row = [p, &y](const char* name, const QString& caption, QWidget* control, int width = 190) {
        auto* l = new QLabel(caption, p);
        l->setObjectName(QLatin1String("l") + QLatin1String(name));
        l->setGeometry(8, y + 3, 90, 18);
        control->setParent(p);
        control->setObjectName(QLatin1String(name));
        control->setGeometry(100, y, width, 24);
        y += 30;
    };
    const auto edit = [&](const char* name, const QString& caption) {
        auto* e = new QLineEdit;
        row(name, caption, e);
        return e;
    };
    edMailTheme = edit("edMailTheme", QStringLiteral("Subject"));
    cbMailReport = new QComboBox;
    row("cbMailReport", QStringLiteral("Report"), cbMailReport);
    edMailFrom = edit("edMailFrom", QStringLiteral("From"));
    edMailTo = edit("edMailTo", QStringLiteral("To"));
    edMailSmtpHost = edit("edMailSmtpHost", QStringLiteral("SMTP host"));
    ceMailSmtpPort = new QSpinBox;
    ceMailSmtpPort->setRange(0, 65535);
    row("ceMailSmtpPort", QStringLiteral("SMTP port"), ceMailSmtpPort, 80);
    edMailSmtpLogin = edit("edMailSmtpLogin", QStringLiteral("Login"));
    edMailSmtpPassword = edit("edMailSmtpPassword", QStringLiteral("Password"));
    edMailSmtpPassword->setEchoMode(QLineEdit::Password);
    cbMailSsl = new QComboBox;
    cbMailSsl->addItems({QStringLiteral("No"), QStringLiteral("SSL"), QStringLiteral("TLS")});
    row("cbMailSsl", QStringLiteral("Encryption"), cbMailSsl, 80);
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::loadMail(const QVariant& id)
{
    TResults reports;
    SqlSelectRows(QStringLiteral("select ID, NAME from REP_REPORTS order by NAME"), {}, reports);
    cbMailReport->clear();
    cbMailReport->addItem(QString(), QVariant());
    for (const QVariantList& r : reports)
        cbMailReport->addItem(r.value(1).toString(), r.value(0));
    TParams m;
    SqlSelectRow(QStringLiteral("select MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, "
                                "USE_SSL from SDL_MAIL_REPORT where ID = :ID"),
                 {id}, m);
    // A task without a row starts from empty controls and no encryption.
    edMailTheme->setText(m.value(0).toString());
    cbMailReport->setCurrentIndex(std::max(0, cbMailReport->findData(m.value(1))));
    edMailFrom->setText(m.value(2).toString());
    edMailTo->setText(m.value(3).toString());
    edMailSmtpHost->setText(m.value(4).toString());
    ceMailSmtpPort->setValue(m.value(5).toInt());
    edMailSmtpLogin->setText(m.value(6).toString());
    cbMailSsl->setCurrentIndex(std::clamp(m.value(7).toInt(), 0, 2));
    edMailSmtpPassword->clear();
}

void TfJOR_SERVICE_SCHEDULER_EDITOR::saveMail(const QVariant& id)
{
    const QString password = edMailSmtpPassword->text();
    SqlExecValue(QStringLiteral("execute procedure SDL_MAIL_REPORT_SAVE(:ID, :MAIL_THEME, :REPORT_ID, :EMAIL_FROM, "
                                ":EMAIL_TO, :SMTP_HOST, :SMTP_PORT, :SMTP_LOGIN, :SMTP_PASSWORD, :USE_SSL)"),
                 {id, edMailTheme->text(), cbMailReport->currentData(), edMailFrom->text(), edMailTo->text(),
                  edMailSmtpHost->text(), ceMailSmtpPort->value(), edMailSmtpLogin->text(),
                  password.isEmpty() ? QVariant() : QVariant(password), cbMailSsl->currentIndex()});
}

}  // namespace tarvik
