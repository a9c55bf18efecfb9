#include "tarvik/settings/online_order_buttons.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/outside_threads.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvik {

namespace {

void report(bool ok)
{
    if (ok)
        MainDialogsOrOwn().Information(MainDialogsOrOwn().GetMessage(QStringLiteral("success")));
    else
        MainDialogsOrOwn().Error(MainDialogsOrOwn().GetMessage(QStringLiteral("error")));
}

// The service's address and the venue's identifier as typed on the page, or as stored
// where the page has no edit of them.
std::pair<QString, QString> service(QWidget* page, fbsql::Connection& db)
{
    auto* host = page->findChild<QLineEdit*>(QStringLiteral("KELVO_ZIDIDU_HOST"));
    auto* symbol = page->findChild<QLineEdit*>(QStringLiteral("ZIDIDU_VAR_SYMBOL"));
    if (host && symbol)
        return {host->text().trimmed(), symbol->text().trimmed()};
    TParams row;
    DBSelectRow(db, QStringLiteral("select KELVO_ZIDIDU_HOST, ZIDIDU_VAR_SYMBOL from CFG_GLOBAL_OPTIONS where ID = 1"),
                {}, row);
    return {row.value(0).toString(), row.value(1).toString()};
}

QPushButton* button(QWidget* page, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromLatin1(name));
    if (auto* form = qobject_cast<QFormLayout*>(page->layout()))
        form->addRow(b);
    return b;
}

} // namespace

void addOnlineOrderButtons(QWidget* page, fbsql::Connection& db)
{
    const OutsideThreadWork& work = outsideThreadWork();
    // Without the service's client in the program the buttons would do nothing.
    if (!work.onlineOrdersCheckConnection || !work.onlineOrdersSendAll || !work.onlineOrdersDeleteAllChecks)
        return;
    QObject::connect(button(page, "btZididuTestConnect", QStringLiteral("Zididu test connect")), &QPushButton::clicked,
                     page, [page, &db] {
                         const auto [host, symbol] = service(page, db);
                         report(outsideThreadWork().onlineOrdersCheckConnection(host, symbol));
                     });
    QObject::connect(button(page, "btZididuSendAll", QStringLiteral("Send all data to zididu ")), &QPushButton::clicked,
                     page, [] { report(outsideThreadWork().onlineOrdersSendAll()); });
    QObject::connect(button(page, "btZididuDeleteChecks", QStringLiteral("Delete all checks from zididu")),
                     &QPushButton::clicked, page, [page, &db] {
                         if (!MainDialogsOrOwn().Confirm(MainDialogsOrOwn().GetMessage(QStringLiteral("deleteallzididuchecks"))))
                             return;
                         const auto [host, symbol] = service(page, db);
                         report(outsideThreadWork().onlineOrdersDeleteAllChecks(host, symbol));
                     });
}

} // namespace tarvik
