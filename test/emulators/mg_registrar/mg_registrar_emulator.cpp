#include "test/emulators/mg_registrar/mg_registrar_emulator.h"

namespace tarvik::test {

MgRegistrarEmulator::MgRegistrarEmulator(QByteArray user, QByteArray password)
    : m_auth("Basic " + (user + ':' + password).toBase64())
{
    m_http.setHandler([this](const emulators::HttpServiceEmulator::Request& r) { return answer(r); });
}

QString MgRegistrarEmulator::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_http.port());
}

void MgRegistrarEmulator::refuseNext(const QByteArray& answer)
{
    std::lock_guard lock(m_mutex);
    m_refusal = answer;
}

void MgRegistrarEmulator::dropNext()
{
    std::lock_guard lock(m_mutex);
    m_drop = true;
}

std::vector<QByteArray> MgRegistrarEmulator::printed() const
{
    std::lock_guard lock(m_mutex);
    return m_printed;
}

std::vector<QByteArray> MgRegistrarEmulator::reports() const
{
    std::lock_guard lock(m_mutex);
    return m_reports;
}

emulators::HttpServiceEmulator::Reply MgRegistrarEmulator::answer(const emulators::HttpServiceEmulator::Request& r)
{
    std::lock_guard lock(m_mutex);
    emulators::HttpServiceEmulator::Reply reply;
    if (r.headers.value("authorization") != m_auth) {
        reply.status = 401;
        reply.contentType = "text/html";
        reply.body = "<html>Unauthorized</html>";
        return reply;
    }
    if (std::exchange(m_drop, false)) {
        reply.drop = true;
        return reply;
    }
    if (!m_refusal.isEmpty()) {
        reply.body = std::exchange(m_refusal, QByteArray());
        return reply;
    }
    if (r.method == "POST" && r.target == "/cgi/chk") {
        m_printed.push_back(r.body);
        reply.body = "{\"id\":" + QByteArray::number(static_cast<qlonglong>(m_printed.size())) + "}";
    } else if (r.method == "GET" && r.target.startsWith("/cgi/proc/")) {
        m_reports.push_back(r.target);
        reply.body = "{}";
    } else {
        reply.status = 404;
        reply.body = "{}";
    }
    return reply;
}

} // namespace tarvik::test
