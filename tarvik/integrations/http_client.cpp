/*
 * Performs one HTTP or HTTPS request per call and blocks until it ends, times out or is cancelled.
 * Each HttpExchange uses a new libcurl handle, so no connection or cookie carries over; collect
 * gathers the body, and progress polls the caller's cancel function while the transfer runs. The
 * trust file path is shared between calls and is read and written under a mutex.
 */
#include "tarvik/integrations/http_client.h"

#include "common/mail/curl_global.h"

#include <curl/curl.h>

#include <mutex>

namespace tarvik::integrations {

namespace {

std::mutex& trustMutex()
{
    static std::mutex m;
    return m;
}
QString& trustFile()
{
    static QString f;
    return f;
}

// The data has no terminating zero, so its length is passed on; returning anything but the full
// byte count would make libcurl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user)
{
    static_cast<QByteArray*>(user)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancelled = static_cast<const std::function<bool()>*>(user);
    return (*cancelled && (*cancelled)()) ? 1 : 0;
}

} // namespace

void setHttpsTrustFile(const QString& pemFile)
{
    std::lock_guard lock(trustMutex());
    trustFile() = pemFile;
}

QString httpsTrustFile()
{
    std::lock_guard lock(trustMutex());
    return trustFile();
}

HttpResponse HttpExchange(const HttpRequest& request)
{
    HttpResponse out;
    CurlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = QStringLiteral("no HTTP client");
        return out;
    }
    const QByteArray url = request.url.toUtf8();
    const QByteArray ca = httpsTrustFile().toLocal8Bit();
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).constData());
    // libcurl would otherwise wait for a "100 Continue" before larger bodies.
    headers = curl_slist_append(headers, "Expect:");

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    // A GET drops request.body. libcurl does not copy POSTFIELDS, so the body has to live until
    // curl_easy_perform returns; the explicit size lets it hold zero bytes.
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &out.body);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.readTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // Without a proxy, * makes libcurl ignore proxy settings from the environment; with one, the
    // empty string overrides a no_proxy variable, so that no host bypasses it.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, request.proxy ? "" : "*");
    QByteArray proxy, proxyUser, proxyPass;
    if (request.proxy) {
        proxy = request.proxy->host.toUtf8();
        proxyUser = request.proxy->user.toUtf8();
        proxyPass = request.proxy->password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_PROXY, proxy.constData());
        curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(request.proxy->port));
        curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxyPass.constData());
        }
    }
    if (request.cancelled) {
        // libcurl calls no progress function until NOPROGRESS is switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &request.cancelled);
    }

    const CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        // Redirects are not followed and error statuses are not failures, so a 302 or a 404 also
        // arrives here as completed.
        out.completed = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
    } else {
        out.error = QString::fromUtf8(*errbuf ? errbuf : curl_easy_strerror(rc));
        out.closedWithoutAnswer = rc == CURLE_GOT_NOTHING;
        // collect may already have stored part of an answer, for example before a timeout; a
        // failed exchange returns none of it.
        out.body.clear();
    }
    // The handle refers to this list without copying it, so it must outlast the transfer.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return out;
}

} // namespace tarvik::integrations
