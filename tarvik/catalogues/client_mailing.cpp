// The clients list's mass mailing by e-mail or SMS with its log, and the bonus balance an
// administrator sets for a client.
#include "tarvik/catalogues/counterparties.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/message_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/picker_dialogs.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include <memory>

namespace tarvik {

namespace {

bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

QVariant id64(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

QString message(const QString& key)
{
    const TUDBDialogs* dlg = MainGridFrameSources().dlg;
    return dlg ? dlg->GetMessage(key) : key;
}

} // namespace

TfDIC_CLIENT_SPAM::TfDIC_CLIENT_SPAM(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_CLIENT_SPAM"));
    setWindowTitle(QStringLiteral("Mailing"));
    resize(480, 320);
    auto* l = new QLabel(QStringLiteral("Subject"), this);
    l->setObjectName(QStringLiteral("lSubject"));
    l->setGeometry(8, 8, 464, 16);
    edSubject = new QLineEdit(this);
    edSubject->setObjectName(QStringLiteral("edSubject"));
    edSubject->setGeometry(8, 26, 464, 24);
    SetAnchors(edSubject, akLeft | akTop | akRight);
    edmessage = new QPlainTextEdit(this);
    edmessage->setObjectName(QStringLiteral("edmessage"));
    edmessage->setGeometry(8, 58, 464, 200);
    edmessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetAnchors(edmessage, akLeft | akTop | akRight | akBottom);
    InstallAligner(this);
    setActiveControl(edSubject);
}

void TfDIC_CLIENT::addMailingActions()
{
    acSPAMEmail = addFormAction(QStringLiteral("acSPAMEmail"));
    acSPAMEmail->setText(QStringLiteral("Send e-mail"));
    connect(acSPAMEmail, &QAction::triggered, this, [this] { SendMailing(false); });
    acSpamSMS = addFormAction(QStringLiteral("acSpamSMS"));
    acSpamSMS->setText(QStringLiteral("Send SMS"));
    connect(acSpamSMS, &QAction::triggered, this, [this] { SendMailing(true); });
    acSetBonuses = addFormAction(QStringLiteral("acSetBonuses"));
    acSetBonuses->setText(QStringLiteral("Set bonuses"));
    connect(acSetBonuses, &QAction::triggered, this, &TfDIC_CLIENT::acSetBonusesExecute);
    QMenu* pm = frMaster->pm;
    if (!pm)
        return;
    const QList<QAction*> items = pm->actions();
    QAction* before = items.size() >= 2 ? items.at(items.size() - 2) : nullptr;
    pm->insertSeparator(before);
    pm->insertAction(before, acSPAMEmail);
    pm->insertAction(before, acSpamSMS);
    // Only an administrator sets a balance (the procedure checks it again).
    if (CurrentSession().IsAdmin())
        pm->insertAction(before, acSetBonuses);
}

void TfDIC_CLIENT::acSetBonusesExecute()
{
    if (!frMaster->hasRows())
        return;
    const QVariant client = id64(frMaster->ID());
    const QVariant saldo = SqlExecValue(QStringLiteral("select BONUS_SALDO from ACC_CLIENT_BONUSES where CLIENT_ID = :ID"), {client});
    double value = isSet(saldo) ? saldo.toDouble() : 0.0;
    if (!TfCNT_EDITOR::GetCount(value, message(QStringLiteral("setclientbonuses")), message(QStringLiteral("bonuscnt"))))
        return;
    SqlExecValue(QStringLiteral("execute procedure CLIENT_SET_BONUSES(:ID, :BONUS_SUM)"), {client, value});
}

void TfDIC_CLIENT::SendMailing(bool sms)
{
    if (!frMaster->hasRows())
        return;
    std::unique_ptr<TfDIC_CLIENT_SPAM> dialog(new TfDIC_CLIENT_SPAM(frMaster));
    dialog->ensureCreated();
    TParams last;
    SqlSelectRow(QStringLiteral("select first 1 THEME, TEXT from LOG_SENDING_MAILS order by DATE_TIME desc, ID desc"), {}, last);
    dialog->edSubject->setText(last.value(0).toString());
    dialog->edmessage->setPlainText(isSet(last.value(1)) ? last.value(1).toString() : QString());
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString subject = dialog->edSubject->text();
    const QString text = dialog->edmessage->toPlainText();
    const std::int64_t messageId = GenID(QStringLiteral("GEN_LOG_SENDING_MAILS_ID"), 1);
    SqlExecValue(QStringLiteral("insert into LOG_SENDING_MAILS (ID, DATE_TIME, THEME, TEXT) values (:ID, current_timestamp, :THEME, :TEXT)"),
                 {id64(messageId), subject, text});
    QList<std::int64_t> clients;
    if (const PArVar marks = frMaster->SelectedValueMem(); marks && !marks->isEmpty()) {
        for (const QVariant& v : *marks)
            clients << v.toLongLong();
    } else {
        clients << frMaster->ID();
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const std::int64_t client : clients) {
        if (sms)
            SendSmsToClient(subject, text, messageId, client);
        else
            SendEmailToClient(subject, lines, messageId, client);
    }
}

void TfDIC_CLIENT::SendEmailToClient(const QString& subject, const QStringList& lines, std::int64_t messageId,
                                     std::int64_t clientId)
{
    const QString address =
        SqlExecValue(QStringLiteral("select EMAIL from DIC_CLIENT where ID = :ID"), {id64(clientId)}).toString().trimmed();
    if (address.isEmpty())
        return;
    const auto& send = messageServices().sendTextEMail;
    const bool sent = send && send(address, subject, lines);
    SqlExecValue(QStringLiteral("insert into LOG_SENDING_MAILS_DT (HD_ID, CLIENT_ID, SEND_TYPE, SEND_TO, SEND_RESULT) values "
                                "(:HD_ID, :CLIENT_ID, 0, :SEND_TO, :SEND_RESULT)"),
                 {id64(messageId), id64(clientId), address, sent ? 1 : 0});
}

void TfDIC_CLIENT::SendSmsToClient(const QString& subject, const QString& text, std::int64_t messageId, std::int64_t clientId)
{
    const QString phone = SqlExecValue(QStringLiteral("select first 1 coalesce(P.COD_TEL, '') || coalesce(P.NUM_TEL, '') from "
                                                      "DIC_PHONE P where P.CLIENT_ID = :ID order by P.ID"),
                                       {id64(clientId)})
                              .toString()
                              .trimmed();
    if (phone.isEmpty())
        return;
    const QString body = subject.isEmpty() ? text : subject + QStringLiteral("\r\n") + text;
    const auto& send = messageServices().sendSms;
    const bool sent = send && send(body, phone, QString());
    SqlExecValue(QStringLiteral("insert into LOG_SENDING_MAILS_DT (HD_ID, CLIENT_ID, SEND_TYPE, SEND_TO, SEND_RESULT) values "
                                "(:HD_ID, :CLIENT_ID, 1, :SEND_TO, :SEND_RESULT)"),
                 {id64(messageId), id64(clientId), phone, sent ? 1 : 0});
}

} // namespace tarvik
