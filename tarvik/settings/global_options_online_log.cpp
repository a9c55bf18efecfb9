// The online-order page's exchange log: what was last sent to the service and its answer,
// what was last received and its result, and how many changes still wait to be sent.
// Read when the window is shown and on "Refresh", each time in a transaction of its own so
// that a refresh sees what the exchange has written since.
#include "tarvik/settings/global_options_rows.h"
#include "tarvik/settings/option_rows.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

QString text(const char* key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setMinimumHeight(70);
    return m;
}

} // namespace

void TfGLOBAL_OPTIONS::buildOnlineOrderLog(QWidget* online)
{
    auto* box = new QGroupBox(QStringLiteral("Exchange log"), online);
    box->setObjectName(QStringLiteral("gbZididuLog"));
    auto* v = new QVBoxLayout(box);
    mmZididuSended = memo(box, "mmZididuSended");
    mmZididuReceived = memo(box, "mmZididuReceived");
    v->addWidget(mmZididuSended);
    v->addWidget(mmZididuReceived);
    auto* row = new QHBoxLayout;
    lZididuNotSendedCnt_NTR = new QLabel(box);
    lZididuNotSendedCnt_NTR->setObjectName(QStringLiteral("lZididuNotSendedCnt_NTR"));
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), box);
    refresh->setObjectName(QStringLiteral("btZididuLogRefresh"));
    row->addWidget(lZididuNotSendedCnt_NTR, 1);
    row->addWidget(refresh);
    v->addLayout(row);
    global_rows::formOf(online)->addRow(box);
    connect(refresh, &QPushButton::clicked, this, &TfGLOBAL_OPTIONS::readOnlineOrderLog);
}

void TfGLOBAL_OPTIONS::readOnlineOrderLog()
{
    TParams row;
    DBSelectRow(m_db,
                QStringLiteral("select first 1 LAST_SEND_RESULT, LAST_SEND_MESSAGE, LAST_RECEIVED_RESULT, "
                               "LAST_RECEIVED_MESSAGE, (select count(*) from ZIDIDU_LOG_TABLE) as NOT_SENDED_CNT "
                               "from ZIDIDU_LAST_RESULT"),
                {}, row);
    const QString result = text("result");
    mmZididuSended->setPlainText(text("sendedtoserver") + QStringLiteral(": ") + row.value(1).toString() +
                                 QLatin1Char('\n') + result + QStringLiteral(": ") + QLatin1Char('\n') +
                                 row.value(0).toString());
    mmZididuReceived->setPlainText(text("reseivedfromserver") + QStringLiteral(": ") + row.value(3).toString() +
                                   QLatin1Char('\n') + result + QStringLiteral(": ") + QLatin1Char('\n') +
                                   row.value(2).toString());
    lZididuNotSendedCnt_NTR->setText(text("notsendedcnt") + QStringLiteral(": ") +
                                     QString::number(row.value(4).toLongLong()));
}

} // namespace tarvik
