/*
 * Sets up a complete CUPS configuration in a temporary directory, starts cupsd on it and points
 * this process's printing there. Each queue uses a small shell backend that copies the job into
 * the out directory under the queue's name and the job number. Tests then read those files back
 * with jobs() or waitForJobs(), or ask the server itself for its job list. The destructor gives
 * the process its earlier server setting back and ends cupsd before the directory goes.
 */
#include "test/support/cups_sink.h"
#include "test/support/free_port.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cups/cups.h>
#include <sys/prctl.h>

#include <csignal>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace tarvik::test {

namespace {

// Empty perms leave the file with its default mode; the backend script needs them, since it must
// be executable. A file that can't be opened is skipped without a word, and a server that misses
// it shows up through running() or log().
void writeFile(const QString& path, const QByteArray& text, QFile::Permissions perms = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(text);
    f.close();
    if (perms)
        f.setPermissions(perms);
}

int freeLoopbackPort()
{
    return tarvik::test::UnusedListenPort();
}

} // namespace

CupsSink::CupsSink(const QStringList& queues, const QString& defaultQueue, const QStringList& rejecting)
{
    const QDir root(m_dir.path());
    // mkpath() makes the parents too, so "bin/backend" also creates bin. The server's paths and
    // the backend's output all lie in these directories.
    for (const char* sub : {"spool", "cache", "state", "log", "tmp", "out", "bin/backend", "bin/filter", "ppd"})
        root.mkpath(QString::fromLatin1(sub));
    // In Qt's flags 0x7777 means read, write and execute for owner, user, group and others, so a
    // helper running under another account can use the directory as well.
    QFile::setPermissions(root.filePath(QStringLiteral("tmp")), QFile::Permissions(0x7777));
    m_port = freeLoopbackPort();
    const QByteArray base = m_dir.path().toUtf8();

    // The server listens on loopback only and asks for no login, so a test can print and query
    // jobs under whatever account it runs.
    writeFile(root.filePath(QStringLiteral("cupsd.conf")),
              "Listen 127.0.0.1:" + QByteArray::number(m_port) +
                  "\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                  "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                  "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n</Policy>\n");
    // ServerBin points into the temporary tree, so cupsd looks for backends in bin/backend there
    // and finds the file sink instead of the system's own.
    writeFile(root.filePath(QStringLiteral("cups-files.conf")),
              "ServerRoot " + base + "\nServerBin " + base + "/bin\nRequestRoot " + base + "/spool\nCacheDir " + base +
                  "/cache\nStateDir " + base + "/state\nTempDir " + base + "/tmp\nErrorLog " + base +
                  "/log/error_log\nAccessLog " + base + "/log/access_log\nPageLog " + base +
                  "/log/page_log\nSandboxing Relaxed\n");
    // The backend: the job's bytes into out/<queue>.<job number>, nothing changed.
    writeFile(root.filePath(QStringLiteral("bin/backend/filesink")),
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && { echo 'direct filesink \"Unknown\" \"File sink\"'; exit 0; }\n"
              "out=\"${DEVICE_URI#filesink:}.$1\"\n"
              "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
              "mv \"$out.part\" \"$out\"\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The server starts every backend through its own helper programs.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), root.filePath(QStringLiteral("bin/daemon")));
    QByteArray printers;
    // value(0) gives an empty name for an empty list of queues, so nothing is read out of range.
    const QString def = defaultQueue.isEmpty() ? queues.value(0) : defaultQueue;
    for (const QString& q : queues) {
        const QByteArray name = q.toUtf8();
        // The device URI carries the path of the output file without the job number. For the queue
        // "bar" the backend strips "filesink:" and adds the number, so job 7 ends up in out/bar.7.
        // No PPD is named, which makes the queue a raw one.
        printers += (q == def ? "<DefaultPrinter " : "<Printer ") + name + ">\nDeviceURI filesink:" + base + "/out/" +
                    name + "\nState Idle\nAccepting " + (rejecting.contains(q) ? "No" : "Yes") +
                    "\nShared No\n</Printer>\n";
    }
    writeFile(root.filePath(QStringLiteral("printers.conf")), printers);

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // A test that dies leaves no server behind.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground, so the process QProcess started is the server itself;
    // its state can be checked and a signal reaches it.
    m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root.filePath(QStringLiteral("cupsd.conf")),
                   QStringLiteral("-s"), root.filePath(QStringLiteral("cups-files.conf"))});
    if (!m_cupsd.waitForStarted(5000))
        return;
    // A started process does not listen yet, so the port is probed until it answers. 200 rounds
    // with a 50 ms sleep and a connect of up to 50 ms give about 10 to 20 seconds. A cupsd that
    // has ended, for instance over its configuration, stops the wait early.
    for (int i = 0; i < 200 && !m_running; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(m_port));
        m_running = probe.waitForConnected(50);
        if (!m_running)
            QThread::msleep(50);
        if (m_cupsd.state() != QProcess::Running)
            return;
    }
    // The old value is read before it is overwritten, so that the destructor can put it back.
    m_previousServer = qgetenv("CUPS_SERVER");
    const QByteArray address = server().toUtf8();
    ::setenv("CUPS_SERVER", address.constData(), 1);
    // libcups keeps this setting for each thread separately; the environment variable serves other
    // threads and child processes.
    cupsSetServer(address.constData());
}

CupsSink::~CupsSink()
{
    if (m_previousServer.isEmpty())
        ::unsetenv("CUPS_SERVER");
    else
        ::setenv("CUPS_SERVER", m_previousServer.constData(), 1);
    // Null makes libcups drop the name set here and use its default again.
    cupsSetServer(nullptr);
    if (m_cupsd.state() != QProcess::NotRunning) {
        // cupsd first gets the chance to shut down in order and is killed only after five seconds.
        // The last wait collects the killed process before m_dir removes the files under it.
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(2000);
    }
}

QString CupsSink::server() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QList<QByteArray> CupsSink::jobs(const QString& queue) const
{
    const QDir out(QDir(m_dir.path()).filePath(QStringLiteral("out")));
    // The map sorts by number; sorted as text, bar.10 would come before bar.9.
    std::map<int, QByteArray> byNumber;
    for (const QString& name : out.entryList({queue + QStringLiteral(".*")}, QDir::Files)) {
        bool ok = false;
        // For the queue "bar", "bar.12" leaves "12", while "bar.12.part" leaves "12.part", which
        // is no number. Files of a queue called "bar.x" drop out the same way.
        const int job = name.mid(queue.size() + 1).toInt(&ok);
        if (!ok)
            continue; // a job still being written
        QFile f(out.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            byNumber[job] = f.readAll();
    }
    QList<QByteArray> list;
    for (auto& [job, bytes] : byNumber)
        list << bytes;
    return list;
}

// It returns as soon as count jobs are there, perhaps with more than that, and at the timeout with
// what has arrived. The caller must therefore check the size.
QList<QByteArray> CupsSink::waitForJobs(const QString& queue, int count, std::chrono::milliseconds timeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    QList<QByteArray> list = jobs(queue);
    while (list.size() < count && std::chrono::steady_clock::now() < until) {
        // Events go on being handled during the wait, so printing that depends on this thread's
        // event loop can proceed.
        QCoreApplication::processEvents();
        QThread::msleep(20);
        list = jobs(queue);
    }
    return list;
}

QStringList CupsSink::jobQueues() const
{
    cups_job_t* list = nullptr;
    // No queue name and 0 for "my jobs" ask for the jobs of all queues and users, finished ones
    // included. If the query fails, n is not positive, the loop does not run and the result is
    // empty.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, QString>> byId;
    for (int i = 0; i < n; ++i)
        byId.emplace_back(list[i].id, QString::fromUtf8(list[i].dest));
    cupsFreeJobs(n, list);
    // Pairs compare by their first part, so this is the order of the job numbers.
    std::sort(byId.begin(), byId.end());
    QStringList queues;
    for (const auto& [id, q] : byId)
        queues << q;
    return queues;
}

QString CupsSink::log() const
{
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("log/error_log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace tarvik::test
