#pragma once
// One plain HTTP exchange of a fiscal driver with a device or a service on the local
// network. A connection that fails or an answer that does not come raises; any status
// the peer answers with is the caller's to judge.
#include <QByteArray>
#include <QString>

#include <chrono>
#include <stdexcept>

namespace tarvik::fiscal {

// The exchange did not complete: no connection, a time-out, a dropped answer.
class FiscalHttpError : public std::runtime_error {
public:
    explicit FiscalHttpError(const std::string& what, bool requestSent = false)
        : std::runtime_error(what), m_sent(requestSent)
    {
    }
    // Whether the request went out before the exchange failed: the peer may have done it.
    bool requestSent() const { return m_sent; }

private:
    bool m_sent = false;
};

struct FiscalHttpRequest {
    QByteArray method = "GET";
    QString url;
    QByteArray body;
    QByteArray contentType;
    QByteArray accept;
    // Basic authentication when a user is given.
    QString user;
    QString password;
    std::chrono::milliseconds connectTimeout{50000};
    // How long the answer may stay silent (whole seconds) once the request is out.
    std::chrono::milliseconds readTimeout{50000};
};

struct FiscalHttpResponse {
    long status = 0;
    QByteArray body;
};

FiscalHttpResponse FiscalHttpExchange(const FiscalHttpRequest& request);

} // namespace tarvik::fiscal
