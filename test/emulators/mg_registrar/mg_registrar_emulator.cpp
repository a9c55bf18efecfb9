#include "test/emulators/mg_registrar/mg_registrar_emulator.h"

#include <algorithm>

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

void MgRegistrarEmulator::loseAnswerOfNext()
{
    std::lock_guard lock(m_mutex);
    m_loseAnswer = true;
}

void MgRegistrarEmulator::garbleAnswerOfNext(const QByteArray& bytes)
{
    std::lock_guard lock(m_mutex);
    m_garble = bytes;
}

std::vector<std::string> MgRegistrarEmulator::commandKeys() const
{
    std::lock_guard lock(m_mutex);
    return m_keys;
}

void MgRegistrarEmulator::clearTranscript()
{
    std::lock_guard lock(m_mutex);
    m_keys.clear();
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
    const std::string key = (r.method + ' ' + r.target).toStdString();
    if (std::find(m_keys.begin(), m_keys.end(), key) == m_keys.end())
        m_keys.push_back(key);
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
    if (std::exchange(m_loseAnswer, false))
        reply.drop = true;
    if (!m_garble.isEmpty())
        reply.body = std::exchange(m_garble, QByteArray());
    return reply;
}

} // namespace tarvik::test
