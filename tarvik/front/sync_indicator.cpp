#include "tarvik/front/sync_indicator.h"

#include "common/fbsql/connection.h"
#include "tarvik/core/main_sql.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace tarvik {

namespace {

QLabel* mark(QWidget* owner, const char* name, const QColor& colour, const QString& tip)
{
    QPixmap image(24, 24);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(150));
    p.setBrush(colour);
    p.drawEllipse(2, 2, 20, 20);
    p.end();
    auto* l = new QLabel(owner);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(image);
    l->setToolTip(tip);
    l->setVisible(false);
    return l;
}

bool connected()
{
    fbsql::Connection* c = mainConnection();
    return c && c->isOpen();
}

}  // namespace

TSyncIndicator::TSyncIndicator(QWidget* owner, QBoxLayout* place) : QObject(owner), m_owner(owner)
{
    imgSyncOk = mark(owner, "imgSyncOk", QColor(40, 180, 60), QStringLiteral("Replicated"));
    imgSyncFalse = mark(owner, "imgSyncFalse", QColor(220, 40, 40), QStringLiteral("Changes wait for replication"));
    place->addWidget(imgSyncOk);
    place->addWidget(imgSyncFalse);
    tSyncInfo = new QTimer(owner);
    tSyncInfo->setObjectName(QStringLiteral("tSyncInfo"));
    tSyncInfo->setInterval(30000);
    connect(tSyncInfo, &QTimer::timeout, this, [this] { tSyncInfoTimer(); });
    owner->installEventFilter(this);
}

void TSyncIndicator::StartSyncInfo()
{
    if (!connected())
        return;
    try {
        if (SqlExecValue(QStringLiteral("select first 1 1 from GLOBAL_OPTIONS_GET where IS_CENTRAL_DB > 0")).isNull())
            return;
    } catch (const std::exception&) {
        return;
    }
    tSyncInfoTimer();
}

void TSyncIndicator::tSyncInfoTimer()
{
    tSyncInfo->stop();
    if (connected()) {
        try {
            const bool waiting = !SqlExecValue(QStringLiteral("select first 1 1 from RPL_TABLES")).isNull();
            if (imgSyncOk->isVisibleTo(m_owner) == waiting)
                imgSyncOk->setVisible(!waiting);
            if (imgSyncFalse->isVisibleTo(m_owner) != waiting)
                imgSyncFalse->setVisible(waiting);
        } catch (const std::exception&) {
            // A lost answer leaves the marks as they were until the next look.
        }
    }
    if (m_owner->isVisible())
        tSyncInfo->start();
}

bool TSyncIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_owner && event->type() == QEvent::Hide)
        tSyncInfo->stop();
    return QObject::eventFilter(watched, event);
}

}  // namespace tarvik
