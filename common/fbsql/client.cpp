#include "common/fbsql/client.h"

#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdlib>
#include <mutex>

namespace fbsql {

namespace {

QString g_root;

// Where the suite's Firebird folder is: the build's own folder for programs and tests
// run from the build tree, else "firebird" beside the executable.
QString locateRoot()
{
    if (const char* env = std::getenv("FIREBIRD"); env && *env)
        return QString::fromLocal8Bit(env);
    QStringList candidates;
#ifdef TARVIK_FB_ROOT_DEFAULT
    candidates << QStringLiteral(TARVIK_FB_ROOT_DEFAULT);
#endif
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!exe.isEmpty())
        candidates << QFileInfo(exe).dir().filePath(QStringLiteral("firebird"));
    for (const QString& c : candidates) {
        if (QFileInfo::exists(c + QStringLiteral("/firebird.conf"))) {
            const QByteArray root = QFile::encodeName(c);
            ::setenv("FIREBIRD", root.constData(), 0);
            return c;
        }
    }
    return {};
}

}  // namespace

Client& Client::instance()
{
    static Client client;
    return client;
}

QString Client::firebirdRoot()
{
    instance();
    return g_root;
}

Client::Client()
{
    // Embedded attachments coordinate through the engine's own lock folder, one per
    // machine. Two lock folders on one database file let both processes in without any
    // refusal and lose committed rows, so a folder exported by a shell is not followed.
    ::unsetenv("FIREBIRD_LOCK");
    g_root = locateRoot();
    m_master = Firebird::fb_get_master_interface();
    m_provider = m_master->getDispatcher();
    m_util = m_master->getUtilInterface();
}

void Client::startEngine()
{
    Firebird::IStatus* status = m_master->getStatus();
    Firebird::CheckStatusWrapper check(status);
    Firebird::IAttachment* none =
        m_provider->attachDatabase(&check, "/nonexistent/tarvik-engine-start.fdb", 0, nullptr);
    if (none && !(check.getState() & Firebird::IStatus::STATE_ERRORS))
        none->detach(&check);
    status->dispose();
}

namespace {
// Status objects of this thread, kept for reuse: every call into the client library
// needs one, and making one is an allocation.
struct StatusPool {
    std::vector<Firebird::IStatus*> idle;
    ~StatusPool()
    {
        alive = false;
        for (auto* s : idle)
            s->dispose();
    }
    static thread_local bool alive;
};
thread_local bool StatusPool::alive = true;
thread_local StatusPool t_statuses;

Firebird::IStatus* takeStatus()
{
    if (StatusPool::alive && !t_statuses.idle.empty()) {
        Firebird::IStatus* s = t_statuses.idle.back();
        t_statuses.idle.pop_back();
        return s;
    }
    return Client::instance().master()->getStatus();
}
}  // namespace

Status::Status() : m_status(takeStatus()), m_wrapper(m_status) {}

Status::~Status()
{
    if (!StatusPool::alive) {
        m_status->dispose();
        return;
    }
    m_status->init();
    try {
        t_statuses.idle.push_back(m_status);
    } catch (...) {
        m_status->dispose();
    }
}

Error errorFromStatus(const Firebird::IStatus* status)
{
    const intptr_t* errors = status->getErrors();

    // Text: every interpreted message on its own line.
    QByteArray raw;
    {
        const ISC_STATUS* pv = reinterpret_cast<const ISC_STATUS*>(errors);
        char buf[1024];
        bool first = true;
        while (fb_interpret(buf, sizeof buf, &pv) > 0) {
            if (!first)
                raw += "\r\n";
            raw += buf;
            first = false;
        }
    }
    QString text;
    {
        auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString utf8 = decoder(raw);
        text = decoder.hasError() ? QString::fromLatin1(raw) : utf8;
    }
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);

    const int sqlCode = isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(errors));

    // Keep the codes only: string arguments point into the status that dies with it.
    std::vector<std::intptr_t> copy;
    for (const intptr_t* p = errors; *p != isc_arg_end;) {
        const intptr_t arg = *p;
        copy.push_back(arg);
        if (arg == isc_arg_cstring) {
            copy.push_back(p[1]);
            copy.push_back(0);
            p += 3;
        } else if (arg == isc_arg_string || arg == isc_arg_interpreted || arg == isc_arg_sql_state) {
            copy.push_back(0);
            p += 2;
        } else {
            copy.push_back(p[1]);
            p += 2;
        }
    }
    copy.push_back(isc_arg_end);

    const auto kind = sqlCode == -551 ? Error::Kind::Permission : Error::Kind::Server;
    return Error(kind, sqlCode, std::move(copy), text);
}

}  // namespace fbsql
