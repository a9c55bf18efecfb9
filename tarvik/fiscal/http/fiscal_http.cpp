/*
 * Runs one blocking HTTP request through libcurl and returns the status and body. A fresh handle
 * is configured, performed and released per call, so calls share only the one-time library setup.
 * A transfer failure is thrown with a flag telling whether request bytes had gone out.
 */
#include "tarvik/fiscal/http/fiscal_http.h"

#include <algorithm>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tarvik::fiscal {

namespace {

// libcurl may call this several times per answer. Returning anything but the full byte count makes
// it abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* out)
{
    static_cast<QByteArray*>(out)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

FiscalHttpResponse FiscalHttpExchange(const FiscalHttpRequest& request)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    std::unique_ptr<CURL, CurlDeleter> curl{curl_easy_init()};
    if (!curl)
        throw FiscalHttpError("the HTTP client could not be created");
    CURL* c = curl.get();
    const QByteArray url = request.url.toUtf8();
    FiscalHttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // Devices and services are on the local network and speak plain HTTP.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    // A read time-out, not a limit on the whole exchange: the peer may stay silent this
    // long, and an answer that keeps coming is waited for.
    const long silence = std::max(1L, static_cast<long>((request.readTimeout.count() + 999) / 1000));
    // Below one byte per second for the whole period, the transfer is aborted. Rounding is upward
    // with a floor of one: 1200 ms gives 2 s, 0 gives 1 s.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, silence);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    if (!request.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    // Appending returns the list head, so ownership is released first; otherwise reset would free
    // the list just extended.
    auto addHeader = [&](const QByteArray& line) { headers.reset(curl_slist_append(headers.release(), line.constData())); };
    if (!request.contentType.isEmpty())
        addHeader("Content-Type: " + request.contentType);
    if (!request.accept.isEmpty())
        addHeader("Accept: " + request.accept);
    // An empty value removes the header, so libcurl does not wait for a 100 Continue before
    // sending a larger body.
    addHeader("Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy the body, so it must stay unchanged until the transfer ends. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        const QString text = errorText[0] ? QString::fromUtf8(errorText) : QString::fromUtf8(curl_easy_strerror(rc));
        long sent = 0;
        // Zero when the connection was never made, so the caller can tell that the peer received
        // nothing.
        curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &sent);
        throw FiscalHttpError(QStringLiteral("%1: %2").arg(request.url, text).toStdString(), sent > 0);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace tarvik::fiscal
