/*
 * Lets a worker thread report to a window through a number instead of a pointer.
 * TIndicationFlag::Start raises the flag and starts the thread; its final message is queued to the
 * window, where the event filter lowers the flag. The handle table is shared by all threads and
 * used under its lock.
 */
#include "tarvik/shop/indicate_thread.h"

#include "common/logging/event_viewer.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace tarvik {

namespace {

// The window table behind the handles. Posting holds the lock, and a window leaves the
// table under it while it is destroyed, so no message is queued for a freed window.
struct HandleTable {
    // Guards both maps and the counter. The maps mirror each other and change together.
    QMutex lock;
    QHash<TFrontHandle, QObject*> windows;
    QHash<QObject*, TFrontHandle> handles;
    // Starts at 1, as 0 means no window, and only grows, so an old handle cannot come to name a
    // newer window.
    TFrontHandle next = 1;
};

HandleTable& table()
{
    static HandleTable t;
    return t;
}

} // namespace

QEvent::Type TFrontMessageEvent::eventType()
{
    // Registered once; the sender and the event filter must see the same number.
    static const QEvent::Type t = static_cast<QEvent::Type>(QEvent::registerEventType());
    return t;
}

TFrontHandle FrontWindowHandle(QObject* window)
{
    if (!window)
        return 0;
    HandleTable& t = table();
    // Held from lookup to insertion, so two threads asking at once get one handle.
    QMutexLocker locker(&t.lock);
    const auto it = t.handles.constFind(window);
    if (it != t.handles.constEnd())
        return *it;
    const TFrontHandle h = t.next++;
    t.handles.insert(window, h);
    t.windows.insert(h, window);
    // The direct connection removes the entry during destruction itself; a queued call would come
    // too late. Dropping the pointer too means a new object at the same address gets a fresh
    // handle.
    QObject::connect(
        window, &QObject::destroyed, window,
        [h](QObject* gone) {
            HandleTable& tt = table();
            QMutexLocker l(&tt.lock);
            tt.windows.remove(h);
            tt.handles.remove(gone);
        },
        Qt::DirectConnection);
    return h;
}

void PostFrontMessage(TFrontHandle handle, int messageId, std::intptr_t wParam, std::intptr_t lParam)
{
    HandleTable& t = table();
    QMutexLocker locker(&t.lock);
    // An unknown handle yields null and the message is dropped. Posting only queues, so no window
    // code runs under the lock.
    if (QObject* w = t.windows.value(handle))
        QCoreApplication::postEvent(w, new TFrontMessageEvent(messageId, wParam, lParam));
}

TIndicateThread::TIndicateThread(QObject* parent) : QThread(parent), SendToViewer(&::SendToEventViewer)
{
}

void TIndicateThread::setFreeOnTerminate(bool on)
{
    // The unique connection makes repeated calls harmless.
    if (on)
        connect(this, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    else
        disconnect(this, &QThread::finished, this, &QObject::deleteLater);
}

void TIndicateThread::run()
{
    // An exception leaving run would end the program, so a failure becomes message 4, and the
    // closing message still follows.
    try {
        if (SendToViewer)
            SendToViewer(QStringLiteral("Thread: init"));
    } catch (...) {
        PostFrontMessage(FrontHandle, Message_ID, 4, 0);
    }
    // Always the last act: the front's indication flag is cleared by this one.
    PostFrontMessage(FrontHandle, Message_ID, 0, 0);
}

TIndicationFlag::TIndicationFlag(QObject* window, int messageId)
    : QObject(window), MessageID(messageId), m_window(window)
{
    window->installEventFilter(this);
}

TIndicateThread* TIndicationFlag::Start(QList<TIndicateGood*>* goods, std::function<void(const QString&)> sendToViewer)
{
    // The flag has no lock, so call this from the window's thread, where the filter changes it.
    if (Indicating)
        return nullptr;
    Indicating = true;
    auto* thread = new TIndicateThread;
    thread->IndicateGoods = goods;
    thread->setFreeOnTerminate(true);
    thread->FrontHandle = FrontWindowHandle(m_window);
    thread->Message_ID = MessageID;
    // Set before start because run reads the fields unlocked. An empty function keeps the default
    // viewer.
    if (sendToViewer)
        thread->SendToViewer = std::move(sendToViewer);
    thread->start();
    return thread;
}

bool TIndicationFlag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == TFrontMessageEvent::eventType()) {
        const auto* m = static_cast<TFrontMessageEvent*>(event);
        if (m->Msg == MessageID) {
            // (0, 0) lowers the flag and (0, 1) raises it, while (4, 0) leaves it alone. It is
            // updated before the signal, so a listener may start the next run.
            if (m->WParam == 0)
                Indicating = m->LParam == 1;
            emit messageReceived(m->WParam, m->LParam);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tarvik
