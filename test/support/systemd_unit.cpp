/*
 * Runs systemctl, systemd-analyze and the tested program as child processes and turns what they do
 * into a text for the test, where empty means nothing is wrong. All calls go through one helper
 * that waits with a time limit and returns exit code and output together. The live exercise keeps
 * a fixed order: install, reload, start, restart, stop, uninstall, reload. Its later checks are
 * skipped once a fault is known, but the stop and the removal still take place.
 */
#include "test/support/systemd_unit.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace tarvik::test {

namespace {

// A code of -1 means the program did not start, ran out of time or crashed; output then may hold
// the reason instead of the program's own text.
struct Run {
    int code = -1;
    QString output;
};

// Both channels are merged, so error messages land in the output that the callers report.
Run run(const QString& program, const QStringList& args, int ms = 60000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    Run r;
    if (!p.waitForStarted(10000))
        return {-1, program + QStringLiteral(": ") + p.errorString()};
    if (!p.waitForFinished(ms)) {
        p.kill();
        // Reaps the killed child before its QProcess is destroyed.
        p.waitForFinished(5000);
        return {-1, program + QStringLiteral(" did not end")};
    }
    r.output = QString::fromUtf8(p.readAll());
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// With --value systemctl prints just "active", not "ActiveState=active", so callers can compare
// the text directly. If the call fails, the error text comes back and equals no expected state.
QString property(const QString& unit, const char* name)
{
    return run(QStringLiteral("systemctl"),
               {QStringLiteral("show"), QStringLiteral("--value"), QStringLiteral("--property=") + QLatin1String(name),
                QStringLiteral("--"), unit})
        .output.trimmed();
}

// Waits until the unit's state is the one asked for.
bool reaches(const QString& unit, const QString& state)
{
    // Changes of state may take a while, hence the polling. A unit that settles in another state,
    // such as "failed", uses up the whole 30 seconds.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (property(unit, "ActiveState") == state)
            return true;
        QThread::msleep(200);
    }
    return false;
}

} // namespace

QString SystemdVerifyFaults(const QString& unitPath)
{
    const Run r = run(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), unitPath});
    // Output counts as a fault even with exit code 0, so warnings are reported too.
    if (r.code == 0 && r.output.trimmed().isEmpty())
        return {};
    // Some text is needed here, as an empty answer would read as acceptance.
    return r.output.isEmpty() ? QStringLiteral("systemd-analyze verify failed") : r.output;
}

// A failed install or an absent file ends the check at once, while wrong lines are gathered and
// returned together, one per line.
QString InstalledUnitFaults(const QString& program, const QString& unitDir, const QString& unitName,
                            const QString& account)
{
    const Run install = run(program, {QStringLiteral("-install"), QStringLiteral("-unitdir=") + unitDir});
    if (install.code != 0)
        return QStringLiteral("-install ended with %1: %2").arg(install.code).arg(install.output);
    const QString path = QDir(unitDir).filePath(unitName + QStringLiteral(".service"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return path + QStringLiteral(" was not written");
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QStringList faults;
    // Compares whole lines, so "User=ab" is not satisfied by "User=abc".
    const auto expect = [&](const QString& line) {
        if (!lines.contains(line))
            faults << QStringLiteral("no line ") + line;
    };
    expect(QStringLiteral("User=") + account);
    // For a program /opt/x/prog the unit must name /opt/x here and the quoted "/opt/x/prog" as
    // ExecStart.
    expect(QStringLiteral("WorkingDirectory=") + QFileInfo(program).absolutePath());
    expect(QStringLiteral("ExecStart=\"") + QFileInfo(program).absoluteFilePath() + QLatin1Char('"'));
    // The folder depends on the machine, so any absolute path is accepted.
    if (lines.filter(QRegularExpression(QStringLiteral("^Environment=\"FIREBIRD=/.+\"$"))).isEmpty())
        faults << QStringLiteral("no engine folder in Environment=");
    if (const QString verify = SystemdVerifyFaults(path); !verify.isEmpty())
        faults << QStringLiteral("systemd-analyze verify: ") + verify;
    return faults.join(QLatin1Char('\n'));
}

QString SystemdUnavailableReason()
{
    // systemd's own test of whether it manages the machine.
    if (!QFileInfo(QStringLiteral("/run/systemd/system")).isDir())
        return QStringLiteral("systemd does not run as PID 1 here (no /run/systemd/system)");
    // The effective user decides what the process may write and ask of systemd.
    if (::geteuid() != 0)
        return QStringLiteral("adding a unit to systemd needs root");
    return {};
}

QString ExerciseUnitUnderSystemd(const QString& program, const QString& unitName)
{
    // Units under /run do not survive a reboot, so an interrupted test leaves nothing permanent.
    const QString dir = QStringLiteral("/run/systemd/system");
    const QString unit = unitName + QStringLiteral(".service");
    const passwd* pw = ::getpwuid(::geteuid());
    const QString account = pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
    // root may not run the unit: then it runs as nobody, who must reach the program.
    if (account == QLatin1String("root")) {
        // Only the program and its own folder are opened to others; the folders above must already
        // let nobody pass.
        for (const QString& path : {QFileInfo(program).absolutePath(), program})
            QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther | QFile::ExeOther);
    }
    Run r = run(program,
                {QStringLiteral("-install"), QStringLiteral("-unitdir=") + dir,
                 QStringLiteral("-user=") + (account == QLatin1String("root") ? QStringLiteral("nobody") : account)});
    if (r.code != 0)
        return QStringLiteral("-install: ") + r.output;
    QString fault;
    // Keeps the message of the first failing command; later failures do not replace it.
    const auto systemctl = [&](const QString& verb) {
        const Run c = run(QStringLiteral("systemctl"), {verb, QStringLiteral("--"), unit});
        if (c.code != 0 && fault.isEmpty())
            fault = QStringLiteral("systemctl ") + verb + QStringLiteral(": ") + c.output;
        return c.code == 0;
    };
    // Makes systemd read the unit file just written.
    run(QStringLiteral("systemctl"), {QStringLiteral("daemon-reload")});
    if (systemctl(QStringLiteral("start")) && !reaches(unit, QStringLiteral("active")))
        fault = QStringLiteral("not active after start");
    // Noted before the restart: the unit may be "active" both before and after, and only a changed
    // main process shows that a new one was started.
    const QString firstPid = property(unit, "MainPID");
    if (fault.isEmpty() && systemctl(QStringLiteral("restart"))) {
        if (!reaches(unit, QStringLiteral("active")) || property(unit, "MainPID") == firstPid)
            fault = QStringLiteral("not running again after restart");
    }
    // The stop stands first in the condition so that it runs even after an earlier fault; its
    // checks are made only when there is none.
    if (systemctl(QStringLiteral("stop")) && fault.isEmpty()) {
        if (!reaches(unit, QStringLiteral("inactive")))
            fault = QStringLiteral("still running after stop (") + property(unit, "ActiveState") + QLatin1Char(')');
        else if (property(unit, "Result") != QLatin1String("success"))
            fault = QStringLiteral("stopped with the result ") + property(unit, "Result");
    }
    // Reached on every path after a successful install. The reload that follows lets systemd drop
    // the removed unit.
    run(program, {QStringLiteral("-uninstall"), QStringLiteral("-unitdir=") + dir});
    run(QStringLiteral("systemctl"), {QStringLiteral("daemon-reload")});
    return fault;
}

} // namespace tarvik::test
