#pragma once
// The MG-T787TL's web interface on 127.0.0.1 for the tests: Basic authentication,
// receipts and service cash posted to "/cgi/chk", reports as GET requests. It keeps what
// it accepted and can refuse the next request with an error answer or drop it unanswered.
#include "test/emulators/http_service/http_service_emulator.h"

#include <QByteArray>
#include <QString>

#include <mutex>
#include <string>
#include <vector>

namespace tarvik::test {

class MgRegistrarEmulator {
public:
    MgRegistrarEmulator(QByteArray user, QByteArray password);

    // "127.0.0.1:port", as the device row's IP names it.
    QString hostPort() const;
    // The next request is answered with this body (an "err" answer of the registrar).
    void refuseNext(const QByteArray& answer);
    // The next request is read and its connection closed without an answer; it is not done.
    void dropNext();
    // The next request is done and its connection closed without an answer.
    void loseAnswerOfNext();
    // The next request is done and answered with these bytes instead of its answer.
    void garbleAnswerOfNext(const QByteArray& bytes);
    // The requests that came since the last clearing, as "METHOD target", each once.
    std::vector<std::string> commandKeys() const;
    void clearTranscript();
    // Bodies of the receipts and cash documents the registrar printed, and the report
    // requests it did, in order.
    std::vector<QByteArray> printed() const;
    std::vector<QByteArray> reports() const;
    // Every request that reached it, answered or not.
    std::vector<emulators::HttpServiceEmulator::Request> requests() const { return m_http.requests(); }

private:
    emulators::HttpServiceEmulator::Reply answer(const emulators::HttpServiceEmulator::Request& r);

    QByteArray m_auth;
    mutable std::mutex m_mutex;
    QByteArray m_refusal;
    bool m_drop = false;
    bool m_loseAnswer = false;
    QByteArray m_garble;
    std::vector<std::string> m_keys;
    std::vector<QByteArray> m_printed;
    std::vector<QByteArray> m_reports;
    emulators::HttpServiceEmulator m_http{false};
};

} // namespace tarvik::test
