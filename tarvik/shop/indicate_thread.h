#pragma once
// The goods indication run of the restaurant front: a worker thread that tells the front
// window by a posted message that the run has ended.
#include <QEvent>
#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <cstdint>
#include <functional>

namespace tarvik {

// A window as other threads name it: 0 is none. A message posted to a handle whose window
// is gone goes nowhere.
using TFrontHandle = std::uint64_t;

// The handle of the window (the same one each time), valid until the window is destroyed.
TFrontHandle FrontWindowHandle(QObject* window);
// Queues the message for the window's thread; callable from any thread.
void PostFrontMessage(TFrontHandle handle, int messageId, std::intptr_t wParam, std::intptr_t lParam);

// A message posted to a front window.
class TFrontMessageEvent : public QEvent {
public:
    TFrontMessageEvent(int messageId, std::intptr_t wParam, std::intptr_t lParam)
        : QEvent(eventType()), Msg(messageId), WParam(wParam), LParam(lParam)
    {
    }
    static QEvent::Type eventType();
    const int Msg;
    const std::intptr_t WParam;
    const std::intptr_t LParam;
};

// A goods to indicate and the fiscal device that is to show it.
struct TIndicateGood {
    QString GoodName;
    std::int64_t DeviceID = 0;
};

class TIndicateThread : public QThread {
    Q_OBJECT
public:
    explicit TIndicateThread(QObject* parent = nullptr);

    TFrontHandle FrontHandle = 0;
    // The front's list; neither owned nor read here.
    QList<TIndicateGood*>* IndicateGoods = nullptr;
    int Message_ID = 0;
    // Where "Thread: init" goes: the event viewer.
    std::function<void(const QString&)> SendToViewer;

    // Frees the thread once it has finished.
    void setFreeOnTerminate(bool on);

protected:
    void run() override;
};

// The indication flag of a front window: set when a run starts, cleared by the run's
// last message (a first parameter of 0 sets it to "second parameter is 1").
class TIndicationFlag : public QObject {
    Q_OBJECT
public:
    // Watches the window for messages of that number.
    TIndicationFlag(QObject* window, int messageId);

    bool Indicating = false;
    const int MessageID;

    // Starts a run when none is going; the flag is set just before. The run frees itself
    // when it has finished. A run going on starts no second one (none is returned).
    TIndicateThread* Start(QList<TIndicateGood*>* goods, std::function<void(const QString&)> sendToViewer = {});

signals:
    void messageReceived(std::intptr_t wParam, std::intptr_t lParam);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* m_window;
};

// The message number the restaurant front uses for its indication runs.
inline constexpr int kIndicateMessageID = 1026;

} // namespace tarvik
