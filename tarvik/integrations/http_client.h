#pragma once
// One HTTP(S) exchange with an outside service. Certificates are always verified: against
// the system's authorities, or against the file set with setHttpsTrustFile (a company
// authority, or the tests' own).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvik::integrations {

struct HttpProxy {
    QString host;
    int port = 0;
    QString user;
    QString password;
};

struct HttpRequest {
    QByteArray method = "GET";
    QString url;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds connectTimeout{10000};
    // The longest the whole exchange may take (the connection included).
    std::chrono::milliseconds readTimeout{10000};
    std::optional<HttpProxy> proxy;
    // Asked while the exchange runs; true gives it up at once (a stopping thread).
    std::function<bool()> cancelled;

    void addHeader(const QByteArray& name, const QByteArray& value) { headers.append(qMakePair(name, value)); }
};

struct HttpResponse {
    // The server answered with a status line; false for a network or TLS failure.
    bool completed = false;
    long status = 0;
    QByteArray body;
    // What went wrong when not completed.
    QString error;
    // Not completed because the server closed the connection without a byte of answer.
    bool closedWithoutAnswer = false;
};

HttpResponse HttpExchange(const HttpRequest& request);

// A PEM file of the authorities to trust instead of the system's; empty: the system's.
void setHttpsTrustFile(const QString& pemFile);
QString httpsTrustFile();

} // namespace tarvik::integrations
