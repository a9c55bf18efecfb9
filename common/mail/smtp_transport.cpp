/*
 * Hands one finished message to an SMTP server through libcurl and puts the reason of a failure
 * into error. SmtpSend first turns down hosts, ports and addresses that would not fit a URL or a
 * command line, before a connection is opened. It then fills one easy handle, runs the transfer
 * and frees the handle and the recipient list on success and failure alike. The message is not
 * copied as a whole: readUpload feeds libcurl from the caller's byte array, and Upload keeps the
 * position.
 */
#include "common/mail/smtp_transport.h"

#include "common/mail/curl_global.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>

namespace tarvik {

namespace {

struct Upload {
    const QByteArray* data;
    qsizetype pos = 0;
};

// Returning 0 tells libcurl that the data has ended. With 100 bytes left and room for 64, the
// calls give 64, 36 and then 0.
size_t readUpload(char* buffer, size_t size, size_t count, void* user)
{
    auto* u = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, static_cast<size_t>(u->data->size() - u->pos));
    std::memcpy(buffer, u->data->constData() + u->pos, n);
    u->pos += static_cast<qsizetype>(n);
    return n;
}

// A host name or address as it may stand in a URL.
bool plainHost(const QString& host)
{
    if (host.isEmpty())
        return false;
    // Colons are let through for IPv6 addresses. Characters such as "/", "@" or "?" are not, as
    // they would change how the URL is split up.
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(':') ||
              c == QLatin1Char('_')))
            return false;
    return true;
}

// A line break inside an address would end the MAIL FROM or RCPT TO command and begin another one.
bool oneLine(const QString& s)
{
    return !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n'));
}

} // namespace

bool SmtpSend(const SmtpTransfer& t, QString& error)
{
    error.clear();
    if (!plainHost(t.host) || t.port <= 0 || t.port > 65535) {
        error = QStringLiteral("no valid mail server: \"%1\" port %2").arg(t.host).arg(t.port);
        return false;
    }
    if (t.recipients.isEmpty() || !oneLine(t.mailFrom) ||
        !std::all_of(t.recipients.begin(), t.recipients.end(), oneLine)) {
        error = QStringLiteral("no valid sender or recipient address");
        return false;
    }
    CurlGlobalInit();
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = QStringLiteral("no mail client");
        return false;
    }
    const bool implicit = t.security == SmtpTransfer::Security::Implicit;
    const QString host = t.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + t.host + QLatin1Char(']') : t.host;
    const QByteArray url = (implicit ? "smtps://" : "smtp://") + host.toUtf8() + ':' + QByteArray::number(t.port);
    const QByteArray user = t.user.toUtf8();
    const QByteArray pass = t.password.toUtf8();
    const QByteArray from = '<' + t.mailFrom.toUtf8() + '>';
    const QByteArray ca = t.caFile.toLocal8Bit();
    // libcurl copies each string into the list, but the handle only points to the list itself, so
    // it has to live until the transfer is over.
    curl_slist* rcpt = nullptr;
    for (const QString& r : t.recipients)
        rcpt = curl_slist_append(rcpt, ('<' + r.toUtf8() + '>').constData());
    char errbuf[CURL_ERROR_SIZE] = {};
    Upload upload{&t.message};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, implicit ? "smtps" : "smtp");
    const long use = t.security == SmtpTransfer::Security::None       ? CURLUSESSL_NONE
                     : t.security == SmtpTransfer::Security::StartTls ? CURLUSESSL_TRY
                                                                      : CURLUSESSL_ALL;
    curl_easy_setopt(curl, CURLOPT_USE_SSL, use);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate names this host; the option above checks only who issued it.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    // Without a user name no login data is set.
    if (!t.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, pass.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.message.size()));
    // Keeps libcurl from using signals for its time-outs, as signals do not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const long timeoutMs = static_cast<long>(t.timeout.count());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // This option counts whole seconds, so 2500 ms become 2 and anything under a second is raised
    // to 1. It limits the wait for a server reply, not the whole transfer.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, timeoutMs / 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

    const CURLcode rc = curl_easy_perform(curl);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        // The buffer holds the detailed reason but may stay empty; the general text of the code
        // stands in then.
        error = QString::fromUtf8(*errbuf ? errbuf : curl_easy_strerror(rc));
        return false;
    }
    return true;
}

} // namespace tarvik
