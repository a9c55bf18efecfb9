#pragma once
#include "test/emulators/loopback/line_socket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik::emulators {

// An FTP server on 127.0.0.1 over a folder of the test: USER, PASS, SYST, PWD, CWD, TYPE,
// PASV, STOR and QUIT, one client after the other. EPSV is refused, so clients fall back
// to PASV. A folder must exist under the root to be entered; STOR writes (or replaces) a
// file in the current folder.
class FtpEmulator {
public:
    FtpEmulator(QString root, QByteArray user, QByteArray password);
    ~FtpEmulator();

    std::uint16_t port() const { return m_listen.port(); }
    // Every command line received, in order (PASS lines included, as sent).
    QList<QByteArray> commands() const;
    // The server paths ("/backups/db/x.zip") of the files stored.
    QStringList stored() const;

private:
    void serve();
    void session(LineConnection& c);

    QString m_root;
    QByteArray m_user;
    QByteArray m_password;
    ListenSocket m_listen;
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    QStringList m_stored;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace tarvik::emulators
