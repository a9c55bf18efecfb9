#pragma once
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>

namespace tarvik::test {

// A private CUPS server on 127.0.0.1 whose queues write every job they receive into a
// file of its own, byte for byte (a raw queue with a file-writing backend). While it
// runs, this process's printing (libcups and Qt Print Support) talks to it only.
class CupsSink {
public:
    // The queues to make; the default printer is the first unless given. The rejecting
    // queues refuse every job, as a queue told to reject jobs does.
    explicit CupsSink(const QStringList& queues, const QString& defaultQueue = {},
                      const QStringList& rejecting = {});
    ~CupsSink();
    CupsSink(const CupsSink&) = delete;
    CupsSink& operator=(const CupsSink&) = delete;

    bool running() const { return m_running; }
    QString server() const;
    // Waits until the queue has written at least that many jobs; their bytes in the order
    // the server numbered them.
    QList<QByteArray> waitForJobs(const QString& queue, int count,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(15));
    QList<QByteArray> jobs(const QString& queue) const;
    // The queue of every job the server took, in its order (also those still printing).
    QStringList jobQueues() const;
    // The server's log, for a failure message.
    QString log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    int m_port = 0;
    bool m_running = false;
    QByteArray m_previousServer;
};

} // namespace tarvik::test
