#pragma once
// The background threads of outside services that the main window starts at its creation
// and stops when it is destroyed: the loyalty cheque sender, the channel-manager exchange
// and the online-order thread. Their work belongs to their own subsystems, which are not
// built yet: each installs its work here (outsideThreadWork()); until then a thread started
// by the main window has nothing to do and ends at once.
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace dataset {
class Query;
}

namespace tarvik {

class TServiceThread;

// The work of each service, run on its thread until it returns; a long-running work
// returns once the thread's stopRequested() is true.
struct OutsideThreadWork {
    std::function<void(TServiceThread& thread)> loyalChequeSender;
    // The channel-manager exchange answers false at once when its own options are
    // missing; the main window then keeps no thread.
    std::function<bool()> travelLineOptionsPresent;
    std::function<void(TServiceThread& thread)> travelLine;
    // The online orders, with the main window's global options as they stood at the
    // start (field name -> value).
    std::function<void(TServiceThread& thread, const QVariantMap& globalOptions)> onlineOrders;
    // The global options form's buttons of the online orders (true: done).
    std::function<bool(const QString& host, const QString& varSymbol)> onlineOrdersCheckConnection;
    std::function<bool()> onlineOrdersSendAll;
    std::function<bool(const QString& host, const QString& varSymbol)> onlineOrdersDeleteAllChecks;
};
OutsideThreadWork& outsideThreadWork();

// A thread of an outside service: the work is asked to stop, the thread waited for.
class TServiceThread : public QThread {
    Q_OBJECT
public:
    explicit TServiceThread(std::function<void(TServiceThread&)> work, QObject* parent = nullptr);
    ~TServiceThread() override;
    // The log flag of the loyalty sender (FLog).
    bool FLog = false;
    bool stopRequested() const { return m_stop.load(); }
    // Asks the work to stop and waits for the thread to end.
    void Stop();

protected:
    void run() override;

private:
    std::function<void(TServiceThread&)> m_work;
    std::atomic<bool> m_stop{false};
};

// The loyalty cheque sender (created suspended by the main window, which sets FLog first).
class TLoyalCheckCloser : public TServiceThread {
    Q_OBJECT
public:
    TLoyalCheckCloser();
};

// The channel-manager exchange.
class TTravelLineThread : public TServiceThread {
    Q_OBJECT
public:
    TTravelLineThread();
    // The started thread, or none when the exchange's own options are missing.
    static std::unique_ptr<TTravelLineThread> StartTravelLineThread();
};

// The online-order thread; its class holds the one running instance.
class TZididuThread : public TServiceThread {
    Q_OBJECT
public:
    explicit TZididuThread(QVariantMap globalOptions);
    ~TZididuThread() override;
    // With ZIDIDU_IS_ACTIVE = 1 and ZIDIDU_WS_ID this workstation (wsId): a running
    // instance is stopped and a new one started with the current row's settings.
    static void StartZididuThread(const dataset::Query& globalOptions, std::int64_t wsId);
    // Stops and frees the running instance; nothing when none runs.
    static void StopZididuThread();
    static TZididuThread* Running();
    // The settings it started with.
    const QVariantMap& Settings() const { return m_settings; }

private:
    QVariantMap m_settings;
};

}  // namespace tarvik
