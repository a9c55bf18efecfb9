/*
 * Runs the work functions held in one shared OutsideThreadWork, each on a thread of its own. A
 * thread object copies its function out of that struct when it is constructed, so work installed
 * later does not reach it. Stopping is cooperative: a flag is raised and the caller waits until
 * the work returns. The online-order thread lives in a single slot that the start and stop calls
 * replace or empty.
 */
#include "tarvik/core/outside_threads.h"

#include "common/dataset/query.h"

namespace tarvik {

namespace {
std::unique_ptr<TZididuThread>& zididu()
{
    static std::unique_ptr<TZididuThread> t;
    return t;
}

// The current row of the main window's global options; empty when it is not open.
QVariantMap settingsOf(const dataset::Query& q)
{
    QVariantMap row;
    if (!q.isActive() || q.isEmpty() || q.currentRow() < 0)
        return row;
    for (int i = 0; i < q.fieldCount(); ++i)
        row.insert(q.fieldDef(i).name, q.cellValue(q.currentRow(), i));
    return row;
}
}  // namespace

OutsideThreadWork& outsideThreadWork()
{
    static OutsideThreadWork w;
    return w;
}

TServiceThread::TServiceThread(std::function<void(TServiceThread&)> work, QObject* parent)
    : QThread(parent), m_work(std::move(work))
{
}

TServiceThread::~TServiceThread() { Stop(); }

void TServiceThread::Stop()
{
    // Both signals are raised before the wait, so the work may watch either one. Work that watches
    // neither keeps wait() blocked until it ends by itself.
    m_stop = true;
    requestInterruption();
    wait();
}

void TServiceThread::run()
{
    if (m_work)
        m_work(*this);
}

TLoyalCheckCloser::TLoyalCheckCloser() : TServiceThread(outsideThreadWork().loyalChequeSender) {}

TTravelLineThread::TTravelLineThread() : TServiceThread(outsideThreadWork().travelLine) {}

std::unique_ptr<TTravelLineThread> TTravelLineThread::StartTravelLineThread()
{
    // Without the exchange's subsystem there are no options of its own.
    const auto& present = outsideThreadWork().travelLineOptionsPresent;
    if (!present || !present())
        return {};
    auto t = std::make_unique<TTravelLineThread>();
    t->start();
    return t;
}

// The base is built before m_settings, but the lambda reads the member only when run() calls it,
// after start().
TZididuThread::TZididuThread(QVariantMap globalOptions)
    : TServiceThread([this, work = outsideThreadWork().onlineOrders](TServiceThread& self) {
          if (work)
              work(self, m_settings);
      }),
      m_settings(std::move(globalOptions))
{
}

// The work reads the settings: it ends before they go.
TZididuThread::~TZididuThread() { Stop(); }

void TZididuThread::StartZididuThread(const dataset::Query& globalOptions, std::int64_t wsId)
{
    QVariantMap settings = settingsOf(globalOptions);
    const QVariant active = settings.value(QStringLiteral("ZIDIDU_IS_ACTIVE"));
    const QVariant ws = settings.value(QStringLiteral("ZIDIDU_WS_ID"));
    // A field that is missing gives an invalid value, which counts as null. Returning here leaves
    // a running instance as it is.
    if (active.isNull() || active.toInt() != 1 || ws.isNull() || ws.toLongLong() != wsId)
        return;
    StopZididuThread();
    zididu() = std::make_unique<TZididuThread>(std::move(settings));
    zididu()->start();
}

void TZididuThread::StopZididuThread() { zididu().reset(); }

TZididuThread* TZididuThread::Running() { return zididu().get(); }

}  // namespace tarvik
