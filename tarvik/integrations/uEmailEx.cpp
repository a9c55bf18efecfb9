#include "tarvik/integrations/uEmailEx.h"

#include "common/logging/logs.h"
#include "common/options/scramble_password.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/integrations/MailSMTP.h"
#include "tarvik/integrations/integration_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <mutex>

namespace tarvik::integrations {

namespace {

struct MailHooks {
    std::mutex mutex;
    std::function<void(int)> counter;
    QString trustFile;
};
MailHooks& hooks()
{
    static MailHooks h;
    return h;
}

QString trustFile()
{
    std::lock_guard lock(hooks().mutex);
    return hooks().trustFile;
}

void mailLog(const QString& text)
{
    if (OptionIsOne(QStringLiteral("LOG_SEND_EMAIL")))
        WriteLogLine(text, QStringLiteral("SendCheckEmail"));
}

// Runs on the GUI thread without waiting for it.
void onGuiThread(std::function<void()> f)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

void count(int delta)
{
    onGuiThread([delta] {
        std::function<void(int)> c;
        {
            std::lock_guard lock(hooks().mutex);
            c = hooks().counter;
        }
        if (c)
            c(delta);
    });
}

std::unique_ptr<TuSMTP> makeSender(const TuEMailOptions& o)
{
    auto smtp = std::make_unique<TuSMTP>(o.Host, o.Port, static_cast<TCodeType>(o.UseSSL));
    smtp->Login = o.User;
    smtp->Password = o.Password;
    smtp->FromEmail = o.MailFrom;
    smtp->CaFile = trustFile();
    return smtp;
}

} // namespace

void setMailSendCounter(std::function<void(int)> counter)
{
    std::lock_guard lock(hooks().mutex);
    hooks().counter = std::move(counter);
}

void setMailTrustFile(const QString& pemFile)
{
    std::lock_guard lock(hooks().mutex);
    hooks().trustFile = pemFile;
}

void TuEMailOptions::LoadWSEMailOptions()
{
    Host = OptionText(QStringLiteral("SMTP_HOST"));
    Port = OptionInt(QStringLiteral("SMTP_PORT"));
    UseSSL = static_cast<quint8>(OptionInt(QStringLiteral("USE_SSL")));
    User = OptionText(QStringLiteral("SMTP_LOGIN"));
    Password = UnscramblePassword(OptionText(QStringLiteral("SMTP_PASSWORD")));
    MailFrom = OptionText(QStringLiteral("SMTP_FROM_MAIL"));
    MailSubject = OptionText(QStringLiteral("FRONT_EMAIL_SUBJECT"));
    MailBody = OptionText(QStringLiteral("FRONT_EMAIL_BODY"));
}

TuSendEMail::TuSendEMail(std::unique_ptr<TuEMailOptions> options) : MailOptions(std::move(options))
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TuSendEMail::run()
{
    count(+1);
    const bool log = OptionIsOne(QStringLiteral("LOG_SEND_EMAIL"));
    const TuEMailOptions& o = *MailOptions;
    try {
        std::unique_ptr<TuSMTP> smtp = makeSender(o);
        smtp->Recipients = o.MailTo;
        smtp->AddText(o.MailBody);
        std::shared_ptr<TAttachedFileName> shown;
        if (!o.ReportName.isEmpty())
            shown = std::make_shared<TAttachedFileName>(TAttachedFileName{o.ReportName});
        smtp->AttachFiles.append({o.FileName, shown});
        const bool sent = smtp->SendMessage(o.MailSubject, true);
        const QString text = sent ? Success : Fail;
        if (!Title.isEmpty() && !text.isEmpty()) {
            onGuiThread([title = Title, text, icon = sent ? 3 : 4] {
                ShowTrayMessage(nullptr, title, text, -1, QString(), icon, 10000);
            });
            if (log)
                mailLog(sent ? QStringLiteral("Result sending = Success") : QStringLiteral("Result sending = Fail"));
        }
    } catch (const std::exception& e) {
        if (log)
            mailLog(QStringLiteral("Result sending = Error") + QString::fromUtf8(e.what()));
    }
    if (QFile::exists(o.FileName))
        QFile::remove(o.FileName);
    count(-1);
}

void SendReportByEMail(report::Report& prepared, const QString& recipient, const std::optional<TMailDataRow>& row,
                       const QString& Title, const QString& Success, const QString& Fail, const QString& reportTitle)
{
    QString file;
    for (int n = 1;; ++n) {
        file = QDir::current().filePath(QStringLiteral("report%1.pdf").arg(n));
        if (!QFile::exists(file))
            break;
    }
    auto options = std::make_unique<TuEMailOptions>();
    options->LoadWSEMailOptions();
    options->ReportName = reportTitle + QStringLiteral(".pdf");
    options->FileName = file;
    options->MailTo << recipient;
    QString error;
    if (!report::exportPdf(prepared.preparedPages(), file, reportTitle, &error))
        mailLog(QStringLiteral("export error = ") + error);
    if (row) {
        for (const auto& [name, value] : *row)
            options->MailBody.replace(QLatin1Char('[') + name + QLatin1Char(']'), value);
        for (const auto& [name, value] : *row)
            options->MailSubject.replace(QLatin1Char('[') + name + QLatin1Char(']'), value);
    }
    if (OptionInt(QStringLiteral("SMTP_COPYMAIL")) == 1)
        options->MailTo << options->MailFrom;
    auto* thread = new TuSendEMail(std::move(options));
    thread->Title = Title;
    thread->Success = Success;
    thread->Fail = Fail;
    mailLog(QStringLiteral("sendMail.Resume"));
    thread->start();
}

bool SendTextEMail(const QString& recipient, const QString& subject, const QStringList& body)
{
    TuEMailOptions o;
    o.LoadWSEMailOptions();
    std::unique_ptr<TuSMTP> smtp = makeSender(o);
    if (OptionInt(QStringLiteral("SMTP_COPYMAIL")) == 1)
        smtp->Recipients << o.MailFrom;
    smtp->Recipients << recipient;
    smtp->AddText(body.join(QStringLiteral("\r\n")));
    return smtp->SendMessage(subject, true);
}

} // namespace tarvik::integrations
