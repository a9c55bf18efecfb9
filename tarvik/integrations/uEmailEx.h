#pragma once
// Mail from a workstation: a prepared report as PDF mailed in the background, and a plain
// text mailed while the caller waits. The settings are the workstation's options.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

namespace report {
class Report;
}

namespace tarvik::integrations {

struct TuEMailOptions {
    QString Host;
    int Port = 25;
    quint8 UseSSL = 0;
    QString FileName;
    QString User;
    QString Password;
    QString MailFrom;
    QStringList MailTo;
    QString MailSubject;
    QString MailBody;
    QString ReportName;

    void LoadWSEMailOptions();
};

// One background mail; it owns its options and deletes the attachment when it ends.
class TuSendEMail : public QThread {
    Q_OBJECT
public:
    explicit TuSendEMail(std::unique_ptr<TuEMailOptions> options);
    std::unique_ptr<TuEMailOptions> MailOptions;
    QString Title;
    QString Success;
    QString Fail;

protected:
    void run() override;
};

// The fields of a data row, in order, whose "[NAME]" placeholders fill the body and subject.
using TMailDataRow = QList<QPair<QString, QString>>;

// Exports the prepared report to "reportN.pdf" (the first free N) and mails it in the
// background under the report title; returns at once.
void SendReportByEMail(report::Report& prepared, const QString& recipient, const std::optional<TMailDataRow>& row,
                       const QString& Title, const QString& Success, const QString& Fail, const QString& reportTitle);
// Sends at once; true when the server took it.
bool SendTextEMail(const QString& recipient, const QString& subject, const QStringList& body);

// The main window's counter of running background sends (+1 when one starts, -1 when it
// ends), called on the GUI thread; none: not counted.
void setMailSendCounter(std::function<void(int delta)> counter);
// Authorities to trust for the mail server instead of the system's (a PEM file).
void setMailTrustFile(const QString& pemFile);

} // namespace tarvik::integrations
