/*
 * Serves a small part of FTP from a folder on disk, enough for a client to log in, change folders
 * and upload files. A thread started by the constructor runs serve, which takes one client at a
 * time and hands it to session. There each command line is recorded and answered; an upload needs
 * PASV first and then STOR, which receives the file over a second connection. Login, current
 * folder and passive socket belong to one session, while the recorded commands and stored paths
 * are shared with the test under m_mutex.
 */
#include "test/emulators/ftp/ftp_emulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace tarvik::emulators {

namespace {

// The absolute server path of arg seen from the folder cwd; "." and ".." are resolved
// and never lead above the root.
QString resolve(const QString& cwd, const QString& arg)
{
    // An absolute argument ignores cwd. From "/in", "../out/./a.txt" gives "/out/a.txt", and from
    // "/", "../x" gives "/x". The result always starts with a slash, so callers can append it
    // straight to m_root.
    const QString joined = arg.startsWith(QLatin1Char('/')) ? arg : cwd + QLatin1Char('/') + arg;
    QStringList parts;
    for (const QString& p : joined.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QStringLiteral("."))
            continue;
        if (p == QStringLiteral("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << p;
    }
    return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

} // namespace

FtpEmulator::FtpEmulator(QString root, QByteArray user, QByteArray password)
    : m_root(std::move(root)), m_user(std::move(user)), m_password(std::move(password))
{
    m_thread = std::thread([this] { serve(); });
}

FtpEmulator::~FtpEmulator()
{
    // Set before the socket is closed, so that serve leaves its loop when accept fails. The flag
    // is read between sessions only, so the join waits for a running session to end.
    m_stop = true;
    m_listen.close();
    m_thread.join();
}

QList<QByteArray> FtpEmulator::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

QStringList FtpEmulator::stored() const
{
    std::lock_guard lock(m_mutex);
    return m_stored;
}

void FtpEmulator::serve()
{
    while (!m_stop) {
        const int fd = m_listen.accept(100);
        if (fd < 0)
            continue;
        LineConnection c(fd);
        session(c);
    }
}

void FtpEmulator::session(LineConnection& c)
{
    QByteArray user;
    bool loggedIn = false;
    QString cwd = QStringLiteral("/");
    std::unique_ptr<ListenSocket> passive;
    c.writeLine("220 test FTP server");
    while (auto lineOpt = c.readLine()) {
        const QByteArray line = *lineOpt;
        {
            std::lock_guard lock(m_mutex);
            // Recorded before it is judged, so refused and unknown commands appear in commands()
            // too.
            m_commands << line;
        }
        const qsizetype sp = line.indexOf(' ');
        // Verbs match in either case; the argument is all that follows the first space, so file
        // names may contain spaces.
        const QByteArray verb = (sp < 0 ? line : line.left(sp)).toUpper();
        const QString arg = sp < 0 ? QString() : QString::fromUtf8(line.mid(sp + 1));
        if (verb == "USER") {
            user = arg.toUtf8();
            c.writeLine("331 password please");
        } else if (verb == "PASS") {
            // Each PASS decides anew: a wrong one after a good login takes the login away.
            loggedIn = user == m_user && arg.toUtf8() == m_password;
            c.writeLine(loggedIn ? "230 logged in" : "530 login incorrect");
        } else if (verb == "QUIT") {
            c.writeLine("221 bye");
            // Everything below this branch needs a login, while QUIT works without one.
            return;
        } else if (!loggedIn) {
            c.writeLine("530 not logged in");
        } else if (verb == "SYST") {
            c.writeLine("215 UNIX Type: L8");
        } else if (verb == "PWD") {
            c.writeLine("257 \"" + cwd.toUtf8() + "\" is the current folder");
        } else if (verb == "CWD") {
            const QString target = resolve(cwd, arg);
            if (QFileInfo(m_root + target).isDir()) {
                cwd = target;
                c.writeLine("250 folder changed");
            } else {
                c.writeLine("550 no such folder");
            }
        } else if (verb == "TYPE") {
            c.writeLine("200 type set");
        } else if (verb == "PASV") {
            // A second PASV replaces the socket of the first.
            passive = std::make_unique<ListenSocket>(0);
            const std::uint16_t p = passive->port();
            // The port travels as two bytes: 50000 is sent as 195,80, since 195 * 256 + 80 =
            // 50000.
            c.writeLine("227 Entering Passive Mode (127,0,0,1," + QByteArray::number(p / 256) + ',' +
                        QByteArray::number(p % 256) + ")");
        } else if (verb == "STOR") {
            if (!passive) {
                c.writeLine("425 use PASV first");
                continue;
            }
            const QString target = resolve(cwd, arg);
            c.writeLine("150 ready for data");
            const int fd = passive->accept(10000);
            // One PASV serves one STOR, even if no data connection came.
            passive.reset();
            if (fd < 0) {
                c.writeLine("425 no data connection");
                continue;
            }
            LineConnection data(fd);
            const QByteArray bytes = data.readAll();
            QFile f(m_root + target);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
                c.writeLine("451 cannot write");
                continue;
            }
            // Closing writes out what QFile still buffers. Only then is the path added and 226
            // sent, so a client that has read 226 finds the path in stored().
            f.close();
            {
                std::lock_guard lock(m_mutex);
                m_stored << target;
            }
            c.writeLine("226 stored");
        } else {
            c.writeLine("502 not implemented");
        }
    }
}

} // namespace tarvik::emulators
